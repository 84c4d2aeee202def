/*
 * Replacing a file as a whole and reading one back, tested on a real scratch directory. A write
 * goes through the steps create, write, flush of the file, rename and flush of the directory; the
 * tests arm a fault at one of them and then look at the bytes, the permissions and the names left
 * behind. The armed fault is state shared by the whole process, so a test has to use it up or
 * clear it before it ends. Links, pipes, leftovers of killed writes and size limits follow.
 */
#include "platform/base/AtomicFile.h"

#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testsupport::ReadBytes;
using testsupport::ScratchDir;
using testsupport::WriteBytes;

// Sorted, since the iterator promises no order. Names that begin with a dot are listed too, so a
// temporary file left behind makes the comparisons below fail.
std::vector<std::string> DirectoryNames(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The mask drops the file type and keeps the permission, set-id and sticky bits. A failed stat
// gives 0, which fails a comparison with any mode expected here.
mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(AtomicFileTest, ReplacesTheFileAndKeepsItsPermissions) {
    ScratchDir dir;
    const auto target = dir.Path() / "data.ini";
    WriteBytes(target, "old");
    // 0640 is not what a new file gets under the common umask of 022 (0644), so finding it
    // afterwards shows that it was carried over from the old file.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);

    ASSERT_TRUE(base::WriteFileAtomically(target, "new contents").IsOk());

    EXPECT_EQ(ReadBytes(target), "new contents");
    EXPECT_EQ(ModeOf(target), 0640u);
    EXPECT_EQ(DirectoryNames(dir.Path()), std::vector<std::string>{"data.ini"});
}

TEST(AtomicFileTest, ANewFileGetsTheUsualPermissions) {
    ScratchDir dir;
    const auto target = dir.Path() / "empty.ini";
    // The umask can only be read by setting it, so it is put back at once. With 022 the mode
    // expected below is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);

    ASSERT_TRUE(base::WriteFileAtomically(target, "").IsOk());

    EXPECT_TRUE(std::filesystem::is_regular_file(target));
    EXPECT_EQ(ReadBytes(target), "");
    EXPECT_EQ(ModeOf(target), 0666u & ~mask);
}

TEST(AtomicFileTest, AFailureBeforeTheRenameLeavesTheOldFileAndNoTemporaryFile) {
    // The flush of the directory is missing here because it comes after the rename, when the old
    // file is already gone; the next test covers it.
    const base::AtomicWriteStep steps[] = {
        base::AtomicWriteStep::Create,
        base::AtomicWriteStep::Write,
        base::AtomicWriteStep::SyncFile,
        base::AtomicWriteStep::Rename,
    };
    for (const base::AtomicWriteStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        ScratchDir dir;
        const auto target = dir.Path() / "data.ini";
        WriteBytes(target, "old");

        // The fault has to be armed before the write it is meant for.
        base::FailNextAtomicWrite(step);
        const base::Status failed = base::WriteFileAtomically(target, "new");

        EXPECT_FALSE(failed.IsOk());
        // Only the directory is looked for, so the message may name the target or a temporary file
        // beside it.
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
    // The directory "no" does not exist, so this write fails long before the armed step. The write
    // after it must succeed: a fault that stayed armed would hit a later, unrelated write.
    EXPECT_FALSE(base::WriteFileAtomically(dir.Path() / "no" / "f", "x").IsOk());
    EXPECT_TRUE(base::WriteFileAtomically(dir.Path() / "f", "x").IsOk());
}

TEST(AtomicFileTest, WritesThatCannotBeDoneAreRefused) {
    ScratchDir dir;
    EXPECT_FALSE(base::WriteFileAtomically(dir.Path() / "no" / "f", "x").IsOk());
    EXPECT_FALSE(base::WriteFileAtomically(dir.Path() / "", "x").IsOk()); // no file name
    EXPECT_FALSE(base::WriteFileAtomically(dir.Path(), "x").IsOk());      // a directory
    // The refusals leave nothing behind, and the missing directory "no" is not created either.
    EXPECT_TRUE(DirectoryNames(dir.Path()).empty());
}

TEST(AtomicFileTest, TheCountedSeamFailsTheKthRunOfAStep) {
    const base::AtomicWriteStep steps[] = {
        base::AtomicWriteStep::Create,        base::AtomicWriteStep::Write,
        base::AtomicWriteStep::SyncFile,      base::AtomicWriteStep::Rename,
        base::AtomicWriteStep::SyncDirectory,
    };
    for (const base::AtomicWriteStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        ScratchDir dir;
        const auto first = dir.Path() / "first.ini";
        const auto second = dir.Path() / "second.ini";
        const auto third = dir.Path() / "third.ini";

        // The runs are counted across writes. Each of these short writes runs the step once, so
        // the first passes as run 1, the second fails as run 2, and the third finds nothing armed.
        base::FailAtomicWriteStepAt(step, 2);
        EXPECT_TRUE(base::WriteFileAtomically(first, "1").IsOk());
        EXPECT_TRUE(base::AtomicWriteFaultPending());
        EXPECT_FALSE(base::WriteFileAtomically(second, "2").IsOk());
        EXPECT_FALSE(base::AtomicWriteFaultPending());
        EXPECT_TRUE(base::WriteFileAtomically(third, "3").IsOk());

        EXPECT_EQ(ReadBytes(first), "1");
        // Only a failed flush of the directory comes after the rename.
        EXPECT_EQ(std::filesystem::exists(second), step == base::AtomicWriteStep::SyncDirectory);
        EXPECT_EQ(ReadBytes(third), "3");
    }
    // Armed and cleared before it fires, it fails nothing.
    ScratchDir dir;
    // Left armed, this would fail the next write in the process, even one in another test.
    base::FailAtomicWriteStepAt(base::AtomicWriteStep::Rename, 1);
    base::ClearAtomicWriteFault();
    EXPECT_FALSE(base::AtomicWriteFaultPending());
    EXPECT_TRUE(base::WriteFileAtomically(dir.Path() / "f", "x").IsOk());
}

TEST(AtomicFileTest, AWriteToALinkGoesThroughToItsTarget) {
    ScratchDir dir;
    std::filesystem::create_directory(dir.Path() / "store");
    const auto real = dir.Path() / "store" / "real.ini";
    WriteBytes(real, "old");
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    const auto link = dir.Path() / "link.ini";
    const auto chained = dir.Path() / "chained.ini";
    std::filesystem::create_symlink("store/real.ini", link); // relative to the link
    std::filesystem::create_symlink(link, chained);

    // Two links are followed, chained.ini to link.ini to store/real.ini. A rename onto the given
    // path would replace the link with a plain file and leave the real file old.
    ASSERT_TRUE(base::WriteFileAtomically(chained, "new").IsOk());

    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_symlink(chained));
    EXPECT_EQ(ReadBytes(real), "new");
    // The permissions kept are those of the file at the end of the chain.
    EXPECT_EQ(ModeOf(real), 0640u);
    EXPECT_EQ(DirectoryNames(dir.Path() / "store"), std::vector<std::string>{"real.ini"});

    // A dangling link creates the file it names.
    const auto dangling = dir.Path() / "dangling.ini";
    // The relative target counts from the directory of the link, not from the working directory of
    // the process.
    std::filesystem::create_symlink("store/later.ini", dangling);
    ASSERT_TRUE(base::WriteFileAtomically(dangling, "later").IsOk());
    EXPECT_TRUE(std::filesystem::is_symlink(dangling));
    EXPECT_EQ(ReadBytes(dir.Path() / "store" / "later.ini"), "later");

    // A loop of links is refused and changes nothing.
    const auto loopA = dir.Path() / "a.ini";
    const auto loopB = dir.Path() / "b.ini";
    std::filesystem::create_symlink(loopB, loopA);
    std::filesystem::create_symlink(loopA, loopB);
    // a.ini and b.ini name each other, so no file is ever reached; the write must give up and not
    // follow them forever.
    const base::Status looped = base::WriteFileAtomically(loopA, "x");
    EXPECT_FALSE(looped.IsOk());
    EXPECT_TRUE(std::filesystem::is_symlink(loopA));
    EXPECT_TRUE(std::filesystem::is_symlink(loopB));
}

TEST(AtomicFileTest, ANonRegularTargetIsRefusedAndKept) {
    ScratchDir dir;
    const auto pipe = dir.Path() / "pipe";
    // Opening a pipe for writing can wait for a reader, and a rename over it would put a plain
    // file in its place. The target's type therefore has to be checked before either happens.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    const base::Status refused = base::WriteFileAtomically(pipe, "x");

    EXPECT_FALSE(refused.IsOk());
    EXPECT_NE(refused.Message().find("not a regular file"), std::string::npos) << refused.Message();
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_EQ(DirectoryNames(dir.Path()), std::vector<std::string>{"pipe"});
}

TEST(AtomicFileTest, GivenPermissionsReplaceTheTargetsOwn) {
    ScratchDir dir;
    const auto target = dir.Path() / "copy.bak";
    WriteBytes(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);

    // Without the third argument the file would keep its 0600.
    ASSERT_TRUE(base::WriteFileAtomically(target, "new", std::filesystem::perms(0644)).IsOk());
    EXPECT_EQ(ModeOf(target), 0644u);

    const auto fresh = dir.Path() / "fresh.bak";
    // 0604 is neither the 0644 a new file gets under a umask of 022 nor a mode taken from an old
    // file, so it can only come from the argument.
    ASSERT_TRUE(base::WriteFileAtomically(fresh, "new", std::filesystem::perms(0604)).IsOk());
    EXPECT_EQ(ModeOf(fresh), 0604u);
}

// The id of a process that has ended.
pid_t EndedProcess() {
    // The child leaves through _exit, which runs no exit handlers and does not flush the output
    // buffers it copied from the test process.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    // The wait is needed: until it is collected, an ended child remains as a zombie and its id
    // still counts as a process.
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(AtomicFileTest, TemporaryFilesOfAKilledWriteAreRemovedByTheNextWrite) {
    ScratchDir dir;
    const auto target = dir.Path() / "data.ini";
    WriteBytes(target, "old");
    const std::string ended = std::to_string(EndedProcess());
    // The parent of the test process serves as a process that is running but is not this one.
    const std::string running = std::to_string(::getppid());
    const std::string own = std::to_string(::getpid());
    // A temporary name is a dot, the target's name, ".tmp-", a process id, a dash and a number.
    // Each name here misses one condition for removal: the process must have ended, both numbers
    // must be there, and the name must belong to this target.
    const std::vector<std::string> kept = {
        ".data.ini.tmp-" + running + "-3", // a write that may still be going on
        ".data.ini.tmp-" + own + "-4",     // this process's own
        ".data.ini.tmp-x-1",               // not the pattern
        ".data.ini.tmp-" + ended + "-",    // not the pattern
        ".other.ini.tmp-" + ended + "-1",  // another file's
    };
    for (const std::string& name : kept) {
        WriteBytes(dir.Path() / name, "left");
    }
    // The one leftover that meets all the conditions, and so the only one that may go.
    WriteBytes(dir.Path() / (".data.ini.tmp-" + ended + "-7"), "left by a killed save");

    ASSERT_TRUE(base::WriteFileAtomically(target, "new").IsOk());

    std::vector<std::string> expected = kept;
    expected.push_back("data.ini");
    // Sorted at run time because the order of the names depends on the digits of the process ids.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(DirectoryNames(dir.Path()), expected);
    EXPECT_EQ(ReadBytes(target), "new");
}

TEST(AtomicFileTest, ReadTellsMissingFromUnreadable) {
    ScratchDir dir;
    const auto missing = base::ReadFileBytes(dir.Path() / "none");
    ASSERT_TRUE(missing.IsOk());
    // A missing file is a success without a value, so a caller can take it as "nothing saved yet"
    // and still see real failures as errors.
    EXPECT_FALSE(missing.Value().has_value());

    EXPECT_FALSE(base::ReadFileBytes(dir.Path()).IsOk());  // a directory
    EXPECT_FALSE(base::ReadFileBytes("/dev/null").IsOk()); // a device

    // A pipe nobody writes to is refused at once instead of waiting.
    const auto pipe = dir.Path() / "pipe";
    // Opening a pipe for reading normally blocks until a writer comes, which would hang the test
    // here.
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

    // The file has 8 bytes: a limit of 7 refuses it whole instead of cutting it, and a limit of 8
    // lets it through.
    const auto tooLarge = base::ReadFileBytes(file, 7);
    EXPECT_FALSE(tooLarge.IsOk());
    EXPECT_NE(tooLarge.Message().find("larger"), std::string::npos) << tooLarge.Message();

    const auto atLimit = base::ReadFileBytes(file, 8);
    ASSERT_TRUE(atLimit.IsOk()) << atLimit.Message();
    EXPECT_EQ(atLimit.Value(), std::optional<std::string>("12345678"));

    WriteBytes(file, "");
    // An empty file gives a value that is the empty string, unlike a missing file, which gives no
    // value; even a limit of 0 admits it.
    const auto empty = base::ReadFileBytes(file, 0);
    ASSERT_TRUE(empty.IsOk()) << empty.Message();
    EXPECT_EQ(empty.Value(), std::optional<std::string>(""));
}

} // namespace
