/*
 * Checks how gradient tables become the curves a plot draws, from single traces up to a whole
 * expanded run. Trace turns entries into points; the table functions make a profile of one pane
 * that leaves out unused solvent channels; ExpandedRunProfile makes a pane for each pump and adds
 * the valve marks. The expansion tests need the plug-in loaded and the valve setting written
 * before they expand the method. Expected points are written out by hand, so a change in how
 * steps, tails or held values are drawn shows up as a different list.
 */
#include "editor/plot/model/GradientProfile.h"

#include "host/app/PluginLibrary.h"

#include "tests/support/GradientEntries.h"
#include "tests/support/MultiDimMethods.h"
#include "tests/support/Scratch.h"

#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/storage/Registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plot::Channel;
using plot::Point;
using plot::Profile;
using plot::Series;
using plot::ValveMark;
using testsupport::GradientEntry;
using testsupport::GradientTableOf;

// GradientEntry is not given C, so A is set again afterwards to keep the sum at 100: B 30 and C 20
// leave A at 50. D is not set here.
CGradient Entry(float time, float b, float c, float flow, std::int32_t curve) {
    CGradient entry = GradientEntry(time, b, flow, curve);
    entry.SetC(c);
    entry.SetA(100.0f - b - c);
    return entry;
}

// Gives nullptr when the pane leaves the channel out. ExpectPoints reports that as a failure, so
// the result can be passed to it unchecked.
const Series* Find(const plot::Pane& pane, Channel channel) {
    for (const Series& series : pane.series) {
        if (series.channel == channel) {
            return &series;
        }
    }
    return nullptr;
}

// Points compared to a hundredth of a thousandth: the expansion moves
// entries apart by 0.01 min in float.
void ExpectPoints(const Series* series, const std::vector<Point>& expected) {
    // A failed ASSERT leaves this function only, and the calling test goes on. The size check
    // keeps the loop inside both lists and catches surplus points, which the loop alone would
    // miss.
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->points.size(), expected.size()) << series->label;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(series->points[i].time, expected[i].time, 1e-4) << series->label << " " << i;
        EXPECT_NEAR(series->points[i].value, expected[i].value, 1e-4) << series->label << " " << i;
    }
}

// Keeps the pane's order, so comparing the result checks the order of the series as well as which
// ones are there.
std::vector<Channel> ChannelsOf(const plot::Pane& pane) {
    std::vector<Channel> channels;
    for (const Series& series : pane.series) {
        channels.push_back(series.channel);
    }
    return channels;
}

TEST(TraceTest, CurveOneStepsAtTheEntryOthersRunStraightAndTheLastValueHolds) {
    struct Case {
        const char* name;
        std::vector<plot::TracePoint> entries;
        double end;
        std::vector<Point> expected;
    };
    // Each entry is time, value and curve. In the first case curve 1 at 5 holds the old 10 up to
    // that time and then jumps, giving (5, 10) and (5, 40). With curve 6 the line runs straight to
    // (5, 40), so one point is enough. The last value is then held to the end at 8.
    const std::vector<Case> cases{
        {"step", {{0, 10, 1}, {5, 40, 1}}, 8, {{0, 10}, {5, 10}, {5, 40}, {8, 40}}},
        {"linear", {{0, 10, 1}, {5, 40, 6}}, 8, {{0, 10}, {5, 40}, {8, 40}}},
        {"convex curves run straight too", {{0, 10, 1}, {5, 40, 3}}, 5, {{0, 10}, {5, 40}}},
        {"a step to an equal value gives its point once",
         {{0, 10, 1}, {5, 10, 1}},
         8,
         {{0, 10}, {5, 10}, {8, 10}}},
        {"an end before the last entry adds nothing",
         {{0, 10, 1}, {5, 40, 6}},
         2,
         {{0, 10}, {5, 40}}},
        {"one entry", {{0, 70, 1}}, 1, {{0, 70}, {1, 70}}},
        {"no entry", {}, 1, {}},
    };
    for (const Case& c : cases) {
        // Compared without a tolerance, since every expected time and value is one of the inputs
        // carried over unchanged.
        EXPECT_EQ(plot::Trace(c.entries, c.end), c.expected) << c.name;
    }
}

