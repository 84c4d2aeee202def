// Splitting one line of a script into its words.
//
// Words are separated by blanks. A word in double quotes may hold blanks;
// inside them \n stands for a line feed, \t for a tab, \" for a quote and
// \\ for one backslash, and a backslash before any other character stands
// for itself (so most registry paths are written as they are). A word in
// single quotes holds every character as it stands, backslashes included
// ('Inlets\...\temp\Name'). A line whose first non-blank character is #
// is a comment; so is the rest of a line after a # that stands alone as a
// word.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hostscript {

struct LexedLine {
    std::vector<std::string> words; // empty for a blank line or a comment
    std::string error;              // set when the line cannot be read
};

LexedLine LexLine(const std::string& line);

// The word as a script would write it (quoted when it needs to be).
std::string QuoteWord(const std::string& word);

} // namespace hostscript
