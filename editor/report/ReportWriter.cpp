/*
 * Lays a method report out on A4 sheets and writes them as a PDF. CReportLayout works in two
 * passes: its content methods measure the text, choose the sheet and record drawings, then Paint
 * replays them sheet by sheet. The delay is what lets each sheet say "Page 1 of 5", as the count
 * is known only once everything is laid out. WriteReportPdf drives both passes and puts the file
 * in place only when the painting has succeeded.
 */
#include "editor/report/ReportWriter.h"

#include "editor/plot/ProfilePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <vector>

namespace report {
namespace {

// The writer is set to this same resolution; Points would give wrong lengths if the two differed.
constexpr int kResolution = 300; // device units per inch
constexpr double kBodyPoints = 9.0;
constexpr double kTablePoints = 8.0;
constexpr double kHeadingPoints = 12.0;
constexpr double kTitlePoints = 16.0;
// For the lines Paint adds at the top and bottom of each sheet.
constexpr double kFurniturePoints = 7.5;
// The label column of a page's fields, as a share of the body's width.
constexpr double kLabelShare = 0.38;

QFont Font(double points, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    // No ligatures: the document's text reads back, is searched and copied
    // as it was written ("fi", not one glyph).
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// One sheet's drawing, kept until the number of sheets is known.
using Drawing = std::function<void(QPainter&)>;

// Content is placed from top to bottom in the order of the calls. Each content method makes sure
// of its room, records its drawings on the last sheet and moves m_Y below what it placed. Paint
// comes last, since it draws only what has been recorded by then. The device is held by reference
// and must outlive the layout.
class CReportLayout {
public:
    // Two furniture lines are set aside at the top and two at the bottom, and the body is what
    // remains. The body must be set before NewSheet, which starts at its top, and the first sheet
    // must exist before Draw can add to it.
    CReportLayout(QPaintDevice& device, const QRectF& sheet) : m_Device(device), m_Sheet(sheet) {
        const double furniture = LineHeight(Font(kFurniturePoints)) * 2.0;
        m_Body = QRectF(sheet.left(), sheet.top() + furniture, sheet.width(),
                        sheet.height() - 2.0 * furniture);
        NewSheet();
    }

    // A point is 1/72 inch, so 72 points give 300 units and 6 points give 25.
    double Points(double points) const { return points * kResolution / 72.0; }

    // Measured for the output device, so that the heights agree with the text as it is painted
    // there.
    double LineHeight(const QFont& font) const { return QFontMetricsF(font, &m_Device).height(); }

    // The text broken into lines no wider than width: at spaces where it
    // can, anywhere in a word longer than a line; each line break of the
    // text starts a line.
    std::vector<QString> Wrap(const QString& text, const QFont& font, double width) const {
        std::vector<QString> lines;
        for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
            QTextLayout layout(paragraph, font, &m_Device);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // The width decides how much text the line takes, so it is set before the line's
                // start and length are read and before the next line is created.
                line.setLineWidth(width);
                // Trimming drops the space at which the line was broken, and also any indentation
                // the paragraph starts with.
                lines.push_back(paragraph.mid(line.textStart(), line.textLength()).trimmed());
            }
            layout.endLayout();
            if (paragraph.isEmpty()) {
                lines.emplace_back();
            }
        }
        return lines;
    }

    // Lines drawn from the top-left corner.
    void Lines(const std::vector<QString>& lines, const QFont& font, QPointF at) {
        // Neither asks for room nor moves m_Y; the caller does both. This lets Fields and Table
        // set several blocks side by side at one height.
        const double height = LineHeight(font);
        // drawText places text by its baseline, so the first line goes one ascent below the wanted
        // top edge.
        const double ascent = QFontMetricsF(font, &m_Device).ascent();
        // Everything is captured by value, because the drawing runs in Paint, long after these
        // locals are gone.
        Draw([lines, font, at, height, ascent](QPainter& painter) {
            painter.setFont(font);
            painter.setPen(Qt::black);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                painter.drawText(QPointF(at.x(), at.y() + ascent + height * static_cast<double>(i)),
                                 lines[i]);
            }
        });
    }

