/*
 * Runs a method through CMDMethodExpander and hands the timetables, valve events and run time out
 * through a function with C linkage. Expand has to succeed before GetTables is asked for the
 * results.
 */
#include "plugin/multidim/ExpansionExport.h"

#include "plugin/core/ConfigurationStore.h"
#include "plugin/multidim/CMDMethodExpander.h"

#include "platform/methodlib/CLumoraM48Method.h"

extern "C" {

int ExpandLumoraM48Method(const CLumoraM48Method* method, CGradientTable* firstDim,
                          CGradientTable* secondDim, CEventTable* events, float* runTime) {
    if (method == nullptr || firstDim == nullptr || secondDim == nullptr || events == nullptr ||
        runTime == nullptr) {
        return 0;
    }
    CMDMethodExpander expander;
    if (!expander.Expand(*method, IsAuxValvePresent(kSaltDivertValve))) {
        return 0;
    }
    // Local tables take the result first, so a failing GetTables cannot leave the caller's tables
    // half filled.
    CGradientTable first;
    CGradientTable second;
    CEventTable valves;
    if (!expander.GetTables(first, second, valves)) {
        return 0;
    }
    *firstDim = first;
    *secondDim = second;
    *events = valves;
    *runTime = expander.GetRunTime();
    return 1;
}
}
