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

// LayOut splits the text at its tabs. A run of n tabs before a field becomes n - 1 blanks, and the
// field is then padded to 13 characters. So four tabs and "5.50" give 3 blanks, 4 characters and 6
// blanks of padding. Text without a tab comes back unchanged, and a field too long for its column
// is neither cut nor padded.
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
    // Runs one write against a new file and returns its raw bytes, so the line ends show as
    // "\r\n". The file is closed before it is read, because buffered text may reach the disk only
    // then. Calls within a test share out.txt, so modeCreate has to empty it each time.
    std::string Written(const std::function<void(CMDSynopsisFile&)>& write) {
        const std::string path = root.File("out.txt");
        CMDSynopsisFile file;
        EXPECT_TRUE(file.Open(path, afx::CStdioFile::modeWrite | afx::CStdioFile::modeCreate));
        write(file);
        EXPECT_TRUE(file.Close());
        return testsupport::ReadBytes(path);
    }
    testsupport::ScratchDir root;
};

TEST_F(SynopsisFileTest, BlankAndCountLines) {
    // The count is of extra lines: 0 still writes one line end, and 2 writes three.
    EXPECT_EQ(Written([](auto& f) { f.WriteBlankLines(0); }), "\r\n");
    EXPECT_EQ(Written([](auto& f) { f.WriteBlankLines(2); }), "\r\n\r\n\r\n");
    EXPECT_EQ(Written([](auto& f) {
                  f.WriteCountLine("The gradient timetable contains %d entries which are :", 12);
              }),
              "The gradient timetable contains 12 entries which are :\r\n");
    CMDSynopsisFile closed;
    EXPECT_EQ(closed.WriteLine("nowhere"), 1); // not open: nothing, and no complaint
}

TEST_F(SynopsisFileTest, ALineThatCannotBeWrittenAnswers0AndStaysFailed) {
    CMDSynopsisFile file;
    // "a" and its "\r\n" use three of the four bytes, so the second line gets one byte onto the
    // disk before it fails.
    afx::CStdioFile::FailWritesAfter(4);
    ASSERT_TRUE(
        file.Open(root.File("full.txt"), afx::CStdioFile::modeWrite | afx::CStdioFile::modeCreate));
    EXPECT_EQ(file.WriteLine("a"), 1);
    EXPECT_FALSE(file.HasWriteFailed());
    EXPECT_EQ(file.WriteLine("b"), 0); // the disk takes its "b" only
    EXPECT_TRUE(file.HasWriteFailed());
    // Close answers true even after a failed write, so a caller has to ask HasWriteFailed as well.
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(testsupport::ReadBytes(root.File("full.txt")), "a\r\nb");
}

class SynopsisBuildTest : public ::testing::Test {
protected:
    SynopsisBuildTest() {
        // The type decides the name of the synopsis when there is no document path; a test that
        // needs another type sets it again before building.
        multiDim().SetMDMethodType(LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP);
    }
    // The reference points into the fixture's method, so changes made through it are what Build
    // then writes.
    CLumoraMultDimMethod& multiDim() { return *method.GetMultiDimMethod(); }

    testsupport::RecordingLauncher launcher;
    testsupport::ScratchRoot root;
    simuser::SimulatedUser user;
    CLumoraM48Method method;
    CSynopsisDisplay display;
};

