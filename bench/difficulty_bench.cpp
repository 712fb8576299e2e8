// Choosing a difficulty inside the Qt window, with no display server in the way: how long the
// window takes to open with Any and whether that built the distance table, then the time from
// the Easy item's trigger to the board mixed and to it painted, the first time (the table is
// built then) and later, beside the same for Any; and from choosing Statistics to its dialog
// painted, with a few games in the records, the first time and later. It reports figures; it
// never fails on them.
#include "controls.h"
#include "distance.h"
#include "frmstatstovrin.h"
#include "frmtovrin.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tovrin;

namespace {

double msSince(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

struct Timing {
    double mixed;   // the item's trigger done: the board mixed and its cells given their pictures
    double painted; // and the window painted
};

Timing choose(FrmTovrin& window, QAction* item) {
    QElapsedTimer timer;
    timer.start();
    item->trigger();
    const double mixed = msSince(timer);
    window.repaint();
    return {mixed, msSince(timer)};
}

// From the Statistics item's trigger to its dialog painted; the dialog is closed after. The item
// opens the dialog through the event loop, which then runs the dialog's own loop.
double openStatistics(QAction* item) {
    QElapsedTimer timer;
    double painted = -1;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<FrmStatsTovrin*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        watch.stop();
        dialog->repaint();
        painted = msSince(timer);
        dialog->reject();
    });
    watch.start();
    timer.start();
    item->trigger();
    while (painted < 0) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return painted;
}

void printSpread(const char* name, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s %8.3f [%7.3f, %7.3f] %6zu\n", name, ms[ms.size() / 2], ms.front(), ms.back(),
                ms.size());
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A store of its own, so that the choices made here never reach the player's.
    QTemporaryDir store;
    qputenv("XDG_CONFIG_HOME", store.path().toLocal8Bit());
    QApplication app(argc, argv);
    const int tries = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    QElapsedTimer timer;
    timer.start();
    FrmTovrin window;
    window.show();
    window.repaint();
    const double opened = msSince(timer);
    const bool builtAtStart = distanceTableBuilt();
    std::printf("window opened with Any in %.1f ms; distance table built at start: %s\n", opened,
                builtAtStart ? "yes" : "no");

    QAction* easy =
        window.findChild<QAction*>(QLatin1String(controls::difficultyItem(Difficulty::Easy).name));
    QAction* any =
        window.findChild<QAction*>(QLatin1String(controls::difficultyItem(Difficulty::Any).name));
    std::printf("%-34s %26s %6s\n", "from choosing (ms)", "median [min, max]", "tries");
    const Timing first = choose(window, easy);
    printSpread("Easy, first (table built): mixed", {first.mixed});
    printSpread("  and painted", {first.painted});
    std::vector<double> later[2], plain[2];
    for (int t = 0; t < tries; ++t) {
        const Timing e = choose(window, easy), a = choose(window, any);
        later[0].push_back(e.mixed);
        later[1].push_back(e.painted);
        plain[0].push_back(a.mixed);
        plain[1].push_back(a.painted);
    }
    printSpread("Easy, later: mixed", later[0]);
    printSpread("  and painted", later[1]);
    printSpread("Any: mixed", plain[0]);
    printSpread("  and painted", plain[1]);

    // A few games in the records, as a player's table has them.
    for (int game = 0; game < 3; ++game) {
        Board& board = window.board();
        while (!board.Closed()) {
            board.ClickCell(board.GetHint()->cell);
        }
        window.findChild<QAction*>(QLatin1String(controls::difficultyItem(Difficulty::Easy).name))
            ->trigger();
    }
    QAction* statistics = window.findChild<QAction*>(QLatin1String(controls::kMnuStatistics.name));
    std::printf("%-34s %26s %6s   goal 16 ms\n", "from choosing Statistics (ms)",
                "median [min, max]", "tries");
    printSpread("first: dialog painted", {openStatistics(statistics)});
    std::vector<double> shown;
    for (int t = 0; t < std::min(tries, 50); ++t) {
        shown.push_back(openStatistics(statistics));
    }
    printSpread("later: dialog painted", shown);
    return 0;
}
