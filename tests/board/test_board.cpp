// The board window and its turn controller: start-up, guesses, codes, turns, the end of a game,
// the rename commands and the ways the board closes.
#include "tests/board/BoardHarness.h"
#include "tests/support/DialogProbes.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/StoreKeys.h"

#include "info/AboutDlg.h"
#include "platform/Registry.h"
#include "records/RecordsLayout.h"
#include "resources/IconTable.h"
#include "resources/ResourceIds.h"
#include "tests/support/GameTestMain.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <set>

#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr const char* kConstruct = "Drag icons from the Color or Shape boxes to construct a guess.";

// Seed 1 deals red octagon, purple spade, blue club first.
constexpr std::uint32_t kSeed = 1;
constexpr Row kFirstColors{ColorItem(kRed), ColorItem(kPurple), ColorItem(kBlue)};
constexpr Row kFirstShapes{ShapeItem(kOctagon), ShapeItem(kSpade), ShapeItem(kClub)};

std::vector<int> IndicatorsWithArrowOn(int turn) {
    std::vector<int> icons(8, IDI_DOT);
    icons[turn] = IDI_ARROW;
    return icons;
}

// The icons of a board right after its rows were reset: row 1 marked, every chip place empty.
void VerifyFreshRows(CBoardDlg& board) {
    for (GuessSide side : {GuessSide::Color, GuessSide::Shape}) {
        for (int row = 1; row <= 8; ++row) {
            const int slot = row == 1 ? IDI_EMBLEM : IDI_SLOT_EMPTY;
            QCOMPARE(SlotIcons(board, side, row), (Row{slot, slot, slot}));
            QCOMPARE(ChipIcons(board, side, row),
                     (Row{IDI_CHIP_NONE, IDI_CHIP_NONE, IDI_CHIP_NONE}));
            for (int column = 0; column < 3; ++column) {
                QCOMPARE(Slot(board, side, row, column).GetItem(), kNoItem);
            }
        }
    }
}

QString StoredDialogName(int player) {
    const std::string path = player == 1 ? kPlayer1Key : kPlayer2Key;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), KEY_READ, &key) != ERROR_SUCCESS) {
        return QStringLiteral("<none>");
    }
    unsigned char data[32] = {};
    std::uint32_t length = sizeof data;
    const long result = RegQueryValueEx(key, "DialogName", nullptr, data, &length);
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? QString::fromLatin1(reinterpret_cast<char*>(data))
                                   : QStringLiteral("<none>");
}

} // namespace

class BoardTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstRunNamesThePlayersByNumber();
    void startUpShowsStoredNames();
    void startUpSaysWhatTheStoreIsOnceTheBoardShows();
    void startUpShowsTheFirstGameWithNothingToPress();
    void systemMenuEndsWithTheAboutItem();
    void everyControlHasANameAScreenReaderCanSpeak();
    void iconControlsSayWhereTheyStand();

    void newGameResetsEveryPartOfTheBoard();
    void guessThatLeavesTheSideOpenMovesUpARow();
    void sideFinishedFirstRulesOutItsMissingValues_data();
    void sideFinishedFirstRulesOutItsMissingValues();
    void finishedCodeRedrawsTheChartAndScores();
    void nextPlayerClearsTheBoardsAndMovesTheArrow();
    void aNewTurnRepaintsOnlyTheRowsThatChangeInOnePiece();
    void aButtonThatSwitchesItselfOffLeavesNoScoreBoxFocused_data();
    void aButtonThatSwitchesItselfOffLeavesNoScoreBoxFocused();
    void seededGamePlaysToTheEndThroughTheBoard();
    void chartIconsSkipTheMissingIcon_data();
    void chartIconsSkipTheMissingIcon();

    void renamingAppliesAndStoresTheName_data();
    void renamingAppliesAndStoresTheName();
    void escapeAndCloseBoxEndTheBoardWithoutAPrompt_data();
    void escapeAndCloseBoxEndTheBoardWithoutAPrompt();

