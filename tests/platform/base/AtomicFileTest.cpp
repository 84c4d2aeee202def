#include "platform/base/AtomicFile.h"

#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

namespace {

using testsupport::ReadBytes;
using testsupport::ScratchDir;
using testsupport::WriteBytes;

std::vector<std::string> DirectoryNames(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(AtomicFileTest, ReplacesTheFileAndKeepsItsPermissions) {
    ScratchDir dir;
    const auto target = dir.Path() / "data.ini";
    WriteBytes(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);

    ASSERT_TRUE(base::WriteFileAtomically(target, "new contents").IsOk());

    EXPECT_EQ(ReadBytes(target), "new contents");
    EXPECT_EQ(ModeOf(target), 0640u);
    EXPECT_EQ(DirectoryNames(dir.Path()), std::vector<std::string>{"data.ini"});
}

TEST(AtomicFileTest, ANewFileGetsTheUsualPermissions) {
    ScratchDir dir;
    const auto target = dir.Path() / "empty.ini";
    const mode_t mask = ::umask(0);
    ::umask(mask);

    ASSERT_TRUE(base::WriteFileAtomically(target, "").IsOk());

    EXPECT_TRUE(std::filesystem::is_regular_file(target));
    EXPECT_EQ(ReadBytes(target), "");
    EXPECT_EQ(ModeOf(target), 0666u & ~mask);
}

TEST(AtomicFileTest, AFailureBeforeTheRenameLeavesTheOldFileAndNoTemporaryFile) {
    const base::AtomicWriteStep steps[] = {
        base::AtomicWriteStep::Create,
        base::AtomicWriteStep::Write,
        base::AtomicWriteStep::Rename,
    };
    for (const base::AtomicWriteStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        ScratchDir dir;
        const auto target = dir.Path() / "data.ini";
        WriteBytes(target, "old");

        base::FailNextAtomicWrite(step);
        const base::Status failed = base::WriteFileAtomically(target, "new");

        EXPECT_FALSE(failed.IsOk());
        EXPECT_NE(failed.Message().find(dir.Path().string()), std::string::npos)
            << failed.Message();
        EXPECT_EQ(ReadBytes(target), "old");
        EXPECT_EQ(DirectoryNames(dir.Path()), std::vector<std::string>{"data.ini"});
        // The seam affects one write only.
        EXPECT_TRUE(base::WriteFileAtomically(target, "new").IsOk());
        EXPECT_EQ(ReadBytes(target), "new");
    }
}

TEST(AtomicFileTest, AFailedFlushOfTheDirectoryIsReported) {
    ScratchDir dir;
    const auto target = dir.Path() / "data.ini";
    WriteBytes(target, "old");

    base::FailNextAtomicWrite(base::AtomicWriteStep::SyncDirectory);
    const base::Status failed = base::WriteFileAtomically(target, "new");

    // The rename has happened: the new bytes are in place, whole, but the
    // caller learns that they may not last.
    EXPECT_FALSE(failed.IsOk());
    EXPECT_NE(failed.Message().find(target.string()), std::string::npos) << failed.Message();
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(DirectoryNames(dir.Path()), std::vector<std::string>{"data.ini"});
}

TEST(AtomicFileTest, TheSeamIsUsedUpByAWriteThatFailsForItsOwnReason) {
    ScratchDir dir;
    base::FailNextAtomicWrite(base::AtomicWriteStep::SyncDirectory);
    EXPECT_FALSE(base::WriteFileAtomically(dir.Path() / "no" / "f", "x").IsOk());
    EXPECT_TRUE(base::WriteFileAtomically(dir.Path() / "f", "x").IsOk());
}

TEST(AtomicFileTest, WritesThatCannotBeDoneAreRefused) {
    ScratchDir dir;
    EXPECT_FALSE(base::WriteFileAtomically(dir.Path() / "no" / "f", "x").IsOk());
    EXPECT_FALSE(base::WriteFileAtomically(dir.Path() / "", "x").IsOk()); // no file name
    EXPECT_FALSE(base::WriteFileAtomically(dir.Path(), "x").IsOk());      // a directory
    EXPECT_TRUE(DirectoryNames(dir.Path()).empty());
}

TEST(AtomicFileTest, ReadTellsMissingFromUnreadable) {
    ScratchDir dir;
    const auto missing = base::ReadFileBytes(dir.Path() / "none");
    ASSERT_TRUE(missing.IsOk());
    EXPECT_FALSE(missing.Value().has_value());

    EXPECT_FALSE(base::ReadFileBytes(dir.Path()).IsOk()); // a directory

    // A pipe nobody writes to is refused at once instead of waiting.
    const auto pipe = dir.Path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto fromPipe = base::ReadFileBytes(pipe);
    EXPECT_FALSE(fromPipe.IsOk());
    EXPECT_NE(fromPipe.Message().find("not a regular file"), std::string::npos)
        << fromPipe.Message();
}

TEST(AtomicFileTest, ReadRefusesAFileLargerThanTheLimit) {
    ScratchDir dir;
    const auto file = dir.Path() / "eight";
    WriteBytes(file, "12345678");

    const auto tooLarge = base::ReadFileBytes(file, 7);
    EXPECT_FALSE(tooLarge.IsOk());
    EXPECT_NE(tooLarge.Message().find("larger"), std::string::npos) << tooLarge.Message();

    const auto atLimit = base::ReadFileBytes(file, 8);
    ASSERT_TRUE(atLimit.IsOk()) << atLimit.Message();
    EXPECT_EQ(atLimit.Value(), std::optional<std::string>("12345678"));

    WriteBytes(file, "");
    const auto empty = base::ReadFileBytes(file, 0);
    ASSERT_TRUE(empty.IsOk()) << empty.Message();
    EXPECT_EQ(empty.Value(), std::optional<std::string>(""));
}

} // namespace
