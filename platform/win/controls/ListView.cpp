/*
 * Stores columns and rows in two separate lists and reports selection changes and drags to the
 * parent as WM_NOTIFY. A click goes through SetItemState, which stores a row's new state before it
 * notifies. SendMessage runs the parent's handler before it returns, and that handler may delete
 * rows or destroy the list, so the window and the row count are checked again before further rows
 * are touched.
 */
#include "platform/win/controls/ListView.h"

#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"
#include "platform/win/Window.h"

namespace win {

int ListView::InsertColumn(int index, const std::string& heading, int width) {
    if (index < 0 || index > ColumnCount()) {
        index = ColumnCount();
    }
    m_columns.insert(m_columns.begin() + index, Column{heading, width});
    ContentChanged();
    return index;
}

std::vector<std::string> ListView::ColumnHeadings() const {
    std::vector<std::string> out;
    for (const auto& c : m_columns) {
        out.push_back(c.heading);
    }
    return out;
}

bool ListView::DeleteColumn(int index) {
    if (index < 0 || index >= ColumnCount()) {
        return false;
    }
    m_columns.erase(m_columns.begin() + index);
    ContentChanged();
    return true;
}

int ListView::InsertItem(int index, const std::string& text) {
    // A negative index appends as well; it is not raised to 0. Callers should use the returned
    // index, which is the place really taken.
    if (index < 0 || index > GetItemCount()) {
        index = GetItemCount();
    }
    Row row;
    row.cells.push_back(text);
    m_rows.insert(m_rows.begin() + index, std::move(row));
    ContentChanged();
    return index;
}

bool ListView::SetItemText(int row, int column, const std::string& text) {
    if (row < 0 || row >= GetItemCount() || column < 0) {
        return false;
    }
    auto& cells = m_rows[static_cast<std::size_t>(row)].cells;
    // Rows grow on demand: setting column 3 in a row with one cell makes four cells, with columns
    // 1 and 2 empty. The column is not compared with ColumnCount.
    if (static_cast<std::size_t>(column) >= cells.size()) {
        cells.resize(static_cast<std::size_t>(column) + 1);
    }
    cells[static_cast<std::size_t>(column)] = text;
    ContentChanged();
    return true;
}

std::string ListView::GetItemText(int row, int column) const {
    if (row < 0 || row >= GetItemCount() || column < 0) {
        return {};
    }
    const auto& cells = m_rows[static_cast<std::size_t>(row)].cells;
    // A cell that was never set reads as empty text, which callers can't tell from a bad row or
    // column.
    return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)]
                                                           : std::string();
}

bool ListView::DeleteItem(int row) {
    if (row < 0 || row >= GetItemCount()) {
        return false;
    }
    // The row's data and state go with it, and the rows below move up by one, so indexes kept by a
    // caller must be adjusted.
    m_rows.erase(m_rows.begin() + row);
    ContentChanged();
    return true;
}

void ListView::DeleteAllItems() {
    m_rows.clear();
    ContentChanged();
}

bool ListView::SetItemData(int row, LPARAM data) {
    if (row < 0 || row >= GetItemCount()) {
        return false;
    }
    m_rows[static_cast<std::size_t>(row)].data = data;
    return true;
}

LPARAM ListView::GetItemData(int row) const {
    if (row < 0 || row >= GetItemCount()) {
        return 0;
    }
    return m_rows[static_cast<std::size_t>(row)].data;
}

bool ListView::SingleSelection() const {
    return HasStyle(Handle(), LVS_SINGLESEL);
}

// The row must still exist, since its item data is read here. The structure lives on the stack, so
// the parent may use the pointer only while it handles the message and must copy what it wants to
// keep.
void ListView::NotifyItemChanged(int row, UINT oldState, UINT newState) {
    ListViewNotify notify;
    notify.hdr.from = Handle();
    notify.hdr.idFrom = GetDlgCtrlID(Handle());
    notify.hdr.code = LVN_ITEMCHANGED;
    notify.item = row;
    notify.oldState = oldState;
    notify.newState = newState;
    notify.itemData = GetItemData(row);
    SendMessage(GetParent(Handle()), WM_NOTIFY, static_cast<WPARAM>(notify.hdr.idFrom),
                reinterpret_cast<LPARAM>(&notify));
}

