/*
 * Turns a list of profiles into an SVG or PNG file, the format chosen by the ending of the name.
 * ExportProfiles settles format and empty list before it touches the disk, then has WriteSvg or
 * WritePng paint into a QSaveFile and commits it. Both writers pass PaintProfiles the same
 * rectangle from PageSize, so the two formats share one layout.
 */
#include "editor/plot/ProfileExport.h"

#include "editor/plot/ProfilePainter.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QSvgGenerator>

namespace plot {
namespace {

enum class Format { Svg, Png, Unknown };

Format FormatOf(const std::string& path) {
    const QString name = QString::fromStdString(path);
    if (name.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        return Format::Svg;
    }
    if (name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        return Format::Png;
    }
    return Format::Unknown;
}

bool WriteSvg(const std::vector<Profile>& profiles, QSaveFile& file) {
    const QSize size = PageSize(profiles);
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    // A view box equal to the size makes one drawing unit one pixel.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("Gradient profile"));
    QPainter painter;
    if (!painter.begin(&generator)) {
        return false;
    }
    PaintProfiles(painter, QRectF(QPointF(0, 0), QSizeF(size)), profiles);
    // Ending the painter completes the SVG document, so this must come before the file is
    // committed.
    return painter.end();
}

bool WritePng(const std::vector<Profile>& profiles, QSaveFile& file) {
    const QSize size = PageSize(profiles);
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is encoded.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        PaintProfiles(painter, QRectF(QPointF(0, 0), QSizeF(size)), profiles);
    }
    return image.save(&file, "PNG");
}

} // namespace

base::Status ExportProfiles(const std::vector<Profile>& profiles, const std::string& path) {
    const Format format = FormatOf(path);
    if (format == Format::Unknown) {
        return base::Status::Failure("cannot write " + path +
                                     ": the picture's name must end in .svg or .png");
    }
    if (profiles.empty()) {
        return base::Status::Failure("cannot write " + path + ": there is nothing to draw");
    }
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        return base::Status::Failure("cannot write " + path + ": " +
                                     file.errorString().toStdString());
    }
    const bool drawn = format == Format::Svg ? WriteSvg(profiles, file) : WritePng(profiles, file);
    if (!drawn) {
        // Discards the partly written temporary file, so an existing picture stays.
        file.cancelWriting();
        return base::Status::Failure("cannot write " + path + ": the picture could not be drawn");
    }
    // Only the commit puts the new picture under the requested name.
    if (!file.commit()) {
        return base::Status::Failure("cannot write " + path + ": " +
                                     file.errorString().toStdString());
    }
    return {};
}

} // namespace plot
