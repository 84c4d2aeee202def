/*
 * Drives an INI-style file of sections and key=value lines through its public calls and then
 * compares the exact bytes on disk. The fixture gives each test its own scratch directory and a
 * path whose parent does not exist yet, so tests either let a write create it or plant raw bytes
 * with Store. Reads fall back to a default or an empty list, while writes and Check report a
 * status. The tests with child processes show that a whole read-change-write cycle is exclusive
 * between processes, not just the final replacement.
 */
#include "platform/storage/ProfileFile.h"

#include "platform/base/AtomicFile.h"
#include "tests/platform/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

using namespace std::string_literals;

namespace {

using storage::ProfileEntry;
using storage::ProfileFile;
using storage::test::ReadBytes;
using storage::test::ScratchDir;
using storage::test::WriteBytes;

using Entries = std::vector<ProfileEntry>;
using Names = std::vector<std::string>;

class ProfileFileTest : public ::testing::Test {
protected:
    // The order of these members matters: each initializer uses the one before it, and C++
    // initializes members in declaration order.
    ScratchDir m_dir;
    std::filesystem::path m_path = m_dir.Path() / "racks" / "RackIndex.ini";
    ProfileFile m_file{m_path};

    // Puts raw bytes in place without going through ProfileFile, so a test can start from line
    // ends, duplicate sections or broken content that the class would not write itself.
    void Store(const std::string& bytes) {
        std::filesystem::create_directories(m_path.parent_path());
        WriteBytes(m_path, bytes);
    }
};

TEST_F(ProfileFileTest, WritesAndReadsWithNamesIgnoringCase) {
    EXPECT_EQ(m_file.ReadString("Current Bed Layouts", "Total", "none"), "none");
    // Reading must leave no trace on disk; the directory first appears with the write below.
    EXPECT_FALSE(std::filesystem::exists(m_path.parent_path()));

    ASSERT_TRUE(m_file.WriteInt("Current Bed Layouts", "Total", 2).IsOk());
    ASSERT_TRUE(m_file.WriteString("Current Bed Layouts", "1", "96 Well 700uL Plate,").IsOk());
    ASSERT_TRUE(m_file.WriteString("Parameters", "Column1", "µ-Plate, 4 °C").IsOk());
    // The other spelling finds the existing section and key. Only the value changes, so the file
    // keeps "Total" as first written and gains no second entry.
    ASSERT_TRUE(m_file.WriteString("current bed layouts", "TOTAL", "3").IsOk());

    EXPECT_EQ(m_file.ReadInt("CURRENT BED LAYOUTS", "total", 0), 3);
    EXPECT_EQ(m_file.Find("parameters", "column1"), "µ-Plate, 4 °C");
    EXPECT_EQ(m_file.Find("Parameters", "Column2"), std::nullopt);
    EXPECT_EQ(m_file.SectionNames(), (Names{"Current Bed Layouts", "Parameters"}));
    // Keys come back in file order, not sorted.
    EXPECT_EQ(m_file.KeyNames("Current Bed Layouts"), (Names{"Total", "1"}));
    EXPECT_EQ(ReadBytes(m_path), "[Current Bed Layouts]\n"
                                 "Total=3\n"
                                 "1=96 Well 700uL Plate,\n"
                                 "\n"
                                 "[Parameters]\n"
                                 "Column1=µ-Plate, 4 °C\n");

    ASSERT_TRUE(m_file.DeleteKey("CURRENT bed layouts", "total").IsOk());
    EXPECT_EQ(m_file.KeyNames("Current Bed Layouts"), (Names{"1"}));
    // Deleting a key that is not there is a success, so callers need not look first.
    EXPECT_TRUE(m_file.DeleteKey("Current Bed Layouts", "missing").IsOk());
}

TEST_F(ProfileFileTest, ReadIntTakesTheLeadingInteger) {
    // Parsing stops at the first character that does not fit, so 3.75 gives 3. Text without
    // leading digits gives 0 rather than the caller's default, and values beyond 32 bits are
    // clamped to the nearest limit instead of wrapping.
    const std::pair<std::string, std::int32_t> cases[] = {
        {"42", 42},
        {"-7", -7},
        {"+5", 5},
        {"12abc", 12},
        {"3.75", 3},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"99999999999", std::numeric_limits<std::int32_t>::max()},
        {"-99999999999", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& [text, expected] : cases) {
        ASSERT_TRUE(m_file.WriteString("S", "k", text).IsOk());
        EXPECT_EQ(m_file.ReadInt("S", "k", -1), expected) << text;
    }
    // The default is for an absent key only; an empty value, as in the table, reads as 0.
    EXPECT_EQ(m_file.ReadInt("S", "missing", -1), -1);
}

TEST_F(ProfileFileTest, CrLfFileReadsTheSameAndKeepsItsLineEnds) {
    Store("; rack index\r\n"
          "[Current Bed Layouts]\r\n"
          "Total = 2\r\n"
          "1=Layout A \r\n"
          "2=Layout B\r\n");
    // Blanks around the key and the value are dropped on reading, and no carriage return ends up
    // in a value.
    EXPECT_EQ(m_file.ReadSection("Current Bed Layouts"),
              (Entries{{"Total", "2"}, {"1", "Layout A"}, {"2", "Layout B"}}));

    ASSERT_TRUE(m_file.WriteString("Current Bed Layouts", "Current Bed", "Layout B").IsOk());

    // The added line takes the file's CR LF ending. Untouched lines keep their own spacing, such
    // as "Total = 2" and the blank after "Layout A".
    EXPECT_EQ(ReadBytes(m_path), "; rack index\r\n"
                                 "[Current Bed Layouts]\r\n"
                                 "Total = 2\r\n"
                                 "1=Layout A \r\n"
                                 "2=Layout B\r\n"
                                 "Current Bed=Layout B\r\n");
}

TEST_F(ProfileFileTest, WriteSectionReplacesEveryEntryAndKeepsTheRest) {
    Store("[Current Bed Layouts]\n"
          "; kept\n"
          "Total=3\n"
          "1=A\n"
          "not an entry\n"
          "2=B\n"
          "\n"
          "[Other]\n"
          "x=1\n"
          "\n"
          "[current bed layouts]\n"
          "3=C\n"
          "Current Bed=A\n");

    // Both sections with this name, whatever their case, act as one. Total and 1 are changed where
    // they stand, 2 goes, and so do 3 and Current Bed in the second section, whose bare header
    // remains. Comments and lines that are not entries stay.
    ASSERT_TRUE(m_file.WriteSection("Current Bed Layouts", {{"Total", "1"}, {"1", "B"}}).IsOk());

    EXPECT_EQ(m_file.ReadSection("current bed layouts"), (Entries{{"Total", "1"}, {"1", "B"}}));
    EXPECT_EQ(ReadBytes(m_path), "[Current Bed Layouts]\n"
                                 "; kept\n"
                                 "Total=1\n"
                                 "1=B\n"
                                 "not an entry\n"
                                 "\n"
                                 "[Other]\n"
                                 "x=1\n"
                                 "\n"
                                 "[current bed layouts]\n");

    ASSERT_TRUE(m_file.WriteSection("Plates", {{"Total", "0"}}).IsOk());
    EXPECT_EQ(m_file.ReadSection("Plates"), (Entries{{"Total", "0"}}));
    // Keys are compared without case, so Total and TOTAL are duplicates and the whole call is
    // refused.
    EXPECT_FALSE(m_file.WriteSection("Plates", {{"Total", "1"}, {"TOTAL", "2"}}).IsOk());
}

TEST_F(ProfileFileTest, UpdateSectionEditsWhatIsStoredAndChangesNothingWhenItDeclines) {
    using Edit = base::Result<std::optional<Entries>>;
    const std::string before = "; head\n[S]\nn=1\nkeep=me\n[T]\nx=2\n";
    Store(before);

    Entries seen;
    // An empty optional means "leave it alone": the call succeeds and the file keeps its bytes.
    // The captured copy shows that the callback was handed the stored entries.
    ASSERT_TRUE(m_file
                    .UpdateSection("S",
                                   [&](const Entries& current) -> Edit {
                                       seen = current;
                                       return std::optional<Entries>();
                                   })
                    .IsOk());
    EXPECT_EQ(seen, (Entries{{"n", "1"}, {"keep", "me"}}));
    EXPECT_EQ(ReadBytes(m_path), before);

    // A failure of the edit and entries that cannot be stored change nothing.
    const base::Status failed = m_file.UpdateSection(
        "S", [](const Entries&) -> Edit { return base::Status::Failure("no thanks"); });
    // The callback's own failure message reaches the caller unchanged.
    EXPECT_EQ(failed.Message(), "no thanks");
    EXPECT_FALSE(m_file
                     .UpdateSection("S",
                                    [](const Entries&) -> Edit {
                                        // A key holding = would be split at the wrong place when
                                        // read back.
                                        return std::optional<Entries>(Entries{{"a=b", "1"}});
                                    })
                     .IsOk());
    // Here the entries are fine but the section name is not: a ] would end the header early.
    EXPECT_FALSE(
        m_file
            .UpdateSection("bad]",
                           [](const Entries&) -> Edit { return std::optional<Entries>(Entries{}); })
            .IsOk());
    EXPECT_EQ(ReadBytes(m_path), before);

    ASSERT_TRUE(m_file
                    .UpdateSection("S",
                                   [](Entries current) -> Edit {
                                       // The parameter is taken by value, so the entries can be
                                       // edited in place and moved into the result.
                                       current[0].value = "2";
                                       return std::optional<Entries>(std::move(current));
                                   })
                    .IsOk());
    EXPECT_EQ(ReadBytes(m_path), "; head\n[S]\nn=2\nkeep=me\n[T]\nx=2\n");
}

// Each increment depends on the stored number. If two processes could both read 7 before either
// wrote, both would store 8 and one step would be lost, leaving a total below 4 * 25 = 100.
TEST_F(ProfileFileTest, UpdateSectionFromSeveralProcessesLosesNoChange) {
    Store("[S]\nn=0\n");
    constexpr int kWriters = 4;
    constexpr int kEach = 25;
    const std::filesystem::path path = m_path;
    EXPECT_TRUE(storage::test::RunInChildren(kWriters, [&](int) {
        // Each child opens the path with its own object, so nothing but the file system can keep
        // the children apart.
        ProfileFile file(path);
        for (int i = 0; i < kEach; ++i) {
            const base::Status status = file.UpdateSection(
                "S", [](const Entries& current) -> base::Result<std::optional<Entries>> {
                    const int n = current.empty() ? 0 : std::stoi(current[0].value);
                    return std::optional<Entries>(Entries{{"n", std::to_string(n + 1)}});
                });
            if (!status.IsOk()) {
                // A child reports trouble through its return value; the parent then sees it in the
                // result of RunInChildren.
                return false;
            }
        }
        return true;
    }));
    EXPECT_EQ(m_file.ReadString("S", "n", ""), std::to_string(kWriters * kEach));
}

TEST_F(ProfileFileTest, RefusesNamesAndValuesItCannotStore) {
    // Each row breaks one rule: a line break or invalid UTF-8 in the value, a bracket, emptiness
    // or outer blank in the section, or an =, a leading semicolon, emptiness or a trailing blank
    // in the key.
    const std::vector<std::array<std::string, 3>> refused = {
        {"S", "k", "two\nlines"}, {"S", "k", "carriage\rreturn"},
        {"S", "k", "bad \xFF"},   {"S]", "k", "v"},
        {"", "k", "v"},           {" S", "k", "v"},
        {"S", "k=v", "v"},        {"S", ";k", "v"},
        {"S", "", "v"},           {"S", "k ", "v"},
    };
    for (const auto& [section, key, value] : refused) {
        const base::Status status = m_file.WriteString(section, key, value);
        EXPECT_FALSE(status.IsOk()) << section << "/" << key << "/" << value;
        EXPECT_FALSE(status.Message().empty());
    }
    // The checks come before any file is made, so a refused write leaves nothing behind.
    EXPECT_FALSE(std::filesystem::exists(m_path));
}

TEST_F(ProfileFileTest, BinaryFileIsNeitherReadNorRewritten) {
    // The s suffix keeps the zero bytes, at which a plain literal would be cut off. The second
    // text has no control bytes but is not valid UTF-8, since E9 must be followed by continuation
    // bytes.
    const std::string cases[] = {
        "[Parameters]\nColumns=4\n\0\0\x10\x80"s,
        "[Parameters]\nColumns=4\nName=\xE9t\xE9\n",
    };
    for (const std::string& bytes : cases) {
        Store(bytes);
        // The Columns line itself is well formed, yet one bad byte anywhere makes the whole file
        // unreadable. ReadInt can only answer with its default, so Check is the way to learn the
        // reason.
        EXPECT_EQ(m_file.ReadInt("Parameters", "Columns", -1), -1);
        EXPECT_TRUE(m_file.SectionNames().empty());
        const base::Status check = m_file.Check();
        EXPECT_FALSE(check.IsOk());
        EXPECT_NE(check.Message().find(m_path.string()), std::string::npos) << check.Message();

        EXPECT_FALSE(m_file.WriteString("Parameters", "Columns", "2").IsOk());
        EXPECT_FALSE(m_file.DeleteKey("Parameters", "Columns").IsOk());
        // Even emptying a section is refused, because it would still mean rewriting a file that
        // could not be read.
        EXPECT_FALSE(m_file.WriteSection("Parameters", {}).IsOk());
        EXPECT_EQ(ReadBytes(m_path), bytes);
    }
}

TEST_F(ProfileFileTest, FailedWriteKeepsTheOldValue) {
    ASSERT_TRUE(m_file.WriteString("Parameters", "Columns", "4").IsOk());
    // Armed only after the first write, which would otherwise use up the failure.
    base::FailNextAtomicWrite();
    EXPECT_FALSE(m_file.WriteString("Parameters", "Columns", "2").IsOk());
    EXPECT_EQ(m_file.ReadInt("Parameters", "Columns", 0), 4);
}

// The children write different keys, but into one file. Replacing it from an outdated copy would
// drop keys another child had just added, so the count of 4 * 40 = 160 would fall short.
TEST_F(ProfileFileTest, ConcurrentWritersFromSeveralProcessesLoseNothing) {
    constexpr int kProcesses = 4;
    constexpr int kKeysEach = 40;
    ASSERT_TRUE(storage::test::RunInChildren(kProcesses, [&](int child) {
        ProfileFile file(m_path);
        for (int i = 0; i < kKeysEach; ++i) {
            const std::string key = std::to_string(child) + "-" + std::to_string(i);
            // The value encodes its writer: child 2 at step 7 stores 2007. As i stays below 1000,
            // no two keys share a value and a mix-up would show in the check below.
            if (!file.WriteInt("Shared", key, child * 1000 + i).IsOk()) {
                return false;
            }
        }
        return true;
    }));
    EXPECT_EQ(m_file.KeyNames("Shared").size(), static_cast<std::size_t>(kProcesses * kKeysEach));
    for (int child = 0; child < kProcesses; ++child) {
        for (int i = 0; i < kKeysEach; ++i) {
            const std::string key = std::to_string(child) + "-" + std::to_string(i);
            EXPECT_EQ(m_file.ReadInt("Shared", key, -1), child * 1000 + i) << key;
        }
    }
}

} // namespace
