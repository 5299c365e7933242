// The registry store: keys and values, transactions, and files in its place that are no store.
#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr const char* kPlayer1 = "Software\\Marrowby\\Vantor\\Player1";

struct Read {
    long status = ERROR_SUCCESS;
    std::uint32_t type = 0;
    QByteArray data;
};

const unsigned char* Data(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

long Write(const char* path, const char* name, const QByteArray& bytes,
           std::uint32_t type = REG_SZ) {
    HKEY key = nullptr;
    long status = RegCreateKeyEx(HKEY_LOCAL_MACHINE, path, KEY_ALL_ACCESS, &key);
    if (status == ERROR_SUCCESS)
        status =
            RegSetValueEx(key, name, type, Data(bytes), static_cast<std::uint32_t>(bytes.size()));
    RegCloseKey(key);
    return status;
}

Read Query(const char* path, const char* name, std::uint32_t capacity = 64) {
    HKEY key = nullptr;
    const long opened = RegOpenKeyEx(HKEY_LOCAL_MACHINE, path, KEY_READ, &key);
    if (opened != ERROR_SUCCESS)
        return {opened, 0, {}};
    Read read;
    read.data.resize(capacity);
    std::uint32_t length = capacity;
    read.status = RegQueryValueEx(key, name, &read.type,
                                  reinterpret_cast<unsigned char*>(read.data.data()), &length);
    read.data.resize(read.status == ERROR_SUCCESS ? length : 0);
    RegCloseKey(key);
    return read;
}

// Counts the values committed to the file, as another copy of the game would see them.
int CommittedValues(const QString& file) {
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM registry_values", -1, &statement, nullptr);
        if (sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

// Sends what the code under test prints on stderr to a file while it lives.
class StderrCapture {
public:
    explicit StderrCapture(const QString& file) : m_saved(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        const int fd = open(file.toUtf8().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDERR_FILENO);
        close(fd);
    }
    ~StderrCapture() {
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }

private:
    int m_saved;
};

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// The first number a statement answers on the file, -1 when it cannot.
int StoreNumber(const QString& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    int number = -1;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        number = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return number;
}

// Runs SQL on the file as another program would.
bool ChangeStore(const QString& file, const char* sql) {
    sqlite3* db = nullptr;
    const bool changed = sqlite3_open(file.toUtf8().constData(), &db) == SQLITE_OK &&
                         sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return changed;
}

// A store large enough to span several pages, so that a cut or a scribble loses some of them.
bool WriteManyPages() {
    RegistryTransaction transaction;
    for (int n = 0; n < 200; ++n) {
        if (Write(kPlayer1, qPrintable(QString("Value%1").arg(n)), QByteArray(100, 'v')) !=
            ERROR_SUCCESS)
            return false;
    }
    return transaction.Commit() == ERROR_SUCCESS;
}

// Counts, from the moment it is made, the connections to a store file that the code under test
// opens and the integrity checks it runs on them. A database in memory (the store keeps one, made
// once, to compare schemas with) is no store and is left out, whichever test made it first.
class ConnectionCounter {
public:
    ConnectionCounter() {
        s_nConnections = 0;
        s_nChecks = 0;
    }
    int Connections() const { return s_nConnections; }
    int Checks() const { return s_nChecks; }

    // Every connection opened in this process passes through here first.
    static int OnOpen(sqlite3* db, const char**, const sqlite3_api_routines*) {
        const char* file = sqlite3_db_filename(db, "main");
        if (file == nullptr || *file == '\0')
            return SQLITE_OK;
        ++s_nConnections;
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, OnStatement, nullptr);
        return SQLITE_OK;
    }

private:
    static int OnStatement(unsigned, void*, void*, void* sql) {
        if (QByteArray(static_cast<const char*>(sql)).startsWith("PRAGMA integrity_check"))
            ++s_nChecks;
        return 0;
    }

    static inline int s_nConnections = 0;
    static inline int s_nChecks = 0;
};

} // namespace

class TestRegistry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void readingBeforeAnyWriteFindsNothingAndMakesNoFile();
    void creatingAKeyCreatesEveryKeyAlongItsPath();
    void keyPathsAndValueNamesIgnoreCase();
    void valueKeepsItsExactBytesAndType();
    void queryAnswersAsTheBufferAllows_data();
    void queryAnswersAsTheBufferAllows();
    void pathsWithEmptyPartsAreRefused_data();
    void pathsWithEmptyPartsAreRefused();
    void keyOpenedForReadingRefusesWrites();
    void storeFollowsXdgDataHomeAtEveryCall();
    void transactionWritesNothingUntilItCommits();
    void nestedTransactionRollsBackOnlyItsOwnPart();
    void writeInsideAReadTransactionIsRefused();
    void fileThatIsNoStoreIsMovedAsideAndAFreshStoreBegins_data();
    void fileThatIsNoStoreIsMovedAsideAndAFreshStoreBegins();
    void oneConnectionServesEveryCallAndChecksTheFileOnce();
    void fileThatGoesBadWhileHeldIsMovedAsideBeforeAnyWrite_data();
    void fileThatGoesBadWhileHeldIsMovedAsideBeforeAnyWrite();
    void tablesReshapedWhileHeldAreCheckedAtTheNextCall();
    void restoredDumpIsTakenAsOursAndMarked();
    void storeOfANewerVersionIsReadAndNeverChanged();
    void valuesWhoseKeyRowIsGoneAreStillFound();
    void storeLockedByAnotherProgramFailsAsInUseUntilReleased();

private:
    QString StoreFile() const { return m_pHome->path() + "/data/quillion/registry.sqlite3"; }

    std::unique_ptr<QTemporaryDir> m_pHome;
};

