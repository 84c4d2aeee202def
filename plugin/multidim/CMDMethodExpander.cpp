/*
 * Expands a compact two-dimensional method into three timetables by walking a running time t from
 * transfer to transfer. Expand clears the old result, picks the step or the sampling path and sets
 * the valid flag last; until then the getters answer false or -1. Both paths check their input
 * before they write a table, then write the initial conditions, and for each transfer add the
 * valve events and the shifted second-dimension gradient through the same helpers. Times are in
 * minutes, and a negative time marks an initial condition.
 */
#include "plugin/multidim/CMDMethodExpander.h"

#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/MDMethodTypes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

LUMORA_IMPLEMENT_DYNCREATE(CMDMethodExpander, afx::CObject)

namespace {

// The first time from time on, in steps of the separation, at which the
// table holds no event of this kind. Each step passes an event of the table,
// so the search ends; it also ends where the step no longer changes a float.
float FreeEventTime(const CEventTable& events, float time, EventType kind) {
    // A negative answer from FindTableEntry means the time is free. If 5.00 is taken and 5.01 is
    // not, the result is 5.01. The count bounds the search even for a time that never compares
    // equal to itself.
    for (int passed = 0; passed <= events.GetCount() && events.FindTableEntry(time, kind) >= 0;
         ++passed) {
        const float next = time + CMDMethodExpander::s_fEntrySeparation;
        // From 262144 minutes on, neighbouring floats lie 0.03125 or more apart, so adding 0.01
        // rounds back to the same value and further steps would be useless.
        if (next == time) {
            break;
        }
        time = next;
    }
    return time;
}

void AddValveEvent(CEventTable& events, float time, EventType kind, ActionType action) {
    CExternalEvent event;
    event.SetEvent(time, kind, action, 0.0f);
    events.AddTableEntry(event);
}

// entry with its time and curve replaced.
CGradient Placed(const CGradient& entry, float time, std::int32_t curve) {
    CGradient placed = entry;
    placed.SetTime(time);
    placed.SetCurve(curve);
    return placed;
}

} // namespace

CMDMethodExpander::CMDMethodExpander() {
    Reset();
}

// Leaves the salt-divert flag alone: it describes the instrument, not a result, and Expand sets it
// anew on each call.
void CMDMethodExpander::Reset() {
    m_FirstDimTable.DeleteAll();
    m_SecondDimTable.DeleteAll();
    m_EventTable.DeleteAll();
    m_fRunTime = 0.0f;
    m_fSolventDelay = 0.0f;
    m_nSamplingSteps = 0;
    m_bValid = false;
}

bool CMDMethodExpander::Expand(const CLumoraM48Method& method, bool saltDivertValvePresent) {
    Reset();
    // Must be set before either path runs, because AddSaltDivertEvents reads it.
    m_bSaltDivertValve = saltDivertValvePresent;
    const CLumoraMultDimMethod& multiDim = *method.GetMultiDimMethod();
    const bool expanded =
        multiDim.GetMDMethodType() == LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP
            ? ExpandStepMethod(multiDim)
            : ExpandSamplingMethod(method);
    // The two paths are virtual, so an override might fail after it has filled a table; the second
    // Reset drops such a partial result.
    if (!expanded) {
        Reset();
        return false;
    }
    m_bValid = true;
    return true;
}

bool CMDMethodExpander::GetTables(CGradientTable& firstDim, CGradientTable& secondDim,
                                  CEventTable& events) const {
    if (!m_bValid) {
        return false;
    }
    firstDim = m_FirstDimTable;
    secondDim = m_SecondDimTable;
    events = m_EventTable;
    return true;
}

float CMDMethodExpander::GetRunTime() const {
    return m_bValid ? m_fRunTime : -1.0f;
}

float CMDMethodExpander::GetSolventDelay() const {
    return m_bValid ? m_fSolventDelay : -1.0f;
}

int CMDMethodExpander::GetSamplingSteps() const {
    return m_bValid ? m_nSamplingSteps : -1;
}

void CMDMethodExpander::AddColumnSwitchEvent(float time, int position, CEventTable& events) {
    // The search looks only at events of this valve, so a salt-divert event at the same time does
    // not move the switch.
    const float free = FreeEventTime(events, time, EVENT_AUX_VALVE_1);
    AddValveEvent(events, free, EVENT_AUX_VALVE_1,
                  position == 1 ? ACTION_POSITION_1 : ACTION_POSITION_2);
}

