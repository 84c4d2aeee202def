// Template names and control ids of the bed layout dialogs: the two pages
// of the bed layout sheet, the plate dialog of one bed position and the
// rack drawing control on the edit page.
#pragma once

inline constexpr const char* IDD_BEDLAYOUT_SELECT_M48 = "IDD_BEDLAYOUT_SELECT_M48";
inline constexpr const char* IDD_BEDLAYOUT_EDIT_M48 = "IDD_BEDLAYOUT_EDIT_M48";
inline constexpr const char* IDD_PLATEDESC_M48 = "IDD_PLATEDESC_M48";

enum : int {
    // Select page.
    IDC_BEDLAYOUT_LIST = 3001,
    IDC_BEDLAYOUT_NAME = 3002,
    IDC_BEDLAYOUT_RENAME = 3003,
    IDC_BEDLAYOUT_ADD = 3004,
    IDC_BEDLAYOUT_DELETE = 3005,
    IDC_BEDLAYOUT_CURRENT = 3006,
    // Edit page.
    IDC_BEDLAYOUT_EDIT_NAME = 3011,
    IDC_BEDLAYOUT_RACK = 3012,
    // Plate dialog.
    IDC_PLATEDESC_PLATES = 3021,
    IDC_PLATEDESC_LOGIN = 3022,
    // The positions of the rack drawing control, one button each:
    // first + (column - 1) * rows per column + (row - 1), up to 3089.
    IDC_BEDLAYOUT_POSITION_FIRST = 3050,
    IDC_BEDLAYOUT_POSITION_LAST = 3089,
};
