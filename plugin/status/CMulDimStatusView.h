// CMulDimStatusView: the status view, the live state of the instrument
// while the host runs it. The host creates it by class name among its
// views.
//
// It always has the first page, the module's own status (CLCStatusDialog,
// tab "M48", or "First Dimension" during a comprehensive step run). For a
// two-dimensional run it has a second page: the comprehensive page
// (CSecDimStatusPage, "Second Dimension") in editor mode 2, or the
// second-dimension pump's page (CSecDimStatusPageSD, "P84") in mode 1.
//
// Messages, all sent by the inlet kernel (each answers 1):
//   WM_INLETKERNEL_SYSTEMSTATUS (lParam: a CInletSystemStatus): feeds the
//       first page and goes on to the command menu, which enables the
//       direct commands by it. During a two-dimensional run the first
//       page's flow, pressure and composition follow the last
//       multi-dimensional block until the kernel's own values differ.
//   "Orvanta_LumoraMulDimStatusDirect" (lParam: a 940-byte block,
//       CMulDimStatusBlock): feeds the second page and the first page's
//       pump values, and is kept as the last block.
//   "Orvanta_LumoraMulDimStatusDirect2DOnly" (lParam: a block): feeds the
//       second page only.
//   "Orvanta_LumoraMulDimStatusDirectResetComms": the second page starts
//       over.
//   "Orvanta_LumoraMulDimStatusDirectPageUpdate" (wParam: the editor mode):
//       adds, replaces or removes the second page; while the view is not
//       active the change waits for its next activation.
// The block and reset messages are ignored while there is no second page.
// A null record or block address is ignored too.
#pragma once

#include "platform/hostlibs/status/CMulDimStatusBlock.h"

#include "platform/hostlibs/propertyview/CGenericPropertyView.h"
#include "platform/hostlibs/status/CInletSystemStatus.h"

#include <cstdint>
#include <string>

class CLCStatusDialog;
class CSecDimStatusPageBase;

class CMulDimStatusView : public CGenericPropertyView {
    LUMORA_DECLARE_DYNCREATE(CMulDimStatusView)
public:
    static constexpr const char* s_pszViewName = "LC Status";
    static constexpr const char* s_pszFirstDimensionCaption = "First Dimension";

    CMulDimStatusView();
    ~CMulDimStatusView() override;

    // Message handlers.
    win::LRESULT OnSystemStatus(const CInletSystemStatus* status);
    win::LRESULT OnMulDimStatusDirect(const void* block);
    win::LRESULT OnMulDimStatusDirectPageUpdate(std::int32_t mode);
    win::LRESULT OnMulDimStatusDirectResetComms();
    win::LRESULT OnMulDimStatusDirect2DimOnly(const void* block);
    // After the window is made: stores the address of the view's name text
    // ("LC Status") as the window's user data, by which the host knows the
    // status window.
    int OnCreate() override;
    void OnActivateView(bool activate, afx::CView* activated, afx::CView* deactivated) override;

    // Puts the pages of the editor mode in place (see the header comment)
    // and captions the first tab for it.
    void ChangeSecDimPage(std::int32_t mode);
    // The first tab reads "First Dimension" in mode 2, "M48" otherwise.
    void ChangeFirstPageCaption(std::int32_t mode);
    // Hands the record to the main frame's command menu, when there is one.
    void SetControlMenuStatus(const CInletSystemStatus& status);
    // Whether the kernel's pump values differ from the last block's.
    bool PumpStatusModifiedByInletKernel(const CInletSystemStatus& status) const;

    // The view's state.
    bool IsPageChangePending() const { return m_bPageChangePending; }
    bool IsViewActive() const { return m_bViewActive; }
    std::int32_t GetPendingEditorMode() const { return m_nPendingEditorMode; }
    std::int32_t GetEditorMode() const { return m_nEditorMode; }
    const CMulDimStatusBlock& GetLastMulDimStatus() const { return m_LastMulDimStatus; }
    int GetStatusPageCount() const { return m_nPageCount; }
    CLCStatusDialog* GetFirstPage() const;
    // The second page, whichever of the two it is; null while there is none.
    CSecDimStatusPageBase* GetSecondPage() const;

protected:
    void DeclareMessageMap(afx::MessageMap& map) override;

private:
    // The second page's kind, told by its tab caption.
    bool SecondPageIsPumpOnly() const;

    bool m_bPageChangePending = false;
    bool m_bViewActive = false;
    std::int32_t m_nPendingEditorMode = 0;
    std::int32_t m_nEditorMode = 0;
    CMulDimStatusBlock m_LastMulDimStatus;
    int m_nPageCount = 1;
};
