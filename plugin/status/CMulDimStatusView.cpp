/*
 * Feeds the status view's pages from messages and rebuilds the second page when the editor mode
 * changes. The first page's pump values have two sources: blocks, the last of which is kept in
 * m_LastMulDimStatus, and system records, which outside single dimension mode replace them only
 * when they differ from that kept block. A mode change is carried out at once in the active view
 * and otherwise waits for OnActivateView. m_nPageCount must follow the pages really in place,
 * because the block and reset handlers take a count of 1 to mean that there is no second page.
 */
#include "plugin/status/CMulDimStatusView.h"

#include "plugin/commands/CLumoraM48Menu.h"
#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/core/ConfigurationStore.h"
#include "plugin/core/RegisteredMessages.h"
#include "plugin/status/CLCStatusDialog.h"
#include "plugin/status/CSecDimStatusPage.h"
#include "plugin/status/CSecDimStatusPageSD.h"

#include "platform/afx/WinApp.h"
#include "platform/hostlibs/frame/CGenericFrame.h"
#include "platform/hostlibs/inletutil/InletMessages.h"
#include "platform/methodlib/MDMethodTypes.h"
#include "platform/win/MessageQueue.h"

LUMORA_IMPLEMENT_DYNCREATE(CMulDimStatusView, CGenericPropertyView)

using namespace LumoraM41MDMethodTypes;

namespace {

constexpr int kSecondPage = 1;

} // namespace

CMulDimStatusView::CMulDimStatusView() {
    SetName(s_pszViewName);
    SetDataID(CLumoraM48ViewsData::s_pszDataID);
    AddPage(new CLCStatusDialog);
}

CMulDimStatusView::~CMulDimStatusView() = default;

CLCStatusDialog* CMulDimStatusView::GetFirstPage() const {
    return dynamic_cast<CLCStatusDialog*>(GetPage(0));
}

CSecDimStatusPageBase* CMulDimStatusView::GetSecondPage() const {
    return dynamic_cast<CSecDimStatusPageBase*>(GetPage(kSecondPage));
}

bool CMulDimStatusView::SecondPageIsPumpOnly() const {
    const CGenericPropertyPage* page = GetPage(kSecondPage);
    return page != nullptr && page->GetCaption() == CSecDimStatusPageSD::s_pszCaption;
}

int CMulDimStatusView::OnCreate() {
    if (CGenericPropertyView::OnCreate() != 0) {
        return -1;
    }
    // The window holds only the address of the text, so the name must not be changed or released
    // while the window can still be asked for it.
    SetUserData(reinterpret_cast<win::LPARAM>(GetName().c_str()));
    return 0;
}

win::LRESULT CMulDimStatusView::OnSystemStatus(const CInletSystemStatus* status) {
    if (status == nullptr) {
        return 1;
    }
    if (CLCStatusDialog* first = GetFirstPage()) {
        if (m_nEditorMode == EDITOR_SINGLE_DIMENSION) {
            first->UpdateFromSystemStatus(*status);
        } else {
            // The last block's pump values stay on the page until the record departs from that
            // block. With a kept flow of 0.5 and a record equal in all six values nothing is set;
            // with 0.6 in the record all six are taken over.
            if (PumpStatusModifiedByInletKernel(*status)) {
                first->SetPumpValues(status->GetFlow(), status->GetPressure(),
                                     status->GetPercentA(), status->GetPercentB(),
                                     status->GetPercentC(), status->GetPercentD());
            }
            first->UpdateFromSystemStatusExceptPump(*status);
        }
    }
    SetControlMenuStatus(*status);
    return 1;
}

