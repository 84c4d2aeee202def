// Template names and control ids of the status view's pages: the first
// page (the module's own status), the second page of comprehensive runs and
// the second page of the second-dimension pump alone.
#pragma once

inline constexpr const char* IDD_STATUS_FIRSTDIM = "LUMORAM48STATUSFIRSTDIM";
inline constexpr const char* IDD_STATUS_SECDIM = "LUMORAM48STATUSSECDIM";
inline constexpr const char* IDD_STATUS_SECDIM_SD = "LUMORAM48STATUSSECDIMSD";

enum : int {
    // First page: lamps
    IDC_LCSTATUS_RUNNING = 2801,
    IDC_LCSTATUS_PUMPON = 2802,
    IDC_LCSTATUS_INJECTOR = 2803,
    IDC_LCSTATUS_READY = 2804,
    IDC_LCSTATUS_OK = 2805,
    // First page: captions the page sets
    IDC_LCSTATUS_RUNTIME_CAPTION = 2811,
    IDC_LCSTATUS_FLOW_CAPTION = 2812,
    IDC_LCSTATUS_FLOW_UL_CAPTION = 2813,
    IDC_LCSTATUS_COLUMN1_CAPTION = 2814,
    IDC_LCSTATUS_COLUMN2_CAPTION = 2815,
    IDC_LCSTATUS_SAMPLE_CAPTION = 2816,
    // First page: value labels
    IDC_LCSTATUS_RUNTIME = 2821,
    IDC_LCSTATUS_FLOW = 2822,
    IDC_LCSTATUS_PRESSURE = 2823,
    IDC_LCSTATUS_COLUMN1 = 2824,
    IDC_LCSTATUS_COLUMN2 = 2825,
    IDC_LCSTATUS_SAMPLE = 2826,
    IDC_LCSTATUS_PERCENT_A = 2827,
    IDC_LCSTATUS_PERCENT_B = 2828,
    IDC_LCSTATUS_PERCENT_C = 2829,
    IDC_LCSTATUS_PERCENT_D = 2830,
    IDC_LCSTATUS_MODE = 2831,
    IDC_LCSTATUS_SCAN = 2832,
    // First page: the pictures beside the temperatures and the "0.0"
    // placeholders that stand in for a hidden temperature
    IDC_LCSTATUS_COLUMN1_PICTURE = 2841,
    IDC_LCSTATUS_COLUMN2_PICTURE = 2842,
    IDC_LCSTATUS_SAMPLE_PICTURE = 2843,
    IDC_LCSTATUS_COLUMN1_PLACEHOLDER = 2844,
    IDC_LCSTATUS_COLUMN2_PLACEHOLDER = 2845,
    IDC_LCSTATUS_SAMPLE_PLACEHOLDER = 2846,

    // Second pages (both use the ids they have in common)
    IDC_SECDIM_RUNNING = 2861,
    IDC_SECDIM_PUMPON = 2862,
    IDC_SECDIM_READY = 2863,
    IDC_SECDIM_OK = 2864,
    IDC_SECDIM_STEP_CAPTION = 2871,
    IDC_SECDIM_FLOW_CAPTION = 2872,
    IDC_SECDIM_FLOW_UL_CAPTION = 2873,
    IDC_SECDIM_STEP = 2881,
    IDC_SECDIM_GRADIENT_ID = 2882,
    IDC_SECDIM_RUNTIME = 2883,
    IDC_SECDIM_FLOW = 2884,
    IDC_SECDIM_PRESSURE = 2885,
    IDC_SECDIM_PERCENT_E = 2886,
    IDC_SECDIM_PERCENT_F = 2887,
};
