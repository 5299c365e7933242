// The computer's turns: the solver chooses each guess, the board shows it being made.
#include "board/ComputerPlayer.h"

#include "board/ComputerSeat.h"
#include "rules/Solver.h"

#include <algorithm>

namespace {

bool SideOpen(const CGameModel& game, GuessSide side) {
    return (side == GuessSide::Color ? game.colorRow : game.shapeRow) <= CGameModel::kRows;
}

int ItemOf(GuessSide side, int value) {
    return side == GuessSide::Color ? ColorItem(value) : ShapeItem(value);
}

} // namespace

CComputerPlayer::CComputerPlayer(CComputerSeat& board) : m_board(board) {}

void CComputerPlayer::PlayCode() {
    m_plannedGuess.reset();
    m_nPacesToWait = 2;
    m_bPlaying = m_board.StartStepTimer(static_cast<int>(m_pace.count()), [this] { Step(); });
}

void CComputerPlayer::Stop() {
    if (m_bPlaying) {
        m_board.StopStepTimer();
    }
    m_bPlaying = false;
    m_plannedGuess.reset();
}

void CComputerPlayer::Step() {
    // A step waits while the player reads a window or a menu: it would go unseen.
    if (!m_bPlaying || m_board.PlayerIsBusyElsewhere()) {
        return;
    }
    if (m_nPacesToWait > 0) {
        --m_nPacesToWait;
        return;
    }
    // Colours first, then shapes, as most people play a code.
    if (!StepOn(GuessSide::Color) && !StepOn(GuessSide::Shape)) {
        Finish();
    }
}

bool CComputerPlayer::StepOn(GuessSide side) {
    if (!SideOpen(m_board.GameOnBoard(), side)) {
        return false;
    }
    const std::array<int, 3> items = m_board.CurrentRowItems(side);
    const auto empty = std::find(items.begin(), items.end(), kNoItem);
    if (empty == items.end()) {
        m_plannedGuess.reset();
        m_board.PressGuessButton(side);
        // The code's last answer hands the board back at once, not a step later.
        const CGameModel& game = m_board.GameOnBoard();
        if (m_bPlaying && !SideOpen(game, GuessSide::Color) && !SideOpen(game, GuessSide::Shape)) {
            Finish();
        }
        return true;
    }
    if (!m_plannedGuess) {
        m_plannedGuess = ChooseGuess(side);
    }
    m_board.PutItem(ItemOf(side, (*m_plannedGuess)[empty - items.begin()]));
    return true;
}

SideCode CComputerPlayer::ChooseGuess(GuessSide side) {
    const CSolver solver(m_board.GameOnBoard());
    const std::optional<SideCode> guess = m_level == ComputerLevel::Expert
                                              ? solver.BestGuess(side)
                                              : solver.RandomGuess(side, Random());
    // The board's answers always leave the code itself possible; this is only a safe default.
    return guess.value_or(SideCode{0, 1, 2});
}

// Seeded when the computer first guesses at random: most games have no computer player, and
// the system's random source is the C++ library's code no other part of a start runs.
std::mt19937& CComputerPlayer::Random() {
    if (!m_random) {
        m_random.emplace(std::random_device{}());
    }
    return *m_random;
}

void CComputerPlayer::Finish() {
    Stop();
    m_board.ComputerTurnPlayed();
}
