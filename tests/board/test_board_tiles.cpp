// The icon tiles: which drags they take, what a drop and a right-click do, what a drag from
// them carries, and how the guess buttons follow the rows.
#include "tests/board/BoardHarness.h"

#include "board/TileDropTarget.h"
#include "resources/ResourceIds.h"
#include "tests/support/GameTestMain.h"
#include "tests/support/ModalAnswer.h"

#include <QMimeData>
#include <QTest>

namespace {

constexpr std::uint32_t kSeed = 1; // first code: red, purple, blue; octagon, spade, club
constexpr const char* kBefore = "status before the drag";
constexpr const char* kCompleteGuess =
    "Drag icons from the Color or Shape boxes to complete your guess.";
constexpr const char* kAdditional =
    "Drag additional icons from the Color or Shape boxes to complete your guess.";
constexpr const char* kDropColor =
    "Drop icon into this position to set one of the colors in your guess.";
constexpr const char* kDropShape =
    "Drop icon into this position to set one of the shapes in your guess.";

// Where a drag ends, on a board dealt with kSeed.
enum class Target {
    ColorPalette,     // the red palette tile
    ShapePalette,     // the spade palette tile
    ActiveColor,      // colour row 1, middle slot
    ActiveShape,      // shape row 1, middle slot
    EarlierColor,     // colour row 1 after a missed guess made row 2 the active one
    RowAboveColor,    // colour row 2 while row 1 is active
    FinishedColor,    // colour row 1 after the colours were found there
    FinishedShape,    // shape row 1 after the shapes were found there
    EmptyActiveColor, // as ActiveColor; for right-clicks, left empty
};

CIconTile& Prepare(CBoardDlg& board, Target target) {
    switch (target) {
    case Target::ColorPalette:
        return PaletteTile(board, ColorItem(kRed));
    case Target::ShapePalette:
        return PaletteTile(board, ShapeItem(kSpade));
    case Target::ActiveColor:
    case Target::EmptyActiveColor:
        return Slot(board, GuessSide::Color, 1, 1);
    case Target::ActiveShape:
        return Slot(board, GuessSide::Shape, 1, 1);
    case Target::EarlierColor:
        Guess(board, GuessSide::Color, {1, 1, 1});
        return Slot(board, GuessSide::Color, 1, 1);
    case Target::RowAboveColor:
        return Slot(board, GuessSide::Color, 2, 1);
    case Target::FinishedColor:
        Guess(board, GuessSide::Color, {0, 4, 2});
        return Slot(board, GuessSide::Color, 1, 1);
    case Target::FinishedShape:
        Guess(board, GuessSide::Shape, {5, 8, 7});
        return Slot(board, GuessSide::Shape, 1, 1);
    }
    return PaletteTile(board, 0);
}

} // namespace

Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(std::optional<QByteArray>)

class TilesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dropTextMeansAnItemOnlyAsOneDigit_data();
    void dropTextMeansAnItemOnlyAsOneDigit();
    void onlyTheActiveRowOfTheMatchingBoardTakesADrop_data();
    void onlyTheActiveRowOfTheMatchingBoardTakesADrop();
    void dropOntoAFilledSlotReplacesItsItem();
    void leavingATileAsksForTheRestOfTheGuess();
    void dragFromATileCarriesItsItemAsDigits();
    void pressingATileLeavesItAsItWas();
    void rightClickEmptiesOnlyAFilledSlotOfTheActiveRow_data();
    void rightClickEmptiesOnlyAFilledSlotOfTheActiveRow();
    void guessButtonsFollowTheActiveRows_data();
    void guessButtonsFollowTheActiveRows();
    void finishedSideKeepsItsButtonAsItIs();

private:
    std::unique_ptr<ScratchStore> m_store;
    std::unique_ptr<CBoardDlg> m_board;
};

void TilesTest::init() {
    m_store = std::make_unique<ScratchStore>();
    m_board = std::make_unique<CBoardDlg>();
    QVERIFY(m_board->Create());
    DealSeededGame(*m_board, kSeed);
}

void TilesTest::cleanup() {
    m_board.reset();
    m_store.reset();
}

