// The window-system layer: dialogs built from templates, their modal runs, data exchange, keys,
// timers, commands, system menu, controls, message boxes and drag and drop; on the fixture's
// own small windows and art (FixtureResources.h).
#include "platform/CommandIds.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/IconPixmaps.h"
#include "platform/MessageBox.h"
#include "platform/OleDragDrop.h"
#include "platform/ResourceModule.h"
#include "platform/TemplateWidgets.h"
#include "platform/WinApp.h"
#include "tests/platform/FixtureResources.h"
#include "tests/support/DialogProbes.h"
#include "tests/support/ModalAnswer.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QButtonGroup>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <functional>
#include <malloc.h>

namespace {

class TestApp : public CWinApp {
public:
    bool InitInstance() override { return false; }
    bool OnCommand(int id) override {
        commands.push_back(id);
        return id == ID_HELP || id == ID_FIXTURE_CONTENTS;
    }
    std::vector<int> commands;
};

// A dialog that records every hook the platform calls.
class ProbeDlg : public CDialog {
public:
    explicit ProbeDlg(int templateId) : CDialog(templateId) {}

    void DoDataExchange(CDataExchange* pDX) override {
        if (boundId != 0) {
            DDX_Control(pDX, boundId, bound);
        }
    }
    bool OnInitDialog() override {
        ++inits;
        return CDialog::OnInitDialog();
    }
    void OnShowWindow(bool show) override {
        ++shows;
        CDialog::OnShowWindow(show);
    }
    void OnDestroy() override { ++destroys; }
    void OnClose() override {
        ++closes;
        CDialog::OnClose();
    }
    void OnTimer(int id) override { timerIds.push_back(id); }
    bool OnCommand(int id) override {
        commands.push_back(id);
        return id == handledCommand;
    }
    void OnSysCommand(unsigned id, long lParam) override {
        sysCommands.push_back(id);
        CDialog::OnSysCommand(id, lParam);
    }

    int boundId = 0;
    CStatic bound;
    int handledCommand = -1;
    int inits = 0;
    int shows = 0;
    int destroys = 0;
    int closes = 0;
    std::vector<int> timerIds;
    std::vector<int> commands;
    std::vector<unsigned> sysCommands;
};

// The name prompt's data exchange, with the name the program puts into the box.
class NameDlg : public CDialog {
public:
    NameDlg() : CDialog(IDD_FIXTURE_PROMPT) {}
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_FIXTURE_NAME, m_nameEdit);
        DDX_Text(pDX, IDC_FIXTURE_NAME, m_strEdit);
        DDV_MaxChars(pDX, m_strEdit, 7);
    }
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        if (!m_programText.isEmpty()) {
            m_nameEdit.SetWindowText(m_programText);
        }
        return true;
    }
    void OnShowWindow(bool show) override {
        CDialog::OnShowWindow(show);
        GetDlgItem(IDOK)->setEnabled(true);
    }
    CEdit m_nameEdit;
    QString m_strEdit;
    QString m_programText;
};

class RecordingDropTarget : public COleDropTarget {
public:
    explicit RecordingDropTarget(DROPEFFECT answer) : m_answer(answer) {}
    DROPEFFECT OnDragEnter(CWnd*, COleDataObject* data, QPoint) override {
        calls << QStringLiteral("enter ") + Text(data);
        return m_answer;
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject* data, QPoint) override {
        calls << QStringLiteral("over ") + Text(data);
        return m_answer;
    }
    bool OnDrop(CWnd*, COleDataObject* data, DROPEFFECT, QPoint) override {
        calls << QStringLiteral("drop ") + Text(data);
        return true;
    }
    void OnDragLeave(CWnd*) override { calls << QStringLiteral("leave"); }
    QStringList calls;

private:
    static QString Text(COleDataObject* data) {
        return QString::fromLatin1(data->GetText().value_or("none"));
    }
    DROPEFFECT m_answer;
};

// One thing the player does while the left button is held on a drag source: the pointer moves
// (with the buttons held then), another button goes down or up, the left one goes up, a key.
struct GestureStep {
    QEvent::Type type;
    QPoint at{};
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons held = Qt::LeftButton;
    int key = 0;
};
using Gesture = std::vector<GestureStep>;

GestureStep MoveTo(int x, int y, Qt::MouseButtons held = Qt::LeftButton) {
    return {QEvent::MouseMove, {x, y}, Qt::NoButton, held};
}
GestureStep Press(Qt::MouseButton button) {
    return {QEvent::MouseButtonPress, {5, 5}, button, Qt::LeftButton | button};
}
GestureStep Release(Qt::MouseButton button, Qt::MouseButtons held) {
    return {QEvent::MouseButtonRelease, {5, 5}, button, held};
}
GestureStep Key(int key) {
    return {QEvent::KeyPress, {}, Qt::NoButton, Qt::LeftButton, key};
}

QEvent* EventOf(const GestureStep& step, const QWidget& source) {
    if (step.type == QEvent::KeyPress) {
        return new QKeyEvent(QEvent::KeyPress, step.key, Qt::NoModifier);
    }
    return new QMouseEvent(step.type, QPointF(step.at), QPointF(source.mapToGlobal(step.at)),
                           step.button, step.held, Qt::NoModifier);
}

// The events a control itself receives, after the application's filters.
class EventRecorder : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyPress) {
            seen.push_back(event->type());
        }
        return false;
    }
    std::vector<QEvent::Type> seen;
};

const DlgItemTemplate& ItemOf(int templateId, int id) {
    for (const DlgItemTemplate& item : FindDialogResource(templateId)->items) {
        if (item.id == id) {
            return item;
        }
    }
    qFatal("template %d has no control %d", templateId, id);
}

// The controls in the order they were created, which is also their tab order.
QList<QWidget*> CreationOrder(const CDialog& dialog) {
    QList<QWidget*> controls;
    QWidget* client = dialog.GetClientArea();
    for (QWidget* w = client->nextInFocusChain(); w != client; w = w->nextInFocusChain()) {
        if (ControlId(w).has_value() && client->isAncestorOf(w)) {
            controls << w;
        }
    }
    return controls;
}

// The first child of `parent` of type T whose text (as `textOf` reads it) is `text`.
template <typename T, typename TextOf>
T* ChildWithText(const QObject* parent, const QString& text, TextOf textOf) {
    const QList<T*> children = parent->findChildren<T*>();
    const auto found = std::find_if(children.cbegin(), children.cend(), [&](const T* child) {
        return std::invoke(textOf, child) == text;
    });
    return found != children.cend() ? *found : nullptr;
}

using WidgetCheck = std::function<bool(const QWidget*)>;

constexpr int kTimer = 400;

// Bytes of heap in use, large blocks included.
std::size_t Heap() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace

