// The gradient profile beside a timetable page follows the table as the
// person edits it.
#include "tests/editor/EditorFixture.h"

#include "editor/plot/ProfilePlotWidget.h"

#include <QTreeWidget>

namespace {

using editortest::EditorTest;

// The plot shown beside the page in front (the widget has no meta-object
// of its own, so it is told apart by its C++ type).
plot::ProfilePlotWidget* ShownPlot(QWidget* window) {
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        auto* plotWidget = dynamic_cast<plot::ProfilePlotWidget*>(widget);
        if (plotWidget != nullptr && plotWidget->isVisible()) {
            return plotWidget;
        }
    }
    return nullptr;
}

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
    EXPECT_FALSE(HasPoint(SeriesOf(plotWidget->GetProfiles()[0], plot::Channel::B), 5.0, 60.0));

    Type("Time (mins)", "5");
    Type("B%", "60");
    Click("ADD");
    ASSERT_EQ(plotWidget->GetProfiles().size(), 1u);
    const plot::Profile& profile = plotWidget->GetProfiles()[0];
    EXPECT_TRUE(HasPoint(SeriesOf(profile, plot::Channel::B), 5.0, 60.0));
    EXPECT_TRUE(HasPoint(SeriesOf(profile, plot::Channel::A), 5.0, 40.0));

    // Another page without a table shows no plot.
    ClickTab("Note");
    EXPECT_EQ(ShownPlot(window.get()), nullptr);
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
    EXPECT_NE(SeriesOf(secondDim->GetProfiles()[0], plot::Channel::E), nullptr);
}

} // namespace
