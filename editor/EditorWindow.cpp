/*
 * Puts the host session's frame into a Qt window and steers the session from menus and a toolbar.
 * An action calls the session, lets the front end's backend settle and then brings title, check
 * marks and enabled actions into line through RefreshState. When the person makes, opens or closes
 * a method, MaySetMethodAside first decides whether the open one may go. Events from the backend
 * make, place, show and remove the plots beside the pages. The constructor builds what needs no
 * running session; Start adds the frame and the menus read from it.
 */
#include "editor/EditorWindow.h"

#include "editor/AboutBox.h"
#include "editor/FrameHolder.h"
#include "editor/HelpTopics.h"
#include "editor/WindowGeometry.h"
#include "editor/report/HistoryDialog.h"

#include "platform/hostlibs/document/CGenericDoc.h"
#include "platform/hostlibs/frame/CCommandMenu.h"
#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"
#include "platform/hostlibs/propertyview/CGenericPropertyView.h"
#include "platform/qt/HelpWindow.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/win/Window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace editor {
namespace {

constexpr const char* kAppTitle = EditorWindow::s_szAppTitle;
// The frame's start size in layout units: room for the largest page and,
// to its right, for what is shown beside a timetable. The frame follows the
// window's size from then on.
constexpr win::Rect kFrameRect{0, 0, 640, 340};
// In layout units like the sizes below; PlacePlot turns them into pixels with the backend's scale.
constexpr int kPlotGap = 6;
// The least room a plot is drawn in, in layout units; with less room to the
// right of its page it goes below the page.
constexpr int kPlotMinWidth = 120;
constexpr int kPlotMinHeight = 80;
// How often a list of recent files waits for the window to be on the
// screen before it is written (ms), and how many times at most.
constexpr int kRecentWriteRetryMs = 50;
// 40 tries, 50 ms apart, make a wait of about two seconds; after that the list is written whether
// the window is exposed or not.
constexpr int kRecentWriteTries = 40;
// Why a new method was not made when the person kept the open one.
constexpr const char* kNotSetAside = "the open method was not set aside";

QString FromUtf8(const std::string& text) {
    // The length is passed along, so the text is not cut at a null byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The key, then the platform's keys for the command that are not the same.
QList<QKeySequence> KeysWith(const QKeySequence& key, QKeySequence::StandardKey command) {
    // The given key stays first, which makes it the one Qt shows in the menu. Where the platform's
    // own key is the same, as F1 may be for help, the list keeps a single entry.
    QList<QKeySequence> keys{key};
    for (const QKeySequence& other : QKeySequence::keyBindings(command)) {
        if (!keys.contains(other)) {
            keys.push_back(other);
        }
    }
    return keys;
}

} // namespace

const std::vector<EditorWindow::ViewChoice>& EditorWindow::ViewChoices() {
    // The order here gives the menu, the toolbar and the keys Ctrl+1 to Ctrl+3. The second member
    // is the name that ShowView looks up and that the help topics are chosen by.
    static const std::vector<ViewChoice> choices{
        {hostapp::ViewKind::Pump, "pump", "&Pump"},
        {hostapp::ViewKind::Autosampler, "autosampler", "&Autosampler"},
        {hostapp::ViewKind::Status, "status", "&Status"}};
    return choices;
}

EditorWindow::EditorWindow(qtui::QtFrontEnd& frontEnd, PagePlotSlot& plots, RecentFiles recent)
    : m_frontEnd(frontEnd), m_plots(plots), m_recent(std::move(recent)),
      m_session(m_log, kAppTitle) {
    m_frontEnd.Reinstall();
    // A new method's views come up with the pump view in front: what shows
    // behind a box then is the editor's, never the host's own view.
    m_session.SetFirstView(hostapp::ViewKind::Pump);
    setObjectName("lumoraEditorWindow");
    setWindowTitle(kAppTitle);
    m_viewLabel = new QLabel(this);
    statusBar()->addPermanentWidget(m_viewLabel);
    BuildFileMenu();
    BuildViewMenu();
    MakeFrameHolder();
    // The start size is known before the frame is there: the window can
    // go on the screen while the session starts.
    FitToScreen();
    // The three observers capture this window, so the destructor has to take them back before the
    // window is gone.
    m_frontEnd.Backend().SetSettledObserver([this] { RefreshState(); });
    m_frontEnd.Backend().SetEventObserver(
        [this](const win::WindowEvent& event) { OnWindowEvent(event); });
    m_frontEnd.Backend().SetRoomObserver([this](win::HWND view) {
        // Only the plots of pages directly inside the view whose room changed are placed anew.
        for (const auto& [page, plot] : m_plotWidgets) {
            if (win::GetParent(page) == view) {
                PlacePlot(page);
            }
        }
    });
}

EditorWindow::~EditorWindow() {
    // The timer that would write the list belongs to this window and ends with it, so a list still
    // waiting is written now.
    if (m_recentUnwritten) {
        m_recent.Write();
    }
    // Cleared before the method is closed: neither the closing nor the later end of the session
    // may call into a window that is being taken down.
    m_frontEnd.Backend().SetSettledObserver({});
    m_frontEnd.Backend().SetEventObserver({});
    m_frontEnd.Backend().SetRoomObserver({});
    m_session.CloseMethod();
}

base::Status EditorWindow::Start() {
    // Comes first because the frame and its command menus are read from the started session. On
    // failure the window is left without frame, command, Run and Help menus, and the caller gets
    // the reason.
    if (base::Status started = m_session.Start(); !started.IsOk()) {
        return started;
    }
    CGenericFrame& frame = m_session.GetFrame();
    frame.MoveWindow(kFrameRect);
    // Can be null; the holder then stays empty, and FitFrame returns at once.
    m_frameWidget = m_frontEnd.Backend().WidgetFor(frame.m_hWnd);
    if (m_frameWidget) {
        HoldFrame();
    }
    m_frontEnd.Backend().SetHelpFolders(HelpFolders());
    BuildCommandMenus();
    BuildRunMenu();
    BuildHelpMenu();
    if (!isVisible()) {
        FitToScreen(); // once shown, the window keeps the size it went up with
    }
    RefreshState();
    return {};
}

void EditorWindow::MakeFrameHolder() {
    // The frame lives in a holder that follows the window; the frame
    // follows the holder (FitFrame). The holder asks for the frame's start
    // size.
    auto* holder = new FrameHolder(this);
    // The holder is made before the frame exists, so its sizes come from fixed values rather than
    // from a widget; that is what lets the constructor size the window.
    holder->setMinimumSize(MinimumFrameArea());
    holder->SetPreferredSize(m_frontEnd.Backend().Scale().ToPixels(kFrameRect).size());
    holder->SetResized([this](QSize area) { FitFrame(area); });
    m_frameHolder = holder;
    setCentralWidget(holder);
}

void EditorWindow::HoldFrame() {
    // Qt hides a widget when its parent changes, hence the show() below. The minimum size is
    // lifted so that the frame can shrink with the holder.
    m_frameWidget->setParent(m_frameHolder);
    m_frameWidget->setMinimumSize(0, 0);
    m_frameWidget->move(0, 0);
    m_frameWidget->show();
    // A holder not yet on the screen has no laid-out size to go by, so the frame is fitted to its
    // own size until the holder reports a resize.
    FitFrame(m_frameHolder->isVisible() ? m_frameHolder->size() : m_frameWidget->size());
}

void EditorWindow::BuildHelpMenu() {
    QMenu* help = menuBar()->addMenu("&Help");
    QAction* topics = help->addAction("&Help on This View");
    topics->setShortcuts(KeysWith(QKeySequence(Qt::Key_F1), QKeySequence::HelpContents));
    topics->setStatusTip("Shows the help of the page in front");
    // Actions in this list are enabled by RefreshState only while a method is open.
    m_documentActions.push_back(topics);
    connect(topics, &QAction::triggered, this, [this] { ShowPageHelp(); });
    help->addSeparator();
    QAction* about = help->addAction("&About Lumora M48 Editor");
    about->setStatusTip("Shows the editor's version and licence");
    connect(about, &QAction::triggered, this, [this] { ShowAbout(); });
}

void EditorWindow::ShowAbout() {
    ShowAboutBox(this);
}

void EditorWindow::ShowPageHelp() {
    afx::CView* active = m_session.GetFrame().GetActiveView();
    // Gives null both for no active view and for a view without tabs, so the single check of page
    // below covers these cases and a tabbed view with no page in front.
    auto* tabbed = afx::DynamicDowncast<CGenericPropertyView>(active);
    const CGenericPropertyPage* page = tabbed != nullptr ? tabbed->GetActivePage() : nullptr;
    if (page == nullptr) {
        // No page in front: the view answers with its own help.
        m_session.AskHelp(0);
        m_frontEnd.Backend().Settle();
        return;
    }
    std::string view = "pump"; // the second-dimension tables are pump pages
    for (const QAction* action : m_viewActions) {
        if (action->isChecked()) {
            view = action->property("lumoraViewName").toString().toStdString();
        }
    }
    // The caption as its tab shows it ("&&" is one '&', a lone '&' marks
    // the mnemonic) titles a text without a heading of its own.
    const QString caption = FromUtf8(page->GetCaption()).replace(QRegularExpression("&(.)"), "\\1");
    m_frontEnd.Backend().Help().ShowTopic(PageHelpTopic(view, page->GetCaption()), caption);
}

void EditorWindow::FitToScreen() {
    // Falls back to the primary screen; with no screen at all the area is empty, the window gets
    // its size but is not moved.
    QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect available = shown != nullptr ? shown->availableGeometry() : QRect();
    resize(StartSize(sizeHint(), available, minimumSizeHint()));
    if (!available.isEmpty()) {
        const QRect frame = frameGeometry();
        // right() and bottom() are the last pixel inside: on a screen 1920 wide from 0, a frame
        // 800 wide may start at 1119 at most. The inner max keeps the upper bound from falling
        // below the lower, which std::clamp does not allow; a frame too wide starts at the left
        // edge.
        move(std::clamp(frame.left(), available.left(),
                        std::max(available.left(), available.right() - frame.width())),
             std::clamp(frame.top(), available.top(),
                        std::max(available.top(), available.bottom() - frame.height())));
    }
}

void EditorWindow::FitFrame(QSize area) {
    if (!m_frameWidget) {
        return;
    }
    const qtui::LayoutScale& scale = m_frontEnd.Backend().Scale();
    // Rounds down so that the frame in layout units is not larger than the holder: at a scale of
    // 1.5, 1000 pixels give 666 units, about 999 pixels. The widget's geometry set further down
    // takes up the rest.
    const int width = static_cast<int>(std::floor(area.width() / scale.X()));
    const int height = static_cast<int>(std::floor(area.height() / scale.Y()));
    CGenericFrame& frame = m_session.GetFrame();
    if (!frame.HasWindow()) {
        return;
    }
    frame.MoveWindow({0, 0, width, height});
    // The views do not follow the frame by themselves here: each gets the frame's new size, and a
    // tabbed one then puts its pages into place again.
    for (afx::CView* view : frame.GetViewList()) {
        if (view == nullptr || !view->HasWindow()) {
            continue;
        }
        view->MoveWindow({0, 0, width, height});
        if (auto* tabbed = afx::DynamicDowncast<CGenericPropertyView>(view)) {
            tabbed->RepositionPages();
        }
    }
    // The last units' rounding: the frame's widget fills the holder.
    m_frameWidget->setGeometry(0, 0, area.width(), area.height());
    // Comes last because a plot is placed by the geometry that its page and the page's
    // surroundings have after the steps above.
    for (const auto& [page, plot] : m_plotWidgets) {
        if (plot) {
            PlacePlot(page);
        }
    }
}

void EditorWindow::BuildFileMenu() {
    QMenu* file = menuBar()->addMenu("&File");
    QAction* newMethod = file->addAction("&New...");
    newMethod->setShortcut(QKeySequence::New);
    newMethod->setStatusTip("Creates a new method; asks for its type");
    connect(newMethod, &QAction::triggered, this, [this] { NewMethod(); });
    QAction* open = file->addAction("&Open...");
    open->setShortcut(QKeySequence::Open);
    open->setStatusTip("Opens a method file");
    connect(open, &QAction::triggered, this, [this] { OpenMethod({}); });
    QAction* save = file->addAction("&Save");
    save->setShortcut(QKeySequence::Save);
    save->setStatusTip("Saves the method");
    connect(save, &QAction::triggered, this, [this] { SaveMethod(); });
    QAction* saveAs = file->addAction("Save &As...");
    // Ctrl+Shift+S everywhere (some platforms bind no key to Save As).
    saveAs->setShortcuts(
        KeysWith(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), QKeySequence::SaveAs));
    saveAs->setStatusTip("Saves the method under a new name");
    connect(saveAs, &QAction::triggered, this, [this] { SaveMethodAs({}); });
    QAction* close = file->addAction("&Close");
    close->setShortcut(QKeySequence::Close);
    close->setStatusTip("Closes the method");
    connect(close, &QAction::triggered, this, [this] { CloseMethod(); });
    QAction* history = file->addAction("Method &History...");
    history->setStatusTip("Shows who saved the method when, what changed and why");
    connect(history, &QAction::triggered, this, [this] { ShowHistory(); });
    // These need an open method; New, Open, the recent files and Exit stay available without one.
    m_documentActions.insert(m_documentActions.end(), {save, saveAs, close, history});
    file->addSeparator();
    m_recentMenu = file->addMenu("&Recent Files");
    RebuildRecentMenu();
    file->addSeparator();
    QAction* quit = file->addAction("E&xit");
    quit->setShortcut(QKeySequence::Quit);
    // Goes through close() and thus closeEvent, so leaving by the menu asks about unsaved changes
    // as the window's own button does.
    connect(quit, &QAction::triggered, this, &QWidget::close);
}

