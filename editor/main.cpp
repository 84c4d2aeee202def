// lumora-editor [FILE.l48]: the method editor on the screen. Opens the
// method, or makes a new one (asking its type), in a window of its own.
// lumora-editor pages DIR [TYPE...]: pictures of every page of a new method
// of each type, without a screen.
// lumora-editor plot FILE.l48 -o OUT.svg|OUT.png: the method's gradient
// profiles as a picture, without a screen.
// lumora-editor report FILE.l48 -o REPORT.pdf: the printed method report.
#include "editor/EditorWindow.h"
#include "editor/PageGallery.h"
#include "editor/TablePagePlot.h"
#include "editor/plot/PlotCommand.h"
#include "editor/report/ReportCommand.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/win/UserInterface.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <clocale>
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

void SetUpLook() {
    // Qt took the locale from the environment; numbers never follow it.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(editor::EditorWindow::s_szAppTitle);
    QApplication::setStyle("Fusion");
    QApplication::setFont(QFont("DejaVu Sans", 9));
}

// The editor's window with its front end and the plots beside its pages.
struct Editor {
    qtui::QtFrontEnd frontEnd;
    editor::TablePagePlot plots;
    editor::EditorWindow window{frontEnd, plots};

    Editor() {
        plots.SetPluginSource([this] { return &window.Session().GetPlugin(); });
    }
    // Starts the host session and shows the window; false with the reason
    // on standard error.
    bool Start() {
        if (const base::Status started = window.Start(); !started.IsOk()) {
            std::cerr << "lumora-editor: " << started.Message() << "\n";
            return false;
        }
        window.show();
        return true;
    }
};

// Nobody answers while the pages are rendered: what a box says is printed
// and its default answer taken, a dialog is cancelled.
class UnattendedUserInterface final : public win::UserInterface {
public:
    UnattendedUserInterface() : m_previous(win::SetUserInterface(this)) {}
    ~UnattendedUserInterface() override { win::SetUserInterface(m_previous); }
    UnattendedUserInterface(const UnattendedUserInterface&) = delete;
    UnattendedUserInterface& operator=(const UnattendedUserInterface&) = delete;

    int ShowMessageBox(const win::MessageBoxRequest& request) override {
        std::cerr << "lumora-editor: the editor says: " << request.text << "\n";
        return request.defaultButton;
    }
    void RunModal(win::HWND) override {}

private:
    win::UserInterface* m_previous;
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
    SetUpLook();
    Editor shell;
    if (!shell.Start()) {
        return 1;
    }
    editor::EditorWindow& window = shell.window;
    const UnattendedUserInterface nobody;
    for (const std::string& type : types) {
        const auto files = editor::RenderPages(window, type, argv[2]);
        if (!files.IsOk()) {
            std::cerr << "lumora-editor: " << type << ": " << files.Message() << "\n";
            return 1;
        }
        for (const auto& file : files.Value()) {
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
    SetUpLook();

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
    // LUMORA_EDITOR_QUIT_WHEN_SHOWN=1 (scripts/bench times the start): the
    // program ends as soon as its window is on the screen with the method,
    // with status 1 when a box came up instead.
    if (std::getenv("LUMORA_EDITOR_QUIT_WHEN_SHOWN") != nullptr) {
        QTimer::singleShot(0, &window, [&window] {
            auto* shown = new QTimer(&window);
            QObject::connect(shown, &QTimer::timeout, &window, [&window] {
                if (QApplication::activeModalWidget() != nullptr) {
                    std::_Exit(1);
                }
                if (window.windowHandle() != nullptr && window.windowHandle()->isExposed()) {
                    window.repaint();
                    std::_Exit(0);
                }
            });
            shown->start(1);
        });
    }
    return app.exec();
}
