// The first-dimension step gradient page, driven as a person would: typing
// into the entry form, leaving fields, clicking ADD, DELETE and CLEAR,
// selecting rows, then looking at the lists and at the method. The
// second-dimension view is stood in for by a window that records what it
// is told and, asked for a new table, adds one to the method.
#include "plugin/multidim/CMulDimGradientView.h"
#include "plugin/multidim/StepGradientResource.h"

#include "plugin/core/RegisteredMessages.h"

#include "tests/plugin/support/PageHarness.h"
#include "tests/plugin/support/SecDimViewStandIn.h"
#include "tests/support/ExpectAllDone.h"
#include "tests/support/GradientEntries.h"
#include "tests/support/ReportList.h"

#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/CPumpInitCondsM48.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/controls/ListView.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each test puts steps and 2D tables into the method, shows the page so that it loads them, acts
// on the form or calls UpdateSecDimGradList, and then compares the list with the method. Edits
// made in the form reach the list at once but the method only through harness.Store() or a request
// for a new table, so where a check stands relative to Store matters. Rows, method entries and
// item data count from 0, while step and table numbers count from 1. Refusals are checked by
// naming the expected message box before the action that raises it.
constexpr const char* kList = "1D Gradient Table";
constexpr const char* kTables = "2D Table:";
constexpr const char* kReferenceWarning =
    "Deleting a reverse phase gradient which is referenced in the 1D Gradient table.\n"
    "All references will be changed to 2D-1.";

using Strings = std::vector<std::string>;
using Calls = pagetest::SecDimViewStandIn::Calls;

// One step as the method holds it.
struct Step {
    float b = 0.0f;
    float flow = 1.0f;
    // 0 is allowed too and means that no table was set; the page shows and runs such a step as
    // 2D-1.
    int table = 1; // RP identifier
    float saltDivert = 0.0f;
    std::string info;
};

class StepGradientPageTest : public ::testing::Test {
protected:
    // Asked for a new table (code 2), the second-dimension view adds it to
    // the method.
    StepGradientPageTest() {
        // Only code 2 changes the method here. For a deletion (code 3) this callback does nothing,
        // so when a test sees the table count fall, the page itself removed the table.
        secDim.onUpdate = [this](int code, int) {
            if (code == 2) {
                MultiDim().AddSecDimGradient();
            }
        };
    }
    // Runs before the members are destroyed, so the harness behind user is still alive for this
    // last check of every test.
    ~StepGradientPageTest() override { testsupport::ExpectAllDone(user); }

    CLumoraMultDimMethod& MultiDim() { return *harness.Method().GetMultiDimMethod(); }

