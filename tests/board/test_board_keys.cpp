// The board by keyboard and by screen reader: every key and every accessible action does what
// the mouse does, with the same icons and texts; Tab, the arrows and the focus ring; the
// chips read as a sentence and what the board says aloud; tooltips; whole names.
#include "tests/board/BoardHarness.h"

#include "resources/ResourceIds.h"
#include "tests/support/GameTestMain.h"
#include "tests/support/ModalAnswer.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <map>

namespace {

constexpr std::uint32_t kSeed = 1; // first code: red, purple, blue; octagon, spade, club
const QString kPress = QAccessibleActionInterface::pressAction();
const QString kEmpty = QStringLiteral("Empty");

// The tile a key or an action is aimed at, on a board dealt with kSeed.
enum class Target {
    RedPalette,
    SpadePalette,
    RedPaletteRowFull,  // the colour row is full already
    RedPaletteSideDone, // the colours were found
    FilledEarlierColor, // colour row 1, middle (green), after a guess moved on to row 2
    FilledActiveColor,  // colour row 1, middle, holding yellow
    FilledActiveShape,  // shape row 1, left, holding heart
    EmptyActiveColor,   // colour row 1, right, empty
    EmptyRowAboveColor, // colour row 2 while row 1 is active
};

CIconTile& Prepare(CBoardDlg& board, Target target) {
    switch (target) {
    case Target::RedPalette:
        return PaletteTile(board, 0);
    case Target::SpadePalette:
        return PaletteTile(board, 8);
    case Target::RedPaletteRowFull:
        FillRow(board, GuessSide::Color, 1, {1, 1, 1});
        return PaletteTile(board, 0);
    case Target::RedPaletteSideDone:
        Guess(board, GuessSide::Color, {0, 4, 2});
        return PaletteTile(board, 0);
    case Target::FilledEarlierColor:
        Guess(board, GuessSide::Color, {3, 1, 3});
        DropItem(Slot(board, GuessSide::Color, 2, 0), 2);
        return Slot(board, GuessSide::Color, 1, 1);
    case Target::FilledActiveColor:
        DropItem(Slot(board, GuessSide::Color, 1, 0), 2);
        DropItem(Slot(board, GuessSide::Color, 1, 1), 3);
        return Slot(board, GuessSide::Color, 1, 1);
    case Target::FilledActiveShape:
        DropItem(Slot(board, GuessSide::Shape, 1, 0), 6);
        return Slot(board, GuessSide::Shape, 1, 0);
    case Target::EmptyActiveColor:
        DropItem(Slot(board, GuessSide::Color, 1, 0), 2);
        return Slot(board, GuessSide::Color, 1, 2);
    case Target::EmptyRowAboveColor:
        return Slot(board, GuessSide::Color, 2, 0);
    }
    return PaletteTile(board, 0);
}

// Where the focus should go once a guess is entered by mouse.
enum class FocusAfter { Red, Octagon, NextPlayer, Unmoved };

// Everything a player can see change when a tile is used: every slot, the buttons, the text.
struct Seen {
    std::vector<int> icons;
    std::vector<int> items;
    bool colorGuess = false;
    bool shapeGuess = false;
    QString status;
    bool operator==(const Seen&) const = default;
};

Seen Look(CBoardDlg& board) {
    Seen seen;
    for (GuessSide side : {GuessSide::Color, GuessSide::Shape}) {
        for (int row = 1; row <= 8; ++row) {
            for (int column = 0; column < 3; ++column) {
                const CIconTile& slot = Slot(board, side, row, column);
                seen.icons.push_back(slot.GetIcon());
                seen.items.push_back(slot.GetItem());
            }
        }
    }
    seen.colorGuess = IsEnabled(GuessButton(board, GuessSide::Color));
    seen.shapeGuess = IsEnabled(GuessButton(board, GuessSide::Shape));
    seen.status = StatusText(board);
    return seen;
}

// What the mouse does for the key: the item dragged onto the first empty slot of the current
// row (none: nothing), or a right-click.
enum class Mouse { Nothing, DropIntoRow, RightClick };

void UseMouse(CBoardDlg& board, CIconTile& tile, Mouse mouse) {
    if (mouse == Mouse::RightClick) {
        RightClick(tile);
        return;
    }
    if (mouse == Mouse::Nothing) {
        return;
    }
    const GuessSide side = tile.GetItem() < 5 ? GuessSide::Color : GuessSide::Shape;
    const CGameModel& game = Game(board);
    const int row = side == GuessSide::Color ? game.colorRow : game.shapeRow;
    for (int column = 0; column < 3 && row <= 8; ++column) {
        CIconTile& slot = Slot(board, side, row, column);
        if (slot.GetItem() == kNone) {
            DropItem(slot, tile.GetItem());
            return;
        }
    }
}

QStringList GameActions(QWidget* widget) {
    QAccessibleInterface* tile = QAccessible::queryAccessibleInterface(widget);
    QStringList names = tile->actionInterface()->actionNames();
    names.removeAll(QAccessibleActionInterface::setFocusAction()); // the widget's own
    return names;
}

void Key(CIconTile& tile, int key) {
    QTest::keyClick(tile.GetSafeHwnd(), static_cast<Qt::Key>(key));
}

} // namespace

Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Mouse)
Q_DECLARE_METATYPE(GuessSide)
Q_DECLARE_METATYPE(FocusAfter)

class KeysTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aKeyOnATileDoesWhatTheMouseDoes_data();
    void aKeyOnATileDoesWhatTheMouseDoes();
    void aTileOffersScreenReadersWhatItsKeysDo_data();
    void aTileOffersScreenReadersWhatItsKeysDo();
    void digitsAndInitialsPutTheirItemIntoTheRow_data();
    void digitsAndInitialsPutTheirItemIntoTheRow();
    void aPlacedIconIsPaintedAtOnceAndAlone();
    void tabGoesRoundTheTurnAndArrowsMoveWithinARow();
    void aTurnPlaysByKeysAloneAndTheFocusFollows();
    void theFocusRingShowsOnlyOnceTheKeysMovedTheFocus();
    void aSideFinishedByMouseTakesTheFocusWherePlayGoesOn_data();
    void aSideFinishedByMouseTakesTheFocusWherePlayGoesOn();
    void aGuessedRowsChipsReadAsOneSentenceAndAreAnnounced_data();
    void aGuessedRowsChipsReadAsOneSentenceAndAreAnnounced();
    void controlsSayWhatTheyDoAndTheirKeys();
    void nameLabelsShowEveryLegalNameWhole_data();
    void nameLabelsShowEveryLegalNameWhole();
    void aRenamedPlayersScoresAndTurnsTakeTheName();

private:
    void Show(CBoardDlg& board);

    std::unique_ptr<ScratchStore> m_store;
    std::unique_ptr<CBoardDlg> m_keys;  // played by keys or actions
    std::unique_ptr<CBoardDlg> m_mouse; // the same game played by mouse
};

void KeysTest::init() {
    m_store = std::make_unique<ScratchStore>();
    for (std::unique_ptr<CBoardDlg>* board : {&m_keys, &m_mouse}) {
        *board = std::make_unique<CBoardDlg>();
        QVERIFY((*board)->Create());
        DealSeededGame(**board, kSeed);
    }
}

void KeysTest::cleanup() {
    m_keys.reset();
    m_mouse.reset();
    m_store.reset();
}

void KeysTest::Show(CBoardDlg& board) {
    board.show();
    QApplication::setActiveWindow(&board);
    QVERIFY(QTest::qWaitForWindowActive(&board));
}

