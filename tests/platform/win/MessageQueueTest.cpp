/*
 * Tests the message queue of the window layer: a sent message calls the window's handler at once
 * and returns its answer, while posted ones wait until PumpMessages delivers them. A Recorder logs
 * what a window receives, so most tests post, pump and then compare the log. The queue and the
 * windows are shared by the whole process, and the fixture clears them after each test.
 */
#include "WindowTestSupport.h"

namespace {

using wintest::Recorder;
using wintest::WindowTest;

class MessageQueueTest : public WindowTest {};

TEST_F(MessageQueueTest, SendAnswersAtOncePostWaitsForThePump) {
    Recorder recorder;
    recorder.onMessage = [](win::UINT msg, win::WPARAM w,
                            win::LPARAM) -> std::optional<win::LRESULT> {
        if (msg == win::WM_USER) {
            return static_cast<win::LRESULT>(w * 2);
        }
        return std::nullopt;
    };
    const win::HWND hwnd = Make("Plain", {}, &recorder);

    EXPECT_EQ(win::SendMessage(hwnd, win::WM_USER, 21), 42);
    EXPECT_TRUE(win::PostMessage(hwnd, win::WM_USER + 1, 1));
    EXPECT_TRUE(win::PostMessage(hwnd, win::WM_USER + 1, 2));
    // Only the sent message is logged so far. Creating the window logged nothing, so the two posts
    // land at indexes 1 and 2.
    EXPECT_EQ(recorder.log.size(), 1u);
    EXPECT_EQ(win::PumpMessages(), 2u);
    ASSERT_EQ(recorder.log.size(), 3u);
    EXPECT_EQ(recorder.log[1].wParam, 1u);
    EXPECT_EQ(recorder.log[2].wParam, 2u);
}

TEST_F(MessageQueueTest, MessagesToMissingOrDestroyedWindowsGoNowhere) {
    Recorder recorder;
    const win::HWND hwnd = Make("Plain", {}, &recorder);
    EXPECT_TRUE(win::PostMessage(hwnd, win::WM_USER));
    win::DestroyWindow(hwnd);
    // Destroying the window took its queued message with it.
    EXPECT_EQ(win::QueuedMessageCount(), 0u);
    EXPECT_FALSE(win::PostMessage(hwnd, win::WM_USER));
    EXPECT_EQ(win::SendMessage(hwnd, win::WM_USER), 0);
    EXPECT_FALSE(win::PostMessage(win::HWND(12345), win::WM_USER));
}

TEST_F(MessageQueueTest, RemovesOnlyOneKindForOneWindow) {
    Recorder a;
    Recorder b;
    const win::HWND first = Make("Plain", {}, &a);
    const win::HWND second = Make("Plain", {}, &b);
    const win::UINT status = win::RegisterWindowMessage("Test_Status");
    win::PostMessage(first, status, 1);
    win::PostMessage(first, win::WM_USER, 2);
    win::PostMessage(second, status, 3);
    win::PostMessage(first, status, 4);

    // Of the four queued messages, 1 and 4 match both the window and the kind. The pump then has 2
    // left for the first window and 3 for the second.
    EXPECT_EQ(win::CountQueuedMessages(first, status), 2u);
    EXPECT_EQ(win::RemoveQueuedMessages(first, status), 2u);
    win::PumpMessages();
    ASSERT_EQ(a.log.size(), 1u);
    EXPECT_EQ(a.log[0].msg, win::WM_USER);
    ASSERT_EQ(b.log.size(), 1u);
    EXPECT_EQ(b.log[0].wParam, 3u);
}

TEST_F(MessageQueueTest, PumpDeliversMessagesPostedDuringDeliveryButStopsARunawayLoop) {
    Recorder recorder;
    win::HWND hwnd;
    recorder.onMessage = [&](win::UINT msg, win::WPARAM,
                             win::LPARAM) -> std::optional<win::LRESULT> {
        if (msg == win::WM_USER) {
            win::PostMessage(hwnd, win::WM_USER); // reposts itself forever
        }
        return 0;
    };
    hwnd = Make("Plain", {}, &recorder);
    win::PostMessage(hwnd, win::WM_USER);
    // The limit counts deliveries: 50 are handled, and the repost made by the last of them is the
    // one still queued.
    EXPECT_EQ(win::PumpMessages(50), 50u);
    EXPECT_EQ(win::QueuedMessageCount(), 1u);
}

TEST_F(MessageQueueTest, RegisteredMessagesAreStablePerNameIgnoringCase) {
    const win::UINT a = win::RegisterWindowMessage("Orvanta_Test_A");
    const win::UINT b = win::RegisterWindowMessage("Orvanta_Test_B");
    EXPECT_GE(a, win::kFirstRegisteredMessage);
    EXPECT_LE(a, win::kLastRegisteredMessage);
    EXPECT_NE(a, b);
    EXPECT_EQ(win::RegisterWindowMessage("orvanta_test_a"), a);
    // An empty name gets 0, which lies outside the range of registered messages.
    EXPECT_EQ(win::RegisterWindowMessage(""), 0u);
    EXPECT_EQ(win::GetRegisteredMessageName(a), "Orvanta_Test_A");
    EXPECT_EQ(win::GetRegisteredMessageName(win::WM_USER), std::nullopt);
}

TEST_F(MessageQueueTest, CopyDataReachesTheHandlerWithItsRecord) {
    Recorder recorder;
    const win::HWND hwnd = Make("Plain", {}, &recorder);
    const char payload[] = "block";
    // The size counts the terminating zero, so the receiver may read the block as a C string.
    win::CopyData data{77, sizeof payload, payload};
    // Sent and not posted, because lParam carries only the address of a local record. The log
    // keeps that address too, so it may be read only while the record lives.
    win::SendMessage(hwnd, win::WM_COPYDATA, 0, reinterpret_cast<win::LPARAM>(&data));
    ASSERT_EQ(recorder.log.size(), 1u);
    const auto* got = reinterpret_cast<const win::CopyData*>(recorder.log[0].lParam);
    EXPECT_EQ(got->number, 77u);
    EXPECT_STREQ(static_cast<const char*>(got->data), "block");
}

} // namespace
