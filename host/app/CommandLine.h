// The command line of lumora-host: subcommands, their options and help.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hostapp {

struct Command {
    std::string name; // "new", "show", "config", "script", "export", "import", "diff", "history"
    std::vector<std::string> args;     // positional words
    std::optional<std::string> type;   // new --type
    bool forceText = false;            // config set --text
    bool force = false;                // new, import, export -o --force: replace an existing file
    std::optional<std::string> output; // export -o FILE
    bool json = false;                 // diff --json
    std::optional<std::string> reason; // new, import --reason TEXT: the audit trail's reason
    bool showType = false;             // config get --type
    bool help = false;
    bool version = false; // --version
};

struct ParsedCommandLine {
    std::optional<Command> command;
    std::string error; // set when the words make no command
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& words);

// Help texts: the program's, or one subcommand's.
std::string ProgramHelp();
std::string CommandHelp(const std::string& name);

} // namespace hostapp
