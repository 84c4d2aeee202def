// What the simulated user does: typing, leaving a field, clicking,
// choosing, dragging in a list, switching tabs and pressing Enter or
// Escape, each through the steps a person's hands go through.
#include "platform/simuser/ControlKind.h"
#include "platform/simuser/SimulatedUser.h"
#include "platform/simuser/SurfaceDump.h"
#include "platform/simuser/Target.h"
#include "platform/simuser/Visibility.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"
#include "platform/win/Window.h"
#include "platform/win/controls/Button.h"
#include "platform/win/controls/ComboBox.h"
#include "platform/win/controls/Edit.h"
#include "platform/win/controls/Lamp.h"
#include "platform/win/controls/ListView.h"
#include "platform/win/controls/TabControl.h"

namespace simuser {
namespace {

// The tests from here to IsAnyControl are handed to Reach as plain function pointers, so each must
// work from the window handle alone. Reach calls them only with a control that was found.
bool IsEdit(win::HWND hwnd) {
    return KindOf(hwnd) == ControlKind::Edit;
}
// A lamp passes here with the buttons, but Click handles it separately because it takes no focus.
bool IsClickable(win::HWND hwnd) {
    const ControlKind kind = KindOf(hwnd);
    return kind == ControlKind::Button || kind == ControlKind::Radio ||
           kind == ControlKind::Check || kind == ControlKind::Lamp;
}
// Asks for the shared base class instead of a kind, so combo boxes and list boxes both pass, and
// Choose can later use the same cast for either.
bool IsItemList(win::HWND hwnd) {
    return win::GetControlAs<win::ItemListControl>(hwnd) != nullptr;
}
bool IsGrid(win::HWND hwnd) {
    return KindOf(hwnd) == ControlKind::Grid;
}
bool IsTab(win::HWND hwnd) {
    return KindOf(hwnd) == ControlKind::Tab;
}
// For Leave, which takes a control of whatever kind. Reach can then never get to its "it is ...,
// not ..." message, which is why Leave passes an empty wording.
bool IsAnyControl(win::HWND) {
    return true;
}

// Long targets are shortened by QuotedWord, which keeps failure messages readable.
std::string Name(const std::string& target) {
    return QuotedWord(target);
}

// How a message names a window it has no target for: "edit #1001".
std::string ControlName(win::HWND hwnd) {
    // The focus may have gone to no window at all when FocusFor asks for a name.
    if (!hwnd) {
        return "no window";
    }
    return std::string(KindName(KindOf(hwnd))) + " #" + std::to_string(win::GetDlgCtrlID(hwnd));
}

// Count(1, "row", "rows") gives "1 row"; 0 and 3 give "0 rows" and "3 rows".
std::string Count(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Child panels have the dialog class too; where the difference matters, KeyDialog tells them apart
// by their style.
bool IsDialog(win::HWND hwnd) {
    return win::GetClassName(hwnd) == win::kDialogClass;
}

// The dialog a key pressed with the focus on `focus` goes to: the nearest
// dialog around it that is not a child panel, or else the outermost panel
// below `top`.
win::HWND KeyDialog(win::HWND focus, win::HWND top) {
    win::HWND panel;
    for (win::HWND w = focus; w; w = win::GetParent(w)) {
        if (IsDialog(w)) {
            if (!win::HasStyle(w, win::DS_CHILD_PANEL)) {
                return w;
            }
            // Overwritten at each panel further out, so the outermost wins. With an edit in panel
            // B, B in panel A and no real dialog up to `top`, this holds B, then A, and A gets the
            // key.
            panel = w;
        }
        // Tested after the dialog check, so `top` itself can be the answer but nothing outside it
        // can.
        if (w == top) {
            break;
        }
    }
    return panel;
}

} // namespace

// The common first step of the actions on a named control. It only checks and moves no focus, so a
// refused action leaves the program as it was. The place is returned with the control because the
// focus change that follows may end the dialog, and MoveFocus has to notice that.
std::optional<SimulatedUser::Reached> SimulatedUser::Reach(const std::string& target,
                                                           std::string_view verb,
                                                           bool (*accepts)(win::HWND),
                                                           std::string_view wanted) {
    // After Stop the action fails quietly: no lookup, no message.
    if (m_stopped) {
        return std::nullopt;
    }
    const Place place = CurrentPlace();
    const win::HWND control = Lookup(target, place);
    if (!control) {
        return std::nullopt;
    }
    const std::string cannot = "cannot " + std::string(verb) + " " + Name(target) + ": ";
    if (!accepts(control)) {
        Fail(cannot + "it is " + std::string(KindPhrase(KindOf(control))) + ", not " +
             std::string(wanted));
        return std::nullopt;
    }
    // A disabled panel or dialog around the control disables it too.
    for (win::HWND w = control; w; w = win::GetParent(w)) {
        if (!win::IsWindowEnabled(w)) {
            Fail(cannot + (w == control ? "it is disabled" : "it is in a disabled window"));
            return std::nullopt;
        }
        // The surface's own window has been tested by now; the state of windows above it does not
        // count.
        if (w == place.hwnd) {
            break;
        }
    }
    // Comes after the enabled test, so a control that is both disabled and hidden is reported as
    // disabled.
    if (!SeenByPerson(control)) {
        Fail(cannot + "it is hidden");
        return std::nullopt;
    }
    return Reached{control, place};
}

// Setting the focus lets the control that loses it run the program's code, which may show a box,
// open a dialog or destroy windows. The outcome is worked out from what has changed once SetFocus
// returns.
SimulatedUser::FocusOutcome SimulatedUser::MoveFocus(win::HWND control, const Place& place) {
    if (win::GetFocus() == control) {
        return FocusOutcome::Reached;
    }
    const std::size_t before = m_interruptions;
    win::SetFocus(control);
    // Tested before the window's existence: when a box came up and the control was destroyed as
    // well, the person has had an answer, so it counts as Interrupted and FocusFor reports no
    // failure.
    if (m_interruptions != before) {
        return FocusOutcome::Interrupted;
    }
    if (!win::IsWindow(control) || Ended(place)) {
        return FocusOutcome::Gone;
    }
    return win::GetFocus() == control ? FocusOutcome::Reached : FocusOutcome::Elsewhere;
}

// Type and Leave pass needFocus as true, since they make sense only in the focused control.
// Clicks, choices, tabs and drags pass false and go on even when the program sent the focus
// elsewhere.
bool SimulatedUser::FocusFor(const Reached& reached, const std::string& target, bool needFocus) {
    switch (MoveFocus(reached.control, reached.place)) {
    case FocusOutcome::Reached:
        return true;
    case FocusOutcome::Interrupted:
        return false; // the person attends to the box or dialog that came up
    case FocusOutcome::Gone:
        Fail(Name(target) + " went away when the focus moved to it");
        return false;
    case FocusOutcome::Elsewhere:
        if (!needFocus) {
            return true; // a click still lands on the control
        }
        Fail("the focus did not stay on " + Name(target) + ": it moved on to " +
             ControlName(win::GetFocus()));
        return false;
    }
    return false;
}

// Read-only is checked before the focus moves, so the refusal causes no focus-loss notice in
// another field. The first edit pointer must not be used after FocusFor.
bool SimulatedUser::Type(const std::string& target, const std::string& text) {
    const auto reached = Reach(target, "type into", IsEdit, "an edit");
    if (!reached) {
        return false;
    }
    const auto* edit = win::GetControlAs<win::Edit>(reached->control);
    if (edit != nullptr && edit->IsReadOnly()) {
        Fail("cannot type into " + Name(target) + ": it is read-only");
        return false;
    }
    if (!FocusFor(*reached, target, true)) {
        return false;
    }
    // Looked up again: the focus change may have destroyed the window.
    auto* focused = win::GetControlAs<win::Edit>(reached->control);
    if (focused == nullptr) {
        return false;
    }
    focused->Type(text);
    return true;
}

// Takes the focus first even if another control has it, because only a control with the focus can
// lose it. A box that the final loss notice brings up does not change the result, which is already
// true by then.
bool SimulatedUser::Leave(const std::string& target) {
    const auto reached = Reach(target, "leave", IsAnyControl, "");
    if (!reached || !FocusFor(*reached, target, true)) {
        return false;
    }
    win::HWND dialog = win::GetParent(reached->control);
    // Stops at a child panel as well, since IsDialog looks only at the class.
    while (dialog && !IsDialog(dialog)) {
        dialog = win::GetParent(dialog);
    }
    // Without a dialog around the control, its direct parent takes the focus instead.
    win::SetFocus(dialog ? dialog : win::GetParent(reached->control));
    return true;
}

bool SimulatedUser::Click(const std::string& target) {
    const auto reached =
        Reach(target, "click", IsClickable, "a push button, radio button, check box or lamp");
    if (!reached) {
        return false;
    }
    // Handled before FocusFor, so the field that has the focus keeps it and gets no focus-loss
    // notice.
    if (auto* lamp = win::GetControlAs<win::Lamp>(reached->control)) {
        lamp->Click(); // a lamp takes no focus
        return true;
    }
    if (!FocusFor(*reached, target, false)) {
        return false;
    }
    // Push buttons, radio buttons and check boxes share this class. It is fetched only now because
    // the focus change may have destroyed the window.
    auto* button = win::GetControlAs<win::Button>(reached->control);
    if (button == nullptr) {
        return false;
    }
    button->Click();
    return true;
}

// Compares whole texts, case included. Among equal items the first wins; a later one can be
// reached only with ChooseIndex.
bool SimulatedUser::Choose(const std::string& target, const std::string& item) {
    const auto reached = Reach(target, "choose in", IsItemList, "a combo box or list box");
    if (!reached || !FocusFor(*reached, target, false)) {
        return false;
    }
    auto* list = win::GetControlAs<win::ItemListControl>(reached->control);
    if (list == nullptr) {
        return false;
    }
    // Read after the focus step, because the program may refill the list when another field loses
    // the focus.
    const std::vector<std::string> texts = list->Items().Texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] == item) {
            // The list's own answer becomes the result; no failure is reported here when it is
            // false.
            return list->Choose(static_cast<int>(i));
        }
    }
    Fail(Name(target) + " has no item " + Quoted(item) + " (items: " + QuotedList(texts) + ")");
    return false;
}

