/*
 * Assembles the tabbed pump view and rebuilds its pages when the editor mode changes. The
 * constructor lays out the pages for the mode configured at that moment; OnInitialUpdate then
 * stores the opened method's type, from which GetNewEditorMode derives the mode, and calls
 * ConfigurePages to convert the set. m_eEditorMode remembers what the pages were built for, and
 * the difference between it and the new mode drives the conversion. The second-dimension view
 * places its pages right after the swap page, so GetSwapPageIndex has to agree with the actual
 * page order. Message handlers store the active page before changing tables and pass status
 * messages on to child windows.
 */
#include "plugin/pump/CLumoraM48PumpView.h"

#include "plugin/pump/CLumoraM41Note.h"
#include "plugin/pump/CLumoraM41PumpViewColumnSetup.h"
#include "plugin/pump/CLumoraM41PumpViewEvents.h"
#include "plugin/pump/CLumoraM41PumpViewGradient.h"
#include "plugin/pump/CLumoraM41PumpViewInitConds.h"
#include "plugin/pump/CLumoraM41PumpViewMethodType.h"
#include "plugin/pump/CLumoraM41PumpViewRapidEquil.h"
#include "plugin/pump/CLumoraM41PumpViewSwitchInit.h"

#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/core/CPanelPage.h"
#include "plugin/core/CSecDimViewLink.h"
#include "plugin/core/CStepTableLink.h"
#include "plugin/core/ConfigurationStore.h"
#include "plugin/core/CreateByName.h"
#include "plugin/core/RegisteredMessages.h"
#include "plugin/core/ViewHelp.h"

#include "platform/afx/MessageBox.h"
#include "platform/afx/WinApp.h"
#include "platform/hostlibs/frame/CGenericFrame.h"
#include "platform/hostlibs/inletutil/InletMessages.h"
#include "platform/methodlib/CGradient.h"
#include "platform/methodlib/CGradientTable.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"

#include <cstddef>
#include <vector>

using namespace LumoraM41MDMethodTypes;

LUMORA_IMPLEMENT_DYNCREATE(CLumoraM48PumpView, CGenericPropertyView)

namespace {

constexpr std::size_t kMaxNoteLength = 1024;
// Behind "Mobile Phase" at 0 and "Column" at 1, the same place the constructor gives the page.
constexpr int kRapidEquilIndex = 2;
// The data block of the multi-dimensional status messages.
constexpr std::uint32_t kMulDimStatusBlockSize = 940;

bool IsComprehensive(EDITOR_MODE mode) {
    return mode == EDITOR_COMPREHENSIVE_STEP || mode == EDITOR_COMPREHENSIVE_SAMPLING;
}

// These two modes share one page set, so a move between them leaves ChangePageSet with nothing to
// do.
bool IsOneDimensionGroup(EDITOR_MODE mode) {
    return mode == EDITOR_SINGLE_DIMENSION || mode == EDITOR_CUSTOM_TWO_DIMENSION;
}

} // namespace

const std::string CLumoraM48PumpView::s_strP84Required =
    "Method requires Lumora P84µ HPLC Pump to be configured in order to run properly.";
const std::string CLumoraM48PumpView::s_strTypeNotStored =
    "Failed to save the configuration: Last Method Type in Editor. The pages may not fit the "
    "method.";
const std::string CLumoraM48PumpView::s_strValveRequired =
    "Method requires Auxiliary Valve 1 to be configured in order to run properly.";

CLumoraM48PumpView::CLumoraM48PumpView() {
    SetName(s_pszViewName);
    SetDataID(CLumoraM48ViewsData::s_pszDataID);
    SetHelpFileName(s_pszHelpFileName);
    m_eEditorMode = GetNewEditorMode();

    // The mobile phase page learns its real mode in ConfigurePages.
    m_pInitCondsPage = new CLumoraM41PumpViewInitConds(EDITOR_SINGLE_DIMENSION);
    // The order of the AddPage calls is the tab order. Seven pages with "Rapid Equil", or six
    // without it, put the swap page at 7 or 6, which are the values GetSwapPageIndex returns; a
    // page added here needs that method changed as well.
    AddPage(m_pInitCondsPage);
    AddPage(new CLumoraM41PumpViewColumnSetup);
    if (IsOneDimensionGroup(m_eEditorMode)) {
        AddPage(new CLumoraM41PumpViewRapidEquil);
    }
    AddPage(new CLumoraM41PumpViewSwitchInit);
    AddPage(new CLumoraM41PumpViewEvents);
    AddPage(new CLumoraM41PumpViewMethodType);
    AddPage(new CLumoraM41Note(kMaxNoteLength));

    // Made with the kind "PUMP", its default.
    m_pSecDimView = CreateByName<CGenericPropertyView>("CSecDimView");
    m_pSecDimLink = dynamic_cast<CSecDimViewLink*>(m_pSecDimView.get());
    // A view without the link interface is dropped, so the view and the link are either both set
    // or both null, and a test of one covers the other.
    if (m_pSecDimLink == nullptr) {
        m_pSecDimView.reset();
    } else {
        m_pSecDimView->SetDataID(GetDataID());
        m_pSecDimLink->SetFirstPagePosition(GetSwapPageIndex() + 1);
    }

    m_pSwapPage = MakeSwapPage(m_eEditorMode);
    AddPage(m_pSwapPage);
}

