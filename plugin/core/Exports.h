// What the host finds in the loaded library by name: the run-time classes
// it creates the document and the views from.
#pragma once

#include "platform/afx/RuntimeClass.h"

extern "C" {
// The run-time class of the method document.
const afx::CRuntimeClass* GetLumoraM41ViewsDocumentClass();
// The run-time class of the pump view; null while the library has none.
const afx::CRuntimeClass* GetLumoraM48PumpViewClass();
}