    void Title(const std::string& text) {
        const QFont font = Font(kTitlePoints, true);
        const std::vector<QString> lines = Wrap(Q(text), font, m_Body.width());
        const double height = LineHeight(font) * static_cast<double>(lines.size());
        // Room may move m_Y to the top of a new sheet, so it has to come before m_Y is used for a
        // position.
        Room(height);
        Lines(lines, font, QPointF(m_Body.left(), m_Y));
        m_Y += height + Points(8);
    }

    // A caption with a rule below; kept on the sheet of what follows it.
    void Heading(const std::string& text, double points = kHeadingPoints) {
        const QFont font = Font(points, true);
        const std::vector<QString> lines = Wrap(Q(text), font, m_Body.width());
        const double height = LineHeight(font) * static_cast<double>(lines.size());
        // Counts three body lines beyond the caption, so that a caption is not left alone at the
        // foot of a sheet.
        Room(Points(6) + height + Points(4) + LineHeight(Font(kBodyPoints)) * 3.0);
        // The gap above separates the caption from earlier content and is dropped at the top of a
        // sheet.
        m_Y += m_Y > m_Body.top() ? Points(6) : 0.0;
        Lines(lines, font, QPointF(m_Body.left(), m_Y));
        m_Y += height + Points(1.5);
        // Copied because m_Y has moved on by the time the drawing runs.
        const double y = m_Y;
        const double left = m_Body.left();
        const double right = m_Body.right();
        const double pen = Points(0.6);
        Draw([y, left, right, pen](QPainter& painter) {
            painter.setPen(QPen(QColor(90, 90, 90), pen));
            painter.drawLine(QPointF(left, y), QPointF(right, y));
        });
        m_Y += Points(4);
    }

    // Label and value, the value wrapping in its column.
    void Fields(const std::vector<ReportField>& fields) {
        const QFont label = Font(kBodyPoints, true);
        const QFont value = Font(kBodyPoints);
        const double gap = Points(8);
        // In a body 2000 units wide the values start 760 units in, and labels wrap at about 727,
        // which leaves the gap of 8 points between them.
        const double labelWidth = m_Body.width() * kLabelShare - gap;
        const double valueLeft = m_Body.left() + m_Body.width() * kLabelShare;
        const double valueWidth = m_Body.right() - valueLeft;
        for (const ReportField& field : fields) {
            const std::vector<QString> labels = Wrap(Q(field.m_strLabel), label, labelWidth);
            const std::vector<QString> values = Wrap(Q(field.m_strValue), value, valueWidth);
            // The longer of the two columns sets the height, so the next field starts below both.
            const double height =
                LineHeight(value) * static_cast<double>(std::max(labels.size(), values.size()));
            Room(height);
            Lines(labels, label, QPointF(m_Body.left(), m_Y));
            Lines(values, value, QPointF(valueLeft, m_Y));
            m_Y += height + Points(1.5);
        }
    }

