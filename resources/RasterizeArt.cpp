// Build step: draws the art at the sizes the board shows it at start-up, so the game takes
// ready pixels there instead of drawing SVG. Every picture is drawn at its own size at scale 1
// and 2 (the board's icon controls are the icons' own 32 pixels), and the program's icon at
// the window icon's sides. Writes the rasters and the resource lists that compile them in, one
// for the pictures a screen of scale 1 shows (with the window icon) and one for scale 2.
// Rasters are packed by the game's own coding rather than PNG: unpacking forty small PNGs took
// more of the start-up than anything else the board adds.
// With --theme-icons it draws the program's icon as PNG for a desktop icon theme instead, one
// <side>x<side>/apps/<name>.png for each side, from the same art as the window icon.
//   quillion_rasterize <output folder>
//   quillion_rasterize --theme-icons <theme folder> <name> <side>...
#include "resources/ArtRender.h"
#include "resources/IconTable.h"
#include "resources/RasterCoding.h"
#include "resources/ResourceIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSvgRenderer>

#include <array>
#include <cstdio>
#include <vector>

namespace {

struct Raster {
    const char* file;
    QSize pixels;
    int scale; // the screens' scale it is drawn for
};

QSize OwnSize(const char* file) {
    return QSvgRenderer(QString::fromUtf8(file)).defaultSize();
}

std::vector<Raster> Rasters() {
    std::vector<Raster> rasters;
    // The window icon's sides come first: a side that is also the program icon's scale-2 size
    // is then kept with the scale-1 pictures, so a screen of scale 1 reads nothing of the other
    // block when it sets the window icon.
    const char* appIcon = FindIcon(IDI_APP)->file;
    for (int side : kWindowIconSides) {
        rasters.push_back({appIcon, QSize(side, side), 1});
    }
    for (const IconResource& icon : AllIcons()) {
        for (int scale : {1, 2}) {
            rasters.push_back({icon.file, OwnSize(icon.file) * scale, scale});
        }
    }
    for (const BitmapResource& bitmap : AllBitmaps()) {
        for (int scale : {1, 2}) {
            rasters.push_back({bitmap.file, QSize(bitmap.width, bitmap.height) * scale, scale});
        }
    }
    return rasters;
}

// The part of a raster's resource path below ":/rasters/".
QString Entry(const Raster& raster) {
    return RasterPath(raster.file, raster.pixels).mid(10);
}

bool WriteQrc(const QDir& out, const QString& name, const QStringList& entries) {
    QFile qrc(out.filePath(name));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    QByteArray text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/rasters\">\n";
    for (const QString& entry : entries) {
        text += "    <file>" + entry.toUtf8() + "</file>\n";
    }
    text += "</qresource>\n</RCC>\n";
    return qrc.write(text) == text.size();
}

bool WriteRasters(const QDir& out) {
    QStringList written;
    std::array<QStringList, 2> blocks; // scale 1, scale 2
    for (const Raster& raster : Rasters()) {
        const QString entry = Entry(raster);
        if (written.contains(entry)) {
            continue; // a window icon side that is one of the app icon's own sizes as well
        }
        const QImage image = RenderArt(raster.file, raster.pixels);
        const QByteArray packed = PackRaster(image);
        QFile file(out.filePath(entry));
        if (image.isNull() || !out.mkpath(QFileInfo(entry).path()) ||
            !file.open(QIODevice::WriteOnly) || file.write(packed) != packed.size()) {
            std::fprintf(stderr, "quillion_rasterize: cannot write %s\n", qPrintable(entry));
            return false;
        }
        written.append(entry);
        blocks[raster.scale - 1].append(entry);
    }
    if (!WriteQrc(out, QStringLiteral("rasters.qrc"), blocks[0]) ||
        !WriteQrc(out, QStringLiteral("rasters2x.qrc"), blocks[1])) {
        std::fputs("quillion_rasterize: cannot write the resource lists\n", stderr);
        return false;
    }
    return true;
}

bool WriteThemeIcons(const QDir& theme, const QString& name, const QStringList& sides) {
    for (const QString& text : sides) {
        bool isNumber = false;
        const int side = text.toInt(&isNumber);
        const QString entry = QStringLiteral("%1x%1/apps/%2.png").arg(side).arg(name);
        const QImage image =
            isNumber && side > 0 ? RenderArt(FindIcon(IDI_APP)->file, QSize(side, side)) : QImage();
        if (image.isNull() || !theme.mkpath(QFileInfo(entry).path()) ||
            !image.save(theme.filePath(entry), "PNG")) {
            std::fprintf(stderr, "quillion_rasterize: cannot write the icon of side %s\n",
                         qPrintable(text));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    if (arguments.size() == 1) {
        return WriteRasters(QDir(arguments[0])) ? 0 : 1;
    }
    if (arguments.size() >= 4 && arguments[0] == QLatin1String("--theme-icons")) {
        return WriteThemeIcons(QDir(arguments[1]), arguments[2], arguments.mid(3)) ? 0 : 1;
    }
    std::fputs("usage: quillion_rasterize <output folder>\n"
               "       quillion_rasterize --theme-icons <theme folder> <name> <side>...\n",
               stderr);
    return 2;
}
