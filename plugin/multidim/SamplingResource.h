// Template name, caption and control ids of the sampling gradient page. The
// page carries the gradient timetable page's controls under their own ids
// (plugin/pump/GradientResource.h) and adds the two sampling times.
#pragma once

inline constexpr const char* IDD_SAMPLING_GRADIENT = "2DSAMPLGRADIENTTABLE";
inline constexpr const char* SAMPLING_GRADIENT_CAPTION = "1D Sampling Gradient";

enum : int {
    IDC_SAMPLING_SALT_DIVERT_TIME = 2701,
    IDC_SAMPLING_DELAY_TIME = 2702,
};