bool EditorWindow::ShowHistory() {
    CGenericDoc* document = m_session.GetDocument();
    if (document == nullptr) {
        return false;
    }
    // The history is looked up by the file's path, so a method that was never saved gets a message
    // instead of an empty dialog.
    if (document->GetPathName().empty()) {
        QMessageBox::information(this, kAppTitle,
                                 "The method has not been saved yet: it has no history.");
        return false;
    }
    report::ShowHistoryDialog(this, document->GetPathName());
    return true;
}

void EditorWindow::RebuildRecentMenu() {
    m_recentMenu->clear();
    int number = 1;
    for (const std::string& path : m_recent.Files()) {
        // For a path /data/a&b.l48 in first place the entry is "&1 /data/a&&b.l48": the number is
        // the mnemonic and the doubled mark shows as one. The path is filled in last, so a "%1"
        // within it is left alone.
        QAction* action = m_recentMenu->addAction(
            QString("&%1 %2").arg(number++).arg(FromUtf8(path).replace("&", "&&")));
        action->setStatusTip(FromUtf8(path));
        connect(action, &QAction::triggered, this, [this, path] { OpenMethod(path); });
    }
    m_recentMenu->setEnabled(!m_recent.Files().empty());
}

void EditorWindow::BuildViewMenu() {
    QMenu* menu = menuBar()->addMenu("&View");
    QToolBar* bar = addToolBar("Views");
    bar->setObjectName("lumoraViewBar");
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_viewGroup = new QActionGroup(this);
    m_viewGroup->setExclusive(true);
    int key = 1;
    for (const ViewChoice& choice : ViewChoices()) {
        QAction* action = menu->addAction(choice.caption);
        action->setCheckable(true);
        action->setShortcut(QKeySequence(QString("Ctrl+%1").arg(key++)));
        action->setStatusTip(QString("Shows the %1 view").arg(choice.name));
        // The action carries both keys to its view: ShowPageHelp reads this name to choose the
        // topic, and RefreshState reads the kind in the data to find the view.
        action->setProperty("lumoraViewName", QString::fromUtf8(choice.name));
        action->setData(static_cast<int>(choice.kind));
        m_viewGroup->addAction(action);
        bar->addAction(action);
        m_viewActions.push_back(action);
        const std::string name = choice.name;
        // Connected to triggered, which Qt sends for the person's choice but not for setChecked;
        // RefreshState can therefore set the check marks without calling ShowView again.
        connect(action, &QAction::triggered, this, [this, name] { ShowView(name); });
    }
}

