// The game in every language: the language the environment asks for, every window's texts in
// their controls, English exactly as the game's own, and records that read alike in all.
#include "board/BoardDlg.h"
#include "board/Coach.h"
#include "board/PlayTexts.h"
#include "board/StatusTexts.h"
#include "info/AboutDlg.h"
#include "info/InstructionsDlg.h"
#include "platform/Registry.h"
#include "platform/TemplateWidgets.h"
#include "records/HighScoresDlg.h"
#include "records/NewHighScoreDlg.h"
#include "records/PlayerNameDlg.h"
#include "records/RecordsLayout.h"
#include "records/StoreMessages.h"
#include "resources/ArtRender.h"
#include "resources/ColourMarks.h"
#include "resources/IconTable.h"
#include "resources/ResourceIds.h"
#include "tests/board/BoardHarness.h"
#include "tests/support/DialogProbes.h"
#include "tests/support/GameTestMain.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TextFit.h"
#include "translations/Translations.h"
#include "tutorial/TutorialDlg.h"
#include "tutorial/TutorialScript.h"

#include <QAbstractButton>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QResource>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <functional>
#include <map>
#include <memory>

namespace {

// One entry of a .ts file: a text lupdate found in the sources, in its context, with its
// translation and the state lupdate or the translator gave it ("unfinished", "vanished",
// "obsolete"; none once translated).
struct TsEntry {
    QString context;
    QString source;
    QString type;
    QString translation;
};

QString TsPath(const QString& language) {
    return QStringLiteral(QUILLION_TRANSLATIONS_DIR "/quillion_%1.ts").arg(language);
}

// The entries of a .ts file; an unreadable or broken file is a failure of the caller's check.
QList<TsEntry> TsEntries(const QString& path, QString* error = nullptr) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read ") + path;
        return {};
    }
    QList<TsEntry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            entries.append({context, xml.readElementText(), {}, {}});
        } else if (xml.name() == QLatin1String("translation") && !entries.isEmpty()) {
            entries.last().type = xml.attributes().value(QLatin1String("type")).toString();
            entries.last().translation = xml.readElementText();
        }
    }
    if (xml.hasError() && error)
        *error = path + QStringLiteral(": ") + xml.errorString();
    return entries;
}

// The texts lupdate found in the sources, as (context, source) pairs, from one of the .ts files
// (they all hold the same texts).
QSet<std::pair<QString, QString>> MarkedTexts() {
    QSet<std::pair<QString, QString>> texts;
    for (const TsEntry& entry : TsEntries(TsPath(QStringLiteral("de"))))
        texts.insert({entry.context, entry.source});
    return texts;
}

// A language of the test's own that marks every line of every text the .ts files hold, looked
// up in the context they hold it in. A text shown without the mark never went through the
// translation, or went under a context or wording that lupdate did not find in the sources, so
// no translator would ever see it.
constexpr QChar kMark = QChar(0x27E6);

class MarkingTranslator : public QTranslator {
public:
    MarkingTranslator() : m_texts(MarkedTexts()) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        if (!m_texts.contains({QString::fromUtf8(context), text}))
            return {};
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& line : lines)
            line.prepend(kMark);
        return lines.join(QLatin1Char('\n'));
    }
    bool HasTexts() const { return !m_texts.isEmpty(); }

private:
    QSet<std::pair<QString, QString>> m_texts;
};

// One window as the player meets it: built, initialised and shown.
using WindowOpener = std::function<std::unique_ptr<CDialog>()>;

template <class Dialog> std::unique_ptr<CDialog> Open(const std::function<void(Dialog&)>& setUp) {
    auto dialog = std::make_unique<Dialog>();
    setUp(*dialog);
    if (!dialog->Create())
        return nullptr;
    dialog->show();
    return dialog;
}

template <class Dialog> WindowOpener Opener(std::function<void(Dialog&)> setUp = {}) {
    return [setUp] { return Open<Dialog>(setUp ? setUp : [](Dialog&) {}); };
}

void ClickRadio(CDialog& dialog, int id) {
    if (auto* radio = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id)))
        radio->click();
}

std::unique_ptr<CDialog> OpenInstructionsPage(int radioId) {
    auto dialog = Open<CInstructionsDlg>([](CInstructionsDlg&) {});
    if (dialog)
        ClickRadio(*dialog, radioId);
    return dialog;
}

std::unique_ptr<CDialog> OpenTutorialPrompt(std::size_t step) {
    return Open<CTutorialDlg>([step](CTutorialDlg& prompt) {
        prompt.m_strText =
            QCoreApplication::translate(kTutorialContext, TutorialSteps()[step].text);
    });
}

