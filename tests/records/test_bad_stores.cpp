// Bad stores as the next start of the game finds them, in a copy of the game of its own: each
// starts the game within a second, says truly what became of the records (how many were
// carried, of how many found), keeps the bad file as it was, and obeys nothing a crafted file
// defines. Kills while a bad store is moved aside or salvaged leave nothing unsaid.
#include "records/KeptRecords.h"
#include "records/RecordsLayout.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kMovedAside = "The records file could not be used, so it was moved aside and kept "
                            "as %1. A new records file was begun. ";

bool RunSql(const QString& file, const QString& sql) {
    sqlite3* db = nullptr;
    const bool done =
        sqlite3_open(file.toUtf8().constData(), &db) == SQLITE_OK &&
        sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

// Opened as the next program would open it, which plays back a journal a killed one left.
int Count(const QString& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    int count = -1;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

// The records of a store, keys and values, notices left out.
int Rows(const QString& file) {
    return Count(file, "SELECT (SELECT count(*) FROM registry_keys) + (SELECT count(*) FROM "
                       "registry_values WHERE key_path <> '\\notices')");
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The pages of one table's leaves, as SQLite's page statistics list them.
QList<int> LeafPages(const QString& file, const char* table) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    QList<int> pages;
    if (sqlite3_open(file.toUtf8().constData(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf'", -1,
                           &statement, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(statement, 1, table, -1, SQLITE_STATIC) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            pages.append(sqlite3_column_int(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return pages;
}

QByteArray SwapPages(QByteArray bytes, int first, int second) {
    constexpr int kPage = 4096;
    const QByteArray a = bytes.mid((first - 1) * kPage, kPage);
    const QByteArray b = bytes.mid((second - 1) * kPage, kPage);
    bytes.replace((first - 1) * kPage, kPage, b);
    bytes.replace((second - 1) * kPage, kPage, a);
    return bytes;
}

// A hot journal left by a program killed in the middle of a write to `file`: the cache is kept
// small, so that the journal is synced and pages of the file are written before the end.
bool LeaveHotJournal(const QString& file) {
    const pid_t writer = fork();
    if (writer == 0) {
        sqlite3* db = nullptr;
        const bool begun =
            sqlite3_open(file.toUtf8().constData(), &db) == SQLITE_OK &&
            sqlite3_exec(db,
                         "PRAGMA cache_size = 2; BEGIN IMMEDIATE; PRAGMA user_version = 2;"
                         " UPDATE registry_values SET data = zeroblob(40);",
                         nullptr, nullptr, nullptr) == SQLITE_OK;
        _exit(begun ? 0 : 1);
    }
    int status = 0;
    return writer > 0 && waitpid(writer, &status, 0) == writer && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0 && QFile(file + "-journal").size() > 0;
}

struct Start {
    qint64 ms = -1;
    QString said;
};

} // namespace

class TestBadStores : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachBadStoreStartsQuicklyAndIsToldTruly_data();
    void eachBadStoreStartsQuicklyAndIsToldTruly();
    void killsWhileMovingAsideOrSalvagingLeaveNothingUnsaid();
    void anOlderStoresLatin1NamesBecomeUtf8Once();
    void aKillDuringTheMigrationLeavesTheOldStoreWhole();

private:
    QString DataHome() const { return m_pHome->path() + "/data"; }
    QString StoreFile() const { return DataHome() + "/quillion/registry.sqlite3"; }
    // A store of two games and two names, as the game leaves it.
    void Play();
    // The game's start in a copy of its own; killed after `killAfterMs` when that is not -1.
    Start StartCopy(int killAfterMs = -1);
    QStringList Aside() const;

    std::unique_ptr<QTemporaryDir> m_pHome;
    QByteArray m_home;
};

void TestBadStores::init() {
    m_pHome = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pHome->isValid());
    m_home = qgetenv("HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(DataHome()));
    qputenv("HOME", QFile::encodeName(m_pHome->path() + "/home"));
}

void TestBadStores::cleanup() {
    qputenv("HOME", m_home);
}

void TestBadStores::Play() {
    PendingRecords pending;
    const auto names = [](int, const std::string& name) { return name; };
    QVERIFY(FinishGame({{24, 26, 50}, {"Anna", "Bert", "Combined"}, "Thu Dec 24 18:00:00 2026"},
                       names, pending)
                .done);
    QVERIFY(FinishGame({{30, 18, 48}, {"Anna", "Bert", "Combined"}, "Fri Dec 25 18:00:00 2026"},
                       names, pending)
                .done);
    QVERIFY(StorePlayerName(1, "\u0141ucja", pending).done);
    QVERIFY(StorePlayerName(2, "\u0414\u0430\u0440\u044C\u044F", pending).done);
}

Start TestBadStores::StartCopy(int killAfterMs) {
    QProcess copy;
    copy.start(RECORDS_EXIT_ROUTE, {"start"});
    if (!copy.waitForStarted(10000))
        return {};
    if (killAfterMs >= 0) {
        QTest::qSleep(killAfterMs);
        ::kill(static_cast<pid_t>(copy.processId()), SIGKILL);
        copy.waitForFinished(10000);
        return {};
    }
    if (!copy.waitForFinished(10000) || copy.exitCode() != 0)
        return {};
    const QString out = QString::fromUtf8(copy.readAllStandardOutput());
    return {out.section('\n', 0, 0).toLongLong(), out.section('\n', 1).trimmed()};
}

QStringList TestBadStores::Aside() const {
    QStringList names;
    for (const QString& name :
         QDir(DataHome() + "/quillion").entryList({"registry.sqlite3.corrupt-*"}, QDir::Files))
        if (!name.endsWith("journal"))
            names.append(DataHome() + "/quillion/" + name);
    return names;
}

void TestBadStores::eachBadStoreStartsQuicklyAndIsToldTruly_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("sql");  // run on a copy of the store put in its place
    QTest::addColumn<bool>("moved");   // moved aside, the file kept as it was
    QTest::addColumn<QString>("said"); // after the moved-aside notice; %1 the rows carried
    QTest::addColumn<int>("carried");  // rows in the fresh store; -1: as many as the store had
    const QString some = "Some of its records were carried over (%1 of the %1 found); the file "
                         "was damaged, so others may be missing too.";
    // Every row is found, but a damaged file may have held more.
    QTest::newRow("two leaf pages of the values swapped (quick_check says ok)")
        << "leaves" << QString() << true << some << -1;
    QTest::newRow("pages 2 and 3 swapped") << "pages" << QString() << true << QString() << -2;
    QTest::newRow("values a recursive view of a million blobs")
        << "sql"
        << "DROP TABLE registry_values; CREATE VIEW registry_values AS WITH RECURSIVE s(i) AS "
           "(SELECT 1 UNION ALL SELECT i + 1 FROM s) SELECT 'k' AS key_path, i AS name, 1 AS type,"
           " randomblob(1000) AS data FROM s"
        << true << some << 7;
    QTest::newRow("keys a view repeating one row for ever")
        << "sql"
        << "DROP TABLE registry_keys; CREATE VIEW registry_keys AS WITH RECURSIVE s(i) AS "
           "(SELECT 1 UNION ALL SELECT i + 1 FROM s) SELECT 'HKEY_LOCAL_MACHINE' AS path FROM s"
        << true << some << 98;
    QTest::newRow("our tables under another application id")
        << "sql"
        << "PRAGMA application_id = 7" << true << "All its records were carried over (%1)." << -1;
    QTest::newRow("a trigger that deletes what is written")
        << "sql"
        << "CREATE TRIGGER t AFTER UPDATE ON registry_values BEGIN DELETE FROM registry_values;"
           " END"
        << true << "All its records were carried over (%1)." << -1;
    QTest::newRow("our tables without the marker, as a restored dump")
        << "sql"
        << "PRAGMA application_id = 0; PRAGMA user_version = 0" << false << QString() << -1;
    QTest::newRow("another store's hot journal beside it")
        << "foreign-journal" << QString() << true << "All its records were carried over (%1)."
        << -1;
    QTest::newRow("its own hot journal, left by a killed write")
        << "own-journal" << QString() << false << QString() << -1;
}

void TestBadStores::eachBadStoreStartsQuicklyAndIsToldTruly() {
    QFETCH(QString, kind);
    QFETCH(QString, sql);
    QFETCH(bool, moved);
    QFETCH(QString, said);
    QFETCH(int, carried);
    Play();
    const int rows = Rows(StoreFile());
    QCOMPARE(rows, 105);
    const QByteArray good = FileBytes(StoreFile());
    const QString copy = StoreFile() + ".edit";
    QVERIFY(QFile::copy(StoreFile(), copy));
    if (kind == "sql") {
        QVERIFY(RunSql(copy, sql));
    } else if (kind == "leaves") {
        const QList<int> leaves = LeafPages(copy, "registry_values");
        QVERIFY(leaves.size() >= 2);
        QVERIFY(WriteFile(copy, SwapPages(good, leaves[0], leaves[1])));
    } else if (kind == "pages") {
        QVERIFY(WriteFile(copy, SwapPages(good, 2, 3)));
    } else if (kind == "foreign-journal") {
        // Another store, of other records and another history, killed in a write.
        const QString other = m_pHome->path() + "/other.sqlite3";
        QVERIFY(QFile::copy(StoreFile(), other));
        QVERIFY(RunSql(other, "UPDATE registry_values SET data = zeroblob(32);"
                              " UPDATE registry_values SET data = zeroblob(31);"));
        QVERIFY(LeaveHotJournal(other));
        QVERIFY(QFile::copy(other + "-journal", copy + "-journal"));
    } else {
        QVERIFY(LeaveHotJournal(copy));
    }
    const QByteArray bad = FileBytes(copy);
    const auto move = [](const QString& from, const QString& to) {
        return std::rename(QFile::encodeName(from).constData(),
                           QFile::encodeName(to).constData()) == 0;
    };
    QVERIFY(move(copy, StoreFile()));
    if (QFile::exists(copy + "-journal"))
        QVERIFY(move(copy + "-journal", StoreFile() + "-journal"));

    const Start start = StartCopy();
    QVERIFY2(start.ms >= 0, "the copy of the game did not start");
    QVERIFY2(start.ms < 1000, qPrintable(QString("started in %1 ms").arg(start.ms)));
    const QStringList aside = Aside();
    QCOMPARE(aside.size(), moved ? 1 : 0);
    const int inFresh = Rows(StoreFile());
    if (!moved) {
        QCOMPARE(start.said, QString());
        QCOMPARE(inFresh, rows);
        QCOMPARE(Count(StoreFile(), "SELECT count(*) FROM registry_values WHERE data ="
                                    " zeroblob(40)"),
                 0);
        return;
    }
    QCOMPARE(FileBytes(aside.first()), bad);
    if (carried != -2)
        QCOMPARE(inFresh, carried == -1 ? rows : carried);
    const QString prefix = kMovedAside.arg(aside.first());
    QVERIFY2(start.said.startsWith(prefix), qPrintable(start.said));
    if (!said.isEmpty()) {
        QCOMPARE(start.said, prefix + said.arg(inFresh));
    } else {
        // Whatever the count, it is the count of rows the fresh store holds.
        const QRegularExpression counted(QString("\\((%1|%1 of \\d+|0 of the \\d+ found|%1 of the"
                                                 " \\d+ found)\\)")
                                             .arg(inFresh));
        QVERIFY2(counted.match(start.said).hasMatch() ||
                     (inFresh == 0 && start.said.endsWith("None of its records could be read.")),
                 qPrintable(start.said));
    }
    // Said until shown: a start that did not show it says it again.
    QCOMPARE(StartCopy().said, start.said);
    if (kind == "foreign-journal")
        QVERIFY(QFile::exists(aside.first() + ".foreign-journal"));
}

// A store of another application's id is moved aside and every one of its 3,000 records (well
// inside the salvage's budget of work) carried; a copy of the game killed at any moment of it
// leaves a start that says so.
void TestBadStores::killsWhileMovingAsideOrSalvagingLeaveNothingUnsaid() {
    Play();
    QVERIFY(RunSql(StoreFile(), "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s"
                                " WHERE i < 3000) INSERT INTO registry_values SELECT"
                                " 'HKEY_LOCAL_MACHINE\\Software\\Filler', 'v' || i, 1,"
                                " randomblob(40) FROM s; PRAGMA application_id = 7"));
    const int rows = Rows(StoreFile());
    const QByteArray bad = FileBytes(StoreFile());
    auto* random = QRandomGenerator::global();
    for (int kill = 0; kill < 12; ++kill) {
        for (const QString& file : QDir(DataHome() + "/quillion").entryList(QDir::Files))
            QFile::remove(DataHome() + "/quillion/" + file);
        QVERIFY(WriteFile(StoreFile(), bad));
        StartCopy(random->bounded(0, 40));
        const Start start = StartCopy();
        const QStringList aside = Aside();
        QVERIFY(!aside.isEmpty());
        for (const QString& kept : aside)
            QCOMPARE(FileBytes(kept), bad);
        QVERIFY2(start.said.contains(
                     QString("A new records file was begun. All its records were carried over "
                             "(%1).")
                         .arg(rows)),
                 qPrintable(start.said));
        QCOMPARE(Rows(StoreFile()), rows);
    }
}

namespace {

// A store as the version before UTF-8 wrote it: Latin-1 names in the same fields.
bool MakeLatin1Store(const QString& file) {
    return RunSql(file, "UPDATE registry_values SET data = CAST(X'5A6FEB00' AS BLOB)"
                        " WHERE name = 'DialogName' AND key_path LIKE '%Player1';"
                        " UPDATE registry_values SET data = CAST(X'D8726A616E' AS BLOB) ||"
                        " zeroblob(27) WHERE name = 'Name0' AND key_path LIKE '%Combined';"
                        " UPDATE registry_values SET data = X'" +
                            QByteArray(31, '\xE9').toHex().toUpper() +
                            "00' WHERE name = 'Name1' AND key_path LIKE '%Combined';"
                            " PRAGMA user_version = 1");
}

QByteArray Raw(const QString& file, const char* key, const char* name) {
    sqlite3* db = nullptr;
    sqlite3_stmt* read = nullptr;
    QByteArray data;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db,
                           "SELECT data FROM registry_values WHERE key_path LIKE ? AND name = ?",
                           -1, &read, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(read, 1, key, -1, SQLITE_STATIC) == SQLITE_OK &&
        sqlite3_bind_text(read, 2, name, -1, SQLITE_STATIC) == SQLITE_OK &&
        sqlite3_step(read) == SQLITE_ROW)
        data = QByteArray(static_cast<const char*>(sqlite3_column_blob(read, 0)),
                          sqlite3_column_bytes(read, 0));
    sqlite3_finalize(read);
    sqlite3_close(db);
    return data;
}

} // namespace

// Latin-1 turned into UTF-8 in the same fields, a text too long for its field cut on a
// character, and the store's version raised, all in one transaction at the start.
void TestBadStores::anOlderStoresLatin1NamesBecomeUtf8Once() {
    Play();
    QVERIFY(MakeLatin1Store(StoreFile()));
    const Start start = StartCopy();
    QCOMPARE(start.said, QString());
    QCOMPARE(Count(StoreFile(), "PRAGMA user_version"), 2);
    QCOMPARE(Raw(StoreFile(), "%Player1", "DialogName"), QByteArray("Zo\xC3\xAB\0", 5));
    QCOMPARE(Raw(StoreFile(), "%Combined", "Name0"),
             QByteArray("\xC3\x98rjan") + QByteArray(26, '\0'));
    // 31 Latin-1 letters take 62 bytes: 15 of them fit the 31 bytes.
    QCOMPARE(Raw(StoreFile(), "%Combined", "Name1"),
             QByteArray("\xC3\xA9").repeated(15) + QByteArray(2, '\0'));
    QCOMPARE(LoadPlayerName(1), std::string("Zo\xC3\xAB"));
    // Once: a store of the new version is never converted again.
    const QByteArray migrated = FileBytes(StoreFile());
    StartCopy();
    QCOMPARE(FileBytes(StoreFile()), migrated);
}

void TestBadStores::aKillDuringTheMigrationLeavesTheOldStoreWhole() {
    Play();
    QVERIFY(MakeLatin1Store(StoreFile()));
    const QByteArray old = FileBytes(StoreFile());
    auto* random = QRandomGenerator::global();
    int before = 0;
    int after = 0;
    for (int kill = 0; kill < 20; ++kill) {
        QFile::remove(StoreFile() + "-journal");
        QVERIFY(WriteFile(StoreFile(), old));
        StartCopy(random->bounded(0, 25));
        // The next start plays back what the killed one left; the store is then one or the
        // other, whole.
        QCOMPARE(Count(StoreFile(), "SELECT count(*) FROM registry_values"), 98);
        const int version = Count(StoreFile(), "PRAGMA user_version");
        const QByteArray name = Raw(StoreFile(), "%Player1", "DialogName");
        if (version == 1) {
            QCOMPARE(name, QByteArray("Zo\xEB\0", 4));
            ++before;
        } else {
            QCOMPARE(version, 2);
            QCOMPARE(name, QByteArray("Zo\xC3\xAB\0", 5));
            ++after;
        }
    }
    qInfo("%d kills before the migration's end, %d after", before, after);
}

QTEST_GUILESS_MAIN(TestBadStores)
#include "test_bad_stores.moc"
