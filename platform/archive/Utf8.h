// UTF-8 checks shared by the archive and the records stored in it.
#pragma once

#include <cstddef>
#include <string_view>

// True when text is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

// Number of code points in well-formed UTF-8 text (bytes that do not start a
// code point are not counted).
std::size_t CountCodePoints(std::string_view text);
