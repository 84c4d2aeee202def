/*
 * Converts event types to and from their names, and actions to names only. Both event directions
 * share one table, so a name that is printed can be looked up again. Actions use a switch for
 * single codes and arithmetic for the numbered runs.
 */
#include "platform/methodlib/EventTypes.h"

#include <array>
#include <string_view>

namespace {

// The index is the EventType value, so the order must follow the enum.
constexpr std::array<std::string_view, 9> s_EventNames = {
    "Switch 1",      "Switch 2",    "Switch 3",    "Switch 4",    "Set Temperature",
    "Column Change", "Aux Valve 1", "Aux Valve 2", "Aux Valve 3",
};

} // namespace

std::string EventTypeToString(EventType event) {
    if (event < 0 || static_cast<std::size_t>(event) >= s_EventNames.size()) {
        return {};
    }
    return std::string(s_EventNames[static_cast<std::size_t>(event)]);
}

int StringToEventType(const std::string& name, EventType& event) {
    for (std::size_t i = 0; i < s_EventNames.size(); ++i) {
        if (name == s_EventNames[i]) {
            event = static_cast<EventType>(i);
            return 1;
        }
    }
    return 0;
}

std::string ActionToString(ActionType action) {
    switch (action) {
    case ACTION_ON:
        return "On";
    case ACTION_OFF:
        return "Off";
    case ACTION_TOGGLE:
        return "Toggle";
    case ACTION_PULSE:
        return "Pulse";
    case ACTION_NO_CHANGE:
    case ACTION_COLUMN_NO_CHANGE:
        return "No Change";
    case ACTION_SAMPLE_TEMPERATURE:
        return "Sample Temperature";
    case ACTION_COLUMN_TEMPERATURE:
        return "Column Temperature";
    default:
        break;
    }
    // Column codes are consecutive, so the number is the distance from the first plus one: 14 - 12
    // + 1 gives "Column 3".
    if (action >= ACTION_COLUMN_1 && action <= ACTION_COLUMN_6) {
        return "Column " + std::to_string(action - ACTION_COLUMN_1 + 1);
    }
    if (action >= ACTION_POSITION_1 && action <= ACTION_POSITION_10) {
        return "Position " + std::to_string(action - ACTION_POSITION_1 + 1);
    }
    // Codes in the gaps, such as 5 to 9 and 19, end here.
    return {};
}
