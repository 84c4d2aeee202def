// The instrument command menu: the generic requests it sends to the inlet
// kernel, what it enables, and the checks it makes before a method is used.
#include "plugin/commands/CLumoraM48Menu.h"
#include "plugin/commands/DirectCommandDialogs.h"
#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/core/CPumpViewHooks.h"
#include "plugin/core/RegisteredMessages.h"

#include "tests/plugin/support/PageHarness.h"

#include "platform/hostlibs/inletutil/HostNames.h"
#include "platform/hostlibs/inletutil/InletMessages.h"
#include "platform/hostlibs/status/SharedStatus.h"
#include "platform/storage/Registry.h"
#include "platform/win/Atoms.h"

#include <gtest/gtest.h>

namespace {

using simuser::SimulatedUser;

// The inlet kernel's window: it records the requests it gets, with the
// texts of their atoms.
struct Kernel : win::MessageHandler {
    struct Request {
        win::WPARAM wParam;
        win::LPARAM lParam;
        std::string text;
    };
    // Opens a window under the kernel's class name. Tests that create no Kernel get the 'not
    // currently running' message instead. The window keeps a pointer to this object as its
    // handler, so the destructor destroys the window.
    Kernel() {
        win::CreateParams params;
        params.className = GetInletKernelClass();
        params.text = "Inlet Kernel";
        params.handler = this;
        hwnd = win::CreateWindow(params);
    }
    ~Kernel() override { win::DestroyWindow(hwnd); }
    std::optional<win::LRESULT> HandleMessage(win::HWND, win::UINT msg, win::WPARAM w,
                                              win::LPARAM l) override {
        if (msg == WM_INLETKERNEL_GENERICREQUEST) {
            // The text is copied while the request is being handled, because the sender may delete
            // the atom once the call returns. A request without an atom is recorded with an empty
            // text.
            const auto name = win::GlobalGetAtomName(static_cast<win::ATOM>(l));
            requests.push_back({w, l, name.value_or("")});
        }
        return 0;
    }
    win::HWND hwnd;
    std::vector<Request> requests;
};

class CommandMenuTest : public ::testing::Test {
protected:
    // Brings up a page, sets the shared status to a state in which the commands are enabled, and
    // then adds the menu to the frame.
    CommandMenuTest() {
        harness.Show({new pagetest::CTestPage});
        QXStatusClear();
        QXStatusSetInt(52, 0);
        QXStatusSetInt(2, 1);
        harness.Frame().AddCommandMenu(&menu);
        // The dialogs live as long as the library: start each test from
        // their defaults.
        CLumoraM41WetPrime& prime = GetWetPrimeDialog();
        prime.m_fSolventB = prime.m_fSolventC = prime.m_fSolventD = 0.0f;
        prime.m_fTime = prime.m_fFlow = 1.0f;
        // The four solvents start at 100, 0, 0 and 0 percent.
        prime.m_fSolventA = 100.0f;
        CWashNeedleDlg& wash = GetWashNeedleDialog();
        wash.m_nWashCycles = 1;
        wash.m_fReplacementVolume = 600.0f;
        wash.m_fInjectPort = 6.0f;
        wash.m_fNeedleExterior = 15.0f;
        GetSystemPreparationDialog().m_nSelection = 0;
    }
    ~CommandMenuTest() override {
        // Fails the test if a scripted dialog or expected message box did not come up, so a
        // command that silently does nothing cannot pass.
        EXPECT_TRUE(user().VerifyAllDone());
        QXStatusClear();
    }
    SimulatedUser& user() { return harness.User(); }
    // The word a request carries: the message number in the low 16 bits and 1 in the high 16, that
    // is 65536 plus the number.
    win::WPARAM WordFor(win::UINT message) {
        return win::MakeWParam(static_cast<std::uint16_t>(message), 1);
    }

