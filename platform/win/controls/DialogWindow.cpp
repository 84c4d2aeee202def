/*
 * Turns Enter, Escape and a close request into WM_COMMAND messages that the dialog sends to
 * itself, so one command handler can serve keys and clicks alike. Other messages yield nullopt.
 */
#include "platform/win/controls/DialogWindow.h"

#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"
#include "platform/win/controls/Button.h"

namespace win {

HWND DialogWindow::DefaultButton() const {
    for (HWND child : GetChildren(Handle())) {
        auto* button = GetControlAs<Button>(child);
        if (button != nullptr && button->Kind() == ButtonKind::DefaultPush &&
            IsWindowEnabled(child)) {
            return child;
        }
    }
    return kNoWindow;
}

std::optional<LRESULT> DialogWindow::DefaultProc(UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_KEYDOWN && wParam == VK_RETURN) {
        const HWND button = DefaultButton();
        // Without an enabled default button the command carries IDOK and a null handle in lParam,
        // so a handler must not count on a control there.
        const int id = button ? GetDlgCtrlID(button) : IDOK;
        SendMessage(Handle(), WM_COMMAND, MakeWParam(static_cast<std::uint16_t>(id), BN_CLICKED),
                    HandleToParam(button));
        return 0;
    }
    if ((msg == WM_KEYDOWN && wParam == VK_ESCAPE) || msg == WM_CLOSE) {
        SendMessage(Handle(), WM_COMMAND, MakeWParam(IDCANCEL, BN_CLICKED), 0);
        return 0;
    }
    return std::nullopt;
}

} // namespace win
