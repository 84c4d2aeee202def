/*
 * Walks from a window up through its parents and fails at the first one lying wholly outside its
 * parent; a window without a parent passes. The shown state is asked once, of the starting window.
 */
#include "platform/simuser/Visibility.h"

#include "platform/win/Window.h"

namespace simuser {

bool IsOutOfView(win::HWND hwnd) {
    const win::HWND parent = win::GetParent(hwnd);
    if (!parent) {
        return false;
    }
    const win::Rect rect = win::GetWindowRect(hwnd);
    // Only the parent's size is used, since its position is relative to a different window.
    const win::Rect area = win::GetWindowRect(parent);
    // The window's rectangle is in its parent's coordinates.
    return rect.right <= 0 || rect.bottom <= 0 || rect.left >= area.Width() ||
           rect.top >= area.Height();
}

bool SeenByPerson(win::HWND hwnd) {
    if (!win::IsWindowVisible(hwnd)) {
        return false;
    }
    for (win::HWND w = hwnd; w; w = win::GetParent(w)) {
        if (IsOutOfView(w)) {
            return false;
        }
    }
    return true;
}

} // namespace simuser
