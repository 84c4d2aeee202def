// The order the Tab key visits the controls of a dialog or page: reading
// order, top to bottom and left to right within a column or a group box,
// whatever order the template made them in. Columns are found as a person
// sees them, by the gaps between the controls (labels included); a group
// box or a panel is read whole before what follows it. A group of radio
// buttons is one stop: its checked button, or its first.
#pragma once

#include "platform/win/Types.h"

#include <functional>
#include <vector>

namespace qtui {

// `takesFocus` says whether a window is a stop at all (shown, enabled, a
// control a person can type into or press).
std::vector<win::HWND> TabChain(win::HWND scope, const std::function<bool(win::HWND)>& takesFocus);

// The radio buttons of `radio`'s group a person can reach, in order.
std::vector<win::HWND> ReachableRadioGroup(win::HWND radio);

} // namespace qtui
