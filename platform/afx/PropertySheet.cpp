/*
 * Runs a modal window in which one page at a time is visible and page windows are created on
 * demand. DoModal builds the frame, shows the starting page and then loops until EndDialog
 * supplies a result. Commands and tab notifications arrive through OnCommand and OnNotify, and
 * page changes end in SwitchTo, which expects that the page being left has already agreed through
 * OnKillActive. The active index, the page list and the tab strip share the same numbering, so
 * they have to change together.
 */
#include "platform/afx/PropertySheet.h"

#include "platform/afx/Dialog.h"
#include "platform/afx/PropertyPage.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"
#include "platform/win/UserInterface.h"

#include <algorithm>

namespace afx {
namespace {

// Layout in dialog units: the tab strip around the largest page, the
// buttons in a row below it, right-aligned.
constexpr int kMargin = 7;
constexpr int kTabHeader = 14;
constexpr int kTabPadding = 4;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 4;
constexpr int kMinPageWidth = 100;
constexpr int kMinPageHeight = 50;

HWND CreateButton(HWND parent, int id, const std::string& caption, std::uint32_t kind,
                  const win::Rect& rect, bool enabled) {
    win::CreateParams params;
    params.className = win::kButtonClass;
    params.text = caption;
    params.style =
        kind | win::WS_CHILD | win::WS_VISIBLE | win::WS_TABSTOP | (enabled ? 0 : win::WS_DISABLED);
    params.rect = rect;
    params.parent = parent;
    params.id = id;
    return win::CreateWindow(params);
}

} // namespace

LUMORA_IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

CPropertySheet::CPropertySheet(std::string caption, CWnd* parent, int selectPage)
    : m_pParentWnd(parent), m_caption(std::move(caption)), m_activePage(selectPage) {}

void CPropertySheet::AddPage(CPropertyPage* page) {
    if (page == nullptr || GetPageIndex(page) >= 0) {
        return;
    }
    m_pages.push_back(page);
    // Before the run there is no strip yet; BuildWindow then adds the tabs for all pages collected
    // so far.
    if (m_tabs.HasWindow()) {
        m_tabs.InsertItem(GetPageCount() - 1, page->GetCaption());
    }
}

void CPropertySheet::RemovePage(CPropertyPage* page) {
    RemovePage(GetPageIndex(page));
}

void CPropertySheet::RemovePage(int index) {
    CPropertyPage* page = GetPage(index);
    if (page == nullptr) {
        return;
    }
    // Taken before the erase, because afterwards the same index names the following page.
    const bool wasActive = index == m_activePage;
    if (page->HasWindow()) {
        page->DestroyWindow();
    }
    m_pages.erase(m_pages.begin() + index);
    // Pages behind the removed one move down: with page 3 active, removing page 1 makes the active
    // index 2.
    if (index < m_activePage) {
        --m_activePage;
    }
    if (!HasWindow()) {
        return;
    }
    m_tabs.DeleteItem(index);
    if (wasActive && !m_pages.empty()) {
        // The following page slides into the freed index; removing the last of three pages gives
        // min(2, 1) = 1, the one before it.
        const int next = std::min(index, GetPageCount() - 1);
        // The removed page must not be restored as the active one, so if ShowPage fails the sheet
        // is left with no active page instead of an index that now means another page.
        m_activePage = -1;
        if (ShowPage(next)) {
            m_tabs.SetCurSel(next);
            FocusActivePage();
        }
    }
    UpdateApplyButton();
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    if (index < 0 || index >= GetPageCount()) {
        return nullptr;
    }
    return m_pages[static_cast<std::size_t>(index)];
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
    const auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

bool CPropertySheet::SetActivePage(int index) {
    if (GetPage(index) == nullptr) {
        return false;
    }
    // Without a window this only stores the starting page for DoModal; no page is asked for its
    // consent.
    if (!HasWindow()) {
        m_activePage = index;
        return true;
    }
    if (index == m_activePage) {
        return true;
    }
    CPropertyPage* active = GetActivePage();
    if (active != nullptr && !active->OnKillActive()) {
        return false;
    }
    return SwitchTo(index);
}

void CPropertySheet::SetTitle(const std::string& caption) {
    m_caption = caption;
    if (HasWindow()) {
        SetWindowText(caption);
    }
}

int CPropertySheet::DoModal() {
    if (HasWindow() || m_pages.empty()) {
        return -1;
    }
    // A starting index that is out of range falls back to the first page.
    const int start = GetPage(m_activePage) != nullptr ? m_activePage : 0;
    m_modal = true;
    // A result left from an earlier run would otherwise end this one before its loop starts.
    m_earlyResult.reset();
    if (!BuildWindow()) {
        m_modal = false;
        return -1;
    }
    const HWND hwnd = m_hWnd;
    const HWND previousFocus = win::GetFocus();
    // No page is in front yet. If the first page fails, the starting index is put back so that a
    // later run begins with the same choice.
    m_activePage = -1;
    if (!ShowPage(start)) {
        m_activePage = start;
        win::DestroyWindow(hwnd);
        m_modal = false;
        return -1;
    }
    m_tabs.SetCurSel(start);
    UpdateApplyButton();
    // The handler may end the sheet or destroy its window, so the handle is tested before the
    // focus is moved.
    if (OnInitDialog() && win::IsWindow(hwnd)) {
        FocusActivePage();
    }
    // When EndDialog was called from OnSetActive or OnInitDialog there was no loop to end, so its
    // stored value is returned and the loop is skipped.
    const int result = m_earlyResult ? *m_earlyResult : win::RunModalLoop(hwnd);
    win::DestroyWindow(hwnd);
    m_modal = false;
    if (win::IsWindow(previousFocus)) {
        win::SetFocus(previousFocus);
    }
    return result;
}

void CPropertySheet::EndDialog(int result) {
    if (!m_modal || !HasWindow()) {
        return;
    }
    // Once the loop runs, the result goes straight to it. Before that, the first result is kept
    // and later calls do not replace it.
    if (win::IsInModalLoop(m_hWnd)) {
        win::EndModalLoop(m_hWnd, result);
    } else if (!m_earlyResult) {
        m_earlyResult = result; // ended while it was being set up
    }
}

bool CPropertySheet::OnInitDialog() {
    return true;
}

void CPropertySheet::UpdateApplyButton() {
    // A sheet built without the Apply button has no such control, and the call then does nothing.
    const HWND apply = HasWindow() ? GetDlgItemHandle(ID_APPLY_NOW) : win::kNoWindow;
    if (!apply) {
        return;
    }
    const bool modified = std::any_of(m_pages.begin(), m_pages.end(),
                                      [](const CPropertyPage* page) { return page->IsModified(); });
    win::EnableWindow(apply, modified);
}

void CPropertySheet::OnOK() {
    CPropertyPage* active = GetActivePage();
    // The active page is read into its members first, since the OnOK calls below may rely on them;
    // a refusal leaves the sheet open.
    if (active != nullptr && !active->OnKillActive()) {
        return;
    }
    for (CPropertyPage* page : CreatedPages()) {
        page->OnOK();
    }
    EndDialog(win::IDOK);
}

void CPropertySheet::OnCancel() {
    for (CPropertyPage* page : CreatedPages()) {
        page->OnCancel();
    }
    EndDialog(win::IDCANCEL);
}

bool CPropertySheet::OnApplyNow() {
    CPropertyPage* active = GetActivePage();
    if (active != nullptr && !active->OnKillActive()) {
        return false;
    }
    // Pages run in tab order and the first refusal stops the rest. Pages before it have already
    // applied, but every modified mark stays set, so the next Apply runs them all again.
    for (CPropertyPage* page : CreatedPages()) {
        if (!page->OnApply()) {
            const int index = GetPageIndex(page);
            if (index >= 0 && index != m_activePage) {
                // SwitchTo is called directly because the active page already let go above;
                // SetActivePage would ask it a second time.
                SwitchTo(index);
            }
            return false;
        }
    }
    for (CPropertyPage* page : m_pages) {
        page->SetModified(false);
    }
    // SetModified reaches the sheet only from pages that have a window, so this call also covers
    // marks cleared on pages never shown.
    UpdateApplyButton();
    return true;
}

bool CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (CWnd::OnCommand(wParam, lParam)) {
        return true;
    }
    if (win::HiWord(wParam) != win::BN_CLICKED) {
        return false;
    }
    switch (win::LoWord(wParam)) {
    case win::IDOK:
        OnOK();
        return true;
    case win::IDCANCEL:
        OnCancel();
        return true;
    case ID_APPLY_NOW:
        OnApplyNow();
        return true;
    default:
        return false;
    }
}

bool CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (CWnd::OnNotify(wParam, lParam, result)) {
        return true;
    }
    const auto* header = reinterpret_cast<const win::NotifyHeader*>(lParam);
    if (header == nullptr || header->idFrom != IDC_SHEET_TABS || header->from != m_tabs.m_hWnd) {
        return false;
    }
    // Sent before the strip changes its selection; a result of 1 forbids the change and keeps the
    // page in front.
    if (header->code == win::TCN_SELCHANGING) {
        CPropertyPage* active = GetActivePage();
        *result = active != nullptr && !active->OnKillActive() ? 1 : 0;
        return true;
    }
    // The strip has already moved and the old page gave its consent in the step before, so only
    // the windows remain to be switched.
    if (header->code == win::TCN_SELCHANGE) {
        const int index = m_tabs.GetCurSel();
        if (index != m_activePage && GetPage(index) != nullptr) {
            SwitchTo(index);
        }
        return true;
    }
    return false;
}

