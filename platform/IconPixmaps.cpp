// Pictures made once per id, size and pixel ratio, so every screen gets crisp pictures.
#include "platform/IconPixmaps.h"

#include "resources/ArtRender.h"
#include "resources/IconTable.h"

#include <QHash>
#include <QLoggingCategory>
#include <QResource>
#include <QSet>

namespace {

Q_LOGGING_CATEGORY(lcArt, "quillion.art")

// A picture the build drew in advance at this very size is taken as it is; any other size is
// drawn from its SVG, and so is a raster of the wrong length, so the picture never goes
// missing.
QImage Picture(const char* file, QSize pixels) {
    const QResource raster(RasterPath(file, pixels));
    if (raster.isValid()) {
        const QByteArray bytes = raster.uncompressedData();
        if (bytes.size() == qsizetype(pixels.width()) * pixels.height() * 4) {
            const QImage pixelsOfRaster(reinterpret_cast<const uchar*>(bytes.constData()),
                                        pixels.width(), pixels.height(), pixels.width() * 4,
                                        QImage::Format_RGBA8888_Premultiplied);
            return pixelsOfRaster.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        qCWarning(lcArt, "%s is not a raster of its size; drawn from the SVG instead",
                  qUtf8Printable(raster.fileName()));
    }
    return RenderArt(file, pixels);
}

QPixmap Render(const char* file, QSize logicalSize, qreal devicePixelRatio) {
    QImage image = Picture(file, logicalSize * devicePixelRatio);
    if (image.isNull()) {
        return {};
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

// A picture the art lacks is reported once, however often it is asked for.
void WarnMissing(const QString& what) {
    static QSet<QString> reported;
    if (!reported.contains(what)) {
        reported.insert(what);
        qCWarning(lcArt, "no art for %s; it shows empty", qUtf8Printable(what));
    }
}

QString CacheKey(const QString& name, QSize size, qreal devicePixelRatio) {
    return QStringLiteral("%1/%2x%3@%4")
        .arg(name)
        .arg(size.width())
        .arg(size.height())
        .arg(devicePixelRatio);
}

QPixmap Cached(const QString& name, const char* file, QSize size, qreal devicePixelRatio) {
    static QHash<QString, QPixmap> cache;
    const QString key = CacheKey(name, size, devicePixelRatio);
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) {
        return *found;
    }
    QPixmap pixmap = Render(file, size, devicePixelRatio);
    if (pixmap.isNull()) {
        WarnMissing(name);
    }
    cache.insert(key, pixmap);
    return pixmap;
}

} // namespace

QPixmap IconPixmap(int iconId, QSize logicalSize, qreal devicePixelRatio) {
    const QString name = QStringLiteral("icon %1").arg(iconId);
    const IconResource* icon = FindIcon(iconId);
    if (icon == nullptr) {
        WarnMissing(name);
        return {};
    }
    return Cached(name, icon->file, logicalSize, devicePixelRatio);
}

QPixmap BitmapPixmap(const char* name, qreal devicePixelRatio) {
    const QString bitmapName = QStringLiteral("bitmap %1").arg(QString::fromLatin1(name));
    const BitmapResource* bitmap = FindBitmap(name);
    if (bitmap == nullptr) {
        WarnMissing(bitmapName);
        return {};
    }
    return Cached(bitmapName, bitmap->file, QSize(bitmap->width, bitmap->height), devicePixelRatio);
}

QIcon WindowIcon(int iconId) {
    QIcon icon;
    for (int side : kWindowIconSides) {
        const QPixmap pixmap = IconPixmap(iconId, QSize(side, side), 1.0);
        if (!pixmap.isNull()) {
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}
