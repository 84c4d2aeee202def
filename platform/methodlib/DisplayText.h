// Number formatting for the display texts of the method records.
#pragma once

#include <string>

// value with a fixed number of decimals ("%.*f").
std::string FormatFixed(double value, int decimals);

// A timetable time with two decimals; the time -1.0 (the initial state of a
// timetable) gives "Initial".
std::string FormatTableTime(float time);

// The text that a time of -1.0 prints as.
inline constexpr const char* s_szInitialTime = "Initial";
