// The computer opponent on the board: its menu items and what they remember, the turns it plays
// step by step at each level, the board it leaves to player 1, the input it refuses meanwhile,
// the ways it is stopped, and its games in the records.
#include "tests/board/BoardHarness.h"
#include "tests/support/AllTables.h"
#include "tests/support/DialogProbes.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/ScratchSettings.h"

#include "records/RecordsLayout.h"
#include "resources/ResourceIds.h"
#include "rules/Solver.h"
#include "tests/support/GameTestMain.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Seed 1 deals red octagon, purple spade, blue club first.
constexpr std::uint32_t kSeed = 1;
constexpr const char* kComputerTurn = "The computer is playing its turn.";
constexpr const char* kPatternComplete =
    "The Pattern is complete. Select 'Next Player' to continue to the next turn.";

// A pace no test waits out: the test runs each step itself with ComputerStep.
constexpr std::chrono::milliseconds kHeldPace = 1h;
// A pace quick enough for a whole game to run within the test's time.
constexpr std::chrono::milliseconds kQuickPace = 1ms;

void SwitchComputer(CBoardDlg& board) {
    QVERIFY(board.SendCommand(ID_BOARD_COMPUTER_PLAYER2));
}

// Player 1 breaks the code at once, then hands over.
void PlayAndHandOver(CBoardDlg& board) {
    Guess(board, GuessSide::Color, CodeColors(board));
    Guess(board, GuessSide::Shape, CodeShapes(board));
    Click(NextPlayerButton(board));
}

int FilledSlots(CBoardDlg& board, GuessSide side, int row) {
    int filled = 0;
    for (int column = 0; column < 3; ++column) {
        filled += Slot(board, side, row, column).GetItem() != kNoItem ? 1 : 0;
    }
    return filled;
}

// What the board showed of a side before its guess in `row` (1-8): the codes dealt before, the
// side's rows below, and, for shapes, the colours found first and what they ruled out.
CodeClues CluesBefore(const CGameModel& game, GuessSide side, int row) {
    CodeClues clues;
    clues.dealt.assign(game.deck.begin(), game.deck.begin() + game.patternIndex - 3);
    const auto& answers = side == GuessSide::Color ? game.colorAnswers : game.shapeAnswers;
    clues.Answers(side).assign(answers.begin(), answers.begin() + (row - 1));
    if (side == GuessSide::Shape) {
        clues.Answers(GuessSide::Color) = game.colorAnswers;
        std::array<std::int32_t, 3> colors{};
        for (int i = 0; i < 3; ++i) {
            colors[i] = ColorOf(game.deck[game.patternIndex - 3 + i]);
        }
        clues.excluded[CodeClues::Index(GuessSide::Color)] = AbsentValues(colors);
    }
    return clues;
}

} // namespace

class BoardComputerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theOptionAndItsLevelAreRememberedAndShownInTheMenu();
    void switchingNamesPlayer2AndStartsANewGame();
    void computerPlaysEachStepVisiblyAndTakesNoPlayerInput();
    void aStepWaitsWhileAWindowIsOpenOverTheBoard();
    void eachMoveOfTheComputerIsHeardOnceAsAPersonsIs();
    void eachLevelBreaksItsCodeAndHandsTheBoardBack_data();
    void eachLevelBreaksItsCodeAndHandsTheBoardBack();
    void newGameAndTutorialStopTheComputer_data();
    void newGameAndTutorialStopTheComputer();
    void escapeAndCloseBoxStopTheComputerCleanly_data();
    void escapeAndCloseBoxStopTheComputerCleanly();
    void aGameAgainstTheComputerEntersTheRecordsUnderItsName();

private:
    std::unique_ptr<ScratchStore> m_store;
    std::unique_ptr<ScratchSettings> m_settings;
};

void BoardComputerTest::init() {
    m_store = std::make_unique<ScratchStore>();
    m_settings = std::make_unique<ScratchSettings>();
}

