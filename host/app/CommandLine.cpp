/*
 * Turns the words of the command line into one checked Command or an error text, and holds the
 * help texts. ParseCommandLine takes the first word as the command, walks the rest from left to
 * right into options and positional words, and hands the outcome to CheckArity, which judges
 * counts and combinations once the whole line is known. The command is stored as the last step of
 * a parse that succeeded, so a result with an error text has no command. A new command has to be
 * added to Known, CheckArity and both help functions.
 */
#include "host/app/CommandLine.h"
#include "host/app/MethodType.h"

#include "platform/base/AsciiCase.h"

namespace hostapp {
namespace {

bool Known(const std::string& name) {
    return name == "new" || name == "show" || name == "config" || name == "script" ||
           name == "export" || name == "import" || name == "diff" || name == "history";
}

// Returns the text of the first rule the command breaks, or an empty string when it breaks none.
// The order matters: the config counts have to be checked before the later lines that read args[0]
// and args[1].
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
    if (c.name == "export" && c.args.size() != 1) {
        return "export takes one FILE";
    }
    if (c.name == "import" && c.args.size() != 2) {
        return "import takes a FILE.json and a FILE.l48";
    }
    if (c.name == "diff" && c.args.size() != 2) {
        return "diff takes two FILEs";
    }
    if (c.name == "history" && c.args.size() != 1) {
        return "history takes one FILE";
    }
    if (c.output && c.name != "export") {
        return "-o belongs to export";
    }
    if (c.reason && c.name != "new" && c.name != "import") {
        return "--reason belongs to new and import";
    }
    if (c.json && c.name != "diff") {
        return "--json belongs to diff";
    }
    // The word get or set is itself positional, so the counts include it: config get PATH has 2
    // args and config set PATH VALUE has 3.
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
    // For config a bare --type sets showType instead and passes here; config get PATH --type=step
    // is refused, as that form sets type.
    if (c.type && c.name != "new") {
        return "--type belongs to new";
    }
    if (c.forceText && c.name != "config") {
        return "--text belongs to config set";
    }
    if (c.force && c.name != "new" && c.name != "import" && c.name != "export") {
        return "--force belongs to new, import and export";
    }
    // Reading args[0] needs no size test: a config command without args has already returned
    // above, and the name is tested first.
    if (c.showType && (c.name != "config" || c.args[0] != "get")) {
        return "--type belongs to new and config get";
    }
    // With a type set, the command can only be new by now. The parser has lowered the name, so
    // --type STEP is looked up as step.
    if (c.type) {
        if (!MethodTypeFromName(*c.type)) {
            return "unknown method type \"" + *c.type + "\" (single, custom, step or sampling)";
        }
    }
    if (c.name == "config") {
        const std::string& path = c.args[1];
        // args[1] exists for get and set alike, since their counts have passed. A path is refused
        // when it has a slash and no backslash: Inlets/Loop Size fails, while Inlets\Loop Size/2
        // passes.
        if (path.find('/') != std::string::npos && path.find('\\') == std::string::npos) {
            return "the PATH \"" + path +
                   "\" holds slashes: configuration paths are written with backslashes";
        }
    }
    return {};
}

} // namespace

