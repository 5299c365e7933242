// The solver's help on the board: Hint fills the row of the side in play and keeps the game out
// of the records, Show Possibilities says what each answer leaves (and nothing when off), Give
// Up finishes a side after a question, and none of them is offered without an open side.
#include "tests/board/BoardHarness.h"
#include "tests/support/AllTables.h"
#include "tests/support/DialogProbes.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/ScratchSettings.h"

#include "resources/ResourceIds.h"
#include "rules/Solver.h"
#include "tests/support/GameTestMain.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace {

// Seed 1 deals red octagon, purple spade, blue club first.
constexpr std::uint32_t kSeed = 1;
constexpr const char* kConstruct = "Drag icons from the Color or Shape boxes to construct a guess.";
constexpr const char* kColorsFinished =
    "You've finished guessing colors. Guess the shapes to complete the pattern.";
constexpr const char* kPatternComplete =
    "The Pattern is complete. Select 'Next Player' to continue to the next turn.";
constexpr const char* kGameComplete =
    "The Game is complete. Select 'New Game' from the Menu to start a new game.";
constexpr const char* kHintedGame =
    "A hint was used in this game, so it does not enter the records.";

const char* const kColorNames[] = {"red", "green", "blue", "yellow", "purple"};
const char* const kShapeNames[] = {"octagon", "heart", "club", "spade", "diamond"};

QString Names(const Row& items) {
    QStringList names;
    for (int item : items) {
        names << QLatin1String(IsColorItem(item) ? kColorNames[item]
                                                 : kShapeNames[ShapeOfItem(item)]);
    }
    return names.join(QStringLiteral(", "));
}

Row RowItems(CBoardDlg& board, GuessSide side, int row) {
    Row items{};
    for (int column = 0; column < 3; ++column) {
        items[column] = Slot(board, side, row, column).GetItem();
    }
    return items;
}

int OpenRow(const CBoardDlg& board, GuessSide side) {
    return side == GuessSide::Color ? Game(board).colorRow : Game(board).shapeRow;
}

// The solver's best guess for the board as it stands, as the row's items.
Row BestGuess(const CBoardDlg& board, GuessSide side) {
    const SideCode code = *CSolver(Game(board)).BestGuess(side);
    Row items{};
    for (int i = 0; i < 3; ++i) {
        items[i] = side == GuessSide::Color ? ColorItem(code[i]) : ShapeItem(code[i]);
    }
    return items;
}

SideCode BestGuessValues(const Row& items) {
    SideCode values{};
    for (int i = 0; i < 3; ++i) {
        values[i] = IsColorItem(items[i]) ? items[i] : ShapeOfItem(items[i]);
    }
    return values;
}

QString CodesLeft(const CBoardDlg& board, GuessSide side) {
    const int left = CSolver(Game(board)).PossibleCount(side);
    const char* what = side == GuessSide::Color ? "color" : "shape";
    return left == 1 ? QStringLiteral("1 %1 code is still possible.").arg(QLatin1String(what))
                     : QStringLiteral("%1 %2 codes are still possible.")
                           .arg(left)
                           .arg(QLatin1String(what));
}

void Show(CBoardDlg& board) {
    board.show();
    QApplication::setActiveWindow(&board);
    QVERIFY(QTest::qWaitForWindowActive(&board));
}

bool Offered(CBoardDlg& board, const char* item) {
    const QAction* action = MenuItem(board, QLatin1String(item));
    return action != nullptr && action->isEnabled();
}

bool HelpOffered(CBoardDlg& board) {
    const bool hint = Offered(board, "&Hint");
    const bool giveUp = Offered(board, "&Give Up");
    return hint && giveUp;
}

// Where the keys are when Hint is chosen.
enum class Focus { Nowhere, ColorPalette, ShapeSlot };

void Place(CBoardDlg& board, Focus focus) {
    if (focus == Focus::ColorPalette) {
        PaletteTile(board, ColorItem(kBlue)).SetFocus();
    } else if (focus == Focus::ShapeSlot) {
        Slot(board, GuessSide::Shape, OpenRow(board, GuessSide::Shape), 1).SetFocus();
    }
}

