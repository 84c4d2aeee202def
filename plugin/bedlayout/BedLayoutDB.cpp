/*
 * Keeps the layouts in list order, finds them by index or name, and prunes the list before a save.
 * Removal shifts the later layouts down, so indexes and GetLayout pointers must not be kept across
 * an add or a removal. CleanUp works from the inside out, positions before columns before layouts,
 * and then uses FindLayout to drop repeated names.
 */
#include "plugin/bedlayout/BedLayoutDB.h"

#include "platform/base/AsciiCase.h"
#include "plugin/bedlayout/LayoutIndexFile.h"

const BedLayout* BedLayoutDB::GetLayout(int index) const {
    return index >= 0 && index < GetLayoutCount() ? &m_Layouts[static_cast<std::size_t>(index)]
                                                  : nullptr;
}

BedLayout* BedLayoutDB::GetLayout(int index) {
    return index >= 0 && index < GetLayoutCount() ? &m_Layouts[static_cast<std::size_t>(index)]
                                                  : nullptr;
}

int BedLayoutDB::AddLayout(const BedLayout& layout) {
    m_Layouts.push_back(layout);
    return GetLayoutCount() - 1;
}

bool BedLayoutDB::SetLayout(int index, const BedLayout& layout) {
    BedLayout* target = GetLayout(index);
    if (target == nullptr) {
        return false;
    }
    *target = layout;
    return true;
}

bool BedLayoutDB::RemoveLayout(int index) {
    if (index < 0 || index >= GetLayoutCount()) {
        return false;
    }
    m_Layouts.erase(m_Layouts.begin() + index);
    return true;
}

int BedLayoutDB::FindLayout(const std::string& name, bool ignoreCase, int start) const {
    if (start < 0 || start >= GetLayoutCount()) {
        start = 0;
    }
    for (int i = start; i < GetLayoutCount(); ++i) {
        const std::string& candidate = m_Layouts[static_cast<std::size_t>(i)].GetName();
        if (ignoreCase ? base::EqualsIgnoreCase(candidate, name) : candidate == name) {
            return i;
        }
    }
    return -1;
}

int BedLayoutDB::CleanUp(bool ignoreCase) {
    // All three loops run backwards, because an erase shifts only the entries behind it, and those
    // have been visited already.
    for (int i = GetLayoutCount() - 1; i >= 0; --i) {
        BedLayout& layout = m_Layouts[static_cast<std::size_t>(i)];
        for (int c = layout.GetColumnCount() - 1; c >= 0; --c) {
            BedColumn& column = *layout.GetColumn(c);
            for (int p = column.GetPositionCount() - 1; p >= 0; --p) {
                if (column.GetPosition(p)->GetPlateName().empty()) {
                    column.RemovePosition(p);
                }
            }
            // Counted after the pruning, so a column whose positions all lacked a plate name goes
            // too, and may in turn leave its layout without columns.
            if (column.GetPositionCount() == 0) {
                layout.RemoveColumn(c);
            }
        }
        if (layout.GetColumnCount() == 0 || !IsStorableLayoutName(layout.GetName())) {
            RemoveLayout(i);
        }
    }
    for (int i = 0; i < GetLayoutCount(); ++i) {
        const std::string name = m_Layouts[static_cast<std::size_t>(i)].GetName();
        // FindLayout starts again from 0 when i is the last index, so only a
        // later match is a duplicate.
        for (int j = FindLayout(name, ignoreCase, i + 1); j > i;
             j = FindLayout(name, ignoreCase, i + 1)) {
            // With the names A, B, a and case ignored, i = 0 finds 2 and removes it; the next
            // search from 1 gives -1 and ends the loop.
            RemoveLayout(j);
        }
    }
    return GetLayoutCount();
}
