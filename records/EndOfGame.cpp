// The end-of-game records: a finished game enters the three high-score tables and their counts.
#include "records/EndOfGame.h"

#include "platform/Registry.h"

#include <cstddef>
#include <string>

namespace {
// Counts are summed wider than they are read, so that a hand-edited count at the top of the
// range cannot overflow.
std::string Plus(const std::string& count, long long amount) {
    return std::to_string(static_cast<long long>(ReadRecordNumber(count)) + amount);
}

bool LoadAllTables(HighScoreRecords& records) {
    bool loaded = true;
    for (int table = 0; table < kHighScoreTables; ++table)
        loaded = LoadHighScoreTable(records, table) && loaded;
    return loaded;
}

bool SaveAllTables(const HighScoreRecords& records) {
    for (int table = 0; table < kHighScoreTables; ++table) {
        if (!SaveHighScoreTable(records, table))
            return false;
    }
    return true;
}
} // namespace

int FindScorePosition(const HighScoreRecords& records, int table, int score) {
    const auto t = static_cast<std::size_t>(table);
    for (std::size_t entry = 0; entry < records.scores.size(); ++entry) {
        // Strictly worse only: among equal scores the earlier game keeps the better place.
        if (records.scores[entry][t] > score)
            return static_cast<int>(entry);
    }
    return -1;
}

int InsertScore(HighScoreRecords& records, int table, int score, const std::string& name,
                const std::string& date) {
    const int position = FindScorePosition(records, table, score);
    if (position < 0)
        return -1;
    const auto t = static_cast<std::size_t>(table);
    const auto at = static_cast<std::size_t>(position);
    for (std::size_t entry = records.scores.size() - 1; entry > at; --entry) {
        records.scores[entry][t] = records.scores[entry - 1][t];
        records.names[entry][t] = records.names[entry - 1][t];
        records.dates[entry][t] = records.dates[entry - 1][t];
    }
    records.scores[at][t] = score;
    records.names[at][t] = name;
    records.dates[at][t] = date;
    return position;
}

void CountFinishedGame(HighScoreRecords& records, int table, int score) {
    const auto t = static_cast<std::size_t>(table);
    records.gamesPlayed[t] = Plus(records.gamesPlayed[t], 1);
    records.totalPoints[t] = Plus(records.totalPoints[t], score);
}

bool RecordFinishedGame(const FinishedGame& game, const NamePrompt& askName) {
    // The names are asked against the tables as they stand when the game ends (a table that
    // cannot be read counts as empty, so its name is asked all the same) ...
    HighScoreRecords seen;
    LoadAllTables(seen);
    std::array<std::string, kHighScoreTables> names = game.defaultNames;
    for (int table = 0; table < kHighScoreTables; ++table) {
        const auto t = static_cast<std::size_t>(table);
        if (FindScorePosition(seen, table, game.scores[t]) >= 0)
            names[t] = askName(table, game.defaultNames[t]);
    }

    // ... but the prompts can stay open for minutes while another copy of the game finishes
    // its own, so the entries go into the tables as they stand when they are written. A table
    // that has filled up with better scores meanwhile no longer takes the entry.
    RegistryTransaction transaction(RegistryTransaction::Mode::Write);
    HighScoreRecords records;
    if (transaction.Status() != ERROR_SUCCESS || !LoadAllTables(records))
        return false;
    for (int table = 0; table < kHighScoreTables; ++table) {
        const auto t = static_cast<std::size_t>(table);
        InsertScore(records, table, game.scores[t], names[t], game.dateText);
        CountFinishedGame(records, table, game.scores[t]);
    }
    return SaveAllTables(records) && transaction.Commit() == ERROR_SUCCESS;
}
