// Listing of the files in one directory whose names match a wildcard
// pattern, e.g. all rack files "*.rck" of the rack directory.
//
// The pattern applies to the file name: "*" matches any run of characters
// (also none), "?" exactly one character (one UTF-8 sequence), and every
// other character itself, ignoring ASCII case. Only regular files (or links
// to them) are listed; names beginning with "." are hidden and never listed,
// which also keeps out this library's lock and temporary files. The order is
// always the same: by name ignoring ASCII case, names equal that way by
// their exact bytes. A missing or unreadable directory lists nothing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

struct FileEntry {
    std::string name;  // "Default.rck"
    std::string title; // the name without its extension: "Default"
    std::filesystem::path path;
};

std::vector<FileEntry> ListFiles(const std::filesystem::path& directory, std::string_view pattern);

// Whether name matches pattern as described above.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

} // namespace storage
