/*
 * Models the kernel as a window whose existence is the running state; messages reaching it either
 * drive the run's tick or are noted as requests. Start must come before StartTicking, which
 * otherwise does nothing. Stopping ends the ticking, then removes the window, but the noted
 * requests stay.
 */
#include "host/app/InletKernelStandIn.h"

#include "platform/hostlibs/inletutil/HostNames.h"
#include "platform/hostlibs/inletutil/InletMessages.h"
#include "platform/win/Atoms.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Timers.h"

namespace hostapp {

InletKernelStandIn::~InletKernelStandIn() {
    Stop();
}

void InletKernelStandIn::Start() {
    if (IsRunning()) {
        return;
    }
    win::CreateParams params;
    params.className = GetInletKernelClass();
    params.text = "Inlet Kernel";
    params.handler = this;
    m_hwnd = win::CreateWindow(params);
}

namespace {
constexpr win::UINT kRunTimer = 1;
} // namespace

void InletKernelStandIn::StartTicking(std::function<void()> tick, std::uint32_t periodMs) {
    // The callback is stored only once the timer is set, so a failed call leaves m_tick as it was.
    if (IsRunning() && win::SetTimer(m_hwnd, kRunTimer, periodMs) != 0) {
        m_tick = std::move(tick);
    }
}

void InletKernelStandIn::StopTicking() {
    if (IsRunning()) {
        win::KillTimer(m_hwnd, kRunTimer);
    }
    m_tick = nullptr;
}

void InletKernelStandIn::Stop() {
    StopTicking();
    if (IsRunning()) {
        // Detached first, so messages sent during destruction no longer reach this object, which
        // may itself be in its destructor.
        win::SetHandler(m_hwnd, nullptr);
        win::DestroyWindow(m_hwnd);
    }
    m_hwnd = {};
}

std::optional<win::LRESULT> InletKernelStandIn::HandleMessage(win::HWND, win::UINT msg,
                                                              win::WPARAM wParam,
                                                              win::LPARAM lParam) {
    if (msg == win::WM_TIMER && wParam == kRunTimer) {
        // Calling a copy keeps the callable alive if m_tick is cleared during the call.
        if (const std::function<void()> tick = m_tick) { // it may stop the ticking
            tick();
        }
        return 0;
    }
    if (msg != WM_INLETKERNEL_GENERICREQUEST) {
        return std::nullopt;
    }
    KernelRequest request;
    const win::UINT command = win::LoWord(wParam);
    // A command without a registered name is noted by its decimal number.
    request.name = win::GetRegisteredMessageName(command).value_or(std::to_string(command));
    if (lParam != 0) {
        request.parameters =
            win::GlobalGetAtomName(static_cast<win::ATOM>(lParam)).value_or(std::string());
        win::GlobalDeleteAtom(static_cast<win::ATOM>(lParam)); // the receiver frees it
    }
    m_out << "inlet kernel: " << request.name
          << (request.parameters.empty() ? "" : " " + request.parameters) << '\n';
    m_requests.push_back(request);
    return 1;
}

} // namespace hostapp
