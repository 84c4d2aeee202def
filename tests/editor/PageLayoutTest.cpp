// Every page of every view, in every editor mode, laid out on the screen
// at 800x600, at the start size and maximised: no control overlaps another
// or leaves its page, every caption fits, and every control can be reached
// (in view, or by scrolling the page's room). Run a second time at
// QT_SCALE_FACTOR=2 on a 1600x1000 screen (tests/editor/CMakeLists.txt).
#include "tests/editor/EditorFixture.h"

#include "editor/plot/ProfilePlotWidget.h"
#include "platform/afx/Dialog.h"
#include "platform/qt/LayoutCheck.h"
#include "platform/win/controls/ListView.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <cctype>

namespace editortest {
namespace {

// Runs one test body once for each Mode. The body sets up the registry where the mode needs it,
// makes a method of the mode's type, clicks through the tabs of each view the editor offers and
// collects what the two layout checks report, with the view and tab named in front. Layout
// problems fail the test only at the end, so one run lists them for the whole mode.
struct Mode {
    const char* name;
    const char* typeCaption;
    bool p84; // the second-dimension pump is configured
};

// googletest finds this by argument-dependent lookup, so it must stay in Mode's namespace; without
// it a failure would print the struct's raw bytes.
void PrintTo(const Mode& mode, std::ostream* out) {
    *out << mode.name;
}

// The result becomes part of the test's name, so mode names must be unique and hold only letters,
// digits and underscores.
std::string ModeName(const ::testing::TestParamInfo<Mode>& mode) {
    return mode.param.name;
}

class PageLayoutTest : public EditorTest, public ::testing::WithParamInterface<Mode> {
protected:
    struct Size {
        std::string name;
        QSize size; // of the window with its frame; empty: maximised
    };

    // Gives the window that size and waits until the platform did (it
    // may deliver the size later).
    void Take(const Size& size) {
        if (size.size.isEmpty()) {
            window->showMaximized();
            for (int i = 0; i < 200 && !window->isMaximized(); ++i) {
                QTest::qWait(5);
            }
        } else {
            window->showNormal();
            const QSize inner =
                size.size - (window->frameGeometry().size() - window->geometry().size());
            window->resize(inner);
            for (int i = 0; i < 200 && window->size() != inner; ++i) {
                QTest::qWait(5);
            }
        }
        QCoreApplication::processEvents();
    }

    // The problems of the page in front, each line naming where.
    std::string CheckPage(const std::string& where) {
        std::vector<std::string> found = qtui::CheckPageLayout(Page());
        for (const auto& more :
             {qtui::CheckCaptionsFit(Page(), QApplication::font(), front.Backend().Scale()),
              qtui::CheckControlsReachable(front.Backend(), Page())}) {
            found.insert(found.end(), more.begin(), more.end());
        }
        found.push_back(CheckRoomUse());
        std::string problems;
        for (const std::string& problem : found) {
            if (!problem.empty()) {
                problems += where + problem + "\n";
            }
        }
        return problems;
    }

    // Clicks the bar's far arrow until it is at its end.
    static void ScrollToEnd(QScrollBar* bar) {
        const QPoint arrow = bar->orientation() == Qt::Horizontal
                                 ? QPoint(bar->width() - 3, bar->height() / 2)
                                 : QPoint(bar->width() / 2, bar->height() - 3);
        for (int i = 0; i < 500 && bar->isVisible() && bar->value() < bar->maximum(); ++i) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, arrow);
        }
        QCoreApplication::processEvents();
    }

