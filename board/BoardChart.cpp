// The board's chart of the combinations the hidden code can still hold, and its score grid:
// the turns' and totals' scores and the arrow at the turn being played.
#include "board/BoardDlg.h"

#include "board/BoardGrid.h"
#include "resources/IconTable.h"
#include "resources/ResourceIds.h"

namespace {

// A combination outside the chart gets a picture all the same: the green club.
constexpr int kUnknownComboIcon = ComboIconId(Combination(kGreen, kClub));

// A box whose number stays is not written: each write is several events a screen reader digests.
void WriteNumber(CEdit& box, int value) {
    const QString digits = QString::number(value);
    if (box.GetWindowText() == digits) {
        return;
    }
    box.SetSel(0, -1);
    box.ScrollCaret();
    box.ReplaceSel(digits);
    // A screen reader reads the box's line from the caret on: before the number, all of it.
    box.SetSel(0, 0);
}

} // namespace

void CBoardDlg::ResetChart() {
    for (int c = 0; c < kCombinations; ++c) {
        m_chartCells[c].SetIcon(ChartIcon(c));
    }
    ShowChartSummary();
}

void CBoardDlg::MarkUnavailable(int combination, ChartMark mark) {
    MarkChartCell(combination, mark);
    ShowChartSummary();
}

// The picture says "used"; a screen reader hears why.
void CBoardDlg::MarkChartCell(int combination, ChartMark mark) {
    m_chartCells[combination].SetIcon(IDI_USED, ChartCellName(combination, mark));
}

void CBoardDlg::MarkColorUnavailable(int color) {
    for (int shape = 0; shape < kShapes; ++shape) {
        MarkChartCell(Combination(color, shape), ChartMark::RuledOut);
    }
}

void CBoardDlg::MarkShapeUnavailable(int shape) {
    for (int color = 0; color < kColors; ++color) {
        MarkChartCell(Combination(color, shape), ChartMark::RuledOut);
    }
}

// Shows exactly the combinations of the finished codes as used, which also undoes the marks
// that a side finished first had added. Each cell is set once, to what it ends with, so that a
// cell that stays used raises nothing.
void CBoardDlg::RedrawChart() {
    std::array<bool, kCombinations> dealt{};
    for (int position = 0; position < m_game.patternIndex; ++position) {
        dealt[m_game.deck[position]] = true;
    }
    for (int c = 0; c < kCombinations; ++c) {
        if (dealt[c]) {
            MarkChartCell(c, ChartMark::Dealt);
        } else {
            m_chartCells[c].SetIcon(ChartIcon(c));
        }
    }
    ShowChartSummary();
}

void CBoardDlg::ShowScores() {
    for (int t = 0; t < CGameModel::kTurns; ++t) {
        WriteNumber(m_scoreBoxes[t], m_game.turnScores[t]);
    }
    WriteNumber(m_scoreBoxes[kPlayer1Total], m_game.player1Total);
    WriteNumber(m_scoreBoxes[kPlayer2Total], m_game.player2Total);
}

void CBoardDlg::ShowTurnIndicator(int turnPlusOne) {
    m_nArrowTurn = turnPlusOne - 1;
    m_bArrowTurnDone = false;
    ShowTurnStates();
}

// The arrow stays on a turn just played until the next begins; only its name says it is done.
void CBoardDlg::ShowTurnStates() {
    for (int t = 0; t < CGameModel::kTurns; ++t) {
        m_turnIndicators[t].SetIcon(t == m_nArrowTurn ? IDI_ARROW : IDI_DOT, TurnState(t));
    }
    DescribeTurnStates();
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
