// Template name and control ids of the gradient timetable page. Pages that
// derive from it carry the same controls under the same ids in their own
// templates.
#pragma once

inline constexpr const char* IDD_GRADIENT = "LUMORAM48PUMPVIEWGRADIENT";

enum : int {
    IDC_GRADIENT_TIME = 2401,
    IDC_GRADIENT_A = 2402, // read-only text
    IDC_GRADIENT_B = 2403,
    IDC_GRADIENT_C = 2404,
    IDC_GRADIENT_D = 2405,
    IDC_GRADIENT_FLOW = 2406,
    IDC_GRADIENT_CURVE = 2407,
    IDC_GRADIENT_SOLVENT_A = 2411, // solvent name labels A to D take consecutive ids
    IDC_GRADIENT_SOLVENT_B = 2412,
    IDC_GRADIENT_SOLVENT_C = 2413,
    IDC_GRADIENT_SOLVENT_D = 2414,
    IDC_GRADIENT_LIST = 2420,
    IDC_GRADIENT_ADD = 2421,
    IDC_GRADIENT_DELETE = 2422,
    IDC_GRADIENT_CLEAR = 2423,
};