// The board showing a status text, or one of its own in the player's language.
std::unique_ptr<CDialog> OpenBoardShowingText(const QString& status) {
    auto board = Open<CBoardDlg>([](CBoardDlg&) {});
    if (board) {
        SetStatusText(static_cast<CBoardDlg&>(*board), status);
    }
    return board;
}

std::unique_ptr<CDialog> OpenBoardShowing(const char* context, const char* status) {
    return OpenBoardShowingText(QCoreApplication::translate(context, status));
}

constexpr std::array kBoardStatusTexts{
    kConstructGuessText,  kColorsFinishedText,  kShapesFinishedText,  kPatternCompleteText,
    kGameCompleteText,    kDropColorText,       kDropShapeText,       kCompleteGuessText,
    kAdditionalIconsText, kEnterColorGuessText, kEnterShapeGuessText, kComputerTurnText,
};

// The coach's news, alone after a guess that leaves its side open and before the status text
// of any other move: the longest each move can show, its numbers at their widest.
QString Status(const char* text) {
    return QCoreApplication::translate("CBoardDlg", text);
}
const std::vector<std::function<QString()>>& CoachStatusTexts() {
    static const std::vector<std::function<QString()>> texts{
        [] {
            const int diamond = ShapeItem(kDiamond);
            return CCoach::HintText({diamond, diamond, diamond});
        },
        [] { return Status(kRuledOutByShapes) + ' ' + Status(kColorCodesLeft).arg(125); },
        [] { return Status(kRuledOutByColors) + ' ' + Status(kShapeCodesLeft).arg(125); },
        [] { return Status(kRuledOutByRow).arg(7) + ' ' + Status(kOneColorCodeLeft); },
        [] { return Status(kRuledOutByChart) + ' ' + Status(kOneShapeCodeLeft); },
        [] {
            return Status(kGaveUpColorsText) + ' ' + Status(kShapeCodesLeft).arg(125) + ' ' +
                   Status(kColorsFinishedText);
        },
        [] {
            return Status(kGaveUpShapesText) + ' ' + Status(kColorCodesLeft).arg(125) + ' ' +
                   Status(kShapesFinishedText);
        },
        [] {
            return Status(kScoredAgainstSolver).arg(20).arg(10) + ' ' +
                   Status(kPatternCompleteText);
        },
        [] {
            return Status(kScoredAsSolver).arg(10) + ' ' + Status(kGameCompleteText) + ' ' +
                   Status(kHintedGame);
        },
        [] {
            return Status(kScoredAgainstSolver).arg(20).arg(10) + ' ' + Status(kGameCompleteText) +
                   ' ' + Status(kHintedGame);
        },
    };
    return texts;
}

// Every window of the game, every page, every prompt and every status text.
std::map<QString, WindowOpener> Windows() {
    std::map<QString, WindowOpener> windows{
        {QStringLiteral("Board"), Opener<CBoardDlg>()},
        {QStringLiteral("Board, tutorial status"),
         [] { return OpenBoardShowing(kTutorialContext, kTutorialStatus); }},
        {QStringLiteral("About"), Opener<CAboutDlg>()},
        {QStringLiteral("Instructions, Disclaimer"),
         [] { return OpenInstructionsPage(IDC_DISCLAIMER_RADIO); }},
        {QStringLiteral("Instructions, The Rules"),
         [] { return OpenInstructionsPage(IDC_RULES_RADIO); }},
        {QStringLiteral("Instructions, Example"),
         [] { return OpenInstructionsPage(IDC_EXAMPLE_RADIO); }},
        {QStringLiteral("High Scores"), Opener<CHighScoresDlg>()},
        {QStringLiteral("New High Score"), Opener<CNewHighScoreDlg>([](CNewHighScoreDlg& d) {
             qstrncpy(d.m_szName, "Combined", sizeof d.m_szName);
         })},
        {QStringLiteral("Enter New Player Name"), Opener<CPlayerNameDlg>([](CPlayerNameDlg& d) {
             qstrncpy(d.m_szName, "Player 2", sizeof d.m_szName);
         })},
    };
    for (std::size_t k = 0; k < kBoardStatusTexts.size(); ++k)
        windows.emplace(QStringLiteral("Board, status %1").arg(k + 1, 2, 10, QChar(u'0')),
                        [k] { return OpenBoardShowing("CBoardDlg", kBoardStatusTexts[k]); });
    for (std::size_t k = 0; k < CoachStatusTexts().size(); ++k)
        windows.emplace(QStringLiteral("Board, coach status %1").arg(k + 1, 2, 10, QChar(u'0')),
                        [k] { return OpenBoardShowingText(CoachStatusTexts()[k]()); });
    const auto steps = TutorialSteps();
    for (std::size_t step = 0; step < steps.size(); ++step)
        windows.emplace(QStringLiteral("Tutorial prompt %1").arg(step + 1, 2, 10, QChar(u'0')),
                        [step] { return OpenTutorialPrompt(step); });
    return windows;
}

