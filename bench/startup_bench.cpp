// Start-up and input benchmark: launches the game and a minimal Xlib program in turn on the
// current X display and prints, for each, the time to the first painted window, the memory it
// holds a second later and the CPU it uses while idle; then times how soon the game repaints
// its board after a click, an arrow key, Ctrl+H (the hint's first frame: its cell goes blank),
// a click on Mix and Alt+M, and how soon it shows an Easy mix chosen from the Game menu by
// keyboard, the first time in a process (the distance table is built then) and later. It
// reports figures; it never fails on them.
#include "controls.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Sample {
    double firstPaintMs = 0;
    double peakMiB = 0;    // VmHWM
    double privateMiB = 0; // RssAnon
    double idleTicks = 0;  // user + system over two idle seconds
};

double statusMiB(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stod(line.substr(field.size() + 1)) / 1024.0; // kB
        }
    }
    return -1;
}

long cpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) {
            utime = std::stol(field);
        } else if (i == 15) {
            stime = std::stol(field);
        }
    }
    return utime + stime;
}

// True once the window holds a white pixel: both programs paint white at their first paint.
bool painted(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
        return false;
    }
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) {
        return false;
    }
    bool white = false;
    for (int y = 0; y < image->height && !white; ++y) {
        for (int x = 0; x < image->width && !white; ++x) {
            white = (XGetPixel(image, x, y) & 0xffffff) == 0xffffff;
        }
    }
    XDestroyImage(image);
    return white;
}

// The first top-level window mapped since the last XSync, once it is painted; 0 if none is
// by the deadline.
Window paintedWindow(Display* display, Clock::time_point deadline) {
    Window window = 0;
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect && !window) {
                window = event.xmap.window;
            }
        }
        if (window && painted(display, window)) {
            return window;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, window ? 0 : 1);
        if (window) {
            std::this_thread::sleep_for(200us);
        }
    }
    return 0;
}

bool measure(Display* display, const char* program, Sample& sample) {
    XSync(display, True); // forget the events of the run before

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }

    const bool ok = paintedWindow(display, start + 20s) != 0;
    const auto firstPaint = Clock::now();
    if (ok) {
        sample.firstPaintMs = std::chrono::duration<double, std::milli>(firstPaint - start).count();
        std::this_thread::sleep_until(firstPaint + 1s);
        sample.peakMiB = statusMiB(pid, "VmHWM");
        sample.privateMiB = statusMiB(pid, "RssAnon");
        const long before = cpuTicks(pid);
        std::this_thread::sleep_for(2s);
        sample.idleTicks = static_cast<double>(cpuTicks(pid) - before);
    } else {
        std::fprintf(stderr, "%s showed no painted window within 20 s\n", program);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return ok;
}

struct Spread {
    double median, min, max;
};

Spread spread(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

// The inputs whose latency is measured, in the order they are tried.
enum Input { kClick, kArrow, kHint, kMixClick, kAltM, kInputs };
const char* const kInputNames[kInputs] = {"click on a movable tile", "arrow key",
                                          "Ctrl+H, the hint's first frame", "click on Mix",
                                          "Alt+M"};

// Where the game's board lies in its window: the client area of 324 x 278 pixels fills the
// window below the menu bar, and the 192-pixel board stands at (67, 16) in it.
struct GameGeometry {
    int rootX = 0, rootY = 0; // the window's top-left on the screen
    int clientTop = 0;
    XRectangle board() const { return {67, static_cast<short>(clientTop + 16), 192, 192}; }
    // The centre of board cell c (5 6 7 / 10 11 12 / 15 16 17), on the screen.
    int cellX(int c) const { return rootX + 67 + 64 * (c % 5) + 32; }
    int cellY(int c) const { return rootY + clientTop + 16 + 64 * (c / 5 - 1) + 32; }
    int mixX() const { return rootX + 64 + 40; }
    int mixY() const { return rootY + clientTop + 232 + 16; }
};

bool meets(const XRectangle& a, const XRectangle& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Milliseconds from now until the window's board is next repainted, or nothing within 1 s.
std::optional<double> boardRepaint(Display* display, int damageEvent, const XRectangle& board,
                                   Clock::time_point start) {
    const auto deadline = start + 1s;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != damageEvent + XDamageNotify) {
                continue;
            }
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (meets(damage.area, board)) {
                return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }
        }
        const auto left = deadline - Clock::now();
        if (left <= 0s) {
            return std::nullopt;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1,
             static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
    }
}

void forgetEvents(Display* display) {
    XSync(display, False);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

void key(Display* display, KeySym symbol, bool down) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), down, CurrentTime);
    XFlush(display);
}

void clickAt(Display* display, int x, int y) {
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
}

