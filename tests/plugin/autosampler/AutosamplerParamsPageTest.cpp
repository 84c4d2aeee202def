// The "Autosampler Parameters" page of the autosampler view in a view of its
// own, driven as a person would, with the configured sizes beside it.
#include "plugin/autosampler/CLumoraM41AutosamplerViewParams.h"

#include "tests/plugin/support/PageHarness.h"
#include "tests/support/ExpectAllDone.h"

#include "platform/storage/Registry.h"
#include "platform/win/Styles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Page = CLumoraM41AutosamplerViewParams;
using Items = std::vector<std::string>;

// Ends in a backslash so that the name of a value can be appended directly.
const std::string kConfiguration = "Inlets\\InletKernel\\LumoraM48Control\\Configuration\\";
// The simulated user finds the fields by these labels, so they have to follow the texts on the
// page.
constexpr const char* kSet = "Set (°C)";
constexpr const char* kLimit = "Limit (+/- °C)";
constexpr const char* kLoopSize = "Loop Size (µL)";
constexpr const char* kSyringeSize = "Syringe Size (µL)";
constexpr const char* kDrawDepth = "Draw Depth (mm)";
constexpr const char* kDrawSpeed = "Draw Speed";
// Spelled with "uL", unlike the sizes above, and needed in this form for the lookup.
constexpr const char* kCustomSpeed = "Custom Speed (uL/sec)";
constexpr const char* kSeekWellBottom = "Seek Well Bottom";
constexpr const char* kCheckPlateHeight = "Check Plate Height";
// Both ends are allowed: 0.4 and 50 are stored below, while 0.1 and 50.1 are refused.
constexpr const char* kSpeedMessage = "Enter a number from 0.4 to 50.";

// The speed is the position in the page's list: 0 Fast, 1 Slow, 2 Normal, 3 Custom. Values without
// an item, such as 7, can be set as well.
CAutosamplerParamsM48 WithDrawSpeed(std::int32_t speed, float custom = 1.0f) {
    CAutosamplerParamsM48 params;
    params.SetDrawSpeed(speed);
    params.SetCustomDrawSpeed(custom);
    return params;
}

// Holds one harness and one page for each test. Show puts the parameters into the method and then
// opens the page on them; a test works the fields through User, stores through the harness and
// reads the result back with Stored.
class AutosamplerParamsPageTest : public ::testing::Test {
protected:
    // The check can run here because the harness is a member and still exists while the
    // destructor's body runs.
    ~AutosamplerParamsPageTest() override { testsupport::ExpectAllDone(User()); }
    void Show(const CAutosamplerParamsM48& params = {}) {
        harness.Method().SetAutosamplerParams(params);
        // The parameters must be in the method before this call, which is what brings up the page.
        // The page is handed over and not deleted here; the member only serves to look at it.
        harness.Show({page = new Page});
    }
    simuser::SimulatedUser& User() { return harness.User(); }
    const CAutosamplerParamsM48& Stored() { return harness.Method().GetAutosamplerParams(); }
    // A missing value comes back empty, which sets it apart from any stored number.
    static std::optional<std::int32_t> Configured(const std::string& name) {
        return storage::Registry().ReadInt(kConfiguration + name);
    }

    pagetest::PageHarness harness;
    Page* page = nullptr;
};

