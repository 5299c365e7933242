// Pictures made once per id, size and pixel ratio, so every screen gets crisp pictures.
#include "platform/IconPixmaps.h"

#include "platform/ResourceModule.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSet>

namespace {

Q_LOGGING_CATEGORY(lcArt, "quillion.art")

QString IconName(int iconId) {
    return QStringLiteral("icon %1").arg(iconId);
}

// A picture as drawn: its art, its size in the window's pixels and its pixel ratio. The art's
// file names live as long as the program, in the resources' tables.
struct PixmapKey {
    QLatin1StringView file;
    QSize size;
    qreal devicePixelRatio;
    friend bool operator==(const PixmapKey&, const PixmapKey&) = default;
};

size_t qHash(const PixmapKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.file, key.size.width(), key.size.height(), key.devicePixelRatio);
}

QHash<PixmapKey, QPixmap>& Cache() {
    static QHash<PixmapKey, QPixmap> cache;
    return cache;
}

// A picture the art lacks is reported once, however often it is asked for.
void WarnMissing(const QString& what) {
    static QSet<QString> reported;
    if (!reported.contains(what)) {
        reported.insert(what);
        qCWarning(lcArt, "no art for %s; it shows empty", qUtf8Printable(what));
    }
}

QPixmap Render(const char* file, QSize logicalSize, qreal devicePixelRatio) {
    QImage image = DrawArtResource(file, logicalSize * devicePixelRatio);
    if (image.isNull()) {
        return {};
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

// `name` says which picture it is, should the art lack it.
template <typename Name>
QPixmap Cached(const Name& name, const char* file, QSize size, qreal devicePixelRatio) {
    QHash<PixmapKey, QPixmap>& cache = Cache();
    const PixmapKey key{QLatin1StringView(file), size, devicePixelRatio};
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) {
        return *found;
    }
    QPixmap pixmap = Render(file, size, devicePixelRatio);
    if (pixmap.isNull()) {
        WarnMissing(name());
    }
    cache.insert(key, pixmap);
    return pixmap;
}

} // namespace

QPixmap IconPixmap(int iconId, QSize logicalSize, qreal devicePixelRatio) {
    const IconResource* icon = FindIconResource(iconId);
    if (icon == nullptr) {
        WarnMissing(IconName(iconId));
        return {};
    }
    return Cached([iconId] { return IconName(iconId); }, icon->file, logicalSize, devicePixelRatio);
}

QPixmap BitmapPixmap(const char* name, qreal devicePixelRatio) {
    const auto bitmapName = [name] {
        return QStringLiteral("bitmap %1").arg(QString::fromLatin1(name));
    };
    const BitmapResource* bitmap = FindBitmapResource(name);
    if (bitmap == nullptr) {
        WarnMissing(bitmapName());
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
