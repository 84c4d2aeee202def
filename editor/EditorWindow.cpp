#include "editor/EditorWindow.h"

#include "editor/report/HistoryDialog.h"

#include "platform/hostlibs/document/CGenericDoc.h"
#include "platform/hostlibs/frame/CCommandMenu.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/win/Window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <filesystem>

namespace editor {
namespace {

constexpr const char* kAppTitle = EditorWindow::s_szAppTitle;
// The frame in layout units: room for the largest page and, to its right,
// for what is shown beside a timetable.
constexpr win::Rect kFrameRect{0, 0, 640, 340};
constexpr int kPlotGap = 6;
// Why a new method was not made when the person kept the open one.
constexpr const char* kNotSetAside = "the open method was not set aside";

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

const std::vector<EditorWindow::ViewChoice>& EditorWindow::ViewChoices() {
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
    m_frontEnd.Backend().SetSettledObserver([this] { RefreshState(); });
    m_frontEnd.Backend().SetEventObserver(
        [this](const win::WindowEvent& event) { OnWindowEvent(event); });
}

EditorWindow::~EditorWindow() {
    m_frontEnd.Backend().SetSettledObserver({});
    m_frontEnd.Backend().SetEventObserver({});
    m_session.CloseMethod();
}

base::Status EditorWindow::Start() {
    if (base::Status started = m_session.Start(); !started.IsOk()) {
        return started;
    }
    CGenericFrame& frame = m_session.GetFrame();
    frame.MoveWindow(kFrameRect);
    m_frameWidget = m_frontEnd.Backend().WidgetFor(frame.m_hWnd);
    if (m_frameWidget) {
        setCentralWidget(m_frameWidget);
    }
    BuildCommandMenus();
    BuildRunMenu();
    QMenu* help = menuBar()->addMenu("&Help");
    QAction* topics = help->addAction("&Help on This View");
    topics->setShortcut(QKeySequence::HelpContents);
    topics->setStatusTip("Shows the help of the view in front");
    m_documentActions.push_back(topics);
    connect(topics, &QAction::triggered, this, [this] {
        m_session.AskHelp(0);
        m_frontEnd.Backend().Settle();
    });
    RefreshState();
    return {};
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
    saveAs->setShortcut(QKeySequence::SaveAs);
    saveAs->setStatusTip("Saves the method under a new name");
    connect(saveAs, &QAction::triggered, this, [this] { SaveMethodAs({}); });
    QAction* close = file->addAction("&Close");
    close->setShortcut(QKeySequence::Close);
    close->setStatusTip("Closes the method");
    connect(close, &QAction::triggered, this, [this] { CloseMethod(); });
    QAction* history = file->addAction("Method &History...");
    history->setStatusTip("Shows who saved the method when, what changed and why");
    connect(history, &QAction::triggered, this, [this] { ShowHistory(); });
    m_documentActions.insert(m_documentActions.end(), {save, saveAs, close, history});
    file->addSeparator();
    m_recentMenu = file->addMenu("&Recent Files");
    RebuildRecentMenu();
    file->addSeparator();
    QAction* quit = file->addAction("E&xit");
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
}

bool EditorWindow::ShowHistory() {
    CGenericDoc* document = m_session.GetDocument();
    if (document == nullptr) {
        return false;
    }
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
        action->setData(static_cast<int>(choice.kind));
        m_viewGroup->addAction(action);
        bar->addAction(action);
        m_viewActions.push_back(action);
        const std::string name = choice.name;
        connect(action, &QAction::triggered, this, [this, name] { ShowView(name); });
    }
}

void EditorWindow::BuildCommandMenus() {
    for (CCommandMenu* commands : m_session.GetFrame().GetCommandMenus()) {
        const std::string title =
            commands->GetTitle().empty() ? std::string("&Instrument") : commands->GetTitle();
        QMenu* menu = menuBar()->addMenu(FromUtf8(title));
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
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateCommandMenu(menu); });
        UpdateCommandMenu(menu);
    }
}

void EditorWindow::UpdateCommandMenu(QMenu* menu) {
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
    m_documentActions.insert(m_documentActions.end(), {start, stop});
}

