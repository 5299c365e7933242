// The tutorial's script, checked against the game's rules, and its prompt window.
#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"
#include "rules/GameModel.h"
#include "tests/support/GameTestMain.h"
#include "tests/support/ModalAnswer.h"
#include "tutorial/TutorialDlg.h"
#include "tutorial/TutorialScript.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <map>
#include <set>

namespace {

// Item number of each slot icon the script may show, written out apart from the board's table.
const std::map<int, int> kItemOfIcon{
    {IDI_SLOT_RED, 0},    {IDI_SLOT_GREEN, 1},   {IDI_SLOT_BLUE, 2},  {IDI_SLOT_YELLOW, 3},
    {IDI_SLOT_PURPLE, 4}, {IDI_SLOT_OCTAGON, 5}, {IDI_SLOT_HEART, 6}, {IDI_SLOT_CLUB, 7},
    {IDI_SLOT_SPADE, 8},  {IDI_SLOT_DIAMOND, 9},
};

using Row = std::array<int, 3>;

// Plays the script's guesses through the rules for the tutorial's code, purple heart, green
// club, purple octagon, and records what the rules answer and what the script shows.
struct ScriptReplay {
    CGameModel model;
    std::map<std::pair<GuessSide, int>, Row> shownIcons;
    std::vector<int> marks;
    std::set<int> ruledOut; // combinations the rules say cannot be in the code
    int ruledScore = -1;
    std::map<int, int> scriptScores;

    ScriptReplay() {
        model.hiddenColors = {4, 1, 4};
        model.hiddenShapes = {1, 2, 0};
    }

    void Play(const TutorialAction& action) {
        switch (action.op) {
        case TutorialOp::ShowSlotIcons:
            for (std::size_t i = 0; i < 3; ++i) {
                if (action.icons[i] != 0) {
                    shownIcons[{action.board, action.row}][i] = action.icons[i];
                }
            }
            break;
        case TutorialOp::ShowChips:
            Guess(action);
            break;
        case TutorialOp::MarkUnavailable:
            marks.insert(marks.end(), action.combos.begin(), action.combos.begin() + action.count);
            break;
        case TutorialOp::SetTurnScore:
            scriptScores[action.turn] = action.score;
            break;
        case TutorialOp::EnableButton:
        case TutorialOp::ShowTurnIndicator:
            break;
        }
    }

    void Guess(const TutorialAction& action) {
        const Row icons = shownIcons[{action.board, action.row}];
        std::array<int, 3> items{};
        for (std::size_t i = 0; i < 3; ++i) {
            QVERIFY2(kItemOfIcon.contains(icons[i]), "a guessed slot shows no item");
            items[i] = kItemOfIcon.at(icons[i]);
        }
        const bool colors = action.board == GuessSide::Color;
        const GuessResult result =
            colors ? model.EvaluateColorGuess(items) : model.EvaluateShapeGuess(items);
        QVERIFY(result.accepted);
        QCOMPARE(result.row, action.row);
        QCOMPARE(result.chips, action.chips);
        for (int index : result.excluded) {
            for (int other = 0; other < kColors; ++other) {
                ruledOut.insert(colors ? Combination(index, other) : Combination(other, index));
            }
        }
        if (result.turnComplete) {
            ruledScore = model.turnScores[0];
        }
    }
};

// Keeps the prompt's size at the moment it is placed on the screen, before it is shown.
class PlacedPrompt : public CTutorialDlg {
public:
    QSize placedSize;

    bool OnInitDialog() override {
        const bool result = CTutorialDlg::OnInitDialog();
        placedSize = size();
        return result;
    }
};

const std::set<int> kRoundOneCodes{2, 7, 13, 15, 6, 20};
const std::set<int> kTutorialCode{9, 11, 4};

} // namespace

class TestTutorial : public QObject {
    Q_OBJECT
private slots:
    void scriptHasFifteenPromptsAtTheirOffsets();
    void scriptStartsAndEndsWithTheGamesTexts();
    void scriptedChipsAndScoreAgreeWithTheRules();
    void chartLosesWhatTheScriptHasRuledOut();
    void setUpShowsTheEndOfRoundOne();

    void promptOpensAtItsPositionShowingItsText();
    void everyPromptShowsItsWholeTextInTheBoardsFont_data();
    void everyPromptShowsItsWholeTextInTheBoardsFont();
    void promptEndsWithTheButtonPressed_data();
    void promptEndsWithTheButtonPressed();
    void reopenedPromptShowsOnlyItsNewText();
    void aScreenReaderHearsTheExplanationWithThePrompt();
};

