/*
 * Lays out and paints profiles from top to bottom: title, then legend and plot per pane, an
 * optional valve strip and the time axis. PaintProfiles divides a rectangle among the profiles and
 * PaintProfile divides each share among its rows, giving the panes what the text rows leave. Those
 * text rows are measured by LayOutRows, which LeastHeight uses too, so the space reserved and the
 * space painted agree as long as both get the same width and a painter on the same device. Within
 * a pane, a Scale maps time and value to pixels, and all panes of a profile share its time range
 * and time step.
 */
#include "editor/plot/ProfilePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace plot {
namespace {

// With both margins of 78 taken off, a page of 1200 leaves a plot 1044 wide.
constexpr int kPageWidth = 1200;
constexpr double kTitleHeight = 34.0;
constexpr double kPaneHeight = 250.0;
constexpr double kPaneGap = 16.0;
constexpr double kValveRowHeight = 18.0;
// The room NaturalHeight allows for the note; LayOutRows replaces it by the measured height when
// the note wraps to more.
constexpr double kValveNoteHeight = 20.0;
constexpr double kAxisHeight = 46.0;
constexpr double kLeftMargin = 78.0;
constexpr double kRightMargin = 78.0;

const QColor kInk(40, 40, 40);
const QColor kGrid(225, 225, 225);
const QColor kFrame(150, 150, 150);

bool HasValveStrip(const Profile& profile) {
    return !profile.marks.empty();
}

double ValveStripHeight(const Profile& profile) {
    return HasValveStrip(profile) ? 8.0 + 2 * kValveRowHeight + kValveNoteHeight : 0.0;
}

// The height with one legend row per pane and the note at its standard height. One pane without
// marks takes 34 + 24 + 250 + 46 = 354; valve marks add 8 + 36 + 20 = 64, giving 418. A profile
// without panes is counted as having one, so the gap term never goes negative.
double NaturalHeight(const Profile& profile) {
    const double panes = static_cast<double>(std::max<std::size_t>(profile.panes.size(), 1));
    return kTitleHeight + panes * (kLegendHeight + kPaneHeight) + (panes - 1) * kPaneGap +
           ValveStripHeight(profile) + kAxisHeight;
}

// A round step (1, 2 or 5 times a power of ten) giving about count steps
// over range.
double NiceStep(double range, int count) {
    // Written as a negation so that NaN is caught as well as zero and negative ranges, none of
    // which has a usable logarithm.
    if (!(range > 0.0)) {
        return 1.0;
    }
    const double raw = range / count;
    // The power of ten at or below the raw step. A range of 60 in 10 steps gives raw 6 and power
    // 1; 5 is too small, so the step becomes 10.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        // The small tolerance keeps rounding noise from pushing an exact fit to the next larger
        // factor.
        if (raw <= factor * power * 1.0000001) {
            return factor * power;
        }
    }
    return 10.0 * power;
}

// A number for a scale: as many decimals as the step needs, never by the
// locale.
QString ScaleText(double value, double step) {
    int decimals = 0;
    // Adds decimals until the scaled step is whole, up to four. A step of 0.25 gives 2.5 and then
    // 25, so its labels get two decimals.
    while (decimals < 4 && std::fabs(step * std::pow(10.0, decimals) -
                                     std::round(step * std::pow(10.0, decimals))) > 1e-6) {
        ++decimals;
    }
    // Repeated addition of steps can leave a tiny remainder instead of zero, which could print as
    // "-0".
    if (std::fabs(value) < step * 1e-6) {
        value = 0.0;
    }
    return QString::number(value, 'f', decimals);
}

// The top of the flow scale: five divisions, so that its ticks meet the
// percent grid (every 20 %).
double FlowScaleTop(const Profile& profile, const Pane& pane) {
    // Only points inside the profile's time range count, so a flow that is not shown cannot
    // stretch the scale.
    double top = 0.0;
    for (const Series& series : pane.series) {
        if (series.channel != Channel::Flow) {
            continue;
        }
        for (const Point& point : series.points) {
            if (point.time >= profile.start && point.time <= profile.end) {
                top = std::max(top, point.value);
            }
        }
    }
    // The highest flow stays below the top, clear of a composition at 100 %.
    return top > 0.0 ? NiceStep(top * 1.25, 5) * 5.0 : 1.0;
}

