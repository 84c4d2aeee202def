// lumora-editor [FILE.l48]: the method editor on the screen. Opens the
// method, or makes a new one (asking its type), in a window of its own.
// lumora-editor pages DIR [TYPE...] [--method FILE.l48 [--name PREFIX]...]:
// pictures of every page of a new method of each type and of each method
// file, without a screen.
// lumora-editor plot FILE.l48 -o OUT.svg|OUT.png: the method's gradient
// profiles as a picture, without a screen.
// lumora-editor report FILE.l48 -o REPORT.pdf: the printed method report.
#include "editor/EditorWindow.h"
#include "editor/Look.h"
#include "editor/PageGallery.h"
#include "editor/TablePagePlot.h"
#include "editor/plot/PlotCommand.h"
#include "editor/report/ReportCommand.h"
#include "host/app/MethodType.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/win/UserInterface.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

void PrintUsage(std::ostream& out) {
    out << "usage: lumora-editor [FILE.l48]\n"
           "       lumora-editor pages DIR [single|custom|step|sampling ...]\n"
           "                           [--method FILE.l48 [--name PREFIX] ...]\n"
           "       lumora-editor plot FILE.l48 -o OUT.svg|OUT.png\n"
           "       lumora-editor report FILE.l48 -o REPORT.pdf\n"
           "Opens the method file, or a new method, in the editor's window; needs a\n"
           "display (DISPLAY or WAYLAND_DISPLAY; QT_QPA_PLATFORM=offscreen runs unseen).\n"
           "pages saves every page of every view of a new method of each type (all\n"
           "four when neither a type nor a method is named) as DIR/TYPE-VIEW-PAGE.png,\n"
           "and of each method file, opened as the editor opens it, as\n"
           "DIR/PREFIX-VIEW-PAGE.png (PREFIX: the file's name without .l48 unless\n"
           "given), each page with its plot; without a display.\n"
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

// What `pages` renders, in the order given: a new method of a type, or a
// method file under a name.
struct PagesJob {
    std::string type;
    std::string method;
    std::string name;
};

// The words after DIR: TYPE ... and --method FILE [--name PREFIX] ...; all
// four types when nothing is named. False for a word that belongs nowhere.
bool ParsePagesJobs(const std::vector<std::string>& words, std::vector<PagesJob>& jobs) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--method" && i + 1 < words.size()) {
            jobs.push_back({"", words[++i], ""});
        } else if (words[i] == "--name" && i + 1 < words.size() && !jobs.empty() &&
                   !jobs.back().method.empty() && jobs.back().name.empty()) {
            jobs.back().name = words[++i];
        } else if (!words[i].empty() && words[i][0] != '-') {
            jobs.push_back({words[i], "", ""});
        } else {
            return false;
        }
    }
    if (jobs.empty()) {
        for (const std::string_view type : hostapp::kMethodTypeNames) {
            jobs.push_back({std::string(type), "", ""});
        }
    }
    return true;
}

int RenderPages(int argc, char** argv) {
    std::vector<PagesJob> jobs;
    if (argc < 3 || argv[2][0] == '-' ||
        !ParsePagesJobs(std::vector<std::string>(argv + 3, argv + argc), jobs)) {
        PrintUsage(std::cerr);
        return 2;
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
    const UnattendedUserInterface nobody;
    for (const PagesJob& job : jobs) {
        const auto files = job.method.empty()
                               ? editor::RenderPages(window, job.type, argv[2])
                               : editor::RenderMethodPages(window, job.method, job.name, argv[2]);
        if (!files.IsOk()) {
            std::cerr << "lumora-editor: " << (job.method.empty() ? job.type : job.method) << ": "
                      << files.Message() << "\n";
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
    editor::SetUpLook();

    Editor shell;
    // On the screen at its start size at once: the window system maps it
    // while the session starts and the method opens; nothing is drawn
    // before the method is open.
    shell.window.show();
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
