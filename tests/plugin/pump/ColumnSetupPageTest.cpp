// The "Column" page of the pump view in a view of its own, driven as a
// person would, with the column type configured first.
#include "plugin/pump/CLumoraM41PumpViewColumnSetup.h"

#include "tests/plugin/support/PageHarness.h"
#include "tests/support/ExpectAllDone.h"

#include "platform/storage/Registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Items = std::vector<std::string>;

const std::string kColumnType = "Inlets\\InletKernel\\LumoraM48Control\\Configuration\\Column Type";

// Configures the column type, stores the position and shows the page.
void ShowPage(pagetest::PageHarness& harness, int columnType, int position) {
    // Written before the page is created, because the list of positions and the enabled fields
    // follow from this value.
    ASSERT_TRUE(storage::Registry().Write(kColumnType, columnType).IsOk());
    CPumpColumnSetupM48 setup;
    setup.SetPosition(position);
    harness.Method().SetPumpColumnSetup(setup);
    harness.Show({new CLumoraM41PumpViewColumnSetup});
}

// One page in its harness, checked for unexpected boxes and failures.
class ColumnSetupPageTest : public ::testing::Test {
protected:
    ~ColumnSetupPageTest() override { testsupport::ExpectAllDone(User()); }
    void Show(int columnType, int position) { ShowPage(harness, columnType, position); }
    simuser::SimulatedUser& User() { return harness.User(); }
    const CPumpColumnSetupM48& Stored() { return harness.Method().GetPumpColumnSetup(); }

    pagetest::PageHarness harness;
};

// Each case needs a page built for its own column type, so this test makes a harness per round
// instead of using the fixture, which has just one.
TEST(ColumnSetupPage, TheListOffersThePositionsOfTheConfiguredValve) {
    struct Case {
        int type;
        Items items;
        bool switching;
    };
    const Items none{"Column 1"};
    const std::vector<Case> cases{
        {0, none, false},
        {1, none, false},
        {2, {"Column 1", "Column 2", "Column 3", "No Change"}, true},
        {3,
         {"Column 1", "Column 2", "Column 3", "Column 4", "Column 5", "Column 6", "No Change"},
         true},
        {4, {"Column 1", "Column 2", "Auto regeneration", "No Change"}, true},
        {9, none, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("column type " + std::to_string(c.type));
        pagetest::PageHarness page;
        ShowPage(page, c.type, 1);
        auto& user = page.User();
        EXPECT_EQ(page.View().GetTabControl().GetItemText(0), "Column");
        EXPECT_EQ(user.Items("Position"), c.items);
        EXPECT_EQ(user.Text("Position"), "Column 1");
        EXPECT_EQ(user.IsEnabled("Position"), c.switching);
        EXPECT_EQ(user.IsEnabled("Equilibration Time (mins)"), c.switching);
        EXPECT_TRUE(user.Failures().empty());
    }
}

// The equilibration field follows the selection at once, without a store: off for "No Change", on
// again for a real column.
TEST_F(ColumnSetupPageTest, SixPositionsShowTheStoredColumnAndNoChangeNeedsNoEquilibration) {
    Show(3, 5);
    EXPECT_EQ(User().Text("Position"), "Column 5");
    EXPECT_TRUE(User().IsEnabled("Equilibration Time (mins)"));
    User().Choose("Position", "No Change");
    EXPECT_FALSE(User().IsEnabled("Equilibration Time (mins)"));
    User().Choose("Position", "Column 6");
    EXPECT_TRUE(User().IsEnabled("Equilibration Time (mins)"));
    User().Choose("Position", "No Change");
    ASSERT_TRUE(harness.Store());
    // "No Change" is stored as -1, not as its place in the list, while a column is stored as its
    // number, counted from one.
    EXPECT_EQ(Stored().GetPosition(), -1);
    EXPECT_TRUE(harness.Document().IsModified());
}

TEST(ColumnSetupPage, AStoredPositionTheValveDoesNotOfferBecomesColumnOne) {
    struct Case {
        int type;
        int stored;
    };
    // Position 8 passes the regeneration valve's load check but is not in
    // its list; position 3 is no column of a regeneration valve.
    for (const Case c : {Case{2, 5}, Case{4, 8}, Case{4, 3}, Case{0, 3}, Case{9, -1}}) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.stored));
        pagetest::PageHarness page;
        ShowPage(page, c.type, c.stored);
        EXPECT_EQ(page.User().Text("Position"), "Column 1");
        ASSERT_TRUE(page.Store());
        EXPECT_EQ(page.Method().GetPumpColumnSetup().GetPosition(), 1);
        // Nobody touched a field, but the replaced position differs from the stored one, so
        // storing the page changes the method and marks the document.
        EXPECT_TRUE(page.Document().IsModified());
        EXPECT_TRUE(page.User().Failures().empty());
    }
}

