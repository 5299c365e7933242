// The three records windows as a player meets them: the New High Score prompt, the High Scores
// window and the Enter New Player Name prompt, run modally and answered from the test.
#include "platform/Registry.h"
#include "records/EndOfGame.h"
#include "records/HighScoresDlg.h"
#include "records/NewHighScoreDlg.h"
#include "records/PlayerNameDlg.h"
#include "resources/ResourceIds.h"
#include "tests/support/DialogProbes.h"
#include "tests/support/GameTestMain.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TextFit.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTreeView>
#include <memory>

namespace {

constexpr const char* kDate = "Mon Dec 21 10:00:00 2026";
// The first combination whose icon id skips the gap in the series.
constexpr int kSpareComboIcon = ComboIconId(Combination(kRed, kDiamond));

QLineEdit* Edit(QWidget* window, int id) {
    return qobject_cast<QLineEdit*>(qobject_cast<CDialog*>(window)->GetDlgItem(id));
}

// The store as a hand-edit or earlier games left it: one table's filled entries and counts.
void StoreTable(int table, const QList<int>& scores, const std::string& games = "0",
                const std::string& points = "0") {
    HighScoreRecords records;
    const auto t = static_cast<std::size_t>(table);
    for (qsizetype entry = 0; entry < scores.size(); ++entry) {
        const auto e = static_cast<std::size_t>(entry);
        records.scores[e][t] = scores[entry];
        records.names[e][t] = "name" + std::to_string(entry);
        records.dates[e][t] = kDate;
    }
    records.gamesPlayed[t] = games;
    records.totalPoints[t] = points;
    QVERIFY(SaveHighScoreTable(records, table));
}

void ClickRadio(const CDialog& dialog, int id) {
    auto* radio = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
    QVERIFY(radio != nullptr);
    radio->click();
}

// The three records windows, for the tests that look at each in turn (0, 1, 2).
struct RecordsWindows {
    CNewHighScoreDlg newHighScore;
    CHighScoresDlg highScores;
    CPlayerNameDlg playerName;
    CDialog& Pick(int which) {
        CDialog* windows[] = {&newHighScore, &highScores, &playerName};
        return *windows[which];
    }
};

} // namespace

class TestRecordsDialogs : public QObject {
    Q_OBJECT

private slots:
    void init();

    void theNewHighScorePromptOpensWithTheDefaultNameSelected();
    void theNewHighScorePromptSaysWhichTableAndScore_data();
    void theNewHighScorePromptSaysWhichTableAndScore();
    void theNewHighScorePromptKeepsTheNameItIsClosedWith_data();
    void theNewHighScorePromptKeepsTheNameItIsClosedWith();
    void aSixteenCharacterNameReachesEveryTable();

    void theAverageIsCutAfterOneDecimal_data();
    void theAverageIsCutAfterOneDecimal();
    void numbersAndDatesAreShownInTheGamesLanguage_data();
    void numbersAndDatesAreShownInTheGamesLanguage();
    void eachBandEdgeShowsItsRatingImage_data();
    void eachBandEdgeShowsItsRatingImage();
    void entriesAroundEmptyOnesAreShownInStoredOrder();
    void aScreenReaderReadsTheScoresRowByRow();
    void aFirstRunShowsThreeEmptyTablesAndStoresNothing();
    void theWindowOpensOnTheCombinedTableWhateverWasShownLast();
    void aNameShowsWholeInTheList_data();
    void aNameShowsWholeInTheList();

    void thePlayerNameBoxTakesNoMoreThanSevenTypedCharacters();
    void aNameLongerThanSevenIsRefusedOnOkAndTheReadTextStays_data();
    void aNameLongerThanSevenIsRefusedOnOkAndTheReadTextStays();
    void cancellingThePlayerNamePromptKeepsTheCurrentName();
    void aNameBoxTakesWhatTheRecordsKeepAndSaysSo_data();
    void aNameBoxTakesWhatTheRecordsKeepAndSaysSo();

    void theEmblemTurnsAtItsDialogsPaceAndDirection_data();
    void theEmblemTurnsAtItsDialogsPaceAndDirection();
    void everyControlHasAnAccessibleName_data();
    void everyControlHasAnAccessibleName();
    void everyLabelShowsItsWholeText_data();
    void everyLabelShowsItsWholeText();

private:
    std::unique_ptr<QTemporaryDir> m_store;
};

