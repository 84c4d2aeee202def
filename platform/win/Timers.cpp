/*
 * Runs window timers on a clock that moves forward only on request. Advancing it picks the
 * earliest timer due by the target time, sets the clock to that moment and sends WM_TIMER, then
 * searches again until none is left. The handlers may start or kill timers meanwhile, so the table
 * is brought up to date before each send.
 */
#include "platform/win/Timers.h"

#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"
#include "platform/win/detail/Internal.h"

#include <vector>

namespace win {
namespace {

struct TimerEntry {
    HWND hwnd;
    UINT id;
    std::uint32_t period;
    TimerKind kind;
    std::uint64_t due;
    std::uint64_t order; // start order, to break ties
};

struct TimerTable {
    std::vector<TimerEntry> timers;
    std::uint64_t now = 0;
    std::uint64_t nextOrder = 0;
};

TimerTable& Timers() {
    static TimerTable table;
    return table;
}

TimerEntry* FindTimer(HWND hwnd, UINT id) {
    for (auto& t : Timers().timers) {
        if (t.hwnd == hwnd && t.id == id) {
            return &t;
        }
    }
    return nullptr;
}

} // namespace

namespace detail {
void KillTimersFor(HWND hwnd) {
    std::erase_if(Timers().timers, [hwnd](const TimerEntry& t) { return t.hwnd == hwnd; });
}
} // namespace detail

UINT SetTimer(HWND hwnd, UINT id, std::uint32_t periodMs, TimerKind kind) {
    if (!IsWindow(hwnd) || periodMs == 0) {
        return 0;
    }
    auto& table = Timers();
    // A restart also takes a new order number, so the timer now fires after those started earlier
    // that are due at the same moment.
    if (TimerEntry* existing = FindTimer(hwnd, id)) {
        *existing = {hwnd, id, periodMs, kind, table.now + periodMs, table.nextOrder++};
    } else {
        table.timers.push_back({hwnd, id, periodMs, kind, table.now + periodMs, table.nextOrder++});
    }
    return id;
}

bool KillTimer(HWND hwnd, UINT id) {
    return std::erase_if(Timers().timers,
                         [&](const TimerEntry& t) { return t.hwnd == hwnd && t.id == id; }) > 0;
}

bool HasTimer(HWND hwnd, UINT id) {
    return FindTimer(hwnd, id) != nullptr;
}

std::uint64_t ClockNow() {
    return Timers().now;
}

void AdvanceClock(std::uint64_t ms) {
    auto& table = Timers();
    // Fixed before anything fires. A timer that a handler starts counts from the moment being
    // handled and still fires in this call if it falls due by the target.
    const std::uint64_t target = table.now + ms;
    // With periodic timers of 30 and 50 ms started at 0, advancing by 100 fires at 30, 50, 60, 90
    // and 100.
    for (;;) {
        const TimerEntry* next = nullptr;
        for (const auto& t : table.timers) {
            if (t.due <= target && (next == nullptr || t.due < next->due ||
                                    (t.due == next->due && t.order < next->order))) {
                next = &t;
            }
        }
        if (next == nullptr) {
            break;
        }
        // Copied because the kill below or the handler may change the vector and leave the pointer
        // dangling.
        const TimerEntry fired = *next;
        table.now = fired.due;
        // Removed before the send, so that a handler can start the same id again without losing
        // the new timer.
        if (fired.kind == TimerKind::OneShot) {
            KillTimer(fired.hwnd, fired.id);
        } else if (TimerEntry* entry = FindTimer(fired.hwnd, fired.id)) {
            // Counted from the due time and not from the target, so no period is lost in a long
            // step. SetTimer refuses a period of 0, so each firing moves the timer on.
            entry->due = fired.due + fired.period;
        }
        SendMessage(fired.hwnd, WM_TIMER, fired.id);
    }
    table.now = target;
}

void ResetTimers() {
    Timers().timers.clear();
    Timers().now = 0;
}

} // namespace win