void CMDMethodExpander::AddSaltDivertEvents(float start, float duration,
                                            CEventTable& events) const {
    if (!m_bSaltDivertValve) {
        return;
    }
    // The initial state is written at exactly the given time, without a search for a free one, and
    // the duration plays no part.
    if (start < 0.0f) {
        AddValveEvent(events, start, EVENT_AUX_VALVE_2, ACTION_POSITION_1);
        return;
    }
    if (duration > 0.0f) {
        AddValveEvent(events, FreeEventTime(events, start, EVENT_AUX_VALVE_2), EVENT_AUX_VALVE_2,
                      ACTION_POSITION_2);
        // This search runs after the Position 2 event has been added, so a very short duration
        // cannot put both positions at one time. With start 10 and duration 2 the valve goes to
        // Position 2 at 10 and back at 12.
        AddValveEvent(events, FreeEventTime(events, start + duration, EVENT_AUX_VALVE_2),
                      EVENT_AUX_VALVE_2, ACTION_POSITION_1);
    }
}

void CMDMethodExpander::AppendSecondDimGradient(float start, float divert,
                                                const CGradientTable& gradient,
                                                CGradientTable& output) {
    const std::vector<CGradient>& entries = gradient.GetEntries();
    if (entries.empty()) {
        return;
    }
    // A negative divert counts as none here. With start 10 and divert 2, entries at 0 and 5 land
    // at 12 and 17; with divert 0 they land at 10.01 and 15, since only the first entry is moved
    // by the separation.
    const float shifted = divert > 0.0f ? start + divert : start;
    const CGradient& first = entries.front();
    // Without a divert, a table that starts at 0 would start exactly where
    // the previous gradient ended; it starts one separation later instead.
    const float firstTime = divert > 0.0f || first.GetTime() > 0.0f
                                ? first.GetTime() + shifted
                                : start + s_fEntrySeparation + first.GetTime();
    output.AddTableEntry(Placed(first, firstTime, 1));
    for (std::size_t i = 1; i < entries.size(); ++i) {
        CGradient entry = entries[i];
        entry.SetTime(entry.GetTime() + shifted);
        output.AddTableEntry(entry);
    }
}

bool CMDMethodExpander::ExpandStepMethod(const CLumoraMultDimMethod& multiDim) {
    const std::vector<CGradient>& steps = multiDim.GetFirstDimGradient().GetEntries();
    const int count = static_cast<int>(steps.size());
    const float transfer = multiDim.GetTransferTime();
    // A transfer time that is not a number would make the length comparison below false and spread
    // into every later time, so it is refused before anything is written.
    if (count == 0 || !std::isfinite(transfer)) {
        return false;
    }
    // The second-dimension table of every step; identifier 0 names 2D-1.
    std::vector<CGradientTable> tables(steps.size());
    for (int i = 0; i < count; ++i) {
        // Identifiers 0 and 1 both select table 1, while 2 stays 2.
        const int identifier = std::max(multiDim.GetRPIdentifier(i), 1);
        CGradientTable& table = tables[static_cast<std::size_t>(i)];
        // An empty table must be refused here, because the code below takes the front and back
        // entries without another check.
        if (!multiDim.GetSecDimGradient(identifier, table) || table.IsEmpty()) {
            return false;
        }
    }
    const std::int32_t curve = multiDim.GetFirstDimFlowCurve();

    AddColumnSwitchEvent(s_fInitialTime, 1, m_EventTable);
    AddSaltDivertEvents(s_fInitialTime, 0.0f, m_EventTable);
    // The first step's composition is entered at 0 and again at the transfer time, so the first
    // dimension holds it until the first transfer.
    m_FirstDimTable.AddTableEntry(Placed(steps.front(), 0.0f, curve));
    m_SecondDimTable.AddTableEntry(Placed(tables.front().GetEntries().front(), 0.0f, 1));
    m_FirstDimTable.AddTableEntry(Placed(steps.front(), transfer, curve));

    float t = transfer;
    // Round k runs the second-dimension gradient of step k while the first dimension goes on to
    // the composition of step k + 1. The valve starts in position 1, so odd rounds switch to 2 and
    // even rounds back to 1.
    for (int k = 1; k <= count; ++k) {
        const float divert = multiDim.GetSaltDivertTime(k - 1);
        if (k == 1) {
            // The solvent delay is the moment the first second-dimension gradient begins, after
            // the first transfer and its salt divert.
            m_fSolventDelay = t + divert;
        }
        AddColumnSwitchEvent(t, k % 2 == 1 ? 2 : 1, m_EventTable);
        AddSaltDivertEvents(t, divert, m_EventTable);
        const CGradientTable& gradient = tables[static_cast<std::size_t>(k - 1)];
        const CGradient& last = gradient.GetEntries().back();
        const float duration = last.GetTime();
        // The last step holds its own composition.
        const CGradient& next = steps[static_cast<std::size_t>(k < count ? k : k - 1)];
        // A round lasts as long as the longer of the transfer time and divert plus gradient. With
        // t 10, transfer 10 and divert 2, a gradient of 9 ends the round at 21, while one of 5
        // ends it at 20 and needs the extra hold entry there.
        if (duration + divert >= transfer) {
            const float end = t + divert + duration;
            m_FirstDimTable.AddTableEntry(Placed(next, end, curve));
            AppendSecondDimGradient(t, divert, gradient, m_SecondDimTable);
            t = end;
        } else {
            m_FirstDimTable.AddTableEntry(Placed(next, t + transfer, curve));
            AppendSecondDimGradient(t, divert, gradient, m_SecondDimTable);
            t = t + transfer;
            // The second dimension holds its final composition to the step's end.
            m_SecondDimTable.AddTableEntry(Placed(last, t, 1));
        }
    }
    // After the last round t is the end of the whole run: three short rounds with a transfer time
    // of 10 give 10 + 30 = 40.
    m_fRunTime = t;
    return true;
}

