/*
 * Checks line-based file access in text and binary mode, down to the exact bytes on disk. Tests
 * write through the class, then read back raw bytes to see the line endings and read lines to see
 * what a caller gets. Write and close failures are produced by static switches that must be set
 * before the file concerned is opened, and they affect later writers, not readers. One file object
 * is reused across several opens, so the tests also show which state an open resets.
 */
#include "platform/afx/StdioFile.h"

#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using afx::CStdioFile;

class StdioFileTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test works on an empty path.
    void SetUp() override { ASSERT_FALSE(m_dir.empty()); }

    std::vector<std::string> Lines(const std::filesystem::path& path, unsigned type) const {
        CStdioFile file;
        std::vector<std::string> lines;
        // A failed open gives an empty list, which the comparisons in the tests then report.
        if (file.Open(path, CStdioFile::modeRead | type)) {
            for (std::string line; file.ReadString(line);) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // Must stay declared before m_dir, which is initialised from it.
    testsupport::ScratchDir m_scratch;
    const std::filesystem::path m_dir = m_scratch.Path();
};

TEST_F(StdioFileTest, TextModeWritesCrLfAndReadsLinesBack) {
    const auto path = m_dir / "synopsis.txt";
    {
        CStdioFile file;
        ASSERT_TRUE(file.Open(path, CStdioFile::modeWrite | CStdioFile::modeCreate));
        EXPECT_EQ(file.GetFilePath(), path);
        EXPECT_TRUE(file.WriteString("Time  %B\n"));
        // One call may hold several lines or part of one. The leading newline ends an empty line,
        // and "last" stays without an ending and is still read back.
        EXPECT_TRUE(file.WriteString("\n0.00  µ°\nlast"));
        // The destructor closes and flushes.
    }
    EXPECT_EQ(testsupport::ReadBytes(path), "Time  %B\r\n\r\n0.00  µ°\r\nlast");
    EXPECT_EQ(Lines(path, CStdioFile::typeText),
              (std::vector<std::string>{"Time  %B", "", "0.00  µ°", "last"}));
    // Binary mode keeps the carriage returns.
    EXPECT_EQ(Lines(path, CStdioFile::typeBinary),
              (std::vector<std::string>{"Time  %B\r", "\r", "0.00  µ°\r", "last"}));
}

TEST_F(StdioFileTest, BinaryModeWritesBytesAsGivenAndCreateTruncates) {
    const auto path = m_dir / "data.bin";
    CStdioFile file;
    ASSERT_TRUE(file.Open(path, CStdioFile::modeWrite | CStdioFile::modeCreate));
    EXPECT_TRUE(file.WriteString("a much longer first content\n"));
    EXPECT_TRUE(file.Close());

    // The new content is shorter than the old, so without truncation the tail of the first text
    // would show up in the bytes below.
    ASSERT_TRUE(
        file.Open(path, CStdioFile::modeWrite | CStdioFile::modeCreate | CStdioFile::typeBinary));
    EXPECT_TRUE(file.WriteString("one\ntwo\r\n"));
    std::string line;
    EXPECT_FALSE(file.ReadString(line)); // not open for reading
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(testsupport::ReadBytes(path), "one\ntwo\r\n");
    // Text mode accepts both endings: "one" ends in a bare newline and "two" in a carriage return
    // and newline.
    EXPECT_EQ(Lines(path, CStdioFile::typeText), (std::vector<std::string>{"one", "two"}));
}

TEST_F(StdioFileTest, FailedOpenAnswersFalseWithAReason) {
    CStdioFile file;
    std::string error;
    EXPECT_FALSE(file.Open(m_dir / "missing.txt", CStdioFile::modeRead, &error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.WriteString("x"));
    // Filled beforehand to show that a failed read empties the string, so a caller cannot mistake
    // old text for a line.
    std::string line = "stale";
    EXPECT_FALSE(file.ReadString(line));
    EXPECT_EQ(line, "");

    // Creating covers the file but not a missing directory, and writing without modeCreate does
    // not make a file at all.
    EXPECT_FALSE(file.Open(m_dir / "no-dir" / "f.txt",
                           CStdioFile::modeWrite | CStdioFile::modeCreate, &error));
    EXPECT_FALSE(file.Open(m_dir / "missing.txt", CStdioFile::modeWrite, &error));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "missing.txt"));
}

TEST_F(StdioFileTest, AFullDiskFailsTheWriteThatCrossesItAndEveryLaterOne) {
    const auto path = m_dir / "full.txt";
    CStdioFile file;
    // The limit counts bytes on disk: "one" takes 5 of the 6 with its line ending, so only the "t"
    // of "two" still fits.
    CStdioFile::FailWritesAfter(6);
    ASSERT_TRUE(file.Open(path, CStdioFile::modeWrite | CStdioFile::modeCreate));
    EXPECT_TRUE(file.WriteString("one\n")); // 5 bytes with its "\r\n"
    EXPECT_FALSE(file.HasWriteFailed());
    EXPECT_FALSE(file.WriteString("two\n"));
    EXPECT_TRUE(file.HasWriteFailed());
    // The failure sticks until the file is opened again, so no later text can land after the gap.
    EXPECT_FALSE(file.WriteString("three"));
    EXPECT_TRUE(file.Close()); // what the disk took is there
    EXPECT_EQ(testsupport::ReadBytes(path), "one\r\nt");

    // The next file is whole again, and a file opened again forgets.
    ASSERT_TRUE(file.Open(path, CStdioFile::modeWrite | CStdioFile::modeCreate));
    EXPECT_FALSE(file.HasWriteFailed());
    EXPECT_TRUE(file.WriteString("one\ntwo\n"));
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(testsupport::ReadBytes(path), "one\r\ntwo\r\n");

    // Reading does not use up the seam: the limit waits for a writer.
    CStdioFile::FailWritesAfter(0);
    EXPECT_EQ(Lines(path, CStdioFile::typeText), (std::vector<std::string>{"one", "two"}));
    ASSERT_TRUE(
        file.Open(path, CStdioFile::modeWrite | CStdioFile::modeCreate | CStdioFile::typeBinary));
    // With a limit of 0 even one byte fails. The read in between had left the limit in place.
    EXPECT_FALSE(file.WriteString("x"));
    EXPECT_TRUE(file.HasWriteFailed());
    EXPECT_TRUE(file.Close());
}

TEST_F(StdioFileTest, AFailedCloseIsAnswered) {
    const auto path = m_dir / "lost.txt";
    CStdioFile file;
    CStdioFile::FailNextClose();
    ASSERT_TRUE(file.Open(path, CStdioFile::modeWrite | CStdioFile::modeCreate));
    EXPECT_TRUE(file.WriteString("buffered\n"));
    // A successful write may still sit in a buffer, so the loss shows only in the answer of Close,
    // which callers must check.
    EXPECT_FALSE(file.HasWriteFailed());
    EXPECT_FALSE(file.Close());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(file.Close()); // nothing open any more

    // The switch covers one close, and a failed close leaves the object ready for use again.
    ASSERT_TRUE(file.Open(path, CStdioFile::modeWrite | CStdioFile::modeCreate));
    EXPECT_TRUE(file.Close());
}

} // namespace
