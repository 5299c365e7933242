// The rules decide every score that reaches the high-score tables, so they are checked here on
// their own: dealing from a seed, the chips of a guess, finishing a side and a whole game.
#include "rules/GameModel.h"

#include <QList>
#include <QTest>
#include <algorithm>
#include <ctime>
#include <numeric>
#include <set>
#include <tuple>

namespace {

enum class Side { Colour, Shape };

// Item numbers as the palettes carry them.
enum Item { Red, Green, Blue, Yellow, Purple, Octagon, Heart, Club, Spade, Diamond };

constexpr int kUnsolved = 10; // a side left unsolved after eight guesses counts ten

constexpr int Combo(int colour, int shape) {
    return Combination(colour, ShapeOfItem(shape));
}

using Code = std::array<int, CGameModel::kCodeLength>;

Code Three(const QList<int>& values) {
    return {values[0], values[1], values[2]};
}

QList<int> ListOf(const std::vector<std::int32_t>& values) {
    return {values.begin(), values.end()};
}

QByteArray ChipText(const std::array<ChipKind, 3>& chips) {
    QByteArray text;
    for (ChipKind chip : chips) {
        text += chip == ChipKind::Black ? 'B' : chip == ChipKind::White ? 'W' : 'N';
    }
    return text;
}

// Every field, so that a test can tell whether anything at all changed.
auto Fields(const CGameModel& m) {
    return std::tuple(m.colorRow, m.shapeRow, m.deck, m.patternIndex, m.hiddenColors,
                      m.hiddenShapes, m.guessColors, m.guessShapes, m.colorDone, m.shapeDone,
                      m.turnScores, m.player1Total, m.player2Total, m.combinedTotal, m.colorAnswers,
                      m.shapeAnswers);
}

// A real deal with the given combinations moved to the front, so the deck stays a permutation.
CGameModel WithCode(const Code& combinations) {
    CGameModel model;
    model.NewGame(1);
    for (int i = 0; i < CGameModel::kCodeLength; ++i) {
        const auto at = std::find(model.deck.begin(), model.deck.end(), combinations[i]);
        std::iter_swap(model.deck.begin() + i, at);
    }
    model.StartTurn();
    return model;
}

// Guesses by colour or shape index, whichever the side.
GuessResult Guess(CGameModel& model, Side side, Code values) {
    if (side == Side::Colour) {
        return model.EvaluateColorGuess(values);
    }
    for (int& value : values) {
        value += Octagon;
    }
    return model.EvaluateShapeGuess(values);
}

const std::array<std::int32_t, 3>& Hidden(const CGameModel& model, Side side) {
    return side == Side::Colour ? model.hiddenColors : model.hiddenShapes;
}

Code RightGuess(const CGameModel& model, Side side) {
    const auto& hidden = Hidden(model, side);
    return {hidden[0], hidden[1], hidden[2]};
}

// Right in two positions at most, so it never finishes a side by itself.
Code WrongGuess(const CGameModel& model, Side side) {
    Code guess = RightGuess(model, side);
    guess[0] = (guess[0] + 1) % 5;
    return guess;
}

// Wrong guesses, then the right one with guess number `solveWith`, or eight wrong ones when
// `solveWith` is kUnsolved; returns the last answer.
GuessResult FinishSide(CGameModel& model, Side side, int solveWith) {
    const int wrong = solveWith == kUnsolved ? CGameModel::kRows : solveWith - 1;
    GuessResult result;
    for (int i = 0; i < wrong; ++i) {
        result = Guess(model, side, WrongGuess(model, side));
    }
    if (solveWith != kUnsolved) {
        result = Guess(model, side, RightGuess(model, side));
    }
    return result;
}

Side Other(Side side) {
    return side == Side::Colour ? Side::Shape : Side::Colour;
}

} // namespace

Q_DECLARE_METATYPE(Side)

