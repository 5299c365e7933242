// The tutorial played on the board: the scene behind each prompt, where the prompts stand, and
// the fresh game it leaves however it ends.
#include "tests/board/BoardHarness.h"
#include "tests/support/ModalAnswer.h"

#include "resources/ResourceIds.h"
#include "tests/support/GameTestMain.h"
#include "tutorial/TutorialDlg.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

namespace {

constexpr int kPrompts = 15;
constexpr const char* kTutorialStatus =
    "Quillion Tutorial in Progress. Select 'Cancel' from any prompt to exit.";

// What the board shows, as far as the script touches it.
struct Scene {
    std::array<Row, 8> colorSlots{};
    std::array<Row, 8> shapeSlots{};
    std::array<Row, 8> colorChips{};
    std::array<Row, 8> shapeChips{};
    std::vector<int> chart;
    std::vector<int> indicators;
    QStringList scores;
    bool colorGuess = false;
    bool shapeGuess = false;
    bool nextPlayer = false;
    QString status;
    bool slotsHoldItems = false;
};

Scene Capture(CBoardDlg& board) {
    Scene scene;
    for (int row = 1; row <= 8; ++row) {
        scene.colorSlots[row - 1] = SlotIcons(board, GuessSide::Color, row);
        scene.shapeSlots[row - 1] = SlotIcons(board, GuessSide::Shape, row);
        scene.colorChips[row - 1] = ChipIcons(board, GuessSide::Color, row);
        scene.shapeChips[row - 1] = ChipIcons(board, GuessSide::Shape, row);
    }
    scene.chart = ChartIcons(board);
    scene.indicators = IndicatorIcons(board);
    scene.scores = ScoreTexts(board);
    scene.colorGuess = IsEnabled(GuessButton(board, GuessSide::Color));
    scene.shapeGuess = IsEnabled(GuessButton(board, GuessSide::Shape));
    scene.nextPlayer = IsEnabled(NextPlayerButton(board));
    scene.status = StatusText(board);
    for (GuessSide side : {GuessSide::Color, GuessSide::Shape}) {
        for (int row = 1; row <= 8; ++row) {
            for (int column = 0; column < 3; ++column) {
                scene.slotsHoldItems =
                    scene.slotsHoldItems || Slot(board, side, row, column).GetItem() != kNoItem;
            }
        }
    }
    return scene;
}

void VerifyScene(const Scene& actual, const Scene& expected) {
    for (int row = 0; row < 8; ++row) {
        QCOMPARE(actual.colorSlots[row], expected.colorSlots[row]);
        QCOMPARE(actual.shapeSlots[row], expected.shapeSlots[row]);
        QCOMPARE(actual.colorChips[row], expected.colorChips[row]);
        QCOMPARE(actual.shapeChips[row], expected.shapeChips[row]);
    }
    QCOMPARE(actual.chart, expected.chart);
    QCOMPARE(actual.indicators, expected.indicators);
    QCOMPARE(actual.scores, expected.scores);
    QCOMPARE(actual.colorGuess, expected.colorGuess);
    QCOMPARE(actual.shapeGuess, expected.shapeGuess);
    QCOMPARE(actual.nextPlayer, expected.nextPlayer);
    QCOMPARE(actual.status, expected.status);
    QCOMPARE(actual.slotsHoldItems, expected.slotsHoldItems);
}

std::vector<int> ArrowOn(int turn) {
    std::vector<int> icons(8, IDI_DOT);
    icons[turn] = IDI_ARROW;
    return icons;
}

Scene FreshGame() {
    Scene scene;
    for (int row = 0; row < 8; ++row) {
        const int slot = row == 0 ? IDI_EMBLEM : IDI_SLOT_EMPTY;
        scene.colorSlots[row] = scene.shapeSlots[row] = {slot, slot, slot};
        scene.colorChips[row] =
            scene.shapeChips[row] = {IDI_CHIP_NONE, IDI_CHIP_NONE, IDI_CHIP_NONE};
    }
    scene.chart = ChartWithUsed({});
    scene.indicators = ArrowOn(0);
    scene.scores = QStringList(10, QStringLiteral("0"));
    scene.status = QStringLiteral("Drag icons from the Color or Shape boxes to construct a guess.");
    return scene;
}

// The scene behind prompt `prompt` (1-15): player 1 breaks purple heart, green club, purple
// octagon in round 2, after a round 1 that both players scored 8 in.
Scene TutorialScene(int prompt) {
    Scene scene = FreshGame();
    std::vector<int> used{2, 6, 7, 13, 15, 20};
    scene.scores[0] = scene.scores[1] = scene.scores[8] = scene.scores[9] = QStringLiteral("8");
    scene.indicators = ArrowOn(2);
    scene.status = QString::fromLatin1(kTutorialStatus);
    const Row emblems{IDI_EMBLEM, IDI_EMBLEM, IDI_EMBLEM};
    constexpr int black = IDI_CHIP_BLACK;
    constexpr int white = IDI_CHIP_WHITE;
    constexpr int miss = IDI_CHIP_MISS;
    if (prompt >= 2) {
        scene.colorSlots[0] = {IDI_SLOT_YELLOW, IDI_SLOT_PURPLE, IDI_SLOT_RED};
    }
    if (prompt >= 3) {
        scene.colorChips[0] = {white, miss, miss};
        scene.colorSlots[1] = emblems;
    }
    if (prompt >= 4) {
        scene.shapeSlots[0] = {IDI_SLOT_HEART, IDI_SLOT_OCTAGON, IDI_SLOT_DIAMOND};
    }
    if (prompt >= 5) {
        scene.shapeChips[0] = {black, white, miss};
        scene.shapeSlots[1] = emblems;
    }
    if (prompt >= 6) {
        scene.colorSlots[1] = {IDI_SLOT_RED, IDI_SLOT_GREEN, IDI_SLOT_BLUE};
    }
    if (prompt >= 7) {
        scene.colorChips[1] = {black, miss, miss};
        scene.colorSlots[2] = emblems;
    }
    if (prompt >= 8) {
        scene.shapeSlots[1] = {IDI_SLOT_HEART, IDI_SLOT_CLUB, IDI_SLOT_OCTAGON};
    }
    if (prompt >= 9) {
        scene.shapeChips[1] = {black, black, black};
        used.insert(used.end(), {16, 17, 18, 19, 21, 22, 23, 24});
    }
    if (prompt >= 10) {
        scene.colorSlots[2][0] = IDI_SLOT_PURPLE;
    }
    if (prompt >= 11) {
        scene.colorSlots[2][1] = IDI_SLOT_GREEN;
    }
    if (prompt >= 12) {
        scene.colorSlots[2][2] = IDI_SLOT_GREEN;
    }
    if (prompt >= 13) {
        scene.colorChips[2] = {black, black, miss};
        scene.colorSlots[3] = emblems;
    }
    if (prompt >= 14) {
        scene.colorSlots[3] = {IDI_SLOT_PURPLE, IDI_SLOT_GREEN, IDI_SLOT_PURPLE};
        scene.colorChips[3] = {black, black, black};
        scene.scores[2] = QStringLiteral("6");
        scene.scores[8] = QStringLiteral("14");
        scene.indicators = ArrowOn(3);
        used.insert(used.end(), {4, 9, 11});
    }
    scene.chart = ChartWithUsed(used);
    scene.colorGuess = prompt == 2 || prompt == 6 || prompt == 12;
    scene.shapeGuess = prompt == 4;
    scene.nextPlayer = prompt == 14;
    return scene;
}

// What one prompt showed while it was open.
struct PromptSeen {
    Scene scene;
    QString title;
    QPoint position;    // of the prompt's window
    QPoint requested;   // its m_nX, m_nY
    QPoint boardOrigin; // of the board's frame
    QString text;
};

} // namespace

class TutorialOnBoardTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyPromptShowsItsStepOfTheTurn();
    void promptsStandBesideTheMovesTheyExplain();
    void aScreenReaderHearsTheChartsMarksAndTheEnd();
    void cancelEndsTheTutorialWithAFreshGame_data();
    void cancelEndsTheTutorialWithAFreshGame();

private:
    // Runs the tutorial, answering prompt `cancelAt` with Cancel and every other with OK.
    void RunTutorial(int cancelAt);

    std::unique_ptr<ScratchStore> m_store;
    std::unique_ptr<CBoardDlg> m_board;
    std::vector<PromptSeen> m_seen;
};

void TutorialOnBoardTest::init() {
    m_store = std::make_unique<ScratchStore>();
    m_board = std::make_unique<CBoardDlg>();
    QVERIFY(m_board->Create());
    m_board->show();
    m_board->move(200, 120);
    QVERIFY(QTest::qWaitForWindowExposed(m_board.get()));
    m_seen.clear();
}

void TutorialOnBoardTest::cleanup() {
    QCOMPARE(PendingModalAnswers(), 0);
    TakeAnsweredModalTexts();
    m_board.reset();
    m_store.reset();
}

void TutorialOnBoardTest::RunTutorial(int cancelAt) {
    const int answers = cancelAt > 0 ? cancelAt : kPrompts;
    for (int prompt = 1; prompt <= answers; ++prompt) {
        ModalAnswer answer;
        answer.button = prompt == cancelAt ? IDCANCEL : IDOK;
        answer.inspect = [this](QWidget* window) {
            auto* dialog = qobject_cast<CTutorialDlg*>(window);
            QVERIFY(dialog != nullptr);
            m_seen.push_back({Capture(*m_board), window->windowTitle(), window->pos(),
                              QPoint(dialog->m_nX, dialog->m_nY),
                              m_board->frameGeometry().topLeft(),
                              dialog->m_textEdit.GetWindowText()});
        };
        AnswerNextModal(answer);
    }
    QVERIFY(m_board->SendCommand(ID_BOARD_TUTORIAL));
}

