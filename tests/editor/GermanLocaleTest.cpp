// Numbers keep their point under a German locale: what a person types into
// a field, what the table shows and what the file stores do not follow the
// process locale that Qt takes from the environment.
#include "tests/editor/EditorFixture.h"

#include <QTreeWidget>

#include <clocale>

namespace editortest {
namespace {

class GermanLocaleTest : public EditorTest {
protected:
    void SetUp() override {
        const char* old = std::setlocale(LC_ALL, nullptr);
        m_old = old != nullptr ? old : "C";
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "the de_DE.UTF-8 locale is missing (scripts/install-deps makes it)";
        EditorTest::SetUp();
    }
    void TearDown() override {
        EditorTest::TearDown();
        std::setlocale(LC_ALL, m_old.c_str());
    }

private:
    std::string m_old;
};

TEST_F(GermanLocaleTest, TypedFlowIsStoredAndShownWithAPoint) {
    ASSERT_EQ(std::string(localeconv()->decimal_point), ",");
    NewMethod("Single Dimension");
    ClickTab("Gradient");
    QTreeWidget* grid = front.Backend().WidgetFor(Page())->findChild<QTreeWidget*>();
    ASSERT_NE(grid, nullptr);
    const int rows = grid->topLevelItemCount(); // the initial conditions' row
    Type("Time (mins)", "2.5");
    Type("Flow (mL/min)", "1.25");
    Click("ADD");
    ASSERT_EQ(grid->topLevelItemCount(), rows + 1);
    EXPECT_EQ(qttest::Utf8(grid->topLevelItem(rows)->text(0)), "2.50");
    EXPECT_EQ(qttest::Utf8(grid->topLevelItem(rows)->text(5)), "1.250");
    EXPECT_EQ(Text("Flow (mL/min)"), "1.25");
    // A comma is no decimal point here either: the field refuses it.
    Type("Flow (mL/min)", "1,5");
    auto seen = std::make_shared<qttest::SeenBox>();
    qttest::AnswerBox("OK", seen);
    Click("ADD");
    EXPECT_FALSE(seen->text.empty());
    EXPECT_EQ(grid->topLevelItemCount(), rows + 1);
    Type("Flow (mL/min)", "1.25");

    const std::string file = (scratch.Path() / "de.l48").string();
    ASSERT_TRUE(window->SaveMethodAs(file));
    ASSERT_TRUE(window->OpenMethod(file));
    const std::string printed = window->Session().PrintDocument().value_or("");
    EXPECT_NE(printed.find("1.250"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("1,25"), std::string::npos) << printed;
    ClickTab("Gradient");
    grid = front.Backend().WidgetFor(Page())->findChild<QTreeWidget*>();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->topLevelItemCount(), rows + 1);
    EXPECT_EQ(qttest::Utf8(grid->topLevelItem(rows)->text(5)), "1.250");
}

} // namespace
} // namespace editortest