private:
    std::unique_ptr<ScratchStore> m_store;
};

void BoardTest::init() {
    m_store = std::make_unique<ScratchStore>();
}

void BoardTest::cleanup() {
    QCOMPARE(PendingModalAnswers(), 0);
    TakeAnsweredModalTexts();
    m_store.reset();
}

void BoardTest::firstRunNamesThePlayersByNumber() {
    CBoardDlg board;
    QVERIFY(board.Create());
    QCOMPARE(NameLabel(board, 1).GetWindowText(), QStringLiteral("Player 1"));
    QCOMPARE(NameLabel(board, 2).GetWindowText(), QStringLiteral("Player 2"));
}

// A name is plain text: an ampersand in it is no mnemonic.
void BoardTest::startUpShowsStoredNames() {
    QVERIFY(SavePlayerName(1, "Ann"));
    QVERIFY(SavePlayerName(2, "&&&Alt"));
    CBoardDlg board;
    QVERIFY(board.Create());
    QCOMPARE(qobject_cast<QLabel*>(NameLabel(board, 1).GetSafeHwnd())->text(), "Ann");
    QCOMPARE(qobject_cast<QLabel*>(NameLabel(board, 2).GetSafeHwnd())->text(), "&&&Alt");
}

// A store written by a newer version of the game, as the next start finds it.
void BoardTest::startUpSaysWhatTheStoreIsOnceTheBoardShows() {
    QVERIFY(SavePlayerName(1, "Ann"));
    const QByteArray file = QFile::encodeName(QString::fromStdString(RegistryFilePath()));
    QVERIFY(QFile::copy(file, file + ".newer"));
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open((file + ".newer").constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, "PRAGMA user_version = 3", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    QCOMPARE(std::rename((file + ".newer").constData(), file.constData()), 0);

    AnswerNextModal(IDOK);
    CBoardDlg board;
    QVERIFY(board.Create());
    board.show();
    QTRY_COMPARE(PendingModalAnswers(), 0);
    const QStringList said = TakeAnsweredModalTexts();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said[0].startsWith("The records file was written by a newer version of Quillion."),
             qPrintable(said[0]));
    QCOMPARE(NameLabel(board, 1).GetWindowText(), QStringLiteral("Ann"));
}

void BoardTest::startUpShowsTheFirstGameWithNothingToPress() {
    CBoardDlg board;
    QVERIFY(board.Create());
    QCOMPARE(StatusText(board), QString::fromLatin1(kConstruct));
    QCOMPARE(ControlId(TurnIndicator(board, 0)), IDC_INDICATOR_ROUND1_PLAYER1);
    QCOMPARE(IndicatorIcons(board), IndicatorsWithArrowOn(0));
    QVERIFY(!IsEnabled(GuessButton(board, GuessSide::Color)));
    QVERIFY(!IsEnabled(GuessButton(board, GuessSide::Shape)));
    QVERIFY(!IsEnabled(NextPlayerButton(board)));
    // The bitmap buttons were loaded and show their disabled faces.
    QCOMPARE(FaceShown(GuessButton(board, GuessSide::Color)), QStringLiteral("COLORGUESSX"));
    QCOMPARE(FaceShown(GuessButton(board, GuessSide::Shape)), QStringLiteral("SHAPEGUESSX"));
    QVERIFY(!board.windowIcon().isNull());
}

void BoardTest::systemMenuEndsWithTheAboutItem() {
    CBoardDlg board;
    QVERIFY(board.Create());
    const QList<QAction*> items = board.GetSystemMenu(false)->GetQMenu()->actions();
    QVERIFY(items.size() >= 2);
    QVERIFY(items[items.size() - 2]->isSeparator());
    QAction* about = items.last();
    QCOMPARE(about->text(), QStringLiteral("&About Zelk..."));

    QString openedClass;
    ModalAnswer answer;
    answer.button = IDOK;
    answer.inspect = [&](QWidget* window) {
        openedClass = QString::fromLatin1(window->metaObject()->className());
    };
    AnswerNextModal(answer);
    about->trigger();
    QCOMPARE(openedClass, QStringLiteral("CAboutDlg"));
}

