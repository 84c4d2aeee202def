// The script runner against a small fake host: one page with a field, a
// button that may complain in a box, and a button that opens a modal dialog.
#include "host/script/ScriptRunner.h"
#include "platform/afx/DataExchange.h"
#include "platform/afx/Dialog.h"
#include "platform/afx/MessageBox.h"
#include "platform/storage/Registry.h"
#include "platform/win/Help.h"
#include "platform/win/Styles.h"

#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

using namespace afx;

// Scripts below name these numbers directly, as in #100 and #102, so a changed value must be
// changed in the script texts too.
enum : int { IDC_TIME = 100, IDC_ADD = 101, IDC_OPTIONS = 102, IDC_FLOW = 103 };

// Registered during static initialisation, before a test can create a dialog by template name. The
// scripts reach each edit through its label's caption, with or without the ampersand, so a
// reworded label breaks them.
const TemplateRegistration s_templates({
    DialogTemplate{"FAKEPAGE",
                   "Page",
                   {0, 0, 200, 100},
                   0,
                   {tpl::Label("&Time (mins)", {5, 5, 60, 15}),
                    tpl::Edit(IDC_TIME, {65, 5, 120, 15}),
                    tpl::Push(IDC_ADD, "ADD", {5, 30, 50, 45}),
                    tpl::Push(IDC_OPTIONS, "&Options...", {60, 30, 120, 45})}},
    DialogTemplate{"FAKEOPTIONS",
                   "Options",
                   {0, 0, 150, 60},
                   0,
                   {tpl::Label("&Flow (mL/min)", {5, 5, 60, 15}),
                    tpl::Edit(IDC_FLOW, {65, 5, 120, 15}),
                    tpl::DefPush(win::IDOK, "OK", {5, 40, 50, 55}),
                    tpl::Push(win::IDCANCEL, "Cancel", {60, 40, 110, 55})}},
});

class OptionsDialog : public CDialog {
public:
    // The caller sets m_flow before DoModal and reads it back only after IDOK.
    OptionsDialog() : CDialog("FAKEOPTIONS") {}
    float m_flow = 1.0f;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_TextFixed(pDX, IDC_FLOW, m_flow, 3);
        // Checks the value the DDX line before it has just transferred, so the two must stay in
        // this order. An entry of 12 is above 10: it raises a message box and the dialog stays
        // open.
        DDV_MinMaxFloat(pDX, m_flow, 0.0f, 10.0f);
    }
};

class FakePage : public CDialog {
public:
    FakePage() : CDialog("FAKEPAGE") {}
    float m_flow = 1.0f;
    // Counts only the ADD clicks that were accepted, so a test can tell whether a click got
    // through.
    int m_added = 0;

protected:
    void DeclareMessageMap(MessageMap& map) override {
        // Keeps the entries CDialog declares itself; the page's own are added to them.
        CDialog::DeclareMessageMap(map);
        map.OnCommand(IDC_ADD, [this] {
            // With an empty time field the click ends in the box and returns before the count. A
            // test thus chooses between box and no box by filling the field or leaving it empty.
            if (GetDlgItemText(IDC_TIME).empty()) {
                AfxMessageBox("First entry must have time 0.0", win::MB_ICONWARNING);
                return;
            }
            ++m_added;
        });
        map.OnCommand(IDC_OPTIONS, [this] {
            OptionsDialog options;
            options.m_flow = m_flow;
            // Any other way of closing leaves the page's m_flow as it was. The test of a dialog
            // left open relies on this.
            if (options.DoModal() == win::IDOK) {
                m_flow = options.m_flow;
            }
        });
    }
};