void TilesTest::dropTextMeansAnItemOnlyAsOneDigit_data() {
    QTest::addColumn<std::optional<QByteArray>>("text");
    QTest::addColumn<int>("item"); // -1: none
    QTest::newRow("0") << std::optional<QByteArray>("0") << 0;
    QTest::newRow("9") << std::optional<QByteArray>("9") << 9;
    QTest::newRow("blanks around") << std::optional<QByteArray>(" 7 ") << 7;
    QTest::newRow("line end after") << std::optional<QByteArray>("\t5\r\n") << 5;
    QTest::newRow("two digits") << std::optional<QByteArray>("12") << -1;
    QTest::newRow("no item") << std::optional<QByteArray>("999") << -1;
    QTest::newRow("signed") << std::optional<QByteArray>("+3") << -1;
    QTest::newRow("negative") << std::optional<QByteArray>("-1") << -1;
    QTest::newRow("digit then letter") << std::optional<QByteArray>("3a") << -1;
    QTest::newRow("two digits apart") << std::optional<QByteArray>("1 2") << -1;
    QTest::newRow("letter") << std::optional<QByteArray>("x") << -1;
    QTest::newRow("Arabic-Indic three") << std::optional<QByteArray>("\xd9\xa3") << -1;
    QTest::newRow("empty") << std::optional<QByteArray>("") << -1;
    QTest::newRow("only blanks") << std::optional<QByteArray>("  ") << -1;
    QTest::newRow("no text") << std::optional<QByteArray>() << -1;
}

void TilesTest::dropTextMeansAnItemOnlyAsOneDigit() {
    QFETCH(std::optional<QByteArray>, text);
    QFETCH(int, item);
    QCOMPARE(ItemFromDropText(text).value_or(-1), item);
}

void TilesTest::onlyTheActiveRowOfTheMatchingBoardTakesADrop_data() {
    QTest::addColumn<std::optional<QByteArray>>("text");
    QTest::addColumn<Target>("target");
    QTest::addColumn<int>("slotIcon"); // 0: refused
    using Text = std::optional<QByteArray>;

    QTest::newRow("red onto the colour row") << Text("0") << Target::ActiveColor << IDI_SLOT_RED;
    QTest::newRow("purple onto the colour row")
        << Text("4") << Target::ActiveColor << IDI_SLOT_PURPLE;
    QTest::newRow("octagon onto the shape row")
        << Text("5") << Target::ActiveShape << IDI_SLOT_OCTAGON;
    QTest::newRow("diamond onto the shape row")
        << Text("9") << Target::ActiveShape << IDI_SLOT_DIAMOND;
    QTest::newRow("spade from another program, with blanks")
        << Text(" 8 ") << Target::ActiveShape << IDI_SLOT_SPADE;
    QTest::newRow("shape onto the colour row") << Text("8") << Target::ActiveColor << 0;
    QTest::newRow("colour onto the shape row") << Text("0") << Target::ActiveShape << 0;
    QTest::newRow("colour onto the colour palette") << Text("1") << Target::ColorPalette << 0;
    QTest::newRow("shape onto the shape palette") << Text("6") << Target::ShapePalette << 0;
    QTest::newRow("colour onto an earlier row") << Text("0") << Target::EarlierColor << 0;
    QTest::newRow("colour onto the row above") << Text("0") << Target::RowAboveColor << 0;
    QTest::newRow("colour onto a finished side") << Text("0") << Target::FinishedColor << 0;
    QTest::newRow("shape onto a finished side") << Text("5") << Target::FinishedShape << 0;
    QTest::newRow("two digits") << Text("12") << Target::ActiveColor << 0;
    QTest::newRow("a letter") << Text("x") << Target::ActiveColor << 0;
    QTest::newRow("empty text") << Text("") << Target::ActiveShape << 0;
    QTest::newRow("data without text") << Text() << Target::ActiveColor << 0;
}

