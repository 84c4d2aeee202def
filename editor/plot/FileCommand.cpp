/*
 * Gives commands that turn one file into another a common way to read arguments, report trouble
 * and obtain a Qt application. Parsing comes first and yields either a filled line or an exit
 * code; later failures go through FileCommandFailed, which returns 1 where misuse returns 2.
 */
#include "editor/plot/FileCommand.h"

#include <cstdlib>
#include <iostream>

namespace plot {
namespace {

int Misused(const FileCommand& command, const std::string& message) {
    std::cerr << "lumora-editor " << command.m_szName << ": " << message << '\n'
              << command.m_szUsage;
    return 2;
}

} // namespace

std::optional<int> ParseFileCommandLine(const FileCommand& command, int argc, char** argv,
                                        FileCommandLine& line) {
    std::optional<std::string> input;
    std::optional<std::string> output;
    const std::string what = command.m_szOutput;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Words are read left to right, so an earlier mistake is reported before a later --help is
        // seen.
        if (arg == "--help" || arg == "-h") {
            std::cout << command.m_szUsage;
            return 0;
        }
        if (arg == "-o" || arg == "--output") {
            if (i + 1 >= argc) {
                return Misused(command, arg + " needs the " + what + "'s file name");
            }
            if (output) {
                return Misused(command, "give only one " + what);
            }
            // Takes the next word whatever it looks like, so "-o -x" names the output "-x".
            output = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return Misused(command, "unknown option " + arg);
        } else if (input) {
            return Misused(command, "give only one method file");
        } else {
            input = arg;
        }
    }
    if (!input) {
        return Misused(command, "give the method file");
    }
    if (!output) {
        return Misused(command, "give the " + what + " with " + command.m_szOutputHint);
    }
    // Written only on success; on the other paths the caller's line stays untouched.
    line = {*input, *output};
    return std::nullopt;
}

int FileCommandFailed(const FileCommand& command, const std::string& message) {
    std::cerr << "lumora-editor " << command.m_szName << ": " << message << '\n';
    return 1;
}

int FileCommandFailed(const FileCommand& command, const base::Status& failure) {
    return FileCommandFailed(command, failure.Message());
}

std::unique_ptr<QGuiApplication> EnsureGuiApplication(int& argc, char** argv) {
    if (QCoreApplication::instance() != nullptr) {
        // Null means that an application already exists and belongs to someone else, not that
        // something failed.
        return nullptr;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        // Has to be set before the application is constructed, because Qt picks its platform
        // plug-in then.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace plot