Q_DECLARE_METATYPE(ModalAnswer)
Q_DECLARE_METATYPE(WidgetCheck)
Q_DECLARE_METATYPE(Gesture)
Q_DECLARE_METATYPE(std::vector<QEvent::Type>)

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void dialogUnitsScaleWithTheDialogFont_data();
    void dialogUnitsScaleWithTheDialogFont();
    void controlsAreCreatedInTemplateOrderWithTheirIds_data();
    void controlsAreCreatedInTemplateOrderWithTheirIds();
    void eachKindOfControlBecomesItsWidget_data();
    void eachKindOfControlBecomesItsWidget();
    void groupBoxesLetTheirControlsTakeTheMouse();
    void radioButtonsOfOneGroupExcludeEachOther();
    void aRadioButtonGrowsToItsTextWhereThereIsRoom_data();
    void aRadioButtonGrowsToItsTextWhereThereIsRoom();
    void labelsShowTheirTextWithoutMnemonicPrefixes_data();
    void labelsShowTheirTextWithoutMnemonicPrefixes();
    void labelWithoutPrefixShowsAmpersands();

    void modalRunEndsWithTheCodeOfHowItWasClosed_data();
    void modalRunEndsWithTheCodeOfHowItWasClosed();
    void enterEndsNothingWithoutAnOkToPress_data();
    void enterEndsNothingWithoutAnOkToPress();
    void qtsAcceptAndRejectRunTheDialogsOwnHandlers();
    void modalRunBelongsToTheMainWindowWhileItRuns();
    void everyModalRunBuildsAndDestroysItsControls();
    void initialFocusGoesToTheFirstTabStopUnlessInitialisationMovedIt();
    void controlSwitchedOffWithTheFocusLosesItToNoOther();

    void textExchangeLoadsAndSavesTheEditText();
    void overlongTextIsRefusedWithTheLimitMessageAndTheDialogStaysOpen();
    void typingStopsAtTheLimitButProgramTextStaysWhole();

    void timersDeliverTheirIdUntilDestroyed();
    void aPictureTimerRestsWhileItsWindowIsHidden();
    void commandsReachTheDialogFirstThenTheApplication();
    void menuCommandsTakeTheSameRoute();
    void f1RaisesHelpAtTheMainWindowOnly_data();
    void f1RaisesHelpAtTheMainWindowOnly();
    void menuOptionsAndChoicesKeepTheirChecksAndStillSendTheirCommands();
    void systemMenuOffersMinimizeCloseAndAppendedItems();
    void systemMenuHeadsTheMenuBarForMouseKeysAndScreenReaders();

    void iconControlReportsTheIconItShows();
    void iconsRenderAtTheScreensPixelRatio();
    void missingArtGivesAnEmptyPictureAndOneWarning();
    void aWindowDrawsEachPictureOfItsIconsOnce();
    void statusBarDocksAtTheBottomAndShowsItsText();
    void statusBarFitsItsTextOnlyOnceItHasItsWidth();
    void aShrinkingLabelTakesTheLargestSizeItsTextFits_data();
    void aShrinkingLabelTakesTheLargestSizeItsTextFits();
    void statusTextAnswersItsLayoutAsALabelDoes();
    void bitmapButtonShowsTheFaceOfItsState();
    void listViewShowsColumnsRowsAndImages();
    void listBoxAddsAndDeletesLines();
    void aReadOnlyBoxWrittenOverAndOverKeepsNoHistory();

    void dragPayloadIsTheTextUpToTheFirstZero();
    void receivedTextEndsAtItsFirstZero_data();
    void receivedTextEndsAtItsFirstZero();
    void dataWithoutTextHasNoPayload();
    void dragStartsOnlyOnceThePointerLeavesTheSource_data();
    void dragStartsOnlyOnceThePointerLeavesTheSource();
    void dropTargetAnswersEnterOverDropAndLeave_data();
    void dropTargetAnswersEnterOverDropAndLeave();

    void messageBoxReturnsOkOnlyForOk_data();
    void messageBoxReturnsOkOnlyForOk();
    void messageBoxWithoutOwnerBelongsToTheMainWindow();

private:
    TestApp m_app;
};

void TestPlatform::initTestCase() {
    SetResourceModule(FixtureResources());
}

void TestPlatform::cleanup() {
    m_app.m_pMainWnd = nullptr;
    m_app.commands.clear();
    QCOMPARE(PendingModalAnswers(), 0);
    TakeAnsweredModalTexts();
}

// ---- Building from templates ----

void TestPlatform::dialogUnitsScaleWithTheDialogFont_data() {
    QTest::addColumn<int>("templateId");
    QTest::addColumn<int>("controlId");
    QTest::newRow("window, 8 pt") << IDD_FIXTURE_WINDOW << IDC_FIXTURE_BUTTON;
    QTest::newRow("note, 6 pt") << IDD_FIXTURE_NOTE << IDC_FIXTURE_TEXT;
    QTest::newRow("prompt, 8 pt") << IDD_FIXTURE_PROMPT << IDC_FIXTURE_NAME;
}

void TestPlatform::dialogUnitsScaleWithTheDialogFont() {
    QFETCH(int, templateId);
    QFETCH(int, controlId);
    CDialog dialog(templateId);
    QVERIFY(dialog.Create());
    const DlgTemplate& form = *dialog.GetTemplate();
    QCOMPARE(dialog.font().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(dialog.font().pointSize(), form.pointSize);

    const QFontMetrics metrics(dialog.font());
    const double baseX = std::round(metrics.horizontalAdvance(QStringLiteral(
                                        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                                    52.0);
    const double baseY = metrics.height();
    const auto px = [](int units, double base, int per) { return qRound(units * base / per); };

    const DlgItemTemplate& item = ItemOf(templateId, controlId);
    QCOMPARE(dialog.GetDlgItem(controlId)->geometry(),
             QRect(px(item.x, baseX, 4), px(item.y, baseY, 8), px(item.cx, baseX, 4),
                   px(item.cy, baseY, 8)));
    QCOMPARE(dialog.GetClientArea()->size(), QSize(px(form.cx, baseX, 4), px(form.cy, baseY, 8)));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8(form.caption));
}

void TestPlatform::controlsAreCreatedInTemplateOrderWithTheirIds_data() {
    QTest::addColumn<int>("templateId");
    for (int id : {IDD_FIXTURE_WINDOW, IDD_FIXTURE_PROMPT, IDD_FIXTURE_NOTE, IDD_FIXTURE_LISTS}) {
        QTest::addRow("template %d", id) << id;
    }
}

void TestPlatform::controlsAreCreatedInTemplateOrderWithTheirIds() {
    QFETCH(int, templateId);
    CDialog dialog(templateId);
    QVERIFY(dialog.Create());
    const QList<QWidget*> created = CreationOrder(dialog);
    const std::span<const DlgItemTemplate> items = dialog.GetTemplate()->items;
    QCOMPARE(created.size(), static_cast<qsizetype>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QWidget* control = created[static_cast<qsizetype>(i)];
        QCOMPARE(ControlId(control), std::optional<int>(items[i].id));
        QCOMPARE(control->objectName(), QStringLiteral("ctl%1").arg(items[i].id));
        QCOMPARE(control->isEnabled(), (items[i].style & ws::DISABLED) == 0);
        if (items[i].style & ws::TABSTOP) {
            QCOMPARE(control->focusPolicy(), Qt::StrongFocus);
        }
    }
}

void TestPlatform::eachKindOfControlBecomesItsWidget_data() {
    QTest::addColumn<int>("templateId");
    QTest::addColumn<int>("controlId");
    QTest::addColumn<QString>("className");
    QTest::addColumn<WidgetCheck>("check");

    const auto button = [](const QWidget* w) { return static_cast<const QPushButton*>(w); };
    QTest::newRow("default push button")
        << IDD_FIXTURE_PROMPT << IDOK << "QPushButton" << WidgetCheck([=](const QWidget* w) {
               return button(w)->isDefault() && button(w)->text() == "OK";
           });
    QTest::newRow("push button") << IDD_FIXTURE_NOTE << IDCANCEL << "QPushButton"
                                 << WidgetCheck([=](const QWidget* w) {
                                        return !button(w)->isDefault() &&
                                               button(w)->text() == "Cancel";
                                    });
    QTest::newRow("bitmap button") << IDD_FIXTURE_WINDOW << IDC_FIXTURE_FACES << "BitmapFaceButton"
                                   << WidgetCheck([](const QWidget*) { return true; });
    QTest::newRow("radio button") << IDD_FIXTURE_LISTS << IDC_FIXTURE_FIRST_RADIO << "QRadioButton"
                                  << WidgetCheck([](const QWidget* w) {
                                         return static_cast<const QRadioButton*>(w)->text() ==
                                                "First";
                                     });
    QTest::newRow("icon") << IDD_FIXTURE_WINDOW << IDC_FIXTURE_SLOT << "IconLabel"
                          << WidgetCheck([](const QWidget* w) {
                                 return static_cast<const IconLabel*>(w)->iconId() ==
                                            IDI_FIXTURE_EMPTY &&
                                        w->focusPolicy() == Qt::NoFocus;
                             });
    QTest::newRow("icon with a sunken edge")
        << IDD_FIXTURE_PROMPT << IDC_FIXTURE_EMBLEM << "IconLabel"
        << WidgetCheck([](const QWidget* w) {
               return static_cast<const QFrame*>(w)->frameShadow() == QFrame::Sunken;
           });
    QTest::newRow("centred label")
        << IDD_FIXTURE_WINDOW << IDC_FIXTURE_LABEL << "QLabel" << WidgetCheck([](const QWidget* w) {
               const auto* label = static_cast<const QLabel*>(w);
               return label->alignment().testFlag(Qt::AlignHCenter) &&
                      label->text() == "Player 1" && label->accessibleName() == "Player 1";
           });
    QTest::newRow("read-only digits box")
        << IDD_FIXTURE_WINDOW << IDC_FIXTURE_DIGITS << "QLineEdit"
        << WidgetCheck(
               [](const QWidget* w) { return static_cast<const QLineEdit*>(w)->isReadOnly(); });
    QTest::newRow("name entry") << IDD_FIXTURE_PROMPT << IDC_FIXTURE_NAME << "QLineEdit"
                                << WidgetCheck([](const QWidget* w) {
                                       return !static_cast<const QLineEdit*>(w)->isReadOnly();
                                   });
    QTest::newRow("multi-line read-only text")
        << IDD_FIXTURE_NOTE << IDC_FIXTURE_TEXT << "QPlainTextEdit"
        << WidgetCheck([](const QWidget* w) {
               const auto* edit = static_cast<const QPlainTextEdit*>(w);
               return edit->isReadOnly() &&
                      edit->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
           });
    QTest::newRow("multiple-selection list box")
        << IDD_FIXTURE_LISTS << IDC_FIXTURE_LINES << "QListWidget"
        << WidgetCheck([](const QWidget* w) {
               return static_cast<const QListWidget*>(w)->selectionMode() ==
                      QAbstractItemView::MultiSelection;
           });
    QTest::newRow("report list view without sorting headers")
        << IDD_FIXTURE_LISTS << IDC_FIXTURE_TABLE << "ReportView"
        << WidgetCheck([](const QWidget* w) {
               const auto* view = static_cast<const QTreeWidget*>(w);
               return !view->rootIsDecorated() && !view->header()->sectionsClickable();
           });
}

void TestPlatform::eachKindOfControlBecomesItsWidget() {
    QFETCH(int, templateId);
    QFETCH(int, controlId);
    QFETCH(QString, className);
    QFETCH(WidgetCheck, check);
    CDialog dialog(templateId);
    QVERIFY(dialog.Create());
    const QWidget* control = dialog.GetDlgItem(controlId);
    QVERIFY(control != nullptr);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    QVERIFY(check(control));
}

// Group boxes come before or after the icons they frame; a drag or click must reach the icon.
void TestPlatform::groupBoxesLetTheirControlsTakeTheMouse() {
    CDialog board(IDD_FIXTURE_WINDOW);
    QVERIFY(board.Create());
    const QList<QGroupBox*> groups = board.GetClientArea()->findChildren<QGroupBox*>();
    QStringList titles;
    for (const QGroupBox* group : groups) {
        titles << group->title();
    }
    titles.sort();
    QCOMPARE(titles, QStringList({"After", "Before"}));
    for (int id : {IDC_FIXTURE_FRAMED_FIRST, IDC_FIXTURE_FRAMED_LAST, IDC_FIXTURE_SLOT}) {
        QWidget* cell = board.GetDlgItem(id);
        QCOMPARE(board.GetClientArea()->childAt(cell->geometry().center()), cell);
    }
}

void TestPlatform::radioButtonsOfOneGroupExcludeEachOther() {
    CDialog dialog(IDD_FIXTURE_LISTS);
    QVERIFY(dialog.Create());
    CButton disclaimer;
    CButton rules;
    disclaimer.Attach(dialog.GetDlgItem(IDC_FIXTURE_FIRST_RADIO));
    rules.Attach(dialog.GetDlgItem(IDC_FIXTURE_SECOND_RADIO));
    disclaimer.SetCheck(true);
    QVERIFY(IsChecked(disclaimer));
    QTest::mouseClick(rules.GetSafeHwnd(), Qt::LeftButton);
    QVERIFY(IsChecked(rules));
    QVERIFY(!IsChecked(disclaimer));
}

void TestPlatform::aRadioButtonGrowsToItsTextWhereThereIsRoom_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("grows");
    // First (5-55) has Second (60-110) beside it; Second has the window's right edge at 200.
    QTest::newRow("room to the right")
        << IDC_FIXTURE_SECOND_RADIO << "Second, and some more" << true;
    QTest::newRow("a control in the way")
        << IDC_FIXTURE_FIRST_RADIO << "First, and some more" << false;
    QTest::newRow("past the window's edge")
        << IDC_FIXTURE_SECOND_RADIO << "Second, and very much more than the window has room for"
        << false;
}

// A translation longer than the template's room: the radio button takes what its text needs
// where nothing is in the way, and keeps its size where something is.
void TestPlatform::aRadioButtonGrowsToItsTextWhereThereIsRoom() {
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(bool, grows);
    CDialog english(IDD_FIXTURE_LISTS);
    QVERIFY(english.Create());
    const QRect templateRect = english.GetDlgItem(id)->geometry();

    class Longer : public QTranslator {
    public:
        Longer(const char* source, QString text) : m_source(source), m_text(std::move(text)) {}
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*,
                          int) const override {
            return qstrcmp(context, "CDialog") == 0 && m_source == source ? m_text : QString();
        }

    private:
        QByteArray m_source;
        QString m_text;
    } longer(id == IDC_FIXTURE_FIRST_RADIO ? "First" : "Second", text);
    QVERIFY(QCoreApplication::installTranslator(&longer));
    CDialog translated(IDD_FIXTURE_LISTS);
    const bool created = translated.Create();
    QCoreApplication::removeTranslator(&longer);
    QVERIFY(created);
    const QWidget* radio = translated.GetDlgItem(id);
    QCOMPARE(static_cast<const QAbstractButton*>(radio)->text(), text);
    QCOMPARE(radio->geometry().topLeft(), templateRect.topLeft());
    QCOMPARE(radio->height(), templateRect.height());
    QCOMPARE(radio->width(), grows ? radio->sizeHint().width() : templateRect.width());
    QVERIFY(radio->sizeHint().width() > templateRect.width());
    QVERIFY(translated.GetClientArea()->rect().contains(radio->geometry()));
}

