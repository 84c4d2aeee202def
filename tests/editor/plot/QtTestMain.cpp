// The main of the plot's Qt tests: a headless application (the offscreen
// platform, a private runtime folder) made before the tests run.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        static std::string runtime = "/tmp/lumora-qt-XXXXXX";
        if (::mkdtemp(runtime.data()) != nullptr) {
            ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        }
    }
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
