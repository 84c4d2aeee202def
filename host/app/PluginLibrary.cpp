/*
 * Loads the plug-in's shared library and wraps its exported functions in typed calls. Load has to
 * come first; after that each call looks its function up by name through Symbol, casts it to the
 * expected signature and calls it. A library that is not loaded and an export that is absent both
 * show up as a null pointer, which each wrapper turns into null, false, nullopt, a failure or no
 * action. The plug-in's int results are translated to C++ types here, so callers never see the raw
 * codes.
 */
#include "host/app/PluginLibrary.h"

#include "platform/methodlib/CLumoraM48Method.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

namespace hostapp {

// There is no dlclose: function and class pointers obtained from the library may still be in use,
// and unloading would leave them dangling.
PluginLibrary::~PluginLibrary() = default;

std::string PluginLibrary::DefaultPath() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("LUMORA_PLUGIN"); env != nullptr && *env != '\0') {
        return env;
    }
    std::error_code ec;
    // On Linux this link names the running executable, so a program at /opt/host/app looks for
    // /opt/host/liblumora_m48.so. If the link cannot be read, the current directory is used.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const auto dir = ec ? std::filesystem::current_path() : self.parent_path();
    return (dir / "liblumora_m48.so").string();
}

base::Status PluginLibrary::Load() {
    if (m_handle != nullptr) {
        return {};
    }
    const std::string path = DefaultPath();
    // RTLD_NOW resolves the library's undefined functions here, so a missing one fails the load
    // and not a later call. RTLD_GLOBAL offers its symbols to libraries loaded afterwards.
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (m_handle == nullptr) {
        const char* reason = dlerror();
        return base::Status::Failure("cannot load the instrument plug-in " + path + ": " +
                                     (reason != nullptr ? reason : "unknown reason"));
    }
    if (GetDocumentClass() == nullptr) {
        return base::Status::Failure(path +
                                     " is not the instrument plug-in: it has no document class");
    }
    return {};
}

void* PluginLibrary::Symbol(const char* name) const {
    return m_handle != nullptr ? dlsym(m_handle, name) : nullptr;
}

PluginLibrary::ClassGetter PluginLibrary::Getter(const char* name) const {
    // Nothing checks the cast: the signature must match the plug-in's export exactly, here and in
    // the other wrappers.
    return reinterpret_cast<ClassGetter>(Symbol(name));
}

const afx::CRuntimeClass* PluginLibrary::GetDocumentClass() const {
    ClassGetter getter = Getter("GetLumoraM41ViewsDocumentClass");
    return getter != nullptr ? getter() : nullptr;
}

const afx::CRuntimeClass* PluginLibrary::GetPumpViewClass() const {
    ClassGetter getter = Getter("GetLumoraM48PumpViewClass");
    return getter != nullptr ? getter() : nullptr;
}

void PluginLibrary::UpdateViewsList(CGenericFrame& frame) const {
    using Updater = void (*)(CGenericFrame*);
    if (auto update = reinterpret_cast<Updater>(Symbol("UpdateViewsList"))) {
        update(&frame);
    }
}

// The plug-in's method exports (plugin/core/MethodExports.h).
CLumoraM48Method* PluginLibrary::DocumentMethod(CGenericDoc& document) const {
    using MethodOf = CLumoraM48Method* (*)(CGenericDoc*);
    auto get = reinterpret_cast<MethodOf>(Symbol("GetLumoraM48DocumentMethod"));
    return get != nullptr ? get(&document) : nullptr;
}

bool PluginLibrary::NewDocumentOfType(CGenericDoc& document, int choice) const {
    using Maker = int (*)(CGenericDoc*, int);
    auto make = reinterpret_cast<Maker>(Symbol("NewLumoraM48DocumentOfType"));
    return make != nullptr && make(&document, choice) != 0;
}

base::Result<std::optional<int>> PluginLibrary::AskMethodType(int proposed) const {
    using Prompt = int (*)(int);
    auto ask = reinterpret_cast<Prompt>(Symbol("AskLumoraM48MethodType"));
    if (ask == nullptr) {
        return base::Status::Failure("the plug-in has no method-type prompt");
    }
    const int choice = ask(proposed);
    // A negative answer means cancelled and becomes a success holding nullopt, distinct from the
    // failure above; 2 comes back as 2, the step method.
    return choice < 0 ? std::optional<int>() : std::optional<int>(choice);
}

bool PluginLibrary::ExpandMethod(const CLumoraM48Method& method, CGradientTable& firstDim,
                                 CGradientTable& secondDim, CEventTable& events,
                                 float& runTime) const {
    // The plug-in's ExpandLumoraM48Method (plugin/multidim/ExpansionExport.h).
    using Expander =
        int (*)(const CLumoraM48Method*, CGradientTable*, CGradientTable*, CEventTable*, float*);
    auto expand = reinterpret_cast<Expander>(Symbol("ExpandLumoraM48Method"));
    return expand != nullptr && expand(&method, &firstDim, &secondDim, &events, &runTime) != 0;
}

std::optional<PageTimetable> PluginLibrary::GetPageTimetable(win::HWND page) const {
    // The plug-in's GetLumoraM48PageTimetable (plugin/multidim/PageTimetableExport.h).
    using TableGetter = int (*)(win::HWND, CGradientTable*, int*, int*);
    auto get = reinterpret_cast<TableGetter>(Symbol("GetLumoraM48PageTimetable"));
    PageTimetable table;
    int kind = 0;
    // The kind is range-checked before it is cast to the enum: 1 to 4 pass, while 5, or the
    // initial 0 left untouched, gives nullopt. The getter is tested for null first, and the order
    // of the conditions relies on that.
    if (get == nullptr || get(page, &table.rows, &kind, &table.tableNumber) == 0 ||
        kind < static_cast<int>(PageTableKind::Gradient) ||
        kind > static_cast<int>(PageTableKind::SecondDimension)) {
        return std::nullopt;
    }
    table.kind = static_cast<PageTableKind>(kind);
    return table;
}

std::optional<CLumoraM48Method> PluginLibrary::GetWorkingMethod(win::HWND page) const {
    // The plug-in's GetLumoraM48WorkingMethod (plugin/multidim/PageTimetableExport.h).
    using MethodGetter = int (*)(win::HWND, CLumoraM48Method*);
    auto get = reinterpret_cast<MethodGetter>(Symbol("GetLumoraM48WorkingMethod"));
    // The plug-in fills this local object, so the caller gets a method of its own and not a
    // pointer into the page.
    CLumoraM48Method method;
    if (get == nullptr || get(page, &method) == 0) {
        return std::nullopt;
    }
    return method;
}

} // namespace hostapp
