// User paths of the acceptance scripts, through the editor's real widgets:
// a new method with its type prompt (and File > New cancelled), a refused
// value and its warning (in a box of the editor's name), a tab change a
// failed check keeps from happening, a dialog of the command menu filled
// in, the title's modified mark from a page's first change on, saving, the
// question before a modified method is closed, what is behind a box while
// a new method comes up, and the status view during a run of the method as
// it is on the screen.
#include "tests/editor/EditorFixture.h"

#include "platform/hostlibs/document/CGenericDoc.h"
#include "platform/qt/LampWidget.h"
#include "platform/win/Timers.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>

#include <QMessageBox>

#include <filesystem>
#include <functional>
#include <optional>

namespace editortest {
namespace {

using qttest::AnswerBox;
using qttest::SeenBox;

// A null page gives a null grid, so the one ASSERT_NE after a call catches both a page without a
// widget and a page without a table.
QTreeWidget* Grid(QWidget* page) {
    return page != nullptr ? page->findChild<QTreeWidget*>() : nullptr;
}

TEST_F(EditorTest, ANewMethodTakesItsTypeAndShowsThePumpPages) {
    // The pump and valve go into the registry before the method is made: without them a step
    // method's views put up a warning, and NewMethod answers only the type prompt.
    ConfigureSecondPump();
    NewMethod("Comprehensive Two Dimension Step");
    // windowTitle() returns the text with Qt's "[*]" placeholder still in it, so this comparison
    // holds whether or not the window is marked modified.
    EXPECT_EQ(qttest::Utf8(window->windowTitle()), "Untitled.l48[*] - Lumora M48 Editor");
    QTabBar* tabs = ViewTabs();
    ASSERT_NE(tabs, nullptr);
    std::string captions;
    for (int i = 0; i < tabs->count(); ++i) {
        captions += (i > 0 ? "|" : "") + qttest::Utf8(tabs->tabText(i));
    }
    // "Mobile Phase" has 12 characters; the thirteenth is the separator, which proves that the
    // first caption ends there and that another tab follows.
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
    // 60 and 50 make 110, over the limit of 100, so the first ADD must be refused. With C% at 20
    // the sum is 80 and A% takes the remaining 20. Time and B% are not typed again, so the second
    // ADD also relies on the refused entry staying in its fields.
    Type("Time (mins)", "5");
    Type("B%", "60");
    Type("C%", "50");
    auto seen = std::make_shared<SeenBox>();
    // The answer is arranged before the click because the box is modal: Click returns only once
    // something has closed it.
    AnswerBox("OK", seen);
    Click("ADD");
    EXPECT_EQ(seen->text, "Composition percentages exceed 100");
    EXPECT_EQ(grid->topLevelItemCount(), rows);
    Type("C%", "20");
    Click("ADD");
    EXPECT_EQ(Text("A%"), "20.0");
    ASSERT_EQ(grid->topLevelItemCount(), rows + 1);
    // Rows count from 0, so index `rows` is the first one past the old rows: the new entry stands
    // last, and its time \"5\" is shown with two decimals.
    EXPECT_EQ(qttest::Utf8(grid->topLevelItem(rows)->text(0)), "5.00");
    // The title marks the change at once, before the page is stored.
    EXPECT_TRUE(window->isWindowModified());
    // Leaving the page must not lose the mark that the added row set.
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
    // The page and its table are looked up afresh, since the pointer taken before belongs to the
    // document that was open then.
    ClickTab("Gradient");
    grid = Grid(front.Backend().WidgetFor(Page()));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->topLevelItemCount(), rows + 1);

    // An opened file heads the list at once, and on disk once the window
    // is on the screen.
    const std::string other = (scratch.Path() / "other.l48").string();
    // Saving as other.l48 puts that name in the list, and opening single.l48 again moves it to the
    // front without a second entry, which gives the order in `newest`.
    ASSERT_TRUE(window->SaveMethodAs(other));
    ASSERT_TRUE(window->OpenMethod(file));
    const std::vector<std::string> newest{file, other};
    EXPECT_EQ(window->Recent().Files(), newest);
    // Each try builds a new RecentFiles from the path, so it compares what is on disk and not the
    // window's own list; WaitFor keeps events running until the write has happened.
    EXPECT_TRUE(WaitFor([&] {
        return editor::RecentFiles(scratch.Path() / "recent-files.txt").Files() == newest;
    }));
}

TEST_F(EditorTest, AFailedCheckKeepsThePageInFront) {
    NewMethod("Single Dimension");
    ClickTab("Column");
    // 66 is the first whole number above the range and 65 the last one inside it, so the two
    // attempts pin the upper limit from both sides.
    Type("Set (°C)", "66");
    auto seen = std::make_shared<SeenBox>();
    AnswerBox("OK", seen);
    ClickTab("I/O");
    EXPECT_EQ(seen->text, "Enter a whole number from 4 to 65.");
    EXPECT_EQ(seen->caption, "Lumora M48 Editor"); // the editor's name, not the host's
    EXPECT_EQ(ActiveTab(), "Column");
    // This finds its field only because the Column page is still in front. No answer is arranged
    // for the tab change that follows, as 65 must pass without a box.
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
    // Arranged before trigger(), which opens the modal dialog. The dialog is handed to Type and
    // ClickButton because they would otherwise search the page in front.
    qttest::WhenModal([this](QWidget*) {
        const win::HWND dialog = win::ActiveModalDialog();
        Type("Solvent B %", "20", dialog);
        ClickButton(dialog, "Prime");
    });
    prime->trigger();
    const auto& requests = window->Session().GetInstrument().Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().name, "Orvanta_LumoraM48Prime");
    // Only solvent B was typed, as 20; the 80.00 before it is what remains to 100 with the last
    // two at zero.
    EXPECT_EQ(requests.back().parameters, "1.00,1.00,80.00,20.00,0.00,0.00");
}

