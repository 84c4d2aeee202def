// "Peripheral Configuration", driven as a person would, against a fresh
// configuration.
#include "plugin/commands/CPeripheralConfiguration.h"

#include "tests/support/ExpectAllDone.h"
#include "tests/support/Scratch.h"

#include "platform/base/AtomicFile.h"
#include "platform/simuser/SimulatedUser.h"
#include "platform/storage/Registry.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

namespace {

// It ends in a separator so that a value name can be appended directly. A name such as "temp\\Last
// Method Type in Editor" reaches one level further down.
const std::string kConfig = "Inlets\\InletKernel\\LumoraM48Control\\Configuration\\";

class PeripheralConfigurationTest : public ::testing::Test {
protected:
    // Unfinished steps are reported first, while user still exists; then the windows are removed
    // so that none is left for the next test.
    ~PeripheralConfigurationTest() override {
        testsupport::ExpectAllDone(user);
        win::DestroyAllWindows();
    }
    // A failed ASSERT in a helper leaves only the helper. The test that called Set goes on, but is
    // marked as failed.
    void Set(const std::string& name, int value) {
        ASSERT_TRUE(registry.Write(kConfig + name, value).IsOk());
    }
    // The optional keeps a missing value apart from a stored 0, a difference several tests depend
    // on.
    std::optional<std::int32_t> Stored(const std::string& name) {
        return registry.ReadInt(kConfig + name);
    }

