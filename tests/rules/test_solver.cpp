// The solver behind Hint, the coach and the computer player: what it says is possible must be
// exactly what a player can deduce, and its best guesses must break codes quickly.
#include "rules/Solver.h"

#include <QList>
#include <QTest>
#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace {

enum Value { Red, Green, Blue, Yellow, Purple };
enum ShapeValue { Octagon, Heart, Club, Spade, Diamond };

using Codes = std::set<SideCode>;

AnsweredGuess Row(SideCode values, int blacks, int whites) {
    return {values, blacks, whites};
}

// Chips counted another way than the model's two passes: every value earns as many chips as
// it occurs in both, and the blacks among them are the matching positions.
std::pair<int, int> Chips(const SideCode& code, const SideCode& guess) {
    int blacks = 0;
    int matches = 0;
    for (int i = 0; i < 3; ++i) {
        blacks += code[i] == guess[i];
    }
    for (int value = 0; value < 5; ++value) {
        matches += std::min(std::count(code.begin(), code.end(), value),
                            std::count(guess.begin(), guess.end(), value));
    }
    return {blacks, matches - blacks};
}

bool Fits(const SideCode& code, const std::vector<AnsweredGuess>& rows,
          const std::optional<std::vector<std::int32_t>>& excluded) {
    for (const AnsweredGuess& row : rows) {
        if (Chips(code, row.values) != std::pair(row.blacks, row.whites)) {
            return false;
        }
    }
    if (!excluded) {
        return true;
    }
    for (int value = 0; value < 5; ++value) {
        const bool absent = std::count(excluded->begin(), excluded->end(), value) > 0;
        if (absent == (std::count(code.begin(), code.end(), value) > 0)) {
            return false;
        }
    }
    return true;
}

struct Exhaustive {
    Codes colors;
    Codes shapes;
    long long deals = 0;
    std::array<std::map<SideCode, long long>, 2> dealsOf; // per side, the deals giving a code
};

// Every ordered deal of three different combinations not dealt before, kept when both its
// sides fit their clues.
Exhaustive CountEveryDeal(const CodeClues& clues) {
    const std::set<int> dealt(clues.dealt.begin(), clues.dealt.end());
    Exhaustive found;
    for (int a = 0; a < 25; ++a) {
        for (int b = 0; b < 25; ++b) {
            for (int c = 0; c < 25; ++c) {
                if (a == b || a == c || b == c || dealt.count(a) || dealt.count(b) ||
                    dealt.count(c)) {
                    continue;
                }
                const SideCode colors{a % 5, b % 5, c % 5};
                const SideCode shapes{a / 5, b / 5, c / 5};
                if (Fits(colors, clues.answers[0], clues.excluded[0]) &&
                    Fits(shapes, clues.answers[1], clues.excluded[1])) {
                    found.colors.insert(colors);
                    found.shapes.insert(shapes);
                    ++found.deals;
                    ++found.dealsOf[0][colors];
                    ++found.dealsOf[1][shapes];
                }
            }
        }
    }
    return found;
}

Codes AsSet(const std::vector<SideCode>& codes) {
    return {codes.begin(), codes.end()};
}

QByteArray Text(const SideCode& code) {
    return QByteArray::number(code[0]) + ' ' + QByteArray::number(code[1]) + ' ' +
           QByteArray::number(code[2]);
}

// The guess rule, worked out again: the fewest codes left by the worst answer, then by the
// answers' likelihood, a guess that solves leaving none.
std::pair<int, double> WorstAndAverage(GuessSide side, const SideCode& guess,
                                       const Exhaustive& deals) {
    std::map<std::pair<int, int>, Codes> left;
    std::map<std::pair<int, int>, long long> likelihood;
    for (const auto& [code, dealsOfCode] : deals.dealsOf[CodeClues::Index(side)]) {
        const auto answer = Chips(code, guess);
        if (answer.first < 3) {
            left[answer].insert(code);
        }
        likelihood[answer] += dealsOfCode;
    }
    int worst = 0;
    double average = 0;
    for (const auto& [answer, codes] : left) {
        worst = std::max(worst, int(codes.size()));
        average += double(likelihood[answer]) * double(codes.size()) / double(deals.deals);
    }
    return {worst, average};
}

CodeClues ColoursFirst(std::vector<AnsweredGuess> colours) {
    CodeClues clues;
    clues.Answers(GuessSide::Color) = std::move(colours);
    return clues;
}

std::array<int, 3> Items(GuessSide side, const SideCode& code) {
    std::array<int, 3> items{};
    for (int i = 0; i < 3; ++i) {
        items[i] = side == GuessSide::Color ? ColorItem(code[i]) : ShapeItem(code[i]);
    }
    return items;
}

