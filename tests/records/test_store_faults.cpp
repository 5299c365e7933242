// A store that cannot take the records: what the player is told, what is kept, and what the
// file is afterwards; the kept records written by the next write that works.
#include "platform/Registry.h"
#include "records/KeptRecords.h"
#include "tests/records/StoreFaultFixtures.h"
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QElapsedTimer>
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

const char* kPlayer1Key = "HKEY_LOCAL_MACHINE\\Software\\Marrowby\\Vantor\\Player1";

bool SetRaw(const QString& file, const QByteArray& name, const QByteArray& data, uint type) {
    sqlite3* db = nullptr;
    sqlite3_stmt* update = nullptr;
    const bool done =
        sqlite3_open(file.toUtf8().constData(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db,
                           "UPDATE registry_values SET type = ?, data = ? WHERE key_path = ?"
                           " AND name = ?",
                           -1, &update, nullptr) == SQLITE_OK &&
        sqlite3_bind_int(update, 1, static_cast<int>(type)) == SQLITE_OK &&
        sqlite3_bind_blob(update, 2, data.constData(), static_cast<int>(data.size()),
                          SQLITE_STATIC) == SQLITE_OK &&
        sqlite3_bind_text(update, 3, kPlayer1Key, -1, SQLITE_STATIC) == SQLITE_OK &&
        sqlite3_bind_text(update, 4, name.constData(), -1, SQLITE_STATIC) == SQLITE_OK &&
        sqlite3_step(update) == SQLITE_DONE && sqlite3_changes(db) == 1;
    sqlite3_finalize(update);
    sqlite3_close(db);
    return done;
}

QByteArray RawValue(const QString& file, const QByteArray& name) {
    sqlite3* db = nullptr;
    sqlite3_stmt* read = nullptr;
    QByteArray data;
    if (sqlite3_open(file.toUtf8().constData(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT data FROM registry_values WHERE key_path = ? AND name = ?",
                           -1, &read, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(read, 1, kPlayer1Key, -1, SQLITE_STATIC) == SQLITE_OK &&
        sqlite3_bind_text(read, 2, name.constData(), -1, SQLITE_STATIC) == SQLITE_OK &&
        sqlite3_step(read) == SQLITE_ROW)
        data = QByteArray(static_cast<const char*>(sqlite3_column_blob(read, 0)),
                          sqlite3_column_bytes(read, 0));
    sqlite3_finalize(read);
    sqlite3_close(db);
    return data;
}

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
    void valuesThatCannotBeReadAreKeptAndSaid_data();
    void valuesThatCannotBeReadAreKeptAndSaid();
    void aTriggerAddedWhileTheGameRunsIsNeverRun();
    void aHeldLockCostsOneWaitAtTheEndOfAGame();
    void aRelativeDataHomeIsIgnoredWithAWord();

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
    QTest::newRow("a relative home")
        << "relative-home"
        << "HOME is set to a relative path, which names no place for the records file.";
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
    } else if (kind == "relative-home") {
        qunsetenv("XDG_DATA_HOME");
        qputenv("HOME", "home");
        where = QString();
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
    QCOMPARE(outcome.message,
             found + kSaveFailed + why + "\n" + kept + (where.isEmpty() ? "" : "\n" + where));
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
                                "over (96 of the 96 found); the file was damaged, so others may "
                                "be missing too.");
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

void TestStoreFaults::valuesThatCannotBeReadAreKeptAndSaid_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<uint>("type");
    QTest::newRow("a score of another type")
        << QByteArray("Score0") << QByteArray("7\0", 2) << uint(REG_BINARY);
    QTest::newRow("a score of 9 bytes")
        << QByteArray("Score0") << QByteArray("7\0\0\0\0\0\0\0\0", 9) << uint(REG_SZ);
    QTest::newRow("a name of 40 bytes")
        << QByteArray("Name0") << QByteArray(40, 'N') << uint(REG_SZ);
    QTest::newRow("a blob of 4 MB")
        << QByteArray("Score0") << QByteArray(4 << 20, '7') << uint(REG_SZ);
}

// The top entry of Player 1's table cannot be read, an 8 and an 18 follow: a game of 80 goes
// after them, the 8 stays, and the value that cannot be read is left exactly as it is.
void TestStoreFaults::valuesThatCannotBeReadAreKeptAndSaid() {
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, data);
    QFETCH(uint, type);
    PendingRecords pending;
    Prompts prompts;
    QVERIFY(FinishGame(Game(18, 30), prompts.Answer(), pending).done);
    QVERIFY(FinishGame(Game(8, 30), prompts.Answer(), pending).done);
    // Entries 0 and 1 are 8 and 18; entry 0 is moved to 2 by hand and its place made unreadable.
    HighScoreRecords stored = StoredTables();
    QCOMPARE(stored.scores[0][0], 8);
    stored.scores[2][0] = stored.scores[1][0];
    stored.scores[1][0] = 8;
    QVERIFY(SaveHighScoreTable(stored, 0));
    // Written by another program, as a hand edit would be.
    QVERIFY(SetRaw(StoreFile(), value, data, type));
    QVERIFY(FinishGame(Game(80, 30), prompts.Answer(), pending).done);
    HighScoreRecords shown;
    const RecordsResult looked = LoadTablesToShow(shown, pending);
    QVERIFY(shown.unreadable[0][0]);
    QCOMPARE(shown.scores[1][0], 8);
    QCOMPARE(shown.scores[2][0], 18);
    QCOMPARE(shown.scores[3][0], 80);
    QCOMPARE(looked.message,
             QString("In the Player 1 table, 1 stored values could not be read (of another kind, "
                     "or too long). They are not shown, and Quillion leaves them as they are in "
                     "the records file."));
    QCOMPARE(RawValue(StoreFile(), value), data);
}