class TestRules : public QObject {
    Q_OBJECT

private slots:
    void seededShuffleDealsTheKnownDeck_data();
    void seededShuffleDealsTheKnownDeck();
    void firstCodeIsTheFirstThreeCombinationsOfTheDeck();
    void everyDeckHoldsEachCombinationOnce();
    void newGameSeedsFromTheClockInWholeSeconds();
    void guessEarnsBlacksThenWhitesThenFillers_data();
    void guessEarnsBlacksThenWhitesThenFillers();
    void sideFinishesAfterThreeBlacksOrTheEighthGuess_data();
    void sideFinishesAfterThreeBlacksOrTheEighthGuess();
    void firstFinishedSideRevealsAbsentValuesAndSecondCompletesTheTurn_data();
    void firstFinishedSideRevealsAbsentValuesAndSecondCompletesTheTurn();
    void tutorialCodeIsBrokenForAScoreOfSix();
    void givingUpFinishesASideAsAnEighthWrongGuess_data();
    void givingUpFinishesASideAsAnEighthWrongGuess();
    void answersOfTheCodeAreKeptUntilTheNextCode();
    void guessOnAFinishedSideChangesNoField_data();
    void guessOnAFinishedSideChangesNoField();
    void seededGameIsPlayedToGameOver();
    void playerAndRoundFollowTheTurn_data();
    void playerAndRoundFollowTheTurn();
    void setTurnScoreRecomputesTheTotals();
    void nothingIsDealtOrScoredPastTheEighthCode();
};

void TestRules::seededShuffleDealsTheKnownDeck_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QList<int>>("deck");
    QTest::addColumn<int>("draws");
    QTest::newRow("seed 1") << 1u << QList<int>{0,  19, 12, 14, 2, 22, 23, 11, 5, 13, 24, 4, 10,
                                                16, 1,  17, 18, 9, 7,  20, 3,  8, 6,  21, 15}
                            << 89;
    QTest::newRow("seed 0") << 0u << QList<int>{0,  3,  14, 23, 9,  1,  4,  7,  22, 5,  21, 15, 12,
                                                20, 17, 11, 2,  24, 19, 16, 13, 10, 18, 8,  6}
                            << 84;
}

void TestRules::seededShuffleDealsTheKnownDeck() {
    QFETCH(quint32, seed);
    QFETCH(QList<int>, deck);
    QFETCH(int, draws);
    CGameModel model;
    model.NewGame(seed);
    QCOMPARE(QList<int>(model.deck.begin(), model.deck.end()), deck);
    QCOMPARE(model.LastShuffleDraws(), draws);
}

void TestRules::firstCodeIsTheFirstThreeCombinationsOfTheDeck() {
    CGameModel model;
    model.NewGame(1);
    QCOMPARE(model.hiddenColors, (std::array<std::int32_t, 3>{Red, Purple, Blue}));
    QCOMPARE(model.hiddenShapes, (std::array<std::int32_t, 3>{0, 3, 2})); // octagon spade club
    QCOMPARE(model.patternIndex, 0);
    QCOMPARE(model.ActiveColorRow(), 1);
    QCOMPARE(model.ActiveShapeRow(), 9);
    QCOMPARE(model.colorDone + model.shapeDone, 0);
    QCOMPARE(model.turnScores, (std::array<std::int32_t, 8>{}));
    QCOMPARE(model.player1Total + model.player2Total + model.combinedTotal, 0);
}

void TestRules::everyDeckHoldsEachCombinationOnce() {
    std::array<std::int32_t, 25> all{};
    std::iota(all.begin(), all.end(), 0);
    CGameModel model;
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        model.NewGame(seed);
        auto sorted = model.deck;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, all);
    }
}

void TestRules::newGameSeedsFromTheClockInWholeSeconds() {
    CGameModel fromClock;
    CGameModel fromSeed;
    std::time_t before = 0;
    do {
        before = std::time(nullptr);
        fromClock.NewGame();
        fromSeed.NewGame(static_cast<std::uint32_t>(before));
    } while (std::time(nullptr) != before);
    QCOMPARE(fromClock.deck, fromSeed.deck);
}