// Maps time and value to pixels inside one plot rectangle. The end must differ from the start and
// the top must not be zero, since both are divisors; PaintProfile and FlowScaleTop see to that.
struct Scale {
    QRectF plot;
    double start = 0.0;
    double end = 1.0;
    double top = 100.0;
    double X(double time) const {
        return plot.left() + (time - start) / (end - start) * plot.width();
    }
    // A line at 0 or at the top stays clear of the frame.
    static constexpr double s_fInset = 6.0;
    // Pixel y grows downwards, so values are taken off the bottom edge. In a plot 250 high the
    // values share 238 pixels: 0 lies 6 above the bottom, 50 of 100 exactly in the middle.
    double Y(double value) const {
        return plot.bottom() - s_fInset - value / top * (plot.height() - 2.0 * s_fInset);
    }
};

// Sizes are in pixels, not points, so that the text keeps its proportion to the pixel constants of
// the layout whatever the device's resolution. Measuring and drawing must ask for the same size
// and weight.
QFont Font(const QPainter& painter, double pixels, bool bold = false) {
    QFont font = painter.font();
    font.setFamily(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(pixels));
    font.setBold(bold);
    return font;
}

QPen SeriesPen(Channel channel) {
    QPen pen(ChannelColour(channel), channel == Channel::Flow ? 1.8 : 2.2);
    // Mitred joins and flat caps keep the corners of stepped gradients sharp and the line ends at
    // their exact times.
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    if (channel == Channel::Flow) {
        pen.setStyle(Qt::DashLine);
    }
    return pen;
}

// A label without what follows its name: "%A (Water)" is "%A".
QString ShortLabel(const std::string& label) {
    const std::size_t cut = label.find(" (");
    return QString::fromStdString(cut == std::string::npos ? label : label.substr(0, cut));
}

QFontMetricsF Metrics(const QPainter& painter, const QFont& font) {
    // The painter's device decides the glyphs' advances (hinting, pixel
    // ratio): text is measured as it will be drawn.
    return painter.device() != nullptr ? QFontMetricsF(font, painter.device())
                                       : QFontMetricsF(font);
}

constexpr double kSwatch = 26.0;
constexpr double kSwatchGap = 6.0;
constexpr double kItemGap = 22.0;

// One row of a legend: every entry in full, or nothing when they do not fit.
bool PlaceInOneRow(const QFontMetricsF& plain, const QFontMetricsF& bold, double width,
                   const QString& title, const QStringList& labels, LegendLayout& layout) {
    double x = 0.0;
    std::vector<LegendEntry> entries;
    if (!title.isEmpty()) {
        const double w = bold.horizontalAdvance(title);
        entries.push_back({title, QRectF(x, 0.0, w, kLegendHeight), -1});
        x += w + kItemGap;
    }
    for (int i = 0; i < labels.size(); ++i) {
        const double w = plain.horizontalAdvance(labels[i]);
        entries.push_back({labels[i], QRectF(x + kSwatch + kSwatchGap, 0.0, w, kLegendHeight), i});
        x += kSwatch + kSwatchGap + w + kItemGap;
    }
    // The last item also added a gap behind itself, which needs no room in the row.
    if (x - kItemGap > width) {
        return false;
    }
    layout.entries = std::move(entries);
    layout.rows = 1;
    return true;
}

} // namespace

