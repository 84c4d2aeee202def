#include "plugin/bedlayout/CBedRecordSet.h"

#include "platform/base/AsciiCase.h"
#include "platform/hostlibs/inletutil/RackFiles.h"
#include "platform/hostlibs/securefile/CFileFindS.h"
#include "platform/storage/ProfileFile.h"
#include "plugin/bedlayout/LayoutIndexFile.h"
#include "plugin/bedlayout/StoredNameList.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>
#include <vector>

namespace {

const char* const kParameters = "Parameters";
const char* const kColumnsKey = "Columns";
const char* const kRowsInColumnsKey = "Rows In Columns";
const char* const kNumberOfPlatesKey = "Number Of Plates";
const char* const kDefaultLayoutName = "Four Position 96 Well 700uL Plate";
const char* const kDefaultPlateName = "96 Well 700uL Plate";
constexpr int kMaxColumns = 4;

std::string ColumnKey(int n) {
    return "Column" + std::to_string(n);
}

std::string PlateLoginKey(int n) {
    return "PlateLogin" + std::to_string(n);
}

// Field n (from 1) of a comma-separated text: field 1 is the text up to the
// first comma, or the whole text when it has none; empty past the last.
std::string CommaField(const std::string& text, int n) {
    std::size_t start = 0;
    for (int field = 1; field < n; ++field) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            return {};
        }
        start = comma + 1;
    }
    const std::size_t end = text.find(',', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Whether a field of "Rows In Columns" states more than one position.
bool StatesSeveralPositions(const std::string& field) {
    std::string digits;
    for (const char c : field) {
        if (c != ' ') {
            digits.push_back(c);
        }
    }
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    const std::size_t first = digits.find_first_not_of('0');
    return first != std::string::npos && digits.substr(first) != "1";
}

// Whether a column text names a plate after its first field.
bool NamesSeveralPlates(const std::string& text) {
    const std::size_t comma = text.find(',');
    return comma != std::string::npos &&
           text.find_first_not_of(", ", comma + 1) != std::string::npos;
}

std::vector<std::string> ReadLayoutIndex(const std::string& section) {
    return ReadLayoutIndexNames(section);
}

// The names of the index that the name rule allows, as ReadLayoutIndex
// gives them, from names just read under the index's lock.
std::vector<std::string> AllowedNames(std::vector<std::string> names) {
    std::erase_if(names, [](const std::string& name) { return !IsStorableLayoutName(name); });
    return names;
}

} // namespace

CBedRecordSet::CBedRecordSet()
    : m_strRowsInColumns("1,1,1,1,1"), m_strIndexSection(kLayoutIndexSection),
      m_strLayoutName("Orvanta Default Layout") {
    m_strColumn.fill("Orvanta Default Rack,,");
}

std::string CBedRecordSet::GetColumnText(int n) const {
    return n >= 1 && n <= 4 ? m_strColumn[static_cast<std::size_t>(n - 1)] : std::string();
}

void CBedRecordSet::SetColumnText(int n, const std::string& text) {
    if (n >= 1 && n <= 4) {
        m_strColumn[static_cast<std::size_t>(n - 1)] = text;
    }
}

std::string CBedRecordSet::GetPlateLoginText(int n) const {
    return n >= 1 && n <= 5 ? m_strPlateLogin[static_cast<std::size_t>(n - 1)] : std::string();
}

void CBedRecordSet::SetPlateLoginText(int n, const std::string& text) {
    if (n >= 1 && n <= 5) {
        m_strPlateLogin[static_cast<std::size_t>(n - 1)] = text;
    }
}

int CBedRecordSet::ReadRecord() {
    m_nColumns = 0;
    m_strRowsInColumns.clear();
    m_strColumn.fill(",,");
    // Cleared too, so that no flag of the record read before carries over.
    m_strPlateLogin.fill("");
    const std::string family = kBedLayoutFamilyKey;
    const int found = ReadRackFile(kParameters, kColumnsKey, m_nColumns, m_strLayoutName, family);
    ReadRackFile(kParameters, kRowsInColumnsKey, m_strRowsInColumns, m_strLayoutName, family);
    for (int n = 1; n <= 4; ++n) {
        ReadRackFile(kParameters, ColumnKey(n), m_strColumn[static_cast<std::size_t>(n - 1)],
                     m_strLayoutName, family);
    }
    const int logins = std::min<std::int32_t>(m_nColumns, 5);
    for (int n = 1; n <= logins; ++n) {
        ReadRackFile(kParameters, PlateLoginKey(n),
                     m_strPlateLogin[static_cast<std::size_t>(n - 1)], m_strLayoutName, family);
    }
    return found != 0 ? 1 : 0;
}

