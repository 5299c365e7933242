// SVG art drawn to pixels, and the names of the rasters the build draws in advance.
#include "resources/ArtRender.h"

#include <QPainter>
#include <QSvgRenderer>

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

// ":/icons/slot-red.svg" at 32x32 is ":/rasters/icons/slot-red-32x32.rgba".
QString RasterPath(const char* file, QSize pixels) {
    const QLatin1String art(file);
    const qsizetype dot = art.lastIndexOf(QLatin1Char('.'));
    const QLatin1String stem = art.sliced(2, (dot > 2 ? dot : art.size()) - 2);
    return QStringLiteral(":/rasters/%1-%2x%3.rgba")
        .arg(stem)
        .arg(pixels.width())
        .arg(pixels.height());
}
