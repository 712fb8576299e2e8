// The puzzle window driven as a player drives it: controls, clicks on the board, and keys.
#include "board/pinned_days.h"
#include "board/recording_view.h"
#include "controls.h"
#include "distance.h"
#include "frmstatstovrin.h"
#include "frmtovrin.h"
#include "modal.h"
#include "settings.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointingDevice>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

using namespace tovrin;
using testing::FakeClock;
using testing::whileModal;

namespace {

// Finds a push button by object name anywhere among the window's descendants, or null when there
// is none. Callers such as the Mix clicks dereference the result at once, so the names used here
// ("CmdMix", "CmdExit", "CmdNone") must match the window's own object names.
QPushButton* button(QWidget& window, const char* name) {
    return window.findChild<QPushButton*>(QLatin1String(name));
}

// A window whose board is one move from solved: clicking cell 17 completes it.
std::unique_ptr<FrmTovrin> nearlySolvedWindow() {
    // The layout string gives the three rows from top to bottom, split by " / ", with "." for the
    // blank. Here the blank is in cell 16 and tile 8 in cell 17, so sliding 8 left gives "1 2 3 /
    // 4 5 6 / 7 8 .". That is the solved layout the tests compare against once the board is
    // complete.
    auto window = std::make_unique<FrmTovrin>();
    window->board().setLayout("1 2 3 / 4 5 6 / 7 . 8");
    return window;
}

void click(FrmTovrin& window, Cell c) {
    // Sends a synthetic click straight to the cell widget and skips the window system. tryCell12
    // and aClickIsAPressAndAReleaseInOneCell go through the window handle instead, where modality
    // or press tracking matters.
    QTest::mouseClick(window.imgGrid(c), Qt::LeftButton);
}

QString accessibleText(QObject* object, QAccessible::Text text = QAccessible::Name) {
    // Gives an empty string when Qt has no accessible interface for the object, so a missing
    // interface fails the comparison that uses it instead of dereferencing null.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(text) : QString();
}

// The texts come from the catalogue, in English here: the languages' own test reads them all.
QString qs(const std::string& text) {
    // The helpers below turn catalogue texts into QStrings: translated is the catalogue text as
    // is, and spokenCaption is that text passed through controls::plainCaption, the form expected
    // in the accessible names of buttons and menu items.
    return QString::fromStdString(text);
}
QString translated(const char* text) {
    return QString::fromUtf8(i18n::tr(text));
}
QString spokenCaption(const char* caption) {
    return qs(controls::plainCaption(i18n::tr(caption)));
}

// What a screen reader should hear of cell c, from the board's tiles.
QString spoken(const Board& board, Cell c) {
    // The blank's name depends on the whole board: the completion mark once solved, the blank
    // picture before that. A tile's name depends on the tile and its current axis, so the same
    // tile can be named two ways.
    const Tile t = board.CellTile(c);
    if (t == kBlank) {
        return qs(controls::cellSpokenName(board.IsSolved() ? kCompletionMark : kBlankPicture));
    }
    return qs(controls::cellSpokenName(picture(t, board.TileAxis(t))));
}

// Every cell whose tile differs from `before` shows what the board now holds, and a solved
// board's blank shows the mark. (A layout set by hand is not drawn until something moves.)
bool movedCellsShowTheBoard(FrmTovrin& window, const std::array<Tile, kCellTableSize>& before) {
    // Only cells whose tile changed since the snapshot are checked, except the blank of a solved
    // board. That blank must show the completion mark even when it sits where it sat before.
    const Board& board = window.board();
    for (Cell c : kCells) {
        const Tile t = board.CellTile(c);
        if (t == before[c] && !(t == kBlank && board.IsSolved())) {
            continue;
        }
        // Picks the picture the same way spoken() picks the name, then compares the cell's image
        // by value with the image the window keeps for that picture.
        const Picture k = t != kBlank        ? picture(t, board.TileAxis(t))
                          : board.IsSolved() ? kCompletionMark
                                             : kBlankPicture;
        if (window.imgGrid(c)->picture() != window.imgSrc(k)) {
            return false;
        }
    }
    return true;
}

QAction* command(FrmTovrin& window, const controls::MenuItem& item) {
    // Looks the menu command up by the object name in its table entry. The result is null if the
    // window made no action of that name, and commandsOn dereferences it.
    return window.findChild<QAction*>(QLatin1String(item.name));
}

// The menu's commands, Undo, Redo, Hint, Solve, Today's puzzle, Share result and Statistics:
// which of them can act now, each by its access key, "U---Y-I".
QString commandsOn(FrmTovrin& window) {
    // Walks kGameMenu in menu order and counts only Command items, so separators, difficulties and
    // Sound leave no mark. With only Undo and Statistics enabled, for example, the result is
    // "U-----I".
    QString on;
    for (const controls::MenuItem& item : controls::kGameMenu) {
        if (item.kind == controls::MenuKind::Command) {
            const auto key = char16_t(controls::accessKey(item.caption));
            // The access key may come back lowercase, so it is upper-cased to make strings such as
            // "U---Y-I" independent of the caption's case.
            on += command(window, item)->isEnabled() ? QChar(key).toUpper() : QChar('-');
        }
    }
    return on;
}

// The player's store, where the game keeps its two settings.
QString storePath() {
    // GenericConfigLocation follows XDG_CONFIG_HOME on Linux, which main points at a window-tests
    // folder. The store of a test run therefore never touches the player's real configuration.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Tovrin/Tovrin.conf";
}

void clearStore() {
    QDir(storePath()).removeRecursively(); // a folder some test left in its place
    QFile::remove(storePath());
}

void writeStore(const QByteArray& text) {
    // Creates the store's folder first, since a fresh private home has none. Truncate replaces any
    // earlier store, and the byte count must match the whole text, including any NUL bytes in it.
    QDir().mkpath(QFileInfo(storePath()).path());
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

// Which difficulty items are checked, and Sound, as the menu shows them and as a screen reader
// hears them: "Hard, Sound" or "Any", with every description matching its item's check.
QString checkedItems(FrmTovrin& window) {
    QStringList on;
    // Reads the Game menu twice, through its accessible children and through its actions. It pairs
    // child i with action i, so the accessible tree must list the items, separators included, in
    // the menu's order.
    QMenu* game = window.findChild<QMenu*>(QLatin1String(controls::kMenuGameName));
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(game);
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        const QString name = item->text(QAccessible::Name);
        const QString description = item->text(QAccessible::Description);
        // An item counts as checkable only when its description is the checked or unchecked
        // catalogue text. Anything else, such as a command or a separator, is passed over.
        const bool checked = description == translated(controls::kCheckedDescription);
        if (!checked && description != translated(controls::kUncheckedDescription)) {
            continue; // not a checkable item
        }
        const QAction* action = game->actions().at(i);
        // A mismatch returns at once with a readable reason, "<name> says <description>", so the
        // QCOMPARE that uses this helper prints what was wrong instead of a shortened list.
        if (!action->isCheckable() || action->isChecked() != checked) {
            return name + " says " + description;
        }
        if (checked) {
            on << name;
        }
    }
    return on.join(", ");
}

QString spokenDifficulty(Difficulty d) {
    // The spoken caption of a difficulty's menu item, the form checkedItems reports it in.
    return spokenCaption(controls::difficultyItem(d).caption);
}

// Opens the Game menu with Alt+G and picks the item by its access key.
void chooseByKeyboard(FrmTovrin& window, const char* caption) {
    // Alt+G goes to whatever holds the focus, the way a player's key would. The menu may open
    // after the key event returns, hence the QTRY wait.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    QMenu* game = window.findChild<QMenu*>(QLatin1String(controls::kMenuGameName));
    QTRY_VERIFY(game->isVisible());
    // Qt's letter keys run consecutively from Key_A, so the access key maps by offset. For
    // example, 'y' gives Key_A + 24, which is Key_Y. The range check refuses any key outside a to
    // z before that arithmetic.
    const char32_t key = controls::accessKey(i18n::tr(caption));
    QVERIFY(key >= U'a' && key <= U'z');
    QTest::keyClick(game, Qt::Key(Qt::Key_A + int(key - U'a')));
    QVERIFY(!game->isVisible());
    // The offscreen platform leaves the closed menu active, with the focus nowhere; a window
    // manager gives it back to the window.
    window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window);
}

// The distance home lies in the difficulty's range for the blank's cell; Any is merely mixed.
bool inRange(const Board& board, Difficulty d) {
    // Any only has to be away from home (distance above 0). Every other difficulty must fall
    // inside the range difficultyRange gives for the cell the blank sits in, both ends included.
    const int distance = distanceHome(board.Cells());
    if (d == Difficulty::Any) {
        return distance > 0;
    }
    const DistanceRange range = difficultyRange(d, board.TilePos(kBlank));
    return distance >= range.low && distance <= range.high;
}

bool topRowsEnabled(FrmTovrin& window, bool enabled) {
    // True only when every cell of the top two rows has the given enabled state. A solved board
    // disables these, while the bottom row stays enabled (see arrowKeysSlideAsAClickOnTheirCell).
    for (Cell c : kTopRows) {
        if (window.imgGrid(c)->isEnabled() != enabled) {
            return false;
        }
    }
    return true;
}

// Plays the board home along the hints, unhelped, the solving move `ms` after the first.
void playHome(FrmTovrin& window, FakeClock& clock, std::int64_t ms) {
    // Clicks the hinted cell until the board closes and relies on GetHint having a value on every
    // open board. The clock moves only before the final move, so a solved game's time is whatever
    // it was before the call plus ms.
    Board& board = window.board();
    while (!board.Closed()) {
        const Hint hint = *board.GetHint();
        if (hint.movesLeft == 1) {
            clock.now += ms;
        }
        click(window, hint.cell);
    }
}

