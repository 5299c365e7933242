// Records kept in memory until a write succeeds, and the records operations of the windows.
#include "records/KeptRecords.h"

#include "platform/Registry.h"
#include "records/RecoveryFile.h"
#include "records/StoreMessages.h"

#include <QByteArray>
#include <sstream>
#include <utility>

namespace {

RecordsResult LoadTables(HighScoreRecords& records) {
    RecordsResult result;
    for (int table = 0; table < kHighScoreTables; ++table) {
        const RecordsResult loaded = LoadHighScoreTable(records, table);
        if (!loaded && result)
            result = loaded;
    }
    return result;
}

void Enter(HighScoreRecords& records, const RecordedGame& game) {
    for (int table = 0; table < kHighScoreTables; ++table) {
        const auto t = static_cast<std::size_t>(table);
        InsertScore(records, table, game.scores[t], game.names[t], game.dateText);
        CountFinishedGame(records, table, game.scores[t]);
    }
}

// A file found damaged in the middle of a call is checked whole by the next call, and moved
// aside if it is: the call is made once more, on the store that then stands in its place.
template <class Call> RecordsResult Retried(Call call) {
    RecordsResult result = call();
    if (!result && result.problem.fault == RegistryFault::NotAStore)
        result = call();
    return result;
}

// Writes what is kept with the record just added; says why when it fails, and that the
// records kept from before are saved when it works.
RecordsResult WriteKept(PendingRecords& pending, bool keptBefore, RecordsTask task) {
    RecordsResult result = Retried([&] { return pending.Write(); });
    if (!result)
        result.message = FailureMessage(task, result.problem);
    else if (keptBefore)
        result.message = SavedLaterMessage();
    result.message = JoinMessages(TakeStoreNotices(), result.message);
    return result;
}

std::string Hex(const std::string& text) {
    return QByteArray::fromStdString(text).toHex().toStdString();
}

std::string Unhex(const std::string& text) {
    return QByteArray::fromHex(QByteArray::fromStdString(text)).toStdString();
}

bool Kept(const RecordsResult& read) {
    return read || read.problem.fault != RegistryFault::InUse;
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

const std::optional<std::string>& PendingRecords::Name(int player) const {
    return m_names[static_cast<std::size_t>(player == 2 ? 1 : 0)];
}

void PendingRecords::ApplyTo(HighScoreRecords& records) const {
    for (const RecordedGame& game : m_games)
        Enter(records, game);
}

RecordsResult PendingRecords::Write() {
    if (Empty())
        return {};
    RegistryTransaction transaction(RegistryTransaction::Mode::Write);
    if (transaction.Status() != ERROR_SUCCESS)
        return RecordsResult::Failed(transaction);
    if (RecordsResult migrated = MigrateToUtf8(); !migrated)
        return migrated;
    if (!m_games.empty()) {
        HighScoreRecords records;
        if (RecordsResult loaded = LoadTables(records); !loaded)
            return loaded;
        ApplyTo(records);
        for (int table = 0; table < kHighScoreTables; ++table) {
            if (RecordsResult saved = SaveHighScoreTable(records, table); !saved)
                return saved;
        }
    }
    for (int player = 1; player <= 2; ++player) {
        const auto& name = m_names[static_cast<std::size_t>(player - 1)];
        if (!name)
            continue;
        if (RecordsResult saved = SavePlayerName(player, *name); !saved)
            return saved;
    }
    if (transaction.Commit() != ERROR_SUCCESS)
        return RecordsResult::Failed(transaction);
    *this = PendingRecords();
    return {};
}

// One line for each record, every text in hexadecimal so that no name can break a line; the
// last line tells that the file was written whole.
std::string PendingRecords::ToText(const std::string& id) const {
    std::ostringstream text;
    text << "quillion-recovery 1\nid " << id << "\n";
    for (const RecordedGame& game : m_games) {
        text << "game";
        for (const int score : game.scores)
            text << ' ' << score;
        for (const std::string& name : game.names)
            text << ' ' << Hex(name) << '.';
        text << ' ' << Hex(game.dateText) << ".\n";
    }
    for (int player = 1; player <= 2; ++player) {
        if (const auto& name = Name(player))
            text << "name " << player << ' ' << Hex(*name) << ".\n";
    }
    text << "end\n";
    return text.str();
}

bool PendingRecords::FromText(const std::string& text, std::string& id) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != "quillion-recovery 1")
        return false;
    PendingRecords read;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        const auto field = [&] {
            std::string hex;
            fields >> hex;
            return hex.empty() || hex.back() != '.' ? std::string()
                                                    : Unhex(hex.substr(0, hex.size() - 1));
        };
        if (kind == "id") {
            fields >> id;
        } else if (kind == "game") {
            RecordedGame game;
            for (int& score : game.scores)
                fields >> score;
            for (std::string& name : game.names)
                name = field();
            game.dateText = field();
            if (!fields)
                return false;
            read.AddGame(std::move(game));
        } else if (kind == "name") {
            int player = 0;
            fields >> player;
            const std::string name = field();
            if (!fields || (player != 1 && player != 2))
                return false;
            read.SetName(player, name);
        } else if (kind == "end") {
            *this = std::move(read);
            return !id.empty();
        } else {
            return false;
        }
    }
    return false; // cut short
}

