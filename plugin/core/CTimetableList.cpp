/*
 * Keeps a report list in step with a page's table by holding one invariant: row i stands for table
 * entry i and stores i as its item data. Rebuild fills the list from nothing, InsertRow and
 * DeleteRow follow single edits and renumber afterwards, and DeleteSelected takes the entry out of
 * the table before its row goes. The rule given at construction decides which entry may be deleted
 * and when the two buttons are enabled. Where the list has no window, these methods return early
 * with a neutral answer.
 */
#include "plugin/core/CTimetableList.h"

#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"
#include "platform/win/Messages.h"

CTimetableList::CTimetableList(CGenericPropertyPage& page, afx::CListCtrl& list, int deleteId,
                               int clearId, Rule rule)
    : m_page(page), m_list(list), m_nDeleteId(deleteId), m_nClearId(clearId), m_rule(rule) {}

bool CTimetableList::Rebuild(int count, const FillRow& fill) {
    if (!m_list.HasWindow()) {
        return false;
    }
    m_list.DeleteAllItems();
    for (int row = 0; row < count; ++row) {
        m_list.InsertItem(row, {});
        fill(row);
        m_list.SetItemData(row, row);
    }
    UpdateButtons();
    return true;
}

void CTimetableList::InsertRow(int index, const FillRow& fill) {
    if (!m_list.HasWindow()) {
        return;
    }
    // Rows are renumbered before the fill, so the page's function already sees item data that
    // matches the row indexes.
    const int row = m_list.InsertItem(index, {});
    RenumberRows();
    fill(row >= 0 ? row : index);
    m_page.SetModified(); // an edit of the page not stored yet
}

bool CTimetableList::DeleteRow(int row) {
    if (!m_list.HasWindow() || !m_list.DeleteItem(row)) {
        return false;
    }
    RenumberRows();
    m_page.SetModified();
    return true;
}

int CTimetableList::DeleteSelected(const std::function<bool()>& readForm,
                                   const std::function<bool(int index)>& deleteEntry) {
    const int row = GetSelectedRow();
    const int index = GetEntryIndex(row);
    // An index of -1 covers both no selection and no window, because GetEntryIndex passes on what
    // GetSelectedRow found.
    if (index < 0 || (m_rule == Rule::FirstEntryStays && index == 0)) {
        return -1;
    }
    if (!readForm() || !deleteEntry(index)) {
        return -1;
    }
    DeleteRow(row);
    UpdateButtons();
    return row;
}

void CTimetableList::RenumberRows() {
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        m_list.SetItemData(row, row);
    }
}

void CTimetableList::SetCells(int row, const std::vector<std::string>& cells) {
    int column = 0;
    for (const std::string& cell : cells) {
        m_list.SetItemText(row, column++, cell);
    }
}

void CTimetableList::SelectRow(int row) {
    if (!m_list.HasWindow()) {
        return;
    }
    // Other rows lose their selection before the wanted row gains it, so the last change the list
    // reports is the row chosen. A page that shows the item of each report would otherwise end on
    // the wrong entry.
    for (int other = m_list.GetNextSelectedItem(); other >= 0;
         other = m_list.GetNextSelectedItem(other)) {
        if (other != row) {
            m_list.SetItemState(other, 0, win::LVIS_SELECTED);
        }
    }
    if (row >= 0 && row < m_list.GetItemCount()) {
        m_list.SetItemState(row, win::LVIS_SELECTED, win::LVIS_SELECTED);
    }
}

int CTimetableList::GetSelectedRow() const {
    return m_list.HasWindow() ? m_list.GetNextSelectedItem() : -1;
}

int CTimetableList::GetRowCount() const {
    return m_list.HasWindow() ? m_list.GetItemCount() : 0;
}

int CTimetableList::GetEntryIndex(int row) const {
    if (!m_list.HasWindow() || row < 0 || row >= m_list.GetItemCount()) {
        return -1;
    }
    return static_cast<int>(m_list.GetItemData(row));
}

void CTimetableList::UpdateButtons() {
    if (!m_list.HasWindow()) {
        return;
    }
    const int rows = m_list.GetItemCount();
    const int selected = m_list.GetNextSelectedItem();
    if (m_rule == Rule::FirstEntryStays) {
        m_page.EnableControl(rows != 1, m_nClearId);
        m_page.EnableControl(selected != 0, m_nDeleteId);
    } else {
        m_page.EnableControl(rows > 0, m_nClearId);
        m_page.EnableControl(selected >= 0, m_nDeleteId);
    }
}