void TestTutorial::scriptHasFifteenPromptsAtTheirOffsets() {
    const auto steps = TutorialSteps();
    QCOMPARE(steps.size(), 15u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const int prompt = static_cast<int>(i) + 1;
        const int expected = prompt >= 10 && prompt <= 14 ? 390 : 145;
        QVERIFY2(steps[i].xOffset == expected, qPrintable(QString("prompt %1").arg(prompt)));
        QVERIFY(steps[i].text != nullptr);
    }
    QCOMPARE(kTutorialPromptY, 50);
}

void TestTutorial::scriptStartsAndEndsWithTheGamesTexts() {
    const auto steps = TutorialSteps();
    QCOMPARE(QString(steps.front().text),
             "Welcome to Quillion Tutorial. This demonstration is non-interactive. This will "
             "illustrate a sample round 2 for player 1. To end the tutorial, simply select "
             "'cancel' at any prompt. If one of these information boxes blocks your view of the "
             "board, use your mouse on the bar at the top of the information window to move it "
             "out of the way.");
    QCOMPARE(QString(steps[8].text),
             "Amazing! That was correct. And in only two guesses. It's all who you know.");
    QCOMPARE(QString(steps.back().text),
             "Hit 'OK' to end the tutorial. You're ready for the game!");
    QCOMPARE(QString(kTutorialStatus),
             "Quillion Tutorial in Progress. Select 'Cancel' from any prompt to exit.");
    QVERIFY(steps.front().actions.empty());
}

void TestTutorial::scriptedChipsAndScoreAgreeWithTheRules() {
    ScriptReplay replay;
    for (const TutorialStep& step : TutorialSteps()) {
        for (const TutorialAction& action : step.actions) {
            replay.Play(action);
            if (QTest::currentTestFailed()) {
                QFAIL(step.text);
            }
        }
    }
    QCOMPARE(replay.ruledScore, 6);
    QCOMPARE(replay.scriptScores.at(2), replay.ruledScore);
}

void TestTutorial::chartLosesWhatTheScriptHasRuledOut() {
    ScriptReplay replay;
    for (const TutorialAction& action : TutorialSetUp()) {
        replay.Play(action);
    }
    QCOMPARE(std::set(replay.marks.begin(), replay.marks.end()), kRoundOneCodes);

    const auto steps = TutorialSteps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        for (const TutorialAction& action : steps[i].actions) {
            replay.Play(action);
        }
        const std::set<int> marked(replay.marks.begin(), replay.marks.end());
        QVERIFY2(marked.size() == replay.marks.size(), "a combination was marked twice");
        // From the prompt that follows the shapes' answer on, the chart shows what the answer
        // ruled out; the broken code goes with the last guess.
        if (i + 1 >= 9) {
            QVERIFY(std::includes(marked.begin(), marked.end(), replay.ruledOut.begin(),
                                  replay.ruledOut.end()));
        }
        if (i + 1 >= 14) {
            QVERIFY(std::includes(marked.begin(), marked.end(), kTutorialCode.begin(),
                                  kTutorialCode.end()));
        }
    }
    std::set<int> expected = kRoundOneCodes;
    expected.insert(replay.ruledOut.begin(), replay.ruledOut.end());
    expected.insert(kTutorialCode.begin(), kTutorialCode.end());
    QCOMPARE(std::set(replay.marks.begin(), replay.marks.end()), expected);
    QCOMPARE(replay.ruledOut.size(), 10u); // every spade and every diamond
}

void TestTutorial::setUpShowsTheEndOfRoundOne() {
    std::map<int, int> scores;
    int arrow = 0;
    std::map<int, bool> enabled;
    for (const TutorialAction& action : TutorialSetUp()) {
        if (action.op == TutorialOp::SetTurnScore) {
            scores[action.turn] = action.score;
        } else if (action.op == TutorialOp::ShowTurnIndicator) {
            arrow = action.turn;
        } else if (action.op == TutorialOp::EnableButton) {
            enabled[action.control] = action.enable;
        }
    }
    QCOMPARE(scores, (std::map<int, int>{{0, 8}, {1, 8}}));
    QCOMPARE(arrow, 3);
    QCOMPARE(enabled, (std::map<int, bool>{{IDC_COLOR_GUESS, false}, {IDC_SHAPE_GUESS, false}}));
}