void TestStoreFaults::aTriggerAddedWhileTheGameRunsIsNeverRun() {
    PendingRecords pending;
    Prompts prompts;
    QVERIFY(FinishGame(Game(30, 28), prompts.Answer(), pending).done);
    QVERIFY(RunSql(StoreFile(), "CREATE TRIGGER t AFTER UPDATE ON registry_values"
                                " BEGIN DELETE FROM registry_values WHERE name = 'Name0'; END"));
    const RecordsResult second = FinishGame(Game(24, 26), prompts.Answer(), pending);
    QVERIFY(second.done);
    QVERIFY(second.message.startsWith("The records file could not be used, so it was moved aside"));
    const HighScoreRecords stored = StoredTables();
    QCOMPARE(stored.scores[0][0], 24);
    QCOMPARE(stored.names[0][0], std::string("Anna"));
    QCOMPARE(stored.scores[1][0], 30);
    QCOMPARE(stored.names[1][0], std::string("Anna"));
}

// Before, the end of a game waited once before its prompts and once after them.
void TestStoreFaults::aHeldLockCostsOneWaitAtTheEndOfAGame() {
    PendingRecords pending;
    Prompts prompts;
    QVERIFY(FinishGame(Game(30, 28), prompts.Answer(), pending).done);
    LockHolder lock(StoreFile());
    QVERIFY(lock.Held());
    QElapsedTimer clock;
    clock.start();
    const RecordsResult locked = FinishGame(Game(24, 26), prompts.Answer(), pending);
    const qint64 waited = clock.elapsed();
    QVERIFY(!locked.done);
    QVERIFY(locked.message.startsWith(kSaveFailed + "the records file is in use"));
    QVERIFY2(waited < 1800, qPrintable(QString("waited %1 ms").arg(waited)));
    QVERIFY(!pending.Empty());
}

void TestStoreFaults::aRelativeDataHomeIsIgnoredWithAWord() {
    qputenv("XDG_DATA_HOME", "data");
    PendingRecords pending;
    Prompts prompts;
    const RecordsResult saved = FinishGame(Game(30, 28), prompts.Answer(), pending);
    QVERIFY(saved.done);
    const QString file = m_pHome->path() + "/home/.local/share/quillion/registry.sqlite3";
    QCOMPARE(saved.message, "XDG_DATA_HOME is set to the relative path \"data\", which is ignored, "
                            "as the desktop's rules ask.\nRecords file: " +
                                file);
    QVERIFY(QFile::exists(file));
    QVERIFY(!QFile::exists("data/quillion"));
}

QTEST_GUILESS_MAIN(TestStoreFaults)
#include "test_store_faults.moc"
