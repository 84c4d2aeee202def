/*
 * Keeps each window as a record in one table and lets the rest of the program reach it only
 * through its handle. State changes are written to the record first and then reported to the
 * current backend. Messages and control callbacks can run code that destroys windows, so functions
 * look the handle up again after sending. A destroyed record leaves the table at once but waits in
 * a graveyard until the outermost DeliveryScope closes, which keeps a control alive while its own
 * method is still on the call stack. Parent and top-level lists hold only handles that are in the
 * table, and some lookups depend on that.
 */
#include "platform/win/Window.h"

#include "platform/win/Backend.h"
#include "platform/win/Control.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"
#include "platform/win/controls/Button.h"
#include "platform/win/controls/ComboBox.h"
#include "platform/win/controls/DialogWindow.h"
#include "platform/win/controls/Edit.h"
#include "platform/win/controls/Lamp.h"
#include "platform/win/controls/ListView.h"
#include "platform/win/controls/TabControl.h"
#include "platform/win/controls/ToolTip.h"
#include "platform/win/detail/Internal.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace win {
namespace {

// Records are held by unique_ptr, so a pointer to one survives growth of the table. It is the
// owner of the built-in control but not of the handler.
struct WindowRecord {
    HWND hwnd;
    std::string className;
    std::string text;
    std::uint32_t style = 0;
    Rect rect;
    HWND parent;
    std::vector<HWND> children;
    int id = 0;
    bool visible = false;
    bool enabled = true;
    LPARAM userData = 0;
    MessageHandler* handler = nullptr;
    std::unique_ptr<Control> control;
};

struct WindowTable {
    std::unordered_map<std::uint32_t, std::unique_ptr<WindowRecord>> windows;
    std::vector<HWND> topLevel;
    std::vector<std::unique_ptr<WindowRecord>> graveyard;
    // Handles are counted upwards and not handed out again on destruction, so a stale handle finds
    // nothing instead of a newer window.
    std::uint32_t nextHandle = 0x100;
    HWND focus;
    // Number of open DeliveryScope objects; the graveyard may be emptied only at 0.
    int deliveryDepth = 0;
};

WindowTable& Table() {
    static WindowTable table;
    return table;
}

WindowRecord* Find(HWND hwnd) {
    if (!hwnd) {
        return nullptr;
    }
    auto& windows = Table().windows;
    auto it = windows.find(hwnd.Value());
    return it == windows.end() ? nullptr : it->second.get();
}

void Report(WindowEventKind kind, HWND hwnd) {
    CurrentBackend().OnWindowEvent({kind, hwnd});
}

// Names are compared exactly, so "edit" gets no Edit control. A class not listed, kStaticClass
// among them, gives nullptr and the window works without a control.
std::unique_ptr<Control> MakeControl(const std::string& className, HWND hwnd) {
    if (className == kEditClass) {
        return std::make_unique<Edit>(hwnd);
    }
    if (className == kButtonClass) {
        return std::make_unique<Button>(hwnd);
    }
    if (className == kComboBoxClass) {
        return std::make_unique<ComboBox>(hwnd);
    }
    if (className == kListBoxClass) {
        return std::make_unique<ListBox>(hwnd);
    }
    if (className == kListViewClass) {
        return std::make_unique<ListView>(hwnd);
    }
    if (className == kTabControlClass) {
        return std::make_unique<TabControl>(hwnd);
    }
    if (className == kToolTipClass) {
        return std::make_unique<ToolTip>(hwnd);
    }
    if (className == kDialogClass) {
        return std::make_unique<DialogWindow>(hwnd);
    }
    if (className == kLampClass) {
        return std::make_unique<Lamp>(hwnd);
    }
    if (className == kValueLabelClass) {
        return std::make_unique<ValueLabel>(hwnd);
    }
    return nullptr;
}

// Destroying a record also destroys its control, which must not happen while one of that control's
// methods may still be running.
void FreeGraveyardIfIdle() {
    auto& table = Table();
    if (table.deliveryDepth == 0) {
        table.graveyard.clear();
    }
}

// Each child is added before its own subtree: if A has children B and C, and B has D, the result
// for A is B, D, C.
void CollectDescendants(HWND hwnd, std::vector<HWND>& out) {
    const WindowRecord* record = Find(hwnd);
    if (record == nullptr) {
        return;
    }
    for (HWND child : record->children) {
        out.push_back(child);
        CollectDescendants(child, out);
    }
}

} // namespace

