/*
 * Keeps one process-wide pointer to the current application object, set by the constructor and
 * read by the free functions, and ties the message box caption to the application's name.
 */
#include "platform/afx/WinApp.h"

#include "platform/afx/MessageBox.h"
#include "platform/afx/Wnd.h"

namespace afx {
namespace {
CWinApp*& CurrentApp() {
    static CWinApp* app = nullptr;
    return app;
}
} // namespace

LUMORA_IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

CWinApp::CWinApp(std::string appName) : m_previousCaption(GetMessageBoxCaption()) {
    CurrentApp() = this;
    if (!appName.empty()) {
        SetAppName(appName);
    }
}

CWinApp::~CWinApp() {
    // An object that a later one has replaced leaves the pointer and the caption alone, since both
    // now belong to its successor.
    if (CurrentApp() == this) {
        CurrentApp() = nullptr;
        SetMessageBoxCaption(m_previousCaption);
    }
}

void CWinApp::SetAppName(const std::string& name) {
    m_pszAppName = name;
    SetMessageBoxCaption(name);
}

bool CWinApp::WinHelp(std::uintptr_t data, win::UINT command) {
    const HWND owner = m_pMainWnd != nullptr ? m_pMainWnd->GetSafeHwnd() : win::kNoWindow;
    return win::WinHelp(owner, m_pszHelpFilePath, command, data);
}

CWinApp* AfxGetApp() {
    return CurrentApp();
}

CWnd* AfxGetMainWnd() {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->m_pMainWnd : nullptr;
}

} // namespace afx