class FakeHost : public hostscript::ScriptHost {
public:
    FakeHost() { page.Create("FAKEPAGE"); }
    base::Status New(const std::optional<std::string>&,
                     const std::optional<std::string>&) override {
        return {};
    }
    base::Status Open(const std::string& file) override {
        return base::Status::Failure("cannot open " + file);
    }
    base::Status Inject() override { return {}; }
    base::Status Save(const std::optional<std::string>&) override { return {}; }
    base::Status Close() override { return {}; }
    base::Status ShowView(const std::string&) override { return {}; }
    base::Status Menu(const std::string&) override { return {}; }
    base::Status SetKernelRunning(bool) override { return {}; }
    std::optional<hostscript::KernelCall> LastKernelRequest() override { return std::nullopt; }
    std::optional<hostscript::ProcessCall> LastProcess() override { return process; }
    base::Status RecordProcesses(bool on) override {
        recording = on;
        return {};
    }
    std::optional<int> ValidateMethod(int) override { return validation; }
    std::optional<bool> IsMenuItemEnabled(const std::string& item) override {
        return item == "Wet &Prime" ? std::optional<bool>(menuEnabled) : std::nullopt;
    }
    std::string DescribeMenus() override { return "  \"Wet &Prime\"\n"; }
    win::HWND ActiveSurface() override { return page.m_hWnd; }
    win::HWND ActiveView() override { return page.m_hWnd; }

    FakePage page;
    std::optional<hostscript::ProcessCall> process;
    bool recording = false;
    bool menuEnabled = true;
    int validation = 1;
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, and leaves no window over for the next
    // test.
    void TearDown() override { win::DestroyAllWindows(); }
    // Each call makes a new runner, but host, user and out live as long as the test. Field texts,
    // m_added and m_flow therefore carry over from one Run to the next.
    hostscript::ScriptResult Run(const std::string& script) {
        hostscript::ScriptRunner runner(host, user, out);
        return runner.RunText(script);
    }

    // Members are built in this order and destroyed in reverse, so the scratch root is there
    // before user and host and outlasts them.
    testsupport::ScratchRoot root;
    simuser::SimulatedUser user;
    FakeHost host;
    std::ostringstream out;
};

TEST_F(ScriptRunnerTest, ActionsAndExpectationsPass) {
    // The field is reached by its label with and without the ampersand, then by kind and position
    // (edit:1, counted from 1), and the Options button by its id. ADD shows no box because the
    // time is filled in by then.
    const auto result = Run("# fill the form\n"
                            "type \"Time (mins)\" 5.0\n"
                            "expect \"&Time (mins)\" text 5.0\n"
                            "click ADD\n"
                            "expect edit:1 enabled\n"
                            "expect #102 visible\n");
    EXPECT_TRUE(result.ok) << result.line << ": " << result.message;
    EXPECT_EQ(host.page.m_added, 1);
}

TEST_F(ScriptRunnerTest, TheFirstFailingLineStopsTheScript) {
    const auto result = Run("type \"Time (mins)\" 5.0\n"
                            "\n"
                            "expect \"Time (mins)\" text 5.00\n"
                            "click ADD\n");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, 3);
    EXPECT_EQ(result.message, "expected \"Time (mins)\" text \"5.00\", found \"5.0\"");
    EXPECT_EQ(host.page.m_added, 0);
}

TEST_F(ScriptRunnerTest, ABoxTakesTheNextLineOrAnAnnouncedOne) {
    // The time field stays empty through all four runs, so each ADD click that is carried out
    // raises the box. Here the line after the click answers it.
    EXPECT_TRUE(Run("click ADD\n"
                    "box \"First entry must have time 0.0\" OK\n")
                    .ok);
    // Written before the click, the box line announces the box instead; the star accepts any text.
    EXPECT_TRUE(Run("box *\n"
                    "click ADD\n")
                    .ok);
    const auto unexpected = Run("click ADD\n"
                                "click ADD\n");
    EXPECT_FALSE(unexpected.ok);
    EXPECT_EQ(unexpected.line, 2);
    EXPECT_NE(unexpected.message.find("First entry must have time 0.0"), std::string::npos);
    const auto wrongText = Run("click ADD\n"
                               "box \"Something else\"\n");
    EXPECT_FALSE(wrongText.ok);
    EXPECT_EQ(wrongText.line, 2);
}