void BoardTest::everyControlHasANameAScreenReaderCanSpeak() {
    CBoardDlg board;
    QVERIFY(board.Create());
    int named = 0;
    for (QWidget* control : board.findChildren<QWidget*>()) {
        const int id = ControlId(control).value_or(0);
        if (id <= 0 || id == IDC_STATUSBAR) {
            continue;
        }
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(QString::number(id)));
        ++named;
    }
    QCOMPARE(named, 154); // every control the game addresses by id
    QCOMPARE(GuessButton(board, GuessSide::Color).GetSafeHwnd()->accessibleName(),
             QStringLiteral("Color Guess"));
    QCOMPARE(GuessButton(board, GuessSide::Shape).GetSafeHwnd()->accessibleName(),
             QStringLiteral("Shape Guess"));
    QCOMPARE(board.GetDlgItem(IDC_SCORE_ROUND2_PLAYER1)->accessibleName(),
             QStringLiteral("Player 1, round 2 score"));
    QCOMPARE(board.GetDlgItem(IDC_SCORE_ROUND4_PLAYER2)->accessibleName(),
             QStringLiteral("Player 2, round 4 score"));
    QCOMPARE(board.GetDlgItem(IDC_TOTAL_PLAYER2)->accessibleName(),
             QStringLiteral("Player 2 total score"));
}

// A picture alone does not tell a listener which slot or chip it is.
void BoardTest::iconControlsSayWhereTheyStand() {
    CBoardDlg board;
    QVERIFY(board.Create());
    QCOMPARE(board.GetDlgItem(ColorSlotId(3, 1))->accessibleDescription(),
             QStringLiteral("color row 3, slot 2"));
    QCOMPARE(board.GetDlgItem(ShapeSlotId(1, 2))->accessibleDescription(),
             QStringLiteral("shape row 1, slot 3"));
    QCOMPARE(board.GetDlgItem(ColorChipId(8, 0))->accessibleDescription(),
             QStringLiteral("color row 8, chip 1"));
    QCOMPARE(board.GetDlgItem(ShapeChipId(1, 2))->accessibleDescription(),
             QStringLiteral("shape row 1, chip 3"));
    QCOMPARE(board.GetDlgItem(ChartCellId(Combination(kPurple, kHeart)))->accessibleDescription(),
             QStringLiteral("chart"));
    QCOMPARE(board.GetDlgItem(IDC_INDICATOR_ROUND2_PLAYER2)->accessibleDescription(),
             QStringLiteral("Player 2, round 2 turn indicator"));

    QWidget* slot = board.GetDlgItem(ColorSlotId(1, 0));
    const QString emptyName = slot->accessibleName();
    DropItem(Slot(board, GuessSide::Color, 1, 0), ColorItem(kPurple));
    QVERIFY(slot->accessibleName() != emptyName);
    QCOMPARE(slot->accessibleDescription(), QStringLiteral("color row 1, slot 1"));
}

void BoardTest::newGameResetsEveryPartOfTheBoard() {
    CBoardDlg board;
    QVERIFY(board.Create());
    DealSeededGame(board, kSeed);
    Guess(board, GuessSide::Color, kFirstColors);
    Guess(board, GuessSide::Shape, {ShapeItem(kOctagon), ShapeItem(kHeart), ShapeItem(kHeart)});

    QVERIFY(board.SendCommand(ID_BOARD_NEW_GAME));
    VerifyFreshRows(board);
    QCOMPARE(ChartIcons(board), ChartWithUsed({}));
    QCOMPARE(ScoreTexts(board), QStringList(10, QStringLiteral("0")));
    QCOMPARE(IndicatorIcons(board), IndicatorsWithArrowOn(0));
    QVERIFY(!IsEnabled(GuessButton(board, GuessSide::Color)));
    QVERIFY(!IsEnabled(GuessButton(board, GuessSide::Shape)));
    QVERIFY(!IsEnabled(NextPlayerButton(board)));
    QCOMPARE(StatusText(board), QString::fromLatin1(kConstruct));
    QCOMPARE(Game(board).colorRow, 1);
    QCOMPARE(Game(board).patternIndex, 0);
}

