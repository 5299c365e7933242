// CCoach: the help the board gives a player from the solver: the hint, and with Show
// Possibilities on, how many codes each answer leaves, a guess that could not have been the
// code, and how a code's score compares with the solver's. It keeps whether a game was
// hinted, since such a game stays out of the records.
#pragma once

#include "rules/GameModel.h"

#include <QString>
#include <array>
#include <optional>

class CCoach {
public:
    // The side Hint and Give Up act on: the focused side while it is open, else the colours
    // while they are open, else the shapes; none while no code is open.
    static std::optional<GuessSide> SideToHelp(const CGameModel& game,
                                               std::optional<GuessSide> focused);

    // A new game: no hint taken yet.
    void NewGame() { m_bHinted = false; }
    bool GameWasHinted() const { return m_bHinted; }
    bool ShowsPossibilities() const { return m_bShowPossibilities; }
    void SetShowPossibilities(bool show) { m_bShowPossibilities = show; }

    // The solver's best guess for the open side, as the items a row holds; the game counts as
    // hinted from now on.
    std::array<int, 3> Hint(const CGameModel& game, GuessSide side);
    // "Hint: red, green, red."
    static QString HintText(const std::array<int, 3>& items);

    // Before a guess is entered: that it could not have been the code and what showed it, or
    // nothing (also with Show Possibilities off).
    QString CheckGuess(const CGameModel& game, GuessSide side,
                       const std::array<int, 3>& items) const;
    // After a guess was answered, or a side given up: how many codes the open side can still
    // be, or at the code's end its score beside the solver's; nothing with Show Possibilities
    // off.
    QString AfterAnswer(const CGameModel& game, GuessSide side, const GuessResult& result) const;
    // At the game's end: that a hinted game does not enter the records, or nothing.
    QString GameEndNote() const;

private:
    bool m_bShowPossibilities = false;
    bool m_bHinted = false;
};

// Sentences one after another, the empty ones left out.
QString JoinSentences(std::initializer_list<QString> sentences);
