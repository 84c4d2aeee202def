/*
 * Runs a script line by line: each line is split into words, dispatched to the host or the
 * simulated user, and followed by a round of pending messages. The position in the script is
 * shared state: when a command opens a dialog or a message box, a fallback is called inside that
 * command and takes the following lines from the same position, so the outer loop resumes after
 * them. The first failure is kept with its line number and stops the user, which lets the nested
 * calls return. Run resets this state and installs the handlers before the first line, and removes
 * them at the end.
 */
#include "host/script/ScriptRunner.h"

#include "host/script/ConfigValue.h"
#include "host/script/ScriptLexer.h"
#include "platform/simuser/SurfaceDump.h"
#include "platform/storage/Registry.h"
#include "platform/text/NumberText.h"
#include "platform/win/Help.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Timers.h"
#include "platform/win/UserInterface.h"
#include "platform/win/Window.h"
#include "platform/win/controls/Lamp.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace hostscript {
namespace {

// Puts "|" between the parts: "A" and "B" become "A|B", and no parts give an empty text. This is
// the form in which a script writes the items and tabs it expects.
std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        out += (i > 0 ? "|" : "") + parts[i];
    }
    return out;
}

// A word as a message shows it: quoted, and cut when it is too long to read.
std::string Quoted(const std::string& text) {
    bool cut = false;
    const std::string_view shown = simuser::MessagePart(text, cut);
    // When the text was cut, the length of the whole text follows, so two long texts with the same
    // beginning can still be told apart if their sizes differ.
    return "\"" + std::string(shown) + "\"" +
           (cut ? "... (" + std::to_string(text.size()) + " bytes)" : "");
}

// The last component of a path.
std::string FileName(const std::string& path) {
    // Only "/" separates components: "/usr/bin/less" gives "less", and a word without a slash
    // comes back whole.
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reads a number that counts from 1, as rows, columns and file lines do in scripts. Zero, negative
// numbers and words that are no number give none; callers subtract 1 to get an index.
std::optional<int> Count(const std::string& word) {
    auto value = text::ParseInt(word);
    if (!value || *value < 1) {
        return std::nullopt;
    }
    return *value;
}

} // namespace

// The host and the stream are held by reference, so both must outlive the runner.
ScriptRunner::ScriptRunner(ScriptHost& host, simuser::SimulatedUser& user, std::ostream& out)
    : m_host(host), m_user(user), m_out(out) {}

ScriptResult ScriptRunner::RunText(const std::string& text) {
    std::vector<std::string> lines;
    // A byte-order mark that an editor put at the start is no part of the
    // first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The text is split at line feeds alone, and a last line without one still counts. Blank lines
    // are kept as entries, so the line numbers in failures match the script.
    std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size())
                                                           : text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return Run(lines);
}

ScriptResult ScriptRunner::Run(const std::vector<std::string>& lines) {
    // Everything a previous run left behind is reset here, including a stop that Fail put on the
    // user, so one runner can run several scripts in turn.
    m_lines = lines;
    m_next = 0;
    m_current = 0;
    m_result = {};
    m_user.Resume();
    m_user.ClearFailures();
    m_failuresSeen = m_user.FailureCount();
    // Failures of the simulated user arrive here and not through return values, which is why
    // UserAction ignores the bool it is given and looks at the result.
    m_user.SetFailureHandler([this](const std::string& message) { Fail(message); });
    m_user.SetModalFallback(
        [this](simuser::SimulatedUser&, win::HWND dialog) { ModalFallback(dialog); });
    m_user.SetBoxFallback([this](simuser::SimulatedUser&, const win::MessageBoxRequest& request) {
        return BoxFallback(request);
    });

    // The outermost loop has no end condition of its own: it stops at the last line or at the
    // first failure.
    RunLines([] { return false; });
    if (m_result.ok) {
        m_current = m_lines.empty() ? 0 : m_lines.size() - 1;
        m_user.VerifyAllDone(); // boxes announced but never shown fail here
    }
    // The handlers capture this runner, so they must not stay with the user after the run.
    m_user.SetFailureHandler({});
    m_user.SetModalFallback({});
    m_user.SetBoxFallback({});
    // Undoes the stop that a failure caused, so the user can act again for whoever uses it next.
    m_user.Resume();
    return m_result;
}

