// Splitting one line of a script into its words.
//
// Words are separated by blanks. A word in double quotes may hold blanks;
// inside quotes \n stands for a line feed, \t for a tab and \" for a quote,
// and a backslash before any other character stands for itself (so
// registry paths are written as they are). A line whose first non-blank
// character is # is a comment.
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
