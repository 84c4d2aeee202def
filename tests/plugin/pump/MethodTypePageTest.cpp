// The method type page, driven as a person would: the type buttons, the
// parameter panel of each type inside the "Parameters" group, the panels'
// checks and defaults, and what the page stores into the method.
#include "plugin/pump/CLumoraM41PumpViewMethodType.h"
#include "plugin/pump/MethodTypeResource.h"
#include "plugin/pump/SharedValidators.h"

#include "tests/plugin/support/PageHarness.h"
#include "tests/support/ExpectAllDone.h"

#include "platform/afx/DataExchange.h"
#include "platform/text/NumberText.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the page through a simulated user: a test shows a section, clicks or types, and then
// compares the screen, the page's working copy and the method after a store. The fixture owns the
// harness and builds a new one at each Show, so a test has to call Show before it uses User, Store
// or Stored. An expected message is announced with ExpectBox before the action that raises it.
// Finish checks for leftovers between two Shows and again when the fixture is destroyed.
const std::vector<std::string> s_buttons = {"Normal", "Wet Prime", "Wash Needle", "Refresh Syringe",
                                            "System Preparation"};

// Takes the bounds as floats and formats them with text::FormatFloat, so a case can name the same
// limits the panel enforces, such as 0.0f and 999.99f, while the wording stays with the framework.
std::string RangeMessage(float low, float high) {
    return afx::NumberRangeMessage(text::FormatFloat(low), text::FormatFloat(high));
}

// Each Show puts the page, for a method with that section, into a fresh
// harness; the person's leftovers (boxes not shown, failures) of the one
// before are reported first.
class MethodTypePageTest : public ::testing::Test {
protected:
    // The last harness of a test has no later Show to check it, so the destructor does; gtest
    // still counts failures reported there.
    ~MethodTypePageTest() override { Finish(); }

    void Show(const CPumpMethodType& section) {
        Finish();
        m_harness = std::make_unique<pagetest::PageHarness>();
        // The section goes into the method before the page is shown, so the first panel the person
        // sees already belongs to it.
        m_harness->Method().SetPumpMethodType(section);
        // The fixture keeps a plain pointer and does not delete the page. The page is handed to
        // the harness, and the pointer is good only until the next Show.
        m_page = new CLumoraM41PumpViewMethodType;
        m_harness->Show({m_page});
    }
    // Values other than the type keep the defaults of CPumpMethodType. Some tests count on that,
    // for example on a stored solvent B of 0 after a refused store.
    void Show(MethodType type) {
        CPumpMethodType section;
        section.SetType(type);
        Show(section);
    }

    pagetest::PageHarness& Harness() { return *m_harness; }
    simuser::SimulatedUser& User() { return m_harness->User(); }
    // False means that the page refused a value; the tests then expect the method and the
    // document's modified flag to be as before.
    bool Store() { return m_harness->Store(); }
    const CPumpMethodType& Stored() { return m_harness->Method().GetPumpMethodType(); }
    bool DocumentModified() { return m_harness->Document().IsModified(); }
    // The captions of the type buttons that are checked.
    std::vector<std::string> Checked() {
        std::vector<std::string> checked;
        // Goes through all the captions instead of stopping at the first hit, so two buttons
        // checked at once would make the comparison fail. An empty result means that no button is
        // selected.
        for (const std::string& button : s_buttons) {
            if (User().IsChecked(button)) {
                checked.push_back(button);
            }
        }
        return checked;
    }

    CLumoraM41PumpViewMethodType* m_page = nullptr;

private:
    void Finish() {
        // The first Show of a test comes here with nothing to check yet.
        if (m_harness == nullptr) {
            return;
        }
        // The simulated user belongs to the harness, so its leftovers must be read before the
        // reset below.
        testsupport::ExpectAllDone(User());
        m_page = nullptr;
        m_harness.reset();
    }

    std::unique_ptr<pagetest::PageHarness> m_harness;
};

