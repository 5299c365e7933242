// The icon tiles: every palette icon and every guess slot is a drag source and a drop target.
#include "board/IconTile.h"

#include "board/StatusTexts.h"
#include "board/TileHost.h"
#include "resources/ResourceIds.h"

void CIconTile::Initialize(int row, int item, CTileHost* board) {
    m_dropTarget.Register(this);
    m_nRow = row;
    m_nItem = item;
    m_pBoard = board;
}

void CIconTile::CachePayload() {
    m_dataSource.CacheText(QByteArray::number(m_nItem));
}

// A drag copies the item and never changes this tile; an empty slot has nothing to give. It
// starts once the pointer leaves the tile, so a click is no drag.
void CIconTile::OnLButtonDown(Qt::KeyboardModifiers, QPoint) {
    CachePayload();
    if (m_nItem != kNoItem) {
        m_dataSource.DoDragDrop(GetSafeHwnd(), DROPEFFECT_COPY | DROPEFFECT_MOVE,
                                kSlotIcons[m_nItem], GetSafeHwnd()->rect());
    }
    m_dataSource.Empty();
}

void CIconTile::OnRButtonDown(Qt::KeyboardModifiers, QPoint) {
    if (m_nRow == kPaletteRow || m_nItem == kNoItem || !IsInAcceptingRow()) {
        return;
    }
    m_nItem = kNoItem;
    SetIcon(IDI_EMBLEM);
    m_pBoard->UpdateGuessButtons();
    m_pBoard->SetStatusText(StatusText(kCompleteGuessText));
}

bool CIconTile::IsInAcceptingRow() const {
    return m_nRow == m_pBoard->AcceptingRow(SideOfBoardRow(m_nRow));
}
