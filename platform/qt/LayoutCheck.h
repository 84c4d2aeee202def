// Checks of a page's layout as a person sees it. In layout units: every
// shown control lies inside its page (or the panel holding it) and overlaps
// no other, where a group box either holds a control wholly or not at all.
// In pixels, at a scale and font: every caption fits its control. On the
// screen: every control can be brought into view.
#pragma once

#include "platform/qt/LayoutScale.h"
#include "platform/win/Types.h"

#include <string>
#include <vector>

class QFont;

namespace qtui {

class QtBackend;

// One line per problem, naming the controls: "#1002 "Time" leaves the page".
std::vector<std::string> CheckPageLayout(win::HWND page);
std::vector<std::string> CheckCaptionsFit(win::HWND page, const QFont& font,
                                          const LayoutScale& scale);
// Every shown control of a page or dialog on the screen can be reached: it
// lies inside its page, the page in its room (a view's scrolling room, or
// the dialog's window), the room shows at least a few lines, and the
// window holding it lies on its screen's free area.
std::vector<std::string> CheckControlsReachable(const QtBackend& backend, win::HWND page);

} // namespace qtui
