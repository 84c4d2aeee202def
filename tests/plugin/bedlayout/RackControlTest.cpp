/*
 * Checks how the rack control steps through plates by index number, rebuilds the plate index from
 * the directory, and places the record set on the current bed. Plate numbers run from 1 to a count
 * held by the control, which must be read before a plate can be loaded. A failed load or selection
 * answers 0 and leaves the current plate or record where it was.
 */
#include "plugin/bedlayout/CM41RackControl.h"

#include "plugin/bedlayout/LayoutIndexFile.h"
#include "tests/plugin/bedlayout/PlateTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using bedlayouttest::MakeLayout;
using bedlayouttest::PlateText;
using bedlayouttest::SaveDatabase;

class RackControlTest : public bedlayouttest::PlateStoreTest {
protected:
    // Plates "P1" to "Pn" listed in that order, each with its number as rows.
    void WritePlates(int n) const {
        std::string index = "[Current Plates]\nTotal=" + std::to_string(n) + "\n";
        for (int i = 1; i <= n; ++i) {
            const std::string name = "P" + std::to_string(i);
            // PlateText without Rows still starts with the 13 characters of '[Parameters]' and its
            // line break. Cutting them off lets the header and a Rows line of this plate's own go
            // in front.
            WritePlateText(name, "[Parameters]\nRows=" + std::to_string(i) + "\n" +
                                     PlateText("Rows").substr(13));
            index += std::to_string(i) + "=" + name + "\n";
        }
        WritePlateIndex(index);
    }
};

