/*
 * Runs the report command and the history dialog on real method files with audit trails and checks
 * what a reader would see. A test writes a method file, appends records to its trail with the
 * fixture's Record, runs the command in-process and turns the PDF back into text with the pdfinfo
 * and pdftotext tools, which must be installed. Order matters: a record takes the checksum of the
 * file as it lies on disk, so the file has to be written before its record. Several tests then
 * alter the file or the trail on purpose to see how the mismatch is reported.
 */
#include "editor/report/HistoryDialog.h"
#include "editor/report/ReportCommand.h"

#include "tests/support/GradientEntries.h"
#include "tests/support/MultiDimMethods.h"
#include "tests/support/Scratch.h"

#include "host/records/AuditTrail.h"
#include "host/records/MethodDiff.h"
#include "host/records/Sha256.h"

#include "platform/archive/CArchiveS.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/CPumpGradient.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testsupport::GradientEntry;
using testsupport::GradientTableOf;

// Writes the stored form of the method and returns its path. Calling it again with the same name
// replaces the file under an existing trail, which the tests use to save a change.
std::string WriteMethod(const testsupport::ScratchDir& dir, const CLumoraM48Method& method,
                        const std::string& name) {
    CArchiveS archive;
    EXPECT_TRUE(method.Store(archive));
    const std::vector<std::uint8_t>& bytes = archive.GetBuffer();
    const std::string path = dir.File(name);
    testsupport::WriteBytes(path, std::string(bytes.begin(), bytes.end()));
    return path;
}

// The standard output of a command line.
std::string Output(const std::string& command) {
    // Stays empty if the pipe cannot be opened, and a tool that is not installed also gives no
    // text, so the checks fail on missing content.
    std::string text;
    // The command goes through the shell. The callers put the path in single quotes because a name
    // such as "Step report.pdf" has a space in it.
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return text;
    }
    char buffer[4096];
    // Reads until a call returns no bytes. The count is passed to append because the buffer is not
    // null-terminated.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, n);
    }
    ::pclose(pipe);
    return text;
}

int PageCount(const std::string& pdf) {
    std::smatch match;
    // Kept in a variable because the match refers into this string and is read after the search.
    const std::string info = Output("pdfinfo '" + pdf + "'");
    // A line "Pages:   3" gives 3. Without such a line the result is 0, which fails the callers'
    // lower limits.
    return std::regex_search(info, match, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(match[1])
                                                                           : 0;
}

// The text with each sheet's lines as laid out (a label beside its value).
std::string LayoutText(const std::string& pdf) {
    // The final "-" sends the text to standard output, where Output collects it.
    return Output("pdftotext -layout '" + pdf + "' -");
}

// Takes out line breaks and column padding, so a value that wraps can be searched as one run of
// characters. The text searched for must be written without spaces too. The parameter is an
// unsigned char because isspace is undefined for negative values.
std::string WithoutSpace(std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0; });
    return text;
}

// A line that holds only this text (a page's caption, a plot's title).
bool HasLine(const std::string& text, const std::string& wanted) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // For "   Note  " the first letter is at 3 and the last at 6, so the part compared has
        // length 6 + 1 - 3 = 4. A blank line has no first letter and is passed over.
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos &&
            line.substr(first, line.find_last_not_of(' ') + 1 - first) == wanted) {
            return true;
        }
    }
    return false;
}

// A label and its value on one line, as the report sets them side by side.
bool HasField(const std::string& text, const std::string& label, const std::string& value) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Only the first place of the label in a line counts, and the value must come after it. A
        // line that has the label without the value does not end the search: "Type" is also found
        // in the caption "Method Type", and the loop goes on.
        const std::size_t at = line.find(label);
        // Two spaces before the value mark a column gap, so a word inside running text does not
        // match. The value may be the start of a longer one: "Water with 0.1 % formic acid" also
        // finds a name that continues after it.
        if (at != std::string::npos &&
            line.find("  " + value, at + label.size()) != std::string::npos) {
            return true;
        }
    }
    return false;
}

