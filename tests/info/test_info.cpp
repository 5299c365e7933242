// The small information dialogs: the turning emblem, the About box and the Instructions pages.
#include "info/AboutDlg.h"
#include "info/Emblem.h"
#include "info/InstructionsDlg.h"
#include "records/HighScoresDlg.h"
#include "records/PlayerNameDlg.h"
#include "resources/ResourceIds.h"
#include "tests/support/DialogProbes.h"
#include "tests/support/GameTestMain.h"
#include "tests/support/ModalAnswer.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// One open emblem dialog, whichever class it is.
struct OpenEmblem {
    std::unique_ptr<CDialog> dialog;
    const CEmblem* emblem = nullptr;

    int Icon() const { return emblem->Control().GetIcon(); }
    void Tick(int times, int id = ID_EMBLEM_TIMER) const {
        for (int i = 0; i < times; ++i) {
            dialog->OnTimer(id);
        }
    }
};

template <typename Dialog> OpenEmblem Open(std::unique_ptr<Dialog> dialog) {
    OpenEmblem open{nullptr, &dialog->m_emblem};
    open.dialog = std::move(dialog);
    open.dialog->Create();
    return open;
}

OpenEmblem OpenByName(const QByteArray& name) {
    if (name == "About") {
        return Open(std::make_unique<CAboutDlg>());
    }
    if (name == "Instructions") {
        return Open(std::make_unique<CInstructionsDlg>());
    }
    if (name == "High Scores") {
        return Open(std::make_unique<CHighScoresDlg>());
    }
    return Open(std::make_unique<CPlayerNameDlg>());
}

QAbstractButton* Radio(const CInstructionsDlg& dialog, int id) {
    return qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
}

} // namespace

class TestInfo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void emblemShowsTheFrameOfItsSequenceAfterEachTick_data();
    void emblemShowsTheFrameOfItsSequenceAfterEachTick();
    void aTimerOtherThanTheEmblemsChangesNothing_data();
    void aTimerOtherThanTheEmblemsChangesNothing();
    void emblemTurnsAtItsDialogsPeriod_data();
    void emblemTurnsAtItsDialogsPeriod();
    void emblemTimerStopsWhenTheWindowIsDestroyed_data();
    void emblemTimerStopsWhenTheWindowIsDestroyed();
    void reopeningTheAboutBoxStartsTheEmblemAgainAtFrameZero();
    void aboutBoxClosesTheSameWayByEveryRoute_data();
    void aboutBoxClosesTheSameWayByEveryRoute();

    void openingShowsTheDisclaimerChecked();
    void eachPageHasItsLinesInOrder_data();
    void eachPageHasItsLinesInOrder();
    void switchingPagesNeverDoublesTheList_data();
    void switchingPagesNeverDoublesTheList();
    void reopeningTheInstructionsStartsOnTheDisclaimer();
    void controlsHaveAccessibleNames();

private:
    QTemporaryDir m_store; // High Scores reads the store; never the player's own
};

void TestInfo::initTestCase() {
    QVERIFY(m_store.isValid());
    qputenv("XDG_DATA_HOME", m_store.path().toLocal8Bit());
}

void TestInfo::emblemShowsTheFrameOfItsSequenceAfterEachTick_data() {
    QTest::addColumn<QByteArray>("dialog");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("counter");
    for (const char* name : {"About", "Instructions", "Player Name"}) {
        QTest::addRow("%s, 1 tick", name) << QByteArray(name) << 1 << IDI_EMBLEM_2 << 1;
        QTest::addRow("%s, 4 ticks", name) << QByteArray(name) << 4 << IDI_EMBLEM_5 << 4;
        QTest::addRow("%s, 5 ticks", name) << QByteArray(name) << 5 << IDI_EMBLEM << 0;
    }
    QTest::newRow("High Scores, 1 tick") << QByteArray("High Scores") << 1 << IDI_EMBLEM_5 << 1;
    QTest::newRow("High Scores, 4 ticks") << QByteArray("High Scores") << 4 << IDI_EMBLEM_2 << 4;
    QTest::newRow("High Scores, 5 ticks") << QByteArray("High Scores") << 5 << IDI_EMBLEM << 0;
}

