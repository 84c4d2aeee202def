/*
 * Turns registry text into a list of lines and back. Parse keeps the raw text of each line beside
 * what it decoded from it, and the first malformed line fails the whole parse. Find, Set and
 * Remove then work on that list alone: they walk it from the top with an inKey flag that each
 * section header sets anew, so a value belongs to the nearest header above it. Serialize joins the
 * raw texts, so an untouched line keeps its spelling, while a set line carries text newly built by
 * MakeValueLine.
 */
#include "platform/storage/RegistryDocument.h"

#include "platform/base/AsciiCase.h"
#include "platform/storage/TextCheck.h"

#include <charconv>
#include <limits>

namespace storage {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr std::string_view kIntTag = "int";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = base::AsciiToLower(c);
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return -1;
}

// Must stay the inverse of Unquote, or a written value would not read back. A control character
// without a short escape becomes \x and two digits, so 0x1B is written as \x1B. Bytes from 0x80 up
// pass through unchanged, which keeps UTF-8 sequences whole.
std::string Quote(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (const char c : text) {
        // Plain char may be signed: 0xC3 would then be negative, count as below 0x20 and index
        // kHex out of range.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                out += "\\x";
                out += kHex[byte >> 4];
                out += kHex[byte & 0x0F];
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

// Reads a quoted text at the start of text; on success removes it from text.
// Answers the error otherwise.
std::string Unquote(std::string_view& text, std::string& out) {
    if (text.empty() || text.front() != '"') {
        return "expected a quoted text";
    }
    std::size_t i = 1;
    out.clear();
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            text.remove_prefix(i + 1);
            return {};
        }
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        // A backslash as the last character has nothing to escape, so it ends in the
        // "unterminated" answer below.
        if (i + 1 >= text.size()) {
            break;
        }
        const char escaped = text[i + 1];
        i += 2;
        switch (escaped) {
        case '\\':
        case '"':
            out += escaped;
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'x': {
            // Each digit is checked against the end of the text first; a missing one counts as -1,
            // like a character that is not a hex digit. For \x1B, high is 1 and low is 11, giving
            // 1 * 16 + 11 = 27. \x00 is refused because registry text holds no NUL.
            const int high = i < text.size() ? HexDigit(text[i]) : -1;
            const int low = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
            if (high < 0 || low < 0 || (high == 0 && low == 0)) {
                return "bad \\x escape";
            }
            out += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            return std::string("unknown escape \\") + escaped;
        }
    }
    return "unterminated quoted text";
}

// Blanks around the number are allowed, so "int: 50" gives 50. The end pointer must reach the end
// of the text, which refuses "50x", and from_chars reports 2147483648 as out of range.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    text = Trim(text);
    if (text.empty() || text.front() == '+') {
        return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool IsTypeTagChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

} // namespace

RegistryDocument RegistryDocument::Fresh() {
    RegistryDocument document;
    Line comment;
    comment.text = "; Lumora machine-wide configuration registry (UTF-8)";
    document.m_lines.push_back(comment);
    return document;
}

// Collects the pieces between backslashes and adds a separator only before a second or later
// piece. An input of nothing but backslashes therefore gives an empty string, which Parse treats
// as an error. Blanks inside a component are kept.
std::string RegistryDocument::NormalizeKeyPath(std::string_view keyPath) {
    std::string normalized;
    std::size_t start = 0;
    while (start <= keyPath.size()) {
        std::size_t end = keyPath.find('\\', start);
        if (end == std::string_view::npos) {
            end = keyPath.size();
        }
        if (end > start) {
            if (!normalized.empty()) {
                normalized += '\\';
            }
            normalized += keyPath.substr(start, end - start);
        }
        start = end + 1;
    }
    return normalized;
}

base::Result<RegistryDocument> RegistryDocument::Parse(std::string_view bytes,
                                                       const std::string& sourceName) {
    // Runs before the byte-order mark is removed, so the offsets in the message count from the
    // true start of the file.
    if (const std::string problem = FindTextProblem(bytes); !problem.empty()) {
        return base::Status::Failure("registry file " + sourceName +
                                     " is not a text file: " + problem);
    }
    RegistryDocument document;
    if (bytes.substr(0, 3) == kByteOrderMark) {
        bytes.remove_prefix(3);
        document.m_byteOrderMark = true;
    }
    bool inSection = false;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    // A line feed at the very end starts no further line, so Serialize, which ends every line with
    // one, does not add a blank line on each rewrite.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        std::string_view raw = bytes.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
        }
        const auto malformed = [&](const std::string& why) {
            return base::Status::Failure("registry file " + sourceName + " is malformed at line " +
                                         std::to_string(lineNumber) + ": " + why);
        };

        Line line;
        // Copied before trimming, so indentation and trailing blanks survive a rewrite; only the
        // carriage return removed above is lost.
        line.text = std::string(raw);
        std::string_view text = Trim(raw);
        if (text.empty() || text.front() == ';' || text.front() == '#') {
            document.m_lines.push_back(std::move(line));
            continue;
        }
        if (text.front() == '[') {
            // A lone "[" fails here too, since its last character is also "[". Past this test the
            // text has at least two characters, so size() - 2 below cannot wrap around.
            if (text.back() != ']') {
                return malformed("section header without closing ']'");
            }
            line.kind = LineKind::Section;
            line.keyPath = NormalizeKeyPath(text.substr(1, text.size() - 2));
            if (line.keyPath.empty()) {
                return malformed("empty key path");
            }
            inSection = true;
            document.m_lines.push_back(std::move(line));
            continue;
        }
        if (text.front() != '"') {
            return malformed("expected a section header, a quoted value name or a comment");
        }
        if (!inSection) {
            return malformed("value before the first section header");
        }
        // Unquote moves text past the closing quote, so the checks that follow see only the rest
        // of the line: for "Loop Size"=int:50 that is =int:50.
        if (std::string error = Unquote(text, line.name); !error.empty()) {
            return malformed(error + " in value name");
        }
        text = Trim(text);
        if (text.empty() || text.front() != '=') {
            return malformed("expected '=' after the value name");
        }
        text = Trim(text.substr(1));
        line.kind = LineKind::Value;
        if (!text.empty() && text.front() == '"') {
            std::string value;
            if (std::string error = Unquote(text, value); !error.empty()) {
                return malformed(error + " in text value");
            }
            if (!Trim(text).empty()) {
                return malformed("unexpected characters after the text value");
            }
            line.value = std::move(value);
        } else {
            std::size_t tagLength = 0;
            while (tagLength < text.size() && IsTypeTagChar(text[tagLength])) {
                ++tagLength;
            }
            // The length is tested before text[tagLength] is read, since a tag may run to the end
            // of the line. In int:50 the tag length is 3 and the colon stands at index 3.
            if (tagLength == 0 || tagLength >= text.size() || text[tagLength] != ':') {
                return malformed("expected a quoted text or a type tag such as int:");
            }
            // The tag is compared with exact case. Any other tag, even INT, leaves line.value
            // empty, and the line is kept as a value that Find reports as missing.
            if (text.substr(0, tagLength) == kIntTag) {
                const std::optional<std::int32_t> number = ParseInt(text.substr(tagLength + 1));
                if (!number) {
                    return malformed("not a 32-bit integer");
                }
                line.value = *number;
            }
        }
        document.m_lines.push_back(std::move(line));
    }
    return document;
}

