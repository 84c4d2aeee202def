/*
 * Tests that a WriteBatch gathers the changes made through profile files and the registry while it
 * is alive and puts them on disk in one commit. The batch is never handed to the stores:
 * constructing it is enough for the writes that follow to join it, so the scopes in the tests
 * matter. The checks compare two views, reads through the stores and the raw bytes on disk, and
 * probe the lock from a second open file. The last test makes chosen steps of the commit fail, to
 * pin down which files end up replaced.
 */
#include "platform/storage/WriteBatch.h"

#include "platform/base/AtomicFile.h"
#include "platform/storage/ProfileFile.h"
#include "platform/storage/Registry.h"
#include "tests/platform/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using storage::ProfileFile;
using storage::WriteBatch;
using storage::test::ReadBytes;
using storage::test::ScratchDir;
using storage::test::WriteBytes;

class WriteBatchTest : public ::testing::Test {
protected:
    // Declared first, because members are initialised in order and the paths below are built from
    // it.
    ScratchDir m_dir;
    std::filesystem::path m_plates = m_dir.Path() / "Plates";
    ProfileFile m_index{m_plates / "PlateIndex.ini"};
    ProfileFile m_plate{m_plates / "A.plt"};
    ProfileFile m_rack{m_dir.Path() / "Racks" / "R.rack"};

    // Whether another process could take the file's lock now.
    static bool LockFree(const ProfileFile& file) {
        // Opened without O_CREAT, so the probe never makes a lock file itself; if the open fails,
        // as it does when there is no lock file, the lock counts as free.
        const int fd =
            ::open(storage::FileLock::LockPathFor(file.GetFilePath()).c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) {
            return true;
        }
        // LOCK_NB makes a held lock fail at once instead of blocking the test. A lock won here is
        // dropped again by the close.
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0; // a new open file: its own lock
        ::close(fd);
        return free;
    }
};

TEST_F(WriteBatchTest, ChangesAreSeenInTheBatchAndLandAtTheCommit) {
    // Written before the batch exists, so it goes straight to the file and gives the old content
    // to compare with.
    ASSERT_TRUE(m_index.WriteString("Plates", "Total", "0").IsOk());
    {
        WriteBatch batch;
        ASSERT_TRUE(m_index.WriteString("Plates", "Total", "1").IsOk());
        ASSERT_TRUE(m_index.WriteString("Plates", "1", "A").IsOk());
        ASSERT_TRUE(m_plate.WriteString("Parameters", "Rows", "8").IsOk());
        // Reads through the stores see the batch; the disk is unchanged.
        EXPECT_EQ(m_index.ReadString("Plates", "Total", ""), "1");
        EXPECT_EQ(m_plate.ReadString("Parameters", "Rows", ""), "8");
        EXPECT_EQ(ReadBytes(m_index.GetFilePath()), "[Plates]\nTotal=0\n");
        EXPECT_FALSE(std::filesystem::exists(m_plate.GetFilePath()));
        EXPECT_FALSE(LockFree(m_index)); // held until the batch ends
        ASSERT_TRUE(batch.Commit().IsOk());
        EXPECT_TRUE(LockFree(m_index));
        // After the commit, changes go to the files again.
        ASSERT_TRUE(m_plate.WriteString("Parameters", "Columns", "12").IsOk());
    }
    EXPECT_EQ(ReadBytes(m_index.GetFilePath()), "[Plates]\nTotal=1\n1=A\n");
    EXPECT_EQ(ReadBytes(m_plate.GetFilePath()), "[Parameters]\nRows=8\nColumns=12\n");
}

TEST_F(WriteBatchTest, WithoutACommitNothingIsWritten) {
    {
        WriteBatch batch;
        ASSERT_TRUE(m_plate.WriteString("Parameters", "Rows", "8").IsOk());
        // The registry joins the batch although it is opened after the batch began, and its write
        // is dropped along with the plate's.
        storage::Registry registry(m_dir.Path() / "machine.reg");
        ASSERT_TRUE(registry.Write("Key\\Value", std::int32_t{3}).IsOk());
        EXPECT_EQ(registry.ReadInt("Key\\Value"), 3);
    }
    EXPECT_FALSE(std::filesystem::exists(m_plate.GetFilePath()));
    EXPECT_FALSE(std::filesystem::exists(m_dir.Path() / "machine.reg"));
    EXPECT_TRUE(LockFree(m_plate));
}

TEST_F(WriteBatchTest, ANestedBatchJoinsTheOuterOne) {
    WriteBatch outer;
    {
        WriteBatch inner;
        ASSERT_TRUE(m_plate.WriteString("Parameters", "Rows", "8").IsOk());
        // The inner commit succeeds without touching the disk; the file appears only with the
        // outer commit.
        EXPECT_TRUE(inner.Commit().IsOk());
    }
    EXPECT_FALSE(std::filesystem::exists(m_plate.GetFilePath()));
    ASSERT_TRUE(outer.Commit().IsOk());
    EXPECT_EQ(ReadBytes(m_plate.GetFilePath()), "[Parameters]\nRows=8\n");
}

// A failure at each step of the one write of the batch: before the first
// rename nothing changes; a failed rename leaves the files before it
// replaced and the rest as they were, in the order of their first change.
TEST_F(WriteBatchTest, AFailedCommitLeavesEachFileOldOrNewInOrder) {
    // The call counts from 1 within one kind of step. Rename 2 fails the second rename, so the
    // index is new while the plate and the rack are still missing.
    struct Case {
        base::AtomicWriteStep step;
        unsigned call;
        bool index, plate, rack; // replaced
    };
    // The directory sync comes after all three renames, so in the last case every file is new
    // although the commit reports a failure.
    const Case cases[] = {
        {base::AtomicWriteStep::Create, 3, false, false, false},
        {base::AtomicWriteStep::Write, 1, false, false, false},
        {base::AtomicWriteStep::SyncFile, 2, false, false, false},
        {base::AtomicWriteStep::Rename, 1, false, false, false},
        {base::AtomicWriteStep::Rename, 2, true, false, false},
        {base::AtomicWriteStep::Rename, 3, true, true, false},
        {base::AtomicWriteStep::SyncDirectory, 1, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step) * 10 + static_cast<int>(c.call));
        // Each case starts with an old index and neither plate nor rack, so their mere existence
        // shows whether they were renamed into place.
        std::filesystem::remove_all(m_dir.Path());
        std::filesystem::create_directories(m_plates);
        WriteBytes(m_index.GetFilePath(), "[Plates]\nTotal=0\n");
        WriteBatch batch;
        ASSERT_TRUE(m_index.WriteString("Plates", "Total", "1").IsOk());
        ASSERT_TRUE(m_plate.WriteString("Parameters", "Rows", "8").IsOk());
        ASSERT_TRUE(m_rack.WriteString("Parameters", "Columns", "4").IsOk());
        base::FailAtomicWriteStepAt(c.step, c.call);
        EXPECT_FALSE(batch.Commit().IsOk());
        // No fault left pending means that the commit did reach the chosen step.
        EXPECT_FALSE(base::AtomicWriteFaultPending());
        EXPECT_EQ(ReadBytes(m_index.GetFilePath()),
                  c.index ? "[Plates]\nTotal=1\n" : "[Plates]\nTotal=0\n");
        EXPECT_EQ(std::filesystem::exists(m_plate.GetFilePath()), c.plate);
        EXPECT_EQ(std::filesystem::exists(m_rack.GetFilePath()), c.rack);
        // Temporary files must not outlive a failed commit, whichever step failed.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_dir.Path())) {
            EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
        }
    }
}

} // namespace
