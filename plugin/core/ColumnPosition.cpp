/*
 * Translates column position codes to names and back by searching one shared table, so the two
 * directions cannot disagree about an entry.
 */
#include "plugin/core/ColumnPosition.h"

#include <array>
#include <utility>

namespace {

// The array size is fixed, so a new row needs the count raised too. Code 0 has no row: it reads as
// "Off", and "Off" converts back to -3, so 0 does not survive a round trip.
const std::array<std::pair<int, const char*>, 11> kPositions{{
    {-3, "Off"},
    {-2, "Waste"},
    {-1, "No Change"},
    {1, "Column 1"},
    {2, "Column 2"},
    {3, "Column 3"},
    {4, "Column 4"},
    {5, "Column 5"},
    {6, "Column 6"},
    {7, "Auto regeneration"},
    {8, "Toggle"},
}};

} // namespace

std::string ColumnPositionToString(int code) {
    for (const auto& [value, name] : kPositions) {
        if (value == code) {
            return name;
        }
    }
    return "Off";
}

int StringToColumnPosition(const std::string& name) {
    for (const auto& [value, text] : kPositions) {
        if (name == text) {
            return value;
        }
    }
    return -3;
}
