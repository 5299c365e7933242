// Quillion: a two-player code-breaking board game.
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "translations/Translations.h"

#include <QApplication>
#include <cstdio>

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    if (const auto answered = AnswerWithoutDisplay(Arguments(argc, argv))) {
        return *answered;
    }
    // Qt aborts with a core dump when it finds no display; say plainly what is missing instead.
    if (!HasDisplay()) {
        std::fprintf(stderr, "quillion: %s\n",
                     qPrintable(TranslateEarly(
                         "CommandLine",
                         QT_TRANSLATE_NOOP("CommandLine", "no display found (neither DISPLAY nor "
                                                          "WAYLAND_DISPLAY is set); start it from "
                                                          "a desktop session."))));
        return 1;
    }
    QApplication application(argc, argv);
    InstallLanguageFromEnvironment();
    if (const auto refused = RefuseLeftOverArguments(QApplication::arguments())) {
        return *refused;
    }
    // No display name: on X11 Qt would add it to every title bar, and each window's caption
    // is to read exactly as its dialog names it.
    QApplication::setApplicationName(QStringLiteral("Quillion"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLION_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(QUILLION_APP_ID));
    CGameApp game;
    game.InitInstance();
    return 0;
}