void KeysTest::aKeyOnATileDoesWhatTheMouseDoes_data() {
    QTest::addColumn<Target>("target");
    QTest::addColumn<int>("key");
    QTest::addColumn<Mouse>("mouse");
    QTest::addColumn<bool>("changes");
    QTest::newRow("Enter on a colour")
        << Target::RedPalette << int(Qt::Key_Return) << Mouse::DropIntoRow << true;
    QTest::newRow("Space on a shape")
        << Target::SpadePalette << int(Qt::Key_Space) << Mouse::DropIntoRow << true;
    QTest::newRow("keypad Enter on a colour")
        << Target::RedPalette << int(Qt::Key_Enter) << Mouse::DropIntoRow << true;
    QTest::newRow("Enter with the row full")
        << Target::RedPaletteRowFull << int(Qt::Key_Return) << Mouse::Nothing << false;
    QTest::newRow("Enter once the colours are found")
        << Target::RedPaletteSideDone << int(Qt::Key_Return) << Mouse::Nothing << false;
    QTest::newRow("Enter on a filled slot of an earlier row")
        << Target::FilledEarlierColor << int(Qt::Key_Return) << Mouse::DropIntoRow << true;
    QTest::newRow("Enter on a filled slot of the current row")
        << Target::FilledActiveColor << int(Qt::Key_Return) << Mouse::DropIntoRow << true;
    QTest::newRow("Enter on an empty slot")
        << Target::EmptyActiveColor << int(Qt::Key_Return) << Mouse::Nothing << false;
    QTest::newRow("Delete on a filled colour slot of the current row")
        << Target::FilledActiveColor << int(Qt::Key_Delete) << Mouse::RightClick << true;
    QTest::newRow("Backspace on a filled shape slot of the current row")
        << Target::FilledActiveShape << int(Qt::Key_Backspace) << Mouse::RightClick << true;
    QTest::newRow("Delete on a palette tile")
        << Target::RedPalette << int(Qt::Key_Delete) << Mouse::RightClick << false;
    QTest::newRow("Delete on a filled slot of an earlier row")
        << Target::FilledEarlierColor << int(Qt::Key_Delete) << Mouse::RightClick << false;
    QTest::newRow("Delete on an empty slot")
        << Target::EmptyActiveColor << int(Qt::Key_Delete) << Mouse::RightClick << false;
    QTest::newRow("Space on a slot of a row not yet played")
        << Target::EmptyRowAboveColor << int(Qt::Key_Space) << Mouse::Nothing << false;
}

void KeysTest::aKeyOnATileDoesWhatTheMouseDoes() {
    QFETCH(Target, target);
    QFETCH(int, key);
    QFETCH(Mouse, mouse);
    QFETCH(bool, changes);
    CIconTile& keyed = Prepare(*m_keys, target);
    CIconTile& clicked = Prepare(*m_mouse, target);
    const Seen before = Look(*m_keys);
    QCOMPARE(before, Look(*m_mouse));

    Key(keyed, key);
    UseMouse(*m_mouse, clicked, mouse);
    const Seen after = Look(*m_keys);
    QCOMPARE(after.icons, Look(*m_mouse).icons);
    QCOMPARE(after.items, Look(*m_mouse).items);
    QCOMPARE(after.status, Look(*m_mouse).status);
    QCOMPARE(after, Look(*m_mouse));
    QCOMPARE(after != before, changes);
}

void KeysTest::aTileOffersScreenReadersWhatItsKeysDo_data() {
    QTest::addColumn<Target>("target");
    QTest::addColumn<QStringList>("actions");
    QTest::newRow("colour of the palette") << Target::RedPalette << QStringList{kPress};
    QTest::newRow("shape of the palette") << Target::SpadePalette << QStringList{kPress};
    QTest::newRow("filled slot of an earlier row")
        << Target::FilledEarlierColor << QStringList{kPress};
    QTest::newRow("filled colour slot of the current row")
        << Target::FilledActiveColor << QStringList{kPress, kEmpty};
    QTest::newRow("filled shape slot of the current row")
        << Target::FilledActiveShape << QStringList{kPress, kEmpty};
    QTest::newRow("empty slot of the current row") << Target::EmptyActiveColor << QStringList{};
    QTest::newRow("slot of a row not yet played") << Target::EmptyRowAboveColor << QStringList{};
}

