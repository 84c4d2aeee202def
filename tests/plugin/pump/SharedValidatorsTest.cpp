/*
 * Runs the shared range and sum checks against a one-field dialog, without any page around them.
 * Each test hands a check to the fixture, which sets up a data exchange in the save or load
 * direction, names the edit field and turns the exchange failure into false. A refusal raises a
 * message box, so its text has to be announced to the simulated user before the check is run. The
 * checks differ when loading: the sum and the event time let a bad value pass, while the two-range
 * check still refuses it.
 */
#include "plugin/pump/SharedValidators.h"

#include "platform/afx/Dialog.h"
#include "platform/simuser/SimulatedUser.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

enum : int { IDC_VALUE = 100 };

// Registered during static initialisation, so the template can be found by name when the fixture
// creates its dialog.
const afx::TemplateRegistration s_templates({afx::DialogTemplate{
    "VALIDATORTEST",
    "Check",
    {0, 0, 100, 40},
    0,
    {afx::tpl::Label("&Value", {5, 5, 40, 15}), afx::tpl::Edit(IDC_VALUE, {45, 5, 95, 15})}}});

// Runs one check on a dialog's field as a save would, answering its box.
class ValidatorTest : public ::testing::Test {
protected:
    ValidatorTest() {
        dialog.Create("VALIDATORTEST");
        user.SetRoot(dialog.m_hWnd);
    }
    ~ValidatorTest() override { win::DestroyAllWindows(); }

    // Returns whether the check let the value pass. Any exception other than the exchange failure
    // is left to fail the test.
    bool Check(const std::function<void(afx::CDataExchange*)>& check, bool save = true) {
        afx::CDataExchange dx(&dialog, save);
        // Names the field the check belongs to; a refusal moves the focus there, which the
        // composition test verifies.
        dx.PrepareEditCtrl(IDC_VALUE);
        try {
            check(&dx);
        } catch (const afx::CExchangeFailure&) {
            return false;
        }
        return true;
    }

    simuser::SimulatedUser user;
    afx::CDialog dialog;
};

TEST_F(ValidatorTest, CompositionSumAllowsExactlyTheMaximum) {
    const float fits[] = {60.0f, 30.0f, 10.0f};
    EXPECT_TRUE(Check([&](auto* pDX) { DDV_CompositionSum(pDX, fits, 3, 100.0f); }));
    const float over[] = {60.0f, 30.0f, 10.1f};
    user.ExpectBox("Composition percentages exceed 100");
    EXPECT_FALSE(Check([&](auto* pDX) { DDV_CompositionSum(pDX, over, 3, 100.0f); }));
    EXPECT_EQ(win::GetFocus(), user.Find("Value"));
    // The same sum of 100.1 passes when loading and raises no box, so the count below stays at the
    // one from the save.
    EXPECT_TRUE(Check([&](auto* pDX) { DDV_CompositionSum(pDX, over, 3, 100.0f); }, false));
    ASSERT_EQ(user.Boxes().size(), 1u);
    EXPECT_EQ(user.Boxes()[0].icon, win::MessageBoxIcon::Warning);
}

// Every one-decimal triple that sums to 100.0 is typed as three floats
// whose float sum may lie above 100.0; all must pass. Every triple one step
// above must fail, also with two decimals.
TEST_F(ValidatorTest, CompositionSumComparesTheTypedDecimals) {
    int refused = 0;
    // The loops count in tenths: b = 3 and c = 643 give 0.3, 64.3 and 35.4. That makes 501501
    // triples, so refusals are counted and checked once at the end.
    for (int b = 0; b <= 1000; ++b) {
        for (int c = 0; b + c <= 1000; ++c) {
            const float values[] = {static_cast<float>(b) / 10.0f, static_cast<float>(c) / 10.0f,
                                    static_cast<float>(1000 - b - c) / 10.0f};
            if (!Check([&](auto* pDX) { DDV_CompositionSum(pDX, values, 3, 100.0f); })) {
                ++refused;
            }
        }
    }
    EXPECT_EQ(refused, 0);
    EXPECT_TRUE(user.Boxes().empty());

    // The smallest excess for the decimals used: 0.3 + 64.3 + 35.5 is 100.1, and 0.01 + 64.3 +
    // 35.7 is 100.01. A tolerance wide enough to hide float error must not let these through.
    const float overs[][3] = {{0.3f, 64.3f, 35.5f},
                              {0.0f, 0.0f, 100.1f},
                              {33.4f, 33.3f, 33.4f},
                              {0.01f, 64.3f, 35.7f},
                              {50.0f, 50.0f, 0.01f}};
    for (const auto& over : overs) {
        user.ExpectBox("Composition percentages exceed 100");
        EXPECT_FALSE(Check([&](auto* pDX) { DDV_CompositionSum(pDX, over, 3, 100.0f); }))
            << over[0] << " " << over[1] << " " << over[2];
    }
    EXPECT_TRUE(user.VerifyAllDone());
}

TEST_F(ValidatorTest, TwoRangesAcceptEitherRangeAndNameBothInTheMessage) {
    for (float ok : {0.0f, 0.01f, 10.0f, 5.0f}) {
        EXPECT_TRUE(Check([&](auto* pDX) {
            DDV_MinMaxTwoRanges(pDX, ok, 0.0f, 0.0f, 0.01f, 10.0f);
        })) << ok;
    }
    user.ExpectBox("The number must be 0.00 or between 0.01 and 10.00");
    EXPECT_FALSE(
        Check([&](auto* pDX) { DDV_MinMaxTwoRanges(pDX, 0.005f, 0.0f, 0.0f, 0.01f, 10.0f); }));
    user.ExpectBox("The number must be 0.00 or between 0.01 and 10.00");
    // Unlike the sum check, this one also refuses with the save flag false, which is how a page
    // reports a bad stored value on loading.
    EXPECT_FALSE(Check(
        [&](auto* pDX) { DDV_MinMaxTwoRanges(pDX, 12.0f, 0.0f, 0.0f, 0.01f, 10.0f); }, false));
    // A range whose ends are equal is written as one number, so 5 to 5 becomes "5.00".
    EXPECT_EQ(TwoRangesMessage(1.0f, 2.0f, 5.0f, 5.0f),
              "Please enter a number between 1.00 and 2.00 or 5.00");
    EXPECT_TRUE(user.VerifyAllDone());
}

// The limit itself passes, 1000 is refused on saving, and the same 1000 passes on loading.
TEST_F(ValidatorTest, EventTimeMayReachButNotPassTheLimit) {
    EXPECT_TRUE(Check([](auto* pDX) { DDV_EventTime(pDX, 999.99f, 999.99f); }));
    user.ExpectBox("The time requested has exceeded the method run time.\n\nPlease enter a "
                   "number between 0.00 and 999.99");
    EXPECT_FALSE(Check([](auto* pDX) { DDV_EventTime(pDX, 1000.0f, 999.99f); }));
    EXPECT_TRUE(Check([](auto* pDX) { DDV_EventTime(pDX, 1000.0f, 999.99f); }, false));
}

} // namespace
