// The editor's window on the screen: the size it starts at, the frame, its
// view, the page and the plot following every size a person gives it, and
// what a person reaches at each. Run on the test platform's screen and on
// a 1600x1000 screen at scale 1 and 2 (see CMakeLists.txt).
#include "tests/editor/EditorFixture.h"

#include "editor/AboutBox.h"
#include "editor/Look.h"
#include "editor/plot/ProfilePlotWidget.h"
#include "editor/report/HistoryDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWheelEvent>

#include <filesystem>
#include <functional>

namespace {

using editortest::EditorTest;
using editortest::GlobalRect;
using editortest::ShownPlot;
using editortest::WaitFor;

// Lets events through until the condition holds (at most two seconds).
// Posted layout requests and resizes are delivered.
void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents();
    }
}

class WindowTest : public EditorTest {
protected:
    QRect Available() const { return window->screen()->availableGeometry(); }
    // The window manager's frame around the window, each way.
    QSize Decoration() const { return window->frameGeometry().size() - window->size(); }

    // The page frame of the view in front (the tab strip's frame).
    QWidget* PageFrame() {
        QTabBar* tabs = ViewTabs();
        return tabs != nullptr ? tabs->parentWidget() : nullptr;
    }
    // Where the page in front is shown: the view's room that scrolls its
    // page, else the page frame.
    QWidget* PageRoom() {
        for (QWidget* w = front.Backend().WidgetFor(Page()); w != nullptr; w = w->parentWidget()) {
            if (auto* room = qobject_cast<QScrollArea*>(w)) {
                return room->viewport();
            }
        }
        return PageFrame();
    }
    // The room's scrolled contents: what a person reaches by scrolling.
    QRect Scrollable() {
        for (QWidget* w = front.Backend().WidgetFor(Page()); w != nullptr; w = w->parentWidget()) {
            if (auto* room = qobject_cast<QScrollArea*>(w)) {
                return room->widget() != nullptr ? GlobalRect(room->widget()) : QRect();
            }
        }
        return {};
    }

    // The frame, the view and its page frame fill the window's central
    // area; the plot beside the gradient page reaches the page frame's far
    // edges without covering the page.
    void ExpectTheRoomIsUsed(const std::string& when) {
        SCOPED_TRACE(when);
        QWidget* holder = window->centralWidget();
        QWidget* frame = front.Backend().WidgetFor(window->Session().GetFrame().m_hWnd);
        QWidget* view = front.Backend().WidgetFor(window->Session().ActiveView());
        QWidget* pages = PageFrame();
        QWidget* page = front.Backend().WidgetFor(Page());
        ASSERT_TRUE(holder != nullptr && frame != nullptr && view != nullptr && pages != nullptr &&
                    page != nullptr);
        const qtui::LayoutScale& scale = front.Backend().Scale();
        // A layout unit's rounding, and the view's border.
        const int slackX = scale.ToPixelsX(1) + 1;
        const int slackY = scale.ToPixelsY(1) + 1;
        const int gapX = scale.ToPixelsX(8);
        const int gapY = scale.ToPixelsY(8);

        EXPECT_EQ(GlobalRect(frame), GlobalRect(holder));
        const QRect area = GlobalRect(holder);
        const QRect shownView = GlobalRect(view);
        EXPECT_LE(std::abs(shownView.width() - area.width()), slackX);
        EXPECT_LE(std::abs(shownView.height() - area.height()), slackY);
        EXPECT_GE(GlobalRect(pages).right(), area.right() - gapX);
        EXPECT_GE(GlobalRect(pages).bottom(), area.bottom() - gapY);
        const QRect shownPages = GlobalRect(PageRoom());
        // The window system's frame is as large as what shows it.
        const win::Rect units = win::GetWindowRect(window->Session().GetFrame().m_hWnd);
        EXPECT_LE(std::abs(scale.ToPixelsX(units.Width()) - area.width()), slackX);
        EXPECT_LE(std::abs(scale.ToPixelsY(units.Height()) - area.height()), slackY);

        plot::ProfilePlotWidget* plotWidget = ShownPlot(window.get());
        ASSERT_NE(plotWidget, nullptr);
        const QRect pageRect = GlobalRect(page);
        const bool roomRight = shownPages.right() - pageRect.right() >= scale.ToPixelsX(130);
        const bool roomBelow = shownPages.bottom() - pageRect.bottom() >= scale.ToPixelsY(90);
        if (!shownPages.contains(pageRect) || (!roomRight && !roomBelow)) {
            return; // no room for both: the page's room scrolls to the plot
        }
        const QRect plotRect = GlobalRect(plotWidget);
        EXPECT_FALSE(plotRect.intersects(pageRect));
        EXPECT_GE(plotRect.right(), shownPages.right() - gapX);
        EXPECT_GE(plotRect.bottom(), shownPages.bottom() - gapY);
        EXPECT_GE(plotRect.width(), scale.ToPixelsX(80));
        EXPECT_GE(plotRect.height(), scale.ToPixelsY(60));
    }

