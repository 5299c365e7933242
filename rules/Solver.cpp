// The codes still possible and the best guess. There are only 125 codes a side, so a set of
// them is two machine words, and every question the solver asks comes down to a few dozen
// operations on such sets, looked up in tables worked out once: a whole board is weighed in
// well under a millisecond, also in a build without optimisation.
#include "rules/Solver.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace {

constexpr int kSideCodes = kColors * kColors * kColors; // 125 colour codes, as many shape codes
constexpr int kAnswers = 16;                            // blacks * 4 + whites
constexpr int kSolved = CGameModel::kCodeLength * 4;    // three blacks
constexpr int kUnsolvedCount = 10; // a side not found in eight guesses counts ten
constexpr int kValueSets = 1 << kColors;
constexpr int kColorSide = 0;
constexpr int kShapeSide = 1;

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

// A set of one side's codes by index.
struct CodeSet {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    static CodeSet All() {
        CodeSet all;
        for (int code = 0; code < kSideCodes; ++code) {
            all.Add(code);
        }
        return all;
    }
    void Add(int code) { (code < 64 ? low : high) |= std::uint64_t{1} << (code % 64); }
    bool Has(int code) const { return ((code < 64 ? low : high) >> (code % 64)) & 1; }
    int Count() const { return Bits(low) + Bits(high); }
    bool Empty() const { return (low | high) == 0; }
    CodeSet operator&(const CodeSet& other) const { return {low & other.low, high & other.high}; }
    CodeSet operator|(const CodeSet& other) const { return {low | other.low, high | other.high}; }
    CodeSet Without(const CodeSet& other) const { return {low & ~other.low, high & ~other.high}; }

    // Counted by halves rather than by std::popcount, which without a processor option is a
    // library call and the solver's hottest line.
    static int Bits(std::uint64_t x) {
        x -= (x >> 1) & 0x5555555555555555u;
        x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
        x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
        return static_cast<int>((x * 0x0101010101010101u) >> 56);
    }

    template <class Visit> void ForEach(Visit visit) const {
        for (int word = 0; word < 2; ++word) {
            for (std::uint64_t bits = word == 0 ? low : high; bits != 0; bits &= bits - 1) {
                visit(word * 64 + std::countr_zero(bits));
            }
        }
    }
};

// What the solver looks up instead of working out again.
struct Tables {
    std::vector<std::uint8_t> answers;                        // [code * 125 + guess]
    std::vector<std::array<CodeSet, kAnswers>> answerSets;    // [guess][answer]: the codes
    std::array<CodeSet, kValueSets> valueSets;                // codes holding just these values
    std::array<std::array<CodeSet, kColors>, 3> positionSets; // [position][value]
    std::vector<CodeSet> partners; // [code]: the other side's codes that make three different
                                   // combinations with it, whichever side it is on

    Tables() : answers(kSideCodes * kSideCodes), answerSets(kSideCodes), partners(kSideCodes) {
        for (int code = 0; code < kSideCodes; ++code) {
            const SideCode values = CodeAt(code);
            valueSets[ValueMask(values)].Add(code);
            for (int position = 0; position < CGameModel::kCodeLength; ++position) {
                positionSets[position][values[position]].Add(code);
            }
            for (int other = 0; other < kSideCodes; ++other) {
                const Chips chips = ScoreGuess(values, CodeAt(other));
                const int answer = chips.blacks * 4 + chips.whites;
                answers[other * kSideCodes + code] = static_cast<std::uint8_t>(answer);
                answerSets[other][answer].Add(code);
                if (Distinct(values, CodeAt(other))) {
                    partners[code].Add(other);
                }
            }
        }
    }

    int Answer(int code, int guess) const { return answers[guess * kSideCodes + code]; }

private:
    // Two positions with the same colour must differ in shape, and the other way round.
    static bool Distinct(const SideCode& one, const SideCode& other) {
        for (int i = 0; i < CGameModel::kCodeLength; ++i) {
            for (int j = i + 1; j < CGameModel::kCodeLength; ++j) {
                if (one[i] == one[j] && other[i] == other[j]) {
                    return false;
                }
            }
        }
        return true;
    }
};

const Tables& Lookup() {
    static const Tables tables;
    return tables;
}

// The combinations dealt before, as the codes of the other side that cannot stand with a
// value in a position: a colour in position 1 rules out the shape codes with a shape in
// position 1 that was dealt with that colour, and the other way round.
class Dealt {
public:
    Dealt(const Tables& tables, const std::vector<std::int32_t>& combinations) {
        for (int combination : combinations) {
            const int color = ColorOf(combination);
            const int shape = ShapeOf(combination);
            for (int position = 0; position < CGameModel::kCodeLength; ++position) {
                auto& byColor = m_blocked[kColorSide][position][color];
                byColor = byColor | tables.positionSets[position][shape];
                auto& byShape = m_blocked[kShapeSide][position][shape];
                byShape = byShape | tables.positionSets[position][color];
            }
        }
    }

