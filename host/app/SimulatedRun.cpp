/*
 * Turns a method into a run once, then answers for a given minute of it. For collects the first
 * pump's timetable, the run time and, when the plug-in can expand a comprehensive method, the
 * second dimension with its transfers. StatusAt and BlockAt only read that data, so minutes may be
 * asked for in any order. Both hold the minute at the run time once it is reached, and both take
 * the first pump from FirstDimAt, which keeps the two reports in agreement. The status or block
 * handed in is a copy, and fields not set here keep the values it came with.
 */
#include "host/app/SimulatedRun.h"

#include "platform/methodlib/CEventTable.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/CPumpGradient.h"
#include "platform/methodlib/CPumpInitCondsM48.h"
#include "platform/methodlib/EventTypes.h"
#include "platform/methodlib/MDMethodTypes.h"

#include <algorithm>

namespace hostapp {
namespace {

// Curve 1 steps to the entry's values at its time; every other curve is
// followed as a straight line from the entry before.
CGradient Interpolate(const CGradient& from, const CGradient& to, float minutes) {
    // The time test also keeps the division below away from a zero or negative span when two
    // entries share a time.
    if (to.GetCurve() == 1 || to.GetTime() <= from.GetTime()) {
        return minutes >= to.GetTime() ? to : from;
    }
    // From 10 % A at minute 2 to 50 % at minute 6, minute 3 gives a share of 0.25 and so 20 % A.
    const float share =
        std::clamp((minutes - from.GetTime()) / (to.GetTime() - from.GetTime()), 0.0f, 1.0f);
    auto mix = [share](float a, float b) { return a + (b - a) * share; };
    // Only flow and composition are mixed; whatever else an entry holds, its time and curve
    // included, stays that of the earlier entry.
    CGradient at = from;
    at.SetFlow(mix(from.GetFlow(), to.GetFlow()));
    at.SetA(mix(from.GetA(), to.GetA()));
    at.SetB(mix(from.GetB(), to.GetB()));
    at.SetC(mix(from.GetC(), to.GetC()));
    at.SetD(mix(from.GetD(), to.GetD()));
    return at;
}

// The table's values at the minute, from `before` until its first entry.
CGradient ValueAt(const CGradientTable& table, const CGradient& before, float minutes) {
    CGradient now = before;
    const std::vector<CGradient>& entries = table.GetEntries();
    // Relies on entries in ascending time, as it stops at the first one later than the minute. An
    // entry exactly at the minute counts as reached, and after the last entry its values hold.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].GetTime() > minutes) {
            if (i > 0) {
                now = Interpolate(entries[i - 1], entries[i], minutes);
            }
            break;
        }
        now = entries[i];
    }
    return now;
}

bool IsComprehensive(const CLumoraM48Method& method) {
    const auto type = method.GetMultiDimMethod()->GetMDMethodType();
    return type == LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP ||
           type == LumoraM41MDMethodTypes::MD_COMPREHENSIVE_SAMPLING;
}

} // namespace

SimulatedRun SimulatedRun::For(const CLumoraM48Method& method, const PluginLibrary& plugin) {
    SimulatedRun run;
    const CPumpInitCondsM48& initial = method.GetPumpInitConds();
    // The single-dimension run is filled in completely first, so the early return below can hand
    // it back as it is, with m_Second empty.
    run.m_Initial.SetFlow(initial.GetInitialFlow());
    run.m_Initial.SetA(initial.GetInitialA());
    run.m_Initial.SetB(initial.GetInitialB());
    run.m_Initial.SetC(initial.GetInitialC());
    run.m_Initial.SetD(initial.GetInitialD());
    run.m_FirstDim = method.GetPumpGradient().GetGradientTable();
    run.m_fRunTime = std::max(0.0f, initial.GetRunTime());

    CGradientTable firstDim;
    SecondDimension second;
    CEventTable events;
    float runTime = 0.0f;
    // The plug-in is asked only for comprehensive methods. When it fails, whatever it put into the
    // locals is dropped with them.
    if (!IsComprehensive(method) ||
        !plugin.ExpandMethod(method, firstDim, second.table, events, runTime)) {
        return run;
    }
    const CLumoraMultDimMethod& multiDim = *method.GetMultiDimMethod();
    const bool steps = multiDim.GetMDMethodType() == LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP;
    second.stepKind =
        steps ? CMulDimStatusBlock::s_nFirstDimStep : CMulDimStatusBlock::s_nSamplingStep;
    for (const CExternalEvent& event : events.GetEntries()) {
        if (event.Event() == EVENT_AUX_VALVE_1 && event.Time() >= 0.0f) {
            second.transfers.push_back(event.Time());
        }
    }
    // TransfersBy searches this list by halving, and the loop below pairs the k-th time with step
    // k; both need ascending order.
    std::sort(second.transfers.begin(), second.transfers.end());
    // The k-th transfer takes step k's fraction to that step's table; a
    // sampling method has one table.
    for (std::size_t k = 0; k < second.transfers.size(); ++k) {
        // Numbers below 1 are raised to 1, which leaves 0 free for BlockAt to mean that no
        // transfer has happened yet.
        second.tables.push_back(steps ? std::max(multiDim.GetRPIdentifier(static_cast<int>(k)), 1)
                                      : 1);
    }
    // Minutes before the first expanded entry then show that entry's values and not the method's
    // own initial conditions.
    if (!firstDim.IsEmpty()) {
        firstDim.GetTableEntry(0, run.m_Initial);
    }
    run.m_FirstDim = firstDim;
    // transfers and tables have the same length here; BlockAt uses one index for both.
    run.m_Second = std::move(second);
    run.m_fRunTime = std::max(0.0f, runTime);
    return run;
}

