// Helpers for the storage tests: a scratch directory per test, whole-file
// reads and writes that bypass the library, and running work in child
// processes at the same time.
#pragma once

#include "tests/support/Scratch.h"

#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace storage::test {

using testsupport::ReadBytes;
using testsupport::ScratchDir;
using testsupport::WriteBytes;

// Runs work(i) for i in 0..count-1, each in its own child process, all at
// once. Answers whether every child ran to the end and answered true.
inline bool RunInChildren(int count, const std::function<bool(int)>& work) {
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::_exit(work(i) ? 0 : 1);
        }
        if (pid < 0) {
            break;
        }
        children.push_back(pid);
    }
    bool allOk = static_cast<int>(children.size()) == count;
    for (const pid_t pid : children) {
        int status = 0;
        allOk = ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                WEXITSTATUS(status) == 0 && allOk;
    }
    return allOk;
}

} // namespace storage::test
