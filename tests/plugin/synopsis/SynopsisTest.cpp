// The synopsis: the column layout of its lines, the file it writes for a
// method, and the viewer it starts.
#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/synopsis/CMDSynopsisFile.h"
#include "plugin/synopsis/CSynopsisDisplay.h"

#include "tests/support/RecordingLauncher.h"
#include "tests/support/Scratch.h"

#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/simuser/SimulatedUser.h"
#include "platform/win/Process.h"

#include <gtest/gtest.h>

namespace {

TEST(SynopsisLayout, TabsBecomeAlignedColumns) {
    struct Case {
        const char* text;
        const char* laidOut;
    };
    const Case cases[] = {
        {"No Entries in the gradient timetable.", "No Entries in the gradient timetable."},
        {"\t\t\tTime\t\t\tA%\tFlow", "  Time       "
                                     "  A%         "
                                     "\tFlow"},
        {"\t\t\t\t5.50\t\t50.0\t1.000", "   5.50      "
                                        " 50.0        "
                                        "\t1.000"},
        {"\t\t\t\t5.50\t1", "   5.50      "
                            "\t1"},
        {"\t\t\t12.25\t1", "  12.25      "
                           "\t1"},
        {"\t\t123.40\t1", " 123.40      "
                          "\t1"},
        {"\tA field longer than thirteen\tB\tlast", "A field longer than thirteen"
                                                    "B            "
                                                    "\tlast"},
        {"\t\tlast", "\tlast"}, // the last field keeps one tab and no pad
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CMDSynopsisFile::LayOut(c.text), c.laidOut) << c.text;
    }
}

class SynopsisFileTest : public ::testing::Test {
protected:
    std::string Written(const std::function<void(CMDSynopsisFile&)>& write) {
        const std::string path = root.File("out.txt");
        CMDSynopsisFile file;
        EXPECT_TRUE(file.Open(path, afx::CStdioFile::modeWrite | afx::CStdioFile::modeCreate));
        write(file);
        file.Close();
        return testsupport::ReadBytes(path);
    }
    testsupport::ScratchDir root;
};

TEST_F(SynopsisFileTest, BlankAndCountLines) {
    EXPECT_EQ(Written([](auto& f) { f.WriteBlankLines(0); }), "\r\n");
    EXPECT_EQ(Written([](auto& f) { f.WriteBlankLines(2); }), "\r\n\r\n\r\n");
    EXPECT_EQ(Written([](auto& f) {
                  f.WriteCountLine("The gradient timetable contains %d entries which are :", 12);
              }),
              "The gradient timetable contains 12 entries which are :\r\n");
    CMDSynopsisFile closed;
    EXPECT_EQ(closed.WriteLine("nowhere"), 1); // not open: nothing, and no complaint
}

class SynopsisBuildTest : public ::testing::Test {
protected:
    SynopsisBuildTest() {
        multiDim().SetMDMethodType(LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP);
    }
    CLumoraMultDimMethod& multiDim() { return *method.GetMultiDimMethod(); }

    testsupport::RecordingLauncher launcher;
    testsupport::ScratchRoot root;
    simuser::SimulatedUser user;
    CLumoraM48Method method;
    CSynopsisDisplay display;
};

TEST_F(SynopsisBuildTest, TheFileSitsBesideTheDocumentInUpperCaseAndIsReplaced) {
    const std::string document = root.File("my run.l48");
    const std::string expected = root.File("MY RUN.L48.TXT");
    testsupport::WriteBytes(expected, "an old synopsis that is much longer than the new one... " +
                                          std::string(10000, 'x'));
    ASSERT_TRUE(display.Build(document, method));
    EXPECT_EQ(display.GetFileName(), expected);
    const std::string text = testsupport::ReadBytes(expected);
    EXPECT_EQ(text.find("an old synopsis"), std::string::npos);
    EXPECT_EQ(text.rfind("Lumora M48 Meridan Bio Gradient Timetable\r\n\r\n\r\n", 0), 0u);
    EXPECT_NE(text.find("Lumora P84 LC Second Dimension Gradient Timetable"), std::string::npos);
    EXPECT_NE(text.find("Lumora M48 Meridan Bio External Event Timetable"), std::string::npos);
    EXPECT_NE(text.find(" Initial     "), std::string::npos);
}

TEST_F(SynopsisBuildTest, AnUnsavedDocumentWritesIntoTheWorkingDirectory) {
    multiDim().SetMDMethodType(LumoraM41MDMethodTypes::MD_COMPREHENSIVE_SAMPLING);
    ASSERT_TRUE(display.Build("", method));
    EXPECT_EQ(display.GetFileName(),
              root.File("Comprehensive Two Dimension Sampling Temp Synopsis.TXT"));
}

TEST_F(SynopsisBuildTest, AFileThatCannotBeCreatedIsReportedAndNoViewerStarts) {
    const std::string document = root.File("missing/dir/run.l48");
    user.ExpectBox("Failed to create synopsis file: " + root.File("missing/dir/RUN.L48.TXT"));
    EXPECT_FALSE(display.Build(document, method));
    EXPECT_TRUE(launcher.requests.empty());
    EXPECT_TRUE(user.VerifyAllDone());
}

TEST_F(SynopsisBuildTest, TheViewerGetsTheFileAsOneArgument) {
    CLumoraM48ViewsData data;
    std::string file = root.File("a file with blanks.TXT");
    EXPECT_EQ(data.StartViewer(file), 1);
    ASSERT_EQ(launcher.requests.size(), 1u);
    EXPECT_EQ(launcher.requests[0].args, std::vector<std::string>{file});
}

TEST(SynopsisLines, EntriesLineUpOnTheirNumbers) {
    CGradient entry;
    entry.SetTime(123.45f);
    EXPECT_EQ(CSynopsisDisplay::FirstDimLine(entry).substr(0, 9), "\t\t123.45\t");
    entry.SetTime(5.5f);
    EXPECT_EQ(CSynopsisDisplay::FirstDimLine(entry).substr(0, 9), "\t\t\t\t5.50\t");
    CExternalEvent event;
    event.Time() = -1.0f;
    EXPECT_EQ(CSynopsisDisplay::EventLine(event).substr(0, 9), "\t\tInitial");
}

} // namespace
