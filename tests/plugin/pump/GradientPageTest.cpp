// The gradient timetable page, driven as a person would: typing into the
// entry form, leaving fields, clicking ADD, DELETE and CLEAR, selecting
// rows, then looking at the list and at the method.
#include "plugin/pump/CLumoraM41PumpViewGradient.h"
#include "plugin/pump/GradientResource.h"
#include "plugin/pump/GradientTemplates.h"

#include "tests/plugin/support/PageHarness.h"
#include "tests/support/ExpectAllDone.h"
#include "tests/support/GradientEntries.h"
#include "tests/support/ReportList.h"

#include "platform/afx/DataExchange.h"
#include "platform/hostlibs/inletutil/FloatExchange.h"
#include "platform/methodlib/CPumpGradient.h"
#include "platform/methodlib/CPumpInitCondsM48.h"
#include "platform/win/controls/ListView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The list is looked up by this label, so Column and ItemData work only for a page that keeps it;
// the derived page at the end labels its list differently and is queried directly.
constexpr const char* kList = "Gradient Table";

using testsupport::GradientEntry;
// Each test gets its own harness, so no method, page or document state carries over from one test
// to the next.
class GradientPageTest : public ::testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so the user can still be asked
    // here whether everything announced with ExpectBox has happened.
    ~GradientPageTest() override { testsupport::ExpectAllDone(user); }

    // Puts the entries into the method's gradient table, then shows the page.
    void Show(const std::vector<CGradient>& entries) {
        // The section must be in the method before the page is shown, because the page fills its
        // list and form from the method as it appears.
        CPumpGradient section;
        // A failed ASSERT leaves only this helper, not the test that called it; the calling test
        // goes on with no page shown.
        ASSERT_TRUE(section.SetGradientTable(testsupport::GradientTableOf(entries)));
        harness.Method().SetPumpGradient(section);
        Show();
    }
    // Shows the page on whatever the method holds already. The fixture does not delete the page;
    // it hands it to the harness.
    void Show() {
        page = new CLumoraM41PumpViewGradient;
        harness.Show({page});
    }

    // Fills the form and clicks ADD.
    void Add(const std::string& time, const std::string& b = "0", const std::string& flow = "1",
             const std::string& curve = "6") {
        // C and D are set to 0, so A comes out as 100 minus B. A test that needs another C or D
        // types the fields itself. If a box is due, ExpectBox has to be called before Add, since
        // the click raises it.
        user.Type("Time (mins)", time);
        user.Type("B%", b);
        user.Type("C%", "0");
        user.Type("D%", "0");
        user.Type("Flow (mL/min)", flow);
        user.Type("Curve", curve);
        user.Click("ADD");
    }

    // Reads one list column from top to bottom as shown text, so the expected values carry the
    // list's decimals. The columns run Time 0, A 1, B 2, C 3, D 4, Flow 5, Curve 6.
    std::vector<std::string> Column(int column) {
        return testsupport::ListColumn(user, kList, column);
    }
    std::vector<win::LPARAM> ItemData() { return testsupport::ListItemData(user, kList); }
    // This is the table in the method, not the one on the page. ADD, DELETE and CLEAR change only
    // the page's table, and the two agree again after harness.Store().
    const CGradientTable& MethodTable() {
        return harness.Method().GetPumpGradient().GetGradientTable();
    }

    // Must stay declared ahead of user, which is bound to the harness when the fixture is
    // constructed.
    pagetest::PageHarness harness;
    simuser::SimulatedUser& user = harness.User();
    CLumoraM41PumpViewGradient* page = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(GradientPageTest, LoadShowsTheTableTheFirstEntryAndTheSolventNames) {
    CPumpInitCondsM48 initial;
    initial.SetSolventNameA("Water");
    initial.SetSolventNameD("Methanol");
    harness.Method().SetPumpInitConds(initial);
    // The first entry is given no curve and lists 1, while the second asks for 9, so the curve
    // column shows both a default and an explicit value.
    Show({GradientEntry(0.0f, 10.0f, 0.5f), GradientEntry(5.0f, 40.0f, 0.75f, 9)});

    EXPECT_EQ(user.Columns(kList), (Strings{"Time", "A", "B", "C", "D", "Flow", "Curve"}));
    ASSERT_EQ(user.RowCount(kList), 2);
    EXPECT_EQ(Column(0), (Strings{"0.00", "5.00"}));
    EXPECT_EQ(Column(2), (Strings{"10.0", "40.0"}));
    EXPECT_EQ(Column(5), (Strings{"0.500", "0.750"}));
    EXPECT_EQ(Column(6), (Strings{"1", "9"}));
    // The item data of a row is the index of its entry, here equal to the row number.
    EXPECT_EQ(ItemData(), (std::vector<win::LPARAM>{0, 1}));

    EXPECT_EQ(user.Text("Time (mins)"), "0.00");
    // A is never entered but computed: 100 - 10 - 0 - 0 = 90.0.
    EXPECT_EQ(user.Text("A%"), "90.0");
    EXPECT_EQ(user.Text("B%"), "10.0");
    EXPECT_EQ(user.Text("Flow (mL/min)"), "0.500");
    EXPECT_EQ(user.Text("Curve"), "6"); // the form's own curve, not entry 0's
    EXPECT_EQ(user.Text("#" + std::to_string(IDC_GRADIENT_SOLVENT_A)), "Water");
    // B was given no name above, so the default name stands in; A and D show the names that were
    // set.
    EXPECT_EQ(user.Text("#" + std::to_string(IDC_GRADIENT_SOLVENT_B)), "Pump B");
    EXPECT_EQ(user.Text("#" + std::to_string(IDC_GRADIENT_SOLVENT_D)), "Methanol");
    EXPECT_EQ(harness.View().GetActivePage()->GetCaption(), "Gradient");
}

