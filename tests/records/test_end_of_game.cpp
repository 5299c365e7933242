// A finished game must reach the right places of the three tables, ask names only where it
// enters, count in every table, and lose nothing to another copy of the game finishing at the
// same time.
#include "records/EndOfGame.h"
#include "tests/support/AllTables.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr const char* kStoredDate = "Sun Jan  4 09:30:00 2026";
constexpr const char* kGameDate = "Mon Dec 21 10:00:00 2026";
const std::array<std::string, 3> kDefaultNames{"Anna", "Bert", "Combined"};

// One table of a case: what is stored, the score the game brings, and where it must land.
struct TableCase {
    QList<int> stored; // scores of the filled entries, best first; the rest are empty
    int score = 0;
    int position = -1; // -1: the score stays out of the table
};

std::string StoredName(int table, int entry) {
    return "old" + std::to_string(table) + "-" + std::to_string(entry);
}

std::string AnsweredName(int table) {
    return "new" + std::to_string(table);
}

void Store(const std::array<TableCase, 3>& tables, const std::string& games,
           const std::string& points) {
    HighScoreRecords records;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        for (qsizetype entry = 0; entry < tables[t].stored.size(); ++entry) {
            const auto e = static_cast<std::size_t>(entry);
            records.scores[e][t] = tables[t].stored[entry];
            records.names[e][t] = StoredName(static_cast<int>(t), static_cast<int>(entry));
            records.dates[e][t] = kStoredDate;
        }
        records.gamesPlayed[t] = games;
        records.totalPoints[t] = points;
        QVERIFY(SaveHighScoreTable(records, static_cast<int>(t)));
    }
}

QList<int> Scores(const HighScoreRecords& records, int table) {
    QList<int> scores;
    for (const auto& entry : records.scores)
        scores.append(entry[static_cast<std::size_t>(table)]);
    return scores;
}

QByteArray Bytes(const std::string& text) {
    return QByteArray::fromStdString(text);
}

QList<QByteArray> Names(const HighScoreRecords& records, int table) {
    QList<QByteArray> names;
    for (const auto& entry : records.names)
        names.append(Bytes(entry[static_cast<std::size_t>(table)]));
    return names;
}

FinishedGame Game(const std::array<TableCase, 3>& tables) {
    return {{tables[0].score, tables[1].score, tables[2].score}, kDefaultNames, kGameDate};
}

// A name prompt that nobody answers: every entry keeps its default name.
std::string NoPrompt(int, const std::string& defaultName) {
    return defaultName;
}

} // namespace

Q_DECLARE_METATYPE(TableCase)

class TestEndOfGame : public QObject {
    Q_OBJECT

private slots:
    void init();
    void aGameEntersEachTableBelowEveryEqualOrBetterScore_data();
    void aGameEntersEachTableBelowEveryEqualOrBetterScore();
    void aGameFinishedWhileThePromptIsOpenIsKept();
    void twoCopiesFinishingGamesAtOnceLoseNoGame();
    void aGameThatCannotBeStoredIsStillPromptedAndReportedUnstored();

private:
    std::unique_ptr<QTemporaryDir> m_store;
};

void TestEndOfGame::init() {
    m_store = std::make_unique<QTemporaryDir>();
    QVERIFY(m_store->isValid());
    qputenv("XDG_DATA_HOME", m_store->path().toLocal8Bit());
}

