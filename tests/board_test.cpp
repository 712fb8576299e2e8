// The board's rules, checked through the exact cell operations each call makes.
#include "board.h"
#include "recording_view.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tovrin {
namespace {

using testing::RecordingView;
using testing::ScriptedRandom;
using Log = std::vector<std::string>;

// Layout text lists the rows top to bottom, separated by " / ", with '.' for the blank.
constexpr const char* kSolved = "1 2 3 / 4 5 6 / 7 8 .";

// Tiles 8..1 around the blank, so no layout here is solved and no close follows a click.
std::string reversedAround(Cell blank) {
    // Fills the nine cells in kCells order, writing '.' at the blank and counting tiles down from
    // 8 elsewhere; blank 5 gives ". 8 7 / 6 5 4 / 3 2 1" and blank 17 gives "8 7 6 / 5 4 3 / 2 1
    // .".
    std::string text;
    char next = '8';
    for (std::size_t i = 0; i < kCells.size(); ++i) {
        if (i > 0) {
            // A row break goes in before the fourth and seventh entries, so the text has the
            // three-row shape setLayout reads.
            text += i % 3 == 0 ? " / " : " ";
        }
        text += kCells[i] == blank ? '.' : next--;
    }
    return text;
}

// The view and the source are declared before the board, so both exist when the board is
// constructed from them; the scripted source takes the view too, and the logs below show its
// reseeds among the view's entries.
class BoardTest : public ::testing::Test {
protected:
    // Puts the board in a layout, shows nothing, and starts a fresh log.
    void lay(const char* text) {
        ASSERT_TRUE(board.setLayout(text)) << text;
        // Clearing the log after setLayout means each expectation sees only what the following
        // call does.
        view.log.clear();
    }

