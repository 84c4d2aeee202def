// The editor on a fresh data root, driven as a person would through its
// real widgets: the method-type prompt answered, controls found by the
// label a person reads, tabs clicked, boxes answered.
#pragma once

#include "editor/EditorWindow.h"
#include "editor/RecentFiles.h"
#include "editor/TablePagePlot.h"
#include "editor/plot/ProfilePlotWidget.h"
#include "platform/hostlibs/document/CGenericDoc.h"
#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"
#include "platform/hostlibs/propertyview/CGenericPropertyView.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/storage/Registry.h"
#include "platform/win/Window.h"
#include "platform/win/controls/TabControl.h"

#include "tests/platform/qt/support/ModalAnswers.h"
#include "tests/support/Scratch.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace editortest {

// Runs an EditorWindow under test and drives it by mouse and key events. SetUp builds and
// activates the window over the fixture's front end and plots; the helpers then search the
// win::HWND tree of the page in front, or of a dialog passed in, for a caption and ask the backend
// for the Qt widget behind the match. Type and Text go through Field, button clicks through
// Button. Captions are compared with their '&' marks dropped, so "&OK" matches "OK".
inline std::string Plain(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c != '&') {
            out += c;
        }
    }
    return out;
}

// Lets events through until the condition holds (at most two seconds).
inline bool WaitFor(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 2000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return condition();
}

// Where a widget is on the screen.
inline QRect GlobalRect(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// The plot shown beside the page in front (the widget has no meta-object
// of its own, so it is told apart by its C++ type).
inline plot::ProfilePlotWidget* ShownPlot(QWidget* window) {
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        auto* plotWidget = dynamic_cast<plot::ProfilePlotWidget*>(widget);
        if (plotWidget != nullptr && plotWidget->isVisible()) {
            return plotWidget;
        }
    }
    return nullptr;
}

// The item of a menu of the window's menu bar, by captions without '&',
// with the menu's enabling brought up to date as when it opens.
inline QAction* MenuAction(QMainWindow& window, const std::string& menu, const std::string& item) {
    for (QAction* top : window.menuBar()->actions()) {
        if (Plain(qttest::Utf8(top->text())) != menu || top->menu() == nullptr) {
            continue;
        }
        emit top->menu()->aboutToShow();
        for (QAction* action : top->menu()->actions()) {
            if (Plain(qttest::Utf8(action->text())) == item) {
                return action;
            }
        }
    }
    ADD_FAILURE() << "no menu item " << menu << " > " << item;
    return nullptr;
}

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<editor::EditorWindow>(
            front, plots, editor::RecentFiles(scratch.Path() / "recent-files.txt"));
        plots.SetPluginSource([this] { return &window->Session().GetPlugin(); });
        const base::Status started = window->Start();
        ASSERT_TRUE(started.IsOk()) << started.Message();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        // Whatever is still open goes without a question.
        if (window->Session().GetDocument() != nullptr) {
            window->Session().GetDocument()->SetModifiedFlag(false);
        }
        window.reset();
        win::DestroyAllWindows();
    }

    // The second-dimension pump and its first valve are configured.
    static void ConfigureSecondPump() {
        // Tests call this before NewMethod, so the flags are in the registry when the method's
        // pages are made.
        const std::string key = "Inlets\\InletKernel\\LumoraM48Control\\Configuration\\";
        for (const char* name : {"MD P84 Present", "Auxiliary Valve 1 Present"}) {
            ASSERT_TRUE(storage::Registry().Write(key + name, std::int32_t{1}).IsOk()) << name;
        }
    }

    // File > New, answering the method-type prompt with that choice.
    void NewMethod(const std::string& typeCaption) {
        // The answer is registered first because NewMethod does not return until the prompt is
        // closed; the caption is captured by copy for the later call.
        qttest::WhenModal([this, typeCaption](QWidget*) {
            ClickButton(win::ActiveModalDialog(), typeCaption);
            ClickButton(win::ActiveModalDialog(), "OK");
        });
        ASSERT_TRUE(window->NewMethod());
    }

    // The page in front, and the view it is in.
    win::HWND Page() { return window->Session().ActiveSurface(); }
    CGenericPropertyView* View() {
        return afx::DynamicDowncast<CGenericPropertyView>(
            window->Session().GetFrame().GetActiveView());
    }
    QTabBar* ViewTabs() {
        QWidget* view = front.Backend().WidgetFor(window->Session().ActiveView());
        return view != nullptr ? view->findChild<QTabBar*>() : nullptr;
    }
    std::string ActiveTab() {
        QTabBar* tabs = ViewTabs();
        return tabs != nullptr ? qttest::Utf8(tabs->tabText(tabs->currentIndex())) : "";
    }
    // The page being left may refuse the click, and that is no failure here: callers check
    // ActiveTab afterwards where it matters.
    void ClickTab(const std::string& caption) {
        QTabBar* tabs = ViewTabs();
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count(); ++i) {
            if (qttest::Utf8(tabs->tabText(i)) == caption) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
                return;
            }
        }
        FAIL() << "no tab " << caption;
    }

    // The control a label names (the one after it), in `root` or the page.
    QWidget* Field(const std::string& label, win::HWND within = {}) {
        const std::vector<win::HWND> all = win::GetDescendants(within ? within : Page());
        // The last window has no follower, so the loop stops one short; writing i + 1 < size()
        // also keeps an empty list from wrapping round.
        for (std::size_t i = 0; i + 1 < all.size(); ++i) {
            if (win::GetClassName(all[i]) == win::kStaticClass &&
                Plain(win::GetWindowText(all[i])) == label) {
                return front.Backend().WidgetFor(all[i + 1]);
            }
        }
        ADD_FAILURE() << "no field labelled " << label;
        return nullptr;
    }
    QWidget* Button(const std::string& caption, win::HWND within = {}) {
        for (const win::HWND w : win::GetDescendants(within ? within : Page())) {
            if (win::GetClassName(w) == win::kButtonClass &&
                Plain(win::GetWindowText(w)) == caption) {
                return front.Backend().WidgetFor(w);
            }
        }
        ADD_FAILURE() << "no button " << caption;
        return nullptr;
    }
    void ClickButton(win::HWND within, const std::string& caption) {
        // Button has already recorded the failure when it returns null.
        if (QWidget* button = Button(caption, within)) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    void Click(const std::string& caption) { ClickButton({}, caption); }
    void Type(const std::string& label, const std::string& text, win::HWND within = {}) {
        auto* edit = qobject_cast<QLineEdit*>(Field(label, within));
        // Stops only this helper, and the test goes on; null covers both a missing field and one
        // that is no line edit.
        ASSERT_NE(edit, nullptr) << label;
        QTest::mouseClick(edit, Qt::LeftButton);
        // With everything selected the typed text replaces the old value: 66 typed over 40 gives
        // 66, not a mix of the two.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromStdString(text));
    }
    std::string Text(const std::string& label) {
        QWidget* field = Field(label);
        if (auto* edit = qobject_cast<QLineEdit*>(field)) {
            return qttest::Utf8(edit->text());
        }
        // A control that is no line edit is read through its text property; one without that
        // property gives an empty string.
        return field != nullptr ? qttest::Utf8(field->property("text").toString()) : "";
    }

    // Declaration order matters: members go in reverse, so the window is destroyed before the
    // plots and front end handed to it, and the scratch root last.
    testsupport::ScratchRoot scratch;
    qtui::QtFrontEnd front;
    editor::TablePagePlot plots;
    std::unique_ptr<editor::EditorWindow> window;
};

} // namespace editortest