CLumoraM48PumpView::~CLumoraM48PumpView() {
    // The second-dimension view goes first: its page list points into this
    // view's pages, and its panel lies inside the mobile phase page.
    m_pSecDimLink = nullptr;
    m_pSecDimView.reset();
}

EDITOR_MODE CLumoraM48PumpView::GetNewEditorMode() {
    // The stored method type decides first. The P84 setting matters just for types that are not
    // comprehensive, so a comprehensive step method gets its mode even when no P84 is configured.
    switch (GetLastMethodTypeInEditor()) {
    case MD_COMPREHENSIVE_STEP:
        return EDITOR_COMPREHENSIVE_STEP;
    case MD_COMPREHENSIVE_SAMPLING:
        return EDITOR_COMPREHENSIVE_SAMPLING;
    default:
        return IsMDP84Present() ? EDITOR_CUSTOM_TWO_DIMENSION : EDITOR_SINGLE_DIMENSION;
    }
}

int CLumoraM48PumpView::GetSwapPageIndex() {
    switch (GetNewEditorMode()) {
    case EDITOR_SINGLE_DIMENSION:
    case EDITOR_CUSTOM_TWO_DIMENSION:
        return 7;
    case EDITOR_COMPREHENSIVE_STEP:
    case EDITOR_COMPREHENSIVE_SAMPLING:
        return 6;
    }
    return 0;
}

win::HWND CLumoraM48PumpView::GetSecDimViewWindow() const {
    return m_pSecDimView != nullptr && m_pSecDimView->HasWindow() ? m_pSecDimView->m_hWnd
                                                                  : win::HWND{};
}

CGenericFrame* CLumoraM48PumpView::MainFrame() {
    afx::CWinApp* app = afx::AfxGetApp();
    // The result is null without an application object, and also when the main window is not a
    // CGenericFrame, so callers have to test it.
    return app != nullptr ? afx::DynamicDowncast<CGenericFrame>(app->m_pMainWnd) : nullptr;
}

void CLumoraM48PumpView::RecalcFrameLayout() {
    if (CGenericFrame* frame = MainFrame(); frame != nullptr && frame->HasWindow()) {
        frame->RecalcLayout();
    }
}

CGenericPropertyPage* CLumoraM48PumpView::MakeSwapPage(EDITOR_MODE mode) {
    if (mode == EDITOR_COMPREHENSIVE_STEP) {
        auto page = CreateByName<CGenericPropertyPage>("CMulDimGradientView");
        // The page is released to the caller only once it is known to have the step interface.
        // Otherwise the unique_ptr destroys it and the plain gradient page at the end takes its
        // place, so the method returns a page for whatever mode it is given.
        if (auto* link = dynamic_cast<CStepTableLink*>(page.get())) {
            link->SetSecDimView(m_pSecDimView.get());
            return page.release();
        }
    } else if (mode == EDITOR_COMPREHENSIVE_SAMPLING) {
        if (auto page = CreateByName<CGenericPropertyPage>("CMulDimSamplGradPage")) {
            return page.release();
        }
    }
    return new CLumoraM41PumpViewGradient;
}

// The page set

void CLumoraM48PumpView::InitSecDimView() {
    if (m_pSecDimLink == nullptr) {
        return;
    }
    auto* data = dynamic_cast<CLumoraM48ViewsData*>(GetData());
    // Without view data the link is given a null method, which also clears one set earlier.
    m_pSecDimLink->SetMethod(data != nullptr ? data->GetMethod() : nullptr);
    m_pSecDimLink->SetOwner(this);
}

