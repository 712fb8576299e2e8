// A game saved as text and taken back: the layout, the Undo path, the closed state, the mix's
// difficulty, the time and help, or nothing at all for a text that is no such game.
#include "board.h"
#include "distance.h"
#include "recording_view.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tovrin {
namespace {

using testing::RecordingView;
using testing::ScriptedRandom;
using Log = std::vector<std::string>;

constexpr const char* kSolved = "1 2 3 / 4 5 6 / 7 8 .";
// The blank in the centre; tile 2 above it and tile 8 below can slide in.
constexpr const char* kCentre = "1 2 3 / 4 . 5 / 7 8 6";
// Tile 8 in cell 17 completes the board by sliding left.
constexpr const char* kLast = "1 2 3 / 4 5 6 / 7 . 8";

// A board with a view of its own, so that what one board shows is told apart from another's.
struct Game {
    RecordingView view;
    ScriptedRandom random{view};
    testing::FakeClock clock;
    Board board{view, random, clock};
};

// Everything a front-end asks of the board, and the text that saves it.
void expectSameGame(const Board& restored, const Board& original) {
    EXPECT_EQ(restored.layout(), original.layout());
    EXPECT_EQ(restored.saveGame(), original.saveGame());
    EXPECT_EQ(restored.CanUndo(), original.CanUndo());
    EXPECT_EQ(restored.CanRedo(), original.CanRedo());
    EXPECT_EQ(restored.CanHint(), original.CanHint());
    EXPECT_EQ(restored.CanSolve(), original.CanSolve());
    EXPECT_EQ(restored.MovesMade(), original.MovesMade());
    EXPECT_EQ(restored.FewestMoves(), original.FewestMoves());
    EXPECT_TRUE(restored.consistent());
}

// What a restore must show: every cell's picture in reading order, then the top rows.
Log restoreLog(const Board& board, bool closed) {
    Log log;
    for (Cell c : kCells) {
        log.push_back("show " + std::to_string(c) + " " + std::to_string(board.CellPicture(c)));
    }
    for (Cell c : kTopRows) {
        log.push_back((closed ? "disable " : "enable ") + std::to_string(c));
    }
    return log;
}

void expectShownAsHeld(const Board& board, const RecordingView& view) {
    for (Cell c : kCells) {
        EXPECT_EQ(view.pictures[c], board.CellPicture(c)) << "cell " << c;
    }
}

// From kCentre four moves, tile 2 down, 1 right, 4 up and 2 left, of which the last two are
// taken back: the text holds the cells the tiles left, in reading positions 1..9.
constexpr const char* kPlayed = "tovrin-game 3 1234.5786 2145 2 open any 0 -";

void play(Board& board) {
    ASSERT_TRUE(board.setLayout(kCentre));
    for (Cell c : {Cell{6}, Cell{5}, Cell{10}, Cell{11}}) {
        board.ClickCell(c);
        ASSERT_EQ(board.TilePos(kBlank), c) << "click " << c << " refused";
    }
    board.Undo();
    board.Undo();
}

TEST(BoardSave, TakesBackTheLayoutAndTheUndoPathBothWays) {
    Game original;
    ASSERT_NO_FATAL_FAILURE(play(original.board));
    const std::string text = original.board.saveGame();
    EXPECT_EQ(text, kPlayed);

    Game copy; // never laid out: the text alone makes the game
    const int changes = copy.view.changes;
    ASSERT_TRUE(copy.board.restoreGame(text));
    EXPECT_EQ(copy.view.log, restoreLog(original.board, false));
    EXPECT_GT(copy.view.changes, changes);
    expectSameGame(copy.board, original.board);

    // Back past the start of the path and forward past its end, step for step.
    for (int step = 0; step < 3; ++step) {
        original.board.Undo();
        copy.board.Undo();
        SCOPED_TRACE("undo " + std::to_string(step + 1));
        expectSameGame(copy.board, original.board);
        expectShownAsHeld(copy.board, copy.view);
    }
    EXPECT_FALSE(copy.board.CanUndo());
    for (int step = 0; step < 5; ++step) {
        original.board.Redo();
        copy.board.Redo();
        SCOPED_TRACE("redo " + std::to_string(step + 1));
        expectSameGame(copy.board, original.board);
        expectShownAsHeld(copy.board, copy.view);
    }
    EXPECT_FALSE(copy.board.CanRedo());
    EXPECT_EQ(copy.board.MovesMade(), 4);
}

TEST(BoardSave, KeepsWhetherASolvedBoardIsClosedAndItsCount) {
    // Solved by a click: closed, the mark in cell 17.
    Game closed;
    ASSERT_TRUE(closed.board.setLayout(kLast));
    closed.board.ClickCell(17);
    // Solved by taking a move back from the solved board: open, with a move to redo.
    Game open;
    ASSERT_TRUE(open.board.setLayout(kSolved));
    open.board.ClickCell(12);
    open.board.Undo();
    ASSERT_TRUE(open.board.IsSolved());

    Game copy;
    ASSERT_TRUE(copy.board.restoreGame(closed.board.saveGame()));
    EXPECT_EQ(copy.view.log, restoreLog(closed.board, true));
    EXPECT_EQ(copy.view.pictures[17], kCompletionMark);
    EXPECT_EQ(copy.board.MovesMade(), 1);
    EXPECT_EQ(copy.board.FewestMoves(), 1);
    expectSameGame(copy.board, closed.board);
    // Still closed: a click beeps and closes it again, no tile moves.
    copy.board.ClickCell(16);
    EXPECT_EQ(copy.board.layout(), kSolved);
    EXPECT_EQ(copy.view.pictures[17], kCompletionMark);

    // The open game replaces the closed one: the top rows open and the mark goes.
    copy.view.log.clear();
    ASSERT_TRUE(copy.board.restoreGame(open.board.saveGame()));
    EXPECT_EQ(copy.view.log, restoreLog(open.board, false));
    EXPECT_EQ(copy.view.pictures[17], kBlankPicture);
    expectSameGame(copy.board, open.board);

    // And back to the closed game, whose Undo opens the board as the original's does.
    ASSERT_TRUE(copy.board.restoreGame(closed.board.saveGame()));
    copy.view.log.clear();
    copy.board.Undo();
    EXPECT_EQ(copy.board.layout(), kLast);
    for (Cell c : kTopRows) {
        EXPECT_TRUE(copy.view.enabled[c]) << "cell " << c;
    }
    expectShownAsHeld(copy.board, copy.view);
}

// The solved count names the difficulty, after a reload as before it.
TEST(BoardSave, KeepsTheDifficultyOfTheMix) {
    Game original;
    original.board.InitBoard();
    original.board.Mix(Difficulty::Easy);
    const std::optional<Hint> hint = original.board.GetHint();
    ASSERT_TRUE(hint);
    original.board.ClickCell(hint->cell);
    ASSERT_EQ(original.board.MovesMade(), 1);
    const std::string text = original.board.saveGame();
    EXPECT_TRUE(text.ends_with(" open easy 0 -")) << text;

    Game copy;
    ASSERT_TRUE(copy.board.restoreGame(text));
    EXPECT_EQ(copy.board.MixDifficulty(), Difficulty::Easy);
    expectSameGame(copy.board, original.board);

    Game any;
    ASSERT_TRUE(any.board.setLayout(kCentre));
    ASSERT_TRUE(copy.board.restoreGame(any.board.saveGame()));
    EXPECT_EQ(copy.board.MixDifficulty(), Difficulty::Any);
}

// The difficulty belongs to the layout the game started from: once the empty cell has left the
// cell the mix left it in, the game still reads back at its difficulty, whichever cell it is in.
TEST(BoardSave, KeepsTheDifficultyWhereverTheBlankHasGone) {
    for (const Difficulty d :
         {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Hardest}) {
        Game original;
        original.board.InitBoard();
        original.board.Mix(d);
        const Cell start = original.board.TilePos(kBlank);
        std::set<Cell> visited;
        for (int move = 0; move < 6; ++move) {
            const std::optional<Hint> hint = original.board.GetHint();
            ASSERT_TRUE(hint);
            original.board.ClickCell(hint->cell);
            visited.insert(original.board.TilePos(kBlank));
            Game copy;
            ASSERT_TRUE(copy.board.restoreGame(original.board.saveGame()))
                << original.board.saveGame() << " after " << move + 1 << " moves";
            EXPECT_EQ(copy.board.MixDifficulty(), d);
        }
        visited.erase(start);
        EXPECT_FALSE(visited.empty()) << "the blank never left its cell";
    }
}

TEST(BoardSave, EndsTheHintAndTheSolver) {
    Game game;
    ASSERT_TRUE(game.board.setLayout(kLast));
    const std::string text = game.board.saveGame();

    // The hint mid-blink: its cell shows the blank until the restore draws it again.
    ASSERT_TRUE(game.board.ShowHint());
    game.board.BlinkHint(true);
    ASSERT_EQ(game.view.pictures[17], kBlankPicture);
    int changes = game.view.changes;
    ASSERT_TRUE(game.board.restoreGame(text));
    EXPECT_EQ(game.board.HintCell(), 0);
    EXPECT_GT(game.view.changes, changes);
    expectShownAsHeld(game.board, game.view);
    game.view.log.clear();
    game.board.BlinkHint(true); // no hint is left to blink
    EXPECT_EQ(game.view.log, Log{});

    game.board.StartSolve();
    ASSERT_TRUE(game.board.Solving());
    changes = game.view.changes;
    ASSERT_TRUE(game.board.restoreGame(text));
    EXPECT_FALSE(game.board.Solving());
    EXPECT_GT(game.view.changes, changes);
    game.board.SolveStep();
    EXPECT_EQ(game.board.layout(), kLast);
}

TEST(BoardSave, RefusesABoardThatHoldsNoGame) {
    Game unset; // before InitBoard()
    Game outOfReach;
    ASSERT_TRUE(outOfReach.board.setLayout("2 1 3 / 4 5 6 / 7 8 ."));
    // Closed, then a closed cell clicked all the same: a front-end never passes that on.
    Game closedAway;
    ASSERT_TRUE(closedAway.board.setLayout(kLast));
    closedAway.board.ClickCell(17);
    closedAway.board.ClickCell(12);
    ASSERT_FALSE(closedAway.board.IsSolved());

    for (const Game* game : {&unset, &outOfReach, &closedAway}) {
        const std::string text = game->board.saveGame();
        Game copy;
        EXPECT_FALSE(copy.board.restoreGame(text)) << text;
        EXPECT_EQ(copy.view.log, Log{}) << text;
    }
}

TEST(BoardSave, TakesUpToTheMostMovesAndNoMore) {
    // Around the top left square: the blank goes 11, 6, 5, 10 and back to 11.
    std::string moves;
    for (std::size_t i = 0; i < Board::kMaxSavedMoves / 4; ++i) {
        moves += "2145";
    }
    const std::string most = "tovrin-game 3 1234.5786 " + moves + " 0 open any 0 -";
    Game game;
    game.view.logging = false;
    ASSERT_TRUE(game.board.restoreGame(most));
    EXPECT_EQ(game.board.saveGame(), most);
    EXPECT_TRUE(game.board.CanRedo());

    Game other;
    EXPECT_FALSE(other.board.restoreGame("tovrin-game 3 1234.5786 " + moves + "2 0 open any 0 -"));
    EXPECT_EQ(other.view.log, Log{});
}

// Each a small change to a text that is taken, so that the change alone is what is refused.
TEST(BoardSave, TakesTheTextsTheBadOnesAreMadeFrom) {
    for (const char* text :
         {kPlayed, "tovrin-game 3 1234.5786 - 0 open any 0 -",
          "tovrin-game 3 1234567.8 9 1 closed any 0 -", "tovrin-game 3 1234567.8 9 0 open any 0 -",
          "tovrin-game 3 12345678. 6589 4 open any 0 -"}) {
        Game game;
        EXPECT_TRUE(game.board.restoreGame(text)) << text;
    }
    EXPECT_LT(distanceHome({1, 2, 3, 4, kBlank, 5, 7, 8, 6}), 45);
    // One exchange of two tiles takes a layout out of reach.
    EXPECT_GE(layoutIndex({1, 2, 3, 4, kBlank, 5, 7, 8, 6}), 0);
    EXPECT_EQ(layoutIndex({2, 1, 3, 4, kBlank, 5, 7, 8, 6}), -1);
}

struct BadText {
    const char* name;
    std::string text;
};

void PrintTo(const BadText& c, std::ostream* os) {
    *os << c.name;
}

class BadTextTest : public ::testing::TestWithParam<BadText> {};

// The board is mid-game with a hint blinking, which a refused text must leave as it is too.
TEST_P(BadTextTest, IsRefusedAndChangesNothing) {
    Game game;
    ASSERT_NO_FATAL_FAILURE(play(game.board));
    ASSERT_TRUE(game.board.ShowHint());
    game.board.BlinkHint(true);
    const std::string before = game.board.saveGame();
    const Cell hint = game.board.HintCell();
    const auto pictures = game.view.pictures;
    const auto enabled = game.view.enabled;
    const int changes = game.view.changes;
    game.view.log.clear();

    EXPECT_FALSE(game.board.restoreGame(GetParam().text));

    EXPECT_EQ(game.view.log, Log{});
    EXPECT_EQ(game.view.changes, changes);
    EXPECT_EQ(game.view.pictures, pictures);
    EXPECT_EQ(game.view.enabled, enabled);
    EXPECT_EQ(game.board.saveGame(), before);
    EXPECT_EQ(game.board.HintCell(), hint);
    EXPECT_TRUE(game.board.consistent());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadTextTest,
    ::testing::Values(
        BadText{"Empty", ""}, BadText{"OtherTag", "tovrin-gamer 3 1234.5786 2145 2 open any 0 -"},
        BadText{"TagInCapitals", "Tovrin-game 3 1234.5786 2145 2 open any 0 -"},
        BadText{"OtherVersion", "tovrin-game 4 1234.5786 2145 2 open any 0 -"},
        // A game saved before its time and help were kept: played on, it could set a best time.
        BadText{"VersionTwo", "tovrin-game 2 1234.5786 2145 2 open any"},
        // A game saved before the difficulty was kept.
        BadText{"VersionOne", "tovrin-game 1 1234.5786 2145 2 open"},
        BadText{"VersionWithLeadingZero", "tovrin-game 03 1234.5786 2145 2 open any 0 -"},
        BadText{"FieldMissing", "tovrin-game 3 1234.5786 2145 2 open any 0"},
        BadText{"FieldLeftOver", "tovrin-game 3 1234.5786 2145 2 open any 0 - 2"},
        BadText{"DoubleSpace", "tovrin-game 3  1234.5786 2145 2 open any 0 -"},
        BadText{"LeadingSpace", " tovrin-game 3 1234.5786 2145 2 open any 0 -"},
        BadText{"TrailingSpace", "tovrin-game 3 1234.5786 2145 2 open any 0 - "},
        BadText{"TrailingNewline", "tovrin-game 3 1234.5786 2145 2 open any 0 -\n"},
        BadText{"Tab", "tovrin-game\t3 1234.5786 2145 2 open any 0 -"},
        BadText{"TrailingNul", std::string("tovrin-game 3 1234.5786 2145 2 open any 0 -\0", 44)},
        BadText{"LayoutWithSpaces", "tovrin-game 3 1 2 3 / 4 . 5 / 7 8 6 2145 2 open any 0 -"},
        BadText{"TileRepeated", "tovrin-game 3 1224.5786 - 0 open any 0 -"},
        BadText{"TwoBlanks", "tovrin-game 3 1234..786 - 0 open any 0 -"},
        BadText{"BlankAsZero", "tovrin-game 3 123405786 - 0 open any 0 -"},
        BadText{"TileNine", "tovrin-game 3 1234.9786 - 0 open any 0 -"},
        BadText{"LayoutShort", "tovrin-game 3 1234.578 - 0 open any 0 -"},
        BadText{"LayoutLong", "tovrin-game 3 1234.57866 - 0 open any 0 -"},
        BadText{"LayoutOutOfReach", "tovrin-game 3 2134.5786 - 0 open any 0 -"},
        BadText{"MoveAcrossItsAxis", "tovrin-game 3 1234.5786 4 0 open any 0 -"},
        BadText{"MoveOfTheBlank", "tovrin-game 3 1234.5786 5 0 open any 0 -"},
        BadText{"MoveFromAFarCell", "tovrin-game 3 1234.5786 1 0 open any 0 -"},
        BadText{"UndoneMoveRefused", "tovrin-game 3 1234.5786 2143 2 open any 0 -"},
        BadText{"MovePositionZero", "tovrin-game 3 1234.5786 0 0 open any 0 -"},
        BadText{"NoMovesAndMoves", "tovrin-game 3 1234.5786 -2 0 open any 0 -"},
        BadText{"MovesEmptyButOneMade", "tovrin-game 3 1234.5786 - 1 open any 0 -"},
        BadText{"DonePastTheEnd", "tovrin-game 3 1234.5786 2145 5 open any 0 -"},
        BadText{"DoneWithLeadingZero", "tovrin-game 3 1234.5786 2145 02 open any 0 -"},
        BadText{"DoneZeroTwice", "tovrin-game 3 1234.5786 2145 00 open any 0 -"},
        BadText{"DoneSigned", "tovrin-game 3 1234.5786 2145 +2 open any 0 -"},
        BadText{"DoneNegative", "tovrin-game 3 1234.5786 2145 -2 open any 0 -"},
        // 2^64 + 2: read with wrap-around it would be 2, a count that fits.
        BadText{"DoneWrapsToTwo", "tovrin-game 3 1234.5786 2145 18446744073709551618 open any 0 -"},
        BadText{"DoneHuge",
                "tovrin-game 3 1234.5786 2145 " + std::string(400, '9') + " open any 0 -"},
        BadText{"StateInCapitals", "tovrin-game 3 1234.5786 2145 2 Open any 0 -"},
        BadText{"StateOther", "tovrin-game 3 1234.5786 2145 2 solved any 0 -"},
        BadText{"ClosedButNotSolved", "tovrin-game 3 1234.5786 2145 2 closed any 0 -"},
        BadText{"ClosedBeforeTheSolvingMove", "tovrin-game 3 1234567.8 9 0 closed any 0 -"},
        // The blank back in cell 17, where a closed board shows the completion mark.
        BadText{"ClosedWithTheBlankInTheCorner", "tovrin-game 3 12345678. 6589 4 closed any 0 -"},
        BadText{"NonAsciiState", "tovrin-game 3 1234.5786 2145 2 \xc3\xb6pen any 0 -"},
        BadText{"NonAsciiTile", "tovrin-game 3 1234.578\xb6 - 0 open any 0 -"},
        BadText{"NonAsciiMove", "tovrin-game 3 1234.5786 214\xff 2 open any 0 -"},
        BadText{"DifficultyUnknown", "tovrin-game 3 1234.5786 2145 2 open easiest 0 -"},
        BadText{"DifficultyInCapitals", "tovrin-game 3 1234.5786 2145 2 open Easy 0 -"},
        // The start is a few moves from home, far from the farthest layouts.
        BadText{"DifficultyNotOfTheStart", "tovrin-game 3 1234.5786 2145 2 open hardest 0 -"},
        BadText{"TimeMissing", "tovrin-game 3 1234.5786 2145 2 open any - -"},
        BadText{"TimeNegative", "tovrin-game 3 1234.5786 2145 2 open any -5 -"},
        BadText{"TimeWithLeadingZero", "tovrin-game 3 1234.5786 2145 2 open any 05 -"},
        BadText{"TimeFraction", "tovrin-game 3 1234.5786 2145 2 open any 1.5 -"},
        // A year and more: no game played, and a bound on what a made-up time can claim.
        BadText{"TimePastAYear", "tovrin-game 3 1234.5786 2145 2 open any 31622400001 -"},
        BadText{"TimeHuge",
                "tovrin-game 3 1234.5786 2145 2 open any " + std::string(400, '9') + " -"},
        BadText{"FlagsEmpty", "tovrin-game 3 1234.5786 2145 2 open any 0 "},
        BadText{"FlagsUnknown", "tovrin-game 3 1234.5786 2145 2 open any 0 x"},
        BadText{"FlagsOutOfOrder", "tovrin-game 3 1234.5786 2145 2 open any 0 sh"},
        BadText{"FlagsRepeated", "tovrin-game 3 1234.5786 2145 2 open any 0 hh"},
        BadText{"FlagsWithDash", "tovrin-game 3 1234.5786 2145 2 open any 0 -h"},
        BadText{"FlagsInCapitals", "tovrin-game 3 1234.5786 2145 2 open any 0 H"},
        // A best is made by the solve that recorded the game, never without it.
        BadText{"BestNotRecorded", "tovrin-game 3 1234.5786 2145 2 open any 0 b"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace tovrin