    // A plot beside the page: whole (never below its least size), clear of
    // the page, and shown whole once the room is scrolled with its bars
    // to the plot's side. A page alone in a room wider than itself sits in
    // the middle of it, not at one side with the rest left grey.
    std::string CheckRoomUse() {
        QScrollArea* scroller = front.Backend().PageViewport(Page());
        QWidget* content = front.Backend().PageRoom(Page());
        QWidget* page = front.Backend().WidgetFor(Page());
        if (scroller == nullptr || content == nullptr || page == nullptr) {
            return "";
        }
        const QWidget* seen = scroller->viewport();
        QWidget* plotWidget = nullptr;
        for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (dynamic_cast<plot::ProfilePlotWidget*>(child) != nullptr && child->isVisible()) {
                plotWidget = child;
            }
        }
        const QRect pageRect(page->mapTo(seen, QPoint(0, 0)), page->size());
        if (plotWidget == nullptr) {
            const int left = pageRect.left();
            const int right = seen->width() - 1 - pageRect.right();
            if (seen->width() > page->width() + 2 && std::abs(left - right) > 2) {
                return "the page alone leaves " + std::to_string(left) + " px of its room on " +
                       "the left and " + std::to_string(right) + " px on the right";
            }
            return "";
        }
        std::string problems;
        const QSize least = plotWidget->minimumSizeHint();
        if (plotWidget->width() < least.width() || plotWidget->height() < least.height()) {
            problems += "the plot (" + std::to_string(plotWidget->width()) + "x" +
                        std::to_string(plotWidget->height()) + ") is below its least size; ";
        }
        if (plotWidget->geometry().intersects(page->geometry())) {
            problems += "the plot covers the page; ";
        }
        const bool beside = plotWidget->x() > page->geometry().right();
        QScrollBar* bar = beside ? scroller->horizontalScrollBar() : scroller->verticalScrollBar();
        ScrollToEnd(bar);
        const QPoint scrolled(-scroller->horizontalScrollBar()->value(),
                              -scroller->verticalScrollBar()->value());
        if (content->pos() != scrolled && content->width() > seen->width()) {
            problems += "the room's bars moved but its contents did not; ";
        }
        // A plot longer than the room the other way (it needs that much to
        // draw whole) shows its far end once the other bar is at its end too.
        const QSize plotSize = plotWidget->size();
        if (beside ? plotSize.height() > seen->height() : plotSize.width() > seen->width()) {
            ScrollToEnd(beside ? scroller->verticalScrollBar() : scroller->horizontalScrollBar());
        }
        QRect plotRect(plotWidget->mapTo(seen, QPoint(0, 0)), plotSize);
        if (beside && plotSize.height() > seen->height()) {
            plotRect.setTop(std::max(plotRect.top(), 0));
        } else if (!beside && plotSize.width() > seen->width()) {
            plotRect.setLeft(std::max(plotRect.left(), 0));
        }
        if (!seen->rect().contains(plotRect)) {
            problems += std::string("scrolled ") + (beside ? "across" : "down") +
                        " to its end, the room (" + std::to_string(seen->width()) + "x" +
                        std::to_string(seen->height()) + ") does not show the whole plot";
        }
        return problems;
    }
};

TEST_P(PageLayoutTest, EveryPageIsTidyAndReachableAtEverySize) {
    if (GetParam().p84) {
        ConfigureSecondPump();
    }
    std::vector<Size> sizes{{"start", window->frameGeometry().size()}, {"maximised", {}}};
    const QSize screen = window->screen()->availableGeometry().size();
    if (screen.width() >= 800 && screen.height() >= 600) {
        sizes.push_back({"800x600", {800, 600}});
    }
    NewMethod(GetParam().typeCaption);
    std::string problems;
    int pages = 0;
    // Page by page, each at every size: a page may refuse to be left
    // again (a 2D table needs two rows), so each is visited once.
    for (const auto& choice : editor::EditorWindow::ViewChoices()) {
        ASSERT_TRUE(window->ShowView(choice.name));
        QTabBar* tabs = ViewTabs();
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count(); ++i) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
            ASSERT_EQ(tabs->currentIndex(), i) << choice.name << " page " << i;
            for (const Size& size : sizes) {
                Take(size);
                problems += CheckPage(size.name + " " + choice.name + " / " +
                                      qttest::Utf8(tabs->tabText(i)) + ": ");
            }
            ++pages;
        }
    }
    EXPECT_GT(pages, 10);
    EXPECT_EQ(problems, "");
}