namespace detail {

// Scopes nest. If a handler destroys a window during a delivery, DestroyWindow raises the depth
// from 1 to 2 and drops it back to 1, so the record outlives the handler and is freed when the
// outer scope closes.
DeliveryScope::DeliveryScope() {
    ++Table().deliveryDepth;
}
DeliveryScope::~DeliveryScope() {
    --Table().deliveryDepth;
    FreeGraveyardIfIdle();
}

} // namespace detail

HWND CreateWindow(const CreateParams& params) {
    auto& table = Table();
    WindowRecord* parent = nullptr;
    if (params.parent) {
        // Checked before a handle is taken or anything is stored, so a failed call leaves the
        // table unchanged.
        parent = Find(params.parent);
        if (parent == nullptr) {
            return kNoWindow;
        }
    }
    auto record = std::make_unique<WindowRecord>();
    HWND hwnd(table.nextHandle++);
    record->hwnd = hwnd;
    record->className = params.className;
    record->text = params.text;
    record->style = params.style;
    record->rect = params.rect;
    record->parent = params.parent;
    record->id = params.id;
    record->visible = (params.style & WS_VISIBLE) != 0;
    record->enabled = (params.style & WS_DISABLED) == 0;
    record->handler = params.handler;
    // The record is about to be moved into the table; this pointer stays good because only its
    // ownership moves.
    WindowRecord* created = record.get();
    table.windows.emplace(hwnd.Value(), std::move(record));
    // The control is made once the window exists, so that it can read its
    // own style.
    created->control = MakeControl(params.className, hwnd);
    // Linking comes before the report, so a backend that handles Created already finds the window
    // among its parent's children or the top-level windows.
    if (parent != nullptr) {
        parent->children.push_back(hwnd);
    } else {
        table.topLevel.push_back(hwnd);
    }
    Report(WindowEventKind::Created, hwnd);
    return hwnd;
}

bool DestroyWindow(HWND hwnd) {
    if (Find(hwnd) == nullptr) {
        return false;
    }
    // Keeps this record and those of the children alive until the whole destruction, and any
    // delivery around it, is over.
    detail::DeliveryScope scope;
    // The window hears of its end while its children still exist; then the
    // children go, newest first; WM_NCDESTROY is the window's last message.
    SendMessage(hwnd, WM_DESTROY);
    if (Find(hwnd) == nullptr) {
        return true; // the handler destroyed the window itself
    }
    // Taken after WM_DESTROY, so it includes children the handler has just added or removed. It
    // must be a copy, because destroying a child erases it from the record's own list.
    std::vector<HWND> children = Find(hwnd)->children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        DestroyWindow(*it);
    }
    if (Find(hwnd) == nullptr) {
        return true;
    }
    SendMessage(hwnd, WM_NCDESTROY);
    WindowRecord* record = Find(hwnd);
    if (record == nullptr) {
        return true;
    }
    auto& table = Table();
    // The focus is simply cleared here; this function sends no WM_KILLFOCUS and reports no
    // FocusChanged.
    if (table.focus == hwnd) {
        table.focus = kNoWindow;
    }
    // A top-level window has the null handle as parent, for which Find returns nullptr, so it is
    // erased from the top-level list instead.
    if (WindowRecord* parent = Find(record->parent)) {
        std::erase(parent->children, hwnd);
    } else {
        std::erase(table.topLevel, hwnd);
    }
    // Runs after the last message, so that messages queued or timers set by the WM_NCDESTROY
    // handler are dropped too.
    detail::DropQueuedMessagesFor(hwnd);
    detail::KillTimersFor(hwnd);
    detail::ForgetModalFor(hwnd);
    // Reported while the record is still in the table, so the backend can still read the window's
    // text, class and id.
    Report(WindowEventKind::Destroyed, hwnd);
    auto node = table.windows.extract(hwnd.Value());
    // Moved rather than freed: a caller further up the stack may be a method of this window's
    // control.
    table.graveyard.push_back(std::move(node.mapped()));
    return true;
}

