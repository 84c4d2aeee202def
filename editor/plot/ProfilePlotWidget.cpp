/*
 * Holds its own copy of the last profiles given and paints from that copy, so a repaint never asks
 * the source; only TableChanged does.
 */
#include "editor/plot/ProfilePlotWidget.h"

#include "editor/plot/ProfilePainter.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace plot {

ProfilePlotWidget::ProfilePlotWidget(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background, so paintEvent has to fill the whole rectangle, even with
    // no profiles.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProfilePlotWidget::SetSource(Source source) {
    m_Source = std::move(source);
    TableChanged();
}

void ProfilePlotWidget::TableChanged() {
    if (m_Source) {
        m_Profiles = m_Source();
    }
    update();
}

void ProfilePlotWidget::SetProfiles(std::vector<Profile> profiles) {
    m_Profiles = std::move(profiles);
    update();
}

QSize ProfilePlotWidget::sizeHint() const {
    // A page 1200 wide gives a hint 600 wide.
    const QSize page = PageSize(m_Profiles);
    return {page.width() / 2, page.height() * 3 / 4};
}

QSize ProfilePlotWidget::minimumSizeHint() const {
    return {320, 200};
}

void ProfilePlotWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_Profiles.empty()) {
        PaintProfiles(painter, QRectF(rect()), m_Profiles);
    }
}

} // namespace plot
