// Pictures made once per id, size and pixel ratio, so every screen gets crisp pictures.
#include "platform/IconPixmaps.h"

#include "platform/ResourceModule.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSet>

namespace {

Q_LOGGING_CATEGORY(lcArt, "quillion.art")

QPixmap Render(const char* file, QSize logicalSize, qreal devicePixelRatio) {
    QImage image = DrawArtResource(file, logicalSize * devicePixelRatio);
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
    const IconResource* icon = FindIconResource(iconId);
    if (icon == nullptr) {
        WarnMissing(name);
        return {};
    }
    return Cached(name, icon->file, logicalSize, devicePixelRatio);
}

QPixmap BitmapPixmap(const char* name, qreal devicePixelRatio) {
    const QString bitmapName = QStringLiteral("bitmap %1").arg(QString::fromLatin1(name));
    const BitmapResource* bitmap = FindBitmapResource(name);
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
