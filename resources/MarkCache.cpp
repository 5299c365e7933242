// The file of drawn marks: a stamp of the build, the sprites with what they were drawn from and
// their pixels packed as the build's rasters are, and a checksum of all that.
#include "resources/MarkCache.h"

#include "resources/RasterCoding.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr quint32 kMagic = 0x514d524b; // "QMRK"
constexpr auto kChecksum = QCryptographicHash::Sha256;
constexpr qint64 kLargest = 4 << 20; // far more than every mark of every size
constexpr quint32 kMostSprites = 4096;

QDataStream& Prepared(QDataStream& stream) {
    stream.setVersion(QDataStream::Qt_6_0);
    return stream;
}

} // namespace

MarkCache::MarkCache(QString path, QByteArray stamp)
    : path_(std::move(path)), stamp_(std::move(stamp)) {
    read();
}

const MarkSprite* MarkCache::find(const QByteArray& inputs) const {
    const auto found = sprites_.constFind(inputs);
    return found == sprites_.constEnd() ? nullptr : &*found;
}

void MarkCache::insert(const QByteArray& inputs, const MarkSprite& sprite) {
    sprites_.insert(inputs, sprite);
    unsaved_ = true;
}

void MarkCache::read() {
    QFile file(path_);
    if (path_.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kLargest) {
        return;
    }
    const QByteArray bytes = file.readAll();
    const qsizetype sumSize = QCryptographicHash::hashLength(kChecksum);
    if (bytes.size() < sumSize) {
        return;
    }
    const QByteArrayView body = QByteArrayView(bytes).first(bytes.size() - sumSize);
    if (QCryptographicHash::hash(body, kChecksum) != bytes.sliced(body.size())) {
        return;
    }
    QByteArray content = body.toByteArray();
    QDataStream in(&content, QIODevice::ReadOnly);
    quint32 magic = 0;
    QByteArray stamp;
    quint32 count = 0;
    Prepared(in) >> magic >> stamp >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || stamp != stamp_ ||
        count > kMostSprites) {
        return;
    }
    QHash<QByteArray, MarkSprite> sprites;
    for (quint32 i = 0; i < count; ++i) {
        QByteArray inputs, packed;
        MarkSprite sprite;
        QSize size;
        in >> inputs >> sprite.corner >> sprite.width >> sprite.capitals >> size >> packed;
        if (in.status() != QDataStream::Ok || size.isEmpty()) {
            return;
        }
        sprite.pixels = UnpackRaster(packed, size);
        if (sprite.pixels.isNull()) {
            return;
        }
        sprites.insert(inputs, sprite);
    }
    if (in.atEnd()) {
        sprites_ = std::move(sprites);
    }
}

bool MarkCache::save() {
    if (path_.isEmpty() || !QDir().mkpath(QFileInfo(path_).path())) {
        return false;
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    Prepared(out) << kMagic << stamp_ << quint32(sprites_.size());
    for (auto sprite = sprites_.cbegin(); sprite != sprites_.cend(); ++sprite) {
        out << sprite.key() << sprite->corner << sprite->width << sprite->capitals
            << sprite->pixels.size() << PackRaster(sprite->pixels);
    }
    bytes += QCryptographicHash::hash(bytes, kChecksum);
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return false;
    }
    unsaved_ = false;
    return true;
}
