/*
 * Shows a view's help topic by lending the application the view's help file for one WinHelp call,
 * with the context number chosen from the topic selector.
 */
#include "plugin/core/ViewHelp.h"

#include "platform/afx/WinApp.h"
#include "platform/hostlibs/propertyview/CGenericPropertyView.h"

#include <string>

int HelpContextForTopic(win::LPARAM topic) {
    switch (topic) {
    case 1:
        return 317;
    case 2:
        return 302;
    case 3:
        return 47;
    case 4:
        return 50;
    default:
        return 27;
    }
}

win::LRESULT ShowViewHelp(const CGenericPropertyView& view, win::WPARAM helpCommand,
                          win::LPARAM topic) {
    afx::CWinApp* app = afx::AfxGetApp();
    if (view.GetHelpFileName().empty() || app == nullptr) {
        return 0;
    }
    // A copy is needed because the next line overwrites the member; it goes back after the call,
    // so later help uses the application's own file again.
    const std::string previous = app->m_pszHelpFilePath;
    app->m_pszHelpFilePath = view.GetHelpFileName();
    app->WinHelp(static_cast<std::uintptr_t>(HelpContextForTopic(topic)),
                 static_cast<win::UINT>(helpCommand));
    app->m_pszHelpFilePath = previous;
    return 1;
}