INSTANTIATE_TEST_SUITE_P(Modes, PageLayoutTest,
                         ::testing::Values(Mode{"Single", "Single Dimension", false},
                                           Mode{"SingleWithP84", "Single Dimension", true},
                                           Mode{"Custom", "Custom Two Dimension", false},
                                           Mode{"Step", "Comprehensive Two Dimension Step", true},
                                           Mode{"Sampling", "Comprehensive Two Dimension Sampling",
                                                true}),
                         ModeName);

} // namespace
} // namespace editortest

namespace editortest {
namespace {

// The dialogs a command opens and the method type's parameter panels,
// each by its template: tidy, every caption fitting and every control on
// the screen, at whatever scale and screen the run has.
// (The ids are those of plugin/commands/CommandsResource.h,
// plugin/pump/MethodTypeResource.h and plugin/core/Resource.h.)
class DialogLayoutTest : public EditorTest, public ::testing::WithParamInterface<const char*> {
protected:
    static afx::TemplateId Id() {
        const std::string id = GetParam();
        return std::isdigit(static_cast<unsigned char>(id.front())) != 0
                   ? afx::TemplateId(std::stoi(id))
                   : afx::TemplateId(id);
    }
};

TEST_P(DialogLayoutTest, IsTidyAndOnTheScreen) {
    afx::CDialog dialog(Id());
    ASSERT_TRUE(dialog.Create(nullptr));
    win::ShowWindow(dialog.m_hWnd, true);
    QWidget* shown = front.Backend().WidgetFor(dialog.m_hWnd);
    ASSERT_NE(shown, nullptr);
    shown->move(window->screen()->availableGeometry().topLeft());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    std::string problems;
    for (const auto& found :
         {qtui::CheckPageLayout(dialog.m_hWnd),
          qtui::CheckCaptionsFit(dialog.m_hWnd, QApplication::font(), front.Backend().Scale()),
          qtui::CheckControlsReachable(front.Backend(), dialog.m_hWnd)}) {
        for (const std::string& problem : found) {
            problems += problem + "\n";
        }
    }
    EXPECT_EQ(problems, "");
    dialog.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogLayoutTest,
                         ::testing::Values("9516", "523", "524", "9524", "9526", "9527", "9502",
                                           "9521", "9522", "9523", "9525", "LUMORAM48METHODTYPE",
                                           "LUMORAM48RUNMETHOD"));

} // namespace
} // namespace editortest

namespace editortest {
namespace {

using SecondDimensionPageTest = EditorTest;

TEST_F(SecondDimensionPageTest, TheTwoDeleteButtonsSayWhatTheyDelete) {
    ConfigureSecondPump();
    NewMethod("Comprehensive Two Dimension Step");
    ASSERT_TRUE(window->ShowView("pump"));
    ClickTab("2D-1");
    ASSERT_EQ(ActiveTab(), "2D-1");
    std::vector<std::string> said;
    for (const win::HWND w : win::GetDescendants(Page())) {
        QWidget* widget = front.Backend().WidgetFor(w);
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button != nullptr && button->isVisible() && button->text() == "Delete") {
            EXPECT_EQ(button->accessibleName(), button->toolTip());
            said.push_back(qttest::Utf8(button->accessibleName()));
        }
    }
    std::sort(said.begin(), said.end());
    EXPECT_EQ(said,
              (std::vector<std::string>{"Deletes the selected entry", "Deletes this 2D table"}));
}

} // namespace
} // namespace editortest

