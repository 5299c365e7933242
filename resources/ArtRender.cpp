// SVG art drawn to pixels, and the names of the rasters the build draws in advance.
#include "resources/ArtRender.h"

#include "resources/ColourMarks.h"
#include "resources/RasterCoding.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QResource>
#include <QStringBuilder>
#include <QSvgRenderer>

namespace {

Q_LOGGING_CATEGORY(lcArt, "quillion.art")

} // namespace

QImage RenderArt(const char* file, QSize pixels) {
    QSvgRenderer renderer{QString::fromUtf8(file)};
    if (!renderer.isValid() || pixels.isEmpty()) {
        return {};
    }
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// ":/icons/slot-red.svg" at 32x32 is ":/rasters/icons/slot-red-32x32.packed".
QString RasterPath(const char* file, QSize pixels) {
    const QLatin1String art(file);
    const qsizetype dot = art.lastIndexOf(QLatin1Char('.'));
    const QLatin1String stem = art.sliced(2, (dot > 2 ? dot : art.size()) - 2);
    // Built in one piece: every picture the board shows asks for its path at start-up.
    return QLatin1String(":/rasters/") % stem % QLatin1Char('-') % QString::number(pixels.width()) %
           QLatin1Char('x') % QString::number(pixels.height()) % QLatin1String(".packed");
}

namespace {

// The art without its colour's mark: the raster, else the SVG.
QImage DrawUnmarked(const char* file, QSize pixels) {
    const QResource raster(RasterPath(file, pixels));
    if (raster.isValid()) {
        // The build stores them as they are, so these bytes are read in place.
        QImage image = UnpackRaster(raster.uncompressedData(), pixels);
        if (!image.isNull()) {
            return image;
        }
        qCWarning(lcArt, "%s is not a raster of its size; drawn from the SVG instead",
                  qUtf8Printable(raster.fileName()));
    }
    return RenderArt(file, pixels);
}

} // namespace

QImage DrawArt(const char* file, QSize pixels) {
    QImage image = DrawUnmarked(file, pixels);
    DrawColourMark(image, file);
    return image;
}
