/*
 * Moves the selected index along with its tab when tabs are inserted or deleted, and runs a
 * person's click in two steps: the parent is asked, the selection is stored, and the parent is
 * told. Selection by the program skips both messages.
 */
#include "platform/win/controls/TabControl.h"

#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"

namespace win {

int TabControl::InsertItem(int index, const std::string& caption) {
    if (index < 0 || index > GetItemCount()) {
        index = GetItemCount();
    }
    m_tabs.insert(m_tabs.begin() + index, caption);
    // The first tab put into an empty strip is not selected, because -1 is below index 0.
    if (m_selection >= index) {
        ++m_selection;
    }
    ContentChanged();
    return index;
}

bool TabControl::SetItemText(int index, const std::string& caption) {
    if (index < 0 || index >= GetItemCount()) {
        return false;
    }
    m_tabs[static_cast<std::size_t>(index)] = caption;
    ContentChanged();
    return true;
}

std::optional<std::string> TabControl::GetItemText(int index) const {
    if (index < 0 || index >= GetItemCount()) {
        return std::nullopt;
    }
    return m_tabs[static_cast<std::size_t>(index)];
}

bool TabControl::DeleteItem(int index) {
    if (index < 0 || index >= GetItemCount()) {
        return false;
    }
    m_tabs.erase(m_tabs.begin() + index);
    if (m_selection == index) {
        m_selection = -1;
    } else if (m_selection > index) {
        --m_selection;
    }
    ContentChanged();
    return true;
}

void TabControl::DeleteAllItems() {
    m_tabs.clear();
    m_selection = -1;
    ContentChanged();
}

int TabControl::SetCurSel(int index) {
    // A bad index leaves the selection as it is, and the -1 returned then looks the same as
    // "nothing was selected before".
    if (index < -1 || index >= GetItemCount()) {
        return -1;
    }
    const int previous = m_selection;
    m_selection = index;
    ContentChanged();
    return previous;
}

bool TabControl::ClickTab(int index) {
    if (index < 0 || index >= GetItemCount()) {
        return false;
    }
    if (index == m_selection) {
        return true; // the tab already shown: nothing happens
    }
    // Both handles are taken now because the parent's handler may destroy this control.
    const HWND self = Handle();
    const HWND parent = GetParent(self);
    NotifyHeader header{self, GetDlgCtrlID(self), TCN_SELCHANGING};
    if (SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(header.idFrom),
                    reinterpret_cast<LPARAM>(&header)) != 0) {
        return false;
    }
    // The parent agreed but may have destroyed the strip or deleted tabs while answering, so both
    // are checked before the index is stored.
    if (!IsWindow(self) || index >= GetItemCount()) {
        return false;
    }
    // Stored between the messages: GetCurSel gives the old tab during TCN_SELCHANGING and the new
    // one during TCN_SELCHANGE.
    m_selection = index;
    ContentChanged();
    header.code = TCN_SELCHANGE;
    SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(header.idFrom),
                reinterpret_cast<LPARAM>(&header));
    return true;
}

} // namespace win
