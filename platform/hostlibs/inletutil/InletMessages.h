// The messages of the host's inlet framework. They are fixed numbers in the
// application range (WM_APP and above), the same in every library of the
// process, so message maps can name them like the window system's own.
//
//   WM_INLETKERNEL_GENERICREQUEST   to the inlet kernel's window, sent:
//       wParam  low word: the registered message number of the request's
//               name; high word: 1
//       lParam  a global atom naming the request's parameter text, or 0
//   WM_INLETKERNEL_SYSTEMSTATUS     from the inlet kernel to a status view:
//       lParam  address of a CInletSystemStatus, valid during the call
//   WM_INLETEDITOR_BEDLAYOUT_CHANGED  posted to the host's main window after
//       the bed layouts were saved; both parameters 0
//   WM_WINDOWHELP                   to a view, asking it to show help:
//       wParam  the help command; lParam  the topic selector
//       the view answers 1 when it showed help, else 0
#pragma once

#include "platform/win/Messages.h"

inline constexpr win::UINT WM_INLETKERNEL_GENERICREQUEST = win::WM_APP + 0x0310;
inline constexpr win::UINT WM_INLETKERNEL_SYSTEMSTATUS = win::WM_APP + 0x0311;
inline constexpr win::UINT WM_INLETEDITOR_BEDLAYOUT_CHANGED = win::WM_APP + 0x0312;
inline constexpr win::UINT WM_WINDOWHELP = win::WM_APP + 0x0313;
