// The pump view in the real host: the page set of each editor mode and its
// conversions, the hardware check at opening, help, forwarded status
// messages and the second-dimension view in the frame's view list.
#include "plugin/pump/CLumoraM48PumpView.h"

#include "plugin/core/CLumoraM41ViewsDoc.h"
#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/core/ConfigurationStore.h"
#include "plugin/core/RegisteredMessages.h"
#include "plugin/multidim/CSecDimView.h"

#include "tests/support/ExpectAllDone.h"
#include "tests/support/GradientEntries.h"
#include "tests/support/Scratch.h"
#include "tests/support/TabCaptions.h"

#include "host/app/ScriptSession.h"
#include "platform/afx/WinApp.h"
#include "platform/base/AtomicFile.h"
#include "platform/hostlibs/inletutil/InletMessages.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/simuser/SimulatedUser.h"
#include "platform/win/Help.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Styles.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace LumoraM41MDMethodTypes;

// Runs the pump view inside a started host session: methods are made, saved, opened and closed
// through the host, and a simulated user answers the boxes. The method's type and the configured
// hardware together decide the editor mode, and the mode decides the tabs. The hardware settings
// and the editor's last method type are reached through free functions, not through the fixture,
// so a test sets the hardware it needs before it makes or opens a method. Boxes are announced
// before the open that raises them, and TearDown looks for any left over.
const std::vector<std::string> kSingleTabs = {
    "Mobile Phase", "Column", "Rapid Equil", "I/O", "Events", "Method Type", "Note", "Gradient"};
// The step pages have no "Rapid Equil", so the gradient page, the one that is swapped between
// modes, stands at index 6 here and at index 7 in the single list. Tests use these positions.
const std::vector<std::string> kStepTabs = {"Mobile Phase", "Column", "I/O",         "Events",
                                            "Method Type",  "Note",   "1D Gradient", "2D-1"};

class PumpViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        const base::Status started = host.Start();
        ASSERT_TRUE(started.IsOk()) << started.Message();
        // The hardware a comprehensive method needs, unless a test says
        // otherwise.
        SetMDP84Present(false);
        SetAuxValvePresent(1, true);
    }
    void TearDown() override { testsupport::ExpectAllDone(user); }

    void New(const std::string& type) { ASSERT_TRUE(host.New("Test.l48", type).IsOk()); }
    CLumoraM48PumpView* Pump() {
        return afx::DynamicDowncast<CLumoraM48PumpView>(host.Session().GetFrame().GetView(1));
    }
    CLumoraM48Method& Method() {
        return *dynamic_cast<CLumoraM41ViewsDoc*>(host.Session().GetDocument())
                    ->GetViewsData()
                    ->GetMethod();
    }
    std::vector<std::string> Tabs() { return testsupport::TabCaptions(Pump()->GetTabControl()); }
    // Saves a method of the type and returns its file.
    std::string SavedMethod(const std::string& type) {
        New(type);
        const std::string file = root.File(type + ".l48");
        EXPECT_TRUE(host.Save(file).IsOk());
        EXPECT_TRUE(host.Close().IsOk());
        return file;
    }

    testsupport::ScratchRoot root;
    std::ostringstream out;
    hostapp::ScriptSession host{out};
    simuser::SimulatedUser& user = host.User();
};

TEST_F(PumpViewTest, EachEditorModeHasItsPages) {
    struct Case {
        const char* type;
        bool p84;
        EDITOR_MODE mode;
        std::vector<std::string> tabs;
    };
    std::vector<std::string> customTabs = kSingleTabs;
    customTabs.push_back("P84");
    std::vector<std::string> samplingTabs = kStepTabs;
    // Sampling differs from step in the caption of the gradient page alone.
    samplingTabs[6] = "1D Sampling Gradient";
    // With the P84 present a single method gets the same mode and pages as a custom one, so the
    // type by itself does not decide the mode.
    const Case cases[] = {
        {"single", false, EDITOR_SINGLE_DIMENSION, kSingleTabs},
        {"single", true, EDITOR_CUSTOM_TWO_DIMENSION, customTabs},
        {"custom", true, EDITOR_CUSTOM_TWO_DIMENSION, customTabs},
        {"step", true, EDITOR_COMPREHENSIVE_STEP, kStepTabs},
        {"sampling", true, EDITOR_COMPREHENSIVE_SAMPLING, samplingTabs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.p84 ? " with P84" : ""));
        // Comes before New, because the pages are chosen from the hardware when the method is
        // made.
        SetMDP84Present(c.p84);
        New(c.type);
        EXPECT_EQ(Pump()->GetEditorMode(), c.mode);
        EXPECT_EQ(Tabs(), c.tabs);
        EXPECT_EQ(Pump()->GetActivePageIndex(), 0);
        EXPECT_EQ(Pump()->GetTabControl().GetCurSel(), 0);
        EXPECT_EQ(GetLastMethodTypeInEditor(), Method().GetMultiDimMethod()->GetMDMethodType());
        // The two comprehensive modes have values from 2 up and swap page 6; the modes 0 and 1
        // swap page 7.
        EXPECT_EQ(CLumoraM48PumpView::GetSwapPageIndex(), c.mode >= 2 ? 6 : 7);
        EXPECT_EQ(Pump()->GetSwapPage(), Pump()->GetPage(CLumoraM48PumpView::GetSwapPageIndex()));
    }
}

