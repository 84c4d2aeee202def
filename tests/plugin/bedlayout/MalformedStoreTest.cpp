/*
 * Puts damaged or unusual index and rack files on disk and checks how the record set and the
 * database load and save cope with them. The tests write raw text, run an operation, then compare
 * its answer and the bytes left behind, so silent loss of data shows as well as a wrong result.
 * Record set operations answer 1 for success and 0 for failure. A damaged index is repaired when a
 * change is saved, but one that is not text is left untouched.
 */
#include "plugin/bedlayout/CBedRecordSet.h"

#include "plugin/bedlayout/LayoutIndexFile.h"
#include "tests/plugin/bedlayout/BedLayoutTestSupport.h"

#include <gtest/gtest.h>

namespace {

using bedlayouttest::LoadDatabase;
using bedlayouttest::MakeLayout;
using bedlayouttest::SaveDatabase;

class MalformedStoreTest : public bedlayouttest::StoreTest {
protected:
    // Opens a new record set on each call, so the names come from the index as it is on disk now.
    // With no records the loop does not run, and the failed MoveFirst does no harm.
    std::vector<std::string> IndexNames() const {
        std::vector<std::string> names;
        CBedRecordSet records;
        const int count = records.GetRecordCount();
        records.MoveFirst();
        for (int i = 0; i < count; ++i) {
            names.push_back(records.GetLayoutName());
            records.MoveNext();
        }
        return names;
    }
};

TEST_F(MalformedStoreTest, ADamagedIndexReadsForWhatItHoldsAndIsRepairedByTheNextChange) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* entries;
        Names names;
    };
    // A Total that is missing, negative or not a number counts as zero, but one too large for an
    // integer still lets the entries present be read. In the case with Total=2, entries are taken
    // by number rather than file order: the first '2' wins, '01' and '0' are no entry numbers, and
    // 3 lies past the total.
    const Case cases[] = {
        {"Total=2147483647\n1=A\n2=B\n", {"A", "B"}},
        {"Total=99999999999999999999\n1=A\n", {"A"}},
        {"Total=-5\n1=A\n", {}},
        {"Total=abc\n1=A\n", {}},
        {"1=A\n2=B\n", {}},
        {"Total=4\n1=A\n3=C\n", {"A", "C"}},
        {"Total=2\n2=B\n1=A\n01=X\n0=Y\n2=Twice\n3=Past\n", {"A", "B"}},
        {"Total=1\nTOTAL=7\n1=A\n", {"A"}},
    };
    for (const Case& c : cases) {
        WriteIndex(std::string("[Current Bed Layouts]\n") + c.entries + "Current Bed=A\n");
        EXPECT_EQ(IndexNames(), c.names) << c.entries;

        CBedRecordSet records;
        records.SetDefaultLayout();
        records.SetLayoutName("New");
        EXPECT_EQ(records.AddRecord(), 1) << c.entries;
        // The next change writes a dense list. From Total=4 with entries 1=A and 3=C, adding 'New'
        // gives Total=3 with A, C, New as 1 to 3. Entries that were not read, such as A under
        // Total=-5, are gone.
        Names expected = c.names;
        expected.push_back("New");
        std::string text = "[Current Bed Layouts]\nTotal=" + std::to_string(expected.size()) + "\n";
        for (std::size_t i = 0; i < expected.size(); ++i) {
            text += std::to_string(i + 1) + "=" + expected[i] + "\n";
        }
        EXPECT_EQ(IndexText(), text + "Current Bed=A\n") << c.entries;

        records.MoveFirst();
        EXPECT_EQ(records.DeleteRecord(), 1);
        // At least 'New' is in the list, so there is a first element to erase even when the
        // damaged index gave no names.
        expected.erase(expected.begin());
        EXPECT_EQ(IndexNames(), expected) << c.entries;
    }
}

