#include "platform/afx/RuntimeClass.h"

#include <algorithm>
#include <cstring>

namespace afx {
namespace {
std::vector<const CRuntimeClass*>& Registry() {
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}
} // namespace

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* cls = this; cls != nullptr; cls = cls->m_pBaseClass) {
        if (cls == base) {
            return true;
        }
    }
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const std::string& name) {
    for (const CRuntimeClass* cls : Registry()) {
        if (name == cls->m_lpszClassName) {
            return cls;
        }
    }
    return nullptr;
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
}

ClassRegistration::~ClassRegistration() {
    std::erase(Registry(), m_class);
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