// Plays towards home until a move away from it can be made, and makes it. A tile cannot slide
// straight back, so the way home may grow by more than one.
bool stepAway(FrmTovrin& window) {
    // The distance home before each round is the yardstick. Each cell is clicked in turn, and a
    // click that made no move (MovesMade unchanged) is skipped.
    Board& board = window.board();
    while (!board.Closed()) {
        const int before = distanceHome(board.Cells());
        for (Cell c : kCells) {
            const int made = board.MovesMade();
            click(window, c);
            if (board.MovesMade() == made) {
                continue;
            }
            // A move that lengthened the way home is kept and reported. A move that did not is
            // taken back through the board's own Undo, and the next cell is tried from the same
            // position.
            if (distanceHome(board.Cells()) > before) {
                return true;
            }
            board.Undo();
        }
        // When no single move leads away, one hinted move is made and the search starts again from
        // the new position. The result is false only if this walk reaches home first.
        click(window, board.GetHint()->cell);
    }
    return false;
}

// The ways a player or a screen reader has to move the tile in cell 12, which Down slides.
enum class Route { Click, Arrow, Press, Touch };

void tryCell12(FrmTovrin& window, Route route) {
    // The centre of cell 12 in window coordinates, used by the click and touch routes, which both
    // go through the window handle.
    QWindow* handle = window.windowHandle();
    const QPoint at = window.imgGrid(12)->mapTo(&window, window.imgGrid(12)->rect().center());
    switch (route) {
    case Route::Click:
        // Through the window system, so that modality applies.
        QTest::mouseClick(handle, Qt::LeftButton, {}, at);
        break;
    case Route::Arrow:
        QTest::keyClick(handle, Qt::Key_Down);
        break;
    case Route::Press:
        QAccessible::queryAccessibleInterface(window.imgGrid(12))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        break;
    case Route::Touch: {
        // The window handles no touch of its own: a tap reaches a cell as the click Qt makes of
        // it.
        static QPointingDevice* const screen = QTest::createTouchDevice();
        QTest::touchEvent(handle, screen).press(0, at, handle);
        QTest::touchEvent(handle, screen).release(0, at, handle);
        break;
    }
    }
    QCoreApplication::processEvents(); // anything a route queues
}

// A fresh QSettings each call reads the file as it is now, not a cached copy held by the window.
QString storedDifficulty() {
    return QSettings(storePath(), QSettings::IniFormat).value(settings::kDifficultyKey).toString();
}

} // namespace

// QTest runs the private slots in the order they are declared, and calls init before and cleanup
// after every test function, once for each data row. Each _data slot supplies the rows for the
// slot of the same name without the suffix.
class FrmTovrinTest : public QObject {
    Q_OBJECT

private slots:
    // Every test starts from an empty store and leaves none behind.
    void init() { clearStore(); }
    void cleanup() { clearStore(); }
    // First, while nothing in this program has asked for a hint yet.
    void startUpLeavesTheDistanceTableForLater();
    void controlsStandWhereTheTableSays_data();
    void controlsStandWhereTheTableSays();
    void windowIsFixedCentredAndTitled();
    void freshWindowShowsAMixedBoard();
    void onlyCellTwelveMovesRightAfterStart_data();
    void onlyCellTwelveMovesRightAfterStart();
    void completingMoveClosesTheBoardUntilMix();
    void aClickIsAPressAndAReleaseInOneCell_data();
    void aClickIsAPressAndAReleaseInOneCell();
    void noRouteMovesATileOnAClosedBoardOrUnderStatistics_data();
    void noRouteMovesATileOnAClosedBoardOrUnderStatistics();
    void cellsTellScreenReadersWhatTheyHold();
    void screenReadersPlayAndHearTheSolvedBoard();
    void arrowKeysSlideAsAClickOnTheirCell_data();
    void arrowKeysSlideAsAClickOnTheirCell();
    void arrowKeysLeaveTabAndEnterAlone();
    void screenReadersHearWhatTheGameIsAtStart();
    void enterAtStartDoesNothing();
    void altMMixes();
    void closeBoxEndsTheProgram();
    void gameMenuStandsRightOfAuthor();
    void undoAndRedoCrossTheSolvedBoard_data();
    void undoAndRedoCrossTheSolvedBoard();
    void aNewMoveGreysRedo();
    void captionCountsMovesAndTheTime();
    void timePausesWhileTheGameCannotBeSeen_data();
    void timePausesWhileTheGameCannotBeSeen();
    void hintBlinksAndIsAnnounced();
    void solvePlaysToTheCompletionMark();
    void solveFromTheKeyboardThroughTheMenu();
    void aClickOrKeyStopsSolve_data();
    void aClickOrKeyStopsSolve();
    void choosingADifficultyMixesAtOnceAndKeepsIt_data();
    void choosingADifficultyMixesAtOnceAndKeepsIt();
    void soundOffSilencesRefusedClicksAndKeys();
    void choicesSurviveARestart_data();
    void choicesSurviveARestart();
    void aDamagedStoreGivesTheDefaults_data();
    void aDamagedStoreGivesTheDefaults();
    void aStoreThatCannotBeWrittenLeavesTheGamePlaying();
    void todaysPuzzleDealsTheDaysLayout_data();
    void todaysPuzzleDealsTheDaysLayout();
    void solvedTodaysPuzzleNamesItsDayAndShares();
    void aGameStaysItsDayPastMidnight();
    // Exit leaves the event loop for good, so these come last.
    void tabGoesFromMixToExit();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
};

// The Hint command is already enabled while the table is still unbuilt, so building is deferred
// until a hint is asked for. Ctrl+H sent to the focus widget then builds the table and leaves a
// hinted cell, HintCell, other than 0.
void FrmTovrinTest::startUpLeavesTheDistanceTableForLater() {
    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.findChild<QAction*>(QLatin1String(controls::kMnuHint.name))->isEnabled());
    QVERIFY(!distanceTableBuilt());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(distanceTableBuilt());
    QVERIFY(window.board().HintCell() != 0);
}

// CmdNone's caption is compared as stored, while the two real buttons' captions go through the
// catalogue. CmdNone's x of 384 lies past the 324-pixel width of the client area, which keeps it
// out of sight.
void FrmTovrinTest::controlsStandWhereTheTableSays_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    // Twips / 15.
    QTest::newRow("CmdMix") << "CmdMix" << translated(controls::kCmdMix.caption)
                            << QRect(64, 232, 81, 33);
    QTest::newRow("CmdExit") << "CmdExit" << translated(controls::kCmdExit.caption)
                             << QRect(184, 232, 81, 33);
    QTest::newRow("CmdNone") << "CmdNone" << QString::fromUtf8(controls::kCmdNone.caption)
                             << QRect(384, 88, 81, 33);
}

// All three buttons are autoDefault, but only CmdNone is marked as the default button.
void FrmTovrinTest::controlsStandWhereTheTableSays() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    FrmTovrin window;
    auto* control = window.findChild<QPushButton*>(name);
    QVERIFY(control);
    QCOMPARE(control->text(), caption);
    QCOMPARE(control->geometry(), geometry);
    QVERIFY(control->autoDefault());
    QCOMPARE(control->isDefault(), name == "CmdNone");
}

void FrmTovrinTest::windowIsFixedCentredAndTitled() {
    FrmTovrin window;
    QCOMPARE(window.windowTitle(), QString::fromUtf8(controls::kFormCaption));
    QCOMPARE(window.centralWidget()->size(), QSize(324, 278));
    // The cells touch and form a 192-pixel square.
    for (Cell c : kCells) {
        // For example, cell 17, in row 2 and column 2, must be QRect(195, 144, 64, 64). The nine
        // cells together cover x 67 to 259 and y 16 to 208.
        QCOMPARE(window.imgGrid(c)->geometry(),
                 QRect(67 + 64 * columnOf(c), 16 + 64 * rowOf(c), 64, 64));
    }
    const QList<QAction*> menu = window.menuBar()->actions();
    QCOMPARE(menu.size(), 2);
    QCOMPARE(menu.first()->text(), translated(controls::kMenuAuthor));
    QVERIFY(!menu.first()->menu());
    QVERIFY(menu.first()->isEnabled());
    QCOMPARE(menu.last()->text(), translated(controls::kMenuGame));

    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Equal minimum and maximum sizes fix the window's size once it is shown. The centring uses
    // integer division, so an odd leftover rounds towards the screen's top-left. A 1000-pixel-wide
    // screen starting at 0 with a 324-pixel window gives x 338.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    // CTest runs this once more on a screen that does not start at (0, 0).
    const QRect screen = window.screen()->geometry();
    QCOMPARE(window.pos(), QPoint(screen.left() + (screen.width() - window.width()) / 2,
                                  screen.top() + (screen.height() - window.height()) / 2));
}

// A window straight from its constructor already holds a mixed board with the blank in cell 17.
// Each cell shows its tile's picture for its current axis, and every cell is enabled.
void FrmTovrinTest::freshWindowShowsAMixedBoard() {
    FrmTovrin window;
    Board& board = window.board();
    QVERIFY(!board.IsSolved());
    QCOMPARE(board.TilePos(kBlank), Cell(17));
    for (Cell c : kCells) {
        const Tile t = board.CellTile(c);
        const Picture k = t == kBlank ? kBlankPicture : picture(t, board.TileAxis(t));
        QCOMPARE(window.imgGrid(c)->picture(), window.imgSrc(k));
        QVERIFY(window.imgGrid(c)->isEnabled());
    }
}

// One row for each cell of the board, so each one is tried alone on a fresh window.
void FrmTovrinTest::onlyCellTwelveMovesRightAfterStart_data() {
    QTest::addColumn<int>("cell");
    for (Cell c : kCells) {
        QTest::addRow("cell %d", c) << int(c);
    }
}

