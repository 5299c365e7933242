// CIconTile: a palette icon or a guess slot, which can be dragged from and dropped onto.
#pragma once

#include "board/TileDropTarget.h"
#include "platform/Controls.h"
#include "platform/OleDragDrop.h"
#include "rules/Vocabulary.h"

class CTileHost;

class CIconTile : public CStatic {
public:
    // Registers the tile as a drop target, then takes its board row, its item and its board.
    void Initialize(int row, int item, CTileHost* board);
    // Forgets the item; the picture stays until the board sets another.
    void ClearItem() { m_nItem = kNoItem; }

    void OnLButtonDown(Qt::KeyboardModifiers flags, QPoint point) override;
    void OnRButtonDown(Qt::KeyboardModifiers flags, QPoint point) override;

    // Offers the tile's item as text in m_dataSource, the way a drag from it carries it.
    void CachePayload();
    bool IsOnColorBoard() const { return SideOfBoardRow(m_nRow) == GuessSide::Color; }
    // Whether the tile is a slot of the row of its board that takes drops and removals now.
    bool IsInAcceptingRow() const;

    COleDataSource m_dataSource;
    int m_nRow = kPaletteRow;
    int m_nItem = kNoItem;
    CTileHost* m_pBoard = nullptr;
    CTileDropTarget m_dropTarget;
};
