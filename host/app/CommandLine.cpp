#include "host/app/CommandLine.h"

#include "platform/base/AsciiCase.h"

namespace hostapp {
namespace {

bool Known(const std::string& name) {
    return name == "new" || name == "show" || name == "config" || name == "script";
}

std::string CheckArity(const Command& c) {
    if (c.name == "new" && c.args.size() != 1) {
        return "new takes one FILE";
    }
    if (c.name == "show" && c.args.size() != 1) {
        return "show takes one FILE";
    }
    if (c.name == "script" && c.args.size() != 1) {
        return "script takes one SCRIPT file";
    }
    if (c.name == "config") {
        if (c.args.empty() || (c.args[0] != "get" && c.args[0] != "set")) {
            return "config takes get or set";
        }
        if (c.args[0] == "get" && c.args.size() != 2) {
            return "config get takes one PATH";
        }
        if (c.args[0] == "set" && c.args.size() != 3) {
            return "config set takes a PATH and a VALUE";
        }
    }
    if (c.type && c.name != "new") {
        return "--type belongs to new";
    }
    if (c.forceText && c.name != "config") {
        return "--text belongs to config set";
    }
    if (c.force && c.name != "new") {
        return "--force belongs to new";
    }
    if (c.showType && (c.name != "config" || c.args[0] != "get")) {
        return "--type belongs to new and config get";
    }
    if (c.type) {
        static const char* const kTypes[] = {"single", "custom", "step", "sampling"};
        bool known = false;
        for (const char* type : kTypes) {
            known = known || *c.type == type;
        }
        if (!known) {
            return "unknown method type \"" + *c.type + "\" (single, custom, step or sampling)";
        }
    }
    if (c.name == "config") {
        const std::string& path = c.args[1];
        if (path.find('/') != std::string::npos && path.find('\\') == std::string::npos) {
            return "the PATH \"" + path +
                   "\" holds slashes: configuration paths are written with backslashes";
        }
    }
    return {};
}

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& words) {
    ParsedCommandLine parsed;
    if (words.empty()) {
        parsed.error = "no command given";
        return parsed;
    }
    if (words[0] == "--version") {
        Command c;
        c.version = true;
        parsed.command = c;
        return parsed;
    }
    if (words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
        Command c;
        c.help = true;
        if (words.size() > 1 && Known(words[1])) {
            c.name = words[1];
        }
        parsed.command = c;
        return parsed;
    }
    if (!Known(words[0])) {
        parsed.error = "unknown command \"" + words[0] + "\"";
        return parsed;
    }
    Command c;
    c.name = words[0];
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "--help" || w == "-h") {
            c.help = true;
        } else if (w == "--type" && c.name == "config") {
            c.showType = true;
        } else if (w == "--type" || w.starts_with("--type=")) {
            if (w == "--type" && i + 1 >= words.size()) {
                parsed.error = "--type needs single, custom, step or sampling";
                return parsed;
            }
            c.type = base::ToLowerAscii(w == "--type" ? words[++i] : w.substr(7));
        } else if (w == "--force") {
            c.force = true;
        } else if (w == "--text") {
            c.forceText = true;
        } else if (w.size() > 2 && w.starts_with("--")) {
            parsed.error = "unknown option \"" + w + "\"";
            return parsed;
        } else {
            c.args.push_back(w);
        }
    }
    if (!c.help) {
        parsed.error = CheckArity(c);
        if (!parsed.error.empty()) {
            return parsed;
        }
    }
    parsed.command = c;
    return parsed;
}

std::string ProgramHelp() {
    return "usage: lumora-host COMMAND [ARGS]\n"
           "\n"
           "The stand-in host of the Lumora M48 method editor.\n"
           "\n"
           "commands:\n"
           "  new FILE.l48 [--type T] [--force]  create and save a new method\n"
           "  show FILE.l48                  print a method\n"
           "  config get PATH [--type]       print a configuration value\n"
           "  config set PATH VALUE [--text] write a configuration value\n"
           "  script SCRIPT                  run a script of user actions (docs/SCRIPTS.md)\n"
           "\n"
           "Each command has --help; --version prints the version. Data live under\n"
           "$LUMORA_ROOT (see the README).\n";
}

std::string CommandHelp(const std::string& name) {
    if (name == "new") {
        return "usage: lumora-host new FILE.l48 [--type single|custom|step|sampling] [--force]\n"
               "\n"
               "Creates a new method and saves it to FILE (.l48 is added to a name\n"
               "without an extension) and says which file it wrote. An existing file\n"
               "is replaced only with --force. The method-type prompt is answered with\n"
               "--type (--type=T works too, in any case; default: single). What the\n"
               "editor says meanwhile is printed.\n";
    }
    if (name == "show") {
        return "usage: lumora-host show FILE.l48\n"
               "\n"
               "Prints the whole method. A file that cannot be read is refused with\n"
               "the reason and exit code 1; the file is left as it is.\n";
    }
    if (name == "config") {
        return "usage: lumora-host config get PATH\n"
               "       lumora-host config set PATH VALUE [--text]\n"
               "\n"
               "PATH is the full key path below the machine-wide root with backslashes,\n"
               "for example \"Inlets\\InletKernel\\LumoraM48Control\\Configuration\\Loop Size\".\n"
               "get prints the value (with --type: \"integer\" or \"text\" before it), or\n"
               "nothing with exit code 1 when it is missing.\n"
               "set stores a whole decimal number as an integer and anything else as\n"
               "text; --text forces text. A whole number outside 32 bits is refused\n"
               "unless --text is given.\n";
    }
    if (name == "script") {
        return "usage: lumora-host script SCRIPT\n"
               "\n"
               "Runs a script of simulated-user actions against the host, headless.\n"
               "The language is described in docs/SCRIPTS.md. The first failing line\n"
               "stops the script: FILE:LINE: what was expected and what was found,\n"
               "exit code 1.\n";
    }
    return ProgramHelp();
}

} // namespace hostapp