void FrmTovrinTest::onlyCellTwelveMovesRightAfterStart() {
    QFETCH(int, cell);
    FrmTovrin window;
    window.show();
    // The spy counts the window's beeped signal, which each refused click emits once.
    QSignalSpy beeps(&window, &FrmTovrin::beeped);
    const std::string before = window.board().layout();
    const Tile t = window.board().CellTile(Cell(cell));

    click(window, Cell(cell));

    // Cell 12 holds the tile above the blank in cell 17. After it slides down, cell 17 shows that
    // tile's horizontal picture. Every other cell is refused with one beep and leaves the layout
    // unchanged, cell 16 included, though it also touches the blank.
    if (cell == 12) {
        QCOMPARE(beeps.count(), 0);
        QCOMPARE(window.board().TilePos(kBlank), Cell(12));
        QCOMPARE(window.imgGrid(12)->picture(), window.imgSrc(kBlankPicture));
        QCOMPARE(window.imgGrid(17)->picture(), window.imgSrc(picture(t, kHorizontal)));
    } else {
        QCOMPARE(beeps.count(), 1);
        QCOMPARE(window.board().layout(), before);
    }
}

void FrmTovrinTest::completingMoveClosesTheBoardUntilMix() {
    auto window = nearlySolvedWindow();
    window->show();
    QSignalSpy beeps(window.get(), &FrmTovrin::beeped);

    click(*window, 17);
    QVERIFY(window->board().IsSolved());
    QCOMPARE(window->imgGrid(16)->picture(), window->imgSrc(16));
    QCOMPARE(window->imgGrid(17)->picture(), window->imgSrc(kCompletionMark));
    // The board is complete without a beep, and its top two rows are disabled until the next mix.
    QVERIFY(topRowsEnabled(*window, false));
    QCOMPARE(beeps.count(), 0);

    // A closed top row takes no clicks at all; the bottom row beeps.
    click(*window, 12);
    QCOMPARE(beeps.count(), 0);
    click(*window, 15);
    QCOMPARE(beeps.count(), 1);
    QVERIFY(window->board().IsSolved());
    // The Author menu entry is still enabled on a closed board; only the cells close.
    QVERIFY(window->findChild<QAction*>("MnuAuthor")->isEnabled());

    QTest::mouseClick(button(*window, "CmdMix"), Qt::LeftButton);
    QVERIFY(!window->board().IsSolved());
    QVERIFY(topRowsEnabled(*window, true));
    QCOMPARE(window->imgGrid(17)->picture(), window->imgSrc(kBlankPicture));
}

// Each row gives the cell pressed, the cell released on, and whether tile 12 should end up moved.
void FrmTovrinTest::aClickIsAPressAndAReleaseInOneCell_data() {
    QTest::addColumn<int>("pressOn");
    QTest::addColumn<int>("releaseOn"); // 0: outside every cell
    QTest::addColumn<bool>("moves");
    // Cell 12 is the one that moves right after start.
    QTest::newRow("press and release in the cell") << 12 << 12 << true;
    QTest::newRow("dragged off the board") << 12 << 0 << false;
    QTest::newRow("dragged onto the blank") << 12 << 17 << false;
    QTest::newRow("dragged in from the blank") << 17 << 12 << false;
    QTest::newRow("dragged in from off the board") << 0 << 12 << false;
}

void FrmTovrinTest::aClickIsAPressAndAReleaseInOneCell() {
    QFETCH(int, pressOn);
    QFETCH(int, releaseOn);
    QFETCH(bool, moves);
    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Cell 0 stands for a point 8 pixels in from the window's bottom-left corner. That is left of
    // the board, whose first column starts at x 67, so it hits no cell.
    const auto at = [&](int c) {
        return c == 0 ? QPoint(8, window.height() - 8)
                      : window.imgGrid(Cell(c))->mapTo(&window,
                                                       window.imgGrid(Cell(c))->rect().center());
    };
    const std::string before = window.board().layout();
    QSignalSpy beeps(&window, &FrmTovrin::beeped);

    // Through the window system, which sends the release to the widget that took the press.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at(pressOn));
    QCOMPARE(window.board().layout(), before); // nothing happens on the press alone
    QCOMPARE(beeps.count(), 0);
    QTest::mouseMove(window.windowHandle(), at(releaseOn));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at(releaseOn));

    // Whether the blank reached cell 12 tells whether the tile moved. Every row expects no beep,
    // so a press and release split across places neither moves a tile nor counts as a refused one.
    QCOMPARE(window.board().TilePos(kBlank) == 12, moves);
    QCOMPARE(beeps.count(), 0);
}

// Four routes in three situations make twelve rows. The "open board" rows show that the route can
// move the tile at all, so a quiet row elsewhere is not just a route that never arrived.
void FrmTovrinTest::noRouteMovesATileOnAClosedBoardOrUnderStatistics_data() {
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("where");
    const std::pair<const char*, Route> routes[] = {{"click", Route::Click},
                                                    {"Down", Route::Arrow},
                                                    {"press action", Route::Press},
                                                    {"touch tap", Route::Touch}};
    // The open board shows that each route reaches the cell, where nothing holds it back.
    for (const auto& [name, route] : routes) {
        for (const char* where : {"open board", "closed board", "under Statistics"}) {
            QTest::addRow("%s, %s", name, where) << route << QString(where);
        }
    }
}

void FrmTovrinTest::noRouteMovesATileOnAClosedBoardOrUnderStatistics() {
    QFETCH(Route, route);
    QFETCH(QString, where);
    FrmTovrin window;
    window.show();
    // The window must be active, because the arrow route goes through the window handle to the
    // focus widget.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Board& board = window.board();
    // Either way tile 6 stands above the blank, on its axis: cell 12 and Down would slide it.
    if (where == "closed board") {
        // On the closed board, clicking 17 slides tile 8 left and completes it. That leaves tile 6
        // in the disabled cell 12 above the blank.
        QVERIFY(board.setLayout("1 2 3 / 4 5 6 / 7 . 8"));
        click(window, 17);
        QVERIFY(board.Closed());
    } else {
        QVERIFY(board.setLayout("2 1 3 / 4 5 6 / 7 8 ."));
    }
    const std::string before = board.layout();
    QSignalSpy beeps(&window, &FrmTovrin::beeped);

    if (where == "under Statistics") {
        // whileModal runs the first function to open the Statistics dialog, then runs the second
        // while that dialog is modal. The route is tried there, and the dialog is rejected to end
        // it.
        QVERIFY(whileModal<FrmStatsTovrin>(
            [&] { command(window, controls::kMnuStatistics)->trigger(); },
            [&](FrmStatsTovrin& dialog) {
                tryCell12(window, route);
                dialog.reject();
            }));
    } else {
        tryCell12(window, route);
    }

    if (where == "open board") {
        // On the open board the tile 6 in cell 12 slides down into the blank at 17, which leaves
        // the blank in 12.
        QCOMPARE(qs(board.layout()), "2 1 3 / 4 5 . / 7 8 6");
        return;
    }
    QCOMPARE(board.layout(), before);
    QCOMPARE(beeps.count(), 0);
    if (where == "closed board") {
        QVERIFY(board.Closed());
        QVERIFY(topRowsEnabled(window, false));
        QCOMPARE(window.imgGrid(17)->picture(), window.imgSrc(kCompletionMark));
    }
}

// Each cell is a button to a screen reader, named by what it holds. Its description gives its
// place: cell 5 is row 0, column 0; cell 12 is row 1, column 2; and cell 16 is row 2, column 1.
void FrmTovrinTest::cellsTellScreenReadersWhatTheyHold() {
    FrmTovrin window;
    window.show();
    for (Cell c : kCells) {
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(window.imgGrid(c));
        QVERIFY(cell);
        QCOMPARE(cell->role(), QAccessible::Button);
        QCOMPARE(cell->text(QAccessible::Name), spoken(window.board(), c));
    }
    QCOMPARE(accessibleText(window.imgGrid(5), QAccessible::Description),
             qs(controls::cellSpokenPlace(0, 0)));
    QCOMPARE(accessibleText(window.imgGrid(12), QAccessible::Description),
             qs(controls::cellSpokenPlace(1, 2)));
    QCOMPARE(accessibleText(window.imgGrid(16), QAccessible::Description),
             qs(controls::cellSpokenPlace(2, 1)));
    QCOMPARE(accessibleText(button(window, "CmdMix")), spokenCaption(controls::kCmdMix.caption));
    QCOMPARE(accessibleText(button(window, "CmdExit")), spokenCaption(controls::kCmdExit.caption));
    // The menu bar has a spoken name of its own and two children. Author is named by its catalogue
    // text, and Game by its plain spoken caption.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(window.menuBar());
    QCOMPARE(menu->text(QAccessible::Name), translated(controls::kMenuBarSpokenName));
    QCOMPARE(menu->childCount(), 2);
    QCOMPARE(menu->child(0)->text(QAccessible::Name), translated(controls::kMenuAuthor));
    QCOMPARE(menu->child(1)->text(QAccessible::Name), spokenCaption(controls::kMenuGame));
}

// Plays through the accessible press action of each cell, the way a screen reader does, instead of
// mouse events.
void FrmTovrinTest::screenReadersPlayAndHearTheSolvedBoard() {
    auto window = nearlySolvedWindow();
    window->show();
    const auto press = [&](Cell c) {
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(window->imgGrid(c));
        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };

    press(17); // slides tile 8 left and completes the board
    // After sliding left, tile 8 in cell 16 is named by its vertical picture, and the blank in
    // cell 17 by the completion text built from the whole board.
    QCOMPARE(accessibleText(window->imgGrid(16)),
             qs(controls::cellSpokenName(picture(8, kVertical))));
    QCOMPARE(accessibleText(window->imgGrid(17)),
             qs(controls::completionSpokenName(window->board())));
    QAccessibleInterface* topLeft = QAccessible::queryAccessibleInterface(window->imgGrid(5));
    QVERIFY(topLeft->state().disabled);

    // Tile 6 above the blank would slide down, but its cell is closed.
    QVERIFY(!window->imgGrid(12)->isEnabled());
    press(12);
    // A press on a disabled cell changes nothing, though on an open board that tile would slide.
    QCOMPARE(window->board().layout(), std::string("1 2 3 / 4 5 6 / 7 8 ."));

    // After Mix, every cell's spoken name matches the new board, blank included, so no name is
    // left over from the solved board.
    QTest::mouseClick(button(*window, "CmdMix"), Qt::LeftButton);
    for (Cell c : kCells) {
        QCOMPARE(accessibleText(window->imgGrid(c)), spoken(window->board(), c));
    }
}

