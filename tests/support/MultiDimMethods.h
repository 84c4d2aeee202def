// Comprehensive methods for tests, built into a method in place: only the
// parts named change, the rest of the method stays as it was.
#pragma once

#include "tests/support/GradientEntries.h"

#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/CPumpGradient.h"

#include <vector>

namespace testsupport {

// A step method of two steps (B 10 % at 1.0 mL/min, then B 30 % at
// 0.5 mL/min a minute later), transfer time 5.0, linear flow curve,
// salt-divert times 1.0 and 0.0, both steps on 2D-1, whose entries lie at
// 0.0 and 3.0 (B 5 % and 60 % at 2.0 mL/min, the second with curve 4).
inline void MakeTwoStepMethod(CLumoraM48Method& method) {
    CLumoraMultDimMethod& md = *method.GetMultiDimMethod();
    md.SetMDMethodType(LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP);
    md.SetFirstDimGradient(
        GradientTableOf({GradientEntry(0.0f, 10.0f), GradientEntry(1.0f, 30.0f, 0.5f)}));
    md.SetTransferTime(5.0f);
    md.SetFirstDimFlowCurve(CLumoraMultDimMethod::s_nFlowCurveLinear);
    md.SetSecDimGradient(
        GradientTableOf({GradientEntry(0.0f, 5.0f, 2.0f), GradientEntry(3.0f, 60.0f, 2.0f, 4)}), 1);
    md.SetRPIdentifier(0, 1);
    md.SetRPIdentifier(1, 1);
    md.SetSaltDivertTime(0, 1.0f);
    md.SetSaltDivertTime(1, 0.0f);
}

// A sampling method: the pump's gradient from B 0 % at 0.0 to B 100 % at
// firstDimEnd (curve 6), 2D-1 from B 10 % at 0.0 to B 90 % at duration
// (2.0 mL/min, curve 3), and the sampling delay and salt-divert times. A
// firstDimEnd or duration of 0 or less leaves its table one entry long.
inline void MakeSamplingMethod(CLumoraM48Method& method, float firstDimEnd, float duration,
                               float delay, float divert) {
    std::vector<CGradient> firstDim{GradientEntry(0.0f, 0.0f)};
    if (firstDimEnd > 0.0f) {
        firstDim.push_back(GradientEntry(firstDimEnd, 100.0f, 1.0f, 6));
    }
    CPumpGradient pump;
    pump.SetGradientTable(GradientTableOf(firstDim));
    method.SetPumpGradient(pump);
    CLumoraMultDimMethod& md = *method.GetMultiDimMethod();
    md.SetMDMethodType(LumoraM41MDMethodTypes::MD_COMPREHENSIVE_SAMPLING);
    std::vector<CGradient> secondDim{GradientEntry(0.0f, 10.0f, 2.0f)};
    if (duration > 0.0f) {
        secondDim.push_back(GradientEntry(duration, 90.0f, 2.0f, 3));
    }
    md.SetSecDimGradient(GradientTableOf(secondDim), 1);
    md.SetSamplingDelayTime(delay);
    md.SetSamplingSaltDivertTime(divert);
}

} // namespace testsupport