void TestRules::guessEarnsBlacksThenWhitesThenFillers_data() {
    QTest::addColumn<QList<int>>("code");
    QTest::addColumn<Side>("side");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QByteArray>("chips");

    const QList<int> mixed{Combo(Blue, Heart), Combo(Red, Diamond), Combo(Yellow, Octagon)};
    const QList<int> tutorial{Combo(Purple, Heart), Combo(Green, Club), Combo(Purple, Octagon)};
    const QList<int> redRedGreen{Combo(Red, Octagon), Combo(Red, Heart), Combo(Green, Club)};
    const QList<int> redGreenBlue{Combo(Red, Octagon), Combo(Green, Heart), Combo(Blue, Club)};
    const QList<int> octagons{Combo(Red, Octagon), Combo(Green, Octagon), Combo(Blue, Octagon)};
    const auto row = [](const char* name, const QList<int>& code, Side side, QList<int> items,
                        const char* chips) {
        QTest::newRow(name) << code << side << items << QByteArray(chips);
    };
    row("one right place, one wrong place", mixed, Side::Colour, {Blue, Yellow, Green}, "BWN");
    row("all shapes in wrong places", mixed, Side::Shape, {Octagon, Heart, Diamond}, "WWW");
    row("doubled code colour found once", tutorial, Side::Colour, {Yellow, Purple, Red}, "WNN");
    row("one right colour", tutorial, Side::Colour, {Red, Green, Blue}, "BNN");
    row("surplus guessed colour earns nothing", tutorial, Side::Colour, {Purple, Green, Green},
        "BBN");
    row("colours solved", tutorial, Side::Colour, {Purple, Green, Purple}, "BBB");
    row("black ahead of white", tutorial, Side::Shape, {Heart, Octagon, Diamond}, "BWN");
    row("shapes solved", tutorial, Side::Shape, {Heart, Club, Octagon}, "BBB");
    row("doubled colour guessed twice", redRedGreen, Side::Colour, {Red, Green, Red}, "BWW");
    row("single colour guessed thrice", redRedGreen, Side::Colour, {Green, Green, Green}, "BNN");
    row("thrice guessed, once in code", redGreenBlue, Side::Colour, {Red, Red, Red}, "BNN");
    row("tripled shape guessed twice", octagons, Side::Shape, {Heart, Octagon, Octagon}, "BBN");
}

void TestRules::guessEarnsBlacksThenWhitesThenFillers() {
    QFETCH(QList<int>, code);
    QFETCH(Side, side);
    QFETCH(QList<int>, items);
    QFETCH(QByteArray, chips);
    CGameModel model = WithCode(Three(code));
    const GuessResult result = side == Side::Colour ? model.EvaluateColorGuess(Three(items))
                                                    : model.EvaluateShapeGuess(Three(items));
    QVERIFY(result.accepted);
    QCOMPARE(result.row, 1);
    QCOMPARE(ChipText(result.chips), chips);
    QCOMPARE(result.blacks, int(chips.count('B')));
    QCOMPARE(result.whites, int(chips.count('W')));
    QCOMPARE(result.sideFinished, chips == "BBB");
    const auto& stored = side == Side::Colour ? model.guessColors : model.guessShapes;
    const int base = side == Side::Colour ? 0 : Octagon;
    QCOMPARE(QList<int>(stored.begin(), stored.end()),
             (QList<int>{items[0] - base, items[1] - base, items[2] - base}));
}

