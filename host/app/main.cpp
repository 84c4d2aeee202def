// lumora-host: the stand-in for the host data system. It loads the
// instrument plug-in and runs one command: new, show, config or script.
#include "host/app/CommandLine.h"
#include "host/app/HostSession.h"
#include "host/script/ConfigValue.h"
#include "host/script/ScriptRunner.h"

#include "platform/simuser/SimulatedUser.h"
#include "platform/storage/Registry.h"
#include "platform/win/Window.h"

#include <fstream>
#include <iostream>
#include <sstream>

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
        std::cout << hostscript::ConfigValueText(*value) << '\n';
        return 0;
    }
    const base::Status status =
        registry.Write(path, hostscript::ParseConfigValue(c.args[2], c.forceText));
    return status.IsOk() ? 0 : Error("cannot write " + path + ": " + status.Message());
}

int RunNew(hostapp::HostSession& host, const hostapp::Command& c) {
    if (auto error = host.New(c.args[0], c.type.value_or("single"))) {
        return Error(*error);
    }
    if (auto error = host.Save(std::nullopt)) {
        return Error(*error);
    }
    std::cout << "created " << c.args[0] << '\n';
    return 0;
}

int RunShow(hostapp::HostSession& host, const hostapp::Command& c) {
    if (auto error = host.Open(c.args[0])) {
        return Error(*error);
    }
    std::cout << host.PrintDocument().value_or(std::string());
    return 0;
}

int RunScript(hostapp::HostSession& host, simuser::SimulatedUser& user, const hostapp::Command& c) {
    std::ifstream in(c.args[0], std::ios::binary);
    if (!in) {
        return Error("cannot read the script " + c.args[0]);
    }
    std::stringstream text;
    text << in.rdbuf();
    host.RecordProcesses(true);
    hostscript::ScriptRunner runner(host, user, std::cout);
    const hostscript::ScriptResult result = runner.RunText(text.str());
    if (!result.ok) {
        std::cerr << c.args[0] << ':' << result.line << ": " << result.message << '\n';
        return 1;
    }
    return 0;
}

int Run(const hostapp::Command& c) {
    if (c.name == "config") {
        return RunConfig(c);
    }
    simuser::SimulatedUser user;
    user.SetFailureHandler([](const std::string& failure) { Error(failure); });
    int rc = 0;
    {
        hostapp::HostSession host(user, std::cout);
        std::string error;
        if (!host.Start(error)) {
            return Error(error);
        }
        if (c.name == "new") {
            rc = RunNew(host, c);
        } else if (c.name == "show") {
            rc = RunShow(host, c);
        } else {
            rc = RunScript(host, user, c);
        }
    }
    win::DestroyAllWindows();
    if (rc == 0 && user.FailureCount() > 0) {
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
    return Run(c);
}
