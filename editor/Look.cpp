#include "editor/Look.h"

#include "editor/EditorWindow.h"

#include <QApplication>

#include <clocale>

namespace editor {

void SetUpLook() {
    // Qt took the locale from the environment; numbers never follow it.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(EditorWindow::s_szAppTitle);
    QApplication::setApplicationVersion(LUMORA_VERSION);
}

} // namespace editor