void EditorWindow::ShowError(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, kAppTitle, FromUtf8(text), QMessageBox::Ok, this);
    box.setObjectName("lumoraMessageBox");
    box.exec();
}

bool EditorWindow::MaySetMethodAside() {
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
        return SaveMethod();
    }
    return answer == QMessageBox::Discard;
}

bool EditorWindow::NewMethod() {
    // The type first: a cancelled prompt leaves everything as it was.
    const base::Result<std::optional<hostapp::MethodType>> asked = m_session.AskMethodType();
    m_frontEnd.Backend().Settle();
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
        if (!std::filesystem::exists(path)) {
            m_recent.Remove(path);
            RebuildRecentMenu();
        }
        ShowError(opened.Message());
        return false;
    }
    m_recent.Add(path);
    RebuildRecentMenu();
    return true;
}

base::Status EditorWindow::OpenMethodFile(const std::string& path) {
    if (!MaySetMethodAside()) {
        return base::Status::Failure(kNotSetAside);
    }
    const base::Status opened = m_session.OpenMethod(path);
    m_frontEnd.Backend().Settle();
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
    return FromUtf8(document->GetTitle()) + "[*] - " + kAppTitle;
}

void EditorWindow::RefreshState() {
    const CGenericDoc* document = m_session.GetDocument();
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
        const bool isActive = document != nullptr && view != nullptr && view == active;
        action->setChecked(isActive);
        if (isActive) {
            shown = action->text().remove('&');
        }
    }
    m_viewLabel->setText(shown.isEmpty() ? QString() : shown + " view");
    // What the instrument stand-in reported last.
    const std::string log = m_log.str();
    if (log.size() > m_logShown) {
        std::string fresh = log.substr(m_logShown);
        m_logShown = log.size();
        while (!fresh.empty() && fresh.back() == '\n') {
            fresh.pop_back();
        }
        const std::size_t lastLine = fresh.find_last_of('\n');
        statusBar()->showMessage(
            FromUtf8(lastLine == std::string::npos ? fresh : fresh.substr(lastLine + 1)), 5000);
    }
}

void EditorWindow::closeEvent(QCloseEvent* event) {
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
    const auto it = m_plotWidgets.find(page);
    QWidget* pageWidget = m_frontEnd.Backend().WidgetFor(page);
    if (it == m_plotWidgets.end() || !it->second || pageWidget == nullptr) {
        return;
    }
    QWidget* plot = it->second;
    const QRect area = pageWidget->geometry();
    const int gap = m_frontEnd.Backend().Scale().ToPixelsX(kPlotGap);
    const QWidget* view = plot->parentWidget();
    const int width = view != nullptr ? view->width() - area.right() - 2 * gap : 0;
    plot->setGeometry(area.right() + gap, area.top(), std::max(0, width), area.height());
    plot->raise();
}

void EditorWindow::OnWindowEvent(const win::WindowEvent& event) {
    switch (event.kind) {
    case win::WindowEventKind::VisibilityChanged: {
        if (PageOf(event.hwnd) != event.hwnd) {
            return;
        }
        const win::HWND page = event.hwnd;
        const bool shown = win::GetVisibleFlag(page);
        if (shown && !m_plotAsked[page]) {
            m_plotAsked[page] = true;
            QWidget* view = m_frontEnd.Backend().WidgetFor(win::GetParent(page));
            if (view != nullptr) {
                if (QWidget* plot = m_plots.MakePlot(page, view)) {
                    m_plotWidgets[page] = plot;
                }
            }
        }
        if (const auto it = m_plotWidgets.find(page); it != m_plotWidgets.end() && it->second) {
            PlacePlot(page);
            it->second->setVisible(shown);
        }
        break;
    }
    case win::WindowEventKind::ContentChanged:
        if (win::GetClassName(event.hwnd) == win::kListViewClass) {
            const win::HWND page = PageOf(event.hwnd);
            if (const auto it = m_plotWidgets.find(page); it != m_plotWidgets.end() && it->second) {
                m_plots.TableChanged(page);
            }
        }
        break;
    case win::WindowEventKind::Destroyed:
        m_plotAsked.erase(event.hwnd);
        if (const auto it = m_plotWidgets.find(event.hwnd); it != m_plotWidgets.end()) {
            if (it->second) {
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
