// The "Mobile Phase" page, driven as a person would: the solvent names,
// limits, lists and times it edits, the fields each editor mode shows, the
// degasser re-check, the values computed for comprehensive methods and the
// second-dimension pump's panel it carries.
#include "plugin/pump/CLumoraM41PumpViewGradient.h"
#include "plugin/pump/CLumoraM41PumpViewInitConds.h"
#include "plugin/pump/InitCondsResource.h"

#include "plugin/core/ConfigurationStore.h"
#include "plugin/multidim/CSecDimPumpInitConsPage.h"
#include "plugin/multidim/SecDimResource.h"

#include "tests/plugin/support/PageHarness.h"
#include "tests/support/ExpectAllDone.h"
#include "tests/support/GradientEntries.h"
#include "tests/support/MultiDimMethods.h"

#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/CPumpGradient.h"
#include "platform/methodlib/CSecDimPumpInitCons.h"
#include "platform/win/Timers.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Items = std::vector<std::string>;
using LumoraM41MDMethodTypes::MD_COMPREHENSIVE_SAMPLING;
using LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP;

// The labels the simulated user finds the fields by. They have to match the page's text exactly,
// units and colons included.
constexpr const char* kFlowRamp = "10mL/min (min)";
constexpr const char* kRunTime = "Run Time (min)";
constexpr const char* kHigh = "High Limit (psi)";
constexpr const char* kLow = "Low Limit (psi)";
constexpr const char* kDegasser = "Degasser";
constexpr const char* kStroke = "Stroke Length";
constexpr const char* kSolventDelay = "Solvent Delay (min)";
// Only one of these two captions is on the page at a time; which one depends on whether the step
// maximum is reached.
constexpr const char* kSamplingSteps = "Sampling Steps:";
constexpr const char* kMaxSteps = "Max Steps Reached:";
// The page's own two limits and the two on the second pump's panel are refused with this same
// message.
constexpr const char* kPressureRange = "Enter a whole number from 0 to 5000.";

// A number sign followed by a control ID finds the control by that ID instead of by a label.
const std::string kPanelE = "#" + std::to_string(IDC_SECDIM_SOLVENT_E);
const std::string kPanelHigh = "#" + std::to_string(IDC_SECDIM_HIGH_LIMIT);
const std::string kPanelLow = "#" + std::to_string(IDC_SECDIM_LOW_LIMIT);

// Every value here lies within the page's checks, and the stroke volume is one of the four in the
// list. An unedited page can therefore be stored without a refusal or a change, which several
// tests rely on.
CPumpInitCondsM48 Section() {
    CPumpInitCondsM48 section;
    section.SetSolventNameA("Water");
    section.SetSolventNameB("Acetonitrile");
    section.SetSolventNameC("Methanol");
    section.SetSolventNameD("Buffer");
    section.SetFlowRamp(2.5f);
    section.SetRunTime(12.5f);
    section.SetHighPressureLimit(4000);
    section.SetLowPressureLimit(100);
    section.SetDegasserMode(1);
    section.SetStrokeVolume(50.0f);
    return section;
}

using testsupport::GradientEntry;

// The step method's two steps of 5.0 minutes on 2D-1 (entries at 0.0 and
// 3.0), the first after a salt divert of 1.0: run time 15.0, solvent delay
// 6.0 with the salt-divert valve.
using testsupport::MakeTwoStepMethod;

// A 1D gradient ending at firstDimEnd, cycles of 2.5 minutes (divert 0.5,
// 2D-1 lasting 2.0) and a first transfer at 3.5.
void MakeSamplingMethod(CLumoraM48Method& method, float firstDimEnd) {
    // Only the end of the 1D gradient varies. Cycle length and first transfer stay fixed, so step
    // counts and run times can be worked out from that one number.
    testsupport::MakeSamplingMethod(method, firstDimEnd, 2.0f, 1.0f, 0.5f);
}

