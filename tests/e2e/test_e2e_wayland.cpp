// End to end under a real Wayland compositor: the game as weston's client, a real mouse driven
// with xdotool through weston's window on the X server. Runs under xvfb-run (see
// CMakeLists.txt). A compositor takes the keyboard focus from the window whose drag starts; the
// drag must go on to its drop.
#include "resources/ResourceIds.h"
#include "tests/e2e/BoardShots.h"
#include "tests/e2e/E2eDriver.h"
#include "tests/support/GameTestMain.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

constexpr int kRedPalette = IDC_PALETTE_RED;
constexpr int kColorRow1Left = ColorSlotId(1, 0);
// The status bar is the board's bottom strip, under every control of the template.
constexpr int kStatusBarHeight = 16;

} // namespace

class E2eWaylandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void draggingFromThePaletteIntoTheActiveRowShowsTheIcon();

private:
    QRect OnScreen(int id) const {
        return m_layout.controls.value(id).translated(m_board.topLeft());
    }
    [[nodiscard]] bool AwaitPointerOverGame(QPoint at) const;

    e2e::BoardLayout m_layout;
    QRect m_screen;
    QRect m_board; // where the kiosk shell shows the board
};

// Weston draws no pointer until a client sets one over its own window, and the game's input
// starts with that: a press before it is lost. The pointer is nudged while waiting, since
// weston looks again only when the pointer moves.
bool E2eWaylandTest::AwaitPointerOverGame(QPoint at) const {
    if (!e2e::MovePointer(m_screen.topLeft())) {
        return false;
    }
    const QRect around(at, QSize(12, 12)); // a pointer's picture points up and to the left
    const QImage without = e2e::GrabScreen(around);
    constexpr int kNudges = 100;
    for (int nudge = 0; nudge < kNudges; ++nudge) {
        if (!e2e::MovePointer(at + QPoint(nudge % 2, 0))) {
            return false;
        }
        if (e2e::WaitUntil([&] { return e2e::GrabScreen(around) != without; }, 100)) {
            return e2e::MovePointer(at);
        }
    }
    return e2e::Fail(QStringLiteral("weston never showed the game's pointer at (%1, %2)")
                         .arg(at.x())
                         .arg(at.y()));
}

void E2eWaylandTest::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs a real X server for weston's window (run under xvfb-run)");
    }
    E2E_VERIFY(e2e::ProbeBoard({kRedPalette, kColorRow1Left}, &m_layout));
    m_screen = QGuiApplication::primaryScreen()->geometry();
    const QSize margin = (m_screen.size() - m_layout.size) / 2;
    m_board = QRect(m_screen.topLeft() + QPoint(margin.width(), margin.height()), m_layout.size);
}

void E2eWaylandTest::draggingFromThePaletteIntoTheActiveRowShowsTheIcon() {
    e2e::Compositor weston;
    E2E_VERIFY(weston.Start(m_screen.size()));
    QTemporaryDir data;
    QVERIFY(data.isValid());
    e2e::Program game;
    E2E_VERIFY(game.Start(e2e::GameExecutable(), {},
                          weston.ClientEnvironment(e2e::GameEnvironment(data.path()))));
    const QRect slot = OnScreen(kColorRow1Left);
    E2E_VERIFY(e2e::AwaitSlot(slot, e2e::ShowsEmptySlot, QStringLiteral("empty")));
    const QPoint from = OnScreen(kRedPalette).center();
    E2E_VERIFY(AwaitPointerOverGame(from));

    // The straight way up from the palette tile to the slot crosses no other tile, so the first
    // new status text is the slot's answer to the drag; a release before it would be refused.
    const QRect statusBar(m_board.left(), m_board.bottom() - kStatusBarHeight + 1, m_board.width(),
                          kStatusBarHeight);
    const QImage statusBefore = e2e::GrabScreen(statusBar);
    E2E_VERIFY(e2e::DragAndHold(from, slot.center(),
                                [&] { return e2e::GrabScreen(statusBar) != statusBefore; }));
    E2E_VERIFY(e2e::ReleaseButton());
    E2E_VERIFY(e2e::MovePointer(m_screen.topLeft())); // off the slot: weston draws the pointer
    E2E_VERIFY(e2e::AwaitSlot(slot, e2e::ShowsRed, QStringLiteral("red")));
    QVERIFY2(game.Running(), "the game ended");
    QVERIFY2(weston.Running(), "weston ended");
}

Q_COREAPP_STARTUP_FUNCTION(UseGameResources)
QTEST_MAIN(E2eWaylandTest)
#include "test_e2e_wayland.moc"
