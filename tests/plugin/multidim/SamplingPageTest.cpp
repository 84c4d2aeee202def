// The sampling gradient page, driven as a person would: the gradient
// timetable it inherits, and the salt-divert and sampling delay times it
// adds, then what the controls and the method show.
#include "plugin/multidim/CMulDimSamplGradPage.h"
#include "plugin/multidim/SamplingResource.h"

#include "tests/plugin/support/PageHarness.h"
#include "tests/support/ExpectAllDone.h"
#include "tests/support/GradientEntries.h"

#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/CPumpGradient.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kList = "1DSampling Gradient Table";
constexpr const char* kSaltDivert = "Salt Divert Time (min)";
constexpr const char* kDelay = "Sampling Delay Time (min)";
constexpr const char* kRange = "Enter a number from 0 to 99.";

using testsupport::GradientEntry;

class SamplingPageTest : public ::testing::Test {
protected:
    ~SamplingPageTest() override { testsupport::ExpectAllDone(user); }

    // Puts the times and a gradient of two entries into the method, then
    // shows the page.
    void Show(float saltDivert, float delay) {
        CLumoraMultDimMethod* multiDim = harness.Method().GetMultiDimMethod();
        multiDim->SetSamplingSaltDivertTime(saltDivert);
        multiDim->SetSamplingDelayTime(delay);
        CPumpGradient section;
        ASSERT_TRUE(section.SetGradientTable(testsupport::GradientTableOf(
            {GradientEntry(0.0f, 0.0f), GradientEntry(10.0f, 50.0f)})));
        harness.Method().SetPumpGradient(section);
        page = new CMulDimSamplGradPage;
        harness.Show({page});
    }

    const CLumoraMultDimMethod& MultiDim() { return *harness.Method().GetMultiDimMethod(); }
    int MethodEntries() { return harness.Method().GetPumpGradient().GetGradientTable().GetCount(); }

    pagetest::PageHarness harness;
    simuser::SimulatedUser& user = harness.User();
    CMulDimSamplGradPage* page = nullptr;
};

TEST_F(SamplingPageTest, ANewPageHoldsZeroTimes) {
    const CMulDimSamplGradPage fresh;
    EXPECT_EQ(fresh.GetSamplingSaltDivertTime(), 0.0f);
    EXPECT_EQ(fresh.GetSamplingDelayTime(), 0.0f);
}

TEST_F(SamplingPageTest, LoadShowsTheGradientAndBothTimes) {
    Show(1.5f, 12.25f);
    EXPECT_EQ(harness.View().GetActivePage()->GetCaption(), "1D Sampling Gradient");
    EXPECT_EQ(user.RowCount(kList), 2);
    EXPECT_EQ(user.Cell(kList, 1, 0), "10.00");
    EXPECT_EQ(user.Text("Time (mins)"), "0.00");
    EXPECT_EQ(user.Text(kSaltDivert), "1.50");
    EXPECT_EQ(user.Text(kDelay), "12.25");
    EXPECT_TRUE(user.Exists("ADD"));
    EXPECT_TRUE(user.Exists("DELETE"));
    EXPECT_TRUE(user.Exists("CLEAR"));

    // Showing the page again takes the method's times afresh.
    CLumoraM48Method method = harness.Method();
    method.GetMultiDimMethod()->SetSamplingDelayTime(3.0f);
    harness.Data().SetMethod(method);
    harness.Load();
    EXPECT_EQ(user.Text(kDelay), "3.00");
    EXPECT_EQ(user.Text(kSaltDivert), "1.50");
}

