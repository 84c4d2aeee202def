// Lamps and value labels of status displays, as a person sees and clicks them.
#include "SimuserTestSupport.h"

#include "platform/win/controls/Lamp.h"

namespace simuser::test {
namespace {

class SimuserIndicatorTest : public SimuserTest {};

TEST_F(SimuserIndicatorTest, ALampIsNamedByItsCaptionLightsWhileItsStateIsNonzeroAndClicks) {
    TestDialog& page = Page("LC Status");
    const win::HWND ready = Add(page.hwnd, win::kLampClass, "Ready", 20);
    const win::HWND flow = Add(page.hwnd, win::kValueLabelClass, "      0.0", 21);
    auto* lamp = win::GetControlAs<win::Lamp>(ready);
    ASSERT_NE(lamp, nullptr);
    ASSERT_NE(win::GetControlAs<win::ValueLabel>(flow), nullptr);

    lamp->SetLitColour({255, 0, 0});
    EXPECT_NE(user.Dump().find("lamp:1 #20 \"Ready\" [unlit]"), std::string::npos) << user.Dump();
    lamp->SetState(2);
    EXPECT_NE(user.Dump().find("[lit #FF0000]"), std::string::npos) << user.Dump();

    ASSERT_TRUE(user.Click("Ready"));
    EXPECT_EQ(page.Codes(20), std::vector<int>{win::BN_CLICKED});
    EXPECT_EQ(win::GetFocus(), win::kNoWindow); // a lamp takes no focus

    // A value label shows a value: it is read, never named by its content.
    EXPECT_EQ(user.Text("value:1"), "      0.0");
    EXPECT_FALSE(user.Exists("      0.0"));
    EXPECT_TRUE(user.Failures().empty());
}

} // namespace
} // namespace simuser::test