void BoardTest::guessThatLeavesTheSideOpenMovesUpARow() {
    CBoardDlg board;
    QVERIFY(board.Create());
    DealSeededGame(board, kSeed);
    // Red, blue, yellow against red, purple, blue: one black, one white.
    Guess(board, GuessSide::Color, {ColorItem(kRed), ColorItem(kBlue), ColorItem(kYellow)});

    QCOMPARE(ChipIcons(board, GuessSide::Color, 1),
             (Row{IDI_CHIP_BLACK, IDI_CHIP_WHITE, IDI_CHIP_MISS}));
    QCOMPARE(SlotIcons(board, GuessSide::Color, 1),
             (Row{IDI_SLOT_RED, IDI_SLOT_BLUE, IDI_SLOT_YELLOW}));
    QCOMPARE(Slot(board, GuessSide::Color, 1, 1).GetItem(), ColorItem(kBlue));
    QCOMPARE(SlotIcons(board, GuessSide::Color, 2), (Row{IDI_EMBLEM, IDI_EMBLEM, IDI_EMBLEM}));
    QCOMPARE(SlotIcons(board, GuessSide::Color, 3),
             (Row{IDI_SLOT_EMPTY, IDI_SLOT_EMPTY, IDI_SLOT_EMPTY}));
    QVERIFY(!IsEnabled(GuessButton(board, GuessSide::Color)));
    QCOMPARE(StatusText(board), QString::fromLatin1(kConstruct));
    QCOMPARE(SlotIcons(board, GuessSide::Shape, 1), (Row{IDI_EMBLEM, IDI_EMBLEM, IDI_EMBLEM}));
    QCOMPARE(ChartIcons(board), ChartWithUsed({}));
}

void BoardTest::sideFinishedFirstRulesOutItsMissingValues_data() {
    QTest::addColumn<bool>("colorSide");
    QTest::addColumn<QList<int>>("guesses"); // three items per guess
    QTest::addColumn<std::vector<int>>("ruledOut");
    QTest::addColumn<QString>("status");

    const QString colorsDone = QStringLiteral(
        "You've finished guessing colors. Guess the shapes to complete the pattern.");
    const QString shapesDone = QStringLiteral(
        "You've finished guessing shapes. Guess the colors to complete the pattern.");
    // The code uses red, purple, blue and octagon, spade, club.
    const std::vector<int> greenAndYellow{1, 3, 6, 8, 11, 13, 16, 18, 21, 23};
    const std::vector<int> heartsAndDiamonds{5, 6, 7, 8, 9, 20, 21, 22, 23, 24};

    QTest::newRow("colours solved") << true << QList<int>{0, 4, 2} << greenAndYellow << colorsDone;
    QTest::newRow("colours unsolved after eight guesses")
        << true << QList<int>(24, 1) << greenAndYellow << colorsDone;
    QTest::newRow("shapes solved on the second guess")
        << false << QList<int>{5, 7, 8, 5, 8, 7} << heartsAndDiamonds << shapesDone;
}

void BoardTest::sideFinishedFirstRulesOutItsMissingValues() {
    QFETCH(bool, colorSide);
    QFETCH(QList<int>, guesses);
    QFETCH(std::vector<int>, ruledOut);
    QFETCH(QString, status);
    const GuessSide side = colorSide ? GuessSide::Color : GuessSide::Shape;
    const GuessSide other = colorSide ? GuessSide::Shape : GuessSide::Color;

    CBoardDlg board;
    QVERIFY(board.Create());
    DealSeededGame(board, kSeed);
    for (qsizetype i = 0; i < guesses.size(); i += 3) {
        Guess(board, side, {guesses[i], guesses[i + 1], guesses[i + 2]});
    }

    QCOMPARE(ChartIcons(board), ChartWithUsed(ruledOut));
    QCOMPARE(StatusText(board), status);
    QVERIFY(!IsEnabled(colorSide ? GuessButton(board, GuessSide::Color)
                                 : GuessButton(board, GuessSide::Shape)));
    // The other board is left as it was, still waiting in its first row.
    QCOMPARE(SlotIcons(board, other, 1), (Row{IDI_EMBLEM, IDI_EMBLEM, IDI_EMBLEM}));
    QVERIFY(!IsEnabled(NextPlayerButton(board)));
    QCOMPARE(ScoreTexts(board), QStringList(10, QStringLiteral("0")));
}