// Each action does what its key does, through the interface a screen reader uses.
void KeysTest::aTileOffersScreenReadersWhatItsKeysDo() {
    QFETCH(Target, target);
    QFETCH(QStringList, actions);
    CIconTile& acted = Prepare(*m_keys, target);
    CIconTile& keyed = Prepare(*m_mouse, target);
    QCOMPARE(GameActions(acted.GetSafeHwnd()), actions);
    QAccessibleActionInterface* offered =
        QAccessible::queryAccessibleInterface(acted.GetSafeHwnd())->actionInterface();
    for (const QString& action : actions) {
        QVERIFY(!offered->localizedActionName(action).isEmpty());
        QVERIFY(!offered->localizedActionDescription(action).isEmpty());
        QCOMPARE(offered->keyBindingsForAction(action),
                 QStringList{action == kPress ? "Enter" : "Delete"});
        const Seen before = Look(*m_keys);
        offered->doAction(action);
        QCoreApplication::sendPostedEvents(); // a screen reader's call is answered from the loop
        Key(keyed, action == kPress ? Qt::Key_Return : Qt::Key_Delete);
        QCOMPARE(Look(*m_keys), Look(*m_mouse));
        QVERIFY(Look(*m_keys) != before);
    }
}

void KeysTest::digitsAndInitialsPutTheirItemIntoTheRow_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Row>("colors"); // colour row 1 afterwards
    QTest::addColumn<Row>("shapes"); // shape row 1 afterwards
    const int e = kNone;
    QTest::newRow("digits of the colours") << "135" << Row{0, 2, 4} << Row{e, e, e};
    QTest::newRow("digits of the shapes") << "690" << Row{e, e, e} << Row{5, 8, 9};
    QTest::newRow("initials") << "ryhc" << Row{0, 3, e} << Row{6, 7, e};
    QTest::newRow("a fourth colour finds no room") << "2222" << Row{1, 1, 1} << Row{e, e, e};
}

void KeysTest::digitsAndInitialsPutTheirItemIntoTheRow() {
    QFETCH(QString, keys);
    QFETCH(Row, colors);
    QFETCH(Row, shapes);
    Show(*m_keys);
    QTest::keyClicks(m_keys.get(), keys);
    for (int column = 0; column < 3; ++column) {
        QCOMPARE(Slot(*m_keys, GuessSide::Color, 1, column).GetItem(), colors[column]);
        QCOMPARE(Slot(*m_keys, GuessSide::Shape, 1, column).GetItem(), shapes[column]);
    }
}

// A key's icon is on the screen before the rest of its move: its slot is painted while the key
// is handled, alone, with the status bar still as it was; the new status text follows, and no
// other picture of the board is painted again.
void KeysTest::aPlacedIconIsPaintedAtOnceAndAlone() {
    Show(*m_keys);
    SettlePaints();
    const QString before = StatusText(*m_keys);
    PaintLog log(*m_keys);
    QTest::keyClick(m_keys.get(), Qt::Key_1);
    const QWidget* slot = Slot(*m_keys, GuessSide::Color, 1, 0).GetSafeHwnd();
    QCOMPARE(log.paints.size(), std::size_t{1});
    QCOMPARE(log.paints.front().control, slot);
    QCOMPARE(log.paints.front().status, before);

    SettlePaints();
    QCOMPARE(log.Painted(), (std::set<const QWidget*>{slot, log.StatusPart()}));
    QCOMPARE(log.paints.back().control, log.StatusPart());
    QVERIFY(log.paints.back().status != before);
}

void KeysTest::tabGoesRoundTheTurnAndArrowsMoveWithinARow() {
    Show(*m_keys);
    FillRow(*m_keys, GuessSide::Color, 1, {1, 2, 3});
    std::vector<QWidget*> expected;
    for (int item = 0; item < 5; ++item) {
        expected.push_back(PaletteTile(*m_keys, item).GetSafeHwnd());
    }
    for (int column = 0; column < 3; ++column) {
        expected.push_back(Slot(*m_keys, GuessSide::Color, 1, column).GetSafeHwnd());
    }
    expected.push_back(GuessButton(*m_keys, GuessSide::Color).GetSafeHwnd());
    for (int item = 5; item < 10; ++item) {
        expected.push_back(PaletteTile(*m_keys, item).GetSafeHwnd());
    }
    for (int column = 0; column < 3; ++column) {
        expected.push_back(Slot(*m_keys, GuessSide::Shape, 1, column).GetSafeHwnd());
    }
    // The shape guess and Next Player are off; the scores come next.
    QCOMPARE(QApplication::focusWidget(), expected.front());
    for (std::size_t stop = 1; stop < expected.size(); ++stop) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == expected[stop], qPrintable(QString::number(stop)));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), expected[expected.size() - 2]);

    // Arrows: along the palette and the row, up to earlier rows, never off the edge.
    PaletteTile(*m_keys, 4).SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), PaletteTile(*m_keys, 4).GetSafeHwnd());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), PaletteTile(*m_keys, 3).GetSafeHwnd());
    Slot(*m_keys, GuessSide::Color, 1, 2).SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), Slot(*m_keys, GuessSide::Color, 2, 2).GetSafeHwnd());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), Slot(*m_keys, GuessSide::Color, 2, 1).GetSafeHwnd());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), Slot(*m_keys, GuessSide::Color, 1, 1).GetSafeHwnd());
}

