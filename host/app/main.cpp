// lumora-host: the stand-in for the host data system. It loads the
// instrument plug-in and runs one command: new, show, config or script; or
// one on methods as records (export, import, diff, history).
#include "host/app/CommandLine.h"
#include "host/app/ScriptSession.h"
#include "host/script/ConfigValue.h"
#include "host/script/ScriptRunner.h"

#include "host/records/RecordCommands.h"

#include "platform/hostlibs/document/CGenericDoc.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/simuser/SimulatedUser.h"
#include "platform/storage/Registry.h"
#include "platform/win/UserInterface.h"
#include "platform/win/Window.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <variant>

namespace {

int Error(const std::string& message) {
    std::cerr << "lumora-host: " << message << '\n';
    return 1;
}

int RunConfig(const hostapp::Command& c) {
    storage::Registry registry;
    const std::string& path = c.args[1];
    if (c.args[0] == "get") {
        if (const base::Status status = registry.Check(); !status.IsOk()) {
            return Error(status.Message());
        }
        const auto value = registry.Read(path);
        if (!value) {
            return 1; // missing: nothing printed
        }
        if (c.showType) {
            std::cout << (std::holds_alternative<std::int32_t>(*value) ? "integer " : "text ");
        }
        std::cout << hostscript::ConfigValueText(*value) << '\n';
        return 0;
    }
    if (const std::string refused = hostscript::CheckConfigValue(c.args[2], c.forceText);
        !refused.empty()) {
        return Error(refused);
    }
    const base::Status status =
        registry.Write(path, hostscript::ParseConfigValue(c.args[2], c.forceText));
    return status.IsOk() ? 0 : Error("cannot write " + path + ": " + status.Message());
}

// The file a new method named so is saved to: the name as given, with the
// method extension when it has none.
std::string NewMethodPath(const std::string& file) {
    return std::filesystem::path(file).has_extension() ? file : file + ".l48";
}

records::CommandOptions RecordOptions(const hostapp::Command& c) {
    records::CommandOptions options;
    options.m_bForce = c.force;
    options.m_bJson = c.json;
    const std::optional<std::int32_t> loop = storage::Registry().ReadInt(
        "Inlets\\InletKernel\\LumoraM48Control\\Configuration\\Loop Size");
    options.m_fLoopSize = static_cast<float>(loop.value_or(50));
    return options;
}

int RunNew(hostapp::ScriptSession& host, const hostapp::Command& c) {
    const std::string path = NewMethodPath(c.args[0]);
    std::error_code error;
    if (!c.force && std::filesystem::exists(path, error)) {
        return Error(path + " exists already; give --force to replace it");
    }
    if (const base::Status made = host.New(path, c.type.value_or("single")); !made.IsOk()) {
        return Error(made.Message());
    }
    host.Session().SetAuditReason(c.reason);
    if (const base::Status saved = host.Save(std::nullopt); !saved.IsOk()) {
        return Error(saved.Message());
    }
    std::cout << "created " << host.Session().GetDocument()->GetPathName() << '\n';
    return 0;
}

// A warning or an error the editor showed on the command line (the first
// run's set-up of plates and racks failing, say) fails the command.
bool ShowedAProblem(const simuser::SimulatedUser& user) {
    for (const simuser::ShownBox& box : user.Boxes()) {
        if (box.icon == win::MessageBoxIcon::Warning || box.icon == win::MessageBoxIcon::Error) {
            return true;
        }
    }
    return false;
}

// Why the path is no regular file a command can read; empty when it is one.
std::string NotARegularFile(const std::string& path, const char* what) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        return std::string("cannot read the ") + what + " " + path + ": there is no such file";
    }
    if (std::filesystem::is_directory(status)) {
        return std::string("cannot read the ") + what + " " + path + ": it is a directory";
    }
    if (!std::filesystem::is_regular_file(status)) {
        return std::string("cannot read the ") + what + " " + path +
               ": it is not a regular file (a pipe or a device)";
    }
    return {};
}

int RunShow(hostapp::ScriptSession& host, const hostapp::Command& c) {
    if (const std::string error = NotARegularFile(c.args[0], "method"); !error.empty()) {
        return Error(error);
    }
    const base::Result<std::string> text = host.Session().PrintFile(c.args[0]);
    if (!text.IsOk()) {
        return Error(text.Message());
    }
    std::cout << text.Value();
    return 0;
}

