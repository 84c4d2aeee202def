/*
 * Passes a float edit on to the framework's fixed-decimals text exchange.
 */
#include "platform/hostlibs/inletutil/FloatExchange.h"

void DDX_EditFloat(afx::CDataExchange* pDX, int controlId, float& value, int decimals) {
    afx::DDX_TextFixed(pDX, controlId, value, decimals);
}
