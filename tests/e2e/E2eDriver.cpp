// xdotool and program helpers for the end-to-end tests; see E2eDriver.h.
#include "tests/e2e/E2eDriver.h"

#include <QCursor>
#include <QFileInfo>

namespace e2e {

namespace {

QByteArray& FailureText() {
    static QByteArray text;
    return text;
}

QString Quoted(const QStringList& arguments) {
    return QStringLiteral("xdotool ") + arguments.join(QLatin1Char(' '));
}

// Runs xdotool; `nothingFound` allows the exit status 1 with no output, which is how
// xdotool search says that it found no window.
[[nodiscard]] bool Run(const QStringList& arguments, QString* output, int timeoutMs,
                       bool nothingFound) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForStarted(timeoutMs)) {
        return Fail(Quoted(arguments) + QStringLiteral(": did not start: ") +
                    xdotool.errorString());
    }
    if (!xdotool.waitForFinished(timeoutMs)) {
        xdotool.kill();
        xdotool.waitForFinished();
        return Fail(Quoted(arguments) + QStringLiteral(": no answer within %1 ms").arg(timeoutMs));
    }
    const QString text = QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
    const bool found =
        xdotool.exitCode() == 0 || (nothingFound && xdotool.exitCode() == 1 && text.isEmpty());
    if (xdotool.exitStatus() != QProcess::NormalExit || !found) {
        return Fail(Quoted(arguments) +
                    QStringLiteral(": exit %1: %2")
                        .arg(xdotool.exitCode())
                        .arg(QString::fromUtf8(xdotool.readAllStandardError()).trimmed()));
    }
    if (output != nullptr) {
        *output = text;
    }
    return true;
}

// Lets go of the button after a drag failed, keeping the reason for the failure.
bool ReleaseAfterFailure() {
    const QByteArray why = FailureText();
    if (!ReleaseButton()) {
        qWarning("%s", LastFailure());
    }
    FailureText() = why;
    return false;
}

QString Number(int value) {
    return QString::number(value);
}

} // namespace

const char* LastFailure() {
    return FailureText().constData();
}

bool Fail(const QString& why) {
    FailureText() = why.toUtf8();
    return false;
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    return QTest::qWaitFor(condition, timeoutMs);
}

bool Xdotool(const QStringList& arguments, QString* output, int timeoutMs) {
    return Run(arguments, output, timeoutMs, false);
}

bool VisibleWindows(qint64 pid, const QString& pattern, QStringList* windows) {
    QStringList arguments{QStringLiteral("search"), QStringLiteral("--all"),
                          QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                          QString::number(pid)};
    if (!pattern.isEmpty()) {
        arguments << QStringLiteral("--name") << pattern;
    }
    QString output;
    if (!Run(arguments, &output, kStepTimeoutMs, true)) {
        return false;
    }
    *windows = output.isEmpty() ? QStringList() : output.split(QLatin1Char('\n'));
    return true;
}

bool AwaitWindows(qint64 pid, const QString& pattern, int count, QStringList* windows) {
    bool ok = true;
    const bool found = WaitUntil([&] {
        ok = VisibleWindows(pid, pattern, windows);
        return !ok || windows->size() == count;
    });
    if (!ok) {
        return false;
    }
    if (!found) {
        return Fail(QStringLiteral("%1 visible windows named like \"%2\" instead of %3")
                        .arg(windows->size())
                        .arg(pattern)
                        .arg(count));
    }
    return true;
}

bool AwaitWindow(qint64 pid, const QString& pattern, QString* window) {
    QStringList windows;
    if (!AwaitWindows(pid, pattern, 1, &windows)) {
        return false;
    }
    *window = windows.first();
    return true;
}

bool WindowGeometry(const QString& window, QRect* geometry) {
    QString output;
    if (!Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window},
                 &output)) {
        return false;
    }
    QHash<QString, int> values;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        values.insert(line.section(QLatin1Char('='), 0, 0),
                      line.section(QLatin1Char('='), 1).toInt());
    }
    *geometry =
        QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
              values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
    if (geometry->isEmpty()) {
        return Fail(QStringLiteral("window %1 has no size: %2").arg(window, output));
    }
    return true;
}

bool WindowName(const QString& window, QString* name) {
    return Xdotool({QStringLiteral("getwindowname"), window}, name);
}

