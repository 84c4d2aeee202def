// The "Wash Parameters" page of the autosampler view in a view of its own,
// driven as a person would.
#include "plugin/autosampler/CLumoraM41AutosamplerViewWash.h"

#include "tests/plugin/support/PageHarness.h"
#include "tests/support/ExpectAllDone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Page = CLumoraM41AutosamplerViewWash;
using Items = std::vector<std::string>;

// Labels the simulated user searches for; they have to be the same as on the page.
constexpr const char* kFrequency = "Wash Frequency";
constexpr const char* kInjectPort = "Inject Port (s)";
constexpr const char* kNeedleExterior = "Needle Exterior (s)";
constexpr const char* kCycles = "Wash Cycles";
constexpr const char* kVolume = "Replacement Volume (µL)";
constexpr const char* kSequence = "Wash Sequence";
// The messages name the inclusive bounds of each field. The inject port and needle exterior times
// share one range and so one text.
constexpr const char* kTimeMessage = "Enter a whole number from 0 to 99.";
constexpr const char* kCyclesMessage = "Enter a whole number from 0 to 10.";
constexpr const char* kVolumeMessage = "Enter a number from 0 to 9999.";

// Sets only the two list values and leaves times, cycles and volume at their defaults, so
// comparing whole sections also shows that a store changed nothing else.
CAutosamplerWashM48 WithLists(std::int32_t frequency, std::int32_t sequence) {
    CAutosamplerWashM48 wash;
    wash.SetWashFrequency(frequency);
    wash.SetWashSequence(sequence);
    return wash;
}

class WashPageTest : public ::testing::Test {
protected:
    ~WashPageTest() override { testsupport::ExpectAllDone(User()); }
    // The section is put into the method before the page appears, since the page loads from there
    // when it is shown.
    void Show(const CAutosamplerWashM48& wash = {}) {
        harness.Method().SetAutosamplerWash(wash);
        harness.Show({page = new Page});
    }
    simuser::SimulatedUser& User() { return harness.User(); }
    const CAutosamplerWashM48& Stored() { return harness.Method().GetAutosamplerWash(); }

    pagetest::PageHarness harness;
    Page* page = nullptr;
};

TEST_F(WashPageTest, ANewPageShowsTheSectionDefaults) {
    // Bypasses the fixture's Show, so the values come from the method as created and not from a
    // section set by the test.
    harness.Show({page = new Page});
    EXPECT_EQ(harness.View().GetTabControl().GetItemText(0), "Wash Parameters");
    EXPECT_EQ(User().Items(kFrequency), (Items{"None", "Inject", "Well"}));
    EXPECT_EQ(User().Items(kSequence), (Items{"Wash - Purge", "Purge - Wash - Purge"}));
    EXPECT_EQ(User().Text(kFrequency), "Inject");
    EXPECT_EQ(User().Text(kInjectPort), "6");
    EXPECT_EQ(User().Text(kNeedleExterior), "15");
    EXPECT_EQ(User().Text(kCycles), "1");
    EXPECT_EQ(User().Text(kVolume), "600.0");
    EXPECT_EQ(User().Text(kSequence), "Wash - Purge");
}

TEST_F(WashPageTest, TheListsStoreFrequencyAsPositionAndSequenceFromOne) {
    Show();
    User().Choose(kSequence, "Purge - Wash - Purge");
    User().Choose(kFrequency, "Well");
    // The choice is already in the working copy before the store. The sequence is its position
    // plus one, so the second item gives 2; the frequency "Well", third in its list, also gives 2
    // but without the addition.
    EXPECT_EQ(page->GetWash().GetWashSequence(), 2);
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored(), WithLists(2, 2));
    User().Choose(kFrequency, "None");
    User().Choose(kSequence, "Wash - Purge");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored(), WithLists(0, 1));
}

