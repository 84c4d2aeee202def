// The store step that every page editing one section of the method shares:
// a working copy that differs from the method's section goes into a copy
// of the method, the copy goes back to the data object and the page is
// marked modified; an unchanged section changes nothing.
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
