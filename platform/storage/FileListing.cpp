/*
 * Lists a directory's regular files that match a wildcard, in a fixed order. ListFiles filters
 * entries through MatchesWildcard, which on a mismatch goes back only to the latest star and so
 * needs no recursion.
 */
#include "platform/storage/FileListing.h"

#include "platform/base/AsciiCase.h"
#include "platform/base/Utf8.h"

#include <algorithm>
#include <system_error>

namespace storage {

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
    std::size_t n = 0;
    std::size_t p = 0;
    // Where to resume after the last "*": the pattern after it, and the name
    // position it has swallowed up to.
    std::size_t starPattern = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = ++p;
            starName = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n += base::Utf8CharLength(name, n);
        } else if (p < pattern.size() &&
                   base::AsciiToLower(pattern[p]) == base::AsciiToLower(name[n])) {
            ++p;
            ++n;
        } else if (starPattern != std::string_view::npos) {
            // The latest star takes one more character and matching resumes behind it. With
            // "a.b.rck" and "*.rck", the first dot matches but b doesn't match r, so the star
            // grows until it holds "a.b" and the rest fits.
            p = starPattern;
            starName += base::Utf8CharLength(name, starName);
            n = starName;
        } else {
            return false;
        }
    }
    // Stars left over match an empty run, so "abc" fits "abc*".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::vector<FileEntry> ListFiles(const std::filesystem::path& directory, std::string_view pattern) {
    std::vector<FileEntry> entries;
    std::error_code error;
    std::filesystem::directory_iterator it(directory, error);
    // An error while opening or advancing ends the loop, and the entries gathered so far are still
    // returned.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (name.empty() || name.front() == '.' || !it->is_regular_file(typeError) ||
            !MatchesWildcard(name, pattern)) {
            continue;
        }
        entries.push_back({name, it->path().stem().string(), it->path()});
    }
    std::sort(entries.begin(), entries.end(), [](const FileEntry& a, const FileEntry& b) {
        const int order = base::CompareIgnoreCase(a.name, b.name);
        return order != 0 ? order < 0 : a.name < b.name;
    });
    return entries;
}

} // namespace storage
