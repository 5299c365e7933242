// End to end with a real X server and a real mouse: the game and a second program, driven by
// xdotool. Runs under xvfb-run (see CMakeLists.txt).
#include "platform/Dialog.h"
#include "platform/IconPixmaps.h"
#include "resources/ResourceIds.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>

namespace {

constexpr int kRedPalette = 1132;
constexpr int kSpadePalette = 1157;
constexpr int kColorRow1Left = 1022;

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

QColor MeanColour(const QImage& image) {
    qint64 r = 0, g = 0, b = 0;
    const qint64 n = qint64(image.width()) * image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
        }
    }
    return n == 0 ? QColor() : QColor(int(r / n), int(g / n), int(b / n));
}

int Distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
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

private:
    QPoint ControlCentre(int id) const { return m_gameOrigin + m_centres.value(id); }
    QImage GrabControl(int id) const;
    QString NextDrop(int timeoutMs = 5000);

    QTemporaryDir m_data;
    QProcess m_game;
    QProcess m_receiver;
    QHash<int, QPoint> m_centres; // relative to the board window
    QHash<int, QSize> m_sizes;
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
    const QColor before = MeanColour(GrabControl(kColorRow1Left));
    DragWithMouse(ControlCentre(kRedPalette), ControlCentre(kColorRow1Left));
    const QColor after = MeanColour(GrabControl(kColorRow1Left));
    // The slot now shows the red disc: it turned from the dark emblem to a clearly red picture.
    QVERIFY2(after.red() > after.green() + 60 && after.red() > after.blue() + 60,
             qPrintable(after.name()));
    QVERIFY2(Distance(before, after) > 60, qPrintable(before.name() + " -> " + after.name()));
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

QTEST_MAIN(E2eMouseTest)
#include "test_e2e_mouse.moc"
