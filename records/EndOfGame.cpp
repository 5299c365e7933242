// The end-of-game records: a finished game enters the three high-score tables and their counts.
#include "records/EndOfGame.h"

#include "records/KeptRecords.h"

#include <cstddef>
#include <string>

namespace {
// Counts are summed wider than they are read, so that a hand-edited count at the top of the
// range cannot overflow.
std::string Plus(const std::string& count, long long amount) {
    return std::to_string(static_cast<long long>(ReadRecordNumber(count)) + amount);
}
} // namespace

// An entry that could not be read keeps its place: the others pass it by.
int FindScorePosition(const HighScoreRecords& records, int table, int score) {
    const auto t = static_cast<std::size_t>(table);
    for (std::size_t entry = 0; entry < records.scores.size(); ++entry) {
        // Strictly worse only: among equal scores the earlier game keeps the better place.
        if (!records.unreadable[entry][t] && records.scores[entry][t] > score)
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
        if (records.unreadable[entry][t])
            continue;
        std::size_t from = entry - 1;
        while (from > at && records.unreadable[from][t])
            --from;
        records.scores[entry][t] = records.scores[from][t];
        records.names[entry][t] = records.names[from][t];
        records.dates[entry][t] = records.dates[from][t];
    }
    records.scores[at][t] = score;
    records.names[at][t] = name;
    records.dates[at][t] = date;
    return position;
}

// Counts that could not be read stay as they are stored.
void CountFinishedGame(HighScoreRecords& records, int table, int score) {
    const auto t = static_cast<std::size_t>(table);
    if (records.countsUnreadable[t])
        return;
    records.gamesPlayed[t] = Plus(records.gamesPlayed[t], 1);
    records.totalPoints[t] = Plus(records.totalPoints[t], score);
}

// A game that cannot be written is not kept past the call.
bool RecordFinishedGame(const FinishedGame& game, const NamePrompt& askName) {
    PendingRecords once;
    return FinishGame(game, askName, once).done;
}