// The loop behind both Run and ModalFallback. The end condition is tested before each line, so
// once a dialog has closed no further line is taken on its behalf. Returns false only when the
// script has failed.
bool ScriptRunner::RunLines(const std::function<bool()>& done) {
    while (m_result.ok && !done()) {
        if (m_next >= m_lines.size()) {
            return m_result.ok;
        }
        // The position moves on before the command runs, because a box or dialog opened by it
        // reads from m_next. When such a nested reader returns, m_current stays on the last line
        // it took, so a later failure of the outer command is reported there.
        m_current = m_next++;
        const LexedLine lexed = LexLine(m_lines[m_current]);
        if (!lexed.error.empty()) {
            return Fail(lexed.error);
        }
        if (lexed.words.empty()) {
            // Blank lines and comments do not count as a command, so they may stand between a box
            // line and the command that shows the box.
            continue;
        }
        // Done for each command, since the one before may have changed the active page or, through
        // Resolve, moved the root to the whole view.
        Retarget();
        // A box announced on a line of its own must be shown by the very
        // next command.
        const bool announced = lexed.words[0] != "box" && m_user.PendingBoxes() > 0;
        RunLine(lexed.words);
        // Handles posted messages before the next line looks at the windows. It also comes before
        // the test below, so a box that opens only while messages are handled still counts as
        // shown by this line.
        if (m_result.ok) {
            win::PumpMessages();
        }
        // Several box lines may follow each other, as a box line itself is exempt, but the next
        // command must then show all of them: after two box lines, a click that shows one box
        // fails here.
        if (m_result.ok && announced && m_user.PendingBoxes() > 0) {
            Fail("the message box " + Quoted(m_user.NextExpectedBox()) +
                 " announced before this line was not shown by it");
        }
    }
    return m_result.ok;
}

// Makes the active page the place where the simulated user looks for its targets.
void ScriptRunner::Retarget() {
    m_user.SetRoot(m_host.ActiveSurface());
}

// Keeps the first failure only, because unwinding the open boxes and dialogs can cause others.
// Always returns false, so a command can report and leave with one return. Line numbers count from
// 1, m_current from 0.
bool ScriptRunner::Fail(const std::string& message) {
    if (m_result.ok) {
        m_result.ok = false;
        m_result.line = static_cast<int>(m_current) + 1;
        m_result.message = message;
        m_user.Stop(); // let every open box and dialog unwind
    }
    return false;
}

// The basis of the expect commands. The texts are built by the caller even when the condition
// holds, so they must not rely on its being false.
bool ScriptRunner::Check(bool condition, const std::string& expected, const std::string& found) {
    if (condition) {
        return true;
    }
    return Fail("expected " + expected + ", found " + found);
}

bool ScriptRunner::HostResult(const base::Status& status) {
    return status.IsOk() ? true : Fail(status.Message());
}

bool ScriptRunner::UserAction(bool) {
    // An action that could not be done was reported through the failure
    // handler; one that a box or dialog interrupted is no failure.
    return m_result.ok;
}

// Turns the target "view" into the first tab strip of the active view and leaves other targets as
// they are. A failure is only recorded and "tab:1" is returned all the same, so callers must look
// at m_result.ok before they use the target.
std::string ScriptRunner::Resolve(const std::string& target) {
    if (target != "view") {
        return target;
    }
    const win::HWND view = m_host.ActiveView();
    bool hasTabs = false;
    for (win::HWND child : win::GetDescendants(view)) {
        hasTabs = hasTabs || win::GetClassName(child) == win::kTabControlClass;
    }
    if (!view) {
        Fail("no view is active");
    } else if (!hasTabs) {
        Fail("the active view has no tab strip");
    }
    // The strip belongs to the view and not to its active page, so the search has to start higher
    // up. The change lasts until Retarget runs for the next line.
    m_user.SetRoot(view);
    return "tab:1";
}

