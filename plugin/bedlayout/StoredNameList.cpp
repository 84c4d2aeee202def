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
    if (!IsAllDigits(key) || key.front() == '0' || key.size() > 10) {
        return std::nullopt;
    }
    return std::stoll(key);
}

bool IsListKey(const std::string& key) {
    return IsAllDigits(key) || base::EqualsIgnoreCase(key, kTotalKey);
}

} // namespace

std::vector<std::string> ReadStoredNameList(const std::string& fullPath,
                                            const std::string& section) {
    const storage::ProfileFile file(fullPath);
    const std::int32_t total = file.ReadInt(section, kTotalKey, 0);
    std::map<std::int64_t, std::string> byPosition;
    for (const storage::ProfileEntry& entry : file.ReadSection(section)) {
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

int WriteStoredNameList(const std::string& fullPath, const std::string& section,
                        const std::vector<std::string>& names) {
    if (names.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return 0;
    }
    storage::ProfileFile file(fullPath);
    std::vector<storage::ProfileEntry> entries;
    entries.push_back({kTotalKey, std::to_string(names.size())});
    for (std::size_t i = 0; i < names.size(); ++i) {
        entries.push_back({std::to_string(i + 1), names[i]});
    }
    // The section's entries come each key once (the first of it).
    for (const storage::ProfileEntry& entry : file.ReadSection(section)) {
        if (!IsListKey(entry.key)) {
            entries.push_back(entry);
        }
    }
    return file.WriteSection(section, entries).IsOk() ? 1 : 0;
}

int AppendStoredName(const std::string& fullPath, const std::string& section,
                     const std::string& name) {
    std::vector<std::string> names = ReadStoredNameList(fullPath, section);
    names.push_back(name);
    return WriteStoredNameList(fullPath, section, names) != 0 ? static_cast<int>(names.size()) : 0;
}
