// What the editor's commands that turn one method file into one document
// (plot, report) share: their command line `FILE.l48 -o OUT` (--output
// OUT, or --help), their messages ("lumora-editor NAME: ...") and exit
// codes, and the headless Qt application their painting needs.
#pragma once

#include "platform/base/Status.h"

#include <QGuiApplication>

#include <memory>
#include <optional>
#include <string>

namespace plot {

struct FileCommand {
    // The command's name ("plot") and its usage text.
    const char* m_szName;
    const char* m_szUsage;
    // What the output is called in the messages ("picture"), and how to
    // give it ("-o OUT.svg or -o OUT.png").
    const char* m_szOutput;
    const char* m_szOutputHint;
};

struct FileCommandLine {
    std::string m_strInput;
    std::string m_strOutput;
};

// Reads argv (argv[0] names the command). nullopt when line is filled in
// and the command goes on; otherwise the exit code to return: 0 after the
// usage for --help, 2 after the reason and the usage for a command line
// that is not understood.
std::optional<int> ParseFileCommandLine(const FileCommand& command, int argc, char** argv,
                                        FileCommandLine& line);

// Says why the command failed on stderr; returns 1.
int FileCommandFailed(const FileCommand& command, const std::string& message);
int FileCommandFailed(const FileCommand& command, const base::Status& failure);

// The application the painting needs for its fonts: none when one is
// running, else a headless one (the offscreen platform unless another is
// named) for the command.
std::unique_ptr<QGuiApplication> EnsureGuiApplication(int& argc, char** argv);

} // namespace plot
