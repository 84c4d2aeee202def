/*
 * Tests the bed layout editor and the start-up check against files on disk, mostly by comparing
 * whole index and rack file texts. Apart from the two start-up tests, each test stores three
 * layouts and loads them through CBedLayoutEdit. The load has to come first, because it records
 * the layout names and the current bed that a later save or cancel works from. Edits are made on a
 * copy of the loaded database, which is then handed back to the save. Failures are provoked by
 * arming a one-time write or delete fault just before the call, or by damaging the index.
 */
#include "plugin/bedlayout/CBedLayoutEdit.h"

#include "platform/base/AtomicFile.h"
#include "platform/hostlibs/inletutil/RackFiles.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/SystemInfo.h"
#include "platform/win/Window.h"
#include "plugin/bedlayout/CM41RackControl.h"
#include "plugin/bedlayout/EnsureBedLayoutFiles.h"
#include "plugin/bedlayout/LayoutIndexFile.h"
#include "tests/plugin/bedlayout/PlateTestSupport.h"
#include "tests/support/HostWindow.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using bedlayouttest::CurrentBed;
using bedlayouttest::LoadDatabase;
using bedlayouttest::MakeLayout;
using bedlayouttest::Outcome;
using bedlayouttest::PlateText;
using bedlayouttest::SaveDatabase;
using testsupport::HostWindow;

// Serves as rack file name, index entry and current bed alike. The expected index texts below
// spell it out in full, so they have to change with it.
const char* const kDefaultLayout = "Four Position 96 Well 700uL Plate";

class BedLayoutEditTest : public bedlayouttest::PlateStoreTest {
protected:
    // The save pauses between files. With real sleeping off the pauses take no time but are still
    // added to win::SleptMilliseconds(), which the save test reads. The switch lies outside the
    // fixture, so TearDown has to turn it back on for whatever runs next.
    void SetUp() override { win::SetRealSleep(false); }
    void TearDown() override { win::SetRealSleep(true); }

    // Three layouts "One" to "Three", "Two" the current bed.
    void StoreThree() const {
        BedLayoutDB db;
        db.AddLayout(MakeLayout("One", {"96 Well 700uL Plate"}));
        db.AddLayout(MakeLayout("Two", {"48 Well 2mL Plate*", "24 Well 2mL Plate"}));
        db.AddLayout(MakeLayout("Three", {"384 Well 80uL Plate"}));
        SaveDatabase(db, 0);
        // The current bed is written after the layouts it refers to exist. ASSERT_EQ leaves only
        // this helper when it fails: the failure is recorded, but the calling test carries on.
        ASSERT_EQ(WriteCurrentBed("Two"), 1);
    }
};