// What a screen reader says for each control, and its tooltip.
void AddSpokenTexts(const QWidget* area, QStringList& texts) {
    for (const QWidget* widget : area->findChildren<QWidget*>()) {
        if (qobject_cast<const BitmapFaceButton*>(widget) == nullptr)
            texts << widget->accessibleName();
        texts << widget->accessibleDescription() << widget->toolTip();
    }
}

// Every text the window shows, line by line: caption, controls, list lines, headings, menus;
// and what a screen reader says for them. Numbers and bitmap names are not texts.
QStringList ShownTexts(const CDialog& dialog) {
    QStringList texts{dialog.windowTitle()};
    const auto controls =
        dialog.GetClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        if (qobject_cast<const BitmapFaceButton*>(control) != nullptr)
            continue;
        if (const auto* list = qobject_cast<const QListWidget*>(control)) {
            for (int row = 0; row < list->count(); ++row)
                texts << list->item(row)->text();
        } else if (const auto* view = qobject_cast<const QTreeWidget*>(control)) {
            for (int column = 0; column < view->headerItem()->columnCount(); ++column)
                texts << view->headerItem()->text(column);
        } else if (const auto* box = qobject_cast<const QPlainTextEdit*>(control)) {
            texts << box->toPlainText().split(QLatin1Char('\n'));
        } else if (qobject_cast<const QStatusBar*>(control) != nullptr) {
            for (const QLabel* part : control->findChildren<const QLabel*>())
                texts << part->text();
        } else {
            texts << ControlText(control);
        }
    }
    AddSpokenTexts(dialog.GetClientArea(), texts);
    if (const QMenuBar* bar = dialog.GetMenuBar()) {
        AddSpokenTexts(bar, texts);
        for (const QAction* menu : bar->actions()) {
            texts << menu->text();
            for (const QAction* item : menu->menu()->actions())
                texts << item->text();
        }
    }
    QStringList shown;
    static const QRegularExpression number(QStringLiteral("^[0-9.]*$"));
    for (const QString& text : texts) {
        if (!text.trimmed().isEmpty() && !number.match(text).hasMatch())
            shown << text;
    }
    return shown;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theLanguageFollowsTheEnvironment_data();
    void theLanguageFollowsTheEnvironment();
    void theGameSpeaksItsTwelveTranslations();
    void everyLanguageIsReadInPlace();
    void everyEntryIsTranslated_data();
    void everyEntryIsTranslated();

    void everyTextOfEveryWindowFitsItsControl_data();
    void everyTextOfEveryWindowFitsItsControl();
    void everyTextShownGoesThroughTheTranslation_data();
    void everyTextShownGoesThroughTheTranslation();
    void everyMenuKeepsOneKeyPerEntry_data();
    void everyMenuKeepsOneKeyPerEntry();
    void everyWindowKeepsOneKeyPerControl_data();
    void everyWindowKeepsOneKeyPerControl();
    void withoutALanguageEveryTextIsTheGamesOwn_data();
    void withoutALanguageEveryTextIsTheGamesOwn();
    void everyLanguageTellsItsColoursAndKeysApart_data();
    void everyLanguageTellsItsColoursAndKeysApart();
    void theMarksAndKeysAreTheLanguages_data();
    void theMarksAndKeysAreTheLanguages();
    void theTutorialSpeaksThroughTheTranslation();
    void theRecordsFileMessagesGoThroughTheTranslation();
    void theStoredNamesReadAlikeInEveryLanguage_data();
    void theStoredNamesReadAlikeInEveryLanguage();
    void aRenamedPlayerIsStoredAlikeInEveryLanguage_data();
    void aRenamedPlayerIsStoredAlikeInEveryLanguage();

private:
    // Puts the marking language in place; false when it found no texts to mark.
    bool InstallMarking();

    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<MarkingTranslator> m_marking;
};

void TestTranslations::init() {
    m_store = std::make_unique<QTemporaryDir>();
    QVERIFY(m_store->isValid());
    qputenv("XDG_DATA_HOME", m_store->path().toLocal8Bit());
}

