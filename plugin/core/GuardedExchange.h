// An exchange of some fields of a page (CWnd::ExchangeData) that marks
// itself as running, so that the focus moves of its own failing checks
// start none of the page's focus handlers (they look at the flag and do
// nothing while it is set).
#pragma once

#include "plugin/core/ScopedFlag.h"

#include "platform/afx/Wnd.h"

#include <functional>

// False when the page has no window or a check failed (its message shown,
// the focus on the field).
inline bool GuardedExchange(afx::CWnd& page, bool& exchanging, bool store,
                            const std::function<void(afx::CDataExchange*)>& exchange) {
    if (!page.HasWindow()) {
        return false;
    }
    const ScopedFlag scope(exchanging);
    return page.ExchangeData(store, exchange);
}
