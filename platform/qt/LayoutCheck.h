// Checks of a page's layout as a person sees it. In layout units: every
// shown control lies inside its page (or the panel holding it) and overlaps
// no other, where a group box either holds a control wholly or not at all.
// In pixels, at a scale and font: every caption fits its control.
#pragma once

#include "platform/qt/LayoutScale.h"
#include "platform/win/Types.h"

#include <string>
#include <vector>

class QFont;

namespace qtui {

// One line per problem, naming the controls: "#1002 "Time" leaves the page".
std::vector<std::string> CheckPageLayout(win::HWND page);
std::vector<std::string> CheckCaptionsFit(win::HWND page, const QFont& font,
                                          const LayoutScale& scale);

} // namespace qtui
