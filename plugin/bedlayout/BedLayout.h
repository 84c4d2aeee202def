// A named bed layout: the columns of the autosampler bed with the plate of
// every position. Indexes count from 0; an index out of range finds nothing
// and changes nothing.
#pragma once

#include "plugin/bedlayout/BedColumn.h"

#include <string>
#include <vector>

class BedLayout {
public:
    BedLayout() = default;
    BedLayout(std::string name, std::vector<BedColumn> columns);

    const std::string& GetName() const { return m_strName; }
    void SetName(const std::string& name) { m_strName = name; }

    int GetColumnCount() const { return static_cast<int>(m_Columns.size()); }
    // nullptr when the index is out of range.
    const BedColumn* GetColumn(int index) const;
    BedColumn* GetColumn(int index);
    const std::vector<BedColumn>& GetColumns() const { return m_Columns; }

    // Appends a column and answers its index.
    int AddColumn(const BedColumn& column);
    // False when the index is out of range.
    bool RemoveColumn(int index);
    void RemoveAllColumns() { m_Columns.clear(); }

    friend bool operator==(const BedLayout&, const BedLayout&) = default;

private:
    std::vector<BedColumn> m_Columns;
    std::string m_strName;
};