TEST_F(BedLayoutEditTest, AFreshInstallationGetsTheStandardPlatesAndTheDefaultLayout) {
    EXPECT_EQ(Outcome(EnsureBedLayoutFiles()), "");

    EXPECT_EQ(testsupport::ReadBytes(RackFile(kDefaultLayout)), "[Parameters]\n"
                                                                "Columns=4\n"
                                                                "Rows In Columns=1,1,1,1\n"
                                                                "Column1=96 Well 700uL Plate,\n"
                                                                "Column2=96 Well 700uL Plate,\n"
                                                                "Column3=96 Well 700uL Plate,\n"
                                                                "Column4=96 Well 700uL Plate,\n"
                                                                "Number Of Plates=4\n"
                                                                "PlateLogin1=0,\n"
                                                                "PlateLogin2=0,\n"
                                                                "PlateLogin3=0,\n"
                                                                "PlateLogin4=0,\n");
    EXPECT_EQ(IndexText(), "[Current Bed Layouts]\nTotal=1\n"
                           "1=Four Position 96 Well 700uL Plate\n"
                           "Current Bed=Four Position 96 Well 700uL Plate\n");
    int plates = 0;
    for (const auto& entry : std::filesystem::directory_iterator(PlateDir())) {
        plates += entry.path().extension() == ".plt" ? 1 : 0;
    }
    EXPECT_EQ(plates, 10);
    // rfind with position 0 can match only at the very start, so this is a prefix test. The first
    // set-up lists the 700uL plate first, whereas the rebuild below moves it to place 9.
    EXPECT_EQ(PlateIndexText().rfind("[Current Plates]\nTotal=10\n1=96 Well 700uL Plate\n", 0), 0u);

    // From then on the check only rebuilds the indexes, in listing order.
    WriteRack("Another", "[Parameters]\nColumns=1\nColumn1=A,\n");
    // Removes one of the ten standard plates to show that the check does not restore it once the
    // installation is set up: nine files remain and nine are listed.
    std::filesystem::remove(PlateFile("96 Well 1mL Plate"));
    EXPECT_EQ(Outcome(EnsureBedLayoutFiles()), "");
    EXPECT_EQ(IndexText(), "[Current Bed Layouts]\nTotal=2\n1=Another\n"
                           "2=Four Position 96 Well 700uL Plate\n"
                           "Current Bed=Four Position 96 Well 700uL Plate\n");
    EXPECT_FALSE(std::filesystem::exists(PlateFile("96 Well 1mL Plate")));
    // The rebuilt list is sorted as text, not by volume: "96 Well 2mL" comes before "96 Well
    // 300uL" because '2' sorts before '3'.
    EXPECT_EQ(PlateIndexText(), "[Current Plates]\nTotal=9\n"
                                "1=24 Well 1500uL Plate\n2=24 Well 2mL Plate\n"
                                "3=384 Well 80uL Plate\n4=48 Well 2mL Plate\n"
                                "5=48 Well 500uL Plate\n6=96 Well 2mL Plate\n"
                                "7=96 Well 300uL Plate\n8=96 Well 350uL Plate\n"
                                "9=96 Well 700uL Plate\n");
}

TEST_F(BedLayoutEditTest, LoadingTakesThePlateNamesTheCurrentBedAndEveryLayout) {
    StoreThree();
    // The total far exceeds the five entries and must not upset the load. Entries 2 and 5 hold
    // path separators, and entry 3 holds the comma that ends each plate name in a rack file's
    // column line.
    WritePlateIndex("[Current Plates]\nTotal=99999\n1=96 Well 700uL Plate\n2=../escape\n"
                    "3=Two,Plates\n4=No File\n5=Back\\slash\n");
    CBedLayoutEdit edit;
    EXPECT_EQ(edit.LoadBedLayoutDB(), 3);
    // A listed plate needs no plate file to be offered: "No File" is kept, and only the three
    // names with unusable characters are dropped.
    EXPECT_EQ(edit.GetPlateNames(), (std::vector<std::string>{"96 Well 700uL Plate", "No File"}));
    EXPECT_EQ(edit.GetPreviousCurrentBed(), "Two");
    EXPECT_EQ(edit.GetBedLayoutDB(), LoadDatabase());
    EXPECT_EQ(edit.GetLoadedLayoutNames(), (std::vector<std::string>{"One", "Two", "Three"}));
}