TEST_F(SamplingPageTest, OnlyAChangeSetsTheModifiedFlag) {
    Show(1.0f, 2.0f);
    user.Type(kSaltDivert, "1"); // the same value, typed again
    user.Leave(kSaltDivert);
    ASSERT_TRUE(harness.Store());
    EXPECT_FALSE(page->IsModified());
    EXPECT_FALSE(harness.Document().IsModified());

    user.Type(kDelay, "4.5");
    user.Leave(kDelay);
    ASSERT_TRUE(harness.Store());
    EXPECT_TRUE(page->IsModified());
    EXPECT_TRUE(harness.Document().IsModified());
    EXPECT_FLOAT_EQ(MultiDim().GetSamplingDelayTime(), 4.5f);
    EXPECT_FLOAT_EQ(MultiDim().GetSamplingSaltDivertTime(), 1.0f);
    EXPECT_EQ(MethodEntries(), 2);
}

TEST_F(SamplingPageTest, TheTableAndTheTimesAreStoredTogether) {
    Show(0.0f, 0.0f);
    user.Type(kSaltDivert, "0.75");
    user.Type("Time (mins)", "5");
    user.Type("B%", "20");
    user.Click("ADD");
    ASSERT_EQ(user.RowCount(kList), 3);
    EXPECT_EQ(MultiDim().GetSamplingSaltDivertTime(), 0.0f); // until stored

    ASSERT_TRUE(harness.Store());
    EXPECT_EQ(MethodEntries(), 3);
    EXPECT_FLOAT_EQ(MultiDim().GetSamplingSaltDivertTime(), 0.75f);
    EXPECT_EQ(MultiDim().GetSamplingDelayTime(), 0.0f);
}

struct Typed {
    const char* name;
    const char* field;
    const char* text;
    const char* shown;   // after leaving, when accepted
    const char* message; // the refusal, when refused
    float stored;        // what the method then holds
};

void PrintTo(const Typed& typed, std::ostream* os) {
    *os << typed.name;
}

class SamplingTimeTest : public SamplingPageTest, public ::testing::WithParamInterface<Typed> {};

