// The colours' initials in the player's language, drawn on the pictures of the colours.
#include "resources/ColourMarks.h"

#include "resources/MarkCache.h"
#include "rules/Vocabulary.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QIODevice>
#include <QLibraryInfo>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>
#include <QStringBuilder>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <array>
#include <map>

namespace {

// A colour's mark and its inks: white on the dark hues, dark brown on yellow, each with a halo
// of the picture's own edge colour so that it reads on its hue and on any ground.
struct ColourInk {
    const char* name; // as the pictures' files name it
    const char* mark;
    QRgb ink;
    QRgb halo;
};

constexpr std::array<ColourInk, kColors> kInks{{
    //: The mark on every red tile, slot and chart cell, for players who cannot tell the
    //: colours by hue: the colour's initial, or its first letters where two colours share one.
    //: The five marks must differ; one or two letters.
    {"red", QT_TRANSLATE_NOOP("ColourMarks", "R"), 0xffffffff, 0xff7d0a10},
    //: The mark on every green tile, slot and chart cell.
    {"green", QT_TRANSLATE_NOOP("ColourMarks", "G"), 0xffffffff, 0xff0f5420},
    //: The mark on every blue tile, slot and chart cell.
    {"blue", QT_TRANSLATE_NOOP("ColourMarks", "B"), 0xffffffff, 0xff0f2f80},
    //: The mark on every yellow tile, slot and chart cell.
    {"yellow", QT_TRANSLATE_NOOP("ColourMarks", "Y"), 0xff4a3200, 0xfffff3a0},
    //: The mark on every purple tile, slot and chart cell.
    {"purple", QT_TRANSLATE_NOOP("ColourMarks", "P"), 0xffffffff, 0xff45127a},
}};

// Where a picture carries its mark, in the 32-unit square the art is drawn in: the centre of
// the mark and the height of its capitals.
struct Placement {
    int color;
    qreal x, y, height;
};

struct PictureKind {
    const char* pattern; // %1 is the colour's name
    qreal x, y, height;
};

// The places resources/icons/generate.py leaves for the mark on each picture of a colour.
constexpr std::array<PictureKind, 7> kKinds{{
    {":/icons/slot-%1.svg", 16, 16.4, 10.5},
    {":/icons/palette-%1.svg", 15.8, 16.2, 9.2},
    {":/icons/combo-%1-octagon.svg", 16, 16, 8.4},
    {":/icons/combo-%1-heart.svg", 16, 14.6, 8.4},
    {":/icons/combo-%1-club.svg", 16, 15.6, 8.4},
    {":/icons/combo-%1-spade.svg", 16, 17.6, 8.4},
    {":/icons/combo-%1-diamond.svg", 16, 16, 8.4},
}};

// Two letters stay within this many times the capitals' height, so they keep to the picture.
constexpr qreal kWidest = 1.85;
constexpr qreal kHaloWidth = 1.5; // in the art's units, around the letters
constexpr qreal kBolder = 0.7;    // the stroke that makes the font's letters bold

const QHash<QString, Placement>& Placements() {
    static const QHash<QString, Placement> placements = [] {
        QHash<QString, Placement> table;
        for (int color = 0; color < kColors; ++color) {
            for (const PictureKind& kind : kKinds) {
                table.insert(
                    QString::fromLatin1(kind.pattern).arg(QLatin1String(kInks[color].name)),
                    {color, kind.x, kind.y, kind.height});
            }
        }
        return table;
    }();
    return placements;
}

// A mark's letters as the font draws them at its size, and the height of the font's capitals.
struct MarkOutline {
    QPainterPath path;
    qreal capitals;
};

// Each mark is laid out once: the pictures of one colour differ only in where and how large.
const MarkOutline& Outline(const QString& mark) {
    static QHash<QString, MarkOutline> outlines;
    auto found = outlines.find(mark);
    if (found == outlines.end()) {
        const QFont font; // the window's own, which the board has laid out already
        QPainterPath path;
        path.addText(0, 0, font, mark);
        found = outlines.insert(mark, {path, QFontMetricsF(font).capHeight()});
    }
    return *found;
}

// A mark is drawn once at one size with its halo, for every picture of its colour at that size.
// Marks drawn by an earlier way of drawing must not be read back from the cache: any change to
// how DrawSprite draws changes this too.
constexpr char kDrawing[] = "halo, fill, bolder stroke; round joins";

MarkSprite DrawSprite(const ColourInk& ink, const QString& mark, qreal height, qreal unit) {
    const MarkOutline& outline = Outline(mark);
    const QRectF bounds = outline.path.boundingRect();
    const qreal scale = std::min(height / outline.capitals, kWidest * height / bounds.width());
    QTransform place;
    place.translate(-bounds.left() * scale, 0);
    place.scale(scale, scale);
    const QPainterPath path = place.map(outline.path);
    const qreal reach = (kHaloWidth + kBolder) * unit + 1;
    const QRect area = path.boundingRect().adjusted(-reach, -reach, reach, reach).toAlignedRect();
    QImage pixels(area.size(), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    const auto pen = [unit](const QColor& colour, qreal width) {
        return QPen(colour, width * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    QColor halo = QColor::fromRgba(ink.halo);
    halo.setAlphaF(0.55f);
    painter.strokePath(path, pen(halo, 2 * kHaloWidth + kBolder));
    // The window's own font, made bolder by a stroke of the ink round the letters.
    const QColor letters = QColor::fromRgba(ink.ink);
    painter.fillPath(path, letters);
    painter.strokePath(path, pen(letters, kBolder));
    return {pixels, area.topLeft(), bounds.width() * scale, outline.capitals * scale};
}

// Everything a sprite's pixels depend on besides the build: the letters' outline as the font
// gives it (so its file, size, hinting and the player's font settings), the inks and the sizes.
QByteArray SpriteInputs(const ColourInk& ink, const MarkOutline& outline, qreal height,
                        qreal unit) {
    QByteArray inputs;
    QDataStream out(&inputs, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << int(outline.path.fillRule()) << outline.path.elementCount();
    for (int i = 0; i < outline.path.elementCount(); ++i) {
        const QPainterPath::Element element = outline.path.elementAt(i);
        out << int(element.type) << element.x << element.y;
    }
    out << outline.capitals << ink.ink << ink.halo << height << unit << kWidest << kHaloWidth
        << kBolder;
    return inputs;
}

QStringList Marks() {
    QStringList marks;
    for (int color = 0; color < kColors; ++color) {
        marks << ColourMark(color);
    }
    return marks;
}

// The file of one language's marks in the user's cache; none without an application to name
// the cache after.
QString CachePath(const QStringList& marks) {
    const QString folder = QCoreApplication::instance() == nullptr
                               ? QString()
                               : QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty()) {
        return {};
    }
    const QByteArray name =
        QCryptographicHash::hash(marks.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return folder + QStringLiteral("/colour-marks-%1.cache").arg(QLatin1String(name));
}

// The build that draws: the game's version and way of drawing, and the Qt that rasterises.
QByteArray BuildStamp() {
    return QCoreApplication::applicationVersion().toUtf8() + '\n' + kDrawing + '\n' +
           QLibraryInfo::build() + '\n' + QSysInfo::buildAbi().toUtf8();
}

// The drawn marks are written a while after the first new one, once the window is up, and
// then after each later batch.
constexpr int kSaveDelay = 1000; // ms

// One cache per language's marks, for a language chosen while the game runs.
std::map<QStringList, MarkCache>& Caches() {
    static std::map<QStringList, MarkCache> caches;
    return caches;
}

MarkCache& CacheOf(const QStringList& marks) {
    auto found = Caches().find(marks);
    if (found == Caches().end()) {
        found = Caches().try_emplace(marks, CachePath(marks), BuildStamp()).first;
    }
    return found->second;
}

void SaveSoon() {
    static bool pending = false;
    if (pending || QCoreApplication::instance() == nullptr) {
        return;
    }
    pending = true;
    QTimer::singleShot(kSaveDelay, QCoreApplication::instance(), [] {
        pending = false;
        for (auto& [marks, cache] : Caches()) {
            if (cache.HasUnsaved()) {
                cache.Save();
            }
        }
    });
}

MarkSprite CachedSprite(int color, qreal height, qreal unit) {
    const QStringList marks = Marks();
    const ColourInk& ink = kInks[color];
    const QString& mark = marks[color];
    const QByteArray inputs = SpriteInputs(ink, Outline(mark), height, unit);
    MarkCache& cache = CacheOf(marks);
    if (const MarkSprite* kept = cache.Find(inputs)) {
        return *kept;
    }
    const MarkSprite sprite = DrawSprite(ink, mark, height, unit);
    cache.Insert(inputs, sprite);
    SaveSoon();
    return sprite;
}

const MarkSprite& Sprite(int color, qreal height, qreal unit) {
    static QHash<QString, MarkSprite> sprites;
    const QString mark = ColourMark(color);
    const QString key = QString::number(color) % QLatin1Char(' ') % mark % QLatin1Char(' ') %
                        QString::number(height) % QLatin1Char(' ') % QString::number(unit);
    auto found = sprites.find(key);
    if (found == sprites.end())
        found = sprites.insert(key, CachedSprite(color, height, unit));
    return *found;
}

} // namespace

QString ColourMark(int color) {
    return QCoreApplication::translate("ColourMarks", kInks[color].mark);
}

void DrawColourMark(QImage& image, const char* file) {
    const auto found = Placements().constFind(QString::fromLatin1(file));
    if (found == Placements().constEnd() || image.isNull()) {
        return;
    }
    const Placement& place = *found;
    const qreal unit = std::min(image.width(), image.height()) / 32.0;
    const QPointF centre((image.width() - 32 * unit) / 2 + place.x * unit,
                         (image.height() - 32 * unit) / 2 + place.y * unit);
    const MarkSprite& sprite = Sprite(place.color, place.height * unit, unit);
    // The left end and the baseline on whole pixels, so that the strokes stay sharp.
    const QPoint baseline(qRound(centre.x() - sprite.width / 2),
                          qRound(centre.y() + sprite.capitals / 2));
    // Painted through a second image on the same pixels: a painter leaves its engine with the
    // image it painted on for as long as that image lives, and the picture lives all the run.
    QImage samePixels(image.bits(), image.width(), image.height(), image.bytesPerLine(),
                      image.format());
    QPainter(&samePixels).drawImage(baseline + sprite.corner, sprite.pixels);
}
