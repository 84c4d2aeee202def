// Drop-down list combo box and list box: a list of texts with item data and
// at most one selected item. Both share ItemList.
#pragma once

#include "platform/win/Control.h"

#include <optional>
#include <string>
#include <vector>

namespace win {

inline constexpr int CB_ERR = -1;
inline constexpr int LB_ERR = -1;

// The items of a combo box or list box. Indices count from 0; -1 is "none".
class ItemList {
public:
    explicit ItemList(bool sorted) : m_sorted(sorted) {}

    // Appends, or inserts at its sorted place (ignoring case, after equal
    // items) when sorted; returns the index.
    int Add(const std::string& text);
    // Inserts at index (-1 appends); the list is not sorted by this.
    int Insert(int index, const std::string& text);
    // Removes an item; returns the count left or -1.
    int Delete(int index);
    void Clear();
    int Count() const { return static_cast<int>(m_items.size()); }
    std::optional<std::string> Text(int index) const;
    std::vector<std::string> Texts() const;
    bool SetData(int index, LPARAM data);
    LPARAM Data(int index) const;

    // The first item after `start` (-1: from the beginning; the search
    // wraps) whose text begins with `prefix`, ignoring case; -1 if none.
    int FindPrefix(int start, const std::string& prefix) const;
    // The same for a whole text, ignoring case.
    int FindExact(int start, const std::string& text) const;

    int Selection() const { return m_selection; }
    // -1 clears the selection; false for an index out of range.
    bool Select(int index);

private:
    struct Item {
        std::string text;
        LPARAM data = 0;
    };
    int Find(int start, const std::string& text, bool wholeText) const;

    bool m_sorted;
    std::vector<Item> m_items;
    int m_selection = -1;
};

// What a combo box and a list box share: the items and their selection.
// Program-side changes report to the backend and notify nobody; a person's
// choice sends the selection-change code to the parent.
class ItemListControl : public Control {
public:
    ItemList& Items() { return m_items; }
    const ItemList& Items() const { return m_items; }
    int AddString(const std::string& text);
    int InsertString(int index, const std::string& text);
    int DeleteString(int index);
    void ResetContent();
    int SetCurSel(int index); // returns the index, or -1 (and no selection)
    int GetCurSel() const { return m_items.Selection(); }

    // A person picks an item.
    bool Choose(int index);

    std::optional<LRESULT> DefaultProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

protected:
    struct Codes {
        std::uint16_t selChange;
        std::uint16_t setFocus;
        std::uint16_t killFocus;
    };
    ItemListControl(HWND hwnd, bool sorted, Codes codes);

private:
    ItemList m_items;
    Codes m_codes;
};

// Drop-down list combo box; its window text is the selected item.
class ComboBox final : public ItemListControl {
public:
    explicit ComboBox(HWND hwnd);
    std::optional<std::string> DisplayText() const override;
};

class ListBox final : public ItemListControl {
public:
    explicit ListBox(HWND hwnd);
};

} // namespace win