void TestPlatform::labelsShowTheirTextWithoutMnemonicPrefixes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("prefix dropped") << "&About..."
                                    << "About...";
    QTest::newRow("doubled shows one") << "Tom && Jerry"
                                       << "Tom & Jerry";
    QTest::newRow("doubled then prefix") << "a&&&b"
                                         << "a&b";
    QTest::newRow("trailing prefix") << "end&"
                                     << "end";
    QTest::newRow("plain") << "Player 1"
                           << "Player 1";
}

void TestPlatform::labelsShowTheirTextWithoutMnemonicPrefixes() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    CDialog board(IDD_FIXTURE_WINDOW);
    QVERIFY(board.Create());
    CStatic label;
    QVERIFY(label.Attach(board.GetDlgItem(IDC_FIXTURE_LABEL)));
    label.SetWindowText(text);
    const auto* widget = static_cast<const QLabel*>(label.GetSafeHwnd());
    QCOMPARE(widget->text(), shown);
    QCOMPARE(widget->accessibleName(), shown);
    QCOMPARE(label.GetWindowText(), text);
}

void TestPlatform::labelWithoutPrefixShowsAmpersands() {
    CDialog lists(IDD_FIXTURE_LISTS);
    QVERIFY(lists.Create());
    CStatic product;
    QVERIFY(product.Attach(lists.GetDlgItem(IDC_FIXTURE_PLAIN)));
    QCOMPARE(static_cast<const QLabel*>(product.GetSafeHwnd())->text(), QStringLiteral("Q&&A"));
    product.SetWindowText(QStringLiteral("Q&A"));
    QCOMPARE(static_cast<const QLabel*>(product.GetSafeHwnd())->text(), QStringLiteral("Q&A"));
}

// ---- Modal runs ----

void TestPlatform::modalRunEndsWithTheCodeOfHowItWasClosed_data() {
    QTest::addColumn<int>("templateId");
    QTest::addColumn<ModalAnswer>("answer");
    QTest::addColumn<int>("result");
    QTest::newRow("OK button") << IDD_FIXTURE_NOTE << ModalAnswer{.button = IDOK} << IDOK;
    QTest::newRow("Cancel button")
        << IDD_FIXTURE_NOTE << ModalAnswer{.button = IDCANCEL} << IDCANCEL;
    QTest::newRow("Escape") << IDD_FIXTURE_NOTE << ModalAnswer{.key = Qt::Key_Escape} << IDCANCEL;
    QTest::newRow("close box") << IDD_FIXTURE_PROMPT << ModalAnswer{.button = kCloseBox}
                               << IDCANCEL;
    QTest::newRow("Enter on the focused default button")
        << IDD_FIXTURE_NOTE << ModalAnswer{.key = Qt::Key_Return} << IDOK;
    QTest::newRow("Enter on a focused other button")
        << IDD_FIXTURE_NOTE
        << ModalAnswer{.key = Qt::Key_Return,
                       .inspect =
                           [](QWidget* w) {
                               w->findChild<QWidget*>(QStringLiteral("ctl2"))->setFocus();
                           }}
        << IDCANCEL;
    QTest::newRow("Escape on a main window")
        << IDD_FIXTURE_WINDOW << ModalAnswer{.key = Qt::Key_Escape} << IDCANCEL;
    QTest::newRow("close box of a main window")
        << IDD_FIXTURE_WINDOW << ModalAnswer{.button = kCloseBox} << IDCANCEL;
}

void TestPlatform::modalRunEndsWithTheCodeOfHowItWasClosed() {
    QFETCH(int, templateId);
    QFETCH(ModalAnswer, answer);
    QFETCH(int, result);
    ProbeDlg dialog(templateId);
    AnswerNextModal(answer);
    QCOMPARE(dialog.DoModal(), result);
    QCOMPARE(dialog.closes, answer.button == kCloseBox ? 1 : 0);
}