void TestRegistry::initTestCase() {
    QCOMPARE(sqlite3_auto_extension(reinterpret_cast<void (*)()>(ConnectionCounter::OnOpen)),
             SQLITE_OK);
}

// Every test gets a home of its own, so that none ever touches the user's real store.
void TestRegistry::init() {
    m_pHome = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pHome->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_pHome->path() + "/data"));
    qputenv("HOME", QFile::encodeName(m_pHome->path() + "/home"));
    QCOMPARE(QString::fromStdString(RegistryFilePath()), StoreFile());
    RegistryTakeNotices();
}

void TestRegistry::readingBeforeAnyWriteFindsNothingAndMakesNoFile() {
    QCOMPARE(Query(kPlayer1, "DialogName").status, ERROR_FILE_NOT_FOUND);
    QVERIFY(!QFile::exists(StoreFile()));
    QVERIFY(!QFile::exists(m_pHome->path() + "/data"));

    QCOMPARE(Write(kPlayer1, "DialogName", QByteArray("Anna", 5)), ERROR_SUCCESS);
    QVERIFY(QFile::exists(StoreFile()));
    QCOMPARE(Query(kPlayer1, "Score0").status, ERROR_FILE_NOT_FOUND);
}

void TestRegistry::creatingAKeyCreatesEveryKeyAlongItsPath() {
    HKEY key = nullptr;
    QCOMPARE(RegCreateKeyEx(HKEY_LOCAL_MACHINE, kPlayer1, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    QCOMPARE(RegCloseKey(key), ERROR_SUCCESS);
    for (const char* path :
         {"Software", "Software\\Marrowby", "Software\\Marrowby\\Vantor", kPlayer1}) {
        QCOMPARE(RegOpenKeyEx(HKEY_LOCAL_MACHINE, path, KEY_READ, &key), ERROR_SUCCESS);
        QCOMPARE(RegCloseKey(key), ERROR_SUCCESS);
    }
    QCOMPARE(
        RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Marrowby\\Vantor\\Combined", KEY_READ, &key),
        ERROR_FILE_NOT_FOUND);
    QCOMPARE(key, nullptr);
}

void TestRegistry::keyPathsAndValueNamesIgnoreCase() {
    QCOMPARE(Write(kPlayer1, "DialogName", "Anna"), ERROR_SUCCESS);
    QCOMPARE(Write("SOFTWARE\\marrowby\\VANTOR\\player1", "DIALOGNAME", "Bert"), ERROR_SUCCESS);

    const Read read = Query("software\\MARROWBY\\vantor\\PLAYER1", "dialogname");
    QCOMPARE(read.status, ERROR_SUCCESS);
    QCOMPARE(read.data, QByteArray("Bert"));
    QCOMPARE(CommittedValues(StoreFile()), 1);
}

void TestRegistry::valueKeepsItsExactBytesAndType() {
    const QByteArray bytes("A\0B\0\0\xff", 6);
    QCOMPARE(Write(kPlayer1, "Name0", bytes, REG_BINARY), ERROR_SUCCESS);
    QCOMPARE(Write(kPlayer1, "Empty", QByteArray()), ERROR_SUCCESS);

    const Read read = Query(kPlayer1, "Name0");
    QCOMPARE(read.status, ERROR_SUCCESS);
    QCOMPARE(read.type, REG_BINARY);
    QCOMPARE(read.data, bytes);
    const Read empty = Query(kPlayer1, "Empty");
    QCOMPARE(empty.status, ERROR_SUCCESS);
    QCOMPARE(empty.type, REG_SZ);
    QCOMPARE(empty.data.size(), 0);
}

void TestRegistry::queryAnswersAsTheBufferAllows_data() {
    QTest::addColumn<bool>("withBuffer");
    QTest::addColumn<uint>("capacity");
    QTest::addColumn<long>("status");
    QTest::addColumn<uint>("length");
    QTest::addColumn<QByteArray>("buffer");

    const QByteArray untouched(8, '#');
    QTest::newRow("roomier buffer")
        << true << 8u << ERROR_SUCCESS << 5u << QByteArray("Anna\0###", 8);
    QTest::newRow("buffer of the exact length")
        << true << 5u << ERROR_SUCCESS << 5u << QByteArray("Anna\0###", 8);
    QTest::newRow("buffer one byte short") << true << 4u << ERROR_MORE_DATA << 5u << untouched;
    QTest::newRow("length only") << false << 0u << ERROR_SUCCESS << 5u << untouched;
}

void TestRegistry::queryAnswersAsTheBufferAllows() {
    QFETCH(bool, withBuffer);
    QFETCH(uint, capacity);
    QFETCH(long, status);
    QFETCH(uint, length);
    QFETCH(QByteArray, buffer);
    QCOMPARE(Write(kPlayer1, "DialogName", QByteArray("Anna", 5)), ERROR_SUCCESS);

    HKEY key = nullptr;
    QCOMPARE(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kPlayer1, KEY_READ, &key), ERROR_SUCCESS);
    QByteArray data(8, '#');
    std::uint32_t dataLength = capacity;
    auto* target = withBuffer ? reinterpret_cast<unsigned char*>(data.data()) : nullptr;
    QCOMPARE(RegQueryValueEx(key, "DialogName", nullptr, target, &dataLength), status);
    RegCloseKey(key);
    QCOMPARE(dataLength, length);
    QCOMPARE(data, buffer);
}

void TestRegistry::pathsWithEmptyPartsAreRefused_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("leading backslash") << QByteArray("\\Software\\Marrowby");
    QTest::newRow("trailing backslash") << QByteArray("Software\\Marrowby\\");
    QTest::newRow("doubled backslash") << QByteArray("Software\\\\Marrowby");
}