TEST_F(AutosamplerParamsPageTest, ANewPageShowsTheDefaultsAndTheDefaultSizes) {
    // The size must be missing beforehand, or the values found at the end would not show that
    // reading them wrote the defaults.
    ASSERT_EQ(Configured("Loop Size"), std::nullopt);
    // Goes past the fixture's Show, so the method keeps the parameters it came with.
    harness.Show({page = new Page});
    EXPECT_EQ(harness.View().GetTabControl().GetItemText(0), "Autosampler Parameters");
    EXPECT_EQ(User().Text(kSet), "20");
    EXPECT_EQ(User().Text(kLimit), "20");
    EXPECT_EQ(User().Text(kDrawDepth), "0");
    EXPECT_EQ(User().Items(kDrawSpeed), (Items{"Fast", "Slow", "Normal", "Custom"}));
    EXPECT_EQ(User().Text(kDrawSpeed), "Normal");
    EXPECT_EQ(User().Text(kCustomSpeed), "1.0");
    EXPECT_FALSE(User().IsEnabled(kCustomSpeed));
    EXPECT_FALSE(User().IsChecked(kSeekWellBottom));
    EXPECT_FALSE(User().IsChecked(kCheckPlateHeight));
    // Missing sizes show their defaults, which the reading wrote.
    EXPECT_EQ(User().Text(kLoopSize), "50");
    EXPECT_EQ(User().Text(kSyringeSize), "500");
    EXPECT_EQ(Configured("Loop Size"), 50);
    EXPECT_EQ(Configured("Syringe Size"), 500);
}

TEST_F(AutosamplerParamsPageTest, TheConfiguredSizesAreShownOnlyAndNeverReachTheMethod) {
    ASSERT_TRUE(storage::Registry().Write(kConfiguration + "Loop Size", 100).IsOk());
    ASSERT_TRUE(storage::Registry().Write(kConfiguration + "Syringe Size", 250).IsOk());
    Show();
    EXPECT_EQ(User().Text(kLoopSize), "100");
    EXPECT_EQ(User().Text(kSyringeSize), "250");
    for (const char* size : {kLoopSize, kSyringeSize}) {
        const win::HWND edit = User().Find(size);
        // Read-only and without a tab stop: the size can be seen, but neither edited nor reached
        // with the Tab key.
        EXPECT_NE(win::GetStyle(edit) & win::ES_READONLY, 0u) << size;
        EXPECT_EQ(win::GetStyle(edit) & win::WS_TABSTOP, 0u) << size;
    }
    // Two real edits give the store something to write, so the comparison at the end covers a
    // section that did change.
    ASSERT_TRUE(harness.Enter(kDrawDepth, "12"));
    User().Click(kSeekWellBottom);
    ASSERT_TRUE(harness.Store());
    harness.Load();
    EXPECT_EQ(User().Text(kLoopSize), "100");
    EXPECT_EQ(User().Text(kSyringeSize), "250");
    EXPECT_EQ(Configured("Loop Size"), 100);
    EXPECT_EQ(Configured("Syringe Size"), 250);
    // Starts from the defaults and sets just the two edited fields, so equality also shows that
    // nothing else changed.
    CAutosamplerParamsM48 expected;
    expected.SetDrawDepth(12);
    expected.SetSeekWellBottom(1);
    EXPECT_EQ(Stored(), expected);
}

TEST_F(AutosamplerParamsPageTest, TemperatureAndDepthAreCheckedAndStored) {
    Show();
    const CAutosamplerParamsM48 before = Stored();
    struct Refused {
        const char* field;
        const char* text;
        const char* message;
    };
    // The first five texts lie one step outside their ranges. The last two fail before any range
    // is looked at: one is empty, and 99999999999 is too large for a 32-bit integer.
    for (const Refused r : {Refused{kSet, "3", "Enter a whole number from 4 to 40."},
                            Refused{kSet, "41", "Enter a whole number from 4 to 40."},
                            Refused{kLimit, "0", "Enter a whole number from 1 to 20."},
                            Refused{kLimit, "21", "Enter a whole number from 1 to 20."},
                            Refused{kDrawDepth, "21", "Enter a whole number from 0 to 20."},
                            Refused{kDrawDepth, "", "Enter a whole number."},
                            Refused{kSet, "99999999999", "Enter a whole number."}}) {
        SCOPED_TRACE(std::string(r.field) + " " + r.text);
        EXPECT_FALSE(harness.Enter(r.field, r.text, r.message));
        EXPECT_EQ(Stored(), before);
        // 10 lies within all three ranges, so the refused text does not get in the way of the next
        // case.
        User().Type(r.field, "10");
    }
    // The ends of the ranges are allowed: 4 and 1 are the lowest values, 20 is the greatest depth,
    // and 40 and 20 follow as the highest of the first two.
    User().Type(kSet, "4");
    User().Type(kLimit, "1");
    User().Type(kDrawDepth, "20");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetSampleTempSetPoint(), 4);
    EXPECT_EQ(Stored().GetSampleTempLimit(), 1);
    EXPECT_EQ(Stored().GetDrawDepth(), 20);
    ASSERT_TRUE(harness.Enter(kSet, "40"));
    ASSERT_TRUE(harness.Enter(kLimit, "20"));
    EXPECT_EQ(Stored().GetSampleTempSetPoint(), 40);
    EXPECT_EQ(Stored().GetSampleTempLimit(), 20);
}