bool TestTranslations::InstallMarking() {
    m_marking = std::make_unique<MarkingTranslator>();
    QCoreApplication::installTranslator(m_marking.get());
    return m_marking->HasTexts();
}

void TestTranslations::cleanup() {
    if (m_marking)
        QCoreApplication::removeTranslator(m_marking.get());
    m_marking.reset();
    InstallLanguage(QString());
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        qunsetenv(name);
}

// ---- Choosing the language ----

void TestTranslations::theLanguageFollowsTheEnvironment_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("installed");

    const QStringList none;
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << "" << none << "";
    QTest::newRow("C") << ""
                       << ""
                       << ""
                       << "C" << none << "";
    QTest::newRow("C.UTF-8") << ""
                             << ""
                             << ""
                             << "C.UTF-8" << none << "";
    QTest::newRow("POSIX") << ""
                           << ""
                           << ""
                           << "POSIX" << none << "";
    QTest::newRow("LANGUAGE is not read under C, as by the desktop's programs")
        << "de"
        << ""
        << ""
        << "C" << none << "";
    QTest::newRow("LANGUAGE is not read without a locale") << "de"
                                                           << ""
                                                           << ""
                                                           << "" << none << "";
    QTest::newRow("LANG with encoding") << ""
                                        << ""
                                        << ""
                                        << "de_DE.UTF-8" << QStringList{"de_DE", "de"} << "de";
    QTest::newRow("LANG with encoding and modifier")
        << ""
        << ""
        << ""
        << "fr_FR.ISO-8859-15@euro" << QStringList{"fr_FR", "fr"} << "fr";
    QTest::newRow("LC_MESSAGES before LANG") << ""
                                             << ""
                                             << "es_ES.UTF-8"
                                             << "de_DE.UTF-8" << QStringList{"es_ES", "es"} << "es";
    QTest::newRow("LC_ALL before LC_MESSAGES")
        << ""
        << "it_IT.UTF-8"
        << "es_ES.UTF-8"
        << "de_DE.UTF-8" << QStringList{"it_IT", "it"} << "it";
    QTest::newRow("LANGUAGE before the locale")
        << "pl:fr"
        << ""
        << ""
        << "de_DE.UTF-8" << QStringList{"pl", "fr", "de_DE", "de"} << "pl";
    QTest::newRow("a country of its own") << ""
                                          << ""
                                          << ""
                                          << "pt_BR.UTF-8" << QStringList{"pt_BR", "pt"} << "pt_BR";
    QTest::newRow("another country of a language only Brazil has")
        << ""
        << ""
        << ""
        << "pt_PT.UTF-8" << QStringList{"pt_PT", "pt"} << "";
    QTest::newRow("a language the game lacks, then one it has")
        << "fi:de"
        << ""
        << ""
        << "fi_FI.UTF-8" << QStringList{"fi", "de", "fi_FI"} << "de";
    QTest::newRow("an unknown language") << ""
                                         << ""
                                         << ""
                                         << "xx_YY.UTF-8" << QStringList{"xx_YY", "xx"} << "";
    QTest::newRow("English first keeps the game's own texts")
        << "en_GB:de"
        << ""
        << ""
        << "de_DE.UTF-8" << QStringList{"en_GB", "en", "de", "de_DE"} << "";
}