void TestRegistry::pathsWithEmptyPartsAreRefused() {
    QFETCH(QByteArray, path);
    HKEY key = nullptr;
    QCOMPARE(RegCreateKeyEx(HKEY_LOCAL_MACHINE, path.constData(), KEY_ALL_ACCESS, &key),
             ERROR_INVALID_PARAMETER);
    QCOMPARE(RegOpenKeyEx(HKEY_LOCAL_MACHINE, path.constData(), KEY_READ, &key),
             ERROR_INVALID_PARAMETER);
    QVERIFY(!QFile::exists(StoreFile()));
}

void TestRegistry::keyOpenedForReadingRefusesWrites() {
    QCOMPARE(Write(kPlayer1, "DialogName", "Anna"), ERROR_SUCCESS);
    HKEY key = nullptr;
    QCOMPARE(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kPlayer1, KEY_READ, &key), ERROR_SUCCESS);
    QCOMPARE(RegSetValueEx(key, "DialogName", REG_SZ, Data("Bert"), 4), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    QCOMPARE(Query(kPlayer1, "DialogName").data, QByteArray("Anna"));
}

// Tests rely on this to keep away from the user's own store.
void TestRegistry::storeFollowsXdgDataHomeAtEveryCall() {
    QCOMPARE(Write(kPlayer1, "DialogName", "Anna"), ERROR_SUCCESS);
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_pHome->path() + "/other"));
    QCOMPARE(Query(kPlayer1, "DialogName").status, ERROR_FILE_NOT_FOUND);
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(QString::fromStdString(RegistryFilePath()),
             m_pHome->path() + "/home/.local/share/quillion/registry.sqlite3");
    QCOMPARE(Write(kPlayer1, "DialogName", "Bert"), ERROR_SUCCESS);
    QVERIFY(QFile::exists(m_pHome->path() + "/home/.local/share/quillion/registry.sqlite3"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_pHome->path() + "/data"));
    QCOMPARE(Query(kPlayer1, "DialogName").data, QByteArray("Anna"));
}