// Sections of the same key may be repeated, and the scan goes on through all of them until the
// name turns up. Find and Set both rely on this, so a value that Set changes is the one Find
// answers.
std::optional<std::size_t> RegistryDocument::FindValueLine(std::string_view keyPath,
                                                           std::string_view name) const {
    bool inKey = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        if (line.kind == LineKind::Section) {
            inKey = base::EqualsIgnoreCase(line.keyPath, keyPath);
        } else if (inKey && line.kind == LineKind::Value &&
                   base::EqualsIgnoreCase(line.name, name)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<RegistryValue> RegistryDocument::Find(std::string_view keyPath,
                                                    std::string_view name) const {
    if (const std::optional<std::size_t> index = FindValueLine(keyPath, name)) {
        // May be empty for an unknown type; a later duplicate with a known type is not looked for.
        return m_lines[*index].value;
    }
    return std::nullopt;
}

// Builds the text and the decoded fields together. They must agree, because Find answers from
// value while Serialize writes only text.
RegistryDocument::Line RegistryDocument::MakeValueLine(std::string_view name,
                                                       const RegistryValue& value) {
    Line line;
    line.kind = LineKind::Value;
    line.name = std::string(name);
    line.value = value;
    line.text = Quote(name) + "=";
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        line.text += std::string(kIntTag) + ":" + std::to_string(*number);
    } else {
        line.text += Quote(std::get<std::string>(value));
    }
    return line;
}

void RegistryDocument::Set(std::string_view keyPath, std::string_view name,
                           const RegistryValue& value) {
    if (const std::optional<std::size_t> index = FindValueLine(keyPath, name)) {
        // Passes the name already stored, not the caller's, so its spelling stays. The new line is
        // complete before it replaces the old one, which the name still refers to.
        m_lines[*index] = MakeValueLine(m_lines[*index].name, value);
        return;
    }
    // Into the first section of the key, after its last value.
    std::optional<std::size_t> insertAt;
    // insertAt starts just below the header and moves down past each value, then the next header
    // of any key ends the search. With the header at 3, values at 4 and 5 and a comment at 6, it
    // ends as 6 and the comment follows the new value.
    bool inKey = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        if (line.kind == LineKind::Section) {
            if (insertAt) {
                break;
            }
            inKey = base::EqualsIgnoreCase(line.keyPath, keyPath);
            if (inKey) {
                insertAt = i + 1;
            }
        } else if (inKey && line.kind == LineKind::Value) {
            insertAt = i + 1;
        }
    }
    if (insertAt) {
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(*insertAt),
                       MakeValueLine(name, value));
        return;
    }
    // Sets a new section off with one blank line unless the last line is blank already or the
    // document is empty. After Fresh, the first Set gives the comment, a blank line, the header
    // and the value.
    if (!m_lines.empty() && !Trim(m_lines.back().text).empty()) {
        m_lines.emplace_back();
    }
    Line header;
    header.kind = LineKind::Section;
    // The path is written as passed, so the caller must have normalized it; otherwise the header
    // would compare differently once parsed again.
    header.keyPath = std::string(keyPath);
    header.text = "[" + header.keyPath + "]";
    m_lines.push_back(std::move(header));
    m_lines.push_back(MakeValueLine(name, value));
}

// Goes through the whole document instead of stopping at the first match, since a remaining
// duplicate would become the value that Find answers. The section header stays even when its last
// value goes.
bool RegistryDocument::Remove(std::string_view keyPath, std::string_view name) {
    bool removed = false;
    bool inKey = false;
    for (auto it = m_lines.begin(); it != m_lines.end();) {
        if (it->kind == LineKind::Section) {
            inKey = base::EqualsIgnoreCase(it->keyPath, keyPath);
        } else if (inKey && it->kind == LineKind::Value && base::EqualsIgnoreCase(it->name, name)) {
            // erase answers the line after the erased one, so the increment below must be skipped
            // or that line would be missed.
            it = m_lines.erase(it);
            removed = true;
            continue;
        }
        ++it;
    }
    return removed;
}

std::string RegistryDocument::Serialize() const {
    std::string out(m_byteOrderMark ? kByteOrderMark : std::string_view());
    for (const Line& line : m_lines) {
        out += line.text;
        out += '\n';
    }
    return out;
}

} // namespace storage
