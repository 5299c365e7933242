// The records as they lie in the registry: defaults, layout, bad values, dates, and saving
// through kills, a second writer and a full or read-only disk.
#include "platform/Registry.h"
#include "records/RecordsLayout.h"
#include "tests/support/AllTables.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/StoreKeys.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <memory>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr const char* kSomeDate = "Tue Nov 14 22:13:20 2023";

// What a bad-value case looks at after reading.
enum Aspect { Entry0, GamesPlayed, GamesPlayedNumber, PlayerName };

bool WriteRaw(const char* path, const char* name, const QByteArray& bytes,
              std::uint32_t type = REG_SZ) {
    HKEY key = nullptr;
    long status = RegCreateKeyEx(HKEY_LOCAL_MACHINE, path, KEY_ALL_ACCESS, &key);
    if (status == ERROR_SUCCESS)
        status =
            RegSetValueEx(key, name, type, reinterpret_cast<const unsigned char*>(bytes.data()),
                          static_cast<std::uint32_t>(bytes.size()));
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

// The stored bytes of a value; a null array when it cannot be read.
QByteArray ReadRaw(const char* path, const char* name) {
    HKEY key = nullptr;
    QByteArray data(64, '\0');
    std::uint32_t length = 64;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, path, KEY_READ, &key) != ERROR_SUCCESS)
        return {};
    const long status =
        RegQueryValueEx(key, name, nullptr, reinterpret_cast<unsigned char*>(data.data()), &length);
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? data.left(static_cast<int>(length)) : QByteArray();
}

QByteArray Padded(const char* text, int length) {
    QByteArray bytes(text);
    bytes.resize(length, '\0');
    return bytes;
}

QString EntryText(const HighScoreRecords& records, int entry, int table) {
    return QString("%1|%2|%3")
        .arg(records.scores[entry][table])
        .arg(QString::fromStdString(records.names[entry][table]),
             QString::fromStdString(records.dates[entry][table]));
}

// The version after a letter; appended rather than prepended, where GCC 12 at -O2 and above
// warns of an overlap (-Wrestrict) that cannot happen.
std::string Tagged(char letter, int version) {
    std::string text(1, letter);
    text += std::to_string(version);
    return text;
}

// Every value of every table carries the version number, so that a table mixed from two
// saves is plain to see.
HighScoreRecords Versioned(int version) {
    HighScoreRecords records;
    for (int table = 0; table < kHighScoreTables; ++table) {
        for (int entry = 0; entry < kHighScoreEntries; ++entry) {
            records.scores[entry][table] = version;
            records.names[entry][table] = Tagged('n', version);
            records.dates[entry][table] = Tagged('d', version);
        }
        records.gamesPlayed[table] = std::to_string(version);
        records.totalPoints[table] = std::to_string(version);
    }
    return records;
}

// The version a table holds, -1 when its values belong to different saves.
int VersionOf(const HighScoreRecords& records, int table) {
    const int version = ReadRecordNumber(records.gamesPlayed[table]);
    const HighScoreRecords expected = Versioned(version);
    for (int entry = 0; entry < kHighScoreEntries; ++entry) {
        if (EntryText(records, entry, table) != EntryText(expected, entry, table))
            return -1;
    }
    return records.totalPoints[table] == expected.totalPoints[table] ? version : -1;
}

bool SaveTables(const HighScoreRecords& records) {
    bool saved = true;
    for (int table = 0; table < kHighScoreTables; ++table)
        saved = SaveHighScoreTable(records, table) && saved;
    return saved;
}

bool SaveAll(const HighScoreRecords& records, bool inOneTransaction) {
    if (!inOneTransaction)
        return SaveTables(records);
    RegistryTransaction transaction;
    return SaveTables(records) && transaction.Commit() == ERROR_SUCCESS;
}

// Saves ever newer versions until it is killed; says on `saved` when the first is stored.
[[noreturn]] void SaveForever(int version, bool inOneTransaction, int saved) {
    for (;; ++version) {
        if (SaveAll(Versioned(version), inOneTransaction) && saved >= 0) {
            (void)!write(saved, "s", 1);
            close(saved);
            saved = -1;
        }
    }
}

// Counts one finished game in every table in one transaction that reads the counts again.
bool CountGame() {
    RegistryTransaction transaction;
    HighScoreRecords records;
    bool stored = transaction.Status() == ERROR_SUCCESS && LoadAll(records);
    for (int table = 0; table < kHighScoreTables; ++table) {
        records.gamesPlayed[table] =
            std::to_string(ReadRecordNumber(records.gamesPlayed[table]) + 1);
        stored = stored && SaveHighScoreTable(records, table);
    }
    return stored && transaction.Commit() == ERROR_SUCCESS;
}

