// Where the board keeps its controls: the guess rows' slots and chips by row and column, and
// the score boxes of the totals after the turns'.
#pragma once

#include "rules/GameModel.h"

inline constexpr int kSlotsPerRow = CGameModel::kCodeLength;
inline constexpr int kRows = CGameModel::kRows;
inline constexpr int kPlayer1Total = 8;
inline constexpr int kPlayer2Total = 9;

// The index of a slot or chip, row 1-8 and column 0-2, in the board's arrays of them.
inline int SlotIndex(int row, int column) {
    return (row - 1) * kSlotsPerRow + column;
}