TEST_F(MethodTypePageTest, ShowsThePanelOfTheMethodsTypeInTheParametersGroup) {
    struct Case {
        MethodType type;
        std::string panelTarget; // a control only that panel has
        std::vector<std::string> checked;
    };
    const Case cases[] = {
        {METHOD_NORMAL, "#" + std::to_string(IDC_RUNTYPE_TEXT), {"Normal"}},
        {METHOD_WET_PRIME, "Flow (mL/min)", {"Wet Prime"}},
        {METHOD_WASH_NEEDLE, "Wash Cycles", {"Wash Needle"}},
        {METHOD_REFRESH_SYRINGE, "Strokes", {"Refresh Syringe"}},
        {METHOD_SYSTEM_PREPARATION, "Solvent Change", {"System Preparation"}},
        // No button for these two: the time panel, nothing selected.
        {METHOD_EQUILIBRATE, "Time (mins)", {}},
        {METHOD_CONDITION_COLUMN, "Time (mins)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MethodTypeToString(c.type));
        Show(c.type);
        EXPECT_EQ(m_page->GetCaption(), "Method Type");
        EXPECT_TRUE(User().IsVisible("Parameters"));
        EXPECT_TRUE(User().IsVisible(c.panelTarget));
        // The panels of other types must not exist at all, hidden or not. Wet prime is the one
        // panel with a flow field, so it is asked for "Strokes" and the others for the flow.
        EXPECT_FALSE(User().Exists(c.type == METHOD_WET_PRIME ? "Strokes" : "Flow (mL/min)"));
        EXPECT_EQ(Checked(), c.checked);
        // The index is the type's enum value, also for the two types without a button, so it can't
        // be used as a position in s_buttons.
        EXPECT_EQ(m_page->GetTypeIndex(), static_cast<int>(c.type));
        // Ends the test if there is no panel, because the lines below use the pointer.
        ASSERT_NE(m_page->GetTypeDialog(), nullptr);
        const win::Rect rect = m_page->GetTypeDialog()->GetWindowRect();
        // Each panel is expected at the same corner, whichever type is shown.
        EXPECT_EQ(rect.left, 235);
        EXPECT_EQ(rect.top, 30);
        EXPECT_TRUE(win::HasStyle(m_page->GetTypeDialog()->m_hWnd, win::WS_CHILD));
    }
}

TEST_F(MethodTypePageTest, PanelsShowTheSectionsValuesWithTheirDecimals) {
    CPumpMethodType section;
    section.SetType(METHOD_WET_PRIME);
    section.SetTime(12.5f);
    section.SetFlow(0.25f);
    section.SetB(10.0f);
    section.SetC(20.5f);
    section.SetD(30.0f);
    Show(section);
    // The number of decimals belongs to the field and the panel: here the time has two, the flow
    // three and the solvents one, while the time panel of condition column shows its time with
    // one.
    EXPECT_EQ(User().Text("Time (mins)"), "12.50");
    EXPECT_EQ(User().Text("Flow (mL/min)"), "0.250");
    // Solvent A is not set in the section but is the rest up to 100: 100 - (10.0 + 20.5 + 30.0) =
    // 39.5.
    EXPECT_EQ(User().Text("Solvent A %"), "39.5");
    EXPECT_EQ(User().Text("Solvent B %"), "10.0");
    EXPECT_EQ(User().Text("Solvent C %"), "20.5");
    EXPECT_EQ(User().Text("Solvent D %"), "30.0");
    EXPECT_FALSE(User().Type("Solvent A %", "5")); // shown only
    // The refused typing counts as a failure of the simulated user; left there, it would be
    // reported when the fixture is destroyed.
    User().ClearFailures();
}

TEST_F(MethodTypePageTest, ClickingWashNeedleOnANormalMethodShowsItsDefaults) {
    CPumpMethodType section;
    // These four values all differ from the wash needle defaults, so the texts after the click can
    // only come from the defaults and not from the section.
    section.SetReplacementVolume(100.0f);
    section.SetCount(9);
    section.SetTime(44.0f);
    section.SetNeedleExteriorTime(3.0f);
    Show(section);
    EXPECT_TRUE(User().Click("Wash Needle"));
    EXPECT_EQ(User().Text("Replacement volume of degassed solvent (µL)"), "600");
    EXPECT_EQ(User().Text("Wash Cycles"), "1");
    EXPECT_EQ(User().Text("Inject Port (sec)"), "6");
    EXPECT_EQ(User().Text("Needle Exterior (sec)"), "15");
    EXPECT_FALSE(User().Exists("#" + std::to_string(IDC_RUNTYPE_TEXT)));
    EXPECT_EQ(Checked(), std::vector<std::string>{"Wash Needle"});

    EXPECT_TRUE(Store());
    EXPECT_EQ(Stored().GetType(), METHOD_WASH_NEEDLE);
    EXPECT_EQ(Stored().GetReplacementVolume(), 600.0f);
    EXPECT_EQ(Stored().GetCount(), 1);
    // The inject port seconds are kept in the section's time, the same value that other panels
    // show as minutes. That is why choosing a type has to set it anew.
    EXPECT_EQ(Stored().GetTime(), 6.0f);
    EXPECT_EQ(Stored().GetNeedleExteriorTime(), 15.0f);
    EXPECT_TRUE(m_page->IsModified());
    EXPECT_TRUE(DocumentModified());
}

TEST_F(MethodTypePageTest, ClickingTheSelectedWetPrimeAgainResetsItsParameters) {
    Show(METHOD_WET_PRIME);
    User().Type("Time (mins)", "5");
    User().Type("Flow (mL/min)", "2.5");
    User().Type("Solvent B %", "10");
    User().Type("Solvent C %", "20");
    User().Type("Solvent D %", "30");
    // The button is checked already, yet the click still counts as choosing the type: the typed 5,
    // 2.5, 10, 20 and 30 give way to the defaults, and solvent A goes back to 100 - 0 = 100.0.
    EXPECT_TRUE(User().Click("Wet Prime"));
    EXPECT_EQ(User().Text("Time (mins)"), "1.00");
    EXPECT_EQ(User().Text("Flow (mL/min)"), "1.000");
    EXPECT_EQ(User().Text("Solvent B %"), "0.0");
    EXPECT_EQ(User().Text("Solvent C %"), "0.0");
    EXPECT_EQ(User().Text("Solvent D %"), "0.0");
    EXPECT_EQ(User().Text("Solvent A %"), "100.0");
    EXPECT_EQ(Checked(), std::vector<std::string>{"Wet Prime"});
}

TEST_F(MethodTypePageTest, ARefusedWetPrimeFlowKeepsWetPrimeWhichThenTakesItsDefaults) {
    Show(METHOD_WET_PRIME);
    User().Type("Time (mins)", "7");
    // 0.005 is neither 0 nor at least 0.01, so it falls in the gap between the two allowed ranges.
    User().Type("Flow (mL/min)", "0.005");
    User().ExpectBox("The number must be 0.00 or between 0.01 and 10.00");
    // Choosing another type first reads the current panel. The bad flow stops the change there,
    // before the refresh syringe panel is made.
    User().Click("Refresh Syringe");
    // Shows that the message came with the click and not at some later step.
    EXPECT_EQ(User().PendingBoxes(), 0u);
    EXPECT_EQ(Checked(), std::vector<std::string>{"Wet Prime"});
    EXPECT_FALSE(User().Exists("Strokes"));
    // The working copy and the index must stay with the button; if one of them moved on, the next
    // store would take the values of a panel that is not shown.
    EXPECT_EQ(m_page->GetWorkingMethodType().GetType(), METHOD_WET_PRIME);
    EXPECT_EQ(m_page->GetTypeIndex(), METHOD_WET_PRIME);
    EXPECT_EQ(User().Text("Flow (mL/min)"), "1.000");
    // The typed 7 was a valid time, but the refusal resets the whole panel and not just the field
    // at fault.
    EXPECT_EQ(User().Text("Time (mins)"), "1.00");
    EXPECT_EQ(win::GetFocus(), User().Find("Flow (mL/min)"));

    // With a valid flow the change goes through.
    EXPECT_TRUE(User().Click("Refresh Syringe"));
    EXPECT_EQ(Checked(), std::vector<std::string>{"Refresh Syringe"});
    EXPECT_EQ(User().Text("Strokes"), "6");
    EXPECT_EQ(User().Text("Replacement volume of degassed solvent (µL)"), "600");
}

TEST_F(MethodTypePageTest, WetPrimeFlowTakesNoFlowOrTheFlowRange) {
    struct Case {
        const char* typed;
        bool accepted;
    };
    // Both ends of the range, 0.01 and 10, are accepted, and 0 stands by itself as no flow. The
    // refused values lie just outside or are negative.
    const Case cases[] = {{"0", true},      {"0.01", true},    {"10", true},
                          {"0.005", false}, {"10.001", false}, {"-1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Show(METHOD_WET_PRIME);
        User().Type("Flow (mL/min)", c.typed);
        if (!c.accepted) {
            // Announced for refused values only, since an expected box that does not come is
            // reported as a leftover.
            User().ExpectBox(TwoRangesMessage(0.0f, 0.0f, 0.01f, 10.0f));
        }
        EXPECT_EQ(Store(), c.accepted);
        if (c.accepted) {
            // The typed text is parsed to a float in the test too, so an exact comparison works
            // even for 0.01, which has no exact binary form.
            EXPECT_EQ(Stored().GetFlow(), text::ParseFloat(c.typed).value());
        } else {
            EXPECT_EQ(win::GetFocus(), User().Find("Flow (mL/min)"));
            EXPECT_EQ(Stored().GetFlow(), CPumpMethodType().GetFlow());
        }
    }
}

TEST_F(MethodTypePageTest, WetPrimeCompositionIsCheckedAndSolventAFollowsIt) {
    Show(METHOD_WET_PRIME);
    User().Type("Solvent B %", "60");
    User().Type("Solvent C %", "30");
    User().Type("Solvent D %", "20");
    // Solvent A is worked out when a field is left, so the focus has to move before its text is
    // read.
    User().Leave("Solvent D %");
    // 60 + 30 + 20 = 110 would leave -10 for solvent A.
    EXPECT_EQ(User().Text("Solvent A %"), "0.0"); // negative shows as 0.0
    User().ExpectBox(kCompositionSumMessage);
    EXPECT_FALSE(Store());
    // The 60 typed for solvent B is in range by itself, but a refused sum stores none of the
    // panel's values.
    EXPECT_EQ(Stored().GetB(), 0.0f);
    EXPECT_FALSE(DocumentModified());

    User().Type("Solvent D %", "10");
    User().Leave("Solvent D %");
    // 60 + 30 + 10 is exactly 100, which is allowed and leaves nothing for solvent A.
    EXPECT_EQ(User().Text("Solvent A %"), "0.0");
    EXPECT_TRUE(Store());
    EXPECT_EQ(Stored().GetType(), METHOD_WET_PRIME);
    EXPECT_EQ(Stored().GetB(), 60.0f);
    EXPECT_EQ(Stored().GetC(), 30.0f);
    EXPECT_EQ(Stored().GetD(), 10.0f);

    User().Type("Solvent C %", "20.04"); // one decimal
    User().Leave("Solvent C %");
    // The 20.04 counts as 20.0, so 100 - (60 + 20 + 10) leaves 10.0.
    EXPECT_EQ(User().Text("Solvent A %"), "10.0");
    User().Type("Solvent B %", "101");
    // The sum would be 101 + 20 + 10 = 131 and wrong too, but the range of the single field is
    // what gets reported.
    User().ExpectBox(RangeMessage(0.0f, 100.0f));
    EXPECT_FALSE(Store());
    EXPECT_EQ(win::GetFocus(), User().Find("Solvent B %"));
}

TEST_F(MethodTypePageTest, ATextThatIsNoNumberLeavesSolventAAsItWas) {
    Show(METHOD_WET_PRIME);
    User().Type("Solvent B %", "25");
    User().Leave("Solvent B %");
    EXPECT_EQ(User().Text("Solvent A %"), "75.0");
    User().Type("Solvent C %", "abc");
    User().ExpectBox(afx::NumberExpectedMessage()); // once, though the focus moves back
    // Leaving the field reads it, which fails on "abc" and puts the focus back into it.
    User().Leave("Solvent C %");
    EXPECT_EQ(User().Text("Solvent A %"), "75.0");
    EXPECT_EQ(win::GetFocus(), User().Find("Solvent C %"));
    // The working copy follows each field that is left, without a store. It holds the 25 from
    // before, and the failed reading has not touched solvent C.
    EXPECT_EQ(m_page->GetWorkingMethodType().GetB(), 25.0f);
    EXPECT_EQ(m_page->GetWorkingMethodType().GetC(), 0.0f);
}

TEST_F(MethodTypePageTest, TheTimePanelOfConditionColumnChecksAndTakesItsDefault) {
    CPumpMethodType section;
    section.SetType(METHOD_CONDITION_COLUMN);
    section.SetTime(45.0f);
    Show(section);
    EXPECT_EQ(User().Text("Time (mins)"), "45.0");
    User().Type("Time (mins)", "90.1");
    User().ExpectBox(RangeMessage(0.0f, 90.0f));
    // 90.1 is over the limit of 90, so the click changes no type. The panel stays on condition
    // column and takes its default time of 1.0 instead.
    User().Click("Normal");
    EXPECT_EQ(Checked(), std::vector<std::string>{}); // no button for it
    EXPECT_EQ(m_page->GetWorkingMethodType().GetType(), METHOD_CONDITION_COLUMN);
    EXPECT_EQ(User().Text("Time (mins)"), "1.0");

    // The upper limit itself is allowed.
    User().Type("Time (mins)", "90");
    EXPECT_TRUE(Store());
    EXPECT_EQ(Stored().GetType(), METHOD_CONDITION_COLUMN);
    EXPECT_EQ(Stored().GetTime(), 90.0f);

    EXPECT_TRUE(User().Click("Normal"));
    EXPECT_EQ(User().Text("#" + std::to_string(IDC_RUNTYPE_TEXT)), "Method Parameters");
    EXPECT_TRUE(Store());
    EXPECT_EQ(Stored().GetType(), METHOD_NORMAL);
    EXPECT_EQ(Stored().GetTime(), 90.0f); // other routines' values stay
}

TEST_F(MethodTypePageTest, CountsAndVolumesAreCheckedWhenStored) {
    struct Case {
        MethodType type;
        const char* field;
        const char* typed;
        std::string message;
    };
    // Each value lies just past a limit of its field. The other fields keep what Show gave them,
    // so only the named field can raise the message.
    const Case cases[] = {
        {METHOD_REFRESH_SYRINGE, "Strokes", "0", afx::IntegerRangeMessage(1, 99)},
        {METHOD_REFRESH_SYRINGE, "Strokes", "100", afx::IntegerRangeMessage(1, 99)},
        {METHOD_REFRESH_SYRINGE, "Replacement volume of degassed solvent (µL)", "10000",
         RangeMessage(0.0f, 9999.0f)},
        {METHOD_WASH_NEEDLE, "Wash Cycles", "0", afx::IntegerRangeMessage(1, 99)},
        {METHOD_WASH_NEEDLE, "Inject Port (sec)", "-1", RangeMessage(0.0f, 9999.0f)},
        {METHOD_WASH_NEEDLE, "Needle Exterior (sec)", "10000", RangeMessage(0.0f, 9999.0f)},
        {METHOD_WET_PRIME, "Time (mins)", "1000", RangeMessage(0.0f, 999.99f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        Show(c.type);
        // Clears the flag so that the check after the refused store speaks of that store alone.
        Harness().Document().SetModifiedFlag(false);
        User().Type(c.field, c.typed);
        User().ExpectBox(c.message);
        EXPECT_FALSE(Store());
        EXPECT_EQ(win::GetFocus(), User().Find(c.field));
        EXPECT_FALSE(DocumentModified());
    }
}

TEST_F(MethodTypePageTest, RefreshSyringeAndWashNeedleStoreWhatIsTyped) {
    Show(METHOD_NORMAL);
    EXPECT_TRUE(User().Click("Refresh Syringe"));
    // 99 strokes and a volume of 9999 are the highest values accepted; one more of either is
    // refused in the test above.
    User().Type("Strokes", "99");
    User().Type("Replacement volume of degassed solvent (µL)", "9999");
    EXPECT_TRUE(Store());
    EXPECT_EQ(Stored().GetType(), METHOD_REFRESH_SYRINGE);
    EXPECT_EQ(Stored().GetCount(), 99);
    EXPECT_EQ(Stored().GetReplacementVolume(), 9999.0f);

    EXPECT_TRUE(User().Click("Wash Needle"));
    User().Type("Wash Cycles", "3");
    User().Type("Inject Port (sec)", "12.4"); // no decimals
    User().Type("Needle Exterior (sec)", "0");
    EXPECT_TRUE(Store());
    EXPECT_EQ(Stored().GetType(), METHOD_WASH_NEEDLE);
    // Strokes and wash cycles share the section's count, so the 99 stored before is replaced.
    EXPECT_EQ(Stored().GetCount(), 3);
    // The 12.4 is rounded to the field's decimals before it is stored, giving 12.
    EXPECT_EQ(Stored().GetTime(), 12.0f);
    EXPECT_EQ(Stored().GetNeedleExteriorTime(), 0.0f);
    // The 9999 stored for refresh syringe is gone, because the click on "Wash Needle" put the
    // default volume of 600 in its place.
    EXPECT_EQ(Stored().GetReplacementVolume(), 600.0f);
}

TEST_F(MethodTypePageTest, SystemPreparationShowsAndStoresItsMode) {
    struct Case {
        int loaded;
        const char* shown;
        const char* clicked;
        int stored;
    };
    const Case cases[] = {
        {1, "Standard", "Solvent Change", 2},
        {2, "Solvent Change", "Standard", 1},
        {7, "Standard", nullptr, 1}, // any other mode shows and stores standard
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded);
        CPumpMethodType section;
        section.SetType(METHOD_SYSTEM_PREPARATION);
        section.SetPreparationMode(c.loaded);
        Show(section);
        EXPECT_TRUE(User().IsChecked(c.shown));
        // A case without a click stores at once. A loaded mode of 7 then comes back as 1, though
        // the person changed nothing.
        if (c.clicked != nullptr) {
            EXPECT_TRUE(User().Click(c.clicked));
        }
        EXPECT_TRUE(Store());
        EXPECT_EQ(Stored().GetPreparationMode(), c.stored);
    }
}

TEST_F(MethodTypePageTest, StoringAnUnchangedSectionLeavesTheModifiedFlag) {
    CPumpMethodType section;
    section.SetType(METHOD_WASH_NEEDLE);
    section.SetCount(4);
    Show(section);
    EXPECT_TRUE(Store());
    // A store marks the page and the document only when a value differs from what the method
    // holds.
    EXPECT_FALSE(m_page->IsModified());
    EXPECT_FALSE(DocumentModified());
    // Typing the same value again changes nothing either.
    User().Type("Wash Cycles", "4");
    EXPECT_TRUE(Store());
    EXPECT_FALSE(m_page->IsModified());
    EXPECT_FALSE(DocumentModified());
    // Compares the whole section, so a change to a value this panel does not show would be found
    // as well.
    EXPECT_EQ(Stored(), section);
}

TEST_F(MethodTypePageTest, SwitchingTypesKeepsTheOtherRoutinesValues) {
    CPumpMethodType section;
    section.SetType(METHOD_WET_PRIME);
    section.SetFlow(2.5f);
    section.SetB(40.0f);
    section.SetPreparationMode(2);
    Show(section);
    // This click sets just the count and the volume to their defaults; the flow of 2.5 and the 40
    // % of solvent B stay in the working copy.
    EXPECT_TRUE(User().Click("Refresh Syringe"));
    EXPECT_TRUE(User().Click("System Preparation"));
    // Choosing system preparation does not reset the mode: the loaded 2 is still the one shown.
    EXPECT_TRUE(User().IsChecked("Solvent Change"));
    EXPECT_TRUE(Store());
    EXPECT_EQ(Stored().GetType(), METHOD_SYSTEM_PREPARATION);
    EXPECT_EQ(Stored().GetFlow(), 2.5f);
    EXPECT_EQ(Stored().GetB(), 40.0f);
    EXPECT_EQ(Stored().GetCount(), 6); // the refresh syringe defaults
    EXPECT_EQ(Stored().GetReplacementVolume(), 600.0f);
}

TEST_F(MethodTypePageTest, LoadingAnotherTypeReplacesThePanelWithoutReadingIt) {
    Show(METHOD_WET_PRIME);
    User().Type("Flow (mL/min)", "0.005"); // never stored
    CPumpMethodType section;
    section.SetType(METHOD_WASH_NEEDLE);
    section.SetCount(7);
    // Goes straight into the method, past the page, which knows nothing of it until the load
    // below.
    Harness().Method().SetPumpMethodType(section);
    Harness().Load(); // no message: the method replaces what the panel held
    EXPECT_EQ(Checked(), std::vector<std::string>{"Wash Needle"});
    EXPECT_EQ(User().Text("Wash Cycles"), "7");
    // Had the load read the old panel first, the 0.005 would have raised a message, and no box is
    // expected here.
    EXPECT_FALSE(User().Exists("Flow (mL/min)"));
    EXPECT_TRUE(Store());
    EXPECT_EQ(Stored(), section);
    EXPECT_FALSE(DocumentModified());
}

TEST_F(MethodTypePageTest, EnterAndEscapeInAPanelDoNothing) {
    Show(METHOD_WET_PRIME);
    User().Type("Flow (mL/min)", "0.005");
    // Kept to compare at the end: the same panel object must still be there, not a new one of the
    // same type.
    CMethodTypeDialog* panel = m_page->GetTypeDialog();
    ASSERT_NE(panel, nullptr);
    // Keys reach the panel as they would from a field of it; nothing checks
    // or hides the panel.
    win::SendMessage(panel->m_hWnd, win::WM_KEYDOWN, win::VK_RETURN);
    win::SendMessage(panel->m_hWnd, win::WM_KEYDOWN, win::VK_ESCAPE);
    // The same keys once more, now through the simulated user instead of straight to the panel's
    // window.
    EXPECT_TRUE(User().PressEnter());
    EXPECT_TRUE(User().PressEscape());
    EXPECT_EQ(m_page->GetTypeDialog(), panel);
    EXPECT_TRUE(User().IsVisible("Flow (mL/min)"));
    // The flow is invalid on purpose. A key that checked the panel would raise a box, and one that
    // set defaults would show 1.000.
    EXPECT_EQ(User().Text("Flow (mL/min)"), "0.005");
    EXPECT_TRUE(User().Boxes().empty());
}

} // namespace
