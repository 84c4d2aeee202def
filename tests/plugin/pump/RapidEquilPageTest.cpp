// The "Rapid Equil" page of the pump view in a view of its own, driven as a
// person would, with the column type configured first.
#include "plugin/pump/CLumoraM41PumpViewRapidEquil.h"

#include "tests/plugin/support/PageHarness.h"
#include "tests/support/ExpectAllDone.h"

#include "platform/storage/Registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Items = std::vector<std::string>;

const std::string kColumnType = "Inlets\\InletKernel\\LumoraM48Control\\Configuration\\Column Type";
const std::string kFlowMessage = "The number must be 0.00 or between 0.01 and 10.00";

// Gives a section whose fields other than the path all pass the page's checks. The odd values 2.5,
// 4.25 and 120.5 are exact in a float, so later tests can compare them with EXPECT_EQ after a trip
// through the fields' text.
CPumpRapidEquilM48 Section(int path, float flow = 1.0f) {
    CPumpRapidEquilM48 section;
    section.SetPath(path);
    section.SetFlow(flow);
    section.SetTime(2.5f);
    section.SetReequilibrationTime(4.25f);
    section.SetPreColumnVolume(120.5f);
    return section;
}

// The order matters: the column type and the section have to be in place before the page is shown,
// since showing it builds the path list and fills the fields from them. A failed ASSERT in here
// returns from this helper alone; the calling test would carry on without a page.
void ShowPage(pagetest::PageHarness& harness, int columnType, const CPumpRapidEquilM48& section) {
    ASSERT_TRUE(storage::Registry().Write(kColumnType, columnType).IsOk());
    harness.Method().SetPumpRapidEquil(section);
    harness.Show({new CLumoraM41PumpViewRapidEquil});
}

class RapidEquilPageTest : public ::testing::Test {
protected:
    // The destructor body runs before the harness member is destroyed, so the user can still be
    // asked here whether anything it was told to expect is outstanding.
    ~RapidEquilPageTest() override { testsupport::ExpectAllDone(User()); }
    void Show(int columnType, const CPumpRapidEquilM48& section) {
        ShowPage(harness, columnType, section);
    }
    simuser::SimulatedUser& User() { return harness.User(); }
    const CPumpRapidEquilM48& Stored() { return harness.Method().GetPumpRapidEquil(); }

    pagetest::PageHarness harness;
};

// Each case stores a path, shows the page and saves it without touching the list. Type 2 lists
// three columns, so a stored 3 shows "Column 3" and stays 3, while a stored 5 has no row: the list
// falls back to "Off", the save writes -3 and the document counts as modified. Paths are column
// numbers when positive; -2 is "Waste" and -3 is "Off".
TEST(RapidEquilPage, TheListOffersThePathsOfTheConfiguredValveAndKeepsOnlyThose) {
    struct Case {
        int type;
        int stored;
        Items items;
        const char* shown;
        // The path in the method after the save. It differs from the stored one just where the
        // list has no row for that path.
        int kept;
    };
    const Items none{"Waste", "Off", "Column 1"};
    const Items three{"Waste", "Off", "Column 1", "Column 2", "Column 3"};
    const Items six{"Waste",    "Off",      "Column 1", "Column 2",
                    "Column 3", "Column 4", "Column 5", "Column 6"};
    const Items regeneration{"Waste", "Off", "Column 1", "Column 2"};
    const std::vector<Case> cases{
        {2, 3, three, "Column 3", 3},
        {2, 5, three, "Off", -3},
        {3, 6, six, "Column 6", 6},
        {3, -2, six, "Waste", -2},
        {4, 2, regeneration, "Column 2", 2},
        {4, 3, regeneration, "Off", -3},
        // Path 2 passes the load check without a valve but is not listed.
        {0, 2, none, "Off", -3},
        {9, 2, none, "Off", -3},
        {1, 1, none, "Column 1", 1},
        {1, 7, none, "Off", -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.stored));
        // A harness for each case gives the document a fresh modified flag and the page a list
        // built for this column type; a shared one would carry the change of one case into the
        // next.
        pagetest::PageHarness page;
        ShowPage(page, c.type, Section(c.stored));
        auto& user = page.User();
        EXPECT_EQ(page.View().GetTabControl().GetItemText(0),
                  CLumoraM41PumpViewRapidEquil::RAPIDEQUIL_CAPTION);
        EXPECT_EQ(user.Items("Path"), c.items);
        EXPECT_EQ(user.Text("Path"), c.shown);
        ASSERT_TRUE(page.Store());
        EXPECT_EQ(page.Method().GetPumpRapidEquil().GetPath(), c.kept);
        // Saving alone must not mark the document; replacing an unlisted path by "Off" must.
        EXPECT_EQ(page.Document().IsModified(), c.kept != c.stored);
        EXPECT_TRUE(user.Failures().empty());
    }
}

