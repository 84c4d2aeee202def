// The "Injection Parameters" page of the autosampler view in a view of its
// own, driven as a person would.
#include "plugin/autosampler/CLumoraM41AutosamplerViewInjectParams.h"

#include "tests/plugin/support/PageHarness.h"
#include "tests/support/ExpectAllDone.h"

#include "platform/hostlibs/document/CGenericData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Page = CLumoraM41AutosamplerViewInjectParams;
using Items = std::vector<std::string>;

// The captions by which the simulated user finds the fields. They must match the page's labels
// exactly, units included.
constexpr const char* kInjectType = "Inject Type";
constexpr const char* kFillMode = "Fill Mode";
constexpr const char* kPreSample = "Pre-sample (µL)";
constexpr const char* kPostSample = "Post-sample (µL)";
constexpr const char* kLoopOffline = "Loop Off-line Time (mins)";
constexpr const char* kOverfill = "Overfill Factor";

class InjectParamsPageTest : public ::testing::Test {
protected:
    ~InjectParamsPageTest() override { testsupport::ExpectAllDone(User()); }
    // Shows the page for a method with this run time and injection section.
    void Show(float runTime = 10.0f, const CAutosamplerInjectM48& inject = {}) {
        // The run time goes into the method before the page is shown, because loading the page
        // takes the bound of the loop off-line time from it. Both sections are replaced whole, so
        // whatever is not set here has its default.
        CPumpInitCondsM48 initConds;
        initConds.SetRunTime(runTime);
        harness.Method().SetPumpInitConds(initConds);
        harness.Method().SetAutosamplerInject(inject);
        harness.Show({page = new Page});
    }
    // Takes a plain number and casts it, leaving the other injection values at their defaults.
    static CAutosamplerInjectM48 WithMode(std::int32_t mode) {
        CAutosamplerInjectM48 inject;
        inject.SetInjectionMode(static_cast<INJECTION_MODE>(mode));
        return inject;
    }
    simuser::SimulatedUser& User() { return harness.User(); }
    // Refers to the method's live section, so it shows each later store. A test that needs the
    // earlier state has to take a copy.
    const CAutosamplerInjectM48& Stored() { return harness.Method().GetAutosamplerInject(); }

    pagetest::PageHarness harness;
    // Null until the page is shown; the tests read the page through it but never delete it.
    Page* page = nullptr;
};

TEST_F(InjectParamsPageTest, ANewPageShowsTheSectionDefaultsWithEveryFieldEnabled) {
    // Goes to the harness directly instead of through the fixture's Show, so the method keeps the
    // sections it was created with.
    harness.Show({page = new Page});
    EXPECT_EQ(harness.View().GetTabControl().GetItemText(0), "Injection Parameters");
    EXPECT_EQ(User().Items(kInjectType), (Items{"Sequential", "Parallel", "Manual"}));
    EXPECT_EQ(User().Items(kFillMode), (Items{"Full Loop", "Partial Loop"}));
    EXPECT_EQ(User().Text(kInjectType), "Sequential");
    EXPECT_EQ(User().Text(kFillMode), "Partial Loop");
    EXPECT_EQ(User().Text(kOverfill), "4");
    EXPECT_EQ(User().Text(kPreSample), "3.0");
    EXPECT_EQ(User().Text(kPostSample), "3.0");
    EXPECT_EQ(User().Text(kLoopOffline), "0.00");
    // No mode disables anything.
    for (const char* mode : {"Manual", "Parallel", "Sequential"}) {
        for (const char* fill : {"Full Loop", "Partial Loop"}) {
            SCOPED_TRACE(std::string(mode) + " " + fill);
            User().Choose(kInjectType, mode);
            User().Choose(kFillMode, fill);
            // Three inject types with two fill modes, each checked on all six fields.
            for (const char* field :
                 {kInjectType, kFillMode, kPreSample, kPostSample, kLoopOffline, kOverfill}) {
                EXPECT_TRUE(User().IsEnabled(field)) << field;
            }
        }
    }
}

