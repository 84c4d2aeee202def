// Choosing an entry of a list box or combo box by name, as the bed layout
// dialogs do: an entry with exactly that text first (letter case counted,
// then ignored), and, when prefixes are allowed, the first entry that
// begins with the name (ignoring case).
#pragma once

#include "platform/afx/controls/Controls.h"

#include <string>

// The index of the entry for the name, -1 when none. An empty name names
// no entry.
int FindListEntry(const afx::CItemListWnd& list, const std::string& name, bool allowPrefix);

// Selects the entry for the name and answers its index; -1, leaving the
// selection as it was, when there is none.
int SelectListEntry(afx::CItemListWnd& list, const std::string& name, bool allowPrefix);

// The selected entry's text; empty when none is selected.
std::string SelectedListText(const afx::CItemListWnd& list);
