// Plays the tutorial's script on a board through the little the board offers it.
#include "tutorial/TutorialPlayer.h"

#include "resources/ResourceIds.h"
#include "tutorial/TutorialBoard.h"
#include "tutorial/TutorialDlg.h"
#include "tutorial/TutorialScript.h"

#include <QCoreApplication>
#include <span>

namespace {

// The script shows icons directly: nothing is evaluated and no slot is given an item.
void RunAction(CTutorialBoard& board, const TutorialAction& action) {
    switch (action.op) {
    case TutorialOp::ShowSlotIcons:
        for (int column = 0; column < CGameModel::kCodeLength; ++column) {
            if (action.icons[column] != 0) {
                board.ShowSlotIcon(action.board, action.row, column, action.icons[column]);
            }
        }
        break;
    case TutorialOp::ShowChips:
        board.PlaceChips(action.board, action.row, action.chips);
        break;
    case TutorialOp::MarkUnavailable:
        for (int i = 0; i < action.count; ++i) {
            board.MarkUnavailable(action.combos[i], action.mark);
        }
        break;
    case TutorialOp::EnableButton:
        board.EnableButton(action.control, action.enable);
        break;
    case TutorialOp::SetTurnScore:
        board.ShowTurnScore(action.turn, action.score);
        break;
    case TutorialOp::ShowTurnIndicator:
        board.ShowTurnIndicator(action.turn);
        break;
    }
}

void RunActions(CTutorialBoard& board, std::span<const TutorialAction> actions) {
    for (const TutorialAction& action : actions) {
        RunAction(board, action);
    }
}

// Returns false when the player cancelled the tutorial.
bool ShowPrompt(const CTutorialBoard& board, CTutorialDlg& prompt, const TutorialStep& step) {
    prompt.m_strText = QCoreApplication::translate(kTutorialContext, step.text);
    const QPoint corner = board.ScreenPointFromLayout(QPoint(step.xOffset, kTutorialPromptY));
    prompt.m_nX = corner.x();
    prompt.m_nY = corner.y();
    return prompt.DoModal() != IDCANCEL;
}

} // namespace

void PlayTutorial(CTutorialBoard& board) {
    board.StartNewGame();
    RunActions(board, TutorialSetUp());
    board.SetStatusText(QCoreApplication::translate(kTutorialContext, kTutorialStatus));
    CTutorialDlg prompt;
    for (const TutorialStep& step : TutorialSteps()) {
        RunActions(board, step.actions);
        if (!ShowPrompt(board, prompt, step)) {
            break;
        }
    }
    board.StartNewGame();
}
