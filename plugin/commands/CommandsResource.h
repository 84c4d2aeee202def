// Template numbers and control ids of the command dialogs.
#pragma once

// Each dialog class passes its number to the base constructor, and the template table registers
// under the same number, so the two must agree and no two templates may share one.
inline constexpr int IDD_PERIPHERAL_CONFIGURATION = 9527;
inline constexpr int IDD_WET_PRIME = 9516;
inline constexpr int IDD_METHOD_TYPE_A = 523;
inline constexpr int IDD_METHOD_TYPE_B = 524;
inline constexpr int IDD_WASH_NEEDLE = 9524;
inline constexpr int IDD_SYSTEM_PREPARATION = 9526;

// Ids need to be unique only within one dialog: IDC_TIME serves two templates, and so does
// IDC_REPLACEMENT_VOLUME.
enum : int {
    IDC_PERIPHERAL_TYPE_LINE = 1201,
    IDC_P84_PRESENT = 1202,
    IDC_P84_PRIMARY_FLOW = 1203,
    IDC_AUX_VALVE_1 = 1204,
    IDC_AUX_VALVE_2 = 1205,
    IDC_AUX_VALVE_3 = 1206,
    IDC_PERIPHERAL_FOOTNOTE = 1207,
    IDC_SOLVENT_B = 1301,
    IDC_SOLVENT_C = 1302,
    IDC_SOLVENT_D = 1303,
    IDC_TIME = 1304,
    IDC_FLOW = 1305,
    IDC_SOLVENT_A = 1306,
    IDC_STROKES = 1307,
    IDC_REPLACEMENT_VOLUME = 1308,
    IDC_WASH_CYCLES = 1309,
    IDC_INJECT_PORT = 1310,
    IDC_NEEDLE_EXTERIOR = 1311,
    IDC_PREP_STANDARD = 1312,
    IDC_PREP_SOLVENT_CHANGE = 1313,
};
