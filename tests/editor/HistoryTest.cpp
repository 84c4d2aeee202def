// File > Method History: the audit trail of the open method, as the
// editor's saves wrote it.
#include "tests/editor/EditorFixture.h"

#include "editor/report/HistoryDialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

using editortest::EditorTest;

TEST_F(EditorTest, TheHistoryShowsEverySaveOfTheMethod) {
    NewMethod("Single Dimension");
    // Not saved yet: nothing to show, and the person is told why.
    auto unsaved = std::make_shared<qttest::SeenBox>();
    qttest::AnswerBox("OK", unsaved);
    EXPECT_FALSE(window->ShowHistory());
    EXPECT_EQ(unsaved->text, "The method has not been saved yet: it has no history.");

    const std::string file = (scratch.Path() / "history.l48").string();
    ASSERT_TRUE(window->SaveMethodAs(file));
    ClickTab("Gradient");
    Type("Time (mins)", "5");
    Type("B%", "60");
    Click("ADD");
    ASSERT_TRUE(window->SaveMethod());

    int rows = -1;
    std::string status;
    qttest::WhenModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<report::HistoryDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << "no history dialog came up";
        rows = dialog->GetTable()->rowCount();
        status = qttest::Utf8(dialog->GetStatusLabel()->text());
        QTest::mouseClick(dialog->GetCloseButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(window->ShowHistory());
    EXPECT_EQ(rows, 2); // created, then the row added
    EXPECT_NE(status.find("trail intact"), std::string::npos) << status;
}

// The changes column of the history's last record, as the dialog shows it.
std::string LastChanges(editor::EditorWindow& window) {
    std::string changes;
    qttest::WhenModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<report::HistoryDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << "no history dialog came up";
        QTableWidget* table = dialog->GetTable();
        ASSERT_GT(table->rowCount(), 0);
        changes = qttest::Utf8(
            table->item(table->rowCount() - 1, report::HistoryDialog::Changes)->text());
        QTest::mouseClick(dialog->GetCloseButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(window.ShowHistory());
    return changes;
}

TEST_F(EditorTest, TheHistoryNamesEveryChangeByItsCaptionAndKeepsANotesLines) {
    NewMethod("Single Dimension");
    ASSERT_TRUE(window->SaveMethodAs((scratch.Path() / "captions.l48").string()));

    // The first row's B% also sets the initial conditions the gradient
    // page derives from it; a second row is added.
    ClickTab("Gradient");
    Type("B%", "10");
    Click("ADD");
    Type("Time (mins)", "5");
    Type("B%", "60");
    Click("ADD");
    // A note of two lines.
    ClickTab("Note");
    auto* note = front.Backend().WidgetFor(Page())->findChild<QPlainTextEdit*>();
    ASSERT_NE(note, nullptr);
    QTest::mouseClick(note->viewport(), Qt::LeftButton);
    QTest::keyClicks(note, "Approved by QA");
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, "Column lot 7");
    ClickTab("Gradient");
    ASSERT_TRUE(window->SaveMethod());

    const std::string changes = LastChanges(*window);
    for (const char* line :
         {"Gradient / Row 1 (0 min) / B%: 0 -> 10", "Gradient / Initial B%: 0 -> 10",
          "Gradient / Solvent B in Use: No -> Yes", "Gradient / Row 2 (5 min): added",
          "Note: \"\" -> \"Approved by QA\nColumn lot 7\""}) {
        EXPECT_NE(changes.find(line), std::string::npos) << line << "\nin:\n" << changes;
    }
    // No field is named by the method's internal keys.
    for (const char* key :
         {"initialConditions.", "gradientTimetable", "solventBInUse", "\\r", "\\n"}) {
        EXPECT_EQ(changes.find(key), std::string::npos) << key << " in:\n" << changes;
    }
}

} // namespace
