// The colours' initials in the player's language, drawn on the pictures of the colours.
#include "resources/ColourMarks.h"

#include "rules/Vocabulary.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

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

QFont MarkFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Bold);
    font.setPixelSize(100);
    return font;
}

// The mark's outline with its capitals `height` pixels high, centred on `centre`; the
// baseline and the left edge fall on whole pixels, so the strokes stay sharp.
QPainterPath MarkPath(const QString& mark, QPointF centre, qreal height) {
    const QFont font = MarkFont();
    QPainterPath path;
    path.addText(0, 0, font, mark);
    const QRectF bounds = path.boundingRect();
    qreal scale = height / QFontMetricsF(font).capHeight();
    scale = std::min(scale, kWidest * height / bounds.width());
    const qreal capitals = QFontMetricsF(font).capHeight() * scale;
    const qreal left = std::round(centre.x() - bounds.width() * scale / 2);
    const qreal baseline = std::round(centre.y() + capitals / 2);
    QTransform place;
    place.translate(left - bounds.left() * scale, baseline);
    place.scale(scale, scale);
    return place.map(path);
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
    const QPainterPath mark = MarkPath(ColourMark(place.color), centre, place.height * unit);
    const ColourInk& ink = kInks[place.color];
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor halo = QColor::fromRgba(ink.halo);
    halo.setAlphaF(0.55f);
    painter.strokePath(
        mark, QPen(halo, kHaloWidth * unit * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(mark, QColor::fromRgba(ink.ink));
}
