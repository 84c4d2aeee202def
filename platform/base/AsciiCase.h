// Case of ASCII letters only, the way names are matched everywhere in our
// libraries (registry keys, profile sections, atoms, window messages, list
// items, file names): other bytes, including every byte of a multi-byte
// UTF-8 character, stay as they are and compare exactly. Never the process
// locale.
#pragma once

#include <string>
#include <string_view>

namespace base {

char AsciiToLower(char c);
char AsciiToUpper(char c);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Negative, zero or positive, as a three-way comparison of the lowered
// bytes taken as unsigned; a text sorts after its own prefix.
int CompareIgnoreCase(std::string_view a, std::string_view b);

} // namespace base
