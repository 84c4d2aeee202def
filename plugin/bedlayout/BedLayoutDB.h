// The bed layouts being edited: an ordered list of named layouts, held in
// memory for one bed layout edit. Copying copies every layout with its
// columns, positions, names and flags. Indexes count from 0; an index out of
// range finds nothing and changes nothing.
#pragma once

#include "plugin/bedlayout/BedLayout.h"

#include <string>
#include <vector>

class BedLayoutDB {
public:
    int GetLayoutCount() const { return static_cast<int>(m_Layouts.size()); }
    // nullptr when the index is out of range.
    const BedLayout* GetLayout(int index) const;
    BedLayout* GetLayout(int index);
    const std::vector<BedLayout>& GetLayouts() const { return m_Layouts; }

    // Appends a copy of the layout and answers its index.
    int AddLayout(const BedLayout& layout);
    // False when the index is out of range.
    bool SetLayout(int index, const BedLayout& layout);
    bool RemoveLayout(int index);
    void RemoveAllLayouts() { m_Layouts.clear(); }

    // The index of the first layout at or after `start` whose name equals
    // `name` (ASCII letters compared in upper case when ignoring case), -1
    // when none. A start below 0 or past the last layout counts as 0.
    int FindLayout(const std::string& name, bool ignoreCase, int start) const;

    // Removes what cannot be stored before a save: positions without a plate
    // name, columns left without positions, layouts left without columns or
    // whose name cannot be stored (IsStorableLayoutName); then, of layouts
    // with equal names, every one after the first. Answers the number of
    // layouts left.
    int CleanUp(bool ignoreCase);

    friend bool operator==(const BedLayoutDB&, const BedLayoutDB&) = default;

private:
    std::vector<BedLayout> m_Layouts;
};