TEST_F(SynopsisBuildTest, TheFileSitsBesideTheDocumentInUpperCaseAndIsReplaced) {
    const std::string document = root.File("my run.l48");
    // Only the file name goes to upper case, not its directory, and ".TXT" is added after the old
    // extension instead of replacing it.
    const std::string expected = root.File("MY RUN.L48.TXT");
    testsupport::WriteBytes(expected, "an old synopsis that is much longer than the new one... " +
                                          std::string(10000, 'x'));
    ASSERT_TRUE(display.Build(document, method));
    EXPECT_EQ(display.GetFileName(), expected);
    const std::string text = testsupport::ReadBytes(expected);
    EXPECT_EQ(text.find("an old synopsis"), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // title comes first, with two blank lines after it.
    EXPECT_EQ(text.rfind("Lumora M48 Meridan Bio Gradient Timetable\r\n\r\n\r\n", 0), 0u);
    EXPECT_NE(text.find("Lumora P84 LC Second Dimension Gradient Timetable"), std::string::npos);
    EXPECT_NE(text.find("Lumora M48 Meridan Bio External Event Timetable"), std::string::npos);
    // One blank, the 7 letters and 5 blanks make the 13-character column.
    EXPECT_NE(text.find(" Initial     "), std::string::npos);
}

// With an empty path the name comes from the method type and keeps its mixed case.
TEST_F(SynopsisBuildTest, AnUnsavedDocumentWritesIntoTheWorkingDirectory) {
    multiDim().SetMDMethodType(LumoraM41MDMethodTypes::MD_COMPREHENSIVE_SAMPLING);
    ASSERT_TRUE(display.Build("", method));
    EXPECT_EQ(display.GetFileName(),
              root.File("Comprehensive Two Dimension Sampling Temp Synopsis.TXT"));
}

TEST_F(SynopsisBuildTest, AFileThatCannotBeCreatedIsReportedAndNoViewerStarts) {
    const std::string document = root.File("missing/dir/run.l48");
    // The box is named before the call that raises it, since it has to be answered while Build is
    // still running.
    user.ExpectBox("Failed to create synopsis file: " + root.File("missing/dir/RUN.L48.TXT"));
    EXPECT_FALSE(display.Build(document, method));
    EXPECT_TRUE(launcher.requests.empty());
    EXPECT_TRUE(user.VerifyAllDone());
}

// A disk that fills while the synopsis is written, and one that cannot take
// the buffered rest when the file is closed.
const std::function<void()> kWriteFaults[] = {
    [] { afx::CStdioFile::FailWritesAfter(60); },
    [] { afx::CStdioFile::FailNextClose(); },
};

TEST_F(SynopsisBuildTest, ASynopsisNotWrittenWholeIsReportedAndRemoved) {
    const std::string document = root.File("run.l48");
    const std::string expected = root.File("RUN.L48.TXT");
    ASSERT_TRUE(display.Build(document, method));
    // The first fault stops the text after 60 bytes; the second accepts every line and fails only
    // at the close. Build has to notice both.
    for (const auto& fault : kWriteFaults) {
        // The failed build of the round before removed the file, so each round puts an old one
        // back to show that it does not survive either.
        testsupport::WriteBytes(expected, "an old synopsis");
        fault();
        user.ExpectBox("Failed to write synopsis file: " + expected);
        EXPECT_FALSE(display.Build(document, method));
        EXPECT_FALSE(std::filesystem::exists(expected));
        EXPECT_EQ(user.Boxes().back().icon, win::MessageBoxIcon::Warning);
    }
    EXPECT_TRUE(user.VerifyAllDone());
    ASSERT_TRUE(display.Build(document, method)); // the next one is whole again
    EXPECT_NE(testsupport::ReadBytes(expected).find("External Event Timetable"), std::string::npos);
}

TEST_F(SynopsisBuildTest, NoViewerShowsASynopsisNotWrittenWhole) {
    CLumoraM48ViewsData data;
    // The data object builds from its own method, not the fixture's, so its type is set here too.
    data.GetMethod()->GetMultiDimMethod()->SetMDMethodType(
        LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP);
    const std::string file = root.File("Comprehensive Two Dimension Step Temp Synopsis.TXT");
    for (const auto& fault : kWriteFaults) {
        fault();
        user.ExpectBox("Failed to write synopsis file: " + file);
        data.BuildSynopsisFile();
        EXPECT_TRUE(launcher.requests.empty());
    }
    EXPECT_TRUE(user.VerifyAllDone());
    data.BuildSynopsisFile();
    ASSERT_EQ(launcher.requests.size(), 1u);
    EXPECT_EQ(launcher.requests[0].args, std::vector<std::string>{file});
}

// The path holds blanks, so it would arrive as several arguments if it were split at them.
TEST_F(SynopsisBuildTest, TheViewerGetsTheFileAsOneArgument) {
    CLumoraM48ViewsData data;
    std::string file = root.File("a file with blanks.TXT");
    EXPECT_EQ(data.StartViewer(file), 1);
    ASSERT_EQ(launcher.requests.size(), 1u);
    EXPECT_EQ(launcher.requests[0].args, std::vector<std::string>{file});
}

// Each digit missing before the decimal point is made up by one more tab: two tabs for 123.45,
// four for 5.50. After LayOut both points stand behind four characters.
TEST(SynopsisLines, EntriesLineUpOnTheirNumbers) {
    CGradient entry;
    entry.SetTime(123.45f);
    EXPECT_EQ(CSynopsisDisplay::FirstDimLine(entry).substr(0, 9), "\t\t123.45\t");
    entry.SetTime(5.5f);
    EXPECT_EQ(CSynopsisDisplay::FirstDimLine(entry).substr(0, 9), "\t\t\t\t5.50\t");
    CExternalEvent event;
    // A time of -1 is written as the word "Initial", not as a number.
    event.Time() = -1.0f;
    EXPECT_EQ(CSynopsisDisplay::EventLine(event).substr(0, 9), "\t\tInitial");
}

} // namespace
