/*
 * Finds a list entry by name in three passes, from the strictest match to the loosest, and selects
 * it or reads the selected text.
 */
#include "plugin/bedlayout/ListEntrySelection.h"

int FindListEntry(const afx::CItemListWnd& list, const std::string& name, bool allowPrefix) {
    if (name.empty()) {
        return -1;
    }
    // The case-sensitive pass comes first because FindStringExact ignores case: with "PLATE"
    // listed before "Plate", it alone would answer the wrong entry for "Plate".
    for (int i = 0; i < list.GetCount(); ++i) {
        if (list.GetText(i) == name) {
            return i;
        }
    }
    const int exact = list.FindStringExact(-1, name);
    if (exact >= 0 || !allowPrefix) {
        return exact;
    }
    return list.FindString(-1, name);
}

int SelectListEntry(afx::CItemListWnd& list, const std::string& name, bool allowPrefix) {
    const int index = FindListEntry(list, name, allowPrefix);
    if (index >= 0) {
        list.SetCurSel(index);
    }
    return index;
}

std::string SelectedListText(const afx::CItemListWnd& list) {
    const int selected = list.GetCurSel();
    return selected >= 0 ? list.GetText(selected) : std::string();
}
