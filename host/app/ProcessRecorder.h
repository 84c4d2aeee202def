// Stands in for starting programs while a script runs: a script is run
// headless, so the programs the plug-in asks for (the text viewer, the
// plate tool) are reported and remembered instead of opening windows.
#pragma once

#include "platform/win/Process.h"

#include <optional>
#include <ostream>

namespace hostapp {

class ProcessRecorder final : public win::ProcessLauncher {
public:
    explicit ProcessRecorder(std::ostream& out) : m_out(out) {}
    ~ProcessRecorder() override { Uninstall(); }
    ProcessRecorder(const ProcessRecorder&) = delete;
    ProcessRecorder& operator=(const ProcessRecorder&) = delete;

    // From now on every start is recorded; Uninstall gives the previous
    // launcher back.
    void Install();
    void Uninstall();

    // Prints "process: PROGRAM ARGUMENTS" and answers that it started.
    win::ProcessResult Start(const win::ProcessRequest& request) override;

    // The last program asked for, as it was asked.
    const std::optional<win::ProcessRequest>& Last() const { return m_last; }

private:
    std::ostream& m_out;
    std::optional<win::ProcessRequest> m_last;
    bool m_installed = false;
    win::ProcessLauncher* m_previous = nullptr;
};

} // namespace hostapp
