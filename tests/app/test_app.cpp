// The application object: confirmation prompts, what reaches the board, the windows it opens,
// start-up without a display and the command line.
#include "app/GameApp.h"
#include "platform/Dialog.h"
#include "resources/ResourceIds.h"
#include "tests/support/ModalAnswer.h"
#include "translations/Translations.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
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

struct Finished {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program to its end, with the offscreen platform as its display or with no display
// at all, in the locale `lang` whatever the test's own environment asks for; a program that is
// still running after ten seconds has started the game instead.
Finished RunProgram(const QStringList& arguments, bool withDisplay, const QString& runtimeDir,
                    const QString& lang = QStringLiteral("C"),
                    const QList<QPair<QString, QString>>& display = {}) {
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LANG"), lang);
    if (withDisplay) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    for (const auto& [name, value] : display) {
        environment.insert(name, value);
    }
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(QUILLION_EXE), arguments);
    if (!game.waitForFinished(10000) || game.exitStatus() != QProcess::NormalExit) {
        game.kill();
        game.waitForFinished();
        return {};
    }
    return {game.exitCode(), QString::fromUtf8(game.readAllStandardOutput()),
            QString::fromUtf8(game.readAllStandardError())};
}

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
    void aDisplayThatCannotBeOpenedIsSaidPlainly_data();
    void aDisplayThatCannotBeOpenedIsSaidPlainly();
    void commandLineIsAnsweredWithoutStartingTheGame_data();
    void commandLineIsAnsweredWithoutStartingTheGame();
    void commandLineSpeaksTheLanguageOfTheLocale_data();
    void commandLineSpeaksTheLanguageOfTheLocale();

private:
    QTemporaryDir m_data;
    QTemporaryDir m_runtime; // the program's XDG_RUNTIME_DIR, so that Qt has nothing to say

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
    const Finished finished = RunProgram({}, false, m_runtime.path());
    QCOMPARE(finished.exitCode, 1);
    QCOMPARE(finished.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(finished.err.contains(QLatin1String("no display")), qPrintable(finished.err));
}

void AppTest::aDisplayThatCannotBeOpenedIsSaidPlainly_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("display");
    // No X server answers on a display whose socket does not exist.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/.X11-unix/X4711")));
    QTest::newRow("X server gone") << "xcb"
                                   << "DISPLAY"
                                   << ":4711";
    QTest::newRow("no such platform") << "quillion-none"
                                      << "DISPLAY"
                                      << ":0";
}

// Qt would print its platform plugin's diagnostics and end with a core dump.
void AppTest::aDisplayThatCannotBeOpenedIsSaidPlainly() {
    QFETCH(QString, platform);
    QFETCH(QString, variable);
    QFETCH(QString, display);
    const Finished finished =
        RunProgram({}, false, m_runtime.path(), QStringLiteral("C"),
                   {{QStringLiteral("QT_QPA_PLATFORM"), platform}, {variable, display}});
    QCOMPARE(finished.exitCode, 1);
    QCOMPARE(finished.err,
             QStringLiteral("quillion: the display \"%1\" cannot be opened; start it from a "
                            "desktop session.\n")
                 .arg(display));
}

void AppTest::commandLineIsAnsweredWithoutStartingTheGame_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("withDisplay");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");   // the start of what it prints on stdout
    QTest::addColumn<QString>("error"); // all it prints on stderr
    const QString version = QStringLiteral("quillion 1.0\n");
    const QString usage = QStringLiteral("Usage: quillion [options]\n");
    const auto refused = [](const char* what) {
        return QStringLiteral("quillion: %1 Try 'quillion --help'.\n").arg(QLatin1String(what));
    };
    QTest::newRow("--version, no display")
        << QStringList{"--version"} << false << 0 << version << QString();
    QTest::newRow("-v, no display") << QStringList{"-v"} << false << 0 << version << QString();
    QTest::newRow("--help, no display")
        << QStringList{"--help"} << false << 0 << usage << QString();
    QTest::newRow("-h, no display") << QStringList{"-h"} << false << 0 << usage << QString();
    QTest::newRow("help before version")
        << QStringList{"--version", "--help"} << false << 0 << usage << QString();
    QTest::newRow("Qt's own option, then -v")
        << QStringList{"-reverse", "-v"} << true << 0 << version << QString();
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << true << 2 << QString()
                                    << refused("Unknown option 'frobnicate'.");
    QTest::newRow("unknown option after Qt's own")
        << QStringList{"-style", "fusion", "-x"} << true << 2 << QString()
        << refused("Unknown option 'x'.");
    QTest::newRow("stray argument") << QStringList{"board"} << true << 2 << QString()
                                    << refused("Unexpected argument 'board'.");
}

void AppTest::commandLineIsAnsweredWithoutStartingTheGame() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, withDisplay);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, error);
    const Finished finished = RunProgram(arguments, withDisplay, m_runtime.path());
    QCOMPARE(finished.exitCode, exitCode);
    QVERIFY2(finished.out.startsWith(out), qPrintable(finished.out));
    QCOMPARE(finished.err, error);
    if (out == QLatin1String("Usage: quillion [options]\n")) {
        QVERIFY(finished.out.contains(QLatin1String("--version")));
    }
}

void AppTest::commandLineSpeaksTheLanguageOfTheLocale_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lang");
    for (const QString& language : AvailableLanguages()) {
        const QString locale = language.contains(QLatin1Char('_'))
                                   ? language
                                   : language + QLatin1Char('_') + language.toUpper();
        QTest::newRow(qPrintable(language)) << language << locale + QStringLiteral(".UTF-8");
    }
}

// What the program prints in a language is its translation of the English text, and not the
// English itself; the refusal of an unknown option joins Qt's words and the game's.
void AppTest::commandLineSpeaksTheLanguageOfTheLocale() {
    QFETCH(QString, language);
    QFETCH(QString, lang);
    const QString runtime = m_runtime.path();
    const QString englishHelp = RunProgram({"--help"}, false, runtime).out;
    const Finished help = RunProgram({"--help"}, false, runtime, lang);
    const Finished refusal = RunProgram({"--frobnicate"}, true, runtime, lang);

    QVERIFY(InstallLanguage(language));
    const auto english = qScopeGuard([] { InstallLanguage(QString()); });
    const QString translatedHelp =
        QCoreApplication::translate("CommandLine", englishHelp.toUtf8().constData());
    QCOMPARE(help.exitCode, 0);
    QCOMPARE(help.out, translatedHelp);
    QVERIFY2(help.out != englishHelp, "the help is not translated");
    for (const QString& line : help.out.split(QLatin1Char('\n'))) {
        QVERIFY2(line.size() < 80, qPrintable(line)); // a terminal's line
    }
    QVERIFY(help.out.endsWith(QLatin1Char('\n')));

    const QString unknown =
        QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'.")
            .arg(QLatin1String("frobnicate"));
    const QString tryHelp = QCoreApplication::translate("CommandLine", "Try 'quillion --help'.");
    QVERIFY2(!unknown.startsWith(QLatin1String("Unknown")), "Qt's own texts are not translated");
    QVERIFY2(!tryHelp.startsWith(QLatin1String("Try")), "the refusal is not translated");
    QCOMPARE(refusal.exitCode, 2);
    QCOMPARE(refusal.err, QStringLiteral("quillion: %1 %2\n").arg(unknown, tryHelp));
}

QTEST_MAIN(AppTest)
#include "test_app.moc"
