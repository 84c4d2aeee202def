// The host's main window for tests: a window of the host frame's class,
// known as the host's main window while it lives, that counts the bed
// layout change notices it receives (both parameters must be 0) and can
// act on each.
#pragma once

#include "platform/hostlibs/inletutil/InletMessages.h"
#include "platform/hostlibs/shell/QuorixWindow.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>

namespace testsupport {

class HostWindow : public win::MessageHandler {
public:
    HostWindow() {
        win::CreateParams params;
        params.className = "QuorixFrame";
        params.handler = this;
        m_hwnd = win::CreateWindow(params);
        SetQuorixWindow(m_hwnd);
    }
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    ~HostWindow() override {
        SetQuorixWindow({});
        win::DestroyWindow(m_hwnd);
        win::ClearMessageQueue();
    }

    std::optional<win::LRESULT> HandleMessage(win::HWND, win::UINT msg, win::WPARAM wParam,
                                              win::LPARAM lParam) override {
        if (msg == WM_INLETEDITOR_BEDLAYOUT_CHANGED) {
            EXPECT_EQ(wParam, 0u);
            EXPECT_EQ(lParam, 0);
            ++notices;
            if (onNotice) {
                onNotice();
            }
        }
        return std::nullopt;
    }

    // The change notices posted to it and not yet delivered.
    std::size_t Queued() const {
        return win::CountQueuedMessages(m_hwnd, WM_INLETEDITOR_BEDLAYOUT_CHANGED);
    }

    int notices = 0;
    std::function<void()> onNotice;

private:
    win::HWND m_hwnd;
};

} // namespace testsupport