TEST_F(ScriptRunnerTest, AModalDialogTakesTheFollowingLinesUntilItCloses) {
    // 12 is over the limit of 10, so the first OK brings up the range message and the dialog stays
    // open. A box line without a button name still closes the box. 2.5 is then accepted, OK closes
    // the dialog, and the last line finds the page's field again.
    const auto result = Run("click \"Options...\"\n"
                            "type \"Flow (mL/min)\" 12\n"
                            "click OK\n"
                            "box \"Enter a number from 0 to 10.\"\n"
                            "type \"Flow (mL/min)\" 2.5\n"
                            "click OK\n"
                            "type \"Time (mins)\" 1\n");
    EXPECT_TRUE(result.ok) << result.line << ": " << result.message;
    EXPECT_EQ(host.page.m_flow, 2.5f);
    EXPECT_EQ(user.Text("Time (mins)"), "1");

    // The script ends inside the dialog, which is an error. The dialog is cancelled, so the 3
    // typed there does not reach the page and m_flow keeps the 2.5 of the run before.
    const auto leftOpen = Run("click \"Options...\"\n"
                              "type \"Flow (mL/min)\" 3\n");
    EXPECT_FALSE(leftOpen.ok);
    EXPECT_EQ(leftOpen.message, "dialog \"Options\" is still open at the end of the script");
    EXPECT_EQ(host.page.m_flow, 2.5f); // cancelled
}

TEST_F(ScriptRunnerTest, TheHostIsOutOfReachWhileADialogIsOpen) {
    for (const std::string command : {"new", "open x.l48", "save", "close", "view pump",
                                      "menu Anything", "inject", "validate 1"}) {
        const auto r = Run("click \"Options...\"\n" + command + "\n");
        EXPECT_FALSE(r.ok) << command;
        EXPECT_EQ(r.line, 2) << command;
        // The message names the command word alone, so "open x.l48" is cut to "open". For a
        // command without a blank, find gives npos and substr keeps the whole word.
        EXPECT_EQ(r.message, "the dialog \"Options\" is open: \"" +
                                 command.substr(0, command.find(' ')) +
                                 "\" cannot be done before it closes");
    }
}

TEST_F(ScriptRunnerTest, AnAnnouncedBoxMustBeShownByTheNextCommand) {
    // Needs the time field still empty, or ADD would show no box; the second run is the one that
    // fills it.
    const auto shown = Run("box \"First entry must have time 0.0\"\n"
                           "click ADD\n");
    EXPECT_TRUE(shown.ok) << shown.line << ": " << shown.message;
    const auto notShown = Run("box \"First entry must have time 0.0\"\n"
                              "type \"Time (mins)\" 0\n"
                              "click ADD\n");
    EXPECT_FALSE(notShown.ok);
    EXPECT_EQ(notShown.line, 2);
    EXPECT_EQ(notShown.message, "the message box \"First entry must have time 0.0\" announced "
                                "before this line was not shown by it");
}

TEST_F(ScriptRunnerTest, UnknownTargetsCommandsAndHostErrorsAreReported) {
    auto r = Run("click Nothing\n");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("\"Nothing\""), std::string::npos);
    r = Run("frobnicate\n");
    EXPECT_EQ(r.message, "unknown command \"frobnicate\"");
    r = Run("open missing.l48\n");
    EXPECT_EQ(r.message, "cannot open missing.l48");
    // No word is missing here: it is the 0 that is refused, as rows count from 1. The page has no
    // grid either, so the number is checked before the target is looked up.
    r = Run("row grid:1 0\n");
    EXPECT_EQ(r.message, "usage: row TARGET N");
}