void TestRules::sideFinishesAfterThreeBlacksOrTheEighthGuess_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<int>("solveWith");
    QTest::addColumn<int>("counter");
    QTest::addColumn<int>("score"); // with the other side found by its third guess
    QTest::newRow("colours at first guess") << Side::Colour << 1 << 11 << 4;
    QTest::newRow("colours at eighth guess") << Side::Colour << 8 << 18 << 11;
    QTest::newRow("colours unsolved") << Side::Colour << kUnsolved << 20 << 13;
    QTest::newRow("shapes at eighth guess") << Side::Shape << 8 << 18 << 11;
    QTest::newRow("shapes unsolved") << Side::Shape << kUnsolved << 20 << 13;
}

void TestRules::sideFinishesAfterThreeBlacksOrTheEighthGuess() {
    QFETCH(Side, side);
    QFETCH(int, solveWith);
    QFETCH(int, counter);
    QFETCH(int, score);
    CGameModel model = WithCode({Combo(Purple, Heart), Combo(Green, Club), Combo(Purple, Octagon)});
    const auto& row = side == Side::Colour ? model.colorRow : model.shapeRow;
    const int boardOffset = side == Side::Colour ? 0 : CGameModel::kRows;
    const int wrong = solveWith == kUnsolved ? CGameModel::kRows - 1 : solveWith - 1;
    for (int guess = 1; guess <= wrong; ++guess) {
        const GuessResult result = Guess(model, side, WrongGuess(model, side));
        QCOMPARE(result.row, guess);
        QVERIFY(!result.sideFinished);
        QCOMPARE(row, guess + 1);
    }
    const Code last = solveWith == kUnsolved ? WrongGuess(model, side) : RightGuess(model, side);
    const GuessResult result = Guess(model, side, last);
    QCOMPARE(result.row, wrong + 1);
    QVERIFY(result.sideFinished);
    QVERIFY(!result.turnComplete);
    QCOMPARE(row, counter);
    QCOMPARE(side == Side::Colour ? model.ActiveColorRow() : model.ActiveShapeRow(),
             counter + boardOffset);
    QCOMPARE(side == Side::Colour ? model.colorDone : model.shapeDone, 1);

    QVERIFY(FinishSide(model, Other(side), 3).turnComplete);
    QCOMPARE(model.turnScores[0], score);
}

void TestRules::firstFinishedSideRevealsAbsentValuesAndSecondCompletesTheTurn_data() {
    QTest::addColumn<Side>("first");
    QTest::addColumn<int>("solveWith");
    QTest::addColumn<QList<int>>("excluded");
    QTest::newRow("colours solved") << Side::Colour << 2 << QList<int>{Red, Blue, Yellow};
    QTest::newRow("colours unsolved") << Side::Colour << kUnsolved << QList<int>{Red, Blue, Yellow};
    QTest::newRow("shapes solved") << Side::Shape << 1 << QList<int>{3, 4}; // spade, diamond
    QTest::newRow("shapes unsolved") << Side::Shape << kUnsolved << QList<int>{3, 4};
}

void TestRules::firstFinishedSideRevealsAbsentValuesAndSecondCompletesTheTurn() {
    QFETCH(Side, first);
    QFETCH(int, solveWith);
    QFETCH(QList<int>, excluded);
    CGameModel model = WithCode({Combo(Purple, Heart), Combo(Green, Club), Combo(Purple, Octagon)});
    const GuessResult firstDone = FinishSide(model, first, solveWith);
    QVERIFY(firstDone.sideFinished);
    QCOMPARE(ListOf(firstDone.excluded), excluded);
    QVERIFY(!firstDone.turnComplete);
    QCOMPARE(model.patternIndex, 0);

    const GuessResult secondDone = FinishSide(model, Other(first), kUnsolved);
    QVERIFY(secondDone.sideFinished);
    QVERIFY(secondDone.excluded.empty());
    QVERIFY(secondDone.turnComplete);
    QVERIFY(!secondDone.gameOver);
    QCOMPARE(model.patternIndex, 3);
    QCOMPARE(model.turnScores[0], solveWith + kUnsolved);
}