void TutorialOnBoardTest::everyPromptShowsItsStepOfTheTurn() {
    RunTutorial(0);
    QCOMPARE(m_seen.size(), std::size_t{kPrompts});
    for (int prompt = 1; prompt <= kPrompts; ++prompt) {
        const PromptSeen& seen = m_seen[prompt - 1];
        VerifyScene(seen.scene, TutorialScene(prompt));
        QCOMPARE(seen.title, QStringLiteral("Tutorial"));
    }
    QVERIFY(m_seen[0].text.startsWith(QStringLiteral("Welcome to Quillion Tutorial.")));
    QCOMPARE(m_seen[14].text,
             QStringLiteral("Hit 'OK' to end the tutorial. You're ready for the game!"));
    VerifyScene(Capture(*m_board), FreshGame());
}

// The offsets were chosen in pixels of the font the board was laid out in, where 145 pixels
// made 96 2/3 dialog units, 390 made 260 and 50 made 30 10/13; they keep standing there.
void TutorialOnBoardTest::promptsStandBesideTheMovesTheyExplain() {
    RunTutorial(0);
    QCOMPARE(m_seen.size(), std::size_t{kPrompts});
    const int left = m_board->MapDialogRect(QRect(0, 0, 97, 0)).width();
    const int right = m_board->MapDialogRect(QRect(0, 0, 260, 0)).width();
    const int down = m_board->MapDialogRect(QRect(0, 0, 0, 31)).height();
    for (int prompt = 1; prompt <= kPrompts; ++prompt) {
        const PromptSeen& seen = m_seen[prompt - 1];
        const QPoint offset = seen.requested - seen.boardOrigin;
        const int across = prompt >= 10 && prompt <= 14 ? right : left;
        QVERIFY2(std::abs(offset.x() - across) <= 1, qPrintable(QString::number(prompt)));
        QVERIFY2(std::abs(offset.y() - down) <= 1, qPrintable(QString::number(prompt)));
        QCOMPARE(seen.position, seen.requested);
    }
}

// The chart's marks say why a combination is gone, as in a game: round 1's codes were dealt,
// the spades and diamonds ruled out by the shapes found; and the end is told.
void TutorialOnBoardTest::aScreenReaderHearsTheChartsMarksAndTheEnd() {
    QStringList heard;
    for (int prompt = 1; prompt <= kPrompts; ++prompt) {
        ModalAnswer answer;
        answer.inspect = [this, &heard](QWidget*) {
            const auto name = [this](int combination) {
                return ChartCell(*m_board, combination).GetSafeHwnd()->accessibleName();
            };
            heard << name(Combination(kBlue, kOctagon)) + " / " + name(Combination(kBlue, kSpade));
        };
        AnswerNextModal(answer);
    }
    QVERIFY(m_board->SendCommand(ID_BOARD_TUTORIAL));
    QCOMPARE(heard.first(), "blue octagon, dealt / blue spade");
    QCOMPARE(heard[8], "blue octagon, dealt / blue spade, ruled out");
    QCoreApplication::sendPostedEvents();
    QString told;
    for (QWidget* control : m_board->findChildren<QWidget*>()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        if (face->role() == QAccessible::Notification) {
            told = face->text(QAccessible::Name);
        }
    }
    QVERIFY2(told.startsWith("The tutorial is over. New game. Player 1, round 1."),
             qPrintable(told));
}

void TutorialOnBoardTest::cancelEndsTheTutorialWithAFreshGame_data() {
    QTest::addColumn<int>("cancelAt");
    QTest::newRow("first prompt") << 1;
    QTest::newRow("a middle prompt") << 8;
    QTest::newRow("last prompt") << kPrompts;
}

void TutorialOnBoardTest::cancelEndsTheTutorialWithAFreshGame() {
    QFETCH(int, cancelAt);
    // A prompt that opened after the Cancel, with no answer left for it, would stop the test
    // and name the prompt (QUILLION_TEST_MAIN).
    RunTutorial(cancelAt);
    QCOMPARE(m_seen.size(), std::size_t(cancelAt));
    VerifyScene(m_seen.back().scene, TutorialScene(cancelAt));
    VerifyScene(Capture(*m_board), FreshGame());
    QCOMPARE(Game(*m_board).player1Total, 0);
    QCOMPARE(Game(*m_board).patternIndex, 0);
}

QUILLION_GAME_TEST_MAIN(TutorialOnBoardTest)
#include "test_board_tutorial.moc"