    // The other side's codes among `others` that make a deal with `code`.
    CodeSet Partners(const Tables& tables, int side, int code, const CodeSet& others) const {
        const SideCode values = CodeAt(code);
        const auto& blocked = m_blocked[side];
        return (tables.partners[code] & others)
            .Without(blocked[0][values[0]] | blocked[1][values[1]] | blocked[2][values[2]]);
    }

private:
    // [side][position][value]
    std::array<std::array<std::array<CodeSet, kColors>, CGameModel::kCodeLength>, 2> m_blocked{};
};

// The side's codes that its own answers and what it revealed allow, ignoring the other side.
CodeSet SideCandidates(const Tables& tables, const CodeClues& clues, int side) {
    CodeSet candidates = CodeSet::All();
    for (const AnsweredGuess& answered : clues.answers[side]) {
        candidates = candidates & tables.answerSets[IndexOf(answered.values)][AnswerOf(answered)];
    }
    if (const auto& excluded = clues.excluded[side]) {
        int present = kValueSets - 1;
        for (int value : *excluded) {
            present &= ~(1 << value);
        }
        candidates = candidates & tables.valueSets[present];
    }
    return candidates;
}

// Whether some deal that fits every clue gives this side the code; cheaper than a whole
// CSolver, since only this code's partners need looking at.
bool CouldBe(const CodeClues& clues, int side, int code) {
    const Tables& tables = Lookup();
    if (!SideCandidates(tables, clues, side).Has(code)) {
        return false;
    }
    const CodeSet others = SideCandidates(tables, clues, 1 - side);
    return !Dealt(tables, clues.dealt).Partners(tables, side, code, others).Empty();
}

// How good a guess is: the codes left by its worst answer, then the codes left on average
// (summed over the deals, so comparable without dividing), then its index. A code found
// leaves nothing to find. The answers a guess can get: no more chips than positions, and
// never two blacks with a white.
using Merit = std::tuple<int, long long, int>;
constexpr std::array kOpenAnswers{0, 1, 2, 3, 4, 5, 6, 8};

int WorstLeft(const Tables& tables, int guess, const CodeSet& codes) {
    int worst = 0;
    for (int answer : kOpenAnswers) {
        worst = std::max(worst, (codes & tables.answerSets[guess][answer]).Count());
    }
    return worst;
}

// By plain pointers: this loop decides how long a board takes in a build without
// optimisation, where every vector and array subscript is a call.
long long AverageLeft(const Tables& tables, int guess, const std::vector<int>& codes,
                      const std::vector<long long>& deals) {
    int left[kAnswers] = {};
    long long weight[kAnswers] = {};
    const std::uint8_t* answers = tables.answers.data() + guess * kSideCodes;
    const int* code = codes.data();
    const long long* deal = deals.data();
    for (const int* end = code + codes.size(); code != end; ++code, ++deal) {
        const int answer = answers[*code];
        ++left[answer];
        weight[answer] += *deal;
    }
    left[kSolved] = 0;
    long long average = 0;
    for (int answer = 0; answer < kAnswers; ++answer) {
        average += weight[answer] * left[answer];
    }
    return average;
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
    const Dealt dealt(tables, clues.dealt);
    const std::array<CodeSet, 2> candidates{SideCandidates(tables, clues, kColorSide),
                                            SideCandidates(tables, clues, kShapeSide)};
    for (int side = 0; side < 2; ++side) {
        SideSet& set = m_sides[side];
        candidates[side].ForEach([&](int code) {
            const int deals = dealt.Partners(tables, side, code, candidates[1 - side]).Count();
            if (deals > 0) {
                set.indexes.push_back(code);
                set.codes.push_back(CodeAt(code));
                set.deals.push_back(deals);
            }
        });
    }
    for (long long deals : m_sides[kColorSide].deals) {
        m_nDeals += deals;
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

// The worst case is counted for every guess, by sets; the average, which takes longer, only
// for the guesses tied for the fewest codes in the worst case.
std::optional<SideCode> CSolver::BestGuess(GuessSide side) const {
    const Tables& tables = Lookup();
    const SideSet& set = Of(side);
    CodeSet possible;
    for (int code : set.indexes) {
        possible.Add(code);
    }
    std::vector<int> worst(set.indexes.size());
    for (std::size_t i = 0; i < set.indexes.size(); ++i) {
        worst[i] = WorstLeft(tables, set.indexes[i], possible);
    }
    if (worst.empty()) {
        return std::nullopt;
    }
    const int least = *std::min_element(worst.begin(), worst.end());
    std::optional<Merit> best;
    for (std::size_t i = 0; i < set.indexes.size(); ++i) {
        if (worst[i] != least) {
            continue;
        }
        const Merit merit{least, AverageLeft(tables, set.indexes[i], set.indexes, set.deals),
                          set.indexes[i]};
        if (!best || merit < *best) {
            best = merit;
        }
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