// A prompt's OK created disabled must not be pressed by Enter behind the user's back. A main
// window without an OK button has nothing for Enter to end, wherever the focus is.
void TestPlatform::enterEndsNothingWithoutAnOkToPress_data() {
    QTest::addColumn<int>("templateId");
    QTest::addColumn<bool>("clearFocus");
    QTest::addColumn<int>("key");
    QTest::newRow("disabled default button") << IDD_FIXTURE_PROMPT << false << int(Qt::Key_Return);
    QTest::newRow("window, focus on a box") << IDD_FIXTURE_WINDOW << false << int(Qt::Key_Return);
    QTest::newRow("window, keypad Enter") << IDD_FIXTURE_WINDOW << false << int(Qt::Key_Enter);
    QTest::newRow("window, focus on nothing") << IDD_FIXTURE_WINDOW << true << int(Qt::Key_Return);
}

void TestPlatform::enterEndsNothingWithoutAnOkToPress() {
    QFETCH(int, templateId);
    QFETCH(bool, clearFocus);
    QFETCH(int, key);
    ProbeDlg dialog(templateId);
    AnswerNextModal({.key = key, .inspect = [clearFocus](QWidget* window) {
                         if (clearFocus && window->focusWidget() != nullptr) {
                             window->focusWidget()->clearFocus();
                         }
                     }});
    AnswerNextModal({.key = Qt::Key_Escape});
    QCOMPARE(dialog.DoModal(), IDCANCEL);
    QCOMPARE(TakeAnsweredModalTexts().size(), 2);
}

// Qt's own routes to ending a dialog (a button box, a window manager's request) must end it
// through OnOK and OnCancel, so that validation and the game's overrides still run.
void TestPlatform::qtsAcceptAndRejectRunTheDialogsOwnHandlers() {
    NameDlg dialog;
    dialog.m_programText = QStringLiteral("Longname");
    AnswerNextModal({.button = kInspectOnly,
                     .inspect = [](QWidget* w) { static_cast<QDialog*>(w)->accept(); }});
    AnswerNextModal(IDOK); // the refusal of the text that is too long
    AnswerNextModal({.button = kInspectOnly,
                     .inspect = [](QWidget* w) { static_cast<QDialog*>(w)->reject(); }});
    QCOMPARE(dialog.DoModal(), IDCANCEL);
    QCOMPARE(TakeAnsweredModalTexts().value(1),
             QStringLiteral("Please enter no more than 7 characters."));
}

void TestPlatform::modalRunBelongsToTheMainWindowWhileItRuns() {
    CDialog board(IDD_FIXTURE_WINDOW);
    QVERIFY(board.Create());
    m_app.m_pMainWnd = &board;
    ProbeDlg dialog(IDD_FIXTURE_NOTE);
    QWidget* owner = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    AnswerNextModal({.button = IDOK, .inspect = [&](QWidget* w) {
                         owner = w->parentWidget();
                         modality = w->windowModality();
                     }});
    QCOMPARE(dialog.DoModal(), IDOK);
    QCOMPARE(owner, &board);
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(dialog.parentWidget(), nullptr);
}

void TestPlatform::everyModalRunBuildsAndDestroysItsControls() {
    ProbeDlg dialog(IDD_FIXTURE_PROMPT);
    dialog.boundId = IDC_FIXTURE_EMBLEM;
    bool boundWhileOpen = false;
    for (int run = 1; run <= 2; ++run) {
        AnswerNextModal({.button = IDCANCEL,
                         .inspect = [&](QWidget*) { boundWhileOpen = dialog.bound.IsAttached(); }});
        QCOMPARE(dialog.DoModal(), IDCANCEL);
        QVERIFY(boundWhileOpen);
        QVERIFY(!dialog.bound.IsAttached());
        QCOMPARE(dialog.GetDlgItem(IDC_FIXTURE_EMBLEM), nullptr);
        QCOMPARE(dialog.inits, run);
        QCOMPARE(dialog.shows, run);
        QCOMPARE(dialog.destroys, run);
    }
}

void TestPlatform::initialFocusGoesToTheFirstTabStopUnlessInitialisationMovedIt() {
    CDialog note(IDD_FIXTURE_NOTE);
    QVERIFY(note.Create());
    QCOMPARE(note.focusWidget(), note.GetDlgItem(IDOK));

    // The prompt's OK is disabled, so the first tab stop that can take the focus is the box.
    CDialog prompt(IDD_FIXTURE_PROMPT);
    QVERIFY(prompt.Create());
    QCOMPARE(prompt.focusWidget(), prompt.GetDlgItem(IDC_FIXTURE_NAME));

    class FocusCancel : public CDialog {
    public:
        FocusCancel() : CDialog(IDD_FIXTURE_NOTE) {}
        bool OnInitDialog() override {
            GetDlgItem(IDCANCEL)->setFocus();
            return true;
        }
    } moved;
    QVERIFY(moved.Create());
    QCOMPARE(moved.focusWidget(), moved.GetDlgItem(IDCANCEL));
}

// Qt hands the focus of a control it disables on to the next one, and a box reached so has its
// text selected: after a guess the player would find the name box selected, never gone to.
void TestPlatform::controlSwitchedOffWithTheFocusLosesItToNoOther() {
    CDialog prompt(IDD_FIXTURE_PROMPT);
    QVERIFY(prompt.Create());
    prompt.show();
    QApplication::setActiveWindow(&prompt);
    QVERIFY(QTest::qWaitForWindowActive(&prompt));
    CButton ok;
    CEdit name;
    QVERIFY(ok.Attach(prompt.GetDlgItem(IDOK)));
    QVERIFY(name.Attach(prompt.GetDlgItem(IDC_FIXTURE_NAME)));
    name.SetWindowText(QStringLiteral("Ann"));
    ok.EnableWindow(true);
    ok.SetFocus();
    QVERIFY(ok.GetSafeHwnd()->hasFocus());

    ok.EnableWindow(false);
    QVERIFY(!ok.GetSafeHwnd()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QVERIFY(!static_cast<QLineEdit*>(name.GetSafeHwnd())->hasSelectedText());

    // Switching off a control without the focus leaves the focus where it is.
    ok.EnableWindow(true);
    name.SetFocus();
    ok.EnableWindow(false);
    QCOMPARE(QApplication::focusWidget(), name.GetSafeHwnd());
}

// ---- Data exchange ----

void TestPlatform::textExchangeLoadsAndSavesTheEditText() {
    NameDlg dialog;
    dialog.m_strEdit = QStringLiteral("Ann");
    QVERIFY(dialog.Create());
    QCOMPARE(dialog.m_nameEdit.GetWindowText(), QStringLiteral("Ann"));
    dialog.m_nameEdit.SetWindowText(QStringLiteral("Bob"));
    QVERIFY(dialog.UpdateData(true));
    QCOMPARE(dialog.m_strEdit, QStringLiteral("Bob"));
}

void TestPlatform::overlongTextIsRefusedWithTheLimitMessageAndTheDialogStaysOpen() {
    NameDlg dialog;
    dialog.m_programText = QStringLiteral("Longname");
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString focusAfterRefusal; // the controls are gone once DoModal returns
    AnswerNextModal(IDOK);
    AnswerNextModal({.button = IDOK,
                     .inspect = [&](QWidget* w) { icon = static_cast<QMessageBox*>(w)->icon(); }});
    AnswerNextModal({.button = IDCANCEL, .inspect = [&](QWidget* w) {
                         focusAfterRefusal = w->focusWidget()->objectName();
                     }});
    QCOMPARE(dialog.DoModal(), IDCANCEL);
    QCOMPARE(TakeAnsweredModalTexts(),
             QStringList({"Enter Name", "Please enter no more than 7 characters.", "Enter Name"}));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(focusAfterRefusal, QStringLiteral("ctl%1").arg(IDC_FIXTURE_NAME));
}

void TestPlatform::typingStopsAtTheLimitButProgramTextStaysWhole() {
    NameDlg dialog;
    dialog.m_programText = QStringLiteral("Longname");
    QVERIFY(dialog.Create());
    auto* edit = static_cast<QLineEdit*>(dialog.m_nameEdit.GetSafeHwnd());
    QCOMPARE(edit->text(), QStringLiteral("Longname"));

    edit->end(false);
    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(edit->text(), QStringLiteral("Longname"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("Longnam"));

    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("abcdefghij"));
    QCOMPARE(edit->text(), QStringLiteral("abcdefg"));
}

// ---- Timers, commands, keys, system menu ----

void TestPlatform::timersDeliverTheirIdUntilDestroyed() {
    ProbeDlg dialog(IDD_FIXTURE_NOTE);
    QVERIFY(dialog.Create());
    QVERIFY(dialog.SetTimer(kTimer, 5));
    QVERIFY(dialog.SetTimer(401, 5));
    const auto count = [&](int id) {
        return std::count(dialog.timerIds.begin(), dialog.timerIds.end(), id);
    };
    QTRY_VERIFY(count(kTimer) >= 2 && count(401) >= 2);
    // A timer set again under its id replaces the one running.
    QVERIFY(dialog.SetTimer(401, 5));
    QCOMPARE(RunningTimers(dialog), 2);

    dialog.DestroyWindow();
    QCOMPARE(RunningTimers(dialog), 0);
    dialog.timerIds.clear();
    QTest::qWait(40);
    QVERIFY(dialog.timerIds.empty());
}

// A picture nobody sees is not turned: such a timer rests while its window is hidden (or
// minimised) and goes on once it shows again; any other timer runs on.
void TestPlatform::aPictureTimerRestsWhileItsWindowIsHidden() {
    ProbeDlg dialog(IDD_FIXTURE_NOTE);
    QVERIFY(dialog.Create());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.SetTimer(kTimer, 5, {}, CDialog::TimerUse::WhileShown));
    QVERIFY(dialog.SetTimer(401, 5));
    const auto count = [&](int id) {
        return std::count(dialog.timerIds.begin(), dialog.timerIds.end(), id);
    };
    dialog.hide();
    QCOMPARE(RunningTimers(dialog), 1);
    dialog.timerIds.clear();
    QTRY_VERIFY(count(401) >= 3);
    QCOMPARE(count(kTimer), 0);

    dialog.show();
    QCOMPARE(RunningTimers(dialog), 2);
    QTRY_VERIFY(count(kTimer) >= 2);
}