TEST(GradientProfileTest, GradientTableGivesTheUsedChannelsAndTheFlowUpToTheRunTime) {
    // A follows from B here: 100, 60 and 20. The second entry has curve 6 and is reached by a
    // slope; the third has curve 1 and jumps at 10.
    const CGradientTable table =
        GradientTableOf({Entry(0.0f, 0.0f, 0.0f, 1.0f, 1), Entry(5.0f, 40.0f, 0.0f, 1.0f, 6),
                         Entry(10.0f, 80.0f, 0.0f, 0.5f, 1)});
    // Only A is given a solvent name. An empty name must leave the bare "%B", without brackets.
    const Profile profile =
        plot::GradientTableProfile(table, {"Water", "", "", ""}, "Gradient", 15.0f);
    EXPECT_EQ(profile.title, "Gradient");
    EXPECT_EQ(profile.timeLabel, "Time (min)");
    EXPECT_EQ(profile.start, 0.0);
    // The last entry is at 10, but the run time of 15 sets the end, so each curve is held for five
    // more minutes.
    EXPECT_EQ(profile.end, 15.0);
    ASSERT_EQ(profile.panes.size(), 1u);
    const plot::Pane& pane = profile.panes[0];
    // C and D stay at 0 % and are left out.
    EXPECT_EQ(ChannelsOf(pane), (std::vector{Channel::A, Channel::B, Channel::Flow}));
    EXPECT_EQ(pane.series[0].label, "%A (Water)");
    EXPECT_EQ(pane.series[1].label, "%B");
    EXPECT_EQ(pane.series[2].label, "Flow (mL/min)");
    ExpectPoints(Find(pane, Channel::A), {{0, 100}, {5, 60}, {10, 60}, {10, 20}, {15, 20}});
    ExpectPoints(Find(pane, Channel::B), {{0, 0}, {5, 40}, {10, 40}, {10, 80}, {15, 80}});
    // The flow obeys the same curve numbers as the solvents: it stays at 1 through the slope and
    // drops to 0.5 at 10, where both values get a point.
    ExpectPoints(Find(pane, Channel::Flow), {{0, 1}, {5, 1}, {10, 1}, {10, 0.5}, {15, 0.5}});
    EXPECT_TRUE(profile.marks.empty());
}

TEST(GradientProfileTest, AGradientLastingPastItsRunTimeGetsATailAndOneEntryAMinute) {
    const CGradientTable longer =
        GradientTableOf({Entry(0.0f, 0.0f, 0.0f, 1.0f, 1), Entry(20.0f, 50.0f, 0.0f, 1.0f, 6)});
    // A run time shorter than the table does not cut it off. The end comes from the last entry
    // plus a twentieth: 20 + 1 = 21.
    const Profile tailed = plot::GradientTableProfile(longer, {}, "Gradient", 15.0f);
    EXPECT_DOUBLE_EQ(tailed.end, 21.0);
    ExpectPoints(Find(tailed.panes[0], Channel::B), {{0, 0}, {20, 50}, {21, 50}});
    const CGradientTable single = GradientTableOf({Entry(0.0f, 0.0f, 0.0f, 1.0f, 1)});
    const Profile profile = plot::GradientTableProfile(single, {}, "Gradient");
    // A single entry at 0 has no length to take a twentieth of, so the minimum span gives the plot
    // its width.
    EXPECT_EQ(profile.end, plot::kMinimumSpan);
    // All of B to D at 0 %: A alone, held over the minute.
    EXPECT_EQ(ChannelsOf(profile.panes[0]), (std::vector{Channel::A, Channel::Flow}));
    ExpectPoints(Find(profile.panes[0], Channel::A), {{0, 100}, {1, 100}});
}

