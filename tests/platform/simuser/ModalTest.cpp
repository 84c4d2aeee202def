// Modal dialogs handed to the simulated user: handlers, the fallback,
// dialogs left open or not expected, nesting, and the user-interface seam.
#include "SimuserTestSupport.h"

#include <stdexcept>

namespace simuser::test {
namespace {

using win::kButtonClass;
using win::kEditClass;
using win::kStaticClass;

// Runs modal dialogs from inside button clicks and checks who works in them and how they end. A
// click on the page reaches its react function, which runs the dialog to its end before the click
// returns, so handlers and expected boxes must be queued before the click. Queued handlers are
// taken in the order the dialogs open, then the fallback, if set, takes over. The results list
// shows the order in which the dialogs ended.
class SimuserModalTest : public SimuserTest {
protected:
    // A page whose "Inject..." button runs the "Inject" dialog (a volume
    // field and an "Options..." button that runs the "Options" dialog).
    // Records each dialog's result and the volume read before it closed.
    TestDialog& InjectPage() {
        TestDialog& page = Page();
        Add(page.hwnd, kButtonClass, "&Inject...", 100);
        page.react = [this](const Notice& n) -> std::optional<win::LRESULT> {
            if (n.id == 100 && n.code == win::BN_CLICKED) {
                // The result is added after the modal run returns, so a nested dialog's result
                // comes before that of the dialog that opened it.
                results.push_back(RunModalDialog("Inject", [this](TestDialog& inject) {
                    Add(inject.hwnd, kStaticClass, "Volume:", -1);
                    const auto volume = Add(inject.hwnd, kEditClass, "", 10);
                    Add(inject.hwnd, kButtonClass, "Options...", 11);
                    // The volume handle is captured by value because this function runs during the
                    // modal loop, when the build function that holds the variable has already
                    // returned.
                    inject.react = [this, volume](const Notice& m) -> std::optional<win::LRESULT> {
                        if (m.id == 11 && m.code == win::BN_CLICKED) {
                            results.push_back(RunModalDialog("Options"));
                        }
                        if (m.id == win::IDOK && m.code == win::BN_CLICKED) {
                            // Read here while the edit still exists: RunModalDialog destroys the
                            // dialog as soon as its loop ends.
                            volumeOnOk = win::GetWindowText(volume);
                        }
                        // Giving no answer lets TestDialog go on to its own handling, which ends
                        // the loop on OK or Cancel. Returning a value here would keep the dialog
                        // open.
                        return std::nullopt;
                    };
                }));
            }
            return std::nullopt;
        };
        return page;
    }