void BoardComputerTest::cleanup() {
    QCOMPARE(PendingModalAnswers(), 0);
    TakeAnsweredModalTexts();
    m_settings.reset();
    m_store.reset();
}

void BoardComputerTest::theOptionAndItsLevelAreRememberedAndShownInTheMenu() {
    {
        CBoardDlg board;
        QVERIFY(board.Create());
        // A first run: people play both seats; the level waiting is Expert.
        QVERIFY(!board.IsMenuItemChecked(ID_COMPUTER_PLAYER2));
        QVERIFY(board.IsMenuItemChecked(ID_COMPUTER_EXPERT));
        QVERIFY(!board.IsMenuItemChecked(ID_COMPUTER_EASY));
        QVERIFY(MenuItem(board, QStringLiteral("Change Player &2 Name"))->isEnabled());
        SwitchComputer(board);
        QVERIFY(board.SendCommand(ID_BOARD_COMPUTER_EASY));
    }
    CBoardDlg board;
    QVERIFY(board.Create());
    QVERIFY(board.IsMenuItemChecked(ID_COMPUTER_PLAYER2));
    QVERIFY(board.IsMenuItemChecked(ID_COMPUTER_EASY));
    QVERIFY(!board.IsMenuItemChecked(ID_COMPUTER_EXPERT));
    QCOMPARE(NameLabel(board, 2).GetWindowText(), QStringLiteral("Computer"));
    // The computer is not renamed; player 2's own name waits for a person.
    QVERIFY(!MenuItem(board, QStringLiteral("Change Player &2 Name"))->isEnabled());
}

void BoardComputerTest::switchingNamesPlayer2AndStartsANewGame() {
    QVERIFY(SavePlayerName(2, "Bo"));
    CBoardDlg board;
    QVERIFY(board.Create());
    QVERIFY(!board.GameInProgress());
    Guess(board, GuessSide::Color, {ColorItem(kRed), ColorItem(kRed), ColorItem(kRed)});
    QVERIFY(board.GameInProgress());

    SwitchComputer(board);
    QCOMPARE(NameLabel(board, 2).GetWindowText(), QStringLiteral("Computer"));
    QVERIFY(board.IsMenuItemChecked(ID_COMPUTER_PLAYER2));
    QVERIFY(!board.GameInProgress());
    QCOMPARE(Game(board).colorRow, 1);

    SwitchComputer(board);
    QCOMPARE(NameLabel(board, 2).GetWindowText(), QStringLiteral("Bo"));
    QVERIFY(!board.IsMenuItemChecked(ID_COMPUTER_PLAYER2));
}

