/*
 * Starts programs through a replaceable launcher; while none is installed, the real one spawns the
 * program and returns without waiting. It remembers the process id of each child, and every start
 * first collects the children that have ended.
 */
#include "platform/win/Process.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace win {
namespace {

SpawnLauncher& RealLauncher() {
    static SpawnLauncher launcher;
    return launcher;
}

ProcessLauncher*& Installed() {
    static ProcessLauncher* launcher = nullptr;
    return launcher;
}

std::vector<pid_t>& Children() {
    static std::vector<pid_t> children;
    return children;
}

void ReapEndedChildren() {
    std::erase_if(Children(), [](pid_t pid) {
        int status = 0;
        // With WNOHANG, waitpid returns 0 for a child that is still running, which keeps it
        // listed; a process id or -1 drops it.
        return waitpid(pid, &status, WNOHANG) != 0; // ended, or no longer ours
    });
}

} // namespace

ProcessLauncher* SetProcessLauncher(ProcessLauncher* launcher) {
    ProcessLauncher* previous = Installed();
    Installed() = launcher;
    return previous;
}

ProcessResult StartProcess(const ProcessRequest& request) {
    ProcessLauncher* launcher = Installed();
    return launcher != nullptr ? launcher->Start(request) : RealLauncher().Start(request);
}

ProcessResult SpawnLauncher::Start(const ProcessRequest& request) {
    ReapEndedChildren();
    if (request.program.empty()) {
        return {false, 0, "no program given"};
    }
    // Owns writable copies of the strings, since argv takes non-const pointers. It must be
    // complete before the first pointer is taken, because growing it could move the strings.
    std::vector<std::string> words;
    words.push_back(request.program);
    words.insert(words.end(), request.args.begin(), request.args.end());
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    pid_t pid = 0;
    // A bare "ls" is searched on PATH, while "./ls" or "/bin/ls" is used as the path it is.
    const bool searchPath = request.program.find('/') == std::string::npos;
    const int rc =
        searchPath
            ? posix_spawnp(&pid, request.program.c_str(), nullptr, nullptr, argv.data(), environ)
            : posix_spawn(&pid, request.program.c_str(), nullptr, nullptr, argv.data(), environ);
    // The spawn functions return the error number itself, so the message is made from rc and not
    // from errno.
    if (rc != 0) {
        return {false, 0,
                std::string("cannot start ") + request.program + ": " + std::strerror(rc)};
    }
    Children().push_back(pid);
    return {true, static_cast<int>(pid), {}};
}

} // namespace win
