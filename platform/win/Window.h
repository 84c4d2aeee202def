// Windows: creation and destruction, the tree of parents and children, and
// the state every window has (class name, id, text, position, visibility,
// enabled state, user data). All windows live in one process-wide table.
#pragma once

#include "platform/win/Types.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace win {

class Control;

// Receives the messages of a window. Returning nullopt leaves the message
// to the default processing of the window's class.
class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    virtual std::optional<LRESULT> HandleMessage(HWND hwnd, UINT msg, WPARAM wParam,
                                                 LPARAM lParam) = 0;
};

// Built-in window class names. Any other class name makes a plain window.
inline constexpr const char* kDialogClass = "Dialog";
inline constexpr const char* kStaticClass = "Static";
inline constexpr const char* kEditClass = "Edit";
inline constexpr const char* kButtonClass = "Button";
inline constexpr const char* kComboBoxClass = "ComboBox";
inline constexpr const char* kListBoxClass = "ListBox";
inline constexpr const char* kListViewClass = "ListView";
inline constexpr const char* kTabControlClass = "TabControl";
inline constexpr const char* kToolTipClass = "ToolTip";
inline constexpr const char* kLampClass = "Lamp";
inline constexpr const char* kValueLabelClass = "ValueLabel";

struct CreateParams {
    std::string className;
    std::string text;
    std::uint32_t style = 0;
    Rect rect;
    HWND parent;
    int id = 0;
    MessageHandler* handler = nullptr; // not owned
};

// Creates a window; a child is appended after its parent's other children.
// Returns the null handle when the parent is given but is no window.
HWND CreateWindow(const CreateParams& params);
// Destroys the window and its children. The window gets WM_DESTROY while
// its children still exist, then the children are destroyed, then it gets
// WM_NCDESTROY. Queued messages and timers of the windows are dropped.
bool DestroyWindow(HWND hwnd);
bool IsWindow(HWND hwnd);

HWND GetParent(HWND hwnd);
std::vector<HWND> GetChildren(HWND hwnd); // creation order
// All descendants, depth first, each before its own children.
std::vector<HWND> GetDescendants(HWND hwnd);
HWND GetDlgItem(HWND parent, int id);   // direct children only
bool IsChild(HWND ancestor, HWND hwnd); // at any depth
std::vector<HWND> TopLevelWindows();    // creation order
// The first top-level window of the class (compared exactly), and, when
// title is given, with that text.
HWND FindWindow(const std::string& className,
                const std::optional<std::string>& title = std::nullopt);

std::string GetClassName(HWND hwnd);
int GetDlgCtrlID(HWND hwnd);
std::uint32_t GetStyle(HWND hwnd);
bool HasStyle(HWND hwnd, std::uint32_t flags);

std::string GetWindowText(HWND hwnd);
bool SetWindowText(HWND hwnd, const std::string& text);

Rect GetWindowRect(HWND hwnd);
bool MoveWindow(HWND hwnd, const Rect& rect);

// Visible: the window's own flag. IsWindowVisible also needs every ancestor
// to be visible.
bool ShowWindow(HWND hwnd, bool show);
bool GetVisibleFlag(HWND hwnd);
bool IsWindowVisible(HWND hwnd);
bool EnableWindow(HWND hwnd, bool enable);
bool IsWindowEnabled(HWND hwnd);

LPARAM GetUserData(HWND hwnd);
bool SetUserData(HWND hwnd, LPARAM data);

MessageHandler* GetHandler(HWND hwnd);
// Replaces the window's handler and returns the previous one.
MessageHandler* SetHandler(HWND hwnd, MessageHandler* handler);

// The built-in control behind a window, or nullptr.
Control* GetControl(HWND hwnd);
template <class T> T* GetControlAs(HWND hwnd) {
    return dynamic_cast<T*>(GetControl(hwnd));
}

// Keyboard focus. Moving it sends WM_KILLFOCUS to the window that loses it
// and WM_SETFOCUS to the one that gets it; built-in controls turn these
// into their parent notifications.
HWND SetFocus(HWND hwnd);
HWND GetFocus();

// Asks for a repaint; only the backend sees it.
void InvalidateWindow(HWND hwnd);

// Destroys every window; for tests and program end.
void DestroyAllWindows();

} // namespace win