// One finished game after another; exits with the number of games that could not be stored.
// Two copies saving without a pause can keep the lock from each other past the short wait, so
// a game that was refused is tried again, as the game keeps it for its next save.
[[noreturn]] void CountGames(int games) {
    int failures = 0;
    for (int game = 0; game < games; ++game) {
        bool stored = false;
        for (int attempt = 0; attempt < 20 && !stored; ++attempt)
            stored = CountGame();
        failures += stored ? 0 : 1;
    }
    _exit(std::min(failures, 100));
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestRecordsLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void firstRunGivesDefaultNamesAndEmptyTables();
    void tableRoundTripsInItsFixedLayout();
    void playerNameIsStoredWithItsTerminatorOnly_data();
    void playerNameIsStoredWithItsTerminatorOnly();
    void scoreTooWideForItsFieldIsClamped_data();
    void scoreTooWideForItsFieldIsClamped();
    void badValuesReadAsTheLayoutSays_data();
    void badValuesReadAsTheLayoutSays();
    void unusableStoreGivesDefaultsAndSaysSo();
    void dateTextHasTheClassicLayoutInEnglish_data();
    void dateTextHasTheClassicLayoutInEnglish();
    void tablesSavedInOneTransactionStandOrFallTogether();
    void killedSaverLeavesEachTableOldOrNew_data();
    void killedSaverLeavesEachTableOldOrNew();
    void twoCopiesCountingGamesAtOnceLoseNone();
    void fullOrReadOnlyDiskKeepsTheOldRecords_data();
    void fullOrReadOnlyDiskKeepsTheOldRecords();

private:
    QString DataHome() const { return m_pHome->path() + "/data"; }
    QString StoreFile() const { return DataHome() + "/quillion/registry.sqlite3"; }

    std::unique_ptr<QTemporaryDir> m_pHome;
    QByteArray m_timeZone;
};

void TestRecordsLayout::initTestCase() {
    m_timeZone = qgetenv("TZ");
}

// Every test gets a home of its own, so that none ever touches the user's real store.
void TestRecordsLayout::init() {
    m_pHome = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pHome->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(DataHome()));
    qputenv("HOME", QFile::encodeName(m_pHome->path() + "/home"));
}

void TestRecordsLayout::cleanupTestCase() {
    if (m_timeZone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", m_timeZone);
}

void TestRecordsLayout::firstRunGivesDefaultNamesAndEmptyTables() {
    RecordsResult loaded{false, {}, {}};
    QCOMPARE(LoadPlayerName(1, &loaded), std::string("Player 1"));
    QVERIFY(loaded.done);
    QCOMPARE(LoadPlayerName(2), std::string("Player 2"));
    HighScoreRecords records = Versioned(5);
    QVERIFY(LoadAll(records));
    for (int table = 0; table < kHighScoreTables; ++table) {
        for (int entry = 0; entry < kHighScoreEntries; ++entry)
            QCOMPARE(EntryText(records, entry, table), QString("999|XXX|XXX"));
        QCOMPARE(records.gamesPlayed[table], std::string("0"));
        QCOMPARE(records.totalPoints[table], std::string("0"));
    }
    QVERIFY(!QFile::exists(StoreFile()));
}

void TestRecordsLayout::tableRoundTripsInItsFixedLayout() {
    HighScoreRecords saved;
    saved.scores[0][0] = 21;
    saved.names[0][0] = "Anna";
    saved.dates[0][0] = kSomeDate;
    // An empty entry between filled ones, as a hand edit may leave it, stays where it is.
    saved.scores[2][0] = 30;
    saved.names[2][0] = std::string(40, 'L');
    saved.dates[2][0] = kSomeDate;
    saved.scores[0][2] = 51;
    saved.names[0][2] = "Combined";
    saved.dates[0][2] = kSomeDate;
    saved.gamesPlayed = {"3", "3", "3"};
    saved.totalPoints = {"70", "0", "151"};
    for (int table = 0; table < kHighScoreTables; ++table)
        QVERIFY(SaveHighScoreTable(saved, table));

    QCOMPARE(ReadRaw(kTableKeys[0], "Name0"), Padded("Anna", 32));
    QCOMPARE(ReadRaw(kTableKeys[0], "Date0"), Padded(kSomeDate, 32));
    QCOMPARE(ReadRaw(kTableKeys[0], "Score0"), Padded("21", 8));
    QCOMPARE(ReadRaw(kTableKeys[0], "Name1"), Padded("XXX", 32));
    QCOMPARE(ReadRaw(kTableKeys[0], "Score9"), Padded("999", 8));
    QCOMPARE(ReadRaw(kTableKeys[0], "Games Played"), Padded("3", 32));
    QCOMPARE(ReadRaw(kTableKeys[2], "Total Points"), Padded("151", 32));

    HighScoreRecords loaded = Versioned(5);
    QVERIFY(LoadAll(loaded));
    saved.names[2][0].resize(kRecordTextChars);
    QCOMPARE(loaded.scores, saved.scores);
    QCOMPARE(loaded.names, saved.names);
    QCOMPARE(loaded.dates, saved.dates);
    QCOMPARE(loaded.gamesPlayed, saved.gamesPlayed);
    QCOMPARE(loaded.totalPoints, saved.totalPoints);
}

void TestRecordsLayout::playerNameIsStoredWithItsTerminatorOnly_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("short name") << QByteArray("Anna") << QByteArray("Anna", 5);
    QTest::newRow("name longer than the board's field")
        << QByteArray("Bartholomew Smith") << QByteArray("Bartholomew Smi", 16);
    QTest::newRow("name with a zero in it") << QByteArray("Bo\0b", 4) << QByteArray("Bo", 3);
    QTest::newRow("empty name") << QByteArray("") << QByteArray(1, '\0');
}

