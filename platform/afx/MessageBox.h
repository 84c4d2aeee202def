// The framework's message box: the application's name as caption, owned by
// the active modal dialog if there is one.
#pragma once

#include "platform/win/UserInterface.h"

#include <string>

namespace afx {

int AfxMessageBox(const std::string& text, win::UINT type = win::MB_OK);

// The caption of framework message boxes; the application object sets it.
void SetMessageBoxCaption(const std::string& caption);
const std::string& GetMessageBoxCaption();

} // namespace afx