bool CPropertySheet::BuildWindow() {
    // The largest template width and height are taken separately, so every page fits and the sheet
    // keeps one size while tabs change.
    int width = kMinPageWidth;
    int height = kMinPageHeight;
    for (const CPropertyPage* page : m_pages) {
        if (const DialogTemplate* dialogTemplate = page->GetTemplate()) {
            width = std::max(width, dialogTemplate->rect.Width());
            height = std::max(height, dialogTemplate->rect.Height());
        }
    }
    // For a largest page of 200 by 100 the strip spans 7,7 to 215,129, the page area 11,25 to
    // 211,125, the buttons start at 136 and the sheet measures 222 by 157.
    const win::Rect tabRect{kMargin, kMargin, kMargin + width + 2 * kTabPadding,
                            kMargin + kTabHeader + height + 2 * kTabPadding};
    m_pageRect = {tabRect.left + kTabPadding, tabRect.top + kTabHeader + kTabPadding,
                  tabRect.left + kTabPadding + width,
                  tabRect.top + kTabHeader + kTabPadding + height};
    const int buttonTop = tabRect.bottom + kMargin;
    const win::Rect sheetRect{0, 0, tabRect.right + kMargin, buttonTop + kButtonHeight + kMargin};

    if (!CreateEx(win::kDialogClass, m_caption, win::WS_VISIBLE, sheetRect, nullptr, 0)) {
        return false;
    }
    m_tabs.CreateEx(win::kTabControlClass, {}, win::WS_CHILD | win::WS_VISIBLE | win::WS_TABSTOP,
                    tabRect, this, IDC_SHEET_TABS);
    for (int i = 0; i < GetPageCount(); ++i) {
        m_tabs.InsertItem(i, GetPage(i)->GetCaption());
    }

    // Right-aligned: OK, Cancel and, when shown, Apply.
    const int buttons = m_applyButton ? 3 : 2;
    // With the strip's right edge at 215 and three buttons, the first starts at 215 - 150 - 8 =
    // 57, the others at 111 and 165, and the last ends at 215.
    int left = tabRect.right - buttons * kButtonWidth - (buttons - 1) * kButtonGap;
    // Each call hands out one rectangle and moves on, so the order of the calls below is the order
    // from left to right.
    const auto next = [&]() {
        const win::Rect rect{left, buttonTop, left + kButtonWidth, buttonTop + kButtonHeight};
        left += kButtonWidth + kButtonGap;
        return rect;
    };
    CreateButton(m_hWnd, win::IDOK, "OK", win::BS_DEFPUSHBUTTON, next(), true);
    CreateButton(m_hWnd, win::IDCANCEL, "Cancel", win::BS_PUSHBUTTON, next(), true);
    if (m_applyButton) {
        // Starts disabled; DoModal calls UpdateApplyButton once the first page is shown, which
        // enables it if a page was marked beforehand.
        CreateButton(m_hWnd, ID_APPLY_NOW, "&Apply", win::BS_PUSHBUTTON, next(), false);
    }
    return true;
}

