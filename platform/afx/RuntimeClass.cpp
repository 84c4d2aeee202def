/*
 * Keeps the process-wide list of run-time classes and answers questions about names and ancestry.
 * Registration objects add a class on construction and withdraw it on destruction, updating a list
 * in registration order and a name index that must agree with it. Nothing here locks, so callers
 * on several threads must take turns.
 */
#include "platform/afx/RuntimeClass.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace afx {
namespace {
// A local static is built on first use, so registrations that run during static initialization
// find it ready whatever their order.
std::vector<const CRuntimeClass*>& Registry() {
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}

// The first registered class of each name, for lookups by name (made often:
// every object created by its class name).
std::unordered_map<std::string_view, const CRuntimeClass*>& ByName() {
    // The keys view the classes' own name strings, so an entry must go before its class does.
    static std::unordered_map<std::string_view, const CRuntimeClass*> classes;
    return classes;
}
} // namespace

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    // The walk starts at the class itself, so a class counts as derived from itself; a null base
    // gives false.
    for (const CRuntimeClass* cls = this; cls != nullptr; cls = cls->m_pBaseClass) {
        if (cls == base) {
            return true;
        }
    }
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const std::string& name) {
    const auto found = ByName().find(name);
    return found != ByName().end() ? found->second : nullptr;
}

CObject* CRuntimeClass::CreateObject(const std::string& name) {
    const CRuntimeClass* cls = FromName(name);
    return cls != nullptr ? cls->CreateObject() : nullptr;
}

std::vector<const CRuntimeClass*> CRuntimeClass::All() {
    return Registry();
}

ClassRegistration::ClassRegistration(const CRuntimeClass* cls) : m_class(cls) {
    Registry().push_back(cls);
    // emplace leaves an existing entry alone, so the first class of a name stays the one found.
    ByName().emplace(cls->m_lpszClassName, cls);
}

ClassRegistration::~ClassRegistration() {
    std::erase(Registry(), m_class);
    const std::string_view name = m_class->m_lpszClassName;
    if (const auto found = ByName().find(name);
        found != ByName().end() && found->second == m_class) {
        ByName().erase(found);
        // Another class of the same name, registered later, takes its place.
        for (const CRuntimeClass* cls : Registry()) {
            if (name == cls->m_lpszClassName) {
                ByName().emplace(name, cls);
                break;
            }
        }
    }
}

const CRuntimeClass* CObject::GetThisClass() {
    static const CRuntimeClass cls{"CObject", nullptr, nullptr};
    return &cls;
}

const CRuntimeClass* CObject::GetRuntimeClass() const {
    return GetThisClass();
}

bool CObject::IsKindOf(const CRuntimeClass* cls) const {
    return GetRuntimeClass()->IsDerivedFrom(cls);
}

} // namespace afx
