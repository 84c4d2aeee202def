// File > Method History: the audit trail of the open method, as the
// editor's saves wrote it.
#include "tests/editor/EditorFixture.h"

#include "editor/report/HistoryDialog.h"

#include <QLabel>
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

} // namespace
