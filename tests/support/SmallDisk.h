// A small tmpfs mounted for one test (root only), to fill up or make read-only for real.
#pragma once

#include <QByteArray>
#include <QString>

class SmallDisk {
public:
    // Mounts 256 kB over the folder `path`, which must exist; gone when the object goes.
    explicit SmallDisk(const QString& path);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return m_bMounted; }
    int Error() const { return m_nError; }
    // Linux refuses while a process holds a file on the disk open for writing.
    bool SetReadOnly(bool readOnly);

private:
    QByteArray m_path;
    bool m_bMounted;
    int m_nError;
};

// Writes into the file at `path` until the file system has no room left.
bool FillUp(const QString& path);
