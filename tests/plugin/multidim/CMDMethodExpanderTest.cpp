/*
 * Checks how CMDMethodExpander turns a two-dimensional method into one timeline: a first-dimension
 * gradient, a second-dimension gradient and a list of valve events. Tests build a method with the
 * support helpers or by hand, choose whether the salt-divert valve is present, expand, and compare
 * the tables row by row with times worked out by hand. Step methods and sampling methods follow
 * separate timing rules, so they have separate tests. Expand must succeed before GetTables,
 * GetRunTime, GetSolventDelay and GetSamplingSteps have anything to give, and a later Expand
 * replaces or drops what they answer.
 */
#include "plugin/multidim/CMDMethodExpander.h"

#include "platform/methodlib/CLumoraM48Method.h"
#include "plugin/core/ConfigurationStore.h"

#include "tests/support/EventEntries.h"
#include "tests/support/GradientEntries.h"
#include "tests/support/MultiDimMethods.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

using LumoraM41MDMethodTypes::MD_COMPREHENSIVE_SAMPLING;
using LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP;
using LumoraM41MDMethodTypes::MD_SINGLE_OR_CUSTOM;

// The column valve starts in position 1 and changes over at the start of each step or cycle:
// position 2 for the first, position 1 for the second, and so on.
constexpr EventType kColumnValve = EVENT_AUX_VALVE_1;
// The divert valve is in position 2 only while a divert runs, so a divert shows up as a pair of
// events, position 2 at its start and position 1 at its end.
constexpr EventType kDivertValve = EVENT_AUX_VALVE_2;
constexpr ActionType kPos1 = ACTION_POSITION_1;
constexpr ActionType kPos2 = ACTION_POSITION_2;

// An expected gradient row. A is left out because ExpectRows derives it as 100 minus B.
struct Row {
    float time;
    float b;
    float flow;
    std::int32_t curve;
};

// An expected valve event. A time of -1.0 marks the state set before the run starts, which the
// event itself shows as "Initial".
struct EventRow {
    float time;
    EventType kind;
    ActionType action;
};

using testsupport::GradientEntry;
void ExpectRows(const CGradientTable& table, const std::vector<Row>& rows) {
    // The count is an ASSERT because the loop indexes the table by the expected rows. A mismatch
    // leaves this helper only; the calling test carries on.
    ASSERT_EQ(table.GetCount(), static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const CGradient& entry = table.GetEntries()[i];
        // Times are sums such as 10.0 + 0.01, so they are compared with float tolerance rather
        // than bit for bit.
        EXPECT_FLOAT_EQ(entry.GetTime(), rows[i].time);
        EXPECT_FLOAT_EQ(entry.GetB(), rows[i].b);
        EXPECT_FLOAT_EQ(entry.GetA(), 100.0f - rows[i].b);
        EXPECT_FLOAT_EQ(entry.GetFlow(), rows[i].flow);
        EXPECT_EQ(entry.GetCurve(), rows[i].curve);
    }
}

void ExpectEvents(const CEventTable& table, const std::vector<EventRow>& rows) {
    // Rows are matched by position, so the order of events that share a time is checked as well as
    // their content.
    ASSERT_EQ(table.GetCount(), static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        const CExternalEvent& event = table.GetEntries()[i];
        EXPECT_FLOAT_EQ(event.Time(), rows[i].time);
        EXPECT_EQ(event.Event(), rows[i].kind);
        EXPECT_EQ(event.Action(), rows[i].action);
        EXPECT_EQ(event.Parameter(), 0.0f);
    }
}

struct Expanded {
    CGradientTable firstDim;
    CGradientTable secondDim;
    CEventTable events;
};

