// Start-up benchmark: launches the game and a minimal Xlib program in turn on the current X
// display and prints, for each, the time to the first painted window, the memory it holds a
// second later and the CPU it uses while idle. It reports figures; it never fails on them.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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

bool measure(Display* display, const char* program, Sample& sample) {
    XSync(display, True); // forget the events of the run before

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }

    Window window = 0;
    bool ok = false;
    const auto deadline = start + 20s;
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect && !window) {
                window = event.xmap.window;
            }
        }
        if (window && painted(display, window)) {
            ok = true;
            break;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, window ? 0 : 1);
        if (window) {
            std::this_thread::sleep_for(200us);
        }
    }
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

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GAME FLOOR [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;
    const char* programs[2] = {argv[1], argv[2]};
    std::vector<Sample> samples[2];
    // One connection for the whole run: an X server may reset whenever its last client leaves.
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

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
    if (samples[0].empty() || samples[1].empty()) {
        return 1;
    }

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
    return 0;
}
