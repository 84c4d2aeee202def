/*
 * Works out window sizes in whole pixels.
 */
#include "editor/WindowGeometry.h"

namespace editor {

QSize MinimumFrameArea() {
    return {360, 200};
}

QSize StartSize(QSize wanted, const QRect& available, QSize least) {
    if (available.isEmpty()) {
        return wanted.expandedTo(least);
    }
    const QSize room(available.width() * 9 / 10, available.height() * 9 / 10);
    // The order matters: `least` is applied last and so wins over a small screen.
    return wanted.boundedTo(room).expandedTo(least);
}

} // namespace editor
