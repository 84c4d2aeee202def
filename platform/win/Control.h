// Base of the window system's built-in control classes. A control is the
// behaviour behind a window of a built-in class: it keeps the control's
// content and sends the notifications that a user's actions cause.
#pragma once

#include "platform/win/Types.h"

#include <optional>
#include <string>

namespace win {

class Control {
public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    HWND Handle() const { return m_hwnd; }

    // Default processing of a message that the window's handler left
    // unhandled. nullopt means "not a message of this control".
    virtual std::optional<LRESULT> DefaultProc(UINT msg, WPARAM wParam, LPARAM lParam);

    // The text a window of this class shows, when it is not simply the
    // window text (a drop-down list shows its selected item).
    virtual std::optional<std::string> DisplayText() const { return std::nullopt; }

    // Called after the window text changed, by a program or a person.
    virtual void OnTextChanged() {}

protected:
    explicit Control(HWND hwnd) : m_hwnd(hwnd) {}

    // Sends WM_COMMAND with this control's id and the code to the parent.
    void NotifyParent(std::uint16_t code) const;
    // Reports a content change to the backend.
    void ContentChanged() const;

private:
    HWND m_hwnd;
};

} // namespace win
