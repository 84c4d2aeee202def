#include "editor/Look.h"

#include "editor/EditorWindow.h"

#include <QApplication>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace editor {
namespace {

// Whether a session bus is there to be asked: named in the environment or
// at its standard place. A desktop's global menu is served on that bus;
// without one, asking for it would only start a bus of our own, where no
// global menu can be.
bool SessionBusNamed() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        address != nullptr && *address != '\0') {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return runtime != nullptr && *runtime != '\0' &&
           std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

} // namespace

void SetUpLook() {
    // Qt took the locale from the environment; numbers never follow it.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(EditorWindow::s_szAppTitle);
    QApplication::setApplicationVersion(LUMORA_VERSION);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The menu bar stays in the window where no desktop menu can take it.
    if (!SessionBusNamed()) {
        QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    }
#endif
}

} // namespace editor