    void Table(const ReportTable& table) {
        Heading(table.m_strTitle, kBodyPoints + 1.0);
        const QFont head = Font(kTablePoints, true);
        const QFont cell = Font(kTablePoints);
        const double pad = Points(2.5);
        const std::vector<double> widths = ColumnWidths(table, head, cell, pad);
        // Goes by the columns rather than the cells: a short row is filled up with empty cells,
        // and cells beyond the last heading are left out. The tallest cell sets the height of the
        // whole row.
        const auto rowOf = [&](const std::vector<std::string>& cells, const QFont& font) {
            std::vector<std::vector<QString>> wrapped;
            std::size_t lines = 1;
            for (std::size_t c = 0; c < widths.size(); ++c) {
                const std::string text = c < cells.size() ? cells[c] : std::string();
                wrapped.push_back(Wrap(Q(text), font, widths[c] - 2.0 * pad));
                lines = std::max(lines, wrapped.back().size());
            }
            return std::make_pair(wrapped, LineHeight(font) * static_cast<double>(lines) + 2 * pad);
        };
        // Wrapped once and drawn again on each sheet the table runs on to.
        const auto headings = rowOf(table.m_Headings, head);
        const auto drawRow = [&](const std::pair<std::vector<std::vector<QString>>, double>& row,
                                 const QFont& font, bool shaded) {
            double x = m_Body.left();
            const double y = m_Y;
            const double height = row.second;
            const double pen = Points(0.4);
            for (std::size_t c = 0; c < widths.size(); ++c) {
                const QRectF box(x, y, widths[c], height);
                // The box goes in before its text, since drawings are painted in the order
                // recorded and the shading would otherwise cover the words.
                Draw([box, shaded, pen](QPainter& painter) {
                    painter.setPen(QPen(QColor(120, 120, 120), pen));
                    painter.setBrush(shaded ? QBrush(QColor(230, 230, 230)) : QBrush(Qt::NoBrush));
                    painter.drawRect(box);
                });
                Lines(row.first[c], font, QPointF(x + pad, y + pad));
                x += widths[c];
            }
            m_Y += height;
        };
        // Asks for the heading row and one line of entries together, so that the headings do not
        // close a sheet by themselves.
        Room(headings.second + LineHeight(cell) + 2 * pad);
        drawRow(headings, head, true);
        if (table.m_Rows.empty()) {
            Lines({QStringLiteral("(no entries)")}, cell, QPointF(m_Body.left() + pad, m_Y + pad));
            m_Y += LineHeight(cell) + 2 * pad;
        }
        for (const std::vector<std::string>& cells : table.m_Rows) {
            const auto row = rowOf(cells, cell);
            // Tested here rather than through Room, because a new sheet must also get the heading
            // row again. A row is moved whole and not split between sheets.
            if (m_Y + row.second > m_Body.bottom()) {
                NewSheet();
                drawRow(headings, head, true);
            }
            drawRow(row, cell, false);
        }
        m_Y += Points(4);
    }

    // A profile at the body's width (narrower when it would be taller than
    // a sheet), drawn by the plot's painting routine at its page size.
    void Profile(const plot::Profile& profile) {
        const QSize size = plot::PageSize(profile);
        double scale = m_Body.width() / size.width();
        // The smaller scale wins, which keeps the proportions. With a body of 2000 x 3000 and a
        // page of 1000 x 2000 the width allows 2.0 but the height 1.5, so the profile is drawn
        // 1500 x 3000.
        scale = std::min(scale, m_Body.height() / size.height());
        const double height = size.height() * scale;
        Room(height);
        const QPointF at(m_Body.left(), m_Y);
        // The profile is copied into the drawing. Saving and restoring the painter keeps the shift
        // and the scale from reaching the drawings that follow.
        Draw([profile, size, scale, at](QPainter& painter) {
            painter.save();
            painter.translate(at);
            painter.scale(scale, scale);
            plot::PaintProfile(painter, QRectF(QPointF(0, 0), QSizeF(size)), profile);
            painter.restore();
        });
        m_Y += height + Points(6);
    }

