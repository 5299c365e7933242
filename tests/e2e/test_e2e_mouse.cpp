// End to end with a real X server and a real mouse: the game and a second program, driven by
// xdotool. Runs under xvfb-run (see CMakeLists.txt). Every test function starts the programs it
// needs and leaves none behind.
#include "platform/Dialog.h"
#include "resources/ResourceIds.h"
#include "tests/e2e/E2eDriver.h"

#include <QGuiApplication>
#include <QImage>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>

namespace {

constexpr int kRedPalette = IDC_PALETTE_RED;
constexpr int kSpadePalette = IDC_PALETTE_SPADE;
constexpr int kColorRow1Left = ColorSlotId(1, 0);

// Share of the picture's pixels that are near black, and that are a strong red.
struct ColourShares {
    double dark = 0;
    double red = 0;
};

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

// The empty slot of the current row is the emblem (a red star) on its black disc; a red disc
// has no black in it and much more red.
bool ShowsEmptySlot(const ColourShares& shares) {
    return shares.dark > 0.15 && shares.red < 0.2;
}
bool ShowsRed(const ColourShares& shares) {
    return shares.dark < 0.05 && shares.red > 0.3;
}

} // namespace

class E2eMouseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void draggingFromThePaletteIntoTheActiveRowShowsTheIcon();
    void draggingATileIntoAnotherProgramDeliversTheDigits_data();
    void draggingATileIntoAnotherProgramDeliversTheDigits();
    void textFromAnotherProgramFillsASlotOnlyWithAnItem_data();
    void textFromAnotherProgramFillsASlotOnlyWithAnItem();
    void aWindowsTitleBarReadsItsCaptionAlone();

private:
    QPoint Centre(const e2e::Game& game, int id) const {
        return game.OnScreen(m_controls.value(id).center());
    }
    QImage Grab(const e2e::Game& game, int id) const;
    [[nodiscard]] bool StartBeside(const e2e::Game& game, e2e::TextReceiver* receiver) const;
    [[nodiscard]] bool FillFirstColourSlotWithRed(const e2e::Game& game) const;

    QHash<int, QRect> m_controls; // relative to the board window
    QPoint m_informationMenu;     // likewise
};

void E2eMouseTest::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs a real X server (run under xvfb-run)");
    }
    // Where the controls stand inside the board, from the same template code the game uses.
    CDialog probe(IDD_BOARD);
    QVERIFY(probe.Create());
    probe.SetIcon(IDI_APP); // as the board's, which heads its menu bar
    probe.setWindowTitle(QStringLiteral("probe"));
    probe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&probe));
    for (int id : {kRedPalette, kSpadePalette, kColorRow1Left}) {
        QWidget* control = probe.GetDlgItem(id);
        QVERIFY(control != nullptr);
        m_controls[id] = QRect(control->mapTo(&probe, QPoint(0, 0)), control->size());
    }
    QMenuBar* menuBar = probe.GetMenuBar();
    QVERIFY(menuBar != nullptr);
    const QList<QAction*> menus = menuBar->actions();
    const auto information = std::find_if(menus.begin(), menus.end(), [](const QAction* menu) {
        return menu->text() == QStringLiteral("&Information");
    });
    QVERIFY(information != menus.end());
    m_informationMenu = menuBar->mapTo(&probe, menuBar->actionGeometry(*information).center());
    probe.DestroyWindow();
}

QImage E2eMouseTest::Grab(const e2e::Game& game, int id) const {
    const QRect control = m_controls.value(id).translated(game.Geometry().topLeft());
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, control.x(), control.y(), control.width(), control.height())
        .toImage();
}

// The receiver stands to the right of the board, clear of it.
bool E2eMouseTest::StartBeside(const e2e::Game& game, e2e::TextReceiver* receiver) const {
    if (!receiver->Start(game.Geometry().topRight() + QPoint(20, 0))) {
        return false;
    }
    if (receiver->Geometry().intersects(game.Geometry())) {
        return e2e::Fail(QStringLiteral("the receiver window covers the board"));
    }
    return true;
}