bool SimulatedUser::ChooseIndex(const std::string& target, int index) {
    const auto reached = Reach(target, "choose in", IsItemList, "a combo box or list box");
    if (!reached || !FocusFor(*reached, target, false)) {
        return false;
    }
    auto* list = win::GetControlAs<win::ItemListControl>(reached->control);
    if (list == nullptr) {
        return false;
    }
    const int count = list->Items().Count();
    // With 3 items, positions 0 to 2 pass and 3 is reported as "(it has 3 items)". An empty list
    // refuses every position.
    if (index < 0 || index >= count) {
        Fail(Name(target) + " has no item at position " + std::to_string(index) + " (it has " +
             Count(count, "item", "items") + ")");
        return false;
    }
    return list->Choose(index);
}

bool SimulatedUser::SelectRow(const std::string& target, int row) {
    const auto reached = Reach(target, "select a row of", IsGrid, "a report list");
    if (!reached || !FocusFor(*reached, target, false)) {
        return false;
    }
    auto* grid = win::GetControlAs<win::ListView>(reached->control);
    if (grid == nullptr) {
        return false;
    }
    const int count = grid->GetItemCount();
    // Rows count from 0 here and in the message, while Dump numbers them from 1: its "row 1" is
    // row 0.
    if (row < 0 || row >= count) {
        Fail(Name(target) + " has no row " + std::to_string(row) + " (it has " +
             Count(count, "row", "rows") + ")");
        return false;
    }
    grid->ClickRow(row);
    return true;
}

