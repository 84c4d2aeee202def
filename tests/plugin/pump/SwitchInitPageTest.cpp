// The "I/O" page of the pump view in a view of its own, driven as a person
// would.
#include "plugin/pump/CLumoraM41PumpViewSwitchInit.h"

#include "tests/plugin/support/PageHarness.h"
#include "tests/support/ExpectAllDone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Page = CLumoraM41PumpViewSwitchInit;

class SwitchInitPageTest : public ::testing::Test {
protected:
    // Runs while the harness still exists, because members are destroyed after the destructor
    // body.
    ~SwitchInitPageTest() override { testsupport::ExpectAllDone(User()); }
    // The section goes into the method first, since the page fills its lists from it when shown.
    void Show(const CPumpSwitchCondsM48& section) {
        harness.Method().SetPumpSwitchConds(section);
        harness.Show({new Page});
    }
    simuser::SimulatedUser& User() { return harness.User(); }
    const CPumpSwitchCondsM48& Stored() { return harness.Method().GetPumpSwitchConds(); }

    pagetest::PageHarness harness;
};

// Fixes the row order as well as the texts. The mappings between rows and stored codes count on
// it, so a moved item would store another item's code.
TEST_F(SwitchInitPageTest, TheListsHoldTheirItemsInOrder) {
    Show({});
    EXPECT_EQ(harness.View().GetTabControl().GetItemText(0), "I/O");
    const std::vector<std::string> switches{"No Change", "On", "Off", "Pulse", "Toggle"};
    const std::vector<std::string> valves{"No Change", "Position 1", "Position 2"};
    for (const char* list : {"Switch 1", "Switch 2", "Switch 3", "Switch 4"}) {
        EXPECT_EQ(User().Items(list), switches) << list;
        EXPECT_EQ(User().Text(list), "No Change") << list;
    }
    for (const char* list : {"Valve 1", "Valve 2", "Valve 3"}) {
        EXPECT_EQ(User().Items(list), valves) << list;
        EXPECT_EQ(User().Text(list), "No Change") << list;
    }
    EXPECT_EQ(User().Items("Setting"),
              (std::vector<std::string>{"Flow Rate", "System Pressure", "%A", "%B", "%C", "%D",
                                        "Column Temperature", "Sample Temperature", "pH",
                                        "Conductivity"}));
    EXPECT_EQ(User().Text("Setting"), "Flow Rate");
}

// Covers the three ways a switch can go through a save: changed by a choice, set to "No Change" by
// a choice, and left alone. Switch 2 holds 7, which shows as "No Change" but must come back as 7,
// so what a list shows is not enough to decide what is stored.
TEST_F(SwitchInitPageTest, SwitchStatesShowAndStoreTheirOwnCodes) {
    CPumpSwitchCondsM48 section;
    section.SetSwitch1(3);
    section.SetSwitch2(7); // no state of the list
    section.SetSwitch3(4);
    section.SetSwitch4(1);
    Show(section);
    EXPECT_EQ(User().Text("Switch 1"), "Pulse");
    EXPECT_EQ(User().Text("Switch 2"), "No Change");
    EXPECT_EQ(User().Text("Switch 3"), "Toggle");
    EXPECT_EQ(User().Text("Switch 4"), "On");
    User().Choose("Switch 1", "Toggle");
    // Here "No Change" was really chosen, so 0 replaces the 4, in contrast to switch 2.
    User().Choose("Switch 3", "No Change");
    User().Choose("Switch 4", "Off");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetSwitch1(), 4);
    EXPECT_EQ(Stored().GetSwitch2(), 7); // never chosen: kept
    EXPECT_EQ(Stored().GetSwitch3(), 0);
    EXPECT_EQ(Stored().GetSwitch4(), 2);
    EXPECT_TRUE(harness.Document().IsModified());
}

// Rows and codes are different numbers for this list. "Conductivity" is in row 9, yet a stored 9
// shows "Flow Rate", the fallback for codes without a row.
TEST_F(SwitchInitPageTest, TheChartOutputShowsItsCodeOrFlowRate) {
    Show({});
    struct Case {
        CHART_OUTPUT_TYPE stored;
        const char* shown;
    };
    for (const Case c : {Case{CHART_PH, "pH"}, Case{static_cast<CHART_OUTPUT_TYPE>(9), "Flow Rate"},
                         Case{CHART_SAMPLE_TEMPERATURE, "Sample Temperature"},
                         Case{CHART_CONDUCTIVITY, "Conductivity"}}) {
        CPumpSwitchCondsM48 section;
        section.SetAnalogOutput(c.stored);
        harness.Method().SetPumpSwitchConds(section);
        // Loads the new section into the page that is already open, so each round also has to
        // replace the selection left by the one before.
        harness.Load();
        EXPECT_EQ(User().Text("Setting"), c.shown) << c.stored;
    }
    User().Choose("Setting", "%C");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetAnalogOutput(), CHART_PERCENT_C);
    // The last row, where storing the row number in place of the code would be noticed.
    User().Choose("Setting", "Conductivity");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetAnalogOutput(), CHART_CONDUCTIVITY);
}