// Each row gives a starting layout, a list of arrow keys, the layout expected after them, and how
// many beeps they cause.
void FrmTovrinTest::arrowKeysSlideAsAClickOnTheirCell_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("beeps");
    const int left = Qt::Key_Left, right = Qt::Key_Right, up = Qt::Key_Up, down = Qt::Key_Down;
    // An arrow names the way the tile moves: Left takes the tile right of the blank.
    QTest::newRow("Down: the tile above, on an edge, slides down")
        << "1 2 3 / 4 5 6 / 7 8 ." << QList{down} << "1 2 3 / 4 5 . / 7 8 6" << 0;
    QTest::newRow("Right: the tile left, in the centre, slides right")
        << "1 2 3 / 4 5 . / 7 8 6" << QList{right} << "1 2 3 / 4 . 5 / 7 8 6" << 0;
    QTest::newRow("Up: the tile below, on an edge, slides up")
        << "1 2 3 / 4 . 5 / 7 8 6" << QList{up} << "1 2 3 / 4 8 5 / 7 . 6" << 0;
    QTest::newRow("Left: the tile right, in a corner, slides left")
        << "1 2 3 / 4 8 5 / 7 . 6" << QList{left} << "1 2 3 / 4 8 5 / 7 6 ." << 0;
    // The round goes as follows. Down slides 3 from 12 into 17, Right slides 4 from 11 into 12, Up
    // slides 1 from 16 into 11, and Left slides 2 from 17 into 16. The blank ends in 17 again with
    // four tiles turned round the square.
    QTest::newRow("a round of the bottom-right square")
        << "8 7 6 / 5 4 3 / 2 1 ." << QList{down, right, up, left} << "8 7 6 / 5 1 4 / 2 3 ." << 0;
    QTest::newRow("the tile's axis refuses: beep")
        << "1 2 3 / 4 . 5 / 7 8 6" << QList{left, right} << "1 2 3 / 4 . 5 / 7 8 6" << 2;
    QTest::newRow("the move completes the board")
        << "1 2 3 / 4 5 6 / 7 . 8" << QList{left} << "1 2 3 / 4 5 6 / 7 8 ." << 0;
    // Left slides 8 home and closes the board. Down would take tile 6 from the closed cell 12 and
    // stays silent. Right would take 8 back from the open cell 16, so it is refused with one beep.
    QTest::newRow("a closed cell takes no key, an open one beeps")
        << "1 2 3 / 4 5 6 / 7 . 8" << QList{left, down, right} << "1 2 3 / 4 5 6 / 7 8 ." << 1;
    // No tile on that side: the cell number off the board, or round the end of a row.
    QTest::newRow("top-left blank, Right and Down")
        << ". 1 2 / 3 4 5 / 6 7 8" << QList{right, down} << ". 1 2 / 3 4 5 / 6 7 8" << 2;
    QTest::newRow("top-right blank, Left")
        << "1 2 . / 3 4 5 / 6 7 8" << QList{left} << "1 2 . / 3 4 5 / 6 7 8" << 1;
    QTest::newRow("left-edge blank, Right")
        << "1 2 3 / . 4 5 / 6 7 8" << QList{right} << "1 2 3 / . 4 5 / 6 7 8" << 1;
    QTest::newRow("bottom-right blank, Up and Left")
        << "8 7 6 / 5 4 3 / 2 1 ." << QList{up, left} << "8 7 6 / 5 4 3 / 2 1 ." << 2;
}

void FrmTovrinTest::arrowKeysSlideAsAClickOnTheirCell() {
    QFETCH(QString, layout);
    QFETCH(QList<int>, keys);
    QFETCH(QString, after);
    QFETCH(int, beeps);
    FrmTovrin window;
    QVERIFY(window.board().setLayout(layout.toStdString()));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* none = button(window, "CmdNone");
    QSignalSpy beeped(&window, &FrmTovrin::beeped);
    // The snapshot of every cell's tile lets movedCellsShowTheBoard check only the cells the keys
    // changed. A layout set by hand is not drawn until something moves.
    std::array<Tile, kCellTableSize> before{};
    for (Cell c : kCells) {
        before[c] = window.board().CellTile(c);
    }

    for (int key : keys) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    }

    QCOMPARE(QString::fromStdString(window.board().layout()), after);
    QCOMPARE(beeped.count(), beeps);
    QVERIFY(window.board().consistent());
    for (Cell c : kCells) {
        // Once the board is solved only row 2 stays enabled; while unsolved every cell is enabled.
        QCOMPARE(window.imgGrid(c)->isEnabled(), !window.board().IsSolved() || rowOf(c) == 2);
    }
    // The keys play; they do not move the focus off the hidden button.
    QCOMPARE(QApplication::focusWidget(), none);
    QVERIFY(movedCellsShowTheBoard(window, before));
}

void FrmTovrinTest::arrowKeysLeaveTabAndEnterAlone() {
    auto window = nearlySolvedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Tab moves the focus from the hidden default button to Mix, the first visible button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button(*window, "CmdMix"));

    // On a button an arrow would move the focus; here it slides a tile and the focus stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QVERIFY(window->board().IsSolved());
    QCOMPARE(QApplication::focusWidget(), button(*window, "CmdMix"));

    // Return on Mix mixes the solved board open again. A second Tab then reaches Exit, so the
    // order is Mix before Exit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!window->board().IsSolved());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button(*window, "CmdExit"));
}

void FrmTovrinTest::screenReadersHearWhatTheGameIsAtStart() {
    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focus starts on the hidden button, so that is what a screen reader reads first.
    QWidget* first = QApplication::focusWidget();
    QCOMPARE(first, button(window, "CmdNone"));
    QCOMPARE(accessibleText(first), translated(controls::kCmdNoneSpokenName));
    QCOMPARE(accessibleText(first, QAccessible::Description),
             translated(controls::kCmdNoneSpokenDescription));
}

// Return and Enter are sent to the window itself, where the focus starts on the hidden CmdNone.
// Neither changes the nearly solved board, closes the window or beeps.
void FrmTovrinTest::enterAtStartDoesNothing() {
    auto window = nearlySolvedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), button(*window, "CmdNone"));
    QSignalSpy beeps(window.get(), &FrmTovrin::beeped);

    QTest::keyClick(window.get(), Qt::Key_Return);
    QTest::keyClick(window.get(), Qt::Key_Enter);

    QCOMPARE(window->board().layout(), std::string("1 2 3 / 4 5 6 / 7 . 8"));
    QVERIFY(window->isVisible());
    QCOMPARE(beeps.count(), 0);
}

// Return on the focused Mix mixes at once. The blank stays in cell 16, where the nearly solved
// board had it, and the window keeps playing.
void FrmTovrinTest::tabGoesFromMixToExit() {
    auto window = nearlySolvedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button(*window, "CmdMix"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(window->isVisible());
    QCOMPARE(window->board().TilePos(kBlank), Cell(16)); // mixed, and still playing
    QVERIFY(window->board().layout() != "1 2 3 / 4 5 6 / 7 . 8");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button(*window, "CmdExit"));
    // Return on Exit ends the program. QTRY allows the window to be hidden after the key event has
    // returned.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!window->isVisible());
}

void FrmTovrinTest::altMMixes() {
    auto window = nearlySolvedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Completes the board first, so the Alt+M test starts from a closed board.
    click(*window, 17);
    QVERIFY(topRowsEnabled(*window, false));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);

    // Only a mix opens a closed board and clears the mark. An access key presses its button
    // at once.
    QVERIFY(topRowsEnabled(*window, true));
    QCOMPARE(window->imgGrid(17)->picture(), window->imgSrc(kBlankPicture));
    QVERIFY(!window->board().IsSolved());
}

void FrmTovrinTest::closeBoxEndsTheProgram() {
    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // What the close box asks for, inside the program's event loop; a loop that outlives the
    // window ends with status 1.
    QTimer::singleShot(0, &window, &QWidget::close);
    // The first timer asks for a close as soon as the loop runs. The second exits with 1 after
    // five seconds, so a close that fails to end the loop fails the comparison instead of hanging
    // the run.
    QTimer::singleShot(5000, &window, [] { QCoreApplication::exit(1); });
    // exec returns 0 only when closing the window itself ends the application's event loop.
    QCOMPARE(QCoreApplication::exec(), 0);
}

void FrmTovrinTest::exitEndsTheProgram_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    QTest::newRow("Alt+X") << int(Qt::Key_X) << int(Qt::AltModifier) << false;
    // The last row checks that Esc still exits when the board's top rows are disabled.
    QTest::newRow("Esc on a closed board") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true;
}

void FrmTovrinTest::exitEndsTheProgram() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closed);
    auto window = nearlySolvedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    if (closed) {
        click(*window, 17);
    }

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // The window is checked right after the key, with no wait, so the key must close it while
    // being handled.
    QVERIFY(!window->isVisible()); // at once, Alt+X too
}

