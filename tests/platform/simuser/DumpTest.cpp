// The widget dump: the whole tree of the surface, readable.
#include "SimuserTestSupport.h"

#include "platform/win/controls/Button.h"
#include "platform/win/controls/ComboBox.h"
#include "platform/win/controls/Edit.h"
#include "platform/win/controls/ListView.h"
#include "platform/win/controls/TabControl.h"

namespace simuser::test {
namespace {

// Builds one page that mixes a label, edits, a combo box, a nested panel, a check box, a report
// list, a tab control and a default button, then compares the complete dump with one exact string.
// The order in which the controls are created sets both the order of the lines and the number
// after each kind, so the setup and the expected text have to change together.
class SimuserDumpTest : public SimuserTest {};

TEST_F(SimuserDumpTest, ShowsKindsPlacesStatesAndContent) {
    TestDialog& page = Page("Pump");
    // The dump prints a caption as it is stored, with its '&', although target lookup ignores that
    // mark.
    Add(page.hwnd, win::kStaticClass, "&Flow:", -1);
    const auto flow = Add(page.hwnd, win::kEditClass, "1.5", 10, win::ES_NUMBER);
    win::GetControlAs<win::Edit>(flow)->SetLimitText(4);
    // The line break and the quotes make the dump escape its strings, which keeps a multi-line
    // edit on a single line of output.
    const auto note =
        Add(page.hwnd, win::kEditClass, "a\r\n\"b\"", 11, win::ES_MULTILINE | win::ES_READONLY);
    win::EnableWindow(note, false);
    const auto mode = Add(page.hwnd, win::kComboBoxClass, "", 12, win::CBS_DROPDOWNLIST);
    win::GetControlAs<win::ComboBox>(mode)->AddString("Low");
    win::GetControlAs<win::ComboBox>(mode)->AddString("High");
    // The index counts from 0, so 1 picks "High", which the dump then shows both as the control's
    // text and after "selected:".
    win::GetControlAs<win::ComboBox>(mode)->SetCurSel(1);
    // Created without an id, so the panel appears as #0, and its children are indented one step
    // further.
    TestDialog& panel = Dialog("", page.hwnd);
    const auto wash = Add(panel.hwnd, win::kButtonClass, "Wash", 13, win::BS_AUTOCHECKBOX);
    win::GetControlAs<win::Button>(wash)->SetCheck(win::BST_CHECKED);
    const auto grid = Add(panel.hwnd, win::kListViewClass, "", 14, win::LVS_REPORT);
    auto* view = win::GetControlAs<win::ListView>(grid);
    view->InsertColumn(0, "Time", 40);
    view->InsertColumn(1, "%B", 40);
    view->InsertItem(0, "0.0");
    view->SetItemText(0, 1, "5");
    view->InsertItem(1, "2.0");
    // Item 1 is "row 2" in the dump, which counts rows from 1. Its second cell was never set and
    // shows as "".
    view->SetItemState(1, win::LVIS_SELECTED, win::LVIS_SELECTED);
    const auto tab = Add(page.hwnd, win::kTabControlClass, "", 15);
    win::GetControlAs<win::TabControl>(tab)->InsertItem(0, "A");
    win::GetControlAs<win::TabControl>(tab)->InsertItem(1, "B");
    // A hidden control still gets its line, marked [hidden], tabs included.
    win::ShowWindow(tab, false);
    const auto ok = Add(page.hwnd, win::kButtonClass, "OK", 1, win::BS_DEFPUSHBUTTON);
    // [focus] comes from this call, while [default] comes from the button's style.
    win::SetFocus(ok);

    EXPECT_EQ(user.Dump(), "Dialog \"Pump\"\n"
                           "  static:1 #-1 \"&Flow:\"\n"
                           "  edit:1 #10 \"1.5\" [digits, limit 4]\n"
                           "  edit:2 #11 \"a\\r\\n\\\"b\\\"\" [disabled, read-only, multi-line]\n"
                           "  combo:1 #12 \"High\" items: \"Low\" | \"High\" selected: \"High\"\n"
                           "  panel #0 \"\" [panel]\n"
                           "    check:1 #13 \"Wash\" [checked]\n"
                           "    grid:1 #14 \"\" columns: \"Time\" | \"%B\"\n"
                           "      row 1: \"0.0\" | \"5\"\n"
                           "      row 2: \"2.0\" | \"\" [selected]\n"
                           "  tab:1 #15 \"\" [hidden] tabs: \"A\" | \"B\"\n"
                           "  button:1 #1 \"OK\" [focus, default]\n");
}

} // namespace
} // namespace simuser::test