LegendLayout LayOutLegend(const QPainter& painter, double width, const Pane& pane) {
    const QFontMetricsF plain = Metrics(painter, Font(painter, 12));
    const QFontMetricsF bold = Metrics(painter, Font(painter, 12, true));
    QStringList full;
    QStringList shortened;
    for (const Series& series : pane.series) {
        full << QString::fromStdString(series.label);
        shortened << ShortLabel(series.label);
    }
    const QString title = QString::fromStdString(pane.title);
    LegendLayout layout;
    // Tries the variants from the fullest to the shortest and stops at the first that fits:
    // everything in full, then short labels, then a short title as well.
    if (PlaceInOneRow(plain, bold, width, title, full, layout) ||
        PlaceInOneRow(plain, bold, width, title, shortened, layout) ||
        PlaceInOneRow(plain, bold, width, ShortLabel(pane.title), shortened, layout)) {
        return layout;
    }
    // The short texts over as many rows as they need, the title (without
    // what follows its name when it is too wide) on a row of its own.
    layout.rows = 0;
    double x = 0.0;
    if (!title.isEmpty()) {
        const QString shown =
            bold.horizontalAdvance(title) <= width ? title : ShortLabel(pane.title);
        layout.entries.push_back(
            {shown, QRectF(0.0, 0.0, bold.horizontalAdvance(shown), kLegendHeight), -1});
        layout.rows = 1;
        x = width; // the labels start on the next row
    }
    for (int i = 0; i < shortened.size(); ++i) {
        const double w = plain.horizontalAdvance(shortened[i]);
        const double needed = kSwatch + kSwatchGap + w;
        // The test for x above zero lets a label wider than the whole row stay at the start of a
        // row; without it, such a label would open an empty row first.
        if (layout.rows == 0 || (x > 0.0 && x + needed > width)) {
            ++layout.rows;
            x = 0.0;
        }
        // Rows are counted from 1, so a label on the second row starts at y = 24.
        const double top = (layout.rows - 1) * kLegendHeight;
        layout.entries.push_back(
            {shortened[i], QRectF(x + kSwatch + kSwatchGap, top, w, kLegendHeight), i});
        x += needed + kItemGap;
    }
    layout.rows = std::max(layout.rows, 1);
    return layout;
}

namespace {

// The pane's legend as laid out, from the row's top left.
void DrawLegend(QPainter& painter, const QPointF& origin, const LegendLayout& layout,
                const Pane& pane) {
    const QFont plain = Font(painter, 12);
    const QFont bold = Font(painter, 12, true);
    for (const LegendEntry& entry : layout.entries) {
        // The layout's rectangles start at 0, 0; the origin moves them to the pane's place on the
        // page.
        const QRectF text = entry.textRect.translated(origin);
        if (entry.series < 0) {
            painter.setFont(bold);
            painter.setPen(kInk);
        } else {
            const double middle = text.center().y();
            painter.setPen(SeriesPen(pane.series[static_cast<std::size_t>(entry.series)].channel));
            painter.drawLine(QPointF(text.left() - kSwatchGap - kSwatch, middle),
                             QPointF(text.left() - kSwatchGap, middle));
            painter.setFont(plain);
            painter.setPen(kInk);
        }
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, entry.text);
    }
}

// The valve strip's note, wrapped to the strip's width.
const QString& ValveNote() {
    static const QString note = QStringLiteral(
        "Valve 1: column switching (Aux Valve 1), Valve 2: salt divert (Aux Valve 2); filled "
        "while in Position 2, dotted lines mark the transfers");
    return note;
}

// The height the note needs when wrapped to this width. The font must be the one DrawValveStrip
// uses, or the room reserved by LayOutRows would not match the text drawn. The result never falls
// below the standard height that NaturalHeight counts.
double ValveNoteHeight(const QPainter& painter, double width) {
    const QFontMetricsF metrics = Metrics(painter, Font(painter, 11));
    // The huge height leaves the wrapping unlimited, so the result depends on the width alone.
    const QRectF needed = metrics.boundingRect(QRectF(0.0, 0.0, std::max(width, 1.0), 1e6),
                                               Qt::AlignLeft | Qt::TextWordWrap, ValveNote());
    return std::max(kValveNoteHeight, std::ceil(needed.height()) + 4.0);
}

