// What a screen reader hears of the board: one announcement per move with its news first, no
// write to a score box that keeps its number, turns that say how they stand, a chart that tells
// dealt from ruled out and sums itself up, and guessed rows that read as one line. (The events
// themselves are counted end to end, over AT-SPI.)
#include "tests/board/BoardHarness.h"

#include "resources/ResourceIds.h"
#include "tests/support/GameTestMain.h"
#include "tests/support/ModalAnswer.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <vector>

namespace {

// Seed 1 deals first red, purple, blue; octagon, spade, club.
constexpr std::uint32_t kSeed = 1;
constexpr Row kCodeColors{0, 4, 2};
constexpr Row kCodeShapes{5, 8, 7};

const QString kConstruct =
    QStringLiteral("Drag icons from the Color or Shape boxes to construct a guess.");
const QString kAdditional =
    QStringLiteral("Drag additional icons from the Color or Shape boxes to complete your guess.");

// Counts the writes to each score box: each moves its caret or selection.
class ScoreWrites : public QObject {
public:
    explicit ScoreWrites(const CBoardDlg& board) {
        for (std::size_t box = 0; box < kScoreBoxIds.size(); ++box) {
            auto* edit = qobject_cast<QLineEdit*>(board.GetDlgItem(kScoreBoxIds[box]));
            const auto count = [this, box] { ++writes[box]; };
            connect(edit, &QLineEdit::selectionChanged, this, count);
            connect(edit, &QLineEdit::textChanged, this, count);
            connect(edit, &QLineEdit::cursorPositionChanged, this, count);
        }
    }
    std::array<int, 10> writes{};
};

QString NameOf(const CWnd& control) {
    return QAccessible::queryAccessibleInterface(control.GetSafeHwnd())->text(QAccessible::Name);
}

QString DescriptionOf(const CWnd& control) {
    return QAccessible::queryAccessibleInterface(control.GetSafeHwnd())
        ->text(QAccessible::Description);
}

void FillCurrentRow(CBoardDlg& board, GuessSide side, const Row& items) {
    const CGameModel& game = Game(board);
    FillRow(board, side, side == GuessSide::Color ? game.colorRow : game.shapeRow, items);
}

// The moves a player makes, each from where the one before left the game.
enum class Move {
    PutRed,
    PutGreen,
    PutBlueFillingTheRow,
    PutRedOnAFullRow,
    DeleteTheMiddle,
    GuessColors,
    FindTheColors,
    PutRedOnTheFinishedSide,
    FindTheShapes,
    NextPlayer,
    NewGame,
};

// What comes before a move as moves of its own: a guess's row is filled.
void Prepare(CBoardDlg& board, Move move) {
    switch (move) {
    case Move::GuessColors:
        FillCurrentRow(board, GuessSide::Color, {1, 1, 1});
        break;
    case Move::FindTheColors:
        FillCurrentRow(board, GuessSide::Color, kCodeColors);
        break;
    case Move::FindTheShapes:
        FillCurrentRow(board, GuessSide::Shape, kCodeShapes);
        break;
    default:
        break;
    }
    EndMove();
}

void Make(CBoardDlg& board, Move move) {
    switch (move) {
    case Move::PutRed:
        PaletteTile(board, 0).PutIntoGuess();
        break;
    case Move::PutGreen:
        PaletteTile(board, 1).PutIntoGuess();
        break;
    case Move::PutBlueFillingTheRow:
    case Move::PutRedOnAFullRow:
        PaletteTile(board, move == Move::PutRedOnAFullRow ? 0 : 2).PutIntoGuess();
        break;
    case Move::DeleteTheMiddle:
        QTest::keyClick(Slot(board, GuessSide::Color, 1, 1).GetSafeHwnd(), Qt::Key_Delete);
        break;
    case Move::GuessColors:
    case Move::FindTheColors:
        Click(GuessButton(board, GuessSide::Color));
        break;
    case Move::PutRedOnTheFinishedSide:
        PaletteTile(board, 0).PutIntoGuess();
        break;
    case Move::FindTheShapes:
        Click(GuessButton(board, GuessSide::Shape));
        break;
    case Move::NextPlayer:
        Click(NextPlayerButton(board));
        break;
    case Move::NewGame:
        QVERIFY(board.SendCommand(ID_BOARD_NEW_GAME));
        break;
    }
}

void Play(CBoardDlg& board, Move move) {
    Prepare(board, move);
    Make(board, move);
}

} // namespace

class SpeechTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachMoveIsToldOnceItsNewsFirst();
    void aScoreBoxWhoseNumberStaysIsNotWritten();
    void aScoreBoxReadsItsWholeNumberOnce();
    void turnsSayWhetherTheyAreDoneCurrentOrWaiting();
    void theChartTellsDealtFromRuledOutAndSumsItselfUp();
    void aGuessedRowReadsAsOneLineFromEachSlot();
    void theNewsTakesTheNamesOnTheBoard();
    void theBoardIsAFrameAndItsTilesAreButtons();

