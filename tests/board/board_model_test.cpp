// The whole game searched, and long random play with every invariant checked after each click.
#include "board.h"
#include "distance.h"
#include "recording_view.h"
#include "seed.h"

#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace tovrin {
namespace {

using testing::RecordingView;

// The solved layout as text, rows split by " / " and the blank as "."; tests compare it with what
// board.layout() returns.
constexpr const char* kSolved = "1 2 3 / 4 5 6 / 7 8 .";

// A view that drops every call, for boards used only to read layouts, search or step through
// hints, where nothing shown is checked.
class SilentView : public CellView {
public:
    void showPicture(Cell, Picture) override {}
    void setCellEnabled(Cell, bool) override {}
    void beep() override {}
};

using testing::SeededRandom;

// Every layout that clicks can reach from the solved board, found once by breadth-first search.
const std::unordered_set<std::string>& reachable() {
    // A function-local static built by the lambda, so the breadth-first search runs once per test
    // run and every test that calls reachable() shares its result.
    static const std::unordered_set<std::string> seen = [] {
        SilentView view;
        ClockRandom random;
        Board board{view, random};
        std::unordered_set<std::string> found{kSolved};
        // Above the 181440 layouts the search is expected to find, so the set never rehashes while
        // it grows.
        found.reserve(200000);
        std::deque<std::string> queue{kSolved};
        while (!queue.empty()) {
            const std::string from = queue.front();
            queue.pop_front();
            for (Cell c : kCells) {
                // Each click starts from `from` again, because the previous click changed the
                // board.
                board.setLayout(from);
                board.ClickCell(c);
                // A broken table ends the search early with only part of the set, which also makes
                // the size check below fail.
                if (!board.consistent()) {
                    ADD_FAILURE() << from << ", click " << c << " breaks the tables";
                    return found;
                }
                // insert reports true only for a new layout, so each layout is queued once and the
                // search ends. A refused click leaves `from`, which is already in the set.
                if (found.insert(board.layout()).second) {
                    queue.push_back(board.layout());
                }
            }
        }
        return found;
    }();
    return seen;
}

TEST(BoardModel, SearchFromTheSolvedBoardReachesExactlyHalfOfAllLayouts) {
    const auto& seen = reachable();
    // 9! = 362880 orders of eight tiles and the blank; clicks reach 181440 of them.
    EXPECT_EQ(seen.size(), 362880u / 2);
    // Exchanging two tiles is an odd permutation, out of reach from the solved board.
    EXPECT_EQ(seen.count("1 2 3 / 4 5 6 / 8 7 ."), 0u);
    EXPECT_EQ(seen.count("2 1 3 / 4 5 6 / 7 8 ."), 0u);
}

TEST(BoardModel, EveryMixFromAnyReachableLayoutCanBeSolved) {
    const std::optional<std::uint32_t> seed = testing::testSeed();
    ASSERT_TRUE(seed) << "TOVRIN_SEED must be an unsigned decimal below 2^32";
    SCOPED_TRACE("TOVRIN_SEED=" + std::to_string(*seed));
    SilentView view;
    SeededRandom random{*seed};
    Board board{view, random};

    // A spread of starting layouts, the blank in every cell among them.
    std::size_t index = 0;
    int mixes = 0;
    for (const std::string& start : reachable()) {
        // Every 97th layout in the set's own order, 0, 97, … up to 181390, which gives 1871
        // starts, above the 1800 checked below.
        if (index++ % 97 != 0) {
            continue;
        }
        ASSERT_TRUE(board.setLayout(start));
        board.Mix();
        ++mixes;
        // A count of one means the mixed layout lies in the reachable half, so clicks can bring it
        // home.
        ASSERT_EQ(reachable().count(board.layout()), 1u)
            << "mixing " << start << " gave " << board.layout() << ", which cannot be solved";
    }
    EXPECT_GT(mixes, 1800);
}

// What the view shows must be what the tables say, and a closed board is a solved one. The
// solved layout is spelled out here rather than asked of the board, which is what is checked.
void expectShownAsHeld(const Board& board, const RecordingView& view) {
    const bool solved = board.layout() == kSolved;
    for (Cell c : kCells) {
        const Tile t = board.CellTile(c);
        // A tile shows its picture for the axis of the cell it stands in; the blank's cell shows
        // the completion mark only on the solved board, and the blank picture otherwise.
        const Picture expected = t != kBlank ? picture(t, axisOfCell(c))
                                 : solved    ? kCompletionMark
                                             : kBlankPicture;
        ASSERT_EQ(view.pictures[c], expected) << board.layout() << ", cell " << c;
    }
    for (Cell c : kTopRows) {
        // Solving closes the top rows; any other layout keeps them open.
        ASSERT_EQ(view.enabled[c], !solved) << board.layout() << ", cell " << c;
    }
}

TEST(BoardModel, RandomPlayKeepsEveryInvariant) {
    const std::optional<std::uint32_t> seed = testing::testSeed();
    ASSERT_TRUE(seed) << "TOVRIN_SEED must be an unsigned decimal below 2^32";
    SCOPED_TRACE("TOVRIN_SEED=" + std::to_string(*seed));
    std::mt19937 rng(*seed);
    std::uniform_int_distribution<std::size_t> pick(0, kCells.size() - 1);
    // A draw of 0 out of 0..999 mixes, about 200 mixes across the 200000 steps.
    std::uniform_int_distribution<int> percent(0, 999);

    RecordingView view;
    // Only pictures, enabled flags and beeps are read here, and 200000 steps would fill a log.
    view.logging = false;
    SeededRandom random{*seed};
    Board board{view, random};
    board.InitBoard();
    board.Mix();

    int moves = 0;
    for (int step = 0; step < 200000; ++step) {
        if (percent(rng) == 0) {
            board.Mix();
            ASSERT_NE(board.layout(), kSolved);
        } else {
            const Cell c = kCells[pick(rng)];
            if (!view.enabled[c]) {
                // The step still counts, and the invariants are not rechecked for it.
                continue; // a disabled cell passes on no click
            }
            const Cell blank = board.TilePos(kBlank);
            const int beeps = view.beeps;
            board.ClickCell(c);
            const bool moved = board.TilePos(kBlank) != blank;
            // A click either moves the blank or beeps, never both and never neither.
            ASSERT_NE(moved, view.beeps > beeps) << board.layout() << ", click " << c;
            moves += moved;
        }
        ASSERT_TRUE(board.consistent()) << board.layout();
        ASSERT_NO_FATAL_FAILURE(expectShownAsHeld(board, view));
    }
    EXPECT_GT(moves, 0);
}

// --- The distance home ------------------------------------------------------------------

Layout parsed(const std::string& text) {
    SilentView view;
    ClockRandom random;
    Board board{view, random};
    // A bad text records a failure but still returns whatever the board then holds.
    EXPECT_TRUE(board.setLayout(text)) << text;
    return board.Cells();
}

// A seeded spread of reachable layouts: every `step`-th one from a random start.
std::vector<std::string> sample(std::mt19937& rng, std::size_t step) {
    std::vector<std::string> all(reachable().begin(), reachable().end());
    // Sorted so the sample depends on the seed alone, not on the set's hashing; with step 7 that
    // is about 25920 layouts.
    std::sort(all.begin(), all.end());
    std::vector<std::string> some;
    for (std::size_t i = rng() % step; i < all.size(); i += step) {
        some.push_back(all[i]);
    }
    return some;
}

TEST(DistanceTable, IndexesEveryReachableLayoutOnceAndNoOther) {
    // One flag per table index, so two layouts that share an index are caught.
    std::vector<bool> taken(kReachableLayouts, false);
    for (const std::string& text : reachable()) {
        const Layout layout = parsed(text);
        const int index = layoutIndex(layout);
        ASSERT_GE(index, 0) << text;
        ASSERT_LT(index, kReachableLayouts) << text;
        ASSERT_FALSE(taken[static_cast<std::size_t>(index)]) << text << " shares " << index;
        taken[static_cast<std::size_t>(index)] = true;
        // layoutAt must undo layoutIndex exactly.
        ASSERT_EQ(layoutText(layoutAt(index)), text);
        // Two tiles exchanged: out of reach, so out of the table.
        Layout exchanged = layout;
        const auto first =
            std::find_if(exchanged.begin(), exchanged.end(), [](Tile t) { return t != kBlank; });
        const auto second =
            std::find_if(first + 1, exchanged.end(), [](Tile t) { return t != kBlank; });
        // Exchanging the first two tiles changes the permutation's parity, so the layout leaves
        // the reachable half.
        std::iter_swap(first, second);
        ASSERT_EQ(layoutIndex(exchanged), -1) << layoutText(exchanged);
        ASSERT_EQ(distanceHome(exchanged), -1) << layoutText(exchanged);
    }
    // A repeated tile or a tile 9 is no layout at all, and gets -1 as well.
    EXPECT_EQ(layoutIndex({1, 1, 3, 4, 5, 6, 7, 8, kBlank}), -1);
    EXPECT_EQ(layoutIndex({1, 2, 3, 4, 5, 6, 7, 9, kBlank}), -1);
}

TEST(DistanceTable, EachDistanceIsOneMoreThanTheBestNextLayouts) {
    const std::optional<std::uint32_t> seed = testing::testSeed();
    ASSERT_TRUE(seed) << "TOVRIN_SEED must be an unsigned decimal below 2^32";
    SCOPED_TRACE("TOVRIN_SEED=" + std::to_string(*seed));
    std::mt19937 rng(*seed);
    SilentView view;
    ClockRandom random;
    Board board{view, random};

    EXPECT_EQ(distanceHome(kSolvedLayout), 0);
    // The next layouts come from clicks, the game's own moves, not from the search's.
    for (const std::string& text : sample(rng, 7)) {
        ASSERT_TRUE(board.setLayout(text));
        const int d = distanceHome(board.Cells());
        ASSERT_GE(d, 0) << text << " cannot be solved";
        // Starts above every distance; only clicks that changed the layout lower it.
        int best = 1000;
        for (Cell c : kCells) {
            board.setLayout(text);
            board.ClickCell(c);
            if (board.layout() != text) {
                best = std::min(best, distanceHome(board.Cells()));
            }
        }
        // The solved board's neighbours are at 1, so the one-more rule would wrongly ask for 2
        // here.
        if (text == kSolved) {
            ASSERT_EQ(d, 0);
        } else {
            ASSERT_EQ(d, best + 1) << text;
        }
    }
}

// Plays the hints from the board's layout to the end; checks each one against the move it
// makes. Returns the number of moves.
int followHints(Board& board, RecordingView& view, bool bySolve) {
    const int distance = distanceHome(board.Cells());
    const std::string start = board.layout();
    if (bySolve) {
        board.StartSolve();
        // Solving turns on only when there is a move to make.
        EXPECT_EQ(board.Solving(), distance > 0) << start;
    }
    int moves = 0;
    // Hints run out at the solved board, where GetHint gives none.
    while (const std::optional<Hint> hint = board.GetHint()) {
        // movesLeft counts down by one with each move, from the distance to 1.
        EXPECT_EQ(hint->movesLeft, distance - moves) << start;
        EXPECT_EQ(board.CellTile(hint->cell), hint->tile);
        const int beeps = view.beeps;
        const Cell blank = board.TilePos(kBlank);
        if (bySolve) {
            board.SolveStep();
        } else {
            board.ClickCell(hint->cell);
        }
        EXPECT_EQ(view.beeps, beeps) << start << ": hint " << hint->cell << " refused";
        // The hinted tile lands where the blank was, coming the way the hint named.
        EXPECT_EQ(board.TilePos(hint->tile), blank) << start;
        EXPECT_EQ(slideBetween(hint->cell, blank), hint->way) << start;
        // Stops a run of hints that never ends, or one that has already failed, from looping on.
        if (++moves > distance || ::testing::Test::HasFailure()) {
            break;
        }
    }
    EXPECT_EQ(moves, distance) << start;
    EXPECT_TRUE(board.IsSolved()) << start << " ended at " << board.layout();
    EXPECT_FALSE(board.Solving());
    EXPECT_EQ(board.MovesMade(), distance);
    EXPECT_EQ(board.FewestMoves(), distance);
    return moves;
}

TEST(DistanceTable, FollowingHintsOrSolveReachesTheSolvedBoardInExactlyItsDistance) {
    const std::optional<std::uint32_t> seed = testing::testSeed();
    ASSERT_TRUE(seed) << "TOVRIN_SEED must be an unsigned decimal below 2^32";
    SCOPED_TRACE("TOVRIN_SEED=" + std::to_string(*seed));
    std::mt19937 rng(*seed);
    RecordingView view;
    view.logging = false;
    ClockRandom random;
    Board board{view, random};

    // Step 61 takes about 2975 layouts.
    std::vector<std::string> starts = sample(rng, 61);
    // The hardest layouts too: the longest hint chains.
    int longest = 0;
    for (std::uint8_t d : distanceTable()) {
        longest = std::max<int>(longest, d);
    }
    for (int i = 0; i < kReachableLayouts; ++i) {
        if (distanceTable()[static_cast<std::size_t>(i)] == longest) {
            starts.push_back(layoutText(layoutAt(i)));
        }
    }
    bool bySolve = false;
    for (const std::string& start : starts) {
        ASSERT_TRUE(board.setLayout(start));
        // So the checks below don't rest on pictures or flags left from the previous start.
        view.pictures.fill(-1);
        view.enabled.fill(true);
        // A start that is already solved makes no move and needs no mark check.
        if (followHints(board, view, bySolve) > 0) {
            EXPECT_EQ(view.pictures[17], kCompletionMark) << start;
            EXPECT_FALSE(view.enabled[5]) << start;
        }
        ASSERT_FALSE(::testing::Test::HasFailure()) << start;
        // Starts take turns between clicking hints and stepping the solver.
        bySolve = !bySolve;
    }
}

// --- Undo and redo ----------------------------------------------------------------------

TEST(BoardModel, UndoAndRedoWalkThePathSinceTheMixBackAndForth) {
    const std::optional<std::uint32_t> seed = testing::testSeed();
    ASSERT_TRUE(seed) << "TOVRIN_SEED must be an unsigned decimal below 2^32";
    SCOPED_TRACE("TOVRIN_SEED=" + std::to_string(*seed));
    std::mt19937 rng(*seed);
    std::uniform_int_distribution<int> percent(0, 999);
    std::uniform_int_distribution<std::size_t> pick(0, kCells.size() - 1);

    RecordingView view;
    view.logging = false;
    SeededRandom random{*seed};
    Board board{view, random};
    board.InitBoard();
    board.Mix();

    // The model: every layout since the mix, and where on that path the board stands.
    std::vector<std::string> path = {board.layout()};
    // Index into path of the layout the board shows; MovesMade must equal it.
    std::size_t at = 0;
    const auto check = [&](const char* what) {
        ASSERT_EQ(board.layout(), path[at]) << what;
        ASSERT_EQ(board.CanUndo(), at > 0) << what;
        ASSERT_EQ(board.CanRedo(), at + 1 < path.size()) << what;
        ASSERT_EQ(board.MovesMade(), static_cast<int>(at)) << what;
        ASSERT_TRUE(board.consistent()) << what;
        ASSERT_NO_FATAL_FAILURE(expectShownAsHeld(board, view)) << what;
    };

    int solvedOpened = 0, solvedClosed = 0;
    for (int step = 0; step < 20000; ++step) {
        const int roll = percent(rng);
        const bool wasSolved = board.IsSolved();
        if (roll < 3) {
            board.Mix();
            path = {board.layout()};
            at = 0;
        } else if (roll < 200) {
            board.Undo();
            // Undo at the start of the path does nothing, so `at` stays 0.
            at -= at > 0;
        } else if (roll < 350) {
            board.Redo();
            // Redo at the end of the path does nothing either.
            at += at + 1 < path.size();
        } else {
            // A hint's move or any click on a cell that takes clicks, as a player might.
            const std::optional<Hint> hint = board.GetHint();
            // Draws 350..799 play the hint's cell when there is one; the rest, or no hint, pick
            // any cell.
            const Cell c = roll < 800 && hint ? hint->cell : kCells[pick(rng)];
            if (!view.enabled[c]) {
                continue;
            }
            board.ClickCell(c);
            // A move that changed the layout drops the redo tail: with 5 layouts and at 2, the
            // path keeps 3, gains the new one, and `at` becomes 3.
            if (board.layout() != path[at]) {
                path.resize(++at);
                path.push_back(board.layout());
            }
        }
        ASSERT_NO_FATAL_FAILURE(check("a step"));
        // Undo, a click or redo may open a solved board; closing is counted only for redo.
        solvedOpened += wasSolved && !board.IsSolved() && roll >= 3;
        solvedClosed += !wasSolved && board.IsSolved() && roll >= 200 && roll < 350;
    }
    // Across the solved board both ways: undo opened it, redo closed it again.
    EXPECT_GT(solvedOpened, 0);
    EXPECT_GT(solvedClosed, 0);

    // All the way back, every layout in reverse order, and forward again.
    const std::size_t end = at;
    while (at > 0) {
        board.Undo();
        --at;
        ASSERT_NO_FATAL_FAILURE(check("undo to the start"));
    }
    // Undo with no move left must change nothing.
    board.Undo();
    ASSERT_NO_FATAL_FAILURE(check("undo with nothing left"));
    while (at + 1 < path.size()) {
        board.Redo();
        ++at;
        ASSERT_NO_FATAL_FAILURE(check("redo to the end"));
    }
    // Redo runs to the path's last layout, at or past where the random play stopped.
    EXPECT_GE(at, end);
}

TEST(TestSeed, ReadsTheUnsignedDecimalTheTestsPrint) {
    EXPECT_EQ(testing::parseSeed("0"), 0u);
    EXPECT_EQ(testing::parseSeed("4294967295"), 4294967295u);
    EXPECT_EQ(testing::parseSeed("3000000000"), 3000000000u);
    // A leading zero is still read as decimal.
    EXPECT_EQ(testing::parseSeed("0123"), 123u); // decimal, not octal
    // Empty text, a sign, 2^32 and beyond, trailing or leading characters and hex are all refused.
    for (const char* text : {"", "-1", "4294967296", "12x", " 12", "0x10", "99999999999"}) {
        EXPECT_FALSE(testing::parseSeed(text)) << '"' << text << '"';
    }
}

} // namespace
} // namespace tovrin
