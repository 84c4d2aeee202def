/*
 * Splits a script line into words in one pass from left to right, and writes a word back in the
 * form a script needs. An error discards the words read so far, so a caller gets either words or a
 * message. What QuoteWord writes, LexLine reads back as the same word.
 */
#include "host/script/ScriptLexer.h"

namespace hostscript {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool EndsWord(const std::string& line, std::size_t i) {
    return i >= line.size() || IsBlank(line[i]);
}

LexedLine Refuse(const std::string& error) {
    LexedLine out;
    out.error = error;
    return out;
}

} // namespace

LexedLine LexLine(const std::string& line) {
    LexedLine out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        // A "#" standing alone as a word (or opening the line) starts a
        // comment to the end of the line; "#ID" is a target.
        if (line[i] == '#' && (out.words.empty() || EndsWord(line, i + 1))) {
            break;
        }
        std::string word;
        const char quote = line[i];
        if (quote != '"' && quote != '\'') {
            // A quote mark past the first character is part of the unquoted word, so it's needs no
            // quoting.
            while (!EndsWord(line, i)) {
                word += line[i++];
            }
            out.words.push_back(word);
            continue;
        }
        ++i; // the opening quote
        bool closed = false;
        while (i < line.size()) {
            const char c = line[i];
            if (c == quote) {
                closed = true;
                ++i;
                break;
            }
            // Inside single quotes every character stands as it is.
            if (quote == '"' && c == '\\' && i + 1 < line.size()) {
                const char next = line[i + 1];
                // An escape outside these four falls through and keeps its backslash: "a\dir"
                // stays a\dir, while "a\new" holds a line feed.
                if (next == 'n' || next == 't' || next == '"' || next == '\\') {
                    word += next == 'n' ? '\n' : next == 't' ? '\t' : next;
                    i += 2;
                    continue;
                }
            }
            word += c;
            ++i;
        }
        if (!closed) {
            return Refuse("a quoted word is not closed");
        }
        if (!EndsWord(line, i)) {
            return Refuse("a closing quote must be followed by a blank");
        }
        // Pushed even when it is empty, so a pair of quotes gives an empty word.
        out.words.push_back(word);
    }
    return out;
}

std::string QuoteWord(const std::string& word) {
    // An empty word and one that starts with a quote or # would not read back as they are, so they
    // are quoted too.
    bool plain =
        !word.empty() && word.front() != '"' && word.front() != '\'' && word.front() != '#';
    for (char c : word) {
        if (IsBlank(c) || c == '\n' || c == '"' || c == '\\') {
            plain = false;
        }
    }
    if (plain) {
        return word;
    }
    std::string out = "\"";
    for (char c : word) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '"') {
            out += "\\\"";
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace hostscript
