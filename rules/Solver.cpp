// The codes still possible and the best guess, found by going through every pair of a colour
// code and a shape code: there are only 125 of each, so a whole board is weighed within a
// fraction of a millisecond.
#include "rules/Solver.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr int kSideCodes = kColors * kColors * kColors; // 125 colour codes, as many shape codes
constexpr int kAnswers = 16;                            // blacks * 4 + whites
constexpr int kSolved = CGameModel::kCodeLength * 4;    // three blacks
constexpr int kUnsolvedCount = 10; // a side not found in eight guesses counts ten

int IndexOf(const SideCode& code) {
    return (code[0] * kColors + code[1]) * kColors + code[2];
}

SideCode CodeAt(int index) {
    return {index / (kColors * kColors), index / kColors % kColors, index % kColors};
}

int AnswerOf(const AnsweredGuess& answered) {
    return answered.blacks * 4 + answered.whites;
}

int ValueMask(const SideCode& code) {
    int mask = 0;
    for (int value : code) {
        mask |= 1 << value;
    }
    return mask;
}

// What the solver looks up instead of working out again: the answer of every guess against
// every code, the values each code holds, and the combinations each pair of a colour code and
// a shape code makes (none when two of them are the same).
struct Tables {
    std::vector<std::uint8_t> answers;       // [code * 125 + guess]
    std::array<int, kSideCodes> values{};    // the mask of the values a code holds
    std::vector<std::uint32_t> combinations; // [colour code * 125 + shape code]

    Tables() : answers(kSideCodes * kSideCodes), combinations(kSideCodes * kSideCodes) {
        for (int code = 0; code < kSideCodes; ++code) {
            values[code] = ValueMask(CodeAt(code));
            for (int other = 0; other < kSideCodes; ++other) {
                const Chips chips = ScoreGuess(CodeAt(code), CodeAt(other));
                answers[code * kSideCodes + other] =
                    static_cast<std::uint8_t>(chips.blacks * 4 + chips.whites);
                combinations[code * kSideCodes + other] = CombinationsOf(code, other);
            }
        }
    }

    int Answer(int code, int guess) const { return answers[code * kSideCodes + guess]; }

    // A colour code and a shape code make a deal when their three combinations differ from
    // each other and from every combination dealt before.
    bool MakeDeal(int colors, int shapes, std::uint32_t dealtMask) const {
        const std::uint32_t made = combinations[colors * kSideCodes + shapes];
        return made != 0 && (made & dealtMask) == 0;
    }

private:
    static std::uint32_t CombinationsOf(int colorCode, int shapeCode) {
        const SideCode colors = CodeAt(colorCode);
        const SideCode shapes = CodeAt(shapeCode);
        std::uint32_t made = 0;
        for (int i = 0; i < CGameModel::kCodeLength; ++i) {
            const std::uint32_t bit = 1u << Combination(colors[i], shapes[i]);
            if (made & bit) {
                return 0;
            }
            made |= bit;
        }
        return made;
    }
};

const Tables& Lookup() {
    static const Tables tables;
    return tables;
}

std::uint32_t DealtMask(const std::vector<std::int32_t>& dealt) {
    std::uint32_t mask = 0;
    for (int combination : dealt) {
        mask |= 1u << combination;
    }
    return mask;
}

// Whether one code of a side fits its own answers and what the side revealed, ignoring the
// other side.
bool FitsSide(const Tables& tables, int code, const std::vector<AnsweredGuess>& answers,
              const std::optional<std::vector<std::int32_t>>& excluded) {
    if (excluded) {
        int present = (1 << kColors) - 1;
        for (int value : *excluded) {
            present &= ~(1 << value);
        }
        if (tables.values[code] != present) {
            return false;
        }
    }
    return std::all_of(answers.begin(), answers.end(), [&](const AnsweredGuess& answered) {
        return tables.Answer(code, IndexOf(answered.values)) == AnswerOf(answered);
    });
}

std::vector<int> SideCandidates(const Tables& tables, const CodeClues& clues, int side) {
    std::vector<int> candidates;
    for (int code = 0; code < kSideCodes; ++code) {
        if (FitsSide(tables, code, clues.answers[side], clues.excluded[side])) {
            candidates.push_back(code);
        }
    }
    return candidates;
}

// Whether some deal that fits every clue gives this side the code; cheaper than a whole
// CSolver, since only the other side's codes need going through.
bool CouldBe(const CodeClues& clues, int side, int code) {
    const Tables& tables = Lookup();
    if (!FitsSide(tables, code, clues.answers[side], clues.excluded[side])) {
        return false;
    }
    const std::uint32_t dealt = DealtMask(clues.dealt);
    const std::vector<int> others = SideCandidates(tables, clues, 1 - side);
    return std::any_of(others.begin(), others.end(), [&](int other) {
        return side == 0 ? tables.MakeDeal(code, other, dealt)
                         : tables.MakeDeal(other, code, dealt);
    });
}

// How good a guess is: the codes left by its worst answer, then the codes left on average
// (summed over the deals, so comparable without dividing), then its index.
using Merit = std::tuple<int, long long, int>;

