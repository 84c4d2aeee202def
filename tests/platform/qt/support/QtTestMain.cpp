// The main of the Qt tests: a QApplication on the offscreen platform (unless
// the environment names another), a private runtime folder, the test font.
#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    std::string runtime = "/tmp/lumora-qt-runtime-XXXXXX";
    if (::mkdtemp(runtime.data()) != nullptr) {
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setFont(QFont("DejaVu Sans", 9));
    const int result = RUN_ALL_TESTS();
    ::rmdir(runtime.c_str());
    return result;
}
