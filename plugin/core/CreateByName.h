// Objects of a higher subsystem made by their run-time class name. A lower
// subsystem (the pump view, the data object) uses a few classes of higher
// ones (the second-dimension view and pages, the expansion, the synopsis)
// only through interfaces declared in core; it makes them by name, as the
// host makes the plug-in's document and views, and so depends on none of
// their headers. The whole plug-in is one library: the classes are always
// there once it is loaded.
#pragma once

#include "platform/afx/RuntimeClass.h"

#include <memory>

// A new object of the named class when that class exists and has the
// interface; null otherwise.
template <class Interface> std::unique_ptr<Interface> CreateByName(const char* className) {
    afx::CObject* object = afx::CRuntimeClass::CreateObject(className);
    auto* typed = dynamic_cast<Interface*>(object);
    if (typed == nullptr) {
        delete object;
    }
    return std::unique_ptr<Interface>(typed);
}
