// The board's words for keyboard and screen-reader players: tooltips, the actions a screen
// reader offers on the tiles, the keys of the palette and the sentence a row's chips read as.
#pragma once

#include "rules/Vocabulary.h"

#include <QCoreApplication>
#include <QString>
#include <array>

// The text the player reads, in the environment's language.
inline QString BoardText(const char* text) {
    return QCoreApplication::translate("CBoardDlg", text);
}

// The keys that put each item into the current row, by item number: a digit in palette order
// and a letter of the item's name in the player's language (ItemInitial).
struct ItemKeys {
    const char* digit;
    const char* initial;
};
// Each language gives its own letters; within a language the ten differ from one another.
inline constexpr std::array<ItemKeys, kItems> kItemKeys{{
    //: The key that puts red into the colour row: a letter of the colour's name, unlike the
    //: other nine keys (green, blue, yellow, purple, octagon, heart, club, spade, diamond).
    {"1", QT_TRANSLATE_NOOP("ItemKeys", "R")},
    //: The key that puts green into the colour row.
    {"2", QT_TRANSLATE_NOOP("ItemKeys", "G")},
    //: The key that puts blue into the colour row.
    {"3", QT_TRANSLATE_NOOP("ItemKeys", "B")},
    //: The key that puts yellow into the colour row.
    {"4", QT_TRANSLATE_NOOP("ItemKeys", "Y")},
    //: The key that puts purple into the colour row.
    {"5", QT_TRANSLATE_NOOP("ItemKeys", "P")},
    //: The key that puts the octagon into the shape row.
    {"6", QT_TRANSLATE_NOOP("ItemKeys", "O")},
    //: The key that puts the heart into the shape row.
    {"7", QT_TRANSLATE_NOOP("ItemKeys", "H")},
    //: The key that puts the club into the shape row.
    {"8", QT_TRANSLATE_NOOP("ItemKeys", "C")},
    //: The key that puts the spade into the shape row.
    {"9", QT_TRANSLATE_NOOP("ItemKeys", "S")},
    //: The key that puts the diamond into the shape row.
    {"0", QT_TRANSLATE_NOOP("ItemKeys", "D")},
}};

// The letter key of an item in the player's language.
inline QString ItemInitial(int item) {
    return QCoreApplication::translate("ItemKeys", kItemKeys[item].initial);
}

// %1 the item's name, %2 and %3 its keys.
inline constexpr const char* kPaletteTip = QT_TRANSLATE_NOOP(
    "CBoardDlg",
    "%1 (keys %2 and %3). Enter or Space puts it into the first empty slot of the current row; "
    "or drag it there.");
inline constexpr const char* kColorSlotTip = QT_TRANSLATE_NOOP(
    "CBoardDlg",
    "Color slot. In the current row, drop a color here; right-click, Delete or Backspace "
    "empties it. A filled slot: Enter or Space copies its color into the current row, as "
    "dragging it there does. Arrow keys move between slots.");
inline constexpr const char* kShapeSlotTip = QT_TRANSLATE_NOOP(
    "CBoardDlg",
    "Shape slot. In the current row, drop a shape here; right-click, Delete or Backspace "
    "empties it. A filled slot: Enter or Space copies its shape into the current row, as "
    "dragging it there does. Arrow keys move between slots.");
inline constexpr const char* kColorGuessTip = QT_TRANSLATE_NOOP(
    "CBoardDlg", "Enters the guess of the current color row once it is full (Enter or Space).");
inline constexpr const char* kShapeGuessTip = QT_TRANSLATE_NOOP(
    "CBoardDlg", "Enters the guess of the current shape row once it is full (Enter or Space).");
inline constexpr const char* kNextPlayerTip = QT_TRANSLATE_NOOP(
    "CBoardDlg",
    "Clears the boards for the next player's turn once the pattern is complete (Enter or "
    "Space).");

// Screen-reader actions of the tiles.
inline constexpr const char* kPutActionName = QT_TRANSLATE_NOOP("CBoardDlg", "Put into the guess");
inline constexpr const char* kPutActionText =
    QT_TRANSLATE_NOOP("CBoardDlg", "Puts this icon into the first empty slot of the current row.");
// The name tools call the action by; its shown name is kEmptyActionName.
inline constexpr const char* kEmptyAction = "Empty";
inline constexpr const char* kEmptyActionName = QT_TRANSLATE_NOOP("CBoardDlg", "Empty the slot");
inline constexpr const char* kEmptyActionText =
    QT_TRANSLATE_NOOP("CBoardDlg", "Takes the icon out of this slot of the current row.");
