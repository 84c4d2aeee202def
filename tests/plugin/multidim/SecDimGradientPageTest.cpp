// The page of one second-dimension table, driven as a person would in the
// pump view: the entry form and its limits, ADD, DELETE, CLEAR, selecting
// and dragging in the list, and "New" and "Delete" for whole tables; then
// what the controls and the method show.
#include "tests/plugin/multidim/SecDimHarness.h"
#include "tests/support/ExpectAllDone.h"
#include "tests/support/GradientEntries.h"
#include "tests/support/ReportList.h"

#include "plugin/multidim/CSecDimGradientPage.h"
#include "plugin/multidim/CSecDimView.h"
#include "plugin/multidim/SecDimResource.h"

#include "platform/methodlib/CSecDimPumpInitCons.h"

#include <gtest/gtest.h>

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

// The tests find controls by these names. The label texts must match the page's exactly, including
// spaces such as those in "Time( mins )".
constexpr const char* kList = "grid:1";
constexpr const char* kTime = "Time( mins )";
constexpr const char* kF = "%F";
constexpr const char* kFlow = "Flow (ml/min)";
constexpr const char* kCurve = "Curve";
// The text expected when a sampling method is stored with a single entry in this table. The line
// break is part of the text.
constexpr const char* kTooFew = "Invalid Method.\nTable must have at least two entries!";

using testsupport::GradientEntry;
// Base of the tests here: it holds one harness per test, so the method, the views and the recorded
// boxes start afresh each time. A test calls Show, or h.Show followed by h.ShowTable, before it
// touches the page.
class SecDimPageTest : public ::testing::Test {
protected:
    // A destructor body runs before the members are destroyed, so the harness behind user still
    // exists for this check.
    ~SecDimPageTest() override { testsupport::ExpectAllDone(user); }

    // Shows the page of table 1 of a method of that type.
    void Show(MD_METHOD_TYPE type, const CGradientTable& table, int tables = 1) {
        // Tables after the first hold one entry at time 0. At least one table is needed, because
        // all[0] is overwritten next: with tables = 2, table 1 is the one given and table 2 is the
        // plain one.
        std::vector<CGradientTable> all(static_cast<std::size_t>(tables), GradientTableAt({0.0f}));
        all[0] = table;
        h.Show(type, all);
        page = h.ShowTable(1);
    }

    std::vector<std::string> Column(int column) {
        return testsupport::ListColumn(user, kList, column);
    }
    // The table as the page holds it, readable before a store; h.MethodTable gives the method's
    // side. The page pointer must be set first.
    const CGradientTable& Working() { return page->GetGradientTable(); }

    secdimtest::SecDimHarness h;
    // Bound to a member of h, so h has to stay declared above it: members are initialized in the
    // order of their declaration.
    simuser::SimulatedUser& user = h.user;
    // Not owned here. Once "Delete" has removed the page this points to, the pointer must not be
    // used again.
    CSecDimGradientPage* page = nullptr;
};