void BoardTest::finishedCodeRedrawsTheChartAndScores() {
    CBoardDlg board;
    QVERIFY(board.Create());
    DealSeededGame(board, kSeed);
    Guess(board, GuessSide::Color, kFirstColors);
    Guess(board, GuessSide::Shape, {5, 7, 8});
    Guess(board, GuessSide::Shape, kFirstShapes);

    // Only the three combinations of the code are used; the marks of the colour side are gone.
    QCOMPARE(UsedCombinations(board), (std::vector<int>{0, 12, 19}));
    QCOMPARE(ChipIcons(board, GuessSide::Shape, 2),
             (Row{IDI_CHIP_BLACK, IDI_CHIP_BLACK, IDI_CHIP_BLACK}));
    QStringList scores(10, QStringLiteral("0"));
    scores[0] = scores[8] = QStringLiteral("3");
    QCOMPARE(ScoreTexts(board), scores);
    QVERIFY(IsEnabled(NextPlayerButton(board)));
    QVERIFY(!IsEnabled(GuessButton(board, GuessSide::Color)));
    QVERIFY(!IsEnabled(GuessButton(board, GuessSide::Shape)));
    QCOMPARE(StatusText(board),
             QStringLiteral(
                 "The Pattern is complete. Select 'Next Player' to continue to the next turn."));
    QCOMPARE(IndicatorIcons(board), IndicatorsWithArrowOn(0));
}

void BoardTest::nextPlayerClearsTheBoardsAndMovesTheArrow() {
    CBoardDlg board;
    QVERIFY(board.Create());
    DealSeededGame(board, kSeed);
    Guess(board, GuessSide::Color, kFirstColors);
    Guess(board, GuessSide::Shape, kFirstShapes);

    Click(NextPlayerButton(board));
    VerifyFreshRows(board);
    QCOMPARE(UsedCombinations(board), (std::vector<int>{0, 12, 19}));
    QCOMPARE(IndicatorIcons(board), IndicatorsWithArrowOn(1));
    QVERIFY(!IsEnabled(NextPlayerButton(board)));
    QCOMPARE(StatusText(board), QString::fromLatin1(kConstruct));
    QCOMPARE(Game(board).CurrentTurn(), 1);
}