TEST_F(MalformedStoreTest, NamesThatWouldLeaveTheRackDirectoryReachNoFile) {
    const std::string victim = "[Parameters]\nColumns=1\nColumn1=Kept,\n";
    testsupport::WriteBytes(root.Path() / "escape.lumoram41", victim);
    const std::string index = "[Current Bed Layouts]\nTotal=4\n1=../escape\n2=/etc/passwd\n"
                              "3=a/b\n4=..\\escape\n";
    WriteIndex(index);

    // Such names are skipped when the index is read.
    const BedLayoutDB loaded = LoadDatabase();
    EXPECT_EQ(loaded.GetLayoutCount(), 0);
    // Saving an unchanged, empty database must not tidy the index: the four bad entries stay byte
    // for byte.
    SaveDatabase(loaded, loaded.GetLayoutCount());
    EXPECT_EQ(testsupport::ReadBytes(root.Path() / "escape.lumoram41"), victim);
    EXPECT_EQ(IndexText(), index);

    CBedRecordSet records;
    records.SetDefaultLayout();
    records.SetLayoutName("../escape");
    // The same rule holds for a name set in memory: both ways of storing the record refuse it
    // before a file or the index changes.
    EXPECT_EQ(records.AddRecord(), 0);
    EXPECT_EQ(records.WriteRecord(), 0);
    EXPECT_EQ(IndexText(), index);
    EXPECT_EQ(testsupport::ReadBytes(root.Path() / "escape.lumoram41"), victim);
}

TEST_F(MalformedStoreTest, AnIndexThatIsNotTextIsLeftAsItWas) {
    const char bytes[] = "[Current Bed Layouts]\nTotal=1\n1=A\0\xff\n";
    // The length is passed because the text holds a NUL, where a plain C string would end; the 1
    // taken off is the literal's own terminator.
    const std::string binary(bytes, sizeof bytes - 1);
    WriteIndex(binary);

    CBedRecordSet records;
    EXPECT_EQ(records.GetRecordCount(), 0);
    EXPECT_EQ(records.MoveFirst(), 0);
    records.SetDefaultLayout();
    EXPECT_EQ(records.AddRecord(), 0);
    // Even a rebuild, which takes its names from the directory, does not replace an index it
    // cannot read as text.
    EXPECT_EQ(records.RebuildLayoutIndex(), 0);
    EXPECT_EQ(IndexText(), binary);
    // The layout itself was still stored.
    EXPECT_TRUE(std::filesystem::exists(RackFile("Four Position 96 Well 700uL Plate")));
}

TEST_F(MalformedStoreTest, RackFilesThatCannotBeEditedHereOutliveASave) {
    // Files whose content does not fit the editable form, or is no layout text at all. They still
    // count as layouts by their titles.
    const std::vector<std::pair<std::string, std::string>> kept = {
        {"Seven", "[Parameters]\nColumns=7\nColumn1=A,\nPlateLogin1=P,\n"},
        {"Huge", "[Parameters]\nColumns=99999999999\nColumn1=A,\nPlateLogin5=P,\n"},
        {"Negative", "[Parameters]\nColumns=-2\nColumn1=A,\n"},
        {"Double", "[Parameters]\nColumns=1\nRows In Columns=2,\nColumn1=A,B,\n"},
        {"Binary", std::string("\0\x01\x02", 3)},
        {"Empty", ""},
    };
    for (const auto& [name, text] : kept) {
        WriteRack(name, text);
    }
    WriteRack("Normal", "[Parameters]\nColumns=1\nRows In Columns=1,\nColumn1=B,\n");
    CBedRecordSet records;
    ASSERT_EQ(records.RebuildLayoutIndex(), 1);

    BedLayoutDB db = LoadDatabase();
    ASSERT_EQ(db.GetLayoutCount(), 7);
    // The file holds two rows, A and B, but the loaded layout has just A. Writing it back would
    // lose B, so a save has to leave layouts alone that were not edited.
    EXPECT_EQ(*db.GetLayout(db.FindLayout("Double", false, 0)), MakeLayout("Double", {"A"}));
    // The one edit of the test; it shows as the '*' in 'B*' after the reload.
    db.GetLayout(db.FindLayout("Normal", false, 0))->GetColumn(0)->GetPosition(0)->SetPlateLogin(1);
    SaveDatabase(db, db.GetLayoutCount());

    for (const auto& [name, text] : kept) {
        EXPECT_EQ(testsupport::ReadBytes(RackFile(name)), text) << name;
    }
    EXPECT_EQ(records.RebuildLayoutIndex(), 1);
    BedLayoutDB reloaded = LoadDatabase();
    EXPECT_EQ(reloaded.GetLayoutCount(), 7);
    EXPECT_EQ(*reloaded.GetLayout(reloaded.FindLayout("Normal", false, 0)),
              MakeLayout("Normal", {"B*"}));
}

} // namespace
