/*
 * Turns the bytes of a profile file into a vector of classified lines and back. Parse keeps each
 * line's text beside the names and value read out of it. Lookups compare the parsed fields while
 * Serialize writes only the text, so a new or changed line has to come from MakeEntryLine or
 * MakeSectionLine, which fill both. The searches walk the vector from the top with an inSection
 * flag that each header sets anew, which is how repeated sections act as one. Line indexes hold
 * only until the next insertion or removal.
 */
#include "platform/storage/ProfileDocument.h"

#include "platform/base/AsciiCase.h"
#include "platform/storage/TextCheck.h"

namespace storage {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

} // namespace

base::Result<ProfileDocument> ProfileDocument::Parse(std::string_view bytes,
                                                     const std::string& sourceName) {
    if (const std::string problem = FindTextProblem(bytes); !problem.empty()) {
        return base::Status::Failure("file " + sourceName + " is not a text file: " + problem);
    }
    ProfileDocument document;
    // substr clamps to the input's length, so a file shorter than the mark compares unequal. The
    // mark is cut off before the lines are split; left in place, it would stick to the first line
    // and hide a [Section] header there.
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        document.m_byteOrderMark = true;
        bytes.remove_prefix(kByteOrderMark.size());
    }
    bool firstLine = true;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const bool terminated = end != std::string_view::npos;
        if (!terminated) {
            end = bytes.size();
        }
        std::string_view raw = bytes.substr(start, end - start);
        // An unterminated last line has end at the size, so start becomes size + 1 and the loop
        // stops. Input ending in a line feed makes start equal to the size, so "a=1\n" gives one
        // line and no empty second one.
        start = end + 1;
        const bool crlf = !raw.empty() && raw.back() == '\r';
        if (crlf) {
            raw.remove_suffix(1);
        }
        // Serialize puts this ending after every line, so a file of mixed endings comes out
        // uniform once it is changed. A single line without an ending leaves the default.
        if (firstLine && terminated) {
            document.m_lineEnd = crlf ? "\r\n" : "\n";
        }
        firstLine = false;

        Line line;
        line.text = std::string(raw);
        const std::string_view text = Trim(raw);
        const std::size_t equals = text.find('=');
        if (text.empty() || text.front() == ';' || text.front() == '#') {
            // Verbatim.
        } else if (text.front() == '[' && text.find(']') != std::string_view::npos) {
            line.kind = LineKind::Section;
            line.section = std::string(Trim(text.substr(1, text.find(']') - 1)));
        } else if (equals != std::string_view::npos && !Trim(text.substr(0, equals)).empty()) {
            line.kind = LineKind::Entry;
            line.key = std::string(Trim(text.substr(0, equals)));
            line.value = std::string(Trim(text.substr(equals + 1)));
        }
        document.m_lines.push_back(std::move(line));
    }
    return document;
}

