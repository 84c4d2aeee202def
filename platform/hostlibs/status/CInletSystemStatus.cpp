#include "platform/hostlibs/status/CInletSystemStatus.h"

// The record is complete in its header; this file gives the library its
// one translation unit for the class.