// ACTION_ON is an action but not a valve position. It shows as "No Change" and survives the save,
// because valve 2 is not touched.
TEST_F(SwitchInitPageTest, ValvePositionsShowAndStoreTheirActions) {
    CPumpSwitchCondsM48 section;
    section.SetAuxValve1(ACTION_POSITION_2);
    section.SetAuxValve2(ACTION_ON); // no valve position
    section.SetAuxValve3(ACTION_POSITION_1);
    Show(section);
    EXPECT_EQ(User().Text("Valve 1"), "Position 2");
    EXPECT_EQ(User().Text("Valve 2"), "No Change");
    EXPECT_EQ(User().Text("Valve 3"), "Position 1");
    User().Choose("Valve 1", "No Change");
    User().Choose("Valve 3", "Position 2");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetAuxValve1(), ACTION_NO_CHANGE);
    EXPECT_EQ(Stored().GetAuxValve2(), ACTION_ON);
    EXPECT_EQ(Stored().GetAuxValve3(), ACTION_POSITION_2);
}

// Position 3 is a real position, but the list ends at "Position 2". It therefore selects nothing,
// where ACTION_ON falls back to the first row. An empty selection must not be saved as "No
// Change".
TEST_F(SwitchInitPageTest, APositionTheListLacksShowsNoItemAndIsKept) {
    CPumpSwitchCondsM48 section;
    section.SetAuxValve2(ACTION_POSITION_3);
    Show(section);
    EXPECT_EQ(User().Selection("Valve 2"), "");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetAuxValve2(), ACTION_POSITION_3);
    EXPECT_FALSE(harness.Document().IsModified());
}

TEST_F(SwitchInitPageTest, StoringAnUnchangedSectionLeavesTheMethodAlone) {
    CPumpSwitchCondsM48 section;
    section.SetSwitch2(2);
    // A code without a row, shown as "Flow Rate"; the save has to keep the 12 even though another
    // field was operated.
    section.SetAnalogOutput(static_cast<CHART_OUTPUT_TYPE>(12));
    Show(section);
    // A choice was made, but it gives the value already stored, so neither the document nor the
    // page may count as modified.
    User().Choose("Switch 2", "Off"); // the same state again
    ASSERT_TRUE(harness.Store());
    EXPECT_FALSE(harness.Document().IsModified());
    EXPECT_FALSE(harness.View().GetActivePage()->IsModified());
    EXPECT_EQ(Stored().GetAnalogOutput(), 12);
}

// Calls the conversions directly, because a list cannot produce rows such as -1 or 11. Each falls
// back to its first entry: 0 for switches, CHART_FLOW_RATE for the chart output and
// ACTION_NO_CHANGE for valves.
TEST(SwitchInitMappings, EveryValueOutsideTheListsMapsToItsDefault) {
    EXPECT_EQ(Page::SwitchToSelection(-1), 0);
    EXPECT_EQ(Page::SwitchToSelection(5), 0);
    EXPECT_EQ(Page::SelectionToSwitch(-1), 0);
    EXPECT_EQ(Page::SelectionToSwitch(5), 0);
    // The chart codes have gaps, so a simple upper limit would not do: 8, 13 and 16 all go to row
    // 0.
    EXPECT_EQ(Page::ChartoutToSelection(static_cast<CHART_OUTPUT_TYPE>(8)), 0);
    EXPECT_EQ(Page::ChartoutToSelection(static_cast<CHART_OUTPUT_TYPE>(13)), 0);
    EXPECT_EQ(Page::ChartoutToSelection(static_cast<CHART_OUTPUT_TYPE>(16)), 0);
    // Row 8 is "pH" although code 8 has no row; the ten rows end at 9, so 10 is the first one
    // outside.
    EXPECT_EQ(Page::SelectionToChartout(8), CHART_PH);
    EXPECT_EQ(Page::SelectionToChartout(10), CHART_FLOW_RATE);
    EXPECT_EQ(Page::SelectionToChartout(-1), CHART_FLOW_RATE);
    // The valve mapping reaches position 10, further than the lists on this page, and row 11 is
    // the first beyond it.
    EXPECT_EQ(Page::ValvePosToSelection(ACTION_POSITION_10), 10);
    EXPECT_EQ(Page::ValvePosToSelection(static_cast<ActionType>(30)), 0);
    EXPECT_EQ(Page::ValvePosToSelection(ACTION_COLUMN_NO_CHANGE), 0);
    EXPECT_EQ(Page::ValvePosToSelection(ACTION_NO_CHANGE), 0);
    EXPECT_EQ(Page::SelectionToValvePos(0), ACTION_NO_CHANGE);
    EXPECT_EQ(Page::SelectionToValvePos(10), ACTION_POSITION_10);
    EXPECT_EQ(Page::SelectionToValvePos(11), ACTION_NO_CHANGE);
    EXPECT_EQ(Page::SelectionToValvePos(-1), ACTION_NO_CHANGE);
}

} // namespace
