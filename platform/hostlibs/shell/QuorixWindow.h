// The host program's main window, as the plug-ins reach it: the host sets
// it once its window exists.
#pragma once

#include "platform/win/Types.h"

// The host's main window; the null handle when none was set or it no
// longer exists.
win::HWND GetQuorixWindow();
void SetQuorixWindow(win::HWND hwnd);
