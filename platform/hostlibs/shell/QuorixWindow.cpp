/*
 * Keeps one window handle and tests on every read that its window still exists.
 */
#include "platform/hostlibs/shell/QuorixWindow.h"

#include "platform/win/Window.h"

namespace {

win::HWND& MainWindow() {
    static win::HWND hwnd;
    return hwnd;
}

} // namespace

win::HWND GetQuorixWindow() {
    return win::IsWindow(MainWindow()) ? MainWindow() : win::kNoWindow;
}

void SetQuorixWindow(win::HWND hwnd) {
    MainWindow() = hwnd;
}