bool CPropertySheet::CreatePageWindow(CPropertyPage* page) {
    const DialogTemplate* dialogTemplate = page->GetTemplate();
    if (dialogTemplate == nullptr || !page->Create(page->GetTemplateId(), this)) {
        return false;
    }
    // The page keeps its own template size at the area's top left corner, so a smaller page does
    // not fill the area.
    page->MoveWindow({m_pageRect.left, m_pageRect.top,
                      m_pageRect.left + dialogTemplate->rect.Width(),
                      m_pageRect.top + dialogTemplate->rect.Height()});
    page->ShowWindow(SW_HIDE); // shown once it agreed to be active
    return true;
}

bool CPropertySheet::ShowPage(int index) {
    CPropertyPage* page = GetPage(index);
    if (page == nullptr || (!page->HasWindow() && !CreatePageWindow(page))) {
        return false;
    }
    const int previous = m_activePage;
    // Set before OnSetActive so that a handler asking for the active page finds this one; a
    // refusal puts the old index back.
    m_activePage = index;
    // The handler may also destroy the window, for example by removing the page, which counts as a
    // failure.
    if (!page->OnSetActive() || !page->HasWindow()) {
        m_activePage = previous;
        return false;
    }
    page->ShowWindow(SW_SHOW);
    return true;
}

