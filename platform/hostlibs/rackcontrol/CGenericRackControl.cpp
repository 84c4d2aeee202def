/*
 * Gives the rack control base its runtime class and the one operation a plug-in may leave
 * unimplemented.
 */
#include "platform/hostlibs/rackcontrol/CGenericRackControl.h"

LUMORA_IMPLEMENT_DYNAMIC(CGenericRackControl, afx::CObject)

int CGenericRackControl::SelectLayout(int) {
    return 0;
}
