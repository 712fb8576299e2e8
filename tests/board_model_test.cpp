// The whole game searched, and long random play with every invariant checked after each click.
#include "board.h"
#include "recording_view.h"
#include "seed.h"

#include <deque>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unordered_set>

namespace tovrin {
namespace {

using testing::RecordingView;

constexpr const char* kSolved = "1 2 3 / 4 5 6 / 7 8 .";

class SilentView : public CellView {
public:
    void showPicture(Cell, Picture) override {}
    void setCellEnabled(Cell, bool) override {}
    void beep() override {}
};

// Draws from a seeded generator, so that a failing run can be replayed; reseeding from the clock
// is the game's business, not what these tests are about.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    void reseed() override {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937 engine_;
};

// Every layout that clicks can reach from the solved board, found once by breadth-first search.
const std::unordered_set<std::string>& reachable() {
    static const std::unordered_set<std::string> seen = [] {
        SilentView view;
        ClockRandom random;
        Board board{view, random};
        std::unordered_set<std::string> found{kSolved};
        found.reserve(200000);
        std::deque<std::string> queue{kSolved};
        while (!queue.empty()) {
            const std::string from = queue.front();
            queue.pop_front();
            for (Cell c : kCells) {
                board.setLayout(from);
                board.ClickCell(c);
                if (!board.consistent()) {
                    ADD_FAILURE() << from << ", click " << c << " breaks the tables";
                    return found;
                }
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
        if (index++ % 97 != 0) {
            continue;
        }
        ASSERT_TRUE(board.setLayout(start));
        board.Mix();
        ++mixes;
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
        const Picture expected = t != kBlank ? picture(t, axisOfCell(c))
                                 : solved    ? kCompletionMark
                                             : kBlankPicture;
        ASSERT_EQ(view.pictures[c], expected) << board.layout() << ", cell " << c;
    }
    for (Cell c : kTopRows) {
        ASSERT_EQ(view.enabled[c], !solved) << board.layout() << ", cell " << c;
    }
}

TEST(BoardModel, RandomPlayKeepsEveryInvariant) {
    const std::optional<std::uint32_t> seed = testing::testSeed();
    ASSERT_TRUE(seed) << "TOVRIN_SEED must be an unsigned decimal below 2^32";
    SCOPED_TRACE("TOVRIN_SEED=" + std::to_string(*seed));
    std::mt19937 rng(*seed);
    std::uniform_int_distribution<std::size_t> pick(0, kCells.size() - 1);
    std::uniform_int_distribution<int> percent(0, 999);

    RecordingView view;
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

TEST(TestSeed, ReadsTheUnsignedDecimalTheTestsPrint) {
    EXPECT_EQ(testing::parseSeed("0"), 0u);
    EXPECT_EQ(testing::parseSeed("4294967295"), 4294967295u);
    EXPECT_EQ(testing::parseSeed("3000000000"), 3000000000u);
    EXPECT_EQ(testing::parseSeed("0123"), 123u); // decimal, not octal
    for (const char* text : {"", "-1", "4294967296", "12x", " 12", "0x10", "99999999999"}) {
        EXPECT_FALSE(testing::parseSeed(text)) << '"' << text << '"';
    }
}

} // namespace
} // namespace tovrin
