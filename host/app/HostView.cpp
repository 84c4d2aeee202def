/*
 * Shows one line of text in a view by placing a static child in its window.
 */
#include "host/app/HostView.h"

#include "platform/win/Styles.h"
#include "platform/win/Window.h"

namespace hostapp {

LUMORA_IMPLEMENT_DYNAMIC(CHostView, afx::CView)

CHostView::CHostView(std::string text) : m_strText(std::move(text)) {}

void CHostView::OnInitialUpdate() {
    // An existing child means the label is already there, so a repeated initial update adds no
    // second one.
    if (HasWindow() && win::GetChildren(m_hWnd).empty()) {
        win::CreateParams label;
        label.className = win::kStaticClass;
        label.text = m_strText;
        label.style = win::WS_CHILD | win::WS_VISIBLE;
        label.rect = {10, 10, 400, 24};
        label.parent = m_hWnd;
        label.id = -1;
        win::CreateWindow(label);
    }
    afx::CView::OnInitialUpdate();
}

} // namespace hostapp