// Each test gets its own harness. The tests that need a fresh one for every case of a loop use
// plain TEST and build it inside the loop.
class InitCondsPageTest : public ::testing::Test {
protected:
    // Runs while the harness and the user still exist, so boxes that were announced but never
    // shown are reported for the test.
    ~InitCondsPageTest() override { testsupport::ExpectAllDone(user); }

    // Configures the degasser type, puts the section into the method and
    // shows the page in the editor mode given.
    void Show(int mode = 0, const CPumpInitCondsM48& section = Section(), int degasserType = 1) {
        // The type is set before the page appears, because the page fills its degasser list then.
        // Left unconfigured, the page would start its re-check timer instead.
        SetDegasserType(degasserType);
        harness.Method().SetPumpInitConds(section);
        page = new CLumoraM41PumpViewInitConds(mode);
        harness.Show({page});
    }
    // Reads the method, not the page, so edits show up here only after a store.
    const CPumpInitCondsM48& Stored() { return harness.Method().GetPumpInitConds(); }
    bool Modified() { return harness.Document().IsModified(); }
    // A field check refuses the text: its message shows, the store fails,
    // the method stays as it was and the focus stays on the field.
    void ExpectRefused(const std::string& field, const std::string& text,
                       const std::string& message) {
        SCOPED_TRACE(field + " " + text);
        // A copy of the whole method, so the comparison also catches a partial store of some other
        // field.
        const CLumoraM48Method before = harness.Method();
        user.Type(field, text);
        // Announced before the store, which is what raises the box. The refused text stays in the
        // field, so the caller has to type a valid value before it tests the next field.
        user.ExpectBox(message);
        EXPECT_FALSE(harness.Store());
        EXPECT_EQ(harness.Method(), before);
        EXPECT_EQ(win::GetFocus(), user.Find(field));
    }

    pagetest::PageHarness harness;
    // Bound to the harness above, which must therefore be declared first.
    simuser::SimulatedUser& user = harness.User();
    CLumoraM41PumpViewInitConds* page = nullptr;
};

TEST_F(InitCondsPageTest, LoadShowsTheSectionAndAStoreWritesWhatWasEdited) {
    Show();
    EXPECT_EQ(harness.View().GetTabControl().GetItemText(0), "Mobile Phase");
    EXPECT_EQ(user.Text("A"), "Water");
    EXPECT_EQ(user.Text("D"), "Buffer");
    EXPECT_EQ(user.Text(kFlowRamp), "2.50");
    EXPECT_EQ(user.Text(kRunTime), "12.50");
    EXPECT_EQ(user.Text(kHigh), "4000");
    EXPECT_EQ(user.Text(kLow), "100");
    EXPECT_EQ(user.Items(kStroke), (Items{"25µl", "50µl", "100µl", "130µl"}));
    EXPECT_EQ(user.Text(kStroke), "50µl");
    EXPECT_EQ(user.Text(kDegasser), "Normal");

    // Solvent A is left alone on purpose, to show that a store writes the edits without disturbing
    // the other names.
    user.Type("B", "Ethanol");
    user.Type(kFlowRamp, "0.75");
    user.Type(kRunTime, "30");
    user.Type(kHigh, "4500");
    user.Type(kLow, "200");
    user.Choose(kDegasser, "Continuous");
    user.Choose(kStroke, "130µl");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetSolventNameB(), "Ethanol");
    EXPECT_EQ(Stored().GetSolventNameA(), "Water");
    EXPECT_FLOAT_EQ(Stored().GetFlowRamp(), 0.75f);
    EXPECT_FLOAT_EQ(Stored().GetRunTime(), 30.0f);
    EXPECT_EQ(Stored().GetHighPressureLimit(), 4500);
    EXPECT_EQ(Stored().GetLowPressureLimit(), 200);
    // With degasser type 1 the mode is the position in the list: Off 0, Normal 1, Continuous 2.
    EXPECT_EQ(Stored().GetDegasserMode(), 2);
    EXPECT_FLOAT_EQ(Stored().GetStrokeVolume(), 130.0f);
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(page->IsModified());
}