void TestRecordsDialogs::init() {
    m_store = std::make_unique<QTemporaryDir>();
    QVERIFY(m_store->isValid());
    qputenv("XDG_DATA_HOME", m_store->path().toLocal8Bit());
}

// ---- New High Score ----

void TestRecordsDialogs::theNewHighScorePromptOpensWithTheDefaultNameSelected() {
    CNewHighScoreDlg prompt;
    qstrncpy(prompt.m_szName, "Anna", sizeof prompt.m_szName);
    prompt.SetComboIcon(kSpareComboIcon);
    QString selected;
    bool focused = false;
    bool okEnabled = false;
    int icon = 0;
    AnswerNextModal({.button = IDCANCEL, .inspect = [&](QWidget* window) {
                         QLineEdit* name = Edit(window, IDC_NEW_HIGH_SCORE_NAME);
                         selected = name->selectedText();
                         focused = window->focusWidget() == name;
                         okEnabled = qobject_cast<CDialog*>(window)->GetDlgItem(IDOK)->isEnabled();
                         icon = prompt.m_comboIcon.GetIcon();
                     }});
    prompt.DoModal();
    QCOMPARE(selected, "Anna");
    QVERIFY(focused);
    QVERIFY(okEnabled);
    QCOMPARE(icon, kSpareComboIcon);
}

void TestRecordsDialogs::theNewHighScorePromptSaysWhichTableAndScore_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("said");
    const QString prompt = QStringLiteral(" Congratulations! You have reached the coveted high "
                                          "score list. Please enter your name.");
    QTest::newRow("Player 1") << 0 << 23 << QString()
                              << "A new high score in the Player 1 table: 23 points." + prompt;
    QTest::newRow("Player 2") << 1 << 31 << QString()
                              << "A new high score in the Player 2 table: 31 points." + prompt;
    QTest::newRow("Combined") << 2 << 54 << QString()
                              << "A new high score in the Combined table: 54 points." + prompt;
    // A screen reader drops the board's last news once the prompt has the focus.
    const QString news = QStringLiteral("Shape row 3: 3 black. Player 2 scored 6; total 40.");
    QTest::newRow("the game's last news first")
        << 0 << 23 << news << news + " A new high score in the Player 1 table: 23 points." + prompt;
}

// The focus opens in the name box; the prompt's description, which a screen reader says as it
// opens, tells which table the name is for and with what score.
void TestRecordsDialogs::theNewHighScorePromptSaysWhichTableAndScore() {
    QFETCH(int, table);
    QFETCH(int, score);
    QFETCH(QString, lead);
    QFETCH(QString, said);
    CNewHighScoreDlg prompt;
    prompt.SetEntry(table, score, lead);
    QVERIFY(prompt.Create());
    QCOMPARE(prompt.accessibleDescription(), said);
    prompt.DestroyWindow();
}

void TestRecordsDialogs::theNewHighScorePromptKeepsTheNameItIsClosedWith_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("OK with a typed name") << "Zoe" << IDOK << 0 << QByteArray("Zoe");
    QTest::newRow("OK with an empty box keeps the default")
        << "\b" << IDOK << 0 << QByteArray("Anna");
    QTest::newRow("Escape keeps the default")
        << "Zoe" << IDOK << int(Qt::Key_Escape) << QByteArray("Anna");
    QTest::newRow("the close box keeps the default")
        << "Zoe" << kCloseBox << 0 << QByteArray("Anna");
    QTest::newRow("sixteen characters are kept, a seventeenth cannot be typed")
        << "ABCDEFGHIJKLMNOPQ" << IDOK << 0 << QByteArray("ABCDEFGHIJKLMNOP");
}

void TestRecordsDialogs::theNewHighScorePromptKeepsTheNameItIsClosedWith() {
    QFETCH(QString, typed);
    QFETCH(int, button);
    QFETCH(int, key);
    QFETCH(QByteArray, name);
    CNewHighScoreDlg prompt;
    qstrncpy(prompt.m_szName, "Anna", sizeof prompt.m_szName);
    AnswerNextModal(
        {.button = button, .editId = IDC_NEW_HIGH_SCORE_NAME, .text = typed, .key = key});
    prompt.DoModal();
    QCOMPARE(QByteArray(prompt.m_szName), name);
}

