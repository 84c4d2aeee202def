// A key-value (profile) file at a path the caller chooses: sections of
// key=value lines in the syntax described in ProfileDocument.h, readable by
// any INI parser. The rack and plate index files and the rack and plate
// files are such files.
//
// Nothing is cached: every read parses the file afresh, and every change is
// a read-modify-write under the file's cross-process lock (FileLock.h) that
// replaces the file atomically (platform/base/AtomicFile.h), creating
// missing directories. Reads never create anything.
//
// Values are stored as given. A value may not hold a line break (CR or LF);
// such a write is refused. Blanks at either end of a value are dropped when
// it is read back, as by any INI parser.
//
// A file that is not text (NUL bytes, invalid UTF-8) reads as empty; Check()
// says what is wrong with it. Changes to it are refused and leave it byte for
// byte as it was. Comments, blank lines and lines that are not key=value
// survive every change.
#pragma once

#include "platform/base/Status.h"
#include "platform/storage/ProfileEntry.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace storage {

class ProfileFile {
public:
    explicit ProfileFile(std::filesystem::path path);

    const std::filesystem::path& GetFilePath() const { return m_path; }

    // nullopt when the key (or section, or file) is missing.
    std::optional<std::string> Find(const std::string& section, const std::string& key) const;
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    // The default when the key is missing. Otherwise the value's leading
    // decimal integer (optional sign, then digits; whatever follows is
    // ignored), 0 when it does not start with one, limited to the 32-bit
    // range.
    std::int32_t ReadInt(const std::string& section, const std::string& key,
                         std::int32_t defaultValue) const;
    // The section's entries in file order; empty when it is missing.
    std::vector<ProfileEntry> ReadSection(const std::string& section) const;
    std::vector<std::string> SectionNames() const;
    std::vector<std::string> KeyNames(const std::string& section) const;

    // Creates the file, section and key as needed. Section names may not
    // contain "]", key names not "=" nor begin with ";", "#" or "[", and
    // neither may be empty, begin or end with a blank, or hold a line break.
    base::Status WriteString(const std::string& section, const std::string& key,
                             const std::string& value);
    base::Status WriteInt(const std::string& section, const std::string& key, std::int32_t value);
    // Deleting a missing key succeeds and changes nothing.
    base::Status DeleteKey(const std::string& section, const std::string& key);
    // Replaces every entry of the section by the given ones (keys must be
    // distinct ignoring case); an empty list leaves the section header alone.
    base::Status WriteSection(const std::string& section, const std::vector<ProfileEntry>& entries);
    // Read-modify-write of one section under the file's lock, so that no
    // other writer's change is lost in between: edit receives the section's
    // current entries and answers its new entries (as for WriteSection),
    // nullopt to leave the file as it is, or a failure, which is passed on
    // and changes nothing.
    using SectionEdit = std::function<base::Result<std::optional<std::vector<ProfileEntry>>>(
        const std::vector<ProfileEntry>& current)>;
    base::Status UpdateSection(const std::string& section, const SectionEdit& edit);

    // Success when the file is missing or text; otherwise why reads answer
    // nothing.
    base::Status Check() const;

private:
    std::filesystem::path m_path;
};

} // namespace storage