std::optional<std::size_t> ProfileDocument::FindEntryLine(std::string_view section,
                                                          std::string_view key) const {
    bool inSection = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        if (line.kind == LineKind::Section) {
            inSection = base::EqualsIgnoreCase(line.section, section);
        } else if (inSection && line.kind == LineKind::Entry &&
                   base::EqualsIgnoreCase(line.key, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> ProfileDocument::FindSectionLine(std::string_view section) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == LineKind::Section &&
            base::EqualsIgnoreCase(m_lines[i].section, section)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ProfileDocument::Find(std::string_view section,
                                                 std::string_view key) const {
    if (const std::optional<std::size_t> index = FindEntryLine(section, key)) {
        return m_lines[*index].value;
    }
    return std::nullopt;
}

std::vector<ProfileEntry> ProfileDocument::Section(std::string_view section) const {
    std::vector<ProfileEntry> entries;
    bool inSection = false;
    for (const Line& line : m_lines) {
        if (line.kind == LineKind::Section) {
            inSection = base::EqualsIgnoreCase(line.section, section);
        } else if (inSection && line.kind == LineKind::Entry) {
            bool seen = false;
            for (const ProfileEntry& entry : entries) {
                seen = seen || base::EqualsIgnoreCase(entry.key, line.key);
            }
            if (!seen) {
                entries.push_back({line.key, line.value});
            }
        }
    }
    return entries;
}

std::vector<std::string> ProfileDocument::SectionNames() const {
    std::vector<std::string> names;
    for (const Line& line : m_lines) {
        if (line.kind != LineKind::Section) {
            continue;
        }
        bool seen = false;
        for (const std::string& name : names) {
            seen = seen || base::EqualsIgnoreCase(name, line.section);
        }
        if (!seen) {
            names.push_back(line.section);
        }
    }
    return names;
}

ProfileDocument::Line ProfileDocument::MakeEntryLine(std::string_view key, std::string_view value) {
    Line line;
    line.kind = LineKind::Entry;
    line.key = std::string(key);
    line.value = std::string(value);
    line.text = line.key + "=" + line.value;
    return line;
}

ProfileDocument::Line ProfileDocument::MakeSectionLine(std::string_view section) {
    Line line;
    line.kind = LineKind::Section;
    line.section = std::string(section);
    line.text = "[" + line.section + "]";
    return line;
}

// Blank lines and comments after the last entry stay below the new one: with the header at 0,
// entries at 1 and 2, a blank at 3 and the next header at 4, the answer is 3. A section without
// entries gives header + 1.
std::size_t ProfileDocument::AppendPoint(std::size_t header) const {
    std::size_t point = header + 1;
    for (std::size_t i = header + 1; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == LineKind::Section) {
            break;
        }
        if (m_lines[i].kind == LineKind::Entry) {
            point = i + 1;
        }
    }
    return point;
}

void ProfileDocument::AppendSection(std::string_view section,
                                    const std::vector<ProfileEntry>& entries) {
    if (!m_lines.empty() && !Trim(m_lines.back().text).empty()) {
        m_lines.emplace_back();
    }
    m_lines.push_back(MakeSectionLine(section));
    for (const ProfileEntry& entry : entries) {
        m_lines.push_back(MakeEntryLine(entry.key, entry.value));
    }
}

void ProfileDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (const std::optional<std::size_t> index = FindEntryLine(section, key)) {
        m_lines[*index] = MakeEntryLine(m_lines[*index].key, value);
    } else if (const std::optional<std::size_t> header = FindSectionLine(section)) {
        // When a section appears more than once, the new key lands in its first block, since
        // FindSectionLine stops at the first header.
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(AppendPoint(*header)),
                       MakeEntryLine(key, value));
    } else {
        AppendSection(section, {{std::string(key), std::string(value)}});
    }
}

bool ProfileDocument::Remove(std::string_view section, std::string_view key) {
    bool removed = false;
    bool inSection = false;
    for (auto it = m_lines.begin(); it != m_lines.end();) {
        if (it->kind == LineKind::Section) {
            inSection = base::EqualsIgnoreCase(it->section, section);
        } else if (inSection && it->kind == LineKind::Entry &&
                   base::EqualsIgnoreCase(it->key, key)) {
            // erase answers the iterator to the following line, so the step at the end of the loop
            // must be skipped. The walk goes on after a hit because a remaining duplicate would
            // become the value that Find answers.
            it = m_lines.erase(it);
            removed = true;
            continue;
        }
        ++it;
    }
    return removed;
}

void ProfileDocument::ReplaceSection(std::string_view section,
                                     const std::vector<ProfileEntry>& entries) {
    const std::optional<std::size_t> header = FindSectionLine(section);
    if (!header) {
        AppendSection(section, entries);
        return;
    }
    std::size_t insertAt = *header + 1;
    for (std::size_t i = *header + 1; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == LineKind::Section) {
            break;
        }
        if (m_lines[i].kind == LineKind::Entry) {
            insertAt = i;
            break;
        }
    }
    std::vector<Line> lines;
    lines.reserve(m_lines.size() + entries.size());
    bool inSection = false;
    for (std::size_t i = 0; i <= m_lines.size(); ++i) {
        if (i == insertAt) {
            for (const ProfileEntry& entry : entries) {
                lines.push_back(MakeEntryLine(entry.key, entry.value));
            }
        }
        if (i == m_lines.size()) {
            break;
        }
        Line& line = m_lines[i];
        if (line.kind == LineKind::Section) {
            inSection = base::EqualsIgnoreCase(line.section, section);
        } else if (inSection && line.kind == LineKind::Entry) {
            continue;
        }
        lines.push_back(std::move(line));
    }
    m_lines = std::move(lines);
}

// Every line gets an ending, so a last line that was read without one gains it.
std::string ProfileDocument::Serialize() const {
    std::string out = m_byteOrderMark ? std::string(kByteOrderMark) : std::string();
    for (const Line& line : m_lines) {
        out += line.text;
        out += m_lineEnd;
    }
    return out;
}

} // namespace storage