void EditorWindow::BuildCommandMenus() {
    // Needs the started session, whose frame supplies the menus; they land between View and Run
    // because Start calls this before BuildRunMenu.
    for (CCommandMenu* commands : m_session.GetFrame().GetCommandMenus()) {
        const std::string title =
            commands->GetTitle().empty() ? std::string("&Instrument") : commands->GetTitle();
        QMenu* menu = menuBar()->addMenu(FromUtf8(title));
        // The menu keeps a bare pointer to the frame's command menu, not a copy, so the command
        // menu must live as long as this one can open.
        menu->setProperty("lumoraCommandMenu", QVariant::fromValue<void*>(commands));
        for (const CCommandMenuItem& item : commands->GetItems()) {
            if (item.IsSeparator()) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(FromUtf8(item.strCaption));
            action->setStatusTip(FromUtf8(item.strPrompt));
            action->setData(item.nID);
            const int id = item.nID;
            connect(action, &QAction::triggered, this, [this, id] {
                m_session.InvokeMenuItem(id).IsOk(); // a disabled command does nothing
                m_frontEnd.Backend().Settle();
            });
        }
        // Whether a command is enabled can change at any time, so it is asked again each time the
        // menu opens; the call below sets the state for the start.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateCommandMenu(menu); });
        UpdateCommandMenu(menu);
    }
}