// GoogleTest builds a new fixture for each test, so the expander starts every test without a
// result. Within one test it is reused, and its getters then answer for the latest expansion.
class MethodExpanderTest : public ::testing::Test {
protected:
    // The presence of the divert valve is read at the moment of the call, so a test must call
    // SetAuxValvePresent first. EXPECT is used because ASSERT cannot be used in a function that
    // returns a value; after a failure the returned tables may be empty.
    Expanded ExpandOk(const CLumoraM48Method& method) {
        Expanded out;
        EXPECT_TRUE(expander.Expand(method, IsAuxValvePresent(kSaltDivertValve)));
        EXPECT_TRUE(expander.GetTables(out.firstDim, out.secondDim, out.events));
        return out;
    }

    // The two-step method of the test support (both steps on 2D-1, whose
    // entries lie at 0.0 and 3.0).
    static CLumoraM48Method TwoStepMethod() {
        CLumoraM48Method method;
        testsupport::MakeTwoStepMethod(method);
        return method;
    }
    // 1D gradient ending at firstDimEnd, 2D-1 with entries at 0.0 and
    // duration, sampling delay and salt-divert times as given.
    static CLumoraM48Method SamplingMethod(float firstDimEnd, float duration, float delay,
                                           float divert) {
        CLumoraM48Method method;
        testsupport::MakeSamplingMethod(method, firstDimEnd, duration, delay, divert);
        return method;
    }

    testsupport::ScratchRoot root;
    CMDMethodExpander expander;
};

TEST_F(MethodExpanderTest, NothingIsAnsweredBeforeAnExpansion) {
    // -1 means there is no result. It differs from 0, which is a real answer: a step method
    // reports 0 sampling steps.
    EXPECT_FLOAT_EQ(expander.GetRunTime(), -1.0f);
    EXPECT_FLOAT_EQ(expander.GetSolventDelay(), -1.0f);
    EXPECT_EQ(expander.GetSamplingSteps(), -1);
    // The limit is static and needs no expansion.
    EXPECT_EQ(CMDMethodExpander::GetMaxSamplingSteps(), 50);
    // The tables go in with one entry each, so a refused GetTables that emptied or filled them
    // would be noticed.
    CGradientTable first = testsupport::GradientTableOf({GradientEntry(7.0f, 1.0f, 1.0f, 1)});
    CGradientTable second = first;
    CEventTable events;
    events.AddTableEntry(testsupport::EventEntry(2.0f, EVENT_SWITCH_3, ACTION_ON));
    EXPECT_FALSE(expander.GetTables(first, second, events));
    EXPECT_EQ(first.GetCount(), 1);
    EXPECT_EQ(second.GetCount(), 1);
    EXPECT_EQ(events.GetCount(), 1);
}

TEST_F(MethodExpanderTest, StepMethodWithTheSaltDivertValve) {
    SetAuxValvePresent(2, true);
    const Expanded out = ExpandOk(TwoStepMethod());

    // The first entry's 10 % B is held until the first step starts at 5.0; the second entry's 30 %
    // is reached at 10.0, where step 2 starts, and held to the end.
    ExpectRows(out.firstDim, {{0.0f, 10.0f, 1.0f, 6},
                              {5.0f, 10.0f, 1.0f, 6},
                              {10.0f, 30.0f, 0.5f, 6},
                              {15.0f, 30.0f, 0.5f, 6}});
    // Step 1: diverted 5.0 to 6.0, gradient 6.0 to 9.0, held to 10.0. Step 2:
    // no divert, first entry 0.01 after the step start, held to 15.0.
    ExpectRows(out.secondDim, {{0.0f, 5.0f, 2.0f, 1},
                               {6.0f, 5.0f, 2.0f, 1},
                               {9.0f, 60.0f, 2.0f, 4},
                               {10.0f, 60.0f, 2.0f, 1},
                               {10.01f, 5.0f, 2.0f, 1},
                               {13.0f, 60.0f, 2.0f, 4},
                               {15.0f, 60.0f, 2.0f, 1}});
    // Both valves get an initial position. Step 2 has no divert, so at 10.0 only the column valve
    // moves.
    ExpectEvents(out.events, {{-1.0f, kColumnValve, kPos1},
                              {-1.0f, kDivertValve, kPos1},
                              {5.0f, kColumnValve, kPos2},
                              {5.0f, kDivertValve, kPos2},
                              {6.0f, kDivertValve, kPos1},
                              {10.0f, kColumnValve, kPos1}});
    EXPECT_FLOAT_EQ(expander.GetRunTime(), 15.0f);
    // The solvent delay runs to the end of the first divert: 5.0 + 1.0 = 6.0.
    EXPECT_FLOAT_EQ(expander.GetSolventDelay(), 6.0f);
    EXPECT_EQ(expander.GetSamplingSteps(), 0);
    EXPECT_EQ(out.events.GetEntries().front().GetTimeString(), "Initial");
}

