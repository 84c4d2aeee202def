// The instrument as the host sees it: the stand-in for the
// instrument-control process (InletKernelStandIn), what it sends the status
// view (the system status record, the multi-dimensional status block, the
// page mode, the reset) as typed calls, and the simulated run of a method on
// the virtual clock. Fields of a record not given keep what was sent last.
#pragma once

#include "host/app/InletKernelStandIn.h"
#include "host/app/SimulatedRun.h"

#include "platform/base/Status.h"
#include "platform/hostlibs/status/CInletSystemStatus.h"
#include "platform/hostlibs/status/CMulDimStatusBlock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

class CLumoraM48Method;

namespace hostapp {

class PluginLibrary;

class Instrument {
public:
    // The instrument reports a run this often, on the virtual clock.
    static constexpr std::uint32_t s_nRunStatusPeriodMs = 1000;
    // The status view's page mode that shows the second dimension's page.
    static constexpr int s_nSecondDimensionPageMode = 2;

    // statusView answers the status view's window (null when none is open).
    Instrument(std::ostream& out, std::function<win::HWND()> statusView);

    // The instrument-control process runs while started; the requests it
    // took.
    void StartKernel() { m_kernel.Start(); }
    void StopKernel() { m_kernel.Stop(); }
    bool IsKernelRunning() const { return m_kernel.IsRunning(); }
    const std::vector<KernelRequest>& Requests() const { return m_kernel.Requests(); }

    // Why nothing can be sent now (the process is not running, no status
    // view is open); a success when it can.
    base::Status CanSend() const;

    // What was sent last (at first: an idle instrument, ready).
    const CInletSystemStatus& LastStatus() const { return m_lastStatus; }
    const CMulDimStatusBlock& LastBlock() const { return m_lastBlock; }

    base::Status SendStatus(const CInletSystemStatus& status);
    base::Status SendMultiDimStatus(const CMulDimStatusBlock& block);
    // The block with the second-dimension-only message.
    base::Status Send2DOnlyStatus(const CMulDimStatusBlock& block);
    // The block posted, not sent: it reaches the view with the messages
    // delivered next, as a block still on its way.
    base::Status PostMultiDimStatus(const CMulDimStatusBlock& block);
    // The page-update message (the instrument's mode) and the
    // reset-communications message.
    base::Status SendPageMode(int mode);
    base::Status ResetComms();

    // Runs the method: its status now, then every period until the run
    // ends. The plug-in expands a comprehensive method.
    base::Status StartRun(const CLumoraM48Method& method, const PluginLibrary& plugin);
    // The run ends and the instrument reports it stopped.
    base::Status StopRun();
    // The run's reports end; nothing is sent (a status sent by other means
    // takes over).
    void EndRun() { m_kernel.StopTicking(); }
    bool IsRunning() const { return m_kernel.IsTicking(); }

private:
    base::Status SendBlock(const char* message, const CMulDimStatusBlock& block);
    void Tick();

    std::function<win::HWND()> m_statusView;
    InletKernelStandIn m_kernel;
    CInletSystemStatus m_lastStatus;
    CMulDimStatusBlock m_lastBlock;
    // Posted blocks stay alive until the instrument goes.
    std::vector<std::unique_ptr<CMulDimStatusBlock>> m_postedBlocks;
    std::optional<SimulatedRun> m_run;
    std::uint64_t m_runStart = 0;
};

} // namespace hostapp
