// The second-dimension view: which table pages it builds into the pump
// view, how it adds, removes and renumbers them on the pump view's
// messages, and that it never uses a page the pump view has let go.
#include "tests/plugin/multidim/SecDimHarness.h"
#include "tests/support/ExpectAllDone.h"
#include "tests/support/GradientEntries.h"

#include "plugin/multidim/CSecDimGradientPage.h"
#include "plugin/multidim/CSecDimView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using LumoraM41MDMethodTypes::MD_COMPREHENSIVE_SAMPLING;
using LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP;
using LumoraM41MDMethodTypes::MD_METHOD_TYPE;
using LumoraM41MDMethodTypes::MD_SINGLE_OR_CUSTOM;
using testsupport::GradientTableAt;
using Strings = std::vector<std::string>;

class SecDimViewTest : public ::testing::Test {
protected:
    ~SecDimViewTest() override { testsupport::ExpectAllDone(user); }

    // Three step-method tables told apart by their second entry's time.
    void ShowThreeTables() {
        h.Show(MD_COMPREHENSIVE_STEP, {GradientTableAt({0.0f, 1.0f}), GradientTableAt({0.0f, 2.0f}),
                                       GradientTableAt({0.0f, 3.0f})});
    }
    win::LRESULT UpdateView(win::WPARAM code, win::LPARAM number = 0) {
        return h.Pump().SecDim().SendMessage(GetLumoraMessages().updateView, code, number);
    }
    std::vector<int> Numbers() {
        std::vector<int> numbers;
        for (const CSecDimGradientPage* page : h.Pump().SecDim().GetSecDimPages()) {
            numbers.push_back(page->GetNumber());
        }
        return numbers;
    }

    secdimtest::SecDimHarness h;
    simuser::SimulatedUser& user = h.user;
};

TEST(SecDimViewConstruction, TheKindPumpNamesTheViewLumoraP84) {
    const CSecDimView pump;
    EXPECT_EQ(pump.GetName(), "Lumora P84");
    EXPECT_EQ(pump.GetDataID(), "LumoraP84ViewsData");
    EXPECT_EQ(pump.GetHelpFileName(), "Inlets.HLP");
    EXPECT_EQ(CSecDimView("Ignored", "PUMP").GetName(), "Lumora P84");
    EXPECT_EQ(CSecDimView("Other", "DETECTOR").GetName(), "Other");
    EXPECT_EQ(pump.GetMethod(), nullptr);
    EXPECT_EQ(pump.GetOwner(), nullptr);
    EXPECT_TRUE(pump.GetSecDimPages().empty());
}

struct Build {
    const char* name;
    MD_METHOD_TYPE type;
    bool p84;
    int tables;
    Strings captions; // of the table pages
};

void PrintTo(const Build& build, std::ostream* os) {
    *os << build.name;
}

class SecDimBuildTest : public SecDimViewTest, public ::testing::WithParamInterface<Build> {};