TEST_F(MethodExpanderTest, WithoutTheSaltDivertValveNoDivertEventIsMadeAtAll) {
    SetAuxValvePresent(2, true);
    const Expanded with = ExpandOk(TwoStepMethod());
    SetAuxValvePresent(2, false);
    const Expanded without = ExpandOk(TwoStepMethod());

    ExpectEvents(
        without.events,
        {{-1.0f, kColumnValve, kPos1}, {5.0f, kColumnValve, kPos2}, {10.0f, kColumnValve, kPos1}});
    // The missing valve removes events only. The divert time still counts in the timing, so the
    // first 2D gradient starts at 6.0 in both expansions.
    EXPECT_EQ(without.firstDim, with.firstDim);
    EXPECT_EQ(without.secondDim, with.secondDim);
    EXPECT_FLOAT_EQ(expander.GetRunTime(), 15.0f);
}

TEST_F(MethodExpanderTest, EachStepRunsItsOwnTableForTheLongerOfTransferAndGradient) {
    SetAuxValvePresent(2, false);
    CLumoraM48Method method;
    CLumoraMultDimMethod& md = *method.GetMultiDimMethod();
    md.SetMDMethodType(MD_COMPREHENSIVE_STEP);
    // Two entries make two steps. Their own times, 0.0 and 1.0, do not appear in the result, where
    // the rows fall on step boundaries instead.
    md.SetFirstDimGradient(testsupport::GradientTableOf(
        {GradientEntry(0.0f, 20.0f, 1.0f, 1), GradientEntry(1.0f, 40.0f, 1.0f, 1)}));
    md.SetTransferTime(2.0f);
    md.SetFirstDimFlowCurve(CLumoraMultDimMethod::s_nFlowCurveStep);
    md.SetSecDimGradient(testsupport::GradientTableOf({GradientEntry(0.0f, 0.0f, 2.0f, 1),
                                                       GradientEntry(1.0f, 50.0f, 2.0f, 2)}),
                         1);
    // The new table becomes number 2, which is the number SetRPIdentifier uses below. Steps are
    // counted from 0, tables from 1.
    ASSERT_EQ(md.AddSecDimGradient(testsupport::GradientTableOf(
                  {GradientEntry(0.5f, 10.0f, 3.0f, 7), GradientEntry(3.0f, 80.0f, 3.0f, 5)})),
              2);
    md.SetRPIdentifier(0, 2);
    md.SetRPIdentifier(1, 0); // stands for 2D-1
    md.SetSaltDivertTime(0, 0.0f);
    md.SetSaltDivertTime(1, 0.5f);

    const Expanded out = ExpandOk(method);
    // Step 1 (2D-2, 3.0 > transfer 2.0) runs 2.0 to 5.0; step 2 (2D-1 after a
    // 0.5 divert, 1.5 < 2.0) runs 5.0 to 7.0 and holds.
    ExpectRows(out.firstDim, {{0.0f, 20.0f, 1.0f, 1},
                              {2.0f, 20.0f, 1.0f, 1},
                              {5.0f, 40.0f, 1.0f, 1},
                              {7.0f, 40.0f, 1.0f, 1}});
    // The opening row takes its composition from 2D-2, the table the first step runs, not from
    // 2D-1. A step's first entry is written with curve 1 whatever its table says, here 7. Step 1
    // needs no hold row because its gradient ends exactly at 5.0, while step 2 ends at 6.5 and is
    // held to 7.0.
    ExpectRows(out.secondDim, {{0.0f, 10.0f, 3.0f, 1},
                               {2.5f, 10.0f, 3.0f, 1},
                               {5.0f, 80.0f, 3.0f, 5},
                               {5.5f, 0.0f, 2.0f, 1},
                               {6.5f, 50.0f, 2.0f, 2},
                               {7.0f, 50.0f, 2.0f, 1}});
    ExpectEvents(
        out.events,
        {{-1.0f, kColumnValve, kPos1}, {2.0f, kColumnValve, kPos2}, {5.0f, kColumnValve, kPos1}});
    EXPECT_FLOAT_EQ(expander.GetRunTime(), 7.0f);
    // The first step has no divert, so the delay is just the transfer time.
    EXPECT_FLOAT_EQ(expander.GetSolventDelay(), 2.0f);
}