void TestPlatform::commandsReachTheDialogFirstThenTheApplication() {
    ProbeDlg board(IDD_FIXTURE_WINDOW);
    board.handledCommand = ID_FIXTURE_PRIVATE;
    QVERIFY(board.SendCommand(ID_FIXTURE_PRIVATE));
    QCOMPARE(board.commands, std::vector<int>{ID_FIXTURE_PRIVATE});
    QVERIFY(m_app.commands.empty());

    QVERIFY(board.SendCommand(ID_FIXTURE_CONTENTS));
    QCOMPARE(m_app.commands, std::vector<int>{ID_FIXTURE_CONTENTS});
    QVERIFY(!board.SendCommand(9999));
}

void TestPlatform::menuCommandsTakeTheSameRoute() {
    ProbeDlg board(IDD_FIXTURE_WINDOW);
    QVERIFY(board.Create());
    QVERIFY(board.GetMenuBar() != nullptr);
    QAction* contents =
        ChildWithText<QAction>(board.GetMenuBar(), QStringLiteral("&Contents"), &QAction::text);
    QVERIFY(contents != nullptr);
    contents->trigger();
    QCOMPARE(board.commands, std::vector<int>{ID_FIXTURE_CONTENTS});
    QCOMPARE(m_app.commands, std::vector<int>{ID_FIXTURE_CONTENTS});
}

void TestPlatform::f1RaisesHelpAtTheMainWindowOnly_data() {
    QTest::addColumn<bool>("mainWindow");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("help");
    QTest::newRow("main window") << true << Qt::KeyboardModifiers() << true;
    QTest::newRow("with Shift") << true << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::newRow("with Ctrl") << true << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("another window") << false << Qt::KeyboardModifiers() << false;
}

void TestPlatform::f1RaisesHelpAtTheMainWindowOnly() {
    QFETCH(bool, mainWindow);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, help);
    ProbeDlg board(IDD_FIXTURE_WINDOW);
    QVERIFY(board.Create());
    if (mainWindow) {
        m_app.m_pMainWnd = &board;
    }
    QTest::keyClick(&board, Qt::Key_F1, modifiers);
    QCOMPARE(m_app.commands, help ? std::vector<int>{ID_HELP} : std::vector<int>{});
    QCOMPARE(board.commands, help ? std::vector<int>{ID_HELP} : std::vector<int>{});
}

void TestPlatform::menuOptionsAndChoicesKeepTheirChecksAndStillSendTheirCommands() {
    ProbeDlg board(IDD_FIXTURE_WINDOW);
    QVERIFY(board.Create());
    const auto item = [&board](const char* text) {
        return ChildWithText<QAction>(board.GetMenuBar(), QLatin1String(text), &QAction::text);
    };
    QVERIFY(item("&Wrap")->isCheckable() && item("&Small")->isCheckable());
    QVERIFY(!item("&Private")->isCheckable());
    QCOMPARE(item("&Wrap")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    QVERIFY(item("&Private")->shortcut().isEmpty());
    QVERIFY(!board.IsMenuItemChecked(ID_FIXTURE_OPTION));

    board.CheckMenuItem(ID_FIXTURE_SMALL, true);
    item("&Large")->trigger();
    QVERIFY(board.IsMenuItemChecked(ID_FIXTURE_LARGE));
    QVERIFY(!board.IsMenuItemChecked(ID_FIXTURE_SMALL));
    board.CheckMenuItem(ID_FIXTURE_SMALL, true);
    QVERIFY(!board.IsMenuItemChecked(ID_FIXTURE_LARGE));
    // The option stands apart from the choice next to it.
    board.CheckMenuItem(ID_FIXTURE_OPTION, true);
    QVERIFY(board.IsMenuItemChecked(ID_FIXTURE_OPTION) &&
            board.IsMenuItemChecked(ID_FIXTURE_SMALL));
    // A click on an option whose handler does nothing (a question declined) keeps its mark.
    item("&Wrap")->trigger();
    QVERIFY(board.IsMenuItemChecked(ID_FIXTURE_OPTION));
    QCOMPARE(board.commands, (std::vector<int>{ID_FIXTURE_LARGE, ID_FIXTURE_OPTION}));

    board.EnableMenuItem(ID_FIXTURE_OPTION, false);
    QVERIFY(!item("&Wrap")->isEnabled());
    board.CheckMenuItem(9999, true); // an id the menu lacks changes nothing
    QVERIFY(!board.IsMenuItemChecked(9999));
}

void TestPlatform::systemMenuOffersMinimizeCloseAndAppendedItems() {
    ProbeDlg board(IDD_FIXTURE_WINDOW);
    QVERIFY(board.Create());
    CMenu* menu = board.GetSystemMenu(false);
    QVERIFY(menu != nullptr);
    QVERIFY(menu->AppendMenu(CMenu::MF_SEPARATOR));
    QVERIFY(
        menu->AppendMenu(CMenu::MF_STRING, ID_FIXTURE_SYSMENU_ITEM, QStringLiteral("&About...")));
    const QList<QAction*> items = menu->GetQMenu()->actions();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[0]->text(), QStringLiteral("Minimize"));
    QCOMPARE(items[1]->text(), QStringLiteral("Close"));
    QVERIFY(items[2]->isSeparator());
    QCOMPARE(items[3]->text(), QStringLiteral("&About..."));
    QCOMPARE(board.GetSystemMenu(false), menu);

    items[3]->trigger();
    QCOMPARE(board.sysCommands, std::vector<unsigned>{ID_FIXTURE_SYSMENU_ITEM});
    QCOMPARE(board.closes, 0);
    items[1]->trigger();
    QCOMPARE(board.sysCommands, (std::vector<unsigned>{ID_FIXTURE_SYSMENU_ITEM, SC_CLOSE}));
    QCOMPARE(board.closes, 1);
    QCOMPARE(board.result(), IDCANCEL);
}