    // What a person must reach at any size: the window on the screen with
    // its title bar, the menus, the tool bar, the status bar and the plot.
    void ExpectEverythingIsReachable(const std::string& when) {
        SCOPED_TRACE(when);
        const QRect screen = Available();
        const QRect outer = window->frameGeometry();
        EXPECT_TRUE(screen.contains(outer))
            << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
        const QRect inner = GlobalRect(window.get());
        for (QWidget* bar :
             std::initializer_list<QWidget*>{window->menuBar(), window->statusBar(),
                                             window->findChild<QToolBar*>("lumoraViewBar")}) {
            ASSERT_NE(bar, nullptr);
            EXPECT_TRUE(bar->isVisible()) << bar->metaObject()->className();
            EXPECT_TRUE(inner.contains(GlobalRect(bar))) << bar->metaObject()->className();
        }
        for (QAction* menu : window->menuBar()->actions()) {
            EXPECT_TRUE(window->menuBar()->rect().contains(window->menuBar()->actionGeometry(menu)))
                << qttest::Utf8(menu->text());
        }
        EXPECT_EQ(GlobalRect(window->statusBar()).bottom(), inner.bottom());
        plot::ProfilePlotWidget* plotWidget = ShownPlot(window.get());
        ASSERT_NE(plotWidget, nullptr);
        QWidget* page = front.Backend().WidgetFor(Page());
        if (PageRoom() != nullptr && page != nullptr &&
            GlobalRect(PageRoom()).contains(GlobalRect(page))) {
            // In the window, or where its room scrolls to.
            EXPECT_TRUE(inner.contains(GlobalRect(plotWidget)) ||
                        Scrollable().contains(GlobalRect(plotWidget)));
        }
    }

    void Resize(QSize size) {
        window->resize(size);
        ASSERT_TRUE(WaitFor([&] { return window->size() == size; }));
        Settle();
    }
};

TEST_F(WindowTest, StartsOnTheScreenAndItsPagesAndPlotFollowEverySize) {
    NewMethod("Single Dimension");
    ClickTab("Gradient");
    const QSize start = window->size();
    const QRect screen = Available();
    // The start size fits the screen, with room for the window's frame.
    EXPECT_TRUE(screen.contains(window->frameGeometry()));
    ExpectTheRoomIsUsed("at the start size");
    ExpectEverythingIsReachable("at the start size");

    // Smaller than the start, down to 800x600 (or what the screen has).
    const QSize small = QSize(800, 600).boundedTo(screen.size() - Decoration());
    EXPECT_LE(window->minimumSizeHint().width(), small.width());
    EXPECT_LE(window->minimumSizeHint().height(), small.height());
    Resize(small);
    ExpectTheRoomIsUsed("at 800x600");
    ExpectEverythingIsReachable("at 800x600");

    // Larger than the start.
    const QSize large = (start + QSize(120, 80)).boundedTo(screen.size() - Decoration());
    Resize(large);
    ExpectTheRoomIsUsed("larger");

    window->showMaximized();
    ASSERT_TRUE(WaitFor([&] { return window->frameGeometry().size() == screen.size(); }));
    Settle();
    ExpectTheRoomIsUsed("maximised");
    ExpectEverythingIsReachable("maximised");

    window->showNormal();
    Resize(start);
    ExpectTheRoomIsUsed("back at the start size");
}

