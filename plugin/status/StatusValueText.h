// The value texts of the status pages, as the C formats "%W.Df" and "%Wd"
// would write them (right-aligned in at least W characters), but never by
// the process locale.
#pragma once

#include <cstdint>
#include <string>

// "%W.Df": `decimals` digits after the point, padded with blanks on the
// left to `width` characters. A value that is not finite shows as 0 does.
std::string StatusFixedText(float value, int width, int decimals);
// "%Wd".
std::string StatusIntText(std::int32_t value, int width = 0);