void EditorWindow::UpdateCommandMenu(QMenu* menu) {
    // The property comes back as null for a menu that was not made by BuildCommandMenus, and such
    // a menu is left alone.
    auto* commands = static_cast<CCommandMenu*>(menu->property("lumoraCommandMenu").value<void*>());
    if (commands == nullptr) {
        return;
    }
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            action->setEnabled(commands->IsEnabled(action->data().toInt()));
        }
    }
}

void EditorWindow::BuildRunMenu() {
    QMenu* run = menuBar()->addMenu("&Run");
    QAction* start = run->addAction("Start &Simulated Run");
    start->setStatusTip("The instrument stand-in runs the method; the status view follows it");
    connect(start, &QAction::triggered, this, [this] { StartSimulatedRun(); });
    QAction* stop = run->addAction("S&top Run");
    stop->setStatusTip("The instrument stand-in reports the run stopped");
    connect(stop, &QAction::triggered, this, [this] {
        if (const base::Status stopped = m_session.StopRun(); !stopped.IsOk()) {
            ShowError(stopped.Message());
        }
        m_frontEnd.Backend().Settle();
    });
    // Both need a method. Neither follows whether a run is going on: stopping is left to the
    // session, whose refusal is shown as an error.
    m_documentActions.insert(m_documentActions.end(), {start, stop});
}

