// Every message the board shows in its status bar.
#pragma once

inline constexpr const char* kConstructGuessText =
    "Drag icons from the Color or Shape boxes to construct a guess.";
inline constexpr const char* kColorsFinishedText =
    "You've finished guessing colors. Guess the shapes to complete the pattern.";
inline constexpr const char* kShapesFinishedText =
    "You've finished guessing shapes. Guess the colors to complete the pattern.";
inline constexpr const char* kPatternCompleteText =
    "The Pattern is complete. Select 'Next Player' to continue to the next turn.";
inline constexpr const char* kGameCompleteText =
    "The Game is complete. Select 'New Game' from the Menu to start a new game.";

inline constexpr const char* kDropColorText =
    "Drop icon into this position to set one of the colors in your guess.";
inline constexpr const char* kDropShapeText =
    "Drop icon into this position to set one of the shapes in your guess.";
inline constexpr const char* kCompleteGuessText =
    "Drag icons from the Color or Shape boxes to complete your guess.";
inline constexpr const char* kAdditionalIconsText =
    "Drag additional icons from the Color or Shape boxes to complete your guess.";
inline constexpr const char* kEnterColorGuessText =
    "Select the Color Guess icon to enter this guess.";
inline constexpr const char* kEnterShapeGuessText =
    "Select the Shape Guess icon to enter this guess.";