TEST_F(GradientPageTest, TheFirstEntryMustBeAtTimeZeroAndFeedsTheInitialConditions) {
    Show({});
    ASSERT_EQ(user.RowCount(kList), 0);

    // The first try uses time 5.0 on an empty table. It must leave both the list and the modified
    // flag untouched.
    user.ExpectBox("First entry must have time 0.0");
    Add("5.0", "40");
    // Calling back() on an empty list of boxes is undefined, so the test stops here if no box came
    // up.
    ASSERT_FALSE(user.Boxes().empty());
    EXPECT_EQ(user.Boxes().back().caption, "Gradient Time");
    EXPECT_EQ(user.Boxes().back().icon, win::MessageBoxIcon::Warning);
    EXPECT_EQ(user.RowCount(kList), 0);
    EXPECT_FALSE(harness.Document().IsModified());

    // Typed by hand because Add would set D to 0. With B 40, C 0 and D 10 the expected A is 50.0.
    user.Type("Time (mins)", "0");
    user.Type("B%", "40");
    user.Type("C%", "0");
    user.Type("D%", "10");
    user.Type("Flow (mL/min)", "2.5");
    user.Type("Curve", "9");
    user.Click("ADD");
    ASSERT_EQ(user.RowCount(kList), 1);
    EXPECT_EQ(user.Cell(kList, 0, 1), "50.0");
    EXPECT_EQ(user.Cell(kList, 0, 6), "1"); // time 0.0 always runs curve 1

    // The initial conditions follow at once; the table only when stored.
    const CPumpInitCondsM48& initial = harness.Method().GetPumpInitConds();
    EXPECT_FLOAT_EQ(initial.GetInitialFlow(), 2.5f);
    EXPECT_FLOAT_EQ(initial.GetInitialA(), 50.0f);
    EXPECT_FLOAT_EQ(initial.GetInitialB(), 40.0f);
    EXPECT_FLOAT_EQ(initial.GetInitialC(), 0.0f);
    EXPECT_FLOAT_EQ(initial.GetInitialD(), 10.0f);
    // A solvent counts as in use when its percentage is above zero: B at 40 and D at 10 give 1, C
    // at 0 gives 0.
    EXPECT_EQ(initial.GetSolventBInUse(), 1);
    EXPECT_EQ(initial.GetSolventCInUse(), 0);
    EXPECT_EQ(initial.GetSolventDInUse(), 1);
    EXPECT_FLOAT_EQ(initial.GetRunTime(), 10.0f); // the rest is left alone
    EXPECT_TRUE(harness.Document().IsModified());
    // The document is already modified through the initial conditions, yet the new row has not
    // reached the method's table.
    EXPECT_TRUE(MethodTable().IsEmpty());

    ASSERT_TRUE(harness.Store());
    ASSERT_EQ(MethodTable().GetCount(), 1);
    // Curve 9 was typed; the stored entry has 1, just as the list showed.
    EXPECT_EQ(MethodTable().GetEntries()[0].GetCurve(), 1);
    EXPECT_FLOAT_EQ(MethodTable().GetEntries()[0].GetA(), 50.0f);
}

