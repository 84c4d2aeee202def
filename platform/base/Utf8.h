// UTF-8 text: the well-formedness check of the stored formats, and counting
// and cutting text by characters for the controls and the field checks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// Offset of the first byte that does not start a well-formed sequence
// (overlong forms, surrogates and anything above U+10FFFF are not
// well-formed); npos when the whole text is well-formed.
std::size_t FindInvalidUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);

// The character counting below takes any text: a character is a byte and
// the continuation bytes after it, so that text that is not well-formed is
// still cut into whole pieces and nothing is lost. For well-formed text a
// character is one code point.

// Bytes of the character that starts at text[at] (at < text.size()).
std::size_t Utf8CharLength(std::string_view text, std::size_t at);
// The characters of text, in order, each as its bytes.
std::vector<std::string_view> Utf8Characters(std::string_view text);
// Number of characters.
std::size_t Utf8Length(std::string_view text);
// The first `count` characters (the whole text when it has fewer).
std::string Utf8Prefix(std::string_view text, std::size_t count);

} // namespace base
