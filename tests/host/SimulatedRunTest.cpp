// The instrument stand-in's run of a method: a single-dimension method along
// its gradient, a comprehensive method along the timetables the plug-in
// expands it into, with the second dimension in the status block.
#include "host/app/SimulatedRun.h"

#include "host/app/PluginLibrary.h"

#include "tests/support/GradientEntries.h"
#include "tests/support/MultiDimMethods.h"
#include "tests/support/Scratch.h"

#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/CPumpGradient.h"
#include "platform/methodlib/CPumpInitCondsM48.h"
#include "platform/storage/Registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using hostapp::SimulatedRun;
using testsupport::GradientEntry;
using testsupport::GradientTableOf;

class SimulatedRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const base::Status loaded = plugin.Load();
        ASSERT_TRUE(loaded.IsOk()) << loaded.Message();
        ASSERT_TRUE(registry
                        .Write("Inlets\\InletKernel\\LumoraM48Control\\Configuration\\"
                               "Auxiliary Valve 2 Present",
                               std::int32_t{1})
                        .IsOk());
    }

    testsupport::ScratchRoot root;
    storage::Registry registry;
    hostapp::PluginLibrary plugin;
    CLumoraM48Method method;
};

TEST_F(SimulatedRunTest, ASingleDimensionMethodRunsItsGradientWithTheLampsOk) {
    CPumpGradient pump;
    pump.SetGradientTable(
        GradientTableOf({GradientEntry(0.0f, 0.0f, 1.0f), GradientEntry(4.0f, 40.0f, 2.0f, 6)}));
    method.SetPumpGradient(pump);
    CPumpInitCondsM48 initial = method.GetPumpInitConds();
    initial.SetRunTime(6.0f);
    method.SetPumpInitConds(initial);

    const SimulatedRun run = SimulatedRun::For(method, plugin);
    EXPECT_FLOAT_EQ(run.GetRunTime(), 6.0f);
    EXPECT_FALSE(run.BlockAt(2.0f, {}).has_value());
    const CInletSystemStatus at2 = run.StatusAt(2.0f, {});
    EXPECT_EQ(at2.GetRunning(), 1);
    EXPECT_FLOAT_EQ(at2.GetRunTime(), 2.0f);
    EXPECT_FLOAT_EQ(at2.GetPercentB(), 20.0f);
    EXPECT_FLOAT_EQ(at2.GetFlow(), 1.5f);
    EXPECT_FLOAT_EQ(at2.GetPressure(), 1.5f * SimulatedRun::s_fPressurePerFlow);
    EXPECT_EQ(at2.GetErrorState(), SimulatedRun::s_nLampGood); // the OK lamp
    EXPECT_EQ(at2.GetReadyState(), SimulatedRun::s_nLampGood);
    const CInletSystemStatus after = run.StatusAt(9.0f, at2);
    EXPECT_EQ(after.GetRunning(), 0);
    EXPECT_FLOAT_EQ(after.GetRunTime(), 6.0f);
    EXPECT_FLOAT_EQ(after.GetPercentB(), 40.0f);
    EXPECT_EQ(after.GetPumpOn(), 1);
}

