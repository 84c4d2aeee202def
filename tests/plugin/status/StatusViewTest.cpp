// The status view: made by name, fed by the inlet kernel's system status
// and multi-dimensional status messages, adding, replacing and removing
// its second page as the editor mode changes, and handing every system
// status to the command menu.
#include "tests/plugin/status/StatusViewHost.h"

#include "plugin/core/ConfigurationStore.h"
#include "plugin/status/CLCStatusDialog.h"
#include "plugin/status/CSecDimStatusPage.h"
#include "plugin/status/CSecDimStatusPageSD.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using statustest::StatusViewHost;

// The parameters are the six pump values that the view compares with the last block; the rest is
// fixed. The run time of 2.5 differs from the block's 1.5, so a test can tell which record it came
// from.
CInletSystemStatus KernelStatus(float flow, float pressure, float a, float b, float c, float d) {
    CInletSystemStatus status;
    status.SetRunning(1);
    status.SetReadyState(1);
    status.SetErrorState(1);
    status.SetRunTime(2.5f);
    status.SetFlow(flow);
    status.SetPressure(pressure);
    status.SetPercentA(a);
    status.SetPercentB(b);
    status.SetPercentC(c);
    status.SetPercentD(d);
    return status;
}

// The two dimensions get different values (flow 0.5 against 0.25, pressure 800 against 300), so a
// mix-up between them shows. The flows and percentages have an exact float form, which lets tests
// compare them for equality.
CMulDimStatusBlock Block() {
    CMulDimStatusBlock block;
    block.SetFlow(0.5f);
    block.SetPressure(800.0f);
    block.SetPercentA(10.0f);
    block.SetPercentB(20.0f);
    block.SetPercentC(30.0f);
    block.SetPercentD(40.0f);
    block.SetSecDimFlow(0.25f);
    block.SetSecDimPressure(300.0f);
    block.SetPercentE(70.0f);
    block.SetPercentF(30.0f);
    block.SetSecDimPumpOn(1);
    block.SetSecDimRunning(1);
    block.SetReadyState(1);
    block.SetErrorState(1);
    block.SetStepNumber(4);
    block.SetGradientId(3);
    block.SetStepKind(1);
    block.SetSecDimRunTime(1.5f);
    return block;
}

TEST(StatusView, IsMadeByNameWithTheFirstPageOnly) {
    StatusViewHost host;
    CMulDimStatusView& view = host.View();
    EXPECT_EQ(view.GetName(), "LC Status");
    EXPECT_EQ(view.GetDataID(), "LumoraM48ViewsData");
    // The host knows the status window by its user data: the view's name.
    const auto* name = reinterpret_cast<const char*>(win::GetUserData(view.m_hWnd));
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "LC Status");
    EXPECT_EQ(host.Tabs(), "M48");
    EXPECT_EQ(view.GetStatusPageCount(), 1);
    EXPECT_EQ(view.GetEditorMode(), 0);
    // The frame has the other view active at first; being created and initially updated does not
    // make this one active.
    EXPECT_FALSE(view.IsViewActive());
    // Before a block has been accepted, the kept block equals a default one. Later tests use the
    // same comparison to prove that a block was ignored.
    EXPECT_EQ(view.GetLastMulDimStatus(), CMulDimStatusBlock());
    ASSERT_NE(view.GetFirstPage(), nullptr);
    // Works without activation because the host looks at the page as soon as the view is set up.
    EXPECT_EQ(host.User().Text("Mode :"), "Not Installed");

    host.Activate();
    EXPECT_TRUE(view.IsViewActive());
    host.Deactivate();
    EXPECT_FALSE(view.IsViewActive());
}

TEST(StatusView, EverySystemStatusGoesToTheCommandMenu) {
    StatusViewHost host;
    CInletSystemStatus status = KernelStatus(1.0f, 100.0f, 100.0f, 0.0f, 0.0f, 0.0f);
    status.SetCommandActive(1);
    status.SetSequenceRunning(1);
    // The message returns 1 when handled, and the menu's copy is compared as a whole record,
    // including the command and sequence flags.
    EXPECT_EQ(host.SendStatus(status), 1);
    EXPECT_EQ(host.Menu().GetStatus(), status);

    // In a two-dimensional mode the menu still gets the kernel's record.
    host.Activate();
    host.SendMode(2);
    // A new flow makes this record differ from the one sent before, so the comparison cannot pass
    // on the menu's old copy.
    status.SetFlow(0.75f);
    host.SendStatus(status);
    EXPECT_EQ(host.Menu().GetStatus(), status);

    // Without the menu nothing else changes.
    host.Harness().Frame().RemoveCommandMenu(&host.Menu());
    status.SetFlow(0.5f);
    EXPECT_EQ(host.SendStatus(status), 1);
    // The menu object outlives its removal from the frame and keeps the last record it was given,
    // 0.75, while the page moves on to 0.5.
    EXPECT_EQ(host.Menu().GetStatus().GetFlow(), 0.75f);
    EXPECT_EQ(host.User().Text("Flow Rate (ml/min) :"), "0.500");
}