// The distances go to the list as they are, negative ones included.
bool SimulatedUser::Drag(const std::string& target, int dx, int dy) {
    const auto reached = Reach(target, "drag in", IsGrid, "a report list");
    if (!reached || !FocusFor(*reached, target, false)) {
        return false;
    }
    auto* grid = win::GetControlAs<win::ListView>(reached->control);
    if (grid == nullptr) {
        return false;
    }
    grid->Drag(dx, dy);
    return true;
}

bool SimulatedUser::SelectTab(const std::string& target, const std::string& caption) {
    const auto reached = Reach(target, "select a tab of", IsTab, "a tab strip");
    if (!reached || !FocusFor(*reached, target, false)) {
        return false;
    }
    const auto* tabs = win::GetControlAs<win::TabControl>(reached->control);
    if (tabs == nullptr) {
        return false;
    }
    const std::vector<std::string> captions = tabs->Captions();
    const std::string wanted = WithoutAmpersands(caption);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // Both sides lose their ampersands, so "General" finds a tab captioned "&General". The
        // first match wins.
        if (WithoutAmpersands(captions[i]) == wanted) {
            return ClickTab(*reached, target, static_cast<int>(i));
        }
    }
    Fail(Name(target) + " has no tab " + Quoted(caption) + " (tabs: " + QuotedList(captions) + ")");
    return false;
}