TEST(GradientProfileTest, StepTablePlacesStepKFromKAndMovesAlongTheFlowCurve) {
    // The entry times 0, 1 and 2 are drawn as steps 1, 2 and 3. The last step is held for one more
    // unit, which puts the end at 4.
    const CGradientTable steps =
        GradientTableOf({Entry(0.0f, 10.0f, 0.0f, 1.0f, 1), Entry(1.0f, 30.0f, 20.0f, 0.5f, 1),
                         Entry(2.0f, 50.0f, 0.0f, 0.5f, 1)});
    struct Case {
        std::int32_t curve;
        std::vector<Point> b;
        std::vector<Point> c;
    };
    // The flow curve passed in decides the shape, not the entries' own curve, which is 1
    // throughout. As a step, B has both 10 and 30 at position 2; as a line it has 30 alone.
    const std::vector<Case> cases{
        {CLumoraMultDimMethod::s_nFlowCurveStep,
         {{1, 10}, {2, 10}, {2, 30}, {3, 30}, {3, 50}, {4, 50}},
         {{1, 0}, {2, 0}, {2, 20}, {3, 20}, {3, 0}, {4, 0}}},
        {CLumoraMultDimMethod::s_nFlowCurveLinear,
         {{1, 10}, {2, 30}, {3, 50}, {4, 50}},
         {{1, 0}, {2, 20}, {3, 0}, {4, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve);
        const Profile profile = plot::StepTableProfile(steps, c.curve, {}, "1D Gradient");
        EXPECT_EQ(profile.timeLabel, "Step");
        EXPECT_EQ(profile.start, 1.0);
        EXPECT_EQ(profile.end, 4.0);
        const plot::Pane& pane = profile.panes[0];
        // C is 0 in the first and last steps but 20 in the second, and one value above 0 is enough
        // to keep the channel.
        EXPECT_EQ(ChannelsOf(pane),
                  (std::vector{Channel::A, Channel::B, Channel::C, Channel::Flow}));
        ExpectPoints(Find(pane, Channel::B), c.b);
        ExpectPoints(Find(pane, Channel::C), c.c);
    }
}

TEST(GradientProfileTest, SecondDimensionTableShowsEAndFFromTheAAndBFields) {
    // The A field is drawn as E and the B field as F. B values of 5 and 60 thus give F 5 and 60,
    // and E 95 and 40. Curve 4 draws as a straight line.
    const CGradientTable table =
        GradientTableOf({GradientEntry(0.0f, 5.0f, 2.0f), GradientEntry(3.0f, 60.0f, 2.0f, 4)});
    const Profile profile = plot::SecDimTableProfile(table, "Buffer", "ACN", "2D-1");
    // No run time is given, so the tail of a twentieth applies here too: 3 + 0.15.
    EXPECT_DOUBLE_EQ(profile.end, 3.15);
    const plot::Pane& pane = profile.panes[0];
    EXPECT_EQ(ChannelsOf(pane), (std::vector{Channel::E, Channel::F, Channel::Flow}));
    EXPECT_EQ(pane.series[0].label, "%E (Buffer)");
    EXPECT_EQ(pane.series[1].label, "%F (ACN)");
    ExpectPoints(Find(pane, Channel::E), {{0, 95}, {3, 40}, {3.15, 40}});
    ExpectPoints(Find(pane, Channel::F), {{0, 5}, {3, 60}, {3.15, 60}});
    ExpectPoints(Find(pane, Channel::Flow), {{0, 2}, {3, 2}, {3.15, 2}});
}

TEST(GradientProfileTest, AMethodGivesTheTablesOfItsPagesInOrder) {
    using namespace LumoraM41MDMethodTypes;
    // The tables number counts second dimension tables only; the first dimension's gradient comes
    // on top. Three of them in a step method therefore give four titles.
    struct Case {
        MD_METHOD_TYPE type;
        int tables;
        std::vector<std::string> titles;
        bool comprehensive;
    };
    // The single dimension method also holds two second dimension tables, and they must not appear
    // among its profiles.
    const std::vector<Case> cases{
        {MD_SINGLE_OR_CUSTOM, 2, {"Gradient"}, false},
        {MD_COMPREHENSIVE_STEP, 3, {"1D Gradient", "2D-1", "2D-2", "2D-3"}, true},
        {MD_COMPREHENSIVE_SAMPLING, 1, {"1D Sampling Gradient", "2D-1"}, true},
    };
    for (const Case& c : cases) {
        CLumoraM48Method method;
        CLumoraMultDimMethod& multiDim = *method.GetMultiDimMethod();
        multiDim.SetMDMethodType(c.type);
        // Tables are added only up to the wanted number, counting those the method already has,
        // and none are removed.
        while (multiDim.GetNumSecDimGradients() < c.tables) {
            multiDim.AddSecDimGradient();
        }
        std::vector<std::string> titles;
        for (const Profile& profile : plot::MethodTableProfiles(method)) {
            titles.push_back(profile.title);
        }
        EXPECT_EQ(titles, c.titles) << c.type;
        EXPECT_EQ(plot::IsComprehensive(method), c.comprehensive) << c.type;
    }
}

// The expanded run as the plug-in makes it, loaded as the host loads it.
class ExpandedRunTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes the framework skip the test body, so no test expands a method
    // without the plug-in. The flow curve is set after the method is made, so it holds whatever
    // MakeTwoStepMethod chose.
    void SetUp() override {
        const base::Status loaded = plugin.Load();
        ASSERT_TRUE(loaded.IsOk()) << loaded.Message();
        testsupport::MakeTwoStepMethod(method);
        method.GetMultiDimMethod()->SetFirstDimFlowCurve(CLumoraMultDimMethod::s_nFlowCurveStep);
    }

    // Call this before Expand: the setting decides whether the marks of valve 2 appear.
    void SetSaltDivertValve(bool present) {
        ASSERT_TRUE(registry
                        .Write("Inlets\\InletKernel\\LumoraM48Control\\Configuration\\"
                               "Auxiliary Valve 2 Present",
                               std::int32_t{present ? 1 : 0})
                        .IsOk());
    }

    Profile Expand() {
        plot::ExpandedRun run;
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
        // failed expansion the profile is still built, from whatever the run then holds.
        EXPECT_TRUE(
            plugin.ExpandMethod(method, run.firstDim, run.secondDim, run.events, run.runTime));
        return plot::ExpandedRunProfile(run, method);
    }

    // Members are built in this order and destroyed in reverse, so the scratch root is there
    // before the registry and the plug-in and outlasts both.
    testsupport::ScratchRoot root;
    storage::Registry registry;
    hostapp::PluginLibrary plugin;
    CLumoraM48Method method;
};

// Transfer time 5.0; step 1 (B 10 %, 1.0 mL/min) diverts 1.0 min, step 2
// (B 30 %, 0.5 mL/min) none; both run 2D-1 (F 5 % to 60 % over 3.0 min).
TEST_F(ExpandedRunTest, BothPumpsFollowTheExpandedTimetablesWithTheValveSwitchesMarked) {
    SetSaltDivertValve(true);
    const Profile profile = Expand();
    EXPECT_EQ(profile.title, "Expanded run");
    // Three transfer times of 5.0 for two steps: the second dimension handles each fraction after
    // it is collected, so its work runs on past the last step's collection.
    EXPECT_NEAR(profile.end, 15.0, 1e-4);
    ASSERT_EQ(profile.panes.size(), 2u);
    const plot::Pane& first = profile.panes[0];
    const plot::Pane& second = profile.panes[1];
    EXPECT_EQ(first.title, "First dimension (Lumora M48)");
    EXPECT_EQ(second.title, "Second dimension (Lumora P84)");
    // The first dimension steps to step 2 when step 1 ends, at 10.0.
    ExpectPoints(Find(first, Channel::B), {{0, 10}, {5, 10}, {10, 10}, {10, 30}, {15, 30}});
    // The point at 5 changes nothing on the curve. An entry stands there, and an entry gives a
    // point even when its value stays the same.
    ExpectPoints(Find(first, Channel::Flow), {{0, 1}, {5, 1}, {10, 1}, {10, 0.5}, {15, 0.5}});
    // 2D-1 runs 6.0 to 9.0 after the divert and holds to 10.0; then from
    // 10.01 to 13.0, holding to the end of the run.
    ExpectPoints(Find(second, Channel::F),
                 {{0, 5}, {6, 5}, {9, 60}, {10, 60}, {10.01, 60}, {10.01, 5}, {13, 60}, {15, 60}});
    // The flow is 2 in every entry, so 10.01 gives one point here, while F falls from 60 to 5
    // there and needs two.
    ExpectPoints(Find(second, Channel::Flow),
                 {{0, 2}, {6, 2}, {9, 2}, {10, 2}, {10.01, 2}, {13, 2}, {15, 2}});
    // Each mark is time, valve and position. The two at -1 are the positions held before the run
    // starts. Step 1 diverts for 1.0 minute, so valve 2 goes to 2 at 5 and back at 6. Step 2
    // diverts nothing, so only valve 1 switches at 10.
    const std::vector<ValveMark> marks{{-1, 1, 1}, {-1, 2, 1}, {5, 1, 2},
                                       {5, 2, 2},  {6, 2, 1},  {10, 1, 1}};
    ASSERT_EQ(profile.marks.size(), marks.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // Times pass through float in the expansion and get a tolerance; valve and position are
        // whole numbers and must match exactly.
        EXPECT_NEAR(profile.marks[i].time, marks[i].time, 1e-4) << i;
        EXPECT_EQ(profile.marks[i].valve, marks[i].valve) << i;
        EXPECT_EQ(profile.marks[i].position, marks[i].position) << i;
    }
}

TEST_F(ExpandedRunTest, WithoutTheSaltDivertValveOnlyTheColumnSwitchingValveIsMarked) {
    // Of the six marks in the test above, the three of valve 2 drop out, and those of valve 1 keep
    // their times and positions.
    SetSaltDivertValve(false);
    const Profile profile = Expand();
    // The column-switching valve starts at Position 1 and switches at each
    // step: to 2 at 5.0, back to 1 at 10.0.
    ASSERT_EQ(profile.marks.size(), 3u);
    EXPECT_EQ(profile.marks[0], (ValveMark{-1.0, 1, 1}));
    EXPECT_EQ(profile.marks[1], (ValveMark{5.0, 1, 2}));
    EXPECT_EQ(profile.marks[2], (ValveMark{10.0, 1, 1}));
}

TEST_F(ExpandedRunTest, AMethodThatCannotBeExpandedLeavesTheTablesAlone) {
    CLumoraMultDimMethod& multiDim = *method.GetMultiDimMethod();
    // An empty first dimension gradient has no step to expand, which makes the call fail.
    multiDim.SetFirstDimGradient(CGradientTable());
    plot::ExpandedRun run;
    // One entry and a run time of 7 are put in beforehand, so that a failed call which cleared or
    // overwrote them would be noticed.
    run.firstDim = GradientTableOf({GradientEntry(0.0f, 42.0f)});
    run.runTime = 7.0f;
    EXPECT_FALSE(plugin.ExpandMethod(method, run.firstDim, run.secondDim, run.events, run.runTime));
    EXPECT_EQ(run.firstDim.GetCount(), 1);
    EXPECT_EQ(run.runTime, 7.0f);
    // Load is never called on this one; asking it to expand must return false as well.
    hostapp::PluginLibrary notLoaded;
    EXPECT_FALSE(
        notLoaded.ExpandMethod(method, run.firstDim, run.secondDim, run.events, run.runTime));
}

} // namespace