private:
    std::unique_ptr<ScratchStore> m_store;
    std::unique_ptr<CBoardDlg> m_board;
};

void SpeechTest::init() {
    m_store = std::make_unique<ScratchStore>();
    m_board = std::make_unique<CBoardDlg>();
    QVERIFY(m_board->Create());
    DealSeededGame(*m_board, kSeed);
    EndMove();
}

void SpeechTest::cleanup() {
    m_board.reset();
    m_store.reset();
}

// A whole turn, move after move: what each says, once, and the status only when it changed.
void SpeechTest::eachMoveIsToldOnceItsNewsFirst() {
    const std::vector<std::pair<Move, QString>> moves{
        {Move::PutRed, "red into color row 1, slot 1. " + kAdditional},
        {Move::PutGreen, "green into color row 1, slot 2."},
        {Move::PutBlueFillingTheRow,
         "blue into color row 1, slot 3. Select the Color Guess icon to enter this guess."},
        {Move::PutRedOnAFullRow, "The color row is full."},
        {Move::DeleteTheMiddle,
         "color row 1, slot 2 emptied. Drag icons from the Color or Shape boxes to complete your "
         "guess."},
        {Move::GuessColors, "Color row 1: no chips. " + kConstruct},
        {Move::FindTheColors, "Color row 2: 3 black. You've finished guessing colors. Guess the "
                              "shapes to complete the pattern."},
        {Move::PutRedOnTheFinishedSide, "The color side is finished."},
        {Move::FindTheShapes, "Shape row 1: 3 black. Player 1 scored 3; total 3. The Pattern is "
                              "complete. Select 'Next Player' to continue to the next turn."},
        {Move::NextPlayer, "Player 2, round 1. " + kConstruct},
        {Move::NewGame, "New game. Player 1, round 1."},
    };
    for (const auto& [move, told] : moves) {
        Prepare(*m_board, move);
        const AnnouncementCounter announcements(*m_board);
        Make(*m_board, move);
        EndMove();
        QCOMPARE(Announced(*m_board), told);
        QCOMPARE(announcements.count, 1);
    }
}

// The boxes of the turn just scored and of its player's total change; the others are left
// alone, picture and all, and raise nothing for a screen reader to digest.
void SpeechTest::aScoreBoxWhoseNumberStaysIsNotWritten() {
    Play(*m_board, Move::FindTheColors);
    const ScoreWrites scores(*m_board);
    Play(*m_board, Move::FindTheShapes);
    for (std::size_t box = 0; box < scores.writes.size(); ++box) {
        const bool changes = box == 0 || box == 8;
        QVERIFY2((scores.writes[box] > 0) == changes, qPrintable(QString::number(box)));
    }
    QCOMPARE(ScoreTexts(*m_board)[0], "2");
}

// A screen reader reads a box's text run by run from the caret's line, and reads a selection out
// as one: "11" was heard as "1" and "0 selected" as the number and its copy.
void SpeechTest::aScoreBoxReadsItsWholeNumberOnce() {
    for (int row = 1; row <= 8; ++row) {
        Play(*m_board, Move::GuessColors); // the colours not found: 10
    }
    Play(*m_board, Move::FindTheShapes);
    auto* total = qobject_cast<QLineEdit*>(m_board->GetDlgItem(IDC_TOTAL_PLAYER1));
    QCOMPARE(total->text(), "11");
    QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(total, &tab);
    QVERIFY(!total->hasSelectedText());
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(total)->textInterface();
    int start = -1;
    int end = -1;
    text->attributes(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 2));
    QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
             "11");
    QCOMPARE(text->selectionCount(), 0);
}

void SpeechTest::turnsSayWhetherTheyAreDoneCurrentOrWaiting() {
    const auto states = [this] {
        QStringList indicators;
        QStringList boxes;
        for (int turn = 0; turn < 3; ++turn) {
            indicators << NameOf(TurnIndicator(*m_board, turn));
            boxes << m_board->GetDlgItem(kScoreBoxIds[turn])->accessibleDescription();
        }
        return indicators + boxes;
    };
    // The score box says what its indicator shows, since the indicators take no focus.
    const auto both = [](const QStringList& states) { return states + states; };
    QCOMPARE(states(), both({"current turn", "waiting", "waiting"}));
    Play(*m_board, Move::FindTheColors);
    Play(*m_board, Move::FindTheShapes);
    // The arrow stays on the turn just played; its name says it is over.
    QCOMPARE(TurnIndicator(*m_board, 0).GetIcon(), IDI_ARROW);
    QCOMPARE(states(), both({"done", "waiting", "waiting"}));
    Play(*m_board, Move::NextPlayer);
    QCOMPARE(states(), both({"done", "current turn", "waiting"}));
    Play(*m_board, Move::NewGame);
    QCOMPARE(states(), both({"current turn", "waiting", "waiting"}));
}

