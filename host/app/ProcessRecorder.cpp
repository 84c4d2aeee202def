/*
 * Puts itself in place of the process launcher, and reports and remembers each requested start
 * without running anything.
 */
#include "host/app/ProcessRecorder.h"

namespace hostapp {

void ProcessRecorder::Install() {
    // Without this check a second call could save the recorder as its own predecessor.
    if (!m_installed) {
        m_previous = win::SetProcessLauncher(this);
        m_installed = true;
    }
}

void ProcessRecorder::Uninstall() {
    if (m_installed) {
        win::SetProcessLauncher(m_previous);
        m_installed = false;
    }
}

win::ProcessResult ProcessRecorder::Start(const win::ProcessRequest& request) {
    m_out << "process: " << request.program;
    for (const std::string& arg : request.args) {
        m_out << ' ' << arg;
    }
    m_out << '\n';
    m_last = request;
    return {true, 0, {}};
}

} // namespace hostapp
