// The start-up probe of bench/startup: starts a program and times, from its exec, the map of
// its window of a given name ("viewable") and the first damage to that window after which the
// window holds real pixels ("painted": more than two colours read back, so a cleared background
// does not count); then lets the program settle, ends it and reports its peak resident memory
// as wait4 gives it.
//   startup_probe TITLE PROGRAM [ARGS...]   prints "viewable_ms painted_ms peak_kB"
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool Named(Display* d, Window w, const char* title) {
    char* name = nullptr;
    if (!XFetchName(d, w, &name) || !name)
        return false;
    const bool same = std::strcmp(name, title) == 0;
    XFree(name);
    return same;
}

// More than two colours: a text or a picture, not a background alone.
bool HasRealPixels(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a))
        return false;
    XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!image)
        return false;
    std::set<unsigned long> colours;
    for (int y = 0; y < a.height && colours.size() <= 2; y += 3)
        for (int x = 0; x < a.width && colours.size() <= 2; x += 3)
            colours.insert(XGetPixel(image, x, y));
    XDestroyImage(image);
    return colours.size() > 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3)
        return 2;
    Display* d = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!d || !XDamageQueryExtension(d, &damageEvent, &damageError))
        return 2;
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; }); // windows may vanish mid-look
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    double viewable = -1;
    double painted = -1;
    Window window = 0;
    while (painted < 0) {
        XEvent event;
        XNextEvent(d, &event);
        if (event.type == MapNotify && window == 0 && Named(d, event.xmap.window, argv[1])) {
            viewable = Since(start);
            window = event.xmap.window;
            XDamageCreate(d, window, XDamageReportNonEmpty);
        } else if (event.type == damageEvent + XDamageNotify &&
                   reinterpret_cast<XDamageNotifyEvent*>(&event)->drawable == window) {
            const double at = Since(start);
            XDamageSubtract(d, reinterpret_cast<XDamageNotifyEvent*>(&event)->damage, None, None);
            if (HasRealPixels(d, window))
                painted = at;
        }
    }
    // What the program does just after its first paint still counts towards its memory.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("%.2f %.2f %ld\n", viewable, painted, usage.ru_maxrss);
    return 0;
}
