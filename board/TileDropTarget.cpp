// Drops onto the icon tiles: only the active row of the matching board takes an item.
#include "board/TileDropTarget.h"

#include "board/IconTile.h"
#include "board/StatusTexts.h"
#include "board/TileHost.h"
#include "resources/ResourceIds.h"

std::optional<int> ItemFromDropText(const std::optional<QByteArray>& text) {
    if (!text) {
        return std::nullopt;
    }
    const QByteArray digits = text->trimmed();
    if (digits.size() != 1 || digits[0] < '0' || digits[0] > '9') {
        return std::nullopt;
    }
    return digits[0] - '0';
}

std::optional<int> CTileDropTarget::AcceptedItem(const CIconTile& tile,
                                                 const COleDataObject& data) {
    const std::optional<int> item = ItemFromDropText(data.GetText());
    if (!item || !tile.IsInAcceptingRow()) {
        return std::nullopt;
    }
    const bool matches = tile.IsOnColorBoard() ? IsColorItem(*item) : IsShapeItem(*item);
    return matches ? item : std::nullopt;
}

DROPEFFECT CTileDropTarget::OnDragEnter(CWnd* window, COleDataObject* data, QPoint) {
    const auto& tile = static_cast<const CIconTile&>(*window);
    const std::optional<int> item = AcceptedItem(tile, *data);
    if (!item) {
        return DROPEFFECT_NONE;
    }
    tile.m_pBoard->SetStatusText(StatusText(IsColorItem(*item) ? kDropColorText : kDropShapeText));
    return DROPEFFECT_COPY;
}

DROPEFFECT CTileDropTarget::OnDragOver(CWnd* window, COleDataObject* data, QPoint) {
    const auto& tile = static_cast<const CIconTile&>(*window);
    return AcceptedItem(tile, *data) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

bool CTileDropTarget::OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT, QPoint) {
    auto& tile = static_cast<CIconTile&>(*window);
    const std::optional<int> item = AcceptedItem(tile, *data);
    if (!item) {
        return false;
    }
    tile.TakeItem(*item);
    return true;
}

void CTileDropTarget::OnDragLeave(CWnd* window) {
    static_cast<CIconTile&>(*window).m_pBoard->SetStatusText(StatusText(kCompleteGuessText));
    COleDropTarget::OnDragLeave(window);
}
