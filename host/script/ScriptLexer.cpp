#include "host/script/ScriptLexer.h"

namespace hostscript {
namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}
} // namespace

LexedLine LexLine(const std::string& line) {
    LexedLine out;
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) {
        ++i;
    }
    if (i < line.size() && line[i] == '#') {
        return out;
    }
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] != '"') {
            while (i < line.size() && !IsBlank(line[i])) {
                word += line[i++];
            }
            out.words.push_back(word);
            continue;
        }
        ++i; // opening quote
        bool closed = false;
        while (i < line.size()) {
            const char c = line[i];
            if (c == '"') {
                closed = true;
                ++i;
                break;
            }
            if (c == '\\' && i + 1 < line.size()) {
                const char next = line[i + 1];
                if (next == 'n' || next == 't' || next == '"') {
                    word += next == 'n' ? '\n' : next == 't' ? '\t' : '"';
                    i += 2;
                    continue;
                }
            }
            word += c;
            ++i;
        }
        if (!closed) {
            out.words.clear();
            out.error = "a quoted word is not closed";
            return out;
        }
        if (i < line.size() && !IsBlank(line[i])) {
            out.words.clear();
            out.error = "a closing quote must be followed by a blank";
            return out;
        }
        out.words.push_back(word);
    }
    return out;
}

std::string QuoteWord(const std::string& word) {
    bool plain = !word.empty() && word.front() != '"' && word.front() != '#';
    for (char c : word) {
        if (IsBlank(c) || c == '\n' || c == '"') {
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
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace hostscript
