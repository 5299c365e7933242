// What the board offers the tutorial: its moves shown on the board, and where its prompts stand.
#include "board/BoardDlg.h"

#include "board/BoardGrid.h"
#include "board/PlayTexts.h"
#include "resources/ResourceIds.h"
#include "tutorial/TutorialPlayer.h"

namespace {

// Dialog base units, in pixels, of the 8-point font the board's layout was made with.
constexpr double kLayoutBaseUnitX = 6.0;
constexpr double kLayoutBaseUnitY = 13.0;

} // namespace

void CBoardDlg::OnTutorial() {
    m_bTutorialPlaying = true;
    UpdateHelpCommands();
    PlayTutorial(*this);
    Tell(BoardText(kTutorialOverNews));
    Tell(BoardText(kNewGameNews));
    Tell(TurnNews());
    m_bTutorialPlaying = false;
    UpdateHelpCommands();
}

// The offsets are pixels of the font the board was laid out with; this board is drawn in
// another font, so they grow or shrink with its dialog units.
QPoint CBoardDlg::ScreenPointFromLayout(QPoint layoutPixels) const {
    const QRect baseUnits = MapDialogRect(QRect(0, 0, 4, 8));
    return frameGeometry().topLeft() +
           QPoint(qRound(layoutPixels.x() * baseUnits.width() / kLayoutBaseUnitX),
                  qRound(layoutPixels.y() * baseUnits.height() / kLayoutBaseUnitY));
}

void CBoardDlg::ShowSlotIcon(GuessSide side, int row, int column, int iconId) {
    Side(side).tiles[SlotIndex(row, column)].SetIcon(iconId);
}

void CBoardDlg::EnableButton(int controlId, bool enable) {
    switch (controlId) {
    case IDC_COLOR_GUESS:
        m_colorGuessButton.EnableWindow(enable);
        break;
    case IDC_SHAPE_GUESS:
        m_shapeGuessButton.EnableWindow(enable);
        break;
    case IDC_NEXT_PLAYER:
        m_nextPlayerButton.EnableWindow(enable);
        break;
    default:
        break;
    }
}
