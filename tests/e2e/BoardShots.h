// What the end-to-end tests know of the board: where its controls stand inside its window, from
// the same template code the game uses, and what a slot shows on the screen.
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace e2e {

struct BoardLayout {
    QSize size;                 // the board's window without a frame
    QHash<int, QRect> controls; // relative to the board window
    QPoint informationMenu;     // likewise: the centre of the Information menu's title
};

// Builds the board's window from its template (unshown) and reads where `ids` stand.
[[nodiscard]] bool ProbeBoard(const QList<int>& ids, BoardLayout* layout);

// The screen's pixels in `area`, in screen coordinates.
QImage GrabScreen(const QRect& area);

// Share of the picture's pixels that are near black, and that are a strong red.
struct ColourShares {
    double dark = 0;
    double red = 0;
};
ColourShares Shares(const QImage& image);

// The empty slot of the current row is the emblem (a red star) on its black disc; a red disc
// has no black in it and much more red.
bool ShowsEmptySlot(const ColourShares& shares);
bool ShowsRed(const ColourShares& shares);

// Waits until the slot at `slot` (screen coordinates) shows `what`; the failure names the
// slot's colours as they were last seen.
[[nodiscard]] bool AwaitSlot(const QRect& slot, bool (*what)(const ColourShares&),
                             const QString& description);

} // namespace e2e