TEST_F(InjectParamsPageTest, TheListsMapTheirItemsToTheStoredModes) {
    Show();
    User().Choose(kInjectType, "Manual");
    // The working copy follows the choice before any store.
    EXPECT_EQ(page->GetInject().GetInjectionMode(), INJECTION_MANUAL);
    // Choosing changes only the page's working copy; the method still has its old mode until
    // Store.
    EXPECT_EQ(Stored().GetInjectionMode(), INJECTION_SEQUENTIAL);
    User().Choose(kFillMode, "Full Loop");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetInjectionMode(), INJECTION_MANUAL);
    // The fill mode is stored as the position in its list, "Full Loop" 0 and "Partial Loop" 1. The
    // inject type is not: its positions 0, 1 and 2 stand for the modes 0, 2 and 3.
    EXPECT_EQ(Stored().GetFillMode(), 0);
    User().Choose(kInjectType, "Parallel");
    User().Choose(kFillMode, "Partial Loop");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetInjectionMode(), INJECTION_PARALLEL);
    EXPECT_EQ(Stored().GetFillMode(), 1);
}

TEST(InjectParamsPage, AStoredModeWithoutAnItemShowsSequentialAndStaysUntilChosen) {
    struct Case {
        std::int32_t mode;
        const char* shown;
    };
    // Modes 0, 2 and 3 have items. 1, 7 and -1 have none and are displayed as "Sequential",
    // although the method goes on holding the odd number.
    for (const Case c : {Case{0, "Sequential"}, Case{1, "Sequential"}, Case{2, "Parallel"},
                         Case{3, "Manual"}, Case{7, "Sequential"}, Case{-1, "Sequential"}}) {
        SCOPED_TRACE(c.mode);
        // A new harness for each case, because the modified flag and the method must start fresh.
        pagetest::PageHarness harness;
        CAutosamplerInjectM48 inject;
        inject.SetInjectionMode(static_cast<INJECTION_MODE>(c.mode));
        // The fill mode without an item is tried together with mode 1 only; the other cases use
        // "Full Loop".
        inject.SetFillMode(c.mode == 1 ? 5 : 0); // 5: no item
        harness.Method().SetAutosamplerInject(inject);
        harness.Show({new Page});
        auto& user = harness.User();
        EXPECT_EQ(user.Text(kInjectType), c.shown);
        // The two lists treat an unknown value differently: the fill mode shows no selection,
        // where the inject type falls back to its first item.
        EXPECT_EQ(user.Selection(kFillMode), c.mode == 1 ? "" : "Full Loop");
        // Storing without a choice must not write the displayed fallback. With mode 7 the list
        // says "Sequential", yet the section still holds 7 and the document stays unmodified.
        ASSERT_TRUE(harness.Store());
        EXPECT_EQ(harness.Method().GetAutosamplerInject(), inject);
        EXPECT_FALSE(harness.Document().IsModified());
        // An explicit choice counts even if the list already shows that item: 7 becomes 0 and the
        // document is modified. For mode 0 the value is the same, so the flag stays clear.
        user.Choose(kInjectType, "Sequential");
        ASSERT_TRUE(harness.Store());
        EXPECT_EQ(harness.Method().GetAutosamplerInject().GetInjectionMode(), INJECTION_SEQUENTIAL);
        EXPECT_EQ(harness.Document().IsModified(), c.mode != 0);
        // This test has no fixture whose destructor would check the simulated user, so each case
        // looks for failures itself.
        EXPECT_TRUE(user.Failures().empty());
    }
}

