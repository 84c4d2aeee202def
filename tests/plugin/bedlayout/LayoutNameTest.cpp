// Layout names: the one rule for them, names that break it read from the
// layout index and from the rack directory (skipped and noted, the rest
// loads), and editors in several processes saving at once.
#include "plugin/bedlayout/CBedLayoutEdit.h"
#include "plugin/bedlayout/CBedRecordSet.h"
#include "plugin/bedlayout/CM41RackControl.h"
#include "plugin/bedlayout/LayoutIndexFile.h"
#include "tests/platform/storage/StorageTestSupport.h"
#include "tests/plugin/bedlayout/BedLayoutTestSupport.h"

#include "platform/win/SystemInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using bedlayouttest::LoadDatabase;
using bedlayouttest::MakeLayout;

// One character, two bytes: C2 B5 is its UTF-8 form, so it counts twice towards a length limit
// measured in bytes.
const std::string kMicro = "\xc2\xb5"; // µ

// Covers both ends of the rule: names at the bound that must pass, and names just past it with the
// exact sentence an editor would show.
TEST(LayoutNameRuleTest, EachRuleIsNamedAndItsBoundAccepted) {
    struct Case {
        std::string name;
        std::string problem; // empty: allowed
    };
    const std::string rule = "A bed layout name ";
    // Where a name breaks two rules, the expected sentence fixes which check comes first: '..'
    // also begins with a dot, yet the answer is about '..'. The name with NUL bytes is 99 + 50 + 2
    // = 151 bytes long, under the limit of 200, so its control characters are what refuses it. A
    // dot at the end and a ';' in the middle are allowed.
    const std::vector<Case> cases = {
        {"", rule + "cannot be empty."},
        {std::string(200, 'x'), ""},
        {std::string(201, 'x'), rule + "cannot be longer than 200 bytes."},
        {std::string(99, 'x') + std::string(50, '\0') + kMicro,
         rule + "cannot contain control characters."},
        {"..", rule + "cannot contain '..'."},
        {"a..b", rule + "cannot contain '..'."},
        {".hidden", rule + "cannot begin with '.'."},
        {"a.b.", ""},
        {"a/b", rule + "cannot contain '/'."},
        {"a\\b", rule + "cannot contain '\\'."},
        {"tab\there", rule + "cannot contain control characters."},
        {"del\x7f", rule + "cannot contain control characters."},
        {" lead", rule + "cannot begin or end with a blank."},
        {"trail ", rule + "cannot begin or end with a blank."},
        {"[Section", rule + "cannot contain '['."},
        {"x]", rule + "cannot contain ']'."},
        {"key=value", rule + "cannot contain '='."},
        {";comment", rule + "cannot begin with ';'."},
        {"a;b", ""},
        {"bad\xff", rule + "must be valid UTF-8 text."},
        {"50 " + kMicro + "L  Plates # 2", ""},
    };
    // Quotes, backslashes and control bytes come out as \xNN, so 0x22 and 0x5c appear as digits,
    // while valid UTF-8 passes through unchanged. The second 'c' in 'x5cc' is the letter of the
    // name itself.
    EXPECT_EQ(ShownLayoutName("a\"b\\c\x01" + kMicro), "\"a\\x22b\\x5cc\\x01" + kMicro + "\"");
    // A byte that does not form valid UTF-8 is escaped too, which keeps the notes printable.
    EXPECT_EQ(ShownLayoutName("bad\xff"), "\"bad\\xff\"");
    for (const Case& c : cases) {
        EXPECT_EQ(FindLayoutNameProblem(c.name), c.problem) << ShownLayoutName(c.name);
        // The yes/no form has to agree with the sentence form: storable exactly when there is no
        // problem to report.
        EXPECT_EQ(IsStorableLayoutName(c.name), c.problem.empty()) << ShownLayoutName(c.name);
    }
}

class LayoutNameStoreTest : public bedlayouttest::StoreTest {};