// The tutorial's own code and guesses: four colour guesses, two shape guesses.
void TestRules::tutorialCodeIsBrokenForAScoreOfSix() {
    CGameModel model = WithCode({Combo(Purple, Heart), Combo(Green, Club), Combo(Purple, Octagon)});
    QCOMPARE(model.hiddenColors, (std::array<std::int32_t, 3>{Purple, Green, Purple}));
    QCOMPARE(model.hiddenShapes, (std::array<std::int32_t, 3>{1, 2, 0})); // heart club octagon
    model.EvaluateColorGuess({Yellow, Purple, Red});
    model.EvaluateShapeGuess({Heart, Octagon, Diamond});
    model.EvaluateColorGuess({Red, Green, Blue});
    model.EvaluateColorGuess({Purple, Green, Green});
    QCOMPARE(model.ActiveColorRow(), 4);
    QCOMPARE(model.ActiveShapeRow(), 10);
    const GuessResult colours = model.EvaluateColorGuess({Purple, Green, Purple});
    QCOMPARE(model.colorRow, 14);
    QCOMPARE(ListOf(colours.excluded), (QList<int>{Red, Blue, Yellow}));
    const GuessResult shapes = model.EvaluateShapeGuess({Heart, Club, Octagon});
    QCOMPARE(model.shapeRow, 12);
    QVERIFY(shapes.turnComplete);
    QCOMPARE(model.turnScores[0], 6);
    QCOMPARE(model.player1Total, 6);
    QCOMPARE(model.player2Total, 0);
    QCOMPARE(model.combinedTotal, 6);
    // The board keeps showing the broken code until the next player starts.
    QCOMPARE(model.hiddenColors, (std::array<std::int32_t, 3>{Purple, Green, Purple}));
    QCOMPARE(model.colorDone + model.shapeDone, 2);
}

void TestRules::givingUpFinishesASideAsAnEighthWrongGuess_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<int>("wrongGuesses"); // made before giving up
    QTest::addColumn<bool>("otherFinished");
    QTest::newRow("colours at once") << Side::Colour << 0 << false;
    QTest::newRow("shapes after three guesses") << Side::Shape << 3 << false;
    QTest::newRow("colours at the last row, shapes done") << Side::Colour << 7 << true;
    QTest::newRow("shapes after a guess, colours done") << Side::Shape << 1 << true;
}

void TestRules::givingUpFinishesASideAsAnEighthWrongGuess() {
    QFETCH(Side, side);
    QFETCH(int, wrongGuesses);
    QFETCH(bool, otherFinished);
    CGameModel model = WithCode({Combo(Purple, Heart), Combo(Green, Club), Combo(Purple, Octagon)});
    if (otherFinished) {
        FinishSide(model, Other(side), 2);
    }
    for (int i = 0; i < wrongGuesses; ++i) {
        Guess(model, side, WrongGuess(model, side));
    }
    const GuessSide which = side == Side::Colour ? GuessSide::Color : GuessSide::Shape;
    const GuessResult result = model.GiveUp(which);
    QVERIFY(result.accepted);
    QCOMPARE(result.row, wrongGuesses + 1);
    QCOMPARE(result.blacks + result.whites, 0);
    QVERIFY(result.sideFinished);
    QCOMPARE(side == Side::Colour ? model.colorRow : model.shapeRow, 20);
    QCOMPARE(side == Side::Colour ? model.colorDone : model.shapeDone, 1);
    QCOMPARE(int((side == Side::Colour ? model.colorAnswers : model.shapeAnswers).size()),
             wrongGuesses);
    QCOMPARE(result.turnComplete, otherFinished);
    if (otherFinished) {
        QVERIFY(result.excluded.empty());
        QCOMPARE(model.turnScores[0], 12);
    } else {
        const QList<int> absent =
            side == Side::Colour ? QList<int>{Red, Blue, Yellow} : QList<int>{3, 4};
        QCOMPARE(ListOf(result.excluded), absent);
        QCOMPARE(model.patternIndex, 0);
    }
    const auto before = Fields(model);
    QVERIFY(!model.GiveUp(which).accepted);
    QVERIFY(Fields(model) == before);
}