TEST_F(MethodExpanderTest, CoincidingEventsOfOneValveAreMovedApart) {
    SetAuxValvePresent(2, true);
    // Three steps whose 2D table is a single entry at 0.0: each step lasts its
    // 2.0 divert, so every divert ends where the next one starts.
    CLumoraM48Method method;
    CLumoraMultDimMethod& md = *method.GetMultiDimMethod();
    md.SetMDMethodType(MD_COMPREHENSIVE_STEP);
    // Three entries give three steps.
    md.SetFirstDimGradient(testsupport::GradientTableOf({GradientEntry(0.0f, 0.0f, 1.0f, 1),
                                                         GradientEntry(1.0f, 10.0f, 1.0f, 1),
                                                         GradientEntry(2.0f, 20.0f, 1.0f, 1)}));
    md.SetTransferTime(1.0f);
    md.SetSecDimGradient(testsupport::GradientTableOf({GradientEntry(0.0f, 50.0f, 2.0f, 1)}), 1);
    for (int step = 0; step < 3; ++step) {
        md.SetSaltDivertTime(step, 2.0f);
    }
    const Expanded divert = ExpandOk(method);
    // Step 1 runs from 1.0 to 3.0, since its 2.0 divert outlasts the 1.0 transfer. At 3.0 the
    // divert valve must go back to position 1 and start the next divert, so the second event moves
    // on to 3.01. The column switch stays at 3.0 because only events of the same valve are kept
    // apart.
    ExpectEvents(divert.events, {{-1.0f, kColumnValve, kPos1},
                                 {-1.0f, kDivertValve, kPos1},
                                 {1.0f, kColumnValve, kPos2},
                                 {1.0f, kDivertValve, kPos2},
                                 {3.0f, kDivertValve, kPos1},
                                 {3.0f, kColumnValve, kPos1},
                                 {3.01f, kDivertValve, kPos2},
                                 {5.0f, kDivertValve, kPos1},
                                 {5.0f, kColumnValve, kPos2},
                                 {5.01f, kDivertValve, kPos2},
                                 {7.0f, kDivertValve, kPos1}});
    EXPECT_FLOAT_EQ(expander.GetRunTime(), 7.0f);

    // Steps of no length at all: every column switch falls at 0.0, and each
    // is moved on until its time is free, so none replaces another.
    md.SetTransferTime(0.0f);
    // A divert time of 0 makes no divert events, which leaves only the initial one for that valve.
    for (int step = 0; step < 3; ++step) {
        md.SetSaltDivertTime(step, 0.0f);
    }
    const Expanded zero = ExpandOk(method);
    // The third switch finds 0.0 and 0.01 both taken and lands on 0.02.
    ExpectEvents(zero.events, {{-1.0f, kColumnValve, kPos1},
                               {-1.0f, kDivertValve, kPos1},
                               {0.0f, kColumnValve, kPos2},
                               {0.01f, kColumnValve, kPos1},
                               {0.02f, kColumnValve, kPos2}});
}

