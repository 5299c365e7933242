// A small tmpfs mounted for one test.
#include "tests/support/SmallDisk.h"

#include <QFile>

#include <cerrno>
#include <sys/mount.h>

SmallDisk::SmallDisk(const QString& path) : m_path(QFile::encodeName(path)) {
    m_bMounted = mount("quillion-test", m_path.constData(), "tmpfs", 0, "size=256k") == 0;
    m_nError = errno;
}

SmallDisk::~SmallDisk() {
    if (m_bMounted)
        umount2(m_path.constData(), MNT_DETACH);
}

bool SmallDisk::SetReadOnly(bool readOnly) {
    return mount(nullptr, m_path.constData(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0),
                 "size=256k") == 0;
}

bool FillUp(const QString& path) {
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    while (filler.write("f", 1) == 1 && filler.flush()) {
    }
    return true;
}
