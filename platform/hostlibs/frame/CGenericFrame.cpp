/*
 * Keeps two lists of non-owning pointers, views and menus, and routes commands through them.
 * Commands and update requests take the same path, frame, active view, then menus in the order
 * they were added, and stop at the first that handles them. The active view is kept by the base
 * class, apart from the view list, so replacing the list does not change it.
 */
#include "platform/hostlibs/frame/CGenericFrame.h"

#include "platform/afx/View.h"
#include "platform/hostlibs/frame/CCommandMenu.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"

#include <algorithm>

LUMORA_IMPLEMENT_DYNAMIC(CGenericFrame, afx::CFrameWnd)

CGenericFrame::CGenericFrame() = default;

CGenericFrame::~CGenericFrame() {
    // SetFrame leaves m_Menus alone, so the loop stays valid; RemoveCommandMenu would erase from
    // the vector being walked. A menu destroyed later then no longer calls into this frame.
    for (CCommandMenu* menu : m_Menus) {
        menu->SetFrame(nullptr);
    }
}

bool CGenericFrame::Create(const std::string& title, const win::Rect& rect) {
    return !HasWindow() && CreateEx(s_pszFrameClass, title, win::WS_VISIBLE, rect, nullptr, 0);
}

afx::CView* CGenericFrame::GetView(int index) const {
    if (index < 0 || index >= GetViewCount()) {
        return nullptr;
    }
    return m_ViewList[static_cast<std::size_t>(index)];
}

void CGenericFrame::AddView(afx::CView* view) {
    if (view != nullptr) {
        m_ViewList.push_back(view);
    }
}

void CGenericFrame::RemoveView(afx::CView* view) {
    // Erases every occurrence, since AddView accepts the same view twice.
    std::erase(m_ViewList, view);
    if (view != nullptr && GetActiveView() == view) {
        SetActiveView(nullptr, false);
    }
}

bool CGenericFrame::SwitchView(afx::CView* view, bool show, bool notify) {
    if (view == nullptr) {
        return false;
    }
    SetActiveView(view, notify);
    if (show) {
        for (afx::CView* other : m_ViewList) {
            if (other != view && other != nullptr && other->HasWindow()) {
                other->ShowWindow(afx::SW_HIDE);
            }
        }
        if (view->HasWindow()) {
            view->ShowWindow(afx::SW_SHOW);
        }
    }
    return true;
}

bool CGenericFrame::MakeViewWindow(afx::CView* view, int childId) {
    if (view == nullptr || !HasWindow() || view->HasWindow()) {
        return false;
    }
    const win::Rect frame = GetWindowRect();
    // Without WS_VISIBLE the window stays hidden until SwitchView shows it.
    if (!view->CreateEx(s_pszViewClass, {}, win::WS_CHILD, {0, 0, frame.Width(), frame.Height()},
                        this, childId)) {
        return false;
    }
    view->SendMessage(win::WM_CREATE);
    return view->HasWindow();
}

void CGenericFrame::AddCommandMenu(CCommandMenu* menu) {
    if (menu == nullptr || std::find(m_Menus.begin(), m_Menus.end(), menu) != m_Menus.end()) {
        return;
    }
    // GetFrame may answer a parent or main window that never took the menu; RemoveCommandMenu then
    // does nothing.
    if (menu->GetFrame() != nullptr && menu->GetFrame() != this) {
        menu->GetFrame()->RemoveCommandMenu(menu);
    }
    m_Menus.push_back(menu);
    menu->SetFrame(this);
}

void CGenericFrame::RemoveCommandMenu(CCommandMenu* menu) {
    // The membership test keeps a menu held by another frame from losing that frame, and stops
    // null before it is dereferenced.
    if (std::find(m_Menus.begin(), m_Menus.end(), menu) == m_Menus.end()) {
        return;
    }
    std::erase(m_Menus, menu);
    menu->SetFrame(nullptr);
}

CCommandMenu* CGenericFrame::FindCommandMenuFromResource(const std::string& resourceName) const {
    for (CCommandMenu* menu : m_Menus) {
        if (menu->GetResourceName() == resourceName) {
            return menu;
        }
    }
    return nullptr;
}

bool CGenericFrame::OnCmdMsg(int id, std::uint16_t code) {
    if (afx::CFrameWnd::OnCmdMsg(id, code)) {
        return true;
    }
    if (afx::CView* view = GetActiveView(); view != nullptr && view->OnCmdMsg(id, code)) {
        return true;
    }
    const std::vector<CCommandMenu*> menus = m_Menus; // a command may change the list
    for (CCommandMenu* menu : menus) {
        // An earlier handler may have removed or deleted a menu that the copy still names, so each
        // pointer is looked up in the live list before it is used. Menus added meanwhile wait for
        // the next command.
        if (std::find(m_Menus.begin(), m_Menus.end(), menu) != m_Menus.end() &&
            menu->OnCmdMsg(id, code)) {
            return true;
        }
    }
    return false;
}

bool CGenericFrame::OnUpdateCmdUI(afx::CCmdUI& ui) {
    if (afx::CFrameWnd::OnUpdateCmdUI(ui)) {
        return true;
    }
    if (afx::CView* view = GetActiveView(); view != nullptr && view->OnUpdateCmdUI(ui)) {
        return true;
    }
    // This walks the live list, so an update handler must not add or remove menus.
    for (CCommandMenu* menu : m_Menus) {
        if (menu->OnUpdateCmdUI(ui)) {
            return true;
        }
    }
    return false;
}
