// What end-to-end tests drive real programs with on a real X server: xdotool, whose every
// failure or time-out fails the test and names the command; programs that live exactly as long
// as the test function that starts them; a pointer that is moved and then seen to be there.
#pragma once

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace e2e {

// No single step may take longer than this; a step that does is a failure, never a hang.
inline constexpr int kStepTimeoutMs = 10000;

// Why the last step that failed did so, for QVERIFY2. Every helper below that answers false
// has set it.
const char* LastFailure();
bool Fail(const QString& why);

// Waits (processing events) until `condition` holds; false when the time runs out.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             int timeoutMs = kStepTimeoutMs);

// Runs one xdotool command and puts its standard output in `output`. A non-zero exit, a crash
// or a time-out is a failure that names the command and what xdotool said.
[[nodiscard]] bool Xdotool(const QStringList& arguments, QString* output = nullptr,
                           int timeoutMs = kStepTimeoutMs);

// The visible windows of process `pid` whose name matches `pattern` (an empty pattern matches
// any), as xdotool sees them now; none found is an empty list, not a failure.
[[nodiscard]] bool VisibleWindows(qint64 pid, const QString& pattern, QStringList* windows);
// Waits until process `pid` shows exactly `count` windows whose names match `pattern`.
[[nodiscard]] bool AwaitWindows(qint64 pid, const QString& pattern, int count,
                                QStringList* windows);
[[nodiscard]] bool AwaitWindow(qint64 pid, const QString& pattern, QString* window);
[[nodiscard]] bool WindowGeometry(const QString& window, QRect* geometry);
[[nodiscard]] bool WindowName(const QString& window, QString* name);

// The pointer and the first button. MovePointer waits until the server reports the pointer at
// `to` (xdotool's own --sync waits for a motion, and so forever when the pointer is there).
[[nodiscard]] bool MovePointer(QPoint to);
[[nodiscard]] bool PressButton();
[[nodiscard]] bool ReleaseButton();
[[nodiscard]] bool Click(QPoint at);
[[nodiscard]] bool PressKey(const QString& key);

// A drag with the real mouse, from a window of process `source`: press at `from`, move to `to`
// in steps (the drag loop wants real motion), then, before the release, hold still over `to`
// until `answered` says the drop target has had its say. Across programs the target answers
// each position by message, and a release before the answer arrives cancels the drop. The
// pointer is nudged by a pixel while waiting, because a drag source sends no new position
// until the pointer moves. The drag is over when the source shows its one window again: the
// picture that follows the pointer would otherwise still stand over the target.
[[nodiscard]] bool DragWithMouse(qint64 source, QPoint from, QPoint to,
                                 const std::function<bool()>& answered = {});
// The same drag up to the release: the button is left down over `to` once `answered` holds
// (the caller lets go), and let go on any failure.
[[nodiscard]] bool DragAndHold(QPoint from, QPoint to, const std::function<bool()>& answered);

// A program started for one test function; it is killed and reaped when this object goes, so
// no test leaves a process behind. Its standard output is read by lines.
class Program {
public:
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    [[nodiscard]] bool Start(const QString& executable, const QStringList& arguments,
                             const QProcessEnvironment& environment);
    qint64 Pid() const { return m_process.processId(); }
    bool Running() const { return m_process.state() == QProcess::Running; }
    [[nodiscard]] bool Write(const QByteArray& line); // a line to its standard input
    // The next line of output that starts with `prefix`, without the prefix; lines before it
    // are passed over.
    [[nodiscard]] bool AwaitLine(const QString& prefix, QString* rest = nullptr,
                                 int timeoutMs = kStepTimeoutMs);
    // How many lines starting with `prefix` arrived since the last call with that prefix,
    // reading what has arrived so far without waiting.
    int CountNewLines(const QString& prefix);
    // Passes over everything printed up to now.
    void DiscardOutput();

private:
    void ReadAvailable();
    QString m_name;
    QProcess m_process;
    QStringList m_lines;
};

// The game, started with a store of its own, and where its board window is.
class Game {
public:
    [[nodiscard]] bool Start(const QStringList& arguments = {});
    qint64 Pid() const { return m_program.Pid(); }
    const QString& Window() const { return m_window; }
    // Screen coordinates of a point given relative to the board window.
    QPoint OnScreen(QPoint inWindow) const { return m_geometry.topLeft() + inWindow; }
    const QRect& Geometry() const { return m_geometry; }

private:
    QTemporaryDir m_data;
    Program m_program;
    QString m_window;
    QRect m_geometry;
};

// A Wayland compositor, weston, whose output is a window filling the X server's screen: it takes
// the X server's pointer and keys as its own input, so xdotool drives its clients and screen
// coordinates are the compositor's. Its kiosk shell shows one window at a time, centred, with no
// frame; it ends with this object.
class Compositor {
public:
    [[nodiscard]] bool Start(QSize output);
    // What a program runs with to be the compositor's client, and not the X server's.
    QProcessEnvironment ClientEnvironment(const QProcessEnvironment& base) const;
    bool Running() const { return m_program.Running(); }

private:
    QTemporaryDir m_runtime; // the Wayland socket's folder
    Program m_program;
};

// The other program of a drag: tests/e2e/text_drop_receiver, which takes dropped text and
// offers text of its own.
class TextReceiver {
public:
    [[nodiscard]] bool Start(QPoint at);
    qint64 Pid() const { return m_program.Pid(); }
    QPoint Centre() const { return m_geometry.center(); }
    const QRect& Geometry() const { return m_geometry; }
    // The text the receiver gives when dragged from.
    [[nodiscard]] bool Offer(const QString& text);
    // The text of the next drop on the receiver.
    [[nodiscard]] bool AwaitDrop(QString* text);
    // Waits until the receiver's own drag has ended.
    [[nodiscard]] bool AwaitDragEnd();
    // For DragWithMouse: the receiver, as the drop target, has answered positions; as the drag
    // source, it has heard the target's answers. Counted from the first look on, which
    // DragWithMouse takes once the pointer is over the target; two answers, so that one of
    // them is for a position there and not for one on the way.
    std::function<bool()> AnsweredAsTarget();
    std::function<bool()> HeardAnswerAsSource();

private:
    std::function<bool()> Answers(const QString& prefix);
    Program m_program;
    QRect m_geometry;
};

// The game's program file, as built.
QString GameExecutable();

// What a program runs with: the real X server the test has; for the game, a private store too.
QProcessEnvironment DisplayEnvironment();
QProcessEnvironment GameEnvironment(const QString& dataHome);

} // namespace e2e

// Fails the test function with the helper's own reason when `call` answers false. The call is
// made before the reason is read.
#define E2E_VERIFY(call)                                                                           \
    do {                                                                                           \
        const bool e2eOk = (call);                                                                 \
        QVERIFY2(e2eOk, e2e::LastFailure());                                                       \
    } while (false)