TEST_F(ColumnSetupPageTest, AutoRegenerationNeedsNoEquilibrationTime) {
    // Position 7 stands for "Auto regeneration" although that is the third item of the list, so a
    // position must not be taken for a list index.
    Show(4, 7);
    EXPECT_EQ(User().Text("Position"), "Auto regeneration");
    EXPECT_FALSE(User().IsEnabled("Equilibration Time (mins)"));
    User().Choose("Position", "Column 2");
    EXPECT_TRUE(User().IsEnabled("Equilibration Time (mins)"));
}

TEST_F(ColumnSetupPageTest, FieldsOutsideTheirRangesAreRefusedAndNothingIsStored) {
    Show(3, 2);
    // A copy is needed: Stored() returns a reference, which would follow any change to the method
    // and hide it from the comparison below.
    const CPumpColumnSetupM48 before = Stored();
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    };
    // The values tried lie one step outside each range: 3 and 66 for 4 to 65, 0 and 21 for 1 to
    // 20.
    const char* setMessage = "Enter a whole number from 4 to 65.";
    const char* limitMessage = "Enter a whole number from 1 to 20.";
    for (const Case c :
         {Case{"Set (°C)", "3", setMessage}, Case{"Set (°C)", "66", setMessage},
          Case{"Limit (+/- °C)", "0", limitMessage}, Case{"Limit (+/- °C)", "21", limitMessage},
          Case{"Equilibration Time (mins)", "1000", "Enter a number from 0 to 999.99."}}) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        // Each round first gives all three fields valid values. This removes the bad text of the
        // previous round, so the message can come only from the field under test.
        User().Type("Set (°C)", "40");
        User().Type("Limit (+/- °C)", "5");
        User().Type("Equilibration Time (mins)", "2.5");
        User().Type(c.field, c.text);
        // The box appears during Store(), so it has to be announced before that call.
        User().ExpectBox(c.message);
        EXPECT_FALSE(harness.Store());
        EXPECT_EQ(Stored(), before);
        EXPECT_FALSE(harness.Document().IsModified());
    }
    // The limits themselves are accepted: 65 and 999.99 are the highest values of their fields, 1
    // is the lowest temperature limit.
    User().Type("Set (°C)", "65");
    User().Type("Limit (+/- °C)", "1");
    User().Type("Equilibration Time (mins)", "999.99");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetSetTemperature(), 65);
    EXPECT_EQ(Stored().GetTemperatureLimit(), 1);
    EXPECT_EQ(Stored().GetEquilibrationTime(), 999.99f);
    EXPECT_EQ(Stored().GetPosition(), 2);
    EXPECT_EQ(User().Text("Equilibration Time (mins)"), "999.99");
}

// ShowPage sets the position alone, so 20 and 0.00 are the defaults of a new section.
TEST_F(ColumnSetupPageTest, StoringAnUnchangedSectionLeavesTheMethodAlone) {
    Show(2, 3);
    EXPECT_EQ(User().Text("Set (°C)"), "20");
    EXPECT_EQ(User().Text("Equilibration Time (mins)"), "0.00");
    // Typing the value that is already there is not a change: what counts is whether the stored
    // section would differ, not whether a field was edited.
    User().Type("Set (°C)", "20");
    ASSERT_TRUE(harness.Store());
    EXPECT_FALSE(harness.Document().IsModified());
    EXPECT_FALSE(harness.View().GetActivePage()->IsModified());
    EXPECT_EQ(Stored().GetPosition(), 3);
}

} // namespace