void TestEndOfGame::aGameEntersEachTableBelowEveryEqualOrBetterScore_data() {
    QTest::addColumn<TableCase>("player1");
    QTest::addColumn<TableCase>("player2");
    QTest::addColumn<TableCase>("combined");
    QTest::addColumn<QList<int>>("prompts");

    const QList<int> ten{20, 21, 22, 23, 25, 26, 27, 28, 29, 30};
    QTest::newRow("empty tables take every score at the top")
        << TableCase{{}, 30, 0} << TableCase{{}, 28, 0} << TableCase{{}, 58, 0}
        << QList<int>{0, 1, 2};
    QTest::newRow("a full table whose worst equals the score stays as it was")
        << TableCase{ten, 30, -1} << TableCase{{}, 28, 0} << TableCase{{}, 58, 0}
        << QList<int>{1, 2};
    QTest::newRow("an equal score at position 4 puts the game at 5 and drops the worst")
        << TableCase{{}, 30, 0} << TableCase{ten, 25, 5} << TableCase{{}, 55, 0}
        << QList<int>{0, 1, 2};
    QTest::newRow("a score better than all ten goes first and drops the worst")
        << TableCase{ten, 31, -1} << TableCase{ten, 31, -1} << TableCase{ten, 19, 0}
        << QList<int>{2};
    QTest::newRow("an empty entry after filled ones takes a worse score")
        << TableCase{{20, 21, 22}, 40, 3} << TableCase{ten, 30, -1} << TableCase{{}, 70, 0}
        << QList<int>{0, 2};
}

void TestEndOfGame::aGameEntersEachTableBelowEveryEqualOrBetterScore() {
    QFETCH(TableCase, player1);
    QFETCH(TableCase, player2);
    QFETCH(TableCase, combined);
    QFETCH(QList<int>, prompts);
    const std::array<TableCase, 3> tables{player1, player2, combined};
    Store(tables, "7", "200");
    const HighScoreRecords before = LoadAll();

    QList<int> asked;
    QList<QByteArray> offered;
    const bool stored = RecordFinishedGame(Game(tables), [&](int table, const std::string& name) {
        asked.append(table);
        offered.append(Bytes(name));
        return AnsweredName(table);
    });
    QVERIFY(stored);
    QCOMPARE(asked, prompts);
    for (qsizetype i = 0; i < asked.size(); ++i)
        QCOMPARE(offered[i], Bytes(kDefaultNames[static_cast<std::size_t>(asked[i])]));

    const HighScoreRecords after = LoadAll();
    for (int t = 0; t < kHighScoreTables; ++t) {
        const TableCase& table = tables[static_cast<std::size_t>(t)];
        HighScoreRecords expected = before;
        QCOMPARE(InsertScore(expected, t, table.score, AnsweredName(t), kGameDate), table.position);

        QList<int> scores = Scores(before, t);
        QList<QByteArray> names = Names(before, t);
        if (table.position >= 0) {
            scores.insert(table.position, table.score);
            names.insert(table.position, Bytes(AnsweredName(t)));
            // The worst entry of a full table is gone for good.
            if (table.stored.size() == kHighScoreEntries)
                QVERIFY(!Names(after, t).contains(names.last()));
            scores.removeLast();
            names.removeLast();
            QCOMPARE(Bytes(after.dates[static_cast<std::size_t>(table.position)][t]), kGameDate);
        }
        QCOMPARE(Scores(after, t), scores);
        QCOMPARE(Names(after, t), names);
        QCOMPARE(Names(expected, t), names);
        // Every table counts the game, whether or not it entered.
        QCOMPARE(Bytes(after.gamesPlayed[static_cast<std::size_t>(t)]), "8");
        QCOMPARE(Bytes(after.totalPoints[static_cast<std::size_t>(t)]),
                 QByteArray::number(200 + table.score));
    }
}

void TestEndOfGame::aGameFinishedWhileThePromptIsOpenIsKept() {
    const FinishedGame mine{{30, 28, 58}, kDefaultNames, kGameDate};
    const FinishedGame theirs{{24, 40, 64}, {"Cleo", "Dora", "Combined"}, kStoredDate};
    bool otherCopyFinished = false;
    QVERIFY(RecordFinishedGame(mine, [&](int table, const std::string&) {
        if (!otherCopyFinished) {
            otherCopyFinished = true;
            RecordFinishedGame(theirs, NoPrompt);
        }
        return AnsweredName(table);
    }));

    const HighScoreRecords after = LoadAll();
    QCOMPARE(Scores(after, 0).mid(0, 2), (QList<int>{24, 30}));
    QCOMPARE(Scores(after, 1).mid(0, 2), (QList<int>{28, 40}));
    QCOMPARE(Scores(after, 2).mid(0, 2), (QList<int>{58, 64}));
    QCOMPARE(Names(after, 0).mid(0, 2), (QList<QByteArray>{"Cleo", "new0"}));
    QCOMPARE(Names(after, 1).mid(0, 2), (QList<QByteArray>{"new1", "Dora"}));
    for (std::size_t t = 0; t < 3; ++t) {
        QCOMPARE(Bytes(after.gamesPlayed[t]), "2");
        QCOMPARE(Bytes(after.totalPoints[t]),
                 QByteArray::number(mine.scores[t] + theirs.scores[t]));
    }
}

