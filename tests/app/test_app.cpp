// The application object: confirmation prompts, what reaches the board, the windows it opens,
// start-up without a display and the command line.
#include "app/GameApp.h"
#include "info/InstructionsDlg.h"
#include "platform/Dialog.h"
#include "platform/TemplateWidgets.h"
#include "records/HighScoresDlg.h"
#include "records/RecordsLayout.h"
#include "resources/ResourceIds.h"
#include "tests/board/BoardHarness.h"
#include "tests/support/DialogProbes.h"
#include "tests/support/GameTestMain.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/ScratchSettings.h"
#include "translations/Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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

// What a dialog shows of the page or table its radio buttons chose: the Instructions' first
// line, the High Scores' Games Played box.
QString ShownChoice(const CDialog& dialog) {
    if (const auto* list =
            qobject_cast<const QListWidget*>(dialog.GetDlgItem(IDC_INSTRUCTIONS_LIST)))
        return list->count() > 0 ? list->item(0)->text() : QString();
    return ControlText(dialog.GetDlgItem(IDC_GAMES_PLAYED));
}

int CheckedRadio(const CDialog& dialog) {
    for (const int id : {IDC_DISCLAIMER_RADIO, IDC_RULES_RADIO, IDC_EXAMPLE_RADIO,
                         IDC_PLAYER1_RADIO, IDC_COMBINED_RADIO, IDC_PLAYER2_RADIO}) {
        const auto* radio = qobject_cast<const QAbstractButton*>(dialog.GetDlgItem(id));
        if (radio != nullptr && radio->isChecked())
            return id;
    }
    return 0;
}

int FocusedControl() {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? ControlId(focus).value_or(0) : 0;
}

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
    void switchingTheComputerAsksOnlyWhenAGameIsUnderWay();
    void informationCommandsOpenTheirWindows_data();
    void informationCommandsOpenTheirWindows();
    void radioGroupsAnswerTheKeys_data();
    void radioGroupsAnswerTheKeys();
    void escapeOnTheBoardAsksOnlyWithAGameInProgress_data();
    void escapeOnTheBoardAsksOnlyWithAGameInProgress();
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
    // A window that is not the board is taken to hold a game in progress.
    QTest::newRow("computer plays player 2, OK")
        << ID_COMPUTER_PLAYER2 << IDOK << newPrompt << QList<int>{ID_BOARD_COMPUTER_PLAYER2};
    QTest::newRow("computer plays player 2, Cancel")
        << ID_COMPUTER_PLAYER2 << IDCANCEL << newPrompt << nothing;
    QTest::newRow("easy, no prompt")
        << ID_COMPUTER_EASY << kNoPrompt << QString() << QList<int>{ID_BOARD_COMPUTER_EASY};
    QTest::newRow("expert, no prompt")
        << ID_COMPUTER_EXPERT << kNoPrompt << QString() << QList<int>{ID_BOARD_COMPUTER_EXPERT};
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

