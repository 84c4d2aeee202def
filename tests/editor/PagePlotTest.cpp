// The gradient profile beside a timetable page follows the table as the
// person edits it.
#include "tests/editor/EditorFixture.h"

#include "editor/plot/ProfilePlotWidget.h"

#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using editortest::EditorTest;
using editortest::ShownPlot;

// Searches the panes in order and returns the first series of the channel, as a pointer into the
// profile, so it must not outlive that profile. A nullptr means no pane draws the channel, which
// some tests expect.
const plot::Series* SeriesOf(const plot::Profile& profile, plot::Channel channel) {
    for (const plot::Pane& pane : profile.panes) {
        for (const plot::Series& series : pane.series) {
            if (series.channel == channel) {
                return &series;
            }
        }
    }
    return nullptr;
}

// A null series counts as having no point, so the result of SeriesOf can be passed straight in.
// Only stored points match, not places on the line between them: a line from (0, 0) to (10, 80)
// has no point (5, 40).
bool HasPoint(const plot::Series* series, double time, double value) {
    if (series == nullptr) {
        return false;
    }
    for (const plot::Point& point : series->points) {
        if (std::abs(point.time - time) < 1e-4 && std::abs(point.value - value) < 1e-4) {
            return true;
        }
    }
    return false;
}

TEST_F(EditorTest, TheGradientPlotFollowsTheRowsAsTheyAreAdded) {
    NewMethod("Single Dimension");
    ClickTab("Gradient");
    plot::ProfilePlotWidget* plotWidget = ShownPlot(window.get());
    ASSERT_NE(plotWidget, nullptr);
    ASSERT_EQ(plotWidget->GetProfiles().size(), 1u);
    // Checked before the edit, so that the match further down can only come from the added row.
    EXPECT_FALSE(HasPoint(SeriesOf(plotWidget->GetProfiles()[0], plot::Channel::B), 5.0, 60.0));

    Type("Time (mins)", "5");
    Type("B%", "60");
    Click("ADD");
    ASSERT_EQ(plotWidget->GetProfiles().size(), 1u);
    const plot::Profile& profile = plotWidget->GetProfiles()[0];
    EXPECT_TRUE(HasPoint(SeriesOf(profile, plot::Channel::B), 5.0, 60.0));
    // Only B was typed. A is expected to take up the rest: 100 - 60 = 40.
    EXPECT_TRUE(HasPoint(SeriesOf(profile, plot::Channel::A), 5.0, 40.0));

    // Another page without a table shows no plot.
    ClickTab("Note");
    EXPECT_EQ(ShownPlot(window.get()), nullptr);
}

// The expanded run's points of a channel in a pane (0 first, 1 second
// dimension).
std::vector<plot::Point> RunPoints(const plot::ProfilePlotWidget* widget, std::size_t pane,
                                   plot::Channel channel) {
    // Profile 0 is the page's own table and profile 1 the run, so fewer than two profiles means
    // there is no run. A missing run, a missing pane and a channel that is not drawn all give an
    // empty result. The points are returned as a copy, so a caller can hold them across an edit
    // and compare.
    const std::vector<plot::Profile>& profiles = widget->GetProfiles();
    if (profiles.size() < 2 || profiles[1].panes.size() <= pane) {
        return {};
    }
    for (const plot::Series& series : profiles[1].panes[pane].series) {
        if (series.channel == channel) {
            return series.points;
        }
    }
    return {};
}