bool MovePointer(QPoint to) {
    if (!Xdotool({QStringLiteral("mousemove"), Number(to.x()), Number(to.y())})) {
        return false;
    }
    if (!WaitUntil([&] { return QCursor::pos() == to; })) {
        return Fail(QStringLiteral("the pointer stayed at (%1, %2) instead of (%3, %4)")
                        .arg(QCursor::pos().x())
                        .arg(QCursor::pos().y())
                        .arg(to.x())
                        .arg(to.y()));
    }
    return true;
}

bool PressButton() {
    return Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
}

bool ReleaseButton() {
    return Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

bool Click(QPoint at) {
    return MovePointer(at) && Xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

bool PressKey(const QString& key) {
    return Xdotool({QStringLiteral("key"), key});
}

bool DragAndHold(QPoint from, QPoint to, const std::function<bool()>& answered) {
    if (!MovePointer(from) || !PressButton()) {
        return false;
    }
    constexpr int kSteps = 20;
    QStringList moves;
    for (int step = 1; step < kSteps; ++step) {
        const QPoint at = from + (to - from) * step / kSteps;
        moves << QStringLiteral("mousemove") << Number(at.x()) << Number(at.y());
    }
    // One xdotool for all the steps keeps them in order on one connection.
    if (!Xdotool(moves) || !MovePointer(to)) {
        return ReleaseAfterFailure();
    }
    if (answered) {
        constexpr int kNudges = 100;
        bool done = false;
        for (int nudge = 0; nudge < kNudges && !done; ++nudge) {
            done = WaitUntil(answered, 100);
            if (!done && !MovePointer(to + QPoint(1 - nudge % 2, 0))) {
                return ReleaseAfterFailure();
            }
        }
        if (!done) {
            Fail(QStringLiteral("the drop target at (%1, %2) never answered the drag")
                     .arg(to.x())
                     .arg(to.y()));
            return ReleaseAfterFailure();
        }
    }
    return true;
}

bool DragWithMouse(qint64 source, QPoint from, QPoint to, const std::function<bool()>& answered) {
    QStringList windows;
    return DragAndHold(from, to, answered) && ReleaseButton() &&
           AwaitWindows(source, QString(), 1, &windows);
}

// ---- Program ----

Program::~Program() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool Program::Start(const QString& executable, const QStringList& arguments,
                    const QProcessEnvironment& environment) {
    m_name = QFileInfo(executable).fileName();
    m_process.setProcessEnvironment(environment);
    // What the program says on stderr stands in the test's output, next to a failure.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setReadChannel(QProcess::StandardOutput);
    m_process.start(executable, arguments);
    if (!m_process.waitForStarted(kStepTimeoutMs)) {
        return Fail(m_name + QStringLiteral(" did not start: ") + m_process.errorString());
    }
    return true;
}

bool Program::Write(const QByteArray& line) {
    if (m_process.write(line + '\n') < 0 || !m_process.waitForBytesWritten(kStepTimeoutMs)) {
        return Fail(m_name + QStringLiteral(" did not take the line \"%1\": %2")
                                 .arg(QString::fromUtf8(line), m_process.errorString()));
    }
    return true;
}

void Program::ReadAvailable() {
    while (m_process.waitForReadyRead(0)) {
    }
    while (m_process.canReadLine()) {
        m_lines << QString::fromUtf8(m_process.readLine()).trimmed();
    }
}

bool Program::AwaitLine(const QString& prefix, QString* rest, int timeoutMs) {
    QString found;
    bool seen = false;
    const bool arrived = WaitUntil(
        [&] {
            ReadAvailable();
            while (!m_lines.isEmpty() && !seen) {
                const QString line = m_lines.takeFirst();
                if (line.startsWith(prefix)) {
                    found = line.mid(prefix.size());
                    seen = true;
                }
            }
            return seen || m_process.state() == QProcess::NotRunning;
        },
        timeoutMs);
    if (!seen) {
        return Fail(m_name + (arrived ? QStringLiteral(" ended before it printed \"%1\"")
                                      : QStringLiteral(" did not print \"%1\" within the time"))
                                 .arg(prefix));
    }
    if (rest != nullptr) {
        *rest = found;
    }
    return true;
}

int Program::CountNewLines(const QString& prefix) {
    ReadAvailable();
    int count = 0;
    for (auto line = m_lines.begin(); line != m_lines.end();) {
        if (line->startsWith(prefix)) {
            ++count;
            line = m_lines.erase(line);
        } else {
            ++line;
        }
    }
    return count;
}

void Program::DiscardOutput() {
    ReadAvailable();
    m_lines.clear();
}

// ---- Game ----

QString GameExecutable() {
    return QStringLiteral(QUILLION_EXE);
}

QProcessEnvironment DisplayEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

QProcessEnvironment GameEnvironment(const QString& dataHome) {
    QProcessEnvironment environment = DisplayEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    // The player's options lie apart too: a test plays the game as the design has it.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dataHome + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), dataHome + QStringLiteral("/cache"));
    return environment;
}

bool Game::Start(const QStringList& arguments) {
    if (!m_data.isValid()) {
        return Fail(QStringLiteral("no temporary folder for the game's store"));
    }
    return m_program.Start(GameExecutable(), arguments, GameEnvironment(m_data.path())) &&
           AwaitWindow(m_program.Pid(), QStringLiteral("^Quillion$"), &m_window) &&
           WindowGeometry(m_window, &m_geometry);
}

// ---- Compositor ----

namespace {
const QString kWaylandSocket = QStringLiteral("quillion-e2e");
}

bool Compositor::Start(QSize output) {
    if (!m_runtime.isValid()) {
        return Fail(QStringLiteral("no temporary folder for the Wayland socket"));
    }
    QProcessEnvironment environment = DisplayEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    const QStringList arguments{QStringLiteral("--backend=x11-backend.so"),
                                QStringLiteral("--use-pixman"),
                                QStringLiteral("--shell=kiosk-shell.so"),
                                QStringLiteral("--socket=") + kWaylandSocket,
                                QStringLiteral("--idle-time=0"),
                                QStringLiteral("--width=%1").arg(output.width()),
                                QStringLiteral("--height=%1").arg(output.height())};
    if (!m_program.Start(QStringLiteral("weston"), arguments, environment)) {
        return false;
    }
    const QString socket = m_runtime.filePath(kWaylandSocket);
    // Its window has a class, not a name.
    const QStringList search{QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--class"), QStringLiteral("^Weston Compositor$")};
    QString window;
    bool ok = true;
    const bool up = WaitUntil([&] {
        ok = Run(search, &window, kStepTimeoutMs, true);
        return !ok || !Running() || (QFileInfo::exists(socket) && !window.isEmpty());
    });
    if (!ok) {
        return false;
    }
    if (!Running()) {
        return Fail(QStringLiteral("weston ended as it started"));
    }
    if (!up) {
        return Fail(QStringLiteral("weston showed no socket and no output window in time"));
    }
    QRect geometry;
    if (!WindowGeometry(window, &geometry)) {
        return false;
    }
    if (geometry != QRect(QPoint(0, 0), output)) {
        return Fail(QStringLiteral("weston's output stands at (%1, %2) %3 x %4, not on the screen")
                        .arg(geometry.x())
                        .arg(geometry.y())
                        .arg(geometry.width())
                        .arg(geometry.height()));
    }
    return true;
}

QProcessEnvironment Compositor::ClientEnvironment(const QProcessEnvironment& base) const {
    QProcessEnvironment environment = base;
    environment.remove(QStringLiteral("DISPLAY")); // no way back to the X server
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), kWaylandSocket);
    return environment;
}

// ---- TextReceiver ----

bool TextReceiver::Start(QPoint at) {
    QString window;
    return m_program.Start(QStringLiteral(RECEIVER_EXE), {Number(at.x()), Number(at.y())},
                           DisplayEnvironment()) &&
           AwaitWindow(m_program.Pid(), QStringLiteral("^Text receiver$"), &window) &&
           WindowGeometry(window, &m_geometry);
}

bool TextReceiver::Offer(const QString& text) {
    return m_program.Write("OFFER " + text.toUtf8()) &&
           m_program.AwaitLine(QStringLiteral("OFFERED"));
}

bool TextReceiver::AwaitDrop(QString* text) {
    return m_program.AwaitLine(QStringLiteral("DROP:"), text);
}

bool TextReceiver::AwaitDragEnd() {
    return m_program.AwaitLine(QStringLiteral("DRAGGED:"));
}

std::function<bool()> TextReceiver::Answers(const QString& prefix) {
    auto seen = std::make_shared<int>(-1);
    return [this, prefix, seen] {
        if (*seen < 0) {
            m_program.DiscardOutput();
            *seen = 0;
            return false;
        }
        *seen += m_program.CountNewLines(prefix);
        return *seen >= 2;
    };
}

std::function<bool()> TextReceiver::AnsweredAsTarget() {
    return Answers(QStringLiteral("OVER"));
}

std::function<bool()> TextReceiver::HeardAnswerAsSource() {
    return Answers(QStringLiteral("STATUS:"));
}

} // namespace e2e
