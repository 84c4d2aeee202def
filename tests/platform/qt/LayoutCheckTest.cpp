// The layout checks of a page: overlaps, controls leaving the page or a
// group box only partly, and captions that do not fit.
#include "platform/qt/LayoutCheck.h"
#include "platform/afx/Dialog.h"
#include "platform/afx/DialogTemplate.h"
#include "platform/win/Styles.h"
#include "platform/win/Window.h"

#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

namespace {

using namespace afx;

const TemplateRegistration s_templates({
    DialogTemplate{"LAYOUTCLEAN",
                   "Clean",
                   {0, 0, 200, 100},
                   0,
                   {
                       tpl::Group("Flow", {5, 5, 195, 60}),
                       tpl::Label("&Rate", {10, 15, 60, 25}),
                       tpl::Edit(101, {65, 15, 120, 25}),
                       // The closed box of a combo ends well before its list.
                       tpl::Combo(102, {65, 30, 120, 90}),
                       tpl::Label("Mode", {10, 65, 60, 75}),
                       // Hidden controls may share a place with shown ones.
                       tpl::Hidden(tpl::Label("Other", {10, 65, 60, 75})),
                       tpl::Push(1, "OK", {140, 80, 195, 95}),
                       // Moved wholly out of view, as pages hide some values.
                       tpl::Label("0.00", {500, 65, 560, 75}),
                   }},
    DialogTemplate{"LAYOUTBROKEN",
                   "Broken",
                   {0, 0, 200, 100},
                   0,
                   {
                       tpl::Group("Flow", {5, 5, 100, 60}),
                       tpl::Edit(201, {90, 15, 150, 25}),       // half in the group
                       tpl::Label("Rate", {130, 20, 170, 30}),  // on the edit
                       tpl::Push(2, "Far", {170, 80, 210, 95}), // past the right edge
                       tpl::Check(3, "A caption far too long for its box", {10, 70, 50, 80}),
                   }},
});

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line + "\n";
    }
    return out;
}

TEST(LayoutCheckTest, ACleanPageHasNoProblems) {
    CDialog dialog("LAYOUTCLEAN");
    ASSERT_TRUE(dialog.Create(nullptr));
    EXPECT_EQ(Joined(qtui::CheckPageLayout(dialog.m_hWnd)), "");
    const QFont font = QApplication::font();
    EXPECT_EQ(Joined(qtui::CheckCaptionsFit(dialog.m_hWnd, font, qtui::LayoutScale::ForFont(font))),
              "");
    win::DestroyAllWindows();
}

TEST(LayoutCheckTest, OverlapsLeavingAndCutCaptionsAreEachNamed) {
    CDialog dialog("LAYOUTBROKEN");
    ASSERT_TRUE(dialog.Create(nullptr));
    const std::vector<std::string> problems = qtui::CheckPageLayout(dialog.m_hWnd);
    EXPECT_EQ(Joined(problems), "#-1 \"Flow\" (Button) overlaps #201 (Edit)\n"
                                "#201 (Edit) overlaps #-1 \"Rate\" (Static)\n"
                                "#2 \"Far\" (Button) leaves the page\n");
    const QFont font = QApplication::font();
    const auto captions =
        qtui::CheckCaptionsFit(dialog.m_hWnd, font, qtui::LayoutScale::ForFont(font));
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_NE(captions[0].find("#3 \"A caption far too long for its box\""), std::string::npos);
    win::DestroyAllWindows();
}

} // namespace