    void Paint(QPdfWriter& writer, QPainter& painter, const std::string& name,
               const std::string& madeAt) {
        const int count = static_cast<int>(m_Sheets.size());
        const QFont font = Font(kFurniturePoints);
        const double line = LineHeight(font);
        for (int i = 0; i < count; ++i) {
            // Beginning to paint already opens the first page, so a new one is asked for only
            // between sheets.
            if (i > 0) {
                writer.newPage();
            }
            for (const Drawing& drawing : m_Sheets[static_cast<std::size_t>(i)]) {
                drawing(painter);
            }
            // The drawings leave their own font and pen behind, so both are set again for the
            // furniture.
            painter.setFont(font);
            painter.setPen(QColor(60, 60, 60));
            const QRectF top(m_Sheet.left(), m_Sheet.top(), m_Sheet.width(), line);
            // A long name is cut in the middle, which keeps its start and its extension, and at 70
            // % of the width it stays clear of the text on the right.
            painter.drawText(top, Qt::AlignLeft | Qt::AlignVCenter,
                             QFontMetricsF(font, &m_Device)
                                 .elidedText(Q(name), Qt::ElideMiddle, m_Sheet.width() * 0.7));
            painter.drawText(top, Qt::AlignRight | Qt::AlignVCenter,
                             QStringLiteral("Method report"));
            painter.drawLine(QPointF(m_Sheet.left(), top.bottom() + Points(1)),
                             QPointF(m_Sheet.right(), top.bottom() + Points(1)));
            const QRectF bottom(m_Sheet.left(), m_Sheet.bottom() - line, m_Sheet.width(), line);
            painter.drawLine(QPointF(m_Sheet.left(), bottom.top() - Points(1)),
                             QPointF(m_Sheet.right(), bottom.top() - Points(1)));
            painter.drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter, Q("Report made " + madeAt));
            painter.drawText(bottom, Qt::AlignRight | Qt::AlignVCenter,
                             QStringLiteral("Page %1 of %2").arg(i + 1).arg(count));
        }
    }

private:
    void NewSheet() {
        m_Sheets.emplace_back();
        m_Y = m_Body.top();
    }

    // Starts a new sheet unless height fits below, or the sheet is empty.
    void Room(double height) {
        // With a body from 100 to 1000, a block of 80 still fits at 920 but starts a new sheet at
        // 950. The second condition keeps a block taller than the body from leaving an empty sheet
        // behind.
        if (m_Y + height > m_Body.bottom() && m_Y > m_Body.top()) {
            NewSheet();
        }
    }

    void Draw(Drawing drawing) { m_Sheets.back().push_back(std::move(drawing)); }

    // Each column as wide as its widest cell, shrunk in proportion to the
    // room left when they do not fit side by side (their cells then wrap),
    // and no narrower than its heading's widest word.
    std::vector<double> ColumnWidths(const ReportTable& table, const QFont& head, const QFont& cell,
                                     double pad) const {
        const QFontMetricsF headMetrics(head, &m_Device);
        const QFontMetricsF cellMetrics(cell, &m_Device);
        std::vector<double> natural;
        std::vector<double> least;
        for (std::size_t c = 0; c < table.m_Headings.size(); ++c) {
            double widest = headMetrics.horizontalAdvance(Q(table.m_Headings[c]));
            double word = 0.0;
            // The longest single word of the heading gives the least width, so a heading wraps
            // between words and not inside one.
            for (const QString& part : Q(table.m_Headings[c]).split(QLatin1Char(' '))) {
                word = std::max(word, headMetrics.horizontalAdvance(part));
            }
            for (const std::vector<std::string>& row : table.m_Rows) {
                if (c < row.size()) {
                    widest = std::max(widest, cellMetrics.horizontalAdvance(Q(row[c])));
                }
            }
            // Cells are wrapped at the column's width less both pads, so the widest text has one
            // unit to spare and stays on one line.
            natural.push_back(widest + 2 * pad + 1.0);
            least.push_back(word + 2 * pad + 1.0);
        }
        double total = 0.0;
        for (double width : natural) {
            total += width;
        }
        // A table that fits keeps its natural widths and may end short of the right edge.
        if (total <= m_Body.width()) {
            return natural;
        }
        // Columns narrower than an even share of the room keep their width;
        // the wider ones share what is left evenly, no narrower than their
        // heading's longest word.
        std::vector<bool> kept(natural.size(), false);
        double room = m_Body.width();
        std::size_t sharing = natural.size();
        // Each pass fixes the columns that fit an even share, which leaves more for the others,
        // until a pass fixes none. With 900 units and natural widths of 100, 350 and 800, the
        // share is 300 and the first is kept; then 800 / 2 = 400 keeps the second; the third gets
        // the remaining 450. The open columns together always need more than the room left, so at
        // least one stays open and the division below has a divisor.
        for (bool changed = true; changed && sharing > 0;) {
            changed = false;
            const double share = room / static_cast<double>(sharing);
            for (std::size_t c = 0; c < natural.size(); ++c) {
                if (!kept[c] && natural[c] <= share) {
                    kept[c] = true;
                    room -= natural[c];
                    --sharing;
                    changed = true;
                }
            }
        }
        std::vector<double> widths = natural;
        for (std::size_t c = 0; c < natural.size(); ++c) {
            if (!kept[c]) {
                widths[c] = std::max(least[c], room / static_cast<double>(sharing));
            }
        }
        return widths;
    }

    QPaintDevice& m_Device;
    QRectF m_Sheet;
    QRectF m_Body;
    // The next free height on the last sheet.
    double m_Y = 0.0;
    // One list of drawings for each sheet, in painting order; after construction there is at least
    // one sheet.
    std::vector<std::vector<Drawing>> m_Sheets;
};

