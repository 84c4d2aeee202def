/*
 * Tracks the active view through a pair of pointers, the frame's m_pViewActive and the view's
 * m_pActiveIn, which are changed together.
 */
#include "platform/afx/FrameWnd.h"

#include "platform/afx/View.h"

namespace afx {

LUMORA_IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

CFrameWnd::~CFrameWnd() {
    if (m_pViewActive != nullptr) {
        m_pViewActive->m_pActiveIn = nullptr;
    }
}

void CFrameWnd::SetActiveView(CView* view, bool notify) {
    CView* previous = m_pViewActive;
    if (view == previous) {
        return;
    }
    // A view active in another frame leaves it first, without a notification there.
    if (view != nullptr && view->m_pActiveIn != nullptr) {
        view->m_pActiveIn->ForgetView(view);
    }
    if (previous != nullptr) {
        previous->m_pActiveIn = nullptr;
    }
    m_pViewActive = view;
    if (view != nullptr) {
        view->m_pActiveIn = this;
    }
    // Both pointers are already updated here, so handlers see the new state.
    if (!notify) {
        return;
    }
    if (previous != nullptr) {
        previous->OnActivateView(false, view, previous);
    }
    // The previous view's handler may have activated yet another view; then this one is not
    // notified.
    if (view != nullptr && view == m_pViewActive) {
        view->OnActivateView(true, view, previous);
    }
}

CDocument* CFrameWnd::GetActiveDocument() const {
    return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::RecalcLayout(bool) {
    ++m_recalcLayoutCount;
}

void CFrameWnd::ForgetView(CView* view) {
    if (m_pViewActive == view) {
        m_pViewActive = nullptr;
        view->m_pActiveIn = nullptr;
    }
}

} // namespace afx
