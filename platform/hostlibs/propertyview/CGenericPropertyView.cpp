/*
 * Shows a row of pages under a tab strip, one at a time, and owns the pages. The page list, the
 * active index and the tabs run in parallel: tab i belongs to page i, but there may be fewer tabs
 * than pages, so code that touches a tab checks the tab count first. Switching tabs stores the old
 * page, then shows and loads the new one, whose window is created on first showing. Pages taken
 * out lose their window at once but are deleted later, from a posted message, so that a page can
 * take itself out.
 */
#include "platform/hostlibs/propertyview/CGenericPropertyView.h"

#include "platform/afx/Dialog.h"
#include "platform/hostlibs/document/CGenericDoc.h"
#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"

#include <algorithm>

namespace {

// Layout in dialog units: the tab strip's header and the padding around
// the pages inside it.
constexpr int kTabHeader = 14;
constexpr int kTabPadding = 4;

// Posted to the view to delete the pages it took out of use.
constexpr const char* kReleasePagesMessage = "Lumora_PropertyView_ReleasePages";

} // namespace

LUMORA_IMPLEMENT_DYNAMIC(CGenericPropertyView, afx::CView)

CGenericPropertyView::CGenericPropertyView() = default;

CGenericPropertyView::~CGenericPropertyView() = default;

CGenericData* CGenericPropertyView::GetData() const {
    auto* document = afx::DynamicDowncast<CGenericDoc>(GetDocument());
    return document != nullptr ? document->GetData(m_strDataID) : nullptr;
}

CGenericPropertyPage* CGenericPropertyView::GetPage(int index) const {
    if (index < 0 || index >= GetPageCount()) {
        return nullptr;
    }
    return m_Pages[static_cast<std::size_t>(index)].get();
}

// Answers -1 for a page the view does not hold. AddPage and SwapPage use this to refuse a page
// already in the list, which would otherwise have two owners.
int CGenericPropertyView::GetPageIndex(const CGenericPropertyPage* page) const {
    const auto it = std::find_if(m_Pages.begin(), m_Pages.end(),
                                 [page](const auto& owned) { return owned.get() == page; });
    return it == m_Pages.end() ? -1 : static_cast<int>(it - m_Pages.begin());
}

// The view owns the page from a successful call on; after -1 it still belongs to the caller. An
// index outside the list appends.
int CGenericPropertyView::AddPage(CGenericPropertyPage* page, int index) {
    if (page == nullptr || GetPageIndex(page) >= 0) {
        return -1;
    }
    if (index < 0 || index > GetPageCount()) {
        index = GetPageCount();
    }
    page->SetView(this);
    m_Pages.insert(m_Pages.begin() + index, std::unique_ptr<CGenericPropertyPage>(page));
    // Keeps the same page active: with page 1 active, inserting at 0 makes it page 2. With no
    // active page the index is -1 and stays so.
    if (m_nActivePage >= index) {
        ++m_nActivePage;
    }
    // No gap may arise in the tabs. With five pages and three tabs, a page appended at 5 gets no
    // tab, while one inserted at 2 does.
    if (m_TabControl.HasWindow() && index <= m_TabControl.GetItemCount()) {
        m_TabControl.InsertItem(index, page->GetCaption());
    }
    return index;
}

// Does not call StorePage and picks no successor: removing the active page leaves none active
// until ShowPage is called. Removing an earlier page moves the active index down, for example from
// 3 to 2.
bool CGenericPropertyView::RemovePage(int index) {
    if (GetPage(index) == nullptr) {
        return false;
    }
    const bool wasActive = index == m_nActivePage;
    std::unique_ptr<CGenericPropertyPage> page =
        std::move(m_Pages[static_cast<std::size_t>(index)]);
    m_Pages.erase(m_Pages.begin() + index);
    if (m_TabControl.HasWindow() && index < m_TabControl.GetItemCount()) {
        m_TabControl.DeleteItem(index);
    }
    if (wasActive) {
        m_nActivePage = -1;
        if (m_TabControl.HasWindow()) {
            m_TabControl.SetCurSel(-1);
        }
    } else if (index < m_nActivePage) {
        --m_nActivePage;
    }
    Retire(std::move(page));
    return true;
}

