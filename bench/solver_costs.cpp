// The solver's play and its speed: seeded games played to their end by the best guesses
// ("expert") and by codes drawn at random among the possible ones ("easy"), every side colours
// first as the Hint takes them. Prints the guesses per side on each game's first code and on
// all codes, the worst sides, and the slowest answers a board asks for in a move.
//
//     build/dev/bench/solver_costs [games]       (10000 by default)
#include "rules/Solver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

struct Tally {
    long long sides = 0;
    long long guesses = 0;
    int worst = 0;
    std::map<int, long long> histogram; // guesses -> sides

    void Add(int taken) {
        ++sides;
        guesses += taken;
        worst = std::max(worst, taken);
        ++histogram[taken];
    }
    double Average() const { return sides ? double(guesses) / double(sides) : 0.0; }
};

struct Slowest {
    double micros = 0;
    std::string state;

    void Offer(double spent, const CGameModel& model, const char* what) {
        if (spent > micros) {
            micros = spent;
            state = std::string(what) + ", turn " + std::to_string(model.CurrentTurn() + 1) +
                    ", colour row " + std::to_string(model.colorRow) + ", shape row " +
                    std::to_string(model.shapeRow);
        }
    }
};

double MicrosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

struct Level {
    const char* name;
    bool expert;
    Tally firstColor, firstShape, allSides;
    Slowest slowestGuess, slowestCoach;
    std::string worstState;
};

// An answer's own cost: the least of three runs, so that the machine's other work does not
// count.
template <class Answer> double CostOf(Answer answer) {
    double least = 0;
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        answer();
        const double spent = MicrosSince(start);
        least = run == 0 ? spent : std::min(least, spent);
    }
    return least;
}

// What the board asks in a move: the best guess (Hint), how many codes are left (the coach)
// and whether the guess about to be entered could be the code (the coach).
void TimeAnswers(Level& level, const CGameModel& model, GuessSide side, const SideCode& guess) {
    level.slowestGuess.Offer(CostOf([&] {
                                 const CSolver solver(model);
                                 return solver.BestGuess(side).has_value() &&
                                        solver.PossibleCount(side) > 0;
                             }),
                             model, "best guess and count");
    level.slowestCoach.Offer(CostOf([&] { return WhyImpossible(CluesOf(model), side, guess); }),
                             model, "coach's check");
}

SideCode ChooseGuess(const Level& level, const CGameModel& model, GuessSide side,
                     std::mt19937& random) {
    const CSolver solver(model);
    const auto guess = level.expert ? solver.BestGuess(side) : solver.RandomGuess(side, random);
    if (!guess || WhyImpossible(CluesOf(model), side, *guess).source != Refutation::Source::None) {
        std::fprintf(stderr, "no possible code: the solver contradicts a real game\n");
        std::exit(1);
    }
    return *guess;
}

int PlaySide(Level& level, CGameModel& model, GuessSide side, std::mt19937& random) {
    const std::int32_t& row = side == GuessSide::Color ? model.colorRow : model.shapeRow;
    while (row <= CGameModel::kRows) {
        const SideCode guess = ChooseGuess(level, model, side, random);
        TimeAnswers(level, model, side, guess);
        std::array<int, 3> items{};
        for (int i = 0; i < 3; ++i) {
            items[i] = side == GuessSide::Color ? ColorItem(guess[i]) : ShapeItem(guess[i]);
        }
        side == GuessSide::Color ? model.EvaluateColorGuess(items)
                                 : model.EvaluateShapeGuess(items);
    }
    return row == 20 ? 10 : row - 10;
}

std::string CodeText(const CGameModel& model, int turn, std::uint32_t seed) {
    std::string text =
        "seed " + std::to_string(seed) + ", turn " + std::to_string(turn + 1) + ", combinations";
    for (int i = 0; i < 3; ++i) {
        text += " " + std::to_string(model.deck[3 * turn + i]);
    }
    return text;
}

void PlayGame(Level& level, std::uint32_t seed) {
    CGameModel model;
    model.NewGame(seed);
    std::mt19937 random(seed);
    for (int turn = 0; turn < CGameModel::kTurns; ++turn) {
        model.StartTurn();
        const int colors = PlaySide(level, model, GuessSide::Color, random);
        const int shapes = PlaySide(level, model, GuessSide::Shape, random);
        if (turn == 0) {
            level.firstColor.Add(colors);
            level.firstShape.Add(shapes);
        }
        if (std::max(colors, shapes) > level.allSides.worst) {
            level.worstState = CodeText(model, turn, seed) + ": " + std::to_string(colors) +
                               " colour and " + std::to_string(shapes) + " shape guesses";
        }
        level.allSides.Add(colors);
        level.allSides.Add(shapes);
    }
}

void Report(const Level& level) {
    std::printf("%s\n", level.name);
    std::printf("  first code: colours %.4f, shapes %.4f, per side %.4f (worst %d, %d)\n",
                level.firstColor.Average(), level.firstShape.Average(),
                double(level.firstColor.guesses + level.firstShape.guesses) /
                    double(level.firstColor.sides + level.firstShape.sides),
                level.firstColor.worst, level.firstShape.worst);
    std::printf("  all codes: per side %.4f, worst %d (%s)\n", level.allSides.Average(),
                level.allSides.worst, level.worstState.c_str());
    std::printf("  sides by guesses:");
    for (const auto& [guesses, sides] : level.allSides.histogram) {
        std::printf(" %d:%lld", guesses, sides);
    }
    std::printf("\n  slowest guess %.0f us (%s)\n", level.slowestGuess.micros,
                level.slowestGuess.state.c_str());
    std::printf("  slowest coach check %.0f us (%s)\n", level.slowestCoach.micros,
                level.slowestCoach.state.c_str());
}

} // namespace

int main(int argc, char** argv) {
    const long games = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    // The first answer of a run also builds the solver's tables.
    const auto cold = Clock::now();
    const auto first = CSolver(CodeClues{}).BestGuess(GuessSide::Color);
    std::printf("first answer of a run (tables built): %.0f us, %d %d %d\n", MicrosSince(cold),
                first->at(0), first->at(1), first->at(2));
    Level expert{"expert (best guess)", true, {}, {}, {}, {}, {}, {}};
    Level easy{"easy (random possible code)", false, {}, {}, {}, {}, {}, {}};
    for (Level* level : {&expert, &easy}) {
        const auto start = Clock::now();
        for (long seed = 1; seed <= games; ++seed) {
            PlayGame(*level, static_cast<std::uint32_t>(seed));
        }
        Report(*level);
        std::printf("  %ld games in %.1f s\n", games, MicrosSince(start) / 1e6);
    }
}