int CBedRecordSet::WriteRecord() {
    if (!IsStorableLayoutName(m_strLayoutName) || m_nColumns < 1 || m_nColumns > kMaxColumns ||
        !StoredRackFileMayChange(m_strLayoutName)) {
        return 0;
    }
    // The keys in one write of the file, so that a failed write leaves no
    // part of a record behind: such a file could not be stored back, and
    // would be kept from then on. Other keys of the section stay.
    std::vector<storage::ProfileEntry> entries;
    entries.push_back({kColumnsKey, std::to_string(m_nColumns)});
    entries.push_back({kRowsInColumnsKey, m_strRowsInColumns});
    for (int n = 1; n <= 4; ++n) {
        entries.push_back({ColumnKey(n), m_strColumn[static_cast<std::size_t>(n - 1)]});
    }
    entries.push_back({kNumberOfPlatesKey, "4"});
    for (int n = 1; n <= m_nColumns; ++n) {
        entries.push_back({PlateLoginKey(n), m_strPlateLogin[static_cast<std::size_t>(n - 1)]});
    }
    storage::ProfileFile file(GetRackFilePath(m_strLayoutName, kBedLayoutFamilyKey));
    const std::size_t written = entries.size();
    for (const storage::ProfileEntry& entry : file.ReadSection(kParameters)) {
        const auto same = [&](const storage::ProfileEntry& e) {
            return base::EqualsIgnoreCase(e.key, entry.key);
        };
        if (std::none_of(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(written),
                         same)) {
            entries.push_back(entry);
        }
    }
    return file.WriteSection(kParameters, entries).IsOk() ? 1 : 0;
}

int CBedRecordSet::MoveFirst() {
    const std::vector<std::string> names = ReadLayoutIndex(m_strIndexSection);
    if (names.empty()) {
        return 0;
    }
    m_strLayoutName = names.front();
    ReadRecord();
    m_nCurrentIndex = 1;
    return 1;
}

int CBedRecordSet::MoveNext() {
    const std::vector<std::string> names = ReadLayoutIndex(m_strIndexSection);
    if (names.empty()) {
        return 0;
    }
    const auto total = static_cast<std::int32_t>(names.size());
    m_nCurrentIndex = m_nCurrentIndex >= 0 && m_nCurrentIndex < total ? m_nCurrentIndex + 1 : 1;
    m_strLayoutName = names[static_cast<std::size_t>(m_nCurrentIndex - 1)];
    ReadRecord();
    return 1;
}

int CBedRecordSet::GetRecordCount() const {
    return static_cast<int>(ReadLayoutIndex(m_strIndexSection).size());
}

int CBedRecordSet::DeleteRecord() {
    // The entry at the cursor is taken out under the index's lock, so that
    // entries other writers add meanwhile stay.
    std::string removed;
    bool remaining = false;
    const int written = UpdateStoredNameList(
        GetLayoutIndexFile(), m_strIndexSection, [&](std::vector<std::string> all) {
            std::vector<std::string> names = AllowedNames(std::move(all));
            if (m_nCurrentIndex < 1 || static_cast<std::size_t>(m_nCurrentIndex) > names.size()) {
                return std::optional<std::vector<std::string>>();
            }
            const auto at = names.begin() + (m_nCurrentIndex - 1);
            // The file of the entry taken out, which is the layout name
            // unless the fields were changed since the cursor moved.
            removed = *at;
            names.erase(at);
            remaining = std::find(names.begin(), names.end(), removed) != names.end();
            return std::optional<std::vector<std::string>>(std::move(names));
        });
    if (written == 0 || removed.empty()) {
        return 0;
    }
    if (!remaining && StoredRackFileMayChange(removed)) {
        return DeleteLayoutRackFile(removed);
    }
    return 1;
}

int CBedRecordSet::AddRecord() {
    if (!IsStorableLayoutName(m_strLayoutName)) {
        return 0;
    }
    // Looked up and appended under the index's lock: two writers adding at
    // once both end up listed.
    int position = 0;
    const int listed = UpdateStoredNameList(
        GetLayoutIndexFile(), m_strIndexSection, [&](std::vector<std::string> all) {
            std::vector<std::string> names = AllowedNames(std::move(all));
            const auto found = std::find(names.begin(), names.end(), m_strLayoutName);
            position = static_cast<int>(found - names.begin()) + 1;
            if (found != names.end()) {
                return std::optional<std::vector<std::string>>();
            }
            names.push_back(m_strLayoutName);
            return std::optional<std::vector<std::string>>(std::move(names));
        });
    if (listed == 0) {
        position = 0;
    }
    if (position > 0) {
        m_nCurrentIndex = position;
    }
    const int written = WriteRecord();
    return position > 0 && written != 0 ? 1 : 0;
}

