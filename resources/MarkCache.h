// The colours' marks as drawn, kept between runs: a mark's pixels depend only on its letters'
// outline, its inks and its size, which are the same at every start in one language, so a
// start reads them back instead of stroking the letters again. A cache, not the player's data:
// a file that is missing, damaged, of another build or cannot be written just means drawing.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>

// A mark drawn at one size with its halo: its pixels, their top left seen from the left end of
// the mark's baseline, and the mark's width and capitals' height in pixels.
struct MarkSprite {
    QImage pixels;
    QPoint corner;
    qreal width = 0;
    qreal capitals = 0;
};

class MarkCache {
public:
    // The marks kept in the file `path` (none when empty), read now if the file was written by a
    // build of the same `stamp` and is whole.
    MarkCache(QString path, QByteArray stamp);

    // The sprite drawn from `inputs` (everything its pixels depend on), or null.
    const MarkSprite* Find(const QByteArray& inputs) const;
    void Insert(const QByteArray& inputs, const MarkSprite& sprite);

    // Writes the file whole or leaves the old one; false when it could not.
    bool Save();
    bool HasUnsaved() const { return m_bUnsaved; }

private:
    void Read();

    QString m_path;
    QByteArray m_stamp;
    QHash<QByteArray, MarkSprite> m_sprites;
    bool m_bUnsaved = false;
};
