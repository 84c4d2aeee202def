/*
 * Checks how CM41PlateControl reads, writes and lists plate files, and how WriteStandardPlates
 * fills an empty or partly filled store. Plates live as one text file each, next to an index that
 * numbers their names; the tests write these files directly and compare bytes afterwards. The
 * sample text gives key number n the value n, so a field read from the wrong key shows up as a
 * wrong number. Reads and writes answer 1 for success and 0 for failure.
 */
#include "plugin/bedlayout/CM41PlateControl.h"

#include "plugin/bedlayout/StandardPlates.h"
#include "tests/plugin/bedlayout/PlateTestSupport.h"

#include <gtest/gtest.h>

namespace {

using bedlayouttest::PlateText;

class PlateControlTest : public bedlayouttest::PlateStoreTest {};

TEST_F(PlateControlTest, EveryFieldReadsFromItsKey) {
    WritePlateText("Full", PlateText());
    CM41PlateControl plate;
    ASSERT_EQ(plate.ReadPlate("Full"), 1);
    EXPECT_EQ(plate.GetPlateName(), "Full");
    // The getters must stand in the key order of PlateText, because the loop below expects place i
    // to hold i + 1: Z Dimension, the sixteenth key, has to read 16. A new key needs a new line
    // here and a higher loop bound.
    const double read[] = {plate.GetRows(),
                           plate.GetColumns(),
                           plate.GetXYPriority(),
                           plate.GetVialDepth(),
                           plate.GetVialDiameter(),
                           plate.GetVialSpacingRows(),
                           plate.GetVialSpacingColumns(),
                           plate.GetTopLeftVialXOffset(),
                           plate.GetTopLeftVialYOffset(),
                           plate.GetGridRefSeqDiscontinuous(),
                           plate.GetGridRefSeqContinuous(),
                           plate.GetHorizontalReference(),
                           plate.GetVerticalReference(),
                           plate.GetXDimension(),
                           plate.GetYDimension(),
                           plate.GetZDimension(),
                           plate.GetColumnOffsetOddEven(),
                           plate.GetColumnOffset(),
                           plate.GetRowOffsetOddEven(),
                           plate.GetRowOffset(),
                           plate.GetOrigin()};
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(read[i], i + 1) << "key " << i + 1;
    }
}

TEST_F(PlateControlTest, ZDimensionAndOriginMayBeMissingTheOtherKeysMayNot) {
    struct Case {
        const char* without;
        int answer;
    };
    const Case cases[] = {
        {"Z Dimension", 1}, {"Origin", 1},      {"Row Offset", 0},
        {"Rows", 0},        {"Y Dimension", 0}, {"Column Offset Odd Even", 0},
    };
    for (const Case& c : cases) {
        // The same file is overwritten in each round, so a case differs from the others in its
        // missing key alone.
        WritePlateText("Plate", PlateText(c.without));
        CM41PlateControl plate;
        EXPECT_EQ(plate.ReadPlate("Plate"), c.answer) << c.without;
        // The name is taken over even when the read fails.
        EXPECT_EQ(plate.GetPlateName(), "Plate") << c.without;
    }

    // A failed read keeps what it read before the gap, and reads no offset
    // after a missing required key.
    WritePlateText("Plate", PlateText("Vial Depth"));
    // With Vial Depth missing, fields 1 to 3 are read and the rest of the required run is skipped.
    // Had reading gone on, the diameter would be 5 and the row offset 20. Z Dimension and Origin
    // are optional and are read apart from that run.
    CM41PlateControl plate;
    EXPECT_EQ(plate.ReadPlate("Plate"), 0);
    EXPECT_EQ(plate.GetXYPriority(), 3);
    EXPECT_EQ(plate.GetVialDepth(), 660);   // fresh value
    EXPECT_EQ(plate.GetVialDiameter(), 90); // not read past the gap
    EXPECT_EQ(plate.GetZDimension(), 16);   // read all the same
    EXPECT_EQ(plate.GetRowOffset(), 0);
    EXPECT_EQ(plate.GetOrigin(), 21);
}