void TestTranslations::theLanguageFollowsTheEnvironment() {
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QStringList, preferred);
    QFETCH(QString, installed);
    const std::map<QString, QString> environment{
        {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
    for (const auto& [name, value] : environment) {
        if (value.isEmpty())
            qunsetenv(name.toLatin1().constData());
        else
            qputenv(name.toLatin1().constData(), value.toLatin1());
    }
    QCOMPARE(PreferredLanguages([&](const char* name) { return environment.at(name); }), preferred);
    QCOMPARE(InstallLanguageFromEnvironment(), installed);
}

void TestTranslations::theGameSpeaksItsTwelveTranslations() {
    const QStringList languages{"cs", "de", "es",    "fr", "hu", "it",
                                "nl", "pl", "pt_BR", "ru", "sv", "uk"};
    QCOMPARE(AvailableLanguages(), languages);
    for (const QString& language : languages)
        QVERIFY2(InstallLanguage(language), qPrintable(language));
    QVERIFY(!InstallLanguage(QStringLiteral("xx")));
}

// Compiled in as they are, the catalogues are read where they lie; a compressed one would be
// unpacked into the heap at every start in its language.
void TestTranslations::everyLanguageIsReadInPlace() {
    for (const QString& language : AvailableLanguages()) {
        const QResource catalogue(QStringLiteral(":/i18n/quillion_%1.qm").arg(language));
        QVERIFY2(catalogue.isValid(), qPrintable(language));
        QCOMPARE(catalogue.compressionAlgorithm(), QResource::NoCompression);
    }
}

void TestTranslations::everyEntryIsTranslated_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : AvailableLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// A player meets in English every entry left unfinished, and lupdate keeps vanished or obsolete
// ones for texts the game no longer has.
void TestTranslations::everyEntryIsTranslated() {
    QFETCH(QString, language);
    QString error;
    const QList<TsEntry> entries = TsEntries(TsPath(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!entries.isEmpty());
    QStringList untranslated;
    for (const TsEntry& entry : entries) {
        if (!entry.type.isEmpty() || entry.translation.isEmpty()) {
            const QString state = entry.type.isEmpty() ? QStringLiteral("empty") : entry.type;
            untranslated
                << QStringLiteral("%1 [%2]: %3").arg(entry.context, state, entry.source.left(60));
        }
    }
    QVERIFY2(
        untranslated.isEmpty(),
        qPrintable(
            QStringLiteral("%1 of %2 entries:\n").arg(untranslated.size()).arg(entries.size()) +
            untranslated.join(QLatin1Char('\n'))));
}

// ---- Every window in every language ----

void TestTranslations::everyTextOfEveryWindowFitsItsControl_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    const QStringList languages = QStringList{QString()} + AvailableLanguages();
    for (const QString& language : languages) {
        for (const auto& [window, open] : Windows()) {
            const QString name = language.isEmpty() ? QStringLiteral("English") : language;
            QTest::addRow("%s, %s", qPrintable(name), qPrintable(window)) << language << window;
        }
    }
}

// Asked for with QUILLION_WINDOW_PICTURES=<folder> (tools/screenshot-language does, for the
// windows a script cannot reach), each window checked is also kept as a picture to look at.
namespace {
void KeepPicture(QWidget& window, const QString& language, const QString& name) {
    const QString folder = qEnvironmentVariable("QUILLION_WINDOW_PICTURES");
    if (folder.isEmpty())
        return;
    const QString file = QStringLiteral("%1/%2-%3.png")
                             .arg(folder, language.isEmpty() ? QStringLiteral("en") : language,
                                  QString(name)
                                      .replace(QLatin1String(", "), QLatin1String("-"))
                                      .replace(QLatin1Char(' '), QLatin1Char('-'))
                                      .toLower());
    QVERIFY2(window.grab().save(file), qPrintable(file));
}
} // namespace

void TestTranslations::everyTextOfEveryWindowFitsItsControl() {
    QFETCH(QString, language);
    QFETCH(QString, window);
    const WindowOpener open = Windows().at(window);
    const std::unique_ptr<CDialog> own = open();
    QVERIFY(own);
    QVERIFY(QTest::qWaitForWindowExposed(own.get()));
    QCOMPARE(InstallLanguage(language), !language.isEmpty());
    const std::unique_ptr<CDialog> dialog = open();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    KeepPicture(*dialog, language, window);
    const QStringList cut = CutTexts(*dialog, TextBoxLines(*own));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void TestTranslations::everyTextShownGoesThroughTheTranslation_data() {
    QTest::addColumn<QString>("window");
    for (const auto& [window, open] : Windows())
        QTest::newRow(qPrintable(window)) << window;
}

void TestTranslations::everyTextShownGoesThroughTheTranslation() {
    QFETCH(QString, window);
    QVERIFY(InstallMarking());
    const std::unique_ptr<CDialog> dialog = Windows().at(window)();
    QVERIFY(dialog);
    const QStringList shown = ShownTexts(*dialog);
    QVERIFY(!shown.isEmpty());
    QStringList unmarked;
    for (const QString& text : shown) {
        if (!text.startsWith(kMark))
            unmarked << text;
    }
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QStringLiteral("; "))));
}

