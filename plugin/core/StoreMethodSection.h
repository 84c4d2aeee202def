// The load and store steps that every page editing the method shares.
//
// A page reaches its section through two accessors: `get` reads the
// section from the method (a const member function of CLumoraM48Method,
// or any callable taking the method), `put` writes a working copy into a
// copy of the method (a setter, or any callable taking the method and the
// section). A `put` may answer whether the method took the value; false
// refuses, and a refused store changes nothing.
#pragma once

#include "plugin/core/CLumoraM48ViewsData.h"

#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace methodsection {

// Runs an accessor that answers nothing (it cannot refuse) or whether it
// took the value.
template <class Accessor, class... Args> bool Accepts(Accessor&& accessor, Args&&... args) {
    if constexpr (std::is_void_v<std::invoke_result_t<Accessor, Args...>>) {
        std::invoke(std::forward<Accessor>(accessor), std::forward<Args>(args)...);
        return true;
    } else {
        return static_cast<bool>(
            std::invoke(std::forward<Accessor>(accessor), std::forward<Args>(args)...));
    }
}

// Nothing to do after a load.
struct NothingMore {
    void operator()() const {}
};

// The page edits every field of its section: nothing of the method's
// section goes into the working copy before a store compares them.
struct EditsWholeSection {
    void operator()(const auto&, const auto&) const {}
};

} // namespace methodsection

// The write step of every store: `change` edits a copy of the method, the
// copy goes back to the data object and the page is marked modified. A
// change that answers false was refused: the method and the page's flag
// stay as they were and the answer is false.
template <class Change>
bool ChangeMethod(CGenericPropertyPage& page, CLumoraM48ViewsData& data, Change&& change) {
    CLumoraM48Method method = *data.GetMethod();
    if (!methodsection::Accepts(std::forward<Change>(change), method)) {
        return false;
    }
    data.SetMethod(method);
    page.SetModifiedFlag();
    return true;
}

// Store: a working copy that differs from the method's section goes into a
// copy of the method (ChangeMethod); an unchanged section changes nothing.
// False only when `put` refused the working copy.
template <class Section, class Get, class Put>
bool StoreMethodSection(CGenericPropertyPage& page, CLumoraM48ViewsData& data,
                        const Section& working, Get get, Put put) {
    if (!(working != std::invoke(get, std::as_const(*data.GetMethod())))) {
        return true;
    }
    return ChangeMethod(page, data, [&](CLumoraM48Method& method) {
        return methodsection::Accepts(put, method, working);
    });
}

// The page's whole exchange with the method after the framework's own step.
// Loading copies the section into the working copy and then runs `loaded`
// (with the method, when it takes it), to check the values copied and show
// them in the lists. Storing first lets `adopt` (working copy, method's
// section) give the working copy the fields of the section that another
// part of the editor owns, so that only the page's own fields are compared
// and written, and then is StoreMethodSection. A page without a data object
// exchanges nothing.
template <class Section, class Get, class Put, class Loaded = methodsection::NothingMore,
          class Adopt = methodsection::EditsWholeSection>
[[nodiscard]] bool ExchangeMethodSection(CGenericPropertyPage& page, bool store, Section& working,
                                         Get get, Put put, Loaded loaded = {}, Adopt adopt = {}) {
    auto* data = dynamic_cast<CLumoraM48ViewsData*>(page.GetData());
    if (data == nullptr) {
        return true;
    }
    const CLumoraM48Method& method = *data->GetMethod();
    if (!store) {
        working = std::invoke(get, method);
        if constexpr (std::is_invocable_v<Loaded&, const CLumoraM48Method&>) {
            loaded(method);
        } else {
            loaded();
        }
        return true;
    }
    adopt(working, std::invoke(get, method));
    return StoreMethodSection(page, *data, working, get, put);
}