void DrawGrid(QPainter& painter, const Scale& scale, double timeStep, double flowTop,
              bool hasFlow) {
    painter.setPen(QPen(kGrid, 1.0));
    // Starts at the first multiple of the step inside the range: from 3 with a step of 5, the
    // first line is at 5. The small allowance keeps the last line when the sums end just above the
    // range.
    for (double t = std::ceil(scale.start / timeStep) * timeStep; t <= scale.end + 1e-9;
         t += timeStep) {
        painter.drawLine(QPointF(scale.X(t), scale.plot.top()),
                         QPointF(scale.X(t), scale.plot.bottom()));
    }
    painter.setFont(Font(painter, 11));
    // A label every 20 %, or every 50 % or only at 0 and 100 % where the
    // pane is too low for their height.
    const double labelHeight = Metrics(painter, painter.font()).height();
    // 1 labels every grid line, 0 labels the ends and 50, 5 labels only the ends. With text 14
    // high, a pane of 250 has 50 per division and gets every label; a pane of 40 has only 8, but
    // 20 per half, so it gets 0, 50 and 100.
    const int every = scale.plot.height() / 5.0 >= labelHeight   ? 1
                      : scale.plot.height() / 2.0 >= labelHeight ? 0
                                                                 : 5;
    for (int i = 0; i <= 5; ++i) {
        const double percent = 20.0 * i;
        const double y = scale.Y(percent);
        painter.setPen(QPen(kGrid, 1.0));
        painter.drawLine(QPointF(scale.plot.left(), y), QPointF(scale.plot.right(), y));
        const bool labelled = every == 1 || i == 0 || i == 5;
        if (labelled) {
            painter.setPen(kInk);
            painter.drawText(QRectF(scale.plot.left() - 48.0, y - 8.0, 42.0, 16.0),
                             Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                             QString::number(percent, 'f', 0));
            if (hasFlow) {
                // Flow labels share the percent lines because both scales divide their top into
                // the same five parts: with a top of 1.25, the 40 % line reads 0.50.
                const double flow = flowTop / 5.0 * i;
                painter.drawText(QRectF(scale.plot.right() + 6.0, y - 8.0, 48.0, 16.0),
                                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                                 ScaleText(flow, flowTop / 5.0));
            }
        }
    }
    // There is no grid line at 50, as they run at 40 and 60, so this label is placed on its own.
    // The flow beside it passes a tenth of the top as its step to get enough decimals: half of
    // 1.25 prints as 0.625.
    if (every == 0) {
        painter.setPen(kInk);
        const double y = scale.Y(50.0);
        painter.drawText(QRectF(scale.plot.left() - 48.0, y - 8.0, 42.0, 16.0),
                         Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                         QStringLiteral("50"));
        if (hasFlow) {
            painter.drawText(QRectF(scale.plot.right() + 6.0, y - 8.0, 48.0, 16.0),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                             ScaleText(flowTop / 2.0, flowTop / 10.0));
        }
    }
    // The scales' names, turned along the axes; a pane too low for a name
    // shows its unit alone.
    painter.save();
    painter.setFont(Font(painter, 12));
    const QFontMetricsF names = Metrics(painter, painter.font());
    auto fitting = [&](const QString& name, const QString& unit) {
        // The names are turned by 90 degrees, so their length is compared with the plot's height,
        // not its width.
        return names.horizontalAdvance(name) <= scale.plot.height() ? name : unit;
    };
    // Moving the origin before turning makes the text rotate about the middle of the axis; the
    // save and restore around it keep the turn from reaching later drawing.
    painter.translate(scale.plot.left() - 58.0, scale.plot.center().y());
    painter.rotate(-90.0);
    painter.drawText(QRectF(-80.0, -10.0, 160.0, 20.0), Qt::AlignCenter | Qt::TextDontClip,
                     fitting(QStringLiteral("Composition (%)"), QStringLiteral("%")));
    painter.restore();
    if (hasFlow) {
        painter.save();
        painter.setFont(Font(painter, 12));
        painter.translate(scale.plot.right() + 62.0, scale.plot.center().y());
        painter.rotate(90.0);
        painter.drawText(QRectF(-80.0, -10.0, 160.0, 20.0), Qt::AlignCenter | Qt::TextDontClip,
                         fitting(QStringLiteral("Flow (mL/min)"), QStringLiteral("mL/min")));
        painter.restore();
    }
}

void DrawTransfers(QPainter& painter, const Scale& scale, const Profile& profile) {
    QPen pen(QColor(120, 120, 120, 110), 1.0, Qt::DotLine);
    painter.setPen(pen);
    for (const ValveMark& mark : profile.marks) {
        // Only valve 1 marks a transfer; switches of valve 2 show in the strip alone.
        if (mark.valve == 1 && mark.time >= scale.start && mark.time <= scale.end) {
            painter.drawLine(QPointF(scale.X(mark.time), scale.plot.top()),
                             QPointF(scale.X(mark.time), scale.plot.bottom()));
        }
    }
}