void TestTranslations::everyMenuKeepsOneKeyPerEntry_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString& language : AvailableLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The menu titles, and the items of each menu, each have a mnemonic of their own: a translation
// that loses its '&' leaves a title or item no key reaches, one that repeats a letter within the
// same menu makes that key pick the first and never the other.
void TestTranslations::everyMenuKeepsOneKeyPerEntry() {
    QFETCH(QString, language);
    QCOMPARE(InstallLanguage(language), !language.isEmpty());
    const std::unique_ptr<CDialog> board = Opener<CBoardDlg>()();
    QVERIFY(board);
    const QMenuBar* bar = board->GetMenuBar();
    QVERIFY(bar);
    QList<QList<const QAction*>> menus{{}};
    // The system menu heads the bar as an icon and opens by Alt+Space or the arrows, not a letter.
    const QMenu* systemMenu = board->GetSystemMenu(false)->GetQMenu();
    for (const QAction* title : bar->actions()) {
        if (title->menu() == systemMenu)
            continue;
        menus.first() << title;
        menus << QList<const QAction*>{};
        for (const QAction* item : title->menu()->actions()) {
            if (!item->isSeparator())
                menus.last() << item;
        }
    }
    QStringList faults;
    for (const QList<const QAction*>& menu : menus) {
        QMap<QKeySequence, QString> taken;
        for (const QAction* entry : menu) {
            const QKeySequence key = QKeySequence::mnemonic(entry->text());
            if (key.isEmpty())
                faults << QStringLiteral("no key: ") + entry->text();
            else if (taken.contains(key))
                faults << QStringLiteral("one key: %1, %2").arg(taken[key], entry->text());
            else
                taken.insert(key, entry->text());
        }
    }
    QVERIFY(menus.size() > 1);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestTranslations::everyWindowKeepsOneKeyPerControl_data() {
    everyTextOfEveryWindowFitsItsControl_data();
}

// A button the game's own text gives a mnemonic (the radio buttons of Instructions and High
// Scores) keeps one in every language, and no two buttons of a window share a key: Alt and the
// letter would reach the first and never the other.
void TestTranslations::everyWindowKeepsOneKeyPerControl() {
    QFETCH(QString, language);
    QFETCH(QString, window);
    const WindowOpener open = Windows().at(window);
    const std::unique_ptr<CDialog> own = open();
    QVERIFY(own);
    QSet<int> keyed;
    for (const QAbstractButton* button : own->GetClientArea()->findChildren<QAbstractButton*>()) {
        if (!QKeySequence::mnemonic(button->text()).isEmpty())
            keyed.insert(ControlId(button).value_or(0));
    }
    QCOMPARE(InstallLanguage(language), !language.isEmpty());
    const std::unique_ptr<CDialog> dialog = open();
    QVERIFY(dialog);
    QStringList faults;
    QMap<QKeySequence, QString> taken;
    for (const QAbstractButton* button :
         dialog->GetClientArea()->findChildren<QAbstractButton*>()) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (key.isEmpty() && keyed.contains(ControlId(button).value_or(0)))
            faults << QStringLiteral("no key: ") + button->text();
        else if (!key.isEmpty() && taken.contains(key))
            faults << QStringLiteral("one key: %1, %2").arg(taken[key], button->text());
        else if (!key.isEmpty())
            taken.insert(key, button->text());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// Under C, or English asked for first, no translation is in place: every text of every window
// reads as the game's own, exactly as it reads with no language set at all.
void TestTranslations::withoutALanguageEveryTextIsTheGamesOwn_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("lang");
    QTest::newRow("C") << QByteArray() << QByteArray("C");
    QTest::newRow("C with LANGUAGE") << QByteArray("de") << QByteArray("C");
    QTest::newRow("English") << QByteArray() << QByteArray("en_US.UTF-8");
    QTest::newRow("English before German") << QByteArray("en:de") << QByteArray("de_DE.UTF-8");
}

void TestTranslations::withoutALanguageEveryTextIsTheGamesOwn() {
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, lang);
    std::map<QString, QStringList> own;
    for (const auto& [window, open] : Windows())
        own[window] = ShownTexts(*open());
    // A language that was in place before gives way to the game's own texts as well.
    QVERIFY(InstallLanguage(QStringLiteral("de")));
    if (!language.isEmpty())
        qputenv("LANGUAGE", language);
    qputenv("LANG", lang);
    QCOMPARE(InstallLanguageFromEnvironment(), QString());
    for (const auto& [window, open] : Windows())
        QCOMPARE(ShownTexts(*open()), own[window]);
}

// ---- The colours' marks and the items' keys ----

void TestTranslations::everyLanguageTellsItsColoursAndKeysApart_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString& language : AvailableLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// A player who cannot tell the colours by hue tells them by their marks; the letter keys put
// any of the ten items into its row. In every language the five marks differ (one or two
// letters each) and so do the ten keys (one letter each, a key of its own).
void TestTranslations::everyLanguageTellsItsColoursAndKeysApart() {
    QFETCH(QString, language);
    InstallLanguage(language);
    QSet<QString> marks;
    for (int color = 0; color < kColors; ++color) {
        const QString mark = ColourMark(color);
        QVERIFY2(mark.size() >= 1 && mark.size() <= 2 &&
                     std::ranges::all_of(mark, [](QChar c) { return c.isLetter(); }),
                 qPrintable(mark));
        marks.insert(mark);
    }
    QCOMPARE(marks.size(), kColors);
    QSet<int> keys;
    for (int item = 0; item < kItems; ++item) {
        const QString key = ItemInitial(item);
        QVERIFY2(key.size() == 1 && key[0].isLetter() && key[0].isUpper(), qPrintable(key));
        const QKeySequence sequence(key);
        QCOMPARE(sequence.count(), 1);
        keys.insert(sequence[0].toCombined());
    }
    QCOMPARE(keys.size(), kItems);
}