TEST_F(SecDimPageTest, LoadShowsTheTableItsLastEntryAndTheSolventNames) {
    // The method is put together by hand because the fixture's Show takes only tables and has no
    // way to pass solvent names.
    CSecDimPumpInitCons names;
    names.SetSolventNameE("Water");
    names.SetSolventNameF("Acetonitrile");
    CLumoraMultDimMethod multiDim(MD_COMPREHENSIVE_STEP);
    multiDim.SetSecDimPumpInitCons(names);
    multiDim.SetSecDimGradient(
        testsupport::GradientTableOf(
            {GradientEntry(0.0f, 0.0f, 0.5f), GradientEntry(2.5f, 33.33f, 1.25f, 6)}),
        1);
    h.Show(multiDim);
    page = h.ShowTable(1);

    EXPECT_EQ(page->GetCaption(), "2D-1");
    EXPECT_EQ(user.Columns(kList), (Strings{"  Time", "E%", "F%", "Flow", "Curve"}));
    // Times are padded to eight characters with two decimals and curves to three, so the leading
    // spaces are part of what is compared.
    EXPECT_EQ(Column(0), (Strings{"    0.00", "    2.50"}));
    // E% is what F% leaves of 100: 100 - 33.33 = 66.67, which the list's one decimal turns into
    // 66.7. The form below shows the same value as 66.67.
    EXPECT_EQ(Column(1), (Strings{"100.0", "66.7"}));
    EXPECT_EQ(Column(2), (Strings{"0.0", "33.3"}));
    EXPECT_EQ(Column(3), (Strings{"0.500", "1.250"}));
    EXPECT_EQ(Column(4), (Strings{"  1", "  6"}));
    // The form shows the last entry, with the form's decimals.
    EXPECT_EQ(user.Text(kTime), "2.50");
    EXPECT_EQ(user.Text(kF), "33.33");
    EXPECT_EQ(user.Text("%E"), "66.67");
    EXPECT_EQ(user.Text(kFlow), "1.250");
    EXPECT_EQ(user.Text(kCurve), "6");
    EXPECT_EQ(user.Text("#" + std::to_string(IDC_SECDIM_GRADIENT_SOLVENT_E)), "Water");
    EXPECT_EQ(user.Text("#" + std::to_string(IDC_SECDIM_GRADIENT_SOLVENT_F)), "Acetonitrile");
    EXPECT_TRUE(user.IsVisible("New"));
    EXPECT_TRUE(user.IsVisible("Delete"));

    // Showing it unchanged and storing it leaves the method alone.
    ASSERT_TRUE(h.harness.Store());
    // The rounded texts in the list and the form must not count as edits, or merely looking at a
    // page would mark the method as changed.
    EXPECT_FALSE(page->IsModified());
    EXPECT_FALSE(h.harness.Document().IsModified());
}

TEST_F(SecDimPageTest, AnEmptyTableShowsADefaultEntry) {
    // With no last entry to show, the form falls back to time 0, F 0 (hence E 100), flow 1 and
    // curve 1, while the list stays without rows.
    Show(MD_COMPREHENSIVE_STEP, CGradientTable{});
    EXPECT_EQ(user.RowCount(kList), 0);
    EXPECT_EQ(user.Text(kTime), "0.00");
    EXPECT_EQ(user.Text(kF), "0.00");
    EXPECT_EQ(user.Text("%E"), "100.00");
    EXPECT_EQ(user.Text(kFlow), "1.000");
    EXPECT_EQ(user.Text(kCurve), "1");
}

