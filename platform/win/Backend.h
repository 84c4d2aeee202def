// The one interface through which everything that changes on screen can be
// observed. The window system reports every change of a window's state
// here; the default backend is headless and ignores them. A renderer for a
// real toolkit implements this interface and nothing above the window
// system changes.
#pragma once

#include "platform/win/Types.h"

#include <string>

namespace win {

struct MessageBoxRequest;

enum class WindowEventKind {
    Created,
    Destroyed,
    TextChanged,
    Moved,
    VisibilityChanged,
    EnabledChanged,
    ContentChanged, // control-specific state: items, selection, checks, cells
    FocusChanged,
    Repaint,
};

struct WindowEvent {
    WindowEventKind kind;
    HWND hwnd;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual void OnWindowEvent(const WindowEvent& event) = 0;
    // A message box was shown and answered.
    virtual void OnMessageBox(const MessageBoxRequest& request, int answer) = 0;
};

// Installs a backend (nullptr restores the headless one) and returns the
// previous one. The window system does not own it.
Backend* SetBackend(Backend* backend);
Backend& CurrentBackend();

} // namespace win