bool CGenericPropertyView::SwapPage(int index, CGenericPropertyPage* page) {
    if (page == nullptr || GetPageIndex(page) >= 0 || GetPage(index) == nullptr) {
        return false;
    }
    const bool wasActive = index == m_nActivePage;
    page->SetView(this);
    std::unique_ptr<CGenericPropertyPage> old = std::move(m_Pages[static_cast<std::size_t>(index)]);
    // The slot was emptied by the move above, so the reset deletes nothing; the old page lives on
    // in old until Retire takes it.
    m_Pages[static_cast<std::size_t>(index)].reset(page);
    if (m_TabControl.HasWindow() && index < m_TabControl.GetItemCount()) {
        m_TabControl.SetItemText(index, page->GetCaption());
    }
    Retire(std::move(old));
    // Only the active page needs showing now; any other gets its window and its data when it is
    // first shown. The swap counts as done even if this showing fails.
    if (wasActive && HasWindow()) {
        ShowPage(index);
    }
    return true;
}

// Showing the page that is already active is allowed and loads it again. This does not store the
// page being left; callers that need that call StoreActivePage first.
bool CGenericPropertyView::ShowPage(int index) {
    CGenericPropertyPage* page = GetPage(index);
    if (page == nullptr || !HasWindow()) {
        return false;
    }
    EnsureTabControl();
    const int previous = m_nActivePage;
    if (previous != index) {
        HidePage(previous);
    }
    if (!page->HasWindow() && !CreatePageWindow(page)) {
        // The previous page was hidden above and is still the active one, so it is brought back
        // when the new window cannot be made.
        if (CGenericPropertyPage* old = GetPage(previous); old != nullptr && old->HasWindow()) {
            old->ShowWindow(afx::SW_SHOW);
        }
        return false;
    }
    // Set before loading, so page code that runs during the load already sees this page as active.
    // It stays set if OnSetActive refuses.
    m_nActivePage = index;
    // The window is checked again because page code run by the load may swap or remove this very
    // page. Retire then destroys the window but keeps the object, so asking it here is still
    // valid.
    if (!page->OnSetActive() || !page->HasWindow()) {
        return false;
    }
    page->ShowWindow(afx::SW_SHOW);
    if (m_TabControl.HasWindow()) {
        // A page beyond the last tab can be shown as well; then no tab is selected.
        m_TabControl.SetCurSel(index < m_TabControl.GetItemCount() ? index : -1);
    }
    return true;
}

void CGenericPropertyView::HidePage(int index) {
    CGenericPropertyPage* page = GetPage(index);
    if (page != nullptr && page->HasWindow()) {
        page->ShowWindow(afx::SW_HIDE);
    }
}

// Gives tabs to the first count pages and leaves the other pages without one. Tabs are removed or
// added at the end, so those that remain keep their place. With five pages and three tabs, a count
// of 9 is cut to 5 and adds tabs 3 and 4.
void CGenericPropertyView::SizeTabControl(int count) {
    if (!EnsureTabControl()) {
        return;
    }
    count = std::clamp(count, 0, GetPageCount());
    while (m_TabControl.GetItemCount() > count) {
        m_TabControl.DeleteItem(m_TabControl.GetItemCount() - 1);
    }
    for (int i = m_TabControl.GetItemCount(); i < count; ++i) {
        m_TabControl.InsertItem(i, GetPage(i)->GetCaption());
    }
    m_TabControl.SetCurSel(m_nActivePage >= 0 && m_nActivePage < count ? m_nActivePage : -1);
}

