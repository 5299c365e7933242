// Records that could not be written yet, kept in memory and written with the next write that
// succeeds, and the records operations of the game's windows that say what the player must
// know: the end of a game, a new name, the names at start-up and the tables of High Scores.
#pragma once

#include "records/EndOfGame.h"
#include "records/RecordsLayout.h"

#include <QString>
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
    // The kept games entered into tables read from the store, as they will be written.
    void ApplyTo(HighScoreRecords& records) const;
    // Writes everything kept in one transaction, each game into the tables as they stand then;
    // what is written is no longer kept. False when nothing could be written.
    bool Write();

private:
    std::vector<RecordedGame> m_games;
    std::array<std::optional<std::string>, 2> m_names;
};

// The records the running game could not write yet.
PendingRecords& ProgramPendingRecords();

// What a records operation did: whether the store did its part, and what the player is to be
// told of it (empty: nothing).
struct RecordsOutcome {
    bool done = true;
    QString message;
};

// The end of a game: asks the names for the tables it enters, as they stand with the kept
// games in them, and writes the game with everything kept; a game that cannot be written is
// kept. A lock held by another program costs at most one short wait before the prompts and
// one after.
RecordsOutcome FinishGame(const FinishedGame& game, const NamePrompt& askName,
                          PendingRecords& pending = ProgramPendingRecords());
// Stores a player's new name with everything kept, or keeps it.
RecordsOutcome StorePlayerName(int player, std::string_view name,
                               PendingRecords& pending = ProgramPendingRecords());
// Both names for the board's start-up, read in one look at the store.
RecordsOutcome LoadStartNames(std::array<std::string, 2>& names);
// The three tables for High Scores, with the kept games in them; first writes what is kept.
RecordsOutcome LoadTablesToShow(HighScoreRecords& records,
                                PendingRecords& pending = ProgramPendingRecords());