TEST(StatusView, MessagesWithoutTheirRecordOrBeforeASecondPageAreIgnored) {
    StatusViewHost host;
    host.Activate();
    host.SendStatus(KernelStatus(1.0f, 50.0f, 100.0f, 0.0f, 0.0f, 0.0f));
    const CMulDimStatusBlock block = Block();
    // The messages are still answered with 1 although there is no second page to feed; ignoring a
    // block means keeping and showing nothing of it.
    EXPECT_EQ(host.SendBlock(block), 1);
    EXPECT_EQ(host.SendSecondDimensionBlock(block), 1);
    EXPECT_EQ(host.SendResetComms(), 1);
    EXPECT_EQ(host.View().GetLastMulDimStatus(), CMulDimStatusBlock());
    EXPECT_EQ(host.User().Text("Flow Rate (ml/min) :"), "1.000");

    // A null record or block address is no message to show.
    const win::HWND view = host.View().m_hWnd;
    EXPECT_EQ(win::SendMessage(view, WM_INLETKERNEL_SYSTEMSTATUS, 0, 0), 1);
    // The second page has to exist for the next two messages, otherwise they would be ignored for
    // lack of a page and the null address would not be tested.
    host.SendMode(2);
    EXPECT_EQ(win::SendMessage(view, GetLumoraMessages().mulDimStatusDirect, 0, 0), 1);
    EXPECT_EQ(win::SendMessage(view, GetLumoraMessages().mulDimStatus2DOnly, 0, 0), 1);
    EXPECT_EQ(host.View().GetLastMulDimStatus(), CMulDimStatusBlock());
    // Still the flow from the first status: neither the blocks nor the null messages touched the
    // first page.
    EXPECT_EQ(host.User().Text("Flow Rate (ml/min) :"), "1.000");
    EXPECT_TRUE(host.User().Failures().empty());
}

TEST(StatusView, ModeChangesAddReplaceAndRemoveTheSecondPage) {
    StatusViewHost host;
    CMulDimStatusView& view = host.View();
    host.Activate();

    host.SendMode(1);
    EXPECT_EQ(host.Tabs(), "M48|P84");
    EXPECT_EQ(view.GetStatusPageCount(), 2);
    // The two kinds of second page are different classes, so the cast tells which one was made,
    // independent of the tab caption.
    EXPECT_NE(dynamic_cast<CSecDimStatusPageSD*>(view.GetPage(1)), nullptr);
    ASSERT_TRUE(host.ClickTab("P84"));
    EXPECT_TRUE(host.User().Exists("E% :"));

    // The same mode again changes nothing: the page shown stays.
    CGenericPropertyPage* pumpPage = view.GetPage(1);
    host.SendMode(1);
    EXPECT_EQ(view.GetPage(1), pumpPage);

    // Mode 2 puts the comprehensive page in its place, shown as it was.
    host.SendMode(2);
    // Mode 2 also renames the first tab; going back to mode 0 or 1 gives it the caption M48 again.
    EXPECT_EQ(host.Tabs(), "First Dimension|Second Dimension");
    EXPECT_EQ(view.GetStatusPageCount(), 2);
    EXPECT_NE(dynamic_cast<CSecDimStatusPage*>(view.GetPage(1)), nullptr);
    // The P84 tab was selected before the change, so its replacement must be the active page
    // without another click.
    EXPECT_EQ(view.GetActivePageIndex(), 1);
    // The simulated user was looking at the page that has just been replaced and must look again
    // before reading the new one.
    host.Look();
    EXPECT_TRUE(host.User().IsVisible("Pressure (psi) :"));
    // The new page has received no block, so its run time is still hidden. The caption with
    // "(min)" belongs to this page; the first page writes "(mins)".
    EXPECT_FALSE(host.User().IsVisible("Run Time (min) :"));

    // Back to one dimension: the first page is shown, the second goes.
    host.SendMode(0);
    EXPECT_EQ(host.Tabs(), "M48");
    EXPECT_EQ(view.GetStatusPageCount(), 1);
    // The active page was the one removed, so the view has to fall back to the first. The page
    // index and the tab control's selection are checked separately because both must agree.
    EXPECT_EQ(view.GetActivePageIndex(), 0);
    EXPECT_EQ(view.GetTabControl().GetCurSel(), 0);
    host.Look();
    EXPECT_TRUE(host.User().IsVisible("Mode :"));
    EXPECT_TRUE(host.User().Failures().empty());
}

