// Starting other programs. A program is started with its arguments as
// separate strings, never through a shell, and is not waited for. The
// launcher is a seam: tests install one that records instead of starting.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace win {

struct ProcessRequest {
    std::string program;           // a path, or a bare name searched on PATH
    std::vector<std::string> args; // not including the program itself
    std::optional<int> windowX;    // where its first window should appear
    std::optional<int> windowY;
};

struct ProcessResult {
    bool started = false;
    int pid = 0;
    std::string error; // why it did not start
};

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    virtual ProcessResult Start(const ProcessRequest& request) = 0;
};

// Installs a launcher (nullptr restores the real one); returns the previous.
ProcessLauncher* SetProcessLauncher(ProcessLauncher* launcher);

ProcessResult StartProcess(const ProcessRequest& request);

// The real launcher: posix_spawn(p) without a shell. Children that have
// ended are reaped at the next start so that none stays a zombie.
class SpawnLauncher final : public ProcessLauncher {
public:
    ProcessResult Start(const ProcessRequest& request) override;
};

} // namespace win
