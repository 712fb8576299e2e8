// The Statistics dialog, opened as a player opens it: through the Game menu, after games played
// in the puzzle window, with the records in the window's own store.
#include "board/recording_view.h"
#include "controls.h"
#include "frmstatstovrin.h"
#include "frmtovrin.h"
#include "modal.h"
#include "score.h"
#include "twips.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace tovrin;
using testing::FakeClock;
using testing::whileModal;

namespace {

QString storePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Tovrin/Tovrin.conf";
}

void clearStore() {
    QFile::remove(storePath());
}

void writeStore(const QByteArray& text) {
    QDir().mkpath(QFileInfo(storePath()).path());
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

QAction* statisticsItem(FrmTovrin& window) {
    return window.findChild<QAction*>(QLatin1String(controls::kMnuStatistics.name));
}

// Presses a key on whatever has the focus.
void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), k, modifiers);
}

// The table as a screen reader reads it through the table interface: the column headers, then
// each row as "row header: cell, cell, …".
QStringList spokenTable(QTableWidget* table) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
    QAccessibleTableInterface* grid = accessible ? accessible->tableInterface() : nullptr;
    if (!grid) {
        return {"no table interface"};
    }
    // Qt 6.4 makes a new interface for each header cell it is asked for and keeps none of them.
    // Registered, as the AT-SPI bridge registers what it hands out, the cache holds them.
    const auto kept = [](const QList<QAccessibleInterface*>& cells) {
        for (QAccessibleInterface* cell : cells) {
            QAccessible::uniqueId(cell);
        }
        return cells;
    };
    QStringList headers, rows;
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QList<QAccessibleInterface*> header =
            kept(grid->cellAt(0, column)->tableCellInterface()->columnHeaderCells());
        headers << (header.isEmpty() ? "?" : header.first()->text(QAccessible::Name));
    }
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QList<QAccessibleInterface*> header =
            kept(grid->cellAt(row, 0)->tableCellInterface()->rowHeaderCells());
        QStringList cells;
        for (int column = 0; column < grid->columnCount(); ++column) {
            cells << grid->cellAt(row, column)->text(QAccessible::Name);
        }
        rows << (header.isEmpty() ? "?" : header.first()->text(QAccessible::Name)) + ": " +
                    cells.join(", ");
    }
    return QStringList{headers.join(", ")} + rows;
}

const QString kHeaders = "Difficulty, Solved, Perfect, Best, Fastest, Streak, Longest";
// Today's puzzle's row, never solved.
const QString kNoDays = "Today's puzzle: Today's puzzle, 0, 0, , , 0, 0";
// A table with no game in it.
const QStringList kEmpty = {kHeaders,
                            "Any: Any, 0, 0, , , , ",
                            "Easy: Easy, 0, 0, , , , ",
                            "Medium: Medium, 0, 0, , , , ",
                            "Hard: Hard, 0, 0, , , , ",
                            "Hardest: Hardest, 0, 0, , , , ",
                            kNoDays};

// Opens Statistics from the menu, reads the table and closes the dialog with Esc.
QStringList statistics(FrmTovrin& window) {
    QStringList read;
    const bool closed = whileModal<FrmStatsTovrin>(
        [&] { statisticsItem(window)->trigger(); },
        [&](FrmStatsTovrin& dialog) {
            read = spokenTable(dialog.findChild<QTableWidget*>(controls::kStatsTableName));
            key(Qt::Key_Escape);
        });
    return closed ? read : QStringList{"Statistics did not open and close"};
}

// Plays the board home along the hints, unhelped, the solving move `ms` after the first.
void playHome(FrmTovrin& window, FakeClock& clock, std::int64_t ms) {
    Board& board = window.board();
    while (!board.Closed()) {
        const Hint hint = *board.GetHint();
        if (hint.movesLeft == 1) {
            clock.now += ms;
        }
        QTest::mouseClick(window.imgGrid(hint.cell), Qt::LeftButton);
    }
}

// A new game on `layout`: setLayout() alone would leave a solved board closed.
bool lay(Board& board, const char* layout) {
    board.Mix();
    return board.setLayout(layout);
}

// A board 5 moves from home, and a move on it that is not on a shortest way home: a tile
// cannot slide straight back, so the way home from there is 16 moves.
constexpr const char* kFiveAway = "1 2 3 / 4 6 8 / 7 . 5";
constexpr Cell kAwayFromHome = 15;

} // namespace