// The second pump's pages in a small window: the mouse wheel scrolls the
// room across to the plot beside the page, which is shown there whole; the
// room stays where the person scrolled it while the focus comes back to
// the same control, and follows the focus once it moves on.
TEST_F(WindowTest, TheRoomScrollsToThePlotAndStaysWhereThePersonScrolledIt) {
    ConfigureSecondPump();
    NewMethod("Comprehensive Two Dimension Step");
    Resize(QSize(800, 600).boundedTo(Available().size() - Decoration()));
    for (const char* tab : {"1D Gradient", "2D-1"}) {
        SCOPED_TRACE(tab);
        ClickTab(tab);
        Settle();
        QScrollArea* scroller = front.Backend().PageViewport(Page());
        plot::ProfilePlotWidget* plotWidget = ShownPlot(window.get());
        ASSERT_TRUE(scroller != nullptr && plotWidget != nullptr);
        QWidget* seen = scroller->viewport();
        const auto inView = [seen](const QWidget* widget) {
            return QRect(widget->mapTo(seen, QPoint(0, 0)), widget->size());
        };
        EXPECT_GE(plotWidget->width(), plotWidget->minimumSizeHint().width());
        EXPECT_GE(plotWidget->height(), plotWidget->minimumSizeHint().height());

        // A field at the page's left edge has the focus.
        QLineEdit* field = nullptr;
        for (auto* edit : front.Backend().WidgetFor(Page())->findChildren<QLineEdit*>()) {
            if (edit->isVisible() && edit->isEnabled() &&
                (field == nullptr ||
                 edit->mapTo(seen, QPoint()).x() < field->mapTo(seen, QPoint()).x())) {
                field = edit;
            }
        }
        ASSERT_NE(field, nullptr);
        QTest::mouseClick(field, Qt::LeftButton);
        Settle();
        ASSERT_EQ(QApplication::focusWidget(), field);

        QScrollBar* across = scroller->horizontalScrollBar();
        ASSERT_GT(across->maximum(), 0) << "nothing to scroll at this size";
        for (int i = 0; i < 200 && across->value() < across->maximum(); ++i) {
            const QPointF at(seen->width() / 2.0, seen->height() / 2.0);
            QWheelEvent wheel(at, seen->mapToGlobal(at), QPoint(), QPoint(-120, 0), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(seen, &wheel);
        }
        Settle();
        EXPECT_EQ(across->value(), across->maximum());
        EXPECT_EQ(scroller->widget()->x(), -across->value()) << "the bar moved, the room did not";
        // Across, the whole plot shows; a plot taller than the room (as
        // tall as it needs to draw whole) shows from its top down.
        const auto shownAcross = [&] {
            const QRect plotRect = inView(plotWidget);
            return plotRect.left() >= 0 && plotRect.right() <= seen->rect().right() &&
                   plotRect.top() >= 0 &&
                   (plotRect.bottom() <= seen->rect().bottom() ||
                    plotRect.height() > seen->height());
        };
        EXPECT_TRUE(shownAcross());

        // The focus leaves the window's widgets and comes back to the same
        // field (as when a box closes before the window is active again).
        const int scrolled = across->value();
        field->clearFocus();
        front.Backend().QueueFocusSync();
        Settle();
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(across->value(), scrolled);
        EXPECT_TRUE(shownAcross());

        // Tab moves it on: the room shows the control it went to.
        QTest::keyClick(field, Qt::Key_Tab);
        Settle();
        QWidget* next = QApplication::focusWidget();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, field);
        EXPECT_TRUE(seen->rect().contains(inView(next)));
    }
}

