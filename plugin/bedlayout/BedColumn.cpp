/*
 * Keeps a column's positions in a vector and checks indexes before using them. Pointers from
 * GetPosition point into that vector, so adding or removing a position can invalidate them.
 */
#include "plugin/bedlayout/BedColumn.h"

#include <utility>

BedColumn::BedColumn(std::vector<BedPosDesc> positions) : m_Positions(std::move(positions)) {}

const BedPosDesc* BedColumn::GetPosition(int index) const {
    // The range is tested while the index is still signed; cast first, -1 would become a huge
    // number.
    return index >= 0 && index < GetPositionCount() ? &m_Positions[static_cast<std::size_t>(index)]
                                                    : nullptr;
}

BedPosDesc* BedColumn::GetPosition(int index) {
    return index >= 0 && index < GetPositionCount() ? &m_Positions[static_cast<std::size_t>(index)]
                                                    : nullptr;
}

int BedColumn::AddPosition(const BedPosDesc& position) {
    m_Positions.push_back(position);
    return GetPositionCount() - 1;
}

bool BedColumn::RemovePosition(int index) {
    if (index < 0 || index >= GetPositionCount()) {
        return false;
    }
    // Later positions move up: after removing index 1 of four, the former 2 and 3 are 1 and 2.
    m_Positions.erase(m_Positions.begin() + index);
    return true;
}
