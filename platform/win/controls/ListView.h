// The report-view list control: columns, rows of cells, item data and
// single selection. Every change of a row's selection, whether a program or
// a person made it, sends LVN_ITEMCHANGED to the parent; a person's drag
// sends LVN_BEGINDRAG.
#pragma once

#include "platform/win/Control.h"

#include <optional>
#include <string>
#include <vector>

namespace win {

class ListView final : public Control {
public:
    explicit ListView(HWND hwnd) : Control(hwnd) {}

    int InsertColumn(int index, const std::string& heading, int width);
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    std::vector<std::string> ColumnHeadings() const;
    bool DeleteColumn(int index);

    // Inserts a row with the first cell's text at index (clamped to the
    // row count); returns the index.
    int InsertItem(int index, const std::string& text);
    bool SetItemText(int row, int column, const std::string& text);
    std::string GetItemText(int row, int column) const;
    bool DeleteItem(int row);
    void DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(m_rows.size()); }
    bool SetItemData(int row, LPARAM data);
    LPARAM GetItemData(int row) const;

    // Selection state of one row. Selecting a row of a single-selection
    // list first deselects the others; each row whose state changes
    // notifies the parent.
    bool SetItemState(int row, UINT state, UINT mask);
    UINT GetItemState(int row, UINT mask) const;
    // The first selected row after `start` (-1: from the top), or -1.
    int GetNextSelected(int start = -1) const;
    std::vector<int> SelectedRows() const;

    // A person clicks a row: it becomes the only selected row.
    bool ClickRow(int row);
    // A person drags inside the list by (dx, dy) pixels and lets go: the
    // parent gets LVN_BEGINDRAG with the distance. Nothing else changes.
    void Drag(int dx, int dy);

private:
    struct Row {
        std::vector<std::string> cells;
        LPARAM data = 0;
        UINT state = 0;
    };
    struct Column {
        std::string heading;
        int width = 0;
    };
    void NotifyItemChanged(int row, UINT oldState, UINT newState);
    bool SingleSelection() const;

    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
};

} // namespace win
