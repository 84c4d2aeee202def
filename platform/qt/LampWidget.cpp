/*
 * Draws a lamp from its stored state and passes left clicks to a callback. The setters store a
 * value and ask for a repaint only when it differs, so they can be called often at little cost;
 * paintEvent does all the drawing.
 */
#include "platform/qt/LampWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace qtui {

LampWidget::LampWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void LampWidget::SetLabel(const QString& label) {
    if (label != m_label) {
        m_label = label;
        update();
    }
}

void LampWidget::SetLit(bool lit, const QColor& colour) {
    if (lit != m_lit || colour != m_colour) {
        m_lit = lit;
        m_colour = colour;
        update();
    }
}

void LampWidget::SetBackground(const QColor& colour) {
    if (colour != m_back) {
        m_back = colour;
        update();
    }
}

void LampWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_back);
    // At a height of 20 the light is 14 across and starts 3 from the top. It does not shrink below
    // 6.
    const int diameter = qMax(6, height() - 6);
    const QRectF light(3.5, (height() - diameter) / 2.0, diameter, diameter);
    painter.setPen(QPen(QColor(70, 70, 70), 1.0));
    painter.setBrush(m_lit ? m_colour : QColor(96, 96, 96));
    painter.drawEllipse(light);
    if (m_lit) {
        // A highlight, so a lit lamp reads as a light and not a dot.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 110));
        painter.drawEllipse(QRectF(light.left() + diameter * 0.22, light.top() + diameter * 0.15,
                                   diameter * 0.35, diameter * 0.3));
    }
    painter.setPen(palette().color(QPalette::WindowText));
    // The label starts 6 pixels after the light: at height 20 that is 17 + 6 = 23.
    const QRect text(static_cast<int>(light.right()) + 6, 0,
                     width() - static_cast<int>(light.right()) - 6, height());
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, m_label);
}

void LampWidget::mousePressEvent(QMouseEvent* event) {
    // Calling an empty std::function would throw, so a lamp without a callback ignores clicks.
    if (event->button() == Qt::LeftButton && m_onClick) {
        m_onClick();
    }
}

} // namespace qtui
