// Template names, captions and control ids of the second-dimension pages:
// the pump's initial-conditions panel and the page of one second-dimension
// gradient table.
#pragma once

inline constexpr const char* IDD_SECDIM_INITCONDS = "SECONDDIMPUMPINITCOND";
inline constexpr const char* SECDIM_INITCONDS_CAPTION = "Initial Conditions";
inline constexpr const char* IDD_SECDIM_GRADIENT = "SECONDDIM_PUMPGRADIENT";

enum : int {
    // The initial-conditions panel.
    IDC_SECDIM_SOLVENT_E = 3201,
    IDC_SECDIM_SOLVENT_F = 3202,
    IDC_SECDIM_HIGH_LIMIT = 3203,
    IDC_SECDIM_LOW_LIMIT = 3204,
    // The gradient table page: 3211 to 3240.
    IDC_SECDIM_GRADIENT_TIME = 3211,
    IDC_SECDIM_GRADIENT_E = 3212, // read-only text, 100 - F
    IDC_SECDIM_GRADIENT_F = 3213,
    IDC_SECDIM_GRADIENT_FLOW = 3214,
    IDC_SECDIM_GRADIENT_CURVE = 3215,
    IDC_SECDIM_GRADIENT_SOLVENT_E = 3216, // the solvent names, in place of "PumpE"
    IDC_SECDIM_GRADIENT_SOLVENT_F = 3217, // and "PumpF"
    IDC_SECDIM_GRADIENT_LIST = 3220,
    IDC_SECDIM_GRADIENT_ADD = 3221,
    IDC_SECDIM_GRADIENT_DELETE = 3222,
    IDC_SECDIM_GRADIENT_CLEAR = 3223,
    IDC_SECDIM_GRADIENT_NEW_TABLE = 3224,    // "New": another table
    IDC_SECDIM_GRADIENT_DELETE_TABLE = 3225, // "Delete": this table
};
