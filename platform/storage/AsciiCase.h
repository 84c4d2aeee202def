// Name comparison that ignores the case of ASCII letters only, the way the
// configuration registry and the key-value files match section, key and
// value names. Other bytes (including every byte of a multi-byte UTF-8
// character) compare exactly.
#pragma once

#include <string_view>

namespace storage {

char AsciiToLower(char c);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Negative, zero or positive, as a three-way comparison of the lowered bytes.
int CompareIgnoreCase(std::string_view a, std::string_view b);

} // namespace storage