    // Puts the steps and that many 2D tables into the method.
    void SetSteps(const std::vector<Step>& steps, int tables = 3) {
        // Tables are only added up to the wanted number; a method that already holds more keeps
        // them. The assertion on AddSecDimGradient also ends the loop if the method refuses a
        // table. A failed ASSERT here leaves this helper only, and the calling test goes on.
        CLumoraMultDimMethod& multiDim = MultiDim();
        while (multiDim.GetNumSecDimGradients() < tables) {
            ASSERT_GT(multiDim.AddSecDimGradient(), 0);
        }
        CGradientTable table;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // The index doubles as the step's time: step 1 lies at time 0 and step 4 at time 3.
            // Identifier, salt divert time and info are kept apart from the gradient table and
            // tied to it by this index alone, so all four must be filled with the same one.
            const int index = static_cast<int>(i);
            table.AddTableEntry(
                testsupport::GradientEntry(static_cast<float>(i), steps[i].b, steps[i].flow));
            ASSERT_TRUE(multiDim.SetRPIdentifier(index, steps[i].table));
            ASSERT_TRUE(multiDim.SetSaltDivertTime(index, steps[i].saltDivert));
            ASSERT_TRUE(multiDim.GetMDInfo().InsertInfoEntry(steps[i].info, index));
        }
        ASSERT_TRUE(multiDim.SetFirstDimGradient(table));
    }
    void Show(const std::vector<Step>& steps, int tables = 3) {
        // The steps go in first because the page takes its contents from the method when it is
        // shown.
        SetSteps(steps, tables);
        Show();
    }
    void Show() {
        // The pointer is kept so that tests can call the page directly. Whatever a test wants to
        // see loaded must be in the method before this call.
        page = new CMulDimGradientView(&secDim);
        harness.Show({page});
    }
    // Steps 1 to n, step i with B i x 10, 2D table (i mod 3) + 1, salt
    // divert i / 10 and info "line i".
    static std::vector<Step> Steps(int count) {
        // Steps(4) gives B 10, 20, 30, 40 and tables 1, 2, 3, 1. B, salt divert and info differ
        // from step to step, so a row that moved without one of its values shows up in a
        // comparison.
        std::vector<Step> steps;
        for (int i = 1; i <= count; ++i) {
            steps.push_back({static_cast<float>(i) * 10.0f, 1.0f, (i - 1) % 3 + 1,
                             static_cast<float>(i) / 10.0f, "line " + std::to_string(i)});
        }
        return steps;
    }
    // One step per table number given, step i with B i x 10.
    static std::vector<Step> Using(const std::vector<int>& tables) {
        std::vector<Step> steps;
        for (const int table : tables) {
            // The size is read before the new step goes in, so the first step gets B 10 and the
            // second 20.
            steps.push_back({static_cast<float>(steps.size() + 1) * 10.0f, 1.0f, table, 0.0f, {}});
        }
        return steps;
    }

    // Fills the form and clicks ADD.
    void Add(const std::string& step, const std::string& b, const std::string& table = "2D-1",
             const std::string& saltDivert = "0", const std::string& info = "") {
        // A% is never typed, since the page works it out as what B, C and D leave of 100. The
        // outcome is not reported either: a test that expects a refusal calls ExpectBox beforehand
        // and looks at the row count afterwards.
        user.Type("Step ", step);
        user.Type("B%", b);
        user.Type("C%", "0");
        user.Type("D%", "0");
        user.Type("Flow (mL/min)", "1");
        user.Type("Salt Divert (min)", saltDivert);
        user.Choose(kTables, table);
        user.Type("Info:", info);
        user.Click("ADD");
    }

    // Columns count from 0: step, flow, A, B, C, D, 2D table, info, salt divert. Most tests read
    // 3, 6, 7 and 8, the values that tell the steps apart.
    std::vector<std::string> Column(int column) {
        return testsupport::ListColumn(user, kList, column);
    }
    // The item data of a row is the index of its step, so after any change to the list it must run
    // 0, 1, 2 and so on without a gap.
    std::vector<win::LPARAM> ItemData() { return testsupport::ListItemData(user, kList); }
    // Reads the method and not the list, so edits that are not stored yet do not appear here.
    std::vector<int> MethodTables(int steps) {
        std::vector<int> tables;
        for (int i = 0; i < steps; ++i) {
            tables.push_back(MultiDim().GetRPIdentifier(i));
        }
        return tables;
    }

    // The harness must stay ahead of user, which is bound to an object obtained from it. The page
    // pointer is null until Show or the test itself creates a page.
    pagetest::PageHarness harness;
    simuser::SimulatedUser& user = harness.User();
    pagetest::SecDimViewStandIn secDim;
    CMulDimGradientView* page = nullptr;
};

TEST_F(StepGradientPageTest, ANewPageHoldsOneStepOfOneTable) {
    // Built without a second-dimension view, a window or a method, so these values come from
    // construction alone. Flow curve 1 is the one the page shows as Step.
    const CMulDimGradientView fresh;
    EXPECT_EQ(fresh.GetCaption(), "1D Gradient");
    EXPECT_EQ(fresh.GetRPIdentifier(0), 1);
    EXPECT_EQ(fresh.GetFlowCurve(), 1);
    EXPECT_EQ(fresh.GetTransferTime(), 0.0f);
    EXPECT_EQ(fresh.GetNumSecDimGradients(), 1);
}