// Plays a side of the model's open code by the solver's best guesses; returns the guesses.
int PlayExpertSide(CGameModel& model, GuessSide side) {
    const std::int32_t& row = side == GuessSide::Color ? model.colorRow : model.shapeRow;
    int guesses = 0;
    while (row <= CGameModel::kRows) {
        const auto guess = CSolver(model).BestGuess(side);
        if (!guess) {
            return -1;
        }
        const auto items = Items(side, *guess);
        side == GuessSide::Color ? model.EvaluateColorGuess(items)
                                 : model.EvaluateShapeGuess(items);
        ++guesses;
    }
    return row == 20 ? 10 : guesses;
}

// Under the sanitizers the solver runs some ten times slower; the same games by the thousand
// still cover every kind of state within the test's time limit.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kGames = 2000;
#else
constexpr int kGames = 10000;
#endif

} // namespace

Q_DECLARE_METATYPE(CodeClues)
Q_DECLARE_METATYPE(GuessSide)
Q_DECLARE_METATYPE(SideCode)
Q_DECLARE_METATYPE(Refutation::Source)

class TestSolver : public QObject {
    Q_OBJECT

private slots:
    void possibleCodesAreExactlyThoseOfSomeDeal_data();
    void possibleCodesAreExactlyThoseOfSomeDeal();
    void bestGuessIsPossibleAndLeavesTheFewestCodes_data();
    void bestGuessIsPossibleAndLeavesTheFewestCodes();
    void expertSolvesSeededGamesWithinFiveGuesses();
    void randomGuessesArePossibleAndFollowTheGenerator();
    void cluesOfTheModelAreWhatItsBoardShows();
    void impossibleGuessIsExplainedByWhatRuledItOut_data();
    void impossibleGuessIsExplainedByWhatRuledItOut();
};

void TestSolver::possibleCodesAreExactlyThoseOfSomeDeal_data() {
    QTest::addColumn<CodeClues>("clues");
    const auto row = [](const char* name, CodeClues clues) { QTest::newRow(name) << clues; };
    row("nothing known", {});
    row("colour answers only", ColoursFirst({Row({Red, Green, Blue}, 1, 1)}));
    row("no colour right", ColoursFirst({Row({Red, Red, Green}, 0, 0)}));
    // Three reds can only be three shapes in a row of the chart.
    row("colours solved as three reds", ColoursFirst({Row({Red, Red, Red}, 3, 0)}));
    {
        CodeClues octagons;
        octagons.Answers(GuessSide::Shape) = {Row({Octagon, Octagon, Octagon}, 3, 0)};
        octagons.dealt = {Combination(Red, Octagon), Combination(Green, Octagon)};
        row("shapes solved as octagons, two octagons dealt", octagons);
    }
    {
        CodeClues reds;
        reds.dealt = {Combination(Red, Octagon), Combination(Red, Heart), Combination(Red, Club)};
        row("three reds dealt", reds);
    }
    {
        CodeClues unsolved =
            ColoursFirst({Row({Red, Green, Blue}, 0, 2), Row({Green, Red, Yellow}, 1, 0),
                          Row({Purple, Purple, Green}, 0, 1)});
        unsolved.excluded[0] = std::vector<std::int32_t>{Red, Yellow, Purple};
        unsolved.Answers(GuessSide::Shape) = {Row({Heart, Club, Spade}, 1, 1)};
        row("unsolved colours revealed, one shape answer", unsolved);
    }
    {
        CodeClues late;
        for (int k = 0; k < 21; ++k) {
            late.dealt.push_back((k * 7) % 25);
        }
        late.Answers(GuessSide::Shape) = {Row({Octagon, Heart, Club}, 0, 1)};
        row("last code, four combinations left", late);
    }
    row("clues that contradict each other",
        ColoursFirst({Row({Red, Red, Red}, 3, 0), Row({Blue, Blue, Blue}, 1, 0)}));
}

void TestSolver::possibleCodesAreExactlyThoseOfSomeDeal() {
    QFETCH(CodeClues, clues);
    const Exhaustive expected = CountEveryDeal(clues);
    const CSolver solver(clues);
    QCOMPARE(solver.DealCount(), expected.deals);
    QCOMPARE(AsSet(solver.PossibleCodes(GuessSide::Color)), expected.colors);
    QCOMPARE(AsSet(solver.PossibleCodes(GuessSide::Shape)), expected.shapes);
    QCOMPARE(solver.PossibleCount(GuessSide::Color), int(expected.colors.size()));
    QCOMPARE(solver.PossibleCount(GuessSide::Shape), int(expected.shapes.size()));
    for (int index = 0; index < 125; ++index) {
        const SideCode code{index / 25, index / 5 % 5, index % 5};
        QCOMPARE(solver.CouldBeCode(GuessSide::Color, code), expected.colors.count(code) > 0);
        QCOMPARE(solver.CouldBeCode(GuessSide::Shape, code), expected.shapes.count(code) > 0);
    }
    QCOMPARE(solver.BestGuess(GuessSide::Color).has_value(), expected.deals > 0);
}

