// CTutorialBoard: what the tutorial needs of the board it plays on. The scene is written
// straight onto the board; nothing is evaluated and no slot is given an item.
#pragma once

#include "rules/GameModel.h"
#include "rules/Vocabulary.h"

#include <QPoint>
#include <QString>
#include <array>

class CTutorialBoard {
public:
    // The steps of New Game: a fresh game on an empty board.
    virtual void StartNewGame() = 0;
    // Row 1-8, column 0-2; the slot keeps the item it holds.
    virtual void ShowSlotIcon(GuessSide side, int row, int column, int iconId) = 0;
    virtual void PlaceChips(GuessSide side, int row, const std::array<ChipKind, 3>& chips) = 0;
    virtual void MarkUnavailable(int combination, ChartMark mark) = 0;
    // One of the board's buttons by control id: Color Guess, Shape Guess, Next Player.
    virtual void EnableButton(int controlId, bool enable) = 0;
    // Sets the score of turn 0-7 and shows every score box again.
    virtual void ShowTurnScore(int turn, int score) = 0;
    virtual void ShowTurnIndicator(int turnPlusOne) = 0;
    virtual void SetStatusText(const QString& text) = 0;
    // Where on the screen a point stands that is given in pixels of the font the board was
    // laid out with, from the top-left corner of the board's frame.
    virtual QPoint ScreenPointFromLayout(QPoint layoutPixels) const = 0;

protected:
    ~CTutorialBoard() = default;
};