// The prompt as the board builds it, one dialog object for all three prompts of a game.
void TestRecordsDialogs::aSixteenCharacterNameReachesEveryTable() {
    CNewHighScoreDlg prompt;
    const FinishedGame game{{30, 28, 58}, {"Anna", "Bert", "Combined"}, kDate};
    for (int table = 0; table < kHighScoreTables; ++table)
        AnswerNextModal({.editId = IDC_NEW_HIGH_SCORE_NAME, .text = "0123456789abcdefXYZ"});
    QVERIFY(RecordFinishedGame(game, [&](int, const std::string& defaultName) {
        qstrncpy(prompt.m_szName, defaultName.c_str(), sizeof prompt.m_szName);
        prompt.SetComboIcon(kSpareComboIcon);
        prompt.DoModal();
        return std::string(prompt.m_szName);
    }));
    QCOMPARE(PendingModalAnswers(), 0);
    QCOMPARE(TakeAnsweredModalTexts(), QStringList(3, "New High Score"));
    HighScoreRecords stored;
    for (int table = 0; table < kHighScoreTables; ++table) {
        QVERIFY(LoadHighScoreTable(stored, table));
        QCOMPARE(stored.names[0][static_cast<std::size_t>(table)], "0123456789abcdef");
    }
}

// ---- High Scores ----

void TestRecordsDialogs::theAverageIsCutAfterOneDecimal_data() {
    QTest::addColumn<QByteArray>("games");
    QTest::addColumn<QByteArray>("points");
    QTest::addColumn<QString>("average");

    QTest::newRow("40 in 4") << QByteArray("4") << QByteArray("40") << "10.0";
    QTest::newRow("47 in 3 is cut, not rounded") << QByteArray("3") << QByteArray("47") << "15.6";
    QTest::newRow("2 in 3") << QByteArray("3") << QByteArray("2") << "0.6";
    QTest::newRow("12 in no games") << QByteArray("0") << QByteArray("12") << "0.0";
    QTest::newRow("a count with trailing text is shown as stored")
        << QByteArray("07 games") << QByteArray("70") << "10.0";
    // Hand-edited totals below zero: the same cut, towards zero, with one sign in front.
    QTest::newRow("-47 in 3") << QByteArray("3") << QByteArray("-47") << "-15.6";
    QTest::newRow("-2 in 3") << QByteArray("3") << QByteArray("-2") << "-0.6";
    QTest::newRow("-40 in 4") << QByteArray("4") << QByteArray("-40") << "-10.0";
    QTest::newRow("the lowest total in 3")
        << QByteArray("3") << QByteArray("-2147483648") << "-715827882.6";
}

void TestRecordsDialogs::theAverageIsCutAfterOneDecimal() {
    QFETCH(QByteArray, games);
    QFETCH(QByteArray, points);
    QFETCH(QString, average);
    StoreTable(2, {}, games.toStdString(), points.toStdString());
    CHighScoresDlg window;
    QVERIFY(window.Create());
    QCOMPARE(window.m_averageEdit.GetWindowText(), average);
    QCOMPARE(window.m_gamesPlayedEdit.GetWindowText(), QString::fromLatin1(games));
}

void TestRecordsDialogs::numbersAndDatesAreShownInTheGamesLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("average");
    QTest::addColumn<QString>("date");     // as the list shows kDate
    QTest::addColumn<QString>("handDate"); // as it shows a date the game did not write
    QTest::newRow("English: as stored") << "en"
                                        << "15.6" << kDate << "hand-edited";
    QTest::newRow("German") << "de"
                            << "15,6"
                            << "21.12.26 10:00"
                            << "hand-edited";
    QTest::newRow("French") << "fr"
                            << "15,6"
                            << "21/12/2026 10:00"
                            << "hand-edited";
    QTest::newRow("Swedish") << "sv"
                             << "15,6"
                             << "2026-12-21 10:00"
                             << "hand-edited";
}

