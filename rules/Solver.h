// What a player can tell about the hidden code from the board, and the guesses that follow: the
// codes each side can still be, the best next guess, and whether a guess could have been right.
#pragma once

#include "rules/GameModel.h"

#include <optional>
#include <random>
#include <vector>

// Everything a player can know about the code being broken.
struct CodeClues {
    // The combinations of the codes finished earlier in this game (the chart's marks).
    std::vector<std::int32_t> dealt;
    // Per side (GuessSide::Color, GuessSide::Shape): its answered guesses, oldest first.
    std::array<std::vector<AnsweredGuess>, 2> answers;
    // Per side, once it is finished: the values absent from the code, as the board reveals them.
    std::array<std::optional<std::vector<std::int32_t>>, 2> excluded;

    std::vector<AnsweredGuess>& Answers(GuessSide side) { return answers[Index(side)]; }
    const std::vector<AnsweredGuess>& Answers(GuessSide side) const { return answers[Index(side)]; }
    static int Index(GuessSide side) { return side == GuessSide::Color ? 0 : 1; }
};

// What the model's board shows of the current code. Between two codes, and once the game is
// over, that is what is known of the next code: the dealt combinations alone.
CodeClues CluesOf(const CGameModel& model);

// The codes still possible, for both sides at once: a colour code is possible only together
// with a shape code that makes three different combinations, none of them dealt before.
class CSolver {
public:
    explicit CSolver(const CodeClues& clues);
    explicit CSolver(const CGameModel& model) : CSolver(CluesOf(model)) {}

    // The side's codes that some deal consistent with the clues gives, ascending by index.
    const std::vector<SideCode>& PossibleCodes(GuessSide side) const;
    int PossibleCount(GuessSide side) const;
    bool CouldBeCode(GuessSide side, const SideCode& code) const;
    // How many deals of three combinations fit the clues (each equally likely).
    long long DealCount() const { return m_nDeals; }

    // The possible code that leaves the fewest codes in the worst case, then the fewest on
    // average, then the lowest by index; none when the clues contradict each other.
    std::optional<SideCode> BestGuess(GuessSide side) const;

    // A possible code drawn uniformly by the caller's generator.
    template <std::uniform_random_bit_generator Generator>
    std::optional<SideCode> RandomGuess(GuessSide side, Generator& generator) const {
        const auto& codes = PossibleCodes(side);
        if (codes.empty()) {
            return std::nullopt;
        }
        std::uniform_int_distribution<std::size_t> pick(0, codes.size() - 1);
        return codes[pick(generator)];
    }

private:
    struct SideSet {
        std::vector<int> indexes; // of the codes, counted in base five
        std::vector<SideCode> codes;
        std::vector<long long> deals; // per code, the deals that give it
    };

    const SideSet& Of(GuessSide side) const { return m_sides[CodeClues::Index(side)]; }

    std::array<SideSet, 2> m_sides;
    long long m_nDeals = 0;
};

// What showed a guess could not have been the code, read in the order a player learns it:
// the clues before this side's first row, then each of its rows.
struct Refutation {
    enum class Source { None, Chart, OtherSide, Row };
    Source source = Source::None; // None: the guess could have been the code
    int row = 0;                  // 1-8 for Source::Row
};

// Chart: the dealt combinations alone; OtherSide: they with the other side's answers and what
// it revealed; Row: those and this side's rows up to `row`.
Refutation WhyImpossible(const CodeClues& clues, GuessSide side, const SideCode& guess);

// How many guesses the best guesses take on each side of a code, colours first, as a player
// starting the code with the given combinations dealt before it would.
struct SideGuesses {
    int color = 0;
    int shape = 0;
};

SideGuesses ExpertGuesses(const std::vector<std::int32_t>& dealt,
                          const std::array<std::int32_t, 3>& combinations);