// Picks the command by its first word, so the line must have at least one; RunLines skips the
// empty ones. Each command checks its own number of words and fails with its usage text.
bool ScriptRunner::RunLine(const std::vector<std::string>& w) {
    const std::string& command = w[0];
    const std::size_t args = w.size() - 1;
    // A person cannot reach the host past an open dialog.
    static const char* const kHostCommands[] = {"new",  "open", "save",   "close",
                                                "view", "menu", "inject", "validate"};
    // Applies only to the commands in the list. Others, such as click, expect, config and tick,
    // still run while a dialog is open, and the script needs some of them to close it.
    if (const win::HWND dialog = win::ActiveModalDialog()) {
        for (const char* host : kHostCommands) {
            if (command == host) {
                return Fail("the dialog " + Quoted(win::GetWindowText(dialog)) + " is open: \"" +
                            command + "\" cannot be done before it closes");
            }
        }
    }
    auto usage = [&](const char* form) { return Fail(std::string("usage: ") + form); };

    if (command == "new") {
        return CommandNew(w);
    }
    if (command == "open") {
        return args == 1 ? HostResult(m_host.Open(w[1])) : usage("open FILE");
    }
    if (command == "inject") {
        return args == 0 ? HostResult(m_host.Inject()) : usage("inject");
    }
    if (command == "save") {
        if (args > 1) {
            return usage("save [FILE]");
        }
        // An absent FILE reaches the host as an empty optional, which is not the same as an empty
        // name.
        return HostResult(m_host.Save(args == 1 ? std::optional<std::string>(w[1]) : std::nullopt));
    }
    if (command == "close") {
        return args == 0 ? HostResult(m_host.Close()) : usage("close");
    }
    if (command == "view") {
        return args == 1 ? HostResult(m_host.ShowView(w[1]))
                         : usage("view pump|autosampler|status");
    }
    if (command == "menu") {
        return args == 1 ? HostResult(m_host.Menu(w[1])) : usage("menu ITEM");
    }
    if (command == "tab") {
        if (args != 1) {
            return usage("tab CAPTION");
        }
        // While a dialog is open the root stays where it is; otherwise Resolve moves it to the
        // view. Resolve may fail, so the result is tested before the tab is selected.
        const std::string target = win::ActiveModalDialog() ? "tab:1" : Resolve("view");
        return m_result.ok && UserAction(m_user.SelectTab(target, w[1]));
    }
    if (command == "type") {
        return args == 2 ? UserAction(m_user.Type(w[1], w[2])) : usage("type TARGET TEXT");
    }
    if (command == "leave") {
        return args == 1 ? UserAction(m_user.Leave(w[1])) : usage("leave TARGET");
    }
    if (command == "click") {
        return args == 1 ? UserAction(m_user.Click(w[1])) : usage("click TARGET");
    }
    if (command == "choose") {
        return args == 2 ? UserAction(m_user.Choose(w[1], w[2])) : usage("choose TARGET ITEM");
    }
    if (command == "row") {
        // A wrong number of words and an unusable number both leave the row empty and end in the
        // usage text. Scripts count from 1 and SelectRow from 0: "row TARGET 3" selects index 2.
        const auto row = args == 2 ? Count(w[2]) : std::nullopt;
        return row ? UserAction(m_user.SelectRow(w[1], *row - 1)) : usage("row TARGET N");
    }
    if (command == "drag") {
        const auto dx = args == 3 ? text::ParseInt(w[2]) : std::nullopt;
        const auto dy = args == 3 ? text::ParseInt(w[3]) : std::nullopt;
        // The distances go through ParseInt and not Count, since a drag to the left or upwards is
        // negative and one along a single axis has a zero.
        return dx && dy ? UserAction(m_user.Drag(w[1], *dx, *dy)) : usage("drag TARGET DX DY");
    }
    if (command == "box") {
        return CommandBox(w);
    }
    if (command == "expect") {
        return CommandExpect(w);
    }
    if (command == "config") {
        return CommandConfig(w);
    }
    if (command == "kernel") {
        return CommandKernel(w);
    }
    if (command == "help") {
        // Without a word the selector is 0. Too many words give 0 as well, which is why their
        // number is tested again below.
        const auto selector = args == 1 ? text::ParseInt(w[1]) : std::optional<int>(0);
        if (args > 1 || !selector) {
            return usage("help [SELECTOR]");
        }
        const std::optional<int> answer = m_host.AskHelp(*selector);
        if (!answer) {
            return Fail("no view is active to ask for help");
        }
        // An answer of 0 is printed as "none" and is no failure; only a missing answer fails the
        // script.
        m_out << "help " << *selector << ": " << (*answer != 0 ? "shown" : "none") << '\n';
        return true;
    }
    if (command == "shared") {
        const auto item = args == 2 ? text::ParseInt(w[1]) : std::nullopt;
        const auto value = args == 2 ? text::ParseInt(w[2]) : std::nullopt;
        if (!item || !value) {
            return usage("shared N VALUE");
        }
        return HostResult(m_host.SetSharedStatus(*item, *value));
    }
    if (command == "launcher") {
        if (args != 1 || (w[1] != "record" && w[1] != "start")) {
            return usage("launcher record|start");
        }
        return HostResult(m_host.RecordProcesses(w[1] == "record"));
    }
    if (command == "validate") {
        const auto reason = args == 1 ? text::ParseInt(w[1]) : std::nullopt;
        if (!reason) {
            return usage("validate N");
        }
        // The answer is printed and not judged; "expect validate" is the form that fails on an
        // unwanted one.
        const std::optional<int> answer = m_host.ValidateMethod(*reason);
        if (!answer) {
            return Fail("no command menu checks the method");
        }
        m_out << "validate " << *reason << ": " << *answer << '\n';
        return true;
    }
    if (command == "tick") {
        const auto ms = args == 1 ? text::ParseUInt(w[1]) : std::nullopt;
        if (!ms) {
            return usage("tick MS");
        }
        // Only moves the clock; messages that become pending by it are handled when RunLines pumps
        // after this command.
        win::AdvanceClock(*ms);
        return true;
    }
    if (command == "dump") {
        if (args == 1 && w[1] == "menu") {
            m_out << m_host.DescribeMenus();
            return true;
        }
        if (args != 0) {
            return usage("dump [menu]");
        }
        m_out << m_user.Dump();
        return true;
    }
    return Fail("unknown command " + Quoted(command));
}

