/*
 * Delivers window messages at once or through a first-in, first-out queue, and hands out numbers
 * for named messages. Pumping passes each queued message to the same send function, so on both
 * routes the window's handler is asked first and its built-in control second.
 */
#include "platform/win/MessageQueue.h"

#include "platform/base/AsciiCase.h"
#include "platform/win/Control.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"
#include "platform/win/detail/Internal.h"

#include <deque>
#include <unordered_map>

namespace win {
namespace {

struct QueuedMessage {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

std::deque<QueuedMessage>& Queue() {
    static std::deque<QueuedMessage> queue;
    return queue;
}

struct RegisteredMessages {
    std::unordered_map<std::string, UINT> byName; // lower-case name
    std::unordered_map<UINT, std::string> names;  // as first registered
    UINT next = kFirstRegisteredMessage;
};

RegisteredMessages& Registered() {
    static RegisteredMessages registered;
    return registered;
}

} // namespace

namespace detail {
// Sending to a window that is gone does nothing, but its leftover entries would still be counted
// in the queue and against a pump's limit.
void DropQueuedMessagesFor(HWND hwnd) {
    std::erase_if(Queue(), [hwnd](const QueuedMessage& m) { return m.hwnd == hwnd; });
}
} // namespace detail

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(hwnd)) {
        return 0;
    }
    detail::DeliveryScope scope;
    if (MessageHandler* handler = GetHandler(hwnd)) {
        // An answer of 0 still counts as handled; only an empty optional passes the message on to
        // the control.
        if (auto answer = handler->HandleMessage(hwnd, msg, wParam, lParam)) {
            return *answer;
        }
    }
    // Looked up after the handler has run, so that no control pointer is held across code that may
    // destroy the window.
    if (Control* control = GetControl(hwnd)) {
        if (auto answer = control->DefaultProc(msg, wParam, lParam)) {
            return *answer;
        }
    }
    return 0;
}

bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(hwnd)) {
        return false;
    }
    Queue().push_back({hwnd, msg, wParam, lParam});
    return true;
}

std::size_t PumpMessages(std::size_t limit) {
    std::size_t delivered = 0;
    auto& queue = Queue();
    while (!queue.empty() && delivered < limit) {
        // Copied and taken off the queue before delivery: the handler may clear the queue, which
        // would leave a reference dangling, or pump it itself, which would deliver this message
        // twice.
        QueuedMessage m = queue.front();
        queue.pop_front();
        SendMessage(m.hwnd, m.msg, m.wParam, m.lParam);
        ++delivered;
    }
    return delivered;
}

std::size_t RemoveQueuedMessages(HWND hwnd, UINT msg) {
    return std::erase_if(Queue(),
                         [&](const QueuedMessage& m) { return m.hwnd == hwnd && m.msg == msg; });
}

std::size_t CountQueuedMessages(HWND hwnd, UINT msg) {
    std::size_t count = 0;
    for (const auto& m : Queue()) {
        if (m.hwnd == hwnd && m.msg == msg) {
            ++count;
        }
    }
    return count;
}

std::size_t QueuedMessageCount() {
    return Queue().size();
}

void ClearMessageQueue() {
    Queue().clear();
}

UINT RegisterWindowMessage(const std::string& name) {
    if (name.empty()) {
        return 0;
    }
    auto& registered = Registered();
    // "Refresh" and "REFRESH" share one key and so one number, while the other map keeps the
    // spelling that came first.
    const std::string key = base::ToLowerAscii(name);
    if (auto it = registered.byName.find(key); it != registered.byName.end()) {
        return it->second;
    }
    // The counter is wider than 16 bits, so it can rest at 0x10000 once 0xFFFF is given out. Names
    // registered earlier are still found above.
    if (registered.next > kLastRegisteredMessage) {
        return 0;
    }
    const UINT id = registered.next++;
    registered.byName.emplace(key, id);
    registered.names.emplace(id, name);
    return id;
}

} // namespace win

namespace win {

std::optional<std::string> GetRegisteredMessageName(UINT msg) {
    const auto& names = Registered().names;
    auto it = names.find(msg);
    if (it == names.end()) {
        return std::nullopt;
    }
    return it->second;
}

} // namespace win