void TestRegistry::transactionWritesNothingUntilItCommits() {
    QCOMPARE(Write(kPlayer1, "DialogName", "Anna"), ERROR_SUCCESS);
    {
        RegistryTransaction transaction;
        QCOMPARE(transaction.Status(), ERROR_SUCCESS);
        QCOMPARE(Write(kPlayer1, "Score0", "17"), ERROR_SUCCESS);
        QCOMPARE(Write(kPlayer1, "Score1", "18"), ERROR_SUCCESS);
        QCOMPARE(Query(kPlayer1, "Score1").data, QByteArray("18"));
        QCOMPARE(CommittedValues(StoreFile()), 1);
        QCOMPARE(transaction.Commit(), ERROR_SUCCESS);
    }
    QCOMPARE(CommittedValues(StoreFile()), 3);
    {
        RegistryTransaction abandoned;
        QCOMPARE(Write(kPlayer1, "Score2", "19"), ERROR_SUCCESS);
    }
    QCOMPARE(Query(kPlayer1, "Score2").status, ERROR_FILE_NOT_FOUND);
    QCOMPARE(CommittedValues(StoreFile()), 3);
}

void TestRegistry::nestedTransactionRollsBackOnlyItsOwnPart() {
    RegistryTransaction game;
    QCOMPARE(Write(kPlayer1, "Score0", "17"), ERROR_SUCCESS);
    {
        RegistryTransaction table;
        QCOMPARE(Write(kPlayer1, "Score1", "18"), ERROR_SUCCESS);
    }
    {
        RegistryTransaction table;
        QCOMPARE(Write(kPlayer1, "Score2", "19"), ERROR_SUCCESS);
        QCOMPARE(table.Commit(), ERROR_SUCCESS);
    }
    QCOMPARE(CommittedValues(StoreFile()), 0);
    QCOMPARE(game.Commit(), ERROR_SUCCESS);
    QCOMPARE(Query(kPlayer1, "Score0").status, ERROR_SUCCESS);
    QCOMPARE(Query(kPlayer1, "Score1").status, ERROR_FILE_NOT_FOUND);
    QCOMPARE(Query(kPlayer1, "Score2").status, ERROR_SUCCESS);
}

// A read transaction holds no write lock, so what it read could change before a write.
void TestRegistry::writeInsideAReadTransactionIsRefused() {
    QCOMPARE(Write(kPlayer1, "DialogName", "Anna"), ERROR_SUCCESS);
    {
        const RegistryTransaction reading(RegistryTransaction::Mode::Read);
        QCOMPARE(Query(kPlayer1, "DialogName").data, QByteArray("Anna"));
        QCOMPARE(Write(kPlayer1, "DialogName", "Bert"), ERROR_ACCESS_DENIED);
    }
    QCOMPARE(Query(kPlayer1, "DialogName").data, QByteArray("Anna"));
}