bool CMDMethodExpander::ExpandSamplingMethod(const CLumoraM48Method& method) {
    const CGradientTable& firstDim = method.GetPumpGradient().GetGradientTable();
    const CLumoraMultDimMethod& multiDim = *method.GetMultiDimMethod();
    CGradientTable secondDim;
    const float delay = multiDim.GetSamplingDelayTime();
    const float divert = multiDim.GetSamplingSaltDivertTime();
    // Sampling uses second-dimension table 1 for all its cycles, so that one table is enough. The
    // checks come before the first write, and the back entries read below need tables that are not
    // empty.
    if (firstDim.IsEmpty() || !multiDim.GetSecDimGradient(1, secondDim) || secondDim.IsEmpty() ||
        !std::isfinite(delay) || !std::isfinite(divert)) {
        return false;
    }
    const float firstDimEnd = firstDim.GetEntries().back().GetTime();
    const float duration = secondDim.GetEntries().back().GetTime();

    AddColumnSwitchEvent(s_fInitialTime, 1, m_EventTable);
    AddSaltDivertEvents(s_fInitialTime, 0.0f, m_EventTable);
    // The pump gradient is taken over unchanged; only the second dimension and the events are
    // generated.
    m_FirstDimTable = firstDim;

    const float cycle = divert + duration;
    const float firstTransfer = delay + divert + duration;
    int steps = 1;
    // A cycle of zero length would divide by zero, so the count then stays at 1.
    if (cycle != 0.0f) {
        // Counts the cycles needed for the last transfer to fall at or after the end of the first
        // dimension. With an end of 60, delay 5, divert 1 and duration 9, the cycle is 10 and the
        // first transfer is at 15: 4.5 rounds up to 5, plus 1 gives 6, at 15, 25 and so on to 65.
        const float wanted = std::ceil((firstDimEnd - firstTransfer) / cycle) + 1.0f;
        // The limit is compared as a float before the conversion, since converting a value too
        // large for an int is undefined. A result below 1 keeps the single cycle.
        if (wanted > static_cast<float>(s_nMaxSamplingSteps)) {
            steps = s_nMaxSamplingSteps;
        } else if (wanted >= 1.0f) {
            steps = static_cast<int>(wanted);
        }
    }
    m_nSamplingSteps = steps;

    m_SecondDimTable.AddTableEntry(Placed(secondDim.GetEntries().front(), 0.0f, 1));
    float t = firstTransfer;
    // The first gradient starts one divert after the first transfer, which is where the solvent
    // delay ends.
    m_fSolventDelay = firstTransfer + divert;
    for (int i = 0; i < steps; ++i) {
        // The count starts at 0 here, so even cycles switch to position 2, again the opposite of
        // the initial position 1.
        AddColumnSwitchEvent(t, i % 2 == 0 ? 2 : 1, m_EventTable);
        AddSaltDivertEvents(t, divert, m_EventTable);
        AppendSecondDimGradient(t, divert, secondDim, m_SecondDimTable);
        t = t + cycle;
    }
    // The first dimension can outlast the cycles when their number was cut to the limit, so the
    // later end counts. In the example above t ends at 75, past the 60 of the pump gradient.
    m_fRunTime = std::max(t, firstDimEnd);
    return true;
}
