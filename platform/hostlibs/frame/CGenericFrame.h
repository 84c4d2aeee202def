// CGenericFrame: the host's main frame. It holds the ordered list of the
// views it shows (the host's own views and those of the instrument's
// plug-in, which may replace the list by a longer copy), makes their windows
// and switches between them, and keeps the command menus of the plug-ins.
//
// The frame owns neither its views nor its menus: the host creates and
// deletes them. A view or menu that is deleted must leave the lists first;
// menus leave on their own (CCommandMenu's destructor).
#pragma once

#include "platform/afx/FrameWnd.h"

#include <string>
#include <vector>

namespace afx {
class CView;
}

class CCommandMenu;

class CGenericFrame : public afx::CFrameWnd {
    LUMORA_DECLARE_DYNAMIC(CGenericFrame)
public:
    // The window class of the frame's window and of the view windows it
    // makes.
    static constexpr const char* s_pszFrameClass = "QuorixFrame";
    static constexpr const char* s_pszViewClass = "QuorixView";

    CGenericFrame();
    ~CGenericFrame() override; // its menus lose their frame

    // Makes the frame's top-level window.
    bool Create(const std::string& title, const win::Rect& rect = {0, 0, 640, 480});

    // The view list: a plain vector that the host and the plug-in may read
    // and replace as a whole.
    std::vector<afx::CView*>& GetViewList() { return m_ViewList; }
    const std::vector<afx::CView*>& GetViewList() const { return m_ViewList; }
    void SetViewList(std::vector<afx::CView*> views) { m_ViewList = std::move(views); }
    int GetViewCount() const { return static_cast<int>(m_ViewList.size()); }
    afx::CView* GetView(int index) const; // null when out of range
    void AddView(afx::CView* view);       // appends; null is ignored
    void RemoveView(afx::CView* view);    // also stops it being active

    // Makes the view the active one (telling the views of the change when
    // notify is set). With show, the view's window is shown and the windows
    // of the other listed views are hidden; without it no window changes.
    // False for a null view.
    bool SwitchView(afx::CView* view, bool show, bool notify = true);
    // Makes the view's window as a hidden child of the frame's window with
    // the child id, filling the frame, and sends it WM_CREATE. False when
    // the frame has no window or the view has one already.
    bool MakeViewWindow(afx::CView* view, int childId);

    // The command menus. A frame takes a menu once (null is ignored) and
    // becomes its frame.
    void AddCommandMenu(CCommandMenu* menu);
    void RemoveCommandMenu(CCommandMenu* menu);
    const std::vector<CCommandMenu*>& GetCommandMenus() const { return m_Menus; }
    // The first menu loaded from the resource of that name (compared
    // exactly), or null.
    CCommandMenu* FindCommandMenuFromResource(const std::string& resourceName) const;

    // Command routing: the frame's own handlers, then the active view's,
    // then those of each menu.
    bool OnCmdMsg(int id, std::uint16_t code) override;
    bool OnUpdateCmdUI(afx::CCmdUI& ui) override;

private:
    std::vector<afx::CView*> m_ViewList;
    std::vector<CCommandMenu*> m_Menus;
};
