// End to end with a real X server and a real mouse: the game and a second program, driven by
// xdotool. Runs under xvfb-run (see CMakeLists.txt). Every test function starts the programs it
// needs and leaves none behind.
#include "resources/ResourceIds.h"
#include "tests/e2e/BoardShots.h"
#include "tests/e2e/E2eDriver.h"
#include "tests/support/GameTestMain.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>

namespace {

constexpr int kRedPalette = IDC_PALETTE_RED;
constexpr int kSpadePalette = IDC_PALETTE_SPADE;
constexpr int kColorRow1Left = ColorSlotId(1, 0);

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
    QRect OnScreen(const e2e::Game& game, int id) const;
    QPoint Centre(const e2e::Game& game, int id) const { return OnScreen(game, id).center(); }
    QImage Grab(const e2e::Game& game, int id) const { return e2e::GrabScreen(OnScreen(game, id)); }
    [[nodiscard]] bool StartBeside(const e2e::Game& game, e2e::TextReceiver* receiver) const;
    [[nodiscard]] bool FillFirstColourSlotWithRed(const e2e::Game& game) const;

    e2e::BoardLayout m_layout;
};

void E2eMouseTest::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs a real X server (run under xvfb-run)");
    }
    E2E_VERIFY(e2e::ProbeBoard({kRedPalette, kSpadePalette, kColorRow1Left}, &m_layout));
}

QRect E2eMouseTest::OnScreen(const e2e::Game& game, int id) const {
    return m_layout.controls.value(id).translated(game.Geometry().topLeft());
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
    const QRect slot = OnScreen(game, kColorRow1Left);
    return e2e::AwaitSlot(slot, e2e::ShowsEmptySlot, QStringLiteral("empty")) &&
           e2e::DragWithMouse(game.Pid(), Centre(game, kRedPalette), slot.center()) &&
           e2e::AwaitSlot(slot, e2e::ShowsRed, QStringLiteral("red"));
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
    QTRY_VERIFY(e2e::ShowsEmptySlot(e2e::Shares(Grab(game, kColorRow1Left))));
    const QImage before = Grab(game, kColorRow1Left);

    E2E_VERIFY(e2e::DragWithMouse(receiver.Pid(), receiver.Centre(), Centre(game, kColorRow1Left),
                                  receiver.HeardAnswerAsSource()));
    E2E_VERIFY(receiver.AwaitDragEnd());
    // The slot's tooltip, which a pointer resting on it calls up, is no part of the slot.
    E2E_VERIFY(e2e::MovePointer(receiver.Centre()));
    if (fills) {
        QTRY_VERIFY(e2e::ShowsRed(e2e::Shares(Grab(game, kColorRow1Left))));
    } else {
        QTRY_COMPARE(Grab(game, kColorRow1Left), before);
    }
}

// Qt adds an application display name to every title on X11; the game's captions stand alone.
void E2eMouseTest::aWindowsTitleBarReadsItsCaptionAlone() {
    e2e::Game game;
    E2E_VERIFY(game.Start());
    E2E_VERIFY(e2e::Click(game.OnScreen(m_layout.informationMenu)));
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

Q_COREAPP_STARTUP_FUNCTION(UseGameResources)
QTEST_MAIN(E2eMouseTest)
#include "test_e2e_mouse.moc"