// A declined question leaves the game, the seat and the menu's mark as they were.
void AppTest::switchingTheComputerAsksOnlyWhenAGameIsUnderWay() {
    ScratchSettings settings;
    CBoardDlg board;
    QVERIFY(board.Create());
    m_app->m_pMainWnd = &board;
    const QString newPrompt =
        QStringLiteral("This command will restart the current game. Would you like to start over?");

    QVERIFY(m_app->OnCommand(ID_COMPUTER_PLAYER2));
    QCOMPARE(TakeAnsweredModalTexts(), QStringList());
    QVERIFY(board.IsMenuItemChecked(ID_COMPUTER_PLAYER2));

    // A known deal (first code red, purple, blue), so that the guess below never breaks the
    // code and leaves the side open on its second row.
    DealSeededGame(board, 1);
    Guess(board, GuessSide::Color, {ColorItem(kRed), ColorItem(kRed), ColorItem(kRed)});
    AnswerNextModal(IDCANCEL);
    QVERIFY(m_app->OnCommand(ID_COMPUTER_PLAYER2));
    QCOMPARE(TakeAnsweredModalTexts(), QStringList{newPrompt});
    QVERIFY(board.IsMenuItemChecked(ID_COMPUTER_PLAYER2));
    QCOMPARE(Game(board).colorRow, 2);

    AnswerNextModal(IDOK);
    QVERIFY(m_app->OnCommand(ID_COMPUTER_PLAYER2));
    QCOMPARE(TakeAnsweredModalTexts(), QStringList{newPrompt});
    QVERIFY(!board.IsMenuItemChecked(ID_COMPUTER_PLAYER2));
    QCOMPARE(Game(board).colorRow, 1);
    m_app->m_pMainWnd = m_board;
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

void AppTest::radioGroupsAnswerTheKeys_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("focused");
    QTest::addColumn<QString>("shown");

    using K = QList<QKeyCombination>;
    const QKeyCombination tab(Qt::Key_Tab);
    const QKeyCombination backtab(Qt::SHIFT, Qt::Key_Backtab);
    const QKeyCombination right(Qt::Key_Right);
    const QKeyCombination left(Qt::Key_Left);
    const QKeyCombination down(Qt::Key_Down);
    const QKeyCombination up(Qt::Key_Up);
    const auto alt = [](Qt::Key key) { return QKeyCombination(Qt::ALT, key); };
    const QString disclaimer =
        QStringLiteral("Quillion grew out of a pencil-and-paper code game played over many long");
    const QString rules = QStringLiteral("Quillion is centered around a set of 25 color/shape");
    const QString example =
        QStringLiteral("For an example of how guessing works, imagine a hidden code as follows:");
    const QString instructions = QStringLiteral("Instructions");
    // From OK, the first tab stop: Tab reaches the list, then the checked button.
    QTest::newRow("Instructions, Tab stops at the checked button")
        << instructions << K{tab, tab} << IDC_DISCLAIMER_RADIO << IDC_DISCLAIMER_RADIO
        << disclaimer;
    QTest::newRow("Instructions, Shift+Tab from OK stops at it too")
        << instructions << K{backtab} << IDC_DISCLAIMER_RADIO << IDC_DISCLAIMER_RADIO << disclaimer;
    QTest::newRow("Instructions, Right goes on screen order to The Rules")
        << instructions << K{backtab, right} << IDC_RULES_RADIO << IDC_RULES_RADIO << rules;
    QTest::newRow("Instructions, Down twice reaches Example")
        << instructions << K{backtab, down, down} << IDC_EXAMPLE_RADIO << IDC_EXAMPLE_RADIO
        << example;
    QTest::newRow("Instructions, Right past the last goes round to the first")
        << instructions << K{backtab, right, right, right} << IDC_DISCLAIMER_RADIO
        << IDC_DISCLAIMER_RADIO << disclaimer;
    QTest::newRow("Instructions, Left from the first goes round to the last")
        << instructions << K{backtab, left} << IDC_EXAMPLE_RADIO << IDC_EXAMPLE_RADIO << example;
    QTest::newRow("Instructions, Up goes back") << instructions << K{backtab, down, down, up}
                                                << IDC_RULES_RADIO << IDC_RULES_RADIO << rules;
    QTest::newRow("Instructions, Tab leaves the group at once for OK")
        << instructions << K{backtab, right, tab} << IDC_RULES_RADIO << IDOK << rules;
    QTest::newRow("Instructions, the group's tab stop follows the check")
        << instructions << K{backtab, right, tab, backtab} << IDC_RULES_RADIO << IDC_RULES_RADIO
        << rules;
    QTest::newRow("Instructions, Alt+R")
        << instructions << K{alt(Qt::Key_R)} << IDC_RULES_RADIO << IDC_RULES_RADIO << rules;
    QTest::newRow("Instructions, Alt+E")
        << instructions << K{alt(Qt::Key_E)} << IDC_EXAMPLE_RADIO << IDC_EXAMPLE_RADIO << example;
    QTest::newRow("Instructions, Alt+D from another page")
        << instructions << K{alt(Qt::Key_E), alt(Qt::Key_D)} << IDC_DISCLAIMER_RADIO
        << IDC_DISCLAIMER_RADIO << disclaimer;

    // The stored tables tell apart by their Games Played: 11, 12 and 13.
    const QString highScores = QStringLiteral("High Scores");
    QTest::newRow("High Scores, Tab from OK stops at Combined")
        << highScores << K{tab} << IDC_COMBINED_RADIO << IDC_COMBINED_RADIO << "13";
    QTest::newRow("High Scores, Tab twice leaves the group for the list")
        << highScores << K{tab, tab} << IDC_COMBINED_RADIO << IDC_SCORE_LIST << "13";
    QTest::newRow("High Scores, Right from Combined is Player 2")
        << highScores << K{tab, right} << IDC_PLAYER2_RADIO << IDC_PLAYER2_RADIO << "12";
    QTest::newRow("High Scores, Left from Combined is Player 1")
        << highScores << K{tab, left} << IDC_PLAYER1_RADIO << IDC_PLAYER1_RADIO << "11";
    QTest::newRow("High Scores, Up from Player 1 goes round to Player 2")
        << highScores << K{tab, left, up} << IDC_PLAYER2_RADIO << IDC_PLAYER2_RADIO << "12";
    QTest::newRow("High Scores, Alt+1")
        << highScores << K{alt(Qt::Key_1)} << IDC_PLAYER1_RADIO << IDC_PLAYER1_RADIO << "11";
    QTest::newRow("High Scores, Alt+2")
        << highScores << K{alt(Qt::Key_2)} << IDC_PLAYER2_RADIO << IDC_PLAYER2_RADIO << "12";
    QTest::newRow("High Scores, Alt+C back from Player 2")
        << highScores << K{alt(Qt::Key_2), alt(Qt::Key_C)} << IDC_COMBINED_RADIO
        << IDC_COMBINED_RADIO << "13";
}

