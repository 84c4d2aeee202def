/*
 * Works out the status for a moment of the run from the method's timetable, without keeping any
 * state between calls. StatusAt finds the entries on either side of the time, lets Interpolate
 * blend them, and writes the result over the status passed in, so fields it does not set keep
 * their values.
 */
#include "host/app/SimulatedRun.h"

#include "platform/methodlib/CGradient.h"
#include "platform/methodlib/CPumpGradient.h"
#include "platform/methodlib/CPumpInitCondsM48.h"

#include <algorithm>
#include <vector>

namespace hostapp {
namespace {

// Curve 1 steps to the entry's values at its time; every other curve is
// followed as a straight line from the entry before.
CGradient Interpolate(const CGradient& from, const CGradient& to, float minutes) {
    // Entries at the same or a falling time are treated as a step too, which also keeps the
    // division below from dividing by zero.
    if (to.GetCurve() == 1 || to.GetTime() <= from.GetTime()) {
        return minutes >= to.GetTime() ? to : from;
    }
    // From 20 % B at 1 minute to 60 % B at 5 minutes, minute 2 gives a share of 0.25 and so 30 %
    // B.
    const float share =
        std::clamp((minutes - from.GetTime()) / (to.GetTime() - from.GetTime()), 0.0f, 1.0f);
    auto mix = [share](float a, float b) { return a + (b - a) * share; };
    CGradient at = from;
    at.SetFlow(mix(from.GetFlow(), to.GetFlow()));
    at.SetA(mix(from.GetA(), to.GetA()));
    at.SetB(mix(from.GetB(), to.GetB()));
    at.SetC(mix(from.GetC(), to.GetC()));
    at.SetD(mix(from.GetD(), to.GetD()));
    return at;
}

} // namespace

SimulatedRun::SimulatedRun(const CLumoraM48Method& method)
    : m_Method(method), m_fRunTime(std::max(0.0f, method.GetPumpInitConds().GetRunTime())) {}

CInletSystemStatus SimulatedRun::StatusAt(float minutes, CInletSystemStatus status) const {
    const CPumpInitCondsM48& initial = m_Method.GetPumpInitConds();
    CGradient now;
    now.SetFlow(initial.GetInitialFlow());
    now.SetA(initial.GetInitialA());
    now.SetB(initial.GetInitialB());
    now.SetC(initial.GetInitialC());
    now.SetD(initial.GetInitialD());
    const std::vector<CGradient>& entries =
        m_Method.GetPumpGradient().GetGradientTable().GetEntries();
    // The entries are taken to be in order of time. Before the first one the initial conditions
    // hold, and after the last one its values stay.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].GetTime() > minutes) {
            if (i > 0) {
                now = Interpolate(entries[i - 1], entries[i], minutes);
            }
            break;
        }
        now = entries[i];
    }
    const bool running = minutes < m_fRunTime;
    status.SetRunning(running ? 1 : 0);
    // Past the end the clock stands at the run time.
    status.SetRunTime(running ? minutes : m_fRunTime);
    status.SetPumpOn(1);
    status.SetFlow(now.GetFlow());
    status.SetPercentA(now.GetA());
    status.SetPercentB(now.GetB());
    status.SetPercentC(now.GetC());
    status.SetPercentD(now.GetD());
    status.SetPressure(now.GetFlow() * s_fPressurePerFlow);
    return status;
}

} // namespace hostapp
