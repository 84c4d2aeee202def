// CCommandMenu: the base of the command menus that the host's main frame
// shows for an instrument. A menu holds the items loaded from a menu
// resource and answers its commands through its message map: a command
// handler (OnCommand) runs an item, a command-update handler
// (OnUpdateCommand) decides whether it is enabled. The host asks IsEnabled
// whenever it shows the menu and calls Invoke when the person picks an item.
//
// A menu belongs to a frame (CGenericFrame) once the frame's AddCommandMenu
// took it; the frame finds it by its resource name.
#pragma once

#include "platform/afx/CmdTarget.h"
#include "platform/hostlibs/frame/MenuResource.h"

#include <string>
#include <vector>

namespace afx {
class CView;
class CWnd;
} // namespace afx

class CGenericFrame;

class CCommandMenu : public afx::CCmdTarget {
    LUMORA_DECLARE_DYNAMIC(CCommandMenu)
public:
    CCommandMenu();
    // The parent window: the menu's frame when it is a host frame, until
    // a frame takes the menu.
    explicit CCommandMenu(afx::CWnd* parent);
    ~CCommandMenu() override; // leaves its frame

    // Loads the items of the menu resource; false (and no items) when there
    // is none of that name. The name is kept either way.
    bool LoadMenu(const std::string& resourceName);
    const std::string& GetResourceName() const { return m_strResourceName; }
    const std::vector<CCommandMenuItem>& GetItems() const { return m_Items; }
    // The id of the first item whose caption matches, compared exactly with
    // every '&' removed on both sides; 0 when none does.
    int FindItem(const std::string& caption) const;

    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& title) { m_strTitle = title; }

    // Whether the command is enabled: its command-update handler decides;
    // without one the command is enabled.
    bool IsEnabled(int id);
    // Runs the command when it is enabled; false when it is disabled or
    // nothing handles it.
    bool Invoke(int id);

    // The host asks before an instrument operation whether the active method
    // may be used (reason 1: priming the pumps); 1 when it may. A menu
    // without a method answers 1.
    virtual int ValidateMethod(int reason);

    // The frame the menu belongs to: the one that took it, else the parent
    // window when that is a host frame, else the application's main window
    // when that is one; null otherwise.
    CGenericFrame* GetFrame() const;
    void SetFrame(CGenericFrame* frame) { m_pFrame = frame; }
    afx::CWnd* GetParentWnd() const { return m_pParentWnd; }
    // The frame's active view, or null.
    afx::CView* GetActiveView() const;

private:
    afx::CWnd* m_pParentWnd = nullptr;
    CGenericFrame* m_pFrame = nullptr;
    std::string m_strResourceName;
    std::string m_strTitle;
    std::vector<CCommandMenuItem> m_Items;
};
