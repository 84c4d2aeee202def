// Template name and control ids of the "Mobile Phase" page of the pump view.
#pragma once

inline constexpr const char* IDD_PUMPVIEW_INITCONDS = "LUMORAM48PUMPVIEWINITCONDSMD";

enum : int {
    // Solvent names A to D take consecutive ids.
    IDC_INITCONDS_SOLVENT_A = 3101,
    IDC_INITCONDS_SOLVENT_B = 3102,
    IDC_INITCONDS_SOLVENT_C = 3103,
    IDC_INITCONDS_SOLVENT_D = 3104,
    IDC_INITCONDS_HIGH_LIMIT = 3111,
    IDC_INITCONDS_LOW_LIMIT = 3112,
    IDC_INITCONDS_DEGASSER = 3113,
    IDC_INITCONDS_STROKE = 3114,
    IDC_INITCONDS_FLOW_RAMP = 3115,
    IDC_INITCONDS_RUN_TIME = 3116,
    // Shown in the comprehensive modes only: labels and read-only values.
    IDC_INITCONDS_SOLVENT_DELAY_LABEL = 3121,
    IDC_INITCONDS_SOLVENT_DELAY = 3122,
    IDC_INITCONDS_SAMPLING_STEPS_LABEL = 3123,
    IDC_INITCONDS_SAMPLING_STEPS = 3124,
};