bool E2eMouseTest::FillFirstColourSlotWithRed(const e2e::Game& game) const {
    if (!e2e::WaitUntil([&] { return ShowsEmptySlot(Shares(Grab(game, kColorRow1Left))); })) {
        const ColourShares now = Shares(Grab(game, kColorRow1Left));
        return e2e::Fail(QStringLiteral("the first slot is not shown empty (dark %1, red %2)")
                             .arg(now.dark)
                             .arg(now.red));
    }
    if (!e2e::DragWithMouse(game.Pid(), Centre(game, kRedPalette), Centre(game, kColorRow1Left))) {
        return false;
    }
    if (!e2e::WaitUntil([&] { return ShowsRed(Shares(Grab(game, kColorRow1Left))); })) {
        const ColourShares now = Shares(Grab(game, kColorRow1Left));
        return e2e::Fail(QStringLiteral("the slot does not show red (dark %1, red %2)")
                             .arg(now.dark)
                             .arg(now.red));
    }
    return true;
}

void E2eMouseTest::draggingFromThePaletteIntoTheActiveRowShowsTheIcon() {
    e2e::Game game;
    E2E_VERIFY(game.Start());
    E2E_VERIFY(FillFirstColourSlotWithRed(game));
}

void E2eMouseTest::draggingATileIntoAnotherProgramDeliversTheDigits_data() {
    QTest::addColumn<bool>("fromFilledSlot");
    QTest::addColumn<QString>("digits");
    QTest::newRow("a shape of the palette") << false << QStringLiteral("8");
    QTest::newRow("a slot filled with red") << true << QStringLiteral("0");
}

void E2eMouseTest::draggingATileIntoAnotherProgramDeliversTheDigits() {
    QFETCH(bool, fromFilledSlot);
    QFETCH(QString, digits);
    e2e::Game game;
    E2E_VERIFY(game.Start());
    e2e::TextReceiver receiver;
    E2E_VERIFY(StartBeside(game, &receiver));
    int from = kSpadePalette;
    if (fromFilledSlot) {
        E2E_VERIFY(FillFirstColourSlotWithRed(game));
        from = kColorRow1Left;
    }
    E2E_VERIFY(e2e::DragWithMouse(game.Pid(), Centre(game, from), receiver.Centre(),
                                  receiver.AnsweredAsTarget()));
    QString dropped;
    E2E_VERIFY(receiver.AwaitDrop(&dropped));
    QCOMPARE(dropped, digits);
}

void E2eMouseTest::textFromAnotherProgramFillsASlotOnlyWithAnItem_data() {
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("fills");
    QTest::newRow("red's digits") << QStringLiteral("0") << true;
    QTest::newRow("junk") << QStringLiteral(" 42 ") << false;
}

void E2eMouseTest::textFromAnotherProgramFillsASlotOnlyWithAnItem() {
    QFETCH(QString, offered);
    QFETCH(bool, fills);
    e2e::Game game;
    E2E_VERIFY(game.Start());
    e2e::TextReceiver receiver;
    E2E_VERIFY(StartBeside(game, &receiver));
    E2E_VERIFY(receiver.Offer(offered));
    QTRY_VERIFY(ShowsEmptySlot(Shares(Grab(game, kColorRow1Left))));
    const QImage before = Grab(game, kColorRow1Left);

    E2E_VERIFY(e2e::DragWithMouse(receiver.Pid(), receiver.Centre(), Centre(game, kColorRow1Left),
                                  receiver.HeardAnswerAsSource()));
    E2E_VERIFY(receiver.AwaitDragEnd());
    // The slot's tooltip, which a pointer resting on it calls up, is no part of the slot.
    E2E_VERIFY(e2e::MovePointer(receiver.Centre()));
    if (fills) {
        QTRY_VERIFY(ShowsRed(Shares(Grab(game, kColorRow1Left))));
    } else {
        QTRY_COMPARE(Grab(game, kColorRow1Left), before);
    }
}

// Qt adds an application display name to every title on X11; the game's captions stand alone.
void E2eMouseTest::aWindowsTitleBarReadsItsCaptionAlone() {
    e2e::Game game;
    E2E_VERIFY(game.Start());
    E2E_VERIFY(e2e::Click(game.OnScreen(m_informationMenu)));
    // The menu is open when the game shows a second window; only then does a key reach it.
    QStringList windows;
    E2E_VERIFY(e2e::AwaitWindows(game.Pid(), QString(), 2, &windows));
    E2E_VERIFY(e2e::PressKey(QStringLiteral("i"))); // &Instructions
    QString instructions;
    E2E_VERIFY(e2e::AwaitWindow(game.Pid(), QStringLiteral("Instructions"), &instructions));
    QString title;
    E2E_VERIFY(e2e::WindowName(instructions, &title));
    QCOMPARE(title, QStringLiteral("Instructions"));
}

QTEST_MAIN(E2eMouseTest)
#include "test_e2e_mouse.moc"
