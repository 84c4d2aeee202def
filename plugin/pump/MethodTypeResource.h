// Template names and control ids of the method type page and of the
// parameter panels that it shows inside its "Parameters" group.
#pragma once

inline constexpr const char* IDD_PUMPVIEW_RUNTYPE = "LUMORAM48PUMPVIEWSRUNTYPE";

// The panels, one per routine.
inline constexpr int IDD_RUNTYPE_NORMAL_PANEL = 9511;
inline constexpr int IDD_RUNTYPE_WET_PRIME_PANEL = 9502;
inline constexpr int IDD_RUNTYPE_TIME_PANEL = 9521;
inline constexpr int IDD_RUNTYPE_REFRESH_SYRINGE_PANEL = 9522;
inline constexpr int IDD_RUNTYPE_WASH_NEEDLE_PANEL = 9523;
inline constexpr int IDD_RUNTYPE_SYSTEM_PREPARATION_PANEL = 9525;

enum : int {
    // The type buttons take consecutive ids in the order of their MethodType
    // values: Normal, Wet Prime, Wash Needle, Refresh Syringe, System
    // Preparation.
    IDC_RUNTYPE_NORMAL = 1401,
    IDC_RUNTYPE_WET_PRIME = 1402,
    IDC_RUNTYPE_WASH_NEEDLE = 1403,
    IDC_RUNTYPE_REFRESH_SYRINGE = 1404,
    IDC_RUNTYPE_SYSTEM_PREPARATION = 1405,
    IDC_RUNTYPE_PARAMETERS = 1406,

    // Fields of the panels.
    IDC_RUNTYPE_TEXT = 1421,
    IDC_RUNTYPE_TIME = 1422,
    IDC_RUNTYPE_FLOW = 1423,
    IDC_RUNTYPE_SOLVENT_A = 1424,
    IDC_RUNTYPE_SOLVENT_B = 1425,
    IDC_RUNTYPE_SOLVENT_C = 1426,
    IDC_RUNTYPE_SOLVENT_D = 1427,
    IDC_RUNTYPE_REPLACEMENT_VOLUME = 1428,
    IDC_RUNTYPE_COUNT = 1429,
    IDC_RUNTYPE_INJECT_PORT = 1430,
    IDC_RUNTYPE_NEEDLE_EXTERIOR = 1431,
    IDC_RUNTYPE_PREP_STANDARD = 1432,
    IDC_RUNTYPE_PREP_SOLVENT_CHANGE = 1433,
};