// Draws from back to front: background, grid, transfer lines, series and at last the frame, so
// that the curves cover the grid and the frame's edge stays unbroken.
void DrawPane(QPainter& painter, const Scale& scale, const Profile& profile, const Pane& pane,
              double timeStep) {
    const double flowTop = FlowScaleTop(profile, pane);
    const bool hasFlow = std::any_of(pane.series.begin(), pane.series.end(),
                                     [](const Series& s) { return s.channel == Channel::Flow; });
    painter.fillRect(scale.plot, Qt::white);
    DrawGrid(painter, scale, timeStep, flowTop, hasFlow);
    DrawTransfers(painter, scale, profile);
    painter.save();
    // Points outside the time range stay in the polyline and are cut here, so a line that leaves
    // the range still runs up to the edge. The 2 pixels of allowance keep the pen's width at the
    // edge from being cut.
    painter.setClipRect(scale.plot.adjusted(-2.0, -2.0, 2.0, 2.0));
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const Series& series : pane.series) {
        // Only the top differs between flow and composition; the time mapping stays common to
        // both.
        Scale seriesScale = scale;
        seriesScale.top = series.channel == Channel::Flow ? flowTop : 100.0;
        QPolygonF line;
        for (const Point& point : series.points) {
            line << QPointF(seriesScale.X(point.time), seriesScale.Y(point.value));
        }
        painter.setPen(SeriesPen(series.channel));
        painter.drawPolyline(line);
    }
    painter.restore();
    painter.setPen(QPen(kFrame, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(scale.plot);
}

// One row per valve: filled while the valve is in Position 2, a tick at
// every switch.
void DrawValveStrip(QPainter& painter, const QRectF& strip, const Scale& timeScale,
                    const Profile& profile) {
    painter.setFont(Font(painter, 11));
    for (int valve = 1; valve <= 2; ++valve) {
        const QRectF row(strip.left(), strip.top() + (valve - 1) * kValveRowHeight, strip.width(),
                         kValveRowHeight - 4.0);
        painter.setPen(kInk);
        painter.drawText(QRectF(row.left() - kLeftMargin, row.top() - 2.0, kLeftMargin - 8.0,
                                row.height() + 4.0),
                         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Valve %1").arg(valve));
        const QColor colour = valve == 1 ? QColor(70, 110, 170) : QColor(200, 120, 40);
        // A valve counts as being in Position 1 until a mark says otherwise. Walking through the
        // marks, each one closes the stretch since the previous one, so a valve's marks have to
        // come in order of time.
        int position = 1;
        double from = profile.start;
        // Paints the stretch from the last switch up to the given time, cut to the profile's
        // range, when the valve is away from Position 1. Empty stretches draw nothing.
        auto fill = [&](double until) {
            if (position != 1 && until > from) {
                const double left = timeScale.X(std::max(from, profile.start));
                const double right = timeScale.X(std::min(until, profile.end));
                painter.fillRect(QRectF(left, row.top(), right - left, row.height()), colour);
            }
        };
        for (const ValveMark& mark : profile.marks) {
            if (mark.valve != valve) {
                continue;
            }
            // A mark before time 0 sets only the starting position and gets no tick. For a run
            // from 0 to 10, marks of Position 2 at -1 and Position 1 at 3 fill the row from 0 to 3
            // and leave the rest empty.
            if (mark.time < 0.0) {
                position = mark.position;
                continue;
            }
            fill(mark.time);
            from = mark.time;
            position = mark.position;
            painter.setPen(QPen(colour.darker(130), 1.0));
            painter.drawLine(QPointF(timeScale.X(mark.time), row.top() - 1.0),
                             QPointF(timeScale.X(mark.time), row.bottom() + 1.0));
        }
        // The last position lasts to the end of the profile, where no mark closes it.
        fill(profile.end);
        painter.setPen(QPen(kFrame, 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(row);
    }
    painter.setPen(kInk);
    painter.setFont(Font(painter, 11));
    // The note lies below the strip rectangle, which covers only the two valve rows; PaintProfile
    // adds the note's height to its position separately.
    painter.drawText(QRectF(strip.left(), strip.top() + 2 * kValveRowHeight + 2.0, strip.width(),
                            ValveNoteHeight(painter, strip.width())),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip,
                     ValveNote());
}

void DrawTimeAxis(QPainter& painter, const Scale& scale, double top, double timeStep,
                  const Profile& profile) {
    painter.setFont(Font(painter, 11));
    painter.setPen(kInk);
    const bool steps = profile.timeLabel == "Step";
    for (double t = std::ceil(scale.start / timeStep) * timeStep; t <= scale.end + 1e-9;
         t += timeStep) {
        // A step is named at its middle; the last edge ends the table.
        if (steps && t + 0.5 > scale.end) {
            break;
        }
        const double x = scale.X(steps ? t + 0.5 : t);
        painter.drawLine(QPointF(scale.X(t), top), QPointF(scale.X(t), top + 4.0));
        painter.drawText(QRectF(x - 40.0, top + 4.0, 80.0, 16.0), Qt::AlignCenter,
                         ScaleText(t, timeStep));
    }
    painter.setFont(Font(painter, 12));
    painter.drawText(QRectF(scale.plot.left(), top + 20.0, scale.plot.width(), 20.0),
                     Qt::AlignCenter, QString::fromStdString(profile.timeLabel));
}

} // namespace

QColor ChannelColour(Channel channel) {
    // Without a default label, a compiler that checks switches can point out a new channel that
    // has no colour here; black answers for values outside the enumeration.
    switch (channel) {
    case Channel::A:
        return {31, 100, 180};
    case Channel::B:
        return {230, 115, 0};
    case Channel::C:
        return {40, 150, 60};
    case Channel::D:
        return {200, 30, 40};
    case Channel::E:
        return {110, 60, 170};
    case Channel::F:
        return {0, 150, 160};
    case Channel::Flow:
        return {70, 70, 70};
    }
    return {0, 0, 0};
}

QSize PageSize(const Profile& profile) {
    return {kPageWidth, static_cast<int>(std::ceil(NaturalHeight(profile)))};
}

QSize PageSize(const std::vector<Profile>& profiles) {
    int height = 0;
    for (const Profile& profile : profiles) {
        // Adds the heights already rounded up per profile, so the sum is never less than the
        // single pages together. An empty list gives a height of 1, which keeps the size valid.
        height += PageSize(profile).height();
    }
    return {kPageWidth, std::max(height, 1)};
}

namespace {

// The rows a profile takes beside its panes at this width: its legends and
// valve note as laid out there, and everything of fixed height.
struct ProfileRows {
    std::vector<LegendLayout> legends;
    double noteHeight = 0.0;
    double fixed = 0.0; // all but the panes
};

// The least height of a pane, where its scales still read.
constexpr double kLeastPaneHeight = 40.0;

// Measures the text rows once for both LeastHeight and PaintProfile. The plot width must be
// computed as in PaintProfile, since legends and note wrap by it.
ProfileRows LayOutRows(QPainter& painter, double width, const Profile& profile) {
    ProfileRows rows;
    const double plotWidth = std::max(width - kLeftMargin - kRightMargin, 10.0);
    double legendRows = 0.0;
    for (const Pane& pane : profile.panes) {
        rows.legends.push_back(LayOutLegend(painter, plotWidth, pane));
        legendRows += rows.legends.back().rows;
    }
    const double panes = static_cast<double>(std::max<std::size_t>(profile.panes.size(), 1));
    rows.noteHeight =
        HasValveStrip(profile) ? ValveNoteHeight(painter, plotWidth) : kValveNoteHeight;
    // Takes the panes out of the natural height and adds what goes beyond one legend row per pane
    // and the standard note. One pane without marks whose legend needs two rows gives 354 - 250 +
    // 24 = 128, so its least height is 128 + 40 = 168.
    rows.fixed = NaturalHeight(profile) - panes * kPaneHeight +
                 (legendRows - static_cast<double>(profile.panes.size())) * kLegendHeight +
                 (HasValveStrip(profile) ? rows.noteHeight - kValveNoteHeight : 0.0);
    return rows;
}

} // namespace

double LeastHeight(QPainter& painter, double width, const Profile& profile) {
    const double panes = static_cast<double>(std::max<std::size_t>(profile.panes.size(), 1));
    return std::ceil(LayOutRows(painter, width, profile).fixed + panes * kLeastPaneHeight);
}

double LeastHeight(QPainter& painter, double width, const std::vector<Profile>& profiles) {
    double height = 0.0;
    for (const Profile& profile : profiles) {
        height += LeastHeight(painter, width, profile);
    }
    return height;
}

void PaintProfile(QPainter& painter, const QRectF& area, const Profile& profile) {
    painter.save();
    painter.fillRect(area, Qt::white);
    painter.translate(area.topLeft());
    const QRectF page(0.0, 0.0, area.width(), area.height());
    const double plotWidth = std::max(page.width() - kLeftMargin - kRightMargin, 10.0);

    // The legends and the valve note take the rows they need at this width;
    // the panes share what the rectangle leaves them beside those.
    const ProfileRows rows = LayOutRows(painter, page.width(), profile);
    const std::vector<LegendLayout>& legends = rows.legends;
    const double noteHeight = rows.noteHeight;
    const double panes = static_cast<double>(std::max<std::size_t>(profile.panes.size(), 1));
    // At the natural height of 354 with a one-row legend, the fixed rows take 104 and the pane
    // gets its 250. In a rectangle below the least height the panes stay at 40 and the drawing
    // runs past the bottom.
    const double paneHeight = std::max(kLeastPaneHeight, (page.height() - rows.fixed) / panes);

    painter.setPen(kInk);
    painter.setFont(Font(painter, 16, true));
    painter.drawText(QRectF(kLeftMargin, 6.0, page.width() - kLeftMargin, kTitleHeight - 8.0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                     QString::fromStdString(profile.title));

    Scale scale;
    scale.start = profile.start;
    // An empty or reversed range is widened to 1, as Scale::X divides by its length.
    scale.end = profile.end > profile.start ? profile.end : profile.start + 1.0;
    const bool steps = profile.timeLabel == "Step";
    // About one time label per 45 pixels, at most 10 (12 steps).
    const int labels = std::clamp(static_cast<int>(plotWidth / 45.0), 2, steps ? 12 : 10);
    // Steps are counted in whole numbers, so their marks lie at least 1 apart.
    const double timeStep = steps ? std::max(1.0, NiceStep(scale.end - scale.start, labels))
                                  : NiceStep(scale.end - scale.start, labels);

    double y = kTitleHeight;
    for (std::size_t i = 0; i < profile.panes.size(); ++i) {
        const Pane& pane = profile.panes[i];
        DrawLegend(painter, QPointF(kLeftMargin, y), legends[i], pane);
        // The legend's real number of rows moves the plot down, so a wrapped legend does not run
        // into the curves.
        y += legends[i].rows * kLegendHeight;
        scale.plot = QRectF(kLeftMargin, y, plotWidth, paneHeight);
        DrawPane(painter, scale, profile, pane, timeStep);
        y += paneHeight + (i + 1 < profile.panes.size() ? kPaneGap : 0.0);
    }
    if (HasValveStrip(profile)) {
        y += 8.0;
        DrawValveStrip(painter, QRectF(kLeftMargin, y, plotWidth, 2 * kValveRowHeight), scale,
                       profile);
        // The 8 above, the two rows and the note add up to what LayOutRows reserved for the strip.
        y += 2 * kValveRowHeight + noteHeight;
    }
    // The scale still holds the last pane's rectangle; the axis takes its horizontal extent from
    // it, which is the same for every pane.
    DrawTimeAxis(painter, scale, y, timeStep, profile);
    painter.restore();
}

void PaintProfiles(QPainter& painter, const QRectF& area, const std::vector<Profile>& profiles) {
    // Each profile gets its least height, and what is left over in the
    // proportion of their natural heights.
    const double total = PageSize(profiles).height();
    const double spare =
        std::max(0.0, area.height() - LeastHeight(painter, area.width(), profiles));
    double top = area.top();
    for (const Profile& profile : profiles) {
        // Suppose profiles of natural height 354 and 418 share 772 pixels, with legends and note
        // at their standard height. The least heights are 144 and 208, which leaves 420 to spare;
        // the first profile gets 144 + 420 * 354 / 772, about 337, and the second about 435. When
        // nothing is spare, each keeps its least height.
        const double height = LeastHeight(painter, area.width(), profile) +
                              spare * PageSize(profile).height() / total;
        PaintProfile(painter, QRectF(area.left(), top, area.width(), height), profile);
        top += height;
    }
}

} // namespace plot
