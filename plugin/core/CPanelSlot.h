// The place in a page where one child panel at a time is shown, the panel
// that the page's state needs (the event panel of the events page, the
// parameter panel of the method type page). The page empties the slot
// before another panel comes and fills it with the new one: the panel's
// window is made as a child of the page without taking the focus from
// where the person left it, then moved to the slot's place and shown.
// Emptying the slot destroys the panel and its window; so does destroying
// the slot.
#pragma once

#include "platform/afx/Wnd.h"
#include "platform/win/Window.h"

#include <memory>
#include <utility>

// Panel: a child dialog of the page whose bool Create() makes its window
// (false when the page has no window or the template is unknown).
template <class Panel> class CPanelSlot {
public:
    // The slot at (x, y) in the page.
    CPanelSlot(afx::CWnd& page, int x, int y) : m_page(page), m_nX(x), m_nY(y) {}
    ~CPanelSlot() { Empty(); }
    CPanelSlot(const CPanelSlot&) = delete;
    CPanelSlot& operator=(const CPanelSlot&) = delete;

    // The panel in the slot, or null.
    Panel* GetPanel() const { return m_pPanel.get(); }

    // Empties the slot, then makes the panel's window and keeps the panel,
    // leaving the focus where it was. False, with the slot empty, for no
    // panel, a page without a window or a window that could not be made.
    bool Fill(std::unique_ptr<Panel> panel) {
        Empty();
        if (panel == nullptr || !m_page.HasWindow()) {
            return false;
        }
        const win::HWND focus = win::GetFocus();
        const bool created = panel->Create();
        if (win::IsWindow(focus) && win::GetFocus() != focus) {
            win::SetFocus(focus);
        }
        if (!created) {
            return false;
        }
        m_pPanel = std::move(panel);
        return true;
    }

    // Moves the panel to the slot's place and shows it; nothing when empty.
    void Show() {
        if (m_pPanel != nullptr) {
            m_pPanel->SetWindowPos(m_nX, m_nY);
            m_pPanel->ShowWindow(afx::SW_SHOW);
        }
    }

    void Empty() {
        if (m_pPanel != nullptr) {
            m_pPanel->DestroyWindow();
            m_pPanel.reset();
        }
    }

private:
    afx::CWnd& m_page;
    const int m_nX;
    const int m_nY;
    std::unique_ptr<Panel> m_pPanel;
};