void FrmTovrinTest::gameMenuStandsRightOfAuthor() {
    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QAction*> bar = window.menuBar()->actions();
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar[0]->objectName(), "MnuAuthor");
    QMenu* game = bar[1]->menu();
    QVERIFY(game);
    // Author's right edge must lie left of Game's left edge in the menu bar.
    QVERIFY(window.menuBar()->actionGeometry(bar[0]).right() <
            window.menuBar()->actionGeometry(bar[1]).left());
    // The menu bar stays one line above the client area, which keeps its size.
    QCOMPARE(window.centralWidget()->size(), QSize(324, 278));
    QCOMPARE(window.height(), window.menuBar()->height() + 278);

    // Each item as the menu shows it: a separator as "|", an item as its name, caption,
    // shortcuts and kind.
    QStringList items;
    for (QAction* item : game->actions()) {
        QStringList keys;
        for (const QKeySequence& key : item->shortcuts()) {
            keys << key.toString();
        }
        // Each item is written as one string: object name, text, comma-joined shortcuts, then "
        // radio" for an item in an action group or " check" for a plain checkable one. A separator
        // is written as "|".
        items << (item->isSeparator()
                      ? QString("|")
                      : item->objectName() + " " + item->text() + " " + keys.join(',') +
                            (item->actionGroup()   ? " radio"
                             : item->isCheckable() ? " check"
                                                   : ""));
    }
    const auto shown = [](const char* name, const char* caption) {
        return QString(name) + " " + translated(caption) + " ";
    };
    QCOMPARE(
        items,
        QStringList({shown("MnuUndo", "&Undo") + "Ctrl+Z",
                     shown("MnuRedo", "&Redo") + "Ctrl+Y,Ctrl+Shift+Z",
                     shown("MnuHint", "&Hint") + "Ctrl+H", shown("MnuSolve", "&Solve"), "|",
                     shown("MnuAny", "&Any") + " radio", shown("MnuEasy", "&Easy") + " radio",
                     shown("MnuMedium", "&Medium") + " radio", shown("MnuHard", "Har&d") + " radio",
                     shown("MnuHardest", "Hardes&t") + " radio", "|",
                     shown("MnuToday", "Toda&y's puzzle"), shown("MnuShare", "Share resu&lt"), "|",
                     shown("MnuSound", "S&ound") + " check", "|",
                     shown("MnuStatistics", "Stat&istics…")}));
    // The difficulties are one group, one checked at a time; Sound is checked by default.
    for (int i = 5; i < 10; ++i) {
        QCOMPARE(game->actions()[i]->actionGroup(), game->actions()[5]->actionGroup());
        QVERIFY(game->actions()[i]->actionGroup()->isExclusive());
    }
    QCOMPARE(checkedItems(window),
             spokenDifficulty(Difficulty::Any) + ", " + spokenCaption(controls::kMnuSound.caption));
    // Nothing to undo or redo after the mix; a hint and Solve can act.
    QCOMPARE(commandsOn(window), "--HSY-I");
}

// Undo and Redo are each tried by their keys, by Ctrl+Shift+Z as the second Redo key, by
// triggering the menu actions, and by a screen reader's press.
void FrmTovrinTest::undoAndRedoCrossTheSolvedBoard_data() {
    QTest::addColumn<QString>("route");
    QTest::newRow("keys") << "Ctrl+Z Ctrl+Y";
    QTest::newRow("keys, redo with Shift") << "Ctrl+Z Ctrl+Shift+Z";
    QTest::newRow("menu") << "menu";
    QTest::newRow("screen reader's press") << "press";
}

void FrmTovrinTest::undoAndRedoCrossTheSolvedBoard() {
    QFETCH(QString, route);
    auto window = nearlySolvedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The press route walks to the action's parent menu. There Undo and Redo are the first two
    // accessible children, so which also indexes them. The key route splits the row's text, so
    // "Ctrl+Z Ctrl+Y" gives Ctrl+Z for undo and Ctrl+Y for redo.
    const auto act = [&](int which) { // 0 undo, 1 redo
        QAction* item = command(*window, which == 0 ? controls::kMnuUndo : controls::kMnuRedo);
        if (route == "menu") {
            item->trigger();
        } else if (route == "press") {
            QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(item->parent());
            QVERIFY(menu);
            QAccessibleInterface* entry = menu->child(which);
            QCOMPARE(entry->text(QAccessible::Name),
                     spokenCaption(which == 0 ? controls::kMnuUndo.caption
                                              : controls::kMnuRedo.caption));
            entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else {
            const QKeySequence key(route.split(' ')[which]);
            QTest::keySequence(QApplication::focusWidget(), key);
        }
    };
    const QString title = QString::fromUtf8(controls::kFormCaption);

    // Completing the board turns the title into the caption plus " - " and the solved count. Undo,
    // Today's puzzle and Statistics stay enabled, while Hint and Solve have nothing to act on.
    click(*window, 17);
    const QString solvedTitle = qs(controls::formCaption(window->board()));
    QVERIFY(solvedTitle.startsWith(title + " - "));
    QCOMPARE(window->windowTitle(), solvedTitle);
    QCOMPARE(commandsOn(*window), "U---Y-I");

    // Undo crosses back over the completion. Tile 8 returns to cell 17 with its horizontal picture
    // and name, the cells open, the title drops the count, and Hint, Solve and Redo come on.
    act(0);
    QCOMPARE(window->board().layout(), std::string("1 2 3 / 4 5 6 / 7 . 8"));
    QVERIFY(topRowsEnabled(*window, true));
    QCOMPARE(window->imgGrid(17)->picture(), window->imgSrc(picture(8, kHorizontal)));
    QCOMPARE(window->imgGrid(16)->picture(), window->imgSrc(kBlankPicture));
    QCOMPARE(accessibleText(window->imgGrid(17)),
             qs(controls::cellSpokenName(picture(8, kHorizontal))));
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(commandsOn(*window), "-RHSY-I");

    // Redo crosses forward again to the same closed board, mark and title.
    act(1);
    QVERIFY(window->board().IsSolved());
    QVERIFY(topRowsEnabled(*window, false));
    QCOMPARE(window->imgGrid(17)->picture(), window->imgSrc(kCompletionMark));
    QCOMPARE(window->windowTitle(), solvedTitle);
    QCOMPARE(commandsOn(*window), "U---Y-I");

    // The count stays until the next mix.
    QTest::mouseClick(button(*window, "CmdMix"), Qt::LeftButton);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(commandsOn(*window), "--HSY-I");
}

// The blank starts in cell 11. Clicking 6 slides tile 2 down into it, and Ctrl+Z takes that back,
// which enables Redo. Clicking 16 then slides tile 8 up, a new move that disables Redo. The Ctrl+Y
// after it leaves the layout with 8 moved up and 2 still at the top.
void FrmTovrinTest::aNewMoveGreysRedo() {
    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.board().setLayout("1 2 3 / 4 . 5 / 7 8 6"));
    click(window, 6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(commandsOn(window), "-RHSY-I");
    click(window, 16);
    QCOMPARE(commandsOn(window), "U-HSY-I");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(window.board().layout(), std::string("1 2 3 / 4 8 5 / 7 . 6"));
}

void FrmTovrinTest::captionCountsMovesAndTheTime() {
    FakeClock clock;
    // The FakeClock is passed to the window, so the test sets the time itself through clock.now.
    FrmTovrin window(nullptr, clock);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.windowTitle(), "Tovrin");
    QVERIFY(window.board().setLayout("1 2 3 / 4 5 6 / 7 . 8"));
    const auto undo = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    };

    click(window, 15); // away from home; the time starts here
    QCOMPARE(window.windowTitle(), "Tovrin - 1 move");
    click(window, 10);
    QCOMPARE(window.windowTitle(), "Tovrin - 2 moves");
    click(window, 5); // refused: no move, no change
    QCOMPARE(window.windowTitle(), "Tovrin - 2 moves");
    undo();
    QCOMPARE(window.windowTitle(), "Tovrin - 1 move");
    undo();
    QCOMPARE(window.windowTitle(), "Tovrin");

    // The clock started with the move from cell 15 and kept running through both undos. So the
    // solving move, 72,000 ms later, reports 72 s as "1:12", though it is the only move left on
    // the count.
    clock.now += 72'000;
    click(window, 17);
    const QString solved = "Solved in 1 move and 1:12; the fewest was 1. Your best yet.";
    QCOMPARE(window.windowTitle(), "Tovrin - " + solved);
    QCOMPARE(accessibleText(window.imgGrid(17)), "Empty cell, puzzle solved. " + solved);
    clock.now += 600'000; // a solved game's time stands
    undo();
    QCOMPARE(window.windowTitle(), "Tovrin");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(window.windowTitle(), "Tovrin - " + solved);

    // Slower than the first game: no best this time.
    QTest::mouseClick(button(window, "CmdMix"), Qt::LeftButton);
    QCOMPARE(window.windowTitle(), "Tovrin");
    QVERIFY(window.board().setLayout("1 2 3 / 4 5 6 / 7 . 8"));
    click(window, 15);
    undo();
    clock.now += 3'725'000;
    click(window, 17);
    // The first move of this game started its clock, and the undo did not stop it, so 3,725,000 ms
    // gives 1 h 2 min 5 s, shown as "1:02:05". Being slower than the first game, it earns no "Your
    // best yet".
    QCOMPARE(window.windowTitle(), "Tovrin - Solved in 1 move and 1:02:05; the fewest was 1");
}

// Four ways the game can go out of sight: minimised, hidden, and the application reported hidden
// or suspended.
void FrmTovrinTest::timePausesWhileTheGameCannotBeSeen_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("minimised") << "minimise";
    QTest::newRow("hidden") << "hide";
    QTest::newRow("the application hidden") << "application hidden";
    QTest::newRow("the application suspended") << "application suspended";
}

