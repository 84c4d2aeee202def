#include "platform/methodlib/DisplayText.h"

#include "platform/text/NumberText.h"

// Display texts never follow the process locale: a decimal point always.
std::string FormatFixed(double value, int decimals) {
    return text::FormatFixed(value, decimals);
}

std::string FormatTableTime(float time) {
    if (time == -1.0f) {
        return s_szInitialTime;
    }
    return FormatFixed(time, 2);
}
