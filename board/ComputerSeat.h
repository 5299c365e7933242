// CComputerSeat: what the computer player needs of the board it plays on, so that it knows no
// more of the board than a player sees and does.
#pragma once

#include "rules/GameModel.h"
#include "rules/Vocabulary.h"

#include <array>
#include <functional>

class CComputerSeat {
public:
    // The game as the board shows it.
    virtual const CGameModel& GameOnBoard() const = 0;
    // The items in the slots of the side's current row, left to right; kNoItem where empty.
    virtual std::array<int, 3> CurrentRowItems(GuessSide side) = 0;
    // What a drop of the item does onto the first empty slot of its side's current row.
    virtual void PutItem(int item) = 0;
    // What a click on the side's guess button does.
    virtual void PressGuessButton(GuessSide side) = 0;
    // Both sides of the computer's code are finished: the board is the next player's again.
    virtual void ComputerTurnPlayed() = 0;
    // A step is put off while the player has a window or a menu open over the board.
    virtual bool PlayerIsBusyElsewhere() const = 0;
    // The window's own timers, which end with the window.
    virtual bool StartStepTimer(int periodMs, std::function<void()> onTick) = 0;
    virtual void StopStepTimer() = 0;

protected:
    ~CComputerSeat() = default;
};