// Starts the game, then times `tries` inputs of each kind from the synthetic press to the
// first repaint of the board that the DAMAGE extension reports. Moves walk the blank round
// the bottom-right square, 17 -> 12 -> 11 -> 16 -> 17, which every layout allows: the tile
// above a blank in a corner, beside a blank on an edge and below a blank in the centre always
// has the right axis.
bool measureLatency(Display* display, const char* program, int tries,
                    std::vector<double> (&ms)[kInputs]) {
    int damageEvent = 0, damageError = 0, xtest = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtest, &xtest, &major, &minor)) {
        std::fprintf(stderr, "the X server lacks DAMAGE or XTEST\n");
        return false;
    }
    XSync(display, True);
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    const Window window = paintedWindow(display, Clock::now() + 20s);
    if (!window) {
        std::fprintf(stderr, "%s showed no painted window within 20 s\n", program);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return false;
    }
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    GameGeometry geometry;
    geometry.clientTop = attributes.height - 278;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &geometry.rootX,
                          &geometry.rootY, &child);
    const Damage damage = XDamageCreate(display, window, XDamageReportRawRectangles);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    std::this_thread::sleep_for(500ms);

    static const int kWalk[4] = {12, 11, 16, 17};
    static const KeySym kArrows[4] = {XK_Down, XK_Right, XK_Up, XK_Left};
    int step = 0; // the blank is in cell 17 after every mix and at step 0 of the walk
    for (int input = 0; input < kInputs; ++input) {
        const bool move = input == kClick || input == kArrow;
        const bool click = input == kClick || input == kMixClick;
        int missed = 0;
        for (int t = 0; t < tries && missed < 5; ++t) {
            if (input == kClick) {
                clickAt(display, geometry.cellX(kWalk[step]), geometry.cellY(kWalk[step]));
            } else if (input == kMixClick) {
                clickAt(display, geometry.mixX(), geometry.mixY());
            } else if (input == kAltM) {
                key(display, XK_Alt_L, true);
            } else if (input == kHint) {
                key(display, XK_Control_L, true);
            }
            std::this_thread::sleep_for(5ms);
            forgetEvents(display);

            const auto start = Clock::now();
            if (click) {
                XTestFakeButtonEvent(display, 1, True, CurrentTime);
                XTestFakeButtonEvent(display, 1, False, CurrentTime);
                XFlush(display);
            } else {
                key(display, input == kArrow ? kArrows[step] : input == kHint ? XK_h : XK_m, true);
            }
            const std::optional<double> latency =
                boardRepaint(display, damageEvent, geometry.board(), start);
            if (input == kArrow) {
                key(display, kArrows[step], false);
            } else if (input == kAltM) {
                key(display, XK_m, false);
                key(display, XK_Alt_L, false);
            } else if (input == kHint) {
                key(display, XK_h, false);
                key(display, XK_Control_L, false);
                // The blink runs out first, so that none of its frames passes for the next hint's.
                std::this_thread::sleep_for(std::chrono::milliseconds(
                    tovrin::controls::kHintBlinkPhases * tovrin::controls::kHintBlinkMs + 100));
            }
            if (latency) {
                ms[input].push_back(*latency);
                step = move ? (step + 1) % 4 : step;
            } else {
                ++missed;
                if (move) {
                    // A move refused: the board was solved by chance. A mix opens it again
                    // and leaves the blank where it stands.
                    clickAt(display, geometry.mixX(), geometry.mixY());
                    XTestFakeButtonEvent(display, 1, True, CurrentTime);
                    XTestFakeButtonEvent(display, 1, False, CurrentTime);
                    XFlush(display);
                }
            }
            // Let the game go idle again, at no fixed phase to its timers; a hint's blink
            // repaints for about a second, which must not pass for the next hint's frame.
            std::this_thread::sleep_for(std::chrono::milliseconds(30 + t % 7));
            if (input == kHint) {
                std::this_thread::sleep_for(1100ms);
            }
        }
    }
    XDamageDestroy(display, damage);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return true;
}

void printStartup(const std::vector<Sample> (&samples)[2]) {
    struct Metric {
        const char* name;
        double Sample::*field;
    };
    const Metric metrics[] = {{"first paint (ms)", &Sample::firstPaintMs},
                              {"peak memory VmHWM (MiB)", &Sample::peakMiB},
                              {"private memory RssAnon (MiB)", &Sample::privateMiB},
                              {"CPU ticks, 2 s idle", &Sample::idleTicks}};
    std::printf("%zu game runs, %zu floor runs\n", samples[0].size(), samples[1].size());
    std::printf("%-30s %26s %26s %8s\n", "", "game median [min, max]", "floor median [min, max]",
                "ratio");
    for (const Metric& metric : metrics) {
        Spread s[2];
        for (int which = 0; which < 2; ++which) {
            std::vector<double> values;
            for (const Sample& sample : samples[which]) {
                values.push_back(sample.*metric.field);
            }
            s[which] = spread(values);
        }
        std::printf("%-30s %9.1f [%6.1f, %6.1f] %9.1f [%6.1f, %6.1f]", metric.name, s[0].median,
                    s[0].min, s[0].max, s[1].median, s[1].min, s[1].max);
        // An idle floor uses no CPU at all, and no ratio can be taken to nothing.
        if (s[1].median > 0) {
            std::printf(" %8.1f", s[0].median / s[1].median);
        }
        std::printf("\n");
    }
}