// The system menu heads the menu bar as the window's icon, so that the mouse, the menu keys and a
// screen reader reach it as every other menu, also where a window manager keeps Alt+Space.
void TestPlatform::systemMenuHeadsTheMenuBarForMouseKeysAndScreenReaders() {
    CDialog board(IDD_FIXTURE_WINDOW);
    QVERIFY(board.Create());
    board.SetIcon(IDI_FIXTURE_APP);
    board.show();
    QApplication::setActiveWindow(&board);
    QVERIFY(QTest::qWaitForWindowActive(&board));
    QMenuBar* bar = board.GetMenuBar();
    QMenu* menu = board.GetSystemMenu(false)->GetQMenu();
    QAction* entry = bar->actions().value(0);
    QCOMPARE(entry, menu->menuAction());
    QVERIFY(!entry->icon().isNull());
    QVERIFY(!board.windowIcon().availableSizes().isEmpty());
    const auto opens = [menu](const char* how, const std::function<void()>& open) {
        open();
        QTRY_VERIFY2(menu->isVisible(), how);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY2(!menu->isVisible(), how);
    };
    opens("click on the icon", [bar, entry] {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
    });
    opens("Alt+Space", [&board] { QTest::keyClick(&board, Qt::Key_Space, Qt::AltModifier); });
    opens("Alt+F, then Left", [&board, bar] {
        QTest::keyClick(&board, Qt::Key_F, Qt::AltModifier);
        QMenu* file = bar->actions().value(1)->menu();
        QTRY_VERIFY(file->isVisible());
        QTest::keyClick(file, Qt::Key_Left);
    });

    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(bar)->child(0);
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("System menu"));
    QCOMPARE(item->role(), QAccessible::MenuItem);
    QAccessibleInterface* items = item->child(0);
    QVERIFY(items != nullptr && items->childCount() == 2);
    QCOMPARE(items->child(1)->text(QAccessible::Name), QStringLiteral("Close"));
    const QString show = QAccessibleActionInterface::showMenuAction();
    QCOMPARE(item->actionInterface()->actionNames(), QStringList{show});
    opens("the screen reader's action", [item, show] { item->actionInterface()->doAction(show); });

    // Reverted, the default menu takes the same place.
    QCOMPARE(board.GetSystemMenu(true), nullptr);
    QCOMPARE(bar->actions().value(0), board.GetSystemMenu(false)->GetQMenu()->menuAction());
    QCOMPARE(bar->actions().size(), 3);

    CDialog prompt(IDD_FIXTURE_PROMPT);
    QVERIFY(prompt.Create());
    QCOMPARE(prompt.GetMenuBar(), nullptr);
}

// ---- Controls ----

void TestPlatform::iconControlReportsTheIconItShows() {
    CDialog board(IDD_FIXTURE_WINDOW);
    QVERIFY(board.Create());
    board.show();
    CStatic slot;
    QVERIFY(slot.Attach(board.GetDlgItem(IDC_FIXTURE_SLOT)));
    QCOMPARE(slot.GetIcon(), IDI_FIXTURE_EMPTY);
    QCOMPARE(slot.GetSafeHwnd()->accessibleName(), QStringLiteral("empty"));
    slot.SetIcon(IDI_FIXTURE_RED);
    QCOMPARE(slot.GetIcon(), IDI_FIXTURE_RED);
    QCOMPARE(slot.GetSafeHwnd()->accessibleName(),
             QString::fromUtf8(FindIconResource(IDI_FIXTURE_RED)->accessibleName));
    const QPixmap picture = static_cast<const QLabel*>(slot.GetSafeHwnd())->pixmap();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.devicePixelRatio(), slot.GetSafeHwnd()->devicePixelRatioF());
}

void TestPlatform::iconsRenderAtTheScreensPixelRatio() {
    const QPixmap sharp = IconPixmap(IDI_FIXTURE_RED, QSize(32, 32), 2.0);
    QCOMPARE(sharp.size(), QSize(64, 64));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(32, 32));
    const QPixmap face = BitmapPixmap("FACEU", 1.5);
    QCOMPARE(face.deviceIndependentSize().toSize(), QSize(43, 30));
    QCOMPARE(WindowIcon(IDI_FIXTURE_APP).availableSizes().size(), 6);
}

void TestPlatform::missingArtGivesAnEmptyPictureAndOneWarning() {
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no art for icon 9999"));
    QVERIFY(IconPixmap(9999, QSize(32, 32), 1.0).isNull());
    QTest::failOnWarning(QRegularExpression("no art for icon 9999"));
    QVERIFY(IconPixmap(9999, QSize(16, 16), 1.0).isNull());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no art for bitmap NOSUCHU"));
    QVERIFY(BitmapPixmap("NOSUCHU", 1.0).isNull());
}

namespace {

// The fixture's pictures, with a note of each drawing: which art at which size.
struct Drawing {
    QString file;
    QSize pixels;
};
std::vector<Drawing> g_drawings;

QImage RecordDrawing(const char* file, QSize pixels) {
    g_drawings.push_back({QString::fromLatin1(file), pixels});
    return FixtureResources()->drawArt(file, pixels);
}

std::vector<Drawing> DrawingsOf(const QString& file) {
    std::vector<Drawing> drawings;
    std::copy_if(g_drawings.cbegin(), g_drawings.cend(), std::back_inserter(drawings),
                 [&file](const Drawing& drawing) { return drawing.file == file; });
    return drawings;
}

// The fixture's icons under art no other test draws, so none of their pictures is made yet.
const IconResource* FreshIcon(int id) {
    static const std::array<IconResource, 2> icons{{
        {IDI_FIXTURE_EMPTY, "#010203", "empty"},
        {IDI_FIXTURE_RED, "#040506", "red"},
    }};
    for (const IconResource& icon : icons) {
        if (icon.id == id) {
            return &icon;
        }
    }
    return FixtureResources()->findIcon(id);
}

} // namespace

// Never at a size it is not shown at and never again: the window's icons are drawn once each,
// at the size and pixel ratio they show, while the window is made and shown.
void TestPlatform::aWindowDrawsEachPictureOfItsIconsOnce() {
    ResourceModule recording = *FixtureResources();
    recording.findIcon = FreshIcon;
    recording.drawArt = RecordDrawing;
    SetResourceModule(&recording);
    const auto restore = qScopeGuard([] { SetResourceModule(FixtureResources()); });
    CDialog window(IDD_FIXTURE_WINDOW);
    QVERIFY(window.Create());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const int id : {IDC_FIXTURE_SLOT, IDC_FIXTURE_FRAMED_FIRST}) {
        const auto* icon = static_cast<const QLabel*>(window.GetDlgItem(id));
        const QString file =
            QString::fromLatin1(FreshIcon(static_cast<const IconLabel*>(icon)->iconId())->file);
        const std::vector<Drawing> drawings = DrawingsOf(file);
        QCOMPARE(drawings.size(), 1u);
        QCOMPARE(drawings.front().pixels, icon->pixmap().size());
        const QRect area = icon->contentsRect();
        const int side = std::min(area.width(), area.height());
        QCOMPARE(icon->pixmap().deviceIndependentSize().toSize(), QSize(side, side));
    }
}

void TestPlatform::statusBarDocksAtTheBottomAndShowsItsText() {
    CDialog board(IDD_FIXTURE_WINDOW);
    QVERIFY(board.Create());
    CStatusBarCtrl status;
    QVERIFY(status.Create(&board, IDC_FIXTURE_STATUS));
    QVERIFY(status.SetText(QStringLiteral("Drag icons from the Color or Shape boxes.")));
    QCOMPARE(status.GetText(), QStringLiteral("Drag icons from the Color or Shape boxes."));
    QWidget* bar = board.GetDlgItem(IDC_FIXTURE_STATUS);
    QCOMPARE(bar, status.GetSafeHwnd());
    QCOMPARE(bar->accessibleName(), QStringLiteral("Status"));
    QCOMPARE(ControlId(status), IDC_FIXTURE_STATUS);
    QCOMPARE(bar->geometry().bottom(), board.GetClientArea()->height() - 1);
    QCOMPARE(bar->width(), board.GetClientArea()->width());

    QWidget window;
    window.resize(300, 200);
    window.show();
    CStatusBarCtrl docked;
    QVERIFY(docked.Create(&window, IDC_FIXTURE_STATUS));
    window.resize(420, 260);
    QCOMPARE(docked.GetSafeHwnd()->geometry().bottom(), 259);
    QCOMPARE(docked.GetSafeHwnd()->width(), 420);
}