TEST_F(StepGradientPageTest, LoadShowsTheStepsAndStepOneInTheForm) {
    CPumpInitCondsM48 initial;
    // Pump B gets no name on purpose: the page must then fall back to "Pump B", as checked below.
    initial.SetSolventNameA("Water");
    initial.SetSolventNameC("Salt");
    harness.Method().SetPumpInitConds(initial);
    MultiDim().SetTransferTime(2.5f);
    // Curve 6 is shown as Linear. The second step below carries identifier 0, to show how a step
    // without a table is loaded.
    MultiDim().SetFirstDimFlowCurve(6);
    Show({{10.0f, 0.5f, 2, 0.25f, "load"}, {20.0f, 0.75f, 0, 1.0f, "wash"}});

    EXPECT_EQ(harness.View().GetActivePage()->GetCaption(), "1D Gradient");
    EXPECT_EQ(user.Columns(kList), (Strings{"Step", "Flow(ml/min)", "A", "B", "C", "D", "2D Table ",
                                            "Info", "Salt Divert(min)"}));
    ASSERT_EQ(user.RowCount(kList), 2);
    EXPECT_EQ(Column(0), (Strings{"1", "2"}));
    EXPECT_EQ(Column(1), (Strings{"0.500", "0.750"}));
    // A is the remainder: 100 - 10 = 90 for the first step and 100 - 20 = 80 for the second.
    EXPECT_EQ(Column(2), (Strings{"90.0", "80.0"}));
    EXPECT_EQ(Column(3), (Strings{"10.0", "20.0"}));
    EXPECT_EQ(Column(6), (Strings{"2D-2", "2D-1"})); // identifier 0 runs 2D-1
    EXPECT_EQ(Column(7), (Strings{"load", "wash"}));
    EXPECT_EQ(Column(8), (Strings{"0.25", "1.00"}));
    EXPECT_EQ(ItemData(), (std::vector<win::LPARAM>{0, 1}));
    EXPECT_EQ(user.SelectedRow(kList), 0);

    EXPECT_EQ(user.Text("Step "), "1");
    EXPECT_EQ(user.Text("A%"), "90.0");
    EXPECT_EQ(user.Text("B%"), "10.0");
    EXPECT_EQ(user.Text("Flow (mL/min)"), "0.500");
    EXPECT_EQ(user.Text("Salt Divert (min)"), "0.25");
    EXPECT_EQ(user.Items(kTables), (Strings{"2D-1", "2D-2", "2D-3"}));
    EXPECT_EQ(user.Selection(kTables), "2D-2");
    EXPECT_EQ(user.Text("Info:"), "load");
    EXPECT_EQ(user.Text("Transfer Time (min)"), "2.50");
    EXPECT_TRUE(user.IsChecked("Linear"));
    EXPECT_FALSE(user.IsChecked("Step"));
    EXPECT_EQ(user.Text("#" + std::to_string(IDC_STEP_SOLVENT_A)), "Water");
    EXPECT_EQ(user.Text("#" + std::to_string(IDC_STEP_SOLVENT_B)), "Pump B");
    EXPECT_EQ(user.Text("#" + std::to_string(IDC_STEP_SOLVENT_C)), "Salt");

    // A selected row shows its step, the identifier 0 as 2D-1.
    ASSERT_TRUE(user.SelectRow(kList, 1));
    EXPECT_EQ(user.Text("Step "), "2");
    EXPECT_EQ(user.Text("B%"), "20.0");
    EXPECT_EQ(user.Text("Salt Divert (min)"), "1.00");
    EXPECT_EQ(user.Selection(kTables), "2D-1");
    EXPECT_EQ(user.Text("Info:"), "wash");
}

TEST_F(StepGradientPageTest, AStepIsReplacedOrAppendedButNeverLeftOut) {
    Show(Steps(3));

    // With three steps only 1 to 4 can be entered: an existing number replaces its step and the
    // next free one appends. 5 would leave a gap at 4 and is refused, although it lies within the
    // general range of 1 to 50.
    user.ExpectBox("Incorrect Step Number entry");
    Add("5", "50");
    ASSERT_FALSE(user.Boxes().empty());
    EXPECT_EQ(user.Boxes().back().caption, "Gradient Table");
    EXPECT_EQ(user.Boxes().back().icon, win::MessageBoxIcon::Warning);
    EXPECT_EQ(user.RowCount(kList), 3);

    // 4 is the number of steps plus one, so this appends, and the new row becomes the selected
    // one.
    Add("4", "40", "2D-3", "0.45", "fourth");
    ASSERT_EQ(user.RowCount(kList), 4);
    EXPECT_EQ(user.Cell(kList, 3, 0), "4");
    EXPECT_EQ(user.Cell(kList, 3, 3), "40.0");
    EXPECT_EQ(user.Cell(kList, 3, 6), "2D-3");
    EXPECT_EQ(user.Cell(kList, 3, 7), "fourth");
    EXPECT_EQ(user.Cell(kList, 3, 8), "0.45");
    EXPECT_EQ(user.SelectedRow(kList), 3);
    EXPECT_EQ(ItemData(), (std::vector<win::LPARAM>{0, 1, 2, 3}));

    // Step 2 exists, so its row is overwritten in place: B goes from 20 to 25, the count stays at
    // 4 and the neighbours keep their values. The selection moves to the replaced row.
    Add("2", "25", "2D-3", "1.25", "again");
    ASSERT_EQ(user.RowCount(kList), 4);
    EXPECT_EQ(Column(3), (Strings{"10.0", "25.0", "30.0", "40.0"}));
    EXPECT_EQ(Column(6), (Strings{"2D-1", "2D-3", "2D-3", "2D-3"}));
    EXPECT_EQ(Column(7), (Strings{"line 1", "again", "line 3", "fourth"}));
    EXPECT_EQ(Column(8), (Strings{"0.10", "1.25", "0.30", "0.45"}));
    EXPECT_EQ(user.SelectedRow(kList), 1);

    EXPECT_EQ(MultiDim().GetFirstDimGradient().GetCount(), 3); // the method waits for the store
    ASSERT_TRUE(harness.Store());
    EXPECT_TRUE(page->IsModified());
    EXPECT_TRUE(harness.Document().IsModified());
    const CGradientTable& table = MultiDim().GetFirstDimGradient();
    ASSERT_EQ(table.GetCount(), 4);
    // The time of a step is its index, so the appended fourth step is stored at 3.
    EXPECT_EQ(table.GetEntries()[3].GetTime(), 3.0f);
    EXPECT_EQ(table.GetEntries()[3].GetCurve(), 1);
    EXPECT_FLOAT_EQ(table.GetEntries()[1].GetB(), 25.0f);
    EXPECT_FLOAT_EQ(table.GetEntries()[1].GetA(), 75.0f);
    EXPECT_EQ(MethodTables(4), (std::vector<int>{1, 3, 3, 3}));
    EXPECT_FLOAT_EQ(MultiDim().GetSaltDivertTime(1), 1.25f);
    EXPECT_EQ(MultiDim().GetMDInfo().GetInfoEntry(3), "fourth");
}

