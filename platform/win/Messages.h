// Message numbers, notification codes and the records that travel with
// them. Numbers below 0x0400 are the window system's own; registered
// messages take 0xC000 to 0xFFFF.
#pragma once

#include "platform/win/Types.h"

#include <cstddef>
#include <cstdint>

namespace win {

inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_SETFOCUS = 0x0007;  // wParam: window losing the focus
inline constexpr UINT WM_KILLFOCUS = 0x0008; // wParam: window getting the focus
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_COPYDATA = 0x004A;  // wParam: sender, lParam: const CopyData*
inline constexpr UINT WM_NCDESTROY = 0x0082; // the last message a window gets
inline constexpr UINT WM_NOTIFY = 0x004E;    // wParam: control id, lParam: NotifyHeader*
inline constexpr UINT WM_KEYDOWN = 0x0100;   // wParam: key code
inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_COMMAND = 0x0111; // wParam: MakeWParam(id, code), lParam: control
inline constexpr UINT WM_TIMER = 0x0113;   // wParam: timer id
inline constexpr UINT WM_USER = 0x0400;
inline constexpr UINT WM_APP = 0x8000;
inline constexpr UINT kFirstRegisteredMessage = 0xC000;
inline constexpr UINT kLastRegisteredMessage = 0xFFFF;

// Keys that dialogs interpret.
inline constexpr WPARAM VK_RETURN = 0x0D;
inline constexpr WPARAM VK_ESCAPE = 0x1B;
inline constexpr WPARAM VK_TAB = 0x09;

// Standard command ids of dialog buttons and message box answers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Notification codes carried in the high word of WM_COMMAND's wParam.
inline constexpr std::uint16_t BN_CLICKED = 0;
inline constexpr std::uint16_t EN_SETFOCUS = 0x0100;
inline constexpr std::uint16_t EN_KILLFOCUS = 0x0200;
inline constexpr std::uint16_t EN_CHANGE = 0x0300;
inline constexpr std::uint16_t EN_MAXTEXT = 0x0501;
inline constexpr std::uint16_t CBN_SELCHANGE = 1;
inline constexpr std::uint16_t CBN_SETFOCUS = 3;
inline constexpr std::uint16_t CBN_KILLFOCUS = 4;
inline constexpr std::uint16_t LBN_SELCHANGE = 1;
inline constexpr std::uint16_t LBN_SETFOCUS = 4;
inline constexpr std::uint16_t LBN_KILLFOCUS = 5;

// Notification codes carried by WM_NOTIFY.
inline constexpr UINT NM_CLICK = static_cast<UINT>(-2);
inline constexpr UINT LVN_ITEMCHANGED = static_cast<UINT>(-101);
inline constexpr UINT LVN_BEGINDRAG = static_cast<UINT>(-109);
inline constexpr UINT TCN_SELCHANGE = static_cast<UINT>(-551);
inline constexpr UINT TCN_SELCHANGING = static_cast<UINT>(-552);

// Header of every WM_NOTIFY record.
struct NotifyHeader {
    HWND from;
    int idFrom = 0;
    UINT code = 0;
};

// List control item states.
inline constexpr UINT LVIS_FOCUSED = 0x0001;
inline constexpr UINT LVIS_SELECTED = 0x0002;

// LVN_ITEMCHANGED record: the row whose state changed, with the state
// before and after.
struct ListViewNotify {
    NotifyHeader hdr;
    int item = -1;
    int subItem = 0;
    UINT newState = 0;
    UINT oldState = 0;
    LPARAM itemData = 0;
};

// LVN_BEGINDRAG record: a person pressed the mouse button inside a report
// list, moved the mouse and let go; dx and dy are how far it moved, in
// pixels (right and down positive).
struct ListViewDragNotify {
    NotifyHeader hdr;
    int dx = 0;
    int dy = 0;
};

// WM_COPYDATA record. The data is valid only during the call.
struct CopyData {
    std::uintptr_t number = 0;
    std::uint32_t size = 0;
    const void* data = nullptr;
};

} // namespace win
