// The dialog whose controls a key pressed in a window reaches (Enter and
// Escape, Tab and the mnemonics): the nearest dialog around it that is not
// a child panel, or else the outermost panel (a page of a view).
#pragma once

#include "platform/win/Types.h"

namespace qtui {

win::HWND KeyScopeOf(win::HWND from);

} // namespace qtui
