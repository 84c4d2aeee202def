// lumora-editor [FILE.l48]: the method editor on the screen. Opens the
// method, or makes a new one (asking its type), in a window of its own.
// lumora-editor pages DIR [TYPE...]: pictures of every page of a new method
// of each type, without a screen.
// lumora-editor plot FILE.l48 -o OUT.svg|OUT.png: the method's gradient
// profiles as a picture, without a screen.
// lumora-editor report FILE.l48 -o REPORT.pdf: the printed method report.
#include "editor/EditorWindow.h"
#include "editor/Look.h"
#include "editor/PageGallery.h"
#include "editor/TablePagePlot.h"
#include "editor/plot/PlotCommand.h"
#include "editor/report/ReportCommand.h"
#include "platform/qt/QtFrontEnd.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

void PrintUsage(std::ostream& out) {
    out << "usage: lumora-editor [FILE.l48]\n"
           "       lumora-editor pages DIR [single|custom|step|sampling ...]\n"
           "       lumora-editor plot FILE.l48 -o OUT.svg|OUT.png\n"
           "       lumora-editor report FILE.l48 -o REPORT.pdf\n"
           "Opens the method file, or a new method, in the editor's window; needs a\n"
           "display (DISPLAY or WAYLAND_DISPLAY; QT_QPA_PLATFORM=offscreen runs unseen).\n"
           "pages saves every page of every view of a new method of each type (all\n"
           "four when none is named) as DIR/TYPE-VIEW-PAGE.png, without a display.\n"
           "plot draws the method's gradient profiles (and a comprehensive method's\n"
           "expanded run) into an SVG or PNG picture, report prints the method report\n"
           "(fields, tables, plots, the last audit record) to PDF; both without a display.\n";
}

// The editor's window with its front end and the plots beside its pages.
struct Editor {
    qtui::QtFrontEnd frontEnd;
    editor::TablePagePlot plots;
    editor::EditorWindow window{frontEnd, plots};

    Editor() {
        plots.SetDocumentSource([this] { return window.Session().GetDocument(); });
    }
    // Starts the host session and shows the window; false with the reason
    // on standard error.
    bool Start() {
        std::string error;
        if (!window.Start(error)) {
            std::cerr << "lumora-editor: " << error << "\n";
            return false;
        }
        window.show();
        return true;
    }
};

int RenderPages(int argc, char** argv) {
    if (argc < 3) {
        PrintUsage(std::cerr);
        return 2;
    }
    std::vector<std::string> types(argv + 3, argv + argc);
    if (types.empty()) {
        types = {"single", "custom", "step", "sampling"};
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    editor::SetUpLook();
    Editor shell;
    if (!shell.Start()) {
        return 1;
    }
    editor::EditorWindow& window = shell.window;
    std::string error;
    for (const std::string& type : types) {
        const auto files = editor::RenderPages(window, type, argv[2], error);
        if (files.empty()) {
            std::cerr << "lumora-editor: " << type << ": " << error << "\n";
            return 1;
        }
        for (const auto& file : files) {
            std::cout << file.string() << "\n";
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "plot") == 0) {
        return plot::RunPlotCommand(argc - 1, argv + 1);
    }
    if (argc > 1 && std::strcmp(argv[1], "report") == 0) {
        return report::RunReportCommand(argc - 1, argv + 1);
    }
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
    if (argc > 1 && std::strcmp(argv[1], "pages") == 0) {
        return RenderPages(argc, argv);
    }
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        PrintUsage(std::cerr);
        return 2;
    }
    QApplication app(argc, argv);
    editor::SetUpLook();

    Editor shell;
    if (!shell.Start()) {
        return 1;
    }
    editor::EditorWindow& window = shell.window;
    shell.frontEnd.Clock().Start();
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
