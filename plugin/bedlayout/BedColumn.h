// One column of an autosampler bed: its positions, in row order. Indexes
// count from 0; an index out of range finds nothing and changes nothing.
#pragma once

#include "plugin/bedlayout/BedPosDesc.h"

#include <vector>

class BedColumn {
public:
    BedColumn() = default;
    explicit BedColumn(std::vector<BedPosDesc> positions);

    int GetPositionCount() const { return static_cast<int>(m_Positions.size()); }
    // nullptr when the index is out of range.
    const BedPosDesc* GetPosition(int index) const;
    BedPosDesc* GetPosition(int index);
    const std::vector<BedPosDesc>& GetPositions() const { return m_Positions; }

    // Appends a position and answers its index.
    int AddPosition(const BedPosDesc& position);
    // False when the index is out of range.
    bool RemovePosition(int index);
    void RemoveAllPositions() { m_Positions.clear(); }

    friend bool operator==(const BedColumn&, const BedColumn&) = default;

private:
    std::vector<BedPosDesc> m_Positions;
};