void TestInfo::emblemShowsTheFrameOfItsSequenceAfterEachTick() {
    QFETCH(QByteArray, dialog);
    QFETCH(int, ticks);
    QFETCH(int, icon);
    QFETCH(int, counter);
    const OpenEmblem open = OpenByName(dialog);
    QCOMPARE(open.Icon(), IDI_EMBLEM);
    open.Tick(ticks);
    QCOMPARE(open.Icon(), icon);
    QCOMPARE(open.emblem->Frame(), counter);
}

void TestInfo::aTimerOtherThanTheEmblemsChangesNothing_data() {
    QTest::addColumn<QByteArray>("dialog");
    for (const char* name : {"About", "Instructions", "High Scores", "Player Name"}) {
        QTest::newRow(name) << QByteArray(name);
    }
}

void TestInfo::aTimerOtherThanTheEmblemsChangesNothing() {
    QFETCH(QByteArray, dialog);
    const OpenEmblem open = OpenByName(dialog);
    open.Tick(2);
    const int shown = open.Icon();
    open.Tick(3, ID_EMBLEM_TIMER + 1);
    QCOMPARE(open.Icon(), shown);
    QCOMPARE(open.emblem->Frame(), 2);
}

void TestInfo::emblemTurnsAtItsDialogsPeriod_data() {
    QTest::addColumn<QByteArray>("dialog");
    QTest::addColumn<int>("periodMs");
    QTest::newRow("About") << QByteArray("About") << 150;
    QTest::newRow("Instructions") << QByteArray("Instructions") << 150;
    QTest::newRow("High Scores") << QByteArray("High Scores") << 150;
    QTest::newRow("Player Name") << QByteArray("Player Name") << 550;
}

void TestInfo::emblemTurnsAtItsDialogsPeriod() {
    QFETCH(QByteArray, dialog);
    QFETCH(int, periodMs);
    const OpenEmblem open = OpenByName(dialog);
    QCOMPARE(RunningTimers(*open.dialog), 1);
    QCOMPARE(TimerPeriod(*open.dialog), periodMs);
}

void TestInfo::emblemTimerStopsWhenTheWindowIsDestroyed_data() {
    aTimerOtherThanTheEmblemsChangesNothing_data();
}

void TestInfo::emblemTimerStopsWhenTheWindowIsDestroyed() {
    QFETCH(QByteArray, dialog);
    const OpenEmblem open = OpenByName(dialog);
    open.dialog->DestroyWindow();
    QCOMPARE(RunningTimers(*open.dialog), 0);
    QCOMPARE(TimerPeriod(*open.dialog), -1);
}

void TestInfo::reopeningTheAboutBoxStartsTheEmblemAgainAtFrameZero() {
    CAboutDlg about;
    QList<int> iconsAtOpening;
    QList<int> iconsAfterOneTick;
    const auto look = [&](QWidget*) {
        iconsAtOpening << about.m_emblem.Control().GetIcon();
        about.OnTimer(ID_EMBLEM_TIMER);
        iconsAfterOneTick << about.m_emblem.Control().GetIcon();
        about.OnTimer(ID_EMBLEM_TIMER); // the first opening closes two frames further on
    };
    AnswerNextModal({.button = IDOK, .inspect = look});
    AnswerNextModal({.button = IDOK, .inspect = look});
    about.DoModal();
    QCOMPARE(RunningTimers(about), 0);
    about.DoModal();
    QCOMPARE(iconsAtOpening, (QList{IDI_EMBLEM, IDI_EMBLEM}));
    // A counter left over from the first opening would skip frames here.
    QCOMPARE(iconsAfterOneTick, (QList{IDI_EMBLEM_2, IDI_EMBLEM_2}));
}