int RunReport(std::vector<std::string> args) {
    // Takes the place of the program name in argv[0]. It is inserted before the pointers below are
    // collected, as inserting may move the strings.
    args.insert(args.begin(), "report");
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    return report::RunReportCommand(static_cast<int>(args.size()), argv.data());
}

// Gives each test its own scratch folder and a count of the records appended, which Record uses
// for the times and to tell the first record from later ones.
class ReportTest : public ::testing::Test {
protected:
    // Appends a record of the file as it is now, after the method before.
    void Record(const std::string& file, const CLumoraM48Method& before,
                const CLumoraM48Method& after, const std::string& account,
                std::optional<std::string> reason) {
        records::AuditRecord record;
        // The count becomes the last digit of the day, so each record is a day after the one
        // before. The date stays well formed for up to nine records in a test.
        record.m_strTime = "2026-12-2" + std::to_string(++m_nRecords) + "T09:30:00Z";
        record.m_strAccount = account;
        record.m_strHost = "lab-7";
        // The first record has no earlier state and leaves the checksum before unset. Later ones
        // get a filler of 64 characters, the length of a SHA-256 in hex; the tests expect an
        // intact trail with it, so it need not equal the checksum of the record before.
        if (m_nRecords > 1) {
            record.m_strChecksumBefore = std::string(64, 'a');
        }
        // Read from disk at the moment of the call, so the file must already hold the state being
        // recorded.
        record.m_strChecksumAfter = records::Sha256Hex(testsupport::ReadBytes(file));
        record.m_Changes = records::ChangesJson(records::DiffMethods(before, after));
        record.m_strReason = std::move(reason);
        const base::Result<std::uint64_t> appended =
            records::AppendAuditRecord(records::AuditTrailPathFor(file), record);
        // In this helper a failed ASSERT ends only Record; the calling test goes on.
        ASSERT_TRUE(appended.IsOk()) << appended.Message();
    }

    testsupport::ScratchRoot root;
    int m_nRecords = 0;
};

