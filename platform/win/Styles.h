// Window and control style flags. A window's style is fixed at creation
// except for the visible and disabled bits, which the window system keeps
// as separate state.
#pragma once

#include <cstdint>

namespace win {

// General window styles.
inline constexpr std::uint32_t WS_CHILD = 1u << 0;
inline constexpr std::uint32_t WS_VISIBLE = 1u << 1;
inline constexpr std::uint32_t WS_DISABLED = 1u << 2;
inline constexpr std::uint32_t WS_GROUP = 1u << 3; // first control of a group
inline constexpr std::uint32_t WS_TABSTOP = 1u << 4;
inline constexpr std::uint32_t WS_BORDER = 1u << 5;
inline constexpr std::uint32_t WS_VSCROLL = 1u << 6;

// Control-specific styles share the upper bits; their meaning depends on
// the window class.
// Edit
inline constexpr std::uint32_t ES_MULTILINE = 1u << 16;
inline constexpr std::uint32_t ES_READONLY = 1u << 17;
inline constexpr std::uint32_t ES_NUMBER = 1u << 18; // digits only
inline constexpr std::uint32_t ES_WANTRETURN = 1u << 19;
// Button (exactly one kind)
inline constexpr std::uint32_t BS_PUSHBUTTON = 0;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 1u << 16;
inline constexpr std::uint32_t BS_AUTORADIOBUTTON = 1u << 17;
inline constexpr std::uint32_t BS_AUTOCHECKBOX = 1u << 18;
inline constexpr std::uint32_t BS_GROUPBOX = 1u << 19;
inline constexpr std::uint32_t BS_BITMAP = 1u << 20; // drawn from named bitmaps
// Combo box and list box
inline constexpr std::uint32_t CBS_DROPDOWNLIST = 1u << 16;
inline constexpr std::uint32_t CBS_SORT = 1u << 17;
inline constexpr std::uint32_t LBS_SORT = 1u << 17;
// Report-view list control
inline constexpr std::uint32_t LVS_REPORT = 1u << 16;
inline constexpr std::uint32_t LVS_SINGLESEL = 1u << 17;
inline constexpr std::uint32_t LVS_NOSORTHEADER = 1u << 18;
inline constexpr std::uint32_t LVS_SHOWSELALWAYS = 1u << 19;
// Tab strip
inline constexpr std::uint32_t TCS_MULTILINE = 1u << 16;
// Dialogs
inline constexpr std::uint32_t DS_CHILD_PANEL = 1u << 16; // borderless child dialog

} // namespace win