// The store keeps its English date text and decimal numbers in every language; only the
// window shows them in the language's forms.
void TestRecordsDialogs::numbersAndDatesAreShownInTheGamesLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, average);
    QFETCH(QString, date);
    QFETCH(QString, handDate);
    StoreTable(2, {40, 41}, "3", "47");
    HighScoreRecords stored;
    QVERIFY(LoadHighScoreTable(stored, 2));
    stored.dates[1][2] = "hand-edited";
    QVERIFY(SaveHighScoreTable(stored, 2));
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    CHighScoresDlg window;
    QVERIFY(window.Create());
    QCOMPARE(window.m_averageEdit.GetWindowText(), average);
    QCOMPARE(window.m_scoreList.GetItemText(0, 2), date);
    QCOMPARE(window.m_scoreList.GetItemText(1, 2), handDate);
    HighScoreRecords after;
    QVERIFY(LoadHighScoreTable(after, 2));
    QCOMPARE(after.dates[0][2], std::string(kDate));
    QCOMPARE(after.totalPoints[2], std::string("47"));
}

void TestRecordsDialogs::eachBandEdgeShowsItsRatingImage_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("image");

    const int edges[3][4] = {{21, 22, 33, 34}, {19, 20, 31, 32}, {42, 43, 62, 63}};
    const int images[4] = {0, 1, 4, 5};
    for (int table = 0; table < 3; ++table) {
        for (int i = 0; i < 4; ++i) {
            QTest::addRow("table %d, score %d", table, edges[table][i])
                << table << edges[table][i] << images[i];
        }
    }
    QTest::newRow("a stored score of 0") << 0 << 0 << 0;
}

void TestRecordsDialogs::eachBandEdgeShowsItsRatingImage() {
    QFETCH(int, table);
    QFETCH(int, score);
    QFETCH(int, image);
    constexpr int kRadios[] = {IDC_PLAYER1_RADIO, IDC_PLAYER2_RADIO, IDC_COMBINED_RADIO};
    StoreTable(table, {score});
    CHighScoresDlg window;
    QVERIFY(window.Create());
    ClickRadio(window, kRadios[table]);
    QCOMPARE(window.m_scoreList.GetItemCount(), 1);
    QCOMPARE(window.m_scoreList.GetItemText(0, 0), QString::number(score));
    QCOMPARE(window.m_scoreList.GetItemImage(0), image);
    QCOMPARE(window.m_ratingImages.GetImageCount(), 6);
    QCOMPARE(CHighScoresDlg::RatingImage(table, score), image);
}

void TestRecordsDialogs::entriesAroundEmptyOnesAreShownInStoredOrder() {
    StoreTable(2, {23, 30, 31, kEmptyScore, 40, kEmptyScore, 41, 50, 51, 60});
    CHighScoresDlg window;
    QVERIFY(window.Create());
    const QList<int> shownEntries{0, 1, 2, 4, 6, 7, 8, 9};
    QCOMPARE(window.m_scoreList.GetItemCount(), shownEntries.size());
    for (int row = 0; row < shownEntries.size(); ++row) {
        const auto e = static_cast<std::size_t>(shownEntries[row]);
        QCOMPARE(window.m_scoreList.GetItemText(row, 0),
                 QString::number(window.m_records.scores[e][2]));
        QCOMPARE(window.m_scoreList.GetItemText(row, 1), QString("name%1").arg(e));
        QCOMPARE(window.m_scoreList.GetItemText(row, 2), kDate);
    }
}