// One value typed into one field, with either the message that refuses it or the cell that shows
// it once added.
struct Typed {
    const char* name;
    const char* field;
    const char* text;
    const char* message; // nullptr: accepted
    // Counted from 0 in the list's order: 0 is the time, 2 is F%, 3 the flow and 4 the curve. It
    // is read only for accepted values.
    int column;          // of the cell that then shows it
    // Null in the refused cases, which never reach the comparison with a cell.
    const char* cell;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter; without it, a failure would show the raw bytes of the struct.
void PrintTo(const Typed& typed, std::ostream* os) {
    *os << typed.name;
}

// Adds only the parameter interface, since SecDimPageTest already derives from ::testing::Test.
// Using TestWithParam here would bring in a second Test base.
class SecDimFormLimitTest : public SecDimPageTest, public ::testing::WithParamInterface<Typed> {};

// Each bound is accepted and the value just past it refused: the message
// shows, the focus stays on the field and nothing is added.
TEST_P(SecDimFormLimitTest, ABoundIsAcceptedAndTheValuePastItRefused) {
    const Typed& typed = GetParam();
    Show(MD_COMPREHENSIVE_STEP, CGradientTable{});
    // All four fields get acceptable values first and the one under test is overwritten last, so a
    // refusal can come only from that field.
    user.Type(kTime, "5");
    user.Type(kF, "10");
    user.Type(kFlow, "1");
    user.Type(kCurve, "2");
    user.Type(typed.field, typed.text);
    if (typed.message != nullptr) {
        // The box opens during the click, so the expected text has to be announced before it. The
        // other tests here keep to the same order.
        user.ExpectBox(typed.message);
    }
    user.Click("ADD");
    if (typed.message != nullptr) {
        EXPECT_EQ(user.Boxes().size(), 1u);
        EXPECT_EQ(win::GetFocus(), user.Find(typed.field));
        EXPECT_EQ(user.RowCount(kList), 0);
        // Checked besides the list, so that an entry taken into the page's table without being
        // displayed would also be noticed.
        EXPECT_TRUE(Working().IsEmpty());
    } else {
        ASSERT_EQ(user.RowCount(kList), 1);
        EXPECT_EQ(user.Cell(kList, 0, typed.column), typed.cell);
    }
}

// The ranges include both ends: time 0 to 999.99, F 0 to 100, flow 0 to 5, curve 1 to 11. Values
// past an end mostly differ by the last decimal the form shows, such as 5.001 for the flow. The
// case names become part of the test names, so they must be unique and contain only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Fields, SecDimFormLimitTest,
    ::testing::Values(
        Typed{"TimeAtMinimum", kTime, "0", nullptr, 0, "    0.00"},
        Typed{"TimeAtMaximum", kTime, "999.99", nullptr, 0, "  999.99"},
        Typed{"TimeBelow", kTime, "-0.01", "Enter a number from 0 to 999.99.", 0, nullptr},
        Typed{"TimeAbove", kTime, "1000", "Enter a number from 0 to 999.99.", 0, nullptr},
        Typed{"FAtMinimum", kF, "0", nullptr, 2, "0.0"},
        Typed{"FAtMaximum", kF, "100", nullptr, 2, "100.0"},
        Typed{"FBelow", kF, "-0.01", "Enter a number from 0 to 100.", 0, nullptr},
        Typed{"FAbove", kF, "100.01", "Enter a number from 0 to 100.", 0, nullptr},
        Typed{"FlowAtMinimum", kFlow, "0", nullptr, 3, "0.000"},
        Typed{"FlowAtMaximum", kFlow, "5", nullptr, 3, "5.000"},
        Typed{"FlowBelow", kFlow, "-0.001", "Enter a number from 0 to 5.", 0, nullptr},
        Typed{"FlowAbove", kFlow, "5.001", "Enter a number from 0 to 5.", 0, nullptr},
        Typed{"FlowNotANumber", kFlow, "fast", "Enter a number.", 0, nullptr},
        Typed{"CurveAtMinimum", kCurve, "1", nullptr, 4, "  1"},
        Typed{"CurveAtMaximum", kCurve, "11", nullptr, 4, " 11"},
        Typed{"CurveBelow", kCurve, "0", "Enter a whole number from 1 to 11.", 0, nullptr},
        Typed{"CurveAbove", kCurve, "12", "Enter a whole number from 1 to 11.", 0, nullptr}),
    [](const ::testing::TestParamInfo<Typed>& param) { return std::string(param.param.name); });

TEST_F(SecDimPageTest, LeavingFShowsEAndTwoDecimals) {
    Show(MD_COMPREHENSIVE_STEP, GradientTableAt({0.0f}));
    user.Type(kF, "25.5");
    user.Leave(kF);
    // Leaving the field rewrites 25.5 with two decimals and recomputes E as 100 - 25.5 = 74.5.
    EXPECT_EQ(user.Text(kF), "25.50");
    EXPECT_EQ(user.Text("%E"), "74.50");

    user.Type(kF, "100.5");
    user.ExpectBox("Enter a number from 0 to 100.");
    user.Leave(kF);
    EXPECT_EQ(win::GetFocus(), user.Find(kF));
    // The refused 100.5 does not reach E, which keeps the value worked out from the last F that
    // was accepted.
    EXPECT_EQ(user.Text("%E"), "74.50");
}

