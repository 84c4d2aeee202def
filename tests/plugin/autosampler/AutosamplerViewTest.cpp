// The autosampler view as the host has it: created by its class name for a
// method document in a main frame, its pages behind the tabs, and the
// host's help requests.
#include "plugin/autosampler/CLumoraM41AutosamplerViewInjectParams.h"
#include "plugin/autosampler/CLumoraM41AutosamplerViewParams.h"
#include "plugin/autosampler/CLumoraM41AutosamplerViewWash.h"
#include "plugin/autosampler/CLumoraM48AutosamplerView.h"

#include "plugin/bedlayout/LayoutIndexFile.h"
#include "plugin/core/CLumoraM41ViewsDoc.h"
#include "plugin/core/CLumoraM48ViewsData.h"

#include "tests/plugin/support/PageHarness.h"
#include "tests/support/ExpectAllDone.h"

#include "platform/afx/WinApp.h"
#include "platform/hostlibs/inletutil/InletMessages.h"
#include "platform/simuser/SimulatedUser.h"
#include "platform/win/Help.h"
#include "platform/win/SystemInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Items = std::vector<std::string>;

// The simulated user's selector for the tab control; it serves for reading the captions as well as
// the selected tab.
constexpr const char* kTabs = "tab:1";

// The autosampler view, made from its class name as the host makes it, in
// the page harness's main frame for its method document.
class AutosamplerViewTest : public ::testing::Test {
protected:
    // The application gets a help file name different from the view's "Inlets.HLP", so a test can
    // tell whether a help call put the old name back. The list of help requests belongs to no
    // fixture and is emptied here, so requests of an earlier test are not counted.
    AutosamplerViewTest() {
        app.m_pszHelpFilePath = "Quorix.HLP";
        win::ClearHelpRequests();
    }
    ~AutosamplerViewTest() override { testsupport::ExpectAllDone(user); }

    // The plain pointer is taken before the move, because afterwards the local owner is empty and
    // the harness has the view.
    void Show() {
        auto created = pagetest::CreateView<CLumoraM48AutosamplerView>("CLumoraM48AutosamplerView");
        ASSERT_NE(created, nullptr);
        view = created.get();
        harness.Show(std::move(created));
    }
    // Clicks a tab of the view; true when the view changed pages.
    bool ClickTab(const std::string& caption) { return harness.ClickTab(caption); }
    CLumoraM48Method& Method() { return harness.Method(); }
    // The result is the message's own: 1 when help was requested, 0 when the view had none to
    // give.
    win::LRESULT AskHelp(win::WPARAM command, win::LPARAM topic) {
        return view->SendMessage(WM_WINDOWHELP, command, topic);
    }

    // Must stay the first member: the references below are bound from it while the fixture is
    // constructed, in order of declaration.
    pagetest::PageHarness harness;
    simuser::SimulatedUser& user = harness.User();
    afx::CWinApp& app = harness.App();
    CLumoraM41ViewsDoc& document = harness.Document();
    CLumoraM48AutosamplerView* view = nullptr; // the harness owns it
};

TEST_F(AutosamplerViewTest, TheHostMakesItByNameWithItsThreePagesInTabOrder) {
    Show();
    EXPECT_EQ(view->GetName(), "Lumora M48Autosampler");
    EXPECT_EQ(view->GetDataID(), "LumoraM48ViewsData");
    EXPECT_EQ(view->GetHelpFileName(), "Inlets.HLP");
    // A comparison of pointers: the view works on the document's own data object, not on a copy.
    EXPECT_EQ(view->GetData(), document.GetViewsData());
    ASSERT_EQ(view->GetPageCount(), 3);
    // The downcast gives null for a page of another class, so these three checks fix the order of
    // the pages as well as their types.
    EXPECT_NE(afx::DynamicDowncast<CLumoraM41AutosamplerViewInjectParams>(view->GetPage(0)),
              nullptr);
    EXPECT_NE(afx::DynamicDowncast<CLumoraM41AutosamplerViewParams>(view->GetPage(1)), nullptr);
    EXPECT_NE(afx::DynamicDowncast<CLumoraM41AutosamplerViewWash>(view->GetPage(2)), nullptr);
    const Items templates{"LUMORAM48AUTOSAMPLERVIEWINJPARAMS", "LUMORAM48AUTOSAMPLERVIEWPARAMS",
                          "LUMORAM48AUTOSAMPLERVIEWWASH"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(view->GetPage(i)->GetTemplateId().ToString(), templates[static_cast<size_t>(i)]);
    }
    user.SetRoot(view->m_hWnd);
    EXPECT_EQ(user.Tabs(kTabs),
              (Items{"Injection Parameters", "Autosampler Parameters", "Wash Parameters"}));
    EXPECT_EQ(user.Selection(kTabs), "Injection Parameters");
    EXPECT_EQ(view->GetActivePageIndex(), 0);
}

TEST_F(AutosamplerViewTest, ItsFirstDisplayGivesAFreshInstallationItsBedLayout) {
    EXPECT_FALSE(std::filesystem::exists(GetLayoutIndexFile()));
    // The first display may pause while it writes layout files; with real sleep off the test does
    // not wait. The switch is global, so it is turned on again for later tests.
    win::SetRealSleep(false);
    Show();
    win::SetRealSleep(true);
    EXPECT_TRUE(std::filesystem::exists(GetLayoutIndexFile()));
}