TEST_F(ReportTest, AComprehensiveMethodsReportHoldsItsHeaderPagesTablesAndPlots) {
    CLumoraM48Method method;
    testsupport::MakeTwoStepMethod(method);
    // Sets the Info text of the first step, which the row pattern for step 0 looks for below.
    method.GetMultiDimMethod()->GetMDInfo().GetInfoEntry(0) = "Desalting step before transfer";
    const std::string file = WriteMethod(root, method, "Step.l48");
    // The file holds the method with a transfer time of 5, and the earlier state differs only in
    // having 4. The two records thus describe creating the file and then changing that one value.
    // The file is written once, so both carry the checksum that the header must show.
    CLumoraM48Method before = method;
    before.GetMultiDimMethod()->SetTransferTime(4.0f);
    Record(file, CLumoraM48Method(), before, "alice", std::nullopt);
    Record(file, before, method, "bob", "Approved change CC-117");
    const std::string pdf = root.File("Step report.pdf");
    // Fatal on failure, since everything below reads the PDF.
    ASSERT_EQ(RunReport({file, "-o", pdf}), 0);

    const int pages = PageCount(pdf);
    EXPECT_GE(pages, 3); // the fields and tables, then the four plots
    const std::string text = LayoutText(pdf);
    EXPECT_NE(text.find("Method report: Step.l48"), std::string::npos);
    EXPECT_TRUE(HasField(text, "Type", "Comprehensive Two Dimension Step"));
    // The checksum may wrap in its column.
    EXPECT_NE(WithoutSpace(text).find(records::Sha256Hex(testsupport::ReadBytes(file))),
              std::string::npos);
    EXPECT_TRUE(
        HasField(text, "Last audit record", "record 2, 2026-12-22T09:30:00Z, bob on lab-7"));
    EXPECT_TRUE(HasField(text, "Reason", "Approved change CC-117"));
    EXPECT_TRUE(HasField(text, "Audit trail", "trail intact"));
    for (const char* caption :
         {"Injection Parameters", "Inject", "Autosampler Parameters", "Wash Parameters",
          "Mobile Phase", "Initial Conditions", "Column", "I/O", "Events", "Method Type", "Note",
          "1D Gradient", "2D-1", "Gradient profiles", "Expanded run"}) {
        EXPECT_TRUE(HasLine(text, caption)) << caption;
    }
    // Pages the type does not show are left out.
    EXPECT_EQ(text.find("Rapid Equil"), std::string::npos);
    EXPECT_EQ(text.find("1D Sampling Gradient"), std::string::npos);
    EXPECT_TRUE(HasField(text, "Transfer Time (min)", "5"));
    EXPECT_TRUE(HasField(text, "Flow Curve", "Linear"));
    EXPECT_TRUE(HasField(text, "High Limit (psi)", "5000"));
    EXPECT_TRUE(HasField(text, "Degasser", "Off"));
    // The step table: headings, then the rows with their places.
    EXPECT_TRUE(std::regex_search(
        text, std::regex(R"(Step\s+Curve\s+Flow \(mL/min\)\s+D%\s+C%\s+B%\s+A%\s+2D Table\s+)"
                         R"(Salt Divert \(min\)\s+Info)")));
    // Read with the headings: step 0, curve 1, flow 1, D 0, C 0, B 10, A 90, table 2D-1, salt
    // divert 1, then the start of the Info text. Only its first words are matched, so the rest may
    // wrap in the column.
    EXPECT_TRUE(std::regex_search(
        text, std::regex(R"(\n0\s+1\s+1\s+0\s+0\s+10\s+90\s+2D-1\s+1\s+Desalting step before)")));
    // Step 1 has no Info text, so the line has to end right after the salt divert time of 0.
    EXPECT_TRUE(
        std::regex_search(text, std::regex(R"(\n1\s+1\s+0.5\s+0\s+0\s+30\s+70\s+2D-1\s+0\n)")));
    // 2D-1: its headings and its second row.
    EXPECT_TRUE(std::regex_search(
        text,
        std::regex(R"(Row\s+Time\( mins \)\s+Curve\s+Flow \(ml/min\)\s+Percent D\s+Percent C\s+)"
                   R"(%F\s+%E)")));
    // Row 2 has time 3, curve 4, flow 2, D and C at 0, then F 60 and E 40. Rows here count from 1,
    // while the steps above count from 0.
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(\n2\s+3\s+4\s+2\s+0\s+0\s+60\s+40\n)")));
    // Ties the printed total to the page count pdfinfo reports, on the first and on the last
    // sheet.
    EXPECT_NE(text.find("Page 1 of " + std::to_string(pages)), std::string::npos);
    EXPECT_NE(text.find("Page " + std::to_string(pages) + " of " + std::to_string(pages)),
              std::string::npos);
}

// Every word of the document lies inside the sheet's margins (18 mm at
// the sides, 15 mm at top and bottom); the words that do not, with where.
std::vector<std::string> WordsOffTheSheet(const std::string& pdf) {
    // This output lists each page with its size and then the page's words with their boxes, a line
    // each, measured in points from the top left corner.
    const std::string boxes = Output("pdftotext -bbox '" + pdf + "' -");
    // The raw strings carry their own delimiter because the patterns contain a bracket followed by
    // a quote, which would end a plain one.
    static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re");
    static const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)<)re");
    constexpr double kPointsPerMm = 72.0 / 25.4;
    std::vector<std::string> off;
    // Size of the page seen last. It is kept from line to line, so every word is measured against
    // the page it stands on.
    double width = 0.0;
    double height = 0.0;
    std::istringstream lines(boxes);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, match, page)) {
            width = std::stod(match[1]);
            height = std::stod(match[2]);
        } else if (std::regex_search(line, match, word)) {
            // 18 mm are 51.02 points; one point of slack leaves 50.02. The same figure taken from
            // the page width gives the right limit, so the slack applies on both sides. At top and
            // bottom 15 mm are 42.52 points, less one.
            const double left = 18 * kPointsPerMm - 1.0;
            const double top = 15 * kPointsPerMm - 1.0;
            if (std::stod(match[1]) < left || std::stod(match[3]) > width - left ||
                std::stod(match[2]) < top || std::stod(match[4]) > height - top) {
                // Gives the word and its upper left corner, so a failing comparison shows what ran
                // over and where.
                off.push_back(match[5].str() + " at " + match[1].str() + "," + match[2].str());
            }
        }
    }
    return off;
}

