// Keys of profile (INI) files by full path: the rack and plate index files
// and any other key-value file of the installation (storage::ProfileFile).
// Every call goes to the file; nothing is cached.
//
// A read answers nonzero when the key exists and fills `value`; otherwise
// it answers 0 and leaves `value` as it was. An integer read takes the
// value's leading decimal integer (0 when it has none). A write creates the
// file, its directory, the section and the key as needed and answers
// nonzero on success; a failed write answers 0 and changes nothing.
#pragma once

#include <cstdint>
#include <string>

int ReadIniFileFullPath(const std::string& section, const std::string& key, std::string& value,
                        const std::string& fullPath);
int ReadIniFileFullPath(const std::string& section, const std::string& key, std::int32_t& value,
                        const std::string& fullPath);
[[nodiscard]] int WriteIniFileFullPath(const std::string& section, const std::string& key,
                                       const std::string& value, const std::string& fullPath);
[[nodiscard]] int WriteIniFileFullPath(const std::string& section, const std::string& key,
                                       std::int32_t value, const std::string& fullPath);

// Replaces everything in the section by the entries of `text`: lines of
// key=value (split at the first '='), separated by line breaks or NUL
// characters; empty lines are skipped. An empty text empties the section.
// Answers 0, changing nothing, when a line has no '=' or the file cannot be
// written.
[[nodiscard]] int ReplaceIniSection(const std::string& section, const std::string& text,
                                    const std::string& fullPath);
