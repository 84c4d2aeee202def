// The values a method may hold when it is stored or read: none that no
// editor could have written. Every float is finite; flows, volumes, times,
// air gaps and percentages are not negative and percentages are at most
// CMethodLimits::s_fMaxPercent; pressure limits lie within CMethodLimits'
// pressure bounds and timetable curves within its curve bounds; every stored
// code is one the editors know (the first-dimension flow curve is Step or
// Linear); the vial reference has the form PLATE:ROW,COLUMN (plate 1 to 4,
// row A to P, column 1 to 24). Values an editor shows and asks to correct (a
// run time past its page's maximum, a temperature out of range) pass.
#pragma once

#include <string>

class CLumoraM48Method;

// False with error naming the first field that fails, as "field: problem"
// ("initial conditions: initial flow: not a number").
bool CheckStoredValues(const CLumoraM48Method& method, std::string& error);

// True for a text of the form PLATE:ROW,COLUMN with each part in range.
bool IsStoredVialReference(const std::string& text);