// The worked expansion of the plot's tests (transfer time 5.0; step 1, B
// 10 % at 1.0 mL/min, diverts 1.0 min, step 2, B 30 % at 0.5 mL/min, none;
// the first dimension steps), with step 2 on a 2D-2 like 2D-1: 2D-1 runs
// from 6.0 to 9.0 (F 5 % to 60 %, 2.0 mL/min), 2D-2 from 10.01 to 13.0;
// the column-switching valve switches at 5.0 and 10.0; the run ends at 15.0.
TEST_F(SimulatedRunTest, AStepMethodRunsBothPumpsAsExpandedWithTheStepAndTableInTheBlock) {
    testsupport::MakeTwoStepMethod(method);
    CLumoraMultDimMethod& multiDim = *method.GetMultiDimMethod();
    multiDim.SetFirstDimFlowCurve(CLumoraMultDimMethod::s_nFlowCurveStep);
    CGradientTable table;
    ASSERT_TRUE(multiDim.GetSecDimGradient(1, table));
    ASSERT_GE(multiDim.AddSecDimGradient(), 0);
    ASSERT_TRUE(multiDim.SetSecDimGradient(table, 2));
    ASSERT_TRUE(multiDim.SetRPIdentifier(1, 2));

    const SimulatedRun run = SimulatedRun::For(method, plugin);
    EXPECT_NEAR(run.GetRunTime(), 15.0f, 1e-4);
    struct Case {
        float minutes;
        float b, flow;       // first dimension
        float f, secDimFlow; // second dimension
        int step, table;     // 0: no table yet
        float secDimRunTime; // since the transfer; -1 before the first
        int running;
    };
    const std::vector<Case> cases{
        {2.0f, 10.0f, 1.0f, 5.0f, 2.0f, 1, 0, -1.0f, 1},
        {7.5f, 10.0f, 1.0f, 32.5f, 2.0f, 1, 1, 2.5f, 1},
        {11.5f, 30.0f, 0.5f, 5.0f + 55.0f * 1.49f / 2.99f, 2.0f, 2, 2, 1.5f, 1},
        {20.0f, 30.0f, 0.5f, 60.0f, 2.0f, 2, 2, 5.0f, 0},
    };
    CInletSystemStatus status;
    CMulDimStatusBlock block;
    for (const Case& c : cases) {
        status = run.StatusAt(c.minutes, status);
        const std::optional<CMulDimStatusBlock> next = run.BlockAt(c.minutes, block);
        ASSERT_TRUE(next.has_value()) << c.minutes;
        block = *next;
        EXPECT_NEAR(status.GetPercentB(), c.b, 1e-3) << c.minutes;
        EXPECT_NEAR(status.GetFlow(), c.flow, 1e-4) << c.minutes;
        EXPECT_EQ(status.GetRunning(), c.running) << c.minutes;
        // The block's first dimension is the record's.
        EXPECT_FLOAT_EQ(block.GetPercentB(), status.GetPercentB()) << c.minutes;
        EXPECT_FLOAT_EQ(block.GetFlow(), status.GetFlow()) << c.minutes;
        EXPECT_FLOAT_EQ(block.GetPressure(), status.GetPressure()) << c.minutes;
        EXPECT_NEAR(block.GetPercentF(), c.f, 1e-3) << c.minutes;
        EXPECT_NEAR(block.GetPercentE(), 100.0f - c.f, 1e-3) << c.minutes;
        EXPECT_NEAR(block.GetSecDimFlow(), c.secDimFlow, 1e-4) << c.minutes;
        EXPECT_EQ(block.GetStepNumber(), c.step) << c.minutes;
        EXPECT_EQ(block.GetGradientId(), c.table) << c.minutes;
        EXPECT_NEAR(block.GetSecDimRunTime(), c.secDimRunTime, 1e-4) << c.minutes;
        EXPECT_EQ(block.GetSecDimRunning(), c.running) << c.minutes;
        EXPECT_EQ(block.GetSecDimPumpOn(), 1);
        EXPECT_EQ(block.GetStepKind(), CMulDimStatusBlock::s_nFirstDimStep);
        EXPECT_EQ(block.GetErrorState(), SimulatedRun::s_nLampGood); // the OK lamp
        EXPECT_EQ(block.GetReadyState(), SimulatedRun::s_nLampGood);
    }
}

// First dimension B 0 % to 100 % over 10.0 min; 2D-1 of 2.0 min, delay 1.0,
// divert 0.5: transfers at 3.5, 6.0, 8.5 and 11.0, the run ends at 13.5.
TEST_F(SimulatedRunTest, ASamplingMethodCountsItsStepsFromOneBeforeTheFirstTransfer) {
    testsupport::MakeSamplingMethod(method, 10.0f, 2.0f, 1.0f, 0.5f);
    const SimulatedRun run = SimulatedRun::For(method, plugin);
    EXPECT_NEAR(run.GetRunTime(), 13.5f, 1e-4);
    const CMulDimStatusBlock before = run.BlockAt(1.0f, {}).value();
    EXPECT_EQ(before.GetStepKind(), CMulDimStatusBlock::s_nSamplingStep);
    EXPECT_EQ(before.GetStepNumber(), 1);
    EXPECT_EQ(before.GetGradientId(), 0);
    const CMulDimStatusBlock third = run.BlockAt(7.0f, before).value();
    EXPECT_EQ(third.GetStepNumber(), 3);
    EXPECT_EQ(third.GetGradientId(), 1);
    EXPECT_NEAR(third.GetSecDimRunTime(), 1.0f, 1e-4);
    EXPECT_NEAR(run.StatusAt(7.0f, {}).GetPercentB(), 70.0f, 1e-3);
    EXPECT_NEAR(third.GetPercentB(), 70.0f, 1e-3);
}

TEST_F(SimulatedRunTest, AComprehensiveMethodThatCannotBeExpandedRunsAsASingleDimensionOne) {
    testsupport::MakeTwoStepMethod(method);
    method.GetMultiDimMethod()->SetFirstDimGradient(CGradientTable());
    const SimulatedRun run = SimulatedRun::For(method, plugin);
    EXPECT_FALSE(run.BlockAt(1.0f, {}).has_value());
    EXPECT_FLOAT_EQ(run.GetRunTime(), std::max(0.0f, method.GetPumpInitConds().GetRunTime()));
    hostapp::PluginLibrary notLoaded;
    testsupport::MakeTwoStepMethod(method);
    EXPECT_FALSE(SimulatedRun::For(method, notLoaded).BlockAt(1.0f, {}).has_value());
}

} // namespace
