// Icon pictures: what an icon control shows as its icon, size and screen change, the art
// cache behind it, and the rasters the build draws so that start-up need not draw SVG.
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/IconPixmaps.h"
#include "platform/TemplateWidgets.h"
#include "resources/ArtRender.h"
#include "resources/ColourMarks.h"
#include "resources/IconTable.h"
#include "resources/MarkCache.h"
#include "resources/RasterCoding.h"
#include "resources/ResourceIds.h"
#include "tests/support/GameTestMain.h"

#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QPixmap Shown(const CStatic& icon) {
    return static_cast<const QLabel*>(icon.GetSafeHwnd())->pixmap();
}

// The pixels of a picture, in the format the art is drawn in.
QImage Pixels(const QPixmap& pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1.0);
    return image;
}

// The art as the windows show it: drawn from its SVG, with its colour's mark on top.
QImage Marked(const char* file, QSize pixels) {
    QImage image = RenderArt(file, pixels);
    DrawColourMark(image, file);
    return image;
}

// A mark as its sprite: the mark of `file`'s colour alone on a transparent picture, so that it
// has the halo's part-transparent pixels and the letters' antialiased edges.
MarkSprite MarkAlone(const char* file, int side) {
    QImage pixels(side, side, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    DrawColourMark(pixels, file);
    return {pixels, QPoint(-3, -side / 2), side * 0.4375, side / 3.0};
}

const QByteArray kStamp = "1.0\nthis build";

QSize Side(const QWidget* control) {
    const QRect area = control->contentsRect();
    const int side = std::min(area.width(), area.height());
    return {side, side};
}

} // namespace

class TestIconPixmaps : public QObject {
    Q_OBJECT
private slots:
    void iconControlShowsItsIconAtItsPlacedSizeBeforeTheWindowIsShown();
    void iconControlFollowsItsIconAndItsSize();
    void artIsDrawnOncePerIconSizeAndRatio();
    void everyPictureOfTheBoardIsPreRenderedAtScaleOneAndTwo();
    void theWindowIconAnswersAsAnIconOfAllItsSides_data();
    void theWindowIconAnswersAsAnIconOfAllItsSides();
    void preRenderedPicturesMatchTheirSvg_data();
    void preRenderedPicturesMatchTheirSvg();
    void aMissingOrUnreadableRasterIsDrawnFromTheSvg_data();
    void aMissingOrUnreadableRasterIsDrawnFromTheSvg();
    void onlyTheColoursPicturesCarryAMark_data();
    void onlyTheColoursPicturesCarryAMark();
    void packedRastersKeepEveryPixel_data();
    void packedRastersKeepEveryPixel();
    void theBuildsRastersArePacked();
    void cachedMarksAreTheDrawnOnes_data();
    void cachedMarksAreTheDrawnOnes();
    void aDamagedOrForeignCacheIsIgnoredAndReplaced_data();
    void aDamagedOrForeignCacheIsIgnoredAndReplaced();
    void anUnwritableCacheStillKeepsItsMarks();
    void drawnMarksAreWrittenToTheUserCache();
};

void TestIconPixmaps::iconControlShowsItsIconAtItsPlacedSizeBeforeTheWindowIsShown() {
    CDialog board(IDD_BOARD);
    QVERIFY(board.Create());
    CStatic slot;
    QVERIFY(slot.Attach(board.GetDlgItem(IDC_COLOR_SLOT_TOP)));
    const QWidget* control = slot.GetSafeHwnd();
    const qreal ratio = control->devicePixelRatioF();
    slot.SetIcon(IDI_SLOT_RED);
    QCOMPARE(Shown(slot).deviceIndependentSize().toSize(), Side(control));
    QCOMPARE(Shown(slot).cacheKey(), IconPixmap(IDI_SLOT_RED, Side(control), ratio).cacheKey());

    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    QCOMPARE(Shown(slot).cacheKey(), IconPixmap(IDI_SLOT_RED, Side(control), ratio).cacheKey());
}