bool SimulatedUser::SelectTabIndex(const std::string& target, int index) {
    const auto reached = Reach(target, "select a tab of", IsTab, "a tab strip");
    if (!reached || !FocusFor(*reached, target, false)) {
        return false;
    }
    const auto* tabs = win::GetControlAs<win::TabControl>(reached->control);
    if (tabs == nullptr) {
        return false;
    }
    const int count = tabs->GetItemCount();
    if (index < 0 || index >= count) {
        Fail(Name(target) + " has no tab at position " + std::to_string(index) + " (it has " +
             Count(count, "tab", "tabs") + ")");
        return false;
    }
    return ClickTab(*reached, target, index);
}

// Both tab actions end here with a position they have already found or checked.
bool SimulatedUser::ClickTab(const Reached& reached, const std::string& target, int index) {
    auto* tabs = win::GetControlAs<win::TabControl>(reached.control);
    if (tabs == nullptr) {
        return false;
    }
    // Without this, choosing the current tab would go through the change again and could be
    // refused.
    if (tabs->GetCurSel() == index) {
        return true; // clicking the tab already shown changes nothing
    }
    // Taken before the click, since the strip may be gone by the time a message needs the caption.
    const std::string caption = tabs->GetItemText(index).value_or(std::string());
    const std::size_t before = m_interruptions;
    if (tabs->ClickTab(index)) {
        return true;
    }
    // A refusal explained in a message box is the program's answer to the
    // person; a silent one, or the tab strip going away, is not.
    if (m_interruptions == before && win::IsWindow(reached.control)) {
        Fail("switching " + Name(target) + " to the tab " + Quoted(caption) + " was refused");
    }
    return false;
}

bool SimulatedUser::PressEnter() {
    return PressKey(win::VK_RETURN);
}

bool SimulatedUser::PressEscape() {
    return PressKey(win::VK_ESCAPE);
}

// Does not go through Reach, as a key has no target, and so tests m_stopped itself. Enter may stay
// in a multi-line edit; otherwise the key goes to the dialog around the focus, then to the
// surface.
bool SimulatedUser::PressKey(win::WPARAM key) {
    if (m_stopped) {
        return false;
    }
    const Place place = CurrentPlace();
    const win::HWND focus = win::GetFocus();
    // A focus outside the surface, such as one left in a window behind a modal dialog, must not
    // draw the key there.
    const bool focusInside = focus && win::IsWindow(place.hwnd) &&
                             (focus == place.hwnd || win::IsChild(place.hwnd, focus));
    if (key == win::VK_RETURN && focusInside) {
        auto* edit = win::GetControlAs<win::Edit>(focus);
        if (edit != nullptr && edit->IsMultiLine() && win::HasStyle(focus, win::ES_WANTRETURN)) {
            if (!edit->IsReadOnly()) {
                // Edit::Type replaces the whole text, so the present text is passed along with the
                // break: "ab" becomes "ab\r\n". The break therefore lands at the end. A read-only
                // edit takes the key without changing.
                edit->Type(win::GetWindowText(focus) + "\r\n");
            }
            return true;
        }
    }
    win::HWND dialog = focusInside ? KeyDialog(focus, place.hwnd) : win::kNoWindow;
    // With no dialog around the focus, the surface itself takes the key, but only if it is a
    // dialog; a plain root window leads to the failure below.
    if (!dialog && win::IsWindow(place.hwnd) && IsDialog(place.hwnd)) {
        dialog = place.hwnd;
    }
    if (!dialog) {
        Fail(std::string("cannot press ") + (key == win::VK_RETURN ? "Enter" : "Escape") +
             ": no dialog takes keys in " + Describe(place));
        return false;
    }
    // The reply is not looked at: true means the key was delivered, not that the dialog did
    // something with it.
    win::SendMessage(dialog, win::WM_KEYDOWN, key);
    return true;
}

} // namespace simuser