void TestRules::answersOfTheCodeAreKeptUntilTheNextCode() {
    CGameModel model = WithCode({Combo(Purple, Heart), Combo(Green, Club), Combo(Purple, Octagon)});
    model.EvaluateColorGuess({Yellow, Purple, Red});
    model.EvaluateShapeGuess({Heart, Octagon, Diamond});
    model.EvaluateColorGuess({Purple, Green, Purple});
    QCOMPARE(model.colorAnswers, (std::vector<AnsweredGuess>{{{Yellow, Purple, Red}, 0, 1},
                                                             {{Purple, Green, Purple}, 3, 0}}));
    QCOMPARE(model.shapeAnswers, (std::vector<AnsweredGuess>{{{1, 0, 4}, 1, 1}}));
    model.EvaluateShapeGuess({Heart, Club, Octagon});
    QCOMPARE(model.shapeAnswers.size(), std::size_t(2));
    model.StartTurn();
    QVERIFY(model.colorAnswers.empty());
    QVERIFY(model.shapeAnswers.empty());
}

void TestRules::guessOnAFinishedSideChangesNoField_data() {
    QTest::addColumn<int>("finishedCodes");
    // With no code finished yet, the one side of the open code that is finished, and how.
    QTest::addColumn<Side>("finishedSide");
    QTest::addColumn<int>("solveWith");
    QTest::newRow("solved colours") << 0 << Side::Colour << 3;
    QTest::newRow("unsolved shapes") << 0 << Side::Shape << kUnsolved;
    QTest::newRow("completed code") << 1 << Side::Colour << 0;
    QTest::newRow("game over") << 8 << Side::Colour << 0;
}

void TestRules::guessOnAFinishedSideChangesNoField() {
    QFETCH(int, finishedCodes);
    QFETCH(Side, finishedSide);
    QFETCH(int, solveWith);
    CGameModel model;
    model.NewGame(1);
    for (int code = 0; code < finishedCodes; ++code) {
        model.StartTurn();
        FinishSide(model, Side::Colour, 2);
        FinishSide(model, Side::Shape, 2);
    }
    if (finishedCodes == 0) {
        FinishSide(model, finishedSide, solveWith);
    }
    const auto before = Fields(model);
    const std::vector<Side> finished =
        finishedCodes == 0 ? std::vector{finishedSide} : std::vector{Side::Colour, Side::Shape};
    for (Side side : finished) {
        QVERIFY(!Guess(model, side, RightGuess(model, side)).accepted);
        QVERIFY(!Guess(model, side, WrongGuess(model, side)).accepted);
    }
    QVERIFY(Fields(model) == before);
}