// A whole turn with Tab, Enter and Space only, the focus going on where the play goes on.
void KeysTest::aTurnPlaysByKeysAloneAndTheFocusFollows() {
    Show(*m_keys);
    const auto press = [](Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
        }
    };
    // Colours: green three times, a miss; then red, purple, blue, the code.
    press(Qt::Key_Tab);
    press(Qt::Key_Return, 3);
    press(Qt::Key_Tab, 7); // green -> last colour slot of row 1 -> Color Guess
    QCOMPARE(QApplication::focusWidget(), GuessButton(*m_keys, GuessSide::Color).GetSafeHwnd());
    press(Qt::Key_Space);
    QCOMPARE(ChipIcons(*m_keys, GuessSide::Color, 1), (Row{145, 145, 145}));
    QCOMPARE(QApplication::focusWidget(), PaletteTile(*m_keys, 0).GetSafeHwnd());
    press(Qt::Key_Return);
    press(Qt::Key_Tab, 4);
    press(Qt::Key_Return);
    press(Qt::Key_Backtab, 2);
    press(Qt::Key_Return);
    press(Qt::Key_Tab, 6); // blue -> yellow, purple, three slots of row 2, Color Guess
    press(Qt::Key_Return);
    QCOMPARE(Game(*m_keys).colorRow > 8, true);
    // The colours done, the focus is on the shapes: octagon, spade, club.
    QCOMPARE(QApplication::focusWidget(), PaletteTile(*m_keys, 5).GetSafeHwnd());
    press(Qt::Key_Return);
    press(Qt::Key_Tab, 3);
    press(Qt::Key_Space);
    press(Qt::Key_Backtab);
    press(Qt::Key_Space);
    press(Qt::Key_Tab, 6); // club -> spade, diamond, three slots, Shape Guess
    press(Qt::Key_Return);
    QCOMPARE(StatusText(*m_keys),
             QStringLiteral(
                 "The Pattern is complete. Select 'Next Player' to continue to the next turn."));
    QCOMPARE(QApplication::focusWidget(), NextPlayerButton(*m_keys).GetSafeHwnd());
    press(Qt::Key_Return);
    QCOMPARE(Game(*m_keys).CurrentTurn(), 1);
    QCOMPARE(QApplication::focusWidget(), PaletteTile(*m_keys, 0).GetSafeHwnd());
    QVERIFY(m_keys->isVisible()); // Enter never ended the board
}

void KeysTest::theFocusRingShowsOnlyOnceTheKeysMovedTheFocus() {
    Show(*m_keys);
    QWidget* red = PaletteTile(*m_keys, 0).GetSafeHwnd();
    QWidget* green = PaletteTile(*m_keys, 1).GetSafeHwnd();
    // The game starts with the focus on red, but only the keys make it show.
    QCOMPARE(QApplication::focusWidget(), red);
    const QImage redAtStart = red->grab().toImage();
    const QImage greenUnfocused = green->grab().toImage();
    QTest::keyClick(red, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), green);
    QVERIFY(green->grab().toImage() != greenUnfocused);
    QCOMPARE(red->grab().toImage(), redAtStart);
    QTest::keyClick(green, Qt::Key_Backtab);
    QVERIFY(red->grab().toImage() != redAtStart);
}