    // Declared before the menu, so it is built first and destroyed last; the menu, which is added
    // to the harness's frame, goes while the frame still exists.
    pagetest::PageHarness harness;
    CLumoraM48Menu menu;
};

// Separators are written as '-', and the '&' marks are part of the check because they set the
// access keys.
TEST_F(CommandMenuTest, TheMenuHoldsItsItemsInOrder) {
    std::vector<std::string> captions;
    for (const auto& item : menu.GetItems()) {
        captions.push_back(item.IsSeparator() ? "-" : item.strCaption);
    }
    EXPECT_EQ(captions, (std::vector<std::string>{
                            "Wet &Prime", "&Wash Needle", "&Refresh Syringe", "&System Preparation",
                            "-", "&Bed Layout", "Well &Mapper", "&Column Configuration",
                            "Change &Mode", "Con&figuration", "Method S&ynopsis"}));
    EXPECT_EQ(menu.GetTitle(), "Lumora&M48");
}

TEST_F(CommandMenuTest, WetPrimeSendsItsParameterText) {
    Kernel kernel;
    // The script must be in place before Invoke, which opens the modal dialog and returns after it
    // closes.
    user().OnModal([](SimulatedUser& u, win::HWND) {
        u.Type("Solvent B %", "20");
        u.Click("&Prime");
    });
    EXPECT_TRUE(menu.Invoke(ID_LUMORA_WETPRIME));
    ASSERT_EQ(kernel.requests.size(), 1u);
    // Time and flow come first, then solvents A to D, with two decimals. Typing 20 for B lowers A
    // from 100 to 80, so the four still add up to 100.
    EXPECT_EQ(kernel.requests[0].text, "1.00,1.00,80.00,20.00,0.00,0.00");
    EXPECT_EQ(kernel.requests[0].wParam, 65536u + GetLumoraMessages().prime);
}

TEST_F(CommandMenuTest, WashNeedleAndSystemPreparationTexts) {
    Kernel kernel;
    user().OnModal([](SimulatedUser& u, win::HWND) { u.Click("OK"); });
    menu.Invoke(ID_LUMORA_WASHNEEDLE);
    user().OnModal([](SimulatedUser& u, win::HWND) {
        u.Click("Solvent &Change");
        u.Click("OK");
    });
    menu.Invoke(ID_LUMORA_SYSTEMPREP);
    ASSERT_EQ(kernel.requests.size(), 2u);
    // The number formats differ within one text: whole cycles, the volume with one decimal, and
    // the other two with six. The receiver gets this text as it stands, so a change of format
    // changes the request.
    EXPECT_EQ(kernel.requests[0].text, "1,600.0,6.000000,15.000000");
    EXPECT_EQ(kernel.requests[0].wParam, WordFor(GetLumoraMessages().washNeedle));
    // The text is the number of the chosen preparation alone; the constructor had set it to 0.
    EXPECT_EQ(kernel.requests[1].text, "2");
}

TEST_F(CommandMenuTest, ChangeModeSendsNoAtomAndCancelSendsNothing) {
    Kernel kernel;
    QXStatusSetInt(51, 0);
    // Taken before the command, so the comparison below shows whether an atom was created and left
    // behind.
    const std::size_t atoms = win::GlobalAtomCount();
    EXPECT_TRUE(menu.Invoke(ID_LUMORA_CHANGEMODE));
    ASSERT_EQ(kernel.requests.size(), 1u);
    // A mode change has no parameters, so its lParam is 0 in place of an atom.
    EXPECT_EQ(kernel.requests[0].lParam, 0);
    EXPECT_EQ(win::GlobalAtomCount(), atoms);

    user().OnModal([](SimulatedUser& u, win::HWND) { u.Click("Cancel"); });
    menu.Invoke(ID_LUMORA_EQUILIBRATE);
    // Still the one request from the mode change: the cancelled dialog added none.
    EXPECT_EQ(kernel.requests.size(), 1u);
}

// The order matters: the user fills in the dialog first, and the missing kernel is reported after
// it is confirmed.
TEST_F(CommandMenuTest, WithoutTheKernelTheDialogOpensThenTheMessageShows) {
    const std::size_t atoms = win::GlobalAtomCount();
    user().OnModal([](SimulatedUser& u, win::HWND) { u.Click("Prime"); });
    user().ExpectBox("The kernel is not currently running.  Unable to perform the wet prime.");
    menu.Invoke(ID_LUMORA_WETPRIME);
    // The failed send must not leave its parameter atom in the global table.
    EXPECT_EQ(win::GlobalAtomCount(), atoms);
    ASSERT_EQ(user().Boxes().size(), 1u);
    EXPECT_EQ(user().Boxes()[0].icon, win::MessageBoxIcon::None);
}

TEST_F(CommandMenuTest, SharedStatusAndTheStatusRecordEnableCommands) {
    EXPECT_TRUE(menu.IsEnabled(ID_LUMORA_WETPRIME));
    // Slot 52 blocks the commands that go to the instrument, while the configuration stays open to
    // the user.
    QXStatusSetInt(52, 1);
    EXPECT_FALSE(menu.IsEnabled(ID_LUMORA_WETPRIME));
    EXPECT_FALSE(menu.IsEnabled(ID_LUMORA_CHANGEMODE));
    EXPECT_TRUE(menu.IsEnabled(ID_LUMORA_CONFIGURATION));
    CInletSystemStatus running;
    running.SetRunning(1);
    // The status record is a second source beside the shared slots: a running system closes the
    // configuration as well, but not the columns.
    menu.SetStatus(running);
    EXPECT_FALSE(menu.IsEnabled(ID_LUMORA_CONFIGURATION));
    EXPECT_TRUE(menu.IsEnabled(ID_LUMORA_COLUMNS));
}

TEST_F(CommandMenuTest, TheSynopsisNeedsAComprehensiveMethod) {
    storage::Registry registry;
    const std::string path =
        "Inlets\\InletKernel\\LumoraM48Control\\Configuration\\temp\\Last Method Type in Editor";
    // The value is written after the menu was built, so the answer must come from the registry at
    // the time of asking. 0 disables the item and 2 enables it.
    ASSERT_TRUE(registry.Write(path, 0).IsOk());
    EXPECT_FALSE(menu.IsEnabled(ID_LUMORA_SYNOPSIS));
    ASSERT_TRUE(registry.Write(path, 2).IsOk());
    EXPECT_TRUE(menu.IsEnabled(ID_LUMORA_SYNOPSIS));
}

TEST_F(CommandMenuTest, ValidateMethodWantsASavedUnchangedMethod) {
    EXPECT_EQ(menu.GetMethodFileName(), harness.Document().GetPathName());
    EXPECT_EQ(menu.ValidateMethod(1), 1);

    // Unsaved changes are refused first with a request to save. Once the flag is cleared, the
    // title 'untitled.L48' is refused on its own, this time with the error icon.
    harness.Document().SetModifiedFlag(true);
    user().ExpectBox(
        "Changes have been made. Please save the method to disk before priming the pumps.");
    EXPECT_EQ(menu.ValidateMethod(1), 0);

    harness.Document().SetModifiedFlag(false);
    harness.Document().SetTitle("untitled.L48");
    user().ExpectBox("The method has not been saved to disk.\nUnable to proceed");
    EXPECT_EQ(menu.ValidateMethod(1), 0);
    EXPECT_EQ(user().Boxes().back().icon, win::MessageBoxIcon::Error);
}

// Stands in for the pump view in the frame's second place.
class FakePumpView : public afx::CView, public CPumpViewHooks {
public:
    win::HWND GetSecDimViewWindow() const override { return {}; }
    // Counts the calls, so a test can tell one rebuild from none or several.
    void ConfigurePages() override { ++rebuilt; }
    int rebuilt = 0;
};

TEST_F(CommandMenuTest, AChangedP84AnswerRebuildsThePumpPages) {
    FakePumpView pump;
    // The pump view goes behind the existing view, which keeps the first place.
    std::vector<afx::CView*> views = harness.Frame().GetViewList();
    views.push_back(&pump);
    harness.Frame().SetViewList(views);

    user().OnModal([](SimulatedUser& u, win::HWND) { u.Click("OK"); });
    menu.Invoke(ID_LUMORA_CONFIGURATION);
    // Confirming the dialog without a change must not rebuild the pages; the second run changes
    // the answer to 'Present' and rebuilds them once.
    EXPECT_EQ(pump.rebuilt, 0);
    user().OnModal([](SimulatedUser& u, win::HWND) {
        u.Click("Present");
        u.Click("OK");
    });
    menu.Invoke(ID_LUMORA_CONFIGURATION);
    EXPECT_EQ(pump.rebuilt, 1);
    // The pump view is local to this test and is destroyed before the fixture, so the frame must
    // let go of it here or it would keep a dangling pointer.
    harness.Frame().SetViewList({views[0]});
}

TEST_F(CommandMenuTest, DestroyedWithThePumpViewInPlaceItSkipsTheNextPrompt) {
    FakePumpView pump;
    harness.Frame().SetViewList({harness.Frame().GetView(0), &pump});
    // Cleared first, so the 1 seen below can come only from destroying the inner menu. The
    // fixture's own menu is still alive at that point.
    CLumoraM48ViewsData::m_ReconfigFlag = 0;
    { CLumoraM48Menu other; }
    EXPECT_EQ(CLumoraM48ViewsData::m_ReconfigFlag, 1);
    // The flag is static and outlives the test, so it is put back to 0 for the ones that follow.
    CLumoraM48ViewsData::m_ReconfigFlag = 0;
    harness.Frame().SetViewList({harness.Frame().GetView(0)});
}

} // namespace
