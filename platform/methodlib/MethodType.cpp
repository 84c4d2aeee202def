/*
 * Converts method types to and from their names through one shared table, so both directions
 * agree.
 */
#include "platform/methodlib/MethodType.h"

#include <array>
#include <string_view>

namespace {

// The index is the MethodType value: "Equilibrate" at index 5 is METHOD_EQUILIBRATE. Reordering
// entries would change both conversions.
constexpr std::array<std::string_view, 7> s_Names = {
    "Normal",      "Wet Prime",        "Wash Needle", "Refresh Syringe", "System Preparation",
    "Equilibrate", "Condition Column",
};

} // namespace

std::string MethodTypeToString(MethodType type) {
    if (type < 0 || static_cast<std::size_t>(type) >= s_Names.size()) {
        return {};
    }
    return std::string(s_Names[static_cast<std::size_t>(type)]);
}

int StringToMethodType(const std::string& name, MethodType& type) {
    for (std::size_t i = 0; i < s_Names.size(); ++i) {
        if (name == s_Names[i]) {
            type = static_cast<MethodType>(i);
            return 1;
        }
    }
    return 0;
}