TEST_F(MethodExpanderTest, SamplingMethodWithTheSaltDivertValve) {
    SetAuxValvePresent(2, true);
    // Cycle 0.5 + 2.0 = 2.5, first transfer 1.0 + 2.5 = 3.5, steps
    // ceiling((10.0 - 3.5) / 2.5) + 1 = 4, at 3.5, 6.0, 8.5 and 11.0.
    const CLumoraM48Method method = SamplingMethod(10.0f, 2.0f, 1.0f, 0.5f);
    const Expanded out = ExpandOk(method);

    // A sampling method passes its pump gradient through unchanged as the 1D table.
    EXPECT_EQ(out.firstDim, method.GetPumpGradient().GetGradientTable());
    // Each cycle's gradient starts after its 0.5 divert and ends with the cycle, so no hold rows
    // are needed: the first runs from 3.5 + 0.5 = 4.0 to 6.0, the last from 11.5 to 13.5.
    ExpectRows(out.secondDim, {{0.0f, 10.0f, 2.0f, 1},
                               {4.0f, 10.0f, 2.0f, 1},
                               {6.0f, 90.0f, 2.0f, 3},
                               {6.5f, 10.0f, 2.0f, 1},
                               {8.5f, 90.0f, 2.0f, 3},
                               {9.0f, 10.0f, 2.0f, 1},
                               {11.0f, 90.0f, 2.0f, 3},
                               {11.5f, 10.0f, 2.0f, 1},
                               {13.5f, 90.0f, 2.0f, 3}});
    // At 6.0 both valves move at the same time without being shifted, because the previous divert
    // already ended at 4.0.
    ExpectEvents(out.events, {{-1.0f, kColumnValve, kPos1},
                              {-1.0f, kDivertValve, kPos1},
                              {3.5f, kColumnValve, kPos2},
                              {3.5f, kDivertValve, kPos2},
                              {4.0f, kDivertValve, kPos1},
                              {6.0f, kColumnValve, kPos1},
                              {6.0f, kDivertValve, kPos2},
                              {6.5f, kDivertValve, kPos1},
                              {8.5f, kColumnValve, kPos2},
                              {8.5f, kDivertValve, kPos2},
                              {9.0f, kDivertValve, kPos1},
                              {11.0f, kColumnValve, kPos1},
                              {11.0f, kDivertValve, kPos2},
                              {11.5f, kDivertValve, kPos1}});
    EXPECT_EQ(expander.GetSamplingSteps(), 4);
    EXPECT_FLOAT_EQ(expander.GetRunTime(), 13.5f);
    // First transfer plus divert: 3.5 + 0.5 = 4.0.
    EXPECT_FLOAT_EQ(expander.GetSolventDelay(), 4.0f);

    // Any type other than the step type expands as a sampling method.
    CLumoraM48Method typeZero = method;
    typeZero.GetMultiDimMethod()->SetMDMethodType(MD_SINGLE_OR_CUSTOM);
    const Expanded zero = ExpandOk(typeZero);
    EXPECT_EQ(zero.secondDim, out.secondDim);
    EXPECT_EQ(zero.events, out.events);
}

