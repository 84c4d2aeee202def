#include "platform/methodlib/DisplayText.h"

#include <cstdio>

std::string FormatFixed(double value, int decimals) {
    char text[512];
    const int n = std::snprintf(text, sizeof text, "%.*f", decimals, value);
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof text) {
        return "?";
    }
    return text;
}

std::string FormatTableTime(float time) {
    if (time == -1.0f) {
        return s_szInitialTime;
    }
    return FormatFixed(time, 2);
}