void TestRegistry::fileThatIsNoStoreIsMovedAsideAndAFreshStoreBegins_data() {
    using Carried = RegistryNotice::Carried;
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("change"); // SQL that damages a store of ours
    QTest::addColumn<int>("carried");
    const auto none = static_cast<int>(Carried::None);
    const auto some = static_cast<int>(Carried::Some);
    const auto all = static_cast<int>(Carried::All);
    QTest::newRow("junk") << "junk" << QByteArray() << none;
    QTest::newRow("store cut in half") << "half" << QByteArray() << none;
    QTest::newRow("store cut after its header") << "header" << QByteArray() << none;
    QTest::newRow("store with junk over a page inside") << "scribbled" << QByteArray() << some;
    QTest::newRow("zero bytes") << "empty" << QByteArray() << none;
    QTest::newRow("another program's database") << "foreign" << QByteArray() << none;
    QTest::newRow("a directory") << "directory" << QByteArray() << none;
    // Stores of ours, by their marker, whose tables the game cannot use as they are.
    QTest::newRow("renamed column")
        << "sql" << QByteArray("ALTER TABLE registry_values RENAME COLUMN data TO bytes") << some;
    QTest::newRow("values table missing")
        << "sql" << QByteArray("DROP TABLE registry_values") << some;
    // A table of another shape is never read, whatever it holds.
    QTest::newRow("no primary key")
        << "sql"
        << QByteArray("CREATE TABLE v AS SELECT * FROM registry_values; DROP TABLE registry_values;"
                      " ALTER TABLE v RENAME TO registry_values")
        << some;
    QTest::newRow("an extra column that must be set")
        << "sql"
        << QByteArray("ALTER TABLE registry_values ADD COLUMN extra INTEGER NOT NULL DEFAULT 1")
        << some;
    QTest::newRow("a trigger that refuses updates")
        << "sql"
        << QByteArray("CREATE TRIGGER frozen BEFORE UPDATE ON registry_values"
                      " BEGIN SELECT RAISE(ABORT, 'frozen'); END")
        << all;
}

// A bad file is kept as it was; of a store of ours, what SQLite can still read is carried over
// unchanged into the fresh store, and the notice says where the file went and how much came.
void TestRegistry::fileThatIsNoStoreIsMovedAsideAndAFreshStoreBegins() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, change);
    QFETCH(int, carried);
    QVERIFY(WriteManyPages());
    const QByteArray store = FileBytes(StoreFile());
    QVERIFY(store.size() > 8 * 4096);
    QByteArray bad;
    if (kind == "junk")
        bad =
            QByteArray("This is no database, only a note left in the wrong place.\n").repeated(100);
    else if (kind == "half")
        bad = store.left(store.size() / 2);
    else if (kind == "header")
        bad = store.left(100);
    else if (kind == "scribbled")
        bad = QByteArray(store).replace(5 * 4096, 4096, QByteArray(4096, '\x5a'));
    if (kind == "sql") {
        // Changed in a copy put in its place, as the game would find it at its next start.
        const QString copy = StoreFile() + ".edit";
        QVERIFY(QFile::copy(StoreFile(), copy));
        QVERIFY(ChangeStore(copy, change));
        bad = FileBytes(copy);
        QVERIFY(std::rename(QFile::encodeName(copy).constData(),
                            QFile::encodeName(StoreFile()).constData()) == 0);
    } else if (kind == "directory") {
        QVERIFY(QFile::remove(StoreFile()));
        QVERIFY(QDir().mkpath(StoreFile()));
        QVERIFY(WriteFile(StoreFile() + "/inside", "kept"));
    } else if (kind == "foreign") {
        QVERIFY(QFile::remove(StoreFile()));
        QVERIFY(ChangeStore(StoreFile(),
                            "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('hi')"));
        bad = FileBytes(StoreFile());
    } else {
        QVERIFY(QFile::remove(StoreFile()));
        QVERIFY(WriteFile(StoreFile(), bad));
    }

    const QString messages = m_pHome->path() + "/stderr.txt";
    int kept = 0;
    {
        const StderrCapture capture(messages);
        for (int n = 0; n < 200; ++n) {
            const Read read = Query(kPlayer1, qPrintable(QString("Value%1").arg(n)), 128);
            if (read.status == ERROR_FILE_NOT_FOUND)
                continue;
            QCOMPARE(read.status, ERROR_SUCCESS);
            QCOMPARE(read.data, QByteArray(100, 'v'));
            ++kept;
        }
        QCOMPARE(Write(kPlayer1, "DialogName", "Anna"), ERROR_SUCCESS);
        QCOMPARE(Query(kPlayer1, "DialogName").data, QByteArray("Anna"));
    }
    QCOMPARE(kept == 200, carried == static_cast<int>(RegistryNotice::Carried::All));
    if (carried == static_cast<int>(RegistryNotice::Carried::None))
        QCOMPARE(kept, 0);

    const QFileInfo storeFile(StoreFile());
    const QStringList aside =
        storeFile.dir().entryList({storeFile.fileName() + ".corrupt-*"}, QDir::AllEntries);
    QCOMPARE(aside.size(), 1);
    const QString asidePath = storeFile.dir().filePath(aside.first());
    if (kind == "directory")
        QCOMPARE(FileBytes(asidePath + "/inside"), QByteArray("kept"));
    else
        QCOMPARE(FileBytes(asidePath), bad);
    const std::vector<RegistryNotice> notices = RegistryTakeNotices();
    QCOMPARE(notices.size(), std::size_t(1));
    QCOMPARE(notices[0].kind, RegistryNotice::Kind::MovedAside);
    QCOMPARE(QString::fromStdString(notices[0].path), StoreFile());
    QCOMPARE(QString::fromStdString(notices[0].keptCopy), asidePath);
    QCOMPARE(static_cast<int>(notices[0].carried), carried);
    QVERIFY(RegistryTakeNotices().empty());
    const QList<QByteArray> lines = FileBytes(messages).trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QFile::encodeName(asidePath)), lines.first().constData());
}