void CLumoraM48PumpView::OnInitialUpdate() {
    auto* data = dynamic_cast<CLumoraM48ViewsData*>(GetData());
    if (data != nullptr &&
        !StoreLastMethodTypeInEditor(data->GetMethod()->GetMultiDimMethod()->GetMDMethodType())) {
        // From here on the editor mode follows the stored type; without it
        // the pages follow the method edited before.
        afx::AfxMessageBox(s_strTypeNotStored, win::MB_OK | win::MB_ICONWARNING);
    }
    SetBorderWidth(0);
    InitSecDimView();
    CGenericFrame* frame = MainFrame();
    if (frame != nullptr && frame->GetActiveView() != nullptr) {
        frame->SwitchView(this, false, false);
    }
    // Noted before the base class update, so that the decision below rests on the state in which
    // the view was opened.
    const bool secDimHadWindow = m_pSecDimView != nullptr && m_pSecDimView->HasWindow();

    CGenericPropertyView::OnInitialUpdate();
    SetActivePageIndex(0);
    ConfigurePages();

    if (GetTabControl().HasWindow()) {
        GetTabControl().SetMultiLine(false);
        GetTabControl().SetCurSel(0);
    }
    if (!secDimHadWindow) {
        AddSecDimView(frame);
    }
    if (data != nullptr) {
        CheckConfigurationWithCurrentMethod(*data->GetMethod());
    }
}

CGenericPropertyPage* CLumoraM48PumpView::ChangePageSet(EDITOR_MODE newMode, EDITOR_MODE oldMode) {
    // Coming from a comprehensive mode, inserting "Rapid Equil" at 2 moves the old swap page from
    // 6 to 7. That is the new mode's swap index, so ConfigurePages finds the old page there and
    // can exchange it.
    if (IsOneDimensionGroup(newMode) && IsComprehensive(oldMode)) {
        AddPage(new CLumoraM41PumpViewRapidEquil, kRapidEquilIndex);
        return MakeSwapPage(newMode);
    }
    // This also covers a change from step to sampling, where the swap page alone is replaced and
    // stays at index 6. Coming from modes 0 and 1, removing "Rapid Equil" moves the old swap page
    // from 7 to 6.
    if (IsComprehensive(newMode) && newMode != oldMode) {
        CGenericPropertyPage* page = MakeSwapPage(newMode);
        if (IsOneDimensionGroup(oldMode)) {
            RemoveConfigPage(CLumoraM41PumpViewRapidEquil::RAPIDEQUIL_CAPTION);
        }
        return page;
    }
    return nullptr;
}

void CLumoraM48PumpView::ConfigurePages() {
    // Edits on the page shown go into the method before the pages change;
    // a page whose fields do not pass keeps the method as it was.
    if (HasWindow()) {
        StoreActivePage();
    }
    // The index belongs to the new mode, while the page list still has the old layout until
    // ChangePageSet has inserted or removed "Rapid Equil". Using it on the list before that call
    // could hit a neighbouring page.
    const int swapIndex = GetSwapPageIndex();
    const EDITOR_MODE newMode = GetNewEditorMode();
    const EDITOR_MODE oldMode = m_eEditorMode;

    if (CGenericPropertyPage* page = ChangePageSet(newMode, oldMode)) {
        if (GetActivePageIndex() == swapIndex) {
            HidePage(swapIndex);
        }
        // A page joining a view that already has its window gets its own window first; before that
        // point there is no parent to create it in.
        if (HasWindow() && !page->HasWindow()) {
            CreatePageWindow(page);
        }
        // An occupied slot is exchanged and an empty one is filled by AddPage. Until one of these
        // succeeds the new page belongs to this method, which therefore deletes it on failure.
        if (GetPage(swapIndex) != nullptr && GetPage(swapIndex) != page) {
            if (!SwapPage(swapIndex, page)) {
                delete page;
                page = nullptr;
            }
        } else if (AddPage(page, swapIndex) < 0) {
            delete page;
            page = nullptr;
        }
        // After a failure m_pSwapPage keeps its earlier value and never points to the deleted
        // page.
        if (page != nullptr) {
            m_pSwapPage = page;
        }
    }
    // The caption is set even when no page was exchanged. The item count is checked because the
    // tab control may have fewer tabs than the page list at this point.
    if (m_pSwapPage != nullptr && GetTabControl().HasWindow() &&
        swapIndex < GetTabControl().GetItemCount()) {
        GetTabControl().SetItemText(swapIndex, m_pSwapPage->GetCaption());
    }

    // The tabs are cut to the view's own pages, 8 in modes 0 and 1 or 7 in modes 2 and 3, before
    // the second-dimension view sets up its pages from that same index on.
    SizeTabControl(swapIndex + 1);
    if (m_pSecDimLink != nullptr) {
        m_pSecDimLink->ConfigurePages(swapIndex + 1);
    }
    RepositionPages();
    HidePage(GetActivePageIndex());
    RecalcFrameLayout();

    if (HasWindow()) {
        // The person stays on the swap page if it was active; from another page the view returns
        // to the first tab, since indexes behind "Rapid Equil" may now mean different pages.
        if (GetActivePageIndex() != swapIndex) {
            ShowPage(0);
            if (GetTabControl().HasWindow()) {
                GetTabControl().SetCurSel(0);
            }
        } else {
            ShowPage(swapIndex);
        }
    }

    const EDITOR_MODE panelMode =
        IsComprehensive(newMode)
            ? newMode
            : (IsMDP84Present() ? EDITOR_CUSTOM_TWO_DIMENSION : EDITOR_SINGLE_DIMENSION);
    // Comes after the second-dimension pages are configured, because the panel placed in the
    // mobile phase page is obtained from that view. Without the view the page gets null and the
    // mode alone.
    m_pInitCondsPage->ConfigurePage(
        m_pSecDimLink != nullptr ? m_pSecDimLink->GetInitConsPage() : nullptr, panelMode);

    Invalidate();
    RecalcFrameLayout();
    // Updated last: ChangePageSet needed the old value above, and the next call will compare
    // against this one.
    m_eEditorMode = GetNewEditorMode();
}

