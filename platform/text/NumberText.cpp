/*
 * Converts numbers to text and back with to_chars and from_chars, so the decimal sign is a point
 * whatever the locale. Formatting answers "0" for what it cannot show, while parsing answers
 * nullopt unless the whole trimmed text is one number in range. RoundToDecimals chains the two
 * directions.
 */
#include "platform/text/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace text {
namespace {

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Skips signs, points and zeros, so "-0.00" counts as zero and "-0.01" does not.
bool OnlyZeroDigits(std::string_view s) {
    for (char c : s) {
        if (c >= '1' && c <= '9') {
            return false;
        }
    }
    return true;
}

} // namespace

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) {
        return "0";
    }
    std::array<char, 512> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed, decimals < 0 ? 0 : decimals);
    // The buffer can be too small when many decimals are asked for; that gives "0" as well.
    if (ec != std::errc()) {
        return "0";
    }
    std::string out(buffer.data(), end);
    // A small negative can round to zero: -0.004 with two decimals gives "-0.00", shown as "0.00".
    if (!out.empty() && out.front() == '-' && OnlyZeroDigits(out)) {
        out.erase(0, 1);
    }
    return out;
}

std::string FormatGeneral(double value, int significant) {
    if (!std::isfinite(value)) {
        return "0";
    }
    std::array<char, 512> buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                      std::chars_format::general, significant < 1 ? 1 : significant);
    if (ec != std::errc()) {
        return "0";
    }
    std::string out(buffer.data(), end);
    if (!out.empty() && out.front() == '-' && OnlyZeroDigits(out)) {
        out.erase(0, 1);
    }
    return out;
}

// Six significant digits hide the noise of widening, so 0.1f gives "0.1", but they need not read
// back to the same float.
std::string FormatFloat(float value) {
    return FormatGeneral(static_cast<double>(value), std::numeric_limits<float>::digits10);
}

std::string FormatDouble(double value) {
    return FormatGeneral(value, std::numeric_limits<double>::digits10);
}

std::string FormatInt(std::int64_t value) {
    return std::to_string(value);
}

std::optional<std::int32_t> ParseInt(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // from_chars takes a minus itself, so without this test "+-5" would read as -5.
        if (!s.empty() && s.front() == '-') {
            return std::nullopt;
        }
    }
    if (s.empty()) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || ptr != s.data() + s.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint32_t> ParseUInt(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
    }
    // Tested after the plus is removed, so both "-1" and "+-1" are refused.
    if (s.empty() || s.front() == '-') {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || ptr != s.data() + s.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseDouble(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') {
            return std::nullopt;
        }
    }
    if (s.empty()) {
        return std::nullopt;
    }
    // Only digits, one point, an exponent and signs: no "inf", "nan" or hex.
    for (char c : s) {
        const bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+';
        if (!allowed) {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [ptr, ec] =
        std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // Refuses leftovers such as "1.2.3" and values out of range such as 1e400.
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> ParseFloat(std::string_view s) {
    const auto value = ParseDouble(s);
    // Tested before the cast, since converting a double beyond the float range is undefined; 1e39
    // gives nullopt.
    if (!value || std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

// Works on the stored value: 2.675 lies slightly below its spelling, so two decimals give 2.67.
// Outside 0 to 15 decimals the value comes back unchanged.
double RoundToDecimals(double value, int decimals) {
    if (!std::isfinite(value) || decimals < 0 || decimals > 15) {
        return value;
    }
    // Through the fixed text, so that the value is the one a person sees.
    const auto parsed = ParseDouble(FormatFixed(value, decimals));
    return parsed.value_or(value);
}

} // namespace text
