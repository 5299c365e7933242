// The icon tiles: every palette icon and every guess slot is a drag source and a drop target.
#include "board/IconTile.h"

#include "board/PlayTexts.h"
#include "board/StatusTexts.h"
#include "board/TileHost.h"
#include "resources/ResourceIds.h"

#include <QAccessibleActionInterface>
#include <QWidget>

void CIconTile::Initialize(int row, int item, CTileHost* board) {
    m_dropTarget.Register(this);
    m_nRow = row;
    m_nItem = item;
    m_pBoard = board;
}

QMimeData* CIconTile::CreateDragData() {
    CachePayload();
    QMimeData* data = m_dataSource.CreateMimeData();
    m_dataSource.Empty();
    return data;
}

void CIconTile::CachePayload() {
    m_dataSource.CacheText(QByteArray::number(m_nItem));
}

// A drag copies the item and never changes this tile; an empty slot has nothing to give. It
// starts once the pointer leaves the tile, so a click is no drag.
void CIconTile::OnLButtonDown(Qt::KeyboardModifiers, QPoint) {
    CachePayload();
    if (m_nItem != kNoItem) {
        m_dataSource.DoDragDrop(*this, DROPEFFECT_COPY | DROPEFFECT_MOVE, kSlotIcons[m_nItem]);
    }
    m_dataSource.Empty();
}

void CIconTile::OnRButtonDown(Qt::KeyboardModifiers, QPoint) {
    RemoveItem();
}

bool CIconTile::CanRemoveItem() const {
    return m_nRow != kPaletteRow && m_nItem != kNoItem && IsInAcceptingRow();
}

bool CIconTile::RemoveItem() {
    if (!CanRemoveItem()) {
        return false;
    }
    m_nItem = kNoItem;
    SetIcon(IDI_EMBLEM);
    UpdateWindow();
    m_pBoard->Tell(BoardText(kEmptiedNews).arg(m_pBoard->PlaceOf(*this)));
    m_pBoard->UpdateGuessButtons();
    m_pBoard->SetStatusText(StatusText(kCompleteGuessText));
    return true;
}

void CIconTile::ShowItem(int item) {
    SetIcon(kSlotIcons[item]);
    m_nItem = item;
}

// The slot shows its new icon at once; the news, the status text and the guess buttons follow.
void CIconTile::TakeItem(int item) {
    ShowItem(item);
    UpdateWindow();
    m_pBoard->Tell(BoardText(kPlacedNews).arg(GetAccessibleName(), m_pBoard->PlaceOf(*this)));
    m_pBoard->UpdateGuessButtons();
}

void CIconTile::PutIntoGuess() {
    if (m_nItem == kNoItem || !m_pBoard->TakesPlayerInput()) {
        return;
    }
    const GuessSide side = IsColorItem(m_nItem) ? GuessSide::Color : GuessSide::Shape;
    if (CIconTile* slot = m_pBoard->FirstEmptySlot(side)) {
        slot->TakeItem(m_nItem);
        return;
    }
    // A key that does nothing says why, so that a listener does not wait for it.
    const bool open = m_pBoard->AcceptingRow(side) <= BoardRowNumber(side, kBoardRows);
    const bool color = side == GuessSide::Color;
    m_pBoard->Tell(BoardText(open ? (color ? kColorRowFull : kShapeRowFull)
                                  : (color ? kColorSideOver : kShapeSideOver)));
}

bool CIconTile::OnKeyDown(int key, Qt::KeyboardModifiers flags) {
    if ((flags & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    int columns = 0;
    int rows = 0;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        PutIntoGuess();
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        RemoveItem();
        return true;
    case Qt::Key_Left:
        columns = -1;
        break;
    case Qt::Key_Right:
        columns = 1;
        break;
    case Qt::Key_Up:
        rows = 1;
        break;
    case Qt::Key_Down:
        rows = -1;
        break;
    default:
        return false;
    }
    if (CIconTile* next = m_pBoard->TileBeside(*this, columns, rows)) {
        next->SetFocus();
    }
    return true;
}

std::vector<CWnd::AccessibleAction> CIconTile::GetAccessibleActions() const {
    std::vector<AccessibleAction> actions;
    if (m_nItem != kNoItem && m_pBoard->TakesPlayerInput()) {
        actions.push_back({QAccessibleActionInterface::pressAction(), BoardText(kPutActionName),
                           BoardText(kPutActionText), QString::fromUtf8(kPutKeys)});
    }
    if (CanRemoveItem()) {
        actions.push_back({QString::fromUtf8(kEmptyAction), BoardText(kEmptyActionName),
                           BoardText(kEmptyActionText), QString::fromUtf8(kEmptyKeys)});
    }
    return actions;
}

void CIconTile::DoAccessibleAction(const QString& name) {
    if (name == QAccessibleActionInterface::pressAction()) {
        PutIntoGuess();
    } else if (name == QLatin1String(kEmptyAction)) {
        RemoveItem();
    }
}

bool CIconTile::IsInAcceptingRow() const {
    return m_nRow == m_pBoard->AcceptingRow(SideOfBoardRow(m_nRow));
}