// A new turn repaints only the rows that change, and each board's as one piece, not picture by
// picture: New Game on boards nothing was put on paints none of their slots and chips.
void BoardTest::aNewTurnRepaintsOnlyTheRowsThatChangeInOnePiece() {
    CBoardDlg board;
    QVERIFY(board.Create());
    DealSeededGame(board, kSeed);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    SettlePaints();
    {
        PaintLog log(board);
        QVERIFY(board.SendCommand(ID_BOARD_NEW_GAME));
        SettlePaints();
        for (GuessSide side : {GuessSide::Color, GuessSide::Shape}) {
            for (int row = 1; row <= 8; ++row) {
                for (int column = 0; column < 3; ++column) {
                    QVERIFY(!log.Painted().contains(Slot(board, side, row, column).GetSafeHwnd()));
                    QVERIFY(!log.Painted().contains(
                        ChipControl(board, side, row, column).GetSafeHwnd()));
                }
            }
        }
    }
    DealSeededGame(board, kSeed);
    Guess(board, GuessSide::Color, {ColorItem(kRed), ColorItem(kRed), ColorItem(kRed)});
    Guess(board, GuessSide::Color, kFirstColors);
    Guess(board, GuessSide::Shape, kFirstShapes);
    SettlePaints();
    // The rows played: colour rows 1 and 2, shape row 1, each with its chips.
    std::set<const QWidget*> played;
    std::array<QRect, 2> areas;
    for (GuessSide side : {GuessSide::Color, GuessSide::Shape}) {
        for (int row = 1; row <= (side == GuessSide::Color ? 2 : 1); ++row) {
            for (int column = 0; column < 3; ++column) {
                for (const CWnd* control :
                     {static_cast<const CWnd*>(&Slot(board, side, row, column)),
                      static_cast<const CWnd*>(&ChipControl(board, side, row, column))}) {
                    played.insert(control->GetSafeHwnd());
                    areas[side == GuessSide::Color ? 0 : 1] |= control->GetRect();
                }
            }
        }
    }
    PaintLog log(board);
    Click(NextPlayerButton(board));
    SettlePaints();
    std::set<const QWidget*> paintedRows;
    std::ranges::set_intersection(log.Painted(), played,
                                  std::inserter(paintedRows, paintedRows.end()));
    QCOMPARE(paintedRows, played);
    for (GuessSide side : {GuessSide::Color, GuessSide::Shape}) {
        for (int row = side == GuessSide::Color ? 3 : 2; row <= 8; ++row) {
            QVERIFY(!log.Painted().contains(Slot(board, side, row, 0).GetSafeHwnd()));
        }
    }
    // Whole, in one piece or two where the other board's rows cut it into bands, rather than in
    // one piece for each of its twelve pictures.
    for (const QRect& area : areas) {
        QVERIFY(std::ranges::any_of(log.areaPaints, [&area](const QRegion& painted) {
            const auto pieces = std::ranges::count_if(
                painted, [&area](const QRect& piece) { return piece.intersects(area); });
            return (QRegion(area) - painted).isEmpty() && pieces <= 2;
        }));
    }
}

void BoardTest::aButtonThatSwitchesItselfOffLeavesNoScoreBoxFocused_data() {
    QTest::addColumn<bool>("nextPlayer");
    QTest::newRow("Color Guess") << false;
    QTest::newRow("Next Player") << true;
}

// A focus passed on to the next control would select the first score box's text after every
// guess and every turn.
void BoardTest::aButtonThatSwitchesItselfOffLeavesNoScoreBoxFocused() {
    QFETCH(bool, nextPlayer);
    CBoardDlg board;
    QVERIFY(board.Create());
    board.show();
    QVERIFY(QTest::qWaitForWindowActive(&board));
    DealSeededGame(board, kSeed);
    if (nextPlayer) {
        Guess(board, GuessSide::Color, kFirstColors);
        Guess(board, GuessSide::Shape, kFirstShapes);
    } else {
        FillRow(board, GuessSide::Color, 1, {0, 2, 3});
    }
    CWnd& button = nextPlayer ? NextPlayerButton(board) : GuessButton(board, GuessSide::Color);
    QTest::mouseClick(button.GetSafeHwnd(), Qt::LeftButton);

    QVERIFY(!IsEnabled(button));
    const QWidget* focus = QApplication::focusWidget();
    QVERIFY2(qobject_cast<const QLineEdit*>(focus) == nullptr,
             focus ? qPrintable(focus->objectName()) : "none");
}

