/*
 * Forwards member calls to the control behind the window. The control is looked up afresh from
 * m_hWnd through Get and its pointer is not kept, so a wrapper that is not bound yet, or whose
 * window is gone, falls back on a neutral result. Items, selection and text live in the control,
 * and the wrappers add no state of their own. The combo box and list box share one base, while the
 * bitmap button and the tooltip can also bind or create their windows.
 */
#include "platform/afx/controls/Controls.h"

#include "platform/win/Styles.h"
#include "platform/win/Window.h"

namespace afx {

// Each pair repeats the class and its direct base from the header, so a changed base must be
// changed here too.
LUMORA_IMPLEMENT_DYNAMIC(CStatic, CWnd)
LUMORA_IMPLEMENT_DYNAMIC(CEdit, CWnd)
LUMORA_IMPLEMENT_DYNAMIC(CButton, CWnd)
LUMORA_IMPLEMENT_DYNAMIC(CBitmapButton, CButton)
LUMORA_IMPLEMENT_DYNAMIC(CItemListWnd, CWnd)
LUMORA_IMPLEMENT_DYNAMIC(CComboBox, CItemListWnd)
LUMORA_IMPLEMENT_DYNAMIC(CListBox, CItemListWnd)
LUMORA_IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
LUMORA_IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
LUMORA_IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

// CEdit

void CEdit::SetLimitText(std::size_t limit) {
    if (auto* e = Get()) {
        e->SetLimitText(limit);
    }
}

std::size_t CEdit::GetLimitText() const {
    auto* e = Get();
    // A missing control answers 0, which looks the same as a limit of 0.
    return e != nullptr ? e->GetLimitText() : 0;
}

void CEdit::SetReadOnly(bool readOnly) {
    if (auto* e = Get()) {
        e->SetReadOnly(readOnly);
    }
}

void CEdit::FmtLines(bool on) {
    if (auto* e = Get()) {
        e->SetSoftBreaks(on);
    }
}

std::string CEdit::GetText() const {
    auto* e = Get();
    // Asks the edit control itself, where GetWindowText goes through the window.
    return e != nullptr ? e->GetText() : std::string();
}

// CButton

int CButton::GetCheck() const {
    auto* b = Get();
    // A missing button reads as unchecked; use HasWindow first where the difference matters.
    return b != nullptr ? b->GetCheck() : win::BST_UNCHECKED;
}

void CButton::SetCheck(int state) {
    if (auto* b = Get()) {
        b->SetCheck(state);
    }
}

bool CBitmapButton::LoadBitmaps(const std::string& up, const std::string& down,
                                const std::string& focus, const std::string& disabled) {
    auto* b = Get();
    // Only the up bitmap is required; the other names may be empty.
    if (b == nullptr || up.empty()) {
        return false;
    }
    // The order is fixed as up, down, focus, disabled, and an empty name keeps its place in the
    // list.
    b->SetBitmapNames({up, down, focus, disabled});
    return true;
}

bool CBitmapButton::AutoLoad(int id, CWnd* parent) {
    // An object that already has a window keeps it and ignores id and parent. Otherwise the
    // dialog's control is subclassed, which also makes this object responsible for destroying it.
    if (!HasWindow() && !SubclassDlgItem(id, parent)) {
        return false;
    }
    const std::string name = GetWindowText();
    // A button captioned "Play" asks for "PlayU", "PlayD", "PlayF" and "PlayX". With the suffix
    // added, even an empty caption gives the name "U" and passes the check in LoadBitmaps.
    return LoadBitmaps(name + "U", name + "D", name + "F", name + "X");
}

std::vector<std::string> CBitmapButton::BitmapNames() const {
    auto* b = Get();
    return b != nullptr ? b->BitmapNames() : std::vector<std::string>{};
}

// CItemListWnd

win::ItemListControl* CItemListWnd::Get() const {
    // Casts to the control base instead of naming one control class, so that a single lookup
    // serves the combo box and the list box wrappers alike.
    return dynamic_cast<win::ItemListControl*>(win::GetControl(m_hWnd));
}

int CItemListWnd::AddString(const std::string& text) {
    auto* c = Get();
    return c != nullptr ? c->AddString(text) : -1;
}

int CItemListWnd::InsertString(int index, const std::string& text) {
    auto* c = Get();
    return c != nullptr ? c->InsertString(index, text) : -1;
}

int CItemListWnd::DeleteString(int index) {
    auto* c = Get();
    return c != nullptr ? c->DeleteString(index) : -1;
}

void CItemListWnd::ResetContent() {
    if (auto* c = Get()) {
        c->ResetContent();
    }
}

int CItemListWnd::GetCount() const {
    auto* c = Get();
    return c != nullptr ? c->Items().Count() : 0;
}

int CItemListWnd::GetCurSel() const {
    auto* c = Get();
    return c != nullptr ? c->GetCurSel() : -1;
}

int CItemListWnd::SetCurSel(int index) {
    auto* c = Get();
    return c != nullptr ? c->SetCurSel(index) : -1;
}

std::string CItemListWnd::GetText(int index) const {
    auto* c = Get();
    // A missing text becomes an empty string and so looks like an item with empty text; compare
    // the index with GetCount to tell them apart.
    return c != nullptr ? c->Items().Text(index).value_or(std::string()) : std::string();
}

bool CItemListWnd::SetItemData(int index, win::LPARAM data) {
    auto* c = Get();
    return c != nullptr && c->Items().SetData(index, data);
}

win::LPARAM CItemListWnd::GetItemData(int index) const {
    auto* c = Get();
    // A missing control answers -1, so -1 is a poor choice for stored data; CListCtrl answers 0 in
    // the same case.
    return c != nullptr ? c->Items().Data(index) : -1;
}

int CItemListWnd::FindString(int start, const std::string& prefix) const {
    auto* c = Get();
    return c != nullptr ? c->Items().FindPrefix(start, prefix) : -1;
}

int CItemListWnd::FindStringExact(int start, const std::string& text) const {
    auto* c = Get();
    return c != nullptr ? c->Items().FindExact(start, text) : -1;
}

int CItemListWnd::SelectString(int start, const std::string& prefix) {
    const int index = FindString(start, prefix);
    // Index 0 is a valid match, hence the test for >= 0. Without a match SetCurSel is not called,
    // and the selection stays as it was.
    return index >= 0 ? SetCurSel(index) : -1;
}

// CListCtrl

int CListCtrl::InsertColumn(int index, const std::string& heading, int width) {
    auto* l = Get();
    return l != nullptr ? l->InsertColumn(index, heading, width) : -1;
}

int CListCtrl::GetColumnCount() const {
    auto* l = Get();
    return l != nullptr ? l->ColumnCount() : 0;
}

int CListCtrl::InsertItem(int index, const std::string& text) {
    auto* l = Get();
    return l != nullptr ? l->InsertItem(index, text) : -1;
}

bool CListCtrl::SetItemText(int row, int column, const std::string& text) {
    auto* l = Get();
    return l != nullptr && l->SetItemText(row, column, text);
}

std::string CListCtrl::GetItemText(int row, int column) const {
    auto* l = Get();
    return l != nullptr ? l->GetItemText(row, column) : std::string();
}

bool CListCtrl::DeleteItem(int row) {
    auto* l = Get();
    return l != nullptr && l->DeleteItem(row);
}

bool CListCtrl::DeleteAllItems() {
    auto* l = Get();
    if (l == nullptr) {
        return false;
    }
    l->DeleteAllItems();
    // True means only that there was a list to clear, even if it had no rows.
    return true;
}

int CListCtrl::GetItemCount() const {
    auto* l = Get();
    return l != nullptr ? l->GetItemCount() : 0;
}

bool CListCtrl::SetItemData(int row, win::LPARAM data) {
    auto* l = Get();
    return l != nullptr && l->SetItemData(row, data);
}

win::LPARAM CListCtrl::GetItemData(int row) const {
    auto* l = Get();
    return l != nullptr ? l->GetItemData(row) : 0;
}

bool CListCtrl::SetItemState(int row, win::UINT state, win::UINT mask) {
    auto* l = Get();
    return l != nullptr && l->SetItemState(row, state, mask);
}

win::UINT CListCtrl::GetItemState(int row, win::UINT mask) const {
    auto* l = Get();
    // Without a list the answer is 0, as if none of the masked bits were set.
    return l != nullptr ? l->GetItemState(row, mask) : 0;
}

int CListCtrl::GetNextSelectedItem(int start) const {
    auto* l = Get();
    // To walk the selection, pass each answer back as start until -1 comes: with rows 2 and 5
    // selected the calls answer 2, 5 and -1.
    return l != nullptr ? l->GetNextSelected(start) : -1;
}

// CTabCtrl

int CTabCtrl::InsertItem(int index, const std::string& caption) {
    auto* t = Get();
    return t != nullptr ? t->InsertItem(index, caption) : -1;
}

bool CTabCtrl::SetItemText(int index, const std::string& caption) {
    auto* t = Get();
    return t != nullptr && t->SetItemText(index, caption);
}

std::string CTabCtrl::GetItemText(int index) const {
    auto* t = Get();
    // As in the item lists, a missing caption and an empty one both read as an empty string.
    return t != nullptr ? t->GetItemText(index).value_or(std::string()) : std::string();
}

bool CTabCtrl::DeleteItem(int index) {
    auto* t = Get();
    return t != nullptr && t->DeleteItem(index);
}

bool CTabCtrl::DeleteAllItems() {
    auto* t = Get();
    if (t == nullptr) {
        return false;
    }
    t->DeleteAllItems();
    return true;
}

int CTabCtrl::GetItemCount() const {
    auto* t = Get();
    return t != nullptr ? t->GetItemCount() : 0;
}

int CTabCtrl::GetCurSel() const {
    auto* t = Get();
    return t != nullptr ? t->GetCurSel() : -1;
}

int CTabCtrl::SetCurSel(int index) {
    auto* t = Get();
    return t != nullptr ? t->SetCurSel(index) : -1;
}

void CTabCtrl::SetMultiLine(bool on) {
    if (auto* t = Get()) {
        t->SetMultiLine(on);
    }
}

// CToolTipCtrl

bool CToolTipCtrl::Create(CWnd* owner) {
    // The owner is required because its window becomes the parent. CreateEx makes this object the
    // handler, so the tooltip window is destroyed with it.
    return owner != nullptr && CreateEx(win::kToolTipClass, {}, win::WS_CHILD, {}, owner, 0);
}

void CToolTipCtrl::AddTool(CWnd* tool, const std::string& text) {
    if (auto* t = Get(); t != nullptr && tool != nullptr) {
        // The tool is registered by its window handle, not by its CWnd, so it must be bound before
        // this call and added again if it later gets another window.
        t->AddTool(tool->m_hWnd, text);
    }
}

std::string CToolTipCtrl::GetToolText(CWnd* tool) const {
    auto* t = Get();
    if (t == nullptr || tool == nullptr) {
        return {};
    }
    return t->GetToolText(tool->m_hWnd).value_or(std::string());
}

void CToolTipCtrl::Activate(bool on) {
    if (auto* t = Get()) {
        t->Activate(on);
    }
}

} // namespace afx