TEST_F(PlateControlTest, AWrittenPlateReadsBackExactlyWithOriginZero) {
    WritePlateText("Odd", PlateText());
    CM41PlateControl plate;
    ASSERT_EQ(plate.ReadPlate("Odd"), 1);
    EXPECT_EQ(plate.GetOrigin(), 21);
    // One third and -0.1 have no exact short decimal form, so they come back equal only if the
    // file carries enough digits for a double.
    plate.SetVialDepth(1.0 / 3.0);
    plate.SetTopLeftVialXOffset(-0.1);
    ASSERT_EQ(plate.WritePlate(), 1);

    CM41PlateControl reread;
    ASSERT_EQ(reread.ReadPlate("Odd"), 1);
    // Writing stores Origin as 0 but leaves the 21 in the object that was written. The copy
    // therefore gets 21 back before the two are compared as a whole.
    EXPECT_EQ(reread.GetOrigin(), 0);
    reread.SetOrigin(21);
    EXPECT_EQ(reread, plate);
}

TEST_F(PlateControlTest, OnlyANewPlateRaisesTheIndexTotal) {
    CM41PlateControl plate;
    plate.SetPlateName("A");
    ASSERT_EQ(plate.WritePlate(), 1);
    // A second write under the same name replaces the file and must not add an entry.
    ASSERT_EQ(plate.WritePlate(), 1);
    plate.SetPlateName("B");
    ASSERT_EQ(plate.WritePlate(), 1);
    EXPECT_EQ(plate.GetPlateCount(), 2);
    EXPECT_EQ(PlateIndexText(), "[Current Plates]\nTotal=2\n1=A\n2=B\n");

    // Listed without a file: written, not listed twice. A file without an
    // entry: listed.
    std::filesystem::remove(PlateFile("A"));
    WritePlateText("C", PlateText());
    plate.SetPlateName("A");
    // 'A' still has its entry 1, so just the file comes back. 'C' has a file but no entry, so it
    // is appended as number 3.
    ASSERT_EQ(plate.WritePlate(), 1);
    plate.SetPlateName("C");
    ASSERT_EQ(plate.WritePlate(), 1);
    EXPECT_EQ(PlateIndexText(), "[Current Plates]\nTotal=3\n1=A\n2=B\n3=C\n");
}

TEST_F(PlateControlTest, BadNamesAndFilesReachNothingAndReadAsFailures) {
    const char binaryBytes[] = "[Parameters]\nRows=8\0\xff\n";
    // Built with an explicit length to keep the embedded NUL; the 1 taken off is the literal's
    // terminator.
    const std::string kBinary(binaryBytes, sizeof binaryBytes - 1);
    const std::string victim = PlateText();
    testsupport::WriteBytes(root.Path() / "escape.plt", victim);
    WritePlateIndex("[Current Plates]\nTotal=1\n1=Kept\n");
    // Names that would lead out of the plate directory, an empty name, blanks at either end, a
    // leading dot and an overlong name. The absolute path matters because std::filesystem, when
    // joining a directory to an absolute path, yields the absolute path alone.
    for (const std::string& name :
         std::vector<std::string>{"../escape", "/tmp/escape", "a/b", "", " Padded", "Padded ",
                                  ".hidden", std::string(300, 'x')}) {
        CM41PlateControl plate;
        EXPECT_EQ(plate.ReadPlate(name), 0) << name;
        plate.SetPlateName(name);
        // Reading and writing must both refuse the name; the checks after the loop show that
        // neither the outside file nor the index changed.
        EXPECT_EQ(plate.WritePlate(), 0) << name;
    }
    EXPECT_EQ(testsupport::ReadBytes(root.Path() / "escape.plt"), victim);
    EXPECT_EQ(PlateIndexText(), "[Current Plates]\nTotal=1\n1=Kept\n");

    const std::pair<const char*, std::string> damaged[] = {
        {"Words", "[Parameters]\nRows=eight\n"},
        {"Infinite", "[Parameters]\nRows=inf\n"},
        {"Binary", kBinary},
        {"Empty", ""},
    };
    for (const auto& [name, text] : damaged) {
        WritePlateText(name, text);
        CM41PlateControl plate;
        EXPECT_EQ(plate.ReadPlate(name), 0) << name;
        // Words and 'inf' are not accepted as numbers, although standard parsers do read 'inf'.
        // Rows then keeps the 8 of a fresh object.
        EXPECT_EQ(plate.GetRows(), 8) << name;
    }
    // A file that is not text is refused for writing and left as it was.
    CM41PlateControl plate;
    plate.SetPlateName("Binary");
    EXPECT_EQ(plate.WritePlate(), 0);
    EXPECT_EQ(testsupport::ReadBytes(PlateFile("Binary")), kBinary);
}