TEST_F(InitCondsPageTest, StoringAnUnchangedPageLeavesTheModifiedFlagAlone) {
    // Done before the page is shown, since mode 2 computes its run time from the method as it
    // loads.
    MakeTwoStepMethod(harness.Method());
    Show(2);
    CSecDimPumpInitConsPage panel;
    // The test owns the panel; the page is only handed its address.
    page->ConfigurePage(&panel, 2);
    // Typing the value that is already there counts as no edit. Likewise 2.5 is the same number as
    // the 2.50 shown, so the comparison is by value and not by text.
    user.Type("C", "Methanol");
    user.Type(kFlowRamp, "2.5");
    ASSERT_TRUE(harness.Store());
    EXPECT_FALSE(Modified());
    EXPECT_FALSE(page->IsModified());
    EXPECT_FALSE(panel.IsModified());
}

TEST_F(InitCondsPageTest, EachEditorModeShowsItsFields) {
    // With the 1D gradient ending at 30 the computed run time is 33.50, clearly apart from the
    // 12.50 in the section, so the run time field tells which source it shows.
    MakeSamplingMethod(harness.Method(), 30.0f);
    Show(0);
    CSecDimPumpInitConsPage panel;
    // kept is the mode the page reports afterwards, which differs from the requested one when that
    // is out of range.
    struct Case {
        int mode;
        int kept;
        bool runTimeEnabled;
        bool solventDelay;
        bool samplingSteps;
        bool panel;
    };
    // In order, so that every change of mode shows and hides again.
    const Case cases[] = {
        {2, 2, false, true, false, true},  {0, 0, true, false, false, false},
        {3, 3, false, true, true, true},   {1, 1, true, false, false, true},
        {7, 0, true, false, false, false}, {-1, 0, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        page->ConfigurePage(&panel, c.mode);
        EXPECT_EQ(page->GetEditorMode(), c.kept);
        // The page keeps the panel in mode 0 as well and merely hides it, so a later mode can show
        // it again.
        EXPECT_EQ(page->GetSecDimPanel(), &panel);
        EXPECT_EQ(user.IsEnabled(kRunTime), c.runTimeEnabled);
        EXPECT_EQ(user.IsVisible(kSolventDelay), c.solventDelay);
        EXPECT_EQ(user.IsVisible("#" + std::to_string(IDC_INITCONDS_SOLVENT_DELAY_LABEL)),
                  c.solventDelay);
        EXPECT_EQ(user.IsVisible(kSamplingSteps), c.samplingSteps);
        EXPECT_EQ(user.IsVisible(kPanelE), c.panel);
        EXPECT_EQ(user.IsVisible(kHigh), true);
        // The run time shows the computed one exactly when it is not typed.
        EXPECT_EQ(user.Text(kRunTime), c.runTimeEnabled ? "12.50" : "33.50");
    }
    EXPECT_EQ(panel.GetWindowRect().left, 0);
    EXPECT_EQ(panel.GetWindowRect().top, CLumoraM41PumpViewInitConds::s_nPanelTop);
}

TEST_F(InitCondsPageTest, WithoutAPanelOrWhenItCannotBeMadeTheModeStillDecides) {
    Show(0);
    // Without a panel, mode 2 still takes the run time out of the user's hands, and a store must
    // get by without a second-pump section.
    page->ConfigurePage(nullptr, 2);
    EXPECT_EQ(page->GetSecDimPanel(), nullptr);
    EXPECT_FALSE(user.IsEnabled(kRunTime));
    ASSERT_TRUE(harness.Store());

    // The panel goes only into a page captioned "Mobile Phase": when it
    // cannot be made, the call stops before the mode fields.
    page->SetCaption("Elsewhere");
    CSecDimPumpInitConsPage panel;
    page->ConfigurePage(&panel, 0);
    EXPECT_FALSE(panel.HasWindow());
    EXPECT_EQ(page->GetSecDimPanel(), nullptr);
    // Mode 0 was asked for but 2 remains. The disabled run time confirms it, because mode 0 would
    // have enabled it.
    EXPECT_EQ(page->GetEditorMode(), 2);
    EXPECT_FALSE(user.IsEnabled(kRunTime));
}

TEST(InitCondsPage, TheDegasserListFollowsTheConfiguredType) {
    // storedMode is the mode in the method before the page loads, and typeAfter shows that loading
    // does not alter the configured type, not even 7.
    struct Case {
        int type;
        int storedMode;
        Items items;
        bool enabled;
        const char* shown;
        int typeAfter;
    };
    // The same stored mode reads differently by type: mode 1 is On for type 2 but Normal for type
    // 1. Types 0 and 7 offer no choice, so the list is empty and disabled.
    const Case cases[] = {
        {1, 2, {"Off", "Normal", "Continuous"}, true, "Continuous", 1},
        {2, 1, {"Off", "On"}, true, "On", 2},
        {0, 1, {}, false, "", 0},
        {7, 1, {}, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        pagetest::PageHarness harness;
        // Set after the harness is made, since a new harness starts from a fresh configuration
        // without a degasser type.
        SetDegasserType(c.type);
        CPumpInitCondsM48 section = Section();
        section.SetDegasserMode(c.storedMode);
        harness.Method().SetPumpInitConds(section);
        auto* page = new CLumoraM41PumpViewInitConds;
        harness.Show({page});
        auto& user = harness.User();
        EXPECT_EQ(user.Items(kDegasser), c.items);
        EXPECT_EQ(user.IsEnabled(kDegasser), c.enabled);
        EXPECT_EQ(user.Text(kDegasser), c.shown);
        EXPECT_EQ(GetDegasserType(), c.typeAfter);
        // A type of 0 that was set is an answer too. Only a type that was never configured starts
        // the timer.
        EXPECT_FALSE(win::HasTimer(page->m_hWnd, CLumoraM41PumpViewInitConds::s_nDegasserTimerId));
        // A disabled list keeps the method's mode.
        ASSERT_TRUE(harness.Store());
        // With the list empty there is no selection to read, so a store must not turn the stored
        // mode 1 into something else.
        EXPECT_EQ(harness.Method().GetPumpInitConds().GetDegasserMode(), c.storedMode);
        EXPECT_FALSE(harness.Document().IsModified());
        if (c.enabled) {
            user.Choose(kDegasser, "Off");
            ASSERT_TRUE(harness.Store());
            EXPECT_EQ(harness.Method().GetPumpInitConds().GetDegasserMode(), 0);
        }
        // There is no fixture destructor here to check the user, so each pass of the loop checks
        // for itself.
        EXPECT_TRUE(user.Failures().empty());
    }
}

TEST(InitCondsPage, AnUnconfiguredDegasserIsCheckedOnceMoreAfterFiveSeconds) {
    // Each pass starts out unconfigured; the two differ only in whether a type turns up before the
    // timer fires.
    for (const bool configuredMeanwhile : {true, false}) {
        SCOPED_TRACE(configuredMeanwhile ? "configured meanwhile" : "still unconfigured");
        pagetest::PageHarness harness; // a fresh configuration: no degasser type yet
        CPumpInitCondsM48 section = Section();
        section.SetDegasserMode(2);
        harness.Method().SetPumpInitConds(section);
        auto* page = new CLumoraM41PumpViewInitConds;
        harness.Show({page});
        auto& user = harness.User();
        const unsigned timer = CLumoraM41PumpViewInitConds::s_nDegasserTimerId;
        // The page waits with an empty, disabled list until the second look.
        EXPECT_TRUE(win::HasTimer(page->m_hWnd, timer));
        EXPECT_FALSE(user.IsEnabled(kDegasser));
        EXPECT_EQ(user.Items(kDegasser), Items{});

        if (configuredMeanwhile) {
            SetDegasserType(1);
        }
        // 4999 ms is one short of the delay, so nothing may change yet; the next millisecond makes
        // it 5000 and fires the timer.
        win::AdvanceClock(4999);
        EXPECT_FALSE(user.IsEnabled(kDegasser));
        win::AdvanceClock(1);
        // The timer is removed whatever the second look finds, so there is no third.
        EXPECT_FALSE(win::HasTimer(page->m_hWnd, timer));
        EXPECT_EQ(user.IsEnabled(kDegasser), configuredMeanwhile);
        if (configuredMeanwhile) {
            EXPECT_EQ(user.Items(kDegasser), (Items{"Off", "Normal", "Continuous"}));
            // The list is filled late, yet it selects the stored mode 2 just as a normal load
            // would.
            EXPECT_EQ(user.Text(kDegasser), "Continuous");
        } else {
            EXPECT_EQ(user.Items(kDegasser), Items{});
            EXPECT_EQ(GetDegasserType(), 0);
        }

        // It never fires twice.
        SetDegasserType(2);
        win::AdvanceClock(60000);
        EXPECT_EQ(user.Items(kDegasser).size(), configuredMeanwhile ? 3u : 0u);
        EXPECT_TRUE(user.Failures().empty());
    }
}

TEST(InitCondsPage, StrokeVolumesAndListPositionsMapBothWays) {
    struct Case {
        float volume;
        int selection;
    };
    // Only the four exact volumes have a position of their own. Anything else goes to position 0,
    // also 75, which lies between two of them, and 131, just past the largest.
    for (const Case c : {Case{25.0f, 0}, Case{50.0f, 1}, Case{100.0f, 2}, Case{130.0f, 3},
                         Case{75.0f, 0}, Case{0.0f, 0}, Case{131.0f, 0}}) {
        EXPECT_EQ(CLumoraM41PumpViewInitConds::StrokeToSelection(c.volume), c.selection)
            << c.volume;
    }
    // Position -1, which a list without a selection reports, and 4, one past the end, both give
    // the first volume, 25.
    for (const Case c : {Case{25.0f, 0}, Case{50.0f, 1}, Case{100.0f, 2}, Case{130.0f, 3},
                         Case{25.0f, -1}, Case{25.0f, 4}}) {
        EXPECT_EQ(CLumoraM41PumpViewInitConds::SelectionToStroke(c.selection), c.volume)
            << c.selection;
    }
}

TEST_F(InitCondsPageTest, AStoredStrokeVolumeOfNoneOfTheFourIsKeptAsTheListShowsIt) {
    CPumpInitCondsM48 section = Section();
    // 75 matches no list item, so the page shows the first one, 25µl.
    section.SetStrokeVolume(75.0f);
    Show(0, section);
    EXPECT_EQ(user.Text(kStroke), "25µl");
    ASSERT_TRUE(harness.Store());
    // Storing writes what the list shows: 75 becomes 25 and the document is modified although the
    // user edited nothing.
    EXPECT_FLOAT_EQ(Stored().GetStrokeVolume(), 25.0f);
    EXPECT_TRUE(Modified());
    user.Choose(kStroke, "130µl");
    ASSERT_TRUE(harness.Store());
    EXPECT_FLOAT_EQ(Stored().GetStrokeVolume(), 130.0f);
    harness.Load();
    EXPECT_EQ(user.Text(kStroke), "130µl");
}

TEST_F(InitCondsPageTest, FlowRampRunTimeAndLimitsAreCheckedAtTheirBounds) {
    Show();
    const std::string rampRange = "Enter a number from 0.01 to 30.";
    const std::string runTimeRange = "Enter a number from 0 to 999.99.";
    ExpectRefused(kFlowRamp, "0.00", rampRange);
    ExpectRefused(kFlowRamp, "30.01", rampRange);
    ExpectRefused(kFlowRamp, "fast", "Enter a number.");
    // Replaces the refused text with a valid value. Otherwise the next store would stop at the
    // flow ramp again and never reach the run time check.
    user.Type(kFlowRamp, "1");
    ExpectRefused(kRunTime, "1000", runTimeRange);
    ExpectRefused(kRunTime, "-0.01", runTimeRange);
    user.Type(kRunTime, "1");
    ExpectRefused(kHigh, "5001", kPressureRange);
    ExpectRefused(kHigh, "", "Enter a whole number.");
    user.Type(kHigh, "1");
    ExpectRefused(kLow, "5001", kPressureRange);
    user.Type(kLow, "1");

    // shown is the text after a store and a reload, so it has the page's formatting: 30 comes back
    // as 30.00, while the limits stay whole numbers.
    struct Accepted {
        const char* field;
        const char* text;
        const char* shown;
    };
    // The order matters for the checks after the loop: high ends at 0 and low at 5000, and every
    // field keeps the last value it was given here.
    for (const Accepted a :
         {Accepted{kFlowRamp, "0.01", "0.01"}, Accepted{kFlowRamp, "30", "30.00"},
          Accepted{kRunTime, "0", "0.00"}, Accepted{kRunTime, "999.99", "999.99"},
          Accepted{kHigh, "5000", "5000"}, Accepted{kHigh, "0", "0"},
          Accepted{kLow, "5000", "5000"}}) {
        SCOPED_TRACE(std::string(a.field) + " " + a.text);
        user.Type(a.field, a.text);
        ASSERT_TRUE(harness.Store());
        harness.Load();
        EXPECT_EQ(user.Text(a.field), a.shown);
    }
    // The limits are not compared with each other: low 5000 above high 0.
    EXPECT_EQ(Stored().GetHighPressureLimit(), 0);
    EXPECT_EQ(Stored().GetLowPressureLimit(), 5000);
    EXPECT_FLOAT_EQ(Stored().GetFlowRamp(), 30.0f);
    EXPECT_FLOAT_EQ(Stored().GetRunTime(), 999.99f);
}

TEST_F(InitCondsPageTest, AStoreKeepsTheInitialFlowAndCompositionTheGradientPageSetMeanwhile) {
    // This test shows two pages and so cannot use Show(); it sets up the degasser type and the
    // section itself.
    SetDegasserType(1);
    CPumpGradient gradient;
    gradient.SetGradientTable(
        testsupport::GradientTableOf({GradientEntry(0.0f, 0.0f), GradientEntry(5.0f, 50.0f)}));
    harness.Method().SetPumpGradient(gradient);
    harness.Method().SetPumpInitConds(Section());
    page = new CLumoraM41PumpViewInitConds;
    harness.Show({page, new CLumoraM41PumpViewGradient});
    // These edits stay in the fields, unstored, while the other page changes the same section of
    // the method.
    user.Type(kFlowRamp, "4");
    user.Type(kRunTime, "20");

    // The gradient page, shown while this page still holds what it loaded,
    // replaces its entry at time 0.0, which sets the initial conditions.
    ASSERT_TRUE(harness.View().ShowPage(1));
    harness.Look();
    user.Type("Time (mins)", "0");
    user.Type("B%", "40");
    user.Type("C%", "0");
    user.Type("D%", "10");
    user.Type("Flow (mL/min)", "2.5");
    user.Click("ADD");
    ASSERT_FLOAT_EQ(Stored().GetInitialB(), 40.0f);

    // Stores this page directly, as the gradient page is now the active one. Writing back the
    // whole section as it was loaded would undo the flow and composition just set, so only the
    // fields edited on this page may be written.
    ASSERT_TRUE(page->StorePage());
    EXPECT_FLOAT_EQ(Stored().GetFlowRamp(), 4.0f);
    EXPECT_FLOAT_EQ(Stored().GetRunTime(), 20.0f);
    EXPECT_FLOAT_EQ(Stored().GetInitialFlow(), 2.5f);
    // The composition comes from the entry added on the gradient page: 100 - 40 - 0 - 10 = 50.
    EXPECT_FLOAT_EQ(Stored().GetInitialA(), 50.0f);
    EXPECT_FLOAT_EQ(Stored().GetInitialB(), 40.0f);
    EXPECT_FLOAT_EQ(Stored().GetInitialD(), 10.0f);
    EXPECT_EQ(Stored().GetSolventBInUse(), 1);
    EXPECT_EQ(Stored().GetSolventCInUse(), 0);
    EXPECT_EQ(Stored().GetSolventDInUse(), 1);
}

TEST_F(InitCondsPageTest, AStepMethodShowsItsRunTimeAndSolventDelayAndNeverStoresTheRunTime) {
    // The solvent delay of 6.0 expected below holds with the salt-divert valve present, so it is
    // configured before the page loads.
    SetAuxValvePresent(2, true);
    MakeTwoStepMethod(harness.Method());
    Show(2);
    EXPECT_FALSE(user.IsEnabled(kRunTime));
    EXPECT_EQ(user.Text(kRunTime), "15.00");
    EXPECT_EQ(user.Text(kSolventDelay), "6.00");
    EXPECT_FALSE(user.IsVisible(kSamplingSteps));
    EXPECT_FLOAT_EQ(page->GetComputedRunTime(), 15.0f);
    EXPECT_FLOAT_EQ(page->GetSolventDelay(), 6.0f);

    user.Type("A", "Water 2");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetSolventNameA(), "Water 2");
    // The field shows the computed 15.00, yet the method keeps the 12.5 it came with; a computed
    // run time is for display only.
    EXPECT_FLOAT_EQ(Stored().GetRunTime(), 12.5f);

    // Nor is the run time this page loaded put back over one written since.
    CLumoraM48Method method = harness.Method();
    CPumpInitCondsM48 section = method.GetPumpInitConds();
    section.SetRunTime(45.0f);
    method.SetPumpInitConds(section);
    // Replaces the method without a load, so the page still holds 12.5 from before. The store that
    // follows must write the new name and leave 45 alone.
    harness.Data().SetMethod(method);
    user.Type("A", "Water 3");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetSolventNameA(), "Water 3");
    EXPECT_FLOAT_EQ(Stored().GetRunTime(), 45.0f);
    EXPECT_EQ(user.Text(kRunTime), "15.00");

    // A method the expansion cannot be made from shows no values.
    CLumoraM48Method broken = harness.Method();
    // An empty 1D gradient leaves nothing to expand. The fields go blank instead of keeping the
    // 15.00 and 6.00 of the last load.
    broken.GetMultiDimMethod()->SetFirstDimGradient(CGradientTable());
    harness.Data().SetMethod(broken);
    harness.Load();
    EXPECT_EQ(user.Text(kRunTime), "");
    EXPECT_EQ(user.Text(kSolventDelay), "");
}

