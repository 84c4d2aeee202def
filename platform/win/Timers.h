// Window timers on a virtual clock. Nothing moves the clock but
// AdvanceClock, so timed behaviour is deterministic: tests and scripts move
// time forward and the due timers fire in order.
#pragma once

#include "platform/win/Types.h"

#include <cstdint>

namespace win {

enum class TimerKind { Periodic, OneShot };

// Starts or restarts timer `id` of the window: WM_TIMER with wParam id after
// `periodMs`, then every `periodMs` until killed (or once for OneShot).
// Returns the id, or 0 when the window does not exist or the period is 0.
UINT SetTimer(HWND hwnd, UINT id, std::uint32_t periodMs, TimerKind kind = TimerKind::Periodic);
bool KillTimer(HWND hwnd, UINT id);
bool HasTimer(HWND hwnd, UINT id);

std::uint64_t ClockNow(); // milliseconds since start
// Moves the clock forward, sending WM_TIMER to each timer as it falls due,
// in order of due time (then of starting).
void AdvanceClock(std::uint64_t ms);
void ResetTimers(); // kills all timers and sets the clock to 0

} // namespace win