// Key names as key sequences write them, the same in every language.
inline constexpr const char* kPutKeys = "Enter";
inline constexpr const char* kEmptyKeys = "Delete";

// A row's chips read as one sentence: "1 black, 1 white", or "no chips".
inline constexpr const char* kBlackChips = QT_TRANSLATE_NOOP("CBoardDlg", "%1 black");
inline constexpr const char* kWhiteChips = QT_TRANSLATE_NOOP("CBoardDlg", "%1 white");
inline constexpr const char* kNoChips = QT_TRANSLATE_NOOP("CBoardDlg", "no chips");
// After a guess: %1 the board ("Color" or "Shape"), %2 the row, %3 its chips.
inline constexpr const char* kGuessAnswered = QT_TRANSLATE_NOOP("CBoardDlg", "%1 row %2: %3.");
inline constexpr const char* kColorBoardWord = QT_TRANSLATE_NOOP("CBoardDlg", "Color");
inline constexpr const char* kShapeBoardWord = QT_TRANSLATE_NOOP("CBoardDlg", "Shape");

// What a screen reader hears of a move, before the status text. %1 an item ("red"), %2 a slot
// (kSlotPlace).
inline constexpr const char* kPlacedNews = QT_TRANSLATE_NOOP("CBoardDlg", "%1 into %2.");
inline constexpr const char* kEmptiedNews = QT_TRANSLATE_NOOP("CBoardDlg", "%1 emptied.");
inline constexpr const char* kColorRowFull =
    QT_TRANSLATE_NOOP("CBoardDlg", "The color row is full.");
inline constexpr const char* kShapeRowFull =
    QT_TRANSLATE_NOOP("CBoardDlg", "The shape row is full.");
inline constexpr const char* kColorSideOver =
    QT_TRANSLATE_NOOP("CBoardDlg", "The color side is finished.");
inline constexpr const char* kShapeSideOver =
    QT_TRANSLATE_NOOP("CBoardDlg", "The shape side is finished.");
// %1 a player's name, %2 the score of the code just broken, %3 the player's total.
inline constexpr const char* kScoredNews =
    QT_TRANSLATE_NOOP("CBoardDlg", "%1 scored %2; total %3.");
inline constexpr const char* kNewGameNews = QT_TRANSLATE_NOOP("CBoardDlg", "New game.");
inline constexpr const char* kTutorialOverNews =
    QT_TRANSLATE_NOOP("CBoardDlg", "The tutorial is over.");

// What a guessed row holds: "color row 2: red, red, purple; 2 black" (%1 the row, %2 its
// slots, %3 its chips).
inline constexpr const char* kColorRowName = QT_TRANSLATE_NOOP("CBoardDlg", "color row %1");
inline constexpr const char* kShapeRowName = QT_TRANSLATE_NOOP("CBoardDlg", "shape row %1");
inline constexpr const char* kGuessedRowLine = QT_TRANSLATE_NOOP("CBoardDlg", "%1: %2; %3");
// %1 the row's line (kGuessedRowLine), %2 the slot's place in the row, 1-3.
inline constexpr const char* kGuessedSlot = QT_TRANSLATE_NOOP("CBoardDlg", "%1; slot %2");
// %1 "Colors palette" or "Shapes palette", %2 and %3 the keys that put the item in.
inline constexpr const char* kPalettePlace = QT_TRANSLATE_NOOP("CBoardDlg", "%1, keys %2 and %3");

// A turn as its indicator and its score box say it.
inline constexpr const char* kTurnDone = QT_TRANSLATE_NOOP("CBoardDlg", "done");
inline constexpr const char* kTurnCurrent = QT_TRANSLATE_NOOP("CBoardDlg", "current turn");
inline constexpr const char* kTurnWaiting = QT_TRANSLATE_NOOP("CBoardDlg", "waiting");

// The chart: a combination a played code held, one a finished side shows the code cannot
// hold (%1 the combination, "red heart"), and what is left (%1 "red heart, green club").
inline constexpr const char* kChartCellPlace = QT_TRANSLATE_NOOP("CBoardDlg", "chart");
inline constexpr const char* kDealtCell = QT_TRANSLATE_NOOP("CBoardDlg", "%1, dealt");
inline constexpr const char* kRuledOutCell = QT_TRANSLATE_NOOP("CBoardDlg", "%1, ruled out");
inline constexpr const char* kChartSummary = QT_TRANSLATE_NOOP("CBoardDlg", "Still possible: %1");
