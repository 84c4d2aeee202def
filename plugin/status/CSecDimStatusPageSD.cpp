/*
 * Builds the pump-only status page by handing its template, tab caption and kind to the base page.
 */
#include "plugin/status/CSecDimStatusPageSD.h"

#include "plugin/status/StatusResource.h"

LUMORA_IMPLEMENT_DYNAMIC(CSecDimStatusPageSD, CSecDimStatusPageBase)

CSecDimStatusPageSD::CSecDimStatusPageSD()
    : CSecDimStatusPageBase(IDD_STATUS_SECDIM_SD, s_pszCaption, Kind::PumpOnly) {}