// The radio buttons carry no tab stop of their own in the templates; the keys reach them all
// the same, and each key that checks a button shows what a click on it shows.
void AppTest::radioGroupsAnswerTheKeys() {
    QFETCH(QString, dialog);
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(int, checked);
    QFETCH(int, focused);
    QFETCH(QString, shown);

    HighScoreRecords records;
    for (int table = 0; table < kHighScoreTables; ++table) {
        records.gamesPlayed[static_cast<std::size_t>(table)] = std::to_string(11 + table);
        QVERIFY(SaveHighScoreTable(records, table));
    }
    std::unique_ptr<CDialog> window;
    if (dialog == QLatin1String("Instructions"))
        window = std::make_unique<CInstructionsDlg>();
    else
        window = std::make_unique<CHighScoresDlg>();
    QVERIFY(window->Create());
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(FocusedControl(), IDOK);
    for (const QKeyCombination key : keys) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QTest::keyClick(focus, key.key(), key.keyboardModifiers());
    }
    // A mnemonic checks its button at once, as the arrows do: a screen reader reading the focus
    // that moves there must find it checked.
    QCOMPARE(CheckedRadio(*window), checked);
    QCOMPARE(FocusedControl(), focused);
    QCOMPARE(ShownChoice(*window), shown);
    window->DestroyWindow();
}

// An answer to no question: Escape closes the board without one.
constexpr int kNoQuestion = -2;

// How far the game on the board has gone when Escape is pressed.
enum class Progress { Dealt, OneIcon, OneGuess, BetweenCodes, GameOver };