TEST(WashPage, AStoredValueWithoutAnItemLeavesItsListEmptyAndStays) {
    struct Case {
        std::int32_t frequency;
        std::int32_t sequence;
        const char* frequencyShown;
        const char* sequenceShown;
    };
    // Sequence 0 lies before the first item and 3 after the last, as the numbering starts at one.
    // Frequencies 5 and -1 are outside positions 0 to 2.
    for (const Case c :
         {Case{0, 1, "None", "Wash - Purge"}, Case{2, 2, "Well", "Purge - Wash - Purge"},
          Case{5, 0, "", ""}, Case{-1, 3, "", ""}}) {
        SCOPED_TRACE(std::to_string(c.frequency) + "/" + std::to_string(c.sequence));
        // Each case starts with its own document, so a modified flag set in one cannot show up in
        // the next.
        pagetest::PageHarness harness;
        const CAutosamplerWashM48 wash = WithLists(c.frequency, c.sequence);
        harness.Method().SetAutosamplerWash(wash);
        harness.Show({new Page});
        auto& user = harness.User();
        EXPECT_EQ(user.Selection(kFrequency), c.frequencyShown);
        EXPECT_EQ(user.Selection(kSequence), c.sequenceShown);
        // A list without a selection must not overwrite the value: 5 and 0 are still stored
        // afterwards, and the document does not count as modified.
        ASSERT_TRUE(harness.Store());
        EXPECT_EQ(harness.Method().GetAutosamplerWash(), wash);
        EXPECT_FALSE(harness.Document().IsModified());
        EXPECT_TRUE(user.Failures().empty());
    }
}

TEST_F(WashPageTest, TimesCyclesAndVolumeAreCheckedAndStored) {
    Show();
    const CAutosamplerWashM48 before = Stored();
    struct Refused {
        const char* field;
        const char* text;
        const char* message;
    };
    // Each number is just outside its range, and the last text is no number at all, which is
    // reported without a range.
    for (const Refused r :
         {Refused{kInjectPort, "100", kTimeMessage}, Refused{kNeedleExterior, "100", kTimeMessage},
          Refused{kCycles, "11", kCyclesMessage}, Refused{kVolume, "9999.1", kVolumeMessage},
          Refused{kVolume, "-1", kVolumeMessage}, Refused{kVolume, "full", "Enter a number."}}) {
        SCOPED_TRACE(std::string(r.field) + " " + r.text);
        User().Type(r.field, r.text);
        User().ExpectBox(r.message);
        EXPECT_FALSE(harness.Store());
        EXPECT_EQ(Stored(), before);
        // 1 is valid in every field here and clears the way for the next case, which would
        // otherwise stop at this field's leftover text.
        User().Type(r.field, "1");
    }
    // The bounds themselves are accepted, upper ones for port time, cycles and volume and the
    // lower one for the needle exterior.
    User().Type(kInjectPort, "99");
    User().Type(kNeedleExterior, "0");
    User().Type(kCycles, "10");
    User().Type(kVolume, "9999.0");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetInjectPortWashTime(), 99);
    EXPECT_EQ(Stored().GetNeedleExteriorWashTime(), 0);
    EXPECT_EQ(Stored().GetWashCycles(), 10);
    EXPECT_EQ(Stored().GetPurgeReplacementVolume(), 9999.0f);
    harness.Load();
    EXPECT_EQ(User().Text(kVolume), "9999.0");
}

TEST_F(WashPageTest, TheFieldsAreCheckedInExchangeOrder) {
    Show();
    // The needle exterior time comes before the inject port time, the
    // purge volume before the cycles.
    User().Type(kInjectPort, "100");
    // All four fields are wrong at the same time, so the order in which they are reported is the
    // order of the checks.
    User().Type(kNeedleExterior, "100");
    User().Type(kCycles, "11");
    User().Type(kVolume, "10000");
    struct Step {
        const char* field;
        const char* message;
    };
    // Each store stops at the first wrong field with a single box. Once that field is corrected,
    // the next store gets past it and stops at the one after, so four stores walk through the
    // whole order.
    for (const Step s : {Step{kNeedleExterior, kTimeMessage}, Step{kInjectPort, kTimeMessage},
                         Step{kVolume, kVolumeMessage}, Step{kCycles, kCyclesMessage}}) {
        SCOPED_TRACE(s.field);
        User().ExpectBox(s.message);
        EXPECT_FALSE(harness.Store());
        // The focus goes to the refused field, so the person can correct it at once.
        EXPECT_EQ(win::GetFocus(), User().Find(s.field));
        User().Type(s.field, "2");
    }
    // Only now, with all four at 2, does a store go through.
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetWashCycles(), 2);
}

TEST_F(WashPageTest, StoringAnUnchangedSectionLeavesTheModifiedFlagAlone) {
    Show(WithLists(2, 2));
    // The field shows "600.0"; "600" is other text for the same volume, and the chosen sequence is
    // the stored one, so neither flag may be set.
    User().Type(kVolume, "600");
    User().Choose(kSequence, "Purge - Wash - Purge");
    ASSERT_TRUE(harness.Store());
    EXPECT_FALSE(page->IsModified());
    EXPECT_FALSE(harness.Document().IsModified());
}

} // namespace