void FrmTovrinTest::timePausesWhileTheGameCannotBeSeen() {
    QFETCH(QString, how);
    FakeClock clock;
    FrmTovrin window(nullptr, clock);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.board().setLayout("1 2 3 / 4 5 6 / 7 . 8"));
    click(window, 15);
    clock.now += 10'000;

    // The first two ways act on the window itself. The application states are raised by emitting
    // the application's own state signal, as the platform would.
    const auto seen = [&](bool on) {
        if (how == "minimise") {
            on ? window.showNormal() : window.showMinimized();
        } else if (how == "hide") {
            window.setVisible(on);
        } else {
            emit qApp->applicationStateChanged(on                       ? Qt::ApplicationActive
                                               : how.endsWith("hidden") ? Qt::ApplicationHidden
                                                                        : Qt::ApplicationSuspended);
        }
    };
    seen(false);
    clock.now += 1'000'000;
    // Ten seconds passed while the game was seen, and the 1,000,000 ms out of sight add nothing.
    // Five more seconds once shown again make 15,000.
    QCOMPARE(window.board().PlayMs(), 10'000);
    seen(true);
    clock.now += 5'000;
    QCOMPARE(window.board().PlayMs(), 15'000);

    // The count on the solved board has the time seen, and nothing else.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    click(window, 17);
    QCOMPARE(window.windowTitle(),
             "Tovrin - Solved in 1 move and 0:15; the fewest was 1. Your best yet.");
}

void FrmTovrinTest::hintBlinksAndIsAnnounced() {
    auto window = nearlySolvedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWidget* focus = QApplication::focusWidget();
    const QString howTo = accessibleText(focus, QAccessible::Description);
    const QImage tile = window->imgSrc(picture(8, kHorizontal));
    const QImage blank = window->imgSrc(kBlankPicture);
    // The hint expected is tile 8, in cell 17, sliding left, with one move left to go.
    const QString said = qs(controls::hintText({8, 17, Slide::Left, 1}));
    const QString name = accessibleText(window->imgGrid(17));

    QTest::keyClick(focus, Qt::Key_H, Qt::ControlModifier);

    // Heard: the hinted cell describes the hint, and before Qt 6.8, which announces it, so
    // does the focused widget, whose new description a screen reader speaks.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(accessibleText(focus, QAccessible::Description), said);
#endif
    QCOMPARE(accessibleText(window->imgGrid(17), QAccessible::Description), said);
    QCOMPARE(accessibleText(window->imgGrid(17)), name); // the blink is no news

    // Seen: the cell blinks blank and back, and ends on its picture; nothing moves.
    QCOMPARE(window->imgGrid(17)->picture(), blank);
    // Samples cell 17 every 10 ms for two seconds and records only the changes. The expected three
    // blinks start on the blank picture shown straight after Ctrl+H and end on the tile.
    QStringList shown = {"blank"};
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) {
        QTest::qWait(10);
        const QString now = window->imgGrid(17)->picture() == blank  ? "blank"
                            : window->imgGrid(17)->picture() == tile ? "tile"
                                                                     : "other";
        if (now != shown.last()) {
            shown << now;
        }
    }
    QCOMPARE(shown, QStringList({"blank", "tile", "blank", "tile", "blank", "tile"}));
    QCOMPARE(window->board().layout(), std::string("1 2 3 / 4 5 6 / 7 . 8"));

    // The next move ends the hint and its texts.
    QTest::keyClick(focus, Qt::Key_Left);
    // The Left key takes the hinted move and solves the board. Every hint text then gives way to
    // the usual descriptions: the focus's how-to and each cell's place.
    QVERIFY(window->board().IsSolved());
    QCOMPARE(accessibleText(focus, QAccessible::Description), howTo);
    QCOMPARE(accessibleText(window->imgGrid(17), QAccessible::Description),
             qs(controls::cellSpokenPlace(2, 2)));
    QCOMPARE(accessibleText(window->imgGrid(16), QAccessible::Description),
             qs(controls::cellSpokenPlace(2, 1)));
    // A solved board has no hint.
    QCOMPARE(commandsOn(*window), "U---Y-I");
    // With Hint disabled on a solved board, Ctrl+H starts no blink, and cell 17 keeps the
    // completion mark.
    QTest::keyClick(focus, Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(window->imgGrid(17)->picture(), window->imgSrc(kCompletionMark));
}

void FrmTovrinTest::solvePlaysToTheCompletionMark() {
    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const char* start = "1 2 3 / 4 6 8 / 7 . 5";
    QVERIFY(window.board().setLayout(start));
    const int fewest = distanceHome(window.board().Cells());
    // More than two moves from home, so the solve has several steps to play.
    QVERIFY(fewest > 2);
    // A move first, away from home, so that Solve's count differs from the fewest.
    click(window, 15);
    // Solve plays from wherever the board is, so the expected count is the move already made plus
    // the shortest way home from there.
    const int moves = 1 + distanceHome(window.board().Cells());

    QAccessibleInterface* menu =
        QAccessible::queryAccessibleInterface(command(window, controls::kMnuSolve)->parent());
    // Solve is the fourth item in the Game menu, index 3 among its accessible children, and is
    // pressed as a screen reader would press it.
    QCOMPARE(menu->child(3)->text(QAccessible::Name), spokenCaption(controls::kMnuSolve.caption));
    menu->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(window.board().Solving());
    // While solving, Solve itself is disabled, but Undo and Hint remain enabled.
    QCOMPARE(commandsOn(window), "U-H-Y-I");

    // Steps come on a timer, so the test waits up to 30 seconds for the board to complete.
    QTRY_VERIFY_WITH_TIMEOUT(window.board().IsSolved(), 30000);
    QVERIFY(!window.board().Solving());
    QCOMPARE(window.board().MovesMade(), moves);
    QCOMPARE(window.imgGrid(17)->picture(), window.imgSrc(kCompletionMark));
    QVERIFY(topRowsEnabled(window, false));
    // FewestMoves still reports the distance of the layout the game started from, not the longer
    // way the solve took.
    QCOMPARE(window.board().FewestMoves(), fewest);
    QCOMPARE(window.windowTitle(), qs(controls::formCaption(window.board())));
    QCOMPARE(accessibleText(window.imgGrid(17)),
             qs(controls::completionSpokenName(window.board())));
    QCOMPARE(commandsOn(window), "U---Y-I");

    // Each step of Solve is a move that undo takes back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!window.board().IsSolved());
    QCOMPARE(window.windowTitle(), QString("Tovrin - %1 moves").arg(moves - 1));
}

void FrmTovrinTest::solveFromTheKeyboardThroughTheMenu() {
    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Opens the Game menu with Alt+G and picks Solve by its access key S. Solving has begun and
    // the menu is closed once the key returns.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    QMenu* game = window.findChild<QMenu*>(QLatin1String(controls::kMenuGameName));
    QTRY_VERIFY(game->isVisible());
    QTest::keyClick(game, Qt::Key_S);
    QVERIFY(window.board().Solving());
    QVERIFY(!game->isVisible());
}

void FrmTovrinTest::aClickOrKeyStopsSolve_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("a click on a cell") << "click";
    QTest::newRow("Tab") << "tab";
    QTest::newRow("Ctrl+Z") << "undo";
    QTest::newRow("Mix") << "mix";
}

void FrmTovrinTest::aClickOrKeyStopsSolve() {
    QFETCH(QString, how);
    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Solve is started by triggering the menu command, then the test waits until the first step
    // has been played.
    command(window, controls::kMnuSolve)->trigger();
    QTRY_VERIFY(window.board().MovesMade() == 1);

    if (how == "click") {
        click(window, 5);
    } else if (how == "tab") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else if (how == "undo") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    } else {
        QTest::mouseClick(button(window, "CmdMix"), Qt::LeftButton);
    }
    // After each stopping action, Solve is off and its command enabled again.
    QVERIFY(!window.board().Solving());
    QVERIFY(command(window, controls::kMnuSolve)->isEnabled());
    const std::string stopped = window.board().layout();
    // Waiting three solve steps' time with the layout unchanged shows that no timed step is still
    // pending.
    QTest::qWait(3 * controls::kSolveStepMs);
    QCOMPARE(window.board().layout(), stopped);
}

// One row for each difficulty item in the Game menu, taken from kGameMenu so a new item gets a row
// by itself.
void FrmTovrinTest::choosingADifficultyMixesAtOnceAndKeepsIt_data() {
    QTest::addColumn<int>("difficulty");
    // Any included: it mixes at once too.
    for (const controls::MenuItem& item : controls::kGameMenu) {
        if (item.command == controls::GameCommand::Difficulty) {
            QTest::newRow(item.name) << int(item.difficulty);
        }
    }
}

void FrmTovrinTest::choosingADifficultyMixesAtOnceAndKeepsIt() {
    QFETCH(int, difficulty);
    const auto d = Difficulty(difficulty);
    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(checkedItems(window),
             spokenDifficulty(Difficulty::Any) + ", " + spokenCaption(controls::kMnuSound.caption));
    // Cell 12 is the only tile that moves at start. Clicking it puts the blank there, so the mix
    // that follows is checked against a blank off the corner.
    click(window, 12); // a mix keeps the blank where it is: here, an edge's middle
    const std::string before = window.board().layout();

    chooseByKeyboard(window, controls::difficultyItem(d).caption);

    Board& board = window.board();
    // Choosing the difficulty deals a new board at once, with the blank still in 12, no moves
    // made, its distance in the difficulty's range, and every cell drawn.
    QVERIFY(board.layout() != before);
    QCOMPARE(board.TilePos(kBlank), Cell(12));
    QCOMPARE(board.MixDifficulty(), d);
    QVERIFY2(inRange(board, d), board.layout().c_str());
    QCOMPARE(board.MovesMade(), 0);
    QVERIFY(movedCellsShowTheBoard(window, {}));
    QCOMPARE(checkedItems(window),
             spokenDifficulty(d) + ", " + spokenCaption(controls::kMnuSound.caption));
    // The stored value is the difficulty's settings text. QTRY allows the write to land after the
    // menu choice returns.
    QTRY_COMPARE(QSettings(storePath(), QSettings::IniFormat).value(settings::kDifficultyKey),
                 QVariant(QString::fromLatin1(settings::difficultyText(d))));

    // Mix keeps to the choice.
    QTest::mouseClick(button(window, "CmdMix"), Qt::LeftButton);
    QCOMPARE(board.MixDifficulty(), d);
    QVERIFY2(inRange(board, d), board.layout().c_str());

    // The solved count names the difficulty chosen.
    board.StartSolve();
    while (board.Solving()) {
        board.SolveStep();
    }
    QVERIFY(board.IsSolved());
    const QString count = qs(controls::solvedText(board));
    // The solved count names the difficulty by its inCount text, for every difficulty except Any.
    QVERIFY2(count.contains(translated(controls::difficultyItem(d).inCount)) ==
                 (d != Difficulty::Any),
             qPrintable(count));
    QCOMPARE(window.windowTitle(), qs(controls::formCaption(board)));
    QCOMPARE(accessibleText(window.imgGrid(17)), qs(controls::completionSpokenName(board)));
}