void TestRecordsLayout::playerNameIsStoredWithItsTerminatorOnly() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, stored);
    QVERIFY(SavePlayerName(2, std::string_view(name.constData(), name.size())));
    QCOMPARE(ReadRaw(kTableKeys[1], "DialogName"), stored);
    QCOMPARE(LoadPlayerName(2), std::string(stored.constData()));
    QCOMPARE(LoadPlayerName(1), std::string("Player 1"));
}

void TestRecordsLayout::scoreTooWideForItsFieldIsClamped_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("widest that fits") << -999999 << Padded("-999999", 8);
    QTest::newRow("too high") << 123456789 << Padded("9999999", 8);
    QTest::newRow("too low") << std::numeric_limits<int>::min() << Padded("-999999", 8);
}

// The score's text and its terminator must stay inside the value's 8 bytes.
void TestRecordsLayout::scoreTooWideForItsFieldIsClamped() {
    QFETCH(int, score);
    QFETCH(QByteArray, stored);
    HighScoreRecords records;
    records.scores[0][1] = score;
    QVERIFY(SaveHighScoreTable(records, 1));
    QCOMPARE(ReadRaw(kTableKeys[1], "Score0"), stored);
}

void TestRecordsLayout::badValuesReadAsTheLayoutSays_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("data"); // null: the value is missing
    QTest::addColumn<uint>("type");
    QTest::addColumn<int>("aspect");
    QTest::addColumn<QString>("expected");

    const QString entry = QString("17|Anna|") + kSomeDate;
    const QString empty = "999|XXX|XXX";
    const auto row = [](const char* name, const char* value, const QByteArray& data, int aspect,
                        const QString& expected, std::uint32_t type = REG_SZ) {
        QTest::newRow(name) << QByteArray(value) << data << uint(type) << aspect << expected;
    };
    row("score missing", "Score0", QByteArray(), Entry0, empty);
    row("score empty", "Score0", QByteArray(""), Entry0, empty);
    row("score only a terminator", "Score0", QByteArray(1, '\0'), Entry0,
        QString("0|Anna|") + kSomeDate);
    // A value there that cannot be read keeps its entry out of the table shown, and is never
    // written over.
    const QString unreadable = "unreadable";
    row("score longer than 8 bytes", "Score0", Padded("17", 9), Entry0, unreadable);
    row("score filling 8 bytes without terminator", "Score0", "12345678", Entry0,
        QString("12345678|Anna|") + kSomeDate);
    row("score with a zero inside", "Score0",
        QByteArray("12\0"
                   "34\0",
                   6),
        Entry0, QString("12|Anna|") + kSomeDate);
    row("score with blanks and a sign", "Score0", QByteArray(" \t-5\0", 5), Entry0,
        QString("-5|Anna|") + kSomeDate);
    row("score with a plus sign", "Score0", Padded("+7", 8), Entry0,
        QString("7|Anna|") + kSomeDate);
    row("score of a sign only", "Score0", Padded("-", 8), Entry0, QString("0|Anna|") + kSomeDate);
    row("score of digits then letters", "Score0", Padded("12ab", 8), Entry0,
        QString("12|Anna|") + kSomeDate);
    row("score beginning with a letter", "Score0", Padded("a12", 8), Entry0,
        QString("0|Anna|") + kSomeDate);
    row("score of another type", "Score0", Padded("17", 8), Entry0, unreadable, REG_BINARY);
    row("name missing", "Name0", QByteArray(), Entry0, QString("17|XXX|") + kSomeDate);
    row("name longer than 32 bytes", "Name0", Padded("Anna", 33), Entry0, unreadable);
    row("name filling 32 bytes without terminator", "Name0", QByteArray(32, 'a'), Entry0,
        QString("17|%1|%2").arg(QString(32, 'a'), kSomeDate));
    row("name with a zero inside", "Name0", QByteArray("Al\0ice\0", 7), Entry0,
        QString("17|Al|") + kSomeDate);
    row("name empty", "Name0", QByteArray(""), Entry0, QString("17||") + kSomeDate);
    row("date of another type", "Date0", Padded(kSomeDate, 32), Entry0, unreadable, REG_BINARY);
    row("games played missing", "Games Played", QByteArray(), GamesPlayed, "0");
    row("games played longer than 32 bytes", "Games Played", Padded("4", 33), GamesPlayed,
        unreadable);
    row("games played empty", "Games Played", QByteArray(""), GamesPlayed, "");
    row("games played with letters", "Games Played", Padded("12abc", 32), GamesPlayed, "12abc");
    row("games played of another type", "Games Played", Padded("4", 32), GamesPlayed, unreadable,
        REG_BINARY);
    row("count beyond int", "Games Played", Padded("99999999999999999999", 32), GamesPlayedNumber,
        "2147483647");
    row("count just past int", "Games Played", Padded("2147483648", 32), GamesPlayedNumber,
        "2147483647");
    row("count below int", "Games Played", Padded("-99999999999999999999", 32), GamesPlayedNumber,
        "-2147483648");
    row("player name missing", "DialogName", QByteArray(), PlayerName, "Player 1");
    row("player name empty", "DialogName", QByteArray(""), PlayerName, "Player 1");
    row("player name only a terminator", "DialogName", QByteArray(1, '\0'), PlayerName, "");
    row("player name longer than 32 bytes", "DialogName", Padded("Anna", 33), PlayerName,
        "Player 1");
    row("player name longer than the board's field", "DialogName", Padded("Bartholomew Smith", 18),
        PlayerName, "Bartholomew Smi");
    row("player name without terminator", "DialogName", "Anna", PlayerName, "Anna");
    row("player name with a zero inside", "DialogName", QByteArray("Bo\0b\0", 5), PlayerName, "Bo");
    row("player name of another type", "DialogName", Padded("Anna", 5), PlayerName, "Player 1",
        REG_BINARY);
}

