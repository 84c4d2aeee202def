// The script host over the typed session: what a script or the command line
// says in words (a method type, a view's name, a menu item's caption,
// kernel FIELD=VALUE words) becomes the session's typed calls. It owns the
// simulated user that answers what the host asks while a script runs.
#pragma once

#include "host/app/HostSession.h"
#include "host/script/ScriptHost.h"

#include "platform/hostlibs/status/CMulDimStatusBlock.h"
#include "platform/simuser/SimulatedUser.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace hostapp {

class ScriptSession final : public hostscript::ScriptHost {
public:
    explicit ScriptSession(std::ostream& out);
    ~ScriptSession() override;

    simuser::SimulatedUser& User() { return m_user; }
    HostSession& Session() { return m_session; }
    base::Status Start() { return m_session.Start(); }

    // ScriptHost
    base::Status New(const std::optional<std::string>& file,
                     const std::optional<std::string>& type) override;
    base::Status Open(const std::string& file) override;
    base::Status Inject() override;
    base::Status Save(const std::optional<std::string>& file) override;
    base::Status Close() override;
    base::Status ShowView(const std::string& name) override;
    base::Status Menu(const std::string& item) override;
    base::Status SetKernelRunning(bool running) override;
    std::optional<hostscript::KernelCall> LastKernelRequest() override;
    std::optional<hostscript::ProcessCall> LastProcess() override;
    base::Status RecordProcesses(bool on) override;
    std::optional<int> ValidateMethod(int reason) override;
    std::optional<bool> IsMenuItemEnabled(const std::string& item) override;
    std::string DescribeMenus() override;
    base::Status KernelSends(const std::vector<std::string>& words) override;
    base::Status SetSharedStatus(int item, int value) override;
    std::optional<int> AskHelp(int selector) override;
    win::HWND ActiveSurface() override;
    win::HWND ActiveView() override;

private:
    // The id of an item: its caption, or "#ID" for a command that has a
    // handler but no item; 0 when no menu has it.
    int FindMenuItem(const std::string& item) const;

    std::ostream& m_out;
    simuser::SimulatedUser m_user;
    HostSession m_session;
    // Blocks a script queued ("kernel queue mdstatus ..."): posted to the
    // status view just before the next kernel message, as an instrument
    // whose messages are still on their way.
    std::vector<CMulDimStatusBlock> m_queuedBlocks;
};

} // namespace hostapp
