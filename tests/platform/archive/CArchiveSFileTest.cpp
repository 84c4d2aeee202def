#include "platform/archive/CArchiveS.h"
#include "platform/base/AtomicFile.h"

#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class CArchiveSFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_Dir.empty()); }

    std::size_t FilesInDir() const { return testsupport::FileNames(m_Dir).size(); }

    testsupport::ScratchDir m_Scratch;
    const std::filesystem::path m_Dir = m_Scratch.Path();
};

TEST_F(CArchiveSFileTest, WriteReplacesFileAndLeavesNoTemporary) {
    const std::string path = (m_Dir / "method.l48").string();
    CArchiveS first;
    first.WriteInt32(1);
    ASSERT_TRUE(first.WriteToFile(path)) << first.GetError();
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    CArchiveS second;
    second.WriteString("second");
    ASSERT_TRUE(second.WriteToFile(path)) << second.GetError();
    EXPECT_EQ(FilesInDir(), 1u);
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);

    CArchiveS in = CArchiveS::FromFile(path);
    ASSERT_TRUE(in.IsOk()) << in.GetError();
    EXPECT_EQ(in.ReadString(16), "second");
    EXPECT_TRUE(in.IsAtEnd());
}

TEST_F(CArchiveSFileTest, FailuresAreReportedNotThrown) {
    CArchiveS missing = CArchiveS::FromFile((m_Dir / "none").string());
    EXPECT_FALSE(missing.IsOk());
    EXPECT_NE(missing.GetError().find("none"), std::string::npos);
    EXPECT_EQ(missing.ReadInt32(), 0);

    CArchiveS directory = CArchiveS::FromFile(m_Dir.string());
    EXPECT_FALSE(directory.IsOk());

    CArchiveS out;
    out.WriteInt32(7);
    EXPECT_FALSE(out.WriteToFile((m_Dir / "no-such-dir" / "file").string()));
    EXPECT_FALSE(out.GetError().empty());
    EXPECT_EQ(FilesInDir(), 0u);

    const std::string path = (m_Dir / "big").string();
    CArchiveS big;
    big.WriteInt32(1);
    big.WriteInt32(2);
    ASSERT_TRUE(big.WriteToFile(path));
    CArchiveS tooBig = CArchiveS::FromFile(path, 7);
    EXPECT_FALSE(tooBig.IsOk());
    EXPECT_NE(tooBig.GetError().find("larger"), std::string::npos);
    EXPECT_TRUE(CArchiveS::FromFile(path, 8).IsOk()); // the limit itself is allowed
}

TEST_F(CArchiveSFileTest, FailedWriteKeepsTheOldFile) {
    const std::string path = (m_Dir / "method.l48").string();
    CArchiveS first;
    first.WriteInt32(1);
    ASSERT_TRUE(first.WriteToFile(path)) << first.GetError();

    CArchiveS second;
    second.WriteInt32(2);
    base::FailNextAtomicWrite();
    EXPECT_FALSE(second.WriteToFile(path));
    EXPECT_NE(second.GetError().find(path), std::string::npos) << second.GetError();
    EXPECT_EQ(FilesInDir(), 1u);
    CArchiveS in = CArchiveS::FromFile(path);
    EXPECT_EQ(in.ReadInt32(), 1);
}

} // namespace
