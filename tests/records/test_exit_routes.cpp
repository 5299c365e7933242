// Nothing kept is lost at the program's end: by every route a player takes (Escape, the close
// box, Exit) the kept records are saved or the player is asked; by a signal, where no one can
// answer, they go to a recovery file that the next start merges, once. Each with a real fault:
// a full disk, a read-only disk, a lock another program holds.
#include "app/GameApp.h"
#include "platform/Registry.h"
#include "records/KeptRecords.h"
#include "records/RecoveryFile.h"
#include "resources/ResourceIds.h"
#include "tests/records/StoreFaultFixtures.h"
#include "tests/support/GameTestMain.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kDate = "Thu Dec 24 18:00:00 2026";

FinishedGame Game(int player1, int player2) {
    return {{player1, player2, player1 + player2}, {"Anna", "Bert", "Combined"}, kDate};
}

NamePrompt Defaults() {
    return [](int, const std::string& name) { return name; };
}

std::string StoredGamesPlayed() {
    HighScoreRecords records;
    return LoadHighScoreTable(records, 2) ? records.gamesPlayed[2] : std::string("unread");
}

int StoredScore(int entry) {
    HighScoreRecords records;
    LoadHighScoreTable(records, 2);
    return records.scores[static_cast<std::size_t>(entry)][2];
}

// One of the faults, put in place over a store that holds one game, and taken away again.
class Fault {
public:
    Fault(const QString& kind, const QString& dataHome) : m_kind(kind), m_dataHome(dataHome) {}

    bool Begin() {
        if (m_kind != "locked") {
            m_pDisk = std::make_unique<SmallDisk>(m_dataHome);
            if (!m_pDisk->Mounted())
                return false;
        }
        if (!StoredByAnotherCopy(Game(30, 28)))
            return false;
        if (m_kind == "full")
            return FillUp(m_dataHome + "/filler");
        if (m_kind == "read-only")
            return m_pDisk->SetReadOnly(true);
        m_pLock = std::make_unique<LockHolder>(m_dataHome + "/quillion/registry.sqlite3");
        return m_pLock->Held();
    }
    void End() {
        if (m_kind == "full")
            QFile::remove(m_dataHome + "/filler");
        else if (m_kind == "read-only")
            m_pDisk->SetReadOnly(false);
        else
            m_pLock->Release();
    }

private:
    QString m_kind;
    QString m_dataHome;
    std::unique_ptr<SmallDisk> m_pDisk;
    std::unique_ptr<LockHolder> m_pLock;
};

const QString kWhy[] = {"the disk is full", "the records file or its disk is read-only",
                        "the records file is in use by another program"};

} // namespace

class TestExitRoutes : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keptRecordsAreSavedOrAskedForByEveryRoute_data();
    void keptRecordsAreSavedOrAskedForByEveryRoute();
    void quitWithoutSavingLeavesNoRecoveryFile();
    void aSignalLeavesARecoveryFileTheNextStartMergesOnce_data();
    void aSignalLeavesARecoveryFileTheNextStartMergesOnce();
    void twoCopiesStartingTogetherMergeARecoveryFileOnce();

private:
    QString DataHome() const { return m_pHome->path() + "/data"; }
    QString StateHome() const { return m_pHome->path() + "/state"; }
    QString StoreFile() const { return DataHome() + "/quillion/registry.sqlite3"; }
    QProcessEnvironment Environment() const;

    std::unique_ptr<QTemporaryDir> m_pHome;
    QByteArray m_home;
};

void TestExitRoutes::init() {
    m_pHome = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pHome->isValid());
    m_home = qgetenv("HOME");
    QVERIFY(QDir().mkpath(DataHome()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(DataHome()));
    qputenv("XDG_STATE_HOME", QFile::encodeName(StateHome()));
    qputenv("HOME", QFile::encodeName(m_pHome->path() + "/home"));
    ProgramPendingRecords() = PendingRecords();
    RegistryTakeNotices();
}

