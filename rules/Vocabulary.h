// The game's words as numbers: colours, shapes, the combinations they make, the item numbers
// that palette tiles and guess slots carry, and the number that stands for none.
#pragma once

// 999 marks an absent value everywhere: an empty slot, a palette tile's row, an empty
// high-score entry.
inline constexpr int kNone = 999;

// Colour index 0-4, in the order that numbers the colour palette and the chart's columns.
inline constexpr int kRed = 0;
inline constexpr int kGreen = 1;
inline constexpr int kBlue = 2;
inline constexpr int kYellow = 3;
inline constexpr int kPurple = 4;
inline constexpr int kColors = 5;

// Shape index 0-4, in the order that numbers the shape palette and the chart's rows.
inline constexpr int kOctagon = 0;
inline constexpr int kHeart = 1;
inline constexpr int kClub = 2;
inline constexpr int kSpade = 3;
inline constexpr int kDiamond = 4;
inline constexpr int kShapes = 5;

// Combination index 0-24: shapes down the chart, colours across.
inline constexpr int kCombinations = kColors * kShapes;

constexpr int Combination(int color, int shape) {
    return kColors * shape + color;
}
constexpr int ColorOf(int combination) {
    return combination % kColors;
}
constexpr int ShapeOf(int combination) {
    return combination / kColors;
}

// Item numbers: a colour is its own index (0-4), a shape its index after the colours (5-9).
inline constexpr int kNoItem = kNone;
inline constexpr int kItems = kColors + kShapes;

constexpr int ColorItem(int color) {
    return color;
}
constexpr int ShapeItem(int shape) {
    return kColors + shape;
}
constexpr bool IsColorItem(int item) {
    return item >= 0 && item < kColors;
}
constexpr bool IsShapeItem(int item) {
    return item >= kColors && item < kItems;
}
constexpr int ShapeOfItem(int item) {
    return item - kColors;
}

// The two guess boards: colours on the left, shapes on the right, eight rows each.
enum class GuessSide { Color, Shape };
// Why the chart no longer shows a combination: a code already played held it, or a side
// finished first shows that the code being played cannot.
enum class ChartMark { Dealt, RuledOut };
inline constexpr int kBoardRows = 8;

// Board row numbers: 1-8 for the colour board's rows (1 at the bottom), 9-16 for the shape
// board's; a palette tile lies on neither board.
inline constexpr int kPaletteRow = kNone;

constexpr int BoardRowNumber(GuessSide side, int row) {
    return side == GuessSide::Color ? row : kBoardRows + row;
}
// Palette tiles fall on the shape side here, where they match no row.
constexpr GuessSide SideOfBoardRow(int boardRow) {
    return boardRow <= kBoardRows ? GuessSide::Color : GuessSide::Shape;
}
