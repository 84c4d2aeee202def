// CHART_OUTPUT_TYPE: the quantity carried by the analog chart output. Codes
// 8 to 13 are not used.
#pragma once

#include <cstdint>

enum CHART_OUTPUT_TYPE : std::int32_t {
    CHART_FLOW_RATE = 0,
    CHART_SYSTEM_PRESSURE = 1,
    CHART_PERCENT_A = 2,
    CHART_PERCENT_B = 3,
    CHART_PERCENT_C = 4,
    CHART_PERCENT_D = 5,
    CHART_COLUMN_TEMPERATURE = 6,
    CHART_SAMPLE_TEMPERATURE = 7,
    CHART_PH = 14,
    CHART_CONDUCTIVITY = 15,
};

#include <string>

// "Flow Rate", "System Pressure", "%A" to "%D", "Column Temperature", "Sample
// Temperature", "pH", "Conductivity"; "Code n" for an unused code.
std::string ChartOutputToString(CHART_OUTPUT_TYPE output);