TEST_F(BedLayoutEditTest, ASaveWritesTheLayoutsAndThenPostsOneNotice) {
    StoreThree();
    HostWindow host;
    CBedLayoutEdit edit;
    ASSERT_EQ(edit.LoadBedLayoutDB(), 3);

    BedLayoutDB edited = edit.GetBedLayoutDB();
    edited.RemoveLayout(0);                                      // One goes
    // Removing One has moved the others down, so index 1 is now Three and Two sits at 0.
    edited.GetLayout(1)->SetName("Third");                       // Three is renamed
    edited.AddLayout(MakeLayout("New", {"96 Well 2mL Plate*"})); // one is added
    // Names are compared without regard to case, and the layout that comes first in the database
    // wins.
    edited.AddLayout(MakeLayout("new", {"96 Well 1mL Plate"}));  // dropped: same name
    edited.AddLayout(MakeLayout("", {"96 Well 1mL Plate"}));     // dropped: no name
    edited.AddLayout(MakeLayout("Bare", {""}));                  // dropped: no plates
    // The counter keeps running across calls, so only the difference from this reading belongs to
    // the save.
    const std::uint64_t slept = win::SleptMilliseconds();
    std::map<std::string, std::string> atNotice;
    // Runs when the notice is delivered inside PumpMessages, and captures what a host would find
    // on disk at that moment.
    host.onNotice = [&] { atNotice = StoredFiles(); };

    EXPECT_EQ(Outcome(edit.SaveBedLayoutDB(edited)), "");
    EXPECT_EQ(host.Queued(), 1u); // posted, not sent
    EXPECT_EQ(host.notices, 0);
    win::PumpMessages();
    EXPECT_EQ(host.notices, 1);
    EXPECT_EQ(atNotice, StoredFiles()); // nothing written after the notice

    EXPECT_EQ(IndexText(), "[Current Bed Layouts]\nTotal=3\n1=Two\n2=Third\n3=New\n"
                           "Current Bed=Two\n");
    BedLayoutDB expected;
    expected.AddLayout(MakeLayout("Two", {"48 Well 2mL Plate*", "24 Well 2mL Plate"}));
    expected.AddLayout(MakeLayout("Third", {"384 Well 80uL Plate"}));
    expected.AddLayout(MakeLayout("New", {"96 Well 2mL Plate*"}));
    EXPECT_EQ(LoadDatabase(), expected);
    EXPECT_FALSE(std::filesystem::exists(RackFile("One")));
    EXPECT_FALSE(std::filesystem::exists(RackFile("Three")));
    EXPECT_FALSE(std::filesystem::exists(RackFile("new")));
    // 10 ms after each of the three layouts written and each of the three
    // loaded ones dealt with.
    EXPECT_EQ(win::SleptMilliseconds() - slept, 60u);
}

// The current bed does not follow a rename; it falls back to the first layout saved. Here that
// happens to be "Two renamed", since One was removed. In the part-way failure test below, Two is
// renamed as well, but One comes first and becomes the current bed.
TEST_F(BedLayoutEditTest, ASaveMovesTheCurrentBedOffALayoutThatIsGone) {
    StoreThree();
    CBedLayoutEdit edit;
    edit.LoadBedLayoutDB();
    BedLayoutDB edited = edit.GetBedLayoutDB();
    edited.GetLayout(1)->SetName("Two renamed");
    edited.RemoveLayout(0);
    EXPECT_EQ(Outcome(edit.SaveBedLayoutDB(edited)), "");
    EXPECT_EQ(CurrentBed(), "Two renamed");

    // Saved without any layout: the current bed stays; nothing is listed.
    CBedLayoutEdit empty;
    EXPECT_EQ(empty.LoadBedLayoutDB(), 2);
    EXPECT_EQ(Outcome(empty.SaveBedLayoutDB(BedLayoutDB())), "");
    EXPECT_EQ(IndexText(), "[Current Bed Layouts]\nTotal=0\nCurrent Bed=Two renamed\n");
    EXPECT_EQ(NumberOfRacks(kBedLayoutFamilyKey), 0);
}

TEST_F(BedLayoutEditTest, ACancelledEditWritesNothingButPutsBackTheCurrentBed) {
    StoreThree();
    HostWindow host;
    CBedLayoutEdit edit;
    edit.LoadBedLayoutDB();
    // The snapshot maps file paths to contents and includes the index, so comparing it covers the
    // layouts and the current bed together.
    const auto before = StoredFiles();
    EXPECT_EQ(Outcome(edit.CancelBedLayoutEdit()), "");
    EXPECT_EQ(StoredFiles(), before);

    // The dialogs chose another current bed and the edit is cancelled.
    CM41RackControl rack;
    ASSERT_EQ(rack.SetCurrentBed("Three"), 1);
    EXPECT_EQ(Outcome(edit.CancelBedLayoutEdit()), "");
    EXPECT_EQ(CurrentBed(), "Two");
    EXPECT_EQ(StoredFiles(), before);
    EXPECT_EQ(host.Queued(), 0u);
}

