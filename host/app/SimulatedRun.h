// What the instrument reports while it runs a method, worked out from the
// method alone: a stand-in for a live instrument, plausible rather than
// exact. Flow and composition follow the timetables the instrument runs
// (curve 1 steps to an entry's values at its time, every other curve is
// followed as a straight line from the entry before), a pressure follows
// each pump's flow, the OK and Ready lamps read as OK and ready, and the
// run ends at its run time (not running, the pumps still on).
//
// A single-dimension method runs its pump's gradient timetable from its
// initial conditions for the method's run time. A comprehensive step or
// sampling method runs as the instrument would: the expansion the plug-in
// makes (the flat timetables of both pumps and the valve events) for the
// expansion's run time. Its multi-dimensional status block then carries
// both pumps' values, the second dimension's run time since the last
// transfer (a column-switching valve event), the step and the 2D table
// being analysed; the status view shows the block on its "Second
// Dimension" page (editor mode 2, "Orvanta_LumoraMulDimStatusDirectPageUpdate"),
// which the sender of the blocks puts in place before the first block.
#pragma once

#include "host/app/PluginLibrary.h"

#include "platform/hostlibs/status/CInletSystemStatus.h"
#include "platform/hostlibs/status/CMulDimStatusBlock.h"
#include "platform/methodlib/CGradient.h"
#include "platform/methodlib/CGradientTable.h"
#include "platform/methodlib/CLumoraM48Method.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace hostapp {

class SimulatedRun {
public:
    // psi each column holds back for each mL/min.
    static constexpr float s_fPressurePerFlow = 1200.0f;
    static constexpr float s_fSecDimPressurePerFlow = 400.0f;
    // The lamp state that lights the OK and Ready lamps green.
    static constexpr std::int32_t s_nLampGood = 1;

    // The run of the method; a comprehensive method is expanded through the
    // plug-in (one the plug-in cannot expand runs as a single-dimension
    // method does).
    static SimulatedRun For(const CLumoraM48Method& method, const PluginLibrary& plugin);

    // Minutes the run lasts.
    float GetRunTime() const { return m_fRunTime; }
    // The status `minutes` into the run, on top of the last one sent.
    CInletSystemStatus StatusAt(float minutes, CInletSystemStatus last) const;
    // The multi-dimensional block `minutes` into the run, on top of the last
    // one sent; nullopt for a run without a second dimension.
    std::optional<CMulDimStatusBlock> BlockAt(float minutes, CMulDimStatusBlock last) const;

private:
    struct SecondDimension {
        CGradientTable table;
        // Minutes of the transfers, in order, and the 2D table each one
        // starts (its number, 1-based).
        std::vector<float> transfers;
        std::vector<std::int32_t> tables;
        std::int32_t stepKind = CMulDimStatusBlock::s_nFirstDimStep;
    };

    SimulatedRun() = default;
    // The first pump's values at the minute (within the run).
    CGradient FirstDimAt(float minutes) const;
    // Transfers made up to the minute.
    int TransfersBy(float minutes) const;

    CGradient m_Initial;
    CGradientTable m_FirstDim;
    std::optional<SecondDimension> m_Second;
    float m_fRunTime = 0.0f;
};

} // namespace hostapp