void TestSolver::bestGuessIsPossibleAndLeavesTheFewestCodes_data() {
    QTest::addColumn<CodeClues>("clues");
    QTest::addColumn<GuessSide>("side");
    QTest::newRow("second colour guess")
        << ColoursFirst({Row({Red, Red, Green}, 1, 0)}) << GuessSide::Color;
    QTest::newRow("third colour guess")
        << ColoursFirst({Row({Red, Red, Green}, 0, 1), Row({Blue, Green, Yellow}, 1, 1)})
        << GuessSide::Color;
    QTest::newRow("shapes after three reds")
        << ColoursFirst({Row({Red, Red, Red}, 3, 0)}) << GuessSide::Shape;
    CodeClues late;
    late.dealt = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    QTest::newRow("fifth code, no guess yet") << late << GuessSide::Shape;
}

void TestSolver::bestGuessIsPossibleAndLeavesTheFewestCodes() {
    QFETCH(CodeClues, clues);
    QFETCH(GuessSide, side);
    const CSolver solver(clues);
    const auto best = solver.BestGuess(side);
    QVERIFY(best);
    QVERIFY(solver.CouldBeCode(side, *best));
    const Exhaustive deals = CountEveryDeal(clues);
    const auto [bestWorst, bestAverage] = WorstAndAverage(side, *best, deals);
    for (const SideCode& other : solver.PossibleCodes(side)) {
        const auto [worst, average] = WorstAndAverage(side, other, deals);
        const bool better =
            worst < bestWorst || (worst == bestWorst && average < bestAverage - 1e-9);
        const bool tiedEarlier =
            worst == bestWorst && std::abs(average - bestAverage) < 1e-9 && other < *best;
        QVERIFY2(!better && !tiedEarlier, Text(other) + " is better than " + Text(*best));
    }
    QCOMPARE(*CSolver(clues).BestGuess(side), *best);
}

// Every side of every code, colours first as Hint takes them; the first code of a game is the
// one a player meets with nothing dealt.
void TestSolver::expertSolvesSeededGamesWithinFiveGuesses() {
    CGameModel model;
    long long firstCodeGuesses = 0;
    for (int seed = 1; seed <= kGames; ++seed) {
        model.NewGame(static_cast<std::uint32_t>(seed));
        for (int turn = 0; turn < CGameModel::kTurns; ++turn) {
            model.StartTurn();
            const std::vector<std::int32_t> dealt(model.deck.begin(),
                                                  model.deck.begin() + model.patternIndex);
            const std::array code{model.deck[3 * turn], model.deck[3 * turn + 1],
                                  model.deck[3 * turn + 2]};
            const int colors = PlayExpertSide(model, GuessSide::Color);
            const int shapes = PlayExpertSide(model, GuessSide::Shape);
            const QByteArray state = "seed " + QByteArray::number(seed) + ", turn " +
                                     QByteArray::number(turn + 1) + ", code " + Text(code) + ": " +
                                     QByteArray::number(colors) + " + " +
                                     QByteArray::number(shapes) + " guesses";
            QVERIFY2(colors >= 1 && colors <= 5 && shapes >= 1 && shapes <= 5, state);
            if (turn == 0) {
                firstCodeGuesses += colors + shapes;
                const SideGuesses expert = ExpertGuesses(dealt, code);
                QVERIFY2(expert.color == colors && expert.shape == shapes, state);
            }
        }
        QVERIFY(model.IsGameOver());
    }
    const double average = double(firstCodeGuesses) / (2.0 * kGames);
    qInfo("first code: %.4f guesses per side over %d games", average, kGames);
    QVERIFY2(average <= 3.65, QByteArray::number(average));
}

void TestSolver::randomGuessesArePossibleAndFollowTheGenerator() {
    const CodeClues clues = ColoursFirst({Row({Red, Green, Blue}, 0, 1)});
    const CSolver solver(clues);
    std::mt19937 first(7);
    std::mt19937 again(7);
    Codes drawn;
    for (int draw = 0; draw < 400; ++draw) {
        const auto guess = solver.RandomGuess(GuessSide::Color, first);
        QVERIFY(guess);
        QVERIFY(solver.CouldBeCode(GuessSide::Color, *guess));
        QCOMPARE(*solver.RandomGuess(GuessSide::Color, again), *guess);
        drawn.insert(*guess);
    }
    // 400 draws among a few dozen codes reach nearly all of them.
    QVERIFY2(drawn.size() * 10 >= std::size_t(solver.PossibleCount(GuessSide::Color)) * 9,
             QByteArray::number(int(drawn.size())));
    std::mt19937 none(1);
    QVERIFY(!CSolver(ColoursFirst({Row({Red, Red, Red}, 3, 0), Row({Blue, Blue, Blue}, 1, 0)}))
                 .RandomGuess(GuessSide::Color, none));
}