TEST_F(MethodExpanderTest, SamplingStepsAreAtLeastOneAndAtMostFifty) {
    SetAuxValvePresent(2, false);
    // The steps wanted are ceiling((1D end - 3.5) / 2.5) + 1. An end of 0.0 gives -1 + 1 = 0,
    // raised to 1. An end of 126.0 gives 49 + 1 = 50, and 127.25 gives 50 + 1 = 51, cut to 50.
    struct Case {
        const char* what;
        float firstDimEnd, duration, delay, divert;
        int steps;
        float runTime;
    };
    // Cycle 2.5 and first transfer 3.5 unless said otherwise.
    const Case cases[] = {
        {"1D ends before the first transfer", 0.0f, 2.0f, 1.0f, 0.5f, 1, 6.0f},
        {"exactly fifty", 126.0f, 2.0f, 1.0f, 0.5f, 50, 128.5f},
        {"51 wanted, the 50th cycle ends last", 127.25f, 2.0f, 1.0f, 0.5f, 50, 128.5f},
        {"60 wanted, the 1D gradient ends last", 151.0f, 2.0f, 1.0f, 0.5f, 50, 151.0f},
        {"cycle of no length", 10.0f, 0.0f, 1.0f, 0.0f, 1, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Expanded out = ExpandOk(SamplingMethod(c.firstDimEnd, c.duration, c.delay, c.divert));
        // The last case has a cycle of 0.0, by which the formula would divide; the expected answer
        // is a single step.
        EXPECT_EQ(expander.GetSamplingSteps(), c.steps);
        // The run ends at the later of the last cycle's end and the 1D gradient's end. Fifty
        // cycles end at 3.5 + 50 * 2.5 = 128.5, which is later than 127.25 but earlier than 151.0.
        EXPECT_FLOAT_EQ(expander.GetRunTime(), c.runTime);
        // The initial column switch and one per cycle.
        EXPECT_EQ(out.events.GetCount(), c.steps + 1);
    }
}

TEST_F(MethodExpanderTest, AMethodThatCannotBeExpandedGivesNoResult) {
    SetAuxValvePresent(2, true);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first three methods break a step method: no 1D entries and so no steps, an empty 2D
    // table, and a transfer time that is not a number.
    CLumoraM48Method noSteps = TwoStepMethod();
    noSteps.GetMultiDimMethod()->SetFirstDimGradient(CGradientTable());
    CLumoraM48Method emptyTable = TwoStepMethod();
    emptyTable.GetMultiDimMethod()->SetSecDimGradient(CGradientTable(), 1);
    CLumoraM48Method badTransfer = TwoStepMethod();
    badTransfer.GetMultiDimMethod()->SetTransferTime(nan);
    // The other three break a sampling method: an empty 2D table, an empty pump gradient and an
    // infinite delay.
    CLumoraM48Method emptySampling = SamplingMethod(10.0f, 2.0f, 1.0f, 0.5f);
    emptySampling.GetMultiDimMethod()->SetSecDimGradient(CGradientTable(), 1);
    CLumoraM48Method emptyPump = SamplingMethod(10.0f, 2.0f, 1.0f, 0.5f);
    CPumpGradient pump;
    pump.SetGradientTable(CGradientTable());
    emptyPump.SetPumpGradient(pump);
    CLumoraM48Method badDelay = SamplingMethod(10.0f, 2.0f, 1.0f, 0.5f);
    badDelay.GetMultiDimMethod()->SetSamplingDelayTime(std::numeric_limits<float>::infinity());

    const CLumoraM48Method* methods[] = {&noSteps,       &emptyTable, &badTransfer,
                                         &emptySampling, &emptyPump,  &badDelay};
    for (std::size_t i = 0; i < std::size(methods); ++i) {
        SCOPED_TRACE("method " + std::to_string(i));
        // A good expansion comes first in each round, so the checks below prove that a failed one
        // drops the earlier result instead of leaving it to be read as the new method's.
        ASSERT_TRUE(expander.Expand(TwoStepMethod(), IsAuxValvePresent(kSaltDivertValve)));
        EXPECT_FALSE(expander.Expand(*methods[i], IsAuxValvePresent(kSaltDivertValve)));
        EXPECT_FALSE(expander.IsValid());
        EXPECT_FLOAT_EQ(expander.GetRunTime(), -1.0f);
        EXPECT_EQ(expander.GetSamplingSteps(), -1);
        Expanded out;
        EXPECT_FALSE(expander.GetTables(out.firstDim, out.secondDim, out.events));
    }
}

} // namespace
