// The main of the Qt tests: a QApplication on the offscreen platform (unless
// the environment names another), a private runtime folder, the test font.
//
// The application is torn down before main returns, and main then waits for
// every other thread to have ended. Qt's painting runs on pooled threads;
// the application's destructor joins them, but a joined thread still frees
// its own thread data on its way out. On a loaded machine it may not have
// got that far when the process exits, and the leak check at exit then
// finds that data (152 bytes) without an owner.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

// The threads of this process, counted from /proc (0 where it cannot be read).
int ThreadCount() {
    std::error_code error;
    int count = 0;
    for (std::filesystem::directory_iterator it("/proc/self/task", error), end; !error && it != end;
         it.increment(error)) {
        ++count;
    }
    return error ? 0 : count;
}

// Waits until the main thread is the only one left, for at most two seconds:
// a joined thread is gone within microseconds, even on a loaded machine,
// and a thread that lives until the exit (Qt's D-Bus thread on a real
// display) must not hold up every test.
void WaitForOtherThreads() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (ThreadCount() > 1 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    std::string runtime = "/tmp/lumora-qt-runtime-XXXXXX";
    if (::mkdtemp(runtime.data()) != nullptr) {
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        QApplication app(argc, argv);
        QApplication::setStyle("Fusion");
        QApplication::setFont(QFont("DejaVu Sans", 9));
        result = RUN_ALL_TESTS();
        // What the tests left for deleteLater goes while the application is
        // still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    WaitForOtherThreads();
    ::rmdir(runtime.c_str());
    return result;
}