void TestRecordsLayout::badValuesReadAsTheLayoutSays() {
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, data);
    QFETCH(uint, type);
    QFETCH(int, aspect);
    QFETCH(QString, expected);
    const std::pair<const char*, QByteArray> good[] = {
        {"Name0", Padded("Anna", 32)},         {"Date0", Padded(kSomeDate, 32)},
        {"Score0", Padded("17", 8)},           {"Games Played", Padded("4", 32)},
        {"DialogName", QByteArray("Anna", 5)},
    };
    for (const auto& [name, bytes] : good) {
        if (value != name)
            QVERIFY(WriteRaw(kTableKeys[0], name, bytes));
    }
    if (!data.isNull())
        QVERIFY(WriteRaw(kTableKeys[0], value.constData(), data, type));

    HighScoreRecords records;
    QVERIFY(LoadHighScoreTable(records, 0));
    QString actual;
    if (aspect == Entry0 && records.unreadable[0][0])
        actual = "unreadable";
    else if (aspect == Entry0)
        actual = EntryText(records, 0, 0);
    else if (aspect == GamesPlayed && records.countsUnreadable[0])
        actual = "unreadable";
    else if (aspect == GamesPlayed)
        actual = QString::fromStdString(records.gamesPlayed[0]);
    else if (aspect == GamesPlayedNumber)
        actual = QString::number(ReadRecordNumber(records.gamesPlayed[0]));
    else
        actual = QString::fromStdString(LoadPlayerName(1));
    QCOMPARE(actual, expected);
}

