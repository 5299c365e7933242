// CComputerPlayer: plays player 2's codes on the board, one visible step at a time: each icon
// put into the row, then the guess button pressed, at a pace a person can follow.
#pragma once

#include "rules/GameModel.h"

#include <chrono>
#include <optional>
#include <random>

class CComputerSeat;

enum class ComputerLevel {
    Easy,  // a code that is still possible, chosen at random
    Expert // the solver's best guess
};

class CComputerPlayer {
public:
    // About half a second a step: slow enough to follow, quick enough not to bore.
    static constexpr std::chrono::milliseconds kDefaultPace{500};

    explicit CComputerPlayer(CComputerSeat& board);

    ComputerLevel Level() const { return m_level; }
    // Takes effect from the next row the computer begins.
    void SetLevel(ComputerLevel level) { m_level = level; }
    // The time between two steps; tests make it short.
    void SetPace(std::chrono::milliseconds pace) { m_pace = pace; }
    std::chrono::milliseconds Pace() const { return m_pace; }

    // Begins the code open on the board; the first step comes three paces later, so that the
    // hand-over is seen, and heard whole before the first move is told (Orca, busy with the
    // focus the hand-over moves, lost it when the first move came a pace after).
    void PlayCode();
    // Stops between two steps: every step is whole, so nothing is left half done.
    void Stop();
    bool IsPlaying() const { return m_bPlaying; }

private:
    void Step();
    // One step on the side: the next icon of the planned guess, or the guess button once the
    // row is full. False when the side is finished.
    bool StepOn(GuessSide side);
    SideCode ChooseGuess(GuessSide side);
    std::mt19937& Random();
    void Finish();

    CComputerSeat& m_board;
    ComputerLevel m_level = ComputerLevel::Expert;
    std::chrono::milliseconds m_pace = kDefaultPace;
    bool m_bPlaying = false;
    int m_nPacesToWait = 0; // before the next step
    // The guess being put into the current row, chosen as its first icon goes in.
    std::optional<SideCode> m_plannedGuess;
    std::optional<std::mt19937> m_random;
};
