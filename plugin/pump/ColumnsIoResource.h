// Template names and control ids of the column set-up, rapid
// equilibration, I/O and note pages of the pump view.
#pragma once

inline constexpr const char* IDD_PUMPVIEW_COLUMNS = "LUMORAM48PUMPVIEWCOLUMNS";
inline constexpr const char* IDD_PUMPVIEW_RAPID_EQUIL = "LUMORAM48PUMPVIEWRAPID_EQUIL";
inline constexpr const char* IDD_PUMPVIEW_SWITCHES = "LUMORAM48PUMPVIEWSWITCHES";
inline constexpr const char* IDD_PUMPVIEW_NOTE = "LUMORAM41MDNOTE";

enum : int {
    // Column set-up
    IDC_COLSETUP_POSITION = 1601,
    IDC_COLSETUP_EQUIL_TIME = 1602,
    IDC_COLSETUP_SET_TEMP = 1603,
    IDC_COLSETUP_TEMP_LIMIT = 1604,
    // Rapid equilibration
    IDC_RAPIDEQUIL_PATH = 1621,
    IDC_RAPIDEQUIL_FLOW = 1622,
    IDC_RAPIDEQUIL_TIME = 1623,
    IDC_RAPIDEQUIL_REEQUIL_TIME = 1624,
    IDC_RAPIDEQUIL_PRECOLUMN_VOLUME = 1625,
    // I/O: switches 1 to 4 and valves 1 to 3 take consecutive ids
    IDC_SWITCHINIT_SWITCH_1 = 1641,
    IDC_SWITCHINIT_ANALOG_OUTPUT = 1651,
    IDC_SWITCHINIT_VALVE_1 = 1661,
    // Note
    IDC_NOTE_TEXT = 1681,
};