// Every code left, each side broken with its first guess; the last one's records take three
// names, each prompt answered as it comes.
void PlayOutAtOnce(CBoardDlg& board) {
    for (int turn = Game(board).CurrentTurn(); turn < 8; ++turn) {
        Guess(board, GuessSide::Color, CodeColors(board));
        if (turn == 7) {
            for (int table = 0; table < 3; ++table) {
                AnswerNextModal(IDOK);
            }
        }
        Guess(board, GuessSide::Shape, CodeShapes(board));
        if (turn < 7) {
            Click(NextPlayerButton(board));
        }
    }
}

void SetCoach(CBoardDlg& board, bool on) {
    if (board.IsMenuItemChecked(ID_GAME_SHOW_POSSIBILITIES) != on) {
        QVERIFY(board.SendCommand(ID_BOARD_SHOW_POSSIBILITIES));
    }
    QCOMPARE(board.IsMenuItemChecked(ID_GAME_SHOW_POSSIBILITIES), on);
}

} // namespace

Q_DECLARE_METATYPE(Focus)
Q_DECLARE_METATYPE(GuessSide)

class BoardHelpTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hintFillsTheRowOfTheSideInPlay_data();
    void hintFillsTheRowOfTheSideInPlay();
    void aGameOfHintsAndEnterBreaksEveryCodeAndStaysOutOfTheRecords();
    void helpIsOfferedOnlyWhileASideIsOpen();
    void showPossibilitiesIsOffAtFirstAndRemembered();
    void theCoachSaysWhatEachAnswerLeavesAndAWastedGuess();
    void withoutTheCoachTheAnswersSayNoMore();
    void giveUpFinishesTheSideAfterTheQuestion_data();
    void giveUpFinishesTheSideAfterTheQuestion();

private:
    std::unique_ptr<ScratchStore> m_store;
    std::unique_ptr<ScratchSettings> m_settings;
};

void BoardHelpTest::init() {
    m_store = std::make_unique<ScratchStore>();
    m_settings = std::make_unique<ScratchSettings>();
}

void BoardHelpTest::cleanup() {
    QCOMPARE(PendingModalAnswers(), 0);
    TakeAnsweredModalTexts();
    m_settings.reset();
    m_store.reset();
}

void BoardHelpTest::hintFillsTheRowOfTheSideInPlay_data() {
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<bool>("colorsFound");
    QTest::addColumn<bool>("rowHalfFilled");
    QTest::addColumn<GuessSide>("side");
    QTest::newRow("no side focused: colours")
        << Focus::Nowhere << false << false << GuessSide::Color;
    QTest::newRow("a colour focused") << Focus::ColorPalette << false << false << GuessSide::Color;
    QTest::newRow("a shape focused") << Focus::ShapeSlot << false << false << GuessSide::Shape;
    QTest::newRow("colours found: shapes")
        << Focus::ColorPalette << true << false << GuessSide::Shape;
    QTest::newRow("what the row held is replaced")
        << Focus::Nowhere << false << true << GuessSide::Color;
}

void BoardHelpTest::hintFillsTheRowOfTheSideInPlay() {
    QFETCH(Focus, focus);
    QFETCH(bool, colorsFound);
    QFETCH(bool, rowHalfFilled);
    QFETCH(GuessSide, side);
    CBoardDlg board;
    QVERIFY(board.Create());
    Show(board);
    DealSeededGame(board, kSeed);
    // A first guess leaves a board the hint must take in: red, red, red earns one black.
    Guess(board, GuessSide::Color, {ColorItem(kRed), ColorItem(kRed), ColorItem(kRed)});
    if (colorsFound) {
        Guess(board, GuessSide::Color, CodeColors(board));
    }
    if (rowHalfFilled) {
        DropItem(Slot(board, side, OpenRow(board, side), 1), ColorItem(kYellow));
    }
    Place(board, focus);
    const Row expected = BestGuess(board, side);
    const int row = OpenRow(board, side);
    EndMove();

    QVERIFY(board.SendCommand(ID_BOARD_HINT));
    EndMove();
    QCOMPARE(RowItems(board, side, row), expected);
    QCOMPARE(StatusText(board), "Hint: " + Names(expected) + ".");
    // Heard as one sentence, not as three drops.
    QCOMPARE(Announced(board), StatusText(board));
    QVERIFY(IsEnabled(GuessButton(board, side)));
    QCOMPARE(QApplication::focusWidget(), GuessButton(board, side).GetSafeHwnd());
    // Enter enters it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const auto& answers =
        side == GuessSide::Color ? Game(board).colorAnswers : Game(board).shapeAnswers;
    QCOMPARE(int(answers.size()), row);
    QCOMPARE(answers.back().values, BestGuessValues(expected));
}

