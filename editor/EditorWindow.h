// The editor's main window: the host frame of a method session on the
// screen. File commands (new with the method-type prompt, open, save, save
// as, close, recent files), the instrument's command menus with their
// enabling and status-bar prompts, the views of the host's view list, a
// simulated run of the open method, and a title with the method's name and
// a modified mark.
#pragma once

#include "host/app/HostSession.h"
#include "platform/base/Status.h"
#include "platform/win/Backend.h"

#include "editor/PagePlotSlot.h"
#include "editor/RecentFiles.h"

#include <QMainWindow>
#include <QPointer>

#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;

namespace qtui {
class QtFrontEnd;
}

namespace editor {

class EditorWindow final : public QMainWindow {
public:
    // The view list entries a person picks from, by index in the host's
    // view list.
    struct ViewChoice {
        hostapp::ViewKind kind;
        const char* name; // "pump", "autosampler", "status"
        const char* caption;
    };
    static const std::vector<ViewChoice>& ViewChoices();

    EditorWindow(qtui::QtFrontEnd& frontEnd, PagePlotSlot& plots,
                 RecentFiles recent = RecentFiles());
    ~EditorWindow() override;

    // The application name: the caption of the editor's boxes and of the
    // plug-in's.
    static constexpr const char* s_szAppTitle = "Lumora M48 Editor";

    // Loads the plug-in and puts the frame in the window.
    base::Status Start();

    // Each asks the person what it must (the method type, whether to save
    // a modified method, a file name) and says what went wrong in a box;
    // false when nothing was done. A cancelled method-type prompt leaves
    // the open method as it was.
    bool NewMethod();
    // A new method of the type without asking its type (whether to save a
    // modified method is still asked).
    base::Status NewMethodOfType(hostapp::MethodType type);
    bool OpenMethod(const std::string& path);
    // Opens the file in the pump view as OpenMethod does, without asking
    // for a name and without showing what went wrong (whether to save a
    // modified method is still asked); the recent files stay as they are.
    base::Status OpenMethodFile(const std::string& path);
    bool SaveMethod();
    bool SaveMethodAs(const std::string& path);
    bool CloseMethod();
    // File > Method History: the audit trail of the saved method in a
    // dialog; false (with a box) for a method not saved yet.
    bool ShowHistory();
    // "pump", "autosampler" or "status".
    bool ShowView(const std::string& name);
    bool StartSimulatedRun();
    // Help > Help on This View (F1): the help text of the page in front,
    // or the active view's own help when it shows no page.
    void ShowPageHelp();
    // Help > About.
    void ShowAbout();

    hostapp::HostSession& Session() { return m_session; }
    const RecentFiles& Recent() const { return m_recent; }
    // The window title as it should be now: "NAME[*] - Lumora M48 Editor".
    QString TitleFor() const;
    // Title, menu enabling and view choice brought up to date.
    void RefreshState();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildFileMenu();
    void BuildCommandMenus();
    void BuildViewMenu();
    void BuildRunMenu();
    void BuildHelpMenu();
    // The central FrameHolder, and the frame's widget put in it.
    void MakeFrameHolder();
    void HoldFrame();
    void RebuildRecentMenu();
    // The opened file goes first in the recent files at once; the list is
    // written once the window is on the screen, off the way to it.
    void NoteOpened(const std::string& path);
    void WriteRecentWhenShown(int tries);
    void UpdateCommandMenu(QMenu* menu);
    // Asks whether to save a modified method: false when the person
    // cancels (or saving failed).
    bool MaySetMethodAside();
    void ShowError(const std::string& text);
    void AfterDocumentChanged();
    void OnWindowEvent(const win::WindowEvent& event);
    void PlacePlot(win::HWND page);
    // The frame, its views and their pages follow the central area's size
    // (in pixels); the plots beside the pages are placed again.
    void FitFrame(QSize area);
    // The start size on the screen the window is on.
    void FitToScreen();
    static win::HWND PageOf(win::HWND hwnd);

    qtui::QtFrontEnd& m_frontEnd;
    PagePlotSlot& m_plots;
    RecentFiles m_recent;
    bool m_recentUnwritten = false;
    // What the instrument stand-in reports, shown in the status bar.
    std::ostringstream m_log;
    std::size_t m_logShown = 0;
    hostapp::HostSession m_session;
    QPointer<QWidget> m_frameWidget;
    QWidget* m_frameHolder = nullptr;
    QMenu* m_recentMenu = nullptr;
    QActionGroup* m_viewGroup = nullptr;
    std::vector<QAction*> m_viewActions;
    std::vector<QAction*> m_documentActions;
    QLabel* m_viewLabel = nullptr;
    std::unordered_map<win::HWND, QPointer<QWidget>> m_plotWidgets;
    std::unordered_map<win::HWND, bool> m_plotAsked;
};

} // namespace editor
