// Layout units to pixels. Dialog templates place controls in dialog units:
// a quarter of the font's mean letter width across, an eighth of its height
// down. The scale follows the application font, so pages keep their
// proportions at any font size.
#pragma once

#include "platform/win/Types.h"

class QFont;
class QRect;

namespace qtui {

class LayoutScale {
public:
    // The closed box of a drop-down list, in layout units: its template
    // rectangle also holds the list that drops down.
    static constexpr int s_nComboBoxHeight = 12;

    LayoutScale() = default;
    LayoutScale(double x, double y) : m_x(x), m_y(y) {}
    static LayoutScale ForFont(const QFont& font);

    double X() const { return m_x; }
    double Y() const { return m_y; }
    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(const win::Rect& rect) const;

private:
    double m_x = 1.75;
    double m_y = 1.75;
};

} // namespace qtui
