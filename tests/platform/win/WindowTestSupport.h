// A recording window handler and a fixture that leaves the process-wide
// window state clean for the next test.
#pragma once

#include "platform/win/Atoms.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Timers.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace wintest {

// One logged message. The lParam is a bare value: whatever it points to must still be alive when a
// test follows it.
struct Received {
    win::UINT msg;
    win::WPARAM wParam;
    win::LPARAM lParam;
};

// Logs each message it handles and lets a test choose the answer through onMessage. Windows refer
// to it by pointer, so it cannot be copied and must take itself out of them before it goes.
class Recorder : public win::MessageHandler {
public:
    Recorder() = default;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    // Windows outlive a test's recorders until the fixture clears them.
    ~Recorder() override {
        // One recorder may serve several windows, so the walk covers the whole tree and does not
        // stop at the first match.
        for (win::HWND top : win::TopLevelWindows()) {
            Detach(top);
            for (win::HWND child : win::GetDescendants(top)) {
                Detach(child);
            }
        }
    }
    void Detach(win::HWND hwnd) {
        // Handlers that belong to another recorder stay in place.
        if (win::GetHandler(hwnd) == this) {
            win::SetHandler(hwnd, nullptr);
        }
    }
    std::optional<win::LRESULT> HandleMessage(win::HWND, win::UINT msg, win::WPARAM wParam,
                                              win::LPARAM lParam) override {
        // Logged before the callback runs, so messages that the callback sends in turn come later
        // in the log.
        log.push_back({msg, wParam, lParam});
        if (onMessage) {
            return onMessage(msg, wParam, lParam);
        }
        return std::nullopt;
    }
    std::vector<win::UINT> Messages(win::UINT only) const {
        std::vector<win::UINT> out;
        for (const auto& r : log) {
            if (r.msg == only) {
                out.push_back(r.msg);
            }
        }
        return out;
    }
    // The notification codes of WM_COMMAND messages received.
    std::vector<std::uint16_t> CommandCodes() const {
        std::vector<std::uint16_t> out;
        for (const auto& r : log) {
            if (r.msg == win::WM_COMMAND) {
                // WM_COMMAND carries the notification code in the high word of wParam and the
                // control's id in the low word.
                out.push_back(win::HiWord(r.wParam));
            }
        }
        return out;
    }

    std::vector<Received> log;
    // May be left empty; messages are then logged and get no answer from here.
    std::function<std::optional<win::LRESULT>(win::UINT, win::WPARAM, win::LPARAM)> onMessage;
};

class WindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Windows go before the queue is cleared, so anything posted while they are destroyed is
        // dropped as well.
        win::DestroyAllWindows();
        win::ClearMessageQueue();
        win::ResetTimers();
        win::ClearGlobalAtoms();
    }

    // Only the class name is required. The defaults give a top-level window without a handler or
    // style bits, so a test that needs a visible window has to pass WS_VISIBLE.
    win::HWND Make(const std::string& className, win::HWND parent = {},
                   win::MessageHandler* handler = nullptr, int id = 0, std::uint32_t style = 0,
                   const std::string& text = {}) {
        win::CreateParams params;
        params.className = className;
        params.parent = parent;
        params.handler = handler;
        params.id = id;
        params.style = style;
        params.text = text;
        params.rect = {0, 0, 100, 20};
        return win::CreateWindow(params);
    }
};

} // namespace wintest
