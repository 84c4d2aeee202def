// Small window trees for the simulated user's tests: dialog windows whose
// handler records the notices of their controls and can react to them, and
// a fixture that builds them and cleans up after each test.
#pragma once

#include "platform/simuser/SimulatedUser.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"
#include "platform/win/UserInterface.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace simuser::test {

// One WM_COMMAND or WM_NOTIFY a dialog received.
struct Notice {
    win::UINT msg = 0;
    int id = 0;
    int code = 0; // WM_COMMAND: the notification code; WM_NOTIFY: the header's code
};

// A dialog window's handler. OK and Cancel clicks end a modal run with
// their id, as a dialog's default handling would.
class TestDialog final : public win::MessageHandler {
public:
    std::optional<win::LRESULT> HandleMessage(win::HWND, win::UINT msg, win::WPARAM wParam,
                                              win::LPARAM lParam) override {
        Notice notice;
        if (msg == win::WM_COMMAND) {
            notice = {msg, win::LoWord(wParam), win::HiWord(wParam)};
        } else if (msg == win::WM_NOTIFY) {
            const auto* header = reinterpret_cast<const win::NotifyHeader*>(lParam);
            notice = {msg, header->idFrom, static_cast<int>(header->code)};
        } else {
            return std::nullopt;
        }
        notices.push_back(notice);
        if (react) {
            if (auto answer = react(notice)) {
                return answer;
            }
        }
        if (msg == win::WM_COMMAND && notice.code == win::BN_CLICKED &&
            (notice.id == win::IDOK || notice.id == win::IDCANCEL)) {
            win::EndModalLoop(hwnd, notice.id);
            return 0;
        }
        return std::nullopt;
    }

    // The WM_COMMAND codes from one control, in order.
    std::vector<int> Codes(int id) const { return CodesOf(win::WM_COMMAND, id); }
    // The WM_NOTIFY codes from one control, in order.
    std::vector<int> NotifyCodes(int id) const { return CodesOf(win::WM_NOTIFY, id); }

    win::HWND hwnd;
    std::vector<Notice> notices;
    std::function<std::optional<win::LRESULT>(const Notice&)> react;

private:
    std::vector<int> CodesOf(win::UINT msg, int id) const {
        std::vector<int> out;
        for (const Notice& n : notices) {
            if (n.msg == msg && n.id == id) {
                out.push_back(n.code);
            }
        }
        return out;
    }
};

inline constexpr std::uint32_t kShown = win::WS_CHILD | win::WS_VISIBLE;

class SimuserTest : public ::testing::Test {
protected:
    void TearDown() override {
        win::DestroyAllWindows();
        win::ClearMessageQueue();
    }

    // A visible dialog window: top-level without a parent, else a child
    // panel of the parent.
    TestDialog& Dialog(const std::string& title, win::HWND parent = {}) {
        TestDialog& dialog = m_dialogs.emplace_back();
        win::CreateParams params;
        params.className = win::kDialogClass;
        params.text = title;
        params.style = win::WS_VISIBLE | (parent ? win::WS_CHILD | win::DS_CHILD_PANEL : 0u);
        params.rect = {0, 0, 200, 100};
        params.parent = parent;
        params.handler = &dialog;
        dialog.hwnd = win::CreateWindow(params);
        return dialog;
    }

    // The root page most tests act in.
    TestDialog& Page(const std::string& title = "Pump") {
        TestDialog& page = Dialog(title);
        user.SetRoot(page.hwnd);
        return page;
    }

    static win::HWND Add(win::HWND parent, const char* className, const std::string& text, int id,
                         std::uint32_t style = 0) {
        win::CreateParams params;
        params.className = className;
        params.text = text;
        params.style = kShown | style;
        params.rect = {0, 0, 80, 12};
        params.parent = parent;
        params.id = id;
        return win::CreateWindow(params);
    }

    // Runs a top-level dialog with OK and Cancel modally, as a dialog's
    // DoModal would; build adds its other controls. Returns the result.
    int RunModalDialog(const std::string& title,
                       const std::function<void(TestDialog&)>& build = {}) {
        TestDialog& dialog = Dialog(title);
        if (build) {
            build(dialog);
        }
        Add(dialog.hwnd, win::kButtonClass, "OK", win::IDOK, win::BS_DEFPUSHBUTTON);
        Add(dialog.hwnd, win::kButtonClass, "Cancel", win::IDCANCEL);
        const int result = win::RunModalLoop(dialog.hwnd);
        win::DestroyWindow(dialog.hwnd);
        return result;
    }

    SimulatedUser user;

private:
    std::deque<TestDialog> m_dialogs; // outlive their windows
};

} // namespace simuser::test
