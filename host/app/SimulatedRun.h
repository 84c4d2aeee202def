// What the instrument reports while it runs a method, worked out from the
// method alone: the run time, flow and composition following the pump's
// gradient timetable, a pressure that follows the flow, and the end of the
// run at the method's run time. A stand-in for a live instrument, plausible
// rather than exact.
#pragma once

#include "platform/hostlibs/status/CInletSystemStatus.h"
#include "platform/methodlib/CLumoraM48Method.h"

namespace hostapp {

class SimulatedRun {
public:
    // psi the column holds back for each mL/min.
    static constexpr float s_fPressurePerFlow = 1200.0f;

    explicit SimulatedRun(const CLumoraM48Method& method);

    // Minutes the run lasts.
    float GetRunTime() const { return m_fRunTime; }
    // The status `minutes` into the run, on top of the last one sent; past
    // the run time the run has ended (not running, the pump still on).
    CInletSystemStatus StatusAt(float minutes, CInletSystemStatus status) const;

private:
    CLumoraM48Method m_Method;
    float m_fRunTime = 0.0f;
};

} // namespace hostapp
