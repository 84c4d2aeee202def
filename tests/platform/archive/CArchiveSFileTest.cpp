// Reading an archive from a file; writing one is the document's secure save
// (platform/hostlibs/inletutil) through the atomic writer (platform/base).
#include "platform/archive/CArchiveS.h"

#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class CArchiveSFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_Dir.empty()); }

    // Writes the stored bytes of the archive to the file.
    static void Write(const CArchiveS& archive, const std::filesystem::path& path) {
        const auto& buffer = archive.GetBuffer();
        testsupport::WriteBytes(path, std::string(buffer.begin(), buffer.end()));
    }

    testsupport::ScratchDir m_Scratch;
    const std::filesystem::path m_Dir = m_Scratch.Path();
};

TEST_F(CArchiveSFileTest, AFileReadsBackAsItWasStored) {
    CArchiveS out;
    out.WriteString("second");
    Write(out, m_Dir / "method.l48");
    CArchiveS in = CArchiveS::FromFile((m_Dir / "method.l48").string());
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

    CArchiveS big;
    big.WriteInt32(1);
    big.WriteInt32(2);
    Write(big, m_Dir / "big");
    const std::string path = (m_Dir / "big").string();
    CArchiveS tooBig = CArchiveS::FromFile(path, 7);
    EXPECT_FALSE(tooBig.IsOk());
    EXPECT_NE(tooBig.GetError().find("larger"), std::string::npos);
    EXPECT_TRUE(CArchiveS::FromFile(path, 8).IsOk()); // the limit itself is allowed
}

} // namespace
