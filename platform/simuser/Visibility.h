// Whether a person can see a window: it and every window it lies in are
// shown, and each lies at least partly inside the area of the window it is
// in (a control moved out of its page's area is as hidden as one that is
// not shown).
#pragma once

#include "platform/win/Types.h"

namespace simuser {

bool SeenByPerson(win::HWND hwnd);
// Shown, but lying wholly outside the area of the window it is in.
bool IsOutOfView(win::HWND hwnd);

} // namespace simuser