void TestTutorial::promptOpensAtItsPositionShowingItsText() {
    CTutorialDlg prompt;
    prompt.m_strText = QString(TutorialSteps()[9].text);
    prompt.m_nX = 321;
    prompt.m_nY = 123;
    QPoint corner;
    QString shown;
    QString editName;
    bool okHasFocus = false;
    AnswerNextModal({.inspect = [&](QWidget* window) {
        corner = window->frameGeometry().topLeft();
        shown = prompt.m_textEdit.GetWindowText();
        editName = prompt.m_textEdit.GetSafeHwnd()->accessibleName();
        okHasFocus = window->focusWidget() == prompt.GetDlgItem(IDOK);
    }});
    QCOMPARE(prompt.DoModal(), IDOK);
    QCOMPARE(corner, QPoint(321, 123));
    QCOMPARE(shown, prompt.m_strText);
    QCOMPARE(editName, "Tutorial explanation");
    QVERIFY(okHasFocus);
    // It can be dragged by its title bar but offers no way to close it but its buttons.
    QVERIFY(prompt.windowFlags().testFlag(Qt::WindowTitleHint));
    QVERIFY(!prompt.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!prompt.windowFlags().testFlag(Qt::WindowSystemMenuHint));
}

void TestTutorial::everyPromptShowsItsWholeTextInTheBoardsFont_data() {
    QTest::addColumn<int>("step");
    for (int step = 0; step < static_cast<int>(TutorialSteps().size()); ++step) {
        QTest::addRow("prompt %d", step + 1) << step;
    }
}

void TestTutorial::everyPromptShowsItsWholeTextInTheBoardsFont() {
    QFETCH(int, step);
    PlacedPrompt prompt;
    prompt.m_strText = QString(TutorialSteps()[static_cast<std::size_t>(step)].text);
    int scrollRange = -1;
    int pointSize = 0;
    QRect text, ok, cancel, client;
    QSize shownSize;
    AnswerNextModal({.inspect = [&](QWidget*) {
        shownSize = prompt.size();
        auto* edit = qobject_cast<QPlainTextEdit*>(prompt.m_textEdit.GetSafeHwnd());
        scrollRange = edit->verticalScrollBar()->maximum();
        pointSize = edit->font().pointSize();
        text = edit->geometry();
        ok = prompt.GetDlgItem(IDOK)->geometry();
        cancel = prompt.GetDlgItem(IDCANCEL)->geometry();
        client = prompt.GetClientArea()->rect();
    }});
    QCOMPARE(prompt.DoModal(), IDOK);
    QCOMPARE(scrollRange, 0);
    QCOMPARE(pointSize, FindDialogTemplate(IDD_BOARD)->pointSize);
    // The buttons stay below the text and inside the prompt, however far it grew.
    for (const QRect& button : {ok, cancel}) {
        QVERIFY(button.top() > text.bottom());
        QVERIFY(client.contains(button));
    }
    // A window that still grows once placed is put by its client area, not by its frame: under
    // a window manager the prompts that grow would stand a title bar higher than the others.
    QCOMPARE(prompt.placedSize, shownSize);
}

void TestTutorial::promptEndsWithTheButtonPressed_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << IDOK << 0 << IDOK;
    QTest::newRow("Cancel") << IDCANCEL << 0 << IDCANCEL;
    QTest::newRow("Enter") << 0 << int(Qt::Key_Return) << IDOK;
    QTest::newRow("Escape") << 0 << int(Qt::Key_Escape) << IDCANCEL;
}

void TestTutorial::promptEndsWithTheButtonPressed() {
    QFETCH(int, button);
    QFETCH(int, key);
    QFETCH(int, result);
    CTutorialDlg prompt;
    prompt.m_strText = QString(TutorialSteps().back().text);
    AnswerNextModal({.button = button, .key = key});
    QCOMPARE(prompt.DoModal(), result);
}

// One prompt object serves the whole script; each opening shows only its own text.
void TestTutorial::reopenedPromptShowsOnlyItsNewText() {
    CTutorialDlg prompt;
    QStringList shown;
    for (std::size_t i : {0u, 1u}) {
        prompt.m_strText = QString(TutorialSteps()[i].text);
        AnswerNextModal({.inspect = [&](QWidget*) { shown << prompt.m_textEdit.GetWindowText(); }});
        QCOMPARE(prompt.DoModal(), IDOK);
    }
    QCOMPARE(shown, (QStringList{TutorialSteps()[0].text, TutorialSteps()[1].text}));
}

// The prompt opens with the focus on OK; the explanation in the text box beside it has to reach
// a screen reader with the prompt itself, each opening its own.
void TestTutorial::aScreenReaderHearsTheExplanationWithThePrompt() {
    CTutorialDlg prompt;
    QStringList heard;
    for (std::size_t i : {0u, 1u}) {
        prompt.m_strText = QString(TutorialSteps()[i].text);
        AnswerNextModal({.inspect = [&](QWidget*) {
            heard << QAccessible::queryAccessibleInterface(&prompt)->text(QAccessible::Description);
        }});
        QCOMPARE(prompt.DoModal(), IDOK);
    }
    QCOMPARE(heard, (QStringList{TutorialSteps()[0].text, TutorialSteps()[1].text}));
}

QUILLION_GAME_TEST_MAIN(TestTutorial)
#include "test_tutorial.moc"
