// CFirstDimStatusPage: the base of the status view's first page, the
// module's own status. It gives the page its dialog and its tab caption
// "M48"; the status itself is the derived page's (CLCStatusDialog).
#pragma once

#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"

class CFirstDimStatusPage : public CGenericPropertyPage {
    LUMORA_DECLARE_DYNAMIC(CFirstDimStatusPage)
public:
    static constexpr const char* s_pszCaption = "M48";

    CFirstDimStatusPage();
};
