/*
 * Hands the widget's new size to an optional callback after Qt's own resize handling, and tells
 * layouts when the preferred size changes.
 */
#include "editor/FrameHolder.h"

#include <QResizeEvent>

namespace editor {

FrameHolder::FrameHolder(QWidget* parent) : QWidget(parent) {
    setObjectName("lumoraFrameHolder");
}

void FrameHolder::SetPreferredSize(QSize size) {
    m_preferred = size;
    updateGeometry();
}

void FrameHolder::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_resized) {
        m_resized(event->size());
    }
}

} // namespace editor
