// Runs a script of simulated-user actions against the host: one command a
// line (the language is described in docs/SCRIPTS.md). The first failing
// line stops the script; its number, what was expected and what was found
// make the failure message.
#pragma once

#include "host/script/ScriptHost.h"
#include "platform/simuser/SimulatedUser.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace hostscript {

struct ScriptResult {
    bool ok = true;
    int line = 0;        // the failing line, counting from 1
    std::string message; // what was expected and what was found
};

class ScriptRunner {
public:
    ScriptRunner(ScriptHost& host, simuser::SimulatedUser& user, std::ostream& out);

    ScriptResult Run(const std::vector<std::string>& lines);
    ScriptResult RunText(const std::string& text);

private:
    // Runs lines from the current one until `done` answers true, the lines
    // run out or a line fails. Answers false when a line failed.
    bool RunLines(const std::function<bool()>& done);
    bool RunLine(const std::vector<std::string>& words);
    bool Fail(const std::string& message);
    bool Check(bool condition, const std::string& expected, const std::string& found);

    bool CommandNew(const std::vector<std::string>& words);
    bool CommandBox(const std::vector<std::string>& words);
    bool CommandExpect(const std::vector<std::string>& words);
    bool CommandConfig(const std::vector<std::string>& words);
    bool CommandKernel(const std::vector<std::string>& words);
    bool ExpectStarted(const std::vector<std::string>& words);
    bool ExpectFile(const std::vector<std::string>& words);
    bool HostResult(const base::Status& status);
    bool UserAction(bool done);

    // Where targets resolve for a word: "view" is the active view's tab strip.
    std::string Resolve(const std::string& target);
    void Retarget();

    int ModalFallback(win::HWND dialog);
    int BoxFallback(const win::MessageBoxRequest& request);

    ScriptHost& m_host;
    simuser::SimulatedUser& m_user;
    std::ostream& m_out;
    std::vector<std::string> m_lines;
    std::size_t m_next = 0;    // index of the next line to run
    std::size_t m_current = 0; // index of the line running now
    std::size_t m_failuresSeen = 0;
    ScriptResult m_result;
};

} // namespace hostscript
