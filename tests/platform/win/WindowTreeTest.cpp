/*
 * Tests the window tree: lookup and order of children, visibility, destruction, focus and the
 * notices that a change raises. The tests build small trees with the fixture's Make, act on them
 * through the window functions and compare either the state they query or a recorded sequence,
 * taken from a parent's Recorder or from a backend installed for the test. They pin down which
 * changes made by code tell the parent and which stay silent. A separate test covers the breaking
 * of text into lines, which needs no window.
 */
#include "WindowTestSupport.h"

#include "platform/win/Backend.h"
#include "platform/win/Styles.h"
#include "platform/win/controls/Button.h"
#include "platform/win/controls/ComboBox.h"
#include "platform/win/controls/Edit.h"
#include "platform/win/controls/ListView.h"
#include "platform/win/controls/TabControl.h"

namespace {

using wintest::Recorder;
using wintest::WindowTest;

class WindowTreeTest : public WindowTest {};

TEST_F(WindowTreeTest, TreeOrderLookupAndState) {
    const win::HWND top = Make("HostFrame", {}, nullptr, 0, win::WS_VISIBLE, "Main");
    const win::HWND a = Make("Static", top, nullptr, 10, win::WS_VISIBLE);
    const win::HWND b = Make("Plain", top, nullptr, 11, win::WS_VISIBLE);
    const win::HWND bChild = Make("Edit", b, nullptr, 12, win::WS_VISIBLE);

    EXPECT_EQ(win::GetChildren(top), (std::vector<win::HWND>{a, b}));
    EXPECT_EQ(win::GetDescendants(top), (std::vector<win::HWND>{a, b, bChild}));
    EXPECT_EQ(win::GetDlgItem(top, 11), b);
    EXPECT_EQ(win::GetDlgItem(top, 12), win::kNoWindow); // direct children only
    EXPECT_TRUE(win::IsChild(top, bChild));
    EXPECT_EQ(win::FindWindow("HostFrame"), top);
    // With a title given, class and title must both match; this window is called "Main".
    EXPECT_EQ(win::FindWindow("HostFrame", std::string("Other")), win::kNoWindow);

    EXPECT_TRUE(win::IsWindowVisible(bChild));
    win::ShowWindow(b, false);
    EXPECT_FALSE(win::IsWindowVisible(bChild)); // hidden with its parent
    // Hiding the parent leaves the child's own flag set, so the child needs no call of its own to
    // show again with its parent.
    EXPECT_TRUE(win::GetVisibleFlag(bChild));
    win::EnableWindow(a, false);
    EXPECT_FALSE(win::IsWindowEnabled(a));
    win::SetUserData(a, 99);
    EXPECT_EQ(win::GetUserData(a), 99);
}

TEST_F(WindowTreeTest, DestroyTellsTheParentFirstAndNeverReusesHandles) {
    std::vector<std::string> order;
    Recorder parentRec;
    Recorder childRec;
    parentRec.onMessage = [&](win::UINT msg, win::WPARAM,
                              win::LPARAM) -> std::optional<win::LRESULT> {
        if (msg == win::WM_DESTROY) {
            order.push_back("parent destroy");
        } else if (msg == win::WM_NCDESTROY) {
            order.push_back("parent last");
        }
        return std::nullopt;
    };
    childRec.onMessage = [&](win::UINT msg, win::WPARAM,
                             win::LPARAM) -> std::optional<win::LRESULT> {
        if (msg == win::WM_DESTROY) {
            order.push_back("child destroy");
        }
        return std::nullopt;
    };
    const win::HWND parent = Make("Plain", {}, &parentRec);
    const win::HWND child = Make("Plain", parent, &childRec);
    // Set on the child, to show that destroying the parent also clears the timers of the windows
    // below it.
    win::SetTimer(child, 1, 100);

    EXPECT_TRUE(win::DestroyWindow(parent));
    // WM_DESTROY reaches the parent before the child, and the parent's WM_NCDESTROY comes only
    // after the child has had its WM_DESTROY.
    EXPECT_EQ(order, (std::vector<std::string>{"parent destroy", "child destroy", "parent last"}));
    EXPECT_FALSE(win::IsWindow(child));
    EXPECT_FALSE(win::HasTimer(child, 1));
    // A new window gets another handle, so an old handle kept somewhere does not come to mean the
    // new window.
    EXPECT_NE(Make("Plain"), parent);
}

TEST_F(WindowTreeTest, FocusMovesWithNoticesAndEditsTellTheirParent) {
    Recorder dialog;
    const win::HWND dlg = Make("Dialog", {}, &dialog);
    const win::HWND first = Make("Edit", dlg, nullptr, 100, win::WS_VISIBLE);
    const win::HWND second = Make("Edit", dlg, nullptr, 101, win::WS_VISIBLE);

    // No edit loses the focus here, so this call raises one notice and the next one raises two.
    win::SetFocus(first);
    win::SetFocus(second);
    EXPECT_EQ(win::GetFocus(), second);
    // EN_SETFOCUS for the first, EN_KILLFOCUS for it, EN_SETFOCUS for the second.
    EXPECT_EQ(dialog.CommandCodes(),
              (std::vector<std::uint16_t>{win::EN_SETFOCUS, win::EN_KILLFOCUS, win::EN_SETFOCUS}));
    // The focus does not fall back to the first edit when the window that has it is destroyed.
    win::DestroyWindow(second);
    EXPECT_EQ(win::GetFocus(), win::kNoWindow);
}

TEST_F(WindowTreeTest, ABackendSeesEveryChange) {
    // Keeps only the kind of each event, so the check is about which events come and in what
    // order.
    struct Log : win::Backend {
        void OnWindowEvent(const win::WindowEvent& e) override { kinds.push_back(e.kind); }
        void OnMessageBox(const win::MessageBoxRequest&, int) override {}
        std::vector<win::WindowEventKind> kinds;
    } log;
    // Installed before the window is made, so that its creation is seen too. The log is a local
    // object, so the previous backend must be back before the test ends.
    win::Backend* previous = win::SetBackend(&log);
    const win::HWND hwnd = Make("Edit");
    win::SetWindowText(hwnd, "x");
    win::ShowWindow(hwnd, true);
    win::EnableWindow(hwnd, false);
    win::MoveWindow(hwnd, {1, 1, 5, 5});
    win::DestroyWindow(hwnd);
    win::SetBackend(previous);
    using K = win::WindowEventKind;
    EXPECT_EQ(log.kinds, (std::vector<K>{K::Created, K::TextChanged, K::VisibilityChanged,
                                         K::EnabledChanged, K::Moved, K::Destroyed}));
}

TEST_F(WindowTreeTest, ChangesMadeByCodeNotifyAsTheToolkitDoes) {
    Recorder dialog;
    const win::HWND dlg = Make("Dialog", {}, &dialog);
    const win::HWND check = Make("Button", dlg, nullptr, 1, win::BS_AUTOCHECKBOX);
    const win::HWND combo = Make("ComboBox", dlg, nullptr, 2, win::CBS_DROPDOWNLIST);
    const win::HWND list = Make("ListView", dlg, nullptr, 3, win::LVS_REPORT | win::LVS_SINGLESEL);
    const win::HWND tabs = Make("TabControl", dlg, nullptr, 4);
    const win::HWND edit = Make("Edit", dlg, nullptr, 5);
    win::GetControlAs<win::ComboBox>(combo)->AddString("One");
    win::GetControlAs<win::ListView>(list)->InsertItem(0, "0.00");
    win::GetControlAs<win::TabControl>(tabs)->InsertItem(0, "Gradient");
    // Drops whatever the setup above sent to the dialog, so that only the calls below count.
    dialog.log.clear();

    win::GetControlAs<win::Button>(check)->SetCheck(win::BST_CHECKED);
    win::GetControlAs<win::ComboBox>(combo)->SetCurSel(0);
    win::GetControlAs<win::TabControl>(tabs)->SetCurSel(0);
    EXPECT_TRUE(dialog.log.empty()); // none of these tell the parent

    // Unlike the three controls above, a list view does tell its parent when code changes the
    // selection.
    win::GetControlAs<win::ListView>(list)->SetItemState(0, win::LVIS_SELECTED, win::LVIS_SELECTED);
    ASSERT_EQ(dialog.log.size(), 1u);
    EXPECT_EQ(dialog.log[0].msg, win::WM_NOTIFY);
    EXPECT_EQ(win::LoWord(dialog.log[0].wParam), 3); // the list's id

    dialog.log.clear();
    // Setting the text by code raises EN_CHANGE, so a dialog that fills its own edits receives the
    // notice as well.
    win::SetWindowText(edit, "5.00");
    EXPECT_EQ(dialog.CommandCodes(), std::vector<std::uint16_t>{win::EN_CHANGE});
}

TEST(SoftBreaks, WrapsAtBlanksAndKeepsHardBreaks) {
    // "aaaa bbbb " is exactly 10 characters with its blank; the break goes behind the blank, which
    // stays in the text.
    EXPECT_EQ(win::InsertSoftBreaks("aaaa bbbb cccc", 10, "|"), "aaaa bbbb |cccc");
    // With no blank to break at, the word is cut at the width: 4, 4 and the remaining 2.
    EXPECT_EQ(win::InsertSoftBreaks("abcdefghij", 4, "|"), "abcd|efgh|ij");
    // The hard break starts a new count, so both lines are 2 long and need no soft break.
    EXPECT_EQ(win::InsertSoftBreaks("ab\r\ncd", 4, "|"), "ab\r\ncd");
    // Each µ takes two bytes in UTF-8; counted in bytes, a width of 2 would break after every
    // character.
    EXPECT_EQ(win::InsertSoftBreaks("µµµµµ", 2, "|"), "µµ|µµ|µ"); // counts characters
}

} // namespace
