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
// and the initial of the item's name.
struct ItemKeys {
    const char* digit;
    const char* initial;
};
inline constexpr std::array<ItemKeys, kItems> kItemKeys{{
    {"1", "R"},
    {"2", "G"},
    {"3", "B"},
    {"4", "Y"},
    {"5", "P"},
    {"6", "O"},
    {"7", "H"},
    {"8", "C"},
    {"9", "S"},
    {"0", "D"},
}};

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
// After a guess: %1 the board ("Color" or "Shape"), %2 the row, %3 its chips, %4 the status.
inline constexpr const char* kGuessAnswered = QT_TRANSLATE_NOOP("CBoardDlg", "%1 row %2: %3. %4");
inline constexpr const char* kColorBoardWord = QT_TRANSLATE_NOOP("CBoardDlg", "Color");
inline constexpr const char* kShapeBoardWord = QT_TRANSLATE_NOOP("CBoardDlg", "Shape");