void TilesTest::onlyTheActiveRowOfTheMatchingBoardTakesADrop() {
    QFETCH(std::optional<QByteArray>, text);
    QFETCH(Target, target);
    QFETCH(int, slotIcon);
    CIconTile& tile = Prepare(*m_board, target);
    const int iconBefore = tile.GetIcon();
    const int itemBefore = tile.GetItem();
    SetStatusText(*m_board, QString::fromLatin1(kBefore));

    const std::unique_ptr<QMimeData> data = DragData(text);
    const DragAnswer answer = DragOver(tile, *data);
    const bool accepted = slotIcon != 0;
    QCOMPARE(answer.enterAllowsCopy, accepted);
    QCOMPARE(answer.moveAccepted, accepted);
    if (accepted) {
        const QString dropText =
            QString::fromLatin1(tile.IsOnColorBoard() ? kDropColor : kDropShape);
        QCOMPARE(StatusText(*m_board), dropText);
    } else {
        QCOMPARE(StatusText(*m_board), QString::fromLatin1(kBefore));
    }

    // A refused drop arrives as a leave.
    DropOnto(tile, *data);
    if (accepted) {
        QCOMPARE(tile.GetIcon(), slotIcon);
        QCOMPARE(tile.GetItem(), ItemFromDropText(text).value());
        QCOMPARE(StatusText(*m_board), QString::fromLatin1(kAdditional));
    } else {
        QCOMPARE(tile.GetIcon(), iconBefore);
        QCOMPARE(tile.GetItem(), itemBefore);
        QCOMPARE(StatusText(*m_board), QString::fromLatin1(kCompleteGuess));
    }
}

void TilesTest::dropOntoAFilledSlotReplacesItsItem() {
    CIconTile& slot = Slot(*m_board, GuessSide::Color, 1, 0);
    DropItem(slot, 3);
    DropItem(slot, 1);
    QCOMPARE(slot.GetItem(), 1);
    QCOMPARE(slot.GetIcon(), IDI_SLOT_GREEN);
}

void TilesTest::leavingATileAsksForTheRestOfTheGuess() {
    CIconTile& slot = Slot(*m_board, GuessSide::Color, 1, 0);
    const std::unique_ptr<QMimeData> data = DragData("2");
    DragOver(slot, *data);
    LeaveTile(slot);
    QCOMPARE(StatusText(*m_board), QString::fromLatin1(kCompleteGuess));
    QCOMPARE(slot.GetItem(), kNoItem);
    QCOMPARE(slot.GetIcon(), IDI_EMBLEM);
}

void TilesTest::dragFromATileCarriesItsItemAsDigits() {
    for (int item = 0; item < 10; ++item) {
        CIconTile& tile = PaletteTile(*m_board, item);
        const std::unique_ptr<QMimeData> data(tile.CreateDragData());
        QCOMPARE(data->data(QStringLiteral("text/plain")), QByteArray::number(item));
        QCOMPARE(data->text(), QString::number(item));
    }
    // A slot of an earlier row can be dragged from as well.
    Guess(*m_board, GuessSide::Shape, {9, 6, 9});
    CIconTile& earlier = Slot(*m_board, GuessSide::Shape, 1, 1);
    const std::unique_ptr<QMimeData> data(earlier.CreateDragData());
    QCOMPARE(data->text(), QStringLiteral("6"));
}

