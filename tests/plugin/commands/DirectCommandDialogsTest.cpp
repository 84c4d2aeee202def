// The parameter dialogs of the direct commands, driven as a person would.
#include "plugin/commands/DirectCommandDialogs.h"

#include "platform/simuser/SimulatedUser.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"

#include "tests/support/ExpectAllDone.h"

#include <gtest/gtest.h>

namespace {

using simuser::SimulatedUser;

// Each test queues its script with OnModal before it calls DoModal, because DoModal returns only
// once the dialog has closed, and the script has to act while it is open.
class DirectCommandDialogsTest : public ::testing::Test {
protected:
    // The destructor body runs after the test and before the member user is destroyed, so the user
    // can still be asked whether every queued step ran. Windows go last, so that a dialog left
    // open does not reach the next test.
    ~DirectCommandDialogsTest() override {
        testsupport::ExpectAllDone(user);
        win::DestroyAllWindows();
    }
    SimulatedUser user;
};

TEST_F(DirectCommandDialogsTest, WetPrimeOpensWithItsDefaultsAndTakesALowFlow) {
    CLumoraM41WetPrime dialog;
    user.OnModal([](SimulatedUser& u, win::HWND window) {
        EXPECT_EQ(win::GetWindowText(window), "Wet Prime");
        EXPECT_EQ(u.Text("Solvent B %"), "0.0");
        EXPECT_EQ(u.Text("Solvent &C %"), "0.0");
        EXPECT_EQ(u.Text("Solvent D %"), "0.0");
        EXPECT_EQ(u.Text("Time (mins)"), "1.00");
        EXPECT_EQ(u.Text("Flow (mL/min)"), "1.000");
        // Solvent A is the remainder, 100 - (0 + 0 + 0) = 100.0.
        EXPECT_EQ(u.Text("Solvent A %"), "100.0");
        // The flow field shows three decimals, so 0.005 survives as typed and has to come back in
        // m_fFlow as that same value.
        u.Type("Flow (mL/min)", "0.005");
        u.Click("&Prime");
    });
    EXPECT_EQ(dialog.DoModal(), win::IDOK);
    EXPECT_FLOAT_EQ(dialog.m_fFlow, 0.005f);
}

TEST_F(DirectCommandDialogsTest, WetPrimeShowsSolventAWhenTheFocusLeavesAComposition) {
    CLumoraM41WetPrime dialog;
    user.OnModal([](SimulatedUser& u, win::HWND) {
        u.Type("Solvent B %", "60");
        u.Type("Solvent C %", "30");
        u.Leave("Solvent C %");
        // 100 - 60 - 30 - 0 = 10.0, worked out as the focus leaves C, before any button is
        // pressed.
        EXPECT_EQ(u.Text("Solvent A %"), "10.0");
        u.Type("Solvent D %", "20");
        // A box is announced before the step that raises it, because it opens inside that step and
        // has to be answered there.
        u.ExpectBox("Composition percentages exceed 100");
        u.Leave("Solvent D %");
        // 60 + 30 + 20 = 110 is over 100, so the check fails and A keeps the 10.0 of the last good
        // composition instead of turning to -10.
        EXPECT_EQ(u.Text("Solvent A %"), "10.0");
        u.Click("Ca&ncel");
    });
    EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);
    // Values read by a check stay, also after Cancel.
    EXPECT_EQ(dialog.m_fSolventD, 20.0f);
}

TEST_F(DirectCommandDialogsTest, WetPrimeRefusesAnOverfullComposition) {
    CLumoraM41WetPrime dialog;
    user.OnModal([](SimulatedUser& u, win::HWND) {
        u.Type("Solvent B %", "50");
        u.Type("Solvent C %", "50");
        // 50 + 50 + 0.1 = 100.1, the smallest excess that one decimal can express.
        u.Type("Solvent D %", "0.1");
        u.ExpectBox("Composition percentages exceed 100");
        u.Click("Prime"); // leaving D checks first: the box shows once
        // With D at 0 the sum is exactly 100, which is accepted and leaves 0 for solvent A.
        u.Type("Solvent D %", "0");
        u.Click("Prime");
    });
    EXPECT_EQ(dialog.DoModal(), win::IDOK);
    EXPECT_EQ(dialog.m_fSolventA, 0.0f);
}

