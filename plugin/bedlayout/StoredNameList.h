// Name lists stored in a section of a profile file: "Total" holds the count
// and the keys "1" to the count hold the names in order, as in the layout
// index and the plate index.
//
// A damaged list is read for what it holds and never walked key by key up
// to its "Total": a negative, missing or non-numeric "Total" counts as 0, and
// the names are those of the keys 1 to "Total" that are present, in key
// order (a huge "Total" or a missing key costs nothing). Rewriting a list
// replaces "Total" and every numbered key and keeps the section's other
// keys (such as "Current Bed"). Every change is one atomic write of the file.
#pragma once

#include <string>
#include <vector>

// The names in key order.
std::vector<std::string> ReadStoredNameList(const std::string& fullPath,
                                            const std::string& section);

// Replaces the list by the names; nonzero on success (on failure nothing
// changes). Names may not hold line breaks.
[[nodiscard]] int WriteStoredNameList(const std::string& fullPath, const std::string& section,
                                      const std::vector<std::string>& names);

// Appends a name, rewriting the list in one write (a damaged list comes out
// repaired). Answers the name's position (from 1), 0 on failure.
[[nodiscard]] int AppendStoredName(const std::string& fullPath, const std::string& section,
                                   const std::string& name);
