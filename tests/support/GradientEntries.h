// Gradient entries and tables for tests: an entry with its B share given
// and A the rest (in a second-dimension table B is F% and A is E%), a
// table of such entries in time order, and a table of entries alike but
// for their times.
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

// Entries at the given times, each with the same B share and flow, curve 1.
inline CGradientTable GradientTableAt(const std::vector<float>& times, float b = 0.0f,
                                      float flow = 1.0f) {
    CGradientTable table;
    for (const float time : times) {
        table.AddTableEntry(GradientEntry(time, b, flow));
    }
    return table;
}

} // namespace testsupport
