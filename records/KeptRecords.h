// Records that could not be written yet, kept in memory and written with the next write that
// succeeds, and the records operations of the game's windows that say what the player must
// know: the end of a game, a new name, the names at start-up and the tables of High Scores.
#pragma once

#include "records/EndOfGame.h"
#include "records/RecordsLayout.h"
#include "records/RecordsResult.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A finished game as it goes into the tables: its scores and the names given for them.
struct RecordedGame {
    std::array<int, kHighScoreTables> scores{};
    std::array<std::string, kHighScoreTables> names;
    std::string dateText;
};

class PendingRecords {
public:
    bool Empty() const;
    void AddGame(RecordedGame game);
    void SetName(int player, std::string_view name);
    const std::vector<RecordedGame>& Games() const { return m_games; }
    const std::optional<std::string>& Name(int player) const;
    // The kept games entered into tables read from the store, as they will be written.
    void ApplyTo(HighScoreRecords& records) const;
    // Writes everything kept in one transaction (bringing an older store's texts to UTF-8 in
    // the same one), each game into the tables as they stand then; what is written is no
    // longer kept.
    RecordsResult Write();

    // What is kept as the text of a recovery file, marked with `id`; and back.
    std::string ToText(const std::string& id) const;
    bool FromText(const std::string& text, std::string& id);

private:
    std::vector<RecordedGame> m_games;
    std::array<std::optional<std::string>, 2> m_names;
};

// The records the running game could not write yet.
PendingRecords& ProgramPendingRecords();

// The end of a game: asks the names for the tables it enters, as they stand with the kept
// games in them, and writes the game with everything kept; a game that cannot be written is
// kept. A lock held by another program costs one short wait in all: a store found in use as
// the game ends is not waited for again after the prompts.
RecordsResult FinishGame(const FinishedGame& game, const NamePrompt& askName,
                         PendingRecords& pending = ProgramPendingRecords());
// Stores a player's new name with everything kept, or keeps it.
RecordsResult StorePlayerName(int player, std::string_view name,
                              PendingRecords& pending = ProgramPendingRecords());
// Both names for the board's start-up, read in one glance at the store, which is checked
// whole afterwards by CheckRecordsAtStart.
RecordsResult LoadStartNames(std::array<std::string, 2>& names);
// What follows once the board is on screen, before any other records are read or written: the
// check of the whole store (a damaged one is moved aside), an older store brought to UTF-8,
// and the recovery files of an earlier run merged. `movedAside` tells whether the names read
// at start-up came from a store that is no longer in use.
RecordsResult CheckRecordsAtStart(bool& movedAside);
// The program is about to end by a route a player took (Escape, the close box, Exit): what is
// kept is saved once more and, should that fail, the player is asked, naming what is kept and
// why it cannot be saved, until it is saved or the player quits without it. Nothing is asked
// where no save can ever work (a newer version's store, which said so already).
void SaveKeptAtExit(PendingRecords& pending = ProgramPendingRecords());
// The program is about to end where no one can answer (a signal, the session's end): what is
// kept is saved once more or else written to a recovery file, which the next start merges.
// The recovery file's path, or empty.
std::string SaveKeptAtSignal(PendingRecords& pending = ProgramPendingRecords());
// The three tables for High Scores, with the kept games in them; first writes what is kept.
RecordsResult LoadTablesToShow(HighScoreRecords& records,
                               PendingRecords& pending = ProgramPendingRecords());