TEST_F(DirectCommandDialogsTest, EquilibrateAndConditionColumnKeepTheirOwnTimes) {
    CMethodTypeA& equilibrate = GetEquilibrateDialog();
    CMethodTypeA& condition = GetConditionColumnDialog();
    // Both getters hand out references of the same type. If they led to one object, the 60 minutes
    // accepted below would show up in the other dialog, so the test stops here in that case.
    ASSERT_NE(&equilibrate, &condition);
    equilibrate.SetTitle("Equilibrate");
    user.OnModal([](SimulatedUser& u, win::HWND window) {
        EXPECT_EQ(win::GetWindowText(window), "Equilibrate");
        // 0.0 lies under the lower limit of 0.1, so OK shows the box and the dialog stays open for
        // another try. 60.0 is the upper limit itself and is accepted.
        u.Type("Time (mins)", "0.0");
        u.ExpectBox("Enter a number from 0.1 to 60.");
        u.Click("OK");
        u.Type("Time (mins)", "60.0");
        u.Click("OK");
    });
    EXPECT_EQ(equilibrate.DoModal(), win::IDOK);
    EXPECT_EQ(equilibrate.m_fTime, 60.0f);

    condition.SetTitle("Condition Column");
    user.OnModal([](SimulatedUser& u, win::HWND window) {
        EXPECT_EQ(win::GetWindowText(window), "Condition Column");
        // Still 1.0 although the other dialog has just accepted 60.0. This run has to come second
        // to show that.
        EXPECT_EQ(u.Text("Time (mins)"), "1.0");
        u.Click("Cancel");
    });
    EXPECT_EQ(condition.DoModal(), win::IDCANCEL);
}

TEST_F(DirectCommandDialogsTest, WashNeedleReopensWithTheValuesLastAccepted) {
    CWashNeedleDlg& dialog = GetWashNeedleDialog();
    user.OnModal([](SimulatedUser& u, win::HWND) {
        EXPECT_EQ(u.Text("Wash Cycles"), "1");
        EXPECT_EQ(u.Text("Replacement volume of degassed solvent (µL)"), "600");
        EXPECT_EQ(u.Text("Inject Port (sec)"), "6");
        EXPECT_EQ(u.Text("Needle Exterior (sec)"), "15");
        u.Type("Wash Cycles", "3");
        u.Type("Needle Exterior (sec)", "20");
        u.Click("OK");
    });
    EXPECT_EQ(dialog.DoModal(), win::IDOK);
    // The second run has to find the 3 and 20 accepted by the first, although the dialog was
    // closed in between and is fetched through its getter again.
    user.OnModal([](SimulatedUser& u, win::HWND) {
        EXPECT_EQ(u.Text("Wash Cycles"), "3");
        EXPECT_EQ(u.Text("Needle Exterior (sec)"), "20");
        // 100 is one above the limit of 99. The refused OK leaves the dialog open, so the script
        // still needs Cancel to end it.
        u.Type("Wash Cycles", "100");
        u.ExpectBox("Enter a whole number from 1 to 99.");
        u.Click("OK");
        u.Click("Cancel");
    });
    EXPECT_EQ(GetWashNeedleDialog().DoModal(), win::IDCANCEL);
}

TEST_F(DirectCommandDialogsTest, RefreshSyringeAndSystemPreparation) {
    CMethodTypeB& syringe = GetRefreshSyringeDialog();
    syringe.SetTitle("Refresh Syringe");
    user.OnModal([](SimulatedUser& u, win::HWND) {
        EXPECT_EQ(u.Text("Strokes"), "6");
        // 10000 is one above the limit of 9999. The 250 typed next is within range, and it alone
        // reaches m_fReplacementVolume.
        u.Type("Replacement volume of degassed solvent (µL)", "10000");
        u.ExpectBox("Enter a number from 0 to 9999.");
        u.Click("OK");
        u.Type("Replacement volume of degassed solvent (µL)", "250");
        u.Click("OK");
    });
    EXPECT_EQ(syringe.DoModal(), win::IDOK);
    EXPECT_EQ(syringe.m_fReplacementVolume, 250.0f);

    CSystemPreparationDlg& prep = GetSystemPreparationDialog();
    // Mode 1 goes with the "Standard" button checked when the dialog opens, and accepting "Solvent
    // Change" turns it into mode 2.
    EXPECT_EQ(prep.GetMode(), 1);
    user.OnModal([](SimulatedUser& u, win::HWND) {
        EXPECT_TRUE(u.IsChecked("Standard"));
        u.Click("Solvent &Change");
        u.Click("OK");
    });
    EXPECT_EQ(prep.DoModal(), win::IDOK);
    EXPECT_EQ(prep.GetMode(), 2);
}

} // namespace