// One differing value out of the six is enough for true. The floats are compared exactly, with no
// tolerance, so even a rounding difference counts as a change.
bool CMulDimStatusView::PumpStatusModifiedByInletKernel(const CInletSystemStatus& status) const {
    const CMulDimStatusBlock& last = m_LastMulDimStatus;
    // The record is held against the block's second-dimension values here, A against E and B
    // against F. C and D have no counterpart, so anything but 0 in them counts as modified.
    if (IsP84FlowPrimary()) {
        return !(status.GetFlow() == last.GetSecDimFlow() &&
                 status.GetPressure() == last.GetSecDimPressure() &&
                 status.GetPercentA() == last.GetPercentE() &&
                 status.GetPercentB() == last.GetPercentF() && status.GetPercentC() == 0.0f &&
                 status.GetPercentD() == 0.0f);
    }
    return !(
        status.GetFlow() == last.GetFlow() && status.GetPressure() == last.GetPressure() &&
        status.GetPercentA() == last.GetPercentA() && status.GetPercentB() == last.GetPercentB() &&
        status.GetPercentC() == last.GetPercentC() && status.GetPercentD() == last.GetPercentD());
}

void CMulDimStatusView::SetControlMenuStatus(const CInletSystemStatus& status) {
    auto* frame = dynamic_cast<CGenericFrame*>(afx::AfxGetMainWnd());
    if (frame == nullptr) {
        return;
    }
    auto* menu = dynamic_cast<CLumoraM48Menu*>(
        frame->FindCommandMenuFromResource(CLumoraM48Menu::s_pszMenuResource));
    if (menu != nullptr) {
        menu->SetStatus(status);
    }
}

// A block that arrives while there is no second page is dropped whole: it is neither shown on the
// first page nor kept for comparison.
win::LRESULT CMulDimStatusView::OnMulDimStatusDirect(const void* address) {
    if (m_nPageCount == 1 || address == nullptr) {
        return 1;
    }
    const CMulDimStatusBlock block = CMulDimStatusBlock::FromAddress(address);
    if (CSecDimStatusPageBase* page = GetSecondPage()) {
        page->UpdateFromMulDimStatus(block);
    }
    if (CLCStatusDialog* first = GetFirstPage()) {
        first->SetPumpValues(block.GetFlow(), block.GetPressure(), block.GetPercentA(),
                             block.GetPercentB(), block.GetPercentC(), block.GetPercentD());
    }
    m_LastMulDimStatus = block;
    return 1;
}

win::LRESULT CMulDimStatusView::OnMulDimStatusDirect2DimOnly(const void* address) {
    if (m_nPageCount == 1 || address == nullptr) {
        return 1;
    }
    // Neither the first page nor the kept block is touched, so system records are still compared
    // with the last full block.
    const CMulDimStatusBlock block = CMulDimStatusBlock::FromAddress(address);
    if (CSecDimStatusPageBase* page = GetSecondPage()) {
        page->UpdateFromMulDimStatus(block);
    }
    return 1;
}

win::LRESULT CMulDimStatusView::OnMulDimStatusDirectResetComms() {
    if (m_nPageCount == 1) {
        return 1;
    }
    if (CSecDimStatusPageBase* page = GetSecondPage()) {
        page->ResetComms();
    }
    return 1;
}

win::LRESULT CMulDimStatusView::OnMulDimStatusDirectPageUpdate(std::int32_t mode) {
    if (mode == m_nEditorMode) {
        return 1;
    }
    // The mode counts as current at once, although the pages are still the old ones, so
    // OnSystemStatus already goes by the new mode. Further changes overwrite the pending one: 1
    // followed by 2 leaves only 2 to be carried out.
    if (!m_bViewActive) {
        m_nPendingEditorMode = mode;
        m_bPageChangePending = true;
        m_nEditorMode = mode;
        return 1;
    }
    ChangeSecDimPage(mode);
    m_nEditorMode = mode;
    return 1;
}

void CMulDimStatusView::OnActivateView(bool activate, afx::CView* activated,
                                       afx::CView* deactivated) {
    CGenericPropertyView::OnActivateView(activate, activated, deactivated);
    // Set before the pending change is looked at, since this very activation may be the one that
    // has to carry it out.
    m_bViewActive = activate && activated == this;
    if (m_bPageChangePending && m_bViewActive) {
        ChangeSecDimPage(m_nPendingEditorMode);
        m_bPageChangePending = false;
        LoadActivePage();
        Invalidate();
    }
}