// A caller must be able to tell "no records yet" from "records that could not be read", or it
// would write the defaults over them.
void TestRecordsLayout::unusableStoreGivesDefaultsAndSaysSo() {
    QVERIFY(QFile(DataHome()).open(QIODevice::WriteOnly));
    RecordsResult loaded;
    QCOMPARE(LoadPlayerName(1, &loaded), std::string("Player 1"));
    QVERIFY(!loaded.done);
    QCOMPARE(loaded.problem.fault, RegistryFault::NoPlace);
    HighScoreRecords records = Versioned(5);
    QVERIFY(!LoadHighScoreTable(records, 1));
    QCOMPARE(EntryText(records, 0, 1), QString("999|XXX|XXX"));
    QCOMPARE(records.gamesPlayed[1], std::string("0"));
    QCOMPARE(EntryText(records, 0, 0), QString("5|n5|d5"));
    QVERIFY(!SaveHighScoreTable(records, 1));
    QVERIFY(!SavePlayerName(1, "Anna"));
}

void TestRecordsLayout::dateTextHasTheClassicLayoutInEnglish_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("when");
    QTest::addColumn<QString>("expected");
    const QByteArray central = "CET-1CEST,M3.5.0,M10.5.0/3";
    QTest::newRow("the epoch") << QByteArray("UTC0") << qint64(0) << "Thu Jan  1 00:00:00 1970";
    QTest::newRow("two-digit day")
        << QByteArray("UTC0") << qint64(1700000000) << "Tue Nov 14 22:13:20 2023";
    QTest::newRow("leap day") << QByteArray("UTC0") << qint64(951782400)
                              << "Tue Feb 29 00:00:00 2000";
    QTest::newRow("local winter time")
        << central << qint64(1700000000) << "Tue Nov 14 23:13:20 2023";
    QTest::newRow("local summer time")
        << central << qint64(1720000000) << "Wed Jul  3 11:46:40 2024";
    QTest::newRow("local new year") << central << qint64(1009843199) << "Tue Jan  1 00:59:59 2002";
}

void TestRecordsLayout::dateTextHasTheClassicLayoutInEnglish() {
    QFETCH(QByteArray, zone);
    QFETCH(qint64, when);
    QFETCH(QString, expected);
    qputenv("TZ", zone);
    const std::string text = FormatDateText(static_cast<std::time_t>(when));
    QCOMPARE(QString::fromStdString(text), expected);
    QCOMPARE(text.size(), std::size_t(24));
}

void TestRecordsLayout::tablesSavedInOneTransactionStandOrFallTogether() {
    QVERIFY(SaveAll(Versioned(1), false));
    {
        RegistryTransaction game;
        HighScoreRecords records;
        QVERIFY(LoadAll(records));
        QCOMPARE(VersionOf(records, 2), 1);
        QVERIFY(SaveAll(Versioned(2), true));
        QVERIFY(LoadAll(records));
        QCOMPARE(VersionOf(records, 2), 2);
    }
    HighScoreRecords records;
    QVERIFY(LoadAll(records));
    for (int table = 0; table < kHighScoreTables; ++table)
        QCOMPARE(VersionOf(records, table), 1);

    RegistryTransaction game;
    QVERIFY(SaveAll(Versioned(3), true));
    QCOMPARE(game.Commit(), ERROR_SUCCESS);
    QVERIFY(LoadAll(records));
    for (int table = 0; table < kHighScoreTables; ++table)
        QCOMPARE(VersionOf(records, table), 3);
}

void TestRecordsLayout::killedSaverLeavesEachTableOldOrNew_data() {
    QTest::addColumn<bool>("inOneTransaction");
    QTest::newRow("tables saved one by one") << false;
    QTest::newRow("tables saved in one transaction") << true;
}