TEST_F(PlateControlTest, TheStandardPlatesAreWrittenInTableOrder) {
    CM41PlateControl plate;
    ASSERT_EQ(WriteStandardPlates(plate), 1);
    // The numbering follows the table, not the alphabet or the plate size.
    EXPECT_EQ(PlateIndexText(), "[Current Plates]\nTotal=10\n"
                                "1=96 Well 700uL Plate\n"
                                "2=96 Well 350uL Plate\n"
                                "3=96 Well 1mL Plate\n"
                                "4=96 Well 2mL Plate\n"
                                "5=48 Well 2mL Plate\n"
                                "6=24 Well 1500uL Plate\n"
                                "7=48 Well 500uL Plate\n"
                                "8=24 Well 2mL Plate\n"
                                "9=96 Well 300uL Plate\n"
                                "10=384 Well 80uL Plate\n");
    // Fixes the exact file form: key order, spelling, line ends, and whole numbers without a
    // decimal point.
    EXPECT_EQ(testsupport::ReadBytes(PlateFile("96 Well 700uL Plate")),
              "[Parameters]\n"
              "Rows=8\nColumns=12\nXYPriority=0\nVial Depth=411\nVial Diameter=90\n"
              "Vial Spacing Rows=90\nVial Spacing Columns=90\n"
              "Top Left Vial XOffset=143\nTop Left Vial YOffset=113\n"
              "Grid Reference Sequential Discontinuous=0\n"
              "Grid Reference Sequential Continuous=0\n"
              "Horizontal Reference=1\nVertical Reference=1\n"
              "X Dimension=1265\nY Dimension=845\nZ Dimension=441\n"
              "Column Offset Odd Even=0\nColumn Offset=0\nRow Offset Odd Even=0\n"
              "Row Offset=0\nOrigin=0\n");

    CM41PlateControl read;
    ASSERT_EQ(read.ReadPlate("48 Well 500uL Plate"), 1);
    // Row and column spacing differ on this plate, so swapping the two would show here; on the
    // 700uL plate both are 90.
    EXPECT_EQ(read.GetVialSpacingRows(), 145);
    EXPECT_EQ(read.GetVialSpacingColumns(), 135);
    EXPECT_EQ(read.GetZDimension(), 287);
    // The same object is read into again, so the second plate must replace the values of the
    // first.
    ASSERT_EQ(read.ReadPlate("384 Well 80uL Plate"), 1);
    EXPECT_EQ(read.GetRows(), 16);
    EXPECT_EQ(read.GetColumns(), 24);
    EXPECT_EQ(read.GetTopLeftVialXOffset(), 121);
}

// A user's own version of a standard plate must outlive the filling of the store, even though its
// values differ from the table.
TEST_F(PlateControlTest, AStandardPlateFileAlreadyThereIsKeptAndListed) {
    const std::string changed = PlateText();
    WritePlateText("96 Well 1mL Plate", changed);
    WritePlateIndex("[Current Plates]\nTotal=1\n1=Mine\n");
    CM41PlateControl plate;
    ASSERT_EQ(WriteStandardPlates(plate), 1);
    EXPECT_EQ(testsupport::ReadBytes(PlateFile("96 Well 1mL Plate")), changed);
    // 1 plate of the user's own plus the 10 standard ones, the kept file included.
    EXPECT_EQ(plate.GetPlateCount(), 11);
    const std::string index = PlateIndexText();
    // New entries follow 'Mine', so table place 3 becomes number 4, kept file or not.
    EXPECT_NE(index.find("1=Mine\n2=96 Well 700uL Plate\n3=96 Well 350uL Plate\n"
                         "4=96 Well 1mL Plate\n"),
              std::string::npos)
        << index;
}

} // namespace
