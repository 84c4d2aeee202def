// What the rest of the plug-in needs of the pump view without depending on
// its class: the window of its second-dimension view, and the rebuild of
// its pages for the editor mode in force. The pump view implements it; the
// main frame's second view is the pump view when it does.
#pragma once

#include "platform/win/Types.h"

namespace afx {
class CView;
class CWinApp;
} // namespace afx

class CPumpViewHooks {
public:
    virtual ~CPumpViewHooks() = default;
    // The second-dimension view's window; the null handle when it has none.
    virtual win::HWND GetSecDimViewWindow() const = 0;
    // Rebuilds the page set for the editor mode the configuration gives now.
    virtual void ConfigurePages() = 0;
};

// The main frame's second view when it is the pump view, else null.
afx::CView* FindPumpView();
CPumpViewHooks* FindPumpViewHooks();