// The option may stand before or after the file: "new a.l48 --type step" and "new --type step
// a.l48" mean the same. A repeated --type replaces the one before, while a second file is refused.
// The type word is passed on unchecked, so it is for the host to refuse it.
bool ScriptRunner::CommandNew(const std::vector<std::string>& w) {
    std::optional<std::string> file;
    std::optional<std::string> type;
    for (std::size_t i = 1; i < w.size(); ++i) {
        if (w[i] == "--type") {
            if (i + 1 >= w.size()) {
                return Fail("usage: new [FILE] [--type single|custom|step|sampling]");
            }
            type = w[++i];
        } else if (!file) {
            file = w[i];
        } else {
            return Fail("usage: new [FILE] [--type single|custom|step|sampling]");
        }
    }
    return HostResult(m_host.New(file, type));
}

namespace {

// A box line: box TEXT [BUTTON] [--caption C] [--icon ICON].
struct BoxLine {
    std::optional<std::string> text; // none for "*"
    int answer = simuser::SimulatedUser::kDefaultAnswer;
    simuser::SimulatedUser::BoxLooks looks;
};

// Compares with the names that IconName gives, so the words of the script follow that function and
// are not spelled out a second time.
std::optional<win::MessageBoxIcon> IconFromWord(const std::string& word) {
    for (const win::MessageBoxIcon icon :
         {win::MessageBoxIcon::None, win::MessageBoxIcon::Information, win::MessageBoxIcon::Warning,
          win::MessageBoxIcon::Error, win::MessageBoxIcon::Question}) {
        if (word == win::IconName(icon)) {
            return icon;
        }
    }
    return std::nullopt;
}

// The box line's parts, or why it cannot be read.
std::string ReadBoxLine(const std::vector<std::string>& w, BoxLine& line) {
    constexpr const char* kUsage =
        "usage: box TEXT [BUTTON] [--caption C] [--icon none|information|warning|error|question]";
    if (w.size() < 2) {
        return kUsage;
    }
    // For "*" the text stays unset, which matches a box whatever it says.
    if (w[1] != "*") {
        line.text = w[1];
    }
    bool answered = false;
    // Options and the button may come in any order. In "box Saved? Yes --icon warning" the word at
    // 2 becomes the answer, and the option at 3 takes the word at 4 as its value.
    for (std::size_t i = 2; i < w.size(); ++i) {
        if (w[i] == "--caption" || w[i] == "--icon") {
            if (i + 1 >= w.size()) {
                return kUsage;
            }
            // The index now stands on the value, so the option's name is one word back.
            const std::string& value = w[++i];
            if (w[i - 1] == "--caption") {
                line.looks.caption = value;
            } else if (const auto icon = IconFromWord(value)) {
                line.looks.icon = icon;
            } else {
                return "unknown icon " + Quoted(value) +
                       " (none, information, warning, error or question)";
            }
        } else if (!answered) {
            // ButtonFromCaption gives 0 for a caption it does not know. A line without a button
            // never gets here and keeps kDefaultAnswer.
            line.answer = win::ButtonFromCaption(w[i]);
            if (line.answer == 0) {
                return "unknown button " + Quoted(w[i]);
            }
            answered = true;
        } else {
            return kUsage;
        }
    }
    return {};
}

} // namespace

bool ScriptRunner::CommandBox(const std::vector<std::string>& w) {
    BoxLine line;
    // Only the form of the line is checked here. Whether the text, caption and icon fit is decided
    // when the box shows.
    if (const std::string error = ReadBoxLine(w, line); !error.empty()) {
        return Fail(error);
    }
    // A box line outside a box announces the next one.
    m_user.ExpectBox(line.text, line.answer, line.looks);
    return true;
}

