/*
 * Keeps the last pages of the owner view in step with the second-dimension tables of a method.
 * BuildPages clears the owner's pages from a given position and appends one per table; AddTable
 * and RemoveTable later change single pages in answer to a registered message. Since the owner can
 * destroy pages on its own, the list is purged with DropRemovedPages before it is relied on.
 * Building and adding first note the frame's active view and hand it back through StayBehind.
 */
#include "plugin/multidim/CSecDimView.h"

#include "plugin/multidim/CSecDimGradientPage.h"

#include "plugin/core/ConfigurationStore.h"

#include "platform/afx/Document.h"
#include "platform/afx/FrameWnd.h"
#include "platform/afx/WinApp.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/MDMethodTypes.h"

#include <algorithm>

LUMORA_IMPLEMENT_DYNCREATE(CSecDimView, CGenericPropertyView)

namespace {

// Sender and receiver find the same message number only by registering the same text, so a change
// here must be made in the sender as well.
constexpr const char* kUpdateViewMessage = "Orvanta_LumoraP84_UpdateView";

std::string TableName(int number) {
    return "2D-" + std::to_string(number);
}

} // namespace

// Dynamic creation passes no arguments, so the default kind applies and the view takes the pump
// title.
CSecDimView::CSecDimView(const std::string& title, const std::string& kind) {
    SetName(kind == s_pszPumpKind ? std::string(s_pszPumpTitle) : title);
    SetDataID(s_pszDefaultDataID);
    SetHelpFileName(s_pszHelpFile);
}

CSecDimView::~CSecDimView() {
    // The owner may outlive this view; its pages must not call back.
    for (CSecDimGradientPage* page : m_SecDimPages) {
        page->SetSecDimView(nullptr);
    }
}

// The page list

const std::vector<CSecDimGradientPage*>& CSecDimView::GetSecDimPages() const {
    DropRemovedPages();
    return m_SecDimPages;
}

// Const so that GetSecDimPages can purge before it answers; m_SecDimPages is mutable for this
// reason.
void CSecDimView::DropRemovedPages() const {
    // Every listed page is alive (a page leaves the list when it is
    // destroyed); one the owner no longer holds has left the view.
    std::erase_if(m_SecDimPages, [this](CSecDimGradientPage* page) {
        // Without an owner this test fails for each page, so the whole list is emptied.
        if (m_pOwner != nullptr && page->GetView() == m_pOwner &&
            m_pOwner->GetPageIndex(page) >= 0) {
            return false;
        }
        page->SetSecDimView(nullptr);
        return true;
    });
}

// Compares the pointer without following it, because the page is being destroyed when it calls
// here. A page that is not listed changes nothing.
void CSecDimView::ForgetPage(const CSecDimGradientPage* page) {
    std::erase(m_SecDimPages, page);
}

CSecDimGradientPage* CSecDimView::AppendPage(int number, const std::string& caption) {
    if (m_pOwner == nullptr) {
        return nullptr;
    }
    auto* page = new CSecDimGradientPage;
    page->SetNumber(number);
    page->SetCaption(caption);
    // A negative index means the owner refused the page, which then still belongs to this method
    // and is deleted here. The link to this view and the list entry are made only after the owner
    // has accepted it.
    if (m_pOwner->AddPage(page) < 0) {
        delete page;
        return nullptr;
    }
    page->SetSecDimView(this);
    m_SecDimPages.push_back(page);
    return page;
}

// Needs m_pOwner to be set. The page gets its caption in any case; the tab is changed only when
// the tab window exists and has an item at the page's index.
void CSecDimView::NamePage(CSecDimGradientPage* page, const std::string& caption) {
    page->SetCaption(caption);
    afx::CTabCtrl& tabs = m_pOwner->GetTabControl();
    const int index = m_pOwner->GetPageIndex(page);
    if (tabs.HasWindow() && index >= 0 && index < tabs.GetItemCount()) {
        tabs.SetItemText(index, caption);
    }
}

// Building the pages

void CSecDimView::ConfigurePages(int firstPagePosition) {
    afx::CView* active = GetFrameActiveView();
    m_nFirstPagePosition = firstPagePosition;
    BuildPages();
    StayBehind(active);
}

void CSecDimView::BuildPages() {
    if (m_pOwner != nullptr && m_nFirstPagePosition >= 0) {
        // Removing at the same position again and again works because the later pages move down
        // into it. With five pages and position 2, three are removed and pages 0 and 1 stay.
        while (m_pOwner->RemovePage(m_nFirstPagePosition)) {
        }
    }
    // Pages destroyed by the loop above have already left the list, so those met here are alive,
    // for example pages standing before the first position.
    for (CSecDimGradientPage* page : m_SecDimPages) {
        page->SetSecDimView(nullptr);
    }
    m_SecDimPages.clear();

    const std::int32_t lastType = GetLastMethodTypeInEditor();
    if (lastType == LumoraM41MDMethodTypes::MD_SINGLE_OR_CUSTOM && !IsMDP84Present()) {
        return;
    }
    if (m_pMethod == nullptr) {
        return;
    }
    const int tables = m_pMethod->GetMultiDimMethod()->GetNumSecDimGradients();
    for (int number = 1; number <= tables; ++number) {
        const std::string caption =
            lastType == LumoraM41MDMethodTypes::MD_SINGLE_OR_CUSTOM ? "P84" : TableName(number);
        // A refused page ends the build; the pages appended before it stay.
        if (AppendPage(number, caption) == nullptr) {
            return;
        }
    }
}