    // Members are built in the order of declaration, so the scratch root is in place before the
    // registry object is made and goes away after it.
    testsupport::ScratchRoot root;
    storage::Registry registry;
    simuser::SimulatedUser user;
};

TEST_F(PeripheralConfigurationTest, AComprehensiveMethodMarksWhatItRequires) {
    // The dialog takes the method type from this stored value, so it must be written before the
    // dialog opens. 1 selects the comprehensive step captions.
    Set("temp\\Last Method Type in Editor", 1);
    user.OnModal([](simuser::SimulatedUser& u, win::HWND dialog) {
        EXPECT_EQ(win::GetWindowText(dialog), "Peripheral Configuration");
        EXPECT_EQ(u.Text("static:1"),
                  "Type of method being edited: Comprehensive Two Dimension Step");
        // The asterisk marks what this type requires: the pump and valve 1. Valve 2 gets its
        // longer caption but no asterisk, and the exact captions tell the two cases apart.
        EXPECT_TRUE(u.Exists("Present *"));
        EXPECT_TRUE(u.Exists("Auxiliary Valve 1 (Column Switching) *"));
        EXPECT_TRUE(u.Exists("Auxiliary Valve 2 (Salt Divert)"));
        EXPECT_EQ(u.Text("static:2"), "* Required for this method type.");
        u.Click("Cancel");
    });
    EXPECT_EQ(CPeripheralConfiguration().DoModal(), win::IDCANCEL);
}

TEST_F(PeripheralConfigurationTest, ASingleDimensionMethodShowsPlainCaptions) {
    // Nothing is stored here, so the type falls back to single dimension: no asterisks, no longer
    // captions and an empty footnote.
    user.OnModal([](simuser::SimulatedUser& u, win::HWND) {
        EXPECT_EQ(u.Text("static:1"),
                  "Type of method being edited: Single Dimension/Custom Two Dimension");
        EXPECT_TRUE(u.Exists("Present"));
        EXPECT_TRUE(u.Exists("Auxiliary Valve 1"));
        EXPECT_FALSE(u.Exists("Auxiliary Valve 2 (Salt Divert)"));
        EXPECT_EQ(u.Text("static:2"), "");
        EXPECT_FALSE(u.IsChecked("Present"));
        EXPECT_FALSE(u.IsEnabled("Use As Primary Flow"));
        u.Click("Cancel");
    });
    EXPECT_EQ(CPeripheralConfiguration().DoModal(), win::IDCANCEL);
    EXPECT_EQ(Stored("P84 Flow Primary"), std::nullopt); // not read without the pump
}

TEST_F(PeripheralConfigurationTest, PresentDrivesThePrimaryFlowBox) {
    // Only the primary flow value is stored, so the dialog opens with "Present" cleared. The
    // stored 1 comes into use when "Present" is clicked.
    Set("P84 Flow Primary", 1);
    user.OnModal([](simuser::SimulatedUser& u, win::HWND) {
        u.Click("Present");
        EXPECT_TRUE(u.IsEnabled("Use As Primary Flow"));
        EXPECT_TRUE(u.IsChecked("Use As Primary Flow")); // from the stored value
        // The box came up checked, so this click clears it, and OK has to store 0 over the earlier
        // 1.
        u.Click("Use As Primary Flow");
        u.Click("Auxiliary Valve 3");
        u.Click("OK");
    });
    EXPECT_EQ(CPeripheralConfiguration().DoModal(), win::IDOK);
    EXPECT_EQ(Stored("MD P84 Present"), 1);
    EXPECT_EQ(Stored("P84 Flow Primary"), 0);
    // Valve 1 was never clicked, yet it has a stored 0 and not a missing value.
    EXPECT_EQ(Stored("Auxiliary Valve 1 Present"), 0);
    EXPECT_EQ(Stored("Auxiliary Valve 3 Present"), 1);
}

TEST_F(PeripheralConfigurationTest, ClearingPresentKeepsTheStoredPrimaryFlow) {
    Set("MD P84 Present", 1);
    Set("P84 Flow Primary", 1);
    user.OnModal([](simuser::SimulatedUser& u, win::HWND) {
        EXPECT_TRUE(u.IsChecked("Use As Primary Flow"));
        // Clearing "Present" also clears and disables the dependent box. That is display only: OK
        // leaves the stored primary flow at 1, so the choice returns when the pump does.
        u.Click("Present");
        EXPECT_FALSE(u.IsChecked("Use As Primary Flow"));
        EXPECT_FALSE(u.IsEnabled("Use As Primary Flow"));
        u.Click("OK");
    });
    EXPECT_EQ(CPeripheralConfiguration().DoModal(), win::IDOK);
    EXPECT_EQ(Stored("MD P84 Present"), 0);
    EXPECT_EQ(Stored("P84 Flow Primary"), 1);
}

TEST_F(PeripheralConfigurationTest, AFailedSaveIsReportedAndTheDialogStaysOpen) {
    // Every value there, so that opening writes nothing and OK writes only
    // what changed.
    for (const char* name :
         {"MD P84 Present", "Auxiliary Valve 1 Present", "Auxiliary Valve 2 Present",
          "Auxiliary Valve 3 Present", "temp\\Last Method Type in Editor"}) {
        Set(name, 0);
    }
    user.OnModal([this](simuser::SimulatedUser& u, win::HWND) {
        u.Click("Auxiliary Valve 2");
        u.Click("Auxiliary Valve 3");
        // Armed just before OK, so that no earlier write uses up the failure. Valve 2 is saved
        // before valve 3, so valve 2 is the one named in the message, and the save stops there.
        base::FailNextAtomicWrite(); // the first value OK changes
        u.ExpectBox("Failed to save peripheral configuration: Auxiliary Valve 2 Present");
        u.Click("OK");
        EXPECT_EQ(Stored("Auxiliary Valve 3 Present"), 0); // nothing after it either
        EXPECT_TRUE(u.IsChecked("Auxiliary Valve 2"));     // still open, as it was
        // The failure applied to one write only, so the same OK now succeeds and saves both valves
        // without clicking them again.
        u.Click("OK");
    });
    EXPECT_EQ(CPeripheralConfiguration().DoModal(), win::IDOK);
    // The last box shown is the failed save, as the second OK raised none.
    EXPECT_EQ(user.Boxes().back().icon, win::MessageBoxIcon::Warning);
    EXPECT_EQ(Stored("Auxiliary Valve 2 Present"), 1);
    EXPECT_EQ(Stored("Auxiliary Valve 3 Present"), 1);

    // Cancel after a failed OK stores nothing more.
    user.OnModal([](simuser::SimulatedUser& u, win::HWND) {
        u.Click("Auxiliary Valve 1");
        // The failure is armed again for valve 1, the only changed value. Its write fails and
        // Cancel does not try again, so the stored 0 remains.
        base::FailNextAtomicWrite();
        u.ExpectBox("Failed to save peripheral configuration: Auxiliary Valve 1 Present");
        u.Click("OK");
        u.Click("Cancel");
    });
    EXPECT_EQ(CPeripheralConfiguration().DoModal(), win::IDCANCEL);
    EXPECT_EQ(Stored("Auxiliary Valve 1 Present"), 0);
}

TEST_F(PeripheralConfigurationTest, CancelStoresNothing) {
    user.OnModal([](simuser::SimulatedUser& u, win::HWND) {
        u.Click("Present");
        u.Click("Auxiliary Valve 2");
        u.Click("Cancel");
    });
    EXPECT_EQ(CPeripheralConfiguration().DoModal(), win::IDCANCEL);
    EXPECT_EQ(Stored("MD P84 Present"), 0); // as read on opening, nothing more
    EXPECT_EQ(Stored("Auxiliary Valve 2 Present"), 0);
    // 7 is not a known method type. The line then shows the number itself, so an unexpected stored
    // value can be recognised on screen.
    EXPECT_EQ(CPeripheralConfiguration::TypeLine(7), "Type of method being edited: Unknown (7)");
}

} // namespace
