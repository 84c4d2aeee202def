/*
 * Reads and rewrites numbered name lists in a section of a profile file. Reading goes from the raw
 * entries through ReadTotal and KeyPosition to an ordered list of names. Both ways of writing pass
 * through UpdateStoredNameList, which gives the caller's edit the names read inside the section
 * update and turns its answer back into entries with SectionOfNames. A list that had gaps is
 * therefore numbered without gaps after the next change.
 */
#include "plugin/bedlayout/StoredNameList.h"

#include "platform/base/AsciiCase.h"
#include "platform/storage/ProfileFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

namespace {

const char* const kTotalKey = "Total";

bool IsAllDigits(const std::string& key) {
    return !key.empty() &&
           std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The position a key names: a decimal number without leading zeros.
std::optional<std::int64_t> KeyPosition(const std::string& key) {
    // Ten digits are enough for the 32-bit limit on the total, and they keep stoll from
    // overflowing. "0" and "007" name no position.
    if (!IsAllDigits(key) || key.front() == '0' || key.size() > 10) {
        return std::nullopt;
    }
    return std::stoll(key);
}

bool IsListKey(const std::string& key) {
    // This is wider than KeyPosition on purpose: "007" is never read as a name, but it still
    // counts as a list key, so a rewrite removes it.
    return IsAllDigits(key) || base::EqualsIgnoreCase(key, kTotalKey);
}

// "Total" as a count: the first "Total" of the section, its leading decimal
// integer (0 when it has none or is negative), limited to the 32-bit range.
std::int64_t ReadTotal(const std::vector<storage::ProfileEntry>& entries) {
    const auto found = std::find_if(entries.begin(), entries.end(), [](const auto& entry) {
        return base::EqualsIgnoreCase(entry.key, kTotalKey);
    });
    if (found == entries.end()) {
        return 0;
    }
    const std::string& text = found->value;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') {
            return 0;
        }
        ++i;
    }
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::int64_t total = 0;
    // Reading stops at the first character that is not a digit, so "12abc" counts as 12 and "abc"
    // as 0.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Limiting after each digit keeps the product small enough for 64 bits, however long the
        // digit string is.
        total = std::min(total * 10 + (text[i] - '0'), kMax);
    }
    return total;
}

std::vector<std::string> NamesOfSection(const std::vector<storage::ProfileEntry>& entries) {
    const std::int64_t total = ReadTotal(entries);
    // The map sorts by number whatever the order in the file, so key 10 follows key 2. With a
    // total of 3 and only keys 1 and 3 present, two names come out, and key 3 becomes the second.
    std::map<std::int64_t, std::string> byPosition;
    for (const storage::ProfileEntry& entry : entries) {
        const std::optional<std::int64_t> position = KeyPosition(entry.key);
        if (position && *position <= total) {
            byPosition.try_emplace(*position, entry.value); // the first of a key counts
        }
    }
    std::vector<std::string> names;
    for (auto& [position, name] : byPosition) {
        names.push_back(std::move(name));
    }
    return names;
}

// The section's entries holding the names: "Total" and the numbered keys
// anew, the section's other keys after them. Each key once (the first of it).
std::vector<storage::ProfileEntry> SectionOfNames(const std::vector<storage::ProfileEntry>& current,
                                                  const std::vector<std::string>& names) {
    std::vector<storage::ProfileEntry> entries;
    entries.push_back({kTotalKey, std::to_string(names.size())});
    for (std::size_t i = 0; i < names.size(); ++i) {
        entries.push_back({std::to_string(i + 1), names[i]});
    }
    for (const storage::ProfileEntry& entry : current) {
        // Old numbered keys are left out here, otherwise a list that got shorter would keep its
        // former tail.
        if (!IsListKey(entry.key)) {
            entries.push_back(entry);
        }
    }
    return entries;
}

bool FitsInList(const std::vector<std::string>& names) {
    // The count must stay within what ReadTotal can give back and what an int position can hold.
    return names.size() < static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
}

} // namespace

std::vector<std::string> ReadStoredNameList(const std::string& fullPath,
                                            const std::string& section) {
    return NamesOfSection(storage::ProfileFile(fullPath).ReadSection(section));
}

int WriteStoredNameList(const std::string& fullPath, const std::string& section,
                        const std::vector<std::string>& names) {
    return UpdateStoredNameList(fullPath, section,
                                [&](const std::vector<std::string>&) { return names; });
}

int UpdateStoredNameList(const std::string& fullPath, const std::string& section,
                         const NameListEdit& edit) {
    storage::ProfileFile file(fullPath);
    const base::Status status = file.UpdateSection(
        section,
        [&](const std::vector<storage::ProfileEntry>& current)
            -> base::Result<std::optional<std::vector<storage::ProfileEntry>>> {
            const std::optional<std::vector<std::string>> names = edit(NamesOfSection(current));
            // No answer from the edit means no change, which is reported as success; an empty list
            // is different and stores a total of 0.
            if (!names) {
                return std::optional<std::vector<storage::ProfileEntry>>();
            }
            if (!FitsInList(*names)) {
                return base::Status::Failure("too many names for section " + section);
            }
            return std::optional<std::vector<storage::ProfileEntry>>(
                SectionOfNames(current, *names));
        });
    return status.IsOk() ? 1 : 0;
}

int AppendStoredName(const std::string& fullPath, const std::string& section,
                     const std::string& name) {
    int position = 0;
    const int ok = UpdateStoredNameList(fullPath, section, [&](std::vector<std::string> names) {
        names.push_back(name);
        // The new name is last, so the size of the list is its position. In a list with gaps this
        // is the position after renumbering: keys 1 and 3 plus one name give 3.
        position = static_cast<int>(names.size());
        return std::optional<std::vector<std::string>>(std::move(names));
    });
    // The position was set before the write, so it counts only when the write succeeded.
    return ok != 0 ? position : 0;
}