TEST_F(EditorTest, ClosingAModifiedMethodAsksFirst) {
    NewMethod("Single Dimension");
    ClickTab("Gradient");
    Type("Time (mins)", "5");
    Click("ADD");
    auto seen = std::make_shared<SeenBox>();
    AnswerBox("Cancel", seen);
    // Cancel must leave the document open, which lets the same method be closed a second time with
    // the other answer.
    EXPECT_FALSE(window->CloseMethod());
    EXPECT_EQ(seen->text, "Save the changes to Untitled.l48?");
    EXPECT_NE(window->Session().GetDocument(), nullptr);
    AnswerBox("Discard");
    EXPECT_TRUE(window->CloseMethod());
    EXPECT_EQ(window->Session().GetDocument(), nullptr);
    EXPECT_EQ(qttest::Utf8(window->windowTitle()), "Lumora M48 Editor");
}

TEST_F(EditorTest, EveryFirstChangeOfATimetableMarksTheTitle) {
    NewMethod("Single Dimension");
    ClickTab("Gradient");
    QTreeWidget* grid = Grid(front.Backend().WidgetFor(Page()));
    ASSERT_NE(grid, nullptr);
    const std::string file = (scratch.Path() / "marks.l48").string();
    // Storing the method clears the mark, so each later check sees only the change made after it.
    // The lambda returns nothing, as the ASSERT macros require.
    const auto saved = [&] {
        ASSERT_TRUE(window->SaveMethodAs(file));
        ASSERT_FALSE(window->isWindowModified());
    };
    saved();
    Type("Time (mins)", "5");
    Click("ADD");
    EXPECT_TRUE(window->isWindowModified()) << "a row added";
    saved();
    // Gives the table a further row, so that after the deletion CLEAR still has an added row to
    // remove: starting from the initial row alone, the count goes 3, 2, 1.
    Type("Time (mins)", "7");
    Click("ADD");
    saved();
    const int rows = grid->topLevelItemCount();
    QTreeWidgetItem* last = grid->topLevelItem(rows - 1);
    // The click goes to the viewport because visualItemRect answers in its coordinates; it selects
    // the row that DELETE then removes.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(last).center());
    Click("DELETE");
    ASSERT_EQ(grid->topLevelItemCount(), rows - 1);
    EXPECT_TRUE(window->isWindowModified()) << "a row deleted";
    saved();
    Click("CLEAR");
    // CLEAR keeps one row, so an emptied table has a count of 1, not 0.
    ASSERT_EQ(grid->topLevelItemCount(), 1);
    EXPECT_TRUE(window->isWindowModified()) << "the table cleared";
}

TEST_F(EditorTest, AnEntryOfASecondDimensionTableMarksTheTitle) {
    ConfigureSecondPump();
    NewMethod("Comprehensive Two Dimension Step");
    ClickTab("2D-1");
    // Opening the tab must not set the mark by itself, or the check after ADD would prove nothing.
    ASSERT_FALSE(window->isWindowModified());
    Type("Time( mins )", "5");
    Click("ADD");
    EXPECT_TRUE(window->isWindowModified());
}

