/*
 * Serves reads and changes of one profile file by parsing the whole file for each of them; the
 * object itself holds only the path. Reads go through LoadFile to a ProfileDocument and turn a
 * failure into an empty answer, whose reason Check reports. Changes parse, edit and serialize
 * inside the callback of UpdateFileLocked, so the bytes they edit are those read under the lock.
 * Names and values to be written are checked first, because the parser would read some of them
 * back as something else.
 */
#include "platform/storage/ProfileFile.h"

#include "platform/base/AsciiCase.h"
#include "platform/base/AtomicFile.h"
#include "platform/storage/LockedUpdate.h"
#include "platform/storage/ProfileDocument.h"
#include "platform/storage/TextCheck.h"

#include <functional>
#include <limits>

namespace storage {

namespace {

// A missing file is parsed as empty text, which gives a document without lines: reads find nothing
// in it, and a write builds the file from it.
base::Result<ProfileDocument> LoadDocument(const std::filesystem::path& path,
                                           const std::optional<std::string>& bytes) {
    return ProfileDocument::Parse(bytes ? *bytes : std::string(), path.string());
}

base::Result<ProfileDocument> LoadFile(const std::filesystem::path& path) {
    base::Result<std::optional<std::string>> bytes = ReadStoredBytes(path);
    if (!bytes.IsOk()) {
        return bytes.GetStatus();
    }
    return LoadDocument(path, bytes.Value());
}

// Runs change on the file's document under the file's lock. change answers
// whether it changed anything.
base::Status ChangeFile(const std::filesystem::path& path,
                        const std::function<bool(ProfileDocument&)>& change) {
    return UpdateFileLocked(
        path,
        [&](const std::optional<std::string>& current) -> base::Result<std::optional<std::string>> {
            base::Result<ProfileDocument> document = LoadDocument(path, current);
            if (!document.IsOk()) {
                return document.GetStatus();
            }
            if (!change(document.Value())) {
                // nullopt keeps the bytes as they are. Serializing an untouched document could
                // still alter the file, for instance by evening out mixed line endings.
                return std::optional<std::string>();
            }
            return std::optional<std::string>(document.Value().Serialize());
        });
}

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// The parser trims names, so a key written as " a" would read back as "a"; later lookups of " a"
// would miss it, and each write would add another line.
bool HasOuterBlank(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return !text.empty() && (blank(text.front()) || blank(text.back()));
}

base::Status CheckName(const std::string& what, const std::string& name) {
    if (name.empty()) {
        return base::Status::Failure(what + " name is empty");
    }
    if (HasLineBreak(name) || HasOuterBlank(name)) {
        return base::Status::Failure(what + " name \"" + name +
                                     "\" holds a line break or begins or ends with a blank");
    }
    if (const std::string problem = FindTextProblem(name); !problem.empty()) {
        return base::Status::Failure(what + " name is not valid text: " + problem);
    }
    return base::Status();
}

base::Status CheckSection(const std::string& section) {
    if (base::Status status = CheckName("section", section); !status.IsOk()) {
        return status;
    }
    // The parser ends the name at the first ']', so "a]b" would come back as "a".
    if (section.find(']') != std::string::npos) {
        return base::Status::Failure("section name \"" + section + "\" holds ']'");
    }
    return base::Status();
}

base::Status CheckEntry(const std::string& key, const std::string& value) {
    if (base::Status status = CheckName("key", key); !status.IsOk()) {
        return status;
    }
    // front() needs a non-empty key, which CheckName has ensured. These forms would be read back
    // as something else: key "a=b" with value "c" as key "a" with value "b=c", ";k" as a comment,
    // and "[k" with value "v]" as the section header "[k=v]".
    if (key.find('=') != std::string::npos || key.front() == ';' || key.front() == '#' ||
        key.front() == '[') {
        return base::Status::Failure("key name \"" + key +
                                     "\" holds '=' or begins with ';', '#' or '['");
    }
    if (HasLineBreak(value)) {
        return base::Status::Failure("value of key \"" + key + "\" holds a line break");
    }
    if (const std::string problem = FindTextProblem(value); !problem.empty()) {
        return base::Status::Failure("value of key \"" + key + "\" is not valid text: " + problem);
    }
    return base::Status();
}

base::Status CheckSectionEntries(const std::string& section,
                                 const std::vector<ProfileEntry>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (base::Status status = CheckEntry(entries[i].key, entries[i].value); !status.IsOk()) {
            return status;
        }
        // Each key is compared with those before it. Of two keys that differ only in case,
        // ProfileDocument reads the first, so the second would be stored but never found.
        for (std::size_t k = 0; k < i; ++k) {
            if (base::EqualsIgnoreCase(entries[k].key, entries[i].key)) {
                return base::Status::Failure("key \"" + entries[i].key +
                                             "\" given twice for section \"" + section + "\"");
            }
        }
    }
    return base::Status();
}

// Takes an optional sign and the digits after it and stops at the first other character: "12abc"
// gives 12, while "abc" and "-" give 0. Leading blanks are not skipped; values from a parsed
// document arrive trimmed.
std::int32_t LeadingInt(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    constexpr long long kMax = std::numeric_limits<std::int32_t>::max();
    constexpr long long kMin = std::numeric_limits<std::int32_t>::min();
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // kMax + 1 is 2147483648, the magnitude of the lowest 32-bit value, so "-2147483648" comes
        // through exactly. Holding value there keeps the next multiplication far inside long long
        // however many digits follow. "3000000000" is held at 2147483648 and then cut to
        // 2147483647.
        if (value > kMax + 1) {
            value = kMax + 1; // saturate; the sign decides the limit below
        }
    }
    value = negative ? -value : value;
    if (value > kMax) {
        return static_cast<std::int32_t>(kMax);
    }
    if (value < kMin) {
        return static_cast<std::int32_t>(kMin);
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

ProfileFile::ProfileFile(std::filesystem::path path) : m_path(std::move(path)) {}

std::optional<std::string> ProfileFile::Find(const std::string& section,
                                             const std::string& key) const {
    base::Result<ProfileDocument> document = LoadFile(m_path);
    if (!document.IsOk()) {
        return std::nullopt;
    }
    return document.Value().Find(section, key);
}

std::string ProfileFile::ReadString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) const {
    // A key that is present with nothing after its '=' answers the empty string, not the default.
    return Find(section, key).value_or(defaultValue);
}

std::int32_t ProfileFile::ReadInt(const std::string& section, const std::string& key,
                                  std::int32_t defaultValue) const {
    const std::optional<std::string> value = Find(section, key);
    return value ? LeadingInt(*value) : defaultValue;
}

std::vector<ProfileEntry> ProfileFile::ReadSection(const std::string& section) const {
    base::Result<ProfileDocument> document = LoadFile(m_path);
    return document.IsOk() ? document.Value().Section(section) : std::vector<ProfileEntry>();
}

std::vector<std::string> ProfileFile::SectionNames() const {
    base::Result<ProfileDocument> document = LoadFile(m_path);
    return document.IsOk() ? document.Value().SectionNames() : std::vector<std::string>();
}

std::vector<std::string> ProfileFile::KeyNames(const std::string& section) const {
    std::vector<std::string> keys;
    for (ProfileEntry& entry : ReadSection(section)) {
        keys.push_back(std::move(entry.key));
    }
    return keys;
}

base::Status ProfileFile::WriteString(const std::string& section, const std::string& key,
                                      const std::string& value) {
    if (base::Status status = CheckSection(section); !status.IsOk()) {
        return status;
    }
    if (base::Status status = CheckEntry(key, value); !status.IsOk()) {
        return status;
    }
    return ChangeFile(m_path, [&](ProfileDocument& document) {
        document.Set(section, key, value);
        // Answers true even for an unchanged value, as UpdateFileLocked compares the bytes and
        // skips an equal result. The bytes can differ all the same, since a line "k = v" is
        // rebuilt as "k=v".
        return true;
    });
}

base::Status ProfileFile::WriteInt(const std::string& section, const std::string& key,
                                   std::int32_t value) {
    return WriteString(section, key, std::to_string(value));
}

base::Status ProfileFile::DeleteKey(const std::string& section, const std::string& key) {
    // Names are not checked here, since Remove only compares them. An entry such as "[a=b", whose
    // key WriteString would refuse, can still be deleted by the key "[a".
    return ChangeFile(m_path,
                      [&](ProfileDocument& document) { return document.Remove(section, key); });
}

base::Status ProfileFile::WriteSection(const std::string& section,
                                       const std::vector<ProfileEntry>& entries) {
    if (base::Status status = CheckSection(section); !status.IsOk()) {
        return status;
    }
    if (base::Status status = CheckSectionEntries(section, entries); !status.IsOk()) {
        return status;
    }
    return ChangeFile(m_path, [&](ProfileDocument& document) {
        document.ReplaceSection(section, entries);
        return true;
    });
}

base::Status ProfileFile::UpdateSection(const std::string& section, const SectionEdit& edit) {
    if (base::Status status = CheckSection(section); !status.IsOk()) {
        return status;
    }
    // ChangeFile does not fit here: its callback answers only true or false, while edit can fail
    // and that failure has to come out as this call's status.
    return UpdateFileLocked(
        m_path,
        [&](const std::optional<std::string>& current) -> base::Result<std::optional<std::string>> {
            base::Result<ProfileDocument> document = LoadDocument(m_path, current);
            if (!document.IsOk()) {
                return document.GetStatus();
            }
            base::Result<std::optional<std::vector<ProfileEntry>>> entries =
                edit(document.Value().Section(section));
            if (!entries.IsOk()) {
                return entries.GetStatus();
            }
            // An empty list is not the same as nullopt: it goes on to ReplaceSection and removes
            // every entry.
            if (!entries.Value().has_value()) {
                return std::optional<std::string>();
            }
            if (base::Status status = CheckSectionEntries(section, *entries.Value());
                !status.IsOk()) {
                return status;
            }
            document.Value().ReplaceSection(section, *entries.Value());
            return std::optional<std::string>(document.Value().Serialize());
        });
}

base::Status ProfileFile::Check() const {
    base::Result<ProfileDocument> document = LoadFile(m_path);
    return document.IsOk() ? base::Status() : document.GetStatus();
}

} // namespace storage