TEST_F(GradientPageTest, ReplacingAnEntryAtATimeZeroUpdatesTheInitialConditionsAgain) {
    Show({GradientEntry(0.0f, 0.0f), GradientEntry(3.0f, 50.0f)});
    // Time 0 exists already, so the entry is replaced and the count stays at 2 instead of growing
    // to 3.
    Add("0", "20", "1.5");
    EXPECT_EQ(user.RowCount(kList), 2);
    EXPECT_EQ(user.Cell(kList, 0, 2), "20.0");
    EXPECT_FLOAT_EQ(harness.Method().GetPumpInitConds().GetInitialB(), 20.0f);
    EXPECT_FLOAT_EQ(harness.Method().GetPumpInitConds().GetInitialFlow(), 1.5f);

    // An entry at another time leaves them as they are.
    Add("1", "70", "3");
    EXPECT_EQ(user.RowCount(kList), 3);
    EXPECT_FLOAT_EQ(harness.Method().GetPumpInitConds().GetInitialB(), 20.0f);
}

TEST_F(GradientPageTest, NewTimesGoInTheirPlaceAndTheRowsAreRenumbered) {
    Show({GradientEntry(0.0f, 0.0f), GradientEntry(4.0f, 40.0f)});
    // One time falls between two rows and the other after the last, which covers insertion and
    // appending.
    Add("2", "20", "1", "3");
    Add("6", "60");
    EXPECT_EQ(Column(0), (Strings{"0.00", "2.00", "4.00", "6.00"}));
    EXPECT_EQ(Column(2), (Strings{"0.0", "20.0", "40.0", "60.0"}));
    // The curves come from three places: 1 from the two loaded entries, 3 typed for time 2, and 6
    // from Add's default for time 6.
    EXPECT_EQ(Column(6), (Strings{"1", "3", "1", "6"}));
    // After the insertion at row 1 the old row 1 must carry 2. A stale index would make selecting
    // or deleting act on the wrong entry.
    EXPECT_EQ(ItemData(), (std::vector<win::LPARAM>{0, 1, 2, 3}));
}

TEST_F(GradientPageTest, FiftyEntriesStillTakeAReplacementButNoNewTime) {
    std::vector<CGradient> entries;
    // The times are 0 to 49, so 10 is a time already in the table and 60 is not.
    for (int i = 0; i < 50; ++i) {
        entries.push_back(GradientEntry(static_cast<float>(i), 0.0f));
    }
    Show(entries);
    ASSERT_EQ(user.RowCount(kList), 50);

    Add("10", "25");
    EXPECT_EQ(user.RowCount(kList), 50);
    EXPECT_EQ(user.Cell(kList, 10, 0), "10.00");
    EXPECT_EQ(user.Cell(kList, 10, 2), "25.0");

    user.ExpectBox("Maximum table entries reached.");
    // Time 60 would be entry 51. The rest of this entry is valid, so the full table is the only
    // reason to refuse it.
    Add("60", "5");
    ASSERT_FALSE(user.Boxes().empty());
    EXPECT_EQ(user.Boxes().back().caption, "Gradient Table");
    EXPECT_EQ(user.RowCount(kList), 50);

    ASSERT_TRUE(harness.Store());
    ASSERT_EQ(MethodTable().GetCount(), 50);
    EXPECT_FLOAT_EQ(MethodTable().GetEntries()[10].GetB(), 25.0f);
}

// One field that is out of bounds. The field label serves both to type the text and to check the
// focus, and name becomes the suffix of the test name, so googletest needs it unique and made of
// letters, digits or underscores.
struct Refusal {
    const char* name;
    const char* field;
    const char* text;
    const char* message;
};

class GradientRefusalTest : public GradientPageTest,
                            public ::testing::WithParamInterface<Refusal> {};

