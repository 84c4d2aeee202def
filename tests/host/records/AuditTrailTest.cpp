/*
 * Appends records to a trail file directly, without a host or a method, and checks both the chain
 * that results and how damage to it is reported. Each test starts from three appended records;
 * some then read the file back, while others cut, edit or reorder its lines and pass the text to
 * the checker in memory. The chain rests on each record holding the hash of the one before it, so
 * appending has to find the last record first. That is why long last lines, incomplete ones and
 * files that cannot be written get tests of their own.
 */
#include "host/records/AuditTrail.h"

#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

using records::AuditRecord;

// Every test inherits the three records, so a record it appends itself gets sequence number 4 or
// higher.
class AuditTrailTest : public ::testing::Test {
protected:
    // A trail of three records by alice, bob and carol.
    void SetUp() override {
        for (const char* who : {"alice", "bob", "carol"}) {
            Append(who);
        }
    }
    // Fills in only what a caller knows; sequence number, previous hash and own hash are left for
    // AppendAuditRecord to work out. The error text is written only on failure, so a string passed
    // in keeps its old content after a success.
    bool Append(const std::string& account, std::string* error = nullptr) {
        AuditRecord record;
        record.m_strTime = "2026-12-25T09:30:00Z";
        record.m_strAccount = account;
        record.m_strHost = "lab-1";
        // Has the length of a SHA-256 digest in hex. There is no method file here for it to match.
        record.m_strChecksumAfter = std::string(64, 'a');
        const base::Result<std::uint64_t> appended = records::AppendAuditRecord(trail, record);
        if (!appended.IsOk() && error != nullptr) {
            *error = appended.Message();
        }
        return appended.IsOk();
    }
    // Splits the trail at its newlines and drops them; Join puts one back after each line, so
    // Join(Lines()) gives the text of an undamaged trail again.
    std::vector<std::string> Lines() const {
        std::istringstream in(testsupport::ReadBytes(trail));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    static std::string Join(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        return text;
    }

    testsupport::ScratchDir dir;
    std::string trail = dir.File("m.l48.audit");
};

TEST_F(AuditTrailTest, AppendedRecordsFormAnIntactChain) {
    const base::Result<records::TrailCheck> read = records::ReadAuditTrail(trail);
    ASSERT_TRUE(read.IsOk()) << read.Message();
    const records::TrailCheck& check = read.Value();
    EXPECT_TRUE(check.m_bIntact) << check.m_strProblem;
    ASSERT_EQ(check.m_Records.size(), 3u);
    // The first record has no predecessor and links to a fixed starting value instead.
    EXPECT_EQ(check.m_Records[0].m_strPrevious, records::FirstPreviousHash());
    EXPECT_EQ(check.m_Records[2].m_nSequence, 3);
    // Sequence numbers count from 1 while the vector counts from 0, so index 2 holds record 3,
    // linked to the hash at index 1.
    EXPECT_EQ(check.m_Records[2].m_strPrevious, check.m_Records[1].m_strHash);
    EXPECT_EQ(check.m_Records[1].m_strAccount, "bob");
}

// The next record follows the last one however long that is: the append
// reads the trail backwards from its end, in blocks.
TEST_F(AuditTrailTest, ARecordLongerThanTheReadBlockIsFollowedOn) {
    // The account alone has this length, so the whole line is longer still. The short record after
    // it can be linked only if the append found the start of that long line.
    for (const std::size_t length : {16383u, 16384u, 40000u}) {
        SCOPED_TRACE(length);
        ASSERT_TRUE(Append(std::string(length, 'x')));
        ASSERT_TRUE(Append("after"));
    }
    const base::Result<records::TrailCheck> read = records::ReadAuditTrail(trail);
    ASSERT_TRUE(read.IsOk()) << read.Message();
    const records::TrailCheck& check = read.Value();
    EXPECT_TRUE(check.m_bIntact) << check.m_strProblem;
    // Three records from SetUp and two for each of the three lengths: 3 + 3 * 2 = 9.
    ASSERT_EQ(check.m_Records.size(), 9u);
    EXPECT_EQ(check.m_Records[8].m_nSequence, 9);
    EXPECT_EQ(check.m_Records[8].m_strAccount, "after");
}

TEST_F(AuditTrailTest, NamesTheFirstRecordChangedRemovedOrReordered) {
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    std::vector<std::string> edited = lines;
    // Both names have three letters, so the line keeps its length and only its content no longer
    // agrees with the hash stored in it.
    edited[1].replace(edited[1].find("bob"), 3, "eve");

    // Changed, then given a hash of its own anew: the next record's link
    // to it breaks.
    records::TrailCheck parsed = records::CheckAuditTrail(Join(lines));
    // Taken from the parsed trail, so the forged record keeps its right sequence number and
    // previous hash and differs only in the account and its new hash.
    AuditRecord forged = parsed.m_Records[1];
    forged.m_strAccount = "eve";
    std::vector<std::string> rehashed = lines;
    rehashed[1] = records::AuditRecordLine(forged);

    // Each text has one kind of damage, and the first record affected must be named. With records
    // 1 and 3 left, 2 is missing and reported as removed; in the order 1, 3, 2 it turns up later,
    // so 3 is called out of order instead. Cutting 40 characters takes the final newline and the
    // end of record 3. A line that is valid JSON but no record counts as changed at its position.
    const struct {
        const char* name;
        std::string text;
        const char* problem;
    } cases[] = {
        {"edited", Join(edited), "record 2 was changed"},
        {"edited and rehashed", Join(rehashed), "record 2 was changed"},
        {"middle removed", Join({lines[0], lines[2]}), "record 2 was removed"},
        {"first removed", Join({lines[1], lines[2]}), "record 1 was removed"},
        {"reordered", Join({lines[0], lines[2], lines[1]}), "record 3 is out of order"},
        {"last line cut", Join(lines).substr(0, Join(lines).size() - 40),
         "record 3 is incomplete (the trail ends inside it)"},
        {"not a record", Join({lines[0], "{}", lines[2]}), "record 2 was changed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const records::TrailCheck check = records::CheckAuditTrail(c.text);
        EXPECT_FALSE(check.m_bIntact);
        EXPECT_EQ(check.m_strProblem, c.problem);
    }
}

TEST_F(AuditTrailTest, ATrailThatCannotBeAppendedToIsRefusedAndKeptAsItWas) {
    const std::string whole = testsupport::ReadBytes(trail);
    std::string error;

    // Dropping 10 bytes takes the final newline and the end of record 3. Appending there would
    // join a new record to the torn one, so the append is refused and the torn text stays.
    testsupport::WriteBytes(trail, whole.substr(0, whole.size() - 10));
    EXPECT_FALSE(Append("dave", &error));
    EXPECT_EQ(error, "the audit trail " + trail + " is damaged: its last record is incomplete");
    EXPECT_EQ(testsupport::ReadBytes(trail), whole.substr(0, whole.size() - 10));

    // Made whole again first, so that the next refusal can come only from the file's permissions.
    testsupport::WriteBytes(trail, whole);
    std::filesystem::permissions(trail, std::filesystem::perms::owner_read);
    EXPECT_FALSE(Append("dave", &error));
    EXPECT_EQ(error, "the audit trail " + trail + " is read-only");
    std::filesystem::permissions(trail, std::filesystem::perms::owner_all);
    EXPECT_EQ(testsupport::ReadBytes(trail), whole);

    const std::string directory = dir.File("d.l48.audit");
    std::filesystem::create_directory(directory);
    const base::Result<std::uint64_t> refused =
        records::AppendAuditRecord(directory, AuditRecord());
    EXPECT_FALSE(refused.IsOk());
    // The same wording as a failed save in the host, there followed by the note that the method
    // was not saved.
    EXPECT_EQ(refused.Message(), "the audit trail " + directory +
                                     " is not a regular file (a directory, a pipe or a device)");
}

TEST_F(AuditTrailTest, TheLastAppendCanBeTakenBack) {
    const std::string whole = testsupport::ReadBytes(trail);
    // The value returned is the trail's size before the append, not after it; it is the mark to
    // which RemoveLastAppend cuts the file back.
    const base::Result<std::uint64_t> size = records::AppendAuditRecord(trail, AuditRecord());
    ASSERT_TRUE(size.IsOk()) << size.Message();
    EXPECT_EQ(size.Value(), whole.size());
    const base::Status removed = records::RemoveLastAppend(trail, size.Value());
    ASSERT_TRUE(removed.IsOk()) << removed.Message();
    EXPECT_EQ(testsupport::ReadBytes(trail), whole);
}

} // namespace
