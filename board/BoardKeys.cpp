// The board's keys: the Tab order of a turn, the palette's shortcuts, the arrows' neighbours
// and where the focus goes after a guess.
#include "board/BoardDlg.h"

#include "board/BoardGrid.h"
#include "board/PlayTexts.h"

#include <QShortcut>
#include <algorithm>
#include <vector>

// Tab goes round as a turn is played: the colours, the colour row, its guess button, the
// shapes, the shape row, its guess button, Next Player, the chart, then the scores. Only the
// current rows' slots are tab stops (SetRowTabStops); the arrows reach the others.
void CBoardDlg::OfferKeys() {
    // Qt chains only controls that take the focus now; the new game sets the slots' stops.
    for (GuessSide side : {GuessSide::Color, GuessSide::Shape}) {
        for (CIconTile& slot : Side(side).tiles) {
            slot.SetTabStop(true);
        }
    }
    std::vector<CWnd*> order;
    const auto add = [&order](CWnd& control) { order.push_back(&control); };
    for (GuessSide side : {GuessSide::Color, GuessSide::Shape}) {
        const int first = side == GuessSide::Color ? 0 : kColors;
        for (int item = first; item < first + (side == GuessSide::Color ? kColors : kShapes);
             ++item) {
            add(m_paletteTiles[item]);
        }
        for (int row = kRows; row >= 1; --row) {
            for (int column = 0; column < kSlotsPerRow; ++column) {
                add(Side(side).tiles[SlotIndex(row, column)]);
            }
        }
        add(Side(side).button);
    }
    add(m_nextPlayerButton);
    add(m_chartBox);
    for (CEdit& box : m_scoreBoxes) {
        add(box);
    }
    CWnd::SetTabOrder(order);
    // A click leaves the focus where the keys had it.
    for (CWnd* button :
         {static_cast<CWnd*>(&m_colorGuessButton), static_cast<CWnd*>(&m_shapeGuessButton),
          static_cast<CWnd*>(&m_nextPlayerButton)}) {
        button->SetTabStop(true);
    }
    for (int item = 0; item < kItems; ++item) {
        for (const QString& key : {QString::fromLatin1(kItemKeys[item].digit), ItemInitial(item)}) {
            auto* shortcut = new QShortcut(QKeySequence(key), this);
            connect(shortcut, &QShortcut::activated, this,
                    [this, item] { m_paletteTiles[item].PutIntoGuess(); });
        }
    }
}

void CBoardDlg::SetRowTabStops(GuessSide side, int row) {
    const int boardRow = BoardRowNumber(side, row);
    for (CIconTile& slot : Side(side).tiles) {
        slot.SetTabStop(row >= 1 && row <= kRows && slot.GetRow() == boardRow);
    }
}

CIconTile* CBoardDlg::FirstEmptySlot(GuessSide side) {
    const int row = SideRow(side);
    if (row < 1 || row > kRows) {
        return nullptr;
    }
    for (int column = 0; column < kSlotsPerRow; ++column) {
        CIconTile& slot = Side(side).tiles[SlotIndex(row, column)];
        if (slot.GetItem() == kNoItem) {
            return &slot;
        }
    }
    return nullptr;
}

CIconTile* CBoardDlg::TileBeside(const CIconTile& tile, int columns, int rows) {
    for (int item = 0; item < kItems; ++item) {
        if (&m_paletteTiles[item] != &tile) {
            continue;
        }
        const int next = item + columns;
        const bool samePalette =
            next >= 0 && next < kItems && IsColorItem(next) == IsColorItem(item);
        return rows == 0 && samePalette ? &m_paletteTiles[next] : nullptr;
    }
    for (GuessSide side : {GuessSide::Color, GuessSide::Shape}) {
        std::array<CIconTile, 24>& tiles = Side(side).tiles;
        for (int k = 0; k < kRows * kSlotsPerRow; ++k) {
            if (&tiles[k] != &tile) {
                continue;
            }
            const int row = k / kSlotsPerRow + 1 + rows;
            const int column = k % kSlotsPerRow + columns;
            if (row < 1 || row > kRows || column < 0 || column >= kSlotsPerRow) {
                return nullptr;
            }
            return &tiles[SlotIndex(row, column)];
        }
    }
    return nullptr;
}

void CBoardDlg::FocusAfterGuess(GuessSide side, const GuessResult& result) {
    const GuessSide other = side == GuessSide::Color ? GuessSide::Shape : GuessSide::Color;
    const auto firstOf = [this](GuessSide s) -> CWnd& {
        return m_paletteTiles[s == GuessSide::Color ? ColorItem(kRed) : ShapeItem(kOctagon)];
    };
    CWnd* next = nullptr;
    if (!result.sideFinished) {
        next = &firstOf(side);
    } else if (!result.turnComplete) {
        next = &firstOf(other);
    } else if (!result.gameOver) {
        next = &m_nextPlayerButton;
    }
    if (next != nullptr) {
        MoveFocus(*next);
    }
}

bool CBoardDlg::HoldsFocus(GuessSide side) {
    const CWnd* focus = GetFocusControl();
    const auto holds = [focus](CWnd& tile) { return focus != nullptr && &tile == focus; };
    for (int item = 0; item < kItems; ++item) {
        if (IsColorItem(item) == (side == GuessSide::Color) && holds(m_paletteTiles[item])) {
            return true;
        }
    }
    return std::any_of(Side(side).tiles.begin(), Side(side).tiles.end(), holds);
}

// The ring shows only once the keys have moved the focus; a move made for a mouse player keeps
// it hidden.
void CBoardDlg::MoveFocus(CWnd& to) {
    if (testAttribute(Qt::WA_KeyboardFocusChange)) {
        to.SetFocus();
    } else {
        to.TakeFocus();
    }
}