void EditorWindow::ShowError(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, kAppTitle, FromUtf8(text), QMessageBox::Ok, this);
    box.setObjectName("lumoraMessageBox");
    box.exec();
}

bool EditorWindow::MaySetMethodAside() {
    // Decides whether the open method may be replaced or closed; true means go on. Without a
    // method there is nothing to ask.
    CGenericDoc* document = m_session.GetDocument();
    if (document == nullptr) {
        return true;
    }
    // The fields of the page in front go into the method first; a field
    // that fails its check keeps the method open.
    const base::Status stored = m_session.StoreActivePage();
    m_frontEnd.Backend().Settle();
    if (!stored.IsOk()) {
        return false;
    }
    // Asked only after the page's fields were stored, since a value just typed counts as a change
    // only once it is in the method.
    if (!m_session.HasChanges()) {
        return true;
    }
    QMessageBox box(QMessageBox::Question, kAppTitle,
                    QString("Save the changes to %1?").arg(FromUtf8(document->GetTitle())),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName("lumoraMessageBox");
    box.setDefaultButton(QMessageBox::Save);
    const int answer = box.exec();
    if (answer == QMessageBox::Save) {
        // The answer is that of the save: when it fails, or the person cancels the file dialog of
        // an unnamed method, the method stays open.
        return SaveMethod();
    }
    // Cancel is what is left, also when the box is closed with Escape; it gives false and the
    // method stays.
    return answer == QMessageBox::Discard;
}

bool EditorWindow::NewMethod() {
    // The type first: a cancelled prompt leaves everything as it was.
    const base::Result<std::optional<hostapp::MethodType>> asked = m_session.AskMethodType();
    m_frontEnd.Backend().Settle();
    // Three outcomes are kept apart: the prompt failed (an error is shown), it was cancelled (an
    // empty value, no message), or a type was chosen.
    if (!asked.IsOk()) {
        ShowError(asked.Message());
        return false;
    }
    if (!asked.Value()) {
        RefreshState();
        return false;
    }
    const base::Status made = NewMethodOfType(*asked.Value());
    if (!made.IsOk()) {
        // The message text serves as the sign that the person kept the open method, which needs no
        // error box. It is compared by content, so both places must use kNotSetAside.
        if (made.Message() != kNotSetAside) {
            ShowError(made.Message());
        }
        return false;
    }
    return true;
}

base::Status EditorWindow::NewMethodOfType(hostapp::MethodType type) {
    if (!MaySetMethodAside()) {
        return base::Status::Failure(kNotSetAside);
    }
    const base::Status made = m_session.NewMethod(type);
    m_frontEnd.Backend().Settle();
    // Runs before the result is looked at: after a failure, too, title and actions have to match
    // whatever document the session now holds.
    AfterDocumentChanged();
    if (!made.IsOk()) {
        return made;
    }
    if (!ShowView("pump")) {
        return base::Status::Failure("the pump view cannot be shown");
    }
    return {};
}

bool EditorWindow::OpenMethod(const std::string& given) {
    std::string path = given;
    // An empty path means that the person is to choose; the entries of the recent files pass their
    // own path and skip the dialog.
    if (path.empty()) {
        const QString chosen = QFileDialog::getOpenFileName(this, "Open Method", QString(),
                                                            "Methods (*.l48);;All files (*)");
        if (chosen.isEmpty()) {
            return false;
        }
        path = ToUtf8(chosen);
    }
    const base::Status opened = OpenMethodFile(path);
    if (!opened.IsOk()) {
        if (opened.Message() == kNotSetAside) {
            return false;
        }
        // Only a file that is no longer there loses its place in the list. One that exists but
        // could not be opened stays listed, to be tried again.
        if (!std::filesystem::exists(path)) {
            m_recent.Remove(path);
            RebuildRecentMenu();
        }
        ShowError(opened.Message());
        return false;
    }
    NoteOpened(path);
    return true;
}

void EditorWindow::NoteOpened(const std::string& path) {
    // When Put answers false, the menu is not rebuilt and no write is planned.
    if (!m_recent.Put(path)) {
        return;
    }
    RebuildRecentMenu();
    // The flag allows one waiting write at a time: a second file opened meanwhile changes the list
    // in memory, and the write already planned takes both. The timer of 0 ms runs only when
    // control is back in the event loop.
    if (!m_recentUnwritten) {
        m_recentUnwritten = true;
        QTimer::singleShot(0, this, [this] { WriteRecentWhenShown(kRecentWriteTries); });
    }
}

void EditorWindow::WriteRecentWhenShown(int tries) {
    if (!m_recentUnwritten) {
        return;
    }
    // Waits only for a window that is meant to be visible but not yet exposed; a hidden window
    // writes at once, as there is nothing to hold up. Each wait uses up one try.
    if (tries > 0 && isVisible() && (windowHandle() == nullptr || !windowHandle()->isExposed())) {
        QTimer::singleShot(kRecentWriteRetryMs, this,
                           [this, tries] { WriteRecentWhenShown(tries - 1); });
        return;
    }
    m_recentUnwritten = false;
    m_recent.Write(); // a failed write keeps the list in memory
}

base::Status EditorWindow::OpenMethodFile(const std::string& path) {
    if (!MaySetMethodAside()) {
        return base::Status::Failure(kNotSetAside);
    }
    const base::Status opened = m_session.OpenMethod(path);
    m_frontEnd.Backend().Settle();
    // Like NewMethodOfType, this brings the window into line before the result is checked, so a
    // failed opening leaves no stale title.
    AfterDocumentChanged();
    if (!opened.IsOk()) {
        return opened;
    }
    if (!ShowView("pump")) {
        return base::Status::Failure("the pump view cannot be shown");
    }
    return {};
}

bool EditorWindow::SaveMethod() {
    CGenericDoc* document = m_session.GetDocument();
    if (document == nullptr) {
        return false;
    }
    if (document->GetPathName().empty()) {
        return SaveMethodAs({});
    }
    // Saving under the present name takes the same way as Save As, so errors, recent files and the
    // window's state are handled in one place.
    return SaveMethodAs(document->GetPathName());
}

bool EditorWindow::SaveMethodAs(const std::string& given) {
    CGenericDoc* document = m_session.GetDocument();
    if (document == nullptr) {
        return false;
    }
    std::string path = given;
    if (path.empty()) {
        QString chosen = QFileDialog::getSaveFileName(
            this, "Save Method As", FromUtf8(document->GetTitle()), "Methods (*.l48)");
        if (chosen.isEmpty()) {
            return false;
        }
        if (!chosen.endsWith(".l48", Qt::CaseInsensitive)) {
            chosen += ".l48";
        }
        path = ToUtf8(chosen);
    }
    const base::Status saved = m_session.SaveMethod(path);
    m_frontEnd.Backend().Settle();
    // On failure the recent files stay as they are, and RefreshState shows whether the method
    // still has changes.
    if (!saved.IsOk()) {
        ShowError(saved.Message());
        RefreshState();
        return false;
    }
    m_recent.Add(path);
    RebuildRecentMenu();
    RefreshState();
    return true;
}

bool EditorWindow::CloseMethod() {
    if (!MaySetMethodAside()) {
        return false;
    }
    m_session.CloseMethod();
    m_frontEnd.Backend().Settle();
    AfterDocumentChanged();
    return true;
}

bool EditorWindow::ShowView(const std::string& name) {
    const auto& choices = ViewChoices();
    // The name has to match one of ViewChoices exactly, in lower case; another name becomes a
    // failure and is reported in the same box as a view that the session cannot show.
    const auto choice = std::find_if(choices.begin(), choices.end(),
                                     [&name](const ViewChoice& c) { return name == c.name; });
    const base::Status shown = choice != choices.end()
                                   ? m_session.ShowView(choice->kind)
                                   : base::Status::Failure("there is no view \"" + name + "\"");
    m_frontEnd.Backend().Settle();
    if (!shown.IsOk()) {
        ShowError(shown.Message());
        return false;
    }
    RefreshState();
    return true;
}

bool EditorWindow::StartSimulatedRun() {
    // The run takes the method as the person has it now.
    const base::Status started = m_session.StartRun();
    m_frontEnd.Backend().Settle();
    // The status view is brought to the front only for a run that started; after an error the
    // person stays on the view with the method.
    if (!started.IsOk()) {
        ShowError(started.Message());
        return false;
    }
    return ShowView("status");
}

void EditorWindow::AfterDocumentChanged() {
    RefreshState();
}

QString EditorWindow::TitleFor() const {
    const CGenericDoc* document = m_session.GetDocument();
    if (document == nullptr) {
        return kAppTitle;
    }
    // Qt replaces "[*]" with its mark for changes, or with nothing, according to
    // setWindowModified.
    return FromUtf8(document->GetTitle()) + "[*] - " + kAppTitle;
}

void EditorWindow::RefreshState() {
    const CGenericDoc* document = m_session.GetDocument();
    // The title is set before the modified flag because the flag shows through the placeholder
    // that the title brings.
    setWindowTitle(TitleFor());
    setWindowModified(m_session.HasChanges());
    for (QAction* action : m_documentActions) {
        action->setEnabled(document != nullptr);
    }
    const afx::CView* active = m_session.GetFrame().GetActiveView();
    QString shown;
    for (QAction* action : m_viewActions) {
        action->setEnabled(document != nullptr);
        const afx::CView* view =
            m_session.GetView(static_cast<hostapp::ViewKind>(action->data().toInt()));
        // A view counts as shown only if it exists and is the frame's active one; the null check
        // keeps a missing view from matching when no view is active.
        const bool isActive = document != nullptr && view != nullptr && view == active;
        action->setChecked(isActive);
        if (isActive) {
            shown = action->text().remove('&');
        }
    }
    m_viewLabel->setText(shown.isEmpty() ? QString() : shown + " view");
    // What the instrument stand-in reported last.
    const std::string log = m_log.str();
    // m_logShown is the length of the log already dealt with, so only text added since then is
    // looked at and a message does not come back with each refresh.
    if (log.size() > m_logShown) {
        std::string fresh = log.substr(m_logShown);
        m_logShown = log.size();
        while (!fresh.empty() && fresh.back() == '\n') {
            fresh.pop_back();
        }
        // Of several new lines the last one is shown, for five seconds: "Run started" and "Run
        // stopped" on two lines give "Run stopped". The line ends were cut off first, or the last
        // line would be empty.
        const std::size_t lastLine = fresh.find_last_of('\n');
        statusBar()->showMessage(
            FromUtf8(lastLine == std::string::npos ? fresh : fresh.substr(lastLine + 1)), 5000);
    }
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open, which is how Cancel, a failed check of a field or
    // a failed save stops the closing.
    if (!MaySetMethodAside()) {
        event->ignore();
        return;
    }
    m_session.CloseMethod();
    m_frontEnd.Backend().Settle();
    event->accept();
}

win::HWND EditorWindow::PageOf(win::HWND hwnd) {
    win::HWND page;
    // Climbs from the window to its parents and lets each dialog replace the one found before,
    // until a window of another class follows. For a list in dialog B, itself in dialog A in a
    // view, the result is A; without a dialog on the way, or without a window above it, the result
    // is null.
    for (win::HWND w = hwnd; w; w = win::GetParent(w)) {
        if (win::GetClassName(w) == win::kDialogClass) {
            page = w;
        } else if (page) {
            return page; // the outermost dialog inside a view
        }
    }
    return {};
}

void EditorWindow::PlacePlot(win::HWND page) {
    // Does nothing for a page without a plot or without a widget, so callers can pass any page.
    const auto it = m_plotWidgets.find(page);
    QWidget* pageWidget = m_frontEnd.Backend().WidgetFor(page);
    if (it == m_plotWidgets.end() || !it->second || pageWidget == nullptr) {
        return;
    }
    QWidget* plot = it->second;
    // All rectangles below are in the coordinates of this parent, because the plot's geometry is
    // relative to it.
    QWidget* view = plot->parentWidget();
    if (view == nullptr) {
        return;
    }
    const qtui::LayoutScale& scale = m_frontEnd.Backend().Scale();
    const int gapX = scale.ToPixelsX(kPlotGap);
    const int gapY = scale.ToPixelsY(kPlotGap);
    // The page where the plot's parent shows it, and the room there: what a
    // scroll area around them shows, else the view's page frame (the view
    // itself when it has none).
    const QRect shown(pageWidget->mapTo(view, QPoint(0, 0)), pageWidget->size());
    QRect room = view->rect();
    const QScrollArea* scroller = nullptr;
    // Climbs to the nearest scroll area above the view, or to the top without finding one.
    for (QWidget* w = view->parentWidget(); w != nullptr && scroller == nullptr;
         w = w->parentWidget()) {
        scroller = qobject_cast<QScrollArea*>(w);
    }
    if (scroller != nullptr && scroller->widget() == view) {
        // Takes the viewport's size because the view inside a scroll area can be larger than the
        // part that is seen.
        room = QRect(QPoint(0, 0), scroller->viewport()->size());
    } else if (const QTabBar* tabs = view->findChild<QTabBar*>("lumoraTabBar");
               tabs != nullptr && tabs->parentWidget() != nullptr && tabs->parentWidget() != view) {
        const QRect frame = tabs->parentWidget()->geometry();
        room = QRect(frame.left(), shown.top(), frame.width(), frame.bottom() - shown.top());
    }
    // To the right of the page over the whole height of the page frame; with
    // too little room there, below the page over its whole width.
    const QRect right(shown.right() + 1 + gapX, shown.top(), room.right() - gapX - shown.right(),
                      room.bottom() - gapY - shown.top());
    // In a room of 1000 by 500 with a page of 600 by 300 in its corner and gaps of 10, the right
    // place starts at 610 and is 390 wide and 489 high; the lower one starts at (10, 310) and is
    // 980 by 190. Qt's right() and bottom() are the last pixel inside, hence the + 1.
    const QRect below(room.left() + gapX, shown.bottom() + 1 + gapY, room.width() - 2 * gapX,
                      room.bottom() - gapY - shown.bottom());
    // The least room: ours, or what the plot needs to draw its axes and
    // legend whole, whichever is more.
    const int leastWidth =
        std::max(scale.ToPixelsX(kPlotMinWidth), plot->minimumSizeHint().width());
    const int leastHeight =
        std::max(scale.ToPixelsY(kPlotMinHeight), plot->minimumSizeHint().height());
    // Each place is judged by the side that the page cuts short: the width to the right of it, the
    // height below it.
    const bool rightFits = right.width() >= leastWidth;
    const bool belowFits = below.height() >= leastHeight;
    const auto area = [](const QRect& r) {
        // Sides can be negative when the page fills the room; without the max, -20 by -30 would
        // count as an area of 600.
        return std::max(0, r.width()) * std::max(0, r.height());
    };
    // The place to the right is the first choice and also stays when neither fits, nothing scrolls
    // and the lower one is not larger.
    QRect place = right;
    if (!rightFits && belowFits) {
        place = below;
    } else if (!rightFits && scroller != nullptr) {
        // Too little room either way: the room scrolls across to a plot
        // of the least width beside the page, as tall as the part seen.
        place.setWidth(leastWidth);
    } else if (!rightFits && area(below) > area(right)) {
        place = below; // too little room either way: the larger
    }
    if (scroller != nullptr) {
        // A room that scrolls never squeezes the plot below what it needs
        // to draw whole: it scrolls to the rest.
        place.setWidth(std::max(place.width(), leastWidth));
        place.setHeight(std::max(place.height(), leastHeight));
    }
    // Outside a scroll area the place can still have a negative side; it is cut to 0 so that the
    // plot vanishes instead of getting an invalid size.
    plot->setGeometry(place.left(), place.top(), std::max(0, place.width()),
                      std::max(0, place.height()));
    plot->raise();
}

void EditorWindow::OnWindowEvent(const win::WindowEvent& event) {
    switch (event.kind) {
    case win::WindowEventKind::VisibilityChanged: {
        // Only the page itself passes: a control or an inner dialog that changes its visibility
        // has another window as its page.
        if (PageOf(event.hwnd) != event.hwnd) {
            return;
        }
        const win::HWND page = event.hwnd;
        const bool shown = win::GetVisibleFlag(page);
        // A page is asked for its plot once, when it is first shown. The mark is set before the
        // asking, so a page that gets no plot is not asked again each time it comes to the front.
        if (shown && !m_plotAsked[page]) {
            m_plotAsked[page] = true;
            QWidget* view = m_frontEnd.Backend().PageRoom(page);
            if (view != nullptr) {
                if (QWidget* plot = m_plots.MakePlot(page, view)) {
                    m_plotWidgets[page] = plot;
                }
            }
        }
        if (const auto it = m_plotWidgets.find(page); it != m_plotWidgets.end() && it->second) {
            // The plot lies beside the page in the same room, not inside the page, so Qt does not
            // hide it along with the page; it is placed again and then follows the page's
            // visibility.
            PlacePlot(page);
            it->second->setVisible(shown);
        }
        break;
    }
    case win::WindowEventKind::ContentChanged:
        // Only a change in a list passes, and only on a page that has a plot; a list outside a
        // page gives null, which has no entry.
        if (win::GetClassName(event.hwnd) == win::kListViewClass) {
            const win::HWND page = PageOf(event.hwnd);
            if (const auto it = m_plotWidgets.find(page); it != m_plotWidgets.end() && it->second) {
                m_plots.TableChanged(page);
            }
        }
        break;
    case win::WindowEventKind::Destroyed:
        // Both entries go with the window, so a later page that got the same handle would be asked
        // for its plot afresh.
        m_plotAsked.erase(event.hwnd);
        if (const auto it = m_plotWidgets.find(event.hwnd); it != m_plotWidgets.end()) {
            if (it->second) {
                // Deleted when control returns to the event loop rather than in the middle of the
                // event that reports the page's end.
                it->second->deleteLater();
            }
            m_plotWidgets.erase(it);
        }
        break;
    default:
        break;
    }
}

} // namespace editor
