// CTileDropTarget: decides which drags a tile takes and puts a dropped item into it.
#pragma once

#include "platform/OleDragDrop.h"

#include <QByteArray>
#include <optional>

class CIconTile;

// The item number that dropped text stands for: exactly one digit 0-9, blanks around it
// allowed. Anything else, or no text at all, means nothing on the board.
std::optional<int> ItemFromDropText(const std::optional<QByteArray>& text);

class CTileDropTarget : public COleDropTarget {
public:
    DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, QPoint point) override;
    DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, QPoint point) override;
    bool OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, QPoint point) override;
    void OnDragLeave(CWnd* window) override;

private:
    // The item the tile takes from this drag, if it takes it at all.
    static std::optional<int> AcceptedItem(const CIconTile& tile, const COleDataObject& data);
};
