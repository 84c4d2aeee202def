// What the plug-in exports of the pages a person is editing: the working
// timetable of each kind of timetable page and the method as a save would
// store it now, while the method itself still holds what was stored.
#include "plugin/multidim/PageTimetableExport.h"
#include "plugin/multidim/CMulDimGradientView.h"
#include "plugin/multidim/CMulDimSamplGradPage.h"

#include "tests/plugin/multidim/SecDimHarness.h"
#include "tests/plugin/support/PageHarness.h"
#include "tests/plugin/support/SecDimViewStandIn.h"
#include "tests/support/ExpectAllDone.h"
#include "tests/support/GradientEntries.h"

#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/CPumpGradient.h"

#include <gtest/gtest.h>

namespace {

using testsupport::GradientEntry;
using testsupport::GradientTableAt;
using testsupport::GradientTableOf;

// `number` starts at -1 because 0 is a real answer, given by pages whose timetable has no number;
// an export that left it alone would show.
struct Exported {
    CGradientTable rows;
    int kind = 0;
    int number = -1;
};

// For pages that have a timetable and a window. The check does not stop the test, so after a
// failure the caller goes on with whatever was filled in.
Exported PageTimetable(win::HWND page) {
    Exported out;
    EXPECT_EQ(GetLumoraM48PageTimetable(page, &out.rows, &out.kind, &out.number), 1);
    return out;
}

// The export fills a method of the caller's own, which can be compared with the harness's method
// to tell working from stored values.
CLumoraM48Method WorkingMethod(win::HWND page) {
    CLumoraM48Method method;
    EXPECT_EQ(GetLumoraM48WorkingMethod(page, &method), 1);
    return method;
}

TEST(PageTimetableExportTest, TheStepPageGivesItsWorkingStepsAndTheMethodWithThem) {
    pagetest::PageHarness harness;
    simuser::SimulatedUser& user = harness.User();
    pagetest::SecDimViewStandIn secDim;
    CLumoraMultDimMethod& multiDim = *harness.Method().GetMultiDimMethod();
    // The type, the extra table and the two first steps must be in the method before Show, since a
    // page loads its fields from the method when it is shown.
    multiDim.SetMDMethodType(LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP);
    ASSERT_GT(multiDim.AddSecDimGradient(), 0);
    ASSERT_TRUE(multiDim.SetFirstDimGradient(
        GradientTableOf({GradientEntry(0.0f, 10.0f), GradientEntry(1.0f, 20.0f)})));
    auto* page = new CMulDimGradientView(&secDim);
    harness.Show({page});

    user.Type("Step ", "3");
    user.Type("B%", "40");
    user.Type("Flow (mL/min)", "0.5");
    user.Type("Salt Divert (min)", "1.5");
    user.Choose("2D Table:", "2D-2");
    user.Click("ADD");
    Exported steps = PageTimetable(page->m_hWnd);
    EXPECT_EQ(steps.kind, pagetimetable::kSteps);
    EXPECT_EQ(steps.number, 0);
    ASSERT_EQ(steps.rows.GetCount(), 3);
    EXPECT_FLOAT_EQ(steps.rows.GetEntries()[2].GetB(), 40.0f);
    // Steps count from 1 and lie one minute apart from 0, so step 3 is the row at index 2 with
    // time 3 - 1 = 2.
    EXPECT_FLOAT_EQ(steps.rows.GetEntries()[2].GetTime(), 2.0f);

    const CLumoraM48Method working = WorkingMethod(page->m_hWnd);
    const CLumoraMultDimMethod& workingMultiDim = *working.GetMultiDimMethod();
    EXPECT_EQ(workingMultiDim.GetFirstDimGradient(), steps.rows);
    // The index is that of the row, from 0, while the value is the number of the chosen table:
    // "2D-2" gives 2.
    EXPECT_EQ(workingMultiDim.GetRPIdentifier(2), 2);
    EXPECT_FLOAT_EQ(workingMultiDim.GetSaltDivertTime(2), 1.5f);
    EXPECT_EQ(multiDim.GetFirstDimGradient().GetCount(), 2); // not stored yet

    user.Click("CLEAR");
    // Clearing leaves one row, not an empty table, and the exported method follows at once.
    EXPECT_EQ(PageTimetable(page->m_hWnd).rows.GetCount(), 1);
    EXPECT_EQ(WorkingMethod(page->m_hWnd).GetMultiDimMethod()->GetFirstDimGradient().GetCount(), 1);
    testsupport::ExpectAllDone(user);
}

TEST(PageTimetableExportTest, TheSamplingPageGivesItsGradientAndItsTimesGoIntoTheMethod) {
    pagetest::PageHarness harness;
    simuser::SimulatedUser& user = harness.User();
    CPumpGradient section;
    ASSERT_TRUE(section.SetGradientTable(
        GradientTableOf({GradientEntry(0.0f, 0.0f), GradientEntry(10.0f, 50.0f)})));
    // The section is a local copy, so it has to be set back, and before the page is shown.
    harness.Method().SetPumpGradient(section);
    auto* page = new CMulDimSamplGradPage;
    harness.Show({page});

    user.Type("Salt Divert Time (min)", "0.75");
    user.Type("Time (mins)", "5");
    user.Type("B%", "20");
    user.Click("ADD");
    const Exported gradient = PageTimetable(page->m_hWnd);
    EXPECT_EQ(gradient.kind, pagetimetable::kSamplingGradient);
    EXPECT_EQ(gradient.number, 0);
    // The new row at 5 minutes joins those at 0 and 10.
    EXPECT_EQ(gradient.rows.GetCount(), 3);
    const CLumoraM48Method working = WorkingMethod(page->m_hWnd);
    EXPECT_EQ(working.GetPumpGradient().GetGradientTable(), gradient.rows);
    // The divert time is no part of the rows; it reaches the caller only through the working
    // method, while the stored method below still has 0.
    EXPECT_FLOAT_EQ(working.GetMultiDimMethod()->GetSamplingSaltDivertTime(), 0.75f);
    EXPECT_EQ(harness.Method().GetPumpGradient().GetGradientTable().GetCount(), 2);
    EXPECT_EQ(harness.Method().GetMultiDimMethod()->GetSamplingSaltDivertTime(), 0.0f);
    testsupport::ExpectAllDone(user);
}

TEST(PageTimetableExportTest, ASecondDimensionPageGivesItsTableNumberAndOnlyItsTableChanges) {
    secdimtest::SecDimHarness h;
    h.Show(LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP,
           {GradientTableAt({0.0f, 3.0f}), GradientTableAt({0.0f, 4.0f})});
    // Tables are numbered from 1, so this is the one with rows at 0 and 4 minutes.
    CSecDimGradientPage* page = h.ShowTable(2);
    ASSERT_NE(page, nullptr);
    h.user.Type("Time( mins )", "2");
    h.user.Type("%F", "20");
    h.user.Click("ADD");
    const Exported table = PageTimetable(page->m_hWnd);
    EXPECT_EQ(table.kind, pagetimetable::kSecondDimension);
    EXPECT_EQ(table.number, 2);
    ASSERT_EQ(table.rows.GetCount(), 3);
    // The row at 2 minutes is sorted in between 0 and 4, hence index 1. What this page labels %F
    // is held as the entry's B value.
    EXPECT_FLOAT_EQ(table.rows.GetEntries()[1].GetB(), 20.0f);

    const CLumoraM48Method working = WorkingMethod(page->m_hWnd);
    CGradientTable first;
    CGradientTable second;
    ASSERT_TRUE(working.GetMultiDimMethod()->GetSecDimGradient(1, first));
    ASSERT_TRUE(working.GetMultiDimMethod()->GetSecDimGradient(2, second));
    // The working method takes over the edited table alone; table 1 must still equal the stored
    // one.
    EXPECT_EQ(first, h.MethodTable(1));
    EXPECT_EQ(second, table.rows);
    EXPECT_EQ(h.MethodTable(2).GetCount(), 2); // not stored yet

    // A page of the view that lists no timetable gives none.
    CGenericPropertyPage* mobilePhase = h.Pump().GetPage(0);
    // A page may have no window until it is shown, and without one the 0 below would say nothing
    // about the page's kind. ShowPage runs only if the window is lacking.
    ASSERT_TRUE(mobilePhase->HasWindow() || h.Pump().ShowPage(0));
    CGradientTable untouched;
    int kind = 0;
    int number = 0;
    // Called directly, because PageTimetable expects the answer 1.
    EXPECT_EQ(GetLumoraM48PageTimetable(mobilePhase->m_hWnd, &untouched, &kind, &number), 0);
    testsupport::ExpectAllDone(h.user);
}

TEST(PageTimetableExportTest, NullOutputsAndWindowsThatAreNoPagesAnswerZero) {
    CGradientTable rows;
    int kind = 0;
    int number = 0;
    CLumoraM48Method method;
    // The null window comes with valid outputs; the next three calls pass a made-up handle and
    // leave out one output each, so each pointer is tried as null once.
    EXPECT_EQ(GetLumoraM48PageTimetable(win::HWND{}, &rows, &kind, &number), 0);
    EXPECT_EQ(GetLumoraM48PageTimetable(win::HWND{12345678}, nullptr, &kind, &number), 0);
    EXPECT_EQ(GetLumoraM48PageTimetable(win::HWND{12345678}, &rows, nullptr, &number), 0);
    EXPECT_EQ(GetLumoraM48PageTimetable(win::HWND{12345678}, &rows, &kind, nullptr), 0);
    EXPECT_EQ(GetLumoraM48WorkingMethod(win::HWND{}, &method), 0);
    EXPECT_EQ(GetLumoraM48WorkingMethod(win::HWND{12345678}, nullptr), 0);
    // The refused calls must not have written to the outputs they were given.
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(number, 0);
}

} // namespace