// Answers a message box from the script while the command that opened it is still running; the
// return value is the button. Each failure returns the box's default button, so the box can close
// and the command can come to its end.
int ScriptRunner::BoxFallback(const win::MessageBoxRequest& request) {
    const int fallback = request.defaultButton;
    // After a failure no more lines are taken, so boxes that appear while things unwind close with
    // their default button.
    if (!m_result.ok) {
        return fallback;
    }
    // The box takes the next line, which must answer it.
    while (m_next < m_lines.size()) {
        m_current = m_next++;
        const LexedLine lexed = LexLine(m_lines[m_current]);
        if (!lexed.error.empty()) {
            Fail(lexed.error);
            return fallback;
        }
        if (lexed.words.empty()) {
            continue;
        }
        const auto& w = lexed.words;
        if (w[0] != "box") {
            Fail("a message box " + Quoted(request.text) + " opened; expected a box line, found " +
                 Quoted(m_lines[m_current]));
            return fallback;
        }
        BoxLine line;
        if (const std::string error = ReadBoxLine(w, line); !error.empty()) {
            Fail(error);
            return fallback;
        }
        // The text must match in full, and the message names both texts. Caption and icon are
        // compared after it, as far as the line gave them.
        if (line.text && *line.text != request.text) {
            Fail("expected message box " + Quoted(*line.text) + ", found " + Quoted(request.text));
            return fallback;
        }
        if (const std::string wrong = simuser::SimulatedUser::CheckBoxLooks(request, line.looks);
            !wrong.empty()) {
            Fail(wrong);
            return fallback;
        }
        // A box line without a button presses the default button, which is known only now that the
        // box is open.
        return line.answer == simuser::SimulatedUser::kDefaultAnswer ? fallback : line.answer;
    }
    Fail("unexpected message box " + Quoted(request.text) + " at the end of the script");
    return fallback;
}

int ScriptRunner::ModalFallback(win::HWND dialog) {
    // Read before any line runs, so the message below shows the title the dialog had when it
    // opened.
    const std::string title = win::GetWindowText(dialog);
    RunLines([dialog] { return win::IsModalEnded(dialog); });
    // RunLines comes back when the dialog has ended, when a line failed or when the lines ran out;
    // only the last of these still has to be reported.
    if (m_result.ok && !win::IsModalEnded(dialog)) {
        Fail("dialog " + Quoted(title) + " is still open at the end of the script");
    }
    return 0;
}

