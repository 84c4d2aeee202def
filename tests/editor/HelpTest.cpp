// Help on This View (F1): the text a person reads for the page in front,
// in the help window, for every page of every view; a topic without a text
// says so.
#include "tests/editor/EditorFixture.h"

#include "editor/HelpTopics.h"
#include "platform/qt/HelpWindow.h"
#include "platform/win/Help.h"

#include <QApplication>
#include <QElapsedTimer>

#include <functional>
#include <set>

namespace {

using editortest::EditorTest;
using editortest::WaitFor;

class HelpTest : public EditorTest {
protected:
    qtui::HelpWindow& Help() { return front.Backend().Help(); }

    // F1 on the page, as a person presses it after a click on the page.
    void PressF1() {
        QWidget* page = front.Backend().WidgetFor(Page());
        ASSERT_NE(page, nullptr);
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(1, 1));
        ASSERT_TRUE(WaitFor([] { return QApplication::activeWindow() != nullptr; }));
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : page, Qt::Key_F1);
    }
};

TEST_F(HelpTest, F1OnTheGradientPageShowsThatPagesText) {
    NewMethod("Single Dimension");
    ClickTab("Gradient");
    QWidget* time = Field("Time (mins)");
    ASSERT_NE(time, nullptr);
    QTest::mouseClick(time, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return time->hasFocus(); }));
    QTest::keyClick(time, Qt::Key_F1);
    ASSERT_TRUE(Help().isVisible());
    EXPECT_EQ(Help().Topic(), "pump-gradient");
    EXPECT_EQ(qttest::Utf8(Help().Title()), "Gradient");
    EXPECT_EQ(qttest::Utf8(Help().windowTitle()), "Help - Gradient");
    // The docs' own words, as text a person reads (no Markdown marks).
    const std::string text = qttest::Utf8(Help().Text());
    EXPECT_NE(text.find("The Gradient page holds the pump's gradient timetable"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Press ADD."), std::string::npos) << text;
    EXPECT_EQ(text.find(".HLP"), std::string::npos) << text;
    // The focus stayed on the page: typing goes on there.
    EXPECT_TRUE(time->hasFocus());

    // Another view's page: its own text.
    ASSERT_TRUE(window->ShowView("autosampler"));
    ClickTab("Wash Parameters");
    PressF1();
    EXPECT_EQ(Help().Topic(), "autosampler-wash-parameters");
    EXPECT_EQ(qttest::Utf8(Help().Title()), "Wash Parameters");
    EXPECT_NE(qttest::Utf8(Help().Text()).find("Wash Frequency"), std::string::npos);
}

TEST_F(HelpTest, EveryPageOfEveryViewHasAHelpText) {
    ConfigureSecondPump();
    std::set<std::string> topics;
    for (const char* type :
         {"Single Dimension", "Custom Two Dimension", "Comprehensive Two Dimension Step",
          "Comprehensive Two Dimension Sampling"}) {
        SCOPED_TRACE(type);
        NewMethod(type);
        for (const char* view : {"pump", "autosampler", "status"}) {
            ASSERT_TRUE(window->ShowView(view));
            QTabBar* tabs = ViewTabs();
            ASSERT_NE(tabs, nullptr) << view;
            for (int i = 0; i < tabs->count(); ++i) {
                const std::string caption = qttest::Utf8(tabs->tabText(i));
                SCOPED_TRACE(caption);
                ClickTab(caption);
                ASSERT_EQ(ActiveTab(), caption);
                PressF1();
                ASSERT_TRUE(Help().isVisible());
                EXPECT_EQ(Help().Topic(), editor::PageHelpTopic(view, caption));
                EXPECT_FALSE(Help().FileOf(Help().Topic()).empty()) << Help().Topic();
                EXPECT_FALSE(Help().Text().startsWith("There is no help text"));
                topics.insert(Help().Topic());
            }
        }
    }
    // Every second-dimension table shares one text.
    EXPECT_TRUE(topics.count("pump-2d-table") == 1);
    EXPECT_TRUE(topics.count("status-m48") == 1);
}

TEST_F(HelpTest, ATopicWithoutATextSaysSoPlainly) {
    qtui::HelpWindow help;
    help.SetFolders({scratch.Path()});
    EXPECT_FALSE(help.ShowTopic("pump-gradient", "Gradient"));
    EXPECT_EQ(qttest::Utf8(help.Text()), "There is no help text for Gradient yet.");
    EXPECT_EQ(qttest::Utf8(help.windowTitle()), "Help - Gradient");

    // A help file's context, as the views ask for it: the general topic
    // has a text; a context without one says which it is.
    help.SetFolders(editor::HelpFolders());
    help.ShowRequest("Inlets.HLP", win::HELP_CONTEXT, 27);
    EXPECT_EQ(qttest::Utf8(help.Title()), "Lumora M48 method views");
    EXPECT_NE(qttest::Utf8(help.Text()).find("Press F1 on any page"), std::string::npos);
    help.ShowRequest("Inlets.HLP", win::HELP_CONTEXT, 317);
    EXPECT_EQ(qttest::Utf8(help.Text()), "Topic 317 of Inlets.HLP has no help text.");
    help.ShowRequest("Inlets.HLP", win::HELP_QUIT, 0);
    EXPECT_FALSE(help.isVisible());
}

TEST(HelpTopicsTest, APageCaptionNamesItsTopic) {
    struct Case {
        const char* view;
        const char* caption;
        const char* topic;
    };
    for (const Case& c :
         {Case{"pump", "Gradient", "pump-gradient"},
          Case{"pump", "1D Sampling Gradient", "pump-1d-sampling-gradient"},
          Case{"pump", "I/O", "pump-i-o"}, Case{"pump", "2D-1", "pump-2d-table"},
          Case{"pump", "2D-12", "pump-2d-table"}, Case{"pump", "&Rapid Equil", "pump-rapid-equil"},
          Case{"status", "Second Dimension", "status-second-dimension"}}) {
        EXPECT_EQ(editor::PageHelpTopic(c.view, c.caption), c.topic) << c.caption;
    }
}

} // namespace