void TestExitRoutes::cleanup() {
    qputenv("HOME", m_home);
    ProgramPendingRecords() = PendingRecords();
}

QProcessEnvironment TestExitRoutes::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", DataHome());
    environment.insert("XDG_STATE_HOME", StateHome());
    environment.insert("HOME", m_pHome->path() + "/home");
    return environment;
}

void TestExitRoutes::keptRecordsAreSavedOrAskedForByEveryRoute_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("why");
    QTest::addColumn<QString>("route");
    const char* faults[] = {"full", "read-only", "locked"};
    for (int f = 0; f < 3; ++f) {
        for (const char* route : {"Escape", "close box", "Exit"})
            QTest::addRow("%s, %s", faults[f], route) << faults[f] << f << route;
    }
}

// The board closed by the route, the store still failing: the player is asked, names what is
// kept and why; the fault then gone, Try Again saves it.
void TestExitRoutes::keptRecordsAreSavedOrAskedForByEveryRoute() {
    QFETCH(QString, fault);
    QFETCH(int, why);
    QFETCH(QString, route);
    if (fault != "locked" && geteuid() != 0)
        QSKIP("mounting a small file system for the store needs root");
    Fault inPlace(fault, DataHome());
    QVERIFY2(inPlace.Begin(), "the fault could not be put in place");
    QVERIFY(!FinishGame(Game(24, 26), Defaults()).done);
    RegistryTakeNotices();

    CGameApp app;
    if (fault == "locked") { // the board's start cannot read the names either, and says so
        AnswerNextModal({.button = kInspectOnly, .inspect = [](QWidget*) {}});
        AnswerNextModal(IDOK);
    }
    if (route == "Escape") {
        AnswerNextModal({.key = Qt::Key_Escape});
    } else if (route == "close box") {
        AnswerNextModal(kCloseBox);
    } else {
        AnswerNextModal(
            {.button = kInspectOnly, .inspect = [&](QWidget*) { app.OnCommand(ID_GAME_EXIT); }});
        AnswerNextModal(IDOK); // "Would you like to exit?"
    }
    QString question;
    AnswerNextModal({.button = IDOK, .inspect = [&](QWidget* box) {
                         question = qobject_cast<QMessageBox*>(box)->text();
                         inPlace.End();
                     }});
    app.InitInstance();
    QCOMPARE(PendingModalAnswers(), 0);
    QCOMPARE(question, "Quillion could not save what it kept (the scores of the game that ended " +
                           QString(kDate) + "): " + kWhy[why] + ".\nRecords file: " + StoreFile() +
                           "\n\nTry to save them again, or quit and lose them?");
    QVERIFY(ProgramPendingRecords().Empty());
    QCOMPARE(StoredGamesPlayed(), std::string("2"));
    QCOMPARE(StoredScore(0), 50);
    QVERIFY(QDir(StateHome() + "/quillion").entryList({"recovery-*"}).isEmpty());
}

void TestExitRoutes::quitWithoutSavingLeavesNoRecoveryFile() {
    Fault inPlace("locked", DataHome());
    QVERIFY(inPlace.Begin());
    QVERIFY(!StorePlayerName(1, "\u0141ucja").done);
    QString question;
    AnswerNextModal({.button = IDCANCEL, .inspect = [&](QWidget* box) {
                         question = qobject_cast<QMessageBox*>(box)->text();
                     }});
    SaveKeptAtExit();
    QVERIFY(question.startsWith("Quillion could not save what it kept (the name \"\u0141ucja\" of "
                                "player 1): the records file is in use by another program."));
    QVERIFY(ProgramPendingRecords().Empty());
    inPlace.End();
    QCOMPARE(LoadPlayerName(1), std::string("Player 1"));
    QVERIFY(QDir(DataHome() + "/quillion").entryList({"recovery-*"}).isEmpty());
}