bool CLumoraM48PumpView::RemoveConfigPage(const std::string& caption) {
    for (int i = 0; i < GetPageCount(); ++i) {
        if (GetPage(i)->GetCaption() == caption) {
            // Returning at once matters, because a removal shifts the later pages down and the
            // loop index would no longer match them.
            return RemovePage(i);
        }
    }
    return false;
}

// The hardware check

void CLumoraM48PumpView::CheckConfigurationWithCurrentMethod(const CLumoraM48Method& method) {
    const MD_METHOD_TYPE type = method.GetMultiDimMethod()->GetMDMethodType();
    const bool p84 = IsMDP84Present();
    std::string text;
    if (type == MD_COMPREHENSIVE_STEP || type == MD_COMPREHENSIVE_SAMPLING) {
        // Comprehensive methods need both the second pump and valve 1, and the two are tested
        // separately so that the box names just what is absent. With the pump present and the
        // valve absent, only the valve text appears.
        const bool valve = IsAuxValvePresent(1);
        if (!p84 && !valve) {
            text = s_strP84Required + "\n" + s_strValveRequired;
        } else if (!p84) {
            text = s_strP84Required;
        } else if (!valve) {
            text = s_strValveRequired;
        }
    } else if (type == MD_SINGLE_OR_CUSTOM && !p84) {
        // The second-dimension table the "P84" page edits. The table every
        // method starts with (one untouched default entry) asks nothing of
        // the hardware; one the person filled in does.
        CGradientTable table;
        method.GetMultiDimMethod()->GetSecDimGradient(1, table);
        CGradient first;
        table.GetTableEntry(0, first);
        const bool untouched = table.GetCount() == 1 && first == CGradient();
        // More than one entry counts as filled in whatever the flows are; a single entry counts
        // only if it differs from the default and has a flow. One entry changed to 0.5 flow brings
        // up the text, while one with another field changed and flow 0 does not.
        if (table.GetCount() > 1 || (!untouched && first.GetFlow() > 0.0f)) {
            text = s_strP84Required;
        }
    }
    if (!text.empty()) {
        afx::AfxMessageBox(text, win::MB_OK);
    }
}

// The second-dimension view in the frame

void CLumoraM48PumpView::AddSecDimView(CGenericFrame* frame) {
    // The window test makes a repeated call harmless: an existing window is kept.
    if (frame != nullptr && m_pSecDimView != nullptr && !m_pSecDimView->HasWindow()) {
        frame->MakeViewWindow(m_pSecDimView.get(), s_nSecDimViewID);
    }
}

void CLumoraM48PumpView::UpdateViewsList(CGenericFrame* frame) {
    if (frame == nullptr || m_pSecDimView == nullptr || !m_pSecDimView->HasWindow()) {
        return;
    }
    const std::vector<afx::CView*>& list = frame->GetViewList();
    // Fewer than five entries means the host has not finished its list, so nothing is added yet.
    // The test of the last entry keeps a second call from adding the view twice.
    if (list.size() < 5 || list.back() == m_pSecDimView.get()) {
        return;
    }
    // The list is extended as a copy and handed back whole, since the frame gives out a const
    // reference.
    std::vector<afx::CView*> longer = list;
    longer.push_back(m_pSecDimView.get());
    frame->SetViewList(std::move(longer));
}

