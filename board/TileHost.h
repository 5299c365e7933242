// CTileHost: what an icon tile needs of the board it lies on, so that the tiles know no more
// of the board than this.
#pragma once

#include "rules/Vocabulary.h"

#include <QString>

class CIconTile;

class CTileHost {
public:
    // The board row number whose slots take drops and removals now on that side; past the
    // side's rows once it is finished.
    virtual int AcceptingRow(GuessSide side) const = 0;
    // Run after every drop and every removal.
    virtual void UpdateGuessButtons() = 0;
    virtual void SetStatusText(const QString& text) = 0;
    // A sentence of news for screen readers, told with the rest of the move.
    virtual void Tell(const QString& news) = 0;
    // Where a slot stands, as a screen reader says it: "color row 2, slot 1".
    virtual QString PlaceOf(const CIconTile& slot) const = 0;
    // The first slot of the side's accepting row that holds no item; null when the row is full
    // or the side is finished.
    virtual CIconTile* FirstEmptySlot(GuessSide side) = 0;
    // The tile `columns` to the right and `rows` up from `tile` within its palette or its
    // board; null past their edge.
    virtual CIconTile* TileBeside(const CIconTile& tile, int columns, int rows) = 0;
    // False while the computer plays its turn: a player's keys and actions put nothing in.
    virtual bool TakesPlayerInput() const = 0;

protected:
    ~CTileHost() = default;
};
