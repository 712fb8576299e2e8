// The board's rules, checked through the exact cell operations each call makes.
#include "board.h"
#include "recording_view.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tovrin {
namespace {

using testing::RecordingView;
using testing::ScriptedRandom;
using Log = std::vector<std::string>;

// The solved layout in the text form that setLayout reads and layout() writes: rows of three
// joined by " / ", tiles as digits, the blank as '.', and the blank in the bottom-right cell.
constexpr const char* kSolved = "1 2 3 / 4 5 6 / 7 8 .";

// Tiles 8..1 around the blank, so no layout here is solved and no close follows a click.
std::string reversedAround(Cell blank) {
    // For example, blank 17 gives "8 7 6 / 5 4 3 / 2 1 ." and blank 5 gives ". 8 7 / 6 5 4 / 3 2
    // 1". Tile 1 is never first, so the result is never kSolved.
    std::string text;
    char next = '8';
    // kCells holds the nine playing cells in reading order, so every third index starts a new row
    // even though the cell numbers jump (5, 6, 7, then 10).
    for (std::size_t i = 0; i < kCells.size(); ++i) {
        if (i > 0) {
            // The separator goes before each entry except the first, so the text has no leading or
            // trailing space or slash.
            text += i % 3 == 0 ? " / " : " ";
        }
        // The counter steps down only on non-blank cells, so each of tiles 1..8 appears exactly
        // once.
        text += kCells[i] == blank ? '.' : next--;
    }
    return text;
}

// The members are declared in the order they depend on each other: the random source takes the
// view, and the board takes both. Members are built in declaration order.
class BoardTest : public ::testing::Test {
protected:
    // Puts the board in a layout, shows nothing, and starts a fresh log.
    void lay(const char* text) {
        // If the text is refused, the assertion ends this helper. Clearing the log afterwards
        // means each test sees only what its own calls show.
        ASSERT_TRUE(board.setLayout(text)) << text;
        view.log.clear();
    }

