// The application object: confirmation prompts, what reaches the board, the windows it opens,
// and start-up without a display.
#include "app/GameApp.h"
#include "platform/Dialog.h"
#include "resources/ResourceIds.h"
#include "tests/support/ModalAnswer.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Stands in for the board: records the commands and close requests it receives.
class FakeBoard : public CDialog {
public:
    FakeBoard() : CDialog(IDD_ABOUTBOX) {}
    bool OnCommand(int id) override {
        received.append(id);
        return true;
    }
    void OnClose() override { received.append(kClosed); }
    static constexpr int kClosed = -1;
    QList<int> received;
};

constexpr int kNoPrompt = 0;

} // namespace

class AppTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menuCommandsReachTheBoardOnlyAfterOk_data();
    void menuCommandsReachTheBoardOnlyAfterOk();
    void informationCommandsOpenTheirWindows_data();
    void informationCommandsOpenTheirWindows();
    void withoutADisplayTheProgramSaysSoAndExitsWithOne();

private:
    QTemporaryDir m_data;
    CGameApp* m_app = nullptr;
    FakeBoard* m_board = nullptr;
};

void AppTest::initTestCase() {
    qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
}

void AppTest::init() {
    m_app = new CGameApp;
    m_board = new FakeBoard;
    m_app->m_pMainWnd = m_board;
}

void AppTest::cleanup() {
    delete m_board;
    delete m_app;
}

void AppTest::menuCommandsReachTheBoardOnlyAfterOk_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QList<int>>("received");

    const QString exitPrompt =
        QStringLiteral("This command will exit the current game. Would you like to exit?");
    const QString newPrompt =
        QStringLiteral("This command will restart the current game. Would you like to start over?");
    const QString tutorialPrompt =
        QStringLiteral("This command will end the current game and begin a game tutorial. Would "
                       "you like to see the tutorial?");
    const QList<int> nothing;
    QTest::newRow("exit, OK") << ID_GAME_EXIT << IDOK << exitPrompt
                              << QList<int>{FakeBoard::kClosed};
    QTest::newRow("exit, Cancel") << ID_GAME_EXIT << IDCANCEL << exitPrompt << nothing;
    QTest::newRow("exit, close box") << ID_GAME_EXIT << kCloseBox << exitPrompt << nothing;
    QTest::newRow("new game, OK") << ID_GAME_NEW << IDOK << newPrompt
                                  << QList<int>{ID_BOARD_NEW_GAME};
    QTest::newRow("new game, Cancel") << ID_GAME_NEW << IDCANCEL << newPrompt << nothing;
    QTest::newRow("tutorial, OK") << ID_INFO_TUTORIAL << IDOK << tutorialPrompt
                                  << QList<int>{ID_BOARD_TUTORIAL};
    QTest::newRow("tutorial, Cancel") << ID_INFO_TUTORIAL << IDCANCEL << tutorialPrompt << nothing;
    QTest::newRow("player 1 name, no prompt")
        << ID_PLAYER1_NAME << kNoPrompt << QString() << QList<int>{ID_BOARD_PLAYER1_NAME};
    QTest::newRow("player 2 name, no prompt")
        << ID_PLAYER2_NAME << kNoPrompt << QString() << QList<int>{ID_BOARD_PLAYER2_NAME};
}

void AppTest::menuCommandsReachTheBoardOnlyAfterOk() {
    QFETCH(int, command);
    QFETCH(int, answer);
    QFETCH(QString, prompt);
    QFETCH(QList<int>, received);

    if (!prompt.isEmpty()) {
        AnswerNextModal(ModalAnswer{.button = answer, .inspect = [](QWidget* box) {
                                        // The prompt stays above every other window.
                                        QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
                                        QCOMPARE(box->windowTitle(), QStringLiteral("Quillion"));
                                    }});
    }
    QVERIFY(m_app->OnCommand(command));
    QCOMPARE(PendingModalAnswers(), 0);
    QCOMPARE(TakeAnsweredModalTexts(), prompt.isEmpty() ? QStringList() : QStringList{prompt});
    QCOMPARE(m_board->received, received);
}

void AppTest::informationCommandsOpenTheirWindows_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("title");
    QTest::newRow("instructions") << ID_INFO_INSTRUCTIONS << QStringLiteral("Instructions");
    QTest::newRow("F1 help") << ID_HELP << QStringLiteral("Instructions");
    QTest::newRow("high scores") << ID_INFO_HIGH_SCORES << QStringLiteral("High Scores");
}

void AppTest::informationCommandsOpenTheirWindows() {
    QFETCH(int, command);
    QFETCH(QString, title);
    AnswerNextModal(IDOK);
    QVERIFY(m_app->OnCommand(command));
    QCOMPARE(TakeAnsweredModalTexts(), QStringList{title});
    QVERIFY(m_board->received.isEmpty());
}

void AppTest::withoutADisplayTheProgramSaysSoAndExitsWithOne() {
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(QUILLION_EXE), {});
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 1);
    const QString message = QString::fromUtf8(game.readAllStandardError());
    QCOMPARE(message.count(QLatin1Char('\n')), 1);
    QVERIFY2(message.contains(QLatin1String("no display")), qPrintable(message));
}

QTEST_MAIN(AppTest)
#include "test_app.moc"