TEST_F(StepGradientPageTest, NoTableChosenRunsTheFirst) {
    Show(Steps(1));
    // The request passes through the page and adds a fourth table; the list of tables is filled
    // again without a selection.
    page->UpdateSecDimGradList(2, 1); // leaves no table chosen
    ASSERT_EQ(user.Selection(kTables), "");
    // Only the number is typed; the other fields still hold the values of step 1, so the missing
    // table is the one thing that is unusual about this step.
    user.Type("Step ", "2");
    user.Click("ADD");
    ASSERT_EQ(user.RowCount(kList), 2);
    EXPECT_EQ(user.Cell(kList, 1, 6), "2D-1");
    ASSERT_TRUE(harness.Store());
    // The step is stored with 1, not with the 0 that also stands for the first table.
    EXPECT_EQ(MultiDim().GetRPIdentifier(1), 1);
}

TEST_F(StepGradientPageTest, DeletingAStepMovesTheLaterOnesUp) {
    Show(Steps(4));
    // Row 1 is step 2 with table 2. Once it is gone, the tables 1, 2, 3, 1 must read 1, 3, 1, and
    // B, info and salt divert must close up in the same way.
    ASSERT_TRUE(user.SelectRow(kList, 1));
    ASSERT_TRUE(user.Click("DELETE"));

    EXPECT_EQ(Column(0), (Strings{"1", "2", "3"}));
    EXPECT_EQ(Column(3), (Strings{"10.0", "30.0", "40.0"}));
    EXPECT_EQ(Column(6), (Strings{"2D-1", "2D-3", "2D-1"}));
    EXPECT_EQ(Column(7), (Strings{"line 1", "line 3", "line 4"}));
    EXPECT_EQ(Column(8), (Strings{"0.10", "0.30", "0.40"}));
    EXPECT_EQ(ItemData(), (std::vector<win::LPARAM>{0, 1, 2}));
    EXPECT_EQ(user.SelectedRow(kList), 0); // the row above
    EXPECT_EQ(user.Text("Step "), "1");
    EXPECT_FALSE(user.IsEnabled("DELETE"));

    // The renumbered rows delete the steps they show.
    ASSERT_TRUE(user.SelectRow(kList, 2));
    ASSERT_TRUE(user.Click("DELETE"));
    EXPECT_EQ(Column(7), (Strings{"line 1", "line 3"}));
    EXPECT_EQ(user.SelectedRow(kList), 1);

    ASSERT_TRUE(harness.Store());
    const CGradientTable& table = MultiDim().GetFirstDimGradient();
    ASSERT_EQ(table.GetCount(), 2);
    // The former step 3 was loaded at time 2 and is stored at 1, since times follow the new
    // positions.
    EXPECT_EQ(table.GetEntries()[1].GetTime(), 1.0f);
    EXPECT_FLOAT_EQ(table.GetEntries()[1].GetB(), 30.0f);
    EXPECT_EQ(MethodTables(2), (std::vector<int>{1, 3}));
    EXPECT_FLOAT_EQ(MultiDim().GetSaltDivertTime(1), 0.3f);
    EXPECT_EQ(MultiDim().GetMDInfo().GetInfoEntry(1), "line 3");
}

TEST_F(StepGradientPageTest, TheButtonsKeepStepOne) {
    Show(Steps(2));
    EXPECT_FALSE(user.IsEnabled("DELETE")); // the first row is selected
    // CLEAR depends on the number of steps and DELETE on the selected row: CLEAR is available as
    // soon as there is a step besides the first, whichever row is selected.
    EXPECT_TRUE(user.IsEnabled("CLEAR"));
    ASSERT_TRUE(user.SelectRow(kList, 1));
    EXPECT_TRUE(user.IsEnabled("DELETE"));
    ASSERT_TRUE(user.Click("DELETE"));
    EXPECT_EQ(user.RowCount(kList), 1);
    EXPECT_FALSE(user.IsEnabled("DELETE"));
    EXPECT_FALSE(user.IsEnabled("CLEAR"));

    // A DELETE command that reaches the page all the same (a shortcut, say)
    // is refused.
    user.ExpectBox("Unable to delete this entry");
    // Sending the command straight to the page's window gets round the disabled button.
    // SendMessage returns only after the page has handled the command, so the box can be checked
    // right away.
    win::SendMessage(page->m_hWnd, win::WM_COMMAND,
                     win::MakeWParam(IDC_STEP_DELETE, win::BN_CLICKED), 0);
    ASSERT_FALSE(user.Boxes().empty());
    EXPECT_EQ(user.Boxes().back().caption, "Delete");
    EXPECT_EQ(user.Boxes().back().icon, win::MessageBoxIcon::Warning);
    EXPECT_EQ(user.RowCount(kList), 1);
}

