/*
 * Builds small layout databases in memory and checks how names are looked up and what a clean-up
 * leaves. Lookup returns a position or -1, with or without regard to case. CleanUp changes the
 * database in place and returns the number of layouts that remain, so the tests compare both that
 * count and the surviving contents.
 */
#include "plugin/bedlayout/BedLayoutDB.h"

#include "tests/plugin/bedlayout/BedLayoutTestSupport.h"

#include <gtest/gtest.h>

namespace {

using bedlayouttest::MakeLayout;

BedLayoutDB MakeDatabase(const std::vector<std::string>& names) {
    BedLayoutDB db;
    for (const std::string& name : names) {
        db.AddLayout(MakeLayout(name, {"96 Well 700uL Plate"}));
    }
    return db;
}

std::vector<std::string> Names(const BedLayoutDB& db) {
    std::vector<std::string> names;
    for (const BedLayout& layout : db.GetLayouts()) {
        names.push_back(layout.GetName());
    }
    return names;
}

TEST(BedLayoutDBTest, FindLayoutFromAStartWithOrWithoutCase) {
    const BedLayoutDB db = MakeDatabase({"Alpha", "beta", "Beta", "Gamma"});
    struct Case {
        const char* name;
        bool ignoreCase;
        int start;
        int expected;
    };
    // The search does not wrap: "beta" from 2 misses the one at 1. A negative start counts as 0.
    const Case cases[] = {
        {"Beta", false, 0, 2},  {"Beta", true, 0, 1},   {"BETA", true, 2, 2},
        {"beta", false, 2, -1}, {"Alpha", false, 4, 0}, // past the end: from 0
        {"Alpha", true, -3, 0}, {"Delta", true, 0, -1}, {"", false, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db.FindLayout(c.name, c.ignoreCase, c.start), c.expected)
            << c.name << " ignoreCase=" << c.ignoreCase << " start=" << c.start;
    }
}

TEST(BedLayoutDBTest, CleanUpRemovesWhatCannotBeStored) {
    BedLayoutDB db;
    BedLayout mixed = MakeLayout("Mixed", {"", "48 Well 2mL Plate", "", "No Plate Present"});
    // Adds an empty position to a column that is kept, which must vanish without taking the column
    // along.
    mixed.GetColumn(1)->AddPosition(BedPosDesc("", 0));
    db.AddLayout(mixed);
    db.AddLayout(MakeLayout("", {"96 Well 700uL Plate"}));
    db.AddLayout(MakeLayout("All Empty", {"", ""}));
    db.AddLayout(MakeLayout("No Columns", {}));
    for (const char* unusable : {"../Escape", "a/b", " Padded", "Padded ", ".hidden"}) {
        db.AddLayout(MakeLayout(unusable, {"96 Well 700uL Plate"}));
    }

    EXPECT_EQ(db.CleanUp(true), 1);
    ASSERT_EQ(db.GetLayoutCount(), 1);
    EXPECT_EQ(*db.GetLayout(0), MakeLayout("Mixed", {"48 Well 2mL Plate", "No Plate Present"}));
}

TEST(BedLayoutDBTest, CleanUpKeepsTheFirstOfEqualNames) {
    BedLayoutDB db = MakeDatabase({"Bed A", "Bed B", "BED a", "Bed B", "bed b"});
    // A second column sets the first layout apart from "BED a", so the comparison below shows
    // which of them survived.
    db.GetLayout(0)->AddColumn(BedColumn({BedPosDesc("24 Well 2mL Plate", 1)}));
    const BedLayout first = *db.GetLayout(0);

    BedLayoutDB exact = db;
    // Only the second "Bed B" is an exact repeat, so five become four; ignoring case leaves two.
    EXPECT_EQ(exact.CleanUp(false), 4);
    EXPECT_EQ(Names(exact), (std::vector<std::string>{"Bed A", "Bed B", "BED a", "bed b"}));

    EXPECT_EQ(db.CleanUp(true), 2);
    EXPECT_EQ(Names(db), (std::vector<std::string>{"Bed A", "Bed B"}));
    EXPECT_EQ(*db.GetLayout(0), first);

    // The last layout is never taken for a duplicate of itself.
    BedLayoutDB distinct = MakeDatabase({"One", "Two"});
    EXPECT_EQ(distinct.CleanUp(true), 2);
}

} // namespace