namespace editortest {
namespace {

// The editor from the keyboard alone.
class EditorKeyboardTest : public EditorTest {
protected:
    static void Press(int key, Qt::KeyboardModifiers mods = {}) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
        QCoreApplication::processEvents();
    }
    std::vector<std::string> Tabs() {
        std::vector<std::string> captions;
        if (QTabBar* tabs = ViewTabs()) {
            for (int i = 0; i < tabs->count(); ++i) {
                captions.push_back(qttest::Utf8(tabs->tabText(i)));
            }
        }
        return captions;
    }
};

TEST_F(EditorKeyboardTest, TheMethodTypePromptTakesArrowsAndEnter) {
    ConfigureSecondPump();
    qttest::WhenModal([](QWidget* prompt) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(prompt));
        QCoreApplication::processEvents();
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
    });
    ASSERT_TRUE(window->NewMethod());
    ASSERT_TRUE(window->ShowView("pump"));
    const auto tabs = Tabs();
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), "1D Gradient"), tabs.end());
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), "2D-1"), tabs.end());
}

TEST_F(EditorKeyboardTest, AltLetterReachesThePageFieldNotTheMenu) {
    NewMethod("Single Dimension");
    ASSERT_TRUE(window->ShowView("pump"));
    ClickTab("Mobile Phase");
    ASSERT_TRUE(qttest::Activate(window.get())); // back from the prompt
    QTest::mouseClick(Field("A"), Qt::LeftButton);
    Press(Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), Field("High Limit (psi)"));
    // Reading order: the left column, then the right one.
    QTest::mouseClick(Field("D"), Qt::LeftButton);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Field("10mL/min (min)"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Field("High Limit (psi)"));
    // Ctrl+Tab to the next page, Ctrl+PgUp back.
    const std::string before = ActiveTab();
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_NE(ActiveTab(), before);
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(ActiveTab(), before);
    ClickTab("Gradient");
    // Fields under headings read row by row: the percentages, then Flow.
    QTest::mouseClick(Field("Time (mins)"), Qt::LeftButton);
    for (const char* next : {"B%", "C%", "D%", "Flow (mL/min)", "Curve"}) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Field(next)) << next;
    }
    QTest::mouseClick(Field("Time (mins)"), Qt::LeftButton);
    Press(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), Field("Flow (mL/min)"));
    // Tabbing on into the timetable keeps what was typed: no row is chosen.
    QTest::keyClicks(QApplication::focusWidget(), "2.5");
    auto* table = front.Backend().WidgetFor(front.Backend().WindowFor(Field("Gradient Table")));
    for (int i = 0; i < 5 && QApplication::focusWidget() != table; ++i) {
        Press(Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), table);
    EXPECT_EQ(Text("Flow (mL/min)"), "2.5");
    EXPECT_TRUE(
        win::GetControlAs<win::ListView>(front.Backend().WindowFor(table))->SelectedRows().empty());
    // No field of the page has Alt+R: the Run menu opens.
    Press(Qt::Key_R, Qt::AltModifier);
    for (int i = 0; i < 100 && QApplication::activePopupWidget() == nullptr; ++i) {
        QTest::qWait(5);
    }
    EXPECT_NE(QApplication::activePopupWidget(), nullptr);
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

TEST_F(EditorKeyboardTest, ALetterTwoFieldsShareGoesToEachInTurn) {
    ConfigureSecondPump();
    NewMethod("Single Dimension");
    ASSERT_TRUE(qttest::Activate(window.get())); // back from the prompt
    ASSERT_TRUE(window->ShowView("pump"));
    ClickTab("Mobile Phase");
    std::vector<QWidget*> limits; // the first pump's, then the second's
    const std::vector<win::HWND> all = win::GetDescendants(Page());
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        if (Plain(win::GetWindowText(all[i])) == "High Limit (psi)") {
            limits.push_back(front.Backend().WidgetFor(all[i + 1]));
        }
    }
    ASSERT_EQ(limits.size(), 2u);
    QTest::mouseClick(Field("A"), Qt::LeftButton);
    for (QWidget* expected : {limits[0], limits[1], limits[0]}) {
        Press(Qt::Key_H, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
}

} // namespace
} // namespace editortest