void TestRecordsLayout::killedSaverLeavesEachTableOldOrNew() {
    QFETCH(bool, inOneTransaction);
    constexpr int kKills = 150;
    QVERIFY(SaveAll(Versioned(0), true));
    QRandomGenerator random(20261224);
    std::array<int, kHighScoreTables> seen{};
    int changes = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const int next = *std::max_element(seen.begin(), seen.end()) + 1;
        // The kill falls at a random moment of a later save: a busy machine must not leave
        // the saver killed before it stored anything at all.
        int saved[2];
        QCOMPARE(pipe(saved), 0);
        const pid_t saver = fork();
        QVERIFY(saver >= 0);
        if (saver == 0) {
            close(saved[0]);
            SaveForever(next, inOneTransaction, saved[1]);
        }
        close(saved[1]);
        pollfd firstSave{saved[0], POLLIN, 0};
        const int ready = poll(&firstSave, 1, 10000);
        close(saved[0]);
        if (ready != 1)
            ::kill(saver, SIGKILL);
        QVERIFY2(ready == 1, "the saver stored nothing in 10 s");
        usleep(random.bounded(200, 12000));
        ::kill(saver, SIGKILL);
        int status = 0;
        QCOMPARE(waitpid(saver, &status, 0), saver);
        QVERIFY(WIFSIGNALED(status));

        HighScoreRecords records;
        QVERIFY(LoadAll(records));
        for (int table = 0; table < kHighScoreTables; ++table) {
            const int version = VersionOf(records, table);
            QVERIFY2(version >= seen[table],
                     qPrintable(QString("kill %1, table %2: version %3 after %4")
                                    .arg(kill)
                                    .arg(table)
                                    .arg(version)
                                    .arg(seen[table])));
            changes += version > seen[table] ? 1 : 0;
            seen[table] = version;
        }
        if (inOneTransaction)
            QVERIFY(seen[0] == seen[1] && seen[1] == seen[2]);
    }
    QVERIFY2(changes > kKills / 4, "the saver was killed before it could save often enough");
    const QFileInfo store(StoreFile());
    QCOMPARE(store.dir().entryList({store.fileName() + ".corrupt-*"}, QDir::AllEntries),
             QStringList());
}

void TestRecordsLayout::twoCopiesCountingGamesAtOnceLoseNone() {
    constexpr int kGamesEach = 60;
    pid_t copies[2];
    for (pid_t& copy : copies) {
        copy = fork();
        QVERIFY(copy >= 0);
        if (copy == 0)
            CountGames(kGamesEach);
    }
    for (const pid_t copy : copies) {
        int status = 0;
        QCOMPARE(waitpid(copy, &status, 0), copy);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
    HighScoreRecords records;
    QVERIFY(LoadAll(records));
    for (int table = 0; table < kHighScoreTables; ++table)
        QCOMPARE(records.gamesPlayed[table], std::to_string(2 * kGamesEach));
}

void TestRecordsLayout::fullOrReadOnlyDiskKeepsTheOldRecords_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("full disk") << false;
    QTest::newRow("read-only disk") << true;
}

void TestRecordsLayout::fullOrReadOnlyDiskKeepsTheOldRecords() {
    QFETCH(bool, readOnly);
    if (geteuid() != 0)
        QSKIP("mounting a small file system for the store needs root");
    QVERIFY(QDir().mkpath(DataHome()));
    SmallDisk disk(DataHome());
    if (!disk.Mounted())
        QSKIP(
            qPrintable(QString("cannot mount a tmpfs here: %1").arg(std::strerror(disk.Error()))));
    // A disk becomes read-only only while no program holds a file on it open for writing, and
    // the game holds its store open: the first records come from another copy of the game.
    const pid_t saver = fork();
    QVERIFY(saver >= 0);
    if (saver == 0)
        _exit(SaveAll(Versioned(1), true) && SavePlayerName(1, "Anna") ? 0 : 1);
    int status = 0;
    QCOMPARE(waitpid(saver, &status, 0), saver);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const QByteArray before = FileBytes(StoreFile());
    QVERIFY(!before.isEmpty());

    const QString filler = DataHome() + "/filler";
    QVERIFY(readOnly ? disk.SetReadOnly(true) : FillUp(filler));
    QVERIFY(!SaveHighScoreTable(Versioned(2), 0));
    QVERIFY(!SaveAll(Versioned(2), true));
    QVERIFY(!SavePlayerName(1, "Bert"));
    QCOMPARE(FileBytes(StoreFile()), before);
    HighScoreRecords records;
    QVERIFY(LoadAll(records));
    QCOMPARE(VersionOf(records, 0), 1);
    QCOMPARE(LoadPlayerName(1), std::string("Anna"));

    QVERIFY(readOnly ? disk.SetReadOnly(false) : QFile::remove(filler));
    QVERIFY(SaveAll(Versioned(2), true));
    QVERIFY(SavePlayerName(1, "Bert"));
    QVERIFY(LoadAll(records));
    for (int table = 0; table < kHighScoreTables; ++table)
        QCOMPARE(VersionOf(records, table), 2);
    QCOMPARE(LoadPlayerName(1), std::string("Bert"));
}

QTEST_GUILESS_MAIN(TestRecordsLayout)
#include "test_records_layout.moc"
