/*
 * Gives index-checked access to the columns of one layout, which are held by value, so a pointer
 * from GetColumn must not be kept across a call that adds or removes columns.
 */
#include "plugin/bedlayout/BedLayout.h"

#include <utility>

BedLayout::BedLayout(std::string name, std::vector<BedColumn> columns)
    : m_Columns(std::move(columns)), m_strName(std::move(name)) {}

const BedColumn* BedLayout::GetColumn(int index) const {
    return index >= 0 && index < GetColumnCount() ? &m_Columns[static_cast<std::size_t>(index)]
                                                  : nullptr;
}

BedColumn* BedLayout::GetColumn(int index) {
    return index >= 0 && index < GetColumnCount() ? &m_Columns[static_cast<std::size_t>(index)]
                                                  : nullptr;
}

int BedLayout::AddColumn(const BedColumn& column) {
    m_Columns.push_back(column);
    return GetColumnCount() - 1;
}

bool BedLayout::RemoveColumn(int index) {
    if (index < 0 || index >= GetColumnCount()) {
        return false;
    }
    // Later columns move down by one: after removing 1 of 0, 1, 2, the old column 2 answers to
    // index 1.
    m_Columns.erase(m_Columns.begin() + index);
    return true;
}