// The pages follow the pump view's own, in table order, each with its tab;
// the pump view stays the frame's active view and this view stays hidden.
TEST_P(SecDimBuildTest, OnePagePerTableUnlessThereIsNoSecondDimension) {
    const Build& build = GetParam();
    std::vector<CGradientTable> tables(static_cast<std::size_t>(build.tables),
                                       GradientTableAt({0.0f}));
    h.Show(build.type, tables, build.p84);

    Strings expected{"Mobile Phase", "1D Gradient"};
    expected.insert(expected.end(), build.captions.begin(), build.captions.end());
    EXPECT_EQ(h.PageCaptions(), expected);
    EXPECT_EQ(h.TabCaptions(), expected);
    std::vector<int> numbers;
    for (std::size_t i = 1; i <= build.captions.size(); ++i) {
        numbers.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(Numbers(), numbers);
    const auto& pages = h.Pump().SecDim().GetSecDimPages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(h.Pump().GetPage(2 + static_cast<int>(i)), pages[i]);
        EXPECT_EQ(pages[i]->GetView(), &h.Pump());
    }
    EXPECT_EQ(h.Pump().SecDim().GetFirstPagePosition(), 2);
    EXPECT_EQ(h.harness.Frame().GetActiveView(), &h.Pump());
    EXPECT_TRUE(h.Pump().SecDim().HasWindow());
    EXPECT_FALSE(h.Pump().SecDim().IsWindowVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Methods, SecDimBuildTest,
    ::testing::Values(
        Build{"SingleWithoutP84", MD_SINGLE_OR_CUSTOM, false, 3, {}},
        Build{"SingleWithP84", MD_SINGLE_OR_CUSTOM, true, 1, {"P84"}},
        Build{"StepWithoutP84", MD_COMPREHENSIVE_STEP, false, 3, {"2D-1", "2D-2", "2D-3"}},
        Build{"Sampling", MD_COMPREHENSIVE_SAMPLING, true, 2, {"2D-1", "2D-2"}}),
    [](const ::testing::TestParamInfo<Build>& param) { return std::string(param.param.name); });

TEST_F(SecDimViewTest, BuildingAgainReplacesEveryPageFromThePosition) {
    ShowThreeTables();
    const std::vector<CSecDimGradientPage*> before = h.Pump().SecDim().GetSecDimPages();
    h.Pump().AddPage(new pagetest::CTestPage); // after the table pages: removed too

    h.Pump().SecDim().ConfigurePages(2);
    ASSERT_EQ(h.Pump().SecDim().GetSecDimPages().size(), 3u);
    for (CSecDimGradientPage* page : h.Pump().SecDim().GetSecDimPages()) {
        EXPECT_EQ(std::count(before.begin(), before.end(), page), 0); // new pages
    }
    EXPECT_EQ(h.PageCaptions(), (Strings{"Mobile Phase", "1D Gradient", "2D-1", "2D-2", "2D-3"}));

    // The configuration now says single dimension without the P84 pump.
    SetLastMethodTypeInEditor(MD_SINGLE_OR_CUSTOM);
    SetMDP84Present(false);
    h.Pump().SecDim().ConfigurePages(2);
    EXPECT_TRUE(h.Pump().SecDim().GetSecDimPages().empty());
    EXPECT_EQ(h.PageCaptions(), (Strings{"Mobile Phase", "1D Gradient"}));
    EXPECT_EQ(h.harness.Frame().GetActiveView(), &h.Pump());
}

TEST_F(SecDimViewTest, AddingATableAppendsItsPage) {
    h.Show(MD_COMPREHENSIVE_STEP, {GradientTableAt({0.0f}), GradientTableAt({0.0f})});
    EXPECT_FALSE(h.harness.Document().IsModified());
    EXPECT_EQ(UpdateView(2), 1);
    EXPECT_EQ(h.MultiDim().GetNumSecDimGradients(), 3);
    EXPECT_TRUE(h.harness.Document().IsModified());       // the method changed
    EXPECT_EQ(h.MethodTable(3), GradientTableAt({0.0f})); // a new table holds one default entry
    EXPECT_EQ(h.TabCaptions(), (Strings{"Mobile Phase", "1D Gradient", "2D-1", "2D-2", "2D-3"}));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(h.harness.Frame().GetActiveView(), &h.Pump());
    EXPECT_FALSE(h.Pump().SecDim().IsWindowVisible());

    // The new page edits the new table.
    h.ShowTable(3);
    EXPECT_EQ(user.RowCount("grid:1"), 1);
}

TEST_F(SecDimViewTest, AMethodWithTheMostTablesGetsNoPage) {
    h.Show(MD_COMPREHENSIVE_STEP, std::vector<CGradientTable>(20, GradientTableAt({0.0f})));
    ASSERT_EQ(h.Pump().SecDim().GetSecDimPages().size(), 20u);
    EXPECT_EQ(UpdateView(2), 0);
    EXPECT_EQ(h.MultiDim().GetNumSecDimGradients(), 20);
    EXPECT_EQ(h.Pump().SecDim().GetSecDimPages().size(), 20u);
    EXPECT_EQ(h.Pump().GetPageCount(), 22);
}

TEST_F(SecDimViewTest, RemovingTheSecondOfThreeRenumbersTheThird) {
    ShowThreeTables();
    CSecDimGradientPage* third = h.Pump().SecDim().GetSecDimPages()[2];
    ASSERT_EQ(h.MultiDim().DeleteSecDimGradient(2), 2); // as the step page does first
    EXPECT_EQ(UpdateView(3, 2), 1);

    EXPECT_EQ(h.PageCaptions(), (Strings{"Mobile Phase", "1D Gradient", "2D-1", "2D-2"}));
    EXPECT_EQ(h.TabCaptions(), (Strings{"Mobile Phase", "1D Gradient", "2D-1", "2D-2"}));
    ASSERT_EQ(h.Pump().SecDim().GetSecDimPages().size(), 2u);
    EXPECT_EQ(h.Pump().SecDim().GetSecDimPages()[1], third);
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2}));

    // The second page shows the former third table, and stores into its
    // new place.
    h.ShowTable(2);
    ASSERT_EQ(user.RowCount("grid:1"), 2);
    EXPECT_EQ(user.Cell("grid:1", 1, 0), "    3.00");
    user.Type("Time( mins )", "4");
    user.Click("ADD");
    ASSERT_TRUE(h.harness.Store());
    EXPECT_EQ(h.MethodTable(2), GradientTableAt({0.0f, 3.0f, 4.0f}));
    EXPECT_EQ(h.MethodTable(1), GradientTableAt({0.0f, 1.0f}));
}