void TilesTest::pressingATileLeavesItAsItWas() {
    CIconTile& slot = Slot(*m_board, GuessSide::Color, 1, 2);
    DropItem(slot, 4);
    for (CIconTile* tile : {&slot, &PaletteTile(*m_board, 8)}) {
        const int icon = tile->GetIcon();
        const int item = tile->GetItem();
        // The release comes while the press waits for the pointer to leave the tile.
        QWidget* widget = tile->GetSafeHwnd();
        const QPoint centre = widget->rect().center();
        QCoreApplication::postEvent(
            widget, new QMouseEvent(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre),
                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        SetStatusText(*m_board, QString::fromLatin1(kBefore));
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(StatusText(*m_board), QString::fromLatin1(kBefore));
        QCOMPARE(tile->GetIcon(), icon);
        QCOMPARE(tile->GetItem(), item);
        // The payload is released once the drag is over.
        const std::unique_ptr<QMimeData> data(tile->DataSource().CreateMimeData());
        QVERIFY(!data->hasText());
    }
}

void TilesTest::rightClickEmptiesOnlyAFilledSlotOfTheActiveRow_data() {
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("empties");
    QTest::newRow("filled colour slot of the active row") << Target::ActiveColor << true;
    QTest::newRow("filled shape slot of the active row") << Target::ActiveShape << true;
    QTest::newRow("colour palette") << Target::ColorPalette << false;
    QTest::newRow("shape palette") << Target::ShapePalette << false;
    QTest::newRow("empty slot of the active row") << Target::EmptyActiveColor << false;
    QTest::newRow("filled slot of an earlier row") << Target::EarlierColor << false;
    QTest::newRow("filled slot of a finished side") << Target::FinishedColor << false;
}

void TilesTest::rightClickEmptiesOnlyAFilledSlotOfTheActiveRow() {
    QFETCH(Target, target);
    QFETCH(bool, empties);
    CIconTile& tile = Prepare(*m_board, target);
    const bool active = target == Target::ActiveColor || target == Target::ActiveShape;
    const GuessSide side = target == Target::ActiveShape ? GuessSide::Shape : GuessSide::Color;
    if (active) {
        FillRow(*m_board, side, 1, side == GuessSide::Color ? Row{1, 2, 3} : Row{6, 7, 8});
    }
    CWnd& button = side == GuessSide::Color ? GuessButton(*m_board, GuessSide::Color)
                                            : GuessButton(*m_board, GuessSide::Shape);
    const bool buttonBefore = IsEnabled(button);
    const int iconBefore = tile.GetIcon();
    const int itemBefore = tile.GetItem();
    SetStatusText(*m_board, QString::fromLatin1(kBefore));

    RightClick(tile);
    if (empties) {
        QVERIFY(buttonBefore);
        QCOMPARE(tile.GetItem(), kNoItem);
        QCOMPARE(tile.GetIcon(), IDI_EMBLEM);
        QVERIFY(!IsEnabled(button));
        QCOMPARE(StatusText(*m_board), QString::fromLatin1(kCompleteGuess));
    } else {
        QCOMPARE(tile.GetItem(), itemBefore);
        QCOMPARE(tile.GetIcon(), iconBefore);
        QCOMPARE(IsEnabled(button), buttonBefore);
        QCOMPARE(StatusText(*m_board), QString::fromLatin1(kBefore));
    }
}

void TilesTest::guessButtonsFollowTheActiveRows_data() {
    QTest::addColumn<int>("colorItems"); // dropped into colour row 1, left to right
    QTest::addColumn<int>("shapeItems");
    QTest::addColumn<bool>("colorEnabled");
    QTest::addColumn<bool>("shapeEnabled");
    QTest::addColumn<QString>("status");
    const QString additional = QString::fromLatin1(kAdditional);
    const QString enterColor = QStringLiteral("Select the Color Guess icon to enter this guess.");
    const QString enterShape = QStringLiteral("Select the Shape Guess icon to enter this guess.");
    QTest::newRow("both rows partly filled") << 2 << 1 << false << false << additional;
    QTest::newRow("colour row full") << 3 << 2 << true << false << enterColor;
    QTest::newRow("shape row full") << 1 << 3 << false << true << enterShape;
    // The text set last stays.
    QTest::newRow("both rows full") << 3 << 3 << true << true << enterShape;
}

void TilesTest::guessButtonsFollowTheActiveRows() {
    QFETCH(int, colorItems);
    QFETCH(int, shapeItems);
    QFETCH(bool, colorEnabled);
    QFETCH(bool, shapeEnabled);
    QFETCH(QString, status);
    for (int column = 0; column < shapeItems; ++column) {
        DropItem(Slot(*m_board, GuessSide::Shape, 1, column), 5 + column);
    }
    for (int column = 0; column < colorItems; ++column) {
        DropItem(Slot(*m_board, GuessSide::Color, 1, column), column);
    }
    UpdateGuessButtons(*m_board);
    QCOMPARE(IsEnabled(GuessButton(*m_board, GuessSide::Color)), colorEnabled);
    QCOMPARE(IsEnabled(GuessButton(*m_board, GuessSide::Shape)), shapeEnabled);
    QCOMPARE(StatusText(*m_board), status);
}

void TilesTest::finishedSideKeepsItsButtonAsItIs() {
    Guess(*m_board, GuessSide::Color, {0, 4, 2});
    // Whatever a finished side's button shows, filling the other row leaves it so.
    GuessButton(*m_board, GuessSide::Color).EnableWindow(true);
    FillRow(*m_board, GuessSide::Shape, 1, {5, 5, 5});
    QVERIFY(IsEnabled(GuessButton(*m_board, GuessSide::Color)));
    QVERIFY(IsEnabled(GuessButton(*m_board, GuessSide::Shape)));
    QCOMPARE(StatusText(*m_board),
             QStringLiteral("Select the Shape Guess icon to enter this guess."));
}

QUILLION_GAME_TEST_MAIN(TilesTest)
#include "test_board_tiles.moc"
