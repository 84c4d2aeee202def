// What the method data object needs of the view that holds the
// second-dimension view (the pump view): that view's window, so that the
// data object can tell it, when it goes, to drop its reference to the
// method.
#pragma once

#include "platform/win/Types.h"

class CSecDimViewHolder {
public:
    virtual ~CSecDimViewHolder() = default;
    // The second-dimension view's window; the null handle when it has none.
    virtual win::HWND GetSecDimViewWindow() const = 0;
};
