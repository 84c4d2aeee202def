/*
 * Works out what a button is from its style bits and carries out a click on it. Click changes the
 * check state first, through SetCheck, and tells the parent last. Radio buttons find their
 * partners through the parent's child list, so creation order and WS_GROUP decide which ones
 * exclude each other.
 */
#include "platform/win/controls/Button.h"

#include "platform/win/Messages.h"
#include "platform/win/Styles.h"
#include "platform/win/Window.h"

namespace win {

ButtonKind Button::Kind() const {
    const std::uint32_t style = GetStyle(Handle());
    // The order decides when several bits are set: a group box comes before a radio button, and
    // that before a check box.
    if (style & BS_GROUPBOX) {
        return ButtonKind::GroupBox;
    }
    if (style & BS_AUTORADIOBUTTON) {
        return ButtonKind::Radio;
    }
    if (style & BS_AUTOCHECKBOX) {
        return ButtonKind::Check;
    }
    if (style & BS_DEFPUSHBUTTON) {
        return ButtonKind::DefaultPush;
    }
    return ButtonKind::Push;
}

bool Button::IsBitmap() const {
    return HasStyle(Handle(), BS_BITMAP);
}

void Button::SetCheck(int state) {
    if (m_check != state) {
        m_check = state;
        ContentChanged();
    }
}

std::vector<HWND> Button::RadioGroup() const {
    const std::vector<HWND> siblings = GetChildren(GetParent(Handle()));
    std::size_t self = 0;
    while (self < siblings.size() && siblings[self] != Handle()) {
        ++self;
    }
    std::size_t first = self;
    // With siblings label (WS_GROUP), R1, R2, OK (WS_GROUP) and this button R2, first goes from 2
    // to 0; the second loop collects R1 and R2 and stops at OK. Without any WS_GROUP the group
    // starts at the first sibling.
    while (first > 0 && !HasStyle(siblings[first], WS_GROUP)) {
        --first;
    }
    std::vector<HWND> group;
    for (std::size_t i = first; i < siblings.size(); ++i) {
        if (i > first && HasStyle(siblings[i], WS_GROUP)) {
            break;
        }
        auto* button = GetControlAs<Button>(siblings[i]);
        if (button != nullptr && button->Kind() == ButtonKind::Radio) {
            group.push_back(siblings[i]);
        }
    }
    return group;
}

void Button::Click() {
    switch (Kind()) {
    case ButtonKind::GroupBox:
        return;
    case ButtonKind::Radio:
        // Includes this button itself. SetCheck redraws only buttons whose state changes, and
        // clicking a radio button that is already checked still notifies the parent.
        for (HWND other : RadioGroup()) {
            if (auto* button = GetControlAs<Button>(other)) {
                button->SetCheck(other == Handle() ? BST_CHECKED : BST_UNCHECKED);
            }
        }
        break;
    case ButtonKind::Check:
        SetCheck(m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case ButtonKind::Push:
    case ButtonKind::DefaultPush:
        break;
    }
    NotifyParent(BN_CLICKED); // last: the parent may destroy this button
}

void Button::SetBitmapNames(std::vector<std::string> names) {
    m_bitmaps = std::move(names);
    ContentChanged();
}

} // namespace win
