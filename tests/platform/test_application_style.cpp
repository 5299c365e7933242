// The application's style draws what the style under it draws, pixel for pixel: group box
// frames and the menu bar's overflow icon, at device pixel ratios of 1 to 2, over Fusion and
// over a style that draws its frames another way.
#include "platform/ApplicationStyle.h"
#include "platform/FusionFrame.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// The box as `style` paints it over a gradient, one pixel in from the corner of an image of
// `ratio` device pixels a pixel (so that at 1.5 it starts between two device pixels).
QImage Painted(QGroupBox& box, QStyle* style, qreal ratio) {
    box.setStyle(style);
    QImage image((box.size() + QSize(2, 2)) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QLinearGradient ground(0, 0, box.width(), box.height());
    ground.setColorAt(0, QColor(250, 240, 10, 255));
    ground.setColorAt(1, QColor(20, 90, 200, 120));
    QPainter(&image).fillRect(QRect(QPoint(0, 0), box.size() + QSize(2, 2)), ground);
    box.render(&image, QPoint(1, 1), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage PaintedIcon(const QIcon& icon, const QRect& place, qreal ratio, QIcon::Mode mode) {
    QImage image(place.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, place, Qt::AlignCenter, mode);
    return image;
}

// A menu bar too narrow for its menus, shown, and its overflow button as it is drawn.
QImage OverflowButton(QMenuBar& bar) {
    for (const char* title : {"Game", "Information", "Player Names"}) {
        bar.addMenu(QLatin1String(title));
    }
    bar.setGeometry(0, 0, 90, bar.sizeHint().height());
    bar.show();
    if (!QTest::qWaitForWindowExposed(&bar)) {
        return {};
    }
    auto* button = bar.findChild<QToolButton*>();
    return button != nullptr && button->isVisible() ? button->grab().toImage() : QImage();
}

} // namespace

class ApplicationStyleTest : public QObject {
    Q_OBJECT

private slots:
    void groupBoxesAreDrawnAsByTheBaseStyle_data();
    void groupBoxesAreDrawnAsByTheBaseStyle();
    void overflowIconIsTheBaseStylesIcon_data();
    void overflowIconIsTheBaseStylesIcon();
    void overflowButtonShowsTheIcon();
    void theApplicationGetsItOverTheStyleItHad();
    void theFramePictureIsTheOneTheBuildDecoded();
};

void ApplicationStyleTest::groupBoxesAreDrawnAsByTheBaseStyle_data() {
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("size");
    for (const char* style : {"fusion", "windows"}) {
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            const QByteArray at = QByteArray(style) + " x" + QByteArray::number(ratio);
            const QSize small(120, 70);
            // Frames of many device rows are drawn a band of rows at a time.
            const QSize tall(200, 179);
            const QSize narrow(72, 163);
            QTest::newRow(at + " titled") << style << "Colors" << false << ratio << small;
            QTest::newRow(at + " untitled") << style << "" << false << ratio << small;
            QTest::newRow(at + " untitled, checkable") << style << "" << true << ratio << small;
            QTest::newRow(at + " titled, tall") << style << "Colors" << false << ratio << tall;
            QTest::newRow(at + " untitled, narrow") << style << "" << false << ratio << narrow;
        }
    }
}

void ApplicationStyleTest::groupBoxesAreDrawnAsByTheBaseStyle() {
    QFETCH(QString, styleName);
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    QFETCH(qreal, ratio);
    QFETCH(QSize, size);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(styleName));
    QVERIFY(plain != nullptr);
    ApplicationStyle ours(QStyleFactory::create(styleName));
    QGroupBox box(title);
    box.setCheckable(checkable);
    box.resize(size);
    const QImage expected = Painted(box, plain.get(), ratio);
    QCOMPARE(Painted(box, &ours, ratio), expected);
    QCOMPARE(Painted(box, &ours, ratio), expected); // and again, from the picture it kept
    box.setStyle(nullptr);
}

void ApplicationStyleTest::overflowIconIsTheBaseStylesIcon_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::newRow("16 x1") << 16 << 1.0 << QIcon::Normal;
    QTest::newRow("16 x2") << 16 << 2.0 << QIcon::Normal;
    QTest::newRow("16 x1.5") << 16 << 1.5 << QIcon::Normal;
    QTest::newRow("24 x1 disabled") << 24 << 1.0 << QIcon::Disabled;
    QTest::newRow("24 x2 active") << 24 << 2.0 << QIcon::Active;
    QTest::newRow("12 x1") << 12 << 1.0 << QIcon::Normal;
}

void ApplicationStyleTest::overflowIconIsTheBaseStylesIcon() {
    QFETCH(int, side);
    QFETCH(qreal, ratio);
    QFETCH(QIcon::Mode, mode);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("fusion")));
    ApplicationStyle ours(QStyleFactory::create(QStringLiteral("fusion")));
    const QIcon expected = plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon deferred = ours.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QVERIFY(!expected.isNull());
    QVERIFY(!deferred.isNull());
    const QPixmap shown = deferred.pixmap(QSize(side, side), ratio, mode);
    const QPixmap base = expected.pixmap(QSize(side, side), ratio, mode);
    QCOMPARE(shown.devicePixelRatio(), base.devicePixelRatio());
    QCOMPARE(shown.toImage(), base.toImage());
    QCOMPARE(deferred.availableSizes(), expected.availableSizes());
    QCOMPARE(deferred.actualSize(QSize(side, side), mode),
             expected.actualSize(QSize(side, side), mode));

    // Painted into a rectangle wider than the icon, so that it is placed too.
    const QRect place(0, 0, side + 4, side);
    QCOMPARE(PaintedIcon(deferred, place, ratio, mode), PaintedIcon(expected, place, ratio, mode));
}

// The icon the button was made with under Fusion itself, and the deferred one, look the same.
void ApplicationStyleTest::overflowButtonShowsTheIcon() {
    QApplication::setStyle(QStringLiteral("fusion"));
    QMenuBar plain;
    UseApplicationStyle();
    QMenuBar ours;
    const QImage expected = OverflowButton(plain);
    QVERIFY(!expected.isNull());
    QCOMPARE(OverflowButton(ours), expected);
}

// The application keeps the style Qt chose (the player's -style too): it is wrapped, not
// replaced, and only once.
void ApplicationStyleTest::theApplicationGetsItOverTheStyleItHad() {
    QApplication::setStyle(QStringLiteral("windows"));
    const QString chosen = QApplication::style()->name();
    UseApplicationStyle();
    auto* style = qobject_cast<ApplicationStyle*>(QApplication::style());
    QVERIFY(style != nullptr);
    QCOMPARE(style->baseStyle()->name(), chosen);
    UseApplicationStyle();
    QCOMPARE(QApplication::style(), style);
}

// On the Qt it was built with, the style draws its frames from the build's decoding, which holds
// the pixels the PNG library reads from this Qt's file.
void ApplicationStyleTest::theFramePictureIsTheOneTheBuildDecoded() {
    const QImage built = BuiltFusionFrame();
    QVERIFY(!built.isNull());
    const QImage read = ReadFusionFrame();
    QCOMPARE(built.format(), read.format());
    QCOMPARE(built, read);
}

QTEST_MAIN(ApplicationStyleTest)
#include "test_application_style.moc"
