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
};
