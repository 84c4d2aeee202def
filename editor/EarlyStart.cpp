#include "editor/EarlyStart.h"

#include "host/app/PluginLibrary.h"

#include <dlfcn.h>

namespace editor {
namespace {

void LoadAhead() {
    // Kept loaded for the process, as the session keeps it; a failure is
    // the session's to report when it loads the plug-in itself.
    dlopen(hostapp::PluginLibrary::DefaultPath().c_str(), RTLD_NOW | RTLD_GLOBAL);
    // The font configuration Qt reads at the first text measured, when the
    // platform has one (looked up: the editor has no link to it of its own).
    using Init = int (*)();
    if (auto* init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"))) {
        init();
    }
}

} // namespace

EarlyStart::EarlyStart() : m_thread(LoadAhead) {}

EarlyStart::~EarlyStart() {
    Join();
}

void EarlyStart::Join() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

} // namespace editor
