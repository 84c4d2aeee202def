// Run-time classes: every framework object can tell its class, a class
// knows its base, and classes declared creatable can be made from their
// name. A library's classes register themselves when it is loaded, which is
// how a host finds the classes of a plug-in.
#pragma once

#include <string>
#include <vector>

namespace afx {

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
    CObject* (*m_pfnCreateObject)(); // null: not creatable by name

    // A new object of the class, or null when it is not creatable.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;

    // The registered class of that name (compared exactly), or null.
    static const CRuntimeClass* FromName(const std::string& name);
    // A new object of the named class, or null.
    static CObject* CreateObject(const std::string& name);
    static std::vector<const CRuntimeClass*> All();
};

// Adds a class to the process-wide list; used by the macros below.
struct ClassRegistration {
    explicit ClassRegistration(const CRuntimeClass* cls);
    ~ClassRegistration(); // a library that unloads takes its classes along
    const CRuntimeClass* m_class;
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    bool IsKindOf(const CRuntimeClass* cls) const;

    static const CRuntimeClass* GetThisClass();
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

// In the class body: the class knows its run-time class.
#define LUMORA_DECLARE_DYNAMIC(class_name)                                                         \
public:                                                                                            \
    static const ::afx::CRuntimeClass* GetThisClass();                                             \
    const ::afx::CRuntimeClass* GetRuntimeClass() const override;

// In the class body: as above, and the class can be created by name.
#define LUMORA_DECLARE_DYNCREATE(class_name)                                                       \
    LUMORA_DECLARE_DYNAMIC(class_name)                                                             \
    static ::afx::CObject* CreateObject();

#define LUMORA_IMPLEMENT_RUNTIMECLASS(class_name, base_name, factory)                              \
    const ::afx::CRuntimeClass* class_name::GetThisClass() {                                       \
        static const ::afx::CRuntimeClass cls{#class_name, base_name::GetThisClass(), factory};    \
        return &cls;                                                                               \
    }                                                                                              \
    const ::afx::CRuntimeClass* class_name::GetRuntimeClass() const {                              \
        return GetThisClass();                                                                     \
    }                                                                                              \
    static const ::afx::ClassRegistration s_registration_##class_name{class_name::GetThisClass()};

#define LUMORA_IMPLEMENT_DYNAMIC(class_name, base_name)                                            \
    LUMORA_IMPLEMENT_RUNTIMECLASS(class_name, base_name, nullptr)

#define LUMORA_IMPLEMENT_DYNCREATE(class_name, base_name)                                          \
    ::afx::CObject* class_name::CreateObject() {                                                   \
        return new class_name;                                                                     \
    }                                                                                              \
    LUMORA_IMPLEMENT_RUNTIMECLASS(class_name, base_name, &class_name::CreateObject)

// A checked downcast between framework objects: null when the object is
// not of that class.
template <class T> T* DynamicDowncast(CObject* object) {
    return object != nullptr && object->IsKindOf(RUNTIME_CLASS(T)) ? static_cast<T*>(object)
                                                                   : nullptr;
}

} // namespace afx