void TestTranslations::theMarksAndKeysAreTheLanguages_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("yellowKey");
    QTest::addColumn<int>("englishYellowKey"); // another item's key, or none, in the language
    QTest::addColumn<int>("englishKeyPuts");   // into the shape row; -1: nothing
    QTest::addColumn<bool>("redMarkedAsInEnglish");
    QTest::newRow("German: Gelb is E, Y is nothing; Rot is R")
        << "de" << int(Qt::Key_E) << int(Qt::Key_Y) << -1 << true;
    QTest::newRow("Russian: жёлтый is Ж; красный is К")
        << "ru" << 0x416 << int(Qt::Key_Y) << -1 << false;
    QTest::newRow("Polish: żółty is L, P is the spade (pik)")
        << "pl" << int(Qt::Key_L) << int(Qt::Key_P) << ShapeItem(kSpade) << false;
}

// The marks on the pictures, the keys and the tooltips that name them follow the language.
void TestTranslations::theMarksAndKeysAreTheLanguages() {
    QFETCH(QString, language);
    QFETCH(int, yellowKey);
    QFETCH(int, englishYellowKey);
    QFETCH(int, englishKeyPuts);
    QFETCH(bool, redMarkedAsInEnglish);
    const char* yellow = FindIcon(IDI_PALETTE_YELLOW)->file;
    const char* red = FindIcon(IDI_SLOT_RED)->file;
    const QImage englishYellow = DrawArt(yellow, QSize(64, 64));
    const QImage englishRed = DrawArt(red, QSize(32, 32));
    QVERIFY(InstallLanguage(language));
    QVERIFY(DrawArt(yellow, QSize(64, 64)) != englishYellow);
    QCOMPARE(DrawArt(red, QSize(32, 32)) == englishRed, redMarkedAsInEnglish);

    CBoardDlg board;
    QVERIFY(board.Create());
    DealSeededGame(board, 7);
    board.show();
    QApplication::setActiveWindow(&board);
    QVERIFY(QTest::qWaitForWindowActive(&board));
    const QString tip = PaletteTile(board, ColorItem(kYellow)).GetSafeHwnd()->toolTip();
    QVERIFY2(tip.contains(QKeySequence(yellowKey).toString()), qPrintable(tip));
    // As a keyboard of the language types them: Cyrillic keys too, which QTest cannot spell.
    const auto type = [&board](int key) {
        QTest::sendKeyEvent(QTest::Click, &board, Qt::Key(key), QString(QChar(key)).toLower(),
                            Qt::NoModifier);
    };
    type(yellowKey);
    QCOMPARE(Slot(board, GuessSide::Color, 1, 0).GetItem(), ColorItem(kYellow));
    type(englishYellowKey);
    QCOMPARE(Slot(board, GuessSide::Color, 1, 1).GetItem(), kNoItem);
    QCOMPARE(Slot(board, GuessSide::Shape, 1, 0).GetItem(),
             englishKeyPuts < 0 ? kNoItem : englishKeyPuts);
}

// The prompts and the status text come from the script by way of the tutorial's player.
void TestTranslations::theTutorialSpeaksThroughTheTranslation() {
    QVERIFY(InstallMarking());
    CBoardDlg board;
    QVERIFY(board.Create());
    QStringList unmarked;
    const auto steps = TutorialSteps();
    for (std::size_t step = 0; step < steps.size(); ++step) {
        AnswerNextModal({.button = IDOK, .inspect = [&](QWidget* window) {
                             const auto* dialog = qobject_cast<CDialog*>(window);
                             const QString prompt =
                                 ControlText(dialog->GetDlgItem(IDC_TUTORIAL_TEXT));
                             const QString status = StatusText(board);
                             for (const QString& text : {prompt, status}) {
                                 if (!text.startsWith(kMark))
                                     unmarked << text;
                             }
                         }});
    }
    QVERIFY(board.SendCommand(ID_BOARD_TUTORIAL));
    QCOMPARE(PendingModalAnswers(), 0);
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QStringLiteral("; "))));
}

