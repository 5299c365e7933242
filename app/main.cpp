// Quillion: a two-player code-breaking board game.
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "resources/GameResources.h"
#include "translations/Translations.h"

#include <QApplication>
#include <QDBusConnection>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <latch>
#include <malloc.h>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr const char* kDisplayNotOpened = QT_TRANSLATE_NOOP(
    "CommandLine", "the display \"%1\" cannot be opened; start it from a desktop session.");

// What Qt says while it opens the display, held back until it has opened it: when it cannot,
// a player reads one plain line instead of the platform plugin's diagnostics and a core dump.
QtMessageHandler g_qtHandler = nullptr;
std::vector<std::pair<QtMsgType, QString>> g_heldMessages;

QString DisplayName() {
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"}) {
        if (qEnvironmentVariableIsSet(name))
            return qEnvironmentVariable(name);
    }
    return {};
}

constexpr const char* kStartFailed =
    QT_TRANSLATE_NOOP("CommandLine", "the window system could not be started: %1");

// What Qt said of the display itself, when the display was what it could not open.
bool DisplayRefused() {
    for (const auto& [type, text] : g_heldMessages) {
        if (text.contains(QLatin1String("could not connect to display")) ||
            text.contains(QLatin1String("Failed to create wl_display")))
            return true;
    }
    return false;
}

// The real cause, in one line: the display that cannot be opened, or else what Qt said last.
void HoldStartUpMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
        g_heldMessages.emplace_back(type, text);
        return;
    }
    // The application object is only half made, but its translators already work.
    InstallLanguageFromEnvironment();
    const QString cause = g_heldMessages.empty() ? text : g_heldMessages.back().second;
    const QString line =
        DisplayRefused()
            ? QCoreApplication::translate("CommandLine", kDisplayNotOpened).arg(DisplayName())
            : QCoreApplication::translate("CommandLine", kStartFailed)
                  .arg(cause.section(QLatin1Char('\n'), 0, 0));
    std::fprintf(stderr, "quillion: %s\n", qPrintable(line));
    std::_Exit(1);
}

void ReleaseStartUpMessages() {
    qInstallMessageHandler(g_qtHandler);
    for (const auto& [type, text] : g_heldMessages)
        g_qtHandler(type, QMessageLogContext(), text);
    g_heldMessages.clear();
}

// Where the start can have the windowing system's bridge to screen readers, which talks to the
// session bus; elsewhere the game never talks to the bus.
bool HasAccessibilityBridge() {
    const QString platform = QGuiApplication::platformName();
    return platform.startsWith(QLatin1String("xcb")) ||
           platform.startsWith(QLatin1String("wayland"));
}

// The start's two waits that need no window, taken by one thread beside the main one (one, so
// that they cost one more stack and malloc arena, not two):
// - fontconfig reads its configuration (dozens of XML files) and its caches the first time a
//   font is asked for, some 5 ms the board's first font would wait for. Begun before Qt opens
//   the display, it runs while Qt connects and loads its platform plugin.
// - Qt's accessibility bridge opens the session bus when the first control is named, and would
//   wait there for the connection (with no bus address set, for libdbus to launch its helper
//   too). Opened as soon as the arguments are accepted, it is ready by the time the bridge asks.
class StartUpAside {
public:
    // Qt's font database is to find fontconfig's configuration loaded, not load a second one
    // beside it.
    void AwaitFontConfiguration() { m_fontsLoaded.wait(); }
    void OpenSessionBus() {
        {
            const std::lock_guard lock(m_mutex);
            m_busWanted = true;
        }
        m_busAsked.notify_one();
    }

private:
    void Run(const std::stop_token& stop) {
        FcInit();
        m_fontsLoaded.count_down();
        std::unique_lock lock(m_mutex);
        if (!m_busAsked.wait(lock, stop, [this] { return m_busWanted; }))
            return; // the start ended before it asked
        lock.unlock();
        QDBusConnection::sessionBus();
    }

    std::latch m_fontsLoaded{1};
    std::mutex m_mutex;
    std::condition_variable_any m_busAsked;
    bool m_busWanted = false;
    // Last: it starts once what it uses exists, and is stopped and joined first.
    std::jthread m_thread{[this](const std::stop_token& stop) { Run(stop); }};
};

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
#ifdef __GLIBC__
    // The game's own work is all on the main thread. The threads beside it (the start's one
    // below, Qt's X event reader, the bus's) allocate little, and each would otherwise keep a
    // malloc arena of its own, with what it freed stranded there: some 150 KB at the start.
    mallopt(M_ARENA_MAX, 1);
#endif
    // The platform serves the windows' templates, the menu and the pictures by id from these.
    SetResourceModule(&GameResources());
    if (const auto answered = AnswerWithoutDisplay(Arguments(argc, argv))) {
        return *answered;
    }
    // Qt aborts with a core dump when it finds no display; say plainly what is missing instead.
    if (!HasDisplay()) {
        if (const auto refused = RefuseArgumentsWithoutDisplay(Arguments(argc, argv))) {
            return *refused;
        }
        std::fprintf(stderr, "quillion: %s\n",
                     qPrintable(TranslateEarly(
                         "CommandLine",
                         QT_TRANSLATE_NOOP("CommandLine", "no display found (neither DISPLAY nor "
                                                          "WAYLAND_DISPLAY is set); start it from "
                                                          "a desktop session."))));
        return 1;
    }
    // The application is made after the thread beside it starts, and ends after that stops.
    std::optional<QApplication> application;
    StartUpAside aside;
    g_qtHandler = qInstallMessageHandler(HoldStartUpMessage);
    application.emplace(argc, argv);
    aside.AwaitFontConfiguration();
    ReleaseStartUpMessages();
    InstallLanguageFromEnvironment();
    if (const auto refused = RefuseLeftOverArguments(QApplication::arguments())) {
        return *refused;
    }
    if (HasAccessibilityBridge())
        aside.OpenSessionBus();
    // No display name: on X11 Qt would add it to every title bar, and each window's caption
    // is to read exactly as its dialog names it.
    QApplication::setApplicationName(QStringLiteral("Quillion"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLION_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(QUILLION_APP_ID));
    CGameApp game;
    game.InitInstance();
    return 0;
}
