// Icon pictures: what an icon control shows as its icon, size and screen change, and the art
// cache behind it.
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/IconPixmaps.h"
#include "resources/ResourceIds.h"

#include <QLabel>
#include <QTest>

namespace {

QPixmap Shown(const CStatic& icon) {
    return static_cast<const QLabel*>(icon.GetSafeHwnd())->pixmap();
}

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

QTEST_MAIN(TestIconPixmaps)
#include "test_icon_pixmaps.moc"
