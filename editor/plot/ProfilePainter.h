// Draws gradient profiles with QPainter into any paint device (a widget, an
// image, an SVG file): per pane a percent scale on the left and a flow scale
// on the right, one colour per channel with a legend, the time axis below
// and, for an expanded run, a strip with the valves' positions and a faint
// line at every transfer.
//
// Each series is drawn as one polyline, so an SVG holds one polyline per
// series in its channel's colour (beside the lines of the legend and grid).
#pragma once

#include "editor/plot/model/GradientProfile.h"

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

namespace plot {

// The least size of a plot beside a page at which its texts read in full.
inline constexpr int kMinimumPlotWidth = 360;
inline constexpr int kMinimumPlotHeight = 280;
// The height of one row of a pane's legend.
inline constexpr double kLegendHeight = 24.0;

// One text of a pane's legend: the pane's title (series -1) or a series'
// label, whose swatch lies just left of it. The rectangle is the text's own
// extent, measured with the painter's font metrics.
struct LegendEntry {
    QString text;
    QRectF textRect;
    int series = -1;
};
struct LegendLayout {
    std::vector<LegendEntry> entries;
    int rows = 1;
};
// A pane's legend in a row of this width (from 0): title and full labels
// in one row when they fit, else the labels without what follows their
// names ("%A (Water)" is "%A"), in one row or, where that is too narrow,
// over as many rows as they need below the title. Texts are never cut.
LegendLayout LayOutLegend(const QPainter& painter, double width, const Pane& pane);

// The channel's colour; the flow is dark grey and drawn dashed.
QColor ChannelColour(Channel channel);

// The size at which a profile reads well on a page, in pixels: 1200 wide,
// the height following its panes and valve strip; profiles stacked one
// below the other for several.
QSize PageSize(const Profile& profile);
QSize PageSize(const std::vector<Profile>& profiles);

// Paints the profile into the rectangle (a white background first).
void PaintProfile(QPainter& painter, const QRectF& area, const Profile& profile);
// The least height at this width at which every text of the profile (or of
// the profiles one under the other) shows whole, with the painter's font.
double LeastHeight(QPainter& painter, double width, const Profile& profile);
double LeastHeight(QPainter& painter, double width, const std::vector<Profile>& profiles);
// Paints the profiles one below the other, each getting a share of the
// rectangle's height in proportion to its page size.
void PaintProfiles(QPainter& painter, const QRectF& area, const std::vector<Profile>& profiles);

} // namespace plot
