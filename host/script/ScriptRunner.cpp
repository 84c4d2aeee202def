#include "host/script/ScriptRunner.h"

#include "host/script/ConfigValue.h"
#include "host/script/ScriptLexer.h"
#include "platform/simuser/SurfaceDump.h"
#include "platform/storage/Registry.h"
#include "platform/text/NumberText.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Timers.h"
#include "platform/win/UserInterface.h"
#include "platform/win/Window.h"

#include <fstream>
#include <sstream>
#include <string_view>

namespace hostscript {
namespace {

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
    return "\"" + std::string(shown) + "\"" +
           (cut ? "... (" + std::to_string(text.size()) + " bytes)" : "");
}

// The last component of a path.
std::string FileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<int> Count(const std::string& word) {
    auto value = text::ParseInt(word);
    if (!value || *value < 1) {
        return std::nullopt;
    }
    return *value;
}

} // namespace

ScriptRunner::ScriptRunner(ScriptHost& host, simuser::SimulatedUser& user, std::ostream& out)
    : m_host(host), m_user(user), m_out(out) {}

ScriptResult ScriptRunner::RunText(const std::string& text) {
    std::vector<std::string> lines;
    // A byte-order mark that an editor put at the start is no part of the
    // first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size())
                                                           : text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return Run(lines);
}

ScriptResult ScriptRunner::Run(const std::vector<std::string>& lines) {
    m_lines = lines;
    m_next = 0;
    m_current = 0;
    m_result = {};
    m_user.Resume();
    m_user.ClearFailures();
    m_failuresSeen = m_user.FailureCount();
    m_user.SetFailureHandler([this](const std::string& message) { Fail(message); });
    m_user.SetModalFallback(
        [this](simuser::SimulatedUser&, win::HWND dialog) { ModalFallback(dialog); });
    m_user.SetBoxFallback([this](simuser::SimulatedUser&, const win::MessageBoxRequest& request) {
        return BoxFallback(request);
    });

    RunLines([] { return false; });
    if (m_result.ok) {
        m_current = m_lines.empty() ? 0 : m_lines.size() - 1;
        m_user.VerifyAllDone(); // boxes announced but never shown fail here
    }
    m_user.SetFailureHandler({});
    m_user.SetModalFallback({});
    m_user.SetBoxFallback({});
    m_user.Resume();
    return m_result;
}

bool ScriptRunner::RunLines(const std::function<bool()>& done) {
    while (m_result.ok && !done()) {
        if (m_next >= m_lines.size()) {
            return m_result.ok;
        }
        m_current = m_next++;
        const LexedLine lexed = LexLine(m_lines[m_current]);
        if (!lexed.error.empty()) {
            return Fail(lexed.error);
        }
        if (lexed.words.empty()) {
            continue;
        }
        Retarget();
        // A box announced on a line of its own must be shown by the very
        // next command.
        const bool announced = lexed.words[0] != "box" && m_user.PendingBoxes() > 0;
        RunLine(lexed.words);
        if (m_result.ok) {
            win::PumpMessages();
        }
        if (m_result.ok && announced && m_user.PendingBoxes() > 0) {
            Fail("the message box " + Quoted(m_user.NextExpectedBox()) +
                 " announced before this line was not shown by it");
        }
    }
    return m_result.ok;
}

void ScriptRunner::Retarget() {
    m_user.SetRoot(m_host.ActiveSurface());
}

bool ScriptRunner::Fail(const std::string& message) {
    if (m_result.ok) {
        m_result.ok = false;
        m_result.line = static_cast<int>(m_current) + 1;
        m_result.message = message;
        m_user.Stop(); // let every open box and dialog unwind
    }
    return false;
}

bool ScriptRunner::Check(bool condition, const std::string& expected, const std::string& found) {
    if (condition) {
        return true;
    }
    return Fail("expected " + expected + ", found " + found);
}

bool ScriptRunner::HostResult(const HostError& error) {
    return error ? Fail(*error) : true;
}

bool ScriptRunner::UserAction(bool) {
    // An action that could not be done was reported through the failure
    // handler; one that a box or dialog interrupted is no failure.
    return m_result.ok;
}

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
    m_user.SetRoot(view);
    return "tab:1";
}

bool ScriptRunner::RunLine(const std::vector<std::string>& w) {
    const std::string& command = w[0];
    const std::size_t args = w.size() - 1;
    // A person cannot reach the host past an open dialog.
    static const char* const kHostCommands[] = {"new",  "open", "save",   "close",
                                                "view", "menu", "inject", "validate"};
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
        const auto row = args == 2 ? Count(w[2]) : std::nullopt;
        return row ? UserAction(m_user.SelectRow(w[1], *row - 1)) : usage("row TARGET N");
    }
    if (command == "drag") {
        const auto dx = args == 3 ? text::ParseInt(w[2]) : std::nullopt;
        const auto dy = args == 3 ? text::ParseInt(w[3]) : std::nullopt;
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
    if (command == "process") {
        return CommandProcess(w);
    }
    if (command == "file") {
        return CommandFile(w);
    }
    if (command == "tick") {
        const auto ms = args == 1 ? text::ParseUInt(w[1]) : std::nullopt;
        if (!ms) {
            return usage("tick MS");
        }
        win::AdvanceClock(*ms);
        return true;
    }
    if (command == "dump") {
        m_out << m_user.Dump();
        return true;
    }
    return Fail("unknown command " + Quoted(command));
}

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