TEST_F(SecDimPageTest, NewTimesGoInTheirPlaceAndAnExistingTimeIsReplaced) {
    Show(MD_COMPREHENSIVE_STEP, GradientTableAt({0.0f, 4.0f}));
    // Flow and curve are not typed here, so they come from the loaded last entry that the form
    // shows: flow 1 and curve 1.
    user.Type(kTime, "2");
    user.Type(kF, "20");
    user.Click("ADD");
    user.Type(kTime, "4");
    user.Type(kF, "40");
    user.Type(kCurve, "7");
    user.Click("ADD");
    // Time 2 lands between 0 and 4 although it was added last, and the second 4 overwrites the
    // first, which leaves three rows and not four.
    EXPECT_EQ(Column(0), (Strings{"    0.00", "    2.00", "    4.00"}));
    EXPECT_EQ(Column(2), (Strings{"0.0", "20.0", "40.0"}));
    EXPECT_EQ(Column(4), (Strings{"  1", "  1", "  7"}));

    ASSERT_TRUE(h.harness.Store());
    EXPECT_EQ(h.MethodTable(1),
              testsupport::GradientTableOf({GradientEntry(0.0f, 0.0f), GradientEntry(2.0f, 20.0f),
                                            GradientEntry(4.0f, 40.0f, 1.0f, 7)}));
    EXPECT_TRUE(page->IsModified());
    EXPECT_TRUE(h.harness.Document().IsModified());
}

struct Capacity {
    const char* name;
    MD_METHOD_TYPE type;
    // Used both as the number of entries loaded and as the limit the page must report, so the
    // table starts exactly full.
    int entries;
};

void PrintTo(const Capacity& capacity, std::ostream* os) {
    *os << capacity.name;
}

class SecDimCapacityTest : public SecDimPageTest, public ::testing::WithParamInterface<Capacity> {};

// A full table still takes an entry at a time it holds, and refuses a new
// time.
TEST_P(SecDimCapacityTest, AFullTableReplacesButTakesNoNewTime) {
    const Capacity& capacity = GetParam();
    std::vector<float> times;
    // The times are 0, 1, 2 and so on, so time 3 sits in row 3, and 99 is not held even by the
    // table of 15.
    for (int i = 0; i < capacity.entries; ++i) {
        times.push_back(static_cast<float>(i));
    }
    Show(capacity.type, GradientTableAt(times));
    EXPECT_EQ(page->GetMaxEntries(), capacity.entries);
    ASSERT_EQ(user.RowCount(kList), capacity.entries);

    user.Type(kTime, "3");
    user.Type(kF, "50");
    user.Click("ADD");
    EXPECT_EQ(user.RowCount(kList), capacity.entries);
    EXPECT_EQ(user.Cell(kList, 3, 2), "50.0");

    // 99 lies well within the field's range, so the refusal can only come from the full table.
    user.Type(kTime, "99");
    user.ExpectBox("Maximum table entries reached.");
    user.Click("ADD");
    ASSERT_EQ(user.Boxes().size(), 1u);
    EXPECT_EQ(user.Boxes()[0].caption, "Gradient Table");
    EXPECT_EQ(user.Boxes()[0].icon, win::MessageBoxIcon::Warning);
    EXPECT_EQ(user.RowCount(kList), capacity.entries);

    ASSERT_TRUE(h.harness.Store());
    const CGradientTable stored = h.MethodTable(1);
    ASSERT_EQ(stored.GetCount(), capacity.entries);
    EXPECT_FLOAT_EQ(stored.GetEntries()[3].GetB(), 50.0f);
    // -1 means that no entry has this time: the refused entry must not reach the method through
    // the store either.
    EXPECT_EQ(stored.FindTableEntry(99.0f), -1);
}

