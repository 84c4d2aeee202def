// Run > Start Simulated Run, chosen from the menu as a person does: the
// instrument stand-in runs the method as the pages have it, a comprehensive
// method along its expansion, and the status view follows it live, the
// second dimension's page included.
#include "tests/editor/EditorFixture.h"

#include "platform/qt/LampWidget.h"
#include "platform/win/Timers.h"

#include <QAction>

namespace editortest {
namespace {

class RunMenuTest : public EditorTest {
protected:
    qtui::LampWidget* Lamp(const std::string& caption) {
        QWidget* page = front.Backend().WidgetFor(Page());
        if (page == nullptr) {
            return nullptr;
        }
        for (auto* lamp : page->findChildren<qtui::LampWidget*>()) {
            if (win::GetWindowText(front.Backend().WindowFor(lamp)) == caption) {
                return lamp;
            }
        }
        ADD_FAILURE() << "no lamp " << caption;
        return nullptr;
    }
    void Choose(const std::string& menu, const std::string& item) {
        QAction* action = MenuAction(*window, menu, item);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        front.Backend().Settle();
    }
    void AdvanceMinutes(double minutes) {
        win::AdvanceClock(static_cast<std::uint64_t>(minutes * 60000.0));
        front.Backend().Settle();
    }
};

TEST_F(RunMenuTest, AStepMethodRunsItsExpansionAndTheSecondDimensionPageFollows) {
    ConfigureSecondPump();
    NewMethod("Comprehensive Two Dimension Step");
    ClickTab("1D Gradient");
    Type("Transfer Time (min)", "2");
    Type("Step ", "2");
    Type("B%", "40");
    Click("ADD"); // on the page only: the run stores it first, as a save does

    Choose("Run", "Start Simulated Run");
    EXPECT_EQ(window->Session().GetActiveViewKind(), hostapp::ViewKind::Status);
    ClickTab("Second Dimension");
    ASSERT_EQ(ActiveTab(), "Second Dimension");
    AdvanceMinutes(0.02); // the page shows the instrument's next report
    qtui::LampWidget* running = Lamp("Running");
    qtui::LampWidget* ok = Lamp("OK");
    ASSERT_NE(running, nullptr);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(running->IsLit());
    // A normal run reads as OK: the lamp is lit green.
    EXPECT_TRUE(ok->IsLit());
    EXPECT_GT(ok->LitColour().green(), 2 * ok->LitColour().red());
    EXPECT_EQ(Text("First Dimension Step:"), "1");

    // Each step's fraction goes to the second dimension at the end of its
    // transfer time: the second one after four minutes.
    AdvanceMinutes(2.5);
    EXPECT_EQ(Text("First Dimension Step:"), "1");
    EXPECT_EQ(Text("Second Dimension ID:"), "2D-1");
    AdvanceMinutes(2.0);
    EXPECT_EQ(Text("First Dimension Step:"), "2");
    EXPECT_NE(Text("Run Time (min) :"), "0.0");
    EXPECT_TRUE(ok->IsLit());

    Choose("Run", "Stop Run");
    EXPECT_FALSE(running->IsLit());
}

TEST_F(RunMenuTest, ASingleDimensionRunEndsAtItsRunTimeWithTheOkLampLit) {
    NewMethod("Single Dimension");
    Choose("Run", "Start Simulated Run");
    qtui::LampWidget* running = Lamp("Running");
    qtui::LampWidget* ok = Lamp("OK");
    ASSERT_NE(running, nullptr);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(running->IsLit());
    EXPECT_TRUE(ok->IsLit());
    AdvanceMinutes(60);
    EXPECT_FALSE(running->IsLit());
}

} // namespace
} // namespace editortest