// Splits into two parts: the words tested first (file, started, help, menu, validate) have forms
// of their own, and anything else is taken as a control's target. Those words therefore cannot
// serve as targets.
bool ScriptRunner::CommandExpect(const std::vector<std::string>& w) {
    if (w.size() < 3) {
        return Fail("usage: expect TARGET PROPERTY [VALUE]");
    }
    // What is not a control: files, started programs, help, the menus and
    // the method check.
    if (w[1] == "file") {
        return ExpectFile(w);
    }
    if (w[1] == "started") {
        return ExpectStarted(w);
    }
    if (w[1] == "help") {
        if (w.size() != 3) {
            return Fail("usage: expect help TOPIC");
        }
        // Looks at the latest help request only. Without one the found text is "none", so "expect
        // help none" states that no help was asked for.
        const auto& requests = win::HelpRequests();
        const std::string found = requests.empty() ? "none" : std::to_string(requests.back().topic);
        return Check(found == w[2], "help topic " + w[2], found);
    }
    if (w[1] == "menu") {
        if (w.size() != 4 || (w[3] != "enabled" && w[3] != "disabled")) {
            return Fail("usage: expect menu ITEM enabled|disabled");
        }
        const std::optional<bool> enabled = m_host.IsMenuItemEnabled(w[2]);
        // An item that no menu has fails for "disabled" as well as for "enabled"; the list in the
        // message helps to find the right caption.
        if (!enabled) {
            return Fail("no menu has an item " + Quoted(w[2]) + "; the items are:\n" +
                        m_host.DescribeMenus());
        }
        return Check(*enabled == (w[3] == "enabled"), "the menu item " + Quoted(w[2]) + " " + w[3],
                     *enabled ? "enabled" : "disabled");
    }
    if (w[1] == "validate") {
        const auto reason = w.size() == 4 ? text::ParseInt(w[2]) : std::nullopt;
        // The number is parsed only when there are four words, so w[3] exists once this test
        // reaches it.
        if (!reason || (w[3] != "0" && w[3] != "1")) {
            return Fail("usage: expect validate N 0|1");
        }
        const std::optional<int> answer = m_host.ValidateMethod(*reason);
        if (!answer) {
            return Fail("no command menu checks the method");
        }
        return Check(std::to_string(*answer) == w[3], "validate " + w[2] + " to answer " + w[3],
                     std::to_string(*answer));
    }
    // Kept for the messages, since Resolve may turn "view" into "tab:1", a word the script did not
    // write.
    const std::string shown = w[1];
    const std::string target = Resolve(w[1]);
    if (!m_result.ok) {
        return false;
    }
    const std::string& property = w[2];
    // Counts the words after the property: "expect grid cell 2 3 5.0" has six words and so three
    // values.
    const std::size_t values = w.size() - 3;
    const std::string what = Quoted(shown) + " ";
    // Does not check the index, so needs() has to pass before a value is read.
    auto value = [&](std::size_t i) { return w[3 + i]; };
    auto needs = [&](std::size_t n) {
        return values == n ? true
                           : Fail("expect " + property + " takes " + std::to_string(n) +
                                  (n == 1 ? " value" : " values"));
    };
    // For properties that are either so or not. The state was read before the call, and that
    // reading may have failed through the user's handler, hence the look at m_result.ok before the
    // comparison. The third argument is the word reported as found when the state is false.
    auto flag = [&](bool state, const char* yes, const char* no) {
        return needs(0) && m_result.ok && Check(state, what + yes, no);
    };
    // Must come before the search below, which reports a control that is not there as a failure.
    if (property == "absent") {
        return needs(0) && m_result.ok &&
               Check(!m_user.Exists(target), what + "absent", "it is there");
    }
    // The search is made once for all remaining properties, so a missing control gives the same
    // failure whatever was asked about it.
    const win::HWND hwnd = m_user.Find(target);
    if (!m_result.ok) {
        return false;
    }
    if (property == "lit" || property == "unlit" || property == "colour") {
        const auto* lamp = win::GetControlAs<win::Lamp>(hwnd);
        if (lamp == nullptr) {
            return Fail(Quoted(shown) + " is not a lamp");
        }
        if (property != "colour") {
            return property == "lit" ? flag(lamp->IsLit(), "lit", "unlit")
                                     : flag(!lamp->IsLit(), "unlit", "lit");
        }
        if (!needs(1)) {
            return false;
        }
        // What a person sees: the lit colour while lit, else the lamp's own.
        const win::Colour colour = lamp->IsLit() ? lamp->GetLitColour() : lamp->GetBackColour();
        // Red, green and blue in decimal with commas and no blanks, such as "0,255,0". The
        // comparison is one of texts, so the script has to write exactly this form.
        const std::string found = std::to_string(colour.red) + "," + std::to_string(colour.green) +
                                  "," + std::to_string(colour.blue);
        return Check(found == value(0), what + "colour " + value(0), found);
    }

    if (property == "text") {
        return needs(1) && Check(m_user.Text(target) == value(0), what + "text " + Quoted(value(0)),
                                 Quoted(m_user.Text(target)));
    }
    // Both words share one reading. For "disabled" the state is negated and the two words change
    // places, so that the message names what was found; the visible and checked pairs below work
    // alike.
    if (property == "enabled" || property == "disabled") {
        const bool enabled = m_user.IsEnabled(target);
        return property == "enabled" ? flag(enabled, "enabled", "disabled")
                                     : flag(!enabled, "disabled", "enabled");
    }
    if (property == "visible" || property == "hidden") {
        const bool visible = m_user.IsVisible(target);
        return property == "visible" ? flag(visible, "visible", "hidden")
                                     : flag(!visible, "hidden", "visible");
    }
    if (property == "checked" || property == "unchecked") {
        const bool checked = m_user.IsChecked(target);
        return property == "checked" ? flag(checked, "checked", "unchecked")
                                     : flag(!checked, "unchecked", "checked");
    }
    if (property == "selected") {
        if (!needs(1)) {
            return false;
        }
        std::string found;
        // A list view answers with its row, counted from 1, or "none" when the index is negative:
        // index 2 is reported as "3". Other controls answer with the text of their selection.
        if (win::GetClassName(hwnd) == win::kListViewClass) {
            const int row = m_user.SelectedRow(target);
            found = row < 0 ? "none" : std::to_string(row + 1);
        } else {
            found = m_user.Selection(target);
        }
        return Check(found == value(0), what + "selected " + Quoted(value(0)), Quoted(found));
    }
    if (property == "items" || property == "tabs") {
        if (!needs(1)) {
            return false;
        }
        // The whole list is compared as one text, so the order counts and no item may be left out:
        // "A|B" does not match "A|B|C".
        const std::string found =
            Join(property == "items" ? m_user.Items(target) : m_user.Tabs(target));
        return Check(found == value(0), what + property + " " + Quoted(value(0)), Quoted(found));
    }
    if (property == "rows") {
        if (!needs(1)) {
            return false;
        }
        const std::string found = std::to_string(m_user.RowCount(target));
        return Check(found == value(0), what + "rows " + value(0), found);
    }
    if (property == "cell") {
        if (!needs(3)) {
            return false;
        }
        // Row and column count from 1, and zero is refused here, so the subtraction below cannot
        // give a negative index.
        const auto row = Count(value(0));
        const auto column = Count(value(1));
        if (!row || !column) {
            return Fail("usage: expect TARGET cell ROW COLUMN TEXT (counting from 1)");
        }
        const int rows = m_user.RowCount(target);
        // Reports how many rows there are, which tells more than a mismatch with the text of a
        // cell that does not exist.
        if (*row > rows) {
            return Fail("expected " + what + "row " + value(0) + ", found " + std::to_string(rows) +
                        " rows");
        }
        const std::string found = m_user.Cell(target, *row - 1, *column - 1);
        return Check(found == value(2),
                     what + "cell " + value(0) + "," + value(1) + " " + Quoted(value(2)),
                     Quoted(found));
    }
    return Fail("unknown property " + Quoted(property));
}