// Uses a table too long for one sheet, a solvent name too long for a short field and a note with a
// word that has no place to break. No record is appended, so the header must also say that there
// is no trail.
TEST_F(ReportTest, ASingleMethodsReportBreaksItsLongTableAndWrapsLongValuesOnTheSheet) {
    CLumoraM48Method method;
    std::vector<CGradient> entries;
    // The times run from 0 to 1.5 * 47 = 70.5 and the B share rises from 0 to 47, so each row can
    // be told apart in the text.
    for (int i = 0; i < 48; ++i) {
        entries.push_back(GradientEntry(1.5f * static_cast<float>(i), static_cast<float>(i)));
    }
    CPumpGradient gradient;
    gradient.SetGradientTable(GradientTableOf(entries));
    method.SetPumpGradient(gradient);
    // A copy of the conditions is changed and then set on the method again; the new name takes
    // effect with that last call.
    CPumpInitCondsM48 conditions = method.GetPumpInitConds();
    conditions.SetSolventNameA("Water with 0.1 % formic acid, filtered and degassed before use");
    method.SetPumpInitConds(conditions);
    // The 120 letters without a space cannot be wrapped between words, so the report has to break
    // inside the word to keep it on the sheet.
    method.GetMultiDimMethod()->SetNote("Validated with " + std::string(120, 'x') + " " +
                                        "and the column lot recorded in the batch record. ");
    const std::string file = WriteMethod(root, method, "Single.l48");
    const std::string pdf = root.File("single.pdf");
    ASSERT_EQ(RunReport({file, "--output", pdf}), 0);

    const int pages = PageCount(pdf);
    ASSERT_GE(pages, 2);
    const std::string text = LayoutText(pdf);
    EXPECT_TRUE(HasField(text, "Type", "Single Dimension/Custom Two Dimension"));
    EXPECT_TRUE(HasField(text, "Last audit record", "no audit trail"));
    // "Rapid Equil" and the plain "Gradient" are shown for this type, while the comprehensive
    // report leaves out the first and has "1D Gradient" for its table.
    for (const char* caption :
         {"Mobile Phase", "Rapid Equil", "Method Type", "Note", "Gradient", "Gradient profiles"}) {
        EXPECT_TRUE(HasLine(text, caption)) << caption;
    }
    // HasLine compares whole lines, so the caption "Gradient" expected above is not confused with
    // "1D Gradient".
    EXPECT_FALSE(HasLine(text, "1D Gradient"));
    EXPECT_FALSE(HasLine(text, "Expanded run"));
    EXPECT_TRUE(HasField(text, "A", "Water with 0.1 % formic acid"));
    // The table runs on to the next sheet with its headings again.
    const std::regex headings(
        R"(Row\s+Time \(mins\)\s+Curve\s+Flow \(mL/min\)\s+D%\s+C%\s+B%\s+A%)");
    // Counts the matches in the whole text. A single one would mean that the headings were not
    // repeated on the next sheet.
    EXPECT_GE(std::distance(std::sregex_iterator(text.begin(), text.end(), headings),
                            std::sregex_iterator()),
              2);
    // The last entry has index 47 and is printed as row 48: time 70.5, curve 1, flow 1, D 0, C 0,
    // B 47 and A 100 - 47 = 53. Finding it shows that the table was not cut off at the end of a
    // sheet.
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(\n48\s+70.5\s+1\s+1\s+0\s+0\s+47\s+53\n)")));
    // The long word is broken, the whole note kept.
    EXPECT_NE(WithoutSpace(text).find("Validatedwith" + std::string(120, 'x') + "andthecolumn"),
              std::string::npos);
    // Compared with an empty list so that a failure prints the words and their places.
    EXPECT_EQ(WordsOffTheSheet(pdf), std::vector<std::string>{});
    EXPECT_NE(text.find("Page 1 of " + std::to_string(pages)), std::string::npos);
}