// Shows the order a save keeps: changed rack files first, then the index, and deletions last. A
// failure at either of the first two steps therefore leaves the files of Two and Three in place.
TEST_F(BedLayoutEditTest, ASaveThatFailsPartWayKeepsEveryStoredLayout) {
    StoreThree();
    const auto before = StoredFiles();
    CBedLayoutEdit edit;
    edit.LoadBedLayoutDB();
    BedLayoutDB edited = edit.GetBedLayoutDB();
    edited.GetLayout(1)->SetName("Renamed"); // Two would be deleted
    edited.RemoveLayout(2);                  // and so would Three

    // One comes first in the database but is unchanged, so it uses up no write and the fault lands
    // on Renamed.
    base::FailNextAtomicWrite(); // the first rack file the save changes
    EXPECT_EQ(Outcome(edit.SaveBedLayoutDB(edited)), "Failed to save bed layout: Renamed");
    EXPECT_FALSE(std::filesystem::exists(RackFile("Renamed"))); // no part of it either
    EXPECT_EQ(IndexText(), before.at(IndexFile().string()));
    EXPECT_EQ(testsupport::ReadBytes(RackFile("Two")), before.at(RackFile("Two").string()));
    EXPECT_EQ(testsupport::ReadBytes(RackFile("Three")), before.at(RackFile("Three").string()));
    EXPECT_EQ(CurrentBed(), "Two");

    // The index cannot be written (it is damaged after the load): no file
    // is deleted either.
    const std::string damaged = before.at(IndexFile().string()) + std::string("\0", 1);
    WriteIndex(damaged);
    EXPECT_EQ(Outcome(edit.SaveBedLayoutDB(edited)),
              "Failed to write bed layout index: " + IndexFile().string());
    EXPECT_EQ(IndexText(), damaged);
    EXPECT_TRUE(std::filesystem::exists(RackFile("Two")));
    EXPECT_TRUE(std::filesystem::exists(RackFile("Three")));

    // Repaired, the same save goes through.
    WriteIndex(before.at(IndexFile().string()));
    // The same object and the same edited database are used again without a new load, so a failed
    // save must not lose the record of what was loaded. Two and Three are still deleted on this
    // attempt.
    EXPECT_EQ(Outcome(edit.SaveBedLayoutDB(edited)), "");
    EXPECT_EQ(IndexText(), "[Current Bed Layouts]\nTotal=2\n1=One\n2=Renamed\n"
                           "Current Bed=One\n"); // Two is gone
    EXPECT_FALSE(std::filesystem::exists(RackFile("Two")));
}

TEST_F(BedLayoutEditTest, ARackFileTheSaveCannotDeleteIsNamed) {
    StoreThree();
    CBedLayoutEdit edit;
    edit.LoadBedLayoutDB();
    BedLayoutDB edited = edit.GetBedLayoutDB();
    edited.RemoveLayout(2); // Three goes
    // Three is the only rack file this save has to delete, so the fault can hit no other. The
    // index is already written by then, which is why it no longer lists Three although the file
    // remains.
    FailNextRackFileDelete();
    EXPECT_EQ(Outcome(edit.SaveBedLayoutDB(edited)),
              "Failed to delete bed layout file: " + RackFile("Three").string());
    EXPECT_EQ(IndexText(), "[Current Bed Layouts]\nTotal=2\n1=One\n2=Two\nCurrent Bed=Two\n");
    EXPECT_TRUE(std::filesystem::exists(RackFile("Three"))); // the next rebuild lists it again
}

TEST_F(BedLayoutEditTest, ACurrentBedTheCancelCannotPutBackIsNamed) {
    StoreThree();
    CBedLayoutEdit edit;
    edit.LoadBedLayoutDB();
    CM41RackControl rack;
    ASSERT_EQ(rack.SetCurrentBed("Three"), 1); // chosen in the dialogs
    // The fault spoils only the attempt to store Two. The fallback is then stored successfully,
    // and it is One, the first layout, rather than Three as chosen in the dialogs.
    base::FailNextAtomicWrite();
    EXPECT_EQ(Outcome(edit.CancelBedLayoutEdit()),
              "Failed to store current bed layout: Two\nThe current bed layout is now One.");
    EXPECT_EQ(CurrentBed(), "One");
}