TEST_P(GradientRefusalTest, AnEntryOutsideItsLimitsIsNotAdded) {
    Show({GradientEntry(0.0f, 0.0f)});
    // A complete valid entry comes first, with 10 + 20 + 30 = 60 percent. The parameter then
    // overwrites one field, so a refusal can only come from that field.
    user.Type("Time (mins)", "2");
    user.Type("B%", "10");
    user.Type("C%", "20");
    user.Type("D%", "30");
    user.Type("Flow (mL/min)", "1");
    user.Type("Curve", "5");
    user.Type(GetParam().field, GetParam().text);
    user.ExpectBox(GetParam().message);
    user.Click("ADD");
    EXPECT_EQ(user.RowCount(kList), 1);
    // The focus must land on the offending field, so that the user can correct it at once.
    EXPECT_EQ(win::GetFocus(), user.Find(GetParam().field));
}

// The sum case keeps B at 10 and C at 20, so D at 70.1 makes 100.1 although 70.1 is valid alone. C
// at 100.1 also pushes the sum over 100, but the field's own range is reported first.
INSTANTIATE_TEST_SUITE_P(
    Fields, GradientRefusalTest,
    ::testing::Values(
        Refusal{"TimeAbove", "Time (mins)", "1000", "Enter a number from 0 to 999.99."},
        Refusal{"FlowAbove", "Flow (mL/min)", "10.001", "Enter a number from 0 to 10."},
        Refusal{"FlowNotANumber", "Flow (mL/min)", "fast", "Enter a number."},
        Refusal{"CurveAbove", "Curve", "12", "Enter a whole number from 1 to 11."},
        Refusal{"CurveBelow", "Curve", "0", "Enter a whole number from 1 to 11."},
        Refusal{"PercentAbove", "C%", "100.1", "Enter a number from 0 to 100."},
        Refusal{"SumAbove", "D%", "70.1", "Composition percentages exceed 100"}),
    [](const ::testing::TestParamInfo<Refusal>& param) { return std::string(param.param.name); });

TEST_F(GradientPageTest, ACompositionOfExactlyOneHundredPasses) {
    Show({GradientEntry(0.0f, 0.0f)});
    user.Type("B%", "60");
    // D still holds 0 from the loaded entry, so leaving C gives A = 100 - 60 - 30 - 0 = 10.0.
    user.Type("C%", "30");
    user.Leave("C%");
    EXPECT_EQ(user.Text("A%"), "10.0"); // leaving B, C or D shows the new A
    user.Type("Time (mins)", "1");
    // Uses up the remaining 10 percent. A becomes exactly 0.0, which is the limit and not an
    // error.
    user.Type("D%", "10");
    user.Click("ADD");
    ASSERT_EQ(user.RowCount(kList), 2);
    EXPECT_EQ(user.Text("A%"), "0.0");
    EXPECT_EQ(user.Cell(kList, 1, 1), "0.0");
    EXPECT_EQ(user.Cell(kList, 1, 4), "10.0");
}

TEST_F(GradientPageTest, LeavingTheTimeShowsItWithTwoDecimals) {
    Show();
    user.Type("Time (mins)", "3");
    user.Leave("Time (mins)");
    EXPECT_EQ(user.Text("Time (mins)"), "3.00");
    // The same field refuses 1000 on ADD; leaving it only reads and reformats the number.
    user.Type("Time (mins)", "1234.5"); // no range check on leaving
    user.Leave("Time (mins)");
    EXPECT_EQ(user.Text("Time (mins)"), "1234.50");
    user.Type("Time (mins)", "soon");
    user.ExpectBox("Enter a number.");
    user.Leave("Time (mins)");
    // Text that cannot be read stays as typed instead of being replaced by the last good value.
    EXPECT_EQ(user.Text("Time (mins)"), "soon");
}

