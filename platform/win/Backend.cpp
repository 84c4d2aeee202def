/*
 * Routes window events and message box reports to one installed backend. While none is installed,
 * a shared backend that does nothing takes its place, so callers get a usable reference without a
 * null check.
 */
#include "platform/win/Backend.h"

#include "platform/win/UserInterface.h"

namespace win {
namespace {

class HeadlessBackend final : public Backend {
public:
    void OnWindowEvent(const WindowEvent&) override {}
    void OnMessageBox(const MessageBoxRequest&, int) override {}
};

HeadlessBackend& Headless() {
    static HeadlessBackend backend;
    return backend;
}

Backend*& Installed() {
    static Backend* backend = nullptr;
    return backend;
}

} // namespace

Backend* SetBackend(Backend* backend) {
    Backend* previous = Installed();
    // Only the pointer is kept, so the backend must stay alive until it is replaced.
    Installed() = backend;
    return previous;
}

Backend& CurrentBackend() {
    return Installed() != nullptr ? *Installed() : Headless();
}

} // namespace win
