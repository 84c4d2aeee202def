// Stands in for the second-dimension view's window: it records each
// "Orvanta_LumoraP84_UpdateView" it is sent, as (code, table number) in
// order, and answers 1; onUpdate, when set, then acts on the message as the
// view would.
#pragma once

#include "platform/afx/MessageMap.h"
#include "platform/afx/Wnd.h"

#include <functional>
#include <utility>
#include <vector>

namespace pagetest {

class SecDimViewStandIn final : public afx::CWnd {
public:
    using Calls = std::vector<std::pair<int, int>>;

    SecDimViewStandIn() { CreateEx("Plain", "Lumora P84", 0, {}, nullptr, 0); }

    Calls calls;
    std::function<void(int code, int number)> onUpdate;

protected:
    void DeclareMessageMap(afx::MessageMap& map) override {
        afx::CWnd::DeclareMessageMap(map);
        map.OnRegistered("Orvanta_LumoraP84_UpdateView", [this](win::WPARAM w, win::LPARAM l) {
            calls.emplace_back(static_cast<int>(w), static_cast<int>(l));
            if (onUpdate) {
                onUpdate(static_cast<int>(w), static_cast<int>(l));
            }
            return win::LRESULT{1};
        });
    }
};

} // namespace pagetest
