// What the simulated user reads off the screen: texts, states, items,
// selections, rows, cells and tabs.
#include "platform/simuser/ControlKind.h"
#include "platform/simuser/SimulatedUser.h"
#include "platform/simuser/SurfaceDump.h"
#include "platform/simuser/Visibility.h"
#include "platform/win/Window.h"
#include "platform/win/controls/Button.h"
#include "platform/win/controls/ComboBox.h"
#include "platform/win/controls/ListView.h"
#include "platform/win/controls/TabControl.h"

namespace simuser {
namespace {

// Push buttons share the Button class, so the kind has to decide. Otherwise IsChecked on a push
// button would read false instead of reporting the wrong target.
bool IsCheckable(win::HWND hwnd) {
    const ControlKind kind = KindOf(hwnd);
    return kind == ControlKind::Radio || kind == ControlKind::Check;
}
// The actions have their own copies of this test and the next two; keep them in step, or a control
// could be readable but not usable.
bool IsItemList(win::HWND hwnd) {
    return win::GetControlAs<win::ItemListControl>(hwnd) != nullptr;
}
bool IsGrid(win::HWND hwnd) {
    return KindOf(hwnd) == ControlKind::Grid;
}
bool IsTab(win::HWND hwnd) {
    return KindOf(hwnd) == ControlKind::Tab;
}
// Lists the kinds that Selection has a branch for. A kind added here without a branch there would
// read as nothing selected.
bool HasSelection(win::HWND hwnd) {
    return IsItemList(hwnd) || IsGrid(hwnd) || IsTab(hwnd);
}

} // namespace

// The counterpart of Reach for reads. It moves no focus and does not refuse disabled or hidden
// controls, since their contents can be read too. A null `accepts` takes any control. Callers get
// kNoWindow after a mismatch and rely on the cast that follows giving a null pointer.
win::HWND SimulatedUser::ReadTarget(const std::string& target, std::string_view what,
                                    bool (*accepts)(win::HWND), std::string_view wanted) {
    const win::HWND control = Lookup(target, CurrentPlace());
    if (control && accepts != nullptr && !accepts(control)) {
        Fail("cannot read " + std::string(what) + " of " + Quoted(target) + ": it is " +
             std::string(KindPhrase(KindOf(control))) + ", not " + std::string(wanted));
        return win::kNoWindow;
    }
    return control;
}

std::string SimulatedUser::Text(const std::string& target) {
    const win::HWND control = ReadTarget(target, "the text", nullptr, "");
    return control ? win::GetWindowText(control) : std::string();
}

// Asks about the control alone, whereas Reach also looks at the windows around it. True is
// therefore no promise that an action will be accepted.
bool SimulatedUser::IsEnabled(const std::string& target) {
    const win::HWND control = ReadTarget(target, "the state", nullptr, "");
    return control && win::IsWindowEnabled(control);
}

// Uses the same test as Reach, so where this is false an action is refused as hidden.
bool SimulatedUser::IsVisible(const std::string& target) {
    const win::HWND control = ReadTarget(target, "the state", nullptr, "");
    return control && SeenByPerson(control);
}

bool SimulatedUser::IsChecked(const std::string& target) {
    const win::HWND control =
        ReadTarget(target, "the check", IsCheckable, "a radio button or check box");
    const auto* button = win::GetControlAs<win::Button>(control);
    // Any check state other than BST_CHECKED reads as false.
    return button != nullptr && button->GetCheck() == win::BST_CHECKED;
}

// An empty result can mean an empty list or a failed lookup; only the reported failures tell them
// apart.
std::vector<std::string> SimulatedUser::Items(const std::string& target) {
    const win::HWND control =
        ReadTarget(target, "the items", IsItemList, "a combo box or list box");
    const auto* list = win::GetControlAs<win::ItemListControl>(control);
    return list != nullptr ? list->Items().Texts() : std::vector<std::string>{};
}

// Tries the three classes in turn. After a failed lookup none of the casts fits, and the result is
// empty.
std::string SimulatedUser::Selection(const std::string& target) {
    const win::HWND control = ReadTarget(target, "the selection", HasSelection,
                                         "a combo box, list box, report list or tab strip");
    if (const auto* list = win::GetControlAs<win::ItemListControl>(control)) {
        // With nothing selected there is no text for the position, which gives an empty string. A
        // selected item whose text is empty reads the same.
        return list->Items().Text(list->GetCurSel()).value_or(std::string());
    }
    if (const auto* tabs = win::GetControlAs<win::TabControl>(control)) {
        return tabs->GetItemText(tabs->GetCurSel()).value_or(std::string());
    }
    const auto* grid = win::GetControlAs<win::ListView>(control);
    const int row = grid != nullptr ? grid->GetNextSelected() : -1;
    // Row 0 gives "0", so it stays distinct from the empty string for no selection.
    return row < 0 ? std::string() : std::to_string(row);
}

// Gives -1 for a failed lookup as well as for no selection.
int SimulatedUser::SelectedRow(const std::string& target) {
    const win::HWND control = ReadTarget(target, "the selected row", IsGrid, "a report list");
    const auto* grid = win::GetControlAs<win::ListView>(control);
    return grid != nullptr ? grid->GetNextSelected() : -1;
}

int SimulatedUser::RowCount(const std::string& target) {
    const win::HWND control = ReadTarget(target, "the rows", IsGrid, "a report list");
    const auto* grid = win::GetControlAs<win::ListView>(control);
    return grid != nullptr ? grid->GetItemCount() : 0;
}

std::string SimulatedUser::Cell(const std::string& target, int row, int column) {
    const win::HWND control = ReadTarget(target, "a cell", IsGrid, "a report list");
    const auto* grid = win::GetControlAs<win::ListView>(control);
    if (grid == nullptr) {
        return {};
    }
    const int rows = grid->GetItemCount();
    const int columns = grid->ColumnCount();
    // With 3 rows and 2 columns the last cell is row 2, column 1. A list without columns has no
    // upper limit for the column, so its rows can still be read; the dump likewise reads column 0
    // of such a list.
    if (row < 0 || row >= rows || column < 0 || (columns > 0 && column >= columns)) {
        Fail(Quoted(target) + " has no cell at row " + std::to_string(row) + ", column " +
             std::to_string(column) + " (it has " + std::to_string(rows) + " rows and " +
             std::to_string(columns) + " columns)");
        return {};
    }
    return grid->GetItemText(row, column);
}

std::vector<std::string> SimulatedUser::Columns(const std::string& target) {
    const win::HWND control = ReadTarget(target, "the columns", IsGrid, "a report list");
    const auto* grid = win::GetControlAs<win::ListView>(control);
    return grid != nullptr ? grid->ColumnHeadings() : std::vector<std::string>{};
}

// Captions come as the tab strip holds them, ampersands included. SelectTab accepts them in that
// form.
std::vector<std::string> SimulatedUser::Tabs(const std::string& target) {
    const win::HWND control = ReadTarget(target, "the tabs", IsTab, "a tab strip");
    const auto* tabs = win::GetControlAs<win::TabControl>(control);
    return tabs != nullptr ? tabs->Captions() : std::vector<std::string>{};
}

} // namespace simuser
