// CPanelPage: a page shown inside another page, below that page's own
// fields (the second pump's initial conditions inside "Mobile Phase"). The
// host page makes the panel's window, runs the panel's field exchange and
// its checks from its own exchange, and its load and store from its own.
#pragma once

#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"

#include <string>

class CPanelPage : public CGenericPropertyPage {
    LUMORA_DECLARE_DYNAMIC(CPanelPage)
public:
    using CGenericPropertyPage::CGenericPropertyPage;

    // Makes the panel's window as a child of the page offered; false when
    // no window was made (the panel refuses that page, or has a window).
    virtual bool CreatePanel(CGenericPropertyPage* parent) = 0;
    // The panel's own store-direction checks of the fields as they read
    // now; false, with the message shown and the focus on the field, when
    // one fails. Changes nothing.
    virtual bool ValidateLimits() = 0;
};
