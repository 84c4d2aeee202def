// Name lists stored in a section of a profile file: "Total" holds the count
// and the keys "1" to the count hold the names in order, as in the layout
// index and the plate index.
//
// A damaged list is read for what it holds and never walked key by key up
// to its "Total": a negative, missing or non-numeric "Total" counts as 0, and
// the names are those of the keys 1 to "Total" that are present, in key
// order (a huge "Total" or a missing key costs nothing). Rewriting a list
// replaces "Total" and every numbered key and keeps the section's other
// keys (such as "Current Bed"). Every change is one atomic write of the file,
// and its read of the list and its write happen under the file's lock, so
// that writers in other processes lose none of each other's names.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The names in key order.
std::vector<std::string> ReadStoredNameList(const std::string& fullPath,
                                            const std::string& section);

// Replaces the list by the names; nonzero on success (on failure nothing
// changes). Names may not hold line breaks.
[[nodiscard]] int WriteStoredNameList(const std::string& fullPath, const std::string& section,
                                      const std::vector<std::string>& names);

// Receives the names stored now and answers the list to store, or nullopt
// to leave the file as it is.
using NameListEdit =
    std::function<std::optional<std::vector<std::string>>(std::vector<std::string> names)>;

// Read-modify-write of the list under the file's lock; nonzero on success
// (also when the edit leaves the file as it is; on failure nothing changes).
[[nodiscard]] int UpdateStoredNameList(const std::string& fullPath, const std::string& section,
                                       const NameListEdit& edit);

// Appends a name, rewriting the list in one write (a damaged list comes out
// repaired). Answers the name's position (from 1), 0 on failure.
[[nodiscard]] int AppendStoredName(const std::string& fullPath, const std::string& section,
                                   const std::string& name);
