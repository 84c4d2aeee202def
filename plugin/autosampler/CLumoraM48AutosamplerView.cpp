/*
 * Assembles the autosampler pages into one view and connects it to the shared method data through
 * the data ID. The constructor sets up identity and pages, OnInitialUpdate prepares the bed layout
 * files before the first display, and help messages are passed on to ShowViewHelp.
 */
#include "plugin/autosampler/CLumoraM48AutosamplerView.h"

#include "plugin/bedlayout/EnsureBedLayoutFiles.h"

#include "plugin/autosampler/CLumoraM41AutosamplerViewInjectParams.h"
#include "plugin/autosampler/CLumoraM41AutosamplerViewParams.h"
#include "plugin/autosampler/CLumoraM41AutosamplerViewWash.h"

#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/core/ViewHelp.h"

#include "platform/afx/MessageBox.h"
#include "platform/afx/WinApp.h"
#include "platform/hostlibs/inletutil/InletMessages.h"

#include <string>

LUMORA_IMPLEMENT_DYNCREATE(CLumoraM48AutosamplerView, CGenericPropertyView)

CLumoraM48AutosamplerView::CLumoraM48AutosamplerView() {
    SetName(s_pszViewName);
    SetDataID(CLumoraM48ViewsData::s_pszDataID);
    SetHelpFileName(s_pszHelpFileName);
    // The order of these calls is the tab order.
    AddPage(new CLumoraM41AutosamplerViewInjectParams);
    AddPage(new CLumoraM41AutosamplerViewParams);
    AddPage(new CLumoraM41AutosamplerViewWash);
}

void CLumoraM48AutosamplerView::OnInitialUpdate() {
    // A fresh installation gets its standard plates and default bed layout
    // before the first display.
    if (const base::Status ensured = EnsureBedLayoutFiles(); !ensured.IsOk()) {
        afx::AfxMessageBox(ensured.Message(), win::MB_ICONWARNING);
    }
    CGenericPropertyView::OnInitialUpdate();
}

void CLumoraM48AutosamplerView::DeclareMessageMap(afx::MessageMap& map) {
    // The base class's entries are declared first and the help handler is added to them.
    CGenericPropertyView::DeclareMessageMap(map);
    map.On(WM_WINDOWHELP,
           [this](win::WPARAM wParam, win::LPARAM lParam) { return OnHelp(wParam, lParam); });
}

win::LRESULT CLumoraM48AutosamplerView::OnHelp(win::WPARAM helpCommand, win::LPARAM topic) {
    return ShowViewHelp(*this, helpCommand, topic);
}
