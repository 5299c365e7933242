// Dealing, guess evaluation and scoring of a game of Quillion.
#include "rules/GameModel.h"

#include <algorithm>
#include <ctime>

namespace {

constexpr int kFinishedOffset = 10; // a finished side's counter is 10 + its guesses
constexpr int kUnsolvedRow = 10;    // counts as ten guesses once the offset is added
constexpr double kDrawToPosition = 0.000762939453125; // 25 / 32768

// The deck must come out the same for a given seed on every machine, so the generator is ours
// rather than the standard library's.
class CRandom {
public:
    explicit CRandom(std::uint32_t seed) : m_nState(seed) {}

    int Draw() {
        m_nState = m_nState * 214013u + 2531011u;
        return static_cast<int>((m_nState >> 16) & 0x7FFFu);
    }

private:
    std::uint32_t m_nState;
};

} // namespace

// Every code position and every guess position earns at most one chip, so a repeated colour
// scores no more often than it occurs on both sides.
Chips ScoreGuess(const SideCode& hidden, const SideCode& guess) {
    constexpr int n = CGameModel::kCodeLength;
    std::array<bool, n> codeUsed{};
    std::array<bool, n> guessUsed{};
    Chips chips;
    int next = 0;
    for (int i = 0; i < n; ++i) {
        if (guess[i] == hidden[i]) {
            codeUsed[i] = guessUsed[i] = true;
            ++chips.blacks;
            chips.kinds[next++] = ChipKind::Black;
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n && !codeUsed[i]; ++j) {
            if (hidden[i] == guess[j] && !guessUsed[j]) {
                codeUsed[i] = guessUsed[j] = true;
                ++chips.whites;
                chips.kinds[next++] = ChipKind::White;
            }
        }
    }
    return chips;
}

std::vector<std::int32_t> AbsentValues(const SideCode& hidden) {
    std::vector<std::int32_t> absent;
    static_assert(kColors == kShapes, "one count serves both sides of the code");
    for (int value = 0; value < kColors; ++value) {
        if (std::find(hidden.begin(), hidden.end(), value) == hidden.end()) {
            absent.push_back(value);
        }
    }
    return absent;
}

CGameModel::CGameModel() {
    NewGame();
}

void CGameModel::NewGame() {
    NewGame(static_cast<std::uint32_t>(std::time(nullptr)));
}

void CGameModel::NewGame(std::uint32_t seed) {
    colorRow = shapeRow = 1;
    patternIndex = 0;
    Shuffle(seed);
    turnScores.fill(0);
    UpdateTotals();
    StartTurn();
}

// Each combination in turn is dropped on a random free position; a taken position costs
// another draw, which is why the number of draws depends on the seed.
void CGameModel::Shuffle(std::uint32_t seed) {
    deck.fill(kFreePosition);
    CRandom random(seed);
    m_nShuffleDraws = 0;
    for (int combination = 0; combination < kDeckSize; ++combination) {
        for (;;) {
            ++m_nShuffleDraws;
            const auto position = static_cast<int>(random.Draw() * kDrawToPosition);
            if (deck[position] == kFreePosition) {
                deck[position] = combination;
                break;
            }
        }
    }
}

void CGameModel::StartTurn() {
    // After the eighth code the deck holds no further code to deal.
    if (IsGameOver()) {
        return;
    }
    colorRow = shapeRow = 1;
    colorDone = shapeDone = 0;
    colorAnswers.clear();
    shapeAnswers.clear();
    for (int i = 0; i < kCodeLength; ++i) {
        const int combination = deck[patternIndex + i];
        hiddenShapes[i] = ShapeOf(combination);
        hiddenColors[i] = ColorOf(combination);
    }
}

CGameModel::Side CGameModel::ColorSide() {
    return {colorRow, colorDone, hiddenColors, guessColors, colorAnswers, shapeDone};
}

CGameModel::Side CGameModel::ShapeSide() {
    return {shapeRow, shapeDone, hiddenShapes, guessShapes, shapeAnswers, colorDone};
}

GuessResult CGameModel::EvaluateColorGuess(std::array<int, kCodeLength> items) {
    return EvaluateGuess(ColorSide(), items);
}

GuessResult CGameModel::EvaluateShapeGuess(std::array<int, kCodeLength> items) {
    for (int& item : items) {
        item = ShapeOfItem(item);
    }
    return EvaluateGuess(ShapeSide(), items);
}

GuessResult CGameModel::GiveUp(GuessSide which) {
    const Side side = which == GuessSide::Color ? ColorSide() : ShapeSide();
    GuessResult result;
    if (side.row > kRows) {
        return result;
    }
    result.accepted = true;
    result.row = side.row;
    side.row = kUnsolvedRow;
    FinishSide(side, result);
    return result;
}

GuessResult CGameModel::EvaluateGuess(Side side, const std::array<int, kCodeLength>& values) {
    GuessResult result;
    if (side.row > kRows) {
        return result;
    }
    result.accepted = true;
    result.row = side.row;
    std::copy(values.begin(), values.end(), side.guess.begin());
    const Chips chips = ScoreGuess(side.hidden, side.guess);
    result.chips = chips.kinds;
    result.blacks = chips.blacks;
    result.whites = chips.whites;
    side.answers.push_back({side.guess, chips.blacks, chips.whites});
    if (chips.blacks < kCodeLength && side.row != kRows) {
        ++side.row;
        return result;
    }
    if (chips.blacks < kCodeLength) {
        side.row = kUnsolvedRow;
    }
    FinishSide(side, result);
    return result;
}

void CGameModel::FinishSide(Side side, GuessResult& result) {
    side.row += kFinishedOffset;
    side.done = 1;
    result.sideFinished = true;
    if (side.otherDone == 0) {
        result.excluded = AbsentValues(side.hidden);
        return;
    }
    CompleteTurn();
    result.turnComplete = true;
    result.gameOver = IsGameOver();
}

void CGameModel::CompleteTurn() {
    // A ninth score has no place to go.
    if (IsGameOver()) {
        return;
    }
    patternIndex += kCodeLength;
    turnScores[patternIndex / kCodeLength - 1] = colorRow + shapeRow - 2 * kFinishedOffset;
    UpdateTotals();
}

void CGameModel::SetTurnScore(int turn, int score) {
    if (turn < 0 || turn >= kTurns) {
        return;
    }
    turnScores[turn] = score;
    UpdateTotals();
}

void CGameModel::UpdateTotals() {
    player1Total = player2Total = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
        (turn % 2 == 0 ? player1Total : player2Total) += turnScores[turn];
    }
    combinedTotal = player1Total + player2Total;
}
