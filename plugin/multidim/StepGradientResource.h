// Template name and control ids of the first-dimension step gradient page.
#pragma once

inline constexpr const char* IDD_MULDIM_GRADIENT = "MULDIMGRADIENTVIEW";

enum : int {
    // The entry form.
    IDC_STEP_NUMBER = 3301,
    IDC_STEP_A = 3302, // read-only text
    IDC_STEP_B = 3303,
    IDC_STEP_C = 3304,
    IDC_STEP_D = 3305,
    IDC_STEP_FLOW = 3306,
    IDC_STEP_SALT_DIVERT = 3307,
    IDC_STEP_SECDIM_TABLE = 3308, // the list of 2D tables
    IDC_STEP_INFO = 3309,
    IDC_STEP_SOLVENT_A = 3311, // solvent name labels A to D take consecutive ids
    IDC_STEP_SOLVENT_B = 3312,
    IDC_STEP_SOLVENT_C = 3313,
    IDC_STEP_SOLVENT_D = 3314,
    // The step list and its buttons.
    IDC_STEP_LIST = 3320,
    IDC_STEP_ADD = 3321,
    IDC_STEP_DELETE = 3322,
    IDC_STEP_CLEAR = 3323,
    // The fields of the whole step method.
    IDC_STEP_CURVE_STEP = 3330, // the flow curve radios, "Step" first
    IDC_STEP_CURVE_LINEAR = 3331,
    IDC_STEP_TRANSFER_TIME = 3332,
};