// Eight codes through the board's own buttons: the arrow walks the score grid, every score
// lands in its box, and the end of the game asks the three names once.
void BoardTest::seededGamePlaysToTheEndThroughTheBoard() {
    CBoardDlg board;
    QVERIFY(board.Create());
    DealSeededGame(board, kSeed);
    const std::array<int, 8> arrowOrder{IDC_INDICATOR_ROUND1_PLAYER1, IDC_INDICATOR_ROUND1_PLAYER2,
                                        IDC_INDICATOR_ROUND2_PLAYER1, IDC_INDICATOR_ROUND2_PLAYER2,
                                        IDC_INDICATOR_ROUND3_PLAYER1, IDC_INDICATOR_ROUND3_PLAYER2,
                                        IDC_INDICATOR_ROUND4_PLAYER1, IDC_INDICATOR_ROUND4_PLAYER2};

    QStringList expectedScores(10, QStringLiteral("0"));
    std::array<int, 2> totals{};
    QStringList promptedNames;
    QStringList promptedIcons;
    for (int turn = 0; turn < 8; ++turn) {
        QCOMPARE(ControlId(TurnIndicator(board, turn)), arrowOrder[turn]);
        QCOMPARE(IndicatorIcons(board), IndicatorsWithArrowOn(turn));
        const Row colors = CodeColors(board);
        const Row shapes = CodeShapes(board);
        // Every other turn starts with a miss: a colour the code does not use, three times.
        int score = 2;
        if (turn % 2 == 1) {
            int absent = 0;
            while (absent == colors[0] || absent == colors[1] || absent == colors[2]) {
                ++absent;
            }
            Guess(board, GuessSide::Color, {absent, absent, absent});
            ++score;
        }
        Guess(board, GuessSide::Color, colors);
        if (turn == 7) {
            ModalAnswer answer;
            answer.button = IDOK;
            answer.inspect = [&](QWidget* window) {
                const auto* name = window->findChild<QLineEdit*>();
                promptedNames.append(name != nullptr ? name->text() : QString());
                for (const QWidget* control : window->findChildren<QWidget*>()) {
                    if (ControlId(control) == IDC_NEW_HIGH_SCORE_ICON) {
                        promptedIcons.append(control->accessibleName());
                    }
                }
            };
            for (int table = 0; table < 3; ++table) {
                AnswerNextModal(answer);
            }
        }
        Guess(board, GuessSide::Shape, shapes);
        expectedScores[turn] = QString::number(score);
        totals[turn % 2] += score;
        expectedScores[8] = QString::number(totals[0]);
        expectedScores[9] = QString::number(totals[1]);
        QCOMPARE(ScoreTexts(board), expectedScores);
        if (turn < 7) {
            QVERIFY(IsEnabled(NextPlayerButton(board)));
            Click(NextPlayerButton(board));
        }
    }

    QCOMPARE(StatusText(board),
             QStringLiteral(
                 "The Game is complete. Select 'New Game' from the Menu to start a new game."));
    QCOMPARE(TakeAnsweredModalTexts(), QStringList(3, QStringLiteral("New High Score")));
    QCOMPARE(promptedNames, (QStringList{"Player 1", "Player 2", "Combined"}));
    // Every prompt shows the combination the game left over, the red spade.
    QCOMPARE(promptedIcons, QStringList(3, QStringLiteral("red spade")));
    QVERIFY(!IsEnabled(NextPlayerButton(board)));
    QCOMPARE(IndicatorIcons(board), IndicatorsWithArrowOn(7));
    QCOMPARE(UsedCombinations(board).size(), std::size_t{24});
    QCOMPARE(ChartCell(board, Game(board).deck[24]).GetIcon(), DeckIcon(board, 24));

    HighScoreRecords records;
    for (int table = 0; table < 3; ++table) {
        QVERIFY(LoadHighScoreTable(records, table));
    }
    QCOMPARE(records.scores[0][0], totals[0]);
    QCOMPARE(records.scores[0][1], totals[1]);
    QCOMPARE(records.scores[0][2], totals[0] + totals[1]);
    QCOMPARE(records.names[0][0], std::string("Player 1"));
    QCOMPARE(records.names[0][2], std::string("Combined"));
    QCOMPARE(records.scores[1][0], kNone);
}