    std::vector<int> results;
    std::string volumeOnOk;
};

TEST_F(SimuserModalTest, AHandlerWorksInTheDialogUntilItCloses) {
    TestDialog& page = InjectPage();
    win::HWND seen;
    user.OnModal([&](SimulatedUser& u, win::HWND dialog) {
        seen = dialog;
        EXPECT_EQ(u.Surface(), dialog);
        EXPECT_EQ(win::GetWindowText(dialog), "Inject");
        // A failed ASSERT leaves just this lambda, not the test; the dialog would then also be
        // reported as left open.
        ASSERT_TRUE(u.Type("Volume:", "5"));
        ASSERT_TRUE(u.Click("OK"));
        EXPECT_EQ(u.Surface(), page.hwnd); // the dialog ended: back on the page
    });

    // The handler above runs within this call, so its results can be checked right after it.
    ASSERT_TRUE(user.Click("Inject..."));
    EXPECT_TRUE(seen);
    EXPECT_EQ(results, std::vector<int>{win::IDOK});
    EXPECT_EQ(volumeOnOk, "5");
    EXPECT_TRUE(user.VerifyAllDone());
    EXPECT_TRUE(user.Failures().empty());
}

TEST_F(SimuserModalTest, ADialogLeftOpenOrNotExpectedIsAFailureAndEndsCancelled) {
    InjectPage();
    // Types but never closes the dialog, which makes it the one that is left open.
    user.OnModal([](SimulatedUser& u, win::HWND) { u.Type("Volume:", "5"); });
    ASSERT_TRUE(user.Click("Inject..."));
    ASSERT_TRUE(user.Click("Inject...")); // nothing queued for the second one
    // Both runs are ended with IDCANCEL instead of waiting for ever. The clicks themselves
    // succeeded, so Click returned true both times.
    EXPECT_EQ(results, (std::vector<int>{win::IDCANCEL, win::IDCANCEL}));
    EXPECT_EQ(user.Failures(), (std::vector<std::string>{"dialog \"Inject\" was left open",
                                                         "unexpected dialog \"Inject\""}));
}

TEST_F(SimuserModalTest, TheFallbackTakesDialogsNoHandlerWasQueuedFor) {
    InjectPage();
    std::vector<std::string> order;
    user.SetModalFallback([&](SimulatedUser& u, win::HWND) {
        order.push_back("fallback");
        // Enter presses the default button, OK, and Escape cancels, so the two results tell which
        // function took which dialog.
        u.PressEnter();
    });
    // The queued handler goes first although the fallback was set before it.
    user.OnModal([&](SimulatedUser& u, win::HWND) {
        order.push_back("handler");
        u.PressEscape();
    });
    ASSERT_TRUE(user.Click("Inject..."));
    ASSERT_TRUE(user.Click("Inject..."));
    EXPECT_EQ(order, (std::vector<std::string>{"handler", "fallback"}));
    EXPECT_EQ(results, (std::vector<int>{win::IDCANCEL, win::IDOK}));
    EXPECT_TRUE(user.Failures().empty());
}

TEST_F(SimuserModalTest, NestedDialogsAndBoxesTakeTheirTurnsInside) {
    InjectPage();
    std::vector<std::string> order;
    user.OnModal([&](SimulatedUser& u, win::HWND) {
        order.push_back("inject");
        ASSERT_TRUE(u.Click("Options..."));
        // Back in "Inject": its own OK is found, not the closed one's.
        EXPECT_EQ(win::GetWindowText(u.Surface()), "Inject");
        // Shown from within the handler, while "Inject" is still running its modal loop.
        const int answer = win::MessageBox(u.Surface(), "Start now?", "Inject", win::MB_YESNO);
        EXPECT_EQ(answer, win::IDNO);
        ASSERT_TRUE(u.Click("OK"));
    });
    // Queued second for the dialog that opens second. It runs while the first handler is still
    // waiting in its click on "Options...".
    user.OnModal([&](SimulatedUser& u, win::HWND dialog) {
        order.push_back("options");
        EXPECT_EQ(u.Surface(), dialog);
        ASSERT_TRUE(u.Click("Cancel"));
    });
    user.ExpectBox("Start now?", win::IDNO);

    ASSERT_TRUE(user.Click("Inject..."));
    EXPECT_EQ(order, (std::vector<std::string>{"inject", "options"}));
    // The inner dialog ends first.
    EXPECT_EQ(results, (std::vector<int>{win::IDCANCEL, win::IDOK}));
    ASSERT_EQ(user.Boxes().size(), 1u);
    EXPECT_EQ(user.Boxes()[0].answer, win::IDNO);
    EXPECT_TRUE(user.VerifyAllDone());
    EXPECT_TRUE(user.Failures().empty());
}

TEST_F(SimuserModalTest, AThrowingHandlerIsAFailureAndNothingEscapes) {
    InjectPage();
    user.OnModal([](SimulatedUser&, win::HWND) { throw std::runtime_error("out of ideas"); });
    ASSERT_TRUE(user.Click("Inject..."));
    // The exception stops at the simulated user: the modal run returns as usual and the page can
    // record its result.
    EXPECT_EQ(results, std::vector<int>{win::IDCANCEL});
    // One throw gives two failures, since the handler also never got to close the dialog.
    EXPECT_EQ(user.Failures(),
              (std::vector<std::string>{"working in dialog \"Inject\" failed: out of ideas",
                                        "dialog \"Inject\" was left open"}));
}

TEST_F(SimuserModalTest, VerifyAllDoneReportsWhatWasNeverUsed) {
    // This handler is never called, because the test opens no dialog.
    user.OnModal([](SimulatedUser&, win::HWND) {});
    user.ExpectBox("Saved.");
    user.ExpectAnyBox();
    EXPECT_FALSE(user.VerifyAllDone());
    EXPECT_EQ(user.Failures(),
              (std::vector<std::string>{"the expected message box \"Saved.\" was never shown",
                                        "an expected message box (any text) was never shown",
                                        "1 expected dialog never opened"}));
    // The check also empties both queues, so what was left over cannot be taken by a later box or
    // dialog.
    EXPECT_EQ(user.PendingBoxes(), 0u);
    EXPECT_EQ(user.PendingModals(), 0u);
}

TEST_F(SimuserModalTest, StoppedTheUserCancelsDialogsAndReportsNothing) {
    InjectPage();
    user.Stop();
    // A stopped user refuses to act but records no failure, as the count of 1 further down
    // confirms.
    EXPECT_FALSE(user.Click("Inject..."));
    user.Resume();
    ASSERT_TRUE(user.Click("Inject..."));
    EXPECT_EQ(user.FailureCount(), 1u); // the dialog nobody expected
    user.Stop();
    const win::HWND page = user.Root();
    // Answered with the default button, which MB_DEFBUTTON2 makes No, and without a failure
    // although no box was expected.
    EXPECT_EQ(win::MessageBox(page, "Sure?", "Pump", win::MB_YESNO | win::MB_DEFBUTTON2),
              win::IDNO);
    // Sent directly because a stopped user does not click. The low word holds the control id 100
    // and the high word the code, which is how TestDialog unpacks them.
    win::SendMessage(page, win::WM_COMMAND, win::MakeWParam(100, win::BN_CLICKED));
    EXPECT_EQ(results, (std::vector<int>{win::IDCANCEL, win::IDCANCEL}));
    EXPECT_EQ(user.FailureCount(), 1u);
    EXPECT_EQ(user.Boxes().size(), 1u); // still recorded
}

TEST_F(SimuserModalTest, TheUserInstallsItselfAndPutsBackThePreviousOne) {
    EXPECT_EQ(&win::CurrentUserInterface(), &user);
    {
        // Lives in a scope of its own so that its destructor has put the fixture's user back
        // before the last check.
        SimulatedUser inner;
        EXPECT_EQ(&win::CurrentUserInterface(), &inner);
    }
    EXPECT_EQ(&win::CurrentUserInterface(), &user);
}

} // namespace
} // namespace simuser::test
