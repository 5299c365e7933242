// The board's chart of the combinations the hidden code can still hold, and its score grid:
// the turns' and totals' scores and the arrow at the turn being played.
#include "board/BoardDlg.h"

#include "board/BoardGrid.h"
#include "resources/IconTable.h"
#include "resources/ResourceIds.h"

namespace {

// A combination outside the chart gets a picture all the same: the green club.
constexpr int kUnknownComboIcon = ComboIconId(Combination(kGreen, kClub));

void WriteNumber(CEdit& box, int value) {
    box.SetSel(0, -1);
    box.ScrollCaret();
    box.ReplaceSel(QString::number(value));
}

} // namespace

void CBoardDlg::ResetChart() {
    for (int c = 0; c < kCombinations; ++c) {
        m_chartCells[c].SetIcon(ChartIcon(c));
    }
}

void CBoardDlg::MarkUnavailable(int combination) {
    m_chartCells[combination].SetIcon(IDI_USED);
}

void CBoardDlg::MarkColorUnavailable(int color) {
    for (int shape = 0; shape < kShapes; ++shape) {
        MarkUnavailable(Combination(color, shape));
    }
}

void CBoardDlg::MarkShapeUnavailable(int shape) {
    for (int color = 0; color < kColors; ++color) {
        MarkUnavailable(Combination(color, shape));
    }
}

// Shows exactly the combinations of the finished codes as used, which also undoes the marks
// that a side finished first had added.
void CBoardDlg::RedrawChart() {
    ResetChart();
    for (int position = 0; position < m_game.patternIndex; ++position) {
        MarkUnavailable(m_game.deck[position]);
    }
}

void CBoardDlg::ShowScores() {
    for (int t = 0; t < CGameModel::kTurns; ++t) {
        WriteNumber(m_scoreBoxes[t], m_game.turnScores[t]);
    }
    WriteNumber(m_scoreBoxes[kPlayer1Total], m_game.player1Total);
    WriteNumber(m_scoreBoxes[kPlayer2Total], m_game.player2Total);
}

void CBoardDlg::ShowTurnIndicator(int turnPlusOne) {
    for (CStatic& indicator : m_turnIndicators) {
        indicator.SetIcon(IDI_DOT);
    }
    if (turnPlusOne >= 1 && turnPlusOne <= CGameModel::kTurns) {
        m_turnIndicators[turnPlusOne - 1].SetIcon(IDI_ARROW);
    }
}

void CBoardDlg::ShowTurnScore(int turn, int score) {
    m_game.SetTurnScore(turn, score);
    ShowScores();
}

int CBoardDlg::ChartIcon(int combination) const {
    if (combination < 0 || combination >= kCombinations) {
        return kUnknownComboIcon;
    }
    return ComboIconId(combination);
}

int CBoardDlg::DeckIcon(int position) const {
    if (position < 0 || position >= CGameModel::kDeckSize) {
        return kUnknownComboIcon;
    }
    return ChartIcon(m_game.deck[position]);
}
