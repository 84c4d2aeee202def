// Template names and control ids of the column configuration pages.
#pragma once

inline constexpr const char* IDD_COLUMNS_6 = "LUMORAM48COLUMNCONFIG6";
inline constexpr const char* IDD_COLUMNS_REGEN = "LUMORAM48COLUMNCONFIGREGEN";
inline constexpr const char* IDD_COLUMNS_BYPASS = "LUMORAM48COLUMNCONFIGBYPASS";
inline constexpr const char* IDD_COLUMNS_NONE = "LUMORAM48COLUMNCONFIGNONE";

enum : int {
    IDC_COLUMN_SWITCH = 1101,
    IDC_COLUMN_NAME_1 = 1111, // names 1 to 6 take consecutive ids
};