TEST_F(StepGradientPageTest, ClearLeavesStepOneAsItWas) {
    Show(Steps(10));
    ASSERT_TRUE(user.SelectRow(kList, 6));
    ASSERT_TRUE(user.Click("CLEAR"));
    ASSERT_EQ(user.RowCount(kList), 1);
    EXPECT_EQ(user.Cell(kList, 0, 3), "10.0");
    EXPECT_EQ(user.Cell(kList, 0, 6), "2D-1");
    EXPECT_EQ(user.Cell(kList, 0, 7), "line 1");
    EXPECT_EQ(user.Cell(kList, 0, 8), "0.10");
    EXPECT_EQ(user.Text("Step "), "1");
    EXPECT_FALSE(user.IsEnabled("CLEAR"));

    ASSERT_TRUE(harness.Store());
    ASSERT_EQ(MultiDim().GetFirstDimGradient().GetCount(), 1);
    EXPECT_FLOAT_EQ(MultiDim().GetFirstDimGradient().GetEntries()[0].GetB(), 10.0f);
    EXPECT_EQ(MultiDim().GetRPIdentifier(0), 1);
    EXPECT_FLOAT_EQ(MultiDim().GetSaltDivertTime(0), 0.1f);
    EXPECT_EQ(MultiDim().GetMDInfo().GetInfoEntry(0), "line 1");
}

TEST_F(StepGradientPageTest, TheCompositionMayNotPassOneHundred) {
    Show(Steps(1));
    // 100 - 30 - 30 - 30 leaves 10 for A, which is brought up to date when the field is left.
    user.Type("B%", "30");
    user.Type("C%", "30");
    user.Type("D%", "30");
    user.Leave("D%");
    EXPECT_EQ(user.Text("A%"), "10.0");
    EXPECT_EQ(user.Text("B%"), "30.0"); // each field is shown again as read

    user.Type("Step ", "2");
    // 60 + 50 + 0 = 110. Each value is within its own range, so only the check of the sum can
    // refuse the step, and it does so at ADD.
    user.Type("B%", "60");
    user.Type("C%", "50");
    user.Type("D%", "0");
    user.ExpectBox("Composition percentages exceed 100");
    user.Click("ADD");
    EXPECT_EQ(user.RowCount(kList), 1);

    // The three add up to exactly 100 in decimal, but none of them has an exact float value, so
    // the computed sum may miss 100 slightly. The step must still be accepted, and A must read 0.0
    // without a minus sign.
    user.Type("B%", "0.3");
    user.Type("C%", "64.3");
    user.Type("D%", "35.4");
    user.Click("ADD");
    ASSERT_EQ(user.RowCount(kList), 2);
    EXPECT_EQ(user.Cell(kList, 1, 2), "0.0");
    EXPECT_EQ(user.Text("A%"), "0.0");
}

struct Typed {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    const char* field;
    const char* text;
    const char* message; // the refusal; null when accepted
};

// GoogleTest finds this by argument type and prints the case name on a failure; otherwise it would
// print the raw bytes of the struct.
void PrintTo(const Typed& typed, std::ostream* os) {
    *os << typed.name;
}

class StepFieldLimitTest : public StepGradientPageTest,
                           public ::testing::WithParamInterface<Typed> {};

// Each value goes into a new step 3 with everything else valid: a refused
// one adds nothing and keeps the focus on its field.
TEST_P(StepFieldLimitTest, ABoundIsAcceptedAndTheValuePastItRefused) {
    const Typed& typed = GetParam();
    Show(Steps(2));
    user.Type("Step ", "3");
    user.Type("B%", "0");
    user.Type("C%", "0");
    user.Type("D%", "0");
    user.Type("Flow (mL/min)", "1");
    user.Type("Salt Divert (min)", "0");
    // Typed last so that it replaces the valid value of the same field. For the step field this
    // means that an accepted text must still come to 3, the only number that adds a row here.
    user.Type(typed.field, typed.text);
    if (typed.message != nullptr) {
        user.ExpectBox(typed.message);
    }
    user.Click("ADD");
    if (typed.message != nullptr) {
        EXPECT_EQ(user.RowCount(kList), 2);
        // The focus shows which field the page blamed, which matters because several fields share
        // the same message.
        EXPECT_EQ(win::GetFocus(), user.Find(typed.field));
    } else {
        EXPECT_EQ(user.RowCount(kList), 3);
    }
}