int CBedRecordSet::RebuildLayoutIndex() {
    std::string currentBed;
    const bool hadCurrentBed = ReadCurrentBed(currentBed) != 0;

    const std::string extension = GetRackFileExtension(kBedLayoutFamilyKey);
    std::vector<std::string> titles;
    CFileFindS finder;
    bool more = finder.FindFile(GetRackDirectory() + "*" + extension);
    while (more) {
        more = finder.FindNextFile();
        // Only files the rack file calls reach by this title (the listing
        // ignores the case of the extension, the file calls do not), and of
        // titles equal but for case only the first: layout names are told
        // apart ignoring case, and a second one would be dropped, and its
        // file deleted, at the next save.
        const std::string title = finder.GetFileTitle();
        const bool taken = std::any_of(titles.begin(), titles.end(), [&](const std::string& t) {
            return base::EqualsIgnoreCase(t, title);
        });
        if (finder.GetFileName() != title + extension || taken) {
            continue;
        }
        if (const std::string problem = FindLayoutNameProblem(title); !problem.empty()) {
            std::cerr << "bed layout files " << GetRackDirectory() << ": skipped "
                      << ShownLayoutName(title) << ": " << problem << '\n';
            continue;
        }
        titles.push_back(title);
    }
    finder.Close();

    int ok = WriteStoredNameList(GetLayoutIndexFile(), m_strIndexSection, titles);
    if (std::find(titles.begin(), titles.end(), currentBed) == titles.end() && !titles.empty()) {
        currentBed = titles.front();
    }
    // With no rack file left there is nothing to choose: a current bed
    // stays as it was.
    if (hadCurrentBed || !titles.empty()) {
        ok = WriteCurrentBed(currentBed) != 0 ? ok : 0;
    }
    return ok;
}

void CBedRecordSet::SetDefaultLayout() {
    m_strLayoutName = kDefaultLayoutName;
    m_nColumns = 4;
    m_strRowsInColumns = "1,1,1,1";
    m_strColumn.fill(std::string(kDefaultPlateName) + ",");
    m_strPlateLogin.fill("0,");
    m_strPlateLogin[4].clear();
    LayoutFromRecord();
}

int CBedRecordSet::LayoutFromRecord() {
    m_Layout.SetName(m_strLayoutName);
    m_Layout.RemoveAllColumns();
    if (m_nColumns < 1 || m_nColumns > kMaxColumns) {
        return 0;
    }
    for (int n = 1; n <= m_nColumns; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const std::int32_t login = CommaField(m_strPlateLogin[i], 1) == "P" ? 1 : 0;
        m_Layout.AddColumn(BedColumn({BedPosDesc(CommaField(m_strColumn[i], 1), login)}));
    }
    return 1;
}

int CBedRecordSet::RecordFromLayout() {
    m_strLayoutName = m_Layout.GetName();
    const int count = m_Layout.GetColumnCount();
    m_nColumns = std::min(count, kMaxColumns);
    m_strRowsInColumns.clear();
    for (int n = 1; n <= count; ++n) {
        const BedColumn& column = *m_Layout.GetColumn(n - 1);
        m_strRowsInColumns += std::to_string(column.GetPositionCount()) + ",";
        if (n > kMaxColumns) {
            return 0;
        }
        std::string names;
        std::string logins;
        for (const BedPosDesc& position : column.GetPositions()) {
            names += position.GetPlateName() + ",";
            logins += position.GetPlateLogin() != 0 ? "P," : "0,";
        }
        m_strColumn[static_cast<std::size_t>(n - 1)] = names;
        m_strPlateLogin[static_cast<std::size_t>(n - 1)] = logins;
    }
    for (int n = count + 1; n <= kMaxColumns; ++n) {
        m_strColumn[static_cast<std::size_t>(n - 1)].clear();
    }
    return 1;
}

std::string CBedRecordSet::GetPositionName(int column, int row) const {
    if (row != 1 || column < 1 || column > m_nColumns || column > kMaxColumns) {
        return {};
    }
    return CommaField(m_strColumn[static_cast<std::size_t>(column - 1)], 1);
}

bool CBedRecordSet::IsRecordEditable() const {
    if (m_nColumns < 1 || m_nColumns > kMaxColumns) {
        return false;
    }
    for (int n = 1; n <= m_nColumns; ++n) {
        if (StatesSeveralPositions(CommaField(m_strRowsInColumns, n)) ||
            NamesSeveralPlates(m_strColumn[static_cast<std::size_t>(n - 1)])) {
            return false;
        }
    }
    return true;
}

bool CBedRecordSet::StoredRackFileMayChange(const std::string& layoutName) {
    const std::string path = GetRackFilePath(layoutName, kBedLayoutFamilyKey);
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    if (error) {
        return false;
    }
    if (!exists) {
        return true;
    }
    CBedRecordSet stored;
    stored.SetLayoutName(layoutName);
    stored.ReadRecord();
    return stored.IsRecordEditable();
}