void TestRules::seededGameIsPlayedToGameOver() {
    // Guesses needed per turn, kUnsolved for a side left unsolved.
    constexpr std::array colourGuesses{1, 3, 5, 7, 8, kUnsolved, 2, 4};
    constexpr std::array shapeGuesses{kUnsolved, 1, 2, 3, 4, 5, 6, 8};
    CGameModel model;
    model.NewGame(1);
    std::set<int> dealt;
    for (int turn = 0; turn < CGameModel::kTurns; ++turn) {
        if (turn > 0) {
            QVERIFY(!model.IsGameOver());
            model.StartTurn();
        }
        QCOMPARE(model.CurrentTurn(), turn);
        QCOMPARE(model.CurrentPlayer(), turn % 2 + 1);
        QCOMPARE(model.CurrentRound(), turn / 2 + 1);
        for (int i = 0; i < CGameModel::kCodeLength; ++i) {
            const int combination = model.deck[3 * turn + i];
            QCOMPARE(model.hiddenColors[i], combination % 5);
            QCOMPARE(model.hiddenShapes[i], combination / 5);
            dealt.insert(combination);
        }
        // Odd turns break the shapes first: the order of the sides must not matter.
        const bool coloursFirst = turn % 2 == 0;
        FinishSide(model, coloursFirst ? Side::Colour : Side::Shape,
                   coloursFirst ? colourGuesses[turn] : shapeGuesses[turn]);
        const GuessResult last =
            FinishSide(model, coloursFirst ? Side::Shape : Side::Colour,
                       coloursFirst ? shapeGuesses[turn] : colourGuesses[turn]);
        QVERIFY(last.turnComplete);
        QCOMPARE(last.gameOver, turn == CGameModel::kTurns - 1);
    }
    QCOMPARE(model.turnScores, (std::array<std::int32_t, 8>{11, 4, 7, 10, 12, 15, 8, 12}));
    QCOMPARE(model.player1Total, 38);
    QCOMPARE(model.player2Total, 41);
    QCOMPARE(model.combinedTotal, 79);
    QCOMPARE(model.patternIndex, 24);
    QVERIFY(model.IsGameOver());
    QCOMPARE(dealt.size(), std::size_t(24));
    QVERIFY(!dealt.contains(model.deck[24]));

    model.NewGame(2);
    QCOMPARE(model.turnScores, (std::array<std::int32_t, 8>{}));
    QCOMPARE(model.player1Total + model.player2Total + model.combinedTotal, 0);
    QCOMPARE(model.patternIndex, 0);
    QCOMPARE(model.ActiveColorRow(), 1);
    QCOMPARE(model.ActiveShapeRow(), 9);
    QCOMPARE(model.colorDone + model.shapeDone, 0);
}

void TestRules::playerAndRoundFollowTheTurn_data() {
    QTest::addColumn<int>("turn");
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("round");
    for (int turn = 0; turn < CGameModel::kTurns; ++turn) {
        const int player = turn % 2 == 0 ? 1 : 2;
        const int round = std::array{1, 1, 2, 2, 3, 3, 4, 4}[turn];
        QTest::addRow("turn %d", turn) << turn << player << round;
    }
}

void TestRules::playerAndRoundFollowTheTurn() {
    QFETCH(int, turn);
    QFETCH(int, player);
    QFETCH(int, round);
    CGameModel model;
    model.patternIndex = 3 * turn;
    QCOMPARE(model.CurrentTurn(), turn);
    QCOMPARE(model.CurrentPlayer(), player);
    QCOMPARE(model.CurrentRound(), round);
    QVERIFY(!model.IsGameOver());
}

void TestRules::setTurnScoreRecomputesTheTotals() {
    CGameModel model;
    model.NewGame(1);
    model.SetTurnScore(0, 6);
    model.SetTurnScore(1, 9);
    model.SetTurnScore(6, 20);
    model.SetTurnScore(7, 2);
    QCOMPARE(model.player1Total, 26);
    QCOMPARE(model.player2Total, 11);
    QCOMPARE(model.combinedTotal, 37);
    // A turn past either end of the game has no score to set.
    const auto before = Fields(model);
    model.SetTurnScore(-1, 5);
    model.SetTurnScore(8, 5);
    QVERIFY(Fields(model) == before);
}

// Guards the reads past the deck and the writes past the scores that an extra Next Player or
// CompleteTurn would otherwise make once the game is over.
void TestRules::nothingIsDealtOrScoredPastTheEighthCode() {
    CGameModel model;
    model.NewGame(1);
    for (int turn = 0; turn < CGameModel::kTurns; ++turn) {
        model.StartTurn();
        FinishSide(model, Side::Colour, 1);
        FinishSide(model, Side::Shape, 1);
    }
    QVERIFY(model.IsGameOver());
    const auto before = Fields(model);
    model.StartTurn();
    model.CompleteTurn();
    QVERIFY(Fields(model) == before);
}

QTEST_APPLESS_MAIN(TestRules)
#include "test_rules.moc"