// The list is a list of rows, each one line: rank, name, score and date in words, once; focus
// coming into the list lands on the first row, and Down goes to the second.
void TestRecordsDialogs::aScreenReaderReadsTheScoresRowByRow() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Fix my children")));
    HighScoreRecords records;
    records.scores[0][2] = 47;
    records.names[0][2] = "Bob";
    records.dates[0][2] = "Fri Jan  2 10:00:00 2026";
    records.scores[1][2] = 52;
    records.names[1][2] = "Ann";
    records.dates[1][2] = "hand-edited";
    QVERIFY(SaveHighScoreTable(records, 2));
    StoreTable(0, {30});
    CHighScoresDlg window;
    QVERIFY(window.Create());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* view = window.m_scoreList.GetSafeHwnd();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->childCount(), 2);
    const QStringList rows{"1. Bob, 47 points, 2 January 2026", "2. Ann, 52 points, hand-edited"};
    for (int row = 0; row < 2; ++row) {
        QAccessibleInterface* item = list->child(row);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), rows[row]);
        QCOMPARE(list->indexOfChild(item), row);
        QCOMPARE(item->parent(), list);
    }

    view->setFocus(Qt::TabFocusReason);
    QCOMPARE(list->focusChild(), list->child(0));
    QVERIFY(list->child(0)->state().focused);
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(list->focusChild(), list->child(1));
    QVERIFY(!list->child(0)->state().focused);

    // Another table: the rows are new ones, and none of the old is left to be read.
    ClickRadio(window, IDC_PLAYER1_RADIO);
    QCOMPARE(list->childCount(), 1);
    QCOMPARE(list->child(0)->text(QAccessible::Name),
             QStringLiteral("1. name0, 30 points, 21 December 2026"));
    QCOMPARE(list->child(1), nullptr);
}

void TestRecordsDialogs::aFirstRunShowsThreeEmptyTablesAndStoresNothing() {
    CHighScoresDlg window;
    QVERIFY(window.Create());
    QVERIFY(IsChecked(window.m_combinedRadio));
    for (int radio : {IDC_COMBINED_RADIO, IDC_PLAYER1_RADIO, IDC_PLAYER2_RADIO}) {
        ClickRadio(window, radio);
        QCOMPARE(window.m_scoreList.GetItemCount(), 0);
        QCOMPARE(window.m_gamesPlayedEdit.GetWindowText(), "0");
        QCOMPARE(window.m_averageEdit.GetWindowText(), "0.0");
    }
    window.DestroyWindow();
    QVERIFY(!QFileInfo::exists(QString::fromStdString(RegistryFilePath())));
}

void TestRecordsDialogs::theWindowOpensOnTheCombinedTableWhateverWasShownLast() {
    StoreTable(0, {25});
    StoreTable(2, {50, 52});
    CHighScoresDlg window;
    AnswerNextModal({.inspect = [&](QWidget*) { ClickRadio(window, IDC_PLAYER1_RADIO); }});
    window.DoModal();
    QCOMPARE(window.m_scoreList.GetItemCount(), 0); // the controls went with the window
    bool combinedChecked = false;
    int rows = 0;
    AnswerNextModal({.inspect = [&](QWidget*) {
        combinedChecked = IsChecked(window.m_combinedRadio);
        rows = window.m_scoreList.GetItemCount();
    }});
    window.DoModal();
    QVERIFY(combinedChecked);
    QCOMPARE(rows, 2);
}

void TestRecordsDialogs::aNameShowsWholeInTheList_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("widens");
    QTest::newRow("sixteen wide letters") << QByteArray(16, 'W') << true;
    QTest::newRow("a short name") << QByteArray("Ann") << false;
}

// The prompt takes sixteen letters, and sixteen wide ones run past the Name column's 120 pixels.
void TestRecordsDialogs::aNameShowsWholeInTheList() {
    QFETCH(QByteArray, name);
    QFETCH(bool, widens);
    HighScoreRecords records;
    records.scores[0][0] = 30;
    records.names[0][0] = name.toStdString();
    records.dates[0][0] = kDate;
    QVERIFY(SaveHighScoreTable(records, 0));
    CHighScoresDlg window;
    int width = 0;
    int needed = 0;
    AnswerNextModal({.inspect = [&](QWidget*) {
        ClickRadio(window, IDC_PLAYER1_RADIO);
        const auto* view = qobject_cast<QTreeView*>(window.m_scoreList.GetSafeHwnd());
        width = view->columnWidth(1);
        needed = static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(1);
    }});
    window.DoModal();
    QVERIFY2(width >= needed, qPrintable(QString("%1 < %2").arg(width).arg(needed)));
    if (widens)
        QVERIFY(width > 120);
    else
        QCOMPARE(width, 120);
}

// ---- Enter New Player Name ----

