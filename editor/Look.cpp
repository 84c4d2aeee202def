#include "editor/Look.h"

#include <QApplication>

#include <clocale>

namespace editor {

void SetUpLook() {
    // Qt took the locale from the environment; numbers never follow it.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Lumora M48 Editor");
    QApplication::setApplicationVersion(LUMORA_VERSION);
}

} // namespace editor