void TestInfo::aboutBoxClosesTheSameWayByEveryRoute_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("key");
    QTest::newRow("OK") << IDOK << 0;
    QTest::newRow("Enter") << 0 << int(Qt::Key_Return);
    QTest::newRow("Escape") << 0 << int(Qt::Key_Escape);
    QTest::newRow("close box") << kCloseBox << 0;
}

void TestInfo::aboutBoxClosesTheSameWayByEveryRoute() {
    QFETCH(int, button);
    QFETCH(int, key);
    CAboutDlg about;
    bool turning = false;
    AnswerNextModal({.button = button, .key = key, .inspect = [&](QWidget*) {
                         turning = RunningTimers(about) == 1;
                     }});
    about.DoModal();
    QVERIFY(turning);
    QCOMPARE(RunningTimers(about), 0);
    QVERIFY(!about.isVisible());
    QCOMPARE(PendingModalAnswers(), 0);
}

void TestInfo::openingShowsTheDisclaimerChecked() {
    CInstructionsDlg instructions;
    instructions.Create();
    QVERIFY(IsChecked(instructions.m_disclaimerRadio));
    QVERIFY(!Radio(instructions, IDC_RULES_RADIO)->isChecked());
    QVERIFY(!Radio(instructions, IDC_EXAMPLE_RADIO)->isChecked());
    QCOMPARE(instructions.m_textList.GetCount(), 25);
    QCOMPARE(RunningTimers(instructions), 1);
}

void TestInfo::eachPageHasItsLinesInOrder_data() {
    QTest::addColumn<int>("radio");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    const int disclaimer = IDC_DISCLAIMER_RADIO;
    const int rules = IDC_RULES_RADIO;
    const int example = IDC_EXAMPLE_RADIO;
    QTest::newRow("Disclaimer 4 is blank") << disclaimer << 25 << 4 << " ";
    QTest::newRow("Disclaimer 5")
        << disclaimer << 25 << 5
        << "I wrote this game as a learning experience. That's compensation";
    QTest::newRow("Disclaimer 18")
        << disclaimer << 25 << 18 << "experience as a result of running Quillion. I can't";
    QTest::newRow("Disclaimer 22") << disclaimer << 25 << 22 << "Thanks for Playing.";
    QTest::newRow("Rules 1") << rules << 57 << 1
                             << "Quillion is centered around a set of 25 color/shape";
    QTest::newRow("Rules 4 is blank") << rules << 57 << 4 << " ";
    QTest::newRow("Rules 21 tells the keys")
        << rules << 57 << 21
        << "You can play by keyboard as well. Tab moves around the board and the";
    QTest::newRow("Rules 37")
        << rules << 57 << 37
        << "obligated to finish guessing colors before you guess shapes or vice versa.";
    QTest::newRow("Rules 39")
        << rules << 57 << 39
        << "Stuck? Hint in the Game menu (Ctrl+H) fills the current row with the";
    QTest::newRow("Rules 51") << rules << 57 << 51 << "player scores for the ultimate challenge.";
    QTest::newRow("Example 3") << example << 18 << 3
                               << "BLUE/HEART    RED/DIAMOND    YELLOW/OCTAGON";
    QTest::newRow("Example 6 ends in a blank")
        << example << 18 << 6
        << "You receive one black chip for the color blue guessed correctly in ";
    QTest::newRow("Example 16 is blank") << example << 18 << 16 << " ";
    QTest::newRow("Example 18") << example << 18 << 18 << "Tutorial from the Information menu.";
}

void TestInfo::eachPageHasItsLinesInOrder() {
    QFETCH(int, radio);
    QFETCH(int, count);
    QFETCH(int, line);
    QFETCH(QString, text);
    CInstructionsDlg instructions;
    instructions.Create();
    QTest::mouseClick(Radio(instructions, radio), Qt::LeftButton);
    QCOMPARE(instructions.m_textList.GetCount(), count);
    QCOMPARE(instructions.m_textList.GetText(line - 1), text);
}