TEST_F(GradientPageTest, SelectingARowShowsItsEntryInTheForm) {
    Show({GradientEntry(0.0f, 0.0f), GradientEntry(2.5f, 35.0f, 0.25f, 4)});
    ASSERT_TRUE(user.SelectRow(kList, 1));
    EXPECT_EQ(user.Text("Time (mins)"), "2.50");
    EXPECT_EQ(user.Text("B%"), "35.0");
    EXPECT_EQ(user.Text("A%"), "65.0");
    EXPECT_EQ(user.Text("Flow (mL/min)"), "0.250");
    EXPECT_EQ(user.Text("Curve"), "4");
    // Changing the shown entry and adding it replaces that row.
    user.Type("B%", "45");
    // The time is still 2.50 from the selected row, so ADD finds an entry at that time and
    // replaces it; the curve 4 taken into the form goes back with it.
    user.Click("ADD");
    EXPECT_EQ(user.RowCount(kList), 2);
    EXPECT_EQ(user.Cell(kList, 1, 2), "45.0");
    EXPECT_EQ(user.Cell(kList, 1, 6), "4");
}

TEST_F(GradientPageTest, DeleteAndClearKeepTheFirstEntry) {
    Show({GradientEntry(0.0f, 0.0f), GradientEntry(1.0f, 10.0f), GradientEntry(2.0f, 20.0f),
          GradientEntry(3.0f, 30.0f)});
    EXPECT_TRUE(user.IsEnabled("CLEAR"));
    EXPECT_TRUE(user.IsEnabled("DELETE")); // nothing selected

    ASSERT_TRUE(user.SelectRow(kList, 0));
    // The entry at time 0.0 cannot be deleted, so selecting it disables the button.
    EXPECT_FALSE(user.IsEnabled("DELETE"));

    ASSERT_TRUE(user.SelectRow(kList, 1));
    EXPECT_TRUE(user.IsEnabled("DELETE"));
    ASSERT_TRUE(user.Click("DELETE"));
    EXPECT_EQ(Column(0), (Strings{"0.00", "2.00", "3.00"}));
    EXPECT_EQ(ItemData(), (std::vector<win::LPARAM>{0, 1, 2}));

    // The renumbered rows delete the entries they show.
    ASSERT_TRUE(user.SelectRow(kList, 2));
    ASSERT_TRUE(user.Click("DELETE"));
    EXPECT_EQ(Column(0), (Strings{"0.00", "2.00"}));
    ASSERT_TRUE(user.Click("DELETE")); // no row selected: nothing happens
    EXPECT_EQ(user.RowCount(kList), 2);

    // The list is down to two rows while the method still has all four entries.
    EXPECT_EQ(MethodTable().GetCount(), 4); // the method waits for the store
    ASSERT_TRUE(user.Click("CLEAR"));
    EXPECT_EQ(Column(0), (Strings{"0.00"}));
    // Only the first entry is left, and CLEAR keeps that one, so there is nothing more to clear.
    EXPECT_FALSE(user.IsEnabled("CLEAR"));

    ASSERT_TRUE(harness.Store());
    ASSERT_EQ(MethodTable().GetCount(), 1);
    EXPECT_FLOAT_EQ(MethodTable().GetEntries()[0].GetTime(), 0.0f);
    EXPECT_TRUE(harness.Document().IsModified());
}

TEST_F(GradientPageTest, AFieldThatDoesNotReadStopsDeleteAndClear) {
    Show({GradientEntry(0.0f, 0.0f), GradientEntry(1.0f, 10.0f), GradientEntry(2.0f, 20.0f)});
    ASSERT_TRUE(user.SelectRow(kList, 1));
    // An empty curve does not read as a whole number. Both buttons read the form before they act,
    // so each click raises its own box and no row goes.
    user.Type("Curve", "");
    user.ExpectBox("Enter a whole number.");
    user.Click("DELETE");
    user.ExpectBox("Enter a whole number.");
    user.Click("CLEAR");
    EXPECT_EQ(user.RowCount(kList), 3);
}

TEST_F(GradientPageTest, StoringAnUnchangedTableLeavesTheMethodAlone) {
    Show({GradientEntry(0.0f, 0.0f), GradientEntry(1.0f, 10.0f)});
    // Form text enters the table only through ADD, so this edit is no change to store.
    user.Type("B%", "33"); // typed, never added
    user.Leave("B%");
    ASSERT_TRUE(harness.Store());
    EXPECT_FALSE(page->IsModified());
    EXPECT_FALSE(harness.Document().IsModified());

    Add("1.5", "15");
    ASSERT_TRUE(harness.Store());
    EXPECT_TRUE(page->IsModified());
    EXPECT_TRUE(harness.Document().IsModified());
    EXPECT_EQ(MethodTable().GetCount(), 3);
}

