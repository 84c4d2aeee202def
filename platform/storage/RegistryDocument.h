// The registry file's text held in memory: parsed line by line, changed value
// by value, and written back with every line it did not change kept as it
// was (comments, blank lines, and values of types this library does not
// know).
//
// Format (UTF-8, LF line ends; CR LF is read too; a byte-order mark at the
// start is read past and written back):
//
//   ; comment            (also "#"), kept on rewrite
//   [Inlets\InletKernel\LumoraM48Control\Configuration]
//   "Loop Size"=int:50
//   "Column 1"="Column 1"
//   "Other"=hex:00,01    (a type tag this library does not know: kept,
//                         reads as missing, replaced when written)
//
// A section header names a key path, its components joined by "\". A value
// line is a quoted value name, "=", and either "int:" with a decimal 32-bit
// integer or a quoted text. Inside quotes, \\ \" \n \r \t and \xHH escape a
// backslash, a quote, a line feed, a carriage return, a tab and any other
// control character. Key paths and value names match ignoring ASCII case;
// a value keeps the spelling of its name from its first write, and a new
// value's section keeps the spelling of the key path of its first write.
// When a key path or value name appears twice, the first occurrence is the
// one read and written.
//
// Anything else — a value line before the first section, an unterminated
// quote, an unknown escape, an integer out of range, a stray line — makes the
// whole file malformed: it is not read and not rewritten.
#pragma once

#include "platform/base/Status.h"
#include "platform/storage/RegistryValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

class RegistryDocument {
public:
    // The document of a new registry file: a comment saying what it is.
    static RegistryDocument Fresh();
    // sourceName is the file name used in error messages.
    static base::Result<RegistryDocument> Parse(std::string_view bytes,
                                                const std::string& sourceName);

    // Joins path components with "\", dropping empty ones, so that
    // "\A\\B\" becomes "A\B".
    static std::string NormalizeKeyPath(std::string_view keyPath);

    // keyPath is normalized. A value of an unknown type reads as missing.
    std::optional<RegistryValue> Find(std::string_view keyPath, std::string_view name) const;
    void Set(std::string_view keyPath, std::string_view name, const RegistryValue& value);
    // Removes every line of the value; answers whether there was one.
    bool Remove(std::string_view keyPath, std::string_view name);

    std::string Serialize() const;

private:
    enum class LineKind { Verbatim, Section, Value };
    struct Line {
        LineKind kind = LineKind::Verbatim;
        std::string text;                   // the line as written, without its line end
        std::string keyPath;                // Section: normalized key path
        std::string name;                   // Value: value name
        std::optional<RegistryValue> value; // Value: nullopt for an unknown type
    };

    static Line MakeValueLine(std::string_view name, const RegistryValue& value);
    // Index of the first value line of name in a section of keyPath.
    std::optional<std::size_t> FindValueLine(std::string_view keyPath, std::string_view name) const;

    std::vector<Line> m_lines;
    bool m_byteOrderMark = false; // the file began with one
};

} // namespace storage