Merit MeritOf(const Tables& tables, int guess, const std::vector<int>& codes,
              const std::vector<long long>& deals) {
    std::array<int, kAnswers> left{};
    std::array<long long, kAnswers> weight{};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int answer = tables.Answer(codes[i], guess);
        ++left[answer];
        weight[answer] += deals[i];
    }
    // A code found leaves nothing to find.
    left[kSolved] = 0;
    long long average = 0;
    for (int answer = 0; answer < kAnswers; ++answer) {
        average += weight[answer] * left[answer];
    }
    return {*std::max_element(left.begin(), left.end()), average, guess};
}

// Plays one side by the best guesses; returns the guesses it took, ten when eight did not do.
int PlaySide(CodeClues& clues, GuessSide side, const SideCode& hidden) {
    auto& answers = clues.Answers(side);
    for (int guesses = 1; guesses <= CGameModel::kRows; ++guesses) {
        const SideCode guess = CSolver(clues).BestGuess(side).value_or(SideCode{});
        const Chips chips = ScoreGuess(hidden, guess);
        answers.push_back({guess, chips.blacks, chips.whites});
        if (chips.blacks == CGameModel::kCodeLength) {
            return guesses;
        }
    }
    return kUnsolvedCount;
}

} // namespace

CodeClues CluesOf(const CGameModel& model) {
    CodeClues clues;
    clues.dealt.assign(model.deck.begin(), model.deck.begin() + model.patternIndex);
    if (model.colorDone && model.shapeDone) {
        return clues;
    }
    clues.Answers(GuessSide::Color) = model.colorAnswers;
    clues.Answers(GuessSide::Shape) = model.shapeAnswers;
    if (model.colorDone) {
        clues.excluded[CodeClues::Index(GuessSide::Color)] = AbsentValues(model.hiddenColors);
    }
    if (model.shapeDone) {
        clues.excluded[CodeClues::Index(GuessSide::Shape)] = AbsentValues(model.hiddenShapes);
    }
    return clues;
}

CSolver::CSolver(const CodeClues& clues) {
    const Tables& tables = Lookup();
    const std::uint32_t dealt = DealtMask(clues.dealt);
    const std::vector<int> colors = SideCandidates(tables, clues, 0);
    const std::vector<int> shapes = SideCandidates(tables, clues, 1);
    std::array<std::vector<long long>, 2> deals{std::vector<long long>(kSideCodes),
                                                std::vector<long long>(kSideCodes)};
    for (int c : colors) {
        for (int s : shapes) {
            if (tables.MakeDeal(c, s, dealt)) {
                ++deals[0][c];
                ++deals[1][s];
                ++m_nDeals;
            }
        }
    }
    for (int side = 0; side < 2; ++side) {
        for (int code = 0; code < kSideCodes; ++code) {
            if (deals[side][code] > 0) {
                m_sides[side].indexes.push_back(code);
                m_sides[side].codes.push_back(CodeAt(code));
                m_sides[side].deals.push_back(deals[side][code]);
            }
        }
    }
}

const std::vector<SideCode>& CSolver::PossibleCodes(GuessSide side) const {
    return Of(side).codes;
}

int CSolver::PossibleCount(GuessSide side) const {
    return static_cast<int>(Of(side).codes.size());
}

bool CSolver::CouldBeCode(GuessSide side, const SideCode& code) const {
    const auto& codes = Of(side).codes;
    return std::binary_search(codes.begin(), codes.end(), code);
}

std::optional<SideCode> CSolver::BestGuess(GuessSide side) const {
    const Tables& tables = Lookup();
    const SideSet& set = Of(side);
    std::optional<Merit> best;
    for (int code : set.indexes) {
        const Merit merit = MeritOf(tables, code, set.indexes, set.deals);
        if (!best || merit < *best) {
            best = merit;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return CodeAt(std::get<2>(*best));
}

Refutation WhyImpossible(const CodeClues& clues, GuessSide side, const SideCode& guess) {
    const int own = CodeClues::Index(side);
    const int other = 1 - own;
    const int code = IndexOf(guess);
    CodeClues known;
    known.dealt = clues.dealt;
    if (!CouldBe(known, own, code)) {
        return {Refutation::Source::Chart, 0};
    }
    known.answers[other] = clues.answers[other];
    known.excluded[other] = clues.excluded[other];
    if (!CouldBe(known, own, code)) {
        return {Refutation::Source::OtherSide, 0};
    }
    const auto& rows = clues.answers[own];
    for (std::size_t row = 0; row < rows.size(); ++row) {
        known.answers[own].push_back(rows[row]);
        if (!CouldBe(known, own, code)) {
            return {Refutation::Source::Row, static_cast<int>(row) + 1};
        }
    }
    return {};
}

SideGuesses ExpertGuesses(const std::vector<std::int32_t>& dealt,
                          const std::array<std::int32_t, 3>& combinations) {
    SideCode colors{};
    SideCode shapes{};
    for (int i = 0; i < CGameModel::kCodeLength; ++i) {
        colors[i] = ColorOf(combinations[i]);
        shapes[i] = ShapeOf(combinations[i]);
    }
    CodeClues clues;
    clues.dealt = dealt;
    SideGuesses taken;
    taken.color = PlaySide(clues, GuessSide::Color, colors);
    clues.excluded[CodeClues::Index(GuessSide::Color)] = AbsentValues(colors);
    taken.shape = PlaySide(clues, GuessSide::Shape, shapes);
    return taken;
}