// Handlers

void CLumoraM48PumpView::DeclareMessageMap(afx::MessageMap& map) {
    CGenericPropertyView::DeclareMessageMap(map);
    map.On(WM_WINDOWHELP,
           [this](win::WPARAM wParam, win::LPARAM lParam) { return OnHelp(wParam, lParam); });
    map.On(win::WM_COPYDATA, [this](win::WPARAM wParam, win::LPARAM lParam) {
        return OnCopyData(wParam, reinterpret_cast<const win::CopyData*>(lParam));
    });
    map.OnRegistered("Orvanta_LumoraP84_Update2DGradList",
                     [this](win::WPARAM wParam, win::LPARAM lParam) {
                         return OnUpdateSecDimGradList(wParam, lParam);
                     });
}

win::LRESULT CLumoraM48PumpView::OnHelp(win::WPARAM helpCommand, win::LPARAM topic) {
    return ShowViewHelp(*this, helpCommand, topic);
}

win::LRESULT CLumoraM48PumpView::OnUpdateSecDimGradList(win::WPARAM code, win::LPARAM number) {
    const int swapIndex = GetSwapPageIndex();
    // The page that asked may hold entries not yet in the method: they go
    // in first, so that the reload after the change keeps them. A page
    // whose fields do not pass keeps the person there.
    if (!StoreActivePage()) {
        return 0;
    }
    // For a deletion the swap page becomes active before the table goes, so the view does not rest
    // on a page that is about to disappear. It is shown, and its tab selected, at the end.
    if (code == 3) {
        SetActivePageIndex(swapIndex);
    }
    if (auto* stepPage = dynamic_cast<CStepTableLink*>(GetPage(swapIndex))) {
        stepPage->UpdateSecDimGradList(static_cast<int>(code), static_cast<int>(number));
    }
    // Only a page that exists is hidden: the index may lie past the list.
    if (const int hidden = GetActivePageIndex() + static_cast<int>(number);
        GetPage(hidden) != nullptr && hidden != GetActivePageIndex()) {
        HidePage(hidden);
    }
    if (code == 3) {
        if (GetTabControl().HasWindow()) {
            GetTabControl().SetCurSel(swapIndex);
        }
        ShowPage(swapIndex);
    }
    return 1;
}

win::LRESULT CLumoraM48PumpView::OnCopyData(win::WPARAM, const win::CopyData* data) {
    if (data == nullptr) {
        return 0;
    }
    const LumoraMessages& messages = GetLumoraMessages();
    const auto number = static_cast<win::UINT>(data->number);
    // The number field can be wider than a message number. Comparing it with its narrowed copy
    // refuses a value whose upper bits were lost, which could otherwise pass for a registered
    // message.
    if (data->number != number) {
        return 0;
    }
    win::LPARAM block = 0;
    if (number == messages.mulDimStatusDirect || number == messages.mulDimStatus2DOnly) {
        // These carry the status block its receivers read whole.
        if (data->data == nullptr || data->size != kMulDimStatusBlockSize) {
            return 0;
        }
        block = reinterpret_cast<win::LPARAM>(data->data);
    } else if (number != messages.mulDimStatusPageUpdate &&
               number != messages.mulDimStatusResetComms) {
        return 0; // not one of this library's status messages
    }
    for (const win::HWND window : win::GetDescendants(m_hWnd)) {
        // Handling the message in one window may destroy another that is still in the list, so
        // each handle is tested just before use.
        if (win::IsWindow(window)) {
            // SendMessage returns after the receiver has finished. That is needed here, because
            // the data of WM_COPYDATA is valid only while this handler runs; a posted message
            // would arrive too late.
            win::SendMessage(window, number, 1, block);
        }
    }
    return 1;
}

extern "C" void UpdateViewsList(CGenericFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    // The loop runs over a copy because the member function called inside replaces the frame's
    // list. The first pump view found ends the search.
    for (afx::CView* view : std::vector<afx::CView*>(frame->GetViewList())) {
        if (auto* pump = afx::DynamicDowncast<CLumoraM48PumpView>(view)) {
            pump->UpdateViewsList(frame);
            return;
        }
    }
}
