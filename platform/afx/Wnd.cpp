/*
 * Binds framework objects to windows through a handle and, for created or subclassed windows, the
 * window's handler slot. Messages enter at HandleMessage, which passes those for its own handle to
 * WindowProc; there the message map gets the first chance, before commands, notifications and
 * destruction. FromHandle goes the other way, from handle to object, and falls back on a
 * process-wide map of temporary wrappers. The ownership flag decides whether the destructor
 * destroys the window.
 */
#include "platform/afx/Wnd.h"

#include "platform/afx/DataExchange.h"
#include "platform/win/MessageQueue.h"

#include <map>
#include <memory>

namespace afx {
namespace {

// Wrappers for windows that no CWnd handles, as FromHandle hands them out.
std::map<std::uint32_t, std::unique_ptr<CWnd>>& TemporaryWrappers() {
    // The map owns the wrappers, so a pointer handed out by FromHandle is good only until its
    // entry is erased.
    static std::map<std::uint32_t, std::unique_ptr<CWnd>> wrappers;
    return wrappers;
}

void DropDeadWrappers() {
    std::erase_if(TemporaryWrappers(),
                  [](const auto& entry) { return !win::IsWindow(HWND(entry.first)); });
}

} // namespace

LUMORA_IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

CWnd::~CWnd() {
    // The handler check spares a window that was only attached, or that another object has since
    // taken over.
    if (!win::IsWindow(m_hWnd) || win::GetHandler(m_hWnd) != this) {
        return;
    }
    // The derived parts are gone already: the window must not call into
    // this object while it is destroyed.
    win::SetHandler(m_hWnd, nullptr);
    if (m_ownsWindow) {
        win::DestroyWindow(m_hWnd);
    }
}

bool CWnd::CreateEx(const std::string& className, const std::string& text, std::uint32_t style,
                    const win::Rect& rect, CWnd* parent, int id) {
    win::CreateParams params;
    params.className = className;
    params.text = text;
    params.style = style;
    params.rect = rect;
    params.parent = parent != nullptr ? parent->m_hWnd : win::kNoWindow;
    params.id = id;
    params.handler = this;
    // m_hWnd is set only once CreateWindow returns, so a message arriving during the creation of a
    // fresh object fails the handle check in HandleMessage and stays unanswered.
    m_hWnd = win::CreateWindow(params);
    m_ownsWindow = static_cast<bool>(m_hWnd);
    return m_ownsWindow;
}

bool CWnd::DestroyWindow() {
    if (!win::IsWindow(m_hWnd)) {
        return false;
    }
    // The handle and the ownership flag are not cleared here but when WM_NCDESTROY reaches
    // WindowProc.
    return win::DestroyWindow(m_hWnd);
}

bool CWnd::Attach(HWND hwnd) {
    if (!win::IsWindow(hwnd)) {
        return false;
    }
    m_hWnd = hwnd;
    // Attaching takes neither the handler slot nor ownership, so a temporary wrapper can be
    // deleted without touching its window.
    m_ownsWindow = false;
    return true;
}

HWND CWnd::Detach() {
    HWND hwnd = m_hWnd;
    // The slot is emptied only if this object fills it; detaching a mere wrapper must not cut off
    // the window's real handler.
    if (win::GetHandler(hwnd) == this) {
        win::SetHandler(hwnd, nullptr);
    }
    m_hWnd = win::kNoWindow;
    m_ownsWindow = false;
    return hwnd;
}

bool CWnd::SubclassWindow(HWND hwnd) {
    if (!Attach(hwnd)) {
        return false;
    }
    win::SetHandler(hwnd, this);
    // FromHandle now finds this object through the handler slot, so the wrapper is obsolete;
    // pointers to it end here.
    TemporaryWrappers().erase(hwnd.Value());
    // Must follow Attach, which clears the flag.
    m_ownsWindow = true;
    return true;
}

bool CWnd::SubclassDlgItem(int id, CWnd* parent) {
    return parent != nullptr && SubclassWindow(win::GetDlgItem(parent->m_hWnd, id));
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    if (!win::IsWindow(hwnd)) {
        return nullptr;
    }
    // A handler that is not a CWnd fails the cast, and its window gets a wrapper like one without
    // a handler.
    if (auto* wnd = dynamic_cast<CWnd*>(win::GetHandler(hwnd))) {
        return wnd;
    }
    DropDeadWrappers();
    auto& wrappers = TemporaryWrappers();
    // The first lookup inserts an empty slot that is filled below; later lookups answer the same
    // wrapper.
    auto& slot = wrappers[hwnd.Value()];
    if (!slot) {
        slot = std::make_unique<CWnd>();
        slot->Attach(hwnd);
    }
    return slot.get();
}

CWnd* CWnd::GetFocus() {
    return FromHandle(win::GetFocus());
}

CWnd* CWnd::GetParent() const {
    return FromHandle(win::GetParent(m_hWnd));
}

CWnd* CWnd::GetDlgItem(int id) const {
    return FromHandle(win::GetDlgItem(m_hWnd, id));
}

HWND CWnd::GetDlgItemHandle(int id) const {
    return win::GetDlgItem(m_hWnd, id);
}

int CWnd::GetDlgCtrlID() const {
    return win::GetDlgCtrlID(m_hWnd);
}

void CWnd::SetWindowText(const std::string& text) {
    win::SetWindowText(m_hWnd, text);
}

std::string CWnd::GetWindowText() const {
    return win::GetWindowText(m_hWnd);
}

void CWnd::SetDlgItemText(int id, const std::string& text) {
    win::SetWindowText(GetDlgItemHandle(id), text);
}

std::string CWnd::GetDlgItemText(int id) const {
    return win::GetWindowText(GetDlgItemHandle(id));
}

bool CWnd::EnableWindow(bool enable) {
    return win::EnableWindow(m_hWnd, enable);
}

bool CWnd::IsWindowEnabled() const {
    return win::IsWindowEnabled(m_hWnd);
}

bool CWnd::ShowWindow(int command) {
    // Only SW_HIDE hides; other commands, such as SW_SHOWNORMAL (1) and SW_SHOW (5), all just show
    // the window.
    return win::ShowWindow(m_hWnd, command != SW_HIDE);
}

bool CWnd::IsWindowVisible() const {
    return win::IsWindowVisible(m_hWnd);
}

void CWnd::MoveWindow(const win::Rect& rect) {
    win::MoveWindow(m_hWnd, rect);
}

void CWnd::SetWindowPos(int x, int y) {
    const win::Rect r = win::GetWindowRect(m_hWnd);
    // A window at {10, 10, 110, 60} moved to 200, 50 becomes {200, 50, 300, 100}.
    win::MoveWindow(m_hWnd, {x, y, x + r.Width(), y + r.Height()});
}

win::Rect CWnd::GetWindowRect() const {
    return win::GetWindowRect(m_hWnd);
}

CWnd* CWnd::SetFocus() {
    return FromHandle(win::SetFocus(m_hWnd));
}

void CWnd::Invalidate() {
    win::InvalidateWindow(m_hWnd);
}

void CWnd::UpdateWindow() {
    win::InvalidateWindow(m_hWnd);
}

void CWnd::SetUserData(win::LPARAM data) {
    win::SetUserData(m_hWnd, data);
}

win::LPARAM CWnd::GetUserData() const {
    return win::GetUserData(m_hWnd);
}

LRESULT CWnd::SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return win::SendMessage(m_hWnd, msg, wParam, lParam);
}