// Each message is put together from its parts (what failed, why, where); every part is one of
// the translated texts.
void TestTranslations::theRecordsFileMessagesGoThroughTheTranslation() {
    QVERIFY(InstallMarking());
    QStringList messages{SavedLaterMessage()};
    for (const RecordsTask task : {RecordsTask::SaveGame, RecordsTask::SaveName,
                                   RecordsTask::ReadNames, RecordsTask::ReadTables}) {
        for (int fault = int(RegistryFault::None); fault <= int(RegistryFault::DiskError); ++fault)
            messages << FailureMessage(task, {RegistryFault(fault), "/tmp/registry.sqlite3"});
    }
    QStringList unmarked;
    for (const QString& message : messages) {
        for (const QString& line : message.split(QLatin1Char('\n'))) {
            // A reason follows ": " in lower case; untranslated, it would read as English.
            const qsizetype colon = line.indexOf(QStringLiteral(": "));
            const bool reasonUnmarked =
                colon >= 0 && line.size() > colon + 2 && line[colon + 2].isLower();
            if (!line.startsWith(kMark) || reasonUnmarked)
                unmarked << line;
        }
    }
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
}

// ---- Records ----

// A default name left as the prompt offers it is stored in English, whatever language showed
// it, so the records read alike in every language; a name of the player's own is stored as
// typed.
void TestTranslations::theStoredNamesReadAlikeInEveryLanguage_data() {
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QByteArray>("offered");
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("stored");
    for (const bool marked : {false, true}) {
        const char* language = marked ? "another language" : "English";
        QTest::addRow("%s, OK on the default", language)
            << marked << QByteArray("Combined") << 0 << QByteArray("Combined");
        QTest::addRow("%s, Escape", language)
            << marked << QByteArray("Player 1") << int(Qt::Key_Escape) << QByteArray("Player 1");
        QTest::addRow("%s, a name of the player's own", language)
            << marked << QByteArray("Zoe") << 0 << QByteArray("Zoe");
    }
}

void TestTranslations::theStoredNamesReadAlikeInEveryLanguage() {
    QFETCH(bool, marked);
    QFETCH(QByteArray, offered);
    QFETCH(int, key);
    QFETCH(QByteArray, stored);
    if (marked) {
        QVERIFY(InstallMarking());
    }
    CNewHighScoreDlg prompt;
    qstrncpy(prompt.m_szName, offered.constData(), sizeof prompt.m_szName);
    QString shown;
    AnswerNextModal({.button = IDOK, .key = key, .inspect = [&](QWidget* window) {
                         auto* dialog = qobject_cast<CDialog*>(window);
                         shown = ControlText(dialog->GetDlgItem(IDC_NEW_HIGH_SCORE_NAME));
                     }});
    prompt.DoModal();
    QCOMPARE(shown.startsWith(kMark), marked && offered != "Zoe");
    QCOMPARE(QByteArray(prompt.m_szName), stored);
}

// The board shows the default name in the player's language and stores it in English when the
// rename prompt is left as it opened; a name of the player's own is stored as typed.
void TestTranslations::aRenamedPlayerIsStoredAlikeInEveryLanguage_data() {
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    for (const bool marked : {false, true}) {
        const char* language = marked ? "another language" : "English";
        QTest::addRow("%s, Escape", language) << marked << QString() << "Player 1";
        QTest::addRow("%s, a name of the player's own", language) << marked << "Zoe"
                                                                  << "Zoe";
    }
}

void TestTranslations::aRenamedPlayerIsStoredAlikeInEveryLanguage() {
    QFETCH(bool, marked);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    if (marked) {
        QVERIFY(InstallMarking());
    }
    CBoardDlg board;
    QVERIFY(board.Create());
    if (typed.isEmpty())
        AnswerNextModal({.key = Qt::Key_Escape});
    else
        AnswerNextModal({.button = IDOK, .editId = IDC_PLAYER_NAME_EDIT, .text = typed});
    QVERIFY(board.SendCommand(ID_BOARD_PLAYER1_NAME));
    QCOMPARE(PendingModalAnswers(), 0);
    RecordsResult loaded{false, {}, {}};
    QCOMPARE(QString::fromStdString(LoadPlayerName(1, &loaded)), stored);
    QVERIFY(loaded.done);
    const QString label = NameLabel(board, 1).GetWindowText();
    QCOMPARE(label, marked && typed.isEmpty() ? kMark + stored : stored);
}

QUILLION_GAME_TEST_MAIN(TestTranslations)
#include "test_translations.moc"