bool IsWindow(HWND hwnd) {
    return Find(hwnd) != nullptr;
}

HWND GetParent(HWND hwnd) {
    const WindowRecord* record = Find(hwnd);
    return record == nullptr ? kNoWindow : record->parent;
}

std::vector<HWND> GetChildren(HWND hwnd) {
    const WindowRecord* record = Find(hwnd);
    return record == nullptr ? std::vector<HWND>{} : record->children;
}

std::vector<HWND> GetDescendants(HWND hwnd) {
    std::vector<HWND> out;
    CollectDescendants(hwnd, out);
    return out;
}

HWND GetDlgItem(HWND parent, int id) {
    const WindowRecord* record = Find(parent);
    if (record == nullptr) {
        return kNoWindow;
    }
    for (HWND child : record->children) {
        // Needs no null check, because DestroyWindow unlinks a child before its record leaves the
        // table. With duplicate ids the oldest child wins.
        if (Find(child)->id == id) {
            return child;
        }
    }
    return kNoWindow;
}

bool IsChild(HWND ancestor, HWND hwnd) {
    // Starts at the parent, so a window is not its own child.
    for (HWND p = GetParent(hwnd); p; p = GetParent(p)) {
        if (p == ancestor) {
            return true;
        }
    }
    return false;
}

std::vector<HWND> TopLevelWindows() {
    return Table().topLevel;
}

HWND FindWindow(const std::string& className, const std::optional<std::string>& title) {
    for (HWND hwnd : Table().topLevel) {
        const WindowRecord* record = Find(hwnd);
        if (record->className == className && (!title || record->text == *title)) {
            return hwnd;
        }
    }
    return kNoWindow;
}

std::string GetClassName(HWND hwnd) {
    const WindowRecord* record = Find(hwnd);
    return record == nullptr ? std::string() : record->className;
}

int GetDlgCtrlID(HWND hwnd) {
    const WindowRecord* record = Find(hwnd);
    return record == nullptr ? 0 : record->id;
}

std::uint32_t GetStyle(HWND hwnd) {
    const WindowRecord* record = Find(hwnd);
    return record == nullptr ? 0 : record->style;
}

bool HasStyle(HWND hwnd, std::uint32_t flags) {
    // Every bit in flags has to be set, not just one of them.
    return (GetStyle(hwnd) & flags) == flags;
}

std::string GetWindowText(HWND hwnd) {
    const WindowRecord* record = Find(hwnd);
    if (record == nullptr) {
        return {};
    }
    if (record->control) {
        // A control may show something other than the stored text, as a combo box does with its
        // selected item; nullopt falls back to the stored text.
        if (auto shown = record->control->DisplayText()) {
            return *shown;
        }
    }
    return record->text;
}

bool SetWindowText(HWND hwnd, const std::string& text) {
    WindowRecord* record = Find(hwnd);
    if (record == nullptr) {
        return false;
    }
    // Compared with the stored text, not with what GetWindowText shows. Equal text succeeds
    // without an event or a call to the control, which also ends recursion when a handler sets the
    // same text again.
    if (record->text == text) {
        return true;
    }
    record->text = text;
    Report(WindowEventKind::TextChanged, hwnd);
    if (record->control) {
        // The control may notify code that destroys this window; the scope keeps the control alive
        // until OnTextChanged returns.
        detail::DeliveryScope scope;
        record->control->OnTextChanged();
    }
    return true;
}

Rect GetWindowRect(HWND hwnd) {
    const WindowRecord* record = Find(hwnd);
    return record == nullptr ? Rect{} : record->rect;
}

bool MoveWindow(HWND hwnd, const Rect& rect) {
    WindowRecord* record = Find(hwnd);
    if (record == nullptr) {
        return false;
    }
    if (record->rect != rect) {
        record->rect = rect;
        Report(WindowEventKind::Moved, hwnd);
    }
    return true;
}