void SpeechTest::theChartTellsDealtFromRuledOutAndSumsItselfUp() {
    auto* chart = m_board->findChild<QGroupBox*>();
    for (QGroupBox* box : m_board->findChildren<QGroupBox*>()) {
        if (!box->accessibleDescription().isEmpty()) {
            chart = box;
        }
    }
    QVERIFY(chart->accessibleDescription().startsWith("Still possible: red octagon, green "
                                                      "octagon, blue octagon, "));
    QCOMPARE(chart->accessibleDescription().count(", "), 24);
    QCOMPARE(chart->focusPolicy(), Qt::TabFocus);
    // The colours found first rule out green and yellow; the code is still possible.
    Play(*m_board, Move::FindTheColors);
    QCOMPARE(NameOf(ChartCell(*m_board, Combination(kGreen, kHeart))), "green heart, ruled out");
    QCOMPARE(NameOf(ChartCell(*m_board, Combination(kRed, kOctagon))), "red octagon");
    QCOMPARE(DescriptionOf(ChartCell(*m_board, Combination(kRed, kOctagon))), "chart");
    QCOMPARE(chart->accessibleDescription().count(", "), 14);
    // Broken, the code's three are dealt and nothing else is marked.
    Play(*m_board, Move::FindTheShapes);
    QCOMPARE(NameOf(ChartCell(*m_board, Combination(kRed, kOctagon))), "red octagon, dealt");
    QCOMPARE(NameOf(ChartCell(*m_board, Combination(kBlue, kClub))), "blue club, dealt");
    QCOMPARE(NameOf(ChartCell(*m_board, Combination(kGreen, kHeart))), "green heart");
    QVERIFY(!chart->accessibleDescription().contains("red octagon"));
    QCOMPARE(chart->accessibleDescription().count(", "), 21);
}

void SpeechTest::aGuessedRowReadsAsOneLineFromEachSlot() {
    Play(*m_board, Move::GuessColors);
    Guess(*m_board, GuessSide::Color, {0, 2, 3});
    for (int column = 0; column < 3; ++column) {
        QCOMPARE(DescriptionOf(Slot(*m_board, GuessSide::Color, 2, column)),
                 QStringLiteral("color row 2: red, blue, yellow; 1 black, 1 white; slot %1")
                     .arg(column + 1));
    }
    QCOMPARE(DescriptionOf(Slot(*m_board, GuessSide::Color, 3, 0)), "color row 3, slot 1");
    // A new turn's rows say only where they stand again.
    Play(*m_board, Move::FindTheColors);
    Play(*m_board, Move::FindTheShapes);
    Play(*m_board, Move::NextPlayer);
    QCOMPARE(DescriptionOf(Slot(*m_board, GuessSide::Color, 2, 1)), "color row 2, slot 2");
}

void SpeechTest::theNewsTakesTheNamesOnTheBoard() {
    AnswerNextModal({.editId = IDC_PLAYER_NAME_EDIT, .text = QStringLiteral("Ann")});
    QVERIFY(m_board->SendCommand(ID_BOARD_PLAYER1_NAME));
    Play(*m_board, Move::FindTheColors);
    Play(*m_board, Move::FindTheShapes);
    EndMove();
    QVERIFY2(Announced(*m_board).contains("Ann scored 2; total 2."),
             qPrintable(Announced(*m_board)));
}

void SpeechTest::theBoardIsAFrameAndItsTilesAreButtons() {
    // A dialog's name and role would open every announcement.
    QCOMPARE(QAccessible::queryAccessibleInterface(m_board.get())->role(), QAccessible::Window);
    const auto role = [](const CWnd& control) {
        return QAccessible::queryAccessibleInterface(control.GetSafeHwnd())->role();
    };
    QCOMPARE(role(PaletteTile(*m_board, 3)), QAccessible::Button);
    QCOMPARE(role(Slot(*m_board, GuessSide::Shape, 5, 2)), QAccessible::Button);
    QCOMPARE(role(ChipControl(*m_board, GuessSide::Color, 1, 0)), QAccessible::Graphic);
    QCOMPARE(role(ChartCell(*m_board, 7)), QAccessible::Graphic);
    QCOMPARE(DescriptionOf(PaletteTile(*m_board, 6)), "Shapes palette, keys 7 and H");
}

QUILLION_GAME_TEST_MAIN(SpeechTest)
#include "test_board_speech.moc"
