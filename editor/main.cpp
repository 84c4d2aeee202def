// lumora-editor [FILE.l48]: the method editor on the screen. Opens the
// method, or makes a new one (asking its type), in a window of its own.
#include "editor/EditorWindow.h"
#include "editor/PagePlotSlot.h"
#include "platform/qt/QtFrontEnd.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QTimer>

#include <clocale>
#include <cstring>
#include <iostream>

namespace {

void PrintUsage(std::ostream& out) {
    out << "usage: lumora-editor [FILE.l48]\n"
           "Opens the method file, or a new method, in the editor's window.\n"
           "Needs a display (DISPLAY or WAYLAND_DISPLAY; QT_QPA_PLATFORM=offscreen runs unseen).\n";
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            PrintUsage(std::cout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "lumora-editor " << LUMORA_VERSION << "\n";
            return 0;
        }
    }
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        PrintUsage(std::cerr);
        return 2;
    }
    QApplication app(argc, argv);
    // Qt took the locale from the environment; numbers never follow it.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Lumora M48 Editor");
    QApplication::setStyle("Fusion");
    QApplication::setFont(QFont("DejaVu Sans", 9));

    qtui::QtFrontEnd frontEnd;
    editor::NoPagePlot plots;
    editor::EditorWindow window(frontEnd, plots);
    std::string error;
    if (!window.Start(error)) {
        std::cerr << "lumora-editor: " << error << "\n";
        return 1;
    }
    window.show();
    frontEnd.Clock().Start();
    const std::string file = argc == 2 ? argv[1] : "";
    QTimer::singleShot(0, &window, [&window, file] {
        if (!file.empty()) {
            window.OpenMethod(file);
        } else {
            window.NewMethod();
        }
    });
    return app.exec();
}