bool ScriptRunner::CommandBox(const std::vector<std::string>& w) {
    if (w.size() < 2 || w.size() > 3) {
        return Fail("usage: box TEXT [BUTTON]");
    }
    int answer = simuser::SimulatedUser::kDefaultAnswer;
    if (w.size() == 3) {
        answer = win::ButtonFromCaption(w[2]);
        if (answer == 0) {
            return Fail("unknown button " + Quoted(w[2]));
        }
    }
    // A box line outside a box announces the next one.
    if (w[1] == "*") {
        m_user.ExpectAnyBox(answer);
    } else {
        m_user.ExpectBox(w[1], answer);
    }
    return true;
}

int ScriptRunner::BoxFallback(const win::MessageBoxRequest& request) {
    const int fallback = request.defaultButton;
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
        if (w[0] != "box" || w.size() < 2 || w.size() > 3) {
            Fail("a message box " + Quoted(request.text) + " opened; expected a box line, found " +
                 Quoted(m_lines[m_current]));
            return fallback;
        }
        if (w[1] != "*" && w[1] != request.text) {
            Fail("expected message box " + Quoted(w[1]) + ", found " + Quoted(request.text));
            return fallback;
        }
        if (w.size() == 2) {
            return fallback;
        }
        const int answer = win::ButtonFromCaption(w[2]);
        if (answer == 0) {
            Fail("unknown button " + Quoted(w[2]));
            return fallback;
        }
        return answer;
    }
    Fail("unexpected message box " + Quoted(request.text) + " at the end of the script");
    return fallback;
}

int ScriptRunner::ModalFallback(win::HWND dialog) {
    const std::string title = win::GetWindowText(dialog);
    RunLines([dialog] { return win::IsModalEnded(dialog); });
    if (m_result.ok && !win::IsModalEnded(dialog)) {
        Fail("dialog " + Quoted(title) + " is still open at the end of the script");
    }
    return 0;
}

bool ScriptRunner::CommandExpect(const std::vector<std::string>& w) {
    if (w.size() < 3) {
        return Fail("usage: expect TARGET PROPERTY [VALUE]");
    }
    const std::string shown = w[1];
    const std::string target = Resolve(w[1]);
    if (!m_result.ok) {
        return false;
    }
    const std::string& property = w[2];
    const std::size_t values = w.size() - 3;
    const std::string what = Quoted(shown) + " ";
    auto value = [&](std::size_t i) { return w[3 + i]; };
    auto needs = [&](std::size_t n) {
        return values == n ? true
                           : Fail("expect " + property + " takes " + std::to_string(n) +
                                  (n == 1 ? " value" : " values"));
    };
    auto flag = [&](bool state, const char* yes, const char* no) {
        return needs(0) && m_result.ok && Check(state, what + yes, no);
    };
    const win::HWND hwnd = m_user.Find(target);
    if (!m_result.ok) {
        return false;
    }

    if (property == "text") {
        return needs(1) && Check(m_user.Text(target) == value(0), what + "text " + Quoted(value(0)),
                                 Quoted(m_user.Text(target)));
    }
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
        const auto row = Count(value(0));
        const auto column = Count(value(1));
        if (!row || !column) {
            return Fail("usage: expect TARGET cell ROW COLUMN TEXT (counting from 1)");
        }
        const int rows = m_user.RowCount(target);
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

bool ScriptRunner::CommandKernel(const std::vector<std::string>& w) {
    if (w.size() == 2 && (w[1] == "on" || w[1] == "off")) {
        return HostResult(m_host.SetKernelRunning(w[1] == "on"));
    }
    if ((w.size() == 3 || w.size() == 4) && w[1] == "expect") {
        const std::optional<KernelCall> last = m_host.LastKernelRequest();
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
        const base::Status status = registry.Write(rest[0], ParseConfigValue(rest[1], forceText));
        return status.IsOk() ? true
                             : Fail("cannot write " + Quoted(rest[0]) + ": " + status.Message());
    }
    if (w.size() == 4 && w[1] == "expect") {
        const auto stored = registry.Read(w[2]);
        const std::string found = stored ? Quoted(ConfigValueText(*stored)) : "no value";
        return Check(stored && ConfigValueText(*stored) == w[3], Quoted(w[2]) + " " + Quoted(w[3]),
                     found);
    }
    return Fail("usage: config set PATH VALUE [--text] | config expect PATH VALUE");
}

} // namespace hostscript

namespace hostscript {

bool ScriptRunner::CommandProcess(const std::vector<std::string>& w) {
    if ((w.size() != 3 && w.size() != 4) || w[1] != "expect") {
        return Fail("usage: process expect PROGRAM [ARGUMENT]");
    }
    const std::optional<ProcessCall> last = m_host.LastProcess();
    if (!last) {
        return Fail("expected the program " + Quoted(w[2]) + " to be started, found none");
    }
    std::string found = FileName(last->program);
    std::string expected = w[2];
    if (w.size() == 4) {
        found += " " + (last->args.empty() ? std::string() : FileName(last->args.front()));
        expected += " " + w[3];
    }
    return Check(found == expected, "the program " + Quoted(expected), Quoted(found));
}

bool ScriptRunner::CommandFile(const std::vector<std::string>& w) {
    if (w.size() != 4 || w[1] != "expect") {
        return Fail("usage: file expect FILE TEXT");
    }
    std::ifstream in(w[2], std::ios::binary);
    if (!in) {
        return Fail("expected the file " + Quoted(w[2]) + ", found none");
    }
    std::ostringstream content;
    content << in.rdbuf();
    return Check(content.str().find(w[3]) != std::string::npos,
                 "the file " + Quoted(w[2]) + " to hold " + Quoted(w[3]), "it does not");
}

} // namespace hostscript