TEST_F(InitCondsPageTest, ASamplingMethodShowsItsStepsAndSaysWhenTheMaximumIsReached) {
    MakeSamplingMethod(harness.Method(), 30.0f);
    Show(3);
    struct Case {
        float firstDimEnd;
        const char* label;
        const char* steps;
        const char* runTime;
    };
    // Steps: ceiling((end - 3.5) / 2.5) + 1, at most 50; the run time is
    // the later of the last cycle's end and the 1D gradient's end.
    const Case cases[] = {
        {30.0f, kSamplingSteps, "12", "33.50"},   {126.0f, kMaxSteps, "50", "128.50"},
        {123.0f, kSamplingSteps, "49", "126.00"}, {151.0f, kMaxSteps, "50", "151.00"},
        {10.0f, kSamplingSteps, "4", "13.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstDimEnd);
        CLumoraM48Method method = harness.Method();
        MakeSamplingMethod(method, c.firstDimEnd);
        harness.Data().SetMethod(method);
        harness.Load();
        // Compares pointers, not text. That works because the cases use these same two constants;
        // a literal written into the table could compare unequal.
        const char* other = c.label == kMaxSteps ? kSamplingSteps : kMaxSteps;
        EXPECT_TRUE(user.IsVisible(c.label));
        EXPECT_FALSE(user.Exists(other));
        EXPECT_EQ(user.Text(c.label), c.steps);
        EXPECT_EQ(user.Text(kRunTime), c.runTime);
        // The delay is the same in every case, as it does not depend on where the 1D gradient
        // ends.
        EXPECT_EQ(user.Text(kSolventDelay), "4.00");
    }
    // The value left by the last case, whose gradient ends at 10: ceiling(6.5 / 2.5) + 1 = 4.
    EXPECT_EQ(page->GetSamplingSteps(), 4);
    ASSERT_TRUE(harness.Store());
    EXPECT_FLOAT_EQ(Stored().GetRunTime(), 12.5f);
}

TEST_F(InitCondsPageTest, ThePanelShowsTheSecondPumpAndItsEditsReachTheMethod) {
    // Edited as a copy and set back, ahead of MakeTwoStepMethod, which leaves this section as it
    // is.
    CSecDimPumpInitCons secDim = harness.Method().GetMultiDimMethod()->GetSecDimPumpInitCons();
    secDim.SetSolventNameE("Water E");
    secDim.SetHighPressureLimit(3000);
    harness.Method().GetMultiDimMethod()->SetSecDimPumpInitCons(secDim);
    MakeTwoStepMethod(harness.Method());
    Show(2);
    CSecDimPumpInitConsPage panel;
    // The page has already loaded by now, so attaching the panel must itself fill it from the
    // method.
    page->ConfigurePage(&panel, 2);
    // The method's values at once, not the panel's own defaults.
    EXPECT_EQ(user.Text(kPanelE), "Water E");
    EXPECT_EQ(user.Text(kPanelHigh), "3000");
    ASSERT_TRUE(harness.Store());
    EXPECT_FALSE(Modified());

    // Either limit: 5001 is refused, with nothing stored, this page's own
    // edits neither; 5000 is accepted.
    user.Type("B", "Ethanol");
    ExpectRefused(kPanelHigh, "5001", kPressureRange);
    // Clears the first refusal, so the next store gets as far as the low limit.
    user.Type(kPanelHigh, "5000");
    ExpectRefused(kPanelLow, "5001", kPressureRange);
    user.Type(kPanelLow, "5000");
    user.Type(kPanelE, "Buffer E");
    ASSERT_TRUE(harness.Store());
    // Fetched after the store, so the checks read the section as it is now in the method.
    const CSecDimPumpInitCons& stored =
        harness.Method().GetMultiDimMethod()->GetSecDimPumpInitCons();
    EXPECT_EQ(stored.GetSolventNameE(), "Buffer E");
    EXPECT_EQ(stored.GetHighPressureLimit(), 5000);
    EXPECT_EQ(stored.GetLowPressureLimit(), 5000);
    EXPECT_EQ(Stored().GetSolventNameB(), "Ethanol");
    EXPECT_TRUE(Modified());

    // A load brings the method's values back into the panel.
    CLumoraM48Method method = harness.Method();
    // Starts from the stored section, so only solvent F differs when the method is put back and
    // loaded.
    CSecDimPumpInitCons changed = stored;
    changed.SetSolventNameF("Salt F");
    method.GetMultiDimMethod()->SetSecDimPumpInitCons(changed);
    harness.Data().SetMethod(method);
    harness.Load();
    EXPECT_EQ(user.Text("#" + std::to_string(IDC_SECDIM_SOLVENT_F)), "Salt F");
}

} // namespace
