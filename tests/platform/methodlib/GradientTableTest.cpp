/*
 * Checks that CGradientTable stays ordered by time while entries are added, replaced and deleted,
 * and that a single entry gives the right display texts. Time alone identifies an entry here, so
 * adding at a time already present overwrites that line. Operations that cannot be carried out
 * report -1 or false and must leave both the table and the caller's object as they were.
 */
#include "MethodFixtures.h"

#include "platform/methodlib/CGradientTable.h"

#include "tests/support/GradientEntries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using testsupport::GradientEntry;

// Reduces a table to its times, so that one comparison checks order and count together.
std::vector<float> Times(const CGradientTable& table) {
    std::vector<float> times;
    for (const CGradient& g : table.GetEntries()) {
        times.push_back(g.GetTime());
    }
    return times;
}

TEST(GradientTableTest, AddInsertsInTimeOrderAndReturnsIndex) {
    CGradientTable table;
    EXPECT_EQ(table.AddTableEntry(GradientEntry(0.0f, 0.0f, 1.0f)), 0);
    EXPECT_EQ(table.AddTableEntry(GradientEntry(10.0f, 50.0f, 1.0f)), 1);
    // Returned indexes hold only until the next insertion: 5.0 lands at 1 and moves 10.0 to 2,
    // then 2.5 takes 1 and moves both up again.
    EXPECT_EQ(table.AddTableEntry(GradientEntry(5.0f, 40.0f, 1.0f)), 1);
    EXPECT_EQ(table.AddTableEntry(GradientEntry(2.5f, 20.0f, 1.0f)), 1);
    EXPECT_EQ(table.AddTableEntry(GradientEntry(20.0f, 90.0f, 1.0f)), 4);
    EXPECT_EQ(Times(table), (std::vector<float>{0.0f, 2.5f, 5.0f, 10.0f, 20.0f}));
    EXPECT_TRUE(table.IsOrdered());
}

TEST(GradientTableTest, AddAtExistingTimeReplacesInPlace) {
    CGradientTable table;
    table.AddTableEntry(GradientEntry(0.0f, 0.0f, 1.0f));
    table.AddTableEntry(GradientEntry(5.0f, 40.0f, 1.0f));
    table.AddTableEntry(GradientEntry(9.0f, 60.0f, 1.0f));

    EXPECT_EQ(table.AddTableEntry(GradientEntry(5.0f, 70.0f, 2.0f)), 1);
    ASSERT_EQ(table.GetCount(), 3);
    CGradient entry;
    ASSERT_TRUE(table.GetTableEntry(1, entry));
    EXPECT_EQ(entry.GetB(), 70.0f);
    EXPECT_EQ(entry.GetFlow(), 2.0f);
    EXPECT_EQ(table.FindTableEntry(5.0f), 1);
    // A time only 0.01 away is a different entry.
    EXPECT_EQ(table.FindTableEntry(5.01f), -1);
}

TEST(GradientTableTest, RefusedOperationsReturnMinusOneAndChangeNothing) {
    CGradientTable table;
    CGradient untouched = GradientEntry(7.0f, 7.0f, 7.0f);
    const CGradient before = untouched;
    EXPECT_FALSE(table.GetTableEntry(0, untouched));
    EXPECT_EQ(untouched, before);
    EXPECT_EQ(table.DeleteTableEntry(0), -1);
    EXPECT_EQ(table.FindTableEntry(0.0f), -1);

    table.AddTableEntry(GradientEntry(0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(table.GetTableEntry(-1, untouched));
    EXPECT_FALSE(table.GetTableEntry(1, untouched));
    EXPECT_EQ(untouched, before);
    EXPECT_EQ(table.DeleteTableEntry(1), -1);
    EXPECT_EQ(table.DeleteTableEntry(-1), -1);

    // NaN compares false with every time, so it has no place in the order; infinity is refused as
    // well.
    EXPECT_EQ(table.AddTableEntry(GradientEntry(std::numeric_limits<float>::quiet_NaN(), 0, 1)),
              -1);
    EXPECT_EQ(table.AddTableEntry(GradientEntry(std::numeric_limits<float>::infinity(), 0, 1)), -1);
    EXPECT_EQ(table.GetCount(), 1);
}

TEST(GradientTableTest, DeleteMovesLaterEntriesUp) {
    CGradientTable table;
    for (float t : {0.0f, 1.0f, 2.0f, 3.0f}) {
        table.AddTableEntry(GradientEntry(t, t, 1.0f));
    }
    EXPECT_EQ(table.DeleteTableEntry(1), 1);
    EXPECT_EQ(Times(table), (std::vector<float>{0.0f, 2.0f, 3.0f}));
    table.DeleteAll();
    EXPECT_TRUE(table.IsEmpty());
}

TEST(GradientTableTest, SortAndEqualityCompareWholeTables) {
    CGradientTable a;
    CGradientTable b;
    a.AddTableEntry(GradientEntry(0.0f, 0.0f, 1.0f));
    b.AddTableEntry(GradientEntry(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(a == b);
    b.AddTableEntry(GradientEntry(1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(a != b);
    a = b;
    EXPECT_TRUE(a == b);
    // Adding has already put the entries in order, so sorting must leave them as they are.
    a.Sort();
    EXPECT_EQ(Times(a), (std::vector<float>{0.0f, 1.0f}));
}

TEST(GradientEntryTest, DisplayTexts) {
    CGradient g = GradientEntry(3.0f, 40.0f, 1.5f);
    g.SetC(12.34f);
    g.SetD(0.05f);
    g.SetCurve(11);
    EXPECT_EQ(g.GetTimeString(), "3.00");
    // A stays at 60.0 after C and D are set; taking B, C and D from 100 would give 47.6.
    EXPECT_EQ(g.GetAString(), "60.0");
    EXPECT_EQ(g.GetBString(), "40.0");
    EXPECT_EQ(g.GetCString(), "12.3");
    // The nearest float to 0.05 lies slightly above it, so one decimal gives 0.1.
    EXPECT_EQ(g.GetDString(), "0.1");
    EXPECT_EQ(g.GetFlowString(), "1.500");
    EXPECT_EQ(g.GetCurveString(), "11");
    g.SetTime(-1.0f);
    EXPECT_EQ(g.GetTimeString(), "Initial");
}

} // namespace