TEST_F(EditorTest, TheStepPlotsFollowEveryAddDeleteAndClearAtOnce) {
    ConfigureSecondPump();
    NewMethod("Comprehensive Two Dimension Step");
    ClickTab("1D Gradient");
    plot::ProfilePlotWidget* steps = ShownPlot(window.get());
    ASSERT_NE(steps, nullptr);
    ASSERT_EQ(steps->GetProfiles().size(), 2u);

    Type("Transfer Time (min)", "5");
    Type("Step ", "2");
    Type("B%", "40");
    Click("ADD");
    ASSERT_EQ(steps->GetProfiles().size(), 2u);
    // The step table shows step 2; the run takes two transfers and its
    // first dimension ends at 40 % B.
    EXPECT_TRUE(HasPoint(SeriesOf(steps->GetProfiles()[0], plot::Channel::B), 2.0, 40.0));
    // Kept as a plain number, because the DELETE and CLEAR below change the run it is compared
    // with.
    const double twoStepEnd = steps->GetProfiles()[1].end;
    // Two transfers of 5 minutes take at least 10. The bound is one-sided because the run may last
    // longer than the transfers.
    EXPECT_GE(twoStepEnd, 10.0);
    const std::vector<plot::Point> firstB = RunPoints(steps, 0, plot::Channel::B);
    ASSERT_FALSE(firstB.empty());
    EXPECT_NEAR(firstB.back().value, 40.0, 1e-4);

    Click("DELETE"); // step 2, selected since it was added
    // Only step 1 is left now, so this end is also what CLEAR has to bring back.
    const double oneStepEnd = steps->GetProfiles()[1].end;
    EXPECT_LT(oneStepEnd, twoStepEnd);
    // With step 2 gone no B is left to draw, so the series is absent altogether, not a flat line
    // at 0 %.
    EXPECT_EQ(SeriesOf(steps->GetProfiles()[0], plot::Channel::B), nullptr);
    EXPECT_TRUE(RunPoints(steps, 0, plot::Channel::B).empty());

    Type("Step ", "2");
    Type("B%", "40");
    Click("ADD");
    Type("Step ", "3");
    Type("B%", "60");
    Click("ADD");
    // Steps 1 to 3 are in the table here, so the run must outlast the one with two steps.
    EXPECT_GT(steps->GetProfiles()[1].end, twoStepEnd);
    Click("CLEAR");
    // CLEAR does not empty the run: its length equals that after the DELETE, when step 1 alone
    // remained.
    EXPECT_DOUBLE_EQ(steps->GetProfiles()[1].end, oneStepEnd);
    EXPECT_EQ(SeriesOf(steps->GetProfiles()[0], plot::Channel::B), nullptr);
}

TEST_F(EditorTest, TheExpandedRunFollowsAnEntryAddedOnASecondDimensionPage) {
    ConfigureSecondPump();
    NewMethod("Comprehensive Two Dimension Step");
    ClickTab("1D Gradient");
    plot::ProfilePlotWidget* steps = ShownPlot(window.get());
    ASSERT_NE(steps, nullptr);
    // A copy from before the edit. The run's second pane holds the second dimension, hence index
    // 1.
    const std::vector<plot::Point> before = RunPoints(steps, 1, plot::Channel::F);

    ClickTab("2D-1");
    plot::ProfilePlotWidget* table = ShownPlot(window.get());
    ASSERT_NE(table, nullptr);
    // The two pages must have separate plots. Otherwise the check on the run below would read the
    // visible page's plot and prove nothing about the hidden one.
    ASSERT_NE(table, steps);
    const double tableEnd = table->GetProfiles()[0].end;
    Type("Time( mins )", "4");
    Type("%F", "80");
    Click("ADD");
    // The table's own plot and, on the hidden step page, the run: the
    // second dimension now climbs to 80 % F, and the run is longer.
    EXPECT_GT(table->GetProfiles()[0].end, tableEnd);
    EXPECT_TRUE(HasPoint(SeriesOf(table->GetProfiles()[0], plot::Channel::F), 4.0, 80.0));
    const std::vector<plot::Point> after = RunPoints(steps, 1, plot::Channel::F);
    EXPECT_NE(after, before);
    ASSERT_FALSE(after.empty());
    // The run holds its last value to its end, so the last point carries the new table's final 80
    // %.
    EXPECT_NEAR(after.back().value, 80.0, 1e-4);
}