TEST_F(PumpViewTest, OpeningAnotherKindOfMethodConvertsThePageSet) {
    SetMDP84Present(true);
    const std::string single = SavedMethod("single");
    const std::string step = SavedMethod("step");
    const std::string sampling = SavedMethod("sampling");

    // The view is built for the method opened before, then converted.
    ASSERT_TRUE(host.Open(single).IsOk());
    ASSERT_TRUE(host.Open(step).IsOk());
    EXPECT_EQ(Tabs(), kStepTabs);
    EXPECT_EQ(Pump()->GetSwapPage()->GetCaption(), "1D Gradient");
    ASSERT_TRUE(host.Open(sampling).IsOk());
    EXPECT_EQ(Pump()->GetSwapPage()->GetCaption(), "1D Sampling Gradient");
    ASSERT_TRUE(host.Open(single).IsOk());
    std::vector<std::string> customTabs = kSingleTabs;
    customTabs.push_back("P84");
    EXPECT_EQ(Tabs(), customTabs);
    EXPECT_EQ(Pump()->GetPageCount(), 9);
}

TEST_F(PumpViewTest, TheMultiDimensionCommandRebuildsThePagesForTheConfiguration) {
    New("single");
    EXPECT_EQ(Tabs(), kSingleTabs);
    // Kept to find out later whether the page object itself survives, not just its caption.
    CGenericPropertyPage* gradient = Pump()->GetSwapPage();
    SetMDP84Present(true);
    // Setting the hardware does not touch an open view; the pages follow only when they are
    // configured again.
    Pump()->ConfigurePages();
    EXPECT_EQ(Pump()->GetEditorMode(), EDITOR_CUSTOM_TWO_DIMENSION);
    EXPECT_EQ(Tabs().back(), "P84");
    EXPECT_EQ(Pump()->GetSwapPage(), gradient); // a move between 0 and 1 keeps the pages
    SetMDP84Present(false);
    Pump()->ConfigurePages();
    EXPECT_EQ(Tabs(), kSingleTabs);
}

TEST_F(PumpViewTest, AMethodTypeThatCannotBeStoredForTheEditorIsReported) {
    SetMDP84Present(true);
    const std::string file = SavedMethod("step");
    SavedMethod("single"); // the editor's type is 0 now; the step method changes it
    base::FailNextAtomicWrite();
    user.ExpectBox(CLumoraM48PumpView::s_strTypeNotStored);
    ASSERT_TRUE(host.Open(file).IsOk());
    ASSERT_FALSE(user.Boxes().empty());
    EXPECT_EQ(user.Boxes().back().icon, win::MessageBoxIcon::Warning);
    EXPECT_EQ(GetLastMethodTypeInEditor(), MD_SINGLE_OR_CUSTOM);
}

TEST_F(PumpViewTest, RemoveConfigPageTakesOnlyAnExactCaption) {
    New("single");
    // Differs from the real caption in upper and lower case only, which is enough for a refusal.
    EXPECT_FALSE(Pump()->RemoveConfigPage("rapid equil"));
    EXPECT_FALSE(Pump()->RemoveConfigPage("Nothing"));
    EXPECT_EQ(Pump()->GetPageCount(), 8);
    EXPECT_TRUE(Pump()->RemoveConfigPage("Rapid Equil"));
    EXPECT_EQ(Pump()->GetPageCount(), 7);
}

