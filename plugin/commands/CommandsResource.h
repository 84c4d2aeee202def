// Template numbers and control ids of the command dialogs.
#pragma once

inline constexpr int IDD_PERIPHERAL_CONFIGURATION = 9527;

enum : int {
    IDC_PERIPHERAL_TYPE_LINE = 1201,
    IDC_P84_PRESENT = 1202,
    IDC_P84_PRIMARY_FLOW = 1203,
    IDC_AUX_VALVE_1 = 1204,
    IDC_AUX_VALVE_2 = 1205,
    IDC_AUX_VALVE_3 = 1206,
    IDC_PERIPHERAL_FOOTNOTE = 1207,
};
