// The load and store steps that every page editing one section of the
// method shares. Store: a working copy that differs from the method's
// section goes into a copy of the method, the copy goes back to the data
// object and the page is marked modified; an unchanged section changes
// nothing. Load: the working copy takes the method's section.
#pragma once

#include "plugin/core/CLumoraM48ViewsData.h"

#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"

template <class Section, class Getter, class Setter>
void StoreMethodSection(CGenericPropertyPage& page, CLumoraM48ViewsData& data,
                        const Section& working, Getter get, Setter set) {
    if (!(working != (data.GetMethod()->*get)())) {
        return;
    }
    CLumoraM48Method method = *data.GetMethod();
    (method.*set)(working);
    data.SetMethod(method);
    page.SetModifiedFlag();
}

// The page's whole exchange with the method after the framework's own step:
// loading copies the section and then runs `loaded` (to check the values
// copied and select the list items); storing is StoreMethodSection. A page
// without a data object exchanges nothing.
template <class Section, class Getter, class Setter, class Loaded>
bool ExchangeMethodSection(CGenericPropertyPage& page, bool store, Section& working, Getter get,
                           Setter set, Loaded loaded) {
    auto* data = dynamic_cast<CLumoraM48ViewsData*>(page.GetData());
    if (data == nullptr) {
        return true;
    }
    if (!store) {
        working = (data->GetMethod()->*get)();
        loaded();
        return true;
    }
    StoreMethodSection(page, *data, working, get, set);
    return true;
}