// Checking reads the whole file: done at every call, it made every save as slow as the store
// is large.
void TestRegistry::oneConnectionServesEveryCallAndChecksTheFileOnce() {
    const ConnectionCounter counter;
    QCOMPARE(Write(kPlayer1, "DialogName", "Anna"), ERROR_SUCCESS);
    // A fresh store is made under another name and opened again in its place.
    QCOMPARE(counter.Connections(), 2);
    QCOMPARE(counter.Checks(), 0); // a store the connection began itself

    // A store found in place, as at the start of the game, is checked when it is first opened.
    const QByteArray ourHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_pHome->path() + "/other"));
    QCOMPARE(Write(kPlayer1, "DialogName", "Cleo"), ERROR_SUCCESS);
    qputenv("XDG_DATA_HOME", ourHome);
    QCOMPARE(Query(kPlayer1, "DialogName").data, QByteArray("Anna"));
    QCOMPARE(counter.Connections(), 5);
    QCOMPARE(counter.Checks(), 1);

    for (int n = 0; n < 20; ++n) {
        RegistryTransaction transaction;
        QCOMPARE(Write(kPlayer1, qPrintable(QString("Score%1").arg(n)), "17"), ERROR_SUCCESS);
        QCOMPARE(transaction.Commit(), ERROR_SUCCESS);
        QCOMPARE(Query(kPlayer1, "DialogName").data, QByteArray("Anna"));
    }
    QCOMPARE(counter.Connections(), 5);
    QCOMPARE(counter.Checks(), 1);

    // What another copy of the game writes is seen, and costs no check.
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(StoreFile().toUtf8().constData(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other,
                          "UPDATE registry_values SET data = CAST('Bert' AS BLOB)"
                          " WHERE name = 'DialogName'",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    sqlite3_close(other);
    QCOMPARE(Query(kPlayer1, "DialogName").data, QByteArray("Bert"));
    QCOMPARE(counter.Checks(), 1);
}

void TestRegistry::fileThatGoesBadWhileHeldIsMovedAsideBeforeAnyWrite_data() {
    QTest::addColumn<bool>("wholeFile");
    QTest::newRow("junk written over the whole file in place") << true;
    QTest::newRow("one page scribbled over in place") << false;
}

// The connection holds the file and caches its pages: a file that goes bad in place, the same
// file still, must not be written to from that cache.
void TestRegistry::fileThatGoesBadWhileHeldIsMovedAsideBeforeAnyWrite() {
    QFETCH(bool, wholeFile);
    QVERIFY(WriteManyPages());
    QCOMPARE(Query(kPlayer1, "Value7", 128).status, ERROR_SUCCESS);
    QByteArray bad = FileBytes(StoreFile());
    if (wholeFile)
        bad.fill('\x5a');
    else
        bad.replace(5 * 4096, 4096, QByteArray(4096, '\x5a'));
    {
        QFile file(StoreFile());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(bad), bad.size());
    }

    const StderrCapture capture(m_pHome->path() + "/stderr.txt");
    QCOMPARE(Write(kPlayer1, "DialogName", "Anna"), ERROR_SUCCESS);
    QCOMPARE(Query(kPlayer1, "DialogName").data, QByteArray("Anna"));
    const QFileInfo storeFile(StoreFile());
    const QStringList aside =
        storeFile.dir().entryList({storeFile.fileName() + ".corrupt-*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(FileBytes(storeFile.dir().filePath(aside.first())), bad);
}

void TestRegistry::tablesReshapedWhileHeldAreCheckedAtTheNextCall() {
    QCOMPARE(Write(kPlayer1, "DialogName", "Anna"), ERROR_SUCCESS);
    QVERIFY(ChangeStore(StoreFile(), "ALTER TABLE registry_values RENAME COLUMN data TO bytes"));
    const QByteArray reshaped = FileBytes(StoreFile());
    QCOMPARE(Query(kPlayer1, "DialogName").status, ERROR_REGISTRY_IO_FAILED);
    QVERIFY(RegistryTakeNotices().empty());

    const StderrCapture capture(m_pHome->path() + "/stderr.txt");
    QCOMPARE(Write(kPlayer1, "DialogName", "Bert"), ERROR_SUCCESS);
    QCOMPARE(Query(kPlayer1, "DialogName").data, QByteArray("Bert"));
    const std::vector<RegistryNotice> notices = RegistryTakeNotices();
    QCOMPARE(notices.size(), std::size_t(1));
    QCOMPARE(notices[0].kind, RegistryNotice::Kind::MovedAside);
    QCOMPARE(FileBytes(QString::fromStdString(notices[0].keptCopy)), reshaped);
}

// What `sqlite3 registry.sqlite3 .dump` wrote, read back into a new file: the same tables, the
// same rows, but no marker and no version.
void TestRegistry::restoredDumpIsTakenAsOursAndMarked() {
    QVERIFY(WriteManyPages());
    QProcess dump;
    dump.start(QStringLiteral("sqlite3"), {StoreFile(), QStringLiteral(".dump")});
    QVERIFY2(dump.waitForFinished(30000) && dump.exitCode() == 0, "sqlite3 .dump failed");
    const QByteArray text = dump.readAllStandardOutput();
    QVERIFY(text.contains("CREATE TABLE registry_values"));
    QVERIFY(QFile::remove(StoreFile()));
    QProcess restore;
    restore.start(QStringLiteral("sqlite3"), {StoreFile()});
    QVERIFY(restore.waitForStarted(30000));
    restore.write(text);
    restore.closeWriteChannel();
    QVERIFY2(restore.waitForFinished(30000) && restore.exitCode() == 0, "sqlite3 restore failed");
    QCOMPARE(StoreNumber(StoreFile(), "PRAGMA application_id"), 0);

    QCOMPARE(Query(kPlayer1, "Value199", 128).data, QByteArray(100, 'v'));
    QCOMPARE(Write(kPlayer1, "DialogName", "Anna"), ERROR_SUCCESS);
    QVERIFY(RegistryTakeNotices().empty());
    const QFileInfo storeFile(StoreFile());
    QCOMPARE(storeFile.dir().entryList({storeFile.fileName() + ".corrupt-*"}, QDir::AllEntries),
             QStringList());
    QCOMPARE(StoreNumber(StoreFile(), "PRAGMA application_id"), 0x5155494C);
    QCOMPARE(StoreNumber(StoreFile(), "PRAGMA user_version"), 1); // brought up to date by its user
}

void TestRegistry::storeOfANewerVersionIsReadAndNeverChanged() {
    QCOMPARE(Write(kPlayer1, "DialogName", "Anna"), ERROR_SUCCESS);
    // Put in place as the next start of the game would find it.
    const QString copy = StoreFile() + ".newer";
    QVERIFY(QFile::copy(StoreFile(), copy));
    QVERIFY(ChangeStore(copy, "PRAGMA user_version = 3"));
    QVERIFY(std::rename(QFile::encodeName(copy).constData(),
                        QFile::encodeName(StoreFile()).constData()) == 0);
    const QByteArray before = FileBytes(StoreFile());

    QCOMPARE(Query(kPlayer1, "DialogName").data, QByteArray("Anna"));
    const std::vector<RegistryNotice> notices = RegistryTakeNotices();
    QCOMPARE(notices.size(), std::size_t(1));
    QCOMPARE(notices[0].kind, RegistryNotice::Kind::NewerVersion);
    {
        const RegistryTransaction refused;
        QCOMPARE(Write(kPlayer1, "DialogName", "Bert"), ERROR_REGISTRY_IO_FAILED);
        QCOMPARE(refused.Problem().fault, RegistryFault::NewerVersion);
        QCOMPARE(QString::fromStdString(refused.Problem().path), StoreFile());
    }
    QCOMPARE(Write(kPlayer1, "DialogName", "Cleo"), ERROR_REGISTRY_IO_FAILED);
    QCOMPARE(Query(kPlayer1, "DialogName").data, QByteArray("Anna"));
    QVERIFY(RegistryTakeNotices().empty());
    QCOMPARE(FileBytes(StoreFile()), before);
}

// A value read as missing would be written over by the defaults at the next save.
void TestRegistry::valuesWhoseKeyRowIsGoneAreStillFound() {
    QCOMPARE(Write(kPlayer1, "DialogName", "Anna"), ERROR_SUCCESS);
    QVERIFY(ChangeStore(StoreFile(), "DELETE FROM registry_keys"));
    for (const char* path : {"Software", "Software\\Marrowby\\Vantor", kPlayer1}) {
        HKEY key = nullptr;
        QCOMPARE(RegOpenKeyEx(HKEY_LOCAL_MACHINE, path, KEY_READ, &key), ERROR_SUCCESS);
        RegCloseKey(key);
    }
    QCOMPARE(Query(kPlayer1, "DialogName").data, QByteArray("Anna"));
    HKEY key = nullptr;
    QCOMPARE(
        RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Marrowby\\Vantor\\Player2", KEY_READ, &key),
        ERROR_FILE_NOT_FOUND);
    QCOMPARE(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Marrow", KEY_READ, &key),
             ERROR_FILE_NOT_FOUND);
}

void TestRegistry::storeLockedByAnotherProgramFailsAsInUseUntilReleased() {
    QCOMPARE(Write(kPlayer1, "DialogName", "Anna"), ERROR_SUCCESS);
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(StoreFile().toUtf8().constData(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const auto mode : {RegistryTransaction::Mode::Read, RegistryTransaction::Mode::Write}) {
        const RegistryTransaction held(mode);
        QCOMPARE(held.Status(), ERROR_REGISTRY_IO_FAILED);
        QCOMPARE(held.Problem().fault, RegistryFault::InUse);
    }
    QCOMPARE(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    RegistryTransaction free;
    QCOMPARE(Write(kPlayer1, "DialogName", "Bert"), ERROR_SUCCESS);
    QCOMPARE(free.Commit(), ERROR_SUCCESS);
    QCOMPARE(free.Problem().fault, RegistryFault::None);
    QCOMPARE(Query(kPlayer1, "DialogName").data, QByteArray("Bert"));
}

QTEST_GUILESS_MAIN(TestRegistry)
#include "test_registry.moc"