    // Collects each operation as a string such as "show C P", "enable C", "disable C", "beep" or
    // "reseed", and keeps enabled flags and pictures per cell for direct checks.
    RecordingView view;
    ScriptedRandom random{view};
    Board board{view, random};
};

TEST_F(BoardTest, InitBoardLaysOutAndShowsTheSolvedBoard) {
    // A cell is disabled beforehand so the test can see that InitBoard changes pictures and
    // nothing else.
    view.enabled[6] = false; // InitBoard must leave enabled states alone

    board.InitBoard();

    EXPECT_EQ(board.layout(), kSolved);
    EXPECT_TRUE(board.IsSolved());
    EXPECT_TRUE(board.consistent());
    // Cells are drawn in reading order. Tiles 1..8 get pictures 1, 4, 5, 8, 9, 12, 13, 16, which
    // matches odd tiles on the horizontal axis and even tiles on the vertical one, as the loop
    // below checks. Cell 17 gets picture 0, the blank.
    EXPECT_EQ(view.log, (Log{"show 5 1", "show 6 4", "show 7 5", "show 10 8", "show 11 9",
                             "show 12 12", "show 15 13", "show 16 16", "show 17 0"}));
    // The log above has no enable or disable, and the flag set beforehand is still false.
    EXPECT_FALSE(view.enabled[6]);
    // Tile 0 is the blank for TilePos.
    EXPECT_EQ(board.TilePos(0), 17);
    for (Tile t = 1; t <= 8; ++t) {
        EXPECT_EQ(board.TileAxis(t), t % 2 == 1 ? kHorizontal : kVertical) << "tile " << t;
    }
}

// One IsSolved row: a name that becomes the test's name, the layout text, and the expected answer.
struct SolvedCase {
    const char* name;
    const char* layout;
    bool solved;
};

// Without this printer a failure would show the struct as raw bytes. Printing the layout shows the
// board instead.
void PrintTo(const SolvedCase& c, std::ostream* os) {
    *os << '"' << c.layout << '"';
}

class IsSolvedTest : public ::testing::TestWithParam<SolvedCase> {};

// Each unsolved row is one blank shift or one exchange away from the solved layout in some spot,
// so a check that left out any tile or the blank would pass at least one of them.
TEST_P(IsSolvedTest, ComparesTilesOneToEightInReadingOrder) {
    RecordingView view;
    ScriptedRandom random{view};
    Board board{view, random};
    ASSERT_TRUE(board.setLayout(GetParam().layout));
    EXPECT_EQ(board.IsSolved(), GetParam().solved) << GetParam().layout;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, IsSolvedTest,
    ::testing::Values(SolvedCase{"Solved", kSolved, true},
                      SolvedCase{"BlankTopLeft", ". 1 2 / 3 4 5 / 6 7 8", false},
                      SolvedCase{"BlankTopLeftOneBottomRight", ". 2 3 / 4 5 6 / 7 8 1", false},
                      SolvedCase{"BlankInTheCentre", "1 2 3 / 4 . 5 / 6 7 8", false},
                      SolvedCase{"BlankAboveItsCell", "1 2 3 / 4 5 . / 7 8 6", false},
                      SolvedCase{"BlankLeftOfItsCell", "1 2 3 / 4 5 6 / 7 . 8", false},
                      SolvedCase{"OneAndTwoExchanged", "2 1 3 / 4 5 6 / 7 8 .", false},
                      SolvedCase{"FiveAndSixExchanged", "1 2 3 / 4 6 5 / 7 8 .", false},
                      SolvedCase{"SevenAndEightExchanged", "1 2 3 / 4 5 6 / 8 7 .", false}),
    [](const auto& row) { return std::string(row.param.name); });

// Every refused text must leave the board exactly as it was, here the solved layout from
// InitBoard. The list covers empty text, too few and too many entries, a repeated tile, a tile
// outside 1..8, '0' in place of the blank, and two blanks.
TEST(BoardLayout, RejectsTextThatIsNoLayout) {
    RecordingView view;
    ScriptedRandom random{view};
    Board board{view, random};
    board.InitBoard();
    for (const char* text :
         {"", "1 2 3 / 4 5 6 / 7 8", "1 2 3 / 4 5 6 / 7 8 . 1", "1 2 3 / 4 5 6 / 7 7 .",
          "1 2 3 / 4 5 6 / 7 9 .", "1 2 3 / 4 5 6 / 7 8 0", ". . 3 / 4 5 6 / 7 8 1"}) {
        EXPECT_FALSE(board.setLayout(text)) << '"' << text << '"';
        EXPECT_EQ(board.layout(), kSolved) << '"' << text << '"';
    }
}

// --- Mixing -----------------------------------------------------------------------------

TEST_F(BoardTest, MixReseedsExchangesRedrawsAndOpensInOrder) {
    board.InitBoard();
    // The log is cleared so that only the mix's own output is checked.
    view.log.clear();
    // Partner draws for tiles 1..8; a draw of the tile itself (1 for tile 1, 3 for tile 3)
    // is drawn again.
    random.drawPartners({1, 2, 1, 3, 4, 3, 6, 5, 8, 1});

    // Trace: tile 1 draws itself, draws again and exchanges with 2, and tile 2 draws 1 and swaps
    // them back. Tiles 3 and 4 do the same after one redraw, and 5 and 6 likewise. Tile 7 takes 8,
    // giving "... / 8 7 .". Tile 8 then takes 1, exchanging cells 15 and 5. That makes ten draws.
    board.MixBoard();

    EXPECT_EQ(random.draws, 10u);
    EXPECT_EQ(board.layout(), "8 2 3 / 4 5 6 / 1 7 .");
    EXPECT_TRUE(board.consistent());
    // The order is reseed, then a redraw of all nine cells, then enabling the six upper cells. The
    // bottom row is never disabled by a close, so it gets no enable. Tile 8, moved to cell 5, now
    // shows 15 instead of 16, and tile 7 in cell 16 shows 14, so a mix redraws each tile on a new
    // axis as well as in a new cell.
    EXPECT_EQ(view.log,
              (Log{"reseed", "show 5 15", "show 6 4", "show 7 5", "show 10 8", "show 11 9",
                   "show 12 12", "show 15 1", "show 16 14", "show 17 0", "enable 5", "enable 6",
                   "enable 7", "enable 10", "enable 11", "enable 12"}));
}

TEST_F(BoardTest, MixPassesAgainWhileThePassGivesTheSolvedBoard) {
    board.InitBoard();
    // The first pass exchanges every pair twice and so gives the solved board back.
    random.drawPartners({2, 1, 4, 3, 6, 5, 8, 7, /* second pass */ 8, 1, 2, 3, 4, 5, 6, 7});

    // The first eight draws exchange each pair twice, so the pass ends solved and Mix reseeds for
    // a second pass. That pass chains each tile to its neighbour and leaves the board unsolved,
    // which ends the loop after two reseeds and 16 draws.
    board.Mix();

    EXPECT_EQ(random.reseeds, 2);
    EXPECT_EQ(random.draws, 16u);
    EXPECT_FALSE(board.IsSolved());
    EXPECT_TRUE(board.consistent());
}

// With the blank in the centre the board cannot count as solved whatever the tiles do, so a single
// pass is enough even though it moves nothing.
TEST_F(BoardTest, MixWithTheBlankAwayFromTheCornerTakesOnePass) {
    lay("1 2 3 / 4 . 5 / 6 7 8");
    random.drawPartners({2, 1, 4, 3, 6, 5, 8, 7}); // leaves every tile where it is

    board.Mix();

    // One reseed means one pass.
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(board.layout(), "1 2 3 / 4 . 5 / 6 7 8");
}

TEST_F(BoardTest, MixKeepsTheBlankInItsCell) {
    ClockRandom clock;
    Board real{view, clock};
    // For each of the nine blank cells, 50 single passes are run with the clock-driven source, so
    // the draws are real rather than scripted.
    for (Cell blank : kCells) {
        const std::string text = reversedAround(blank);
        ASSERT_TRUE(real.setLayout(text)) << text;
        // MixBoard is one pass with no retry, so a pass that happens to give the solved board is
        // allowed here.
        for (int pass = 0; pass < 50; ++pass) {
            real.MixBoard();
            ASSERT_EQ(real.TilePos(kBlank), blank);
            ASSERT_TRUE(real.consistent()) << real.layout();
        }
    }
}

TEST_F(BoardTest, MixOpensAClosedBoardAndClearsTheMark) {
    board.InitBoard();
    // The blank is already in 17, so this click closes the board and cell 17 takes the completion
    // mark.
    board.ClickCell(17); // a click on the solved board closes it
    ASSERT_FALSE(view.enabled[5]);
    ASSERT_EQ(view.pictures[17], kCompletionMark);

    random.drawPartners({8, 1, 2, 3, 4, 5, 6, 7});
    board.Mix();

    for (Cell c : kCells) {
        EXPECT_TRUE(view.enabled[c]) << "cell " << c;
    }
    // Mix puts the blank picture back over the mark in cell 17.
    EXPECT_EQ(view.pictures[17], kBlankPicture);
}

TEST_F(BoardTest, MixStaysInsideTheTablesWhenASourceLeavesItsRange) {
    board.InitBoard();
    // These values lie just outside [0, 1) on each side. The board clamps them to the last and
    // first partner instead of reading outside its tables.
    random.values = {1.0, -0.25}; // partners 8 and 1 after clamping

    board.MixBoard();

    EXPECT_TRUE(board.consistent()) << board.layout();
    // The clamped exchanges still leave the blank where it was.
    EXPECT_EQ(board.TilePos(kBlank), 17);
}

// Runs 100 reseeds back to back. Every draw must lie in [0, 1) and all 100 eight-draw sequences
// must differ.
TEST(ClockRandom, ReseedsWithinOneTickGiveDifferentDrawsInRange) {
    ClockRandom random;
    std::set<std::vector<double>> sequences;
    for (int pass = 0; pass < 100; ++pass) {
        random.reseed();
        std::vector<double> draws;
        for (int i = 0; i < 8; ++i) {
            const double r = random.next();
            ASSERT_GE(r, 0.0);
            ASSERT_LT(r, 1.0);
            draws.push_back(r);
        }
        sequences.insert(draws);
    }
    // A set keeps only distinct sequences, so any repeated sequence would leave fewer than 100.
    EXPECT_EQ(sequences.size(), 100u);
}

// --- Moves --------------------------------------------------------------------------------

TEST_F(BoardTest, OnlyTheNeighboursAlongTheirAxisMove) {
    // Which clicks move a tile depends only on where the blank is.
    const std::map<Cell, std::set<Cell>> movers = {{5, {10}},  {6, {5, 7}},    {7, {12}},
                                                   {10, {11}}, {11, {6, 16}},  {12, {11}},
                                                   {15, {10}}, {16, {15, 17}}, {17, {12}}};
    // For each blank cell, all nine cells are clicked, each from a fresh copy of the same reversed
    // layout, so no click sees the result of an earlier one.
    for (const auto& [blank, cells] : movers) {
        const std::string start = reversedAround(blank);
        for (Cell c : kCells) {
            SCOPED_TRACE(start + ", click " + std::to_string(c));
            lay(start.c_str());
            // The tile is read before the click, because after a move this cell holds the blank.
            const Tile t = board.CellTile(c);

            board.ClickCell(c);

            EXPECT_TRUE(board.consistent());
            // A move shows the blank picture in the clicked cell first, then the tile's picture in
            // the old blank cell, turned to the axis of the cell it lands in.
            if (cells.count(c) != 0) {
                const Axis turned = axisOfCell(blank);
                EXPECT_EQ(view.log, (Log{"show " + std::to_string(c) + " 0",
                                         "show " + std::to_string(blank) + " " +
                                             std::to_string(picture(t, turned))}));
                EXPECT_EQ(board.TilePos(kBlank), c);
                EXPECT_EQ(board.TilePos(t), blank);
                EXPECT_EQ(board.TileAxis(t), turned);
            } else {
                // A refused click, including a click on the blank itself, only beeps and leaves
                // the layout unchanged.
                EXPECT_EQ(view.log, Log{"beep"});
                EXPECT_EQ(board.layout(), start);
            }
        }
    }
}

TEST_F(BoardTest, AMovedTileCannotMoveStraightBack) {
    lay("1 2 3 / 4 5 . / 7 8 6");

    // Tile 5 slides from 11 right into 12 and turns vertical, so its picture changes from 9 to 10.
    board.ClickCell(11);
    EXPECT_EQ(view.log, (Log{"show 11 0", "show 12 10"}));
    EXPECT_EQ(board.layout(), "1 2 3 / 4 . 5 / 7 8 6");
    EXPECT_EQ(board.TileAxis(5), kVertical);

    view.log.clear();
    // With the blank now in 11, only the tiles in 6 and 16 may move, so tile 5 in 12 is refused.
    board.ClickCell(12);
    EXPECT_EQ(view.log, Log{"beep"});
    EXPECT_EQ(board.layout(), "1 2 3 / 4 . 5 / 7 8 6");
}

TEST_F(BoardTest, TheCompletingMoveClosesTheBoard) {
    lay("1 2 3 / 4 5 6 / 7 . 8");

    board.ClickCell(17);

    EXPECT_TRUE(board.IsSolved());
    // The move is shown first. Then the six upper cells are disabled, and cell 17, which now holds
    // the blank, gets picture 17, the completion mark.
    EXPECT_EQ(view.log, (Log{"show 17 0", "show 16 16", "disable 5", "disable 6", "disable 7",
                             "disable 10", "disable 11", "disable 12", "show 17 17"}));
}

TEST_F(BoardTest, BottomRowClicksOnAClosedBoardBeep) {
    lay("1 2 3 / 4 5 6 / 7 . 8");
    board.ClickCell(17);
    const Log close = {"disable 5",  "disable 6",  "disable 7", "disable 10",
                       "disable 11", "disable 12", "show 17 17"};
    for (Cell c : {Cell{15}, Cell{16}, Cell{17}}) {
        view.log.clear();
        // The bottom row stays enabled, so its clicks reach the board. Each one beeps and then
        // repeats the whole close sequence, and the layout stays solved.
        board.ClickCell(c);
        Log expected = {"beep"};
        expected.insert(expected.end(), close.begin(), close.end());
        EXPECT_EQ(view.log, expected) << "cell " << c;
        EXPECT_EQ(board.layout(), kSolved);
    }
}

TEST_F(BoardTest, AnArrowNamesTheTileOnTheFarSideOfTheBlank) {
    struct Row {
        Cell blank;
        Cell left, right, up, down; // the cells whose tiles the arrows slide
    };
    // With a row stride of 5, Left names blank+1, Right blank-1, Up blank+5 and Down blank-5. For
    // blank 5 these are 6, 4, 10 and 0. Cells off the board, such as 0, 18 or 22, are returned as
    // they are.
    for (const Row& row : {Row{5, 6, 4, 10, 0}, Row{11, 12, 10, 16, 6}, Row{17, 18, 16, 22, 12},
                           Row{15, 16, 14, 20, 10}, Row{7, 8, 6, 12, 2}}) {
        lay(reversedAround(row.blank).c_str());
        SCOPED_TRACE("blank in " + std::to_string(row.blank));
        EXPECT_EQ(board.SlideCell(Slide::Left), row.left);
        EXPECT_EQ(board.SlideCell(Slide::Right), row.right);
        EXPECT_EQ(board.SlideCell(Slide::Up), row.up);
        EXPECT_EQ(board.SlideCell(Slide::Down), row.down);
    }
}

TEST_F(BoardTest, AnArrowKeyIsAClickThatAClosedCellDoesNotTake) {
    const Log close = {"disable 5",  "disable 6",  "disable 7", "disable 10",
                       "disable 11", "disable 12", "show 17 17"};
    lay("1 2 3 / 4 5 6 / 7 . 8");

    // Left names cell 18, the cell to the right of the blank in 17, which holds tile 8.
    board.SlideKey(Slide::Left); // tile 8 completes the board
    Log expected = {"show 17 0", "show 16 16"};
    expected.insert(expected.end(), close.begin(), close.end());
    EXPECT_EQ(view.log, expected);

    view.log.clear();
    // Down names cell 12, which the close disabled, so the key press is dropped: it does not even
    // beep.
    board.SlideKey(Slide::Down); // tile 6 could slide down, but its cell is closed
    EXPECT_EQ(view.log, Log{});
    // Right names cell 16, which is still open, so it beeps and the board closes again. Up (22)
    // and Left (18) name no cell and do the same.
    for (Slide way : {Slide::Right, Slide::Up, Slide::Left}) { // open cell, or none at all
        view.log.clear();
        board.SlideKey(way);
        expected = {"beep"};
        expected.insert(expected.end(), close.begin(), close.end());
        EXPECT_EQ(view.log, expected);
    }

    // These partners keep the blank in 17 and leave the board unsolved and open again.
    random.drawPartners({8, 1, 2, 3, 4, 5, 6, 7});
    board.Mix(); // opens the board again
    const Tile t = board.CellTile(12);
    view.log.clear();
    board.SlideKey(Slide::Down);
    // Down now moves the tile from cell 12 into 17, and the tile turns horizontal on arrival.
    EXPECT_EQ(view.log, (Log{"show 12 0", "show 17 " + std::to_string(picture(t, kHorizontal))}));
}

TEST_F(BoardTest, ANumberBetweenRowsIsNoCellAndBeeps) {
    lay("1 2 . / 4 5 3 / 7 8 6");
    // Gaps in the numbering (0, 8, 9, 13, 14) and values below or above the board all count as no
    // cell.
    for (Cell c : {Cell{0}, Cell{8}, Cell{9}, Cell{13}, Cell{14}, Cell{-1}, Cell{18}, Cell{1000}}) {
        view.log.clear();
        board.ClickCell(c);
        EXPECT_EQ(view.log, Log{"beep"}) << "cell " << c;
        EXPECT_EQ(board.layout(), "1 2 . / 4 5 3 / 7 8 6");
    }
}

// --- Undo, redo, hints and Solve ------------------------------------------------------------

// One row: a layout, what the player does ("click C", "key Left", "undo", "redo", "mix",
// "hint", "blink on", "blink off", "solve", "step"), and what the last action shows and leaves.
struct HelpCase {
    const char* name;
    const char* start;
    std::vector<std::string> actions;
    const char* after;
    // Holds only the final action's log, because the log is cleared before each action.
    Log lastShows;
    bool canUndo, canRedo, solving;
    // Zero means that no hint is standing.
    Cell hint;
};

void PrintTo(const HelpCase& c, std::ostream* os) {
    *os << c.name;
}

// The close sequence: the six upper cells are disabled, then picture 17 is shown in cell 17.
const Log kClose = {"disable 5",  "disable 6",  "disable 7", "disable 10",
                    "disable 11", "disable 12", "show 17 17"};
// Opening enables the same six cells and sends no pictures.
const Log kOpen = {"enable 5", "enable 6", "enable 7", "enable 10", "enable 11", "enable 12"};

// Lets a case write a move's two shows followed by kClose or kOpen as one expected log.
Log operator+(Log a, const Log& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class HelpTest : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpTest, ActsAsTheTableSays) {
    const HelpCase& row = GetParam();
    RecordingView view;
    ScriptedRandom random{view};
    // Each tile is exchanged with the next, and tile 8 with tile 1. Only the rows that mix use
    // these draws.
    random.drawPartners({2, 3, 4, 5, 6, 7, 8, 1}); // a mix that keeps the blank and moves all
    Board board{view, random};
    ASSERT_TRUE(board.setLayout(row.start));
    for (const std::string& action : row.actions) {
        view.log.clear();
        std::istringstream words(action);
        std::string verb, arg;
        // For a one-word action, arg stays empty.
        words >> verb >> arg;
        if (verb == "click") {
            board.ClickCell(static_cast<Cell>(std::stoi(arg)));
        } else if (verb == "key") {
            // Any key name other than Left, Up or Down is read as Right.
            board.SlideKey(arg == "Left"   ? Slide::Left
                           : arg == "Up"   ? Slide::Up
                           : arg == "Down" ? Slide::Down
                                           : Slide::Right);
        } else if (verb == "undo") {
            board.Undo();
        } else if (verb == "redo") {
            board.Redo();
        } else if (verb == "mix") {
            board.Mix();
        } else if (verb == "hint") {
            board.ShowHint();
        } else if (verb == "blink") {
            board.BlinkHint(arg == "on");
        } else if (verb == "solve") {
            board.StartSolve();
        } else if (verb == "step") {
            board.SolveStep();
        } else {
            FAIL() << "no action " << action;
        }
    }
    // "mixed" marks a row whose layout depends on the draws, so only the remaining fields are
    // checked.
    if (std::string(row.after) != "mixed") {
        EXPECT_EQ(board.layout(), row.after);
    }
    if (row.lastShows != Log{"*"}) { // "*": a mix's pictures, checked by the mixing tests
        EXPECT_EQ(view.log, row.lastShows);
    }
    EXPECT_EQ(board.CanUndo(), row.canUndo);
    EXPECT_EQ(board.CanRedo(), row.canRedo);
    EXPECT_EQ(board.Solving(), row.solving);
    EXPECT_EQ(board.HintCell(), row.hint);
    EXPECT_TRUE(board.consistent());
}

// Tile 5 in cell 11 slides right into the blank in 12 (picture 10 there, 9 back in 11).
constexpr const char* kOneStep = "1 2 3 / 4 5 . / 7 8 6";
// The blank in the centre: tile 2 above and tile 8 below can both slide in.
constexpr const char* kCentre = "1 2 3 / 4 . 5 / 7 8 6";
// Tile 8 in cell 17 completes the board by sliding left (picture 15 in 17, 16 in 16).
constexpr const char* kLast = "1 2 3 / 4 5 6 / 7 . 8";

// Notable rows: a refused click or key (AClickStopsSolve, AKeyStopsSolve) still ends Solve even
// though it only beeps. A hinted cell's picture is put back before a move or an undo, as in "show
// 17 15" and "show 5 1". With 7 and 8 exchanged, no moves lead home, so there is no hint and Solve
// does not start.
INSTANTIATE_TEST_SUITE_P(
    Edges, HelpTest,
    ::testing::Values(
        HelpCase{"NothingToUndo", kOneStep, {"undo"}, kOneStep, {}, false, false, false, 0},
        HelpCase{
            "NothingToRedo", kOneStep, {"click 11", "redo"}, kCentre, {}, true, false, false, 0},
        HelpCase{"UndoSlidesBackAndTurnsTheAxisBack",
                 kOneStep,
                 {"click 11", "undo"},
                 kOneStep,
                 {"show 12 0", "show 11 9"},
                 false,
                 true,
                 false,
                 0},
        HelpCase{"RedoMakesTheMoveAgain",
                 kOneStep,
                 {"click 11", "undo", "redo"},
                 kCentre,
                 {"show 11 0", "show 12 10"},
                 true,
                 false,
                 false,
                 0},
        HelpCase{"ANewMoveClearsRedo",
                 kCentre,
                 {"click 6", "undo", "click 16"},
                 "1 2 3 / 4 8 5 / 7 . 6",
                 {"show 16 0", "show 11 15"},
                 true,
                 false,
                 false,
                 0},
        HelpCase{"ARefusedClickKeepsRedo",
                 kCentre,
                 {"click 6", "undo", "click 5"},
                 kCentre,
                 {"beep"},
                 false,
                 true,
                 false,
                 0},
        HelpCase{"UndoingTheSolvingMoveOpensTheBoard",
                 kLast,
                 {"click 17", "undo"},
                 kLast,
                 Log{"show 16 0", "show 17 15"} + kOpen,
                 false,
                 true,
                 false,
                 0},
        HelpCase{"RedoingItClosesTheBoardAgain",
                 kLast,
                 {"click 17", "undo", "redo"},
                 kSolved,
                 Log{"show 17 0", "show 16 16"} + kClose,
                 true,
                 false,
                 false,
                 0},
        HelpCase{"MixClearsThePath",
                 kCentre,
                 {"click 6", "click 5", "undo", "mix"},
                 "mixed",
                 {"*"},
                 false,
                 false,
                 false,
                 0},
        HelpCase{"NoHintOnASolvedBoard", kSolved, {"hint"}, kSolved, {}, false, false, false, 0},
        HelpCase{"NoHintWhereNoMovesLeadHome",
                 "1 2 3 / 4 5 6 / 8 7 .",
                 {"hint", "solve"},
                 "1 2 3 / 4 5 6 / 8 7 .",
                 {},
                 false,
                 false,
                 false,
                 0},
        HelpCase{"AHintChangesNoCell", kLast, {"hint"}, kLast, {}, false, false, false, 17},
        HelpCase{"TheBlinkShowsTheBlankInTheHintedCell",
                 kLast,
                 {"hint", "blink on"},
                 kLast,
                 {"show 17 0"},
                 false,
                 false,
                 false,
                 17},
        HelpCase{"AndItsPictureAgain",
                 kLast,
                 {"hint", "blink on", "blink off"},
                 kLast,
                 {"show 17 15"},
                 false,
                 false,
                 false,
                 17},
        HelpCase{"AMoveEndsTheHintAndItsBlink",
                 kLast,
                 {"hint", "blink on", "click 17"},
                 kSolved,
                 Log{"show 17 15", "show 17 0", "show 16 16"} + kClose,
                 true,
                 false,
                 false,
                 0},
        HelpCase{"ARefusedClickKeepsTheHint",
                 kLast,
                 {"hint", "click 5"},
                 kLast,
                 {"beep"},
                 false,
                 false,
                 false,
                 17},
        HelpCase{"UndoEndsTheHint",
                 kCentre,
                 {"click 6", "hint", "blink on", "undo"},
                 kCentre,
                 {"show 5 1", "show 11 0", "show 6 4"},
                 false,
                 true,
                 false,
                 0},
        HelpCase{"SolveMovesOnlyByItsSteps", kLast, {"solve"}, kLast, {}, false, false, true, 0},
        HelpCase{"ASolveStepIsAMove",
                 kLast,
                 {"solve", "step"},
                 kSolved,
                 Log{"show 17 0", "show 16 16"} + kClose,
                 true,
                 false,
                 false,
                 0},
        HelpCase{"UndoTakesASolveStepBack",
                 kLast,
                 {"solve", "step", "undo"},
                 kLast,
                 Log{"show 16 0", "show 17 15"} + kOpen,
                 false,
                 true,
                 false,
                 0},
        HelpCase{"AClickStopsSolve",
                 kOneStep,
                 {"solve", "click 5", "step"},
                 kOneStep,
                 {},
                 false,
                 false,
                 false,
                 0},
        HelpCase{"AKeyStopsSolve",
                 kOneStep,
                 {"solve", "key Up", "step"},
                 kOneStep,
                 {},
                 false,
                 false,
                 false,
                 0},
        HelpCase{"MixStopsSolve",
                 kOneStep,
                 {"solve", "mix", "step"},
                 "mixed",
                 {},
                 false,
                 false,
                 false,
                 0},
        HelpCase{"UndoStopsSolve",
                 kOneStep,
                 {"click 11", "solve", "undo", "step"},
                 kOneStep,
                 {},
                 false,
                 true,
                 false,
                 0},
        HelpCase{"RedoStopsSolve",
                 kOneStep,
                 {"click 11", "undo", "solve", "redo", "step"},
                 kCentre,
                 {},
                 true,
                 false,
                 false,
                 0},
        HelpCase{"AHintStopsSolve",
                 kOneStep,
                 {"solve", "hint", "step"},
                 kOneStep,
                 {},
                 false,
                 false,
                 false,
                 11},
        HelpCase{"NoSolveOnASolvedBoard",
                 kSolved,
                 {"solve", "step"},
                 kSolved,
                 {},
                 false,
                 false,
                 false,
                 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BoardTest, CountsTheMovesSinceTheMixAndTheFewestFromIt) {
    lay("1 2 3 / 4 5 6 / 7 . 8"); // one move from home
    EXPECT_EQ(board.FewestMoves(), 1);
    // Tile 7 slides right out of cell 15, leaving the blank there.
    board.ClickCell(15); // away from home instead: tile 7 slides right
    // With the blank in 15, tile 4 in cell 10 slides down into it.
    board.ClickCell(10); // and tile 4 down
    // The move taken back leaves MovesMade at one.
    board.Undo();        // taken back: not counted
    ASSERT_EQ(board.MovesMade(), 1);
    int played = 1;
    // Clicks each hinted cell until GetHint has nothing left to give, which on this board means
    // solved. The cap of 60 stops a hint that never reaches home.
    while (const std::optional<Hint> hint = board.GetHint()) {
        board.ClickCell(hint->cell);
        ASSERT_LE(++played, 60);
    }
    EXPECT_TRUE(board.IsSolved());
    EXPECT_EQ(board.MovesMade(), played);
    EXPECT_GT(played, 1);
    // FewestMoves still measures from the layout that was laid in, not from the current board.
    EXPECT_EQ(board.FewestMoves(), 1);
}

TEST_F(BoardTest, TellsTheFrontEndWhenItsCommandsChange) {
    lay("1 2 3 / 4 5 6 / 7 . 8");
    // Returns how much the view's change counter grew while act ran.
    const auto changes = [&](auto act) {
        const int before = view.changes;
        act();
        return view.changes - before;
    };
    EXPECT_GT(changes([&] { board.ClickCell(17); }), 0);
    EXPECT_GT(changes([&] { board.Undo(); }), 0);
    EXPECT_GT(changes([&] { board.ShowHint(); }), 0);
    EXPECT_GT(changes([&] { board.StartSolve(); }), 0);
    // After the undo above the board is one move from home, so this single step solves it and
    // Solve ends inside the call.
    EXPECT_GT(changes([&] { board.SolveStep(); }), 0); // the last step: Solve ends
    EXPECT_FALSE(board.Solving());
    EXPECT_GT(changes([&] { board.Undo(); }), 0);
    random.drawPartners({8, 1, 2, 3, 4, 5, 6, 7});
    // Every command checked, including the mix, must notify the front end at least once.
    EXPECT_GT(changes([&] { board.Mix(); }), 0);
}

} // namespace
} // namespace tovrin