// Hint and Enter alone, from the first code to the last: every code within ten, and the
// finished game neither asks for a name nor changes a table (any window opening would stop
// the test).
void BoardHelpTest::aGameOfHintsAndEnterBreaksEveryCodeAndStaysOutOfTheRecords() {
    const HighScoreRecords before = LoadAll();
    CBoardDlg board;
    QVERIFY(board.Create());
    Show(board);
    for (int turn = 0; turn < 8; ++turn) {
        while (HelpOffered(board)) {
            QVERIFY(board.SendCommand(ID_BOARD_HINT));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QVERIFY2(Game(board).turnScores[turn] <= 10, qPrintable(ScoreTexts(board).join(' ')));
        if (turn < 7) {
            QCOMPARE(QApplication::focusWidget(), NextPlayerButton(board).GetSafeHwnd());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
    }
    QVERIFY(Game(board).IsGameOver());
    QCOMPARE(StatusText(board), QStringLiteral("%1 %2").arg(kGameComplete, kHintedGame));
    const HighScoreRecords after = LoadAll();
    QCOMPARE(after.gamesPlayed, before.gamesPlayed);
    QCOMPARE(after.totalPoints, before.totalPoints);
    QVERIFY(after.scores == before.scores);

    // A new game is a game of its own again: played out unhinted, it is recorded.
    QVERIFY(board.SendCommand(ID_BOARD_NEW_GAME));
    QVERIFY(HelpOffered(board));
    PlayOutAtOnce(board);
    QCOMPARE(StatusText(board), QString::fromLatin1(kGameComplete));
    QVERIFY(LoadAll().gamesPlayed != before.gamesPlayed);
}

void BoardHelpTest::helpIsOfferedOnlyWhileASideIsOpen() {
    CBoardDlg board;
    QVERIFY(board.Create());
    DealSeededGame(board, kSeed);
    QVERIFY(HelpOffered(board));
    QCOMPARE(MenuItem(board, QStringLiteral("&Hint"))->shortcut(), QKeySequence("Ctrl+H"));
    Guess(board, GuessSide::Color, CodeColors(board));
    QVERIFY(HelpOffered(board));
    Guess(board, GuessSide::Shape, CodeShapes(board));
    QVERIFY(!HelpOffered(board));
    // Between codes a hint has nothing to fill: asked for anyway, it changes nothing.
    const QString between = StatusText(board);
    const Row colors = RowItems(board, GuessSide::Color, 1);
    const Row shapes = RowItems(board, GuessSide::Shape, 1);
    QVERIFY(board.SendCommand(ID_BOARD_HINT));
    QCOMPARE(StatusText(board), between);
    QCOMPARE(RowItems(board, GuessSide::Color, 1), colors);
    QCOMPARE(RowItems(board, GuessSide::Shape, 1), shapes);
    Click(NextPlayerButton(board));
    QVERIFY(HelpOffered(board));
    PlayOutAtOnce(board);
    QVERIFY(!HelpOffered(board));

    // During the tutorial the board is the tutorial's: looked at while its first prompt is up.
    std::optional<bool> duringTutorial;
    ModalAnswer leave;
    leave.button = IDCANCEL;
    leave.inspect = [&](QWidget*) { duringTutorial = HelpOffered(board); };
    AnswerNextModal(leave);
    QVERIFY(board.SendCommand(ID_BOARD_TUTORIAL));
    QCOMPARE(duringTutorial, std::optional<bool>(false));
    QVERIFY(HelpOffered(board));
}

void BoardHelpTest::showPossibilitiesIsOffAtFirstAndRemembered() {
    {
        CBoardDlg board;
        QVERIFY(board.Create());
        QVERIFY(!board.IsMenuItemChecked(ID_GAME_SHOW_POSSIBILITIES));
        QVERIFY(MenuItem(board, QStringLiteral("Show &Possibilities"))->isCheckable());
        SetCoach(board, true);
    }
    {
        CBoardDlg board;
        QVERIFY(board.Create());
        QVERIFY(board.IsMenuItemChecked(ID_GAME_SHOW_POSSIBILITIES));
        SetCoach(board, false);
    }
    CBoardDlg board;
    QVERIFY(board.Create());
    QVERIFY(!board.IsMenuItemChecked(ID_GAME_SHOW_POSSIBILITIES));
}

// Seed 1's colours are red, purple, blue. Red, red, red earns one black; guessed again it
// could not have been the code, and row 1 showed it.
void BoardHelpTest::theCoachSaysWhatEachAnswerLeavesAndAWastedGuess() {
    CBoardDlg board;
    QVERIFY(board.Create());
    SetCoach(board, true);
    DealSeededGame(board, kSeed);
    const Row reds{ColorItem(kRed), ColorItem(kRed), ColorItem(kRed)};
    Guess(board, GuessSide::Color, reds);
    EndMove();
    // The count stands in for the reminder of how to fill the next row.
    QCOMPARE(StatusText(board), CodesLeft(board, GuessSide::Color));
    // Heard after the answer (the drops before it were the same move here).
    QVERIFY2(Announced(board).endsWith("Color row 1: 1 black. " + StatusText(board)),
             qPrintable(Announced(board)));

    Guess(board, GuessSide::Color, reds);
    QCOMPARE(StatusText(board), "This guess could not have been the code: row 1 ruled it out. " +
                                    CodesLeft(board, GuessSide::Color));

    // The colours found say nothing more of themselves, but narrow the shapes.
    Guess(board, GuessSide::Color, CodeColors(board));
    QCOMPARE(StatusText(board),
             CodesLeft(board, GuessSide::Shape) + " " + QString::fromLatin1(kColorsFinished));
    Guess(board, GuessSide::Shape, CodeShapes(board));
    // Three colour guesses and one shape guess score 4; the solver, playing from the same
    // start, scores what ExpertGuesses says.
    const SideGuesses solver =
        ExpertGuesses({}, {Game(board).deck[0], Game(board).deck[1], Game(board).deck[2]});
    const int solverScore = solver.color + solver.shape;
    const QString compared =
        solverScore == 4
            ? QStringLiteral("You scored 4 on this code, as the solver would have.")
            : QStringLiteral("You scored 4 on this code; the solver would have scored %1.")
                  .arg(solverScore);
    QCOMPARE(StatusText(board), compared + " " + kPatternComplete);
}

void BoardHelpTest::withoutTheCoachTheAnswersSayNoMore() {
    CBoardDlg board;
    QVERIFY(board.Create());
    DealSeededGame(board, kSeed);
    const Row reds{ColorItem(kRed), ColorItem(kRed), ColorItem(kRed)};
    Guess(board, GuessSide::Color, reds);
    QCOMPARE(StatusText(board), QString::fromLatin1(kConstruct));
    Guess(board, GuessSide::Color, reds);
    QCOMPARE(StatusText(board), QString::fromLatin1(kConstruct));
    Guess(board, GuessSide::Color, CodeColors(board));
    QCOMPARE(StatusText(board), QString::fromLatin1(kColorsFinished));
    Guess(board, GuessSide::Shape, CodeShapes(board));
    QCOMPARE(StatusText(board), QString::fromLatin1(kPatternComplete));
}

void BoardHelpTest::giveUpFinishesTheSideAfterTheQuestion_data() {
    QTest::addColumn<GuessSide>("side");
    QTest::addColumn<bool>("otherFound");
    QTest::addColumn<int>("answer");
    QTest::newRow("colours, declined") << GuessSide::Color << false << int(IDCANCEL);
    QTest::newRow("colours first") << GuessSide::Color << false << int(IDOK);
    QTest::newRow("shapes after the colours") << GuessSide::Shape << true << int(IDOK);
}

void BoardHelpTest::giveUpFinishesTheSideAfterTheQuestion() {
    QFETCH(GuessSide, side);
    QFETCH(bool, otherFound);
    QFETCH(int, answer);
    CBoardDlg board;
    QVERIFY(board.Create());
    Show(board);
    DealSeededGame(board, kSeed);
    if (otherFound) {
        Guess(board, GuessSide::Color, CodeColors(board));
    }
    const bool colors = side == GuessSide::Color;
    // One wrong guess, and an icon left in the open row.
    Guess(board, side, colors ? Row{0, 0, 0} : Row{5, 5, 5});
    const int left = colors ? ColorItem(kGreen) : ShapeItem(kHeart);
    DropItem(Slot(board, side, 2, 0), left);
    const QString before = StatusText(board);
    EndMove();
    AnnouncementCounter heard(board);
    AnswerNextModal(answer);
    QVERIFY(board.SendCommand(ID_BOARD_GIVE_UP));
    EndMove();
    // Given up, the outcome is heard once the board is active again, the code's score first
    // when it completes the code, then the line as it shows; declined, nothing is said.
    if (answer == IDOK && !board.isActiveWindow()) {
        QCOMPARE(heard.count, 0);
        QApplication::setActiveWindow(&board);
    }
    QTRY_COMPARE_WITH_TIMEOUT(heard.count, answer == IDOK ? 1 : 0, 5000);
    if (answer == IDOK) {
        const QString scored = otherFound ? QStringLiteral("Player 1 scored 11; total 11. ") : "";
        QCOMPARE(Announced(board), scored + StatusText(board));
    }
    const QStringList asked = TakeAnsweredModalTexts();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked[0].startsWith(colors ? "Give up the colors of this code?"
                                        : "Give up the shapes of this code?"),
             qPrintable(asked[0]));
    if (answer == IDCANCEL) {
        QCOMPARE(OpenRow(board, side), 2);
        QCOMPARE(StatusText(board), before);
        QCOMPARE(Slot(board, side, 2, 0).GetItem(), left);
        return;
    }
    QCOMPARE(OpenRow(board, side), 20);
    QCOMPARE(SlotIcons(board, side, 2), (Row{IDI_SLOT_EMPTY, IDI_SLOT_EMPTY, IDI_SLOT_EMPTY}));
    QCOMPARE(Slot(board, side, 2, 0).GetItem(), kNoItem);
    QVERIFY(!IsEnabled(GuessButton(board, side)));
    if (!otherFound) {
        // What an unsolved side reveals: the colours the code leaves out are off the chart.
        QCOMPARE(StatusText(board), QStringLiteral("Colors given up. %1").arg(kColorsFinished));
        QCOMPARE(UsedCombinations(board).size(), std::size_t(10)); // green and yellow
        QVERIFY(HelpOffered(board));
        return;
    }
    QCOMPARE(Game(board).turnScores[0], 10 + 1);
    QCOMPARE(ScoreTexts(board)[0], QStringLiteral("11"));
    QCOMPARE(StatusText(board), QStringLiteral("Shapes given up. %1").arg(kPatternComplete));
    QVERIFY(IsEnabled(NextPlayerButton(board)));
    // The keys are there as the board is active again, the question gone.
    QCOMPARE(board.focusWidget(), NextPlayerButton(board).GetSafeHwnd());
    QVERIFY(!HelpOffered(board));
}

QUILLION_GAME_TEST_MAIN(BoardHelpTest)
#include "test_board_help.moc"
