// Gradient entries and tables for tests: an entry with its B share given
// and A the rest (in a second-dimension table B is F% and A is E%), and a
// table of such entries in time order.
#pragma once

#include "platform/methodlib/CGradient.h"
#include "platform/methodlib/CGradientTable.h"

#include <cstdint>
#include <vector>

namespace testsupport {

inline CGradient GradientEntry(float time, float b, float flow = 1.0f, std::int32_t curve = 1) {
    CGradient entry;
    entry.SetTime(time);
    entry.SetB(b);
    entry.SetA(100.0f - b);
    entry.SetFlow(flow);
    entry.SetCurve(curve);
    return entry;
}

inline CGradientTable GradientTableOf(const std::vector<CGradient>& entries) {
    CGradientTable table;
    for (const CGradient& entry : entries) {
        table.AddTableEntry(entry);
    }
    return table;
}

} // namespace testsupport
