// Quillion: a two-player code-breaking board game.
#include "app/GameApp.h"
#include "translations/Translations.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Qt aborts with a core dump when it finds no display; say plainly what is missing instead.
    if (!HasDisplay()) {
        std::fputs("quillion: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                   "start it from a desktop session.\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    // No display name: on X11 Qt would add it to every title bar, and each window's caption
    // is to read exactly as its dialog names it.
    QApplication::setApplicationName(QStringLiteral("Quillion"));
    QApplication::setDesktopFileName(QStringLiteral("quillion"));
    InstallLanguageFromEnvironment();
    CGameApp game;
    game.InitInstance();
    return 0;
}
