/*
 * Gives combo boxes and list boxes one implementation over a shared item list, differing in their
 * sort style and notification codes. Each change of items or selection goes to the list and is
 * followed by ContentChanged. Only Choose and focus changes notify the parent.
 */
#include "platform/win/controls/ComboBox.h"

#include "platform/win/Messages.h"
#include "platform/win/Styles.h"
#include "platform/win/Window.h"

namespace win {

ItemListControl::ItemListControl(HWND hwnd, bool sorted, Codes codes)
    : Control(hwnd), m_items(sorted), m_codes(codes) {}

std::optional<LRESULT> ItemListControl::DefaultProc(UINT msg, WPARAM, LPARAM) {
    if (msg == WM_SETFOCUS) {
        NotifyParent(m_codes.setFocus);
        // Zero marks the message as handled; nullopt below leaves the others to the caller.
        return 0;
    }
    if (msg == WM_KILLFOCUS) {
        NotifyParent(m_codes.killFocus);
        return 0;
    }
    return std::nullopt;
}

int ItemListControl::AddString(const std::string& text) {
    const int index = m_items.Add(text);
    ContentChanged();
    return index;
}

int ItemListControl::InsertString(int index, const std::string& text) {
    const int at = m_items.Insert(index, text);
    ContentChanged();
    return at;
}

int ItemListControl::DeleteString(int index) {
    const int left = m_items.Delete(index);
    ContentChanged();
    return left;
}

void ItemListControl::ResetContent() {
    m_items.Clear();
    ContentChanged();
}

// Selection by the program, so the parent is not notified; Choose is the variant that tells it.
int ItemListControl::SetCurSel(int index) {
    const bool ok = m_items.Select(index);
    ContentChanged();
    return ok ? index : -1;
}

bool ItemListControl::Choose(int index) {
    // Checked first so that a bad index neither disturbs the selection nor notifies the parent.
    // Choosing the current item again does notify.
    if (index < 0 || index >= m_items.Count()) {
        return false;
    }
    m_items.Select(index);
    ContentChanged();
    NotifyParent(m_codes.selChange);
    return true;
}

ComboBox::ComboBox(HWND hwnd)
    : ItemListControl(hwnd, HasStyle(hwnd, CBS_SORT),
                      {CBN_SELCHANGE, CBN_SETFOCUS, CBN_KILLFOCUS}) {}

std::optional<std::string> ComboBox::DisplayText() const {
    // With nothing selected this gives an empty string rather than nullopt, so GetWindowText does
    // not fall back to the stored text.
    return Items().Text(Items().Selection()).value_or(std::string());
}

ListBox::ListBox(HWND hwnd)
    : ItemListControl(hwnd, HasStyle(hwnd, LBS_SORT),
                      {LBN_SELCHANGE, LBN_SETFOCUS, LBN_KILLFOCUS}) {}

} // namespace win
