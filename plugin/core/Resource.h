// Template names and control ids of the document core's dialogs.
#pragma once

inline constexpr const char* IDD_METHODTYPE = "LUMORAM48METHODTYPE";
inline constexpr const char* IDD_RUNMETHOD = "LUMORAM48RUNMETHOD";

enum : int {
    IDC_MD_SINGLE = 1001,
    IDC_MD_CUSTOM = 1002,
    IDC_MD_STEP = 1003,
    IDC_MD_SAMPLING = 1004,
    IDC_VIAL_REFERENCE = 1010,
    IDC_INJECTION_VOLUME = 1011,
};