void printLatency(Display* display, const char* game, int tries) {
    std::vector<double> ms[kInputs];
    if (!measureLatency(display, game, tries, ms)) {
        return;
    }
    std::printf("\n%-30s %26s %8s\n", "input to board repaint (ms)", "median [min, max]", "tries");
    for (int input = 0; input < kInputs; ++input) {
        if (ms[input].empty()) {
            std::printf("%-30s %26s\n", kInputNames[input], "no repaint within 1 s");
            continue;
        }
        const Spread s = spread(ms[input]);
        std::printf("%-30s %9.1f [%6.1f, %6.1f] %8zu\n", kInputNames[input], s.median, s.min, s.max,
                    ms[input].size());
    }
}

// Starts the game and times, in each of `runs` processes, `tries` choices of Easy from the Game
// menu by keyboard (Alt+G, then E) from the key that picks the item to the first repaint of the
// board: the first choice of a process builds the distance table, the later ones do not. Each
// run ends by choosing Any again, so that a game that keeps its choice starts the next run as a
// fresh one would.
bool measureDifficulty(Display* display, const char* program, int runs, int tries,
                       std::vector<double>& first, std::vector<double>& later) {
    int damageEvent = 0, damageError = 0, xtest = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtest, &xtest, &major, &minor)) {
        std::fprintf(stderr, "the X server lacks DAMAGE or XTEST\n");
        return false;
    }
    const auto choose = [&](KeySym item) {
        key(display, XK_Alt_L, true);
        key(display, XK_g, true);
        key(display, XK_g, false);
        key(display, XK_Alt_L, false);
        std::this_thread::sleep_for(200ms); // the menu opens
        forgetEvents(display);
        key(display, item, true);
    };
    for (int run = 0; run < runs; ++run) {
        XSync(display, True);
        const pid_t pid = fork();
        if (pid == 0) {
            execl(program, program, static_cast<char*>(nullptr));
            _exit(127);
        }
        const Window window = paintedWindow(display, Clock::now() + 20s);
        if (!window) {
            std::fprintf(stderr, "%s showed no painted window within 20 s\n", program);
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            return false;
        }
        XWindowAttributes attributes;
        XGetWindowAttributes(display, window, &attributes);
        GameGeometry geometry;
        geometry.clientTop = attributes.height - 278;
        const Damage damage = XDamageCreate(display, window, XDamageReportRawRectangles);
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        std::this_thread::sleep_for(500ms);
        for (int t = 0; t < tries; ++t) {
            choose(XK_e);
            const auto start = Clock::now();
            const std::optional<double> latency =
                boardRepaint(display, damageEvent, geometry.board(), start);
            key(display, XK_e, false);
            if (latency) {
                (t == 0 ? first : later).push_back(*latency);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(60 + t % 7));
        }
        choose(XK_a);
        key(display, XK_a, false);
        std::this_thread::sleep_for(300ms);
        XDamageDestroy(display, damage);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    return true;
}

void printDifficulty(Display* display, const char* game, int runs, int tries) {
    std::vector<double> ms[2];
    if (!measureDifficulty(display, game, runs, tries, ms[0], ms[1])) {
        return;
    }
    std::printf("\n%-30s %26s %8s\n", "Easy from the menu (ms)", "median [min, max]", "tries");
    const char* const names[2] = {"first in a process", "later"};
    for (int which = 0; which < 2; ++which) {
        if (ms[which].empty()) {
            std::printf("%-30s %26s\n", names[which], "no repaint within 1 s");
            continue;
        }
        const Spread s = spread(ms[which]);
        std::printf("%-30s %9.1f [%6.1f, %6.1f] %8zu\n", names[which], s.median, s.min, s.max,
                    ms[which].size());
    }
}

// An X error is reported and the run goes on: a damage object that died with its window must
// not end the benchmark before the rows after it.
int reportXError(Display* display, XErrorEvent* error) {
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error, request %d.%d: %s\n", error->request_code, error->minor_code,
                 text);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GAME FLOOR [RUNS [TRIES]]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(0, std::atoi(argv[3])) : 10;
    // TRIES 0 leaves out the input timings.
    const int tries = argc > 4 ? std::max(0, std::atoi(argv[4])) : 60;
    const char* programs[2] = {argv[1], argv[2]};
    std::vector<Sample> samples[2];
    // One connection for the whole run: an X server may reset whenever its last client leaves.
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSetErrorHandler(reportXError);

    for (int run = 0; run < runs; ++run) {
        // Interleaved, and in turns which goes first, so that drift hits both alike.
        for (int k = 0; k < 2; ++k) {
            const int which = (run + k) % 2;
            Sample sample;
            if (measure(display, programs[which], sample)) {
                samples[which].push_back(sample);
            }
        }
        std::fprintf(stderr, "run %d of %d done\n", run + 1, runs);
    }
    if (runs > 0 && (samples[0].empty() || samples[1].empty())) {
        return 1;
    }
    if (runs > 0) {
        printStartup(samples);
    }
    if (tries > 0) {
        printLatency(display, argv[1], tries);
        printDifficulty(display, argv[1], std::max(runs, 1), std::min(tries, 20));
    }
    return 0;
}