namespace {

// What a fit must come to however it searches: the type stepped down half a point at a time
// from the dialog's until the text fits, but never below four points.
qreal SteppedDownSize(const QFont& full, const QString& text, int width) {
    QFont font = full;
    while (QFontMetrics(font).horizontalAdvance(text) > width && font.pointSizeF() - 0.5 >= 4.0) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    return font.pointSizeF();
}

class FontChanges : public QObject {
public:
    explicit FontChanges(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        count += event->type() == QEvent::FontChange ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// A text set before the bar is laid out has no width to fit yet; fitting it to the width a label
// has before that took the type down to its smallest, a font loaded for every step, only for the
// layout to fit it again.
void TestPlatform::statusBarFitsItsTextOnlyOnceItHasItsWidth() {
    CDialog board(IDD_FIXTURE_WINDOW);
    QVERIFY(board.Create());
    CStatusBarCtrl status;
    QVERIFY(status.Create(&board, IDC_FIXTURE_STATUS));
    auto* part = status.GetSafeHwnd()->findChild<QLabel*>();
    const FontChanges changes(part);
    const QString text = QStringLiteral("Well done: the colors are found. Now drag shapes from the "
                                        "Shapes box into the glowing row.");
    QVERIFY(status.SetText(text));
    QCOMPARE(changes.count, 0);
    QVERIFY(!part->testAttribute(Qt::WA_SetFont));

    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    const QFont full = status.GetSafeHwnd()->font();
    QVERIFY2(QFontMetrics(full).horizontalAdvance(text) > part->width(), "the text must need it");
    QCOMPARE(changes.count, 1);
    QCOMPARE(part->font().pointSizeF(), SteppedDownSize(full, text, part->width()));
    QVERIFY(part->fontMetrics().horizontalAdvance(text) <= part->width());
}

void TestPlatform::aShrinkingLabelTakesTheLargestSizeItsTextFits_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("a name") << "Player 1";
    QTest::newRow("wide letters") << "WWWWWWW";
    QTest::newRow("a sentence") << "Drag icons from the Color or Shape boxes into the glowing row.";
    QTest::newRow("accents")
        << "Ziehen Sie Symbole aus »Farben« oder »Formen« in die leuchtende Reihe.";
}

// At every width, from one that even the smallest type overflows to one the whole text fits.
void TestPlatform::aShrinkingLabelTakesTheLargestSizeItsTextFits() {
    QFETCH(QString, text);
    CDialog board(IDD_FIXTURE_WINDOW);
    QVERIFY(board.Create());
    auto* label = qobject_cast<QLabel*>(board.GetDlgItem(IDC_FIXTURE_LABEL));
    SetControlText(label, text);
    const QFont full = label->parentWidget()->font();
    const int fullWidth = QFontMetrics(full).horizontalAdvance(text);
    for (int width = 4; width <= fullWidth + 4; width += 3) {
        label->resize(width, label->height());
        SetShrinkToFit(label, true);
        const qreal expected = SteppedDownSize(full, text, width);
        QVERIFY2(label->font().pointSizeF() == expected,
                 qPrintable(QStringLiteral("%1 pt at %2 px, not %3 pt")
                                .arg(label->font().pointSizeF())
                                .arg(width)
                                .arg(expected)));
    }
}

// The status text keeps what it measured of each text, for its fit and for its bar's layout,
// which asks again whenever the text changes: the type and the answers for a text shown before,
// in type of another size too, are what they would be measured afresh.
void TestPlatform::statusTextAnswersItsLayoutAsALabelDoes() {
    CDialog board(IDD_FIXTURE_WINDOW);
    QVERIFY(board.Create());
    CStatusBarCtrl status;
    QVERIFY(status.Create(&board, IDC_FIXTURE_STATUS));
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    const auto* part = status.GetSafeHwnd()->findChild<QLabel*>();
    const QString brief = QStringLiteral("Drag icons from the Color or Shape boxes.");
    const QString whole = QStringList(8, brief).join(QLatin1Char(' ')); // shown in smaller type
    const int points = board.font().pointSize();
    for (int larger : {0, 4, 0}) {
        QFont font = board.font();
        font.setPointSize(points + larger);
        board.setFont(font);
        for (const QString& text : {brief, whole}) {
            QVERIFY(status.SetText(text));
            QLabel label;
            label.setTextFormat(Qt::PlainText);
            label.setFont(part->font());
            label.setContentsMargins(part->contentsMargins());
            label.setText(text);
            QCOMPARE(part->sizeHint(), label.sizeHint());
            QCOMPARE(part->minimumSizeHint(), label.minimumSizeHint());
            QCOMPARE(part->font().pointSizeF(),
                     SteppedDownSize(status.GetSafeHwnd()->font(), text, part->width()));
        }
    }
}

void TestPlatform::bitmapButtonShowsTheFaceOfItsState() {
    CDialog board(IDD_FIXTURE_WINDOW);
    QVERIFY(board.Create());
    CBitmapButton guess;
    QVERIFY(guess.AutoLoad(IDC_FIXTURE_FACES, &board));
    guess.SizeToContent();
    QCOMPARE(guess.GetSafeHwnd()->size(), QSize(43, 30));
    QCOMPARE(FaceShown(guess), QStringLiteral("FACEU"));
    static_cast<QAbstractButton*>(guess.GetSafeHwnd())->setDown(true);
    QCOMPARE(FaceShown(guess), QStringLiteral("FACED"));
    static_cast<QAbstractButton*>(guess.GetSafeHwnd())->setDown(false);
    guess.EnableWindow(false);
    QVERIFY(!IsEnabled(guess));
    QCOMPARE(FaceShown(guess), QStringLiteral("FACEX"));
}

void TestPlatform::listViewShowsColumnsRowsAndImages() {
    CDialog scores(IDD_FIXTURE_LISTS);
    QVERIFY(scores.Create());
    CImageList ratings;
    QVERIFY(ratings.Create(12, 12));
    QCOMPARE(ratings.Add("STRIP"), 0);
    QCOMPARE(ratings.GetImageCount(), 6);
    QCOMPARE(ratings.GetImage(5).deviceIndependentSize().toSize(), QSize(12, 12));
    QCOMPARE(ratings.Add("STRIP"), 6);
    QVERIFY(ratings.GetImage(12).isNull());

    CListCtrl list;
    QVERIFY(list.Attach(scores.GetDlgItem(IDC_FIXTURE_TABLE)));
    list.SetImageList(&ratings);
    QCOMPARE(list.InsertColumn(0, QStringLiteral("Score"), LVCFMT_RIGHT, 50), 0);
    QCOMPARE(list.InsertColumn(1, QStringLiteral("Name"), LVCFMT_CENTER, 120), 1);
    QCOMPARE(list.InsertColumn(2, QStringLiteral("Date"), LVCFMT_CENTER, 180), 2);
    const auto* view = static_cast<const QTreeWidget*>(list.GetSafeHwnd());
    QCOMPARE(view->columnCount(), 3);
    QCOMPARE(view->headerItem()->text(1), QStringLiteral("Name"));
    QCOMPARE(view->columnWidth(0), 50);

    QCOMPARE(list.InsertItem(0, QStringLiteral("12")), 0);
    QVERIFY(list.SetItem(0, 0, QStringLiteral("12"), 3));
    QVERIFY(list.SetItem(0, 1, QStringLiteral("Ann")));
    QCOMPARE(list.InsertItem(5, QStringLiteral("999")), 1);
    QVERIFY(!list.SetItem(7, 0, QStringLiteral("x")));
    QCOMPARE(list.GetItemCount(), 2);
    QCOMPARE(list.GetItemText(0, 1), QStringLiteral("Ann"));
    QCOMPARE(list.GetItemImage(0), 3);
    QCOMPARE(list.GetItemImage(1), -1);
    QCOMPARE(view->topLevelItem(0)->textAlignment(0) & Qt::AlignRight, Qt::AlignRight);
    QVERIFY(list.DeleteAllItems());
    QCOMPARE(list.GetItemCount(), 0);
}

// The board writes its score boxes by selecting all and replacing it, every turn of every game.
// An undo history that a read-only box can never use grew the heap by hundreds of bytes a write.
void TestPlatform::aReadOnlyBoxWrittenOverAndOverKeepsNoHistory() {
    QLineEdit widget(QStringLiteral("12345"));
    widget.setReadOnly(true);
    CEdit box;
    QVERIFY(box.Attach(&widget));
    box.SetSel(1, 3);
    box.ReplaceSel(QStringLiteral("x"));
    QCOMPARE(widget.text(), QStringLiteral("1x45"));
    QCOMPARE(widget.cursorPosition(), 2);

    const std::size_t before = Heap();
    for (int write = 1; write <= 20000; ++write) {
        box.SetSel(0, -1);
        box.ReplaceSel(QString::number(write % 97));
    }
    const std::size_t after = Heap();
    QCOMPARE(widget.text(), QString::number(20000 % 97));
    QVERIFY2(after < before + 256 * 1024,
             qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(after - before)));
    widget.setReadOnly(false);
    QVERIFY(!widget.isUndoAvailable());
    // A box the player types into keeps its undo.
    box.SetSel(0, -1);
    box.ReplaceSel(QStringLiteral("7"));
    QVERIFY(widget.isUndoAvailable());
}

void TestPlatform::listBoxAddsAndDeletesLines() {
    CDialog instructions(IDD_FIXTURE_LISTS);
    QVERIFY(instructions.Create());
    CListBox lines;
    QVERIFY(lines.Attach(instructions.GetDlgItem(IDC_FIXTURE_LINES)));
    QCOMPARE(lines.AddString(QStringLiteral("one")), 0);
    QCOMPARE(lines.AddString(QStringLiteral("two")), 1);
    QCOMPARE(lines.GetText(1), QStringLiteral("two"));
    QCOMPARE(lines.DeleteString(5), -1);
    QCOMPARE(lines.DeleteString(0), 1);
    QCOMPARE(lines.GetText(0), QStringLiteral("two"));
}

// ---- Drag and drop ----

void TestPlatform::dragPayloadIsTheTextUpToTheFirstZero() {
    COleDataSource source;
    source.CacheText(QByteArray("8") + QByteArray(24, '\0'));
    std::unique_ptr<QMimeData> data(source.CreateMimeData());
    QCOMPARE(data->data(QStringLiteral("text/plain")), QByteArray("8"));
    QCOMPARE(data->text(), QStringLiteral("8"));
    QCOMPARE(COleDataObject(data.get()).GetText(), std::optional<QByteArray>("8"));

    source.Empty();
    std::unique_ptr<QMimeData> empty(source.CreateMimeData());
    QVERIFY(!empty->hasText());
    QWidget tile;
    CStatic control;
    QVERIFY(control.Attach(&tile));
    QCOMPARE(source.DoDragDrop(control, DROPEFFECT_COPY | DROPEFFECT_MOVE, IDI_FIXTURE_APP),
             DROPEFFECT_NONE);
}

void TestPlatform::dragStartsOnlyOnceThePointerLeavesTheSource_data() {
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<bool>("starts");
    // What reaches the source itself: the release of the left button, not the presses,
    // releases and keys that cancel.
    QTest::addColumn<std::vector<QEvent::Type>>("delivered");
    const std::vector<QEvent::Type> none;
    const std::vector<QEvent::Type> leftUp{QEvent::MouseButtonRelease};
    QTest::newRow("press and release without moving")
        << Gesture{Release(Qt::LeftButton, Qt::NoButton)} << false << leftUp;
    QTest::newRow("moving inside the source")
        << Gesture{MoveTo(1, 1), MoveTo(19, 19), MoveTo(0, 19), Release(Qt::LeftButton, {})}
        << false << leftUp;
    QTest::newRow("leaving it to the right")
        << Gesture{MoveTo(10, 10), MoveTo(20, 10)} << true << none;
    QTest::newRow("leaving it upwards") << Gesture{MoveTo(10, -1)} << true << none;
    QTest::newRow("another button pressed")
        << Gesture{Press(Qt::RightButton), MoveTo(30, 10)} << false << none;
    QTest::newRow("middle button pressed")
        << Gesture{Press(Qt::MiddleButton), MoveTo(30, 10)} << false << none;
    QTest::newRow("another button released")
        << Gesture{Release(Qt::RightButton, Qt::LeftButton), MoveTo(30, 10)} << false << none;
    QTest::newRow("Escape") << Gesture{Key(Qt::Key_Escape), MoveTo(30, 10)} << false << none;
    QTest::newRow("another key") << Gesture{Key(Qt::Key_A), MoveTo(30, 10)} << true
                                 << std::vector<QEvent::Type>{QEvent::KeyPress};
    QTest::newRow("button let go where it was not seen")
        << Gesture{MoveTo(30, 10, Qt::NoButton)} << false << none;
}

void TestPlatform::dragStartsOnlyOnceThePointerLeavesTheSource() {
    QFETCH(Gesture, gesture);
    QFETCH(bool, starts);
    QFETCH(std::vector<QEvent::Type>, delivered);
    QWidget window;
    QWidget source(&window);
    source.setGeometry(40, 40, 20, 20);
    EventRecorder recorder;
    source.installEventFilter(&recorder);
    for (const GestureStep& step : gesture) {
        QCoreApplication::postEvent(&source, EventOf(step, source));
    }
    // Every row ends the wait by its own events; one that does not is a fault, not a hang.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { qFatal("the wait for a drag never ended"); });
    watchdog.start(10000);
    COleDataSource payload;
    payload.CacheText("3");
    CStatic control;
    QVERIFY(control.Attach(&source));
    payload.DoDragDrop(control, DROPEFFECT_COPY, IDI_FIXTURE_APP);
    // A drag is made a child of its source, as Qt asks: one is there once the drag has run.
    QCOMPARE(source.findChild<QDrag*>() != nullptr, starts);
    QCoreApplication::sendPostedEvents(); // what the wait left for later
    QCOMPARE(recorder.seen, delivered);
}

void TestPlatform::receivedTextEndsAtItsFirstZero_data() {
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("text");
    const QByteArray zero(1, '\0');
    QTest::newRow("a 25-byte block") << QByteArray("8") + QByteArray(24, '\0') << QByteArray("8");
    QTest::newRow("junk after the zero") << QByteArray("3") + zero + "12" << QByteArray("3");
    QTest::newRow("a zero first") << zero + "7" << QByteArray("");
}

void TestPlatform::receivedTextEndsAtItsFirstZero() {
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, text);
    QMimeData data;
    data.setData(QStringLiteral("text/plain"), sent);
    QCOMPARE(COleDataObject(&data).GetText(), std::optional<QByteArray>(text));
}