// A refused time keeps the focus and the typed text, and stores nothing; an
// accepted one is rewritten with two decimals.
TEST_P(SamplingTimeTest, LeavingATimeChecksAndRewritesIt) {
    const Typed& typed = GetParam();
    Show(1.0f, 1.0f);
    user.Type(typed.field, typed.text);
    if (typed.message != nullptr) {
        user.ExpectBox(typed.message);
    }
    user.Leave(typed.field);
    if (typed.message != nullptr) {
        EXPECT_EQ(user.Boxes().size(), 1u);
        EXPECT_EQ(win::GetFocus(), user.Find(typed.field));
        EXPECT_EQ(user.Text(typed.field), typed.text);
        user.ExpectBox(typed.message);
        EXPECT_FALSE(harness.Store()); // leaving the page is refused too
    } else {
        EXPECT_EQ(user.Text(typed.field), typed.shown);
        EXPECT_TRUE(harness.Store());
    }
    EXPECT_FLOAT_EQ(MultiDim().GetSamplingSaltDivertTime(),
                    std::string(typed.field) == kSaltDivert ? typed.stored : 1.0f);
    EXPECT_FLOAT_EQ(MultiDim().GetSamplingDelayTime(),
                    std::string(typed.field) == kDelay ? typed.stored : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Times, SamplingTimeTest,
    ::testing::Values(Typed{"SaltDivertAtMaximum", kSaltDivert, "99.00", "99.00", nullptr, 99.0f},
                      Typed{"SaltDivertAboveMaximum", kSaltDivert, "99.5", nullptr, kRange, 1.0f},
                      Typed{"SaltDivertWhole", kSaltDivert, "7", "7.00", nullptr, 7.0f},
                      Typed{"SaltDivertRounded", kSaltDivert, "2.345", "2.35", nullptr, 2.35f},
                      Typed{"SaltDivertNotANumber", kSaltDivert, "soon", nullptr, "Enter a number.",
                            1.0f},
                      Typed{"DelayZero", kDelay, "0", "0.00", nullptr, 0.0f},
                      Typed{"DelayBelowMinimum", kDelay, "-0.01", nullptr, kRange, 1.0f},
                      Typed{"DelayAboveMaximum", kDelay, "99.01", nullptr, kRange, 1.0f},
                      Typed{"DelayEmpty", kDelay, "", nullptr, "Enter a number.", 1.0f}),
    [](const ::testing::TestParamInfo<Typed>& param) { return std::string(param.param.name); });

// A method may hold a time the page does not accept (the method library
// takes any number): it shows, and until it is put right each read of the
// form stops at it with one message, leaving the focus there: no entry is
// added or deleted, the table is not cleared and the page stores nothing.
struct FormRead {
    const char* name;
    std::function<void(simuser::SimulatedUser&, pagetest::PageHarness&)> act;
};

void PrintTo(const FormRead& read, std::ostream* os) {
    *os << read.name;
}

class StoredTimeOutOfRangeTest : public SamplingPageTest,
                                 public ::testing::WithParamInterface<FormRead> {};

TEST_P(StoredTimeOutOfRangeTest, EveryReadOfTheFormStopsAtIt) {
    Show(1.0f, 150.0f);
    EXPECT_EQ(user.Text(kDelay), "150.00");
    user.ExpectBox(kRange);
    GetParam().act(user, harness);
    EXPECT_EQ(user.Boxes().size(), 1u);
    EXPECT_EQ(win::GetFocus(), user.Find(kDelay));
    EXPECT_EQ(user.RowCount(kList), 2);
    EXPECT_FLOAT_EQ(MultiDim().GetSamplingDelayTime(), 150.0f);
    EXPECT_EQ(MethodEntries(), 2);
    EXPECT_FALSE(harness.Document().IsModified());

    // Put right, the same person goes on.
    user.Type(kDelay, "15");
    user.Type("Time (mins)", "5");
    user.Click("ADD");
    EXPECT_EQ(user.RowCount(kList), 3);
    ASSERT_TRUE(harness.Store());
    EXPECT_FLOAT_EQ(MultiDim().GetSamplingDelayTime(), 15.0f);
    EXPECT_EQ(MethodEntries(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Reads, StoredTimeOutOfRangeTest,
    ::testing::Values(FormRead{"Add",
                               [](simuser::SimulatedUser& u, pagetest::PageHarness&) {
                                   u.Type("Time (mins)", "5");
                                   u.Click("ADD");
                               }},
                      FormRead{"Delete",
                               [](simuser::SimulatedUser& u, pagetest::PageHarness&) {
                                   u.SelectRow(kList, 1);
                                   u.Click("DELETE");
                               }},
                      FormRead{"Clear", [](simuser::SimulatedUser& u,
                                           pagetest::PageHarness&) { u.Click("CLEAR"); }},
                      // The focus the failed check takes from B% starts no second read.
                      FormRead{"StoreWithTheFocusOnB",
                               [](simuser::SimulatedUser& u, pagetest::PageHarness& h) {
                                   u.Type("B%", "30");
                                   EXPECT_FALSE(h.Store());
                               }},
                      FormRead{"LeavingB",
                               [](simuser::SimulatedUser& u, pagetest::PageHarness&) {
                                   u.Type("B%", "30");
                                   u.Leave("B%");
                               }}),
    [](const ::testing::TestParamInfo<FormRead>& param) { return std::string(param.param.name); });

// A gradient field that does not read stops the store with its own message;
// the times, read before it, do not reach the method either.
TEST_F(SamplingPageTest, AGradientFieldThatDoesNotReadStoresNoTime) {
    Show(1.0f, 2.0f);
    user.Type("Curve", "");
    user.Type(kSaltDivert, "3");
    user.ExpectBox("Enter a whole number.");
    EXPECT_FALSE(harness.Store());
    EXPECT_EQ(user.Boxes().size(), 1u);
    EXPECT_EQ(win::GetFocus(), user.Find("Curve"));
    EXPECT_FLOAT_EQ(MultiDim().GetSamplingSaltDivertTime(), 1.0f);
    EXPECT_FALSE(harness.Document().IsModified());

    user.ExpectBox("Enter a whole number."); // ADD stops at the same field
    user.Click("ADD");
    EXPECT_EQ(user.RowCount(kList), 2);
}

} // namespace