TEST_F(InjectParamsPageTest, AspiratedAirAndOverfillAreCheckedAndStored) {
    Show();
    // A copy, not a reference: Stored() would follow the method, and the comparison after each
    // refusal would then prove nothing.
    const CAutosamplerInjectM48 before = Stored();
    const char* air = "Enter a number from 0 to 10.";
    const char* overfill = "Enter a number from 1 to 99.9.";
    struct Refused {
        const char* field;
        const char* text;
        const char* message;
    };
    // The values lie just outside the bounds. 10.05 is refused although the field shows one
    // decimal. Text that is no number gets a message of its own, without a range.
    for (const Refused r :
         {Refused{kPreSample, "10.1", air}, Refused{kPreSample, "-0.1", air},
          Refused{kPostSample, "10.05", air}, Refused{kPostSample, "lots", "Enter a number."},
          Refused{kOverfill, "0.9", overfill}, Refused{kOverfill, "100", overfill},
          Refused{kOverfill, "99.95", overfill}}) {
        SCOPED_TRACE(std::string(r.field) + " " + r.text);
        EXPECT_FALSE(harness.Enter(r.field, r.text, r.message));
        EXPECT_EQ(Stored(), before);
        // 5 is valid in all three fields. Without it the refused text would stay and the next case
        // would fail on the wrong field.
        User().Type(r.field, "5");
    }
    struct Accepted {
        const char* field;
        const char* text;
        float stored;
        const char* shown;
    };
    // Air volumes are rounded to one decimal when stored, so 2.44 becomes 2.4. The overfill factor
    // keeps its full float value and is only shortened for display: 12.3456789 is shown as
    // 12.3457.
    for (const Accepted a :
         {Accepted{kPreSample, "0", 0.0f, "0.0"}, Accepted{kPreSample, "10", 10.0f, "10.0"},
          Accepted{kPostSample, "2.44", 2.4f, "2.4"}, Accepted{kOverfill, "1.0", 1.0f, "1"},
          Accepted{kOverfill, "99.9", 99.9f, "99.9"},
          Accepted{kOverfill, "12.3456789", 12.3456789f, "12.3457"}}) {
        SCOPED_TRACE(std::string(a.field) + " " + a.text);
        ASSERT_TRUE(harness.Enter(a.field, a.text));
        const float stored = std::string(a.field) == kOverfill    ? Stored().GetOverfillFactor()
                             : std::string(a.field) == kPreSample ? Stored().GetPreSampleAir()
                                                                  : Stored().GetPostSampleAir();
        EXPECT_EQ(stored, a.stored);
        // Loading replaces the typed text with the formatted stored value; "10" comes back as
        // "10.0" and "1.0" as "1".
        harness.Load();
        EXPECT_EQ(User().Text(a.field), a.shown);
    }
}

TEST_F(InjectParamsPageTest, TheLoopOfflineTimeMayReachTheMethodsRunTime) {
    Show(10.0f);
    // The bound is read from the class, not from the page object, and it is inclusive: 10.00 is
    // stored below, 10.01 is refused.
    EXPECT_EQ(Page::GetLoopOfflineBound(), 10.0f);
    EXPECT_FALSE(harness.Enter(kLoopOffline, "10.01", "Enter a number from 0 to 10."));
    EXPECT_FALSE(harness.Enter(kLoopOffline, "-0.01", "Enter a number from 0 to 10."));
    ASSERT_TRUE(harness.Enter(kLoopOffline, "10.00"));
    EXPECT_EQ(Stored().GetLoopOfflineTime(), 10.0f);

    // A shorter run: the next load takes the new bound.
    CPumpInitCondsM48 initConds = harness.Method().GetPumpInitConds();
    initConds.SetRunTime(2.5f);
    harness.Method().SetPumpInitConds(initConds);
    // Without this load the page would still check against 10; the new run time in the method
    // reaches the bound through an exchange.
    harness.Load();
    EXPECT_EQ(Page::GetLoopOfflineBound(), 2.5f);
    EXPECT_FALSE(harness.Enter(kLoopOffline, "2.51", "Enter a number from 0 to 2.5."));
    ASSERT_TRUE(harness.Enter(kLoopOffline, "2.5"));
    EXPECT_EQ(Stored().GetLoopOfflineTime(), 2.5f);
}