// Walks the path through Off, Waste, Column 4 and Off again, since the two fields have to follow
// the choice at once and not just when the page is loaded.
TEST_F(RapidEquilPageTest, OffNeedsNeitherFlowNorTime) {
    Show(3, Section(-3));
    EXPECT_FALSE(User().IsEnabled("Flow (mL/min)"));
    EXPECT_FALSE(User().IsEnabled("Time (mins)"));
    // The two spaces are part of the label by which the field is looked up.
    EXPECT_TRUE(User().IsEnabled("Re-equilibration  Time (mins)"));
    EXPECT_TRUE(User().IsEnabled("Pre-column Volume (µL)"));
    User().Choose("Path", "Waste");
    EXPECT_TRUE(User().IsEnabled("Flow (mL/min)"));
    EXPECT_TRUE(User().IsEnabled("Time (mins)"));
    // The flow can be typed here because a column path, like "Waste" before it, leaves the field
    // enabled.
    User().Choose("Path", "Column 4");
    User().Type("Flow (mL/min)", "2.5");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetPath(), 4);
    EXPECT_EQ(Stored().GetFlow(), 2.5f);
    User().Choose("Path", "Off");
    EXPECT_FALSE(User().IsEnabled("Flow (mL/min)"));
    EXPECT_FALSE(User().IsEnabled("Time (mins)"));
    // Saving works with both fields disabled, and "Off" is written as -3.
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetPath(), -3);
}

// The flow has two allowed ranges, the single value 0 and 0.01 to 10. The refused values lie in
// the gap between them (0.005), above the upper range (10.5) and below zero (-1).
TEST_F(RapidEquilPageTest, TheFlowIsZeroOrInItsRange) {
    Show(2, Section(1));
    // This has to be a copy. Stored() returns a reference into the method, which would follow a
    // wrongly saved change and still compare equal to itself.
    const CPumpRapidEquilM48 before = Stored();
    for (const char* refused : {"0.005", "10.5", "-1"}) {
        SCOPED_TRACE(refused);
        User().Type("Flow (mL/min)", refused);
        // The box comes up inside Store(), so its text has to be announced before that call.
        User().ExpectBox(kFlowMessage);
        EXPECT_FALSE(harness.Store());
        EXPECT_EQ(Stored(), before);
    }
    struct Case {
        const char* typed;
        float stored;
        const char* shown;
    };
    // The last case shows that the typed number is taken to three decimals: 0.0004 lies in the gap
    // but ends up as 0 and passes, while 0.005 keeps its value at three decimals and is refused
    // above.
    for (const Case c : {Case{"0", 0.0f, "0.000"}, Case{"0.01", 0.01f, "0.010"},
                         Case{"10", 10.0f, "10.000"}, Case{"0.0004", 0.0f, "0.000"}}) {
        SCOPED_TRACE(c.typed);
        User().Type("Flow (mL/min)", c.typed);
        ASSERT_TRUE(harness.Store());
        EXPECT_EQ(Stored().GetFlow(), c.stored);
        // Loading again replaces the typed text by the stored value in the field's own format, so
        // "10" becomes "10.000".
        harness.Load();
        EXPECT_EQ(User().Text("Flow (mL/min)"), c.shown);
    }
}