// For a tab strip of 0,0 to 200,100 the area is 4,18 to 196,96: 14 for the header plus 4 padding
// at the top, 4 on the other sides. The maxima keep width and height from going negative when the
// strip is very small.
win::Rect CGenericPropertyView::PageArea() const {
    const win::Rect tabs = m_TabControl.GetWindowRect();
    return {tabs.left + kTabPadding, tabs.top + kTabHeader + kTabPadding,
            std::max(tabs.left + kTabPadding, tabs.right - kTabPadding),
            std::max(tabs.top + kTabHeader + kTabPadding, tabs.bottom - kTabPadding)};
}

void CGenericPropertyView::RepositionPages() {
    if (!HasWindow()) {
        return;
    }
    const win::Rect view = GetWindowRect();
    const int b = m_nBorderWidth;
    if (m_TabControl.HasWindow()) {
        m_TabControl.MoveWindow(
            {b, b, std::max(b, view.Width() - b), std::max(b, view.Height() - b)});
    }
    const win::Rect area = PageArea();
    for (const auto& page : m_Pages) {
        if (!page->HasWindow()) {
            continue;
        }
        const afx::DialogTemplate* dialogTemplate = page->GetTemplate();
        // A page keeps the size of its template and is not stretched to the area; the area's size
        // serves only a page without a template.
        const int width = dialogTemplate != nullptr ? dialogTemplate->rect.Width() : area.Width();
        const int height =
            dialogTemplate != nullptr ? dialogTemplate->rect.Height() : area.Height();
        page->MoveWindow({area.left, area.top, area.left + width, area.top + height});
    }
}

void CGenericPropertyView::SetBorderWidth(int width) {
    m_nBorderWidth = std::max(0, width);
    RepositionPages();
}

// The order counts: an active page is chosen and the tabs exist before the pages are placed and
// one is shown. Without pages the index is -1 and ShowPage does nothing.
void CGenericPropertyView::OnInitialUpdate() {
    EnsureTabControl();
    if (GetPage(m_nActivePage) == nullptr) {
        m_nActivePage = GetPageCount() > 0 ? 0 : -1;
    }
    // Filled only when there are no tabs yet, so a smaller number set earlier with SizeTabControl
    // is kept.
    if (m_TabControl.HasWindow() && m_TabControl.GetItemCount() == 0) {
        SizeTabControl(GetPageCount());
    }
    RepositionPages();
    ShowPage(m_nActivePage);
    Invalidate();
}

// Only the active page is reloaded; the others load when they are next shown.
void CGenericPropertyView::OnUpdate(afx::CView*, win::LPARAM, afx::CObject*) {
    LoadActivePage();
    Invalidate();
}

int CGenericPropertyView::OnCreate() {
    EnsureTabControl();
    return 0;
}

// A result of 1 tells the tab control to refuse the change, so a page whose store fails stays in
// front.
void CGenericPropertyView::OnSelchangingTabdefault(win::NotifyHeader*, win::LRESULT* result) {
    *result = StoreActivePage() ? 0 : 1;
}

// The tab control has already moved its selection here, and the page being left was stored in
// OnSelchangingTabdefault. If the new page cannot be shown, the selection is set back to match the
// active page.
void CGenericPropertyView::OnSelchangeTabdefault(win::NotifyHeader*, win::LRESULT*) {
    const int index = m_TabControl.GetCurSel();
    if (index == m_nActivePage || GetPage(index) == nullptr) {
        return;
    }
    if (!ShowPage(index)) {
        m_TabControl.SetCurSel(m_nActivePage < m_TabControl.GetItemCount() ? m_nActivePage : -1);
        return;
    }
    // The active page is asked for again, since loading may have swapped in another one.
    if (CGenericPropertyPage* page = GetActivePage(); page != nullptr && page->HasWindow()) {
        afx::FocusFirstTabStop(page->m_hWnd);
    }
}

// With no active page there is nothing to store, which counts as success.
bool CGenericPropertyView::StoreActivePage() {
    CGenericPropertyPage* page = GetActivePage();
    return page == nullptr || page->StorePage();
}

