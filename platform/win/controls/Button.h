// Buttons: push buttons (also drawn from bitmaps), radio buttons, check
// boxes and group boxes.
#pragma once

#include "platform/win/Control.h"

#include <string>
#include <vector>

namespace win {

enum class ButtonKind { Push, DefaultPush, Radio, Check, GroupBox };

inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;

class Button final : public Control {
public:
    explicit Button(HWND hwnd) : Control(hwnd) {}

    ButtonKind Kind() const;
    bool IsBitmap() const;

    // Check state of radio buttons and check boxes, set by a program: no
    // notification.
    int GetCheck() const { return m_check; }
    void SetCheck(int state);

    // What a person's click does: a radio button is checked and the others
    // of its group unchecked, a check box toggles; then BN_CLICKED goes to
    // the parent. A group box does nothing.
    void Click();

    // The radio buttons of this button's group among its siblings: from the
    // nearest control at or before it that starts a group up to the next
    // control that starts one.
    std::vector<HWND> RadioGroup() const;

    // Names of the bitmaps of a bitmap button (up, down, focused, disabled).
    void SetBitmapNames(std::vector<std::string> names);
    const std::vector<std::string>& BitmapNames() const { return m_bitmaps; }

private:
    int m_check = BST_UNCHECKED;
    std::vector<std::string> m_bitmaps;
};

} // namespace win