void CSecDimView::OnInitialUpdate() {
    if (m_pMethod == nullptr) {
        return;
    }
    afx::CView* active = GetFrameActiveView();
    // Uses the position stored beforehand. Its default of 0 would clear all pages of the owner, so
    // the position has to be set before the first update.
    BuildPages();
    CGenericPropertyView::OnInitialUpdate();
    StayBehind(active);
}

// Null when there is no application object or its main window is not a frame; StayBehind then
// leaves the active view alone.
afx::CView* CSecDimView::GetFrameActiveView() const {
    afx::CWinApp* app = afx::AfxGetApp();
    auto* frame = app != nullptr ? afx::DynamicDowncast<afx::CFrameWnd>(app->m_pMainWnd) : nullptr;
    return frame != nullptr ? frame->GetActiveView() : nullptr;
}

void CSecDimView::StayBehind(afx::CView* active) {
    if (HasWindow() && IsWindowVisible()) {
        ShowWindow(afx::SW_HIDE);
    }
    afx::CWinApp* app = afx::AfxGetApp();
    auto* frame = app != nullptr ? afx::DynamicDowncast<afx::CFrameWnd>(app->m_pMainWnd) : nullptr;
    if (frame != nullptr && active != nullptr && frame->GetActiveView() != active) {
        // As in MFC, false makes the view active again without calling its OnActivateView.
        frame->SetActiveView(active, false);
    }
}

// Adding and removing tables

bool CSecDimView::AddTable() {
    DropRemovedPages();
    if (m_pMethod == nullptr || m_pOwner == nullptr) {
        return false;
    }
    afx::CView* active = GetFrameActiveView();
    // The table first: a method that holds the most tables gets no page.
    const int number = m_pMethod->GetMultiDimMethod()->AddSecDimGradient();
    if (number < 0) {
        return false;
    }
    CSecDimGradientPage* page = AppendPage(number, TableName(number));
    if (page == nullptr) {
        // Takes the new table back out, so that the method does not hold a table without a page.
        m_pMethod->GetMultiDimMethod()->DeleteSecDimGradient(number);
        return false;
    }
    page->SetModifiedFlag(); // the method holds one table more
    // A null sender means that no view is left out of the update. An owner without a document has
    // nobody to pass the update on, so its active page is loaded directly.
    if (afx::CDocument* document = m_pOwner->GetDocument()) {
        document->UpdateAllViews(nullptr); // the owner's active page loads again
    } else {
        m_pOwner->LoadActivePage();
    }
    StayBehind(active);
    return true;
}

// Changes pages only, not the method. With three tables and number 2, index 1 is erased and the
// former third page becomes number 2, "2D-2". The range is checked on the signed LPARAM, before
// the cast to an index, so zero or a negative number is refused.
bool CSecDimView::RemoveTable(win::LPARAM number) {
    DropRemovedPages();
    if (m_pOwner == nullptr || number < 1 ||
        number > static_cast<win::LPARAM>(m_SecDimPages.size())) {
        return false;
    }
    const auto index = static_cast<std::size_t>(number - 1);
    CSecDimGradientPage* removed = m_SecDimPages[index];
    m_SecDimPages.erase(m_SecDimPages.begin() + static_cast<std::ptrdiff_t>(index));
    // The link is cut before the owner destroys the page, so its destruction does not call back
    // into this view.
    removed->SetSecDimView(nullptr);
    m_pOwner->RemovePage(removed); // the owner destroys it

    for (std::size_t i = 0; i < m_SecDimPages.size(); ++i) {
        CSecDimGradientPage* page = m_SecDimPages[i];
        page->SetNumber(static_cast<int>(i) + 1);
        NamePage(page, TableName(static_cast<int>(i) + 1));
    }
    // A second pass, so that all pages have their new numbers before the buttons of the first one
    // are updated.
    for (CSecDimGradientPage* page : m_SecDimPages) {
        page->UpdateTableButtons();
    }
    m_pOwner->Invalidate();
    return true;
}

// Messages

void CSecDimView::DeclareMessageMap(afx::MessageMap& map) {
    CGenericPropertyView::DeclareMessageMap(map);
    map.OnRegistered(kUpdateViewMessage, [this](win::WPARAM code, win::LPARAM number) {
        return OnUpdateView(code, number);
    });
}

// Answers 1 when the request was carried out, 0 when it was refused or the code is unknown.
win::LRESULT CSecDimView::OnUpdateView(win::WPARAM code, win::LPARAM number) {
    switch (code) {
    case s_nAddTable:
        return AddTable() ? 1 : 0;
    case s_nRemoveTable:
        return RemoveTable(number) ? 1 : 0;
    case s_nForgetMethod:
        // Only the pointer is cleared and the pages stay. Until SetMethod gives another method,
        // AddTable refuses and BuildPages clears without appending.
        m_pMethod = nullptr;
        return 1;
    default:
        return 0;
    }
}
