// Hooks between the parts of the window system; not for use outside it.
#pragma once

#include "platform/win/Types.h"

namespace win::detail {

// Called when a window goes, so that nothing is delivered to it later.
void DropQueuedMessagesFor(HWND hwnd);
void KillTimersFor(HWND hwnd);
void ForgetModalFor(HWND hwnd);

// Windows destroyed while a message is being delivered are freed only when
// the outermost delivery returns, so that code running inside a window
// that destroys it stays valid until it returns.
class DeliveryScope {
public:
    DeliveryScope();
    ~DeliveryScope();
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;
};

} // namespace win::detail