// Limits belong to the accepted range, so each is paired with a value just past it. The step field
// reads leading digits, so "3rd" counts as 3 while "third" is refused; "000003" would also be 3
// but has six characters. Text in D% gets a message of its own, whereas in the step field it gets
// the range message. The transfer time is not part of a step, yet ADD checks it as well.
INSTANTIATE_TEST_SUITE_P(
    Fields, StepFieldLimitTest,
    ::testing::Values(
        Typed{"StepZero", "Step ", "0", "Enter a whole number from 1 to 50."},
        Typed{"StepNotANumber", "Step ", "third", "Enter a whole number from 1 to 50."},
        Typed{"StepPastFiveCharacters", "Step ", "000003", "Enter a whole number from 1 to 50."},
        Typed{"StepTrailingText", "Step ", "3rd", nullptr},
        Typed{"StepAbove", "Step ", "51", "Enter a whole number from 1 to 50."},
        Typed{"BAtMaximum", "B%", "100", nullptr},
        Typed{"BAbove", "B%", "100.1", "Enter a number from 0 to 100."},
        Typed{"CBelow", "C%", "-0.1", "Enter a number from 0 to 100."},
        Typed{"DNotANumber", "D%", "much", "Enter a number."},
        Typed{"FlowAtMaximum", "Flow (mL/min)", "10", nullptr},
        Typed{"FlowAbove", "Flow (mL/min)", "10.001", "Enter a number from 0 to 10."},
        Typed{"FlowAtMinimum", "Flow (mL/min)", "0", nullptr},
        Typed{"FlowBelow", "Flow (mL/min)", "-0.001", "Enter a number from 0 to 10."},
        Typed{"SaltDivertAtMaximum", "Salt Divert (min)", "99.99", nullptr},
        Typed{"SaltDivertAbove", "Salt Divert (min)", "100", "Enter a number from 0 to 99.99."},
        Typed{"SaltDivertBelow", "Salt Divert (min)", "-0.01", "Enter a number from 0 to 99.99."},
        Typed{"TransferTimeAtMaximum", "Transfer Time (min)", "99.99", nullptr},
        Typed{"TransferTimeAbove", "Transfer Time (min)", "100",
              "Enter a number from 0 to 99.99."}),
    [](const ::testing::TestParamInfo<Typed>& param) { return std::string(param.param.name); });

TEST_F(StepGradientPageTest, StepFiftyIsTheLast) {
    Show(Steps(49));
    // 50 is both the next free number after 49 steps and the highest one the field accepts, so the
    // append and the range check must agree here.
    Add("50", "5");
    ASSERT_EQ(user.RowCount(kList), 50);
    EXPECT_EQ(user.Cell(kList, 49, 0), "50");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(MultiDim().GetFirstDimGradient().GetCount(), 50);
}

TEST_F(StepGradientPageTest, AnInfoLineStopsAtItsLimit) {
    Show(Steps(1));
    // Two characters more than the limit are typed, and exactly the limit must arrive: in the
    // field while typing, and in the method after ADD and the store, with nothing lost on the way.
    const std::string limit(CMulDimGradientView::s_nInfoMaxChars, 'x');
    user.Type("Info:", limit + "yz");
    EXPECT_EQ(user.Text("Info:"), limit);
    Add("1", "10", "2D-1", "0", limit + "yz");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(MultiDim().GetMDInfo().GetInfoEntry(0), limit);
}

TEST_F(StepGradientPageTest, StoringAnUnchangedPageSetsNothing) {
    Show(Steps(3));
    // What stands in the form is no change until ADD is clicked, and selecting a row overwrites
    // it. The store must therefore leave both modified flags unset.
    user.Type("B%", "33"); // typed, never added
    user.Leave("B%");
    ASSERT_TRUE(user.SelectRow(kList, 2));
    ASSERT_TRUE(harness.Store());
    EXPECT_FALSE(page->IsModified());
    EXPECT_FALSE(harness.Document().IsModified());
}

TEST_F(StepGradientPageTest, OnlyTheFlowCurveChanged) {
    Show(Steps(3));
    // A copy, not a reference, so that it keeps the state from before the edits for the
    // comparisons below.
    const CLumoraMultDimMethod before = MultiDim();
    ASSERT_TRUE(user.Click("Linear"));
    ASSERT_TRUE(harness.Store());
    EXPECT_TRUE(page->IsModified());
    EXPECT_TRUE(harness.Document().IsModified());
    EXPECT_EQ(MultiDim().GetFirstDimFlowCurve(), 6);
    EXPECT_EQ(MultiDim().GetFirstDimGradient(), before.GetFirstDimGradient());

    // Going back to Step must give a method equal to the copy in full, which shows that neither
    // store touched anything besides the curve.
    ASSERT_TRUE(user.Click("Step"));
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(MultiDim().GetFirstDimFlowCurve(), 1);
    EXPECT_EQ(MultiDim(), before);
}

