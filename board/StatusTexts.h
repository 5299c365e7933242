// Every message the board shows in its status bar, in English; StatusText gives the one the
// player reads.
#pragma once

#include <QCoreApplication>
#include <QString>

inline QString StatusText(const char* text) {
    return QCoreApplication::translate("CBoardDlg", text);
}

inline constexpr const char* kConstructGuessText = QT_TRANSLATE_NOOP(
    "CBoardDlg", "Drag icons from the Color or Shape boxes to construct a guess.");
inline constexpr const char* kColorsFinishedText = QT_TRANSLATE_NOOP(
    "CBoardDlg", "You've finished guessing colors. Guess the shapes to complete the pattern.");
inline constexpr const char* kShapesFinishedText = QT_TRANSLATE_NOOP(
    "CBoardDlg", "You've finished guessing shapes. Guess the colors to complete the pattern.");
inline constexpr const char* kPatternCompleteText = QT_TRANSLATE_NOOP(
    "CBoardDlg", "The Pattern is complete. Select 'Next Player' to continue to the next turn.");
inline constexpr const char* kGameCompleteText = QT_TRANSLATE_NOOP(
    "CBoardDlg", "The Game is complete. Select 'New Game' from the Menu to start a new game.");
// While the computer plays player 2's code, before its first step.
inline constexpr const char* kComputerTurnText =
    QT_TRANSLATE_NOOP("CBoardDlg", "The computer is playing its turn.");

inline constexpr const char* kDropColorText = QT_TRANSLATE_NOOP(
    "CBoardDlg", "Drop icon into this position to set one of the colors in your guess.");
inline constexpr const char* kDropShapeText = QT_TRANSLATE_NOOP(
    "CBoardDlg", "Drop icon into this position to set one of the shapes in your guess.");
inline constexpr const char* kCompleteGuessText = QT_TRANSLATE_NOOP(
    "CBoardDlg", "Drag icons from the Color or Shape boxes to complete your guess.");
inline constexpr const char* kAdditionalIconsText = QT_TRANSLATE_NOOP(
    "CBoardDlg", "Drag additional icons from the Color or Shape boxes to complete your guess.");
inline constexpr const char* kEnterColorGuessText =
    QT_TRANSLATE_NOOP("CBoardDlg", "Select the Color Guess icon to enter this guess.");
inline constexpr const char* kEnterShapeGuessText =
    QT_TRANSLATE_NOOP("CBoardDlg", "Select the Shape Guess icon to enter this guess.");

// The solver's help: the hint, and what Show Possibilities adds to the texts above.
//: %1 the hinted icons, as "red, green, red"
inline constexpr const char* kHintText = QT_TRANSLATE_NOOP("CBoardDlg", "Hint: %1.");
// A count of codes is never 0 in a game: the code itself is always possible.
inline constexpr const char* kColorCodesLeft =
    QT_TRANSLATE_NOOP("CBoardDlg", "%1 color codes are still possible.");
inline constexpr const char* kOneColorCodeLeft =
    QT_TRANSLATE_NOOP("CBoardDlg", "1 color code is still possible.");
inline constexpr const char* kShapeCodesLeft =
    QT_TRANSLATE_NOOP("CBoardDlg", "%1 shape codes are still possible.");
inline constexpr const char* kOneShapeCodeLeft =
    QT_TRANSLATE_NOOP("CBoardDlg", "1 shape code is still possible.");
inline constexpr const char* kRuledOutByRow =
    QT_TRANSLATE_NOOP("CBoardDlg", "This guess could not have been the code: row %1 ruled it out.");
inline constexpr const char* kRuledOutByChart = QT_TRANSLATE_NOOP(
    "CBoardDlg", "This guess could not have been the code: the chart ruled it out.");
inline constexpr const char* kRuledOutByShapes = QT_TRANSLATE_NOOP(
    "CBoardDlg", "This guess could not have been the code: the shape answers ruled it out.");
inline constexpr const char* kRuledOutByColors = QT_TRANSLATE_NOOP(
    "CBoardDlg", "This guess could not have been the code: the color answers ruled it out.");
//: %1 the player's score for the code just finished, %2 the solver's for the same code
inline constexpr const char* kScoredAgainstSolver =
    QT_TRANSLATE_NOOP("CBoardDlg", "You scored %1 on this code; the solver would have scored %2.");
inline constexpr const char* kScoredAsSolver =
    QT_TRANSLATE_NOOP("CBoardDlg", "You scored %1 on this code, as the solver would have.");
inline constexpr const char* kHintedGame = QT_TRANSLATE_NOOP(
    "CBoardDlg", "A hint was used in this game, so it does not enter the records.");

inline constexpr const char* kGaveUpColorsText = QT_TRANSLATE_NOOP("CBoardDlg", "Colors given up.");
inline constexpr const char* kGaveUpShapesText = QT_TRANSLATE_NOOP("CBoardDlg", "Shapes given up.");
