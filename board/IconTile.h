// CIconTile: a palette icon or a guess slot, which can be dragged from and dropped onto.
#pragma once

#include "board/TileDropTarget.h"
#include "platform/Controls.h"
#include "platform/OleDragDrop.h"
#include "rules/Vocabulary.h"

class CTileHost;
class QMimeData;

class CIconTile : public CStatic {
public:
    // Registers the tile as a drop target, then takes its board row, its item and its board.
    void Initialize(int row, int item, CTileHost* board);
    // Forgets the item; the picture stays until the board sets another.
    void ClearItem() { m_nItem = kNoItem; }

    void OnLButtonDown(Qt::KeyboardModifiers flags, QPoint point) override;
    void OnRButtonDown(Qt::KeyboardModifiers flags, QPoint point) override;
    // Enter and Space put the item in, Delete and Backspace take it out, arrows move on.
    bool OnKeyDown(int key, Qt::KeyboardModifiers flags) override;
    std::vector<AccessibleAction> GetAccessibleActions() const override;
    void DoAccessibleAction(const QString& name) override;

    // The keys' and screen readers' drag: the tile's item goes into the first empty slot of
    // the current row of its board, as a drop there puts it. Nothing happens without an
    // item or an empty slot, or while the board takes no player's input.
    void PutIntoGuess();
    // A drop of `item` onto this slot: its icon and item, then the board's guess buttons.
    void TakeItem(int item);
    // The slot holds `item` and shows its icon; nothing is told, no button changes.
    void ShowItem(int item);
    // Right-click, Delete and a screen reader's Empty: a filled slot of the current row is
    // emptied. False, and nothing changes, for any other tile.
    bool RemoveItem();
    bool CanRemoveItem() const;

    // What a drag from the tile carries, its item as text; ownership passes to the caller.
    QMimeData* CreateDragData();
    bool IsOnColorBoard() const { return SideOfBoardRow(m_nRow) == GuessSide::Color; }
    // Whether the tile is a slot of the row of its board that takes drops and removals now.
    bool IsInAcceptingRow() const;
    int GetItem() const { return m_nItem; }
    int GetRow() const { return m_nRow; }
    // What the tile offers a drag now: nothing once its drag is over.
    const COleDataSource& DataSource() const { return m_dataSource; }

private:
    // The tile's drop target tells the board what a drag over the tile would do.
    friend class CTileDropTarget;

    // Offers the tile's item as text in m_dataSource, the way a drag from it carries it.
    void CachePayload();

    COleDataSource m_dataSource;
    int m_nRow = kPaletteRow;
    int m_nItem = kNoItem;
    CTileHost* m_pBoard = nullptr;
    CTileDropTarget m_dropTarget;
};