TEST_F(BedLayoutEditTest, WhatTheStartUpCheckCannotStoreIsNamed) {
    base::FailNextAtomicWrite(); // the first standard plate file
    EXPECT_EQ(Outcome(EnsureBedLayoutFiles()),
              "Failed to write the plate and bed layout files: cannot replace " +
                  (PlateDir() / "96 Well 700uL Plate.plt").string() + ": injected write fault");
    // Nothing of the set-up is stored, so the next start does it again.
    EXPECT_EQ(CurrentBed(), "(none)");
    EXPECT_FALSE(std::filesystem::exists(RackFile(kDefaultLayout)));
    // The fault was used up by the first call, so this run completes the whole set-up, including
    // the default layout and the current bed.
    EXPECT_EQ(Outcome(EnsureBedLayoutFiles()), "");
    EXPECT_EQ(CurrentBed(), kDefaultLayout);

    WriteIndex(IndexText() + std::string("\0", 1)); // damaged: it cannot be rewritten
    EXPECT_EQ(Outcome(EnsureBedLayoutFiles()),
              "Failed to write bed layout index: " + IndexFile().string());
}

TEST_F(BedLayoutEditTest, LayoutsListedAfterTheLoadOutliveTheSave) {
    StoreThree();
    CBedLayoutEdit edit;
    edit.LoadBedLayoutDB();
    // Meanwhile the dialogs rebuild the index, which lists a rack file
    // that was not loaded, first.
    WriteRack("Added", "[Parameters]\nColumns=1\nRows In Columns=1,\nColumn1=A,\n");
    CM41RackControl rack;
    ASSERT_EQ(rack.GetRecordSet().RebuildLayoutIndex(), 1);

    EXPECT_EQ(Outcome(edit.SaveBedLayoutDB(edit.GetBedLayoutDB())), "");
    // Added keeps its place from the rebuilt index, while the loaded layouts follow in database
    // order: Two before Three, although the rebuild sorts Three before Two.
    EXPECT_EQ(IndexText(), "[Current Bed Layouts]\nTotal=4\n1=Added\n2=One\n3=Two\n4=Three\n"
                           "Current Bed=Two\n");
    EXPECT_EQ(testsupport::ReadBytes(RackFile("Added")),
              "[Parameters]\nColumns=1\nRows In Columns=1,\nColumn1=A,\n");
}

TEST_F(BedLayoutEditTest, RackFilesThatCannotBeStoredBackAreNeverTouched) {
    StoreThree();
    // Declares seven columns but describes only the first. The editor counts it when loading, yet
    // cannot write it back in the same form.
    const std::string seven = "[Parameters]\nColumns=7\nColumn1=A,\n";
    WriteRack("Seven", seven);
    CM41RackControl rack;
    ASSERT_EQ(rack.GetRecordSet().RebuildLayoutIndex(), 1);

    CBedLayoutEdit edit;
    ASSERT_EQ(edit.LoadBedLayoutDB(), 4);
    EXPECT_EQ(Outcome(edit.SaveBedLayoutDB(edit.GetBedLayoutDB())), "");
    EXPECT_EQ(testsupport::ReadBytes(RackFile("Seven")), seven);
    // Seven drops out of the index, but its file stays byte for byte the same. Three now precedes
    // Two because this load followed the rebuild and took over its sorted order.
    EXPECT_EQ(IndexText(), "[Current Bed Layouts]\nTotal=3\n1=One\n2=Three\n3=Two\n"
                           "Current Bed=Two\n");

    // A new layout of that name is not stored over it.
    CBedLayoutEdit again;
    again.LoadBedLayoutDB();
    BedLayoutDB edited = again.GetBedLayoutDB();
    edited.AddLayout(MakeLayout("Seven", {"96 Well 700uL Plate"}));
    // The refusal depends on the rack file on disk, since the index no longer lists Seven at this
    // point. The message gives the reason along with the name, unlike the plain write failure
    // above.
    EXPECT_EQ(Outcome(again.SaveBedLayoutDB(edited)),
              "Failed to save bed layout: Seven (its rack file cannot be stored back by this "
              "editor and is kept as it is)");
    EXPECT_EQ(testsupport::ReadBytes(RackFile("Seven")), seven);
    EXPECT_EQ(LoadDatabase().GetLayoutCount(), 4);
}

} // namespace