TEST_F(GradientPageTest, ShowingThePageAgainReloadsFromTheMethod) {
    Show({GradientEntry(0.0f, 5.0f), GradientEntry(1.0f, 10.0f)});
    Add("2", "20"); // not stored
    // Works on a copy and puts it in through Data(), so the method changes without the page taking
    // part; only Load makes the page look at it.
    CLumoraM48Method method = harness.Method();
    CPumpGradient section;
    CGradientTable table;
    table.AddTableEntry(GradientEntry(0.0f, 15.0f, 2.0f));
    section.SetGradientTable(table);
    method.SetPumpGradient(section);
    harness.Data().SetMethod(method);
    harness.Load();
    // The unsaved entry at 2 is gone, along with the old one at 1.00; the reload replaces the
    // table rather than merging it.
    EXPECT_EQ(Column(0), (Strings{"0.00"}));
    EXPECT_EQ(user.Text("B%"), "15.0");
    EXPECT_EQ(user.Text("Flow (mL/min)"), "2.000");
    EXPECT_FALSE(user.IsEnabled("CLEAR"));
}

// A page built on this one: its own template and caption, and one more
// field that its entry exchange checks before the gradient's own.
enum : int { IDC_EXTRA = 2490 };

// Registered during static initialisation, ahead of the tests, under the same name that
// DerivedGradientPage passes to its base.
const afx::TemplateRegistration s_derivedTemplate({[] {
    afx::DialogTemplate page{"GRADIENTDERIVEDTEST",
                             "Derived",
                             {0, 0, 420, 290},
                             0,
                             GradientPageControls("Derived &Gradient Table")};
    page.controls.push_back(afx::tpl::Label("&Extra (min)", {10, 262, 70, 272}));
    page.controls.push_back(afx::tpl::Edit(IDC_EXTRA, {75, 262, 125, 272}));
    return page;
}()});

class DerivedGradientPage : public CLumoraM41PumpViewGradient {
public:
    DerivedGradientPage() : CLumoraM41PumpViewGradient("GRADIENTDERIVEDTEST", "Derived Caption") {}
    using CLumoraM41PumpViewGradient::DoDataExchange;
    // The extra field is exchanged first, and a failure there skips the base exchange through the
    // short circuit. One bad extra value therefore shows one box and keeps ADD from going on.
    bool DoDataExchange(bool store) override {
        const bool extra = ExchangeFields(store, [this](afx::CDataExchange* pDX) {
            // The check follows its own exchange, the usual MFC order, in which a failed check
            // returns to the control exchanged last.
            DDX_EditFloat(pDX, IDC_EXTRA, m_fExtra, 2);
            DDV_MinMaxFloat(pDX, m_fExtra, 0.0f, 99.0f);
        });
        return extra && CLumoraM41PumpViewGradient::DoDataExchange(store);
    }
    float m_fExtra = 0.0f;
};

TEST_F(GradientPageTest, ADerivedPageExtendsTheEntryExchange) {
    auto* derived = new DerivedGradientPage;
    harness.Show({derived});
    EXPECT_EQ(harness.View().GetActivePage()->GetCaption(), "Derived Caption");
    // The method was left at its defaults, which already hold one entry, so the list starts with
    // one row.
    EXPECT_EQ(user.RowCount("Derived Gradient Table"), 1);

    // The time is valid and only the extra field is above its limit of 99, so the refusal comes
    // from the derived exchange.
    user.Type("Extra (min)", "99.5");
    user.Type("Time (mins)", "1");
    user.ExpectBox("Enter a number from 0 to 99.");
    user.Click("ADD");
    EXPECT_EQ(user.RowCount("Derived Gradient Table"), 1);

    user.Type("Extra (min)", "99");
    // The refused click left time 1 in the form, so correcting the extra field is enough for the
    // entry to be added.
    user.Click("ADD");
    EXPECT_EQ(user.RowCount("Derived Gradient Table"), 2);
    EXPECT_FLOAT_EQ(derived->m_fExtra, 99.0f);
}

} // namespace
