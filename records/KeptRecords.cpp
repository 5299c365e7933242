// Records kept in memory until a write succeeds, and the records operations of the windows.
#include "records/KeptRecords.h"

#include "platform/Registry.h"
#include "records/StoreMessages.h"

#include <utility>

namespace {

bool LoadTables(HighScoreRecords& records) {
    bool loaded = true;
    for (int table = 0; table < kHighScoreTables; ++table)
        loaded = LoadHighScoreTable(records, table) && loaded;
    return loaded;
}

void Enter(HighScoreRecords& records, const RecordedGame& game) {
    for (int table = 0; table < kHighScoreTables; ++table) {
        const auto t = static_cast<std::size_t>(table);
        InsertScore(records, table, game.scores[t], game.names[t], game.dateText);
        CountFinishedGame(records, table, game.scores[t]);
    }
}

// Writes what is kept with the record just added; says why when it fails, and that the
// records kept from before are saved when it works.
RecordsOutcome WriteKept(PendingRecords& pending, bool keptBefore, RecordsTask task) {
    RecordsOutcome outcome;
    outcome.done = pending.Write();
    if (!outcome.done)
        outcome.message = FailureMessage(task, RegistryLastProblem());
    else if (keptBefore)
        outcome.message = SavedLaterMessage();
    outcome.message = JoinMessages(TakeStoreNotices(), outcome.message);
    return outcome;
}

} // namespace

bool PendingRecords::Empty() const {
    return m_games.empty() && !m_names[0] && !m_names[1];
}

void PendingRecords::AddGame(RecordedGame game) {
    m_games.push_back(std::move(game));
}

void PendingRecords::SetName(int player, std::string_view name) {
    if (player == 1 || player == 2)
        m_names[static_cast<std::size_t>(player - 1)] = std::string(name);
}

void PendingRecords::ApplyTo(HighScoreRecords& records) const {
    for (const RecordedGame& game : m_games)
        Enter(records, game);
}

bool PendingRecords::Write() {
    if (Empty())
        return true;
    RegistryTransaction transaction(RegistryTransaction::Mode::Write);
    if (transaction.Status() != ERROR_SUCCESS)
        return false;
    if (!m_games.empty()) {
        HighScoreRecords records;
        if (!LoadTables(records))
            return false;
        ApplyTo(records);
        for (int table = 0; table < kHighScoreTables; ++table) {
            if (!SaveHighScoreTable(records, table))
                return false;
        }
    }
    for (int player = 1; player <= 2; ++player) {
        const auto& name = m_names[static_cast<std::size_t>(player - 1)];
        if (name && !SavePlayerName(player, *name))
            return false;
    }
    if (transaction.Commit() != ERROR_SUCCESS)
        return false;
    *this = PendingRecords();
    return true;
}

PendingRecords& ProgramPendingRecords() {
    static PendingRecords pending;
    return pending;
}

RecordsOutcome FinishGame(const FinishedGame& game, const NamePrompt& askName,
                          PendingRecords& pending) {
    // The names are asked against the tables as they stand when the game ends (a table that
    // cannot be read counts as empty, so its name is asked all the same) ...
    HighScoreRecords seen;
    {
        const RegistryTransaction snapshot(RegistryTransaction::Mode::Read);
        LoadTables(seen);
    }
    pending.ApplyTo(seen);
    RecordedGame recorded{game.scores, game.defaultNames, game.dateText};
    for (int table = 0; table < kHighScoreTables; ++table) {
        const auto t = static_cast<std::size_t>(table);
        if (FindScorePosition(seen, table, game.scores[t]) >= 0)
            recorded.names[t] = askName(table, game.defaultNames[t]);
    }
    // ... but the prompts can stay open for minutes while another copy of the game finishes
    // its own, so the entries go into the tables as they stand when they are written. A table
    // that has filled up with better scores meanwhile no longer takes the entry.
    const bool keptBefore = !pending.Empty();
    pending.AddGame(std::move(recorded));
    return WriteKept(pending, keptBefore, RecordsTask::SaveGame);
}

RecordsOutcome StorePlayerName(int player, std::string_view name, PendingRecords& pending) {
    const bool keptBefore = !pending.Empty();
    pending.SetName(player, name);
    return WriteKept(pending, keptBefore, RecordsTask::SaveName);
}

RecordsOutcome LoadStartNames(std::array<std::string, 2>& names) {
    RecordsOutcome outcome;
    {
        const RegistryTransaction snapshot(RegistryTransaction::Mode::Read);
        for (int player = 1; player <= 2; ++player) {
            bool loaded = true;
            names[static_cast<std::size_t>(player - 1)] = LoadPlayerName(player, &loaded);
            outcome.done = outcome.done && loaded;
        }
    }
    if (!outcome.done)
        outcome.message = FailureMessage(RecordsTask::ReadNames, RegistryLastProblem());
    outcome.message = JoinMessages(TakeStoreNotices(), outcome.message);
    return outcome;
}

// A failed retry of the kept records is not told again (the failed save said it); only a
// store in use, which would make the reading wait once more, stops the reading.
RecordsOutcome LoadTablesToShow(HighScoreRecords& records, PendingRecords& pending) {
    RecordsOutcome outcome;
    bool inUse = false;
    if (!pending.Empty()) {
        if (pending.Write())
            outcome.message = SavedLaterMessage();
        else
            inUse = RegistryLastProblem().fault == RegistryFault::InUse;
    }
    RegistryProblem problem = RegistryLastProblem();
    records = HighScoreRecords();
    if (!inUse) {
        const RegistryTransaction snapshot(RegistryTransaction::Mode::Read);
        outcome.done = LoadTables(records);
        problem = RegistryLastProblem();
    }
    if (inUse || !outcome.done) {
        outcome.done = false;
        records = HighScoreRecords();
        outcome.message =
            JoinMessages(outcome.message, FailureMessage(RecordsTask::ReadTables, problem));
    }
    pending.ApplyTo(records);
    outcome.message = JoinMessages(TakeStoreNotices(), outcome.message);
    return outcome;
}