void TestRecordsDialogs::thePlayerNameBoxTakesNoMoreThanSevenTypedCharacters() {
    CPlayerNameDlg prompt;
    qstrncpy(prompt.m_szName, "Ann", sizeof prompt.m_szName);
    QString selected;
    bool focused = false;
    AnswerNextModal(
        {.editId = IDC_PLAYER_NAME_EDIT, .text = "Alexandra", .inspect = [&](QWidget* window) {
             QLineEdit* name = Edit(window, IDC_PLAYER_NAME_EDIT);
             selected = name->selectedText();
             focused = window->focusWidget() == name;
         }});
    QCOMPARE(prompt.DoModal(), IDOK);
    QCOMPARE(selected, "Ann");
    QVERIFY(focused);
    QCOMPARE(QByteArray(prompt.m_szName), "Alexand");
}

void TestRecordsDialogs::aNameLongerThanSevenIsRefusedOnOkAndTheReadTextStays_data() {
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<QByteArray>("kept");

    QTest::newRow("a default name") << QByteArray("Player 1") << QByteArray("Player 1");
    QTest::newRow("a longer stored name, read up to eight")
        << QByteArray("Christopher") << QByteArray("Christop");
}

void TestRecordsDialogs::aNameLongerThanSevenIsRefusedOnOkAndTheReadTextStays() {
    QFETCH(QByteArray, current);
    QFETCH(QByteArray, kept);
    CPlayerNameDlg prompt;
    qstrncpy(prompt.m_szName, current.constData(), sizeof prompt.m_szName);
    QString shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerNextModal(
        {.inspect = [&](QWidget* window) { shown = Edit(window, IDC_PLAYER_NAME_EDIT)->text(); }});
    AnswerNextModal(
        {.inspect = [&](QWidget* box) { icon = qobject_cast<QMessageBox*>(box)->icon(); }});
    AnswerNextModal({.key = Qt::Key_Escape});
    QCOMPARE(prompt.DoModal(), IDCANCEL);
    QCOMPARE(TakeAnsweredModalTexts(),
             (QStringList{"Enter New Player Name", "Please enter no more than 7 characters.",
                          "Enter New Player Name"}));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(shown, QString::fromLatin1(current)); // shown whole, not cut to seven
    QCOMPARE(QByteArray(prompt.m_szName), kept);
}

void TestRecordsDialogs::cancellingThePlayerNamePromptKeepsTheCurrentName() {
    CPlayerNameDlg prompt;
    qstrncpy(prompt.m_szName, "Ann", sizeof prompt.m_szName);
    AnswerNextModal({.editId = IDC_PLAYER_NAME_EDIT, .text = "Bob", .key = Qt::Key_Escape});
    QCOMPARE(prompt.DoModal(), IDCANCEL);
    QCOMPARE(QByteArray(prompt.m_szName), "Ann");
}

// Names in any script are kept as UTF-8 in the records' fixed fields: a character that would
// take the name past its field's bytes is refused, and the box says why.
void TestRecordsDialogs::aNameBoxTakesWhatTheRecordsKeepAndSaysSo_data() {
    QTest::addColumn<bool>("highScore");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name"); // as the records get it
    QTest::addColumn<bool>("refused");
    for (const char* name :
         {"\u0141ucja", "Zo\u00EB", "\u00D8rjan", "\u0414\u0430\u0440\u044C\u044F"})
        QTest::newRow(name) << false << QString::fromUtf8(name) << QString::fromUtf8(name) << false;
    QTest::newRow("player name, Chinese up to 15 bytes")
        << false << QStringLiteral("\u674E\u5C0F\u9F8D\u674E\u5C0F")
        << QStringLiteral("\u674E\u5C0F\u9F8D\u674E\u5C0F") << false;
    QTest::newRow("player name, a sixth Chinese character past the bytes")
        << false << QStringLiteral("\u674E\u5C0F\u9F8D\u674E\u5C0F\u9F8D")
        << QStringLiteral("\u674E\u5C0F\u9F8D\u674E\u5C0F") << true;
    QTest::newRow("high score, eleven Chinese characters past 31 bytes")
        << true << QString(11, QChar(0x9F8D)) << QString(10, QChar(0x9F8D)) << true;
    QTest::newRow("high score, plain letters")
        << true << QStringLiteral("Mary") << QStringLiteral("Mary") << false;
}