void KeysTest::aSideFinishedByMouseTakesTheFocusWherePlayGoesOn_data() {
    QTest::addColumn<bool>("colorsFoundFirst"); // by mouse, before the keys take the focus
    QTest::addColumn<bool>("keysOnShapeRow");   // else the focus rests, unseen, where it started
    QTest::addColumn<GuessSide>("side");
    QTest::addColumn<Row>("guess");
    QTest::addColumn<FocusAfter>("after");
    QTest::newRow("shapes found, colours go on")
        << false << true << GuessSide::Shape << Row{5, 8, 7} << FocusAfter::Red;
    QTest::newRow("colours found by a mouse player: no ring")
        << false << false << GuessSide::Color << Row{0, 4, 2} << FocusAfter::Octagon;
    QTest::newRow("the code complete")
        << true << true << GuessSide::Shape << Row{5, 8, 7} << FocusAfter::NextPlayer;
    QTest::newRow("a miss: the row goes on")
        << false << true << GuessSide::Shape << Row{6, 6, 6} << FocusAfter::Unmoved;
}

void KeysTest::aSideFinishedByMouseTakesTheFocusWherePlayGoesOn() {
    QFETCH(bool, colorsFoundFirst);
    QFETCH(bool, keysOnShapeRow);
    QFETCH(GuessSide, side);
    QFETCH(Row, guess);
    QFETCH(FocusAfter, after);
    Show(*m_keys);
    if (colorsFoundFirst) {
        Guess(*m_keys, GuessSide::Color, {0, 4, 2});
    }
    QWidget* before = QApplication::focusWidget();
    if (keysOnShapeRow) {
        Slot(*m_keys, GuessSide::Shape, 1, 0).SetFocus(); // as the keys move it; the ring shows
        before = Slot(*m_keys, GuessSide::Shape, 1, 0).GetSafeHwnd();
    }
    Guess(*m_keys, side, guess); // the guess button clicked
    const std::map<FocusAfter, QWidget*> expected{
        {FocusAfter::Red, PaletteTile(*m_keys, 0).GetSafeHwnd()},
        {FocusAfter::Octagon, PaletteTile(*m_keys, 5).GetSafeHwnd()},
        {FocusAfter::NextPlayer, NextPlayerButton(*m_keys).GetSafeHwnd()},
        {FocusAfter::Unmoved, before}};
    QCOMPARE(QApplication::focusWidget(), expected.at(after));
    QCOMPARE(m_keys->testAttribute(Qt::WA_KeyboardFocusChange), keysOnShapeRow);
}

void KeysTest::aGuessedRowsChipsReadAsOneSentenceAndAreAnnounced_data() {
    QTest::addColumn<GuessSide>("side");
    QTest::addColumn<Row>("guess");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("status");
    const QString construct =
        QStringLiteral("Drag icons from the Color or Shape boxes to construct a guess.");
    QTest::newRow("no chips") << GuessSide::Color << Row{1, 1, 1} << "no chips" << construct;
    QTest::newRow("whites only") << GuessSide::Color << Row{4, 0, 3} << "2 white" << construct;
    QTest::newRow("black and whites")
        << GuessSide::Color << Row{0, 2, 4} << "1 black, 2 white" << construct;
    QTest::newRow("the shapes found")
        << GuessSide::Shape << Row{5, 8, 7} << "3 black"
        << "You've finished guessing shapes. Guess the colors to complete the pattern.";
}

