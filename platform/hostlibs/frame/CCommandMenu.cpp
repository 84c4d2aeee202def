/*
 * Implements a menu that copies its items from the menu registry and answers commands through its
 * base class's routing. Invoke goes through IsEnabled, so the update handler gates the command
 * handler. A menu and the frame that took it point at each other, and whichever is destroyed first
 * clears the other's side.
 */
#include "platform/hostlibs/frame/CCommandMenu.h"

#include "platform/afx/View.h"
#include "platform/afx/WinApp.h"
#include "platform/hostlibs/frame/CGenericFrame.h"

namespace {

std::string WithoutAmpersands(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c != '&') {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace

LUMORA_IMPLEMENT_DYNAMIC(CCommandMenu, afx::CCmdTarget)

CCommandMenu::CCommandMenu() = default;

CCommandMenu::CCommandMenu(afx::CWnd* parent) : m_pParentWnd(parent) {}

CCommandMenu::~CCommandMenu() {
    // Without this the frame's list would keep a dangling pointer. A parent that never took the
    // menu has no entry to drop.
    if (m_pFrame != nullptr) {
        m_pFrame->RemoveCommandMenu(this);
    }
}

bool CCommandMenu::LoadMenu(const std::string& resourceName) {
    m_strResourceName = resourceName;
    const MenuResource* menu = MenuRegistry::Find(resourceName);
    m_Items = menu != nullptr ? menu->items : std::vector<CCommandMenuItem>{};
    return menu != nullptr;
}

int CCommandMenu::FindItem(const std::string& caption) const {
    const std::string wanted = WithoutAmpersands(caption);
    for (const CCommandMenuItem& item : m_Items) {
        // "E&xit" matches "Exit". Skipping separators keeps an empty caption from matching one.
        if (!item.IsSeparator() && WithoutAmpersands(item.strCaption) == wanted) {
            return item.nID;
        }
    }
    return 0;
}

bool CCommandMenu::IsEnabled(int id) {
    afx::CCmdUI ui(id);
    // The return value is ignored: when nothing handles the update, ui keeps its initial state.
    OnUpdateCmdUI(ui);
    return ui.m_enabled;
}

int CCommandMenu::ValidateMethod(int) {
    return 1;
}

bool CCommandMenu::Invoke(int id) {
    return IsEnabled(id) && OnCmdMsg(id, 0);
}

CGenericFrame* CCommandMenu::GetFrame() const {
    if (m_pFrame != nullptr) {
        return m_pFrame;
    }
    if (auto* frame = afx::DynamicDowncast<CGenericFrame>(m_pParentWnd)) {
        return frame;
    }
    return afx::DynamicDowncast<CGenericFrame>(afx::AfxGetMainWnd());
}

afx::CView* CCommandMenu::GetActiveView() const {
    CGenericFrame* frame = GetFrame();
    return frame != nullptr ? frame->GetActiveView() : nullptr;
}
