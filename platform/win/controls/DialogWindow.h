// The default behaviour of a dialog window: Enter presses the default push
// button (or stands for IDOK), Escape stands for IDCANCEL. Both arrive at
// the dialog as WM_COMMAND, as a click on such a button would.
#pragma once

#include "platform/win/Control.h"

namespace win {

class DialogWindow final : public Control {
public:
    explicit DialogWindow(HWND hwnd) : Control(hwnd) {}

    // The enabled default push button among the dialog's own controls, or
    // the null handle.
    HWND DefaultButton() const;

    std::optional<LRESULT> DefaultProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};

} // namespace win
