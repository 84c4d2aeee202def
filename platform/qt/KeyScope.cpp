/*
 * Climbs the parent chain, starting with the given window itself, to pick the dialog that owns its
 * keys.
 */
#include "platform/qt/KeyScope.h"

#include "platform/win/Styles.h"
#include "platform/win/Window.h"

namespace qtui {

win::HWND KeyScopeOf(win::HWND from) {
    win::HWND panel;
    for (win::HWND w = from; w; w = win::GetParent(w)) {
        if (win::GetClassName(w) == win::kDialogClass) {
            if (!win::HasStyle(w, win::DS_CHILD_PANEL)) {
                return w;
            }
            // Overwritten by each panel further out.
            panel = w;
        }
    }
    return panel;
}

} // namespace qtui