// Both comprehensive types allow 10 entries per table, while a single or custom method allows 15.
INSTANTIATE_TEST_SUITE_P(Methods, SecDimCapacityTest,
                         ::testing::Values(Capacity{"Step", MD_COMPREHENSIVE_STEP, 10},
                                           Capacity{"Sampling", MD_COMPREHENSIVE_SAMPLING, 10},
                                           Capacity{"SingleOrCustom", MD_SINGLE_OR_CUSTOM, 15}),
                         [](const ::testing::TestParamInfo<Capacity>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(SecDimPageTest, ClearInASamplingMethodLeavesTwoEntriesThatStore) {
    // F starts at 20 so that the zeros after CLEAR are seen to be written by it. The second table
    // is there to show that CLEAR and the store touch only this page's table.
    Show(MD_COMPREHENSIVE_SAMPLING, GradientTableAt({0.0f, 1.5f, 3.0f}, 20.0f), 2);
    user.Click("CLEAR");
    // Time 1 was not among the loaded times 0, 1.5 and 3, so CLEAR writes a new second entry here
    // and does not keep an old one.
    EXPECT_EQ(Column(0), (Strings{"    0.00", "    1.00"}));
    EXPECT_EQ(Column(2), (Strings{"0.0", "0.0"}));
    EXPECT_EQ(Column(3), (Strings{"0.000", "0.000"}));
    EXPECT_EQ(user.Text(kTime), "1.00"); // the form shows the last entry
    ASSERT_TRUE(h.harness.Store());
    EXPECT_EQ(h.MethodTable(1), GradientTableAt({0.0f, 1.0f}, 0.0f, 0.0f));
    EXPECT_EQ(h.MethodTable(2), GradientTableAt({0.0f})); // the other table is left alone

    // One entry is not a sampling table: the store is refused and the
    // method keeps its two entries.
    user.SelectRow(kList, 1);
    user.Click("DELETE");
    ASSERT_EQ(user.RowCount(kList), 1);
    user.ExpectBox(kTooFew);
    EXPECT_FALSE(h.harness.Store());
    ASSERT_EQ(user.Boxes().size(), 1u);
    EXPECT_EQ(user.Boxes()[0].icon, win::MessageBoxIcon::Warning);
    EXPECT_EQ(h.MethodTable(1), GradientTableAt({0.0f, 1.0f}, 0.0f, 0.0f));
}

// The minimum of two entries is checked even when nothing was edited, so an unchanged page can
// still refuse a store.
TEST_F(SecDimPageTest, ASamplingTableOfOneEntryCannotBeStoredUnchanged) {
    Show(MD_COMPREHENSIVE_SAMPLING, GradientTableAt({0.0f}));
    user.ExpectBox(kTooFew);
    EXPECT_FALSE(h.harness.Store());
    EXPECT_FALSE(h.harness.Document().IsModified());
}

TEST_F(SecDimPageTest, ClearElsewhereKeepsTheFirstEntryAndThenCannotClear) {
    Show(MD_COMPREHENSIVE_STEP, GradientTableAt({0.0f, 1.0f, 2.0f}, 30.0f));
    EXPECT_TRUE(user.IsEnabled("CLEAR"));
    user.Click("CLEAR");
    EXPECT_EQ(Column(0), (Strings{"    0.00"}));
    // Unlike in a sampling method, the first entry keeps its own values, here F 30. With one entry
    // left there is nothing more to clear, so the button is disabled.
    EXPECT_EQ(Column(2), (Strings{"30.0"}));
    EXPECT_FALSE(user.IsEnabled("CLEAR"));
    ASSERT_TRUE(h.harness.Store());
    EXPECT_EQ(h.MethodTable(1), GradientTableAt({0.0f}, 30.0f));
}

TEST_F(SecDimPageTest, TheFirstRowCannotBeDeleted) {
    Show(MD_COMPREHENSIVE_STEP, GradientTableAt({0.0f, 1.0f, 2.0f}));
    user.SelectRow(kList, 0);
    EXPECT_FALSE(user.IsEnabled("DELETE"));
    user.SelectRow(kList, 1);
    EXPECT_TRUE(user.IsEnabled("DELETE"));
    user.Click("DELETE");
    EXPECT_EQ(Column(0), (Strings{"    0.00", "    2.00"}));
    EXPECT_TRUE(user.IsEnabled("ADD"));
}

// The list shows F% with one decimal; the form edits two. A selected row's
// values come from its entry, so select and ADD write back what was there.
TEST_F(SecDimPageTest, SelectingARowKeepsTheEntrysPrecision) {
    Show(MD_COMPREHENSIVE_STEP,
         testsupport::GradientTableOf(
             {GradientEntry(0.0f, 0.0f), GradientEntry(5.0f, 33.33f, 1.234f, 4)}));
    // The form already shows the last entry after loading. Going to row 0 first makes the
    // selection of row 1 really fill the form again.
    user.SelectRow(kList, 0);
    user.SelectRow(kList, 1);
    EXPECT_EQ(user.Cell(kList, 1, 2), "33.3");
    EXPECT_EQ(user.Text(kF), "33.33");
    EXPECT_EQ(user.Text("%E"), "66.67");
    EXPECT_EQ(user.Text(kFlow), "1.234");
    EXPECT_EQ(user.Text(kCurve), "4");
    user.Click("ADD");

    ASSERT_TRUE(h.harness.Store());
    const CGradientTable stored = h.MethodTable(1);
    ASSERT_EQ(stored.GetCount(), 2);
    // If the form were filled from the list's text, 33.3 would be stored here in place of 33.33,
    // and the page would count as changed.
    EXPECT_FLOAT_EQ(stored.GetEntries()[1].GetB(), 33.33f);
    // Nothing changed, so nothing was marked.
    EXPECT_FALSE(page->IsModified());
    EXPECT_FALSE(h.harness.Document().IsModified());
}

// Two times that show alike in the list: DELETE removes the entry of the
// row selected.
TEST_F(SecDimPageTest, DeleteRemovesTheEntryTheRowStandsFor) {
    // 1.004 rounds to 1.00 at two decimals, so the text of rows 1 and 2 is the same and only the
    // row's position tells the entries apart.
    Show(MD_COMPREHENSIVE_STEP, GradientTableAt({0.0f, 1.0f, 1.004f}));
    EXPECT_EQ(Column(0), (Strings{"    0.00", "    1.00", "    1.00"}));
    user.SelectRow(kList, 2);
    user.Click("DELETE");
    ASSERT_TRUE(h.harness.Store());
    // The entry at exactly 1 must remain. A deletion that looked up the displayed time could have
    // removed it and left 1.004.
    EXPECT_EQ(h.MethodTable(1), GradientTableAt({0.0f, 1.0f}));

    user.SelectRow(kList, 1);
    user.Click("DELETE");
    ASSERT_TRUE(h.harness.Store());
    EXPECT_EQ(h.MethodTable(1), GradientTableAt({0.0f}));
}

// A mouse movement in pixels, with negative values to the left and up, and whether it goes far
// enough to add the entry.
struct DragCase {
    const char* name;
    int dx;
    int dy;
    bool adds;
};

void PrintTo(const DragCase& drag, std::ostream* os) {
    *os << drag.name;
}

class SecDimDragTest : public SecDimPageTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SecDimDragTest, ADragOfMoreThanThreePixelsAddsTheFormsEntry) {
    const DragCase& drag = GetParam();
    Show(MD_COMPREHENSIVE_STEP, GradientTableAt({0.0f}));
    user.Type(kTime, "2");
    user.Type(kF, "45");
    // The drag takes the place of a click on ADD: the entry comes from the form, not from the list
    // row under the mouse.
    ASSERT_TRUE(user.Drag(kList, drag.dx, drag.dy));
    if (drag.adds) {
        EXPECT_EQ(Column(0), (Strings{"    0.00", "    2.00"}));
        EXPECT_EQ(user.Cell(kList, 1, 2), "45.0");
    } else {
        EXPECT_EQ(Column(0), (Strings{"    0.00"}));
    }
}

// Each direction is measured by itself and its sign does not matter. Left 4, down 1 adds because
// one direction exceeds 3; 3 each way does not, although the diagonal is about 4.2 pixels.
INSTANTIATE_TEST_SUITE_P(
    Moves, SecDimDragTest,
    ::testing::Values(DragCase{"Right4", 4, 0, true}, DragCase{"Up4", 0, -4, true},
                      DragCase{"Left4Down1", -4, 1, true}, DragCase{"ThreeEachWay", 3, 3, false},
                      DragCase{"Left3", -3, 0, false}, DragCase{"Still", 0, 0, false}),
    [](const ::testing::TestParamInfo<DragCase>& param) { return std::string(param.param.name); });

TEST_F(SecDimPageTest, ADragStopsAtAFieldThatDoesNotRead) {
    Show(MD_COMPREHENSIVE_STEP, GradientTableAt({0.0f}));
    user.Type(kTime, "2");
    user.Type(kFlow, "6");
    user.ExpectBox("Enter a number from 0 to 5.");
    // Ten pixels is far enough to add, so the drag gets as far as reading the fields and stops at
    // the flow of 6, which is over the limit of 5.
    user.Drag(kList, 10, 10);
    EXPECT_EQ(user.RowCount(kList), 1);
}

struct Shown {
    const char* name;
    MD_METHOD_TYPE type;
    bool shown;
};

void PrintTo(const Shown& shown, std::ostream* os) {
    *os << shown.name;
}

class SecDimTableButtonsTest : public SecDimPageTest,
                               public ::testing::WithParamInterface<Shown> {};

// "New" and "Delete" belong to comprehensive step methods.
TEST_P(SecDimTableButtonsTest, TableButtonsShowOnlyInStepMethods) {
    // Two tables are given, so a hidden "Delete" cannot be put down to there being only one table.
    Show(GetParam().type, GradientTableAt({0.0f, 1.0f}), 2);
    // The button exists for each method type; only its visibility depends on the type.
    EXPECT_TRUE(user.Exists("New"));
    EXPECT_EQ(user.IsVisible("New"), GetParam().shown);
    EXPECT_EQ(user.IsVisible("Delete"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Methods, SecDimTableButtonsTest,
                         ::testing::Values(Shown{"SingleOrCustom", MD_SINGLE_OR_CUSTOM, false},
                                           Shown{"Step", MD_COMPREHENSIVE_STEP, true},
                                           Shown{"Sampling", MD_COMPREHENSIVE_SAMPLING, false}),
                         [](const ::testing::TestParamInfo<Shown>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(SecDimPageTest, NewStoresThePageThenAsksThePumpViewForATable) {
    Show(MD_COMPREHENSIVE_STEP, GradientTableAt({0.0f}));
    // The request is only recorded at first, so the store can be seen on its own, without the
    // reload that a new table brings.
    h.Pump().carryOut = false;
    user.Type(kTime, "2");
    user.Click("ADD");
    user.Click("New");
    // Sent: the pump view has it at once.
    using Request = secdimtest::CTestPumpView::Request;
    // Code 2 asks for a table and 1 is the number of the page that asks.
    EXPECT_EQ(h.Pump().requests, (std::vector<Request>{{2, 1}}));
    // Time 2 is in the method although the test never called Store: "New" stored the page itself.
    // Otherwise the reload after a new table would lose the edit.
    EXPECT_EQ(h.MethodTable(1), GradientTableAt({0.0f, 2.0f}));

    // Carried out, it adds a table and its page; the edits survive the
    // reload that follows.
    h.Pump().carryOut = true;
    user.Type(kTime, "3");
    user.Click("ADD");
    user.Click("New");
    EXPECT_EQ(h.MultiDim().GetNumSecDimGradients(), 2);
    EXPECT_EQ(h.PageCaptions(), (Strings{"Mobile Phase", "1D Gradient", "2D-1", "2D-2"}));
    EXPECT_EQ(Column(0), (Strings{"    0.00", "    2.00", "    3.00"}));
    EXPECT_EQ(h.MethodTable(1), GradientTableAt({0.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(user.IsEnabled("Delete")); // two tables now
}

TEST_F(SecDimPageTest, NewWithAFieldThatDoesNotReadAsksNothing) {
    Show(MD_COMPREHENSIVE_STEP, GradientTableAt({0.0f}));
    // The curve is typed but not added. "New" still reads the form, so the bad field stops it
    // before any request goes out.
    user.Type(kCurve, "12");
    user.ExpectBox("Enter a whole number from 1 to 11.");
    user.Click("New");
    EXPECT_TRUE(h.Pump().requests.empty());
    EXPECT_EQ(h.MultiDim().GetNumSecDimGradients(), 1);
}

TEST_F(SecDimPageTest, DeletePostsItsRequestAndThePageGoes) {
    // The second entries have different times, so the tables that remain can be told apart after
    // the deletion. The fixture's Show would make the later tables alike.
    h.Show(MD_COMPREHENSIVE_STEP, {GradientTableAt({0.0f, 1.0f}), GradientTableAt({0.0f, 2.0f}),
                                   GradientTableAt({0.0f, 3.0f})});
    page = h.ShowTable(2);
    ASSERT_TRUE(user.IsEnabled("Delete"));
    user.Click("Delete");
    // Posted: nothing has happened yet.
    EXPECT_TRUE(h.Pump().requests.empty());
    // The clicked button sits on the page that is to be removed. Posting lets the click finish
    // before that page is taken away.
    EXPECT_EQ(h.Pump().SecDim().GetSecDimPages().size(), 3u);

    win::PumpMessages();
    using Request = secdimtest::CTestPumpView::Request;
    // Code 3 deletes and 2 is the table's number, counted from 1.
    EXPECT_EQ(h.Pump().requests, (std::vector<Request>{{3, 2}}));
    EXPECT_EQ(h.PageCaptions(), (Strings{"Mobile Phase", "1D Gradient", "2D-1", "2D-2"}));
    EXPECT_EQ(h.Pump().GetActivePageIndex(), 0);
    EXPECT_EQ(h.MultiDim().GetNumSecDimGradients(), 2);
    // The former third table has moved up to number 2, in step with its page, whose caption
    // changed from "2D-3" to "2D-2".
    EXPECT_EQ(h.MethodTable(2), GradientTableAt({0.0f, 3.0f}));

    // Down to one table, its page cannot delete it.
    h.ShowTable(2);
    user.Click("Delete");
    win::PumpMessages();
    // The page that was on display is gone, so the remaining one has to be shown before its button
    // can be examined.
    h.ShowTable(1);
    EXPECT_FALSE(user.IsEnabled("Delete"));
    EXPECT_EQ(h.MultiDim().GetNumSecDimGradients(), 1);
}

// Another method's pages, in another pump view, do not count: a single
// table stays undeletable.
TEST_F(SecDimPageTest, OnlyThisViewsPagesCountForDelete) {
    Show(MD_COMPREHENSIVE_STEP, GradientTableAt({0.0f}));
    // Declared before the pump view that is given its address, so that it is destroyed after it.
    CLumoraM48Method otherMethod;
    otherMethod.SetMultiDimMethod(CLumoraMultDimMethod(MD_COMPREHENSIVE_STEP));
    otherMethod.GetMultiDimMethod()->AddSecDimGradient();
    otherMethod.GetMultiDimMethod()->AddSecDimGradient();
    secdimtest::CTestPumpView otherPump;
    otherPump.SecDim().SetMethod(&otherMethod);
    otherPump.SecDim().SetOwner(&otherPump);
    otherPump.SecDim().ConfigurePages(2);
    // Three pages come from two added tables, because a new method of this type already has one.
    ASSERT_EQ(otherPump.SecDim().GetSecDimPages().size(), 3u);

    // Loading again makes the page work out its buttons now that the other view's three pages
    // exist. Without it, the check would see only the state from before they were built.
    h.harness.Load();
    EXPECT_FALSE(user.IsEnabled("Delete"));
}

} // namespace