void TestIconPixmaps::iconControlFollowsItsIconAndItsSize() {
    CDialog board(IDD_BOARD);
    QVERIFY(board.Create());
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    CStatic slot;
    QVERIFY(slot.Attach(board.GetDlgItem(IDC_COLOR_SLOT_TOP)));
    QWidget* control = slot.GetSafeHwnd();
    const qreal ratio = control->devicePixelRatioF();

    slot.SetIcon(IDI_SLOT_BLUE);
    QCOMPARE(Shown(slot).cacheKey(), IconPixmap(IDI_SLOT_BLUE, Side(control), ratio).cacheKey());
    slot.SetIcon(IDI_SLOT_GREEN);
    QCOMPARE(Shown(slot).cacheKey(), IconPixmap(IDI_SLOT_GREEN, Side(control), ratio).cacheKey());

    control->resize(control->size() + QSize(10, 10));
    QCOMPARE(Shown(slot).deviceIndependentSize().toSize(), Side(control));
    QCOMPARE(Shown(slot).cacheKey(), IconPixmap(IDI_SLOT_GREEN, Side(control), ratio).cacheKey());

    control->resize(0, 0);
    QVERIFY(Shown(slot).isNull());
}

void TestIconPixmaps::artIsDrawnOncePerIconSizeAndRatio() {
    const QPixmap first = IconPixmap(IDI_CHIP_BLACK, QSize(20, 20), 1.0);
    QCOMPARE(IconPixmap(IDI_CHIP_BLACK, QSize(20, 20), 1.0).cacheKey(), first.cacheKey());
    QVERIFY(IconPixmap(IDI_CHIP_BLACK, QSize(21, 21), 1.0).cacheKey() != first.cacheKey());
    const QPixmap sharp = IconPixmap(IDI_CHIP_BLACK, QSize(20, 20), 2.0);
    QCOMPARE(sharp.size(), QSize(40, 40));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
}

// Any icon may come to stand in any of the board's icon controls.
void TestIconPixmaps::everyPictureOfTheBoardIsPreRenderedAtScaleOneAndTwo() {
    CDialog board(IDD_BOARD);
    QVERIFY(board.Create());
    const QList<IconLabel*> controls = board.findChildren<IconLabel*>();
    QVERIFY(!controls.isEmpty());
    for (int scale : {1, 2}) {
        for (const IconLabel* control : controls) {
            for (const IconResource& icon : AllIcons()) {
                const QString raster = RasterPath(icon.file, Side(control) * scale);
                QVERIFY2(QFile::exists(raster), qPrintable(raster));
            }
        }
        for (const BitmapResource& bitmap : AllBitmaps()) {
            const QString raster =
                RasterPath(bitmap.file, QSize(bitmap.width, bitmap.height) * scale);
            QVERIFY2(QFile::exists(raster), qPrintable(raster));
        }
    }
    for (int side : kWindowIconSides) {
        QVERIFY(QFile::exists(RasterPath(FindIcon(IDI_APP)->file, QSize(side, side))));
    }
}

void TestIconPixmaps::theWindowIconAnswersAsAnIconOfAllItsSides_data() {
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        QTest::addRow("ratio %g", ratio) << ratio;
    }
}

// The window icon lets its larger sides go once the window system has them; whatever it is
// asked, before and after, it answers as an icon holding all six pictures does.
void TestIconPixmaps::theWindowIconAnswersAsAnIconOfAllItsSides() {
    QFETCH(qreal, ratio);
    QIcon all;
    for (int side : kWindowIconSides) {
        all.addPixmap(IconPixmap(IDI_APP, QSize(side, side), 1.0));
    }
    const QIcon icon = WindowIcon(IDI_APP);
    for (const QIcon::Mode mode :
         {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
            QCOMPARE(icon.availableSizes(mode, state), all.availableSizes(mode, state));
            for (int asked : {8, 16, 20, 24, 32, 40, 48, 64, 96, 128, 256, 128}) {
                const QSize size(asked, asked);
                const QString what = QStringLiteral("%1 px, mode %2, state %3")
                                         .arg(asked)
                                         .arg(int(mode))
                                         .arg(int(state));
                const QPixmap got = icon.pixmap(size, ratio, mode, state);
                const QPixmap expected = all.pixmap(size, ratio, mode, state);
                QVERIFY2(got.toImage() == expected.toImage(), qPrintable(what));
                QCOMPARE(got.devicePixelRatio(), expected.devicePixelRatio());
                QCOMPARE(icon.actualSize(size, mode, state), all.actualSize(size, mode, state));
            }
        }
    }
}

