/*
 * Sends status messages to the status view's window and plays a simulated run of a method on the
 * virtual clock. Each send first asks CanSend; status records and blocks are kept here, both to
 * give the view a pointer that stays valid and to serve as the base of the next message. StartRun
 * creates the run and reports it once through Tick, then the kernel repeats Tick every period
 * until a status no longer says running or a send fails. StopRun ends the repetition before it
 * reports the stop.
 */
#include "host/app/Instrument.h"

#include "host/app/PluginLibrary.h"

#include "platform/hostlibs/inletutil/InletMessages.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Timers.h"
#include "platform/win/Window.h"

namespace hostapp {

Instrument::Instrument(std::ostream& out, std::function<win::HWND()> statusView)
    : m_statusView(std::move(statusView)), m_kernel(out) {
    // An idle instrument: ready, no error, nothing running.
    m_lastStatus.SetReadyState(1);
}

base::Status Instrument::CanSend() const {
    if (!m_kernel.IsRunning()) {
        return base::Status::Failure("the instrument-control process is not running (kernel on)");
    }
    // The window is asked for anew at each check, since the view may open or close between two
    // messages.
    if (!m_statusView()) {
        return base::Status::Failure("no status view is open");
    }
    return {};
}

base::Status Instrument::SendStatus(const CInletSystemStatus& status) {
    if (base::Status can = CanSend(); !can.IsOk()) {
        return can;
    }
    // Kept before sending because the message carries the address of this member, not of the
    // caller's record. When the check above fails, the last status stays as it was.
    m_lastStatus = status;
    win::SendMessage(m_statusView(), WM_INLETKERNEL_SYSTEMSTATUS, 0,
                     reinterpret_cast<win::LPARAM>(&m_lastStatus));
    return {};
}

base::Status Instrument::SendBlock(const char* message, const CMulDimStatusBlock& block) {
    if (base::Status can = CanSend(); !can.IsOk()) {
        return can;
    }
    m_lastBlock = block;
    win::SendMessage(m_statusView(), win::RegisterWindowMessage(message), 0,
                     reinterpret_cast<win::LPARAM>(m_lastBlock.Data()));
    return {};
}

base::Status Instrument::SendMultiDimStatus(const CMulDimStatusBlock& block) {
    return SendBlock("Orvanta_LumoraMulDimStatusDirect", block);
}

base::Status Instrument::Send2DOnlyStatus(const CMulDimStatusBlock& block) {
    return SendBlock("Orvanta_LumoraMulDimStatusDirect2DOnly", block);
}

base::Status Instrument::PostMultiDimStatus(const CMulDimStatusBlock& block) {
    if (base::Status can = CanSend(); !can.IsOk()) {
        return can;
    }
    m_lastBlock = block;
    // A posted message is read later, when m_lastBlock may already hold another block, so each
    // post gets a copy of its own. The unique_ptr keeps that copy's address fixed when the vector
    // grows.
    m_postedBlocks.push_back(std::make_unique<CMulDimStatusBlock>(block));
    win::PostMessage(m_statusView(), win::RegisterWindowMessage("Orvanta_LumoraMulDimStatusDirect"),
                     0, reinterpret_cast<win::LPARAM>(m_postedBlocks.back()->Data()));
    return {};
}

base::Status Instrument::SendPageMode(int mode) {
    if (base::Status can = CanSend(); !can.IsOk()) {
        return can;
    }
    win::SendMessage(m_statusView(),
                     win::RegisterWindowMessage("Orvanta_LumoraMulDimStatusDirectPageUpdate"),
                     static_cast<win::WPARAM>(mode), 0);
    return {};
}

base::Status Instrument::ResetComms() {
    if (base::Status can = CanSend(); !can.IsOk()) {
        return can;
    }
    win::SendMessage(m_statusView(),
                     win::RegisterWindowMessage("Orvanta_LumoraMulDimStatusDirectResetComms"), 0,
                     0);
    return {};
}

base::Status Instrument::StartRun(const CLumoraM48Method& method, const PluginLibrary& plugin) {
    if (base::Status can = CanSend(); !can.IsOk()) {
        return can;
    }
    // A comprehensive method runs as the plug-in expands it.
    m_run.emplace(SimulatedRun::For(method, plugin));
    m_runStart = win::ClockNow();
    // The status view shows the second dimension's page before its first
    // block (a sampling run, too: its own page mode adds no page).
    if (m_run->BlockAt(0.0f, m_lastBlock)) {
        if (base::Status shown = SendPageMode(s_nSecondDimensionPageMode); !shown.IsOk()) {
            return shown;
        }
    }
    // The first report goes out now, at minute 0, and not one period later. A run whose first
    // status is not running starts no ticking.
    Tick();
    if (m_lastStatus.GetRunning() != 0) {
        m_kernel.StartTicking([this] { Tick(); }, s_nRunStatusPeriodMs);
    }
    return {};
}

void Instrument::Tick() {
    // The difference is taken in whole milliseconds before the conversion to float, which keeps
    // precision on a large clock value: 90000 ms after the start gives 1.5 minutes.
    const float minutes = static_cast<float>(win::ClockNow() - m_runStart) / 60000.0f;
    const CInletSystemStatus status = m_run->StatusAt(minutes, m_lastStatus);
    if (!SendStatus(status).IsOk()) {
        m_kernel.StopTicking(); // the status view went
        return;
    }
    // The second dimension's block, when the run has one.
    if (const auto block = m_run->BlockAt(minutes, m_lastBlock)) {
        if (!SendMultiDimStatus(*block).IsOk()) {
            m_kernel.StopTicking();
            return;
        }
    }
    // Checked after sending, so the view has received the final status before the reports stop.
    if (m_lastStatus.GetRunning() == 0) {
        m_kernel.StopTicking();
    }
}

base::Status Instrument::StopRun() {
    // m_run stays set after the last tick, so this also answers for a run that ended by itself;
    // with no run so far it is false.
    const bool hadSecondDimension = m_run && m_run->BlockAt(0.0f, m_lastBlock).has_value();
    // The ticks must end first, or a later one could report the run as running again.
    EndRun();
    CInletSystemStatus stopped = m_lastStatus;
    stopped.SetRunning(0);
    if (base::Status sent = SendStatus(stopped); !sent.IsOk()) {
        return sent;
    }
    // The second dimension stops with the run.
    if (hadSecondDimension) {
        CMulDimStatusBlock block = m_lastBlock;
        block.SetSecDimRunning(0);
        return SendMultiDimStatus(block);
    }
    return {};
}

} // namespace hostapp