TEST_F(AutosamplerParamsPageTest, TheCustomSpeedIsEditableAndCheckedOnlyWhileCustomIsChosen) {
    Show();
    for (const char* speed : {"Fast", "Slow", "Normal"}) {
        User().Choose(kDrawSpeed, speed);
        EXPECT_FALSE(User().IsEnabled(kCustomSpeed)) << speed;
    }
    User().Choose(kDrawSpeed, "Custom");
    EXPECT_TRUE(User().IsEnabled(kCustomSpeed));
    // The choice reaches the page's own parameters at once, before anything is stored.
    EXPECT_EQ(page->GetParams().GetDrawSpeed(), 3);
    EXPECT_FALSE(harness.Enter(kCustomSpeed, "0.1", kSpeedMessage));
    EXPECT_FALSE(harness.Enter(kCustomSpeed, "50.1", kSpeedMessage));
    // Not even the chosen "Custom" was stored: one refused field holds back the whole section.
    EXPECT_EQ(Stored(), CAutosamplerParamsM48{});
    ASSERT_TRUE(harness.Enter(kCustomSpeed, "0.4"));
    // 0.4 has no exact binary form; the comparison holds because the typed text and the literal
    // become the same float.
    EXPECT_EQ(Stored().GetCustomDrawSpeed(), 0.4f);
    EXPECT_EQ(Stored().GetDrawSpeed(), 3);
    ASSERT_TRUE(harness.Enter(kCustomSpeed, "50"));
    EXPECT_EQ(Stored().GetCustomDrawSpeed(), 50.0f);

    // Typed while "Custom" was chosen, then another speed: no check.
    User().Type(kCustomSpeed, "0.1");
    User().Choose(kDrawSpeed, "Fast");
    EXPECT_FALSE(User().IsEnabled(kCustomSpeed));
    // The field is disabled now, so 0.1 is stored as typed although it lies below 0.4.
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetDrawSpeed(), 0);
    EXPECT_EQ(Stored().GetCustomDrawSpeed(), 0.1f);
    // Choosing "Custom" again brings the check back.
    harness.Load();
    EXPECT_EQ(User().Text(kCustomSpeed), "0.1");
    User().Choose(kDrawSpeed, "Custom");
    // Announced before the store, because the box opens while the store is running.
    User().ExpectBox(kSpeedMessage);
    EXPECT_FALSE(harness.Store());
}