TEST_F(StepGradientPageTest, ATransferTimeIsStoredAndAWrongOneRefused) {
    Show(Steps(2));
    // The transfer time belongs to the page as a whole, so it is stored without a click on ADD.
    user.Type("Transfer Time (min)", "12.5");
    ASSERT_TRUE(harness.Store());
    EXPECT_FLOAT_EQ(MultiDim().GetTransferTime(), 12.5f);

    // The value is refused at the store, which then fails as a whole and leaves the earlier 12.5
    // in the method.
    user.Type("Transfer Time (min)", "100");
    user.ExpectBox("Enter a number from 0 to 99.99.");
    EXPECT_FALSE(harness.Store());
    EXPECT_FLOAT_EQ(MultiDim().GetTransferTime(), 12.5f);
}

TEST_F(StepGradientPageTest, AFlowCurveOfAnotherKindIsKept) {
    // 3 is neither Step (1) nor Linear (6), so no button is checked. The store must take that as
    // no choice made and must not write one of the two over the 3.
    MultiDim().SetFirstDimFlowCurve(3);
    Show(Steps(2));
    EXPECT_FALSE(user.IsChecked("Step"));
    EXPECT_FALSE(user.IsChecked("Linear"));
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(MultiDim().GetFirstDimFlowCurve(), 3);
    EXPECT_FALSE(harness.Document().IsModified());
}

TEST_F(StepGradientPageTest, ANewTableIsAskedOfTheSecondDimensionView) {
    Show(Using({1, 1}), 1);
    ASSERT_EQ(user.Selection(kTables), "2D-1");
    // The first argument is the request, 2 for a new table and 3 for a deletion; the second is a
    // table number. Both are handed on to the second-dimension view unchanged, as the recorded
    // call shows.
    page->UpdateSecDimGradList(2, 1);
    EXPECT_EQ(secDim.calls, (Calls{{2, 1}}));
    EXPECT_EQ(MultiDim().GetNumSecDimGradients(), 2);
    EXPECT_EQ(user.Items(kTables), (Strings{"2D-1", "2D-2"}));
    EXPECT_EQ(user.Selection(kTables), "");
    EXPECT_EQ(user.RowCount(kList), 2);
}

TEST_F(StepGradientPageTest, TwentyTablesAreTheMost) {
    Show(Steps(1), 19);
    // 19 tables leave room for one more. The next request meets the limit of 20 and is refused
    // before the second-dimension view hears of it, so the record still holds a single call.
    page->UpdateSecDimGradList(2, 19);
    EXPECT_EQ(MultiDim().GetNumSecDimGradients(), 20);
    EXPECT_EQ(user.Items(kTables).size(), 20u);

    user.ExpectBox("Maximum number of second dimension gradient tables reached.");
    page->UpdateSecDimGradList(2, 20);
    ASSERT_FALSE(user.Boxes().empty());
    EXPECT_EQ(user.Boxes().back().caption, "Gradient Table");
    EXPECT_EQ(user.Boxes().back().icon, win::MessageBoxIcon::Warning);
    EXPECT_EQ(secDim.calls, (Calls{{2, 19}}));
    EXPECT_EQ(MultiDim().GetNumSecDimGradients(), 20);
}

TEST_F(StepGradientPageTest, AnEditNotYetStoredSurvivesANewTable) {
    Show(Using({1, 1}), 1);
    // The third step is so far only in the page. The request must store it before the page is
    // filled again from the method; otherwise it would be lost. The method therefore holds three
    // steps afterwards, without a call to Store.
    Add("3", "30");
    ASSERT_EQ(user.RowCount(kList), 3);
    page->UpdateSecDimGradList(2, 1);
    EXPECT_EQ(user.RowCount(kList), 3);
    EXPECT_EQ(MultiDim().GetFirstDimGradient().GetCount(), 3);
    EXPECT_EQ(MultiDim().GetNumSecDimGradients(), 2);
}

