// Atoms, timers, processes, help and the system directory.
#include "WindowTestSupport.h"

#include "tests/support/RecordingLauncher.h"

#include "platform/win/Help.h"
#include "platform/win/Process.h"
#include "platform/win/SystemInfo.h"

#include <sys/wait.h>

namespace {

using wintest::Recorder;
using wintest::WindowTest;

// Takes from the fixture the teardown that resets timers and atoms, which are shared by the whole
// process.
class KernelServicesTest : public WindowTest {};

TEST_F(KernelServicesTest, AtomsAreCountedAndNamedIgnoringCase) {
    const win::ATOM atom = win::GlobalAddAtom("C:\\Methods\\Test.l48");
    // String atoms start at 0xC000 in Windows; lower values are integer atoms.
    ASSERT_GE(atom, 0xC000);
    // The same name in another case answers the same atom and adds a second reference, while the
    // first spelling is kept. That is why it takes two deletes before the name is gone and a third
    // one fails.
    EXPECT_EQ(win::GlobalAddAtom("c:\\methods\\test.L48"), atom);
    EXPECT_EQ(win::GlobalGetAtomName(atom), "C:\\Methods\\Test.l48");
    EXPECT_TRUE(win::GlobalDeleteAtom(atom));
    EXPECT_TRUE(win::GlobalGetAtomName(atom).has_value()); // one reference left
    EXPECT_TRUE(win::GlobalDeleteAtom(atom));
    EXPECT_FALSE(win::GlobalGetAtomName(atom).has_value());
    EXPECT_FALSE(win::GlobalDeleteAtom(atom));
}

TEST_F(KernelServicesTest, AtomNamesAreLimitedTo255Characters) {
    EXPECT_NE(win::GlobalAddAtom(std::string(255, 'a')), 0);
    // A refused name answers 0: 256 characters are one too many, and an empty name is refused too.
    EXPECT_EQ(win::GlobalAddAtom(std::string(256, 'a')), 0);
    EXPECT_EQ(win::GlobalAddAtom(""), 0);
}

TEST_F(KernelServicesTest, TimersFireOnTheVirtualClockInOrder) {
    std::vector<win::WPARAM> fired;
    Recorder recorder;
    recorder.onMessage = [&](win::UINT msg, win::WPARAM w,
                             win::LPARAM) -> std::optional<win::LRESULT> {
        if (msg == win::WM_TIMER) {
            fired.push_back(w);
        }
        return 0;
    };
    const win::HWND hwnd = Make("Plain", {}, &recorder);
    win::SetTimer(hwnd, 1, 5000, win::TimerKind::OneShot);
    win::SetTimer(hwnd, 2, 2000);

    // Timer 2 repeats and fires at 2000 and 4000; timer 1 is due at 5000, one millisecond beyond
    // this step.
    win::AdvanceClock(4999);
    EXPECT_EQ(fired, (std::vector<win::WPARAM>{2, 2}));
    win::AdvanceClock(1);
    EXPECT_EQ(fired, (std::vector<win::WPARAM>{2, 2, 1}));
    EXPECT_FALSE(win::HasTimer(hwnd, 1));
    // Without this, timer 2 would go on firing during the next 10000 ms and raise the count.
    win::KillTimer(hwnd, 2);
    win::AdvanceClock(10000);
    EXPECT_EQ(fired.size(), 3u);
    // 4999 + 1 + 10000: the sum holds only for a clock that stood at 0 when the test began.
    EXPECT_EQ(win::ClockNow(), 15000u);
}

TEST_F(KernelServicesTest, ATimerKilledInItsOwnHandlerFiresOnce) {
    int ticks = 0;
    Recorder recorder;
    // The handler captures this by reference and reads it only on WM_TIMER, which cannot come
    // before SetTimer, when Make has already filled it.
    win::HWND hwnd;
    recorder.onMessage = [&](win::UINT msg, win::WPARAM w,
                             win::LPARAM) -> std::optional<win::LRESULT> {
        if (msg == win::WM_TIMER) {
            ++ticks;
            win::KillTimer(hwnd, static_cast<win::UINT>(w));
        }
        return 0;
    };
    hwnd = Make("Plain", {}, &recorder);
    win::SetTimer(hwnd, 1, 5000);
    // Covers twelve periods of 5000 ms, so a timer that survived its kill would show more than one
    // tick.
    win::AdvanceClock(60000);
    EXPECT_EQ(ticks, 1);
}

TEST_F(KernelServicesTest, ProcessesStartWithoutAShellAndReportFailure) {
    win::ProcessResult ok = win::StartProcess({"true", {"a b; echo not run"}, {}, {}});
    ASSERT_TRUE(ok.started) << ok.error;
    int status = 0;
    // Collects the finished child, which would otherwise stay behind as a zombie.
    waitpid(ok.pid, &status, 0);

    win::ProcessResult missing = win::StartProcess({"/nonexistent/viewer", {}, {}, {}});
    EXPECT_FALSE(missing.started);
    EXPECT_NE(missing.error.find("/nonexistent/viewer"), std::string::npos);
}

TEST_F(KernelServicesTest, AnInstalledLauncherSeesTheRequest) {
    std::vector<win::ProcessRequest> requests;
    {
        testsupport::RecordingLauncher recording;
        win::StartProcess({"viewer", {"file.txt"}, 0, 0});
        // Copied out here because the recording launcher is gone once the scope ends.
        requests = recording.requests;
    }
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].args, std::vector<std::string>{"file.txt"});
    EXPECT_EQ(requests[0].windowX, 0);
}

TEST_F(KernelServicesTest, HelpIsRecordedAndSystemDirectoryIsASetting) {
    win::ClearHelpRequests();
    EXPECT_TRUE(win::WinHelp({}, "Inlets.HLP", win::HELP_CONTEXT, 317));
    // An empty file name is refused and leaves no record, so the single request below is the first
    // one.
    EXPECT_FALSE(win::WinHelp({}, "", win::HELP_CONTEXT, 1));
    ASSERT_EQ(win::HelpRequests().size(), 1u);
    EXPECT_EQ(win::HelpRequests()[0].topic, 317u);

    win::SetSystemDirectory("/opt/system");
    EXPECT_EQ(win::GetSystemDirectory(), "/opt/system");

    win::SetRealSleep(false);
    // The total may already hold earlier sleeps, so the test compares the difference, 10 + 10.
    const auto before = win::SleptMilliseconds();
    win::Sleep(10);
    win::Sleep(10);
    EXPECT_EQ(win::SleptMilliseconds() - before, 20u);
    win::SetRealSleep(true);
}

} // namespace