TEST_F(ReportTest, TheHeaderSaysWhenTheTrailIsBrokenOrTheFileIsNotTheOneRecorded) {
    CLumoraM48Method method;
    const std::string file = WriteMethod(root, method, "Single.l48");
    Record(file, CLumoraM48Method(), method, "alice", std::nullopt);
    // The same method before and after: a record without field changes, so that the trail goes on
    // after the one edited below.
    Record(file, method, method, "bob", std::nullopt);
    const std::string trail = records::AuditTrailPathFor(file);
    const std::string intact = testsupport::ReadBytes(trail);
    const std::string pdf = root.File("single.pdf");

    std::string edited = intact;
    // The new name has the same length, so the trail keeps its size and layout, and only the
    // record's content can give the change away.
    edited.replace(edited.find("alice"), 5, "carol");
    testsupport::WriteBytes(trail, edited);
    // A broken trail does not stop the report: the command still succeeds, and the finding stands
    // in the header.
    ASSERT_EQ(RunReport({file, "-o", pdf}), 0);
    EXPECT_TRUE(HasField(LayoutText(pdf), "Audit trail", "trail broken: record 1 was changed"));

    testsupport::WriteBytes(trail, intact);
    // The file is written anew but its content is the same, so the check has to go by the bytes
    // and not by the time of writing.
    testsupport::WriteBytes(file, testsupport::ReadBytes(file)); // same bytes: still good
    ASSERT_EQ(RunReport({file, "-o", pdf}), 0);
    EXPECT_TRUE(HasField(LayoutText(pdf), "Audit trail", "trail intact"));
    CLumoraM48Method changed = method;
    changed.GetMultiDimMethod()->SetNote("changed without a record");
    // Replaces the file without calling Record, so the last record's checksum no longer fits it.
    // The trail itself is as it was, and the message is a different one from that for an edited
    // record.
    WriteMethod(root, changed, "Single.l48");
    ASSERT_EQ(RunReport({file, "-o", pdf}), 0);
    // The sentence may wrap in its column, so it is searched without spaces.
    EXPECT_NE(WithoutSpace(LayoutText(pdf)).find("themethodfiledoesnotmatchthelastrecord"),
              std::string::npos);
}

TEST_F(ReportTest, TheCommandRefusesWhatItCannotDoAndKeepsTheReportThere) {
    CLumoraM48Method method;
    const std::string good = WriteMethod(root, method, "Single.l48");
    const std::string damaged = root.File("Damaged.l48");
    std::string bytes = testsupport::ReadBytes(good);
    // One byte in the middle is altered and the length kept, so the command has to notice the
    // damage from the content.
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5a);
    testsupport::WriteBytes(damaged, bytes);
    const std::string trailing = root.File("Trailing.l48");
    testsupport::WriteBytes(trailing, testsupport::ReadBytes(good) + "x");
    const std::string out = root.File("kept.pdf");
    // Stands in for an earlier report. It is compared after every case, so a command that empties
    // or replaces the output before it fails would be caught.
    testsupport::WriteBytes(out, "the report before");
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    // As with the plot command, 2 means that the arguments are not accepted and 1 that they are
    // but the work fails. All the failing cases here come from the input; outputs that cannot be
    // written follow after the loop.
    const std::vector<Case> cases{
        {{}, 2},
        {{good}, 2},
        {{good, "-o"}, 2},
        {{good, good, "-o", out}, 2},
        {{good, "-o", out, "-o", out}, 2},
        {{good, "--landscape", "-o", out}, 2},
        {{root.File("None.l48"), "-o", out}, 1},
        {{root.Path().string(), "-o", out}, 1},
        {{damaged, "-o", out}, 1},
        {{trailing, "-o", out}, 1},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& arg : c.args) {
            line += arg + " ";
        }
        EXPECT_EQ(RunReport(c.args), c.code) << line;
        EXPECT_EQ(testsupport::ReadBytes(out), "the report before") << line;
    }
    // Outputs that cannot be written leave nothing behind.
    for (const std::string& name : {root.File("missing/report.pdf"), root.File("report.txt")}) {
        EXPECT_EQ(RunReport({good, "-o", name}), 1) << name;
        EXPECT_FALSE(std::filesystem::exists(name)) << name;
    }
    EXPECT_EQ(RunReport({"--help"}), 0);
}