void FrmTovrinTest::soundOffSilencesRefusedClicksAndKeys() {
    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Unsolved: a solved board would close its top rows at the first click.
    QVERIFY(window.board().setLayout("2 1 3 / 4 5 6 / 7 8 ."));
    QSignalSpy beeps(&window, &FrmTovrin::beeped);
    // Far from the blank, a new cell each time, so that no two clicks make a double click.
    const auto refuse = [&](Cell far) {
        click(window, far);
        // The key is sent only once some widget holds the focus after the click.
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // no tile below the blank
        QCOMPARE(window.board().layout(), std::string("2 1 3 / 4 5 6 / 7 8 ."));
    };
    refuse(5);
    QCOMPARE(beeps.count(), 2);
    const auto pressSound = [&] {
        QAccessibleInterface* sound = QAccessible::queryAccessibleInterface(
            window.findChild<QAction*>(QLatin1String(controls::kMnuSound.name)));
        QVERIFY(sound);
        sound->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };

    // A screen reader's press on the item: the menu stays closed, so no click goes to it.
    pressSound();
    QVERIFY(!window.board().Sound());
    QCOMPARE(checkedItems(window), spokenDifficulty(Difficulty::Any));
    refuse(6);
    QCOMPARE(beeps.count(), 2);

    // A second press turns Sound back on, and the next refusal adds its two beeps again.
    pressSound();
    QVERIFY(window.board().Sound());
    refuse(7);
    QCOMPARE(beeps.count(), 4);
}

// Each difficulty item gets two rows, one with Sound on and one with it off.
void FrmTovrinTest::choicesSurviveARestart_data() {
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<bool>("sound");
    for (const controls::MenuItem& item : controls::kGameMenu) {
        if (item.command == controls::GameCommand::Difficulty) {
            for (const bool sound : {true, false}) {
                QTest::addRow("%s, sound %s", item.name, sound ? "on" : "off")
                    << int(item.difficulty) << sound;
            }
        }
    }
}

void FrmTovrinTest::choicesSurviveARestart() {
    QFETCH(int, difficulty);
    QFETCH(bool, sound);
    const auto d = Difficulty(difficulty);
    // The store starts with other choices, so that a value the game fails to write or to read
    // back, a default among them, shows as the one it started with.
    const Difficulty other = d == Difficulty::Hard ? Difficulty::Easy : Difficulty::Hard;
    const auto bytes = [](std::string_view text) {
        return QByteArray(text.data(), qsizetype(text.size()));
    };
    // The store holds the other difficulty and the opposite Sound, so choosing d and toggling
    // Sound once should store exactly the row's pair.
    writeStore("[General]\ndifficulty=" + bytes(settings::difficultyText(other)) +
               "\nsound=" + bytes(settings::soundText(!sound)) + "\n");
    {
        FrmTovrin window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.difficulty(), other);
        chooseByKeyboard(window, controls::difficultyItem(d).caption);
        chooseByKeyboard(window, controls::kMnuSound.caption);
        QCOMPARE(window.difficulty(), d);
        QCOMPARE(window.board().Sound(), sound);
        // The window is closed and leaves scope here, so anything it writes as it ends is done
        // before the new process reads the store.
        window.close(); // and destroyed, as the program ends
    }
    // The same program again, as a new process reading the store afresh.
    QProcess again;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TOVRIN_REPORT_START", "1");
    again.setProcessEnvironment(environment);
    again.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(again.waitForFinished(60000));
    QCOMPARE(again.exitCode(), 0);
    const QString mixed = QString::fromLatin1(settings::difficultyText(d)) + " in range";
    // Matches reportStart's printf. For example, Hard with Sound on prints the Hard and Sound
    // captions, then "; sound on; first mix", the Hard settings text and "in range", then the same
    // for the next mix. Without Sound, the caption and the comma before it are left out.
    const QString expected =
        spokenDifficulty(d) +
        (sound ? ", " + spokenCaption(controls::kMnuSound.caption) : QString()) + "; sound " +
        (sound ? "on" : "off") + "; first mix " + mixed + "; next mix " + mixed;
    QCOMPARE(QString::fromUtf8(again.readAllStandardOutput()).trimmed(), expected);
}

// Each row gives the store's bytes, and the difficulty and Sound the game should start with. An
// empty array means no store file at all.
void FrmTovrinTest::aDamagedStoreGivesTheDefaults_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<bool>("sound");
    const int any = int(Difficulty::Any), hard = int(Difficulty::Hard);
    QTest::newRow("no store") << QByteArray() << any << true;
    // Only an exact lowercase difficulty text and a plain "false" are kept. Every other form in
    // the rows falls back to Any and to Sound on, one key at a time.
    QTest::newRow("both kept") << QByteArray("[General]\ndifficulty=hard\nsound=false\n") << hard
                               << false;
    QTest::newRow("difficulty missing") << QByteArray("[General]\nsound=false\n") << any << false;
    QTest::newRow("difficulty unknown")
        << QByteArray("[General]\ndifficulty=impossible\nsound=false\n") << any << false;
    QTest::newRow("difficulty in capitals")
        << QByteArray("[General]\ndifficulty=HARD\nsound=false\n") << any << false;
    QTest::newRow("difficulty as a number")
        << QByteArray("[General]\ndifficulty=3\nsound=false\n") << any << false;
    QTest::newRow("difficulty empty")
        << QByteArray("[General]\ndifficulty=\nsound=false\n") << any << false;
    QTest::newRow("difficulty a list")
        << QByteArray("[General]\ndifficulty=hard, easy\nsound=false\n") << any << false;
    QTest::newRow("difficulty a stored integer")
        << QByteArray("[General]\ndifficulty=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x3)\nsound=false\n")
        << any << false;
    QTest::newRow("sound missing") << QByteArray("[General]\ndifficulty=hard\n") << hard << true;
    QTest::newRow("sound a word") << QByteArray("[General]\ndifficulty=hard\nsound=off\n") << hard
                                  << true;
    QTest::newRow("sound a number")
        << QByteArray("[General]\ndifficulty=hard\nsound=0\n") << hard << true;
    QTest::newRow("sound a rectangle")
        << QByteArray("[General]\ndifficulty=hard\nsound=@Rect(0 0 1 1)\n") << hard << true;
    QTest::newRow("sound a byte array")
        << QByteArray("[General]\ndifficulty=hard\nsound=@ByteArray(false)\n") << hard << true;
    QTest::newRow("not a settings file")
        << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe=") << any << true;
}

void FrmTovrinTest::aDamagedStoreGivesTheDefaults() {
    QFETCH(QByteArray, stored);
    QFETCH(int, difficulty);
    QFETCH(bool, sound);
    // "no store" writes nothing, so the game finds the file absent after init's clearStore.
    if (!stored.isEmpty()) {
        writeStore(stored);
    }
    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto d = Difficulty(difficulty);
    QCOMPARE(window.difficulty(), d);
    // The stored difficulty is read before the first mix, so even the constructor's board falls in
    // its range.
    QCOMPARE(window.board().MixDifficulty(), d); // read before the first mix
    QVERIFY(inRange(window.board(), d));
    QCOMPARE(window.board().Sound(), sound);
    QCOMPARE(checkedItems(window),
             spokenDifficulty(d) +
                 (sound ? ", " + spokenCaption(controls::kMnuSound.caption) : QString()));
}

void FrmTovrinTest::aStoreThatCannotBeWrittenLeavesTheGamePlaying() {
    // A folder where the file should be: a write fails even for root.
    QVERIFY(QDir().mkpath(storePath()));
    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy beeps(&window, &FrmTovrin::beeped);

    const Difficulty d = Difficulty::Medium;
    chooseByKeyboard(window, controls::difficultyItem(d).caption);
    chooseByKeyboard(window, controls::kMnuSound.caption);
    QCoreApplication::processEvents(); // the write, which comes after the board is shown

    QCOMPARE(window.board().MixDifficulty(), d);
    QVERIFY(inRange(window.board(), d));
    QCOMPARE(checkedItems(window), spokenDifficulty(d));
    // A failed write opens no modal dialog, so the game stays visible and playable.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(window.isVisible());
    QTest::mouseClick(button(window, "CmdMix"), Qt::LeftButton);
    QCOMPARE(window.board().MixDifficulty(), d);
    // Tile 2 is left of tile 1, so a click on the far cell 5 would be refused. No beep proves that
    // Sound, toggled off above, took effect though the store could not be written.
    QVERIFY(window.board().setLayout("2 1 3 / 4 5 6 / 7 8 ."));
    click(window, 5);
    QCOMPARE(beeps.count(), 0);
    // The store really did refuse.
    QSettings settings(storePath(), QSettings::IniFormat);
    settings.setValue(settings::kSoundKey, "false");
    settings.sync();
    // Writing through QSettings from the test also fails, with AccessError, showing that the
    // game's silence was not a successful write.
    QCOMPARE(settings.status(), QSettings::AccessError);
}

