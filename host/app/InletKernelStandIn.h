// The host's stand-in for the inlet kernel, the instrument-control process:
// a window of the kernel's class that takes generic requests, notes each
// (the request's message name and its parameter text) and reports it.
#pragma once

#include "platform/win/Window.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace hostapp {

struct KernelRequest {
    std::string name;       // the registered name of the request's message
    std::string parameters; // the text of its atom; empty for none
};

class InletKernelStandIn : public win::MessageHandler {
public:
    explicit InletKernelStandIn(std::ostream& out) : m_out(out) {}
    ~InletKernelStandIn() override;
    InletKernelStandIn(const InletKernelStandIn&) = delete;
    InletKernelStandIn& operator=(const InletKernelStandIn&) = delete;

    // The kernel runs while its window exists.
    void Start();
    void Stop();
    bool IsRunning() const { return win::IsWindow(m_hwnd); }

    const std::vector<KernelRequest>& Requests() const { return m_requests; }

    // While a run goes on, the kernel calls `tick` every period of the
    // virtual clock (the host sends the run's status from it); StopTicking
    // ends it, as does stopping the kernel.
    void StartTicking(std::function<void()> tick, std::uint32_t periodMs);
    void StopTicking();
    bool IsTicking() const { return static_cast<bool>(m_tick); }

    std::optional<win::LRESULT> HandleMessage(win::HWND hwnd, win::UINT msg, win::WPARAM wParam,
                                              win::LPARAM lParam) override;

private:
    std::ostream& m_out;
    win::HWND m_hwnd;
    std::vector<KernelRequest> m_requests;
    std::function<void()> m_tick;
};

} // namespace hostapp