// The history dialog: a few records, then the same trail edited.
TEST_F(ReportTest, TheHistoryDialogListsTheRecordsAndSaysWhetherTheTrailIsIntact) {
    CLumoraM48Method method;
    const std::string file = WriteMethod(root, method, "Single.l48");
    // Before and after are both default methods, so this record has no field changes. It must
    // still read "created the file", unlike the third record, which has none either but carries a
    // checksum before.
    Record(file, CLumoraM48Method(), method, "alice", std::nullopt);
    CLumoraM48Method before = method;
    CPumpInitCondsM48 conditions = method.GetPumpInitConds();
    conditions.SetHighPressureLimit(4500);
    method.SetPumpInitConds(conditions);
    // The file is saved before its record is appended, so the checksum in record 2 is that of the
    // changed method. Record 3 leaves the file alone and stays in step with it.
    WriteMethod(root, method, "Single.l48");
    Record(file, before, method, "bob", "Approved change CC-117");
    Record(file, method, method, "carol", "Re-saved");
    {
        // The block closes this dialog before the trail is edited; the one made afterwards reads
        // the edited trail from disk.
        report::HistoryDialog dialog(file);
        EXPECT_EQ(dialog.GetStatusLabel()->text().toStdString(), "trail intact");
        QTableWidget* table = dialog.GetTable();
        ASSERT_EQ(table->rowCount(), 3);
        const auto cell = [table](int row, int column) {
            return table->item(row, column)->text().toStdString();
        };
        EXPECT_EQ(cell(0, report::HistoryDialog::Sequence), "1");
        EXPECT_EQ(cell(0, report::HistoryDialog::Who), "alice");
        EXPECT_EQ(cell(0, report::HistoryDialog::Changes), "created the file");
        EXPECT_EQ(cell(1, report::HistoryDialog::Time), "2026-12-22T09:30:00Z");
        EXPECT_EQ(cell(1, report::HistoryDialog::Host), "lab-7");
        EXPECT_EQ(cell(1, report::HistoryDialog::Reason), "Approved change CC-117");
        EXPECT_EQ(cell(1, report::HistoryDialog::Changes),
                  "Mobile Phase / High Limit (psi): 5000 -> 4500");
        EXPECT_EQ(cell(2, report::HistoryDialog::Changes), "(no field changed)");
    }
    const std::string trail = records::AuditTrailPathFor(file);
    std::string edited = testsupport::ReadBytes(trail);
    // Again a name of the same length, this time in the second of three records.
    edited.replace(edited.find("bob"), 3, "eve");
    testsupport::WriteBytes(trail, edited);
    report::HistoryDialog dialog(file);
    EXPECT_EQ(dialog.GetStatusLabel()->text().toStdString(), "trail broken: record 2 was changed");
    // The records before the broken one.
    EXPECT_EQ(dialog.GetTable()->rowCount(), 1);
}

TEST_F(ReportTest, TheHistoryDialogOfAMethodWithoutATrailSaysSoAndCloses) {
    const std::string file = WriteMethod(root, CLumoraM48Method(), "Single.l48");
    bool shown = false;
    // ShowHistoryDialog returns only when the dialog is closed, so the checks are queued
    // beforehand. The timer fires once the dialog's own event loop is running.
    QTimer::singleShot(0, [&shown] {
        auto* dialog = dynamic_cast<report::HistoryDialog*>(QApplication::activeModalWidget());
        // Leaves only the lambda on failure; the flag then stays false and the check at the end of
        // the test fails as well.
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->GetStatusLabel()->text().toStdString(), "no audit trail");
        EXPECT_EQ(dialog->GetTable()->rowCount(), 0);
        // Ends the modal loop, which lets the call below return.
        QTest::mouseClick(dialog->GetCloseButton(), Qt::LeftButton);
    });
    report::ShowHistoryDialog(nullptr, file);
    // Shows that the queued checks did run; without it the test could pass with no dialog having
    // appeared.
    EXPECT_TRUE(shown);
}

} // namespace
