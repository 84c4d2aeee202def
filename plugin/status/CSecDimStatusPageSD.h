// CSecDimStatusPageSD: the status view's second page while the
// second-dimension pump runs beside the first dimension (tab "P84"). It
// shows that pump from the multi-dimensional status block: the Pump On,
// Ready and OK lamps (each lit in the colour of its state), the flow, the
// pressure and percent E and F.
#pragma once

#include "plugin/status/CSecDimStatusPageBase.h"

class CSecDimStatusPageSD : public CSecDimStatusPageBase {
    LUMORA_DECLARE_DYNAMIC(CSecDimStatusPageSD)
public:
    static constexpr const char* s_pszCaption = "P84";

    CSecDimStatusPageSD();
};
