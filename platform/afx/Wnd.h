// CWnd: a framework object bound to a window. It receives the window's
// messages through its message map and offers the window's operations as
// members. A CWnd that created or subclassed its window destroys it when it
// is destroyed itself.
#pragma once

#include "platform/afx/CmdTarget.h"
#include "platform/win/Timers.h"
#include "platform/win/Window.h"

#include <cstdint>
#include <functional>
#include <string>

namespace afx {

using win::HWND;

class CDataExchange;

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_SHOWNORMAL = 1;

class CWnd : public CCmdTarget, public win::MessageHandler {
    LUMORA_DECLARE_DYNAMIC(CWnd)
public:
    CWnd() = default;
    ~CWnd() override;

    HWND m_hWnd;
    HWND GetSafeHwnd() const { return m_hWnd; }
    bool HasWindow() const { return win::IsWindow(m_hWnd); }

    // Creates a window handled by this object.
    bool CreateEx(const std::string& className, const std::string& text, std::uint32_t style,
                  const win::Rect& rect, CWnd* parent, int id);
    virtual bool DestroyWindow();

    // Binds this object to an existing window without taking its messages.
    bool Attach(HWND hwnd);
    HWND Detach();
    // Binds this object to an existing window and takes its messages.
    bool SubclassWindow(HWND hwnd);
    bool SubclassDlgItem(int id, CWnd* parent);

    // The framework object of a window: the CWnd that handles it, else a
    // temporary wrapper kept until the window goes. Null for no window.
    static CWnd* FromHandle(HWND hwnd);
    static CWnd* GetFocus();

    CWnd* GetParent() const;
    CWnd* GetDlgItem(int id) const;
    HWND GetDlgItemHandle(int id) const;
    int GetDlgCtrlID() const;

    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    void SetDlgItemText(int id, const std::string& text);
    std::string GetDlgItemText(int id) const;
    bool EnableWindow(bool enable = true);
    bool IsWindowEnabled() const;
    bool ShowWindow(int command);
    bool IsWindowVisible() const;
    void MoveWindow(const win::Rect& rect);
    void SetWindowPos(int x, int y); // moves, keeping size and stacking
    win::Rect GetWindowRect() const;
    CWnd* SetFocus();
    void Invalidate();
    void UpdateWindow();
    void SetUserData(win::LPARAM data);
    win::LPARAM GetUserData() const;

    LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    bool PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    UINT SetTimer(UINT id, std::uint32_t periodMs, win::TimerKind kind = win::TimerKind::Periodic);
    bool KillTimer(UINT id);

    // Field exchange between this window's controls and its members. A
    // failed check returns false, with its message shown and the focus on
    // the control.
    bool UpdateData(bool saveAndValidate = true);
    virtual void DoDataExchange(CDataExchange* pDX);
    // The same for some fields only: runs the exchange given as UpdateData
    // runs DoDataExchange, and answers false when a check failed.
    bool ExchangeData(bool saveAndValidate, const std::function<void(CDataExchange*)>& exchange);

    // The message entry point; the window system calls it.
    std::optional<LRESULT> HandleMessage(HWND hwnd, UINT msg, WPARAM wParam,
                                         LPARAM lParam) override;

protected:
    // Message processing: the message map first, then the standard
    // handling of commands, notifications and destruction.
    virtual std::optional<LRESULT> WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);
    virtual bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual void OnDestroy() {}
    // After the last message; the window is gone.
    virtual void PostNcDestroy() {}

private:
    bool m_ownsWindow = false;
};

} // namespace afx