void CGenericPropertyView::LoadActivePage() {
    CGenericPropertyPage* page = GetActivePage();
    if (page != nullptr && page->HasWindow()) {
        page->LoadPage();
    }
}

void CGenericPropertyView::DeclareMessageMap(afx::MessageMap& map) {
    afx::CView::DeclareMessageMap(map);
    map.On(win::WM_CREATE,
           [this](win::WPARAM, win::LPARAM) { return static_cast<win::LRESULT>(OnCreate()); });
    map.OnNotify(s_nTabControlID, win::TCN_SELCHANGING,
                 [this](win::NotifyHeader* header, win::LRESULT* result) {
                     OnSelchangingTabdefault(header, result);
                 });
    map.OnNotify(s_nTabControlID, win::TCN_SELCHANGE,
                 [this](win::NotifyHeader* header, win::LRESULT* result) {
                     OnSelchangeTabdefault(header, result);
                 });
    // The message number is assigned at run time by name, so the handler is declared by that name,
    // the same one Retire posts.
    map.OnRegistered(kReleasePagesMessage, [this](win::WPARAM, win::LPARAM) {
        ReleaseRetiredPages();
        return win::LRESULT{1};
    });
}

// Can be called repeatedly: it creates the strip once and afterwards just answers true. Fails
// while the view has no window to be its parent.
bool CGenericPropertyView::EnsureTabControl() {
    if (m_TabControl.HasWindow()) {
        return true;
    }
    if (!HasWindow()) {
        return false;
    }
    const win::Rect view = GetWindowRect();
    const int b = m_nBorderWidth;
    return m_TabControl.CreateEx(
        win::kTabControlClass, {}, win::WS_CHILD | win::WS_VISIBLE | win::WS_TABSTOP,
        {b, b, std::max(b, view.Width() - b), std::max(b, view.Height() - b)}, this,
        s_nTabControlID);
}

// Makes the page's window without loading it; ShowPage does that next. A page without a template
// cannot get a window.
bool CGenericPropertyView::CreatePageWindow(CGenericPropertyPage* page) {
    if (page == nullptr || !HasWindow() || page->HasWindow()) {
        return false;
    }
    EnsureTabControl();
    const afx::DialogTemplate* dialogTemplate = page->GetTemplate();
    if (dialogTemplate == nullptr || !page->Create(page->GetTemplateId(), this)) {
        return false;
    }
    const win::Rect area = PageArea();
    page->MoveWindow({area.left, area.top, area.left + dialogTemplate->rect.Width(),
                      area.top + dialogTemplate->rect.Height()});
    page->ShowWindow(afx::SW_HIDE); // shown once it has loaded
    page->ConfigureDialogPage();
    // Runs after ConfigureDialogPage, so controls added there can have tooltips too.
    page->InstallToolTips();
    // Asked again in case ConfigureDialogPage led to the page being taken out.
    return page->HasWindow();
}

// Takes a page out of use in two steps, because the call may come from one of the page's own
// methods, and deleting it here would pull the object from under running code. The view link is
// cut first, so code run while the window is destroyed no longer reaches the view through it.
void CGenericPropertyView::Retire(std::unique_ptr<CGenericPropertyPage> page) {
    page->SetView(nullptr);
    if (page->HasWindow()) {
        page->DestroyWindow();
    }
    m_Retired.push_back(std::move(page));
    if (HasWindow()) {
        const win::UINT release = win::RegisterWindowMessage(kReleasePagesMessage);
        // One queued message is enough, as its handler releases the whole list. Without a view
        // window nothing is posted and the page waits in the list.
        if (win::CountQueuedMessages(m_hWnd, release) == 0) {
            PostMessage(release);
        }
    }
}

void CGenericPropertyView::ReleaseRetiredPages() {
    std::vector<std::unique_ptr<CGenericPropertyPage>> retired;
    // The list is emptied before the pages are deleted, at the end of this scope, so a page
    // retired by one of their destructors goes into the fresh list and not into the one being
    // destroyed.
    retired.swap(m_Retired);
}