TEST_F(SecDimViewTest, ANumberWithoutAPageRemovesNothing) {
    ShowThreeTables();
    for (const win::LPARAM number :
         {win::LPARAM{0}, win::LPARAM{4}, win::LPARAM{-1}, (win::LPARAM{1} << 32) + 1}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(UpdateView(3, number), 0);
        EXPECT_EQ(h.Pump().SecDim().GetSecDimPages().size(), 3u);
    }
    for (const win::WPARAM code : {win::WPARAM{0}, win::WPARAM{1}, win::WPARAM{5}}) {
        EXPECT_EQ(UpdateView(code, 1), 0);
    }
    EXPECT_EQ(h.PageCaptions(), (Strings{"Mobile Phase", "1D Gradient", "2D-1", "2D-2", "2D-3"}));
    EXPECT_EQ(h.MultiDim().GetNumSecDimGradients(), 3);
}

TEST_F(SecDimViewTest, AForgottenMethodBuildsAndAddsNothing) {
    ShowThreeTables();
    const std::vector<CSecDimGradientPage*> before = h.Pump().SecDim().GetSecDimPages();
    EXPECT_EQ(UpdateView(4), 1);
    EXPECT_EQ(h.Pump().SecDim().GetMethod(), nullptr);

    h.Pump().SecDim().OnInitialUpdate();
    EXPECT_EQ(h.Pump().SecDim().GetSecDimPages(), before);
    EXPECT_EQ(h.Pump().GetPageCount(), 5);
    EXPECT_EQ(UpdateView(2), 0);
    EXPECT_EQ(h.MultiDim().GetNumSecDimGradients(), 3);
    EXPECT_EQ(h.Pump().GetPageCount(), 5);

    // With the method again, the initial update builds the pages afresh.
    h.Pump().SecDim().SetMethod(&h.harness.Method());
    h.Pump().SecDim().OnInitialUpdate();
    EXPECT_EQ(h.PageCaptions(), (Strings{"Mobile Phase", "1D Gradient", "2D-1", "2D-2", "2D-3"}));
    EXPECT_NE(h.Pump().SecDim().GetSecDimPages()[0], before[0]);
    EXPECT_EQ(h.harness.Frame().GetActiveView(), &h.Pump());
    EXPECT_FALSE(h.Pump().SecDim().IsWindowVisible());
}

// A page the pump view removes on its own leaves the list; after that the
// view renumbers only the pages it still has.
TEST_F(SecDimViewTest, APageThePumpViewRemovedIsNeverUsedAgain) {
    ShowThreeTables();
    CSecDimGradientPage* second = h.Pump().SecDim().GetSecDimPages()[1];
    ASSERT_TRUE(h.Pump().RemovePage(second));
    win::PumpMessages(); // the pump view deletes the page
    EXPECT_EQ(h.Pump().SecDim().GetSecDimPages().size(), 2u);

    EXPECT_EQ(UpdateView(3, 1), 1);
    EXPECT_EQ(h.PageCaptions(), (Strings{"Mobile Phase", "1D Gradient", "2D-1"}));
    EXPECT_EQ(Numbers(), (std::vector<int>{1}));
}

// Whichever goes first, the view or the pump view's pages, neither reaches
// the other afterwards.
TEST_F(SecDimViewTest, TheViewMayGoBeforeThePagesItBuilt) {
    ShowThreeTables();
    auto view = std::make_unique<CSecDimView>();
    view->SetMethod(&h.harness.Method());
    view->SetOwner(&h.Pump());
    view->ConfigurePages(2); // the pump view's pages are this view's now
    ASSERT_EQ(view->GetSecDimPages().size(), 3u);
    EXPECT_TRUE(h.Pump().SecDim().GetSecDimPages().empty());
    CSecDimGradientPage* page = view->GetSecDimPages()[0];
    EXPECT_EQ(page->GetSecDimView(), view.get());

    view.reset();
    EXPECT_EQ(page->GetSecDimView(), nullptr);
    ASSERT_TRUE(h.Pump().RemovePage(page));
    win::PumpMessages();
    EXPECT_EQ(h.Pump().GetPageCount(), 4);
}

} // namespace