void BoardTest::chartIconsSkipTheMissingIcon_data() {
    QTest::addColumn<bool>("deckPosition"); // false: `value` is a combination
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("picture");
    QTest::newRow("red octagon") << false << 0 << "combo-red-octagon";
    QTest::newRow("green club") << false << 11 << "combo-green-club";
    QTest::newRow("purple spade") << false << 19 << "combo-purple-spade";
    QTest::newRow("red diamond") << false << 20 << "combo-red-diamond";
    QTest::newRow("purple diamond") << false << 24 << "combo-purple-diamond";
    QTest::newRow("past the chart") << false << 25 << "combo-green-club";
    QTest::newRow("before the chart") << false << -1 << "combo-green-club";
    // Seed 1 leaves the red spade over.
    QTest::newRow("spare combination of the deal") << true << 24 << "combo-red-spade";
    QTest::newRow("first dealt combination") << true << 1 << "combo-purple-spade";
    QTest::newRow("past the deck") << true << 25 << "combo-green-club";
}

// Named by the picture the icon draws, so that a formula off by one shows a wrong combination.
void BoardTest::chartIconsSkipTheMissingIcon() {
    QFETCH(bool, deckPosition);
    QFETCH(int, value);
    QFETCH(QString, picture);
    CBoardDlg board;
    QVERIFY(board.Create());
    DealSeededGame(board, kSeed);
    const IconResource* icon =
        FindIcon(deckPosition ? DeckIcon(board, value) : ChartIcon(board, value));
    QVERIFY(icon != nullptr);
    QCOMPARE(QString::fromLatin1(icon->file), QStringLiteral(":/icons/%1.svg").arg(picture));
}

void BoardTest::renamingAppliesAndStoresTheName_data() {
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("player 1 types a name") << 1 << IDOK << QStringLiteral("Cy") << "Cy";
    QTest::newRow("player 2 types a name") << 2 << IDOK << QStringLiteral("Dee") << "Dee";
    // The prompt starts with the current name, which is then applied and stored anyway.
    QTest::newRow("OK on an emptied field") << 1 << IDOK << QStringLiteral("\b") << "Player 1";
    QTest::newRow("Cancel") << 2 << IDCANCEL << QString() << "Player 2";
    QTest::newRow("close box") << 1 << kCloseBox << QString() << "Player 1";
}

void BoardTest::renamingAppliesAndStoresTheName() {
    QFETCH(int, player);
    QFETCH(int, button);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    CBoardDlg board;
    QVERIFY(board.Create());
    QCOMPARE(StoredDialogName(player), QStringLiteral("<none>"));

    ModalAnswer answer;
    answer.button = button;
    if (button == IDOK) {
        answer.editId = IDC_PLAYER_NAME_EDIT;
        answer.text = typed;
    }
    AnswerNextModal(answer);
    QVERIFY(board.SendCommand(player == 1 ? ID_BOARD_PLAYER1_NAME : ID_BOARD_PLAYER2_NAME));

    QCOMPARE(NameLabel(board, player).GetWindowText(), name);
    QCOMPARE(NameLabel(board, 3 - player).GetWindowText(),
             QStringLiteral("Player %1").arg(3 - player));
    QCOMPARE(StoredDialogName(player), name);
    QCOMPARE(StoredDialogName(3 - player), QStringLiteral("<none>"));

    // The next start of the board reads the name back.
    CBoardDlg restarted;
    QVERIFY(restarted.Create());
    QCOMPARE(NameLabel(restarted, player).GetWindowText(), name);
}

void BoardTest::escapeAndCloseBoxEndTheBoardWithoutAPrompt_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("button");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << IDOK;
    QTest::newRow("close box") << 0 << kCloseBox;
}

void BoardTest::escapeAndCloseBoxEndTheBoardWithoutAPrompt() {
    QFETCH(int, key);
    QFETCH(int, button);
    CBoardDlg board;
    ModalAnswer answer;
    answer.key = key;
    answer.button = button;
    AnswerNextModal(answer);
    // A prompt would hold the modal run open; the board's own window is the only one answered.
    QCOMPARE(board.DoModal(), IDCANCEL);
    QCOMPARE(TakeAnsweredModalTexts(), QStringList{QStringLiteral("Quillion")});
}

QUILLION_GAME_TEST_MAIN(BoardTest)
#include "test_board.moc"