// import: the method read from JSON is saved through the document's secure
// save, as a save in the editor is.
int RunImport(hostapp::ScriptSession& host, const hostapp::Command& c) {
    const records::CommandOptions options = RecordOptions(c);
    // Nobody answers a reason prompt here: a trail that asks for a reason
    // takes the one given, or refuses the import.
    host.Session().SetAuditReason(c.reason);
    return records::ImportCommand(
        c.args[0], c.args[1], options,
        [&host](const CLumoraM48Method& method, const std::string& path) {
            return host.Session().SaveMethodTo(method, path);
        },
        std::cout, std::cerr);
}

int RunScript(hostapp::ScriptSession& host, const hostapp::Command& c) {
    simuser::SimulatedUser& user = host.User();
    if (const std::string error = NotARegularFile(c.args[0], "script"); !error.empty()) {
        return Error(error);
    }
    std::ifstream in(c.args[0], std::ios::binary);
    if (!in) {
        return Error("cannot read the script " + c.args[0] + ": " + std::strerror(errno));
    }
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return Error("cannot read the script " + c.args[0] + ": " + std::strerror(errno));
    }
    host.Session().RecordProcesses(true);
    hostscript::ScriptRunner runner(host, user, std::cout);
    const hostscript::ScriptResult result = runner.RunText(text.str());
    if (!result.ok) {
        std::cerr << c.args[0] << ':' << result.line << ": " << result.message << '\n';
        return 1;
    }
    return 0;
}

// The commands on methods as records need no plug-in (import saves through
// the host's document, RunImport).
int RunRecords(const hostapp::Command& c) {
    const records::CommandOptions options = RecordOptions(c);
    if (c.name == "export") {
        return records::ExportCommand(c.args[0], c.output, options, std::cout, std::cerr);
    }
    if (c.name == "diff") {
        return records::DiffCommand(c.args[0], c.args[1], options, std::cout, std::cerr);
    }
    return records::HistoryCommand(c.args[0], std::cout, std::cerr);
}

int Run(const hostapp::Command& c) {
    if (c.name == "config") {
        return RunConfig(c);
    }
    if (c.name == "export" || c.name == "diff" || c.name == "history") {
        return RunRecords(c);
    }
    int rc = 0;
    bool failed = false;
    bool problem = false;
    {
        hostapp::ScriptSession host(std::cout);
        simuser::SimulatedUser& user = host.User();
        user.SetFailureHandler([](const std::string& failure) { Error(failure); });
        if (c.name != "script") {
            // Nobody answers on the command line: what a box says is printed
            // and its default answer taken, as a person pressing Enter would.
            user.SetBoxFallback([](simuser::SimulatedUser&, const win::MessageBoxRequest& box) {
                std::cerr << "lumora-host: the editor says: " << box.text << '\n';
                return box.defaultButton;
            });
        }
        if (const base::Status started = host.Start(); !started.IsOk()) {
            return Error(started.Message());
        }
        if (c.name == "new") {
            rc = RunNew(host, c);
        } else if (c.name == "show") {
            rc = RunShow(host, c);
        } else if (c.name == "import") {
            rc = RunImport(host, c);
        } else {
            rc = RunScript(host, c);
        }
        host.Session().CloseMethod();
        failed = user.FailureCount() > 0;
        problem = ShowedAProblem(user);
    }
    win::DestroyAllWindows();
    if (rc == 0 && failed) {
        rc = 1;
    }
    if (rc == 0 && c.name != "script" && problem) {
        std::cerr << "lumora-host: the editor reported a problem (above)\n";
        rc = 1;
    }
    return rc;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const hostapp::ParsedCommandLine parsed = hostapp::ParseCommandLine(words);
    if (!parsed.command) {
        std::cerr << "lumora-host: " << parsed.error << "\n\n" << hostapp::ProgramHelp();
        return 2;
    }
    const hostapp::Command& c = *parsed.command;
    if (c.help) {
        std::cout << hostapp::CommandHelp(c.name);
        return 0;
    }
    if (c.version) {
        std::cout << "lumora-host " << LUMORA_VERSION << '\n';
        return 0;
    }
    const int rc = Run(c);
    // What was printed must have reached its reader (a full disk, a closed
    // pipe): a lost line is a failure.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "lumora-host: the output could not be written\n";
        return rc == 0 ? 1 : rc;
    }
    return rc;
}