// Six entries go in and two come out. The load must not stop at a bad entry, since 'Good' stands
// behind one and the last allowed name behind three more.
TEST_F(LayoutNameStoreTest, BadNamesInTheIndexAreSkippedAndNotedAndTheRestLoads) {
    // Two blanks in a row and a non-ASCII character are legal inside a name, so they must survive
    // loading and saving unchanged.
    const std::string allowed = "Tray " + kMicro + "  one";
    WriteRack("Good", "[Parameters]\nColumns=1\nRows In Columns=1,\nColumn1=P1,\n");
    WriteRack(allowed, "[Parameters]\nColumns=1\nRows In Columns=1,\nColumn1=P2,\n");
    // Entry 1 is split at its first '=' alone, which makes its name 'a=b'. Entry 5 holds both '..'
    // and a backslash and is reported for the '..'.
    WriteIndex("[Current Bed Layouts]\nTotal=6\n1=a=b\n2=Good\n3=[x]\n4=;semi\n5=..\\up\n6=" +
               allowed + "\nCurrent Bed=Good\n");

    ::testing::internal::CaptureStderr();
    CBedLayoutEdit edit;
    EXPECT_EQ(edit.LoadBedLayoutDB(), 2);
    const std::string notes = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(edit.GetLoadedLayoutNames(), (std::vector<std::string>{"Good", allowed}));
    BedLayoutDB expected;
    expected.AddLayout(MakeLayout("Good", {"P1"}));
    expected.AddLayout(MakeLayout(allowed, {"P2"}));
    EXPECT_EQ(edit.GetBedLayoutDB(), expected);
    // A note joins the escaped, quoted name to the sentence of the rule it breaks, so the
    // backslash of entry 5 appears as \x5c.
    for (const char* note : {"skipped \"a=b\": A bed layout name cannot contain '='.",
                             "skipped \"[x]\": A bed layout name cannot contain '['.",
                             "skipped \";semi\": A bed layout name cannot begin with ';'.",
                             "skipped \"..\\x5cup\": A bed layout name cannot contain '..'."}) {
        EXPECT_NE(notes.find(note), std::string::npos) << note << "\nin:\n" << notes;
    }
    EXPECT_EQ(notes.find("Good"), std::string::npos);

    // The rack control finds the current bed where the cursor sees it.
    ::testing::internal::CaptureStderr();
    CM41RackControl rack;
    // 'Good' is entry 2 in the file but the first usable record, so the bad entry ahead of it must
    // not shift the cursor.
    EXPECT_EQ(rack.LoadCurrentBed(), 1);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(rack.GetRecordSet().GetLayoutName(), "Good");
    EXPECT_EQ(rack.GetRecordSet().GetPositionName(1, 1), "P1");

    // Saved back, the allowed names are stored and read back exactly.
    ::testing::internal::CaptureStderr();
    // An empty outcome text stands for success. The save drops the bad entries and closes the
    // gaps: Total goes from 6 to 2 and 'Good' moves from number 2 to 1, while the current bed
    // stays.
    EXPECT_EQ(bedlayouttest::Outcome(edit.SaveBedLayoutDB(edit.GetBedLayoutDB())), "");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(IndexText(),
              "[Current Bed Layouts]\nTotal=2\n1=Good\n2=" + allowed + "\nCurrent Bed=Good\n");
    EXPECT_EQ(LoadDatabase(), expected);
}

// Here the names come from the file titles in the rack directory instead of the index. A bad title
// costs its own entry, and the rebuild still answers 1.
TEST_F(LayoutNameStoreTest, RackFilesWithBadTitlesAreLeftOutOfARebuildAndNoted) {
    const std::string rack = "[Parameters]\nColumns=1\nRows In Columns=1,\nColumn1=P,\n";
    for (const char* title : {"Kept", "a=b", "[x]", ";semi", "Also Kept"}) {
        WriteRack(title, rack);
    }
    ::testing::internal::CaptureStderr();
    CBedRecordSet records;
    EXPECT_EQ(records.RebuildLayoutIndex(), 1);
    const std::string notes = ::testing::internal::GetCapturedStderr();
    std::vector<std::string> names;
    for (int i = 0; i < records.GetRecordCount(); ++i) {
        // The first step has to place the cursor; later steps move it on by one.
        i == 0 ? records.MoveFirst() : records.MoveNext();
        names.push_back(records.GetLayoutName());
    }
    // Sorted before comparing, so the test does not depend on the order in which the rebuild lists
    // the files.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Also Kept", "Kept"}));
    for (const char* note : {"skipped \"a=b\"", "skipped \"[x]\"", "skipped \";semi\""}) {
        EXPECT_NE(notes.find(note), std::string::npos) << note << "\nin:\n" << notes;
    }
    // Their files stay.
    EXPECT_TRUE(std::filesystem::exists(RackFile("a=b")));
}

// Each writer loads, adds one layout and saves, so another process may have changed the index
// between its load and its save. Saving must merge with what is on disk by then; writing back the
// loaded list alone would drop the others' entries.
TEST_F(LayoutNameStoreTest, EditorsSavingAtOnceLoseNoIndexEntry) {
    win::SetRealSleep(false);
    constexpr int kWriters = 4;
    constexpr int kLayoutsEach = 10;
    const bool ran = storage::test::RunInChildren(kWriters, [](int writer) {
        for (int k = 0; k < kLayoutsEach; ++k) {
            CBedLayoutEdit edit;
            edit.LoadBedLayoutDB();
            BedLayoutDB edited = edit.GetBedLayoutDB();
            // Writer and round make the name unique, from 'W0-0' to 'W3-9', so no two saves
            // compete for the same layout.
            edited.AddLayout(MakeLayout("W" + std::to_string(writer) + "-" + std::to_string(k),
                                        {"P" + std::to_string(k)}));
            if (!edit.SaveBedLayoutDB(edited).IsOk()) {
                return false;
            }
        }
        return true;
    });
    win::SetRealSleep(true);
    EXPECT_TRUE(ran);

    CBedLayoutEdit edit;
    // 4 writers with 10 layouts each must leave 40 entries.
    EXPECT_EQ(edit.LoadBedLayoutDB(), kWriters * kLayoutsEach);
    std::vector<std::string> names = edit.GetLoadedLayoutNames();
    std::sort(names.begin(), names.end());
    // With the names sorted, std::unique returns the end exactly when no name is listed twice. The
    // binary search below needs the same sorting.
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
    for (int writer = 0; writer < kWriters; ++writer) {
        for (int k = 0; k < kLayoutsEach; ++k) {
            const std::string name = "W" + std::to_string(writer) + "-" + std::to_string(k);
            EXPECT_TRUE(std::binary_search(names.begin(), names.end(), name)) << name;
            EXPECT_TRUE(std::filesystem::exists(RackFile(name))) << name;
        }
    }
}

} // namespace
