// The state and the rules of one game of Quillion, apart from any window.
#pragma once

#include "rules/Vocabulary.h"

#include <array>
#include <cstdint>
#include <vector>

enum class ChipKind { Black, White, NoChip };

// The colours (or the shapes) of a code or a guess, by index 0-4, positions 1-3 left to right.
using SideCode = std::array<std::int32_t, 3>;

// The chips a guess earns against a code: every black first, then every white, then fillers.
struct Chips {
    std::array<ChipKind, 3> kinds{ChipKind::NoChip, ChipKind::NoChip, ChipKind::NoChip};
    int blacks = 0;
    int whites = 0;
};

Chips ScoreGuess(const SideCode& hidden, const SideCode& guess);

// The colour (shape) indexes 0-4 that a code does not hold, ascending.
std::vector<std::int32_t> AbsentValues(const SideCode& hidden);

// One guess of the current code as its row shows it once answered.
struct AnsweredGuess {
    SideCode values{};
    std::int32_t blacks = 0;
    std::int32_t whites = 0;

    bool operator==(const AnsweredGuess&) const = default;
};

// The answer to one guess. When `accepted` is false the side was already finished, nothing
// changed and the other fields carry no meaning.
struct GuessResult {
    bool accepted = false;
    std::int32_t row = 0; // 1-8, the row the guess was made in
    std::array<ChipKind, 3> chips{ChipKind::NoChip, ChipKind::NoChip, ChipKind::NoChip};
    std::int32_t blacks = 0;
    std::int32_t whites = 0;
    bool sideFinished = false;
    // Colour (shape) indexes absent from the code, ascending; only when this guess finished
    // its side while the other side is still open.
    std::vector<std::int32_t> excluded;
    bool turnComplete = false;
    bool gameOver = false;
};

class CGameModel {
public:
    static constexpr int kCodeLength = 3;
    static constexpr int kRows = kBoardRows;
    static constexpr int kTurns = 8;
    static constexpr int kDeckSize = kCombinations;
    static constexpr int kFreePosition = 99; // a deck entry not yet filled by the shuffle

    // Deals a game from the clock, so that a model is never left without a code to break.
    CGameModel();

    // While a side is open: the row (1-8) taking its next guess. Once finished: 10 + the
    // guesses that found it, or 20 when eight guesses did not.
    std::int32_t colorRow = 1;
    std::int32_t shapeRow = 1;
    std::array<std::int32_t, kDeckSize> deck{};
    std::int32_t patternIndex = 0; // deck position of the current code's first combination
    std::array<std::int32_t, kCodeLength> hiddenColors{};
    std::array<std::int32_t, kCodeLength> hiddenShapes{};
    std::array<std::int32_t, kCodeLength> guessColors{};
    std::array<std::int32_t, kCodeLength> guessShapes{};
    std::int32_t colorDone = 0;
    std::int32_t shapeDone = 0;
    std::array<std::int32_t, kTurns> turnScores{};
    std::int32_t player1Total = 0;
    std::int32_t player2Total = 0;
    std::int32_t combinedTotal = 0;
    // The answered guesses of the current code, oldest first, kept so that what the board shows
    // can be reasoned about; emptied when the next code starts.
    std::vector<AnsweredGuess> colorAnswers;
    std::vector<AnsweredGuess> shapeAnswers;

    // Seeds the shuffle with the calendar time in whole seconds.
    void NewGame();
    void NewGame(std::uint32_t seed);
    void StartTurn();

    // Items are colour item numbers 0-4, or shape item numbers 5-9, positions 1-3 left to right.
    GuessResult EvaluateColorGuess(std::array<int, kCodeLength> items);
    GuessResult EvaluateShapeGuess(std::array<int, kCodeLength> items);

    // Finishes an open side as an eighth wrong guess would, without a guess: it counts ten and
    // reveals the values absent from the code. Not accepted on a finished side.
    GuessResult GiveUp(GuessSide side);

    void CompleteTurn();
    void SetTurnScore(int turn, int score);

    int CurrentTurn() const { return patternIndex / kCodeLength; }
    int CurrentPlayer() const { return CurrentTurn() % 2 + 1; }
    int CurrentRound() const { return CurrentTurn() / 2 + 1; }
    bool IsGameOver() const { return patternIndex >= kTurns * kCodeLength - 1; }

    // Board row numbers whose slots accept icons; past the board once a side is finished.
    int ActiveColorRow() const { return colorRow; }
    int ActiveShapeRow() const { return BoardRowNumber(GuessSide::Shape, shapeRow); }

    // How many draws the last shuffle needed; a wrong generator shows here first.
    int LastShuffleDraws() const { return m_nShuffleDraws; }

private:
    // One side of the code: the colour or the shape fields of the model.
    struct Side {
        std::int32_t& row;
        std::int32_t& done;
        const std::array<std::int32_t, kCodeLength>& hidden;
        std::array<std::int32_t, kCodeLength>& guess;
        std::vector<AnsweredGuess>& answers;
        const std::int32_t& otherDone;
    };

    Side ColorSide();
    Side ShapeSide();
    GuessResult EvaluateGuess(Side side, const std::array<int, kCodeLength>& values);
    void FinishSide(Side side, GuessResult& result);
    void Shuffle(std::uint32_t seed);
    void UpdateTotals();

    int m_nShuffleDraws = 0;
};