TEST_F(InjectParamsPageTest, TheBoundIsOneForTheWholeProgram) {
    Show(10.0f);
    // Another method's injection page, not yet shown, loads a longer run.
    CLumoraM48ViewsData otherData;
    CPumpInitCondsM48 initConds;
    initConds.SetRunTime(30.0f);
    otherData.GetMethod()->SetPumpInitConds(initConds);
    Page other;
    // This page belongs to no view, so it is handed its data object directly.
    other.SetData(&otherData);
    // The false argument asks for a load, from data to page. It raises the shared bound from 10 to
    // 30, although this page has no window.
    ASSERT_TRUE(other.DoDocDataExchange(false));
    EXPECT_EQ(Page::GetLoopOfflineBound(), 30.0f);
    // This page checks against the bound of the method last exchanged; its
    // store then takes this method's run time again.
    ASSERT_TRUE(harness.Enter(kLoopOffline, "20"));
    EXPECT_EQ(Stored().GetLoopOfflineTime(), 20.0f);
    EXPECT_EQ(Page::GetLoopOfflineBound(), 10.0f);
    EXPECT_FALSE(harness.Enter(kLoopOffline, "20.5", "Enter a number from 0 to 10."));
}

TEST_F(InjectParamsPageTest, APageWithoutADataObjectKeepsTheBoundAndTouchesNoMethod) {
    Show(10.0f);
    // No data object answers to this ID, so the following load and store have no method to work
    // on.
    harness.View().SetDataID("NoSuchData");
    // Sets the bound back to 1. Had the load taken the run time from the method, it would be 10
    // afterwards.
    Page::SetLoopOfflineBound(Page::s_fLoopOfflineBoundInitial);
    harness.Load();
    EXPECT_EQ(Page::GetLoopOfflineBound(), 1.0f);
    EXPECT_FALSE(harness.Enter(kLoopOffline, "1.01", "Enter a number from 0 to 1."));
    User().Choose(kInjectType, "Manual");
    // The store succeeds even with no data object behind the page; the value and the chosen mode
    // stay in the page, and the method keeps its defaults.
    ASSERT_TRUE(harness.Enter(kLoopOffline, "1"));
    EXPECT_EQ(Stored(), CAutosamplerInjectM48{});
    EXPECT_FALSE(harness.Document().IsModified());
}

TEST_F(InjectParamsPageTest, TheInjectDialogsVolumeAndVialOutliveALaterStore) {
    Show();
    User().Type(kOverfill, "6");
    // A direct injection: the page stores, then the "Inject" dialog asks.
    User().OnModal([](simuser::SimulatedUser& u, win::HWND) {
        u.Type("Vial Reference", "2:B,7");
        u.Type("Injection Volume (µL)", "25");
        u.Click("Inject");
    });
    // The result 1 lets the injection go ahead. By then the overfill factor from the page and the
    // volume from the dialog are both in the same section.
    ASSERT_EQ(harness.Document().ValidateData(CGenericData::s_nValidateInject), 1);
    EXPECT_EQ(Stored().GetInjectionVolume(), 25.0f);
    EXPECT_EQ(Stored().GetOverfillFactor(), 6.0f);
    User().Type(kOverfill, "7");
    // The page was loaded before the dialog set volume and vial. Its store must write only its own
    // fields, or the older values in its working copy would replace them.
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored().GetOverfillFactor(), 7.0f);
    EXPECT_EQ(Stored().GetInjectionVolume(), 25.0f);
    EXPECT_EQ(Stored().GetVialReference(), "2:B,7");
}

TEST_F(InjectParamsPageTest, StoringAnUnchangedSectionLeavesTheModifiedFlagAlone) {
    CAutosamplerInjectM48 inject = WithMode(2);
    inject.SetOverfillFactor(2.5f);
    inject.SetLoopOfflineTime(1.25f);
    Show(10.0f, inject);
    // Other text for the same number: "2.50" is 2.5 and "1.250" is 1.25. Changes are judged by
    // value, so typing and choosing alone do not mark the page or the document as modified.
    User().Type(kOverfill, "2.50");
    User().Type(kLoopOffline, "1.250");
    User().Choose(kFillMode, "Partial Loop");
    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(Stored(), inject);
    EXPECT_FALSE(page->IsModified());
    EXPECT_FALSE(harness.Document().IsModified());
}

} // namespace
