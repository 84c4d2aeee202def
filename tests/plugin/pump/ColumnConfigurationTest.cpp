// The "Column Configuration" sheet, driven as a person would, against a
// fresh configuration.
#include "plugin/pump/ColumnConfiguration.h"

#include "tests/support/Scratch.h"

#include "platform/base/AtomicFile.h"
#include "platform/simuser/SimulatedUser.h"
#include "platform/storage/Registry.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

namespace {

const std::string kConfig = "Inlets\\InletKernel\\LumoraM48Control\\Configuration\\";

class ColumnConfigurationTest : public ::testing::Test {
protected:
    // The body runs while the members still exist, so the user can be asked whether all expected
    // steps happened before any window left open is destroyed.
    ~ColumnConfigurationTest() override {
        EXPECT_TRUE(user.VerifyAllDone());
        win::DestroyAllWindows();
    }
    void SetColumnType(int type) {
        ASSERT_TRUE(registry.Write(kConfig + "Column Type", type).IsOk());
    }
    // An absent value comes back as nullopt, so a test can tell a name that was not written from
    // one written with its default text.
    std::optional<std::string> Stored(int n) {
        return registry.ReadText(kConfig + "Column " + std::to_string(n));
    }

    testsupport::ScratchRoot root;
    storage::Registry registry;
    simuser::SimulatedUser user;
};

TEST_F(ColumnConfigurationTest, SixPositionsShowAndWriteBackSixNames) {
    SetColumnType(3);
    ASSERT_TRUE(registry.Write(kConfig + "Column 2", std::string("C18 guard")).IsOk());
    // The handler has to be in place before RunColumnConfiguration, which returns only once the
    // sheet is closed. The click inside the handler is what closes it.
    user.OnModal([](simuser::SimulatedUser& u, win::HWND sheet) {
        EXPECT_EQ(win::GetWindowText(sheet), "Column Configuration");
        EXPECT_EQ(u.Tabs("tab:1"), std::vector<std::string>{"Configuration"});
        EXPECT_FALSE(u.Exists("&Apply"));
        EXPECT_EQ(u.Text("Column Switch"), "6 Position");
        EXPECT_FALSE(u.Type("Column Switch", "x")); // read only
        EXPECT_EQ(u.Text("Column 1"), "Column 1");
        EXPECT_EQ(u.Text("Column 2"), "C18 guard");
        EXPECT_EQ(u.Text("Column &6"), "Column 6");
        // The field keeps the first twenty characters: "A column name longer" is exactly twenty,
        // and the rest is dropped while typing, before OK.
        u.Type("Column 4", "A column name longer than twenty");
        EXPECT_EQ(u.Text("Column 4"), "A column name longer");
        u.Click("OK");
    });
    EXPECT_EQ(RunColumnConfiguration(), win::IDOK);
    // OK writes untouched fields as well. Columns 1 and 6 had no stored value, and the default
    // names shown for them are now in the registry.
    EXPECT_EQ(Stored(1), "Column 1");
    EXPECT_EQ(Stored(2), "C18 guard");
    EXPECT_EQ(Stored(4), "A column name longer");
    EXPECT_EQ(Stored(6), "Column 6");
    user.ClearFailures(); // the read-only field refused the typing, as expected
}

TEST_F(ColumnConfigurationTest, ANameThatCannotBeStoredIsReported) {
    SetColumnType(2);
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(registry.Write(kConfig + "Column " + std::to_string(n), "Old").IsOk());
    }
    user.OnModal([](simuser::SimulatedUser& u, win::HWND) {
        u.Type("Column 1", "New 1");
        u.Type("Column 3", "New 3");
        // Armed here rather than before the sheet opens, because the setup writes above would use
        // up the failure. It hits one write only, so column 3 could have been saved if it had been
        // tried.
        base::FailNextAtomicWrite(); // column 1's name
        u.Click("OK");
    });
    user.ExpectBox("Failed to save column configuration: Column 1");
    // A failed save is reported in a box, but the sheet still closes and returns IDOK.
    EXPECT_EQ(RunColumnConfiguration(), win::IDOK);
    EXPECT_EQ(user.Boxes().back().icon, win::MessageBoxIcon::Warning);
    EXPECT_EQ(Stored(1), "Old");
    EXPECT_EQ(Stored(3), "Old"); // nothing after the first that failed
}

TEST_F(ColumnConfigurationTest, CancelWritesNothing) {
    SetColumnType(2);
    ASSERT_TRUE(registry.Write(kConfig + "Column 1", std::string("Old")).IsOk());
    user.OnModal([](simuser::SimulatedUser& u, win::HWND) {
        EXPECT_EQ(u.Text("Column Switch"), "3 Position");
        EXPECT_FALSE(u.Exists("Column 4"));
        u.Type("Column 1", "New");
        u.Click("Cancel");
    });
    EXPECT_EQ(RunColumnConfiguration(), win::IDCANCEL);
    EXPECT_EQ(Stored(1), "Old");
}

// Type 9 is unknown and is treated like type 0. The final nullopt shows that OK writes not even
// the default name here, unlike with six positions.
TEST_F(ColumnConfigurationTest, WithoutASwitchThereAreNoNamesAndOkChangesNothing) {
    struct Case {
        int type;
        const char* shown;
    };
    for (const Case c :
         {Case{0, "Not Present"}, Case{1, "Column Heater Only"}, Case{9, "Not Present"}}) {
        SetColumnType(c.type);
        // Capturing the case by reference works because the sheet opens and closes within the same
        // round of the loop.
        user.OnModal([&](simuser::SimulatedUser& u, win::HWND) {
            EXPECT_EQ(u.Text("Column Switch"), c.shown);
            EXPECT_FALSE(u.Exists("Column 1"));
            u.Click("OK");
        });
        EXPECT_EQ(RunColumnConfiguration(), win::IDOK);
        EXPECT_EQ(Stored(1), std::nullopt);
    }
}

TEST_F(ColumnConfigurationTest, RegenerationNamesTwoColumns) {
    SetColumnType(4);
    user.OnModal([](simuser::SimulatedUser& u, win::HWND) {
        EXPECT_EQ(u.Text("Column Switch"), "Regeneration");
        EXPECT_TRUE(u.Exists("Column 2"));
        EXPECT_FALSE(u.Exists("Column 3"));
        u.Type("Column 2", "Regen");
        // Enter acts as the OK button: the call returns IDOK and the name is stored.
        u.PressEnter();
    });
    EXPECT_EQ(RunColumnConfiguration(), win::IDOK);
    EXPECT_EQ(Stored(2), "Regen");
    EXPECT_EQ(Stored(3), std::nullopt);
}

} // namespace