void TestIconPixmaps::preRenderedPicturesMatchTheirSvg_data() {
    QTest::addColumn<int>("iconId");
    QTest::addColumn<QByteArray>("bitmap");
    QTest::addColumn<qreal>("ratio");
    for (const IconResource& icon : AllIcons()) {
        for (qreal ratio : {1.0, 2.0}) {
            QTest::addRow("%s@%g", icon.file, ratio) << icon.id << QByteArray() << ratio;
        }
    }
    for (const BitmapResource& bitmap : AllBitmaps()) {
        for (qreal ratio : {1.0, 2.0}) {
            QTest::addRow("%s@%g", bitmap.file, ratio) << 0 << QByteArray(bitmap.name) << ratio;
        }
    }
}

void TestIconPixmaps::preRenderedPicturesMatchTheirSvg() {
    QFETCH(int, iconId);
    QFETCH(QByteArray, bitmap);
    QFETCH(qreal, ratio);
    const QPixmap shown = bitmap.isEmpty() ? IconPixmap(iconId, QSize(32, 32), ratio)
                                           : BitmapPixmap(bitmap.constData(), ratio);
    const char* file = bitmap.isEmpty() ? FindIcon(iconId)->file : FindBitmap(bitmap)->file;
    QVERIFY(QFile::exists(RasterPath(file, shown.size())));
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(Pixels(shown), Marked(file, shown.size()));
}

void TestIconPixmaps::aMissingOrUnreadableRasterIsDrawnFromTheSvg_data() {
    QTest::addColumn<int>("iconId");
    QTest::addColumn<QString>("warning");
    QTest::newRow("missing") << int(IDI_SLOT_GREEN) << QString();
    QTest::newRow("cut short") << int(IDI_SLOT_RED) << QStringLiteral("slot-red-40x40.packed");
    QTest::newRow("another size") << int(IDI_SLOT_BLUE) << QStringLiteral("slot-blue-40x40.packed");
}

void TestIconPixmaps::aMissingOrUnreadableRasterIsDrawnFromTheSvg() {
    QFETCH(int, iconId);
    QFETCH(QString, warning);
    const char* file = FindIcon(iconId)->file;
    QCOMPARE(QFile::exists(RasterPath(file, QSize(40, 40))), !warning.isEmpty());
    if (!warning.isEmpty()) {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QRegularExpression::escape(
                                 warning + " is not a raster of its size; drawn from the SVG")));
    }
    const QPixmap shown = IconPixmap(iconId, QSize(40, 40), 1.0);
    QCOMPARE(Pixels(shown), Marked(file, QSize(40, 40)));
}

void TestIconPixmaps::onlyTheColoursPicturesCarryAMark_data() {
    QTest::addColumn<int>("iconId");
    QTest::addColumn<bool>("marked");
    QTest::newRow("a palette colour") << int(IDI_PALETTE_YELLOW) << true;
    QTest::newRow("a slot's colour") << int(IDI_SLOT_RED) << true;
    QTest::newRow("a chart cell") << ComboIconId(Combination(kPurple, kSpade)) << true;
    QTest::newRow("a shape") << int(IDI_SLOT_HEART) << false;
    QTest::newRow("a chip") << int(IDI_CHIP_BLACK) << false;
}