// One step at a time: three icons go in one by one, then the guess is entered and answered,
// with the texts a person's moves give; meanwhile the player's keys, clicks, drops and
// removals change nothing.
void BoardComputerTest::computerPlaysEachStepVisiblyAndTakesNoPlayerInput() {
    CBoardDlg board;
    QVERIFY(board.Create());
    // Shown and active, so that the palette's letter keys would work if the board let them.
    board.show();
    QApplication::setActiveWindow(&board);
    QVERIFY(QTest::qWaitForWindowActive(&board));
    SwitchComputer(board);
    SetComputerPace(board, kHeldPace);
    DealSeededGame(board, kSeed);
    Guess(board, GuessSide::Color, CodeColors(board));
    Guess(board, GuessSide::Shape, CodeShapes(board));
    // Handed over by the keys: they wait on the computer's score box, which reads whose turn it
    // is, not on a palette tile that would offer a move the board refuses.
    QWidget* next = NextPlayerButton(board).GetSafeHwnd();
    next->setFocus(Qt::TabFocusReason);
    QTest::keyClick(next, Qt::Key_Return);
    QVERIFY(board.ComputerOnTurn());
    QCOMPARE(StatusText(board), QString::fromLatin1(kComputerTurn));
    const auto* scoreBox = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(scoreBox != nullptr && scoreBox->isReadOnly());
    QCOMPARE(scoreBox->accessibleName(), QStringLiteral("Computer, round 1 score"));
    // The first two paces only let the hand-over be seen.
    ComputerStep(board);
    ComputerStep(board);
    QCOMPARE(FilledSlots(board, GuessSide::Color, 1), 0);

    for (int step = 1; step <= 3; ++step) {
        ComputerStep(board);
        QCOMPARE(FilledSlots(board, GuessSide::Color, 1), step);
        QCOMPARE(FilledSlots(board, GuessSide::Shape, 1), 0);
        QCOMPARE(IsEnabled(GuessButton(board, GuessSide::Color)), step == 3);
    }
    QCOMPARE(StatusText(board), QStringLiteral("Select the Color Guess icon to enter this guess."));

    // The player's hands, all of them refused: a click, a drop, a removal, the keys.
    Click(GuessButton(board, GuessSide::Color));
    QCOMPARE(Game(board).colorRow, 1);
    const int item = Slot(board, GuessSide::Color, 1, 0).GetItem();
    RightClick(Slot(board, GuessSide::Color, 1, 0));
    QTest::keyClick(Slot(board, GuessSide::Color, 1, 1).GetSafeHwnd(), Qt::Key_Delete);
    QCOMPARE(Slot(board, GuessSide::Color, 1, 0).GetItem(), item);
    QCOMPARE(FilledSlots(board, GuessSide::Color, 1), 3);
    QTest::keyClick(&board, Qt::Key_O);
    QTest::keyClick(PaletteTile(board, ShapeItem(kHeart)).GetSafeHwnd(), Qt::Key_Return);
    DropItem(Slot(board, GuessSide::Shape, 1, 0), ShapeItem(kClub));
    QCOMPARE(FilledSlots(board, GuessSide::Shape, 1), 0);
    QVERIFY(PaletteTile(board, ColorItem(kRed)).GetAccessibleActions().empty());

    ComputerStep(board);
    QCOMPARE(Game(board).colorAnswers.size(), std::size_t(1));
    QVERIFY(ChipIcons(board, GuessSide::Color, 1) !=
            (Row{IDI_CHIP_NONE, IDI_CHIP_NONE, IDI_CHIP_NONE}));
    QVERIFY(!IsEnabled(GuessButton(board, GuessSide::Color)));

    // Four steps a guess, colours first: the code is broken within 16 guesses' steps.
    for (int step = 0; step < 64 && board.ComputerOnTurn(); ++step) {
        ComputerStep(board);
    }
    QVERIFY(!board.ComputerOnTurn());
    // The keys wait on Next Player, which starts player 1's turn when they are ready.
    QCOMPARE(QApplication::focusWidget(), NextPlayerButton(board).GetSafeHwnd());
    QVERIFY(PaletteTile(board, ColorItem(kRed)).GetAccessibleActions().size() == 1);
}

void BoardComputerTest::aStepWaitsWhileAWindowIsOpenOverTheBoard() {
    CBoardDlg board;
    QVERIFY(board.Create());
    SwitchComputer(board);
    SetComputerPace(board, kHeldPace);
    PlayAndHandOver(board);
    ComputerStep(board); // the hand-over's paces
    ComputerStep(board);
    int filledWhileOpen = -1;
    AnswerNextModal({.button = IDOK, .inspect = [&](QWidget*) {
                         ComputerStep(board);
                         filledWhileOpen = FilledSlots(board, GuessSide::Color, 1);
                     }});
    QMessageBox box(QMessageBox::Information, QStringLiteral("Quillion"), QStringLiteral("..."),
                    QMessageBox::Ok, &board);
    box.exec();
    QCOMPARE(filledWhileOpen, 0);
    ComputerStep(board);
    QCOMPARE(FilledSlots(board, GuessSide::Color, 1), 1);
}

