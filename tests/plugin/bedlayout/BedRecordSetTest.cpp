/*
 * Runs bed layout records through files in a scratch data root and compares the index and the rack
 * files with the exact text expected. The index lists the layouts by number and a rack file named
 * after the layout holds its content, so adding, deleting and rebuilding have to keep the two in
 * step. SaveDatabase and LoadDatabase carry whole databases, while the single calls work on the
 * record at the cursor, which must stand on an entry before a delete. Two fault switches make the
 * next atomic write or rack file delete fail.
 */
#include "plugin/bedlayout/CBedRecordSet.h"

#include "platform/base/AtomicFile.h"
#include "platform/hostlibs/inletutil/RackFiles.h"
#include "plugin/bedlayout/LayoutIndexFile.h"
#include "tests/plugin/bedlayout/BedLayoutTestSupport.h"

#include <gtest/gtest.h>

namespace {

using bedlayouttest::LoadDatabase;
using bedlayouttest::MakeLayout;
using bedlayouttest::SaveDatabase;

// Gives the suite its own name; each test gets a new fixture object and with it a new scratch
// root, so no files pass from one test to the next.
class BedRecordSetTest : public bedlayouttest::StoreTest {};

TEST_F(BedRecordSetTest, ADatabaseComesBackFromItsFiles) {
    BedLayoutDB db;
    db.AddLayout(MakeLayout("Four Position 96 Well 700uL Plate",
                            {"96 Well 700uL Plate", "96 Well 700uL Plate*", "No Plate Present",
                             "384 Well 80uL Plate*"}));
    db.AddLayout(MakeLayout("Vials µL 20°C", {"24 Well 1500uL Plate"}));
    db.AddLayout(MakeLayout("Two", {"48 Well 2mL Plate*", "96 Well 350uL Plate"}));
    // SaveDatabase takes its database by value, so the clean-up inside it works on a copy and db
    // can still serve as the expected value below.
    SaveDatabase(db, 0);

    EXPECT_EQ(LoadDatabase(), db);
    EXPECT_EQ(IndexText(), "[Current Bed Layouts]\n"
                           "Total=3\n"
                           "1=Four Position 96 Well 700uL Plate\n"
                           "2=Vials µL 20°C\n"
                           "3=Two\n");
    // Column3 and Column4 are written empty for a layout of two columns, but there are no
    // PlateLogin3 and PlateLogin4 keys.
    EXPECT_EQ(testsupport::ReadBytes(RackFile("Two")), "[Parameters]\n"
                                                       "Columns=2\n"
                                                       "Rows In Columns=1,1,\n"
                                                       "Column1=48 Well 2mL Plate,\n"
                                                       "Column2=96 Well 350uL Plate,\n"
                                                       "Column3=\n"
                                                       "Column4=\n"
                                                       "Number Of Plates=4\n"
                                                       "PlateLogin1=P,\n"
                                                       "PlateLogin2=0,\n");

    // An edit: one layout goes, one is added, one changes.
    BedLayoutDB edited = LoadDatabase();
    // Indexes count from 0 and close up after a removal: with the vials layout gone, index 1 is
    // "Two", whose first plate then loses its login.
    edited.RemoveLayout(1);
    edited.GetLayout(1)->GetColumn(0)->GetPosition(0)->SetPlateLogin(0);
    edited.AddLayout(MakeLayout("New", {"96 Well 2mL Plate"}));
    edited.AddLayout(MakeLayout("NEW", {"96 Well 1mL Plate"})); // same name but for case
    SaveDatabase(edited, db.GetLayoutCount());
    // The save keeps the first of two names equal but for case, so "NEW" at index 3 is taken out
    // of the expected value; "New" at index 2 stays with its own plate.
    edited.RemoveLayout(3);
    EXPECT_EQ(LoadDatabase(), edited);
    EXPECT_FALSE(std::filesystem::exists(RackFile("Vials µL 20°C")));
    EXPECT_FALSE(std::filesystem::exists(RackFile("NEW")));
}

TEST_F(BedRecordSetTest, TheCursorWrapsAndReadsEachRecordAfresh) {
    BedLayoutDB db;
    db.AddLayout(MakeLayout("First", {"A*", "B*"}));
    db.AddLayout(MakeLayout("Second", {"C"}));
    SaveDatabase(db, 0);
    // The record before this one has both columns logged in. A missing login key must therefore
    // read as no login; keeping the earlier value would give "C*" and "D*".
    WriteRack("Second", "[Parameters]\nColumns=2\nColumn1=C,\nColumn2=D,\n"); // no login keys

    CBedRecordSet records;
    EXPECT_EQ(records.GetRecordCount(), 2);
    EXPECT_EQ(records.MoveNext(), 1); // before MoveFirst: the first
    EXPECT_EQ(records.GetCurrentIndex(), 1);
    EXPECT_EQ(records.MoveNext(), 1);
    EXPECT_EQ(records.GetLayoutName(), "Second");
    records.LayoutFromRecord();
    EXPECT_EQ(records.GetLayout(), MakeLayout("Second", {"C", "D"})); // no flag carried over
    // From entry 2 of 2 the cursor goes round to entry 1 and still answers 1, so a loop over the
    // records must stop by GetRecordCount and not by this result.
    EXPECT_EQ(records.MoveNext(), 1);
    EXPECT_EQ(records.GetCurrentIndex(), 1);
    EXPECT_EQ(records.GetLayoutName(), "First");
}

TEST_F(BedRecordSetTest, DeletingTheSecondOfThreeKeepsTheOthersInOrder) {
    SaveDatabase(
        [] {
            BedLayoutDB db;
            for (const char* name : {"One", "Two", "Three"}) {
                db.AddLayout(MakeLayout(name, {"96 Well 700uL Plate"}));
            }
            return db;
        }(),
        0);
    // The current bed is stored by name, not by number, so it still points to "Three" when that
    // entry moves from 3 to 2 below.
    ASSERT_EQ(WriteCurrentBed("Three"), 1);

    CBedRecordSet records;
    EXPECT_EQ(records.DeleteRecord(), 0); // the cursor is on no record yet
    records.MoveFirst();
    records.MoveNext();
    EXPECT_EQ(records.DeleteRecord(), 1);
    EXPECT_EQ(IndexText(), "[Current Bed Layouts]\nTotal=2\n1=One\n2=Three\nCurrent Bed=Three\n");
    EXPECT_FALSE(std::filesystem::exists(RackFile("Two")));
    EXPECT_TRUE(std::filesystem::exists(RackFile("One")));
    EXPECT_TRUE(std::filesystem::exists(RackFile("Three")));

    // A file another entry still names stays until its last entry goes.
    WriteIndex("[Current Bed Layouts]\nTotal=2\n1=One\n2=One\n");
    // The index is replaced behind the open record set, and the next MoveFirst and DeleteRecord
    // must work on the new entries.
    records.MoveFirst();
    EXPECT_EQ(records.DeleteRecord(), 1);
    EXPECT_TRUE(std::filesystem::exists(RackFile("One")));
    records.MoveFirst();
    EXPECT_EQ(records.DeleteRecord(), 1);
    EXPECT_FALSE(std::filesystem::exists(RackFile("One")));
}

TEST_F(BedRecordSetTest, ARackFileThatCannotBeDeletedIsAnsweredAndListedAgain) {
    BedLayoutDB db;
    db.AddLayout(MakeLayout("One", {"96 Well 700uL Plate"}));
    db.AddLayout(MakeLayout("Two", {"96 Well 700uL Plate"}));
    ASSERT_EQ(SaveDatabase(db, 0), 1);

    CBedRecordSet records;
    records.MoveFirst();
    // The switch covers the next rack file delete only, so it is set right before the call under
    // test.
    FailNextRackFileDelete();
    EXPECT_EQ(records.DeleteRecord(), 0);
    // The entry is gone although the delete answered 0: a failed delete leaves a file without an
    // entry, not an entry without a file.
    EXPECT_EQ(IndexText(), "[Current Bed Layouts]\nTotal=1\n1=Two\n");
    EXPECT_TRUE(std::filesystem::exists(RackFile("One")));
    // Rebuilding goes by the files present and so finds "One" again. It lists "One" before "Two",
    // which matches the order in db.
    EXPECT_EQ(records.RebuildLayoutIndex(), 1);
    EXPECT_EQ(LoadDatabase(), db);
}

TEST_F(BedRecordSetTest, ARecordIsWrittenWholeOrNotAtAll) {
    const std::string stored = "[Parameters]\nColumns=1\nVendor=x\nColumn1=A,\n[Other]\nk=v\n";
    WriteRack("Stored", stored);
    CBedRecordSet records;
    records.SetLayout(MakeLayout("Stored", {"B*", "C"}));
    records.RecordFromLayout();
    // Each failure is used up by one write, so it is set again for the second attempt, and the
    // last write goes through.
    base::FailNextAtomicWrite();
    EXPECT_EQ(records.WriteRecord(), 0);
    EXPECT_EQ(testsupport::ReadBytes(RackFile("Stored")), stored);

    // Only the name changes; the record keeps the texts of B and C. With no earlier file under
    // this name, a failed write must leave none behind.
    records.SetLayoutName("Fresh");
    base::FailNextAtomicWrite();
    EXPECT_EQ(records.WriteRecord(), 0);
    EXPECT_FALSE(std::filesystem::exists(RackFile("Fresh")));

    // Written, the file keeps the keys and sections that are not the
    // record's.
    records.SetLayoutName("Stored");
    EXPECT_EQ(records.WriteRecord(), 1);
    // Vendor stood between Columns and Column1 before; the record's own keys are now written
    // together and the foreign key follows them within its section.
    EXPECT_EQ(testsupport::ReadBytes(RackFile("Stored")), "[Parameters]\n"
                                                          "Columns=2\n"
                                                          "Rows In Columns=1,1,\n"
                                                          "Column1=B,\n"
                                                          "Column2=C,\n"
                                                          "Column3=\n"
                                                          "Column4=\n"
                                                          "Number Of Plates=4\n"
                                                          "PlateLogin1=P,\n"
                                                          "PlateLogin2=0,\n"
                                                          "Vendor=x\n"
                                                          "[Other]\n"
                                                          "k=v\n");
}

TEST_F(BedRecordSetTest, AddingAKnownNameRewritesItsFileOnly) {
    CBedRecordSet records;
    // No RecordFromLayout is needed here, because SetDefaultLayout fills the record's texts too.
    records.SetDefaultLayout();
    EXPECT_EQ(records.AddRecord(), 1);
    records.SetLayout(MakeLayout("Other", {"48 Well 500uL Plate"}));
    records.RecordFromLayout();
    EXPECT_EQ(records.AddRecord(), 1);
    EXPECT_EQ(records.GetCurrentIndex(), 2);

    records.SetLayout(MakeLayout("Four Position 96 Well 700uL Plate", {"24 Well 2mL Plate*"}));
    records.RecordFromLayout();
    EXPECT_EQ(records.AddRecord(), 1);
    // The cursor goes to the entry that already has the name, number 1, and the index gains no
    // third line.
    EXPECT_EQ(records.GetCurrentIndex(), 1);
    EXPECT_EQ(IndexText(), "[Current Bed Layouts]\nTotal=2\n"
                           "1=Four Position 96 Well 700uL Plate\n2=Other\n");
    EXPECT_EQ(LoadDatabase().GetLayouts().front(),
              MakeLayout("Four Position 96 Well 700uL Plate", {"24 Well 2mL Plate*"}));
}

TEST_F(BedRecordSetTest, RebuildingListsTheRackFilesPresent) {
    WriteRack("beta", "[Parameters]\nColumns=1\nColumn1=A,\n");
    WriteRack("Alpha", "[Parameters]\nColumns=1\nColumn1=B,\n");
    WriteRack(".hidden", "[Parameters]\nColumns=1\n");
    testsupport::WriteBytes(RackDir() / "Upper.LUMORAM41", "[Parameters]\nColumns=1\n");
    testsupport::WriteBytes(RackDir() / "Plate.plt", "");
    // Entry 4 lies beyond Total=3 and must vanish as well, or a stale line would be left behind
    // the new list. The current bed "Gone" has no rack file, so it becomes the first title listed.
    WriteIndex("[Current Bed Layouts]\nTotal=3\n1=Gone\n2=beta\n3=Old\n4=Stale\n"
               "Current Bed=Gone\nNote=kept\n");

    CBedRecordSet records;
    EXPECT_EQ(records.RebuildLayoutIndex(), 1);
    EXPECT_EQ(IndexText(), "[Current Bed Layouts]\nTotal=2\n1=Alpha\n2=beta\n"
                           "Current Bed=Alpha\nNote=kept\n");

    // A current bed that is still among the listed titles is kept, even though "beta" is not the
    // first of them.
    ASSERT_EQ(WriteCurrentBed("beta"), 1);
    EXPECT_EQ(records.RebuildLayoutIndex(), 1);
    std::string currentBed;
    ASSERT_EQ(ReadCurrentBed(currentBed), 1);
    EXPECT_EQ(currentBed, "beta");

    // With no rack file left the current bed stays as it was.
    std::filesystem::remove(RackFile("beta"));
    std::filesystem::remove(RackFile("Alpha"));
    // The hidden file and the one with the upper-case extension are still in the directory, so a
    // total of 0 shows that neither counts as a rack file.
    EXPECT_EQ(records.RebuildLayoutIndex(), 1);
    EXPECT_EQ(IndexText(), "[Current Bed Layouts]\nTotal=0\nCurrent Bed=beta\nNote=kept\n");

    // Of titles equal but for case only the first is listed; both files stay.
    WriteRack("Gamma", "[Parameters]\nColumns=1\nColumn1=A,\n");
    // Both files can exist side by side only where file names are case-sensitive. "GAMMA" is the
    // one listed although "Gamma" was written first.
    WriteRack("GAMMA", "[Parameters]\nColumns=1\nColumn1=B,\n");
    EXPECT_EQ(records.RebuildLayoutIndex(), 1);
    EXPECT_EQ(IndexText(), "[Current Bed Layouts]\nTotal=1\n1=GAMMA\n"
                           "Current Bed=GAMMA\nNote=kept\n");
    // Deletes the one listed record and adds it again. The delete must match the file name by
    // exact case, or it could take the unlisted "Gamma" with it.
    SaveDatabase(LoadDatabase(), 1);
    EXPECT_TRUE(std::filesystem::exists(RackFile("Gamma")));
    EXPECT_TRUE(std::filesystem::exists(RackFile("GAMMA")));
}

} // namespace