void TestRecordsDialogs::aNameBoxTakesWhatTheRecordsKeepAndSaysSo() {
    QFETCH(bool, highScore);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(bool, refused);
    CNewHighScoreDlg scorePrompt;
    CPlayerNameDlg namePrompt;
    CDialog& prompt = highScore ? static_cast<CDialog&>(scorePrompt) : namePrompt;
    char* stored = highScore ? scorePrompt.m_szName : namePrompt.m_szName;
    qstrncpy(stored, "Ann", kNameBufferSize);
    const int box = highScore ? IDC_NEW_HIGH_SCORE_NAME : IDC_PLAYER_NAME_EDIT;
    QString toolTip;
    QString said;
    AnswerNextModal({.button = kInspectOnly, .inspect = [&](QWidget* window) {
                         QLineEdit* edit = Edit(window, box);
                         toolTip = edit->toolTip();
                         edit->selectAll();
                         // Typed as a keyboard of that language sends them: text, no key code.
                         for (QChar c : typed) {
                             QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c);
                             QCoreApplication::sendEvent(edit, &key);
                         }
                         said = QToolTip::isVisible() ? QToolTip::text() : QString();
                         QToolTip::hideText();
                         QTest::keyClick(edit, Qt::Key_Return);
                     }});
    QCOMPARE(prompt.DoModal(), IDOK);
    QCOMPARE(QString::fromUtf8(stored), name);
    const QString bytes =
        QStringLiteral("A name is kept in %1 bytes: a letter of most alphabets takes one or two, "
                       "a Chinese, Japanese or Korean character three. A character that would "
                       "not fit is refused.")
            .arg(highScore ? 31 : 15);
    QCOMPARE(toolTip, bytes);
    QCOMPARE(said, refused ? bytes : QString());
}

// ---- All three ----

void TestRecordsDialogs::theEmblemTurnsAtItsDialogsPaceAndDirection_data() {
    QTest::addColumn<bool>("highScores");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("secondFrame");

    QTest::newRow("High Scores, the other way") << true << 150 << IDI_EMBLEM_5;
    QTest::newRow("Enter New Player Name, slowly") << false << 550 << IDI_EMBLEM_2;
}

void TestRecordsDialogs::theEmblemTurnsAtItsDialogsPaceAndDirection() {
    QFETCH(bool, highScores);
    QFETCH(int, period);
    QFETCH(int, secondFrame);
    CHighScoresDlg scores;
    CPlayerNameDlg name;
    CDialog& dialog = highScores ? static_cast<CDialog&>(scores) : name;
    const CStatic& emblem = (highScores ? scores.m_emblem : name.m_emblem).Control();
    QVERIFY(dialog.Create());
    QCOMPARE(TimerPeriod(dialog), period);
    QCOMPARE(emblem.GetIcon(), IDI_EMBLEM);
    dialog.OnTimer(ID_EMBLEM_TIMER);
    QCOMPARE(emblem.GetIcon(), secondFrame);
    dialog.DestroyWindow();
    QCOMPARE(RunningTimers(dialog), 0);
}

void TestRecordsDialogs::everyControlHasAnAccessibleName_data() {
    QTest::addColumn<int>("which");
    QTest::newRow("New High Score") << 0;
    QTest::newRow("High Scores") << 1;
    QTest::newRow("Enter New Player Name") << 2;
}

void TestRecordsDialogs::everyControlHasAnAccessibleName() {
    QFETCH(int, which);
    StoreTable(2, {50});
    RecordsWindows windows;
    windows.newHighScore.SetComboIcon(kSpareComboIcon);
    CDialog& dialog = windows.Pick(which);
    QVERIFY(dialog.Create());
    QCOMPARE(UnnamedControls(dialog), QStringList());
}

void TestRecordsDialogs::everyLabelShowsItsWholeText_data() {
    everyControlHasAnAccessibleName_data();
}

// The desktop's sans font runs wider than the one the prompts were laid out in.
void TestRecordsDialogs::everyLabelShowsItsWholeText() {
    QFETCH(int, which);
    RecordsWindows windows;
    CDialog& dialog = windows.Pick(which);
    QVERIFY(dialog.Create());
    QCOMPARE(CutTexts(dialog), QStringList());
}

QUILLION_GAME_TEST_MAIN(TestRecordsDialogs)
#include "test_records_dialogs.moc"
