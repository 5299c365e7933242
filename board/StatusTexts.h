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