void TestSolver::cluesOfTheModelAreWhatItsBoardShows() {
    CGameModel model;
    model.NewGame(1); // colours red, purple, blue; shapes octagon, spade, club
    model.EvaluateColorGuess({Red, Red, Green});
    model.EvaluateShapeGuess(Items(GuessSide::Shape, {Club, Octagon, Heart}));
    CodeClues clues = CluesOf(model);
    QVERIFY(clues.dealt.empty());
    QCOMPARE(clues.Answers(GuessSide::Color).size(), std::size_t(1));
    QCOMPARE(clues.Answers(GuessSide::Color)[0].values, (SideCode{Red, Red, Green}));
    QCOMPARE(clues.Answers(GuessSide::Color)[0].blacks, 1);
    QCOMPARE(clues.Answers(GuessSide::Shape)[0].whites, 2);
    QVERIFY(!clues.excluded[0] && !clues.excluded[1]);

    // A side given up reveals what an unsolved side does, and the code is still possible.
    QVERIFY(model.GiveUp(GuessSide::Color).accepted);
    clues = CluesOf(model);
    QCOMPARE(*clues.excluded[0], (std::vector<std::int32_t>{Green, Yellow}));
    QVERIFY(CSolver(clues).CouldBeCode(GuessSide::Color, model.hiddenColors));
    QVERIFY(CSolver(clues).CouldBeCode(GuessSide::Shape, model.hiddenShapes));

    // Once the code is complete, what is known is of the next code: the chart alone.
    model.EvaluateShapeGuess(Items(GuessSide::Shape, model.hiddenShapes));
    clues = CluesOf(model);
    QCOMPARE(clues.dealt, (std::vector<std::int32_t>{0, 19, 12}));
    QVERIFY(clues.Answers(GuessSide::Color).empty() && clues.Answers(GuessSide::Shape).empty());
    QCOMPARE(CSolver(clues).DealCount(), 22LL * 21 * 20);
    model.StartTurn();
    QVERIFY(model.colorAnswers.empty() && model.shapeAnswers.empty());
}

void TestSolver::impossibleGuessIsExplainedByWhatRuledItOut_data() {
    QTest::addColumn<CodeClues>("clues");
    QTest::addColumn<GuessSide>("side");
    QTest::addColumn<SideCode>("guess");
    QTest::addColumn<Refutation::Source>("source");
    QTest::addColumn<int>("row");
    using Source = Refutation::Source;

    CodeClues threeRedsDealt;
    threeRedsDealt.dealt = {Combination(Red, Octagon), Combination(Red, Heart),
                            Combination(Red, Club)};
    QTest::newRow("two reds left on the chart")
        << threeRedsDealt << GuessSide::Color << SideCode{Red, Red, Red} << Source::Chart << 0;
    QTest::newRow("a red left for a double")
        << threeRedsDealt << GuessSide::Color << SideCode{Red, Red, Blue} << Source::None << 0;

    CodeClues shapesFound;
    shapesFound.Answers(GuessSide::Shape) = {Row({Octagon, Octagon, Heart}, 3, 0)};
    QTest::newRow("two octagons cannot share a colour")
        << shapesFound << GuessSide::Color << SideCode{Green, Green, Green} << Source::OtherSide
        << 0;

    const CodeClues rows =
        ColoursFirst({Row({Red, Green, Blue}, 1, 0), Row({Red, Yellow, Yellow}, 0, 1),
                      Row({Purple, Green, Purple}, 1, 0)});
    QTest::newRow("first row") << rows << GuessSide::Color << SideCode{Red, Green, Purple}
                               << Source::Row << 1;
    QTest::newRow("second row") << rows << GuessSide::Color << SideCode{Red, Red, Yellow}
                                << Source::Row << 2;
    QTest::newRow("third row") << rows << GuessSide::Color << SideCode{Yellow, Blue, Blue}
                               << Source::Row << 3;
    QTest::newRow("still possible")
        << rows << GuessSide::Color << SideCode{Yellow, Green, Green} << Source::None << 0;
}

void TestSolver::impossibleGuessIsExplainedByWhatRuledItOut() {
    QFETCH(CodeClues, clues);
    QFETCH(GuessSide, side);
    QFETCH(SideCode, guess);
    QFETCH(Refutation::Source, source);
    QFETCH(int, row);
    const Refutation why = WhyImpossible(clues, side, guess);
    QCOMPARE(why.source, source);
    QCOMPARE(why.row, row);
    QCOMPARE(CSolver(clues).CouldBeCode(side, guess), source == Refutation::Source::None);
}

QTEST_APPLESS_MAIN(TestSolver)
#include "test_solver.moc"
