// A process launcher for tests: while it lives, every program the code
// under test starts is recorded instead of started, and reported started.
#pragma once

#include "platform/win/Process.h"

#include <vector>

namespace testsupport {

class RecordingLauncher final : public win::ProcessLauncher {
public:
    RecordingLauncher() : m_previous(win::SetProcessLauncher(this)) {}
    RecordingLauncher(const RecordingLauncher&) = delete;
    RecordingLauncher& operator=(const RecordingLauncher&) = delete;
    ~RecordingLauncher() override { win::SetProcessLauncher(m_previous); }

    win::ProcessResult Start(const win::ProcessRequest& request) override {
        requests.push_back(request);
        return {true, 1, {}};
    }

    std::vector<win::ProcessRequest> requests;

private:
    win::ProcessLauncher* m_previous;
};

} // namespace testsupport
