// A store that cannot take the records: what the player is told, what is kept, and what the
// file is afterwards; the kept records written by the next write that works.
#include "platform/Registry.h"
#include "records/KeptRecords.h"
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kDate = "Thu Dec 24 18:00:00 2026";
const QString kSaveFailed = QStringLiteral("The scores of this game could not be saved: ");
const QString kKept =
    QStringLiteral("Quillion keeps them, and tries again with the next save and when it closes.");
const QString kSavedLater =
    QStringLiteral("The scores and names that could not be saved before are now saved.");

FinishedGame Game(int player1, int player2) {
    return {{player1, player2, player1 + player2}, {"Anna", "Bert", "Combined"}, kDate};
}

// Answers every prompt with the default name, counting them.
struct Prompts {
    int asked = 0;
    NamePrompt Answer() {
        return [this](int, const std::string& name) {
            ++asked;
            return name;
        };
    }
};

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool RunSql(const QString& file, const char* sql) {
    sqlite3* db = nullptr;
    const bool done = sqlite3_open(file.toUtf8().constData(), &db) == SQLITE_OK &&
                      sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

// The first game, stored by another copy of the game, so that this process holds no
// connection to the file (a disk is made read-only only while no one writes on it).
bool StoredByAnotherCopy(const FinishedGame& game) {
    const pid_t copy = fork();
    if (copy == 0) {
        PendingRecords pending;
        _exit(FinishGame(
                  game, [](int, const std::string& n) { return n; }, pending)
                      .done
                  ? 0
                  : 1);
    }
    int status = 0;
    return copy > 0 && waitpid(copy, &status, 0) == copy && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// A second program holding the store's lock for as long as the object lives.
class LockHolder {
public:
    explicit LockHolder(const QString& file) {
        m_bHeld = sqlite3_open(file.toUtf8().constData(), &m_pDb) == SQLITE_OK &&
                  sqlite3_exec(m_pDb, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~LockHolder() { Release(); }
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

HighScoreRecords StoredTables() {
    HighScoreRecords records;
    for (int table = 0; table < kHighScoreTables; ++table)
        LoadHighScoreTable(records, table);
    return records;
}

} // namespace

class TestStoreFaults : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aGameThatCannotBeSavedIsSaidKeptAndTheFileLeftAlone_data();
    void aGameThatCannotBeSavedIsSaidKeptAndTheFileLeftAlone();
    void keptGameIsWrittenWhenTheDiskHasRoomAgain();
    void keptGameIsWrittenWhenTheLockIsReleased();
    void movedAsideStoreIsSaidOnceWithItsKeptCopy();
    void valuesWhoseKeyRowIsGoneAreNotOverwritten();

private:
    QString DataHome() const { return m_pHome->path() + "/data"; }
    QString StoreFile() const { return DataHome() + "/quillion/registry.sqlite3"; }

    std::unique_ptr<QTemporaryDir> m_pHome;
    QByteArray m_home;
};

void TestStoreFaults::init() {
    m_pHome = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pHome->isValid());
    m_home = qgetenv("HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(DataHome()));
    qputenv("HOME", QFile::encodeName(m_pHome->path() + "/home"));
    RegistryTakeNotices();
}

void TestStoreFaults::cleanup() {
    qputenv("HOME", m_home);
}

void TestStoreFaults::aGameThatCannotBeSavedIsSaidKeptAndTheFileLeftAlone_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    const QString noPlace = "the records file cannot be made there (a file is in the way, the "
                            "path is too long or there is no home folder).";
    QTest::newRow("full disk") << "full"
                               << "the disk is full.";
    QTest::newRow("read-only disk") << "read-only"
                                    << "the records file or its disk is read-only.";
    QTest::newRow("another program holds the lock")
        << "locked"
        << "the records file is in use by another program.";
    QTest::newRow("store of a newer version")
        << "newer"
        << "the records belong to a newer version of Quillion, and this version does not "
           "change them.";
    QTest::newRow("data home is a file") << "home-file" << noPlace;
    QTest::newRow("no home and no data home") << "no-home" << noPlace;
    QTest::newRow("path too long") << "long" << noPlace;
    QTest::newRow("dangling link at the store's path") << "dangling" << noPlace;
    QTest::newRow("link to itself at the store's path") << "loop" << noPlace;
}

void TestStoreFaults::aGameThatCannotBeSavedIsSaidKeptAndTheFileLeftAlone() {
    QFETCH(QString, kind);
    QFETCH(QString, why);
    const bool onSmallDisk = kind == "full" || kind == "read-only";
    if (onSmallDisk && geteuid() != 0)
        QSKIP("mounting a small file system for the store needs root");
    QVERIFY(QDir().mkpath(DataHome()));
    std::unique_ptr<SmallDisk> disk;
    if (onSmallDisk) {
        disk = std::make_unique<SmallDisk>(DataHome());
        QVERIFY2(disk->Mounted(), "cannot mount a tmpfs here");
    }
    if (kind == "full" || kind == "read-only" || kind == "locked" || kind == "newer")
        QVERIFY(StoredByAnotherCopy(Game(30, 28)));
    std::unique_ptr<LockHolder> lock;
    QString where = "Records file: " + StoreFile();
    if (kind == "full") {
        QVERIFY(FillUp(DataHome() + "/filler"));
    } else if (kind == "read-only") {
        QVERIFY(disk->SetReadOnly(true));
    } else if (kind == "locked") {
        lock = std::make_unique<LockHolder>(StoreFile());
        QVERIFY(lock->Held());
    } else if (kind == "newer") {
        QVERIFY(RunSql(StoreFile(), "PRAGMA user_version = 3"));
    } else if (kind == "home-file") {
        QVERIFY(QFile(DataHome() + "/file").open(QIODevice::WriteOnly));
        qputenv("XDG_DATA_HOME", QFile::encodeName(DataHome() + "/file"));
        where = "Records file: " + DataHome() + "/file/quillion/registry.sqlite3";
    } else if (kind == "no-home") {
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("HOME");
        where = "There is no place for a records file: neither HOME nor XDG_DATA_HOME is set.";
    } else if (kind == "long") {
        const QString home = DataHome() + "/" + QString(300, 'x');
        qputenv("XDG_DATA_HOME", QFile::encodeName(home));
        where = "Records file: " + home + "/quillion/registry.sqlite3";
    } else {
        QVERIFY(QDir().mkpath(DataHome() + "/quillion"));
        const QString target = kind == "loop" ? StoreFile() : DataHome() + "/gone";
        QVERIFY(symlink(QFile::encodeName(target).constData(),
                        QFile::encodeName(StoreFile()).constData()) == 0);
    }
    const QByteArray before = FileBytes(StoreFile());

    PendingRecords pending;
    Prompts prompts;
    const RecordsResult outcome = FinishGame(Game(24, 26), prompts.Answer(), pending);
    QVERIFY(!outcome.done);
    // A newer version's store is said first, once, as the store finds it.
    const QString found = kind == "newer" ? "The records file was written by a newer version of "
                                            "Quillion. This version shows the records but does "
                                            "not change them, so new scores and names are not "
                                            "saved.\n" +
                                                where + "\n\n"
                                          : QString();
    const QString kept = kind == "newer" ? "High Scores shows them for this run only." : kKept;
    QCOMPARE(outcome.message, found + kSaveFailed + why + "\n" + kept + "\n" + where);
    // The prompts still ran, and the game is kept for the next write.
    QCOMPARE(prompts.asked, 3);
    QVERIFY(!pending.Empty());
    HighScoreRecords shown;
    pending.ApplyTo(shown);
    QCOMPARE(shown.scores[0][2], 50);
    QCOMPARE(FileBytes(StoreFile()), before);
    if (kind == "dangling")
        QVERIFY(!QFile::exists(DataHome() + "/gone"));
}

void TestStoreFaults::keptGameIsWrittenWhenTheDiskHasRoomAgain() {
    if (geteuid() != 0)
        QSKIP("mounting a small file system for the store needs root");
    QVERIFY(QDir().mkpath(DataHome()));
    SmallDisk disk(DataHome());
    QVERIFY2(disk.Mounted(), "cannot mount a tmpfs here");
    PendingRecords pending;
    Prompts prompts;
    QVERIFY(FinishGame(Game(30, 28), prompts.Answer(), pending).done);
    QVERIFY(FillUp(DataHome() + "/filler"));
    QVERIFY(!FinishGame(Game(24, 26), prompts.Answer(), pending).done);
    QVERIFY(!StorePlayerName(1, "Cleo", pending).done);

    // High Scores shows the kept game, and does not say the failure again.
    HighScoreRecords shown;
    const RecordsResult looked = LoadTablesToShow(shown, pending);
    QCOMPARE(looked.message, QString());
    QCOMPARE(shown.scores[0][2], 50);
    QCOMPARE(shown.gamesPlayed[2], std::string("2"));

    QVERIFY(QFile::remove(DataHome() + "/filler"));
    const RecordsResult renamed = StorePlayerName(2, "Dora", pending);
    QVERIFY(renamed.done);
    QCOMPARE(renamed.message, kSavedLater);
    QVERIFY(pending.Empty());
    const HighScoreRecords stored = StoredTables();
    QCOMPARE(stored.scores[0][2], 50);
    QCOMPARE(stored.scores[1][2], 58);
    QCOMPARE(stored.gamesPlayed[0], std::string("2"));
    QCOMPARE(LoadPlayerName(1), std::string("Cleo"));
    QCOMPARE(LoadPlayerName(2), std::string("Dora"));
}

void TestStoreFaults::keptGameIsWrittenWhenTheLockIsReleased() {
    PendingRecords pending;
    Prompts prompts;
    QVERIFY(FinishGame(Game(30, 28), prompts.Answer(), pending).done);
    LockHolder lock(StoreFile());
    QVERIFY(lock.Held());
    const RecordsResult locked = FinishGame(Game(24, 26), prompts.Answer(), pending);
    QVERIFY(!locked.done);
    QVERIFY(locked.message.startsWith(kSaveFailed + "the records file is in use"));
    HighScoreRecords shown;
    const RecordsResult busy = LoadTablesToShow(shown, pending);
    QVERIFY(busy.message.startsWith("The high scores could not be read: the records file is in "
                                    "use by another program."));
    QCOMPARE(shown.scores[0][2], 50); // the kept game, over tables that could not be read

    lock.Release();
    const RecordsResult opened = LoadTablesToShow(shown, pending);
    QCOMPARE(opened.message, kSavedLater);
    QVERIFY(opened.done);
    QVERIFY(pending.Empty());
    QCOMPARE(shown.scores[0][2], 50);
    QCOMPARE(shown.scores[1][2], 58);
    QCOMPARE(StoredTables().gamesPlayed[2], std::string("2"));
}

void TestStoreFaults::movedAsideStoreIsSaidOnceWithItsKeptCopy() {
    PendingRecords pending;
    Prompts prompts;
    QVERIFY(FinishGame(Game(30, 28), prompts.Answer(), pending).done);
    // Another copy of the game finds the file damaged: a table it needs is gone.
    const QString copy = StoreFile() + ".edit";
    QVERIFY(QFile::copy(StoreFile(), copy));
    QVERIFY(RunSql(copy, "DROP TABLE registry_keys"));
    QVERIFY(std::rename(QFile::encodeName(copy).constData(),
                        QFile::encodeName(StoreFile()).constData()) == 0);

    const RecordsResult first = FinishGame(Game(24, 26), prompts.Answer(), pending);
    QVERIFY(first.done);
    const QStringList aside =
        QDir(DataHome() + "/quillion").entryList({"registry.sqlite3.corrupt-*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(first.message, "The records file could not be used, so it was moved aside and kept "
                            "as " +
                                DataHome() + "/quillion/" + aside.first() +
                                ". A new records file was begun. Some of its records were carried "
                                "over (96 of the 96 found); part of the file could not be read at "
                                "all, so others may be missing too.");
    // The values were read; only the key rows were lost, and keys stand by their values.
    const HighScoreRecords stored = StoredTables();
    QCOMPARE(stored.scores[0][2], 50);
    QCOMPARE(stored.scores[1][2], 58);
    QCOMPARE(FinishGame(Game(40, 40), prompts.Answer(), pending).message, QString());
}

void TestStoreFaults::valuesWhoseKeyRowIsGoneAreNotOverwritten() {
    PendingRecords pending;
    Prompts prompts;
    QVERIFY(FinishGame(Game(30, 28), prompts.Answer(), pending).done);
    QVERIFY(RunSql(StoreFile(), "DELETE FROM registry_keys"));
    QVERIFY(FinishGame(Game(24, 26), prompts.Answer(), pending).done);
    const HighScoreRecords stored = StoredTables();
    QCOMPARE(stored.scores[0][2], 50);
    QCOMPARE(stored.scores[1][2], 58);
    QCOMPARE(stored.gamesPlayed[2], std::string("2"));
}

QTEST_GUILESS_MAIN(TestStoreFaults)
#include "test_store_faults.moc"