// Not a flood: the hand-over and each step are one announcement each, the step's news first.
void BoardComputerTest::eachMoveOfTheComputerIsHeardOnceAsAPersonsIs() {
    CBoardDlg board;
    QVERIFY(board.Create());
    SwitchComputer(board);
    SetComputerPace(board, kHeldPace);
    DealSeededGame(board, kSeed);
    Guess(board, GuessSide::Color, CodeColors(board));
    Guess(board, GuessSide::Shape, CodeShapes(board));
    EndMove();
    AnnouncementCounter heard(board);
    Click(NextPlayerButton(board));
    EndMove();
    QCOMPARE(heard.count, 1);
    QCOMPARE(Announced(board),
             QStringLiteral("Computer, round 1. ") + QString::fromLatin1(kComputerTurn));
    // A screen reader still busy with the focus the hand-over moved drops the hand-over's words
    // when the first move is told too soon: the first move waits two paces, silent meanwhile.
    ComputerStep(board);
    ComputerStep(board);
    EndMove();
    QCOMPARE(heard.count, 1);

    const QStringList places{QStringLiteral("color row 1, slot 1."),
                             QStringLiteral("color row 1, slot 2."),
                             QStringLiteral("color row 1, slot 3.")};
    for (int step = 1; step <= 4; ++step) {
        ComputerStep(board);
        EndMove();
        QCOMPARE(heard.count, 1 + step);
        const QString said = Announced(board);
        if (step <= 3) {
            QVERIFY2(said.contains(places[step - 1]), qPrintable(said));
        } else {
            QVERIFY2(said.startsWith(QStringLiteral("Color row 1: ")), qPrintable(said));
        }
    }
}

void BoardComputerTest::eachLevelBreaksItsCodeAndHandsTheBoardBack_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<std::uint32_t>("seed");
    for (std::uint32_t seed : {1u, 7u, 2024u}) {
        QTest::addRow("easy, seed %u", seed) << ID_BOARD_COMPUTER_EASY << seed;
        QTest::addRow("expert, seed %u", seed) << ID_BOARD_COMPUTER_EXPERT << seed;
    }
}

// Easy guesses only codes still possible; Expert guesses the solver's best, every time.
void BoardComputerTest::eachLevelBreaksItsCodeAndHandsTheBoardBack() {
    QFETCH(int, level);
    QFETCH(std::uint32_t, seed);
    CBoardDlg board;
    QVERIFY(board.Create());
    SwitchComputer(board);
    QVERIFY(board.SendCommand(level));
    // The coach is on for player 1 and says nothing of the computer's guesses.
    QVERIFY(board.SendCommand(ID_BOARD_SHOW_POSSIBILITIES));
    SetComputerPace(board, kQuickPace);
    DealSeededGame(board, seed);
    PlayAndHandOver(board);
    QVERIFY(board.ComputerOnTurn());
    QTRY_VERIFY_WITH_TIMEOUT(!board.ComputerOnTurn(), 10000);

    const CGameModel& game = Game(board);
    QCOMPARE(game.CurrentTurn(), 2);
    QVERIFY(game.turnScores[1] >= 2 && game.turnScores[1] <= 12);
    for (GuessSide side : {GuessSide::Color, GuessSide::Shape}) {
        const auto& answers = side == GuessSide::Color ? game.colorAnswers : game.shapeAnswers;
        QVERIFY(!answers.empty() && answers.back().blacks == 3);
        for (std::size_t row = 1; row <= answers.size(); ++row) {
            const CSolver solver(CluesBefore(game, side, static_cast<int>(row)));
            const SideCode& guess = answers[row - 1].values;
            if (level == ID_BOARD_COMPUTER_EXPERT) {
                QCOMPARE(solver.BestGuess(side), std::optional<SideCode>(guess));
            } else {
                QVERIFY(solver.CouldBeCode(side, guess));
            }
        }
    }
    // The board is player 1's again, with the computer's rows still to be looked at.
    QCOMPARE(StatusText(board), QString::fromLatin1(kPatternComplete));
    QVERIFY(IsEnabled(NextPlayerButton(board)));
    QVERIFY(FilledSlots(board, GuessSide::Color, 1) == 3);
    Click(NextPlayerButton(board));
    QVERIFY(!board.ComputerOnTurn());
    QCOMPARE(Game(board).CurrentPlayer(), 1);
}

