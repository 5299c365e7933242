// The board's layout and pictures for the end-to-end tests; see BoardShots.h.
#include "tests/e2e/BoardShots.h"

#include "platform/Dialog.h"
#include "resources/ResourceIds.h"
#include "tests/e2e/E2eDriver.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace e2e {

bool ProbeBoard(const QList<int>& ids, BoardLayout* layout) {
    CDialog probe(IDD_BOARD);
    if (!probe.Create()) {
        return Fail(QStringLiteral("the board's template did not build"));
    }
    probe.SetIcon(IDI_APP); // as the board's, which heads its menu bar
    probe.setWindowTitle(QStringLiteral("probe"));
    probe.show();
    if (!QTest::qWaitForWindowExposed(&probe)) {
        return Fail(QStringLiteral("the board's template was never shown"));
    }
    layout->size = probe.size();
    for (int id : ids) {
        QWidget* control = probe.GetDlgItem(id);
        if (control == nullptr) {
            return Fail(QStringLiteral("the board has no control %1").arg(id));
        }
        layout->controls[id] = QRect(control->mapTo(&probe, QPoint(0, 0)), control->size());
    }
    QMenuBar* menuBar = probe.GetMenuBar();
    if (menuBar == nullptr) {
        return Fail(QStringLiteral("the board has no menu bar"));
    }
    const QList<QAction*> menus = menuBar->actions();
    const auto information = std::find_if(menus.begin(), menus.end(), [](const QAction* menu) {
        return menu->text() == QStringLiteral("&Information");
    });
    if (information == menus.end()) {
        return Fail(QStringLiteral("the board has no Information menu"));
    }
    layout->informationMenu =
        menuBar->mapTo(&probe, menuBar->actionGeometry(*information).center());
    probe.DestroyWindow();
    return true;
}

QImage GrabScreen(const QRect& area) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

ColourShares Shares(const QImage& image) {
    int dark = 0, red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y).toHsv();
            dark += c.value() < 60;
            red += c.value() > 110 && c.saturation() > 120 && (c.hue() < 15 || c.hue() > 340);
        }
    }
    const double n = std::max(1, image.width() * image.height());
    return {dark / n, red / n};
}

bool ShowsEmptySlot(const ColourShares& shares) {
    return shares.dark > 0.15 && shares.red < 0.2;
}

bool ShowsRed(const ColourShares& shares) {
    return shares.dark < 0.05 && shares.red > 0.3;
}

bool AwaitSlot(const QRect& slot, bool (*what)(const ColourShares&), const QString& description) {
    if (WaitUntil([&] { return what(Shares(GrabScreen(slot))); })) {
        return true;
    }
    const ColourShares now = Shares(GrabScreen(slot));
    return Fail(QStringLiteral("the slot at (%1, %2) does not show %3 (dark %4, red %5)")
                    .arg(slot.x())
                    .arg(slot.y())
                    .arg(description)
                    .arg(now.dark)
                    .arg(now.red));
}

} // namespace e2e