class FrmStatsTovrinTest : public QObject {
    Q_OBJECT

private slots:
    // Every test starts from an empty store and leaves none behind.
    void init() { clearStore(); }
    void cleanup() { clearStore(); }
    void opensModalWithATableAndTwoButtons();
    void showsTheGamesOfThisAndEarlierRuns();
    void twoWindowsSolvingAtOnceKeepBothGames();
    void resetAsksFirst_data();
    void resetAsksFirst();
    void damagedRecordsShowAsEmptyCells_data();
    void damagedRecordsShowAsEmptyCells();
    void todaysPuzzleCountsDaysInARow();
};

void FrmStatsTovrinTest::opensModalWithATableAndTwoButtons() {
    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(statisticsItem(window)->isEnabled());
    bool answeredFirst = false;
    QStringList focusOrder;
    const bool closed = whileModal<FrmStatsTovrin>(
        [&] {
            statisticsItem(window)->trigger();
            answeredFirst = !QApplication::activeModalWidget();
        },
        [&](FrmStatsTovrin& dialog) {
            QCOMPARE(dialog.windowTitle(), "Statistics");
            QVERIFY(dialog.isModal());
            // Nothing in the puzzle window takes a press, by any route, while it is open.
            QVERIFY(!window.isEnabled());
            QVERIFY(!statisticsItem(window)->isEnabled());
            QVERIFY(!window.findChild<QAction*>("MnuAuthor")->isEnabled());
            QCOMPARE(dialog.palette().color(QPalette::Window), QColor(0, 192, 192));
            QCOMPARE(dialog.size(), QSize(604, 198));
            QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

            auto* table = dialog.findChild<QTableWidget*>("LstStats");
            QVERIFY(table);
            QCOMPARE(table->geometry(), QRect(8, 8, 588, 144));
            QCOMPARE(table->horizontalHeader()->height(), 20);
            QList<int> widths, heights;
            for (int c = 0; c < table->columnCount(); ++c) {
                widths << table->columnWidth(c);
            }
            for (int r = 0; r < table->rowCount(); ++r) {
                heights << table->rowHeight(r);
            }
            QCOMPARE(widths, QList<int>({116, 78, 78, 78, 78, 78, 78}));
            QCOMPARE(heights, QList<int>(6, 20));
            // Every cell shows whole, with no scroll bar.
            QVERIFY2(table->viewport()->height() >= 120 && table->viewport()->width() >= 584,
                     qPrintable(QString("%1 x %2")
                                    .arg(table->viewport()->width())
                                    .arg(table->viewport()->height())));
            QCOMPARE(spokenTable(table), kEmpty);
            QCOMPARE(QAccessible::queryAccessibleInterface(table)->role(), QAccessible::Table);
            // Read only: a cell takes no edit and no selection.
            QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
            QCOMPARE(table->item(1, 1)->flags() & (Qt::ItemIsEditable | Qt::ItemIsSelectable),
                     Qt::ItemFlags());
            key(Qt::Key_F2); // an editor would take the focus
            QCOMPARE(QApplication::focusWidget(), table);

            auto* ok = dialog.findChild<QPushButton*>("CmdOK");
            auto* reset = dialog.findChild<QPushButton*>("CmdReset");
            QCOMPARE(ok->text(), "OK");
            QCOMPARE(ok->geometry(), QRect(214, 164, 81, 25));
            QVERIFY(ok->isDefault());
            QCOMPARE(reset->text(), "&Reset");
            QCOMPARE(reset->geometry(), QRect(309, 164, 81, 25));
            // The table first, where the arrows read it, then Tab to the buttons and round.
            for (int i = 0; i < 4; ++i) {
                focusOrder << QApplication::focusWidget()->objectName();
                key(Qt::Key_Tab);
            }
            key(Qt::Key_Escape);
        });
    QVERIFY(closed);
    QVERIFY(answeredFirst);
    QCOMPARE(focusOrder, QStringList({"LstStats", "CmdOK", "CmdReset", "LstStats"}));
    QVERIFY(window.isEnabled());
    QVERIFY(statisticsItem(window)->isEnabled());
}