void BoardComputerTest::newGameAndTutorialStopTheComputer_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("new game") << ID_BOARD_NEW_GAME;
    QTest::newRow("tutorial") << ID_BOARD_TUTORIAL;
}

// The tutorial plays on the real board: the computer must have left it.
void BoardComputerTest::newGameAndTutorialStopTheComputer() {
    QFETCH(int, command);
    CBoardDlg board;
    QVERIFY(board.Create());
    SwitchComputer(board);
    SetComputerPace(board, kHeldPace);
    PlayAndHandOver(board);
    ComputerStep(board);
    QVERIFY(board.ComputerOnTurn());
    if (command == ID_BOARD_TUTORIAL) {
        AnswerNextModal(IDCANCEL);
    }
    QVERIFY(board.SendCommand(command));
    QVERIFY(!board.ComputerOnTurn());
    QVERIFY(RunningTimers(board) == 0);
    QCOMPARE(Game(board).CurrentTurn(), 0);
    QCOMPARE(FilledSlots(board, GuessSide::Color, 1), 0);
}

void BoardComputerTest::escapeAndCloseBoxStopTheComputerCleanly_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("button");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << IDOK;
    QTest::newRow("close box") << 0 << kCloseBox;
}

// The window ends between two steps: no guess is entered after it, and no timer is left to
// step into the board's destroyed controls.
void BoardComputerTest::escapeAndCloseBoxStopTheComputerCleanly() {
    QFETCH(int, key);
    QFETCH(int, button);
    {
        CBoardDlg first;
        QVERIFY(first.Create());
        SwitchComputer(first);
    }
    CBoardDlg board;
    int colorRow = 0;
    ModalAnswer answer;
    answer.key = key;
    answer.button = button;
    answer.inspect = [&](QWidget*) {
        SetComputerPace(board, kQuickPace);
        PlayAndHandOver(board);
        QTRY_VERIFY(FilledSlots(board, GuessSide::Color, 1) == 2 || Game(board).colorRow > 1);
        colorRow = Game(board).colorRow;
    };
    AnswerNextModal(answer);
    QCOMPARE(board.DoModal(), IDCANCEL);
    QVERIFY(!board.ComputerOnTurn());
    QVERIFY(RunningTimers(board) == 0);
    QCOMPARE(Game(board).colorRow, colorRow);
}

// The game ends on the computer's last guess: player 1 alone is asked a name; the computer's
// entries carry its own.
void BoardComputerTest::aGameAgainstTheComputerEntersTheRecordsUnderItsName() {
    CBoardDlg board;
    QVERIFY(board.Create());
    SwitchComputer(board);
    SetComputerPace(board, kQuickPace);
    DealSeededGame(board, kSeed);
    for (int round = 0; round < 4; ++round) {
        if (round > 0) {
            Click(NextPlayerButton(board));
        }
        if (round == 3) {
            AnswerNextModal(
                {.button = IDOK, .editId = IDC_NEW_HIGH_SCORE_NAME, .text = QStringLiteral("Ann")});
        }
        PlayAndHandOver(board);
        QTRY_VERIFY_WITH_TIMEOUT(!board.ComputerOnTurn(), 10000);
    }
    QVERIFY(Game(board).IsGameOver());
    QCOMPARE(TakeAnsweredModalTexts(), QStringList{QStringLiteral("New High Score")});

    const HighScoreRecords records = LoadAll();
    QCOMPARE(records.names[0][0], std::string("Ann"));
    QCOMPARE(records.scores[0][0], 8);
    QCOMPARE(records.names[0][1], std::string("Computer"));
    QCOMPARE(records.scores[0][1], Game(board).player2Total);
    QCOMPARE(records.names[0][2], std::string("Computer"));
    QCOMPARE(records.scores[0][2], Game(board).combinedTotal);
    for (int table = 0; table < 3; ++table) {
        QCOMPARE(records.gamesPlayed[table], std::string("1"));
    }
}

QUILLION_GAME_TEST_MAIN(BoardComputerTest)
#include "test_board_computer.moc"
