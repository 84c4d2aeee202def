// CTimetableList: the report list of a timetable page (gradient, events,
// first-dimension steps, second-dimension tables) and the rules of its
// ADD, DELETE and CLEAR buttons, kept in one place.
//
// Row i always shows table entry i and carries i as its item data: the
// list is rebuilt from the table, a row is inserted where ADD put a new
// entry, and every insertion or deletion renumbers the rows. What a row
// shows is the page's business: it passes a function that writes the cells
// of one row from the entry of that index.
//
// Two button rules exist. In a table whose first entry stays (a gradient,
// a step table) CLEAR is disabled while the list holds exactly one row and
// DELETE while the first row is selected (also enabled with no selection).
// In a table that may be empty (events) CLEAR needs a row and DELETE a
// selected row.
#pragma once

#include "platform/afx/controls/Controls.h"

#include <functional>
#include <string>
#include <vector>

class CGenericPropertyPage;

class CTimetableList {
public:
    enum class Rule { FirstEntryStays, MayBeEmpty };
    // Writes the cells of the row from the table entry with the same index.
    using FillRow = std::function<void(int row)>;

    CTimetableList(CGenericPropertyPage& page, afx::CListCtrl& list, int deleteId, int clearId,
                   Rule rule);

    // Every row goes, then one row per entry (count of them), each filled
    // and numbered; the buttons follow. False when the list has no window.
    bool Rebuild(int count, const FillRow& fill);
    // A new entry went in at the index: an empty row is put there, the rows
    // are renumbered and the new one filled. Inserting and deleting a row
    // mark the page modified (an edit not stored yet).
    void InsertRow(int index, const FillRow& fill);
    // Deletes the row and renumbers the others; false when there is none.
    bool DeleteRow(int row);
    // DELETE: the entry the selected row stands for goes (never the first
    // one where it stays). The page's form is read first, so that a field
    // that does not read deletes nothing; deleteEntry takes the entry out
    // of the table and answers false when the table refused. Then the row
    // goes and the buttons follow. The deleted row, or -1.
    int DeleteSelected(const std::function<bool()>& readForm,
                       const std::function<bool(int index)>& deleteEntry);
    // Every row's item data becomes its index.
    void RenumberRows();
    // Writes the cells of a row, from the first column on.
    void SetCells(int row, const std::vector<std::string>& cells);
    // Selects the one row (and only it), as a person's click would; no
    // selection for an index outside the list.
    void SelectRow(int row);

    // The first selected row, or -1.
    int GetSelectedRow() const;
    int GetRowCount() const;
    // The table index a row stands for (its item data), or -1.
    int GetEntryIndex(int row) const;

    // Enables DELETE and CLEAR by the rule.
    void UpdateButtons();

private:
    CGenericPropertyPage& m_page;
    afx::CListCtrl& m_list;
    int m_nDeleteId;
    int m_nClearId;
    Rule m_rule;
};