void TestPlatform::dataWithoutTextHasNoPayload() {
    QMimeData image;
    image.setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    QCOMPARE(COleDataObject(&image).GetText(), std::nullopt);
    QCOMPARE(COleDataObject(nullptr).GetText(), std::nullopt);
}

void TestPlatform::dropTargetAnswersEnterOverDropAndLeave_data() {
    QTest::addColumn<DROPEFFECT>("answer");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("accepting target")
        << DROPEFFECT_COPY << QStringList{"enter 3", "over 3", "drop 3", "enter 3", "leave"};
    QTest::newRow("refusing target")
        << DROPEFFECT_NONE << QStringList{"enter 3", "over 3", "leave", "enter 3", "leave"};
}

void TestPlatform::dropTargetAnswersEnterOverDropAndLeave() {
    QFETCH(DROPEFFECT, answer);
    QFETCH(QStringList, calls);
    QLabel tile;
    CStatic window;
    QVERIFY(window.Attach(&tile));
    RecordingDropTarget target(answer);
    QVERIFY(target.Register(&window));
    QVERIFY(tile.acceptDrops());

    QMimeData payload;
    payload.setData(QStringLiteral("text/plain"), QByteArray("3"));
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    const QPoint point(4, 4);
    QDragEnterEvent enter(point, offered, &payload, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&tile, &enter);
    QVERIFY(enter.isAccepted()); // or the leave that sets the status text never comes
    QDragMoveEvent move(point, offered, &payload, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&tile, &move);
    QCOMPARE(move.isAccepted(), answer != DROPEFFECT_NONE);
    if (move.isAccepted()) {
        QCOMPARE(move.dropAction(), Qt::CopyAction);
    }
    QDropEvent drop(QPointF(point), offered, &payload, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&tile, &drop);
    QCOMPARE(drop.isAccepted(), answer != DROPEFFECT_NONE);

    QDragEnterEvent again(point, offered, &payload, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&tile, &again);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&tile, &leave);
    QCOMPARE(target.calls, calls);
}

// ---- Message boxes ----

void TestPlatform::messageBoxReturnsOkOnlyForOk_data() {
    QTest::addColumn<ModalAnswer>("answer");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << ModalAnswer{.button = IDOK} << IDOK;
    QTest::newRow("Cancel") << ModalAnswer{.button = IDCANCEL} << IDCANCEL;
    QTest::newRow("Escape") << ModalAnswer{.key = Qt::Key_Escape} << IDCANCEL;
    QTest::newRow("close box") << ModalAnswer{.button = kCloseBox} << IDCANCEL;
}

void TestPlatform::messageBoxReturnsOkOnlyForOk() {
    QFETCH(ModalAnswer, answer);
    QFETCH(int, result);
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool onTop = false;
    answer.inspect = [&](QWidget* w) {
        auto* box = static_cast<QMessageBox*>(w);
        caption = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    };
    AnswerNextModal(answer);
    QCOMPARE(MessageBox(nullptr, QStringLiteral("Would you like to start over?"),
                        QStringLiteral("Quillion"), MB_SYSTEMMODAL | MB_ICONWARNING | MB_OKCANCEL),
             result);
    QCOMPARE(TakeAnsweredModalTexts(), QStringList{"Would you like to start over?"});
    QCOMPARE(caption, QStringLiteral("Quillion"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY(onTop);
}

void TestPlatform::messageBoxWithoutOwnerBelongsToTheMainWindow() {
    CDialog board(IDD_FIXTURE_WINDOW);
    QVERIFY(board.Create());
    m_app.m_pMainWnd = &board;
    QWidget* owner = nullptr;
    QMessageBox::StandardButtons buttons;
    AnswerNextModal({.button = IDOK, .inspect = [&](QWidget* w) {
                         owner = w->parentWidget();
                         buttons = static_cast<QMessageBox*>(w)->standardButtons();
                     }});
    QCOMPARE(AfxMessageBox(QStringLiteral("Ole Initialization Failed"), MB_ICONWARNING), IDOK);
    QCOMPARE(owner, &board);
    QCOMPARE(buttons, QMessageBox::Ok);
}

QUILLION_TEST_MAIN(TestPlatform)
#include "test_platform.moc"
