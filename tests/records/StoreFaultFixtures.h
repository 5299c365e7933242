// What the records' fault tests do to a store from outside: hold its lock as another program
// would, and store a game from another copy of the game.
#pragma once

#include "records/KeptRecords.h"

#include <QString>

#include <sqlite3.h>

#include <string>
#include <sys/wait.h>
#include <unistd.h>

// A second program holding the store's lock for as long as the object lives.
class LockHolder {
public:
    explicit LockHolder(const QString& file) {
        m_bHeld = sqlite3_open(file.toUtf8().constData(), &m_pDb) == SQLITE_OK &&
                  sqlite3_exec(m_pDb, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~LockHolder() { Release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    bool Held() const { return m_bHeld; }
    void Release() {
        if (m_pDb)
            sqlite3_exec(m_pDb, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_pDb);
        m_pDb = nullptr;
    }

private:
    sqlite3* m_pDb = nullptr;
    bool m_bHeld = false;
};

// The game, stored by another copy of the game with its default names, so that this process
// holds no connection to the file (a disk is made read-only only while no one writes on it).
inline bool StoredByAnotherCopy(const FinishedGame& game) {
    const pid_t copy = fork();
    if (copy == 0) {
        PendingRecords pending;
        _exit(FinishGame(
                  game, [](int, const std::string& name) { return name; }, pending)
                      .done
                  ? 0
                  : 1);
    }
    int status = 0;
    return copy > 0 && waitpid(copy, &status, 0) == copy && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}
