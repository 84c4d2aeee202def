#include "editor/plot/ProfilePlotWidget.h"

#include "editor/plot/ProfilePainter.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace plot {

ProfilePlotWidget::ProfilePlotWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ProfilePlotWidget::SetSource(Source source) {
    m_Source = std::move(source);
    TableChanged();
}

void ProfilePlotWidget::TableChanged() {
    m_bStale = static_cast<bool>(m_Source);
    update();
}

void ProfilePlotWidget::SetProfiles(std::vector<Profile> profiles) {
    m_Profiles = std::move(profiles);
    m_bStale = false;
    update();
}

const std::vector<Profile>& ProfilePlotWidget::GetProfiles() const {
    if (m_bStale) {
        m_bStale = false;
        m_Profiles = m_Source();
    }
    return m_Profiles;
}

QSize ProfilePlotWidget::sizeHint() const {
    // Half the page's width, and the height in its proportion.
    const QSize page = PageSize(GetProfiles());
    const QSize least = minimumSizeHint();
    return {std::max(page.width() / 2, least.width()), std::max(page.height() / 2, least.height())};
}

QSize ProfilePlotWidget::minimumSizeHint() const {
    // As tall as the profiles need at the width the plot has (or its least
    // width): their legends and notes wrap to more rows when it is narrow.
    const int width = std::max(this->width(), kMinimumPlotWidth);
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    painter.setFont(font());
    const double needed = LeastHeight(painter, width, GetProfiles());
    return {kMinimumPlotWidth, std::max(kMinimumPlotHeight, static_cast<int>(std::ceil(needed)))};
}

void ProfilePlotWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (const std::vector<Profile>& profiles = GetProfiles(); !profiles.empty()) {
        PaintProfiles(painter, QRectF(rect()), profiles);
    }
}

} // namespace plot
