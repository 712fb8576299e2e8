// The whole game searched, and long random play with every invariant checked after each click.
#include "board.h"
#include "recording_view.h"

#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unordered_set>

namespace tovrin {
namespace {

using testing::RecordingView;

class SilentView : public CellView {
public:
    void showPicture(Cell, Picture) override {}
    void setCellEnabled(Cell, bool) override {}
    void beep() override {}
};

TEST(BoardModel, SearchFromTheSolvedBoardReachesExactlyHalfOfAllLayouts) {
    SilentView view;
    ClockRandom random;
    Board board{view, random};
    board.InitBoard();
    const std::string solved = board.layout();

    std::unordered_set<std::string> seen{solved};
    seen.reserve(200000);
    std::deque<std::string> queue{solved};
    while (!queue.empty()) {
        const std::string from = queue.front();
        queue.pop_front();
        for (Cell c : kCells) {
            ASSERT_TRUE(board.setLayout(from));
            board.ClickCell(c);
            ASSERT_TRUE(board.consistent()) << from << ", click " << c;
            if (seen.insert(board.layout()).second) {
                queue.push_back(board.layout());
            }
        }
    }

    EXPECT_EQ(seen.size(), 362880u / 2);
    // Exchanging two tiles is an odd permutation, out of reach from the solved board.
    EXPECT_EQ(seen.count("1 2 3 / 4 5 6 / 8 7 ."), 0u);
    EXPECT_EQ(seen.count("2 1 3 / 4 5 6 / 7 8 ."), 0u);
}

// What the view shows must be what the tables say, and a closed board is a solved one.
void expectShownAsHeld(const Board& board, const RecordingView& view) {
    const bool solved = board.IsSolved();
    for (Cell c : kCells) {
        ASSERT_EQ(view.pictures[c], testing::expectedPicture(board, c))
            << board.layout() << ", cell " << c;
    }
    for (Cell c : kTopRows) {
        ASSERT_EQ(view.enabled[c], !solved) << board.layout() << ", cell " << c;
    }
}

TEST(BoardModel, RandomPlayKeepsEveryInvariant) {
    // TOVRIN_SEED replays a failing run.
    const char* given = std::getenv("TOVRIN_SEED");
    const unsigned seed =
        given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : std::random_device{}();
    SCOPED_TRACE("TOVRIN_SEED=" + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<std::size_t> pick(0, kCells.size() - 1);
    std::uniform_int_distribution<int> percent(0, 999);

    RecordingView view;
    view.logging = false;
    ClockRandom random;
    Board board{view, random};
    board.InitBoard();
    board.Mix();
    ASSERT_FALSE(board.IsSolved());

    int moves = 0;
    for (int step = 0; step < 200000; ++step) {
        if (percent(rng) == 0) {
            board.Mix();
            ASSERT_FALSE(board.IsSolved());
        } else {
            const Cell c = kCells[pick(rng)];
            if (!view.enabled[c]) {
                continue; // a disabled cell passes on no click
            }
            const Cell blank = board.TilePos(kBlank);
            const int beeps = view.beeps;
            board.ClickCell(c);
            const bool moved = board.TilePos(kBlank) != blank;
            ASSERT_NE(moved, view.beeps > beeps) << board.layout() << ", click " << c;
            moves += moved;
        }
        ASSERT_TRUE(board.consistent()) << board.layout();
        ASSERT_NO_FATAL_FAILURE(expectShownAsHeld(board, view));
    }
    EXPECT_GT(moves, 0);
}

} // namespace
} // namespace tovrin
