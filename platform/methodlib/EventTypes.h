// Kinds and actions of timed external events, with their names.
#pragma once

#include <cstdint>
#include <string>

enum EventType : std::int32_t {
    EVENT_SWITCH_1 = 0,
    EVENT_SWITCH_2 = 1,
    EVENT_SWITCH_3 = 2,
    EVENT_SWITCH_4 = 3,
    EVENT_SET_TEMPERATURE = 4,
    EVENT_COLUMN_CHANGE = 5,
    EVENT_AUX_VALVE_1 = 6, // column-switching valve in comprehensive methods
    EVENT_AUX_VALVE_2 = 7, // salt-divert valve in comprehensive methods
    EVENT_AUX_VALVE_3 = 8,
};

enum ActionType : std::int32_t {
    ACTION_ON = 0,
    ACTION_OFF = 1,
    ACTION_TOGGLE = 2, // switches; also the toggle position of a regeneration valve
    ACTION_PULSE = 3,
    ACTION_NO_CHANGE = 4, // switches and auxiliary valves
    ACTION_SAMPLE_TEMPERATURE = 10,
    ACTION_COLUMN_TEMPERATURE = 11,
    ACTION_COLUMN_1 = 12,
    ACTION_COLUMN_2 = 13,
    ACTION_COLUMN_3 = 14,
    ACTION_COLUMN_4 = 15,
    ACTION_COLUMN_5 = 16,
    ACTION_COLUMN_6 = 17,
    ACTION_COLUMN_NO_CHANGE = 18,
    ACTION_POSITION_1 = 20,
    ACTION_POSITION_2 = 21,
    ACTION_POSITION_3 = 22,
    ACTION_POSITION_4 = 23,
    ACTION_POSITION_5 = 24,
    ACTION_POSITION_6 = 25,
    ACTION_POSITION_7 = 26,
    ACTION_POSITION_8 = 27,
    ACTION_POSITION_9 = 28,
    ACTION_POSITION_10 = 29,
};

// "Switch 1" to "Switch 4", "Set Temperature", "Column Change", "Aux Valve 1"
// to "Aux Valve 3"; an empty text for other values.
std::string EventTypeToString(EventType event);

// Sets event from its exact name; returns nonzero when the name is known and
// leaves event alone otherwise.
int StringToEventType(const std::string& name, EventType& event);

// "On", "Off", "Toggle", "Pulse", "No Change", "Sample Temperature", "Column
// Temperature", "Column 1" to "Column 6", "No Change" (column valve),
// "Position 1" to "Position 10"; an empty text for other values.
std::string ActionToString(ActionType action);
