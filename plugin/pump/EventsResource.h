// Template names and control ids of the external events page and of the
// event panels that it shows below its entry form.
#pragma once

inline constexpr const char* IDD_PUMPVIEW_EVENTS = "LUMORAM48PUMPVIEWEVENTS";

// The panels, one per group of event kinds.
inline constexpr const char* IDD_EVENTS_SWITCH_PANEL = "LUMORAM48SWITCHEVENTS";
inline constexpr const char* IDD_EVENTS_TEMP_PANEL = "LUMORAM48TEMPEVENTS";
inline constexpr const char* IDD_EVENTS_COLUMN_PANEL = "LUMORAM48COLUMNEVENTS";
inline constexpr const char* IDD_EVENTS_VALVE_PANEL = "LUMORAM48RS232VALVEEVENTS";

enum : int {
    // The page
    IDC_EVENTS_TIME = 2601,
    IDC_EVENTS_TYPES = 2602,
    IDC_EVENTS_LIST = 2603,
    IDC_EVENTS_ADD = 2604,
    IDC_EVENTS_DELETE = 2605,
    IDC_EVENTS_CLEAR = 2606,

    // Switch panel: the action buttons take consecutive ids in the order
    // On, Off, Toggle, Pulse, No Change (their ActionType values 0 to 4).
    IDC_EVENTS_SWITCH_ON = 2621,
    IDC_EVENTS_SWITCH_OFF = 2622,
    IDC_EVENTS_SWITCH_TOGGLE = 2623,
    IDC_EVENTS_SWITCH_PULSE = 2624,
    IDC_EVENTS_SWITCH_NO_CHANGE = 2625,
    IDC_EVENTS_SWITCH_WIDTH = 2626,

    // Temperature panel: Column, then Sample.
    IDC_EVENTS_TEMP_COLUMN = 2641,
    IDC_EVENTS_TEMP_SAMPLE = 2642,
    IDC_EVENTS_TEMP_VALUE = 2643,

    // Column panel
    IDC_EVENTS_COLUMN_POSITION = 2661,

    // Valve panel
    IDC_EVENTS_VALVE_POSITION = 2681,
};
