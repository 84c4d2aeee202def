// The ADD, DELETE and CLEAR buttons of the timetable pages are bitmap push
// buttons drawn from the bitmaps named after their captions.
#pragma once

#include "platform/afx/controls/Controls.h"

#include <initializer_list>
#include <utility>

// Binds each button object to the page's button of that id and loads the
// bitmaps of its caption: caption + "U" (up), "D" (down) and "X"
// (disabled). A button the page does not have is left unbound.
void AttachBitmapButtons(afx::CWnd& page,
                         std::initializer_list<std::pair<afx::CBitmapButton*, int>> buttons);