TEST_F(PumpViewTest, OpeningAMethodTheHardwareCannotRunSaysWhatIsMissingOnce) {
    const std::string p84 = CLumoraM48PumpView::s_strP84Required;
    const std::string valve = CLumoraM48PumpView::s_strValveRequired;
    EXPECT_EQ(p84, "Method requires Lumora P84µ HPLC Pump to be configured in order to run "
                   "properly.");
    struct Case {
        const char* type;
        bool p84;
        bool valve;
        std::string box; // empty: none
    };
    const Case cases[] = {
        {"step", false, false, p84 + "\n" + valve},
        {"sampling", false, false, p84 + "\n" + valve},
        {"step", false, true, p84},
        {"step", true, false, valve},
        {"sampling", true, true, ""},
        {"single", false, false, ""}, // the untouched default second-dimension table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " p84 " + std::to_string(c.p84) + " valve " +
                     std::to_string(c.valve));
        SetMDP84Present(true);
        SetAuxValvePresent(1, true);
        const std::string file = SavedMethod(c.type);
        SetMDP84Present(c.p84);
        SetAuxValvePresent(1, c.valve);
        const std::size_t before = user.Boxes().size();
        if (!c.box.empty()) {
            user.ExpectBox(c.box);
        }
        ASSERT_TRUE(host.Open(file).IsOk());
        ASSERT_EQ(user.Boxes().size(), before + (c.box.empty() ? 0 : 1));
        if (!c.box.empty()) {
            EXPECT_EQ(user.Boxes().back().icon, win::MessageBoxIcon::None);
            EXPECT_EQ(user.Boxes().back().buttons, std::vector<int>{win::IDOK});
        }
    }
}

TEST_F(PumpViewTest, ASingleMethodUsingTheSecondPumpNeedsIt) {
    struct Case {
        int entries;
        float flow;
        bool warns;
    };
    const Case cases[] = {{2, 0.0f, true}, {1, 0.5f, true}, {1, 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entries) + " entries, flow " + std::to_string(c.flow));
        SetMDP84Present(true);
        New("custom");
        CGradientTable table;
        for (int i = 0; i < c.entries; ++i) {
            table.AddTableEntry(testsupport::GradientEntry(static_cast<float>(i), 0.0f, c.flow));
        }
        ASSERT_TRUE(Method().GetMultiDimMethod()->SetSecDimGradient(table, 1));
        const std::string file = root.File("custom.l48");
        ASSERT_TRUE(host.Save(file).IsOk());
        ASSERT_TRUE(host.Close().IsOk());
        SetMDP84Present(false);
        if (c.warns) {
            user.ExpectBox(CLumoraM48PumpView::s_strP84Required);
        }
        ASSERT_TRUE(host.Open(file).IsOk());
        EXPECT_TRUE(user.VerifyAllDone());
    }
}

TEST_F(PumpViewTest, HelpOpensTheTopicOfTheSelectorFromTheViewsHelpFile) {
    New("single");
    // The selectors 1 to 4 have topics of their own; the other two, 9 and 0, both lead to topic
    // 27.
    const std::pair<win::LPARAM, std::uintptr_t> topics[] = {{1, 317}, {2, 302}, {3, 47},
                                                             {4, 50},  {9, 27},  {0, 27}};
    for (const auto& [selector, topic] : topics) {
        // Requests add up, so they are cleared to let the size of 1 below stand for this selector
        // alone.
        win::ClearHelpRequests();
        EXPECT_EQ(win::SendMessage(Pump()->m_hWnd, WM_WINDOWHELP, win::HELP_CONTEXT, selector), 1);
        ASSERT_EQ(win::HelpRequests().size(), 1u);
        EXPECT_EQ(win::HelpRequests()[0].topic, topic);
        EXPECT_EQ(win::HelpRequests()[0].file, "Inlets.HLP");
    }
    // The view's help uses its own file, and the application's help path must read as before once
    // the requests are done.
    EXPECT_EQ(afx::AfxGetApp()->m_pszHelpFilePath, "Quorix.HLP");
    Pump()->SetHelpFileName("");
    win::ClearHelpRequests();
    EXPECT_EQ(win::SendMessage(Pump()->m_hWnd, WM_WINDOWHELP, win::HELP_CONTEXT, 1), 0);
    EXPECT_TRUE(win::HelpRequests().empty());
}

