// Drives the real puzzle window hard: random clicks, mixes and author dialogs, with the board's
// invariants checked after every step and no objects left to pile up.
#include "frmtovrin.h"
#include "recording_view.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace tovrin;

// A Qt Test case with one long randomised slot, run by QTEST_MAIN below.
class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomPlayKeepsTheBoardWhole();
};

namespace {

// The cells show what the tables hold, and the top rows are closed exactly when solved.
QString wrongInWindow(FrmTovrin& window) {
    // Returns at the first fault it finds; an empty string means the window agrees with the board.
    Board& board = window.board();
    if (!board.consistent()) {
        return "tables disagree";
    }
    const bool solved = board.IsSolved();
    for (Cell c : kCells) {
        const Picture k = testing::expectedPicture(board, c);
        // Comparing cacheKey requires that the cell holds the image imgSrc gives for that picture,
        // or a shared copy of it; equal pixels alone would not pass.
        if (window.imgGrid(c)->picture().cacheKey() != window.imgSrc(k).cacheKey()) {
            return QStringLiteral("cell %1 does not show picture %2").arg(c).arg(k);
        }
    }
    for (Cell c : kTopRows) {
        // A top-row cell that is enabled while the board is solved, or disabled while it is not,
        // is a fault.
        if (window.imgGrid(c)->isEnabled() == solved) {
            return QStringLiteral("cell %1 is %2").arg(c).arg(solved ? "open" : "closed");
        }
    }
    return {};
}

} // namespace

void SoakTest::randomPlayKeepsTheBoardWhole() {
    const quint32 seed = qEnvironmentVariableIsSet("TOVRIN_SEED")
                             ? quint32(qEnvironmentVariableIntValue("TOVRIN_SEED"))
                             : QRandomGenerator::global()->generate();
    qInfo("TOVRIN_SEED=%u replays this run", seed);
    QRandomGenerator random(seed);

    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* mix = window.findChild<QPushButton*>("CmdMix");
    auto* author = window.findChild<QAction*>("MnuAuthor");
    // Counted after show(), so the checks at the end catch any child or widget that clicks, mixes
    // or dialogs leave behind.
    const qsizetype children = window.findChildren<QObject*>().size();
    const qsizetype widgets = QApplication::allWidgets().size();

    QSignalSpy beeps(&window, &FrmTovrin::beeped);
    int moves = 0;
    int mixes = 0;
    int dialogs = 0;
    for (int click = 1; click <= 100000; ++click) {
        // bounded(n) gives 0 to n-1, an index into kCells.
        const Cell c = kCells[random.bounded(int(kCells.size()))];
        const bool open = window.imgGrid(c)->isEnabled();
        const Cell blank = window.board().TilePos(kBlank);
        const qsizetype beepsBefore = beeps.size();
        QTest::mouseClick(window.imgGrid(c), Qt::LeftButton);
        // A move shows as the blank's cell changing; the checks below require an open cell to
        // either move or beep, never both, and a closed cell to do neither.
        const bool moved = window.board().TilePos(kBlank) != blank;
        const bool beeped = beeps.size() > beepsBefore;
        // An open cell moves its tile or beeps; a closed one does neither.
        QCOMPARE(moved || beeped, open);
        QVERIFY(!(moved && beeped));
        moves += moved;
        // Every 100th click also mixes, which gives the 1000 mixes checked at the end.
        if (click % 100 == 0) {
            QTest::mouseClick(mix, Qt::LeftButton);
            ++mixes;
        }
        // Every 500th click opens the author dialog, 200 times in all.
        if (click % 500 == 0) {
            // The dialog opens right after the command returns; closed, its handler returns.
            bool closed = false;
            QTimer closer;
            // Until a modal widget exists, the lambda does nothing and the timer fires again a
            // millisecond later; once the dialog runs, the next tick closes it.
            connect(&closer, &QTimer::timeout, [&closed] {
                if (QWidget* dialog = QApplication::activeModalWidget()) {
                    dialog->close();
                    closed = true;
                }
            });
            closer.start(1);
            author->trigger();
            // Spins the event loop until the lambda has closed the dialog, or until qWaitFor's
            // default timeout fails the test.
            QVERIFY(QTest::qWaitFor([&closed] { return closed; }));
            ++dialogs;
        }
        // Checked after every click, including those followed by a mix or a dialog, so a fault is
        // reported with the click that led to it.
        const QString wrong = wrongInWindow(window);
        if (!wrong.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("after click %1 on cell %2: %3 (%4)")
                                 .arg(click)
                                 .arg(c)
                                 .arg(wrong, QString::fromStdString(window.board().layout()))));
        }
    }
    qInfo("%d moves, %lld beeps", moves, qlonglong(beeps.size()));
    QVERIFY(moves > 0);
    QCOMPARE(mixes, 1000);
    QCOMPARE(dialogs, 200);
    // Unchanged counts mean that nothing created during the run outlives it.
    QCOMPARE(window.findChildren<QObject*>().size(), children);
    QCOMPARE(QApplication::allWidgets().size(), widgets);
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
