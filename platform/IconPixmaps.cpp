// Pictures made once per id, size and pixel ratio, so every screen gets crisp pictures.
#include "platform/IconPixmaps.h"

#include "platform/ResourceModule.h"

#include <QHash>
#include <QIconEngine>
#include <QLoggingCategory>
#include <QPainter>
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

namespace {

// The window icon's sides the windows draw themselves (the menu bar's entry at scale 1 to 2):
// these are kept as every picture is. The larger ones are for task bars and switchers, which
// the window system keeps a copy of once the icon is set.
constexpr int kKeptSide = 32;

// A window icon that hands each larger side over once and then lets it go: the window system
// takes its own copy as soon as a window gets the icon, and the 128-pixel side alone is 64 KB.
// Asked again for one, it draws it again. Every answer is the one an icon holding all six
// pictures gives: a kept side is answered by such an icon of the kept sides, any other request
// than a larger side itself by one of all six.
class WindowIconEngine : public QIconEngine {
public:
    explicit WindowIconEngine(int iconId) : m_nIconId(iconId) {
        const IconResource* icon = FindIconResource(iconId);
        for (int side : kWindowIconSides) {
            const QSize size(side, side);
            QPixmap pixmap = side <= kKeptSide ? IconPixmap(iconId, size, 1.0)
                             : icon != nullptr ? Render(icon->file, size, 1.0)
                                               : QPixmap();
            if (pixmap.isNull()) {
                continue;
            }
            m_sizes.append(size);
            if (side <= kKeptSide) {
                m_kept.addPixmap(pixmap);
            } else {
                m_handedOnce.insert(side, pixmap);
            }
        }
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    // The smallest side at least as large as asked, else the largest, shrunk to fit.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        QSize best;
        for (const QSize& side : m_sizes) {
            const qint64 asked = qint64(size.width()) * size.height();
            const qint64 area = qint64(side.width()) * side.height();
            const qint64 bestArea = qint64(best.width()) * best.height();
            if (best.isEmpty() ||
                (std::min(area, bestArea) >= asked ? area < bestArea : area > bestArea)) {
                best = side;
            }
        }
        if (best.width() > size.width() || best.height() > size.height()) {
            best.scale(size, Qt::KeepAspectRatio);
        }
        return best;
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (size.width() <= kKeptSide && size.height() <= kKeptSide) {
            return m_kept.pixmap(size, 1.0, mode, state);
        }
        if (mode == QIcon::Normal && size.width() == size.height() && m_sizes.contains(size)) {
            return Large(size.width(), true);
        }
        QIcon all = m_kept;
        for (const QSize& side : m_sizes) {
            if (side.width() > kKeptSide) {
                all.addPixmap(Large(side.width(), false));
            }
        }
        return all.pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return mode == QIcon::Normal && state == QIcon::Off ? m_sizes : QList<QSize>();
    }
    bool isNull() override { return m_sizes.isEmpty(); }
    QString key() const override { return QStringLiteral("WindowIconEngine"); }
    QIconEngine* clone() const override { return new WindowIconEngine(*this); }

private:
    WindowIconEngine(const WindowIconEngine&) = default;

    // The larger side as first drawn while it is held (let go with `handOver`), else drawn now.
    QPixmap Large(int side, bool handOver) {
        if (QPixmap held = handOver ? m_handedOnce.take(side) : m_handedOnce.value(side);
            !held.isNull()) {
            return held;
        }
        const IconResource* icon = FindIconResource(m_nIconId);
        return icon != nullptr ? Render(icon->file, QSize(side, side), 1.0) : QPixmap();
    }

    int m_nIconId;
    QList<QSize> m_sizes;
    QIcon m_kept;
    QHash<int, QPixmap> m_handedOnce;
};

} // namespace

QIcon WindowIcon(int iconId) {
    return QIcon(new WindowIconEngine(iconId));
}