bool EndsWithPdf(const std::string& path) {
    if (path.size() < 4) {
        return false;
    }
    std::string end = path.substr(path.size() - 4);
    // Only the ASCII letters A to Z are lowered, independent of the locale, so "Report.PDF" passes
    // as well.
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    });
    return end == ".pdf";
}

} // namespace

base::Status WriteReportPdf(const MethodReport& report, const std::string& path) {
    if (!EndsWithPdf(path)) {
        return base::Status::Failure("the report's file name must end in .pdf: " + path);
    }
    // QSaveFile writes to a temporary file and replaces the target on commit, so a report already
    // at this path survives a run that fails.
    QSaveFile file(Q(path));
    if (!file.open(QIODevice::WriteOnly)) {
        return base::Status::Failure("cannot write " + path + ": " +
                                     file.errorString().toStdString());
    }
    bool painted = false;
    {
        // The inner block ends the painter and the writer before the file is committed, as both
        // still depend on it.
        QPdfWriter writer(&file);
        // Resolution and page layout come before CReportLayout, which measures its fonts through
        // the writer as soon as it is constructed.
        writer.setResolution(kResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter));
        writer.setTitle(Q("Method report: " + report.m_strName));
        writer.setCreator(QStringLiteral("lumora-editor report"));
        const QRect sheet = writer.pageLayout().paintRectPixels(kResolution);
        // Only the size of the printable area is used, since the painter's origin already lies
        // inside the margins. The 174 mm between the side margins come to about 2055 units.
        CReportLayout layout(writer, QRectF(0, 0, sheet.width(), sheet.height()));
        layout.Title("Method report: " + report.m_strName);
        layout.Fields(report.m_Header);
        for (const ReportPage& page : report.m_Pages) {
            layout.Heading(page.m_strCaption);
            layout.Fields(page.m_Fields);
            for (const ReportTable& table : page.m_Tables) {
                layout.Table(table);
            }
        }
        if (!report.m_Profiles.empty()) {
            layout.Heading("Gradient profiles");
            for (const plot::Profile& profile : report.m_Profiles) {
                layout.Profile(profile);
            }
        }
        QPainter painter;
        // Laying out needs only the device for measuring, so painting starts once all sheets are
        // recorded. A failure to begin or to end leaves painted false.
        if (painter.begin(&writer)) {
            layout.Paint(writer, painter, report.m_strName, report.m_strMadeAt);
            painted = painter.end();
        }
    }
    if (!painted) {
        // Drops what has been written so far, so the target is not replaced.
        file.cancelWriting();
        return base::Status::Failure("cannot write " + path + ": the PDF could not be drawn");
    }
    // Errors that show only as the data reaches the disk or the target is replaced are reported
    // here, so success is returned only after the commit.
    if (!file.commit()) {
        return base::Status::Failure("cannot write " + path + ": " +
                                     file.errorString().toStdString());
    }
    return {};
}

} // namespace report
