/*
 * Wraps the profile file class in calls that answer 1 or 0. Each call builds its own file object
 * from the full path, so no state is shared between calls. Section replacement parses the whole
 * text before it writes.
 */
#include "platform/hostlibs/inletutil/IniFile.h"

#include "platform/storage/ProfileFile.h"

#include <vector>

int ReadIniFileFullPath(const std::string& section, const std::string& key, std::string& value,
                        const std::string& fullPath) {
    std::optional<std::string> read = storage::ProfileFile(fullPath).Find(section, key);
    if (!read) {
        return 0;
    }
    value = std::move(*read);
    return 1;
}

int ReadIniFileFullPath(const std::string& section, const std::string& key, std::int32_t& value,
                        const std::string& fullPath) {
    const storage::ProfileFile file(fullPath);
    // The key is looked up first because ReadInt's default of 0 could not tell a missing key from
    // a stored 0.
    if (!file.Find(section, key)) {
        return 0;
    }
    value = file.ReadInt(section, key, 0);
    return 1;
}

int WriteIniFileFullPath(const std::string& section, const std::string& key,
                         const std::string& value, const std::string& fullPath) {
    return storage::ProfileFile(fullPath).WriteString(section, key, value).IsOk() ? 1 : 0;
}

int WriteIniFileFullPath(const std::string& section, const std::string& key, std::int32_t value,
                         const std::string& fullPath) {
    return storage::ProfileFile(fullPath).WriteInt(section, key, value).IsOk() ? 1 : 0;
}

int ReplaceIniSection(const std::string& section, const std::string& text,
                      const std::string& fullPath) {
    std::vector<storage::ProfileEntry> entries;
    std::size_t start = 0;
    // start may equal the size when the text is empty or ends with a break; that last piece is
    // empty and adds no entry.
    while (start <= text.size()) {
        // The explicit length of 3 keeps the NUL in the set; a plain literal would end before it.
        // In "A=1\r\nB=2" the first break is at 3, the next piece is empty and is skipped, and
        // "B=2" starts at 5.
        const std::size_t end = text.find_first_of(std::string("\r\n\0", 3), start);
        const std::string line =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty()) {
            const std::size_t equals = line.find('=');
            if (equals == std::string::npos) {
                // Nothing has been written yet, so one bad line leaves the whole section as it
                // was.
                return 0;
            }
            // "a=b=c" gives the key "a" and the value "b=c".
            entries.push_back({line.substr(0, equals), line.substr(equals + 1)});
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return storage::ProfileFile(fullPath).WriteSection(section, entries).IsOk() ? 1 : 0;
}