// Stops at the first word that cannot be used and returns its error. Options may stand before,
// between or after the positional words. When an option with a value is repeated, the last one
// wins: -o a -o b leaves b.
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
        // help new keeps the name new. help foo is no error: the name stays empty, and CommandHelp
        // answers an empty name with the program's help.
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
    // Starts past the command name. An option that takes a value moves i onto that value, so the
    // loop does not read it again as a word of its own.
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "--help" || w == "-h") {
            c.help = true;
        } else if (w == "--type" && c.name == "config") {
            // For config this is a flag without a value. The test has to precede the general
            // --type branch, which would swallow the next word: config --type get PATH would lose
            // get.
            c.showType = true;
        } else if (w == "--type" || w.starts_with("--type=")) {
            if (w == "--type" && i + 1 >= words.size()) {
                parsed.error = "--type needs single, custom, step or sampling";
                return parsed;
            }
            // Seven is the length of "--type=", so --type=Step gives Step, lowered to step. In the
            // spaced form the next word is taken as the value whatever it looks like, even when it
            // begins with a dash.
            c.type = base::ToLowerAscii(w == "--type" ? words[++i] : w.substr(7));
        } else if (w == "-o" || w == "--output") {
            if (i + 1 >= words.size()) {
                parsed.error = w + " needs a FILE";
                return parsed;
            }
            c.output = words[++i];
        } else if (w == "--reason") {
            if (i + 1 >= words.size()) {
                parsed.error = "--reason needs a TEXT";
                return parsed;
            }
            c.reason = words[++i];
        } else if (w == "--json") {
            c.json = true;
        } else if (w == "--force") {
            c.force = true;
        } else if (w == "--text") {
            c.forceText = true;
        } else if (w.size() > 2 && w.starts_with("--")) {
            // Two dashes alone and other words with a single dash are positional, so config set
            // PATH -5 puts -5 into args. A longer word that begins with two dashes ends here, even
            // where a value was meant.
            parsed.error = "unknown option \"" + w + "\"";
            return parsed;
        } else {
            c.args.push_back(w);
        }
    }
    // With help asked for, the counts do not matter: new --help passes without a FILE. Errors
    // found in the loop still win, so new --help --bogus fails.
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
           "  new FILE.l48 [--type T] [--force] [--reason TEXT]  create and save a new method\n"
           "  show FILE.l48                  print a method\n"
           "  config get PATH [--type]       print a configuration value\n"
           "  config set PATH VALUE [--text] write a configuration value\n"
           "  script SCRIPT                  run a script of user actions (docs/SCRIPTS.md)\n"
           "  export FILE.l48 [-o FILE.json] [--force]  write a method as JSON\n"
           "  import FILE.json FILE.l48 [--force] [--reason TEXT]  write a method from JSON\n"
           "  diff A B [--json]              compare two methods (.l48 or .json)\n"
           "  history FILE.l48               print and check a method's audit trail\n"
           "\n"
           "Each command has --help; --version prints the version. Data live under\n"
           "$LUMORA_ROOT (see the README).\n";
}

// Compares the name with the commands in turn and falls back to the program's help, so callers
// need not check the name first.
std::string CommandHelp(const std::string& name) {
    if (name == "new") {
        return "usage: lumora-host new FILE.l48 [--type single|custom|step|sampling] [--force]\n"
               "                        [--reason TEXT]\n"
               "\n"
               "Creates a new method and saves it to FILE (.l48 is added to a name\n"
               "without an extension) and says which file it wrote. An existing file\n"
               "is replaced only with --force. The method-type prompt is answered with\n"
               "--type (--type=T works too, in any case; default: single). What the\n"
               "editor says meanwhile is printed. --reason answers the reason prompt of\n"
               "the audit trail when the configuration asks for a reason.\n";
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
    if (name == "export") {
        return "usage: lumora-host export FILE.l48 [-o FILE.json] [--force]\n"
               "\n"
               "Writes every section and field of the method as JSON (docs/METHOD-JSON.md)\n"
               "to standard output, or to FILE.json; an existing FILE.json is replaced\n"
               "only with --force.\n";
    }
    if (name == "import") {
        return "usage: lumora-host import FILE.json FILE.l48 [--force] [--reason TEXT]\n"
               "\n"
               "Writes the method of FILE.json to FILE.l48. Every field is checked as\n"
               "its page checks it; the first field that fails is named by its path\n"
               "and nothing is written. An existing FILE.l48 is replaced only with\n"
               "--force. The method is saved as the editor saves it: the file before\n"
               "becomes FILE.l48.bak, a read-only file is refused, and the save is\n"
               "recorded in its audit trail, with the --reason given when the\n"
               "configuration asks for a reason.\n";
    }
    if (name == "diff") {
        return "usage: lumora-host diff A B [--json]\n"
               "\n"
               "Prints the fields that differ between two methods (each a .l48 or a\n"
               ".json file), named by the page and label that edit them, as\n"
               "\"Mobile Phase / High Limit (psi): 4000 -> 4500\". Exit code 0 when\n"
               "they are equal, 1 when they differ, 2 when one cannot be read.\n"
               "--json prints the differences as a JSON array.\n";
    }
    if (name == "history") {
        return "usage: lumora-host history FILE.l48\n"
               "\n"
               "Prints the audit trail of the method (FILE.l48.audit), then \"trail\n"
               "intact\" or the first record that was changed, removed or put out of\n"
               "order (exit code 1). A method file that does not match the last\n"
               "record is reported too (exit code 1).\n";
    }
    return ProgramHelp();
}

} // namespace hostapp