TEST_F(StepGradientPageTest, DeletingAUsedTableAsksFirst) {
    // Step 1 uses table 2, the one to be deleted, step 2 uses the table above it and step 3 the
    // one below, so all three cases of renumbering occur at once.
    Show(Using({2, 3, 1}), 3);

    user.ExpectBox(kReferenceWarning, win::IDCANCEL);
    // After Cancel nothing may have happened yet, so the question has to come before the method is
    // changed and before the second-dimension view is told.
    page->UpdateSecDimGradList(3, 2);
    ASSERT_FALSE(user.Boxes().empty());
    EXPECT_EQ(user.Boxes().back().icon, win::MessageBoxIcon::Warning);
    EXPECT_EQ(user.Boxes().back().buttons, (std::vector<int>{win::IDOK, win::IDCANCEL}));
    EXPECT_TRUE(secDim.calls.empty());
    EXPECT_EQ(MultiDim().GetNumSecDimGradients(), 3);
    EXPECT_EQ(Column(6), (Strings{"2D-2", "2D-3", "2D-1"}));
    EXPECT_EQ(user.Selection(kTables), "2D-2"); // the page is as it was
    EXPECT_FALSE(harness.Document().IsModified());

    user.ExpectBox(kReferenceWarning, win::IDOK);
    page->UpdateSecDimGradList(3, 2);
    EXPECT_EQ(secDim.calls, (Calls{{3, 2}}));
    EXPECT_EQ(MultiDim().GetNumSecDimGradients(), 2);
    // References to the deleted table run 2D-1; those above it follow
    // their table down.
    EXPECT_EQ(MethodTables(3), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(Column(6), (Strings{"2D-1", "2D-2", "2D-1"}));
    EXPECT_EQ(user.Items(kTables), (Strings{"2D-1", "2D-2"}));
    EXPECT_EQ(user.Selection(kTables), "");
    EXPECT_TRUE(harness.Document().IsModified());
}

TEST_F(StepGradientPageTest, DeletingAnUnusedTableAsksNothing) {
    Show(Using({1, 3}), 3);
    // No step uses table 2, so no box appears, but the step on table 3 must still follow its table
    // down to 2.
    page->UpdateSecDimGradList(3, 2);
    EXPECT_TRUE(user.Boxes().empty());
    EXPECT_EQ(secDim.calls, (Calls{{3, 2}}));
    EXPECT_EQ(MultiDim().GetNumSecDimGradients(), 2);
    EXPECT_EQ(MethodTables(2), (std::vector<int>{1, 2}));
    EXPECT_EQ(Column(6), (Strings{"2D-1", "2D-2"}));
}

TEST_F(StepGradientPageTest, AStepWithoutATableUsesTheFirst) {
    // No step names table 1 outright. The identifier 0 runs it, though, so deleting table 1 must
    // count as deleting a used table and bring up the warning.
    Show(Using({0, 2}), 2);
    user.ExpectBox(kReferenceWarning, win::IDCANCEL);
    page->UpdateSecDimGradList(3, 1);
    EXPECT_TRUE(secDim.calls.empty());
    EXPECT_EQ(MultiDim().GetNumSecDimGradients(), 2);
}

// The pump view may pass requests to the page before it was ever shown.
TEST_F(StepGradientPageTest, APageNeverShownCarriesOutTheRequests) {
    SetSteps(Using({1, 2}), 2);
    page = new CMulDimGradientView(&secDim);
    // The other page comes first and is the active one, so this page gets no window and has not
    // loaded the steps.
    harness.Show({new pagetest::CTestPage, page});
    ASSERT_FALSE(page->HasWindow());
    page->UpdateSecDimGradList(2, 1);
    EXPECT_EQ(MultiDim().GetNumSecDimGradients(), 3);
    user.ExpectBox(kReferenceWarning, win::IDOK);
    page->UpdateSecDimGradList(3, 2);
    EXPECT_EQ(secDim.calls, (Calls{{2, 1}, {3, 2}}));
    // Step 2 used the deleted table and falls back to 1. The tables go from 2 to 3 with the first
    // request and back to 2 with the second.
    EXPECT_EQ(MethodTables(2), (std::vector<int>{1, 1}));
    EXPECT_EQ(page->GetNumSecDimGradients(), 2);
    // A page that was never loaded holds just one step of its own. Storing that on a request would
    // wipe out the method's two steps.
    EXPECT_EQ(MultiDim().GetFirstDimGradient().GetCount(), 2);
}

// A table that is not there, or the last one left, is not deleted and the
// second-dimension view is told nothing (it would remove another page).
TEST_F(StepGradientPageTest, OnlyATableThatCanGoIsDeleted) {
    Show(Using({1, 1}), 2);
    // With two tables only 1 and 2 exist, so these lie just below, just above and well outside the
    // range. They are ignored without a message.
    for (const int number : {0, 3, -1}) {
        page->UpdateSecDimGradList(3, number);
    }
    page->UpdateSecDimGradList(7, 1); // no such request
    EXPECT_TRUE(secDim.calls.empty());
    EXPECT_EQ(MultiDim().GetNumSecDimGradients(), 2);

    page->UpdateSecDimGradList(3, 2);
    ASSERT_EQ(MultiDim().GetNumSecDimGradients(), 1);
    // Both steps use this last table, yet no question is asked: the check that a table must remain
    // comes before the warning about references.
    page->UpdateSecDimGradList(3, 1);
    EXPECT_EQ(secDim.calls, (Calls{{3, 2}}));
    EXPECT_EQ(MultiDim().GetNumSecDimGradients(), 1);
    EXPECT_TRUE(user.Boxes().empty());
}

} // namespace