TEST_F(AutosamplerViewTest, ABedLayoutIndexThatCannotBeWrittenIsReportedBeforeTheFirstDisplay) {
    // A rack file, and an index that is damaged and so cannot be rebuilt.
    testsupport::WriteBytes(harness.Root().File("Racks/One.lumoram41"),
                            "[Parameters]\nColumns=1\n");
    // The length is given because the text ends in a zero byte, at which a plain C string would
    // stop: 21 characters of heading, the line feed and the zero make 23.
    testsupport::WriteBytes(GetLayoutIndexFile(), std::string("[Current Bed Layouts]\n\0", 23));
    // Announced before Show, since the box comes up while the view is being displayed.
    user.ExpectBox("Failed to write bed layout index: " + GetLayoutIndexFile());
    win::SetRealSleep(false);
    Show();
    win::SetRealSleep(true);
    EXPECT_EQ(user.Boxes().back().icon, win::MessageBoxIcon::Warning);
    EXPECT_EQ(view->GetActivePageIndex(), 0); // the view is shown all the same
}

TEST_F(AutosamplerViewTest, LeavingAPageStoresItAndTheNextPageShowsTheMethod) {
    // Four cycles are put into the method before the view exists, so the "4" read later on the
    // wash page can only come from the method.
    CAutosamplerWashM48 wash;
    wash.SetWashCycles(4);
    Method().SetAutosamplerWash(wash);
    Show();
    user.Type("Overfill Factor", "8");
    ASSERT_TRUE(ClickTab("Autosampler Parameters"));
    EXPECT_EQ(Method().GetAutosamplerInject().GetOverfillFactor(), 8.0f);
    EXPECT_TRUE(document.IsModified());

    // A refused value keeps the person on the page and stores nothing.
    user.Type("Set (°C)", "41");
    // 41 is one above the upper bound, so the page refuses to be left and the stored temperature
    // stays at 20.
    user.ExpectBox("Enter a whole number from 4 to 40.");
    EXPECT_FALSE(ClickTab("Wash Parameters"));
    EXPECT_EQ(view->GetActivePageIndex(), 1);
    EXPECT_EQ(Method().GetAutosamplerParams().GetSampleTempSetPoint(), 20);
    user.Type("Set (°C)", "12");
    ASSERT_TRUE(ClickTab("Wash Parameters"));
    EXPECT_EQ(Method().GetAutosamplerParams().GetSampleTempSetPoint(), 12);
    EXPECT_EQ(user.Text("Wash Cycles"), "4");

    // Coming back loads the page from the method again, which shows that the 8 survived the two
    // page changes in between.
    ASSERT_TRUE(ClickTab("Injection Parameters"));
    EXPECT_EQ(user.Text("Overfill Factor"), "8");
}

TEST_F(AutosamplerViewTest, HelpTopicsHaveTheirContextsInTheViewsHelpFile) {
    Show();
    struct Case {
        win::LPARAM topic;
        std::uintptr_t context;
    };
    // Topics 1 to 4 have contexts of their own; 0, 9 and -1 stand for topics outside that range
    // and share context 27.
    for (const Case c : {Case{1, 317}, Case{2, 302}, Case{3, 47}, Case{4, 50}, Case{0, 27},
                         Case{9, 27}, Case{-1, 27}}) {
        SCOPED_TRACE(c.topic);
        win::ClearHelpRequests();
        EXPECT_EQ(AskHelp(win::HELP_CONTEXT, c.topic), 1);
        // Exactly one request per call; the assertion also guards front() below, which needs a
        // list that is not empty.
        ASSERT_EQ(win::HelpRequests().size(), 1u);
        const win::HelpRequest& request = win::HelpRequests().front();
        EXPECT_EQ(request.file, "Inlets.HLP");
        EXPECT_EQ(request.command, win::HELP_CONTEXT);
        EXPECT_EQ(request.topic, c.context);
        // The application's own help file is back after the call.
        EXPECT_EQ(app.m_pszHelpFilePath, "Quorix.HLP");
    }
    win::ClearHelpRequests();
    // Another command goes through unchanged, while its topic is still translated: 2 becomes 302,
    // as in the loop.
    EXPECT_EQ(AskHelp(win::HELP_FINDER, 2), 1);
    ASSERT_EQ(win::HelpRequests().size(), 1u);
    EXPECT_EQ(win::HelpRequests().front().command, win::HELP_FINDER);
    EXPECT_EQ(win::HelpRequests().front().topic, 302u);
}

TEST_F(AutosamplerViewTest, WithoutAHelpFileNameThereIsNoHelp) {
    Show();
    view->SetHelpFileName("");
    // Topic 1 gave context 317 under the view's usual help file; here the same request yields 0,
    // records nothing and leaves the application's file name as it was.
    EXPECT_EQ(AskHelp(win::HELP_CONTEXT, 1), 0);
    EXPECT_TRUE(win::HelpRequests().empty());
    EXPECT_EQ(app.m_pszHelpFilePath, "Quorix.HLP");
}

} // namespace