// Each copy reports the scores of the games it recorded, one game a line.
std::vector<std::array<int, 3>> ReportedGames(QProcess& copy) {
    std::vector<std::array<int, 3>> games;
    for (const QByteArray& line : copy.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 3)
            games.push_back({fields[0].toInt(), fields[1].toInt(), fields[2].toInt()});
    }
    return games;
}

void TestEndOfGame::twoCopiesFinishingGamesAtOnceLoseNoGame() {
    constexpr int kGamesEach = 300;
    const QStringList tags{QStringLiteral("a"), QStringLiteral("b")};
    std::vector<std::unique_ptr<QProcess>> copies;
    for (const QString& tag : tags) {
        auto copy = std::make_unique<QProcess>();
        copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copy->start(QStringLiteral(RECORDS_GAME_WRITER),
                    {QString::number(kGamesEach), tag, QString::number(copies.size() + 1)});
        copies.push_back(std::move(copy));
    }
    // Every game by its name, which is the copy's tag and the game's number.
    std::map<std::string, std::array<int, 3>> games;
    for (std::size_t c = 0; c < copies.size(); ++c) {
        QVERIFY(copies[c]->waitForFinished(120000));
        QCOMPARE(copies[c]->exitCode(), 0);
        const auto reported = ReportedGames(*copies[c]);
        QCOMPARE(static_cast<int>(reported.size()), kGamesEach);
        for (std::size_t i = 0; i < reported.size(); ++i)
            games[tags[static_cast<qsizetype>(c)].toStdString() + std::to_string(i)] = reported[i];
    }

    const HighScoreRecords after = LoadAll();
    for (std::size_t t = 0; t < 3; ++t) {
        std::vector<int> all;
        for (const auto& [name, scores] : games)
            all.push_back(scores[t]);
        QCOMPARE(ReadRecordNumber(after.gamesPlayed[t]), static_cast<int>(all.size()));
        QCOMPARE(ReadRecordNumber(after.totalPoints[t]),
                 std::accumulate(all.begin(), all.end(), 0));
        // The table holds the ten best scores of all the games, each under its own game's name.
        std::sort(all.begin(), all.end());
        all.resize(kHighScoreEntries);
        std::vector<int> kept;
        for (std::size_t e = 0; e < after.scores.size(); ++e) {
            kept.push_back(after.scores[e][t]);
            QVERIFY(games.contains(after.names[e][t]));
            QCOMPARE(games[after.names[e][t]][t], after.scores[e][t]);
        }
        QCOMPARE(kept, all);
    }
}

void TestEndOfGame::aGameThatCannotBeStoredIsStillPromptedAndReportedUnstored() {
    // A data folder below a plain file can never be created.
    QFile blocker(m_store->filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    qputenv("XDG_DATA_HOME", blocker.fileName().toLocal8Bit() + "/data");
    int prompts = 0;
    QVERIFY(!RecordFinishedGame({{30, 28, 58}, kDefaultNames, kGameDate},
                                [&](int table, const std::string&) {
                                    ++prompts;
                                    return AnsweredName(table);
                                }));
    QCOMPARE(prompts, 3);
}

QTEST_GUILESS_MAIN(TestEndOfGame)
#include "test_end_of_game.moc"
