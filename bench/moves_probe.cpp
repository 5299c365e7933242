// The moves probe of bench/moves: starts a program, waits for its window of a given name to be
// painted, then makes moves with the X server's own input (XTest) and times each from the input
// to the first damage of that window that follows it (XDamage): what a player waits for. Before
// every input the window must have been still for a while, so no earlier paint is counted.
//   moves_probe floor TITLE X Y CLICKS PROGRAM [ARGS...]
//       CLICKS clicks at (X, Y) of the window, each timed from the button's release:
//       prints "click ms" per click.
//   moves_probe game TITLE PLACES CODES PROGRAM [ARGS...]
//       plays CODES codes on the board: each side's row filled by its first palette key three
//       times and entered by a click on its guess button, until the side is over (a key that
//       changes nothing on the screen), then Next Player. PLACES is a file of lines "name x y"
//       (colorGuess, shapeGuess, nextPlayer: centres in the window). Prints "move ms" per move:
//       key, colorGuess, shapeGuess (a guess that ends its side: colorFinish, shapeFinish),
//       nextPlayer.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A window still for this long has painted all it had to.
constexpr int kStillMs = 60;
// A move that shows nothing within this time changed nothing on the screen.
constexpr int kNothingShownMs = 600;

Display* g_display = nullptr;
int g_damageEvent = 0;
Window g_window = 0;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool Named(Window w, const char* title) {
    char* name = nullptr;
    if (!XFetchName(g_display, w, &name) || !name)
        return false;
    const bool same = std::strcmp(name, title) == 0;
    XFree(name);
    return same;
}

// Waits up to `ms` for the next damage of the window; true when one came.
bool AwaitDamage(int ms) {
    const Clock::time_point start = Clock::now();
    const int fd = ConnectionNumber(g_display);
    while (true) {
        while (XPending(g_display) > 0) {
            XEvent event;
            XNextEvent(g_display, &event);
            if (event.type == g_damageEvent + XDamageNotify) {
                auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
                XDamageSubtract(g_display, damage->damage, None, None);
                if (damage->drawable == g_window)
                    return true;
            }
        }
        const double left = ms - Since(start);
        if (left <= 0)
            return false;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval timeout{0, static_cast<suseconds_t>(left * 1000)};
        select(fd + 1, &fds, nullptr, nullptr, &timeout);
    }
}

void AwaitStill() {
    while (AwaitDamage(kStillMs)) {
    }
}

// Milliseconds from the input to the window's first damage after it, or nothing.
template <typename Input> std::optional<double> Timed(Input input) {
    AwaitStill();
    const Clock::time_point start = Clock::now();
    input();
    XFlush(g_display);
    if (!AwaitDamage(kNothingShownMs))
        return std::nullopt;
    return Since(start);
}

void MovePointer(int x, int y) {
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(g_display, g_window, DefaultRootWindow(g_display), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(g_display, -1, rootX, rootY, 0);
    XFlush(g_display);
}

// A click timed from its release, once the press has shown what it shows.
std::optional<double> Click(int x, int y) {
    MovePointer(x, y);
    AwaitStill();
    XTestFakeButtonEvent(g_display, 1, True, 0);
    XFlush(g_display);
    return Timed([] { XTestFakeButtonEvent(g_display, 1, False, 0); });
}

std::optional<double> Key(KeySym symbol) {
    const KeyCode code = XKeysymToKeycode(g_display, symbol);
    const std::optional<double> ms = Timed([code] { XTestFakeKeyEvent(g_display, code, True, 0); });
    XTestFakeKeyEvent(g_display, code, False, 0);
    XFlush(g_display);
    return ms;
}

void Print(const char* move, std::optional<double> ms) {
    if (ms)
        std::printf("%s %.3f\n", move, *ms);
}

// Starts the program and waits until its window is mapped and painted.
pid_t Start(const char* title, char** program) {
    XSelectInput(g_display, DefaultRootWindow(g_display), SubstructureNotifyMask);
    XSync(g_display, False);
    const pid_t child = fork();
    if (child == 0) {
        execv(program[0], program);
        _exit(127);
    }
    while (g_window == 0) {
        XEvent event;
        XNextEvent(g_display, &event);
        if (event.type == MapNotify && Named(event.xmap.window, title)) {
            g_window = event.xmap.window;
            XDamageCreate(g_display, g_window, XDamageReportNonEmpty);
        }
    }
    AwaitDamage(5000);
    // What the program does once it is painted (the store's check, a first message) is over.
    usleep(500 * 1000);
    AwaitStill();
    return child;
}

void PlayFloor(int x, int y, int clicks) {
    for (int i = 0; i < clicks; ++i)
        Print("click", Click(x, y));
}

// One side of a code: rows until a key shows nothing, the side being over.
void PlaySide(KeySym key, const std::pair<int, int>& button, const char* guess,
              const char* finish) {
    std::optional<double> lastGuess;
    while (true) {
        for (int slot = 0; slot < 3; ++slot) {
            const std::optional<double> ms = Key(key);
            if (!ms) {
                Print(finish, lastGuess);
                return;
            }
            Print("key", ms);
        }
        Print(guess, lastGuess);
        lastGuess = Click(button.first, button.second);
        if (!lastGuess) {
            std::fprintf(stderr, "the %s showed nothing\n", guess);
            std::exit(3);
        }
    }
}

void PlayGame(const char* placesFile, int codes) {
    std::map<std::string, std::pair<int, int>> places;
    std::ifstream in(placesFile);
    std::string name;
    int x = 0;
    int y = 0;
    while (in >> name >> x >> y)
        places[name] = {x, y};
    if (places.size() != 3) {
        std::fprintf(stderr, "%s does not name the three buttons\n", placesFile);
        std::exit(2);
    }
    for (int code = 0; code < codes; ++code) {
        PlaySide(XK_1, places["colorGuess"], "colorGuess", "colorFinish");
        PlaySide(XK_6, places["shapeGuess"], "shapeGuess", "shapeFinish");
        if (code + 1 < codes)
            Print("nextPlayer", Click(places["nextPlayer"].first, places["nextPlayer"].second));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    const bool floor = argc >= 7 && std::strcmp(argv[1], "floor") == 0;
    const bool game = argc >= 6 && std::strcmp(argv[1], "game") == 0;
    if (!floor && !game)
        return 2;
    g_display = XOpenDisplay(nullptr);
    int damageError = 0;
    int xtest = 0;
    if (!g_display || !XDamageQueryExtension(g_display, &g_damageEvent, &damageError) ||
        !XTestQueryExtension(g_display, &xtest, &xtest, &xtest, &xtest))
        return 2;
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const pid_t child = Start(argv[2], argv + (floor ? 6 : 5));
    if (floor)
        PlayFloor(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    else
        PlayGame(argv[3], std::atoi(argv[4]));
    std::fflush(stdout);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return 0;
}