TEST(StatusView, TheFirstTabKeepsItsSelectionWhenItsCaptionChanges) {
    StatusViewHost host;
    host.Activate();
    host.SendMode(2);
    // The second tab is added and the first renamed while the first is selected; neither step may
    // move the selection.
    EXPECT_EQ(host.View().GetTabControl().GetCurSel(), 0);
    EXPECT_EQ(host.View().GetPage(0)->GetCaption(), "First Dimension");
    host.SendMode(1);
    EXPECT_EQ(host.Tabs(), "M48|P84");
    EXPECT_EQ(host.View().GetTabControl().GetCurSel(), 0);
}

TEST(StatusView, ASamplingModeAddsNoPageSoBlocksStayIgnored) {
    StatusViewHost host;
    host.Activate();
    // Mode 3 is stored as the editor mode but brings no second page, so the mode alone does not
    // tell whether blocks are accepted.
    host.SendMode(3);
    EXPECT_EQ(host.View().GetEditorMode(), 3);
    EXPECT_EQ(host.Tabs(), "M48");
    EXPECT_EQ(host.View().GetStatusPageCount(), 1);
    host.SendBlock(Block());
    EXPECT_EQ(host.View().GetLastMulDimStatus(), CMulDimStatusBlock());
    // The block carries a flow of 0.5, which would read 0.500 here had it been taken.
    EXPECT_EQ(host.User().Text("Flow Rate (ml/min) :"), "0.000");
}

TEST(StatusView, AModeAnnouncedWhileInactiveWaitsForTheNextActivation) {
    StatusViewHost host;
    CMulDimStatusView& view = host.View();
    // The view has not been activated yet, so the mode is recorded at once but the tabs stay as
    // they are until activation.
    host.SendMode(2);
    EXPECT_TRUE(view.IsPageChangePending());
    EXPECT_EQ(view.GetPendingEditorMode(), 2);
    EXPECT_EQ(view.GetEditorMode(), 2);
    EXPECT_EQ(host.Tabs(), "M48");
    EXPECT_EQ(view.GetStatusPageCount(), 1);
    // The mode is current already: announcing it again is no change.
    host.SendMode(2);
    EXPECT_EQ(view.GetPendingEditorMode(), 2);

    host.Activate();
    EXPECT_FALSE(view.IsPageChangePending());
    EXPECT_EQ(host.Tabs(), "First Dimension|Second Dimension");
    EXPECT_EQ(view.GetStatusPageCount(), 2);

    // A change that comes and goes while the view is away leaves the last
    // announcement to be applied.
    host.Deactivate();
    host.SendMode(1);
    // Counts as a change because the current mode is already 1, even though the tabs still show
    // mode 2. Had this announcement been lost, activation would give "M48|P84".
    host.SendMode(0);
    EXPECT_EQ(host.Tabs(), "First Dimension|Second Dimension");
    host.Activate();
    EXPECT_EQ(host.Tabs(), "M48");
    EXPECT_EQ(view.GetStatusPageCount(), 1);
    EXPECT_TRUE(host.User().Failures().empty());
}

TEST(StatusView, QueuedFullBlocksAreDiscardedBeforeTheSecondPageIsReplaced) {
    StatusViewHost host;
    CMulDimStatusView& view = host.View();
    host.Activate();
    host.SendMode(1);
    const win::UINT full = GetLumoraMessages().mulDimStatusDirect;
    CMulDimStatusBlock queued = Block();
    queued.SetSecDimFlow(9.0f);
    queued.SetFlow(9.0f);
    // Posted messages wait in the queue and carry the address of the block, not a copy, so the
    // block must stay alive until they are discarded. The flows of 9.0 would be easy to spot if
    // one got through.
    for (int i = 0; i < 3; ++i) {
        win::PostMessage(view.m_hWnd, full, 0, reinterpret_cast<win::LPARAM>(queued.Data()));
    }
    // Makes sure the messages really are waiting; otherwise the count of 0 below would prove
    // nothing.
    ASSERT_EQ(win::CountQueuedMessages(view.m_hWnd, full), 3u);

    // A sent message reaches the view directly, ahead of the posted blocks, so they are still
    // queued when the page is replaced.
    host.SendMode(2);
    EXPECT_EQ(win::CountQueuedMessages(view.m_hWnd, full), 0u);
    // Delivers whatever is left. A block that had escaped would now fill the new page, switch its
    // pump on and be kept as the last block.
    win::PumpMessages();
    EXPECT_EQ(view.GetLastMulDimStatus(), CMulDimStatusBlock());
    EXPECT_EQ(host.User().Text("Flow Rate (ml/min) :"), "0.000");
    auto* page = dynamic_cast<CSecDimStatusPage*>(view.GetPage(1));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetPumpOn(), 0);

    // Removing the page discards them too.
    win::PostMessage(view.m_hWnd, full, 0, reinterpret_cast<win::LPARAM>(queued.Data()));
    host.SendMode(0);
    EXPECT_EQ(win::CountQueuedMessages(view.m_hWnd, full), 0u);
}