bool CPropertySheet::SwitchTo(int index) {
    const int previous = m_activePage;
    HidePage(previous);
    if (!ShowPage(index)) {
        // The old page let go already; it simply stays in front.
        if (CPropertyPage* old = GetPage(previous); old != nullptr && old->HasWindow()) {
            old->ShowWindow(SW_SHOW);
        }
        m_activePage = previous;
        // After a click the strip already marks the new tab, so the selection is moved back to
        // match the page in front.
        m_tabs.SetCurSel(previous);
        return false;
    }
    m_tabs.SetCurSel(index);
    FocusActivePage();
    return true;
}

void CPropertySheet::HidePage(int index) {
    CPropertyPage* page = GetPage(index);
    if (page != nullptr && page->HasWindow()) {
        page->ShowWindow(SW_HIDE);
    }
}

void CPropertySheet::FocusActivePage() {
    CPropertyPage* page = GetActivePage();
    if (page == nullptr || !page->HasWindow()) {
        return;
    }
    FocusFirstTabStop(page->m_hWnd);
    // Focus that did not land inside the page shows that it had nothing to take it.
    if (!win::IsChild(page->m_hWnd, win::GetFocus())) {
        win::SetFocus(m_tabs.m_hWnd); // a page without tab stops
    }
}

// Returns a separate list, so page handlers may add or remove pages while the caller loops over
// it.
std::vector<CPropertyPage*> CPropertySheet::CreatedPages() const {
    std::vector<CPropertyPage*> created;
    for (CPropertyPage* page : m_pages) {
        if (page->HasWindow()) {
            created.push_back(page);
        }
    }
    return created;
}

} // namespace afx