void TestExitRoutes::aSignalLeavesARecoveryFileTheNextStartMergesOnce_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("folder"); // where the recovery file goes
    QTest::newRow("full disk, SIGTERM") << "full" << SIGTERM << "state";
    QTest::newRow("full disk, SIGHUP") << "full" << SIGHUP << "state";
    QTest::newRow("read-only disk, SIGTERM") << "read-only" << SIGTERM << "state";
    QTest::newRow("lock held, SIGTERM") << "locked" << SIGTERM << "data";
    QTest::newRow("lock held, SIGHUP") << "locked" << SIGHUP << "data";
}

void TestExitRoutes::aSignalLeavesARecoveryFileTheNextStartMergesOnce() {
    QFETCH(QString, fault);
    QFETCH(int, signal);
    QFETCH(QString, folder);
    if (fault != "locked" && geteuid() != 0)
        QSKIP("mounting a small file system for the store needs root");
    Fault inPlace(fault, DataHome());
    QVERIFY2(inPlace.Begin(), "the fault could not be put in place");
    QProcess copy;
    copy.setProcessEnvironment(Environment());
    copy.start(RECORDS_EXIT_ROUTE, {"keep"});
    QVERIFY(copy.waitForReadyRead(10000));
    QCOMPARE(copy.readLine().trimmed(), QByteArray("kept"));
    QCOMPARE(::kill(static_cast<pid_t>(copy.processId()), signal), 0);
    QVERIFY(copy.waitForFinished(10000));
    QCOMPARE(copy.exitStatus(), QProcess::CrashExit); // ended by the signal, as it asked
    const QString where = (folder == "state" ? StateHome() : DataHome()) + "/quillion";
    QVERIFY2(QDir(where).entryList({"recovery-*.txt"}).size() == 1,
             qPrintable(copy.readAllStandardError()));

    inPlace.End();
    bool movedAside = false;
    QCOMPARE(CheckRecordsAtStart(movedAside).message,
             QString("The scores and names that Quillion kept when it was last closed are now "
                     "saved."));
    QCOMPARE(StoredGamesPlayed(), std::string("2"));
    QCOMPARE(StoredScore(0), 50);
    QVERIFY(QDir(where).entryList({"recovery-*"}).isEmpty());
    QCOMPARE(CheckRecordsAtStart(movedAside).message, QString());
    QCOMPARE(StoredGamesPlayed(), std::string("2"));
}

// A file merged once counts once: two copies starting at the same moment, and a copy killed
// after its merge but before it removed the file.
void TestExitRoutes::twoCopiesStartingTogetherMergeARecoveryFileOnce() {
    QVERIFY(FinishGame(Game(30, 28), Defaults()).done);
    PendingRecords kept;
    kept.AddGame({{24, 26, 50}, {"Anna", "Bert", "Combined"}, kDate});
    const std::string file = WriteRecoveryFile(kept);
    QVERIFY(!file.empty());
    const QByteArray text = [&] {
        QFile read(QString::fromStdString(file));
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }();
    std::unique_ptr<QProcess> copies[2];
    for (auto& copy : copies) {
        copy = std::make_unique<QProcess>();
        copy->setProcessEnvironment(Environment());
        copy->start(RECORDS_EXIT_ROUTE, {"merge"});
    }
    for (auto& copy : copies) {
        QVERIFY(copy->waitForFinished(10000));
        QCOMPARE(copy->exitCode(), 0);
    }
    QCOMPARE(StoredGamesPlayed(), std::string("2"));
    // The same file again, as a copy killed before it could remove the file leaves it.
    QFile again(QString::fromStdString(file));
    QVERIFY(again.open(QIODevice::WriteOnly) && again.write(text) == text.size());
    again.close();
    bool movedAside = false;
    QCOMPARE(CheckRecordsAtStart(movedAside).message, QString());
    QCOMPARE(StoredGamesPlayed(), std::string("2"));
    QVERIFY(!QFile::exists(QString::fromStdString(file)));
}

QUILLION_GAME_TEST_MAIN(TestExitRoutes)
#include "test_exit_routes.moc"
