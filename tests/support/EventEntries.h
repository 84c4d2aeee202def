// External event entries for tests: one entry of an event table, built in
// one call.
#pragma once

#include "platform/methodlib/CExternalEvent.h"

namespace testsupport {

inline CExternalEvent EventEntry(float time, EventType kind, ActionType action,
                                 float parameter = 0.0f) {
    CExternalEvent entry;
    entry.SetEvent(time, kind, action, parameter);
    return entry;
}

} // namespace testsupport