void AppTest::escapeOnTheBoardAsksOnlyWithAGameInProgress_data() {
    QTest::addColumn<Progress>("progress");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    const int none = kNoQuestion;
    QTest::newRow("a new deal closes at once") << Progress::Dealt << none << true;
    QTest::newRow("an icon placed, Cancel plays on") << Progress::OneIcon << IDCANCEL << false;
    QTest::newRow("after a guess, OK closes") << Progress::OneGuess << IDOK << true;
    QTest::newRow("after a guess, Cancel plays on") << Progress::OneGuess << IDCANCEL << false;
    QTest::newRow("after a guess, the close box plays on")
        << Progress::OneGuess << kCloseBox << false;
    QTest::newRow("between codes, Cancel plays on") << Progress::BetweenCodes << IDCANCEL << false;
    QTest::newRow("a finished game closes at once") << Progress::GameOver << none << true;
}

// Escape used to end a game in progress without a word: it asks the Exit question now, with
// the Exit command's own prompt and answer; where nothing would be lost it closes at once.
void AppTest::escapeOnTheBoardAsksOnlyWithAGameInProgress() {
    QFETCH(Progress, progress);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    ScratchStore store;
    CBoardDlg board;
    m_app->m_pMainWnd = &board;
    QVERIFY(board.Create());
    DealSeededGame(board, 7);
    const int codes = progress == Progress::GameOver ? 8 : progress == Progress::BetweenCodes;
    if (progress == Progress::GameOver) {
        // The three New High Score prompts of a first game, each left with its default name.
        for (int table = 0; table < 3; ++table)
            AnswerNextModal({.key = Qt::Key_Escape});
    }
    for (int code = 0; code < codes; ++code) {
        if (code > 0)
            Click(NextPlayerButton(board));
        Guess(board, GuessSide::Color, CodeColors(board));
        Guess(board, GuessSide::Shape, CodeShapes(board));
    }
    QCOMPARE(Game(board).IsGameOver(), progress == Progress::GameOver);
    if (progress == Progress::OneGuess)
        Guess(board, GuessSide::Color, {0, 1, 2});
    if (progress == Progress::OneIcon)
        DropItem(Slot(board, GuessSide::Shape, 1, 0), 5);
    QCOMPARE(PendingModalAnswers(), 0);
    TakeAnsweredModalTexts();
    board.show();
    board.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&board));

    // Where no question is due, one asked anyway is noted and cancelled, so the test goes on.
    QStringList unexpected;
    QTimer watch;
    if (answer == kNoQuestion) {
        connect(&watch, &QTimer::timeout, [&unexpected] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                unexpected << modal->windowTitle();
                modal->close();
            }
        });
        watch.start(20);
    } else {
        AnswerNextModal(answer);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    watch.stop();
    QCOMPARE(PendingModalAnswers(), 0);
    QCOMPARE(unexpected, QStringList());
    const QString exitPrompt =
        QStringLiteral("This command will exit the current game. Would you like to exit?");
    QCOMPARE(TakeAnsweredModalTexts(),
             answer == kNoQuestion ? QStringList() : QStringList{exitPrompt});
    QCOMPARE(board.result() == IDCANCEL, closes);
    board.DestroyWindow();
    m_app->m_pMainWnd = m_board;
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
    QTest::addColumn<QString>("said");
    // No X server answers on a display whose socket does not exist.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/.X11-unix/X4711")));
    QTest::newRow("X server gone")
        << "xcb"
        << "DISPLAY"
        << ":4711"
        << "the display \":4711\" cannot be opened; start it from a desktop session.";
    // A failure that is not the display's is named as it is, not blamed on the display.
    QTest::newRow("no such platform")
        << "quillion-none"
        << "DISPLAY"
        << ":0"
        << "the window system could not be started: Could not find the Qt platform plugin "
           "\"quillion-none\" in \"\"";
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
    QFETCH(QString, said);
    QCOMPARE(finished.err, "quillion: " + said + "\n");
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
    // Without a display the refusal still comes first, as the manual page says.
    QTest::newRow("unknown option, no display")
        << QStringList{"--bogus"} << false << 2 << QString() << refused("Unknown option 'bogus'.");
    QTest::newRow("Qt's own option with its value, then junk, no display")
        << QStringList{"-style", "fusion", "board"} << false << 2 << QString()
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

QUILLION_GAME_TEST_MAIN(AppTest)
#include "test_app.moc"
