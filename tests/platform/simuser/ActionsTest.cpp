// The simulated user's actions: the notices each one causes, the states
// that refuse it, and a program that answers an action's first step.
#include "SimuserTestSupport.h"

#include "platform/win/controls/Button.h"
#include "platform/win/controls/ComboBox.h"
#include "platform/win/controls/Edit.h"
#include "platform/win/controls/ListView.h"
#include "platform/win/controls/TabControl.h"

namespace simuser::test {
namespace {

using win::kButtonClass;
using win::kEditClass;
using win::kStaticClass;

// Lets the simulated user act on small dialogs put together control by control, and checks what
// the program would notice. A field is addressed by the label added just before it, a button by
// its caption. An action that succeeds returns true and leaves its notices with the parent dialog,
// in order; one that cannot be done returns false and normally adds a line to the user's failures.
// Through `react` a test plays the program, answering a notice with a result or a message box.
// Notices and failures pile up within a test until they are cleared, so later checks build on
// earlier steps.
class SimuserActionsTest : public SimuserTest {};

// The cases run one after another on the same user, but on a page and panel of their own, so that
// "Volume:" leads to a single edit.
TEST_F(SimuserActionsTest, TypingKeepsWhatTheEditAcceptsAndRefusesWhatAPersonCannotUse) {
    enum class State { Normal, Disabled, Hidden, OutOfView, InDisabledPanel };
    const struct {
        const char* name;
        std::uint32_t style;
        // 0 sets no limit, as the plain case shows. Characters are counted, not bytes: "µl°" with
        // limit 2 keeps "µl", although that is three bytes in UTF-8.
        std::size_t limit;
        State state;
        const char* typed;
        const char* expectedText;
        const char* failure; // nullptr: the typing happens
    } cases[] = {
        {"plain", 0, 0, State::Normal, "1.5", "1.5", nullptr},
        {"digits only", win::ES_NUMBER, 0, State::Normal, "12a-3", "123", nullptr},
        {"limited", 0, 3, State::Normal, "abcdef", "abc", nullptr},
        {"limit counts characters", 0, 2, State::Normal, "µl°", "µl", nullptr},
        {"read-only", win::ES_READONLY, 0, State::Normal, "9", "old",
         "cannot type into \"Volume:\": it is read-only"},
        {"disabled", 0, 0, State::Disabled, "9", "old",
         "cannot type into \"Volume:\": it is disabled"},
        {"hidden", 0, 0, State::Hidden, "9", "old", "cannot type into \"Volume:\": it is hidden"},
        {"moved out of view", 0, 0, State::OutOfView, "9", "old",
         "cannot type into \"Volume:\": it is hidden"},
        {"in a disabled panel", 0, 0, State::InDisabledPanel, "9", "old",
         "cannot type into \"Volume:\": it is in a disabled window"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDialog& page = Page();
        // The edit sits in a child panel so that its parent can be disabled while the edit itself
        // stays enabled. The panel, as the parent, also collects the edit's notices.
        TestDialog& panel = Dialog("", page.hwnd);
        Add(panel.hwnd, kStaticClass, "Volume:", -1);
        // The starting text tells the outcomes apart: a refused typing leaves "old", and a
        // successful one replaces it instead of adding to it.
        const auto edit = Add(panel.hwnd, kEditClass, "old", 7, c.style);
        win::GetControlAs<win::Edit>(edit)->SetLimitText(c.limit);
        win::EnableWindow(edit, c.state != State::Disabled);
        win::ShowWindow(edit, c.state != State::Hidden);
        if (c.state == State::OutOfView) {
            // Left and right move together, so the size stays the same. The window keeps its
            // visible state, yet a person could not see it, and the user treats it as hidden.
            const win::Rect rect = win::GetWindowRect(edit);
            win::MoveWindow(edit, {rect.left - 10000, rect.top, rect.right - 10000, rect.bottom});
        }
        // Visibility does not depend on being enabled: a disabled edit can still be seen, it just
        // cannot be used.
        EXPECT_EQ(user.IsVisible("Volume:"),
                  c.state != State::Hidden && c.state != State::OutOfView);
        win::EnableWindow(panel.hwnd, c.state != State::InDisabledPanel);
        // Removes lines from earlier passes, since the checks below compare the complete list of
        // failures.
        user.ClearFailures();

        EXPECT_EQ(user.Type("Volume:", c.typed), c.failure == nullptr);
        EXPECT_EQ(win::GetWindowText(edit), c.expectedText);
        if (c.failure == nullptr) {
            EXPECT_TRUE(user.Failures().empty());
            EXPECT_EQ(win::GetFocus(), edit);
            // The text counts as one change, however many characters were typed or dropped, and
            // the focus comes before it.
            EXPECT_EQ(panel.Codes(7), (std::vector<int>{win::EN_SETFOCUS, win::EN_CHANGE}));
        } else {
            EXPECT_EQ(user.Failures(), std::vector<std::string>{c.failure});
            // A refusal happens before the edit is touched, so not even a focus notice is sent.
            EXPECT_TRUE(panel.Codes(7).empty());
        }
        // Takes the child panel and its controls along, which leaves no second "Volume:" for the
        // next case.
        win::DestroyWindow(page.hwnd);
    }
}

TEST_F(SimuserActionsTest, OnlyEditsTakeTyping) {
    TestDialog& page = Page();
    Add(page.hwnd, kStaticClass, "Mode", -1);
    // The combo has a label like any field, so it is found; it is its kind that makes the typing
    // fail.
    Add(page.hwnd, win::kComboBoxClass, "", 1, win::CBS_DROPDOWNLIST);
    EXPECT_FALSE(user.Type("Mode", "x"));
    EXPECT_EQ(user.Failures(), (std::vector<std::string>{
                                   "cannot type into \"Mode\": it is a combo box, not an edit"}));
}

TEST_F(SimuserActionsTest, FocusMovesAsAPersonMovesItAndLeavingSendsTheFocusLoss) {
    TestDialog& page = Page();
    Add(page.hwnd, kStaticClass, "A", -1);
    Add(page.hwnd, kEditClass, "", 1);
    Add(page.hwnd, kStaticClass, "B", -1);
    Add(page.hwnd, kEditClass, "", 2);

    ASSERT_TRUE(user.Type("A", "x"));
    ASSERT_TRUE(user.Type("B", "y")); // moving on takes the focus from A first
    // Leaving without a next field hands the focus to the dialog window itself, as the check on
    // GetFocus shows.
    ASSERT_TRUE(user.Leave("B"));
    EXPECT_EQ(page.Codes(1),
              (std::vector<int>{win::EN_SETFOCUS, win::EN_CHANGE, win::EN_KILLFOCUS}));
    EXPECT_EQ(page.Codes(2),
              (std::vector<int>{win::EN_SETFOCUS, win::EN_CHANGE, win::EN_KILLFOCUS}));
    EXPECT_EQ(win::GetFocus(), page.hwnd);

    // Leaving a field that has not the focus goes into it first.
    page.notices.clear();
    ASSERT_TRUE(user.Leave("A"));
    // There is no EN_CHANGE between the two, because passing through a field does not alter its
    // text.
    EXPECT_EQ(page.Codes(1), (std::vector<int>{win::EN_SETFOCUS, win::EN_KILLFOCUS}));
    EXPECT_TRUE(user.Failures().empty());
}

TEST_F(SimuserActionsTest, ClickingARadioChecksItAndUnchecksOnlyItsGroup) {
    TestDialog& page = Page();
    // WS_GROUP starts a new group, so Low, Mid and High belong together, and Other begins the next
    // one.
    const auto low =
        Add(page.hwnd, kButtonClass, "Low", 1, win::BS_AUTORADIOBUTTON | win::WS_GROUP);
    const auto mid = Add(page.hwnd, kButtonClass, "Mid", 2, win::BS_AUTORADIOBUTTON);
    Add(page.hwnd, kButtonClass, "High", 3, win::BS_AUTORADIOBUTTON);
    const auto other =
        Add(page.hwnd, kButtonClass, "Other", 4, win::BS_AUTORADIOBUTTON | win::WS_GROUP);
    Add(page.hwnd, kButtonClass, "Wash", 5, win::BS_AUTOCHECKBOX);
    win::GetControlAs<win::Button>(low)->SetCheck(win::BST_CHECKED);
    // Checked beforehand so that a click that cleared radio buttons beyond its own group would
    // show up.
    win::GetControlAs<win::Button>(other)->SetCheck(win::BST_CHECKED);

    ASSERT_TRUE(user.Click("Mid"));
    EXPECT_FALSE(user.IsChecked("Low"));
    EXPECT_TRUE(user.IsChecked("Mid"));
    EXPECT_FALSE(user.IsChecked("High"));
    EXPECT_TRUE(user.IsChecked("Other"));
    EXPECT_EQ(page.Codes(2), std::vector<int>{win::BN_CLICKED});
    EXPECT_EQ(win::GetFocus(), mid);

    ASSERT_TRUE(user.Click("Wash"));
    EXPECT_TRUE(user.IsChecked("Wash"));
    ASSERT_TRUE(user.Click("Wash"));
    EXPECT_FALSE(user.IsChecked("Wash"));
    EXPECT_TRUE(user.Failures().empty());
}

TEST_F(SimuserActionsTest, ClicksThatAPersonCannotMake) {
    TestDialog& page = Page();
    // A group box has the window class of a button, so the style, not the class, must decide
    // whether it can be clicked.
    Add(page.hwnd, kButtonClass, "Limits", 1, win::BS_GROUPBOX);
    const auto run = Add(page.hwnd, kButtonClass, "Run", 2);
    win::EnableWindow(run, false);

    EXPECT_FALSE(user.Click("Limits"));
    EXPECT_FALSE(user.Click("Run"));
    // Covers the whole page, not one id: neither refused click may leave a trace with the program.
    EXPECT_TRUE(page.notices.empty());
    EXPECT_EQ(user.Failures(),
              (std::vector<std::string>{"cannot click \"Limits\": it is a group box, not a push "
                                        "button, radio button, check box or lamp",
                                        "cannot click \"Run\": it is disabled"}));
}

TEST_F(SimuserActionsTest, ChoosingItemsByExactTextOrPosition) {
    TestDialog& page = Page();
    Add(page.hwnd, kStaticClass, "Mode", -1);
    const auto combo = Add(page.hwnd, win::kComboBoxClass, "", 1, win::CBS_DROPDOWNLIST);
    Add(page.hwnd, kStaticClass, "Solvent", -1);
    const auto list = Add(page.hwnd, win::kListBoxClass, "", 2);
    // "Low" and "low" differ only in case. A search ignoring case would stop at position 0, while
    // the exact one has to reach position 1.
    for (const char* item : {"Low", "low", "High"}) {
        win::GetControlAs<win::ComboBox>(combo)->AddString(item);
        win::GetControlAs<win::ListBox>(list)->AddString(item);
    }

    ASSERT_TRUE(user.Choose("Mode", "low")); // exact, not ignoring case
    EXPECT_EQ(user.Text("Mode"), "low");
    EXPECT_EQ(user.Selection("Mode"), "low");
    // The focus comes first, as a click into the list gives it.
    EXPECT_EQ(page.Codes(1), (std::vector<int>{win::CBN_SETFOCUS, win::CBN_SELCHANGE}));
    // Positions count from 0, so 2 is "High".
    ASSERT_TRUE(user.ChooseIndex("Solvent", 2));
    EXPECT_EQ(user.Selection("Solvent"), "High");
    // The list took the focus, so the combo's notices now end with the loss of it.
    EXPECT_EQ(page.Codes(1),
              (std::vector<int>{win::CBN_SETFOCUS, win::CBN_SELCHANGE, win::CBN_KILLFOCUS}));
    EXPECT_EQ(page.Codes(2), (std::vector<int>{win::LBN_SETFOCUS, win::LBN_SELCHANGE}));
    EXPECT_EQ(user.Items("Solvent"), (std::vector<std::string>{"Low", "low", "High"}));
    EXPECT_TRUE(user.Failures().empty());

    EXPECT_FALSE(user.Choose("Mode", "Medium"));
    // Position 3 is one past the end of three items. Neither failed choice may disturb the current
    // "low".
    EXPECT_FALSE(user.ChooseIndex("Mode", 3));
    EXPECT_EQ(user.Text("Mode"), "low");
    EXPECT_EQ(user.Failures(),
              (std::vector<std::string>{
                  "\"Mode\" has no item \"Medium\" (items: \"Low\" | \"low\" | \"High\")",
                  "\"Mode\" has no item at position 3 (it has 3 items)"}));
}

TEST_F(SimuserActionsTest, SelectingARowAndReadingTheGrid) {
    TestDialog& page = Page();
    Add(page.hwnd, kStaticClass, "Gradient", -1);
    const auto grid =
        Add(page.hwnd, win::kListViewClass, "", 9, win::LVS_REPORT | win::LVS_SINGLESEL);
    auto* view = win::GetControlAs<win::ListView>(grid);
    view->InsertColumn(0, "Time", 40);
    view->InsertColumn(1, "%B", 40);
    for (int row = 0; row < 3; ++row) {
        view->InsertItem(row, std::to_string(row * 5) + ".0");
        view->SetItemText(row, 1, std::to_string(row * 10));
    }
    // Row 0 is selected by the program, so that the user's choice has a selection to take away.
    view->SetItemState(0, win::LVIS_SELECTED, win::LVIS_SELECTED);
    // The program's own selection has sent a notice too; clearing it leaves those caused by the
    // user.
    page.notices.clear();

    ASSERT_TRUE(user.SelectRow("Gradient", 2));
    EXPECT_EQ(user.SelectedRow("Gradient"), 2);
    // For a grid the selection reads as the row number in text form, not as the contents of a
    // cell.
    EXPECT_EQ(user.Selection("Gradient"), "2");
    // One notice for the row that lost the selection, one for the new one.
    EXPECT_EQ(page.NotifyCodes(9), (std::vector<int>{static_cast<int>(win::LVN_ITEMCHANGED),
                                                     static_cast<int>(win::LVN_ITEMCHANGED)}));
    EXPECT_EQ(user.RowCount("Gradient"), 3);
    EXPECT_EQ(user.Columns("Gradient"), (std::vector<std::string>{"Time", "%B"}));
    // Row 2 holds 2 * 10 in its second column.
    EXPECT_EQ(user.Cell("Gradient", 2, 1), "20");
    EXPECT_TRUE(user.Failures().empty());

    EXPECT_FALSE(user.SelectRow("Gradient", 3));
    // A cell outside the grid reads as empty text, and the added failure line tells it from a cell
    // that really is empty. Column 2 is past the last of the two columns.
    EXPECT_EQ(user.Cell("Gradient", 0, 2), "");
    EXPECT_EQ(user.Failures(),
              (std::vector<std::string>{
                  "\"Gradient\" has no row 3 (it has 3 rows)",
                  "\"Gradient\" has no cell at row 0, column 2 (it has 3 rows and 2 columns)"}));
}

TEST_F(SimuserActionsTest, ATabChangeTheParentVetoesIsReportedUnlessItSaidWhy) {
    TestDialog& page = Page();
    const auto tab = Add(page.hwnd, win::kTabControlClass, "", 3);
    auto* tabs = win::GetControlAs<win::TabControl>(tab);
    for (const char* caption : {"&Pump", "Gradient", "Events"}) {
        tabs->InsertItem(tabs->GetItemCount(), caption);
    }
    tabs->SetCurSel(0);
    // The reaction below holds this by reference, so assigning a new value changes how the page
    // answers from the next step on.
    enum class Veto { None, Silent, WithBox } veto = Veto::None;
    page.react = [&](const Notice& n) -> std::optional<win::LRESULT> {
        // Other notices, and this one while no veto is set, get no answer here and are left to
        // their normal handling.
        if (n.msg != win::WM_NOTIFY || n.code != static_cast<int>(win::TCN_SELCHANGING) ||
            veto == Veto::None) {
            return std::nullopt;
        }
        if (veto == Veto::WithBox) {
            win::MessageBox(page.hwnd, "Enter a flow between 0 and 10.", "Pump");
        }
        // A nonzero result to TCN_SELCHANGING keeps the current tab.
        return 1;
    };

    ASSERT_TRUE(user.SelectTab("tab:1", "Gradient"));
    // The question comes before the switch and the report after it; a refused switch would end
    // with the first.
    EXPECT_EQ(page.NotifyCodes(3), (std::vector<int>{static_cast<int>(win::TCN_SELCHANGING),
                                                     static_cast<int>(win::TCN_SELCHANGE)}));
    EXPECT_EQ(user.Tabs("tab:1"), (std::vector<std::string>{"&Pump", "Gradient", "Events"}));

    veto = Veto::Silent;
    EXPECT_FALSE(user.SelectTab("tab:1", "Pump")); // '&' ignored
    EXPECT_EQ(user.Selection("tab:1"), "Gradient");
    EXPECT_EQ(user.Failures(),
              (std::vector<std::string>{"switching \"tab:1\" to the tab \"&Pump\" was refused"}));

    user.ClearFailures();
    veto = Veto::WithBox;
    // Announced beforehand, because the box comes up and is answered while the tab is being
    // selected.
    user.ExpectBox("Enter a flow between 0 and 10.");
    EXPECT_FALSE(user.SelectTabIndex("tab:1", 2));
    EXPECT_EQ(user.Selection("tab:1"), "Gradient");
    // The box has already told the person why, so the refusal returns false without a failure line
    // of its own.
    EXPECT_TRUE(user.Failures().empty());
    EXPECT_EQ(user.Boxes().size(), 1u);

    EXPECT_FALSE(user.SelectTab("tab:1", "Detector"));
    EXPECT_EQ(user.Failures(),
              (std::vector<std::string>{"\"tab:1\" has no tab \"Detector\" (tabs: \"&Pump\" | "
                                        "\"Gradient\" | \"Events\")"}));
}

TEST_F(SimuserActionsTest, ABoxWhenTheFocusLeavesAFieldStopsTheClick) {
    TestDialog& page = Page();
    Add(page.hwnd, kStaticClass, "Flow", -1);
    const auto flow = Add(page.hwnd, kEditClass, "", 1);
    Add(page.hwnd, kButtonClass, "Apply", 2);
    // The field rejects its value on leaving and keeps the focus.
    page.react = [&](const Notice& n) -> std::optional<win::LRESULT> {
        // The test for "x" is what lets the second attempt through: with "1" in the field the
        // focus may leave.
        if (n.id == 1 && n.code == win::EN_KILLFOCUS && win::GetWindowText(flow) == "x") {
            win::MessageBox(page.hwnd, "Not a number.", "Pump");
            // Comes after the box, so that the field has the focus again once the person has
            // answered.
            win::SetFocus(flow);
        }
        return std::nullopt;
    };
    ASSERT_TRUE(user.Type("Flow", "x"));
    user.ExpectBox("Not a number.");

    // The focus leaves the field before the button is pressed. The box appears at that point, so
    // Apply never receives its click.
    EXPECT_FALSE(user.Click("Apply"));
    EXPECT_TRUE(page.Codes(2).empty());
    EXPECT_TRUE(user.Failures().empty());
    EXPECT_EQ(win::GetFocus(), flow);

    // With a good value the click goes through.
    ASSERT_TRUE(user.Type("Flow", "1"));
    ASSERT_TRUE(user.Click("Apply"));
    EXPECT_EQ(page.Codes(2), std::vector<int>{win::BN_CLICKED});
    EXPECT_TRUE(user.VerifyAllDone());
}

TEST_F(SimuserActionsTest, EnterAndEscapeGoToTheDialogAroundTheFocus) {
    TestDialog& page = Page();
    Add(page.hwnd, kButtonClass, "Run", 5, win::BS_DEFPUSHBUTTON);
    // The default button belongs to the page, not to this panel, so Enter has to climb from the
    // panel to reach it.
    TestDialog& panel = Dialog("", page.hwnd);
    Add(panel.hwnd, kStaticClass, "Flow", -1);
    Add(panel.hwnd, kEditClass, "", 1);
    Add(panel.hwnd, kStaticClass, "Note", -1);
    // Both styles are given: ES_MULTILINE allows several lines, and ES_WANTRETURN claims Enter for
    // the text instead of the default button.
    const auto note = Add(panel.hwnd, kEditClass, "a", 2, win::ES_MULTILINE | win::ES_WANTRETURN);

    // From a field of a child panel the key reaches the dialog around it.
    ASSERT_TRUE(user.Type("Flow", "1"));
    ASSERT_TRUE(user.PressEnter());
    EXPECT_EQ(page.Codes(5), std::vector<int>{win::BN_CLICKED});
    ASSERT_TRUE(user.PressEscape());
    // The page has no Cancel button, yet the command arrives with IDCANCEL as if one had been
    // clicked.
    EXPECT_EQ(page.Codes(win::IDCANCEL), std::vector<int>{win::BN_CLICKED});

    // A multi-line edit that wants returns takes Enter as a line break.
    ASSERT_TRUE(user.Type("Note", "a"));
    ASSERT_TRUE(user.PressEnter());
    EXPECT_EQ(win::GetWindowText(note), "a\r\n");
    // Still the one click from the first Enter; a second would mean that the line break had also
    // pressed Run.
    EXPECT_EQ(page.Codes(5).size(), 1u);
    EXPECT_TRUE(user.Failures().empty());
}

} // namespace
} // namespace simuser::test
