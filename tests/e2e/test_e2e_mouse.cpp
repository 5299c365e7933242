// End to end with a real X server and a real mouse: the game and a second program, driven by
// xdotool. Runs under xvfb-run (see CMakeLists.txt).
#include "platform/Dialog.h"
#include "platform/IconPixmaps.h"
#include "resources/ResourceIds.h"

#include <QGuiApplication>
#include <QImage>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>

namespace {

constexpr int kRedPalette = IDC_PALETTE_RED;
constexpr int kSpadePalette = IDC_PALETTE_SPADE;
constexpr int kColorRow1Left = ColorSlotId(1, 0);

QString Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    xdotool.waitForFinished(15000);
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

// A press, a movement in small steps (the drag loop wants real motion) and a release.
void DragWithMouse(QPoint from, QPoint to) {
    Xdotool({"mousemove", "--sync", QString::number(from.x()), QString::number(from.y())});
    QTest::qWait(150);
    Xdotool({"mousedown", "1"});
    constexpr int kSteps = 20;
    for (int step = 1; step <= kSteps; ++step) {
        const QPoint at = from + (to - from) * step / kSteps;
        Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(30);
    }
    QTest::qWait(200);
    Xdotool({"mouseup", "1"});
    QTest::qWait(400);
}

QPoint WindowOrigin(const QString& windowId) {
    const QStringList lines =
        Xdotool({"getwindowgeometry", "--shell", windowId}).split(QLatin1Char('\n'));
    QPoint origin;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("X="))) {
            origin.setX(line.mid(2).toInt());
        } else if (line.startsWith(QLatin1String("Y="))) {
            origin.setY(line.mid(2).toInt());
        }
    }
    return origin;
}

// Share of the picture's pixels that are near black, and that are a strong red.
struct ColourShares {
    double dark = 0;
    double red = 0;
};

ColourShares Shares(const QImage& image) {
    int dark = 0, red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y).toHsv();
            dark += c.value() < 60;
            red += c.value() > 110 && c.saturation() > 120 && (c.hue() < 15 || c.hue() > 340);
        }
    }
    const double n = std::max(1, image.width() * image.height());
    return {dark / n, red / n};
}

} // namespace

class E2eMouseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void draggingFromThePaletteIntoTheActiveRowShowsTheIcon();
    void draggingATileIntoAnotherProgramDeliversTheDigits();
    void junkTextFromAnotherProgramChangesNothing();
    void aWindowsTitleBarReadsItsCaptionAlone();

private:
    QPoint ControlCentre(int id) const { return m_gameOrigin + m_centres.value(id); }
    QImage GrabControl(int id) const;
    QString NextDrop(int timeoutMs = 5000);

    QTemporaryDir m_data;
    QProcess m_game;
    QProcess m_receiver;
    QHash<int, QPoint> m_centres; // relative to the board window
    QHash<int, QSize> m_sizes;
    QPoint m_informationMenu; // relative to the board window
    QPoint m_gameOrigin;
    QPoint m_receiverCentre;
};

void E2eMouseTest::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs a real X server (run under xvfb-run)");
    }
    // Where the controls stand inside the board, from the same template code the game uses.
    {
        CDialog probe(IDD_BOARD);
        QVERIFY(probe.Create());
        probe.setWindowTitle(QStringLiteral("probe"));
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        for (int id : {kRedPalette, kSpadePalette, kColorRow1Left}) {
            QWidget* control = probe.GetDlgItem(id);
            QVERIFY(control != nullptr);
            m_centres[id] = control->mapTo(&probe, control->rect().center());
            m_sizes[id] = control->size();
        }
        QMenuBar* menuBar = probe.GetMenuBar();
        QVERIFY(menuBar != nullptr && menuBar->actions().size() > 1);
        m_informationMenu =
            menuBar->mapTo(&probe, menuBar->actionGeometry(menuBar->actions().at(1)).center());
        probe.DestroyWindow();
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_data.path());
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    m_game.setProcessEnvironment(environment);
    m_receiver.setProcessEnvironment(environment);
    m_game.start(QStringLiteral(QUILLION_EXE), {});
    QVERIFY(m_game.waitForStarted());
    m_receiver.start(QStringLiteral(RECEIVER_EXE), {QStringLiteral(" 42 ")});
    QVERIFY(m_receiver.waitForStarted());

    const QString game = Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Quillion$"});
    const QString receiver =
        Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Text receiver$"});
    QVERIFY2(!game.isEmpty() && !receiver.isEmpty(), "windows did not appear");
    Xdotool({"windowmove", "--sync", game.section('\n', 0, 0), "20", "20"});
    QTest::qWait(500);
    m_gameOrigin = WindowOrigin(game.section('\n', 0, 0));
    m_receiverCentre = WindowOrigin(receiver.section('\n', 0, 0)) + QPoint(120, 80);
}