TEST_F(ScriptRunnerTest, ConfigValuesAreIntegersOrText) {
    // The first value is stored as an integer, the second as text because of --text. Both expect
    // lines pass without naming a type, so the types are checked through the registry afterwards.
    const auto result = Run(
        "config set \"Inlets\\InletKernel\\LumoraM48Control\\Configuration\\Loop Size\" 100\n"
        "config set \"Inlets\\X\\Name\" 7 --text\n"
        "config expect \"Inlets\\InletKernel\\LumoraM48Control\\Configuration\\Loop Size\" 100\n"
        "config expect \"Inlets\\X\\Name\" 7\n");
    EXPECT_TRUE(result.ok) << result.line << ": " << result.message;
    // A separate Registry object, so finding the values shows that they reached the shared store.
    storage::Registry registry;
    EXPECT_EQ(registry.ReadInt("Inlets\\InletKernel\\LumoraM48Control\\Configuration\\Loop Size"),
              100);
    EXPECT_EQ(registry.ReadText("Inlets\\X\\Name"), "7");
    const auto missing = Run("config expect \"Inlets\\X\\Other\" 1\n");
    EXPECT_EQ(missing.message, "expected \"Inlets\\X\\Other\" \"1\", found no value");
}

TEST_F(ScriptRunnerTest, StartedProgramsAreCheckedByNameOrWholePath) {
    const auto none = Run("expect started viewer\n");
    EXPECT_EQ(none.message, "expected the program \"viewer\" to be started, found none");
    // The first script line gives bare file names, the second whole paths, and both match this
    // call. This holds for the program and for its argument alike.
    host.process = hostscript::ProcessCall{"/usr/bin/viewer", {"/data/RUN.L48.TXT"}};
    const auto started = Run("expect started viewer RUN.L48.TXT\n"
                             "expect started /usr/bin/viewer /data/RUN.L48.TXT\n");
    EXPECT_TRUE(started.ok) << started.line << ": " << started.message;
    // Too few arguments, a different one, and one too many: the number of arguments has to agree
    // as well. The message shows the program and its argument without their directories.
    for (const char* wrong : {"expect started viewer\n", "expect started viewer OTHER.TXT\n",
                              "expect started viewer RUN.L48.TXT more\n"}) {
        const auto r = Run(wrong);
        EXPECT_FALSE(r.ok) << wrong;
        EXPECT_NE(r.message.find("found \"viewer RUN.L48.TXT\""), std::string::npos) << r.message;
    }
}

TEST_F(ScriptRunnerTest, FilesAreReadLineByLineAsWritten) {
    const std::string file = root.File("synopsis.txt");
    testsupport::WriteBytes(file, "  Time\tFlow\r\n  0.00\t1.000\r\n");
    // "line" compares the whole line without its CR LF, and the \t in the script becomes a tab
    // when the word is read. "holds" is content with a part of the file.
    const auto passes =
        Run("expect file \"" + file + "\" lines 2\n" + "expect file \"" + file +
            "\" line 2 \"  0.00\\t1.000\"\n" + "expect file \"" + file + "\" crlf\n" +
            "expect file \"" + file + "\" holds Flow\n" + "expect file nowhere.txt absent\n");
    EXPECT_TRUE(passes.ok) << passes.line << ": " << passes.message;
    struct Case {
        std::string line;
        std::string message;
    };
    const Case fails[] = {
        {"expect file \"" + file + "\" lines 3", "expected \"" + file + "\" with 3 lines, found 2"},
        {"expect file \"" + file + "\" line 1 Time",
         "expected line 1 of \"" + file + "\" \"Time\", found \"  Time\tFlow\""},
        {"expect file \"" + file + "\" line 3 x",
         "expected line 3 of \"" + file + "\", found 2 lines"},
        {"expect file \"" + file + "\" absent", "expected no file \"" + file + "\", found one"},
        {"expect file nowhere.txt lines 1", "expected the file \"nowhere.txt\", found none"},
    };
    for (const Case& c : fails) {
        EXPECT_EQ(Run(c.line + "\n").message, c.message) << c.line;
    }
    // One line of each ending: the check fails on a single bare LF and gives the number of such
    // lines.
    testsupport::WriteBytes(file, "one\r\ntwo\n");
    EXPECT_EQ(Run("expect file \"" + file + "\" crlf\n").message,
              "expected every line of \"" + file +
                  "\" to end with CR LF, found 1 lines ending "
                  "with LF alone");
}

