/*
 * Checks how a record's comma-separated texts and a BedLayout are turned into each other, all in
 * memory: no test here adds or writes a record. LayoutFromRecord goes from the column and login
 * texts to the layout and RecordFromLayout goes the other way; both answer 0 when the column count
 * does not fit. A test sets one side, runs the conversion and reads the other, while
 * SetDefaultLayout fills both sides by itself.
 */
#include "plugin/bedlayout/CBedRecordSet.h"

#include "tests/plugin/bedlayout/BedLayoutTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using bedlayouttest::MakeLayout;

TEST(BedRecordConversionTest, TheDefaultLayoutHasFourColumnsOfTheStandardPlate) {
    CBedRecordSet record;
    record.SetDefaultLayout();
    EXPECT_EQ(record.GetLayoutName(), "Four Position 96 Well 700uL Plate");
    // The default text has no comma at its end, while RecordFromLayout ends its text with one, as
    // in "1,2," further down, so the two forms differ as strings.
    EXPECT_EQ(record.GetRowsInColumns(), "1,1,1,1");
    EXPECT_EQ(record.GetLayout(), MakeLayout("Four Position 96 Well 700uL Plate",
                                             {"96 Well 700uL Plate", "96 Well 700uL Plate",
                                              "96 Well 700uL Plate", "96 Well 700uL Plate"}));
}

TEST(BedRecordConversionTest, EachColumnBecomesOnePositionFromItsFirstFields) {
    struct Case {
        const char* columnText;
        const char* loginText;
        const char* plate;
        int login;
    };
    // Only the text before the first comma counts, and an empty first field is not skipped: ",A,"
    // gives a plate without a name, not "A". The login needs that field to be exactly "P", so "p",
    // "PP" and a P in second place, as in "0,P,", all give 0.
    const Case cases[] = {
        {"96 Well 700uL Plate,", "P,", "96 Well 700uL Plate", 1},
        {"48 Well 2mL Plate,24 Well 2mL Plate,", "p,", "48 Well 2mL Plate", 0},
        {"384 Well 80uL Plate", "P", "384 Well 80uL Plate", 1},
        {"A,", "P,0,", "A", 1},
        {"A,", "0,P,", "A", 0},
        {"A,", "PP,", "A", 0},
        {"A,", "", "A", 0},
        {",,", "P,", "", 1},
        {",A,", "0,", "", 0},
    };
    for (const Case& c : cases) {
        CBedRecordSet record;
        record.SetLayoutName("Bed");
        record.SetColumns(1);
        record.SetColumnText(1, c.columnText);
        record.SetPlateLoginText(1, c.loginText);
        EXPECT_EQ(record.LayoutFromRecord(), 1);
        EXPECT_EQ(record.GetLayout(), BedLayout("Bed", {BedColumn({BedPosDesc(c.plate, c.login)})}))
            << c.columnText << " / " << c.loginText;
    }
}

TEST(BedRecordConversionTest, AColumnCountOutsideOneToFourGivesALayoutWithoutColumns) {
    for (const std::int32_t columns : {0, 5, -3, std::numeric_limits<std::int32_t>::max(),
                                       std::numeric_limits<std::int32_t>::min()}) {
        CBedRecordSet record;
        // The record starts with a layout of four columns, so a refused count has to empty the
        // layout and not leave the earlier columns standing.
        record.SetDefaultLayout();
        record.SetColumns(columns);
        EXPECT_EQ(record.LayoutFromRecord(), 0) << columns;
        EXPECT_EQ(record.GetLayout(), BedLayout("Four Position 96 Well 700uL Plate", {}));
        // The record's own texts still name their positions.
        EXPECT_EQ(record.GetPositionName(1, 1), columns > 0 ? "96 Well 700uL Plate" : "");
    }
}

TEST(BedRecordConversionTest, RecordFromLayoutWritesEveryPositionOfUpToFourColumns) {
    CBedRecordSet record;
    BedLayout layout = MakeLayout("Two", {"A*", "B"});
    // GetColumn counts from 0 while the record's columns count from 1, so C joins B in the text of
    // column 2.
    layout.GetColumn(1)->AddPosition(BedPosDesc("C", 1));
    record.SetLayout(layout);
    EXPECT_EQ(record.RecordFromLayout(), 1);
    EXPECT_EQ(record.GetLayoutName(), "Two");
    EXPECT_EQ(record.GetColumns(), 2);
    EXPECT_EQ(record.GetRowsInColumns(), "1,2,");
    EXPECT_EQ(record.GetColumnText(1), "A,");
    EXPECT_EQ(record.GetColumnText(2), "B,C,");
    EXPECT_EQ(record.GetColumnText(3), "");
    EXPECT_EQ(record.GetColumnText(4), "");
    EXPECT_EQ(record.GetPlateLoginText(1), "P,");
    EXPECT_EQ(record.GetPlateLoginText(2), "0,P,");
    EXPECT_FALSE(record.IsRecordEditable()); // column 2 holds two positions

    // More than four columns: the first four are kept, counted as four.
    record.SetLayout(MakeLayout("Five", {"A", "B", "C", "D*", "E"}));
    // The 0 tells that E was dropped, yet the record is filled, so the way back answers 1 and
    // gives A to D.
    EXPECT_EQ(record.RecordFromLayout(), 0);
    EXPECT_EQ(record.GetColumns(), 4);
    EXPECT_EQ(record.GetColumnText(4), "D,");
    EXPECT_EQ(record.GetPlateLoginText(4), "P,");
    EXPECT_EQ(record.LayoutFromRecord(), 1);
    EXPECT_EQ(record.GetLayout(), MakeLayout("Five", {"A", "B", "C", "D*"}));
}

TEST(BedRecordConversionTest, PositionNamesExistOnlyInRowOneOfTheRecordsColumns) {
    CBedRecordSet record;
    record.SetLayout(MakeLayout("Two", {"A", "B"}));
    record.RecordFromLayout();
    // Text beyond the column count must not show: with two columns, position (3, 1) stays empty
    // although column 3 has text.
    record.SetColumnText(3, "Left over,");
    struct Case {
        int column;
        int row;
        const char* expected;
    };
    const Case cases[] = {{1, 1, "A"}, {2, 1, "B"}, {3, 1, ""},
                          {0, 1, ""},  {1, 2, ""},  {-1, 0, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(record.GetPositionName(c.column, c.row), c.expected) << c.column << "," << c.row;
    }
    // Column 5 is within a count of 9, so comparing with the count alone would let it through; the
    // lookup also needs the limit of four columns.
    record.SetColumns(9);
    EXPECT_EQ(record.GetPositionName(5, 1), "");
}

} // namespace
