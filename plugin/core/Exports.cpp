/*
 * Gives the host the run-time classes it creates from: the document's through its type, the pump
 * view's through a name lookup at each call.
 */
#include "plugin/core/Exports.h"

#include "plugin/core/CLumoraM41ViewsDoc.h"

extern "C" {

const afx::CRuntimeClass* GetLumoraM41ViewsDocumentClass() {
    return RUNTIME_CLASS(CLumoraM41ViewsDoc);
}

const afx::CRuntimeClass* GetLumoraM48PumpViewClass() {
    return afx::CRuntimeClass::FromName("CLumoraM48PumpView");
}
}