    RecordingView view;
    ScriptedRandom random{view};
    Board board{view, random};
};

TEST_F(BoardTest, InitBoardLaysOutAndShowsTheSolvedBoard) {
    // Turning a cell off first shows whether InitBoard touches enabled states: it must still be
    // off afterwards.
    view.enabled[6] = false; // InitBoard must leave enabled states alone

    board.InitBoard();

    EXPECT_EQ(board.layout(), kSolved);
    EXPECT_TRUE(board.IsSolved());
    EXPECT_TRUE(board.consistent());
    // Every cell is shown once, in kCells order, the blank's cell included.
    EXPECT_EQ(view.log, (Log{"show 5 1", "show 6 4", "show 7 5", "show 10 8", "show 11 9",
                             "show 12 12", "show 15 13", "show 16 16", "show 17 0"}));
    EXPECT_FALSE(view.enabled[6]);
    // Tile 0 is looked up here as the blank, which the solved board puts in the last cell, 17.
    EXPECT_EQ(board.TilePos(0), 17);
    for (Tile t = 1; t <= 8; ++t) {
        // In the solved board, odd tiles lie horizontal and even tiles vertical.
        EXPECT_EQ(board.TileAxis(t), t % 2 == 1 ? kHorizontal : kVertical) << "tile " << t;
    }
}

// One row of the table: a name that becomes the test's name, the layout text, and what IsSolved
// must answer.
struct SolvedCase {
    const char* name;
    const char* layout;
    bool solved;
};

// gtest finds this printer by argument-dependent lookup and uses it in failure messages, so a
// failing row shows its layout.
void PrintTo(const SolvedCase& c, std::ostream* os) {
    *os << '"' << c.layout << '"';
}

class IsSolvedTest : public ::testing::TestWithParam<SolvedCase> {};

TEST_P(IsSolvedTest, ComparesTilesOneToEightInReadingOrder) {
    RecordingView view;
    ScriptedRandom random{view};
    // Each row builds its own board rather than using the fixture.
    Board board{view, random};
    ASSERT_TRUE(board.setLayout(GetParam().layout));
    EXPECT_EQ(board.IsSolved(), GetParam().solved) << GetParam().layout;
}

// The unsolved rows put the blank somewhere else or exchange one pair of tiles; the lambda at the
// end names each instance after its row.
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

TEST(BoardLayout, RejectsTextThatIsNoLayout) {
    RecordingView view;
    ScriptedRandom random{view};
    Board board{view, random};
    // Starting from the solved board lets each rejection also check that a failed parse leaves the
    // old layout untouched.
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
    // Cleared so that the log holds only what MixBoard does.
    view.log.clear();
    // Partner draws for tiles 1..8; a draw of the tile itself (1 for tile 1, 3 for tile 3)
    // is drawn again.
    random.drawPartners({1, 2, 1, 3, 4, 3, 6, 5, 8, 1});

    board.MixBoard();

    // There are ten draws for eight tiles because two are drawn again. Tile 1 draws itself, then
    // 2, and tile 2 draws 1, so that pair is exchanged and put back. Tiles 3 and 4 do the same
    // after the redraw, then 5 and 6. Tile 7 exchanges with 8, and tile 8 then exchanges with 1.
    EXPECT_EQ(random.draws, 10u);
    EXPECT_EQ(board.layout(), "8 2 3 / 4 5 6 / 1 7 .");
    EXPECT_TRUE(board.consistent());
    // The order is one reseed, then every cell redrawn, then the six top-row cells enabled; the
    // bottom-row cells are not in the enable list.
    EXPECT_EQ(view.log,
              (Log{"reseed", "show 5 15", "show 6 4", "show 7 5", "show 10 8", "show 11 9",
                   "show 12 12", "show 15 1", "show 16 14", "show 17 0", "enable 5", "enable 6",
                   "enable 7", "enable 10", "enable 11", "enable 12"}));
}

TEST_F(BoardTest, MixPassesAgainWhileThePassGivesTheSolvedBoard) {
    board.InitBoard();
    // The first pass exchanges every pair twice and so gives the solved board back.
    random.drawPartners({2, 1, 4, 3, 6, 5, 8, 7, /* second pass */ 8, 1, 2, 3, 4, 5, 6, 7});

    board.Mix();

    // There is one reseed for each pass.
    EXPECT_EQ(random.reseeds, 2);
    // Eight draws for each pass, none of them drawn again.
    EXPECT_EQ(random.draws, 16u);
    EXPECT_FALSE(board.IsSolved());
    EXPECT_TRUE(board.consistent());
}

TEST_F(BoardTest, MixWithTheBlankAwayFromTheCornerTakesOnePass) {
    lay("1 2 3 / 4 . 5 / 6 7 8");
    random.drawPartners({2, 1, 4, 3, 6, 5, 8, 7}); // leaves every tile where it is

    board.Mix();

    EXPECT_EQ(random.reseeds, 1);
    // The layout is unchanged and still counts as mixed, since Mix repeats only while the board is
    // solved, not when a pass changes nothing.
    EXPECT_EQ(board.layout(), "1 2 3 / 4 . 5 / 6 7 8");
}

TEST_F(BoardTest, MixKeepsTheBlankInItsCell) {
    // The real source is used here because the rule must hold for whatever it draws; this board
    // shares the fixture's view.
    ClockRandom clock;
    Board real{view, clock};
    // Fifty passes from each of the nine blank positions, each checked for the blank staying put
    // and for consistent tables.
    for (Cell blank : kCells) {
        const std::string text = reversedAround(blank);
        ASSERT_TRUE(real.setLayout(text)) << text;
        for (int pass = 0; pass < 50; ++pass) {
            real.MixBoard();
            ASSERT_EQ(real.TilePos(kBlank), blank);
            ASSERT_TRUE(real.consistent()) << real.layout();
        }
    }
}

TEST_F(BoardTest, MixOpensAClosedBoardAndClearsTheMark) {
    board.InitBoard();
    board.ClickCell(17); // a click on the solved board closes it
    ASSERT_FALSE(view.enabled[5]);
    ASSERT_EQ(view.pictures[17], kCompletionMark);

    // Tile 1 exchanges with 8, then each later tile exchanges with the one before it. This leaves
    // 8, 1, 2, 3, 4, 5, 6, 7 in reading order, which is not solved, so Mix stops after one pass.
    random.drawPartners({8, 1, 2, 3, 4, 5, 6, 7});
    board.Mix();

    for (Cell c : kCells) {
        EXPECT_TRUE(view.enabled[c]) << "cell " << c;
    }
    // Once the board is open again, the blank's cell loses the completion mark and shows the blank
    // picture.
    EXPECT_EQ(view.pictures[17], kBlankPicture);
}

TEST_F(BoardTest, MixStaysInsideTheTablesWhenASourceLeavesItsRange) {
    board.InitBoard();
    // Both values lie outside the range next() keeps to, one at the top end and one below zero.
    random.values = {1.0, -0.25}; // partners 8 and 1 after clamping

    board.MixBoard();

    // Only consistency and the blank's cell are checked, not which layout results.
    EXPECT_TRUE(board.consistent()) << board.layout();
    EXPECT_EQ(board.TilePos(kBlank), 17);
}

TEST(ClockRandom, ReseedsWithinOneTickGiveDifferentDrawsInRange) {
    ClockRandom random;
    std::set<std::vector<double>> sequences;
    for (int pass = 0; pass < 100; ++pass) {
        // A hundred reseeds in quick succession must each start a new sequence.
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
    // The set compares whole sequences, so any repeated sequence of eight draws would bring the
    // count below 100.
    EXPECT_EQ(sequences.size(), 100u);
}

// --- Moves --------------------------------------------------------------------------------

TEST_F(BoardTest, OnlyTheNeighboursAlongTheirAxisMove) {
    // Which clicks move a tile depends only on where the blank is.
    const std::map<Cell, std::set<Cell>> movers = {{5, {10}},  {6, {5, 7}},    {7, {12}},
                                                   {10, {11}}, {11, {6, 16}},  {12, {11}},
                                                   {15, {10}}, {16, {15, 17}}, {17, {12}}};
    // Cell numbers step by 1 along a row and by 5 down a column, so a blank at 11 has 10 and 12
    // beside it and 6 and 16 above and below; of those neighbours, only the ones listed in the map
    // move.
    for (const auto& [blank, cells] : movers) {
        const std::string start = reversedAround(blank);
        for (Cell c : kCells) {
            SCOPED_TRACE(start + ", click " + std::to_string(c));
            // The layout is laid again before each click, so every click starts from the same
            // board.
            lay(start.c_str());
            const Tile t = board.CellTile(c);

            board.ClickCell(c);

            EXPECT_TRUE(board.consistent());
            if (cells.count(c) != 0) {
                // The moved tile takes the axis of the cell the blank was in.
                const Axis turned = axisOfCell(blank);
                // A move first shows the blank in the clicked cell, then the tile in its new cell.
                EXPECT_EQ(view.log, (Log{"show " + std::to_string(c) + " 0",
                                         "show " + std::to_string(blank) + " " +
                                             std::to_string(picture(t, turned))}));
                EXPECT_EQ(board.TilePos(kBlank), c);
                EXPECT_EQ(board.TilePos(t), blank);
                EXPECT_EQ(board.TileAxis(t), turned);
            } else {
                // Any other cell, the blank's own included, gives one beep and changes nothing.
                EXPECT_EQ(view.log, Log{"beep"});
                EXPECT_EQ(board.layout(), start);
            }
        }
    }
}

TEST_F(BoardTest, AMovedTileCannotMoveStraightBack) {
    lay("1 2 3 / 4 5 . / 7 8 6");

    // Tile 5 slides right from 11 into the blank at 12 and turns vertical.
    board.ClickCell(11);
    EXPECT_EQ(view.log, (Log{"show 11 0", "show 12 10"}));
    EXPECT_EQ(board.layout(), "1 2 3 / 4 . 5 / 7 8 6");
    EXPECT_EQ(board.TileAxis(5), kVertical);

    view.log.clear();
    // With the blank now at 11, only cells 6 and 16 move, so the tile that just arrived in 12
    // cannot go back.
    board.ClickCell(12);
    EXPECT_EQ(view.log, Log{"beep"});
    EXPECT_EQ(board.layout(), "1 2 3 / 4 . 5 / 7 8 6");
}

TEST_F(BoardTest, TheCompletingMoveClosesTheBoard) {
    lay("1 2 3 / 4 5 6 / 7 . 8");

    // Tile 8 moves from 17 into the blank at 16, which solves the board; the top-row cells are
    // then disabled, and the completion mark replaces the blank in 17.
    board.ClickCell(17);

    EXPECT_TRUE(board.IsSolved());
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
        // Each bottom-row click beeps and, because the board is still solved, runs the whole close
        // again.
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
    // Left names the cell after the blank, Right the one before it, Up the one five later and Down
    // the one five earlier; cells off the board, such as 0 or 22, come back as they are.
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

    board.SlideKey(Slide::Left); // tile 8 completes the board
    Log expected = {"show 17 0", "show 16 16"};
    expected.insert(expected.end(), close.begin(), close.end());
    EXPECT_EQ(view.log, expected);

    view.log.clear();
    board.SlideKey(Slide::Down); // tile 6 could slide down, but its cell is closed
    EXPECT_EQ(view.log, Log{});
    for (Slide way : {Slide::Right, Slide::Up, Slide::Left}) { // open cell, or none at all
        view.log.clear();
        board.SlideKey(way);
        expected = {"beep"};
        expected.insert(expected.end(), close.begin(), close.end());
        EXPECT_EQ(view.log, expected);
    }

    // These are the same draws as in the close test, so the pass leaves 8, 1, 2, 3, 4, 5, 6, 7 in
    // reading order with the blank still in 17.
    random.drawPartners({8, 1, 2, 3, 4, 5, 6, 7});
    board.Mix(); // opens the board again
    const Tile t = board.CellTile(12);
    view.log.clear();
    board.SlideKey(Slide::Down);
    // Down, with the blank in 17, slides the tile from the now open cell 12, and it arrives
    // horizontal.
    EXPECT_EQ(view.log, (Log{"show 12 0", "show 17 " + std::to_string(picture(t, kHorizontal))}));
}

TEST_F(BoardTest, ANumberBetweenRowsIsNoCellAndBeeps) {
    lay("1 2 . / 4 5 3 / 7 8 6");
    // Numbers between rows, such as 8, 9, 13 and 14, and numbers outside the grid all beep without
    // changing the layout.
    for (Cell c : {Cell{0}, Cell{8}, Cell{9}, Cell{13}, Cell{14}, Cell{-1}, Cell{18}, Cell{1000}}) {
        view.log.clear();
        board.ClickCell(c);
        EXPECT_EQ(view.log, Log{"beep"}) << "cell " << c;
        EXPECT_EQ(board.layout(), "1 2 . / 4 5 3 / 7 8 6");
    }
}

} // namespace
} // namespace tovrin