bool ListView::SetItemState(int row, UINT state, UINT mask) {
    if (row < 0 || row >= GetItemCount()) {
        return false;
    }
    const HWND self = Handle();
    // The bit must be set in both mask and state. Clearing a selection or changing just the focus
    // leaves the other rows alone.
    const bool selecting = (mask & LVIS_SELECTED) && (state & LVIS_SELECTED);
    if (selecting && SingleSelection()) {
        for (int other = 0; other < GetItemCount(); ++other) {
            if (other != row && (m_rows[static_cast<std::size_t>(other)].state & LVIS_SELECTED)) {
                const UINT before = m_rows[static_cast<std::size_t>(other)].state;
                // Just the selected bit is cleared, so a focused row keeps its focus. The state is
                // stored before the notification, so a parent that queries the row from its
                // handler sees the new value.
                m_rows[static_cast<std::size_t>(other)].state = before & ~LVIS_SELECTED;
                ContentChanged();
                NotifyItemChanged(other, before, before & ~LVIS_SELECTED);
                // The window test has to come first: once the list is destroyed its members must
                // not be read, which is also why the handle was copied to a local.
                if (!IsWindow(self) || row >= GetItemCount()) {
                    return false; // the parent changed the list meanwhile
                }
            }
        }
    }
    Row& target = m_rows[static_cast<std::size_t>(row)];
    const UINT before = target.state;
    // Bits outside the mask survive: a selected and focused row with state 0 and mask
    // LVIS_SELECTED ends up focused only.
    const UINT after = (before & ~mask) | (state & mask);
    // Setting a state the row already has succeeds without a notification, so repeated calls don't
    // trigger the parent again.
    if (after == before) {
        return true;
    }
    target.state = after;
    ContentChanged();
    NotifyItemChanged(row, before, after);
    return true;
}

UINT ListView::GetItemState(int row, UINT mask) const {
    if (row < 0 || row >= GetItemCount()) {
        return 0;
    }
    return m_rows[static_cast<std::size_t>(row)].state & mask;
}

int ListView::GetNextSelected(int start) const {
    // The search starts below start and does not wrap, which is what lets SelectedRows feed each
    // hit back in and come to an end.
    for (int row = start + 1; row < GetItemCount(); ++row) {
        if (m_rows[static_cast<std::size_t>(row)].state & LVIS_SELECTED) {
            return row;
        }
    }
    return -1;
}

std::vector<int> ListView::SelectedRows() const {
    std::vector<int> out;
    for (int row = GetNextSelected(-1); row >= 0; row = GetNextSelected(row)) {
        out.push_back(row);
    }
    return out;
}

bool ListView::ClickRow(int row) {
    if (row < 0 || row >= GetItemCount()) {
        return false;
    }
    const HWND self = Handle();
    // A click selects only this row, also in a list that allows more.
    for (int other = 0; other < GetItemCount(); ++other) {
        // The old rows are deselected first, so the parent hears of them before the clicked row.
        // The row count is read anew on each pass because a handler may have removed rows.
        if (other != row && GetItemState(other, LVIS_SELECTED)) {
            SetItemState(other, 0, LVIS_SELECTED);
            if (!IsWindow(self)) {
                return false;
            }
        }
    }
    // Handlers may have shortened the list, so the clicked index can be out of range by now.
    // Selection and focus are set in one call and give at most one notification.
    return row < GetItemCount() &&
           SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void ListView::Drag(int dx, int dy) {
    ListViewDragNotify notify;
    notify.hdr.from = Handle();
    notify.hdr.idFrom = GetDlgCtrlID(Handle());
    notify.hdr.code = LVN_BEGINDRAG;
    notify.dx = dx;
    notify.dy = dy;
    SendMessage(GetParent(Handle()), WM_NOTIFY, static_cast<WPARAM>(notify.hdr.idFrom),
                reinterpret_cast<LPARAM>(&notify));
}

} // namespace win