void FrmStatsTovrinTest::showsTheGamesOfThisAndEarlierRuns() {
    const QStringList played = {kHeaders,
                                "Any: Any, 3, 1, 0, 0:30, , ",
                                "Easy: Easy, 1, 1, 0, 0:42, , ",
                                "Medium: Medium, 0, 0, , , , ",
                                "Hard: Hard, 0, 0, , , , ",
                                "Hardest: Hardest, 0, 0, , , , ",
                                kNoDays};
    FakeClock clock;
    {
        FrmTovrin window(nullptr, clock);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Board& board = window.board();
        // Any, perfect, in 1:40.
        QVERIFY(lay(board, kFiveAway));
        playHome(window, clock, 100'000);
        // Any, two moves over the fewest, but faster: 0:30.
        QVERIFY(lay(board, kFiveAway));
        QTest::mouseClick(window.imgGrid(kAwayFromHome), Qt::LeftButton);
        playHome(window, clock, 30'000);
        QCOMPARE(board.MovesMade(), 17);
        // Any, helped by Solve: solved, and nothing more.
        QVERIFY(lay(board, kFiveAway));
        board.StartSolve();
        while (board.Solving()) {
            board.SolveStep();
        }
        // Easy, chosen in the menu, perfect in 0:42.
        window.findChild<QAction*>("MnuEasy")->trigger();
        playHome(window, clock, 42'000);
        QCOMPARE(statistics(window), played);
    }
    // The next run reads them from the store.
    FrmTovrin again;
    again.show();
    QVERIFY(QTest::qWaitForWindowActive(&again));
    QCOMPARE(statistics(again), played);
}

void FrmStatsTovrinTest::twoWindowsSolvingAtOnceKeepBothGames() {
    FakeClock clock;
    FrmTovrin first(nullptr, clock), second(nullptr, clock);
    first.show();
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QVERIFY(first.board().setLayout(kFiveAway));
    QVERIFY(second.board().setLayout(kFiveAway));
    // Both under way before either ends.
    QTest::mouseClick(first.imgGrid(kAwayFromHome), Qt::LeftButton);
    playHome(second, clock, 20'000);
    playHome(first, clock, 50'000);
    // Each window's table reads the store afresh, with the other's game.
    const QStringList both = {kHeaders,
                              "Any: Any, 2, 1, 0, 0:20, , ",
                              "Easy: Easy, 0, 0, , , , ",
                              "Medium: Medium, 0, 0, , , , ",
                              "Hard: Hard, 0, 0, , , , ",
                              "Hardest: Hardest, 0, 0, , , , ",
                              kNoDays};
    first.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&first));
    QCOMPARE(statistics(first), both);
    QCOMPARE(statistics(second), both);
}

void FrmStatsTovrinTest::resetAsksFirst_data() {
    QTest::addColumn<QList<int>>("keys"); // once the question is open, with the focus on Cancel
    QTest::addColumn<bool>("cleared");
    QTest::newRow("Esc cancels") << QList<int>{Qt::Key_Escape} << false;
    QTest::newRow("Enter on Cancel cancels") << QList<int>{Qt::Key_Return} << false;
    QTest::newRow("Tab to Reset and Enter clears")
        << QList<int>{Qt::Key_Tab, Qt::Key_Return} << true;
}

void FrmStatsTovrinTest::resetAsksFirst() {
    QFETCH(QList<int>, keys);
    QFETCH(bool, cleared);
    FakeClock clock;
    FrmTovrin window(nullptr, clock);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(lay(window.board(), kFiveAway));
    playHome(window, clock, 9'000);
    const QStringList kept = {kHeaders,
                              "Any: Any, 1, 1, 0, 0:09, , ",
                              "Easy: Easy, 0, 0, , , , ",
                              "Medium: Medium, 0, 0, , , , ",
                              "Hard: Hard, 0, 0, , , , ",
                              "Hardest: Hardest, 0, 0, , , , ",
                              kNoDays};

    QString asked, focused;
    QStringList buttons, after;
    const bool closed = whileModal<FrmStatsTovrin>(
        [&] { statisticsItem(window)->trigger(); },
        [&](FrmStatsTovrin& dialog) {
            auto* table = dialog.findChild<QTableWidget*>("LstStats");
            QCOMPARE(spokenTable(table), kept);
            // From the table, Tab twice to Reset, and Enter presses it.
            key(Qt::Key_Tab);
            key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), "CmdReset");
            const bool answered = whileModal<QMessageBox>(
                [&] { key(Qt::Key_Return); },
                [&](QMessageBox& question) {
                    asked = question.text();
                    focused = qobject_cast<QPushButton*>(QApplication::focusWidget())->text();
                    for (QAbstractButton* button : question.buttons()) {
                        buttons << button->text();
                    }
                    for (int k : keys) {
                        key(Qt::Key(k));
                    }
                });
            QVERIFY(answered);
            after = spokenTable(table);
            // The keys go on where they left off.
            QTRY_COMPARE(QApplication::focusWidget(), dialog.findChild<QPushButton*>("CmdReset"));
            key(Qt::Key_Escape);
        });
    QVERIFY(closed);
    QCOMPARE(asked, "Clear every game solved, best result and fastest time at every difficulty?");
    QCOMPARE(focused, "Cancel");
    buttons.sort();
    QCOMPARE(buttons, QStringList({"&Reset", "Cancel"}));
    QCOMPARE(after, cleared ? kEmpty : kept);
    // What the store now holds, as the next run finds it.
    FrmTovrin again;
    again.show();
    QVERIFY(QTest::qWaitForWindowActive(&again));
    QCOMPARE(statistics(again), cleared ? kEmpty : kept);
}

void FrmStatsTovrinTest::damagedRecordsShowAsEmptyCells_data() {
    QTest::addColumn<QByteArray>("stored"); // the settings file
    QTest::addColumn<QString>("records");   // or the records' value, written through QSettings
    QTest::addColumn<QString>("any");       // the Any row read back
    const QString empty = "Any: Any, 0, 0, , , , ";
    QTest::newRow("an integer") << QByteArray(
                                       "[General]\nrecords=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x3)\n")
                                << QString() << empty;
    QTest::newRow("a list") << QByteArray("[General]\nrecords=tovrin-records 1 0 1,1,0,0\n")
                            << QString() << empty;
    QTest::newRow("a byte array") << QByteArray("[General]\nrecords=@ByteArray(tovrin-records)\n")
                                  << QString() << empty;
    QTest::newRow("garbage") << QByteArray("[General]\nrecords=\x01\xff\xfe\x7f\\x0 ;\n")
                             << QString() << empty;
    QTest::newRow("not a settings file")
        << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe=") << QString() << empty;
    QTest::newRow("a million characters")
        << QByteArray() << "tovrin-records 1 0 " + QString(1'000'000, '7') << empty;
    QTest::newRow("one entry damaged, the others kept")
        << QByteArray() << "tovrin-records 1 0 2,1,0,61000 x 0,0,, 0,0,, 0,0,,"
        << "Any: Any, 2, 1, 0, 1:01, , ";
    QTest::newRow("a best without a solved game")
        << QByteArray() << "tovrin-records 1 0 0,0,0,61000 0,0,, 0,0,, 0,0,, 0,0,," << empty;
}

void FrmStatsTovrinTest::damagedRecordsShowAsEmptyCells() {
    QFETCH(QByteArray, stored);
    QFETCH(QString, records);
    QFETCH(QString, any);
    if (records.isEmpty()) {
        writeStore(stored);
    } else {
        QSettings settings(storePath(), QSettings::IniFormat);
        settings.setValue(score::kRecordsKey, records);
    }
    FakeClock clock;
    FrmTovrin window(nullptr, clock);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList table = kEmpty;
    table[1] = any;
    QCOMPARE(statistics(window), table);

    // The next solved game is kept over whatever was there.
    QVERIFY(lay(window.board(), kFiveAway));
    playHome(window, clock, 5'000);
    FrmTovrin again;
    again.show();
    QVERIFY(QTest::qWaitForWindowActive(&again));
    QCOMPARE(statistics(again).at(1),
             any == kEmpty[1] ? "Any: Any, 1, 1, 0, 0:05, , " : "Any: Any, 3, 2, 0, 0:05, , ");
}

// Today's puzzle counts days: the same day's puzzle solved again is still one day, a day missed
// breaks the streak, and the table shows the streak as it stands on the clock's date.
void FrmStatsTovrinTest::todaysPuzzleCountsDaysInARow() {
    FakeClock clock;
    FrmTovrin window(nullptr, clock);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QAction* today = window.findChild<QAction*>(controls::kMnuToday.name);
    const auto solveOn = [&](Date d, std::int64_t ms) {
        clock.date = d;
        today->trigger();
        QCOMPARE(window.board().MixDate(), std::optional<Date>(d));
        playHome(window, clock, ms);
    };
    solveOn({2026, 12, 14}, 70'000);
    solveOn({2026, 12, 15}, 50'000);
    solveOn({2026, 12, 15}, 40'000);
    solveOn({2026, 12, 17}, 90'000);
    // An ordinary game between them counts at its difficulty alone.
    QVERIFY(lay(window.board(), kFiveAway));
    playHome(window, clock, 9'000);

    QStringList table = kEmpty;
    table[1] = "Any: Any, 1, 1, 0, 0:09, , ";
    const QList<std::pair<Date, QString>> days = {
        {{2026, 12, 17}, "Today's puzzle: Today's puzzle, 3, 3, 0, 0:40, 1, 2"},
        // Yesterday's puzzle still holds the streak until today's is missed.
        {{2026, 12, 18}, "Today's puzzle: Today's puzzle, 3, 3, 0, 0:40, 1, 2"},
        {{2026, 12, 19}, "Today's puzzle: Today's puzzle, 3, 3, 0, 0:40, 0, 2"},
    };
    for (const auto& [date, row] : days) {
        clock.date = date;
        table.last() = row;
        QCOMPARE(statistics(window), table);
    }
}

QTEST_MAIN(FrmStatsTovrinTest)
#include "frmstatstovrin_test.moc"