TEST_F(PumpViewTest, TheSecondDimensionViewIsTheLastOfTheViewList) {
    SetMDP84Present(true);
    New("step");
    const std::vector<afx::CView*>& list = host.Session().GetFrame().GetViewList();
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list.back(), Pump()->GetSecDimView());
    EXPECT_TRUE(Pump()->GetSecDimView()->HasWindow());
    EXPECT_EQ(win::GetDlgCtrlID(Pump()->GetSecDimView()->m_hWnd),
              CLumoraM48PumpView::s_nSecDimViewID);
    EXPECT_FALSE(win::IsWindowVisible(Pump()->GetSecDimView()->m_hWnd));
    EXPECT_EQ(Pump()->GetSecDimLink()->GetMethod(), &Method());
    Pump()->UpdateViewsList(&host.Session().GetFrame()); // already last: no second entry
    EXPECT_EQ(host.Session().GetFrame().GetViewList().size(), 6u);
}

// Counts the status messages a window inside the view receives.
class StatusListener : public afx::CWnd {
public:
    std::vector<std::pair<win::UINT, win::LPARAM>> received;

protected:
    void DeclareMessageMap(afx::MessageMap& map) override {
        afx::CWnd::DeclareMessageMap(map);
        const LumoraMessages& m = GetLumoraMessages();
        // The prime message is listened for although it must not arrive; without it here, a
        // wrongly forwarded one would go unnoticed.
        for (const win::UINT id : {m.mulDimStatusDirect, m.mulDimStatus2DOnly,
                                   m.mulDimStatusPageUpdate, m.mulDimStatusResetComms, m.prime}) {
            // The id is captured by value, because the loop variable is gone when the message
            // comes. The answer of 1 marks the message as handled.
            map.On(id, [this, id](win::WPARAM, win::LPARAM lParam) {
                received.emplace_back(id, lParam);
                return win::LRESULT{1};
            });
        }
    }
};

TEST_F(PumpViewTest, CopyDataForwardsOnlyThisLibrarysStatusMessagesWithTheirBlock) {
    New("single");
    StatusListener listener;
    ASSERT_TRUE(
        listener.CreateEx("Static", {}, win::WS_CHILD, {0, 0, 1, 1}, Pump()->GetPage(0), 0x7001));
    const LumoraMessages& m = GetLumoraMessages();
    // 940 bytes is the one size accepted for a status block; the longer array is there to try a
    // size that is one too many.
    std::array<unsigned char, 940> block{};
    std::array<unsigned char, 941> longer{};
    struct Case {
        win::UINT number;
        const void* data;
        std::uint32_t size;
        bool forwarded;
    };
    // The two status messages need a block of exactly the right size, the page update and the
    // reset go through without data, and prime is held back even with a proper block.
    const Case cases[] = {
        {m.mulDimStatusDirect, block.data(), 940, true},
        {m.mulDimStatus2DOnly, block.data(), 940, true},
        {m.mulDimStatusDirect, longer.data(), 941, false},
        {m.mulDimStatusDirect, block.data(), 939, false},
        {m.mulDimStatus2DOnly, nullptr, 940, false},
        {m.mulDimStatusPageUpdate, nullptr, 0, true},
        {m.mulDimStatusResetComms, nullptr, 0, true},
        {m.prime, block.data(), 940, false},
        {win::WM_CLOSE, nullptr, 0, false},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the size below is 0 or 1 for this record alone.
        listener.received.clear();
        // The record and its block stay on the stack. That is enough, because SendMessage returns
        // only after the view has handled them.
        const win::CopyData record{c.number, c.size, c.data};
        const win::LRESULT answer = win::SendMessage(Pump()->m_hWnd, win::WM_COPYDATA, 0,
                                                     reinterpret_cast<win::LPARAM>(&record));
        EXPECT_EQ(answer, c.forwarded ? 1 : 0) << c.number << " " << c.size;
        EXPECT_EQ(listener.received.size(), c.forwarded ? 1u : 0u) << c.number << " " << c.size;
    }
    // A message without a record must be answered with 0 and not be read.
    EXPECT_EQ(win::SendMessage(Pump()->m_hWnd, win::WM_COPYDATA, 0, 0), 0);
}

TEST_F(PumpViewTest, AnUpdateForAPagePastTheListHidesNothing) {
    New("single");
    ASSERT_TRUE(host.ShowView("pump").IsOk());
    const win::UINT update = GetLumoraMessages().update2DGradList;
    EXPECT_EQ(win::SendMessage(Pump()->m_hWnd, update, 2, 40), 1);
    EXPECT_EQ(win::SendMessage(Pump()->m_hWnd, update, 7, -5), 1);
    EXPECT_EQ(Tabs(), kSingleTabs);
    EXPECT_TRUE(win::IsWindowVisible(Pump()->GetPage(0)->m_hWnd));
}

} // namespace