TEST_F(EditorTest, CancellingTheTypePromptKeepsTheOpenMethod) {
    struct Way {
        const char* name;
        std::function<void(QWidget*)> cancel;
    };
    const Way ways[] = {
        {"Escape", [](QWidget* prompt) { QTest::keyClick(prompt, Qt::Key_Escape); }},
        {"the window's close button", [](QWidget* prompt) { prompt->close(); }},
    };
    NewMethod("Single Dimension");
    ClickTab("Gradient");
    Type("Time (mins)", "5");
    // The added row leaves unsaved work in the open method, so the loop can tell whether a
    // cancelled prompt discards or alters it.
    Click("ADD");
    const CGenericDoc* document = window->Session().GetDocument();
    const win::HWND page = Page();
    const QString title = window->windowTitle();
    QTreeWidget* grid = Grid(front.Backend().WidgetFor(page));
    ASSERT_NE(grid, nullptr);
    const int rows = grid->topLevelItemCount();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        bool asked = false;
        qttest::WhenModal([&](QWidget* prompt) {
            // The caption is compared exactly, with its trailing blank. `asked` starts false for
            // each way, so a prompt that never opens fails the test.
            asked = win::GetWindowText(win::ActiveModalDialog()) == "Method Type ";
            way.cancel(prompt);
        });
        QAction* fileNew = MenuAction(*window, "File", "New...");
        ASSERT_NE(fileNew, nullptr);
        fileNew->trigger();
        EXPECT_TRUE(asked);
        // Comparing the pointer and the window handle shows that the same document and page are
        // still there, not merely equal ones made anew.
        EXPECT_EQ(window->Session().GetDocument(), document);
        EXPECT_EQ(Page(), page);
        EXPECT_EQ(ActiveTab(), "Gradient");
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_TRUE(window->isWindowModified());
        EXPECT_EQ(grid->topLevelItemCount(), rows);
    }
}

TEST_F(EditorTest, NoHostTextIsBehindTheBoxesOfANewMethod) {
    // Without the hardware a step method needs, its views warn as they
    // come up.
    const auto hostTextShown = [this] {
        // Only visible widgets count. One without a \"text\" property yields an empty string and
        // so never matches.
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            const QString text = w->property("text").toString();
            if (w->isVisible() && (text.contains("Quorix") || text.contains("the method"))) {
                return true;
            }
        }
        return false;
    };
    bool warned = false;
    std::optional<hostapp::ViewKind> inFront;
    // The starting values are the failing ones: if a callback never runs, stray text stays true,
    // `warned` stays false and `inFront` stays empty.
    bool strayText = true;
    qttest::WhenModal([&](QWidget* prompt) {
        strayText = hostTextShown();
        ClickButton(win::ActiveModalDialog(), "Comprehensive Two Dimension Step");
        ClickButton(win::ActiveModalDialog(), "OK");
        // Arranged inside the first callback, as the warning can come up only after the prompt is
        // answered. Return then presses the box's default button.
        qttest::WhenModal(
            [&](QWidget* box) {
                warned = qobject_cast<QMessageBox*>(box) != nullptr;
                inFront = window->Session().GetActiveViewKind();
                // The result of the first look is kept, so text seen behind either the prompt or
                // the box fails the test.
                strayText = strayText || hostTextShown();
                QTest::keyClick(box, Qt::Key_Return);
            },
            prompt);
    });
    ASSERT_TRUE(window->NewMethod());
    EXPECT_TRUE(warned);
    EXPECT_EQ(inFront, hostapp::ViewKind::Pump);
    EXPECT_FALSE(strayText);
}

TEST_F(EditorTest, ARunTakesTheMethodAsItIsOnThePage) {
    NewMethod("Single Dimension");
    ClickTab("Gradient");
    Type("Time (mins)", "0");
    Type("Flow (mL/min)", "2.5");
    Click("ADD"); // the first row replaced on the page, not stored yet
    ASSERT_TRUE(window->StartSimulatedRun());
    // The flow typed on the page reaches the instrument though no save was made, so starting the
    // run has to take over the page's pending entries first.
    EXPECT_FLOAT_EQ(window->Session().GetInstrument().LastStatus().GetFlow(), 2.5f);
    EXPECT_EQ(window->Session().GetActiveViewKind(), hostapp::ViewKind::Status);
}

TEST_F(EditorTest, TheStatusViewFollowsASimulatedRun) {
    NewMethod("Single Dimension");
    ASSERT_TRUE(window->ShowView("status"));
    qtui::LampWidget* running = nullptr;
    // The lamps share one widget type, so the wanted one is told apart by the window text of the
    // control it stands for.
    for (auto* lamp : front.Backend().WidgetFor(Page())->findChildren<qtui::LampWidget*>()) {
        const win::HWND hwnd = front.Backend().WindowFor(lamp);
        if (win::GetWindowText(hwnd) == "Running") {
            running = lamp;
        }
    }
    ASSERT_NE(running, nullptr);
    // Unlit before the start, so the lit state seen next can only come from the run.
    EXPECT_FALSE(running->IsLit());
    ASSERT_TRUE(window->StartSimulatedRun());
    EXPECT_TRUE(running->IsLit());
    // The run ends at the method's run time on the clock.
    win::AdvanceClock(60 * 60 * 1000);
    // The clock was moved by 60 * 60 * 1000 at one stroke instead of waiting; that step must reach
    // the method's run time, and the lamp is read only after the widgets have caught up.
    front.Backend().Settle();
    EXPECT_FALSE(running->IsLit());
}

} // namespace
} // namespace editortest
