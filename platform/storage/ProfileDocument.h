// A key-value (profile) file's text held in memory: sections of key=value
// lines, read and changed by name, and written back with every line it did
// not change kept as it was.
//
// Syntax, as any INI parser reads it:
//   [Section]            section header; the name is trimmed of blanks
//   key=value            key and value are trimmed of blanks
//   ; comment            also "#"
// Lines end with LF or CR LF; a rewrite uses the ending of the file's first
// line (LF for a new file) and keeps a leading UTF-8 byte order mark.
// Blank lines, comments, lines that are neither a header nor key=value, and
// key=value lines before the first header are kept verbatim and otherwise
// ignored. Section and key names match ignoring ASCII case. When a section
// appears more than once its entries are read as one section, and when a key
// appears more than once in it, the first is the one read and written.
#pragma once

#include "platform/base/Status.h"
#include "platform/storage/ProfileEntry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

class ProfileDocument {
public:
    // Fails only for bytes that are not text (NUL bytes, invalid UTF-8);
    // sourceName is the file name used in the message.
    static base::Result<ProfileDocument> Parse(std::string_view bytes,
                                               const std::string& sourceName);

    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    // The section's entries in file order; empty when it is missing.
    std::vector<ProfileEntry> Section(std::string_view section) const;
    // In file order, each once, spelled as first written.
    std::vector<std::string> SectionNames() const;

    // Replaces the value of an existing key (keeping the key's spelling), or
    // adds the key after the last entry of the section, or adds the section
    // at the end of the file.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    // Removes every line of the key; answers whether there was one.
    bool Remove(std::string_view section, std::string_view key);
    // Replaces all entries of the section by the given ones, placed where its
    // first entry was (or after its header); comments and other lines in the
    // section stay. A missing section is added at the end.
    void ReplaceSection(std::string_view section, const std::vector<ProfileEntry>& entries);

    std::string Serialize() const;

private:
    enum class LineKind { Verbatim, Section, Entry };
    struct Line {
        LineKind kind = LineKind::Verbatim;
        std::string text;    // as written, without its line end
        std::string section; // Section: its name
        std::string key;     // Entry
        std::string value;   // Entry
    };

    static Line MakeEntryLine(std::string_view key, std::string_view value);
    static Line MakeSectionLine(std::string_view section);
    std::optional<std::size_t> FindEntryLine(std::string_view section, std::string_view key) const;
    std::optional<std::size_t> FindSectionLine(std::string_view section) const;
    // Where a new entry of the section whose header is at index header goes.
    std::size_t AppendPoint(std::size_t header) const;
    void AppendSection(std::string_view section, const std::vector<ProfileEntry>& entries);

    std::vector<Line> m_lines;
    std::string m_lineEnd = "\n";
    bool m_byteOrderMark = false;
};

} // namespace storage
