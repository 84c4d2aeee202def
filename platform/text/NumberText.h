// Numbers to text and back, independent of the process locale. Fields,
// protocol texts and files always use a decimal point, whatever locale a
// toolkit may have set.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// Fixed notation with `decimals` digits after the point, as "%.*f" in the
// C locale; a value that rounds to zero shows no minus sign.
std::string FormatFixed(double value, int decimals);
// At most `significant` significant digits, as "%.*g" in the C locale.
std::string FormatGeneral(double value, int significant);
// The shortest text that reads back as the same float (6 significant
// digits at most, as a 32-bit float has).
std::string FormatFloat(float value);
std::string FormatDouble(double value);
std::string FormatInt(std::int64_t value);

// A whole number: optional blanks, an optional sign, digits, optional
// blanks. nullopt for anything else or a value outside 32 bits.
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::uint32_t> ParseUInt(std::string_view text);
// A finite decimal number (optional sign, digits with an optional point,
// an optional exponent), with optional blanks around it.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// The value rounded to `decimals` digits after the point: the number that
// its fixed text with that many decimals reads as.
double RoundToDecimals(double value, int decimals);

} // namespace text
