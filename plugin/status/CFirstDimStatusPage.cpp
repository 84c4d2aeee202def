/*
 * Hands the generic property page the status dialog's template and tab caption.
 */
#include "plugin/status/CFirstDimStatusPage.h"

#include "plugin/status/StatusResource.h"

LUMORA_IMPLEMENT_DYNAMIC(CFirstDimStatusPage, CGenericPropertyPage)

CFirstDimStatusPage::CFirstDimStatusPage()
    : CGenericPropertyPage(IDD_STATUS_FIRSTDIM, s_pszCaption) {}
