// Every page of every view, in every editor mode, laid out on the screen:
// no control overlaps another or leaves its page, and every caption fits.
#include "tests/editor/EditorFixture.h"

#include "platform/qt/LayoutCheck.h"

#include <QApplication>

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

class PageLayoutTest : public EditorTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(PageLayoutTest, EveryPageIsTidy) {
    if (GetParam().p84) {
        ConfigureSecondPump();
    }
    NewMethod(GetParam().typeCaption);
    std::string problems;
    int pages = 0;
    for (const auto& choice : editor::EditorWindow::ViewChoices()) {
        ASSERT_TRUE(window->ShowView(choice.name));
        CGenericPropertyView* view = View();
        ASSERT_NE(view, nullptr) << choice.name;
        QTabBar* tabs = ViewTabs();
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count(); ++i) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
            // If the click did not change the page, the one before would be checked again under
            // the wrong caption.
            ASSERT_EQ(tabs->currentIndex(), i) << choice.name << " page " << i;
            const std::string where =
                std::string(choice.name) + " / " + qttest::Utf8(tabs->tabText(i)) + ": ";
            std::vector<std::string> found = qtui::CheckPageLayout(Page());
            const auto fit =
                qtui::CheckCaptionsFit(Page(), QApplication::font(), front.Backend().Scale());
            found.insert(found.end(), fit.begin(), fit.end());
            for (const std::string& problem : found) {
                problems += where + problem + "\n";
            }
            ++pages;
        }
    }
    // Guards against an empty pass: with no pages visited, problems would be empty too.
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
