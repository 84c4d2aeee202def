/*
 * Gives views their default behaviour: an update invalidates the window, and destruction tells the
 * document and frame that still refer to the view to drop it.
 */
#include "platform/afx/View.h"

#include "platform/afx/Document.h"
#include "platform/afx/FrameWnd.h"

namespace afx {

LUMORA_IMPLEMENT_DYNAMIC(CView, CWnd)

CView::~CView() {
    if (m_pDocument != nullptr) {
        m_pDocument->RemoveView(this);
    }
    if (m_pActiveIn != nullptr) {
        m_pActiveIn->ForgetView(this);
    }
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, win::LPARAM, CObject*) {
    Invalidate();
}

void CView::OnActivateView(bool, CView*, CView*) {}

} // namespace afx