// The art leaves the colours unlettered, for the player's language to letter them.
void TestIconPixmaps::onlyTheColoursPicturesCarryAMark() {
    QFETCH(int, iconId);
    QFETCH(bool, marked);
    const char* file = FindIcon(iconId)->file;
    for (const QSize pixels : {QSize(32, 32), QSize(64, 64), QSize(20, 20)}) {
        QCOMPARE(Marked(file, pixels) != RenderArt(file, pixels), marked);
    }
}

void TestIconPixmaps::packedRastersKeepEveryPixel_data() {
    QTest::addColumn<QImage>("image");
    const auto filled = [](QSize size, auto pixel) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                image.setPixel(x, y, pixel(x, y));
            }
        }
        return image;
    };
    QTest::newRow("one pixel") << filled({1, 1}, [](int, int) { return qRgba(9, 8, 7, 200); });
    // Runs longer than one operation holds, ending exactly at the end of the picture.
    QTest::newRow("transparent") << filled({40, 40}, [](int, int) { return 0u; });
    // Steps of every size between neighbours: small, green-led and beyond both, in red,
    // green and blue, at a steady alpha and changing alpha.
    QTest::newRow("steps") << filled({64, 9}, [](int x, int y) {
        const int step = (y % 3 + 1) * (x % 7) * 5;
        const int alpha = y < 6 ? 255 : 255 - x;
        const auto channel = [&](int phase) { return std::min(alpha, (x * step + phase) % 256); };
        return qRgba(channel(0), channel(40 * y), channel(90), alpha);
    });
    // Pixels that come back after others, from the table of recent ones.
    QTest::newRow("repeats") << filled({33, 5}, [](int x, int) {
        return (x % 3 == 0) ? qRgba(200, 0, 0, 255) : qRgba(0, 0, 50 * (x % 5), 250);
    });
}

void TestIconPixmaps::packedRastersKeepEveryPixel() {
    QFETCH(QImage, image);
    const QByteArray packed = PackRaster(image);
    QCOMPARE(UnpackRaster(packed, image.size()), image);
    QVERIFY(UnpackRaster(packed, image.size() + QSize(1, 0)).isNull());
    QVERIFY(UnpackRaster(packed.chopped(1), image.size()).isNull());
}

// The rasters take memory as they are stored, and all of them come in with the program.
void TestIconPixmaps::theBuildsRastersArePacked() {
    qint64 stored = 0;
    qint64 pixels = 0;
    QDirIterator rasters(QStringLiteral(":/rasters"), QDir::Files, QDirIterator::Subdirectories);
    while (rasters.hasNext()) {
        const QFileInfo raster(rasters.next());
        if (raster.fileName().contains(QLatin1String("-40x40."))) {
            continue; // this test's own broken ones
        }
        const QStringList size =
            raster.completeBaseName().section(QLatin1Char('-'), -1).split(QLatin1Char('x'));
        QCOMPARE(size.size(), 2);
        stored += raster.size();
        pixels += size[0].toLongLong() * size[1].toLongLong() * 4;
    }
    QVERIFY(pixels > 0);
    QVERIFY2(stored * 2 < pixels,
             qPrintable(QStringLiteral("%1 bytes for %2").arg(stored).arg(pixels)));
}

void TestIconPixmaps::cachedMarksAreTheDrawnOnes_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("side");
    QTest::newRow("white on red, scale 1") << QByteArray(":/icons/slot-red.svg") << 32;
    QTest::newRow("white on red, scale 2") << QByteArray(":/icons/slot-red.svg") << 64;
    QTest::newRow("brown on yellow, scale 1") << QByteArray(":/icons/palette-yellow.svg") << 32;
    QTest::newRow("chart cell, scale 2") << QByteArray(":/icons/combo-purple-spade.svg") << 64;
}