void E2eMouseTest::cleanupTestCase() {
    for (QProcess* process : {&m_game, &m_receiver}) {
        process->kill();
        process->waitForFinished();
    }
}

QImage E2eMouseTest::GrabControl(int id) const {
    const QPoint topLeft =
        ControlCentre(id) - QPoint(m_sizes[id].width(), m_sizes[id].height()) / 2;
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, topLeft.x(), topLeft.y(), m_sizes[id].width(), m_sizes[id].height())
        .toImage();
}

QString E2eMouseTest::NextDrop(int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        m_receiver.waitForReadyRead(100);
        const QString line = QString::fromUtf8(m_receiver.readLine()).trimmed();
        if (line.startsWith(QLatin1String("DROP:"))) {
            return line.mid(5);
        }
        QCoreApplication::processEvents();
    }
    return {};
}

void E2eMouseTest::draggingFromThePaletteIntoTheActiveRowShowsTheIcon() {
    const ColourShares before = Shares(GrabControl(kColorRow1Left));
    DragWithMouse(ControlCentre(kRedPalette), ControlCentre(kColorRow1Left));
    const ColourShares after = Shares(GrabControl(kColorRow1Left));
    // The empty slot of the current row is the emblem on its black disc; the dropped red disc
    // has no black in it and much more red.
    QVERIFY2(before.dark > 0.15, qPrintable(QString::number(before.dark)));
    QVERIFY2(after.dark < 0.05, qPrintable(QString::number(after.dark)));
    QVERIFY2(after.red > before.red + 0.15,
             qPrintable(QStringLiteral("%1 -> %2").arg(before.red).arg(after.red)));
}

void E2eMouseTest::draggingATileIntoAnotherProgramDeliversTheDigits() {
    DragWithMouse(ControlCentre(kSpadePalette), m_receiverCentre);
    QCOMPARE(NextDrop(), QStringLiteral("8"));
    // The slot filled by the previous test travels as its item number.
    DragWithMouse(ControlCentre(kColorRow1Left), m_receiverCentre);
    QCOMPARE(NextDrop(), QStringLiteral("0"));
}

void E2eMouseTest::junkTextFromAnotherProgramChangesNothing() {
    const QImage before = GrabControl(kColorRow1Left);
    DragWithMouse(m_receiverCentre, ControlCentre(kColorRow1Left));
    QCOMPARE(GrabControl(kColorRow1Left), before);
    // Still the red of the earlier drop: dragging it out still delivers 0.
    DragWithMouse(ControlCentre(kColorRow1Left), m_receiverCentre);
    QCOMPARE(NextDrop(), QStringLiteral("0"));
}

// Qt adds an application display name to every title on X11; the game's captions stand alone.
void E2eMouseTest::aWindowsTitleBarReadsItsCaptionAlone() {
    const QPoint menu = m_gameOrigin + m_informationMenu;
    Xdotool({"mousemove", "--sync", QString::number(menu.x()), QString::number(menu.y())});
    Xdotool({"click", "1"});
    QTest::qWait(300);
    Xdotool({"key", "i"}); // &Instructions
    QString window;
    for (int attempt = 0; attempt < 50 && window.isEmpty(); ++attempt) {
        QTest::qWait(100);
        window = Xdotool({"search", "--onlyvisible", "--name", "Instructions"});
    }
    QVERIFY2(!window.isEmpty(), "the Instructions window did not open");
    const QString title = Xdotool({"getwindowname", window.section('\n', 0, 0)});
    Xdotool({"key", "Escape"});
    QCOMPARE(title, QStringLiteral("Instructions"));
}

QTEST_MAIN(E2eMouseTest)
#include "test_e2e_mouse.moc"
