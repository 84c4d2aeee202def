// The main frame's views and command menus.
#include "platform/afx/View.h"
#include "platform/hostlibs/frame/CCommandMenu.h"
#include "platform/hostlibs/frame/CGenericFrame.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kPrime = 33782;
constexpr int kWash = 33788;

// Three entries: a command, a separator made by the empty braces, and a command without a help
// text. It is built before the tests run, so that LoadMenu can find the menu by its name.
const MenuRegistration
    kMenus({{"HOSTLIBS_MENU",
             {{kPrime, "Wet &Prime", "Performs a Wet Prime"}, {}, {kWash, "&Wash Needle", ""}}}});

class SampleMenu : public CCommandMenu {
public:
    SampleMenu() { LoadMenu("HOSTLIBS_MENU"); }
    bool washAllowed = false;
    std::vector<int> ran;

protected:
    void DeclareMessageMap(afx::MessageMap& map) override {
        // The base class adds its own entries first.
        CCommandMenu::DeclareMessageMap(map);
        map.OnCommand(kPrime, [this] { ran.push_back(kPrime); });
        map.OnCommand(kWash, [this] { ran.push_back(kWash); });
        // Asked anew for each check, so a change of washAllowed takes effect without reloading the
        // menu.
        map.OnUpdateCommand(kWash, [this](afx::CCmdUI& ui) { ui.Enable(washAllowed); });
    }
};

class FrameTest : public ::testing::Test {
protected:
    // Runs when the views local to a test are already gone, but before the frame member is
    // destroyed.
    void TearDown() override { win::DestroyAllWindows(); }
    CGenericFrame frame;
};

TEST_F(FrameTest, MenusAreFoundByResourceAndRunOnlyEnabledCommands) {
    auto menu = std::make_unique<SampleMenu>();
    frame.AddCommandMenu(menu.get());
    EXPECT_EQ(frame.FindCommandMenuFromResource("HOSTLIBS_MENU"), menu.get());
    EXPECT_EQ(frame.FindCommandMenuFromResource("hostlibs_menu"), nullptr);
    EXPECT_EQ(menu->GetFrame(), &frame);
    ASSERT_EQ(menu->GetItems().size(), 3u);
    EXPECT_TRUE(menu->GetItems()[1].IsSeparator());
    // The label is compared without its '&' and as a whole, so "Wash" alone finds nothing and
    // gives 0.
    EXPECT_EQ(menu->FindItem("Wash Needle"), kWash);
    EXPECT_EQ(menu->FindItem("Wash"), 0);

    EXPECT_FALSE(menu->IsEnabled(kWash));
    // Invoke checks the enabled state itself. The handler does not run, which is why kWash appears
    // only once in the list below.
    EXPECT_FALSE(menu->Invoke(kWash));
    EXPECT_TRUE(menu->Invoke(kPrime));
    menu->washAllowed = true;
    EXPECT_TRUE(frame.OnCmdMsg(kWash, 0)); // the frame routes commands to its menus
    EXPECT_EQ(menu->ran, (std::vector<int>{kPrime, kWash}));

    menu.reset(); // a deleted menu leaves its frame
    EXPECT_EQ(frame.FindCommandMenuFromResource("HOSTLIBS_MENU"), nullptr);
}

TEST_F(FrameTest, SwitchingShowsOneViewAndMakesItActive) {
    ASSERT_TRUE(frame.Create("Host"));
    afx::CView first, second;
    frame.AddView(&first);
    frame.AddView(&second);
    ASSERT_TRUE(frame.MakeViewWindow(&first, 1));
    ASSERT_TRUE(frame.MakeViewWindow(&second, 2));
    EXPECT_FALSE(frame.MakeViewWindow(&second, 2)); // it has one already
    EXPECT_EQ(win::GetParent(first.m_hWnd), frame.m_hWnd);
    // A new view window stays hidden until a switch shows it.
    EXPECT_FALSE(first.IsWindowVisible());

    ASSERT_TRUE(frame.SwitchView(&first, true));
    EXPECT_EQ(frame.GetActiveView(), &first);
    EXPECT_TRUE(first.IsWindowVisible());
    frame.SwitchView(&second, false); // active, but nothing is shown or hidden
    EXPECT_EQ(frame.GetActiveView(), &second);
    EXPECT_TRUE(first.IsWindowVisible());
    EXPECT_FALSE(second.IsWindowVisible());
    frame.SwitchView(&second, true);
    EXPECT_FALSE(first.IsWindowVisible());
    EXPECT_TRUE(second.IsWindowVisible());

    frame.RemoveView(&second);
    EXPECT_EQ(frame.GetViewCount(), 1);
    // Removing the active view leaves none active; the frame does not fall back to the first.
    EXPECT_EQ(frame.GetActiveView(), nullptr);
}

} // namespace