// What a later start reads back is what this one drew, to the pixel and to the placement.
void TestIconPixmaps::cachedMarksAreTheDrawnOnes() {
    QFETCH(QByteArray, file);
    QFETCH(int, side);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cache/marks.cache"));
    const MarkSprite drawn = MarkAlone(file.constData(), side);
    QVERIFY(drawn.pixels != QImage(side, side, QImage::Format_ARGB32_Premultiplied));
    MarkCache first(path, kStamp);
    QVERIFY(first.Find(file) == nullptr);
    first.Insert(file, drawn);
    first.Insert("another mark", MarkAlone(":/icons/slot-blue.svg", 20));
    QVERIFY(first.Save());
    QVERIFY(!first.HasUnsaved());

    const MarkCache later(path, kStamp);
    const MarkSprite* read = later.Find(file);
    QVERIFY(read != nullptr);
    QCOMPARE(read->pixels, drawn.pixels);
    QCOMPARE(read->pixels.format(), drawn.pixels.format());
    QCOMPARE(read->corner, drawn.corner);
    QCOMPARE(read->width, drawn.width);
    QCOMPARE(read->capitals, drawn.capitals);
    QVERIFY(later.Find("another mark") != nullptr);
}

void TestIconPixmaps::aDamagedOrForeignCacheIsIgnoredAndReplaced_data() {
    QTest::addColumn<int>("damage");
    QTest::newRow("cut short") << 0;
    QTest::newRow("one byte changed") << 1;
    QTest::newRow("empty") << 2;
    QTest::newRow("of another build") << 3;
}

void TestIconPixmaps::aDamagedOrForeignCacheIsIgnoredAndReplaced() {
    QFETCH(int, damage);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("marks.cache"));
    MarkCache written(path, damage == 3 ? QByteArray("0.9\nan older build") : kStamp);
    written.Insert("red", MarkAlone(":/icons/slot-red.svg", 32));
    QVERIFY(written.Save());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    if (damage == 0) {
        bytes.chop(bytes.size() / 3);
    } else if (damage == 1) {
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x10);
    } else if (damage == 2) {
        bytes.clear();
    }
    QVERIFY(file.resize(0));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    MarkCache read(path, kStamp);
    QVERIFY(read.Find("red") == nullptr);
    const MarkSprite drawn = MarkAlone(":/icons/slot-red.svg", 32);
    read.Insert("red", drawn);
    QVERIFY(read.Save());
    const MarkCache replaced(path, kStamp);
    QVERIFY(replaced.Find("red") != nullptr);
    QCOMPARE(replaced.Find("red")->pixels, drawn.pixels);
}

// A cache that cannot be written (here its folder would lie inside a file) is no failure: the
// marks drawn stay at hand for the run.
void TestIconPixmaps::anUnwritableCacheStillKeepsItsMarks() {
    const QTemporaryDir folder;
    QFile blocker(folder.filePath(QStringLiteral("not-a-folder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MarkCache cache(blocker.fileName() + QStringLiteral("/marks.cache"), kStamp);
    cache.Insert("red", MarkAlone(":/icons/slot-red.svg", 32));
    QVERIFY(!cache.Save());
    QVERIFY(cache.Find("red") != nullptr);
    QCOMPARE(cache.Find("red")->pixels, MarkAlone(":/icons/slot-red.svg", 32).pixels);
}

// The marks the game draws end up in the user's cache folder, once drawing has calmed down.
void TestIconPixmaps::drawnMarksAreWrittenToTheUserCache() {
    MarkAlone(":/icons/slot-green.svg", 48);
    const QDir cache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    const QStringList pattern{QStringLiteral("colour-marks-*.cache")};
    QTRY_VERIFY_WITH_TIMEOUT(!cache.entryList(pattern, QDir::Files).isEmpty(), 5000);
    const QFileInfo written(cache.filePath(cache.entryList(pattern, QDir::Files).first()));
    QVERIFY(written.size() > 0);
}

Q_COREAPP_STARTUP_FUNCTION(UseGameResources)
QTEST_MAIN(TestIconPixmaps)
#include "test_icon_pixmaps.moc"
