// CTileHost: what an icon tile needs of the board it lies on, so that the tiles know no more
// of the board than this.
#pragma once

#include "rules/Vocabulary.h"

#include <QString>

class CTileHost {
public:
    // The board row number whose slots take drops and removals now on that side; past the
    // side's rows once it is finished.
    virtual int AcceptingRow(GuessSide side) const = 0;
    // Run after every drop and every removal.
    virtual void UpdateGuessButtons() = 0;
    virtual void SetStatusText(const QString& text) = 0;

protected:
    ~CTileHost() = default;
};
