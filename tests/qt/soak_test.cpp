// Drives the real puzzle window hard: random clicks, mixes and author dialogs. The board's rules
// are checked by the board's own tests; here it is what only the window shows: disabled cells
// that pass on nothing, a dialog that blocks the board however busy it is, and no objects left
// to pile up.
#include "frmtovrin.h"
#include "seed.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace tovrin;

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomPlayThroughTheWindow();
};

void SoakTest::randomPlayThroughTheWindow() {
    const std::optional<std::uint32_t> seed = testing::testSeed();
    QVERIFY2(seed, "TOVRIN_SEED must be an unsigned decimal below 2^32");
    qInfo("TOVRIN_SEED=%u replays this run", *seed);
    QRandomGenerator random(*seed);

    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* mix = window.findChild<QPushButton*>("CmdMix");
    auto* author = window.findChild<QAction*>("MnuAuthor");
    const qsizetype children = window.findChildren<QObject*>().size();
    const qsizetype widgets = QApplication::allWidgets().size();

    QSignalSpy beeps(&window, &FrmTovrin::beeped);
    int moves = 0;
    int dialogs = 0;
    int blocked = 0;
    for (int click = 1; click <= 100000; ++click) {
        const Cell c = kCells[random.bounded(int(kCells.size()))];
        const bool open = window.imgGrid(c)->isEnabled();
        const Cell blank = window.board().TilePos(kBlank);
        const qsizetype beepsBefore = beeps.size();
        QTest::mouseClick(window.imgGrid(c), Qt::LeftButton);
        const bool moved = window.board().TilePos(kBlank) != blank;
        const bool beeped = beeps.size() > beepsBefore;
        // An open cell moves its tile or beeps; a closed one does neither.
        if ((moved || beeped) != open || (moved && beeped)) {
            QFAIL(qPrintable(QStringLiteral("click %1 on %2 cell %3: moved %4, beeped %5 (%6)")
                                 .arg(click)
                                 .arg(open ? "open" : "closed")
                                 .arg(c)
                                 .arg(moved)
                                 .arg(beeped)
                                 .arg(QString::fromStdString(window.board().layout()))));
        }
        moves += moved;
        if (click % 100 == 0) {
            QTest::mouseClick(mix, Qt::LeftButton);
        }
        if (click % 500 == 0) {
            // The dialog opens right after the command returns. Under it, clicks on every cell
            // and Alt+M reach nothing; closed, its handler returns.
            const std::string before = window.board().layout();
            bool closed = false;
            QTimer closer;
            connect(&closer, &QTimer::timeout, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                if (!dialog || closed) {
                    return;
                }
                for (Cell under : kCells) {
                    const QPoint at = window.imgGrid(under)->mapTo(
                        &window, window.imgGrid(under)->rect().center());
                    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
                }
                QTest::keyClick(window.windowHandle(), Qt::Key_M, Qt::AltModifier);
                blocked += window.board().layout() == before;
                closed = true;
                dialog->close();
            });
            closer.start(1);
            author->trigger();
            QVERIFY(QTest::qWaitFor([&closed] { return closed; }));
            ++dialogs;
        }
    }
    qInfo("%d moves, %lld beeps", moves, qlonglong(beeps.size()));
    QVERIFY(moves > 0);
    QCOMPARE(dialogs, 200);
    QCOMPARE(blocked, dialogs);
    QCOMPARE(window.findChildren<QObject*>().size(), children);
    QCOMPARE(QApplication::allWidgets().size(), widgets);
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
