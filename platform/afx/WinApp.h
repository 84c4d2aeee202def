// CWinApp: the application object, one per process. It knows the main
// window (usually a frame), the help file and the application's name, which
// is also the caption of the framework's message boxes.
#pragma once

#include "platform/afx/CmdTarget.h"
#include "platform/win/Help.h"

#include <string>

namespace afx {

class CWnd;

class CWinApp : public CCmdTarget {
    LUMORA_DECLARE_DYNAMIC(CWinApp)
public:
    // Becomes the process's application object until it is destroyed (a
    // later one takes its place); an empty name keeps the message box
    // caption as it is.
    explicit CWinApp(std::string appName = {});
    ~CWinApp() override;

    const std::string& GetAppName() const { return m_pszAppName; }
    void SetAppName(const std::string& name);

    // Asks the help service about the current help file; false when there
    // is no help file.
    bool WinHelp(std::uintptr_t data, win::UINT command = win::HELP_CONTEXT);

    CWnd* m_pMainWnd = nullptr;
    std::string m_pszHelpFilePath;

private:
    std::string m_pszAppName;
    std::string m_previousCaption; // given back when the application ends
};

// The application object, or null when there is none.
CWinApp* AfxGetApp();
// Its main window, or null.
CWnd* AfxGetMainWnd();

} // namespace afx