void KeysTest::aGuessedRowsChipsReadAsOneSentenceAndAreAnnounced() {
    QFETCH(GuessSide, side);
    QFETCH(Row, guess);
    QFETCH(QString, sentence);
    QFETCH(QString, status);
    // The row is filled by moves of their own, which the guess does not repeat.
    FillRow(*m_keys, side, 1, guess);
    QCoreApplication::sendPostedEvents();
    Click(GuessButton(*m_keys, side));
    QCoreApplication::sendPostedEvents();
    const QString board = side == GuessSide::Color ? "Color" : "Shape";
    for (int position = 0; position < 3; ++position) {
        QAccessibleInterface* chip = QAccessible::queryAccessibleInterface(
            ChipControl(*m_keys, side, 1, position).GetSafeHwnd());
        QCOMPARE(chip->text(QAccessible::Name), sentence);
    }
    QCOMPARE(Announced(*m_keys), QStringLiteral("%1 row 1: %2. %3").arg(board, sentence, status));
    // Every status text is heard as it is shown (the events themselves: end to end).
    SetStatusText(*m_keys, QStringLiteral("a message"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(Announced(*m_keys), QStringLiteral("a message"));
}

void KeysTest::controlsSayWhatTheyDoAndTheirKeys() {
    const QStringList keys{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    const QStringList initials{"R", "G", "B", "Y", "P", "O", "H", "C", "S", "D"};
    for (int item = 0; item < 10; ++item) {
        const QString tip = PaletteTile(*m_keys, item).GetSafeHwnd()->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("keys %1 and %2").arg(keys[item], initials[item])),
                 qPrintable(tip));
        QVERIFY(tip.contains(QStringLiteral("Enter or Space")));
    }
    QVERIFY(Slot(*m_keys, GuessSide::Color, 4, 1).GetSafeHwnd()->toolTip().contains("Delete"));
    QVERIFY(Slot(*m_keys, GuessSide::Shape, 1, 0).GetSafeHwnd()->toolTip().contains("right-click"));
    for (CWnd* button : {static_cast<CWnd*>(&GuessButton(*m_keys, GuessSide::Color)),
                         static_cast<CWnd*>(&GuessButton(*m_keys, GuessSide::Shape)),
                         static_cast<CWnd*>(&NextPlayerButton(*m_keys))}) {
        QVERIFY(button->GetSafeHwnd()->toolTip().contains(QStringLiteral("Enter or Space")));
    }
}

void KeysTest::nameLabelsShowEveryLegalNameWhole_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("wide letters") << "WWWWWWW";
    QTest::newRow("wide capitals") << "MMMMMMM";
    QTest::newRow("the default, as the board starts") << "Player 2";
    QTest::newRow("narrow letters") << "iiiiiii";
    QTest::newRow("mixed") << "Wm Wm W";
}

void KeysTest::nameLabelsShowEveryLegalNameWhole() {
    QFETCH(QString, name);
    if (name.size() <= 7) {
        AnswerNextModal({.editId = IDC_PLAYER_NAME_EDIT, .text = name});
        QVERIFY(m_keys->SendCommand(ID_BOARD_PLAYER2_NAME));
    }
    const auto* label = qobject_cast<const QLabel*>(NameLabel(*m_keys, 2).GetSafeHwnd());
    QCOMPARE(label->text(), name);
    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
             qPrintable(QStringLiteral("%1 px in %2")
                            .arg(label->fontMetrics().horizontalAdvance(label->text()))
                            .arg(label->width())));
    QVERIFY(label->font().pointSizeF() >= 4.0);
    QVERIFY(!label->wordWrap());
    // Smaller type stands level with the other label: centred on the line the board's type takes.
    const qreal centre = label->contentsRect().top() + label->fontMetrics().height() / 2.0;
    const qreal level = QFontMetrics(m_keys->GetClientArea()->font()).height() / 2.0;
    QVERIFY2(qAbs(centre - level) <= 0.5,
             qPrintable(QStringLiteral("%1 against %2").arg(centre).arg(level)));
}

// A screen reader calls the scores and turns by the names the labels show.
void KeysTest::aRenamedPlayersScoresAndTurnsTakeTheName() {
    AnswerNextModal({.editId = IDC_PLAYER_NAME_EDIT, .text = QStringLiteral("Ann")});
    QVERIFY(m_keys->SendCommand(ID_BOARD_PLAYER2_NAME));
    const auto name = [this](int id) { return m_keys->GetDlgItem(id)->accessibleName(); };
    QCOMPARE(name(IDC_SCORE_ROUND4_PLAYER2), QStringLiteral("Ann, round 4 score"));
    QCOMPARE(name(IDC_TOTAL_PLAYER2), QStringLiteral("Ann total score"));
    QCOMPARE(m_keys->GetDlgItem(IDC_INDICATOR_ROUND2_PLAYER2)->accessibleDescription(),
             QStringLiteral("Ann, round 2 turn indicator"));
    QCOMPARE(name(IDC_SCORE_ROUND2_PLAYER1), QStringLiteral("Player 1, round 2 score"));
    QCOMPARE(name(IDC_TOTAL_PLAYER1), QStringLiteral("Player 1 total score"));
}

QUILLION_GAME_TEST_MAIN(KeysTest)
#include "test_board_keys.moc"
