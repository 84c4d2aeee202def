/*
 * Checks file replacement and reading through real files in a scratch directory. The first two
 * tests look at the bytes left on disk and at the directory listing, where a leftover temporary
 * file would show up. The last one separates a file that is absent from one that cannot be read.
 */
#include "platform/storage/AtomicFile.h"

#include "tests/platform/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using storage::test::ReadBytes;
using storage::test::ScratchDir;
using storage::test::WriteBytes;

using testsupport::FileNames;

TEST(AtomicFileTest, ReplacesTheFileAndKeepsItsPermissions) {
    ScratchDir dir;
    const auto target = dir.Path() / "data.ini";
    WriteBytes(target, "old");
    // 0640 is neither the 0600 of mkstemp nor the 0644 of a 022 umask, so a replacement that
    // dropped the old mode would show below.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);

    ASSERT_TRUE(storage::WriteFileAtomically(target, "new contents").IsOk());

    EXPECT_EQ(ReadBytes(target), "new contents");
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"data.ini"});
}

TEST(AtomicFileTest, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    ScratchDir dir;
    const auto target = dir.Path() / "data.ini";
    WriteBytes(target, "old");

    storage::FailNextAtomicWrite();
    const storage::Status failed = storage::WriteFileAtomically(target, "new");

    EXPECT_FALSE(failed.IsOk());
    EXPECT_NE(failed.Message().find(target.string()), std::string::npos) << failed.Message();
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"data.ini"});
    // The seam affects one write only.
    EXPECT_TRUE(storage::WriteFileAtomically(target, "new").IsOk());
    EXPECT_EQ(ReadBytes(target), "new");
}

TEST(AtomicFileTest, ReadTellsMissingFromUnreadable) {
    ScratchDir dir;
    const auto missing = storage::ReadFileBytes(dir.Path() / "none");
    // A missing file counts as success with an empty optional, not as an error.
    ASSERT_TRUE(missing.IsOk());
    EXPECT_FALSE(missing.Value().has_value());

    EXPECT_FALSE(storage::ReadFileBytes(dir.Path()).IsOk()); // a directory

    // The write does not create a missing parent directory.
    const auto missingDirectory = storage::WriteFileAtomically(dir.Path() / "no" / "f", "x");
    EXPECT_FALSE(missingDirectory.IsOk());
}

} // namespace
