// The autosampler view: the tabbed editor of the method's autosampler
// sections, beside the pump view. The host creates it by class name for
// the method document; its pages, in tab order, are "Injection
// Parameters", "Autosampler Parameters" and "Wash Parameters". It answers
// the host's help requests (WM_WINDOWHELP) from its own help file.
#pragma once

#include "platform/hostlibs/propertyview/CGenericPropertyView.h"

class CLumoraM48AutosamplerView : public CGenericPropertyView {
    LUMORA_DECLARE_DYNCREATE(CLumoraM48AutosamplerView)
public:
    static constexpr const char* s_pszViewName = "Lumora M48Autosampler";
    static constexpr const char* s_pszHelpFileName = "Inlets.HLP";

    // Sets the name, data ID and help file and adds the three pages.
    CLumoraM48AutosamplerView();

    // Before the view is first shown, the bed-layout start-up check (what
    // it cannot store is reported to the person); then the framework's
    // initial update.
    void OnInitialUpdate() override;

    // WM_WINDOWHELP: shows help for the topic with the help command, from
    // the view's help file, which is the application's help file only for
    // the call. 1 when help was asked for; 0 without a help file name or
    // an application.
    win::LRESULT OnHelp(win::WPARAM helpCommand, win::LPARAM topic);

protected:
    void DeclareMessageMap(afx::MessageMap& map) override;
};