void TestInfo::switchingPagesNeverDoublesTheList_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("firstLine");
    const QString disclaimer =
        "Quillion grew out of a pencil-and-paper code game played over many long";
    const QString rules = "Quillion is centered around a set of 25 color/shape";
    const QString example =
        "For an example of how guessing works, imagine a hidden code as follows:";
    QTest::newRow("Disclaimer again") << QList{IDC_DISCLAIMER_RADIO} << 25 << disclaimer;
    QTest::newRow("Rules twice") << QList{IDC_RULES_RADIO, IDC_RULES_RADIO} << 57 << rules;
    QTest::newRow("Example twice") << QList{IDC_EXAMPLE_RADIO, IDC_EXAMPLE_RADIO} << 18 << example;
    QTest::newRow("Rules, then Disclaimer")
        << QList{IDC_RULES_RADIO, IDC_DISCLAIMER_RADIO} << 25 << disclaimer;
    QTest::newRow("Rules, Example, Rules")
        << QList{IDC_RULES_RADIO, IDC_EXAMPLE_RADIO, IDC_RULES_RADIO} << 57 << rules;
    QTest::newRow("Example, then Rules")
        << QList{IDC_EXAMPLE_RADIO, IDC_RULES_RADIO} << 57 << rules;
}

void TestInfo::switchingPagesNeverDoublesTheList() {
    QFETCH(QList<int>, clicks);
    QFETCH(int, count);
    QFETCH(QString, firstLine);
    CInstructionsDlg instructions;
    instructions.Create();
    for (int radio : clicks) {
        QTest::mouseClick(Radio(instructions, radio), Qt::LeftButton);
        QVERIFY(Radio(instructions, radio)->isChecked());
    }
    QCOMPARE(instructions.m_textList.GetCount(), count);
    QCOMPARE(instructions.m_textList.GetText(0), firstLine);
}

void TestInfo::reopeningTheInstructionsStartsOnTheDisclaimer() {
    CInstructionsDlg instructions;
    instructions.Create();
    QTest::mouseClick(Radio(instructions, IDC_EXAMPLE_RADIO), Qt::LeftButton);
    instructions.DestroyWindow();
    instructions.Create();
    QVERIFY(IsChecked(instructions.m_disclaimerRadio));
    QCOMPARE(instructions.m_textList.GetCount(), 25);
    // The controls are new, so their clicks must be wired up again.
    QTest::mouseClick(Radio(instructions, IDC_RULES_RADIO), Qt::LeftButton);
    QCOMPARE(instructions.m_textList.GetCount(), 57);
}

void TestInfo::controlsHaveAccessibleNames() {
    CInstructionsDlg instructions;
    instructions.Create();
    QCOMPARE(instructions.m_textList.GetSafeHwnd()->accessibleName(), "Instructions text");
    QCOMPARE(instructions.m_emblem.Control().GetSafeHwnd()->accessibleName(), "emblem");
    QCOMPARE(UnnamedControls(instructions), QStringList());
    CAboutDlg about;
    about.Create();
    QCOMPARE(about.m_emblem.Control().GetSafeHwnd()->accessibleName(), "emblem");
    QCOMPARE(UnnamedControls(about), QStringList());
    // Frame 0 comes round again after five frames, and elsewhere it is named as the empty slot.
    for (int tick = 0; tick < 5; ++tick) {
        about.OnTimer(ID_EMBLEM_TIMER);
    }
    QCOMPARE(about.m_emblem.Control().GetIcon(), IDI_EMBLEM);
    QCOMPARE(about.m_emblem.Control().GetSafeHwnd()->accessibleName(), "emblem");
}

QUILLION_GAME_TEST_MAIN(TestInfo)
#include "test_info.moc"
