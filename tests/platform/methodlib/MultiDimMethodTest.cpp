/*
 * Exercises CLumoraMultDimMethod and its parts: the second-dimension tables, the per-step values
 * that refer to them by number, the info lines, the note and the pump initial conditions. Tables
 * are numbered from 1, while step places run from 0 to 49. The tests push counts and indexes to
 * their limits and check that refused calls report failure and leave stored data as it was.
 */
#include "MethodFixtures.h"

#include "platform/methodlib/CLumoraMultDimMethod.h"

#include "tests/support/GradientEntries.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

namespace {

using testsupport::GradientEntry;

// Makes tables that can be told apart by their entry count, which is how the tests below recognise
// a table after it has moved or been refused.
CGradientTable TableOf(int entries) {
    CGradientTable table;
    for (int i = 0; i < entries; ++i) {
        table.AddTableEntry(GradientEntry(static_cast<float>(i), 0.0f, 1.0f));
    }
    return table;
}

TEST(MultiDimMethodTest, DefaultsHoldOneStepAndOneSecondDimensionTable) {
    const CLumoraMultDimMethod md(LumoraM41MDMethodTypes::MD_COMPREHENSIVE_SAMPLING);
    EXPECT_EQ(md.GetMDMethodType(), LumoraM41MDMethodTypes::MD_COMPREHENSIVE_SAMPLING);
    EXPECT_EQ(md.GetFirstDimGradient().GetCount(), 1);
    EXPECT_EQ(md.GetNumSecDimGradients(), 1);
    EXPECT_EQ(md.GetRPIdentifier(0), 1);
    // Place 49 is the last of the fifty, so both ends start out referring to table 1.
    EXPECT_EQ(md.GetRPIdentifier(49), 1);
    EXPECT_EQ(md.GetFirstDimFlowCurve(), CLumoraMultDimMethod::s_nFlowCurveStep);
    std::string error;
    EXPECT_TRUE(md.Validate(error)) << error;
}

TEST(MultiDimMethodTest, SecondDimensionTablesRangeFromOneToTwenty) {
    CLumoraMultDimMethod md;
    // The return value is the new table count. One table exists from the start, so the first call
    // gives 2.
    for (int n = 2; n <= 20; ++n) {
        EXPECT_EQ(md.AddSecDimGradient(), n);
    }
    EXPECT_EQ(md.AddSecDimGradient(), -1);
    EXPECT_EQ(md.GetNumSecDimGradients(), 20);

    EXPECT_EQ(md.DeleteSecDimGradient(0), -1);
    EXPECT_EQ(md.DeleteSecDimGradient(21), -1);
    // Deleting number 1 works each time because the remaining tables move down to fill the gap.
    for (int left = 19; left >= 1; --left) {
        EXPECT_EQ(md.DeleteSecDimGradient(1), left);
    }
    EXPECT_EQ(md.DeleteSecDimGradient(1), -1); // the last table stays
    EXPECT_EQ(md.GetNumSecDimGradients(), 1);
}

TEST(MultiDimMethodTest, DeletingATableRenumbersTablesAndReferences) {
    CLumoraMultDimMethod md;
    md.SetSecDimGradient(TableOf(1), 1);
    md.AddSecDimGradient(TableOf(2));
    md.AddSecDimGradient(TableOf(3));
    // The references cover a table below the deleted one, the deleted table itself, one above it,
    // and 0, which matches no table number and has to survive the renumbering.
    md.SetRPIdentifier(0, 1);
    md.SetRPIdentifier(1, 2);
    md.SetRPIdentifier(2, 3);
    md.SetRPIdentifier(3, 0);

    EXPECT_EQ(md.DeleteSecDimGradient(2), 2);
    CGradientTable second;
    ASSERT_TRUE(md.GetSecDimGradient(2, second));
    EXPECT_EQ(second.GetCount(), 3); // the former third table
    EXPECT_EQ(md.GetRPIdentifier(0), 1);
    EXPECT_EQ(md.GetRPIdentifier(1), 1); // referred to the deleted table
    EXPECT_EQ(md.GetRPIdentifier(2), 2); // follows its table down
    EXPECT_EQ(md.GetRPIdentifier(3), 0);
}

TEST(MultiDimMethodTest, TableAccessChecksNumbersAndSizes) {
    CLumoraMultDimMethod md;
    // Starts with four entries, so a failed read that cleared or overwrote its output would be
    // noticed.
    CGradientTable untouched = TableOf(4);
    const CGradientTable before = untouched;
    EXPECT_FALSE(md.GetSecDimGradient(0, untouched));
    EXPECT_FALSE(md.GetSecDimGradient(2, untouched));
    EXPECT_EQ(untouched, before);

    EXPECT_TRUE(md.SetSecDimGradient(TableOf(15), 1));
    // A second-dimension table holds at most 15 entries, a first-dimension table at most 50.
    // Setting table 2 fails as well, because setting replaces an existing table and does not add
    // one.
    EXPECT_FALSE(md.SetSecDimGradient(TableOf(16), 1));
    EXPECT_FALSE(md.SetSecDimGradient(TableOf(2), 2));
    EXPECT_EQ(md.AddSecDimGradient(TableOf(16)), -1);
    CGradientTable stored;
    ASSERT_TRUE(md.GetSecDimGradient(1, stored));
    EXPECT_EQ(stored.GetCount(), 15);

    EXPECT_TRUE(md.SetFirstDimGradient(TableOf(50)));
    EXPECT_FALSE(md.SetFirstDimGradient(TableOf(51)));
    EXPECT_EQ(md.GetFirstDimGradient().GetCount(), 50);
}

TEST(MultiDimMethodTest, StepPlacesAreCheckedAndCopiedWhole) {
    CLumoraMultDimMethod md;
    EXPECT_TRUE(md.SetSaltDivertTime(49, 2.5f));
    EXPECT_FALSE(md.SetSaltDivertTime(50, 1.0f));
    EXPECT_FALSE(md.SetSaltDivertTime(-1, 1.0f));
    EXPECT_FALSE(md.SetSaltDivertTime(0, std::numeric_limits<float>::quiet_NaN()));
    // Reading outside the fifty places gives zero instead of failing.
    EXPECT_EQ(md.GetSaltDivertTime(50), 0.0f);

    EXPECT_TRUE(md.SetRPIdentifier(0, 0));
    EXPECT_FALSE(md.SetRPIdentifier(0, 2)); // only one table
    EXPECT_FALSE(md.SetRPIdentifier(50, 1));
    EXPECT_EQ(md.GetRPIdentifier(-1), 0);

    CLumoraMultDimMethod::SaltDivertTimes times{};
    md.GetDivertValveDelay(times);
    EXPECT_EQ(times[49], 2.5f);
    // The array starts as zeros, so the 1 found at place 1 must come from the copy; the 0 at place
    // 0 would not prove that alone.
    CLumoraMultDimMethod::RPIdentifiers ids{};
    md.GetRevPhaseIndex(ids);
    EXPECT_EQ(ids[0], 0);
    EXPECT_EQ(ids[1], 1);
}

TEST(MultiDimMethodTest, InfoLinesHaveFiftyPlaces) {
    CMDInfo info;
    EXPECT_TRUE(info.InsertInfoEntry("step one", 0));
    EXPECT_TRUE(info.InsertInfoEntry("step fifty", 49));
    EXPECT_FALSE(info.InsertInfoEntry("none", 50));
    EXPECT_FALSE(info.InsertInfoEntry(std::string(1025, 'x'), 1));
    EXPECT_EQ(info.GetInfoEntry(49), "step fifty");
    info.GetInfoEntry(1) = "edited";
    EXPECT_EQ(std::as_const(info).GetInfoEntry(1), "edited");

    const CMDInfo before = info;
    // The non-const accessor must return a reference even for a bad index. What is written there
    // stays out of comparisons and is gone by the next call.
    info.GetInfoEntry(77) = "scratch"; // belongs to no place
    EXPECT_EQ(info, before);
    EXPECT_EQ(info.GetInfoEntry(77), "");
}

TEST(MultiDimMethodTest, NoteLengthDoesNotCountSoftBreaks) {
    CLumoraMultDimMethod md;
    // The soft break is the sequence \r\r\n. 500 + 524 characters make exactly 1024 without its
    // three bytes, so one more "c" goes over the limit.
    std::string wrapped = std::string(500, 'a') + "\r\r\n" + std::string(524, 'b');
    EXPECT_EQ(CLumoraMultDimMethod::NoteLength(wrapped), 1024u);
    EXPECT_TRUE(md.SetNote(wrapped));
    EXPECT_FALSE(md.SetNote(wrapped + "c"));
    // A lone lead byte is incomplete UTF-8 and is refused despite its short length; the earlier
    // note stays.
    EXPECT_FALSE(md.SetNote(std::string("\xC3", 1)));
    EXPECT_EQ(md.GetNote(), wrapped);
    // Characters, not bytes: 1024 two-byte characters fit.
    std::string wide;
    for (int i = 0; i < 1024; ++i) {
        wide += "µ";
    }
    EXPECT_TRUE(md.SetNote(wide));
}

TEST(SecDimPumpInitConsTest, ConstructedFromTheMethodAndCompared) {
    CLumoraMultDimMethod md;
    CSecDimPumpInitCons conditions;
    conditions.SetSolventNameE("E water");
    conditions.SetHighPressureLimit(4500);
    md.SetSecDimPumpInitCons(conditions);
    // The constructor takes the conditions out of the method, so the copy must equal what was set
    // and differ from the defaults in solvent name and pressure limit.
    const CSecDimPumpInitCons copy(md);
    EXPECT_TRUE(copy == conditions);
    EXPECT_FALSE(copy == CSecDimPumpInitCons());
    EXPECT_TRUE(copy != CSecDimPumpInitCons());
}

} // namespace
