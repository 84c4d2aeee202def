/*
 * Turns a chart output code into its display name, with a numbered fallback for codes that have
 * none.
 */
#include "platform/methodlib/ChartOutputType.h"

std::string ChartOutputToString(CHART_OUTPUT_TYPE output) {
    switch (output) {
    case CHART_FLOW_RATE:
        return "Flow Rate";
    case CHART_SYSTEM_PRESSURE:
        return "System Pressure";
    case CHART_PERCENT_A:
        return "%A";
    case CHART_PERCENT_B:
        return "%B";
    case CHART_PERCENT_C:
        return "%C";
    case CHART_PERCENT_D:
        return "%D";
    case CHART_COLUMN_TEMPERATURE:
        return "Column Temperature";
    case CHART_SAMPLE_TEMPERATURE:
        return "Sample Temperature";
    case CHART_PH:
        return "pH";
    case CHART_CONDUCTIVITY:
        return "Conductivity";
    }
    // The enum can hold any int32 value, so a code may match no case: 9 gives "Code 9".
    return "Code " + std::to_string(static_cast<std::int32_t>(output));
}