// Returns the previous state, not success: false means the window was hidden or does not exist.
bool ShowWindow(HWND hwnd, bool show) {
    WindowRecord* record = Find(hwnd);
    if (record == nullptr) {
        return false;
    }
    const bool was = record->visible;
    if (was != show) {
        record->visible = show;
        Report(WindowEventKind::VisibilityChanged, hwnd);
    }
    return was;
}

bool GetVisibleFlag(HWND hwnd) {
    const WindowRecord* record = Find(hwnd);
    return record != nullptr && record->visible;
}

bool IsWindowVisible(HWND hwnd) {
    for (const WindowRecord* record = Find(hwnd); record != nullptr;
         record = Find(record->parent)) {
        if (!record->visible) {
            return false;
        }
    }
    // The loop also falls through for an unknown handle, which must not count as visible.
    return Find(hwnd) != nullptr;
}

// Returns true if the window was disabled before, whatever the new state is.
bool EnableWindow(HWND hwnd, bool enable) {
    WindowRecord* record = Find(hwnd);
    if (record == nullptr) {
        return false;
    }
    const bool wasDisabled = !record->enabled;
    if (record->enabled != enable) {
        record->enabled = enable;
        Report(WindowEventKind::EnabledChanged, hwnd);
    }
    return wasDisabled;
}

// Looks at the window's own flag only; a disabled parent makes no difference here.
bool IsWindowEnabled(HWND hwnd) {
    const WindowRecord* record = Find(hwnd);
    return record != nullptr && record->enabled;
}

LPARAM GetUserData(HWND hwnd) {
    const WindowRecord* record = Find(hwnd);
    return record == nullptr ? 0 : record->userData;
}

bool SetUserData(HWND hwnd, LPARAM data) {
    WindowRecord* record = Find(hwnd);
    if (record == nullptr) {
        return false;
    }
    record->userData = data;
    return true;
}

MessageHandler* GetHandler(HWND hwnd) {
    const WindowRecord* record = Find(hwnd);
    return record == nullptr ? nullptr : record->handler;
}

// A nullptr result means either that no handler was set or that there is no such window.
MessageHandler* SetHandler(HWND hwnd, MessageHandler* handler) {
    WindowRecord* record = Find(hwnd);
    if (record == nullptr) {
        return nullptr;
    }
    MessageHandler* previous = record->handler;
    record->handler = handler;
    return previous;
}

Control* GetControl(HWND hwnd) {
    const WindowRecord* record = Find(hwnd);
    return record == nullptr ? nullptr : record->control.get();
}

HWND SetFocus(HWND hwnd) {
    auto& table = Table();
    HWND previous = table.focus;
    if (hwnd && !IsWindow(hwnd)) {
        return previous;
    }
    if (previous == hwnd) {
        return previous;
    }
    detail::DeliveryScope scope;
    // Set before any message goes out, so GetFocus already gives the new window inside the
    // WM_KILLFOCUS handler.
    table.focus = hwnd;
    if (previous && IsWindow(previous)) {
        SendMessage(previous, WM_KILLFOCUS, static_cast<WPARAM>(hwnd.Value()));
    }
    // The window losing the focus may have moved it elsewhere meanwhile.
    if (table.focus == hwnd && hwnd && IsWindow(hwnd)) {
        SendMessage(hwnd, WM_SETFOCUS, static_cast<WPARAM>(previous.Value()));
    }
    // Reports where the focus ended up. If focus goes from A to B and A's handler moves it on to
    // C, B gets no WM_SETFOCUS from this call and C is reported.
    Report(WindowEventKind::FocusChanged, table.focus);
    return previous;
}

HWND GetFocus() {
    HWND focus = Table().focus;
    return IsWindow(focus) ? focus : kNoWindow;
}

void InvalidateWindow(HWND hwnd) {
    if (IsWindow(hwnd)) {
        Report(WindowEventKind::Repaint, hwnd);
    }
}

void DestroyAllWindows() {
    // A copy, since each DestroyWindow erases from the real list. Windows go newest first, and
    // handles already destroyed along the way are ignored.
    std::vector<HWND> top = Table().topLevel;
    for (auto it = top.rbegin(); it != top.rend(); ++it) {
        DestroyWindow(*it);
    }
    Table().focus = kNoWindow;
    FreeGraveyardIfIdle();
}

} // namespace win