// What a new process finds at start, for choicesSurviveARestart: the checked items, the sound,
// and the first mix and the one after it.
int reportStart() {
    // Builds the window without showing it. mix() names the board's mix difficulty and whether its
    // distance lies in range. It is read for the constructor's board, then again after a
    // programmatic click on Mix.
    FrmTovrin window;
    const Board& board = window.board();
    const auto mix = [&board] {
        return std::string(settings::difficultyText(board.MixDifficulty())) +
               (inRange(board, board.MixDifficulty()) ? " in range" : " out of range");
    };
    const std::string first = mix();
    button(window, "CmdMix")->click();
    // The printed line is what choicesSurviveARestart reads from the child's standard output, so
    // its wording must stay in step with the expected string there.
    std::printf("%s; sound %s; first mix %s; next mix %s\n",
                checkedItems(window).toUtf8().constData(), board.Sound() ? "on" : "off",
                first.c_str(), mix().c_str());
    return 0;
}

// One row for each pinned day, named by its date and carrying the layout that day's puzzle must
// deal.
void FrmTovrinTest::todaysPuzzleDealsTheDaysLayout_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("layout");
    for (const testing::PinnedDay& pinned : testing::kPinnedDays) {
        const Date d = pinned.date;
        QTest::addRow("%04d-%02d-%02d", d.year, d.month, d.day)
            << d.year << d.month << d.day << QString(pinned.layout);
    }
}

// The fake clock is set to the row's date, and Hard is chosen first, so the test can show that
// Today's puzzle overrides the difficulty for its deal without changing the choice.
void FrmTovrinTest::todaysPuzzleDealsTheDaysLayout() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, layout);
    FakeClock clock;
    clock.date = {year, month, day};
    FrmTovrin window(nullptr, clock);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    chooseByKeyboard(window, controls::difficultyItem(Difficulty::Hard).caption);
    const QString hard = QString::fromLatin1(settings::difficultyText(Difficulty::Hard));
    // Waits until Hard has reached the store, so a later stored value other than Hard could only
    // come from choosing Today's puzzle.
    QTRY_COMPARE(storedDifficulty(), hard);
    // Sound as an earlier test left it.
    const QString checked = checkedItems(window);
    QVERIFY2(checked.startsWith(spokenDifficulty(Difficulty::Hard)), qPrintable(checked));

    chooseByKeyboard(window, controls::kMnuToday.caption);

    Board& board = window.board();
    QCOMPARE(qs(board.layout()), layout);
    QCOMPARE(board.MovesMade(), 0);
    QVERIFY(movedCellsShowTheBoard(window, {}));
    QVERIFY(topRowsEnabled(window, true));
    QCOMPARE(window.windowTitle(), "Tovrin - Today's puzzle");
    // The choice of difficulty stays, in the menu and in the store.
    QCOMPARE(window.difficulty(), Difficulty::Hard);
    QCOMPARE(checkedItems(window), checked);
    QCoreApplication::processEvents(); // a write would be queued
    QCOMPARE(storedDifficulty(), hard);

    // Played a little, then chosen again: the same layout from the start.
    click(window, board.GetHint()->cell);
    QCOMPARE(window.windowTitle(), "Tovrin - Today's puzzle - 1 move");
    chooseByKeyboard(window, controls::kMnuToday.caption);
    QCOMPARE(qs(board.layout()), layout);
    QCOMPARE(board.MovesMade(), 0);
    QCOMPARE(window.windowTitle(), "Tovrin - Today's puzzle");

    // Mix deals the chosen difficulty again, an ordinary game.
    QTest::mouseClick(button(window, "CmdMix"), Qt::LeftButton);
    QCOMPARE(board.MixDifficulty(), Difficulty::Hard);
    QVERIFY2(inRange(board, Difficulty::Hard), board.layout().c_str());
    // An ordinary mix carries no MixDate, which is what marks a board as a day's puzzle.
    QVERIFY(!board.MixDate());
    QCOMPARE(window.windowTitle(), "Tovrin");
}

void FrmTovrinTest::solvedTodaysPuzzleNamesItsDayAndShares() {
    FakeClock clock; // 14 December 2026
    FrmTovrin window(nullptr, clock);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("before");
    QWidget* focus = QApplication::focusWidget();
    const QString howTo = accessibleText(focus, QAccessible::Description);
    QAction* share = command(window, controls::kMnuShare);

    chooseByKeyboard(window, controls::kMnuToday.caption);
    const int fewest = distanceHome(window.board().Cells());
    // The day's puzzle needs between 20 and 28 moves from the layout it dealt.
    QVERIFY(fewest >= 20 && fewest <= 28);
    // Nothing to share until the day's puzzle is solved.
    QCOMPARE(commandsOn(window), "--HSY-I");
    // Share is disabled here, and triggering it directly still leaves the clipboard untouched.
    share->trigger();
    QCOMPARE(clipboard->text(), "before");
    // stepAway makes the game longer than the shortest way, so the title and the shared text can
    // tell the moves made from the fewest.
    QVERIFY(stepAway(window));
    // playHome follows the hints, so the total is the moves already made plus the distance still
    // to go.
    const int moves = window.board().MovesMade() + distanceHome(window.board().Cells());
    QVERIFY(moves > fewest);
    playHome(window, clock, 65'000);

    QCOMPARE(window.windowTitle(),
             QString("Tovrin - Solved in %1 moves and 1:05; the fewest was %2 (Today's puzzle, "
                     "14 December 2026). Your best yet at Today's puzzle.")
                 .arg(moves)
                 .arg(fewest));
    // A solved day's puzzle enables Share, marked L, alongside Undo, Today's puzzle and
    // Statistics.
    QCOMPARE(commandsOn(window), "U---YLI");

    chooseByKeyboard(window, controls::kMnuShare.caption);

    // The shared result gives the day, the moves made, the fewest, and the 65,000 ms played, shown
    // as "1:05".
    QCOMPARE(clipboard->text(),
             QString("Tovrin, 14 December 2026: solved in %1 moves (the fewest is %2) in 1:05.")
                 .arg(moves)
                 .arg(fewest));
    QCOMPARE(window.windowTitle(), "Tovrin - The result is on the clipboard");
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(accessibleText(focus, QAccessible::Description), "The result is on the clipboard");
#endif

    // The next change of the board takes the note away; the day's result can still be shared.
    QTest::mouseClick(button(window, "CmdMix"), Qt::LeftButton);
    QCOMPARE(window.windowTitle(), "Tovrin");
    QCOMPARE(accessibleText(focus, QAccessible::Description), howTo);
    // After Mix, Share stays enabled for the day's result, while Hint and Solve return for the new
    // board.
    QCOMPARE(commandsOn(window), "--HSYLI");

    // Past midnight the day's result is no longer today's: the item, still as it was, greys as
    // the menu opens, and until then does nothing.
    clock.date = {2026, 12, 15};
    clipboard->setText("before");
    share->trigger();
    QCOMPARE(clipboard->text(), "before");
    QCOMPARE(window.windowTitle(), "Tovrin");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    QMenu* game = window.findChild<QMenu*>(QLatin1String(controls::kMenuGameName));
    QTRY_VERIFY(game->isVisible());
    QVERIFY(!share->isEnabled());
    QTest::keyClick(game, Qt::Key_Escape);
    QTRY_VERIFY(!game->isVisible());
}

// The day's puzzle is dealt and one move made, then the clock passes midnight and the board is
// played home.
void FrmTovrinTest::aGameStaysItsDayPastMidnight() {
    FakeClock clock; // 14 December 2026
    FrmTovrin window(nullptr, clock);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Board& board = window.board();
    chooseByKeyboard(window, controls::kMnuToday.caption);
    const std::string dealt = board.layout();
    click(window, board.GetHint()->cell);

    clock.date = {2026, 12, 15};
    playHome(window, clock, 1'000);

    // The solved title and the shared text both keep the day the game was dealt, not the clock's
    // new date.
    QVERIFY2(window.windowTitle().contains("(Today's puzzle, 14 December 2026)"),
             qPrintable(window.windowTitle()));
    QCOMPARE(commandsOn(window), "U---YLI");
    chooseByKeyboard(window, controls::kMnuShare.caption);
    QVERIFY2(
        QGuiApplication::clipboard()->text().startsWith("Tovrin, 14 December 2026: solved in "),
        qPrintable(QGuiApplication::clipboard()->text()));

    // The next deal is the new day's, which has nothing to share yet.
    chooseByKeyboard(window, controls::kMnuToday.caption);
    QCOMPARE(board.MixDate(), std::optional<Date>(Date{2026, 12, 15}));
    QVERIFY(board.layout() != dealt);
    QCOMPARE(commandsOn(window), "--HSY-I");
}

// The window tests keep their store in a folder of their own inside the private home the suite
// gives them, so that tests of other programs running alongside never see their choices.
int main(int argc, char* argv[]) {
    // Without a private XDG_CONFIG_HOME the run stops with status 2 before any store is touched.
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    if (config.isEmpty()) {
        std::fputs("XDG_CONFIG_HOME is unset: run through CTest, which gives a private home\n",
                   stderr);
        return 2;
    }
    // Only the test process moves its store into window-tests. The reporting child, started by
    // choicesSurviveARestart, inherits that already-moved value and must not add the folder a
    // second time.
    if (!qEnvironmentVariableIsSet("TOVRIN_REPORT_START")) {
        qputenv("XDG_CONFIG_HOME", config + "/window-tests");
    }
    QApplication app(argc, argv);
    // The reporting child builds a window and prints its start-up report instead of running the
    // tests.
    if (qEnvironmentVariableIsSet("TOVRIN_REPORT_START")) {
        return reportStart();
    }
    FrmTovrinTest test;
    // The moc output for the Q_OBJECT class declared in this file is included at its end, where
    // the class is already defined.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "frmtovrin_test.moc"
