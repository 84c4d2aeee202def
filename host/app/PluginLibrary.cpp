#include "host/app/PluginLibrary.h"

#include "platform/methodlib/CLumoraM48Method.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

namespace hostapp {

PluginLibrary::~PluginLibrary() = default;

std::string PluginLibrary::DefaultPath() {
    if (const char* env = std::getenv("LUMORA_PLUGIN"); env != nullptr && *env != '\0') {
        return env;
    }
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const auto dir = ec ? std::filesystem::current_path() : self.parent_path();
    return (dir / "liblumora_m48.so").string();
}

bool PluginLibrary::Load(std::string& error) {
    if (m_handle != nullptr) {
        return true;
    }
    const std::string path = DefaultPath();
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (m_handle == nullptr) {
        const char* reason = dlerror();
        error = "cannot load the instrument plug-in " + path + ": " +
                (reason != nullptr ? reason : "unknown reason");
        return false;
    }
    if (GetDocumentClass() == nullptr) {
        error = path + " is not the instrument plug-in: it has no document class";
        return false;
    }
    return true;
}

PluginLibrary::ClassGetter PluginLibrary::Getter(const char* name) const {
    if (m_handle == nullptr) {
        return nullptr;
    }
    void* symbol = dlsym(m_handle, name);
    return reinterpret_cast<ClassGetter>(symbol);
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
    if (m_handle == nullptr) {
        return;
    }
    using Updater = void (*)(CGenericFrame*);
    if (auto update = reinterpret_cast<Updater>(dlsym(m_handle, "UpdateViewsList"))) {
        update(&frame);
    }
}

bool PluginLibrary::ExpandMethod(const CLumoraM48Method& method, CGradientTable& firstDim,
                                 CGradientTable& secondDim, CEventTable& events,
                                 float& runTime) const {
    if (m_handle == nullptr) {
        return false;
    }
    // The plug-in's ExpandLumoraM48Method (plugin/multidim/ExpansionExport.h).
    using Expander =
        int (*)(const CLumoraM48Method*, CGradientTable*, CGradientTable*, CEventTable*, float*);
    auto expand = reinterpret_cast<Expander>(dlsym(m_handle, "ExpandLumoraM48Method"));
    return expand != nullptr && expand(&method, &firstDim, &secondDim, &events, &runTime) != 0;
}

void* PluginLibrary::Symbol(const char* name) const {
    return m_handle != nullptr ? dlsym(m_handle, name) : nullptr;
}

std::optional<PageTimetable> PluginLibrary::GetPageTimetable(win::HWND page) const {
    // The plug-in's GetLumoraM48PageTimetable (plugin/multidim/PageTimetableExport.h).
    using TableGetter = int (*)(win::HWND, CGradientTable*, int*, int*);
    auto get = reinterpret_cast<TableGetter>(Symbol("GetLumoraM48PageTimetable"));
    PageTimetable table;
    int kind = 0;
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
    CLumoraM48Method method;
    if (get == nullptr || get(page, &method) == 0) {
        return std::nullopt;
    }
    return method;
}

} // namespace hostapp
