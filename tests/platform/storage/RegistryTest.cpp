/*
 * Tests a store of integer and text values kept in one text file, addressed by backslash-separated
 * paths whose last part is the value name. Most cases write through Registry and then look both at
 * what it reads back and at the raw bytes, as a rewrite must preserve comments and lines it does
 * not understand. A file that cannot be parsed in full is left untouched and yields no values,
 * with Check giving the reason. Later tests inject failures into the steps of a replacement, probe
 * the size limit, put pipes in the way and let several processes write at once.
 */
#include "platform/storage/Registry.h"

#include "platform/base/AtomicFile.h"
#include "platform/storage/FileLock.h"
#include "tests/platform/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sys/stat.h>

namespace {

using storage::Registry;
using storage::RegistryValue;
using storage::test::ReadBytes;
using storage::test::ScratchDir;
using storage::test::WriteBytes;

// The key part of a path, which appears unchanged between brackets in the file. Tests add a
// backslash and a value name to it.
const std::string kConfig = "Inlets\\InletKernel\\LumoraM48Control\\Configuration";

class RegistryTest : public ::testing::Test {
protected:
    // Declaration order is initialization order: the path needs the directory and the registry
    // needs the path. The root and registry folders do not exist until a write, or the test
    // itself, makes them.
    ScratchDir m_dir;
    std::filesystem::path m_file = m_dir.Path() / "root" / "registry" / "machine.reg";
    Registry m_registry{m_file};
};

TEST_F(RegistryTest, DefaultFileLiesUnderTheDataRoot) {
    // The variable must be set before the default constructor runs below and must stay set during
    // it, hence the named object.
    const testsupport::ScopedEnv root("LUMORA_ROOT", m_dir.Path().c_str());
    EXPECT_EQ(Registry().GetFilePath(), m_dir.Path() / "registry" / "machine.reg");
}

TEST_F(RegistryTest, ValuesRoundTripWithNamesIgnoringCase) {
    // Quotes, backslashes, line breaks and control characters would break a format of one quoted
    // value per line if written raw, so this text passes only if they are escaped and restored.
    const std::string awkward = "Säule 3 µL \"quoted\" back\\slash\nnext line\ttab\x01";
    ASSERT_TRUE(m_registry.Write(kConfig + "\\Loop Size", 50).IsOk());
    ASSERT_TRUE(m_registry.Write(kConfig + "\\Column 1", awkward).IsOk());
    // The smallest 32-bit integer has no positive counterpart in that type, so parsing the digits
    // first and negating afterwards in 32 bits would fail here.
    ASSERT_TRUE(
        m_registry.Write(kConfig + "\\temp\\Lowest", std::numeric_limits<std::int32_t>::min())
            .IsOk());

    EXPECT_EQ(m_registry.ReadInt("INLETS\\inletkernel\\LumoraM48Control\\configuration\\LOOP SIZE"),
              50);
    EXPECT_EQ(m_registry.ReadText(kConfig + "\\column 1"), awkward);
    EXPECT_EQ(m_registry.ReadInt(kConfig + "\\Temp\\lowest"),
              std::numeric_limits<std::int32_t>::min());
    // The other kind reads as nothing.
    EXPECT_EQ(m_registry.ReadText(kConfig + "\\Loop Size"), std::nullopt);
    // There is no conversion between kinds: a text value gives an empty optional as an integer,
    // not 0.
    EXPECT_EQ(m_registry.ReadInt(kConfig + "\\Column 1"), std::nullopt);

    // Rewriting under another spelling keeps the first one.
    ASSERT_TRUE(
        m_registry.Write("inlets\\INLETKERNEL\\lumoram48control\\CONFIGURATION\\loop size", 75)
            .IsOk());
    EXPECT_EQ(m_registry.Read(kConfig + "\\Loop Size"), RegistryValue(75));
    const std::string text = ReadBytes(m_file);
    // The value is still the first line under its header, so it was replaced in place, under its
    // first spelling, and not added again.
    EXPECT_NE(text.find("[" + kConfig + "]\n\"Loop Size\"=int:75\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("loop size"), std::string::npos) << text;
    EXPECT_TRUE(m_registry.Check().IsOk());
}

TEST_F(RegistryTest, MissingValuesAndDeletion) {
    // An absent file is a normal state: reads give nothing, Check passes and deletion succeeds.
    EXPECT_EQ(m_registry.Read(kConfig + "\\Loop Size"), std::nullopt);
    EXPECT_TRUE(m_registry.Check().IsOk());
    EXPECT_TRUE(m_registry.Delete(kConfig + "\\Loop Size").IsOk());
    // Neither reading nor deleting from a missing file creates anything.
    EXPECT_FALSE(std::filesystem::exists(m_dir.Path() / "root"));

    ASSERT_TRUE(m_registry.Write(kConfig + "\\Loop Size", 50).IsOk());
    ASSERT_TRUE(m_registry.Write(kConfig + "\\Syringe Size", 500).IsOk());
    // Names must match in full; "Syringe" is only the start of a stored name.
    EXPECT_EQ(m_registry.Read(kConfig + "\\Syringe"), std::nullopt);
    // The lookup stays within the given key and does not descend into keys below it.
    EXPECT_EQ(m_registry.Read("Inlets\\InletKernel\\Syringe Size"), std::nullopt);

    ASSERT_TRUE(m_registry.Delete(kConfig + "\\LOOP SIZE").IsOk());
    EXPECT_EQ(m_registry.Read(kConfig + "\\Loop Size"), std::nullopt);
    EXPECT_EQ(m_registry.ReadInt(kConfig + "\\Syringe Size"), 500);
}

TEST_F(RegistryTest, RefusesPathsAndTextItCannotStore) {
    // The last row passes a length of 3, because building the string from the bare literal would
    // stop at the zero byte and leave a harmless "a".
    const std::pair<std::string, RegistryValue> refused[] = {
        {"Loop Size", 1},                 // no key
        {kConfig + "\\", 1},              // no value name
        {"\\Loop Size", 1},               // empty key
        {kConfig + "\nX\\Loop Size", 1},  // line break in the key
        {kConfig + "\\Bad \xFF name", 1}, // not UTF-8
        {kConfig + "\\Name", std::string("a\0b", 3)},
    };
    for (const auto& [path, value] : refused) {
        const base::Status status = m_registry.Write(path, value);
        EXPECT_FALSE(status.IsOk()) << path;
        EXPECT_FALSE(status.Message().empty());
        // Reading has no status to return, so a path that cannot be stored simply reads as absent.
        EXPECT_EQ(m_registry.Read(path), std::nullopt) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(m_file));
}

TEST_F(RegistryTest, CommentsAndUnknownLinesSurviveARewrite) {
    std::filesystem::create_directories(m_file.parent_path());
    const std::string original = "; written by the installer\r\n"
                                 "[" +
                                 kConfig +
                                 "]\r\n"
                                 "# keep me\r\n"
                                 "\"Loop Size\" = int:20\r\n"
                                 "\"Blob\"=hex:00,ff,10\r\n"
                                 "\r\n"
                                 "[Other\\Key]\r\n"
                                 "\"Name\"=\"x\"\r\n";
    WriteBytes(m_file, original);
    EXPECT_EQ(m_registry.ReadInt(kConfig + "\\Loop Size"), 20);
    // An unknown kind of value reads as nothing but does not make the file malformed, unlike the
    // stray text in the next test.
    EXPECT_EQ(m_registry.Read(kConfig + "\\Blob"), std::nullopt);

    ASSERT_TRUE(m_registry.Write(kConfig + "\\Syringe Size", 500).IsOk());

    // The rewrite turns CR LF into LF throughout, but otherwise keeps the lines as they were,
    // including the blanks around = in "Loop Size". The new value goes after the last line of its
    // own key, before the blank line, not at the end of the file.
    EXPECT_EQ(ReadBytes(m_file), "; written by the installer\n"
                                 "[" +
                                     kConfig +
                                     "]\n"
                                     "# keep me\n"
                                     "\"Loop Size\" = int:20\n"
                                     "\"Blob\"=hex:00,ff,10\n"
                                     "\"Syringe Size\"=int:500\n"
                                     "\n"
                                     "[Other\\Key]\n"
                                     "\"Name\"=\"x\"\n");
}

TEST_F(RegistryTest, MalformedOrBinaryFileIsNeitherReadNorRewritten) {
    // In order: a line that is no entry, an integer beyond 32 bits (an error here, not clamped), a
    // missing closing quote, a value before any key, control bytes, and invalid UTF-8, where C3 is
    // not followed by a continuation byte.
    const std::string cases[] = {
        "[" + kConfig + "]\n\"Loop Size\"=int:50\nstray text\n",
        "[" + kConfig + "]\n\"Loop Size\"=int:99999999999\n",
        "[" + kConfig + "]\n\"Loop Size\"=\"unterminated\n",
        "\"Loop Size\"=int:50\n",
        "[" + kConfig + "]\n\"Loop Size\"=int:50\n" + std::string("\0\x01\x02", 3),
        "[" + kConfig + "]\n\"Loop Size\"=\"\xC3\x28\"\n",
    };
    std::filesystem::create_directories(m_file.parent_path());
    for (const std::string& bytes : cases) {
        WriteBytes(m_file, bytes);
        // In some of these texts the Loop Size line is good, but nothing is taken from a file that
        // fails as a whole.
        EXPECT_EQ(m_registry.Read(kConfig + "\\Loop Size"), std::nullopt);
        const base::Status check = m_registry.Check();
        EXPECT_FALSE(check.IsOk());
        EXPECT_NE(check.Message().find(m_file.string()), std::string::npos) << check.Message();

        EXPECT_FALSE(m_registry.Write(kConfig + "\\Loop Size", 60).IsOk());
        EXPECT_FALSE(m_registry.Delete(kConfig + "\\Loop Size").IsOk());
        // Compared after both refused changes, so neither may have touched a byte.
        EXPECT_EQ(ReadBytes(m_file), bytes);
    }
}

TEST_F(RegistryTest, FailedWriteKeepsTheOldValue) {
    ASSERT_TRUE(m_registry.Write(kConfig + "\\Loop Size", 50).IsOk());
    // The failure hits the next atomic write, so the starting value has to be stored first.
    base::FailNextAtomicWrite();
    EXPECT_FALSE(m_registry.Write(kConfig + "\\Loop Size", 100).IsOk());
    EXPECT_EQ(m_registry.ReadInt(kConfig + "\\Loop Size"), 50);
}

// Tries each step of a replacement as the point of failure, at its first occurrence, then its
// second and so on, until the fault no longer comes up. A failed call may still leave the new
// value: once the rename is done, a failing directory sync comes too late to bring the old one
// back.
TEST_F(RegistryTest, AWriteFailingAtAnyStepLeavesTheOldOrTheNewValue) {
    const base::AtomicWriteStep steps[] = {
        base::AtomicWriteStep::Create,        base::AtomicWriteStep::Write,
        base::AtomicWriteStep::SyncFile,      base::AtomicWriteStep::Rename,
        base::AtomicWriteStep::SyncDirectory,
    };
    ASSERT_TRUE(m_registry.Write(kConfig + "\\Loop Size", 50).IsOk());
    ASSERT_TRUE(m_registry.Write(kConfig + "\\Column 1", "C18").IsOk());
    for (const base::AtomicWriteStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        // A write and a delete: each is one atomic replacement.
        for (unsigned k = 1;; ++k) {
            // Both values are put back before the fault is armed, so every round starts from the
            // same state and these writes do not count towards k.
            ASSERT_TRUE(m_registry.Write(kConfig + "\\Loop Size", 50).IsOk());
            ASSERT_TRUE(m_registry.Write(kConfig + "\\Temporary", 1).IsOk());
            // If a call passes the step once, k = 1 breaks the write, k = 2 breaks the delete, and
            // k = 3 is not reached, which ends the loop.
            base::FailAtomicWriteStepAt(step, k);
            const bool wrote = m_registry.Write(kConfig + "\\Loop Size", 100).IsOk();
            const bool deleted = m_registry.Delete(kConfig + "\\Temporary").IsOk();
            // Must be read before the fault is cleared. Clearing then keeps a fault that did not
            // fire from hitting later writes.
            const bool fired = !base::AtomicWriteFaultPending();
            base::ClearAtomicWriteFault();

            const auto loopSize = m_registry.ReadInt(kConfig + "\\Loop Size");
            // An empty optional equals neither number, so a lost value fails here too.
            EXPECT_TRUE(loopSize == 50 || loopSize == 100);
            // Success is binding, failure is not: a reported success must show the new value,
            // while a reported failure allows either.
            if (wrote) {
                EXPECT_EQ(loopSize, 100);
            }
            const auto temporary = m_registry.ReadInt(kConfig + "\\Temporary");
            EXPECT_TRUE(!temporary || temporary == 1);
            if (deleted) {
                EXPECT_FALSE(temporary.has_value());
            }
            // A value that neither call touches must come through every round.
            EXPECT_EQ(m_registry.ReadText(kConfig + "\\Column 1"), "C18");
            EXPECT_TRUE(m_registry.Check().IsOk());
            // The fault was not reached, so both calls ran undisturbed and must have succeeded;
            // larger k would add nothing.
            if (!fired) {
                EXPECT_TRUE(wrote && deleted);
                break;
            }
            // When the fault did fire, at least one call has to say so rather than hide it.
            EXPECT_FALSE(wrote && deleted);
        }
    }
    // After all the failures, no temporary file may remain beside the registry file.
    for (const auto& entry : std::filesystem::directory_iterator(m_file.parent_path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
            << entry.path();
    }
}

TEST_F(RegistryTest, AByteOrderMarkIsKept) {
    const std::string bom = "\xEF\xBB\xBF";
    std::filesystem::create_directories(m_file.parent_path());
    WriteBytes(m_file, bom + "[" + kConfig + "]\n\"Loop Size\"=int:50\n");

    // The mark has to be skipped before parsing, otherwise the first line would not start with a
    // bracket and would not count as a key.
    EXPECT_EQ(m_registry.ReadInt(kConfig + "\\Loop Size"), 50);
    ASSERT_TRUE(m_registry.Write(kConfig + "\\Column 1", "C18").IsOk());
    ASSERT_TRUE(m_registry.Delete(kConfig + "\\Loop Size").IsOk());

    // The mark survives two rewrites, one by Write and one by Delete, and appears once.
    EXPECT_EQ(ReadBytes(m_file), bom + "[" + kConfig + "]\n\"Column 1\"=\"C18\"\n");

    // A file without one does not get one.
    WriteBytes(m_file, "[" + kConfig + "]\n");
    ASSERT_TRUE(m_registry.Write(kConfig + "\\Column 1", "C8").IsOk());
    EXPECT_EQ(ReadBytes(m_file), "[" + kConfig + "]\n\"Column 1\"=\"C8\"\n");
}

TEST_F(RegistryTest, TheFileHasASizeLimit) {
    std::filesystem::create_directories(m_file.parent_path());
    // The final semicolon opens a comment, so the padding added next is one long valid line.
    const std::string head = "[" + kConfig + "]\n\"Loop Size\"=int:50\n;";
    const std::string atLimit =
        head + std::string(Registry::kMaxFileBytes - head.size() - 1, 'x') + "\n";
    // Head, padding and newline add up to the limit: the padding is the limit less the head and
    // one byte for the newline.
    ASSERT_EQ(atLimit.size(), Registry::kMaxFileBytes);

    // At the limit the file reads and takes changes that do not grow it.
    WriteBytes(m_file, atLimit);
    EXPECT_TRUE(m_registry.Check().IsOk());
    EXPECT_EQ(m_registry.ReadInt(kConfig + "\\Loop Size"), 50);
    // 60 has as many digits as 50, so the file stays at exactly the limit.
    ASSERT_TRUE(m_registry.Write(kConfig + "\\Loop Size", 60).IsOk());
    EXPECT_EQ(m_registry.ReadInt(kConfig + "\\Loop Size"), 60);

    // A change that would grow it past the limit is refused.
    const std::string before = ReadBytes(m_file);
    // 600 is one digit longer, which puts the file a single byte over.
    const base::Status grown = m_registry.Write(kConfig + "\\Loop Size", 600);
    EXPECT_FALSE(grown.IsOk());
    EXPECT_NE(grown.Message().find("limit of 4 MiB"), std::string::npos) << grown.Message();
    EXPECT_EQ(ReadBytes(m_file), before);

    // A file past the limit is neither read nor rewritten.
    const std::string past = atLimit + "\n";
    // One extra newline is enough; the content would still parse, so size alone is what gets it
    // refused.
    WriteBytes(m_file, past);
    const base::Status check = m_registry.Check();
    EXPECT_FALSE(check.IsOk());
    EXPECT_NE(check.Message().find("larger than the 4194304 bytes allowed"), std::string::npos)
        << check.Message();
    EXPECT_EQ(m_registry.ReadInt(kConfig + "\\Loop Size"), std::nullopt);
    EXPECT_FALSE(m_registry.Write(kConfig + "\\Loop Size", 70).IsOk());
    EXPECT_FALSE(m_registry.Delete(kConfig + "\\Loop Size").IsOk());
    EXPECT_EQ(ReadBytes(m_file), past);
}

TEST_F(RegistryTest, APipeForTheFileOrItsLockIsRefusedWithoutWaiting) {
    std::filesystem::create_directories(m_file.parent_path());
    // The lock has a path of its own, and both are opened during a write. Opening a pipe with no
    // process at the other end can block, so a missing check could show up as a hanging test.
    const std::filesystem::path paths[] = {m_file, storage::FileLock::LockPathFor(m_file)};
    for (const auto& pipe : paths) {
        SCOPED_TRACE(pipe.string());
        // Clears whatever may already be at this path, since mkfifo fails if the name exists.
        // Removing a missing file is no error.
        std::filesystem::remove(pipe);
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

        const base::Status refused = m_registry.Write(kConfig + "\\Loop Size", 50);
        EXPECT_FALSE(refused.IsOk());
        EXPECT_NE(refused.Message().find("not a regular file"), std::string::npos)
            << refused.Message();
        EXPECT_FALSE(m_registry.Delete(kConfig + "\\Loop Size").IsOk());
        // The refused calls must not have replaced the pipe with a regular file or removed it.
        EXPECT_TRUE(std::filesystem::is_fifo(pipe));
        std::filesystem::remove(pipe);
    }
    // With both pipes gone the same write succeeds, so the refusals came from them.
    EXPECT_TRUE(m_registry.Write(kConfig + "\\Loop Size", 50).IsOk());
}

// Every write replaces the whole file, so a process working from an outdated copy would erase
// values the others had added. The lock must therefore cover reading as well as writing.
TEST_F(RegistryTest, ConcurrentWritersFromSeveralProcessesLoseNothing) {
    constexpr int kProcesses = 4;
    constexpr int kValuesEach = 40;
    ASSERT_TRUE(storage::test::RunInChildren(kProcesses, [&](int child) {
        // Each child has its own Registry on the shared path, so no state in memory is shared.
        Registry registry(m_file);
        for (int i = 0; i < kValuesEach; ++i) {
            const std::string name =
                kConfig + "\\Value " + std::to_string(child) + "-" + std::to_string(i);
            // Child 3 at step 12 stores 3012 under "Value 3-12", so each value names its writer
            // and step.
            if (!registry.Write(name, child * 1000 + i).IsOk()) {
                return false;
            }
        }
        return true;
    }));
    // All 4 * 40 = 160 values are read back one by one through the parent's own object.
    for (int child = 0; child < kProcesses; ++child) {
        for (int i = 0; i < kValuesEach; ++i) {
            const std::string name =
                kConfig + "\\Value " + std::to_string(child) + "-" + std::to_string(i);
            EXPECT_EQ(m_registry.ReadInt(name), child * 1000 + i) << name;
        }
    }
}

} // namespace
