/*
 * Maps small integer codes to printable names. Each table-backed function hands Lookup its names
 * and the code of the first one; a code outside the table falls back to CodeText, so it still
 * prints.
 */
#include "platform/methodlib/CodeNames.h"

#include <array>
#include <string_view>

namespace {

template <std::size_t N>
std::string Lookup(const std::array<std::string_view, N>& names, std::int32_t first,
                   std::int32_t code) {
    // Widened to 64 bits before subtracting, because with first at -3 a code near the int32
    // maximum would overflow.
    const std::int64_t index = std::int64_t{code} - first;
    if (index < 0 || index >= static_cast<std::int64_t>(N)) {
        return CodeText(code);
    }
    return std::string(names[static_cast<std::size_t>(index)]);
}

} // namespace

std::string CodeText(std::int32_t code) {
    return "Code " + std::to_string(code);
}

std::string FillModeToString(std::int32_t mode) {
    constexpr std::array<std::string_view, 2> s_Names = {"Full Loop", "Partial Loop"};
    return Lookup(s_Names, 0, mode);
}

std::string DrawSpeedToString(std::int32_t speed) {
    constexpr std::array<std::string_view, 4> s_Names = {"Fast", "Slow", "Normal", "Custom"};
    return Lookup(s_Names, 0, speed);
}

std::string WashFrequencyToString(std::int32_t frequency) {
    constexpr std::array<std::string_view, 3> s_Names = {"None", "Inject", "Well"};
    return Lookup(s_Names, 0, frequency);
}

std::string WashSequenceToString(std::int32_t sequence) {
    constexpr std::array<std::string_view, 2> s_Names = {"Wash - Purge", "Purge - Wash - Purge"};
    // Codes start at 1 here, so 1 gives index 0, while 0 gives index -1 and prints as "Code 0".
    return Lookup(s_Names, 1, sequence);
}

std::string DegasserModeToString(std::int32_t mode) {
    constexpr std::array<std::string_view, 3> s_Names = {"Off", "Normal", "Continuous"};
    return Lookup(s_Names, 0, mode);
}

std::string ColumnPositionToString(std::int32_t position) {
    // The "Code 0" entry fills the gap at index 3 and keeps later names aligned: code 1 gives 1 +
    // 3 = 4, "Column 1".
    constexpr std::array<std::string_view, 12> s_Names = {
        "Off",      "Waste",    "No Change", "Code 0",   "Column 1",          "Column 2",
        "Column 3", "Column 4", "Column 5",  "Column 6", "Auto regeneration", "Toggle"};
    return Lookup(s_Names, -3, position);
}

std::string FlagToString(std::int32_t flag) {
    return flag == 0 ? "No" : "Yes";
}