TEST_F(ScriptRunnerTest, TheMenuTheMethodCheckAndHelpAreChecked) {
    host.menuEnabled = true;
    host.validation = 1;
    // Help requests are kept outside the fixture, so those of earlier tests are dropped before one
    // is made here.
    win::ClearHelpRequests();
    win::WinHelp({}, "Inlets.HLP", win::HELP_CONTEXT, 317);
    const auto passes = Run("expect menu \"Wet &Prime\" enabled\n"
                            "validate 1\n"
                            "expect validate 1 1\n"
                            "expect help 317\n"
                            "launcher record\n");
    EXPECT_TRUE(passes.ok) << passes.line << ": " << passes.message;
    // The plain validate command prints its answer to out; the expect form compares it.
    EXPECT_NE(out.str().find("validate 1: 1\n"), std::string::npos);
    EXPECT_TRUE(host.recording);
    host.menuEnabled = false;
    host.validation = 0;
    EXPECT_EQ(Run("expect menu \"Wet &Prime\" enabled\n").message,
              "expected the menu item \"Wet &Prime\" enabled, found disabled");
    EXPECT_EQ(Run("expect validate 1 1\n").message, "expected validate 1 to answer 1, found 0");
    // The 317 requested above is still the last request, as a Run does not clear it.
    EXPECT_EQ(Run("expect help 302\n").message, "expected help topic 302, found 317");
    // The host answers nullopt for this caption, and the message then adds the text of
    // DescribeMenus to help the script's writer.
    EXPECT_EQ(Run("expect menu Other enabled\n").message,
              "no menu has an item \"Other\"; the items are:\n  \"Wet &Prime\"\n");
}

TEST_F(ScriptRunnerTest, ABoxsCaptionAndIconAreCheckedWhenAsked) {
    // Both forms of the box line take the options: first as the answer to a box already shown,
    // then as the announcement of the next one. The page passes no caption of its own, so Lumora
    // is the one AfxMessageBox supplies.
    const auto passes =
        Run("click ADD\n"
            "box \"First entry must have time 0.0\" OK --caption Lumora --icon warning\n"
            "box * --icon warning\n"
            "click ADD\n");
    EXPECT_TRUE(passes.ok) << passes.line << ": " << passes.message;
    // The star accepts the text, so the icon alone makes this run fail. The message still quotes
    // the box's text, to say which box was meant.
    EXPECT_EQ(Run("click ADD\nbox * --icon error\n").message,
              "expected the message box \"First entry must have time 0.0\" with the icon error, "
              "found warning");
    EXPECT_EQ(Run("click ADD\nbox * --caption Gradient\n").message,
              "expected the message box \"First entry must have time 0.0\" with the caption "
              "\"Gradient\", found \"Lumora\"");
    EXPECT_EQ(Run("click ADD\nbox * --icon big\n").message,
              "unknown icon \"big\" (none, information, warning, error or question)");
}

TEST_F(ScriptRunnerTest, AByteOrderMarkAndTrailingCommentsAreNoPartOfTheLines) {
    // Left in place, the byte order mark would become part of the first command word. The literal
    // works because t is no hex digit: a command starting with a to f, such as click, would be
    // swallowed by the \xBF escape and needs a split literal. The lone # on the second line is a
    // comment, while #100 is a target.
    const auto result = Run("\xEF\xBB\xBFtype \"Time (mins)\" 5.0 # the time\n"
                            "expect #100 text 5.0 #\n");
    EXPECT_TRUE(result.ok) << result.line << ": " << result.message;
}

TEST_F(ScriptRunnerTest, AnOverlongWordIsCutInMessages) {
    // Long enough to be cut: the message must not hold all 300 characters, but gives the full
    // length in bytes.
    const std::string target(300, 'x');
    const auto result = Run("click " + target + "\n");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message.find(target), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("(300 bytes)"), std::string::npos) << result.message;
}

} // namespace