TEST(AutosamplerParamsPage, TextThatIsNoNumberInTheDisabledSpeedKeepsTheSpeed) {
    // The first text is no number at all; the second is written as one but is far beyond what a
    // float can hold, about 3.4e38.
    for (const char* typed : {"quick", "1e60"}) {
        SCOPED_TRACE(typed);
        pagetest::PageHarness harness;
        // Starts on "Custom" so that the field is enabled for typing; 12.5 is the speed that has
        // to survive.
        harness.Method().SetAutosamplerParams(WithDrawSpeed(3, 12.5f));
        harness.Show({new Page});
        auto& user = harness.User();
        user.Type(kCustomSpeed, typed);
        user.Choose(kDrawSpeed, "Slow");
        ASSERT_TRUE(harness.Store());
        // Only the choice changed, from 3 to 1. The unusable text was passed over and the custom
        // speed kept.
        EXPECT_EQ(harness.Method().GetAutosamplerParams(), WithDrawSpeed(1, 12.5f));
        harness.Load();
        EXPECT_EQ(user.Text(kCustomSpeed), "12.5");
        // While "Custom" is chosen the same text is refused.
        user.Choose(kDrawSpeed, "Custom");
        user.Type(kCustomSpeed, typed);
        // The messages differ: "quick" is not read as a number, while 1e60 is refused for its
        // range.
        user.ExpectBox(std::string(typed) == "quick" ? "Enter a number." : kSpeedMessage);
        EXPECT_FALSE(harness.Store());
        // This test has no fixture whose destructor would make the check, so each round does it
        // for its own harness.
        testsupport::ExpectAllDone(user);
    }
}

TEST(AutosamplerParamsPage, AStoredSpeedSelectsItsItemOrNoneAndStaysUntilChosen) {
    struct Case {
        std::int32_t speed;
        const char* shown;
        bool customEnabled;
    };
    // 7 and -1 have no item in the list of four, so nothing is selected, yet the number must come
    // through a store unchanged.
    for (const Case c : {Case{0, "Fast", false}, Case{1, "Slow", false}, Case{2, "Normal", false},
                         Case{3, "Custom", true}, Case{7, "", false}, Case{-1, "", false}}) {
        SCOPED_TRACE(c.speed);
        pagetest::PageHarness harness;
        harness.Method().SetAutosamplerParams(WithDrawSpeed(c.speed, 0.2f));
        harness.Show({new Page});
        auto& user = harness.User();
        EXPECT_EQ(user.Selection(kDrawSpeed), c.shown);
        EXPECT_EQ(user.IsEnabled(kCustomSpeed), c.customEnabled);
        // A speed of 0.2 is refused only while "Custom" is chosen.
        if (c.customEnabled) {
            user.ExpectBox(kSpeedMessage);
            EXPECT_FALSE(harness.Store());
            user.Type(kCustomSpeed, "0.5");
        }
        ASSERT_TRUE(harness.Store());
        EXPECT_EQ(harness.Method().GetAutosamplerParams().GetDrawSpeed(), c.speed);
        // Only the "Custom" case changed a value, from 0.2 to 0.5. In the others the store must
        // not mark the document, even with a speed the list does not know.
        EXPECT_EQ(harness.Document().IsModified(), c.customEnabled);
        testsupport::ExpectAllDone(user);
    }
}

TEST_F(AutosamplerParamsPageTest, TheCheckBoxesStoreOneOrZero) {
    Show();
    User().Click(kSeekWellBottom);
    User().Click(kCheckPlateHeight);
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetSeekWellBottom(), 1);
    EXPECT_EQ(Stored().GetCheckPlateHeight(), 1);
    // A second click clears this box alone; the other keeps its 1.
    User().Click(kSeekWellBottom);
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetSeekWellBottom(), 0);
    EXPECT_EQ(Stored().GetCheckPlateHeight(), 1);
}

TEST_F(AutosamplerParamsPageTest, StoringAnUnchangedSectionLeavesTheModifiedFlagAlone) {
    CAutosamplerParamsM48 params = WithDrawSpeed(3, 7.5f);
    params.SetSampleTempSetPoint(8);
    params.SetCheckPlateHeight(1);
    Show(params);
    // Other spellings of the stored numbers: "08" is 8 and "7.50" is 7.5. The section counts as
    // unchanged because values are compared, not texts.
    User().Type(kSet, "08");
    User().Type(kCustomSpeed, "7.50");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored(), params);
    EXPECT_FALSE(page->IsModified());
    EXPECT_FALSE(harness.Document().IsModified());
}

} // namespace