TEST(StatusView, FullBlocksFeedBothPagesAndAreKept) {
    StatusViewHost host;
    CMulDimStatusView& view = host.View();
    host.Activate();
    host.SendMode(2);
    const CMulDimStatusBlock block = Block();
    host.SendBlock(block);
    EXPECT_EQ(view.GetLastMulDimStatus(), block);
    // The first page shows the first dimension's pump from the block.
    EXPECT_EQ(host.User().Text("Flow Rate (ml/min) :"), "0.500");
    EXPECT_EQ(host.User().Text("Pressure (psi) :"), "800.0");
    EXPECT_EQ(host.User().Text("D% :"), "40.0");
    ASSERT_TRUE(host.ClickTab("Second Dimension"));
    EXPECT_EQ(host.User().Text("Flow Rate (ml/min) :"), "0.250");

    // A second-dimension-only block feeds the second page alone.
    CMulDimStatusBlock secondOnly = block;
    secondOnly.SetSecDimFlow(0.125f);
    secondOnly.SetFlow(2.0f);
    host.SendSecondDimensionBlock(secondOnly);
    EXPECT_EQ(host.User().Text("Flow Rate (ml/min) :"), "0.125");
    EXPECT_EQ(view.GetLastMulDimStatus(), block);
    // Read from the page object because the simulated user is looking at the second page, where
    // the same caption names another value.
    EXPECT_EQ(view.GetFirstPage()->GetFlow(), 0.5f);
}