// Covers both directions: the words tested first are sent from the instrument-control process to
// the host, while "expect" looks at what that process received.
bool ScriptRunner::CommandKernel(const std::vector<std::string>& w) {
    if (w.size() >= 2 && (w[1] == "status" || w[1] == "mdstatus" || w[1] == "block2d" ||
                          w[1] == "mode" || w[1] == "reset" || w[1] == "run" || w[1] == "queue")) {
        // The word "kernel" is dropped, so words[0] is the kind of message: "kernel mode 2" passes
        // on "mode" and "2". Their number is not checked here.
        return HostResult(m_host.KernelSends(std::vector<std::string>(w.begin() + 1, w.end())));
    }
    if (w.size() == 2 && (w[1] == "on" || w[1] == "off")) {
        return HostResult(m_host.SetKernelRunning(w[1] == "on"));
    }
    if ((w.size() == 3 || w.size() == 4) && w[1] == "expect") {
        const std::optional<KernelCall> last = m_host.LastKernelRequest();
        // Left out, PARAMETERS means empty and not "whatever they were": "kernel expect NAME"
        // fails when the request carried parameters.
        const std::string parameters = w.size() == 4 ? w[3] : std::string();
        const std::string found =
            last ? Quoted(last->name) +
                       (last->parameters.empty() ? "" : " " + Quoted(last->parameters))
                 : "no request";
        return Check(last && last->name == w[2] && last->parameters == parameters,
                     "the request " + Quoted(w[2]) +
                         (parameters.empty() ? "" : " " + Quoted(parameters)),
                     found);
    }
    return Fail("usage: kernel on|off | kernel expect NAME [PARAMETERS]");
}

bool ScriptRunner::CommandConfig(const std::vector<std::string>& w) {
    storage::Registry registry;
    if (w.size() >= 4 && w[1] == "set") {
        bool forceText = false;
        std::vector<std::string> rest;
        // --text is picked out wherever it stands, and two words must remain as path and value.
        // "config set PATH --text" has enough words to get this far but leaves only one, so it
        // ends in the usage text.
        for (std::size_t i = 2; i < w.size(); ++i) {
            if (w[i] == "--text") {
                forceText = true;
            } else {
                rest.push_back(w[i]);
            }
        }
        if (rest.size() != 2) {
            return Fail("usage: config set PATH VALUE [--text]");
        }
        // Comes before the write, so a refused value leaves the stored one untouched. 4294967296
        // does not fit 32 bits and is refused unless --text says that it is meant as text.
        if (const std::string refused = CheckConfigValue(rest[1], forceText); !refused.empty()) {
            return Fail(refused);
        }
        const base::Status status = registry.Write(rest[0], ParseConfigValue(rest[1], forceText));
        return status.IsOk() ? true
                             : Fail("cannot write " + Quoted(rest[0]) + ": " + status.Message());
    }
    if (w.size() == 4 && w[1] == "expect") {
        const auto stored = registry.Read(w[2]);
        // The stored value is compared in its text form. A path without a value fails whatever the
        // script expects, with "no value" as what was found.
        const std::string found = stored ? Quoted(ConfigValueText(*stored)) : "no value";
        return Check(stored && ConfigValueText(*stored) == w[3], Quoted(w[2]) + " " + Quoted(w[3]),
                     found);
    }
    return Fail("usage: config set PATH VALUE [--text] | config expect PATH VALUE");
}

} // namespace hostscript