CGradient SimulatedRun::FirstDimAt(float minutes) const {
    return ValueAt(m_FirstDim, m_Initial, minutes);
}

int SimulatedRun::TransfersBy(float minutes) const {
    if (!m_Second) {
        return 0;
    }
    const std::vector<float>& transfers = m_Second->transfers;
    // A transfer exactly at the minute counts as made: with transfers at 1, 2 and 3, minute 2
    // gives 2.
    return static_cast<int>(std::upper_bound(transfers.begin(), transfers.end(), minutes) -
                            transfers.begin());
}

CInletSystemStatus SimulatedRun::StatusAt(float minutes, CInletSystemStatus status) const {
    // The run time itself is already past the end: a 10 minute run reports not running at minute
    // 10, and its values stay there afterwards.
    const bool running = minutes < m_fRunTime;
    const float at = running ? minutes : m_fRunTime;
    const CGradient now = FirstDimAt(at);
    status.SetRunning(running ? 1 : 0);
    status.SetRunTime(at);
    status.SetPumpOn(1);
    status.SetReadyState(s_nLampGood);
    status.SetErrorState(s_nLampGood);
    status.SetFlow(now.GetFlow());
    status.SetPercentA(now.GetA());
    status.SetPercentB(now.GetB());
    status.SetPercentC(now.GetC());
    status.SetPercentD(now.GetD());
    // A flow of 0.5 gives a pressure of 600.
    status.SetPressure(now.GetFlow() * s_fPressurePerFlow);
    return status;
}

std::optional<CMulDimStatusBlock> SimulatedRun::BlockAt(float minutes,
                                                        CMulDimStatusBlock block) const {
    if (!m_Second) {
        return std::nullopt;
    }
    const bool running = minutes < m_fRunTime;
    const float at = running ? minutes : m_fRunTime;
    // Both pumps as the status record has them: the first page shows the
    // block's first-dimension values and the record's agree with them.
    const CGradient first = FirstDimAt(at);
    block.SetFlow(first.GetFlow());
    block.SetPressure(first.GetFlow() * s_fPressurePerFlow);
    block.SetPercentA(first.GetA());
    block.SetPercentB(first.GetB());
    block.SetPercentC(first.GetC());
    block.SetPercentD(first.GetD());
    CGradient second;
    // Before its first entry the second pump shows that entry's values, as it has no separate
    // initial conditions; an empty table leaves a default gradient.
    if (!m_Second->table.IsEmpty()) {
        m_Second->table.GetTableEntry(0, second);
    }
    second = ValueAt(m_Second->table, second, at);
    // The second pump's own A and B are the block's E and F, since A to D belong to the first
    // pump.
    block.SetPercentE(second.GetA());
    block.SetPercentF(second.GetB());
    block.SetSecDimFlow(second.GetFlow());
    block.SetSecDimPressure(second.GetFlow() * s_fSecDimPressurePerFlow);
    block.SetSecDimRunning(running ? 1 : 0);
    block.SetSecDimPumpOn(1);
    block.SetReadyState(s_nLampGood);
    block.SetErrorState(s_nLampGood);
    block.SetStepKind(m_Second->stepKind);
    // A step method's step k runs from its transfer (step 1 also before
    // it); a sampling method counts its steps from 1 before the first
    // transfer, its status page from the first transfer on.
    const int passed = TransfersBy(at);
    const bool sampling = m_Second->stepKind == CMulDimStatusBlock::s_nSamplingStep;
    // With transfers at 1 and 2, minutes 0.5, 1.5 and 2.5 give steps 1, 2 and 3 when sampling, but
    // 1, 1 and 2 for a step method.
    block.SetStepNumber(sampling ? passed + 1 : std::max(passed, 1));
    if (passed > 0) {
        const auto last = static_cast<std::size_t>(passed - 1);
        block.SetGradientId(m_Second->tables[last]);
        // Restarts at each transfer: minute 2.5 after a transfer at 2 gives 0.5. The -1 below
        // marks the time before the first one.
        block.SetSecDimRunTime(at - m_Second->transfers[last]);
    } else {
        block.SetGradientId(0);
        block.SetSecDimRunTime(-1.0f);
    }
    return block;
}

} // namespace hostapp
