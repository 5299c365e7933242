// Build step: draws the art at the sizes the board shows it at start-up, so the game takes
// ready pixels there instead of drawing SVG. Every picture is drawn at its own size at scale 1
// and 2 (the board's icon controls are the icons' own 32 pixels), and the program's icon at
// the window icon's sides. Writes the rasters and the resource list that compiles them in.
// Rasters are bare premultiplied RGBA rather than PNG: unpacking forty small PNGs took more of
// the start-up than anything else the board adds.
//   quillion_rasterize <output folder>
#include "resources/ArtRender.h"
#include "resources/IconTable.h"
#include "resources/ResourceIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSvgRenderer>

#include <cstdio>
#include <vector>

namespace {

struct Raster {
    const char* file;
    QSize pixels;
};

QSize OwnSize(const char* file) {
    return QSvgRenderer(QString::fromUtf8(file)).defaultSize();
}

std::vector<Raster> Rasters() {
    std::vector<Raster> rasters;
    for (const IconResource& icon : AllIcons()) {
        for (int scale : {1, 2}) {
            rasters.push_back({icon.file, OwnSize(icon.file) * scale});
        }
    }
    for (const BitmapResource& bitmap : AllBitmaps()) {
        for (int scale : {1, 2}) {
            rasters.push_back({bitmap.file, QSize(bitmap.width, bitmap.height) * scale});
        }
    }
    const char* appIcon = FindIcon(IDI_APP)->file;
    for (int side : kWindowIconSides) {
        rasters.push_back({appIcon, QSize(side, side)});
    }
    return rasters;
}

// The part of a raster's resource path below ":/rasters/".
QString Entry(const Raster& raster) {
    return RasterPath(raster.file, raster.pixels).mid(10);
}

bool WriteQrc(const QDir& out, const QStringList& entries) {
    QFile qrc(out.filePath(QStringLiteral("rasters.qrc")));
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

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: quillion_rasterize <output folder>\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QStringList entries;
    for (const Raster& raster : Rasters()) {
        const QString entry = Entry(raster);
        if (entries.contains(entry)) {
            continue; // the app icon's own sizes are window icon sides as well
        }
        const QImage image = RenderArt(raster.file, raster.pixels)
                                 .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()),
                                image.sizeInBytes());
        QFile file(out.filePath(entry));
        if (image.isNull() || !out.mkpath(QFileInfo(entry).path()) ||
            !file.open(QIODevice::WriteOnly) || file.write(pixels) != pixels.size()) {
            std::fprintf(stderr, "quillion_rasterize: cannot write %s\n", qPrintable(entry));
            return 1;
        }
        entries.append(entry);
    }
    if (!WriteQrc(out, entries)) {
        std::fputs("quillion_rasterize: cannot write rasters.qrc\n", stderr);
        return 1;
    }
    return 0;
}