TEST_F(RackControlTest, PlatesLoadByTheirIndexNumberAndWrapAround) {
    WritePlates(3);
    CM41RackControl rack;
    EXPECT_EQ(rack.LoadPlate(1), 0); // no plate count read yet
    EXPECT_EQ(rack.ReadPlateCount(), 1);
    EXPECT_EQ(rack.GetPlateCount(), 3);

    // With no plate chosen yet, the next one is number 1. From there, going back wraps to 3, and
    // going on from 3 wraps to 1.
    EXPECT_EQ(rack.NextPlate(), 1);
    EXPECT_EQ(rack.GetCurrentPlate(), 1);
    EXPECT_EQ(rack.PreviousPlate(), 1);
    EXPECT_EQ(rack.GetCurrentPlate(), 3);
    EXPECT_EQ(rack.GetPlateRecord().GetPlateName(), "P3");
    EXPECT_EQ(rack.GetPlateRecord().GetRows(), 3);
    EXPECT_EQ(rack.NextPlate(), 1);
    EXPECT_EQ(rack.GetCurrentPlate(), 1);
    EXPECT_EQ(rack.GetPlateRecord().GetRows(), 1);

    // Valid numbers are 1 to 3. The smallest int is included because arithmetic on it overflows
    // easily.
    for (const int outside : {0, -1, 4, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(rack.LoadPlate(outside), 0) << outside;
        EXPECT_EQ(rack.GetCurrentPlate(), 1);
    }
    // A plate file that cannot be read leaves the current plate.
    WritePlateText("P2", PlateText("Row Offset"));
    // 'P2' lacks a required key, so the step from 1 fails and does not skip ahead to 3.
    EXPECT_EQ(rack.NextPlate(), 0);
    EXPECT_EQ(rack.GetCurrentPlate(), 1);

    // Extreme numbers neither overflow nor load anything odd.
    rack.SetCurrentPlate(std::numeric_limits<int>::max());
    // SetCurrentPlate takes a number as it is, so stepping has to cope with one out of range.
    // Adding 1 to the largest int would overflow; the step goes to plate 1 instead, and stepping
    // back from the smallest goes to plate 3.
    EXPECT_EQ(rack.NextPlate(), 1);
    EXPECT_EQ(rack.GetCurrentPlate(), 1);
    rack.SetCurrentPlate(std::numeric_limits<int>::min());
    EXPECT_EQ(rack.PreviousPlate(), 1);
    EXPECT_EQ(rack.GetCurrentPlate(), 3);
}

TEST_F(RackControlTest, ADamagedPlateIndexCountsOnlyTheNamesItHolds) {
    WritePlates(2);
    WritePlateIndex("[Current Plates]\nTotal=2147483647\n2=P2\n7=P1\n");
    CM41RackControl rack;
    rack.ReadPlateCount();
    EXPECT_EQ(rack.GetPlateCount(), 2);
    // Plates are numbered by their place among the entries found, not by the number in the file:
    // 2=P2 is plate 1 and 7=P1 is plate 2, so 3 is out of range.
    EXPECT_EQ(rack.LoadPlate(1), 1);
    EXPECT_EQ(rack.GetPlateRecord().GetPlateName(), "P2");
    EXPECT_EQ(rack.LoadPlate(3), 0);

    WritePlateIndex("[Current Plates]\nTotal=-3\n1=P1\n");
    rack.ReadPlateCount();
    EXPECT_EQ(rack.GetPlateCount(), 0);
}

TEST_F(RackControlTest, RebuildingThePlateIndexFollowsTheListing) {
    WritePlateText("b", PlateText());
    WritePlateText("A", PlateText());
    WritePlateText(" Padded", PlateText());
    WritePlateText(".hidden", PlateText());
    testsupport::WriteBytes(PlateDir() / "Upper.PLT", PlateText());
    testsupport::WriteBytes(PlateDir() / "Other.txt", "");
    // 'Gone' and 'Old' have no file and must drop out, while the Note line, which is no entry,
    // must survive.
    WritePlateIndex("[Current Plates]\nTotal=3\n1=Gone\n2=b\n3=Old\nNote=kept\n");

    CM41RackControl rack;
    rack.RebuildPlateIndex();
    // 'A' comes first although 'b' was written and listed before it. A padded or hidden name, the
    // ending '.PLT' and other file types are left out.
    EXPECT_EQ(PlateIndexText(), "[Current Plates]\nTotal=2\n1=A\n2=b\nNote=kept\n");

    for (const char* name : {"b", "A", " Padded", ".hidden"}) {
        std::filesystem::remove(PlateFile(name));
    }
    std::filesystem::remove(PlateDir() / "Upper.PLT");
    rack.RebuildPlateIndex();
    // With no plates left the index remains, with a zero total and its Note line.
    EXPECT_EQ(PlateIndexText(), "[Current Plates]\nTotal=0\nNote=kept\n");
}

TEST_F(RackControlTest, TheCurrentBedPositionsTheRecordSet) {
    BedLayoutDB db;
    for (const char* name : {"One", "Two", "Three"}) {
        db.AddLayout(MakeLayout(name, {"96 Well 700uL Plate"}));
    }
    SaveDatabase(db, 0);

    CM41RackControl rack;
    EXPECT_EQ(rack.GetLayoutCount(), 3);
    EXPECT_EQ(rack.LoadCurrentBed(), 0); // none stored yet
    // Without a current bed the load stops before the plate count is read; after a successful load
    // below, the count is 4.
    EXPECT_EQ(rack.GetPlateCount(), 0);
    EXPECT_EQ(rack.GetRecordSet().GetCurrentIndex(), 0);

    ASSERT_EQ(rack.SetCurrentBed("Three"), 1);
    EXPECT_EQ(rack.GetCurrentBedName(), "Three");
    EXPECT_EQ(rack.LoadCurrentBed(), 1);
    // The cursor counts from 1, so the third layout is 3 and 0 means no record.
    EXPECT_EQ(rack.GetRecordSet().GetCurrentIndex(), 3);
    EXPECT_EQ(rack.GetRecordSet().GetLayoutName(), "Three");
    EXPECT_EQ(rack.GetPlateCount(), 4);

    ASSERT_EQ(WriteCurrentBed("three"), 1); // no layout of exactly that name
    CM41RackControl other;
    EXPECT_EQ(other.LoadCurrentBed(), 1);
    EXPECT_EQ(other.GetCurrentBedName(), "three");
    // Names match by exact case. For 'three' the load still succeeds and the cursor goes to the
    // first record, while the stored name is kept as written.
    EXPECT_EQ(other.GetRecordSet().GetCurrentIndex(), 1);
    std::string name;
    EXPECT_EQ(other.GetCurrentBed(name), 1);
    EXPECT_EQ(name, "three");

    EXPECT_EQ(other.SelectLayout(2), 1);
    EXPECT_EQ(other.GetRecordSet().GetLayoutName(), "Two");
    EXPECT_EQ(other.SelectLayout(4), 0);
    EXPECT_EQ(other.SelectLayout(0), 0);
    // Numbers 4 and 0 lie outside 1 to 3, and the refused selections leave the cursor on 'Two'.
    EXPECT_EQ(other.GetRecordSet().GetCurrentIndex(), 2);

    // A name the index cannot hold is not taken.
    EXPECT_EQ(other.SetCurrentBed("Two\nTotal=9"), 0);
    // The line break would have put 'Total=9' on a line of its own in the index, so the name, and
    // with it the count of 3, must be unchanged.
    EXPECT_EQ(other.GetCurrentBedName(), "three");
    EXPECT_EQ(other.GetLayoutCount(), 3);
}

} // namespace