TEST_F(WindowTest, CtrlShiftSSavesTheMethodUnderANewName) {
    NewMethod("Single Dimension");
    ClickTab("Gradient");
    const std::filesystem::path file = scratch.Path() / "Renamed.l48";
    bool asked = false;
    qttest::WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr) {
            ADD_FAILURE() << "no file dialog came up";
            modal->close();
            return;
        }
        asked = true;
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (name == nullptr) {
            ADD_FAILURE() << "the file dialog has no file name field";
            dialog->reject();
            return;
        }
        // In the scratch folder, the name without its extension (the
        // editor adds it); nothing there completes it.
        dialog->setDirectory(QString::fromStdString(file.parent_path().string()));
        name->selectAll();
        QTest::keyClicks(name, "Renamed");
        QTest::keyClick(name, Qt::Key_Return);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "Enter did not save";
            dialog->reject();
        }
    });
    // The focus is on the page, as after typing into it.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget* field = Field("Time (mins)");
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([] { return QApplication::focusWidget() != nullptr; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(window->windowTitle().startsWith("Renamed")) << qttest::Utf8(window->windowTitle());

    // Its history fits the screen, its Close button within reach.
    bool fits = false;
    qttest::WhenModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<report::HistoryDialog*>(modal);
        if (dialog == nullptr) {
            ADD_FAILURE() << "no history dialog came up";
            modal->close();
            return;
        }
        fits = Available().contains(dialog->frameGeometry()) &&
               Available().contains(GlobalRect(dialog->GetCloseButton()));
        QTest::mouseClick(dialog->GetCloseButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(window->ShowHistory());
    EXPECT_TRUE(fits);
}

TEST_F(WindowTest, HelpAboutNamesTheProductItsVersionAndLicence) {
    NewMethod("Single Dimension");
    auto seen = std::make_shared<qttest::SeenBox>();
    qttest::AnswerBox("OK", seen);
    // Help in the menu bar, then About in its menu, with the mouse.
    QMenuBar* bar = window->menuBar();
    QMenu* help = nullptr;
    for (QAction* action : bar->actions()) {
        if (action->text() == "&Help") {
            help = action->menu();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
        }
    }
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(WaitFor([&] { return help->isVisible(); }));
    QAction* about = nullptr;
    for (QAction* action : help->actions()) {
        if (action->text().startsWith("&About")) {
            about = action;
        }
    }
    ASSERT_NE(about, nullptr);
    QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(about).center());
    ASSERT_TRUE(WaitFor([&] { return !seen->text.empty(); }));
    EXPECT_EQ(seen->caption, "About Lumora M48 Editor");
    EXPECT_NE(seen->text.find("Lumora M48 Editor"), std::string::npos) << seen->text;
    EXPECT_NE(seen->text.find(std::string("Version ") + LUMORA_VERSION), std::string::npos)
        << seen->text;
    EXPECT_NE(seen->text.find("Licence: Proprietary"), std::string::npos) << seen->text;
}

TEST(LookTest, TheEditorKeepsTheStyleAndFontItWasGiven) {
    // As the platform (or -style, or QT_STYLE_OVERRIDE) and the desktop
    // gave them; a style and a font other than the tests' own.
    const QString style = QApplication::style()->name();
    const QFont font = QApplication::font();
    QApplication::setStyle("Windows");
    QFont desktop("DejaVu Serif", 13);
    QApplication::setFont(desktop);
    editor::SetUpLook();
    EXPECT_EQ(QApplication::style()->name().toLower(), "windows");
    EXPECT_EQ(QApplication::font(), desktop);
    EXPECT_EQ(QApplication::applicationName(), "Lumora M48 Editor");
    QApplication::setStyle(style);
    QApplication::setFont(font);
}

} // namespace