bool CWnd::PostMessage(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return win::PostMessage(m_hWnd, msg, wParam, lParam);
}

UINT CWnd::SetTimer(UINT id, std::uint32_t periodMs, win::TimerKind kind) {
    return win::SetTimer(m_hWnd, id, periodMs, kind);
}

bool CWnd::KillTimer(UINT id) {
    return win::KillTimer(m_hWnd, id);
}

bool CWnd::UpdateData(bool saveAndValidate) {
    return ExchangeData(saveAndValidate, [this](CDataExchange* pDX) { DoDataExchange(pDX); });
}

bool CWnd::ExchangeData(bool saveAndValidate, const std::function<void(CDataExchange*)>& exchange) {
    CDataExchange dx(this, saveAndValidate);
    try {
        exchange(&dx);
    } catch (const CExchangeFailure&) {
        // The exception ends the exchange at the failed check: later fields are not exchanged, and
        // earlier ones keep what they received.
        return false;
    }
    return true;
}

void CWnd::DoDataExchange(CDataExchange*) {}

std::optional<LRESULT> CWnd::HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (hwnd != m_hWnd) {
        return std::nullopt;
    }
    return WindowProc(msg, wParam, lParam);
}

std::optional<LRESULT> CWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // An answer from the map ends the processing, so a map entry that answers WM_NCDESTROY also
    // skips the clearing of the handle below.
    if (auto answer = GetMessageMap().Dispatch(msg, wParam, lParam)) {
        return answer;
    }
    switch (msg) {
    case win::WM_COMMAND:
        if (OnCommand(wParam, lParam)) {
            return 0;
        }
        break;
    case win::WM_NOTIFY: {
        LRESULT result = 0;
        if (OnNotify(wParam, lParam, &result)) {
            return result;
        }
        break;
    }
    case win::WM_DESTROY:
        OnDestroy();
        return 0;
    case win::WM_NCDESTROY:
        // Cleared before PostNcDestroy, because an override may delete this object and no member
        // may be touched after that.
        m_hWnd = win::kNoWindow;
        m_ownsWindow = false;
        PostNcDestroy(); // may delete this
        return 0;
    default:
        break;
    }
    return std::nullopt;
}

bool CWnd::OnCommand(WPARAM wParam, LPARAM) {
    // wParam packs two values: 0x00010064 gives 100 from the low word and 1 from the high word.
    return OnCmdMsg(win::LoWord(wParam), win::HiWord(wParam));
}

bool CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    // lParam carries the header's address as an integer; zero becomes null and counts as not
    // handled.
    auto* header = reinterpret_cast<win::NotifyHeader*>(lParam);
    return header != nullptr && GetMessageMap().DispatchNotify(header, result);
}

} // namespace afx