PendingRecords& ProgramPendingRecords() {
    static PendingRecords pending;
    return pending;
}

RecordsResult FinishGame(const FinishedGame& game, const NamePrompt& askName,
                         PendingRecords& pending) {
    // The names are asked against the tables as they stand when the game ends (a table that
    // cannot be read counts as empty, so its name is asked all the same) ...
    HighScoreRecords seen;
    RecordsResult read = Retried([&] {
        const RegistryTransaction snapshot(RegistryTransaction::Mode::Read);
        return LoadTables(seen);
    });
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
    if (!Kept(read)) {
        // The store was in use a moment ago: the game is kept without a second wait.
        read.message =
            JoinMessages(TakeStoreNotices(), FailureMessage(RecordsTask::SaveGame, read.problem));
        return read;
    }
    return WriteKept(pending, keptBefore, RecordsTask::SaveGame);
}

RecordsResult StorePlayerName(int player, std::string_view name, PendingRecords& pending) {
    const bool keptBefore = !pending.Empty();
    pending.SetName(player, name);
    return WriteKept(pending, keptBefore, RecordsTask::SaveName);
}

RecordsResult LoadStartNames(std::array<std::string, 2>& names) {
    RecordsResult result = Retried([&] {
        RecordsResult read;
        const RegistryTransaction snapshot(RegistryTransaction::Mode::Glance);
        for (int player = 1; player <= 2; ++player) {
            RecordsResult loaded;
            names[static_cast<std::size_t>(player - 1)] = LoadPlayerName(player, &loaded);
            if (!loaded && read)
                read = loaded;
        }
        return read;
    });
    if (!result)
        result.message = FailureMessage(RecordsTask::ReadNames, result.problem);
    result.message = JoinMessages(TakeStoreNotices(), result.message);
    return result;
}

RecordsResult CheckRecordsAtStart(bool& movedAside) {
    movedAside = false;
    {
        // The first read that is not a glance checks the whole file.
        const RegistryTransaction check(RegistryTransaction::Mode::Read);
    }
    QString notices = TakeStoreNotices();
    movedAside = !notices.isEmpty();
    RecordsResult result;
    if (RegistryTransaction probe(RegistryTransaction::Mode::Read);
        probe.Store() && probe.StoreVersion() < kUtf8StoreVersion && probe.StoreVersion() > 0) {
        probe.Commit();
        result = MigrateToUtf8();
    }
    for (int table = 0; table < kHighScoreTables; ++table)
        notices = JoinMessages(notices, MissingMessage(table, MissingTableValues(table)));
    result.message = JoinMessages(notices, MergeRecoveryFiles());
    return result;
}

void SaveKeptAtExit(PendingRecords& pending) {
    while (!pending.Empty()) {
        const RecordsResult saved = pending.Write();
        if (saved || saved.problem.fault == RegistryFault::NewerVersion ||
            !AskTryAgain(ExitQuestion(pending, saved.problem)))
            break;
    }
    TakeStoreNotices();
    // Given up by the player: no recovery file brings it back behind the player's back.
    pending = PendingRecords();
}

std::string SaveKeptAtSignal(PendingRecords& pending) {
    if (pending.Empty())
        return {};
    const RecordsResult saved = pending.Write();
    // A newer version's store takes nothing at any later start either.
    if (saved || saved.problem.fault == RegistryFault::NewerVersion)
        return {};
    return WriteRecoveryFile(pending);
}

// A failed retry of the kept records is not told again (the failed save said it); only a
// store in use, which would make the reading wait once more, stops the reading.
RecordsResult LoadTablesToShow(HighScoreRecords& records, PendingRecords& pending) {
    RecordsResult result;
    QString message;
    bool inUse = false;
    if (!pending.Empty()) {
        result = pending.Write();
        if (result)
            message = SavedLaterMessage();
        else
            inUse = result.problem.fault == RegistryFault::InUse;
    }
    records = HighScoreRecords();
    if (!inUse) {
        result = Retried([&] {
            const RegistryTransaction snapshot(RegistryTransaction::Mode::Read);
            return LoadTables(records);
        });
    }
    if (inUse || !result) {
        result.done = false;
        records = HighScoreRecords();
        message = JoinMessages(message, FailureMessage(RecordsTask::ReadTables, result.problem));
    }
    pending.ApplyTo(records);
    for (int table = 0; table < kHighScoreTables; ++table)
        message = JoinMessages(message, UnreadableMessage(table, records.UnreadableIn(table)));
    result.message = JoinMessages(TakeStoreNotices(), message);
    return result;
}