void CMulDimStatusView::ChangeFirstPageCaption(std::int32_t mode) {
    const std::string caption = mode == EDITOR_COMPREHENSIVE_STEP ? s_pszFirstDimensionCaption
                                                                  : CLCStatusDialog::s_pszCaption;
    if (CGenericPropertyPage* first = GetPage(0)) {
        first->SetCaption(caption);
    }
    afx::CTabCtrl& tabs = GetTabControl();
    if (!tabs.HasWindow() || tabs.GetItemCount() == 0) {
        return;
    }
    // The tab is replaced to change its text; inserting it at 0 again keeps the tabs in page
    // order.
    tabs.DeleteItem(0);
    tabs.InsertItem(0, caption);
    // Deleting the tab took its selection along: the active page keeps its tab.
    const int active = GetActivePageIndex();
    if (tabs.GetCurSel() < 0 && active >= 0 && active < tabs.GetItemCount()) {
        tabs.SetCurSel(active);
    }
}

// With one page, single dimension mode changes only the caption. With two, mode 1 keeps a pump
// page that is already there, whereas mode 2 puts in a fresh comprehensive page even over one of
// its kind, as when the mode went 2, 1, 2 while the view was inactive.
void CMulDimStatusView::ChangeSecDimPage(std::int32_t mode) {
    ChangeFirstPageCaption(mode);
    if (m_nPageCount == 1) {
        int added = -1;
        if (mode == EDITOR_COMPREHENSIVE_STEP) {
            added = AddPage(new CSecDimStatusPage, kSecondPage);
        } else if (mode == EDITOR_CUSTOM_TWO_DIMENSION) {
            added = AddPage(new CSecDimStatusPageSD, kSecondPage);
        }
        if (added >= 0) {
            ++m_nPageCount;
        }
        return;
    }
    // No block queued for the page that goes may reach the one that comes.
    if (HasWindow()) {
        win::RemoveQueuedMessages(m_hWnd, GetLumoraMessages().mulDimStatusDirect);
    }
    if (!SecondPageIsPumpOnly() && mode == EDITOR_CUSTOM_TWO_DIMENSION) {
        auto* page = new CSecDimStatusPageSD;
        // A refused swap leaves the new page with this method, which has to free it.
        if (!SwapPage(kSecondPage, page)) {
            delete page;
        }
    } else if (mode == EDITOR_COMPREHENSIVE_STEP) {
        auto* page = new CSecDimStatusPage;
        if (!SwapPage(kSecondPage, page)) {
            delete page;
        }
    } else if (mode == EDITOR_SINGLE_DIMENSION) {
        // The first page is brought up before the second goes, so that the page being removed is
        // not the one shown. The count drops only when the removal succeeds.
        ShowPage(0);
        if (RemovePage(kSecondPage)) {
            m_nPageCount = 1;
        }
    }
}

void CMulDimStatusView::DeclareMessageMap(afx::MessageMap& map) {
    CGenericPropertyView::DeclareMessageMap(map);
    const LumoraMessages& messages = GetLumoraMessages();
    // The lParam is used as an address, so what it points to has to stay readable until the
    // handler is done with it, also when the message waited in the queue.
    map.On(WM_INLETKERNEL_SYSTEMSTATUS, [this](win::WPARAM, win::LPARAM lParam) {
        return OnSystemStatus(reinterpret_cast<const CInletSystemStatus*>(lParam));
    });
    map.On(messages.mulDimStatusDirect, [this](win::WPARAM, win::LPARAM lParam) {
        return OnMulDimStatusDirect(reinterpret_cast<const void*>(lParam));
    });
    map.On(messages.mulDimStatusPageUpdate, [this](win::WPARAM wParam, win::LPARAM) {
        return OnMulDimStatusDirectPageUpdate(static_cast<std::int32_t>(wParam));
    });
    map.On(messages.mulDimStatusResetComms,
           [this](win::WPARAM, win::LPARAM) { return OnMulDimStatusDirectResetComms(); });
    map.On(messages.mulDimStatus2DOnly, [this](win::WPARAM, win::LPARAM lParam) {
        return OnMulDimStatusDirect2DimOnly(reinterpret_cast<const void*>(lParam));
    });
}