// The flow is checked when the page loads as well as when it is saved, so a method that already
// holds 12.0 raises the box twice, once in each direction.
TEST_F(RapidEquilPageTest, AStoredFlowOutsideBothRangesIsReportedAsThePageShows) {
    // Announced before Show(), because loading the page is what raises this box.
    User().ExpectBox(kFlowMessage);
    Show(3, Section(2, 12.0f));
    // Every field shows its stored value, also those after the flow.
    EXPECT_EQ(User().Text("Flow (mL/min)"), "12.000");
    EXPECT_EQ(User().Text("Time (mins)"), "2.50");
    EXPECT_EQ(User().Text("Re-equilibration  Time (mins)"), "4.25");
    EXPECT_EQ(User().Text("Pre-column Volume (µL)"), "120.500");
    // An expected box covers one appearance, so the save needs its own.
    User().ExpectBox(kFlowMessage);
    EXPECT_FALSE(harness.Store());
    // Correcting the flow is enough to save; the three other fields go back with the values they
    // came with.
    User().Type("Flow (mL/min)", "9.999");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetFlow(), 9.999f);
    EXPECT_EQ(Stored().GetTime(), 2.5f);
    EXPECT_EQ(Stored().GetReequilibrationTime(), 4.25f);
    EXPECT_EQ(Stored().GetPreColumnVolume(), 120.5f);
}

// Each round makes one field bad, expects that field's message and finds the section unchanged.
// The limits themselves are accepted afterwards.
TEST_F(RapidEquilPageTest, TimesAndVolumeAreCheckedAndStored) {
    Show(2, Section(-2));
    const CPumpRapidEquilM48 before = Stored();
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    };
    // Both time fields share this range, and so this message.
    const char* timeMessage = "Enter a number from 0 to 999.99.";
    // "soon" fails as a number before any range can be applied, hence its different message.
    for (const Case c :
         {Case{"Time (mins)", "1000", timeMessage},
          Case{"Re-equilibration  Time (mins)", "-0.01", timeMessage},
          Case{"Pre-column Volume (µL)", "10000.001", "Enter a number from 0 to 10000."},
          Case{"Time (mins)", "soon", "Enter a number."}}) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        User().Type(c.field, c.text);
        User().ExpectBox(c.message);
        EXPECT_FALSE(harness.Store());
        EXPECT_EQ(Stored(), before);
        // Puts a valid value back, so that the next round's refusal comes from its own field and
        // not from this one.
        User().Type(c.field, "1");
    }
    // Both ends of the ranges are inclusive: 999.99 is stored where 1000 was refused, and 0 where
    // -0.01 was.
    User().Type("Time (mins)", "999.99");
    User().Type("Re-equilibration  Time (mins)", "0");
    User().Type("Pre-column Volume (µL)", "10000");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetTime(), 999.99f);
    EXPECT_EQ(Stored().GetReequilibrationTime(), 0.0f);
    EXPECT_EQ(Stored().GetPreColumnVolume(), 10000.0f);
    EXPECT_EQ(Stored().GetPath(), -2);
    EXPECT_TRUE(harness.Document().IsModified());
}

// Typing "0.5" gives the field a different text from the loaded "0.500" but the same number. The
// save has to compare values, not texts, and leave both modified flags clear.
TEST_F(RapidEquilPageTest, StoringAnUnchangedSectionLeavesTheMethodAlone) {
    Show(4, Section(1, 0.5f));
    User().Type("Flow (mL/min)", "0.5");
    ASSERT_TRUE(harness.Store());
    EXPECT_FALSE(harness.Document().IsModified());
    EXPECT_FALSE(harness.View().GetActivePage()->IsModified());
}

} // namespace
