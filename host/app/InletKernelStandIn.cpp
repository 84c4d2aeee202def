#include "host/app/InletKernelStandIn.h"

#include "platform/hostlibs/inletutil/HostNames.h"
#include "platform/hostlibs/inletutil/InletMessages.h"
#include "platform/win/Atoms.h"
#include "platform/win/MessageQueue.h"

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

void InletKernelStandIn::Stop() {
    if (IsRunning()) {
        win::SetHandler(m_hwnd, nullptr);
        win::DestroyWindow(m_hwnd);
    }
    m_hwnd = {};
}

std::optional<win::LRESULT> InletKernelStandIn::HandleMessage(win::HWND, win::UINT msg,
                                                              win::WPARAM wParam,
                                                              win::LPARAM lParam) {
    if (msg != WM_INLETKERNEL_GENERICREQUEST) {
        return std::nullopt;
    }
    KernelRequest request;
    const win::UINT command = win::LoWord(wParam);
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
