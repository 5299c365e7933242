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
    : m_path(std::move(path)), m_stamp(std::move(stamp)) {
    Read();
}

const MarkSprite* MarkCache::Find(const QByteArray& inputs) const {
    const auto found = m_sprites.constFind(inputs);
    return found == m_sprites.constEnd() ? nullptr : &*found;
}

void MarkCache::Insert(const QByteArray& inputs, const MarkSprite& sprite) {
    m_sprites.insert(inputs, sprite);
    m_bUnsaved = true;
}

void MarkCache::Read() {
    QFile file(m_path);
    if (m_path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kLargest) {
        return;
    }
    QByteArray bytes = file.readAll();
    const qsizetype sumSize = QCryptographicHash::hashLength(kChecksum);
    if (bytes.size() < sumSize) {
        return;
    }
    // The checksum is cut off the end, and the rest is read where it lies.
    const QByteArray sum = bytes.sliced(bytes.size() - sumSize);
    bytes.truncate(bytes.size() - sumSize);
    if (QCryptographicHash::hash(bytes, kChecksum) != sum) {
        return;
    }
    QDataStream in(bytes);
    quint32 magic = 0;
    QByteArray stamp;
    quint32 count = 0;
    Prepared(in) >> magic >> stamp >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || stamp != m_stamp ||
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
        m_sprites = std::move(sprites);
    }
}

bool MarkCache::Save() {
    if (m_path.isEmpty() || !QDir().mkpath(QFileInfo(m_path).path())) {
        return false;
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    Prepared(out) << kMagic << m_stamp << quint32(m_sprites.size());
    for (auto sprite = m_sprites.cbegin(); sprite != m_sprites.cend(); ++sprite) {
        out << sprite.key() << sprite->corner << sprite->width << sprite->capitals
            << sprite->pixels.size() << PackRaster(sprite->pixels);
    }
    bytes += QCryptographicHash::hash(bytes, kChecksum);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return false;
    }
    m_bUnsaved = false;
    return true;
}
