#include "platform/qt/LayoutScale.h"

#include <QFontMetrics>
#include <QRect>

#include <cmath>

namespace qtui {

LayoutScale LayoutScale::ForFont(const QFont& font) {
    // The font's base width is the mean advance of the 52 letters, rounded
    // half up, as dialog units have always been measured.
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int baseWidth = (letters / 26 + 1) / 2;
    return {baseWidth / 4.0, metrics.height() / 8.0};
}

int LayoutScale::ToPixelsX(int units) const {
    return static_cast<int>(std::lround(units * m_x));
}

int LayoutScale::ToPixelsY(int units) const {
    return static_cast<int>(std::lround(units * m_y));
}

QRect LayoutScale::ToPixels(const win::Rect& rect) const {
    const int left = ToPixelsX(rect.left);
    const int top = ToPixelsY(rect.top);
    return {left, top, ToPixelsX(rect.right) - left, ToPixelsY(rect.bottom) - top};
}

} // namespace qtui
