// Distance table benchmark: how long the breadth-first search takes and how much memory its
// table holds, and what it finds: how many layouts lie at each distance, and the hardest ones.
// It prints figures; it never fails on them.
#include "distance.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// VmHWM of this process in KiB, or -1 where /proc has none.
long peakKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    using Clock = std::chrono::steady_clock;

    // The first build as the game meets it: cold, on first use.
    const long peakBefore = peakKiB();
    auto start = Clock::now();
    const std::vector<std::uint8_t>& table = tovrin::distanceTable();
    const double firstMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const long peakAfter = peakKiB();

    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        start = Clock::now();
        const std::vector<std::uint8_t> again = tovrin::buildDistanceTable();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (again != table) {
            std::fprintf(stderr, "build %d gave another table\n", run + 1);
            return 1;
        }
    }
    std::sort(ms.begin(), ms.end());

    std::printf("distance table: %zu layouts, %zu bytes (%.1f KiB)\n", table.size(),
                table.size() * sizeof(table[0]), table.size() * sizeof(table[0]) / 1024.0);
    std::printf("build (ms): first %.2f; %d more: median %.2f [%.2f, %.2f]\n", firstMs, runs,
                ms[ms.size() / 2], ms.front(), ms.back());
    if (peakBefore >= 0) {
        std::printf("peak memory VmHWM: %ld KiB before the first build, %ld KiB after (+%ld)\n",
                    peakBefore, peakAfter, peakAfter - peakBefore);
    }

    int longest = 0;
    std::vector<int> count(256, 0);
    for (std::uint8_t d : table) {
        ++count[d];
        if (d != 0xff) {
            longest = std::max<int>(longest, d);
        }
    }
    std::printf("unsolvable among them: %d\nlayouts at each distance:", count[0xff]);
    for (int d = 0; d <= longest; ++d) {
        std::printf(" %d:%d", d, count[d]);
    }
    std::printf("\nlongest shortest solution: %d moves, from %d layouts, the first by rank:\n",
                longest, count[longest]);
    for (int i = 0, shown = 0; i < tovrin::kReachableLayouts && shown < 3; ++i) {
        if (table[static_cast<std::size_t>(i)] == longest) {
            std::printf("  %s\n", tovrin::layoutText(tovrin::layoutAt(i)).c_str());
            ++shown;
        }
    }
    return 0;
}
