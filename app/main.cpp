// Quillion: a two-player code-breaking board game.
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "resources/GameResources.h"
#include "translations/Translations.h"

#include <QApplication>
#include <QDBusConnection>
#include <cstdio>
#include <cstdlib>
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

// Qt's accessibility bridge opens the session bus when the first control is named, and the
// start would wait there for the connection (with no bus address set, for libdbus to launch
// its helper too). Opened on a thread of its own as soon as the arguments are accepted, it is
// ready by the time the bridge asks. Only on the platforms that have the bridge: elsewhere the
// game never talks to the bus.
std::jthread OpenSessionBusAside() {
    const QString platform = QGuiApplication::platformName();
    if (!platform.startsWith(QLatin1String("xcb")) &&
        !platform.startsWith(QLatin1String("wayland")))
        return {};
    return std::jthread([] { QDBusConnection::sessionBus(); });
}

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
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
    g_qtHandler = qInstallMessageHandler(HoldStartUpMessage);
    QApplication application(argc, argv);
    ReleaseStartUpMessages();
    InstallLanguageFromEnvironment();
    if (const auto refused = RefuseLeftOverArguments(QApplication::arguments())) {
        return *refused;
    }
    const std::jthread sessionBus = OpenSessionBusAside();
    // No display name: on X11 Qt would add it to every title bar, and each window's caption
    // is to read exactly as its dialog names it.
    QApplication::setApplicationName(QStringLiteral("Quillion"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLION_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(QUILLION_APP_ID));
    CGameApp game;
    game.InitInstance();
    return 0;
}