TEST(StatusView, TheKernelsPumpValuesWinWhenTheyDifferFromTheLastBlock) {
    StatusViewHost host;
    host.Activate();
    host.SendMode(2);
    host.SendBlock(Block());
    auto& user = host.User();

    // The kernel says what the block said: the block's values stay, the
    // rest of the record shows.
    host.SendStatus(KernelStatus(0.5f, 800.0f, 10.0f, 20.0f, 30.0f, 40.0f));
    EXPECT_EQ(user.Text("Flow Rate (ml/min) :"), "0.500");
    EXPECT_EQ(user.Text("Run Time (mins)"), "2.500");

    // The kernel's own values differ: they are shown.
    host.SendStatus(KernelStatus(0.5f, 810.0f, 10.0f, 20.0f, 30.0f, 40.0f));
    EXPECT_EQ(user.Text("Pressure (psi) :"), "810.0");
    // A later block takes the pump values back.
    host.SendBlock(Block());
    EXPECT_EQ(user.Text("Pressure (psi) :"), "800.0");

    // In one dimension every value follows the kernel.
    host.SendMode(0);
    host.Look();
    host.SendStatus(KernelStatus(0.5f, 800.0f, 10.0f, 20.0f, 30.0f, 40.0f));
    // The status before this one equals the last block and this one does not; in mode 0 that
    // comparison no longer matters and the page follows the kernel.
    host.SendStatus(KernelStatus(1.25f, 900.0f, 100.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(user.Text("Flow Rate (ml/min) :"), "1.250");
    EXPECT_EQ(user.Text("A% :"), "100.0");
}

TEST(StatusView, WithTheP84AsPrimaryFlowTheKernelIsComparedWithTheSecondDimension) {
    StatusViewHost host;
    // This setting changes which half of the block the kernel's values are compared with: the
    // second dimension's flow, pressure, E and F instead of the first dimension's values.
    SetP84FlowPrimary(true);
    host.Activate();
    host.SendMode(1);
    host.SendBlock(Block());
    auto& user = host.User();

    // Flow, pressure, A and B equal the second dimension's, C and D are 0:
    // not the kernel's own, so the first dimension's values from the block
    // stay.
    host.SendStatus(KernelStatus(0.25f, 300.0f, 70.0f, 30.0f, 0.0f, 0.0f));
    EXPECT_EQ(user.Text("Flow Rate (ml/min) :"), "0.500");
    EXPECT_EQ(user.Text("A% :"), "10.0");

    // Percent C of 0.5 makes them the kernel's.
    host.SendStatus(KernelStatus(0.25f, 300.0f, 70.0f, 30.0f, 0.5f, 0.0f));
    EXPECT_EQ(user.Text("Flow Rate (ml/min) :"), "0.250");
    EXPECT_EQ(user.Text("C% :"), "0.5");
}

TEST(StatusView, AnyOfTheSixPumpValuesThatDiffersCountsAsTheKernels) {
    StatusViewHost host;
    host.Activate();
    host.SendMode(2);
    host.SendBlock(Block());
    const CMulDimStatusView& view = host.View();
    const CInletSystemStatus same = KernelStatus(0.5f, 800.0f, 10.0f, 20.0f, 30.0f, 40.0f);
    // The starting point must count as unchanged, otherwise the loop below would pass without
    // testing anything.
    EXPECT_FALSE(view.PumpStatusModifiedByInletKernel(same));
    using Setter = void (CInletSystemStatus::*)(float);
    for (const Setter setter :
         {&CInletSystemStatus::SetFlow, &CInletSystemStatus::SetPressure,
          &CInletSystemStatus::SetPercentA, &CInletSystemStatus::SetPercentB,
          &CInletSystemStatus::SetPercentC, &CInletSystemStatus::SetPercentD}) {
        // Starts from a fresh copy each time, so exactly one value differs; 55.5 occurs nowhere in
        // the block.
        CInletSystemStatus changed = same;
        (changed.*setter)(55.5f);
        EXPECT_TRUE(view.PumpStatusModifiedByInletKernel(changed));
    }
    SetP84FlowPrimary(true);
    // The record has not changed, but with the setting on it is measured against the second
    // dimension and now differs. The setting therefore takes effect at the next call.
    EXPECT_TRUE(view.PumpStatusModifiedByInletKernel(same));
    EXPECT_FALSE(view.PumpStatusModifiedByInletKernel(
        KernelStatus(0.25f, 300.0f, 70.0f, 30.0f, 0.0f, 0.0f)));
    // Covers percent D; the test before this one covers percent C on the page.
    EXPECT_TRUE(view.PumpStatusModifiedByInletKernel(
        KernelStatus(0.25f, 300.0f, 70.0f, 30.0f, 0.0f, 0.5f)));
}

TEST(StatusView, ResetCommsStartsTheSecondPageOver) {
    StatusViewHost host;
    host.Activate();
    host.SendMode(2);
    ASSERT_TRUE(host.ClickTab("Second Dimension"));
    // Fills the page first, so that the reset has lit lamps, values and visible fields to clear.
    host.SendBlock(Block());
    auto& user = host.User();
    EXPECT_TRUE(user.IsVisible("Run Time (min) :"));

    host.SendResetComms();
    // A reset is not a blank page: it shows not ready and no error, with the pump and the run off,
    // until the next block arrives.
    EXPECT_EQ(host.LampShows("Ready"), "lit #FF0000");
    EXPECT_EQ(host.LampShows("OK"), "lit #00FF00");
    EXPECT_EQ(host.LampShows("Running"), "unlit");
    EXPECT_EQ(host.LampShows("Pump On"), "unlit");
    EXPECT_EQ(user.Text("Flow Rate (ml/min) :"), "0.000");
    EXPECT_EQ(user.Text("E% :"), "0.0");
    EXPECT_FALSE(user.IsVisible("Run Time (min) :"));
    EXPECT_FALSE(user.IsVisible("Second Dimension ID:"));
    EXPECT_FALSE(user.IsVisible("First Dimension Step:"));
    // The reset supplies its own not-ready text, so a click on the red lamp explains the state
    // instead of giving the general sentence.
    user.ExpectBox("Initializing");
    EXPECT_TRUE(user.Click("Ready"));
    ASSERT_EQ(user.Boxes().size(), 1u);
    EXPECT_EQ(user.Boxes()[0].icon, win::MessageBoxIcon::Information);

    // The pump-only page starts over the same way.
    host.SendMode(1);
    // The mode change replaced the page the user was looking at. The second tab stays active, so
    // looking again is enough and no click is needed.
    host.Look();
    host.SendBlock(Block());
    host.SendResetComms();
    EXPECT_EQ(host.LampShows("Ready"), "lit #FF0000");
    EXPECT_EQ(host.LampShows("Pump On"), "unlit");
    user.ExpectBox("Initializing");
    EXPECT_TRUE(user.Click("Ready"));
    // These tests have no fixture to check for outstanding boxes, so it is done here, while the
    // host still exists.
    EXPECT_TRUE(user.VerifyAllDone());
}

} // namespace
