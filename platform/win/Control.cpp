/*
 * Gives controls their shared behaviour: by default they handle no message, notify the parent
 * window through WM_COMMAND and report content changes to the current backend.
 */
#include "platform/win/Control.h"

#include "platform/win/Backend.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"

namespace win {

std::optional<LRESULT> Control::DefaultProc(UINT, WPARAM, LPARAM) {
    return std::nullopt;
}

void Control::NotifyParent(std::uint16_t code) const {
    const HWND parent = GetParent(m_hwnd);
    const auto id = static_cast<std::uint16_t>(GetDlgCtrlID(m_hwnd));
    // Sent and not posted, so the parent has reacted before this returns. Id 5 with code 0x0300
    // travels as 0x03000005.
    SendMessage(parent, WM_COMMAND, MakeWParam(id, code), HandleToParam(m_hwnd));
}

void Control::ContentChanged() const {
    CurrentBackend().OnWindowEvent({WindowEventKind::ContentChanged, m_hwnd});
}

} // namespace win