namespace hostscript {

// expect started PROGRAM [ARG ...]: each word is compared with the whole
// word that was started when it holds a "/", else with its file name.
bool ScriptRunner::ExpectStarted(const std::vector<std::string>& w) {
    if (w.size() < 3) {
        return Fail("usage: expect started PROGRAM [ARG ...]");
    }
    // Only the latest program counts, so a script that starts several has to check each one before
    // it starts the next.
    const std::optional<ProcessCall> last = m_host.LastProcess();
    if (!last) {
        return Fail("expected the program " + Quoted(w[2]) + " to be started, found none");
    }
    // The program goes in front of its arguments, so that started[i] lines up with w[i + 2].
    std::vector<std::string> started{last->program};
    started.insert(started.end(), last->args.begin(), last->args.end());
    std::string expected;
    std::string found;
    // The loop below runs over the started words only, so this comparison of the counts is what
    // catches an argument that the script expects but the program did not get.
    bool same = started.size() == w.size() - 2;
    for (std::size_t i = 0; i < started.size(); ++i) {
        // Null when more words were started than the script lists; such a word still goes into the
        // found text.
        const std::string* word = i + 2 < w.size() ? &w[i + 2] : nullptr;
        // The script's word decides how the two are compared. For a started "/usr/bin/less" the
        // word "less" matches by its file name, while "/opt/less" is compared with the whole path
        // and fails.
        const bool whole = word != nullptr && word->find('/') != std::string::npos;
        const std::string shown = whole ? started[i] : FileName(started[i]);
        found += (i == 0 ? "" : " ") + shown;
        same = same && word != nullptr && *word == shown;
    }
    for (std::size_t i = 2; i < w.size(); ++i) {
        expected += (i == 2 ? "" : " ") + w[i];
    }
    return Check(same, "the program " + Quoted(expected) + " started", Quoted(found));
}

// expect file PATH line N TEXT | lines N | absent | crlf | holds TEXT.
bool ScriptRunner::ExpectFile(const std::vector<std::string>& w) {
    constexpr const char* kUsage =
        "usage: expect file PATH line N TEXT|lines N|absent|crlf|holds TEXT";
    if (w.size() < 4) {
        return Fail(kUsage);
    }
    const std::string& path = w[2];
    const std::string& property = w[3];
    std::error_code error;
    // The form with an error code returns false where the other would throw, so the script gets an
    // ordinary answer.
    const bool exists = std::filesystem::exists(path, error);
    if (property == "absent") {
        return w.size() == 4 ? Check(!exists, "no file " + Quoted(path), "one") : Fail(kUsage);
    }
    if (!exists) {
        return Fail("expected the file " + Quoted(path) + ", found none");
    }
    // Binary mode keeps each CR, which the crlf check needs and which text mode can remove on some
    // platforms.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    // Reading through the buffer does not change the state of the file stream, so this catches a
    // file that could not be opened. An empty file sets a failure on the string stream only and
    // gives empty content.
    if (!in && !in.eof()) {
        return Fail("cannot read the file " + Quoted(path));
    }
    const std::string content = read.str();
    // Lines end with LF; a CR before it stays part of the line, as it is.
    std::vector<std::string> lines;
    std::istringstream split(content);
    // A line feed at the end starts no further line: "a\nb" and "a\nb\n" both have two lines, and
    // an empty file has none.
    for (std::string line; std::getline(split, line);) {
        lines.push_back(line);
    }
    // Searches the whole content and not line by line, so TEXT may reach across a line end when it
    // holds the line feed.
    if (property == "holds" && w.size() == 5) {
        return Check(content.find(w[4]) != std::string::npos,
                     "the file " + Quoted(path) + " to hold " + Quoted(w[4]), "it does not");
    }
    if (property == "crlf" && w.size() == 4) {
        std::size_t bare = 0;
        for (std::size_t i = 0; i < content.size(); ++i) {
            // At index 0 there is no byte before the line feed to look at, so a file that starts
            // with one counts it as bare.
            if (content[i] == '\n' && (i == 0 || content[i - 1] != '\r')) {
                ++bare;
            }
        }
        // An empty file has no bare line feed, yet it fails too, because it has no line that could
        // end with CR LF.
        return Check(bare == 0 && !lines.empty(),
                     "every line of " + Quoted(path) + " to end with CR LF",
                     std::to_string(bare) + " lines ending with LF alone");
    }
    if (property == "lines" && w.size() == 5) {
        return Check(std::to_string(lines.size()) == w[4],
                     Quoted(path) + " with " + w[4] + " lines", std::to_string(lines.size()));
    }
    if (property == "line" && w.size() == 6) {
        const auto n = Count(w[4]);
        if (!n) {
            return Fail(kUsage);
        }
        // Tested before the lookup, so a number past the end fails with the count of lines. Count
        // has already ruled out values below 1.
        if (static_cast<std::size_t>(*n) > lines.size()) {
            return Fail("expected line " + w[4] + " of " + Quoted(path) + ", found " +
                        std::to_string(lines.size()) + " lines");
        }
        std::string line = lines[static_cast<std::size_t>(*n - 1)];
        // A CR LF line end shows as the text before it unless TEXT ends in CR.
        if (!line.empty() && line.back() == '\r' && (w[5].empty() || w[5].back() != '\r')) {
            // For a stored "abc" followed by CR, the expected "abc" matches after this; an
            // expected text that ends in CR keeps it and is compared exactly. The line is a copy,
            // so the list stays as read.
            line.pop_back();
        }
        return Check(line == w[5], "line " + w[4] + " of " + Quoted(path) + " " + Quoted(w[5]),
                     Quoted(line));
    }
    // Each property above is tested together with its number of words, so a known property with
    // too many or too few words ends here as well as an unknown one.
    return Fail(kUsage);
}

} // namespace hostscript
