/*
 * Supplies the run-time class information that the class declares, with CGenericPropertyPage as
 * its base.
 */
#include "plugin/core/CPanelPage.h"

LUMORA_IMPLEMENT_DYNAMIC(CPanelPage, CGenericPropertyPage)
