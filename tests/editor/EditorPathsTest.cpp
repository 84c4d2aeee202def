// User paths of the acceptance scripts, through the editor's real widgets:
// a new method with its type prompt, a refused value and its warning, a
// tab change a failed check keeps from happening, a dialog of the command
// menu filled in, saving with the title's modified mark, the question
// before a modified method is closed, and the status view during a run.
#include "tests/editor/EditorFixture.h"

#include "platform/hostlibs/document/CGenericDoc.h"
#include "platform/qt/LampWidget.h"
#include "platform/win/Timers.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>

#include <filesystem>

namespace editortest {
namespace {

using qttest::AnswerBox;
using qttest::SeenBox;

QTreeWidget* Grid(QWidget* page) {
    return page != nullptr ? page->findChild<QTreeWidget*>() : nullptr;
}

QAction* MenuAction(QMainWindow& window, const std::string& menu, const std::string& item) {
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

TEST_F(EditorTest, ANewMethodTakesItsTypeAndShowsThePumpPages) {
    ConfigureSecondPump();
    NewMethod("Comprehensive Two Dimension Step");
    EXPECT_EQ(qttest::Utf8(window->windowTitle()), "Untitled.l48[*] - Lumora M48 Editor");
    QTabBar* tabs = ViewTabs();
    ASSERT_NE(tabs, nullptr);
    std::string captions;
    for (int i = 0; i < tabs->count(); ++i) {
        captions += (i > 0 ? "|" : "") + qttest::Utf8(tabs->tabText(i));
    }
    EXPECT_EQ(captions.substr(0, 13), "Mobile Phase|");
    EXPECT_NE(captions.find("1D Gradient"), std::string::npos);
    EXPECT_NE(captions.find("2D-1"), std::string::npos);
    EXPECT_EQ(captions.find("Rapid Equil"), std::string::npos);
    EXPECT_EQ(ActiveTab(), "Mobile Phase");
    // The command menu follows the method: a synopsis is for comprehensive
    // methods.
    QAction* synopsis = MenuAction(*window, "LumoraM48", "Method Synopsis");
    ASSERT_NE(synopsis, nullptr);
    EXPECT_TRUE(synopsis->isEnabled());
}

TEST_F(EditorTest, TheGradientRefusesTooMuchAndTakesTheRowsThatPass) {
    NewMethod("Single Dimension");
    ClickTab("Gradient");
    ASSERT_EQ(ActiveTab(), "Gradient");
    QTreeWidget* grid = Grid(front.Backend().WidgetFor(Page()));
    ASSERT_NE(grid, nullptr);
    const int rows = grid->topLevelItemCount(); // the initial conditions' row
    Type("Time (mins)", "5");
    Type("B%", "60");
    Type("C%", "50");
    auto seen = std::make_shared<SeenBox>();
    AnswerBox("OK", seen);
    Click("ADD");
    EXPECT_EQ(seen->text, "Composition percentages exceed 100");
    EXPECT_EQ(grid->topLevelItemCount(), rows);
    Type("C%", "20");
    Click("ADD");
    EXPECT_EQ(Text("A%"), "20.0");
    ASSERT_EQ(grid->topLevelItemCount(), rows + 1);
    EXPECT_EQ(qttest::Utf8(grid->topLevelItem(rows)->text(0)), "5.00");
    // The rows go into the method when the page is left: the title marks it.
    EXPECT_FALSE(window->isWindowModified());
    ClickTab("Note");
    EXPECT_TRUE(window->isWindowModified());
    ClickTab("Gradient");

    const std::string file = (scratch.Path() / "single.l48").string();
    ASSERT_TRUE(window->SaveMethodAs(file));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(qttest::Utf8(window->windowTitle()), "single.l48[*] - Lumora M48 Editor");
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->Recent().Files(), std::vector<std::string>{file});

    // Opened again, the row is there.
    ASSERT_TRUE(window->OpenMethod(file));
    ClickTab("Gradient");
    grid = Grid(front.Backend().WidgetFor(Page()));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->topLevelItemCount(), rows + 1);
}

TEST_F(EditorTest, AFailedCheckKeepsThePageInFront) {
    NewMethod("Single Dimension");
    ClickTab("Column");
    Type("Set (°C)", "66");
    auto seen = std::make_shared<SeenBox>();
    AnswerBox("OK", seen);
    ClickTab("I/O");
    EXPECT_EQ(seen->text, "Enter a whole number from 4 to 65.");
    EXPECT_EQ(ActiveTab(), "Column");
    Type("Set (°C)", "65");
    ClickTab("I/O");
    EXPECT_EQ(ActiveTab(), "I/O");
}

TEST_F(EditorTest, ACommandDialogIsFilledInAndSent) {
    NewMethod("Single Dimension");
    QAction* prime = MenuAction(*window, "LumoraM48", "Wet Prime");
    ASSERT_NE(prime, nullptr);
    ASSERT_TRUE(prime->isEnabled());
    EXPECT_FALSE(prime->statusTip().isEmpty());
    QAction* synopsis = MenuAction(*window, "LumoraM48", "Method Synopsis");
    ASSERT_NE(synopsis, nullptr);
    EXPECT_FALSE(synopsis->isEnabled());
    qttest::WhenModal([this](QWidget*) {
        const win::HWND dialog = win::ActiveModalDialog();
        Type("Solvent B %", "20", dialog);
        ClickButton(dialog, "Prime");
    });
    prime->trigger();
    const auto& requests = window->Session().GetInstrument().Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().name, "Orvanta_LumoraM48Prime");
    EXPECT_EQ(requests.back().parameters, "1.00,1.00,80.00,20.00,0.00,0.00");
}

TEST_F(EditorTest, ClosingAModifiedMethodAsksFirst) {
    NewMethod("Single Dimension");
    ClickTab("Gradient");
    Type("Time (mins)", "5");
    Click("ADD");
    auto seen = std::make_shared<SeenBox>();
    AnswerBox("Cancel", seen);
    EXPECT_FALSE(window->CloseMethod());
    EXPECT_EQ(seen->text, "Save the changes to Untitled.l48?");
    EXPECT_NE(window->Session().GetDocument(), nullptr);
    AnswerBox("Discard");
    EXPECT_TRUE(window->CloseMethod());
    EXPECT_EQ(window->Session().GetDocument(), nullptr);
    EXPECT_EQ(qttest::Utf8(window->windowTitle()), "Lumora M48 Editor");
}

TEST_F(EditorTest, TheStatusViewFollowsASimulatedRun) {
    NewMethod("Single Dimension");
    ASSERT_TRUE(window->ShowView("status"));
    qtui::LampWidget* running = nullptr;
    for (auto* lamp : front.Backend().WidgetFor(Page())->findChildren<qtui::LampWidget*>()) {
        const win::HWND hwnd = front.Backend().WindowFor(lamp);
        if (win::GetWindowText(hwnd) == "Running") {
            running = lamp;
        }
    }
    ASSERT_NE(running, nullptr);
    EXPECT_FALSE(running->IsLit());
    ASSERT_TRUE(window->StartSimulatedRun());
    EXPECT_TRUE(running->IsLit());
    // The run ends at the method's run time on the clock.
    win::AdvanceClock(60 * 60 * 1000);
    front.Backend().Settle();
    EXPECT_FALSE(running->IsLit());
}

} // namespace
} // namespace editortest