TEST_F(EditorTest, TheSamplingRunFollowsTheGradientAsItIsEdited) {
    ConfigureSecondPump();
    NewMethod("Comprehensive Two Dimension Sampling");
    ClickTab("1D Sampling Gradient");
    plot::ProfilePlotWidget* sampling = ShownPlot(window.get());
    ASSERT_NE(sampling, nullptr);
    ASSERT_EQ(sampling->GetProfiles().size(), 2u);
    EXPECT_EQ(sampling->GetProfiles()[0].title, "1D Sampling Gradient");
    // The two profiles asserted above rule out a missing run as the reason for an empty result
    // here.
    EXPECT_TRUE(RunPoints(sampling, 0, plot::Channel::B).empty());

    Type("Time (mins)", "8");
    Type("B%", "50");
    Click("ADD");
    // The gradient and the run's first dimension climb to 50 % B at 8.0.
    EXPECT_TRUE(HasPoint(SeriesOf(sampling->GetProfiles()[0], plot::Channel::B), 8.0, 50.0));
    const std::vector<plot::Point> firstB = RunPoints(sampling, 0, plot::Channel::B);
    // Any point may match, not just the last, since the run can go on after 8.0. HasPoint takes a
    // series, while RunPoints gives bare points, so the same tolerances are spelled out here.
    EXPECT_TRUE(std::any_of(firstB.begin(), firstB.end(), [](const plot::Point& point) {
        return std::abs(point.time - 8.0) < 1e-4 && std::abs(point.value - 50.0) < 1e-4;
    }));
    EXPECT_GE(sampling->GetProfiles()[1].end, 8.0);
}

TEST_F(EditorTest, EachSecondDimensionPlotIsTitledWithItsTableAlsoAfterReopening) {
    ConfigureSecondPump();
    NewMethod("Comprehensive Two Dimension Step");
    ClickTab("2D-1");
    // New, pressed on 2D-1, is what brings the 2D-2 tab used next.
    Click("New");
    ClickTab("2D-2");
    ASSERT_EQ(ActiveTab(), "2D-2");
    plot::ProfilePlotWidget* second = ShownPlot(window.get());
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->GetProfiles().size(), 1u);
    EXPECT_EQ(second->GetProfiles()[0].title, "2D-2");

    // Saving, closing and opening again makes the titles come from the stored method. The plot
    // pointer from before is not used after this; each page is asked for its plot anew.
    const std::string file = scratch.File("Tables.l48");
    ASSERT_TRUE(window->SaveMethodAs(file));
    ASSERT_TRUE(window->CloseMethod());
    ASSERT_TRUE(window->OpenMethod(file));
    for (const char* tab : {"2D-2", "2D-1"}) {
        ClickTab(tab);
        // The tab is checked before the plot, so a click that did not change pages fails here
        // instead of reading another page's title.
        ASSERT_EQ(ActiveTab(), tab);
        plot::ProfilePlotWidget* shown = ShownPlot(window.get());
        ASSERT_NE(shown, nullptr) << tab;
        ASSERT_EQ(shown->GetProfiles().size(), 1u) << tab;
        EXPECT_EQ(shown->GetProfiles()[0].title, tab);
    }
}

TEST_F(EditorTest, TheStepAndSecondDimensionPagesHaveTheirPlots) {
    ConfigureSecondPump();
    NewMethod("Comprehensive Two Dimension Step");
    ClickTab("1D Gradient");
    plot::ProfilePlotWidget* steps = ShownPlot(window.get());
    ASSERT_NE(steps, nullptr);
    // The step table, and beside it the run the instrument will make.
    ASSERT_EQ(steps->GetProfiles().size(), 2u);
    EXPECT_EQ(steps->GetProfiles()[0].title, "1D Gradient");
    EXPECT_EQ(steps->GetProfiles()[1].title, "Expanded run");
    EXPECT_FALSE(steps->GetProfiles()[1].marks.empty()); // the valve switches
    ClickTab("2D-1");
    plot::ProfilePlotWidget* secondDim = ShownPlot(window.get());
    ASSERT_NE(secondDim, nullptr);
    ASSERT_NE(secondDim, steps);
    ASSERT_EQ(secondDim->GetProfiles().size(), 1u);
    // The second dimension's table is drawn under its own channel names, so E must be there on a
    // new method, before anything is typed.
    EXPECT_NE(SeriesOf(secondDim->GetProfiles()[0], plot::Channel::E), nullptr);
}

} // namespace
