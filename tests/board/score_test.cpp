// The game's time and the records: what a game adds, the stored text read back whatever it
// holds, and two windows writing one store.
#include "board.h"
#include "distance.h"
#include "recording_view.h"
#include "score.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace tovrin {
namespace score {
void PrintTo(const Record& r, std::ostream* os) {
    *os << "{solved " << r.solved << ", perfect " << r.perfect << ", best "
        << (r.best ? std::to_string(*r.best) : "none") << ", fastest "
        << (r.fastest ? std::to_string(*r.fastest) : "none") << "}";
}
void PrintTo(const Records& r, std::ostream* os) {
    *os << text(r);
}
} // namespace score
namespace {

using score::Record;
using score::Records;
using testing::FakeClock;
using testing::MemoryStore;
using testing::RecordingView;
using testing::SeededRandom;

// Two moves from home: tile 5 up from cell 16, then tile 8 left from cell 17.
constexpr const char* kTwoFromHome = "1 2 3 / 4 . 6 / 7 5 8";

// A window's board with its keeper, over a store that may be shared with another window.
struct Window {
    explicit Window(MemoryStore& s) : store(s) { board.InitBoard(); }
    MemoryStore& store;
    RecordingView view;
    SeededRandom random{7};
    FakeClock clock;
    score::Scorekeeper keeper{store};
    Board board{view, random, clock, &keeper};

    // A click `ms` after the last one.
    void click(Cell c, std::int64_t ms = 0) {
        clock.now += ms;
        const Cell blank = board.TilePos(kBlank);
        board.ClickCell(c);
        ASSERT_EQ(board.TilePos(kBlank), c) << "click " << c << " refused, blank in " << blank;
    }
    // Home along a shortest way, as a player who knows it would go, without asking for help.
    void solveByHand(std::int64_t msPerMove) {
        while (!board.Closed()) {
            const std::optional<Hint> next = board.GetHint();
            ASSERT_TRUE(next.has_value()) << board.layout();
            ASSERT_NO_FATAL_FAILURE(click(next->cell, msPerMove));
        }
    }
    // The blank's trip around the top-left square and back to the centre: four moves.
    void wander(std::int64_t msPerMove) {
        for (Cell c : {Cell{6}, Cell{5}, Cell{10}, Cell{11}}) {
            ASSERT_NO_FATAL_FAILURE(click(c, msPerMove));
        }
    }
    void newGame(const char* layout) {
        board.Mix(); // opens a board a test left closed
        ASSERT_TRUE(board.setLayout(layout));
    }
};

TEST(GameTime, RunsFromTheFirstMoveUntilSolvedAndOnlyWhileSeen) {
    MemoryStore store;
    Window w(store);
    ASSERT_NO_FATAL_FAILURE(w.newGame(kTwoFromHome));
    w.clock.now = 50'000;
    EXPECT_EQ(w.board.PlayMs(), 0) << "before the first move";
    ASSERT_NO_FATAL_FAILURE(w.click(16));
    w.clock.now += 3'000;
    EXPECT_EQ(w.board.PlayMs(), 3'000);

    // Minimised, or a hidden tab: time stands, and a move made unseen does not start it.
    w.board.SetVisible(false);
    w.clock.now += 600'000;
    EXPECT_EQ(w.board.PlayMs(), 3'000);
    w.board.SetVisible(false);
    w.board.SetVisible(true);
    w.clock.now += 1'000;
    EXPECT_EQ(w.board.PlayMs(), 4'000);

    ASSERT_NO_FATAL_FAILURE(w.click(17, 500));
    ASSERT_TRUE(w.board.Closed());
    w.clock.now += 90'000;
    EXPECT_EQ(w.board.PlayMs(), 4'500) << "stopped by the solving move";

    // Undoing the solving move plays on; the time with it.
    w.board.Undo();
    w.clock.now += 2'000;
    EXPECT_EQ(w.board.PlayMs(), 6'500);
    w.board.Redo();
    w.clock.now += 2'000;
    EXPECT_EQ(w.board.PlayMs(), 6'500);

    w.board.Mix();
    EXPECT_EQ(w.board.PlayMs(), 0);
    w.clock.now += 2'000;
    EXPECT_EQ(w.board.PlayMs(), 0) << "a mix waits for its first move";
}

TEST(GameTime, IsNotStartedByARefusedClickNorRunWhileHidden) {
    MemoryStore store;
    Window w(store);
    ASSERT_NO_FATAL_FAILURE(w.newGame(kTwoFromHome));
    w.board.ClickCell(5); // tile 1 slides sideways, the blank is below its neighbour
    w.clock.now += 5'000;
    EXPECT_EQ(w.board.PlayMs(), 0);
    w.board.SetVisible(false);
    ASSERT_NO_FATAL_FAILURE(w.click(16));
    w.clock.now += 5'000;
    EXPECT_EQ(w.board.PlayMs(), 0);
    w.board.SetVisible(true);
    w.clock.now += 5'000;
    EXPECT_EQ(w.board.PlayMs(), 5'000);
}

// Games played in turn into one store, each row after the ones above it.
TEST(Records, KeepTheCountsAndTheBestsOfUnhelpedGames) {
    struct Row {
        const char* game;
        void (*play)(Window&);
        bool bestYet;
        Record after; // at Any
    };
    // What the first two games made, whatever ways home their layouts took.
    static std::int64_t firstOver, firstMs, secondOver, secondMs;
    const Row rows[] = {
        {"the first game is a best",
         [](Window& w) {
             ASSERT_NO_FATAL_FAILURE(w.wander(10'000));
             ASSERT_NO_FATAL_FAILURE(w.solveByHand(10'000));
             firstOver = w.board.MovesMade() - 2;
             firstMs = 10'000 * (w.board.MovesMade() - 1);
         },
         true,
         {}},
        {"more moves but faster: a best time",
         [](Window& w) {
             ASSERT_NO_FATAL_FAILURE(w.wander(10));
             ASSERT_NO_FATAL_FAILURE(w.wander(10));
             ASSERT_NO_FATAL_FAILURE(w.solveByHand(10));
             secondOver = w.board.MovesMade() - 2;
             secondMs = 10 * (w.board.MovesMade() - 1);
         },
         true,
         {}},
        {"fewer moves but slower: a best result",
         [](Window& w) {
             ASSERT_NO_FATAL_FAILURE(w.click(16, 0));
             ASSERT_NO_FATAL_FAILURE(w.click(17, 600'000));
         },
         true,
         {}},
        {"neither fewer nor faster",
         [](Window& w) {
             ASSERT_NO_FATAL_FAILURE(w.click(16, 0));
             ASSERT_NO_FATAL_FAILURE(w.click(17, 700'000));
         },
         false,
         {}},
        {"helped by a hint: solved, and nothing more, though perfect and fast",
         [](Window& w) {
             ASSERT_TRUE(w.board.ShowHint());
             ASSERT_NO_FATAL_FAILURE(w.click(16, 0));
             ASSERT_NO_FATAL_FAILURE(w.click(17, 1));
         },
         false,
         {}},
        {"helped by Solve",
         [](Window& w) {
             w.board.StartSolve();
             while (w.board.Solving()) {
                 w.board.SolveStep();
             }
             ASSERT_TRUE(w.board.Closed());
         },
         false,
         {}},
        {"undo and redo are playing: a perfect game in 0.05 s is the fastest",
         [](Window& w) {
             ASSERT_NO_FATAL_FAILURE(w.click(16, 0));
             for (int i = 0; i < 5; ++i) {
                 w.board.Undo();
                 w.board.Redo();
             }
             ASSERT_NO_FATAL_FAILURE(w.click(17, 50));
         },
         true,
         {}},
    };
    // What each row leaves at Any: solved, perfect, best, fastest.
    const auto expected = [](int i) -> Record {
        switch (i) {
        case 0:
            return {1, 0, firstOver, firstMs};
        case 1:
            return {2, 0, std::min(firstOver, secondOver), secondMs};
        case 2:
        case 3:
            return {i + 1, i - 1, 0, secondMs};
        case 4:
        case 5:
            return {i + 1, 2, 0, secondMs};
        default:
            return {7, 3, 0, 50};
        }
    };

    MemoryStore store;
    Window w(store);
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        SCOPED_TRACE(rows[i].game);
        ASSERT_NO_FATAL_FAILURE(w.newGame(kTwoFromHome));
        const int writes = store.writes;
        ASSERT_NO_FATAL_FAILURE(rows[i].play(w));
        ASSERT_TRUE(w.board.Closed());
        EXPECT_EQ(w.board.BestYet(), rows[i].bestYet);
        EXPECT_EQ(store.writes, writes + 1) << "each game is written as it is solved";
        EXPECT_EQ(w.keeper.records().at(Difficulty::Any), expected(i));
        EXPECT_EQ(score::parse(store.text), w.keeper.records()) << store.text;
        // Undoing the solving move and making it again is still the same game.
        w.board.Undo();
        w.board.Redo();
        ASSERT_TRUE(w.board.Closed());
        EXPECT_EQ(store.writes, writes + 1) << "counted once";
    }
    for (const Difficulty d :
         {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Hardest}) {
        EXPECT_EQ(w.keeper.records().at(d), Record{}) << "every game above was at Any";
    }
}

TEST(Records, GoToTheMixesDifficulty) {
    MemoryStore store;
    Window w(store);
    w.board.InitBoard();
    w.board.Mix(Difficulty::Easy);
    const int fewest = w.board.FewestMoves();
    ASSERT_NO_FATAL_FAILURE(w.solveByHand(1'000));
    EXPECT_TRUE(w.board.BestYet());
    EXPECT_EQ(w.keeper.records().at(Difficulty::Easy), (Record{1, 1, 0, 1'000 * (fewest - 1)}));
    EXPECT_EQ(w.keeper.records().at(Difficulty::Any), Record{});
    // A mix forgets the best of the game before it.
    w.board.Mix(Difficulty::Easy);
    EXPECT_FALSE(w.board.BestYet());
}

TEST(Records, TwoWindowsLoseNoGameAndAResetIsNotUndoneByTheOther) {
    MemoryStore store;
    Window a(store), b(store);
    // Both open before either solves: b has not seen a's game when it writes its own.
    ASSERT_NO_FATAL_FAILURE(a.newGame(kTwoFromHome));
    ASSERT_NO_FATAL_FAILURE(b.newGame(kTwoFromHome));
    ASSERT_NO_FATAL_FAILURE(a.click(16, 0));
    ASSERT_NO_FATAL_FAILURE(a.click(17, 9'000));
    ASSERT_NO_FATAL_FAILURE(b.wander(100));
    ASSERT_NO_FATAL_FAILURE(b.solveByHand(100));
    Record both = score::parse(store.text).at(Difficulty::Any);
    EXPECT_EQ(both.solved, 2);
    EXPECT_EQ(both.perfect, 1);
    EXPECT_EQ(both.best, 0) << "a's, the better";
    EXPECT_EQ(both.fastest, 100 * (b.board.MovesMade() - 1)) << "b's, the faster";

    // a resets; b, which still holds both games, plays one more and writes.
    a.keeper.reset();
    EXPECT_EQ(score::parse(store.text).at(Difficulty::Any), Record{});
    ASSERT_NO_FATAL_FAILURE(b.newGame(kTwoFromHome));
    ASSERT_NO_FATAL_FAILURE(b.click(16, 0));
    ASSERT_NO_FATAL_FAILURE(b.click(17, 4'000));
    EXPECT_EQ(score::parse(store.text).at(Difficulty::Any), (Record{1, 1, 0, 4'000}));
    EXPECT_TRUE(b.board.BestYet()) << "the first game after a reset is a best";
    a.keeper.refresh();
    EXPECT_EQ(a.keeper.records(), b.keeper.records());
}

TEST(Records, MergeKeepsTheLargerCountsAndTheBetterBests) {
    Records a, b;
    a.at(Difficulty::Easy) = {5, 1, 0, 40'000};
    b.at(Difficulty::Easy) = {3, 2, 0, 30'000};
    a.at(Difficulty::Hard) = {2, 0, 6, 900'000};
    b.at(Difficulty::Hard) = {};
    b.at(Difficulty::Hardest) = {1, 0, 12, 2'000'000};
    a.at(Difficulty::Medium) = {4, 0, 5, 50'000};
    b.at(Difficulty::Medium) = {6, 0, 3, 70'000};
    const Records m = score::merge(a, b);
    EXPECT_EQ(m.at(Difficulty::Medium), (Record{6, 0, 3, 50'000}));
    EXPECT_EQ(m.at(Difficulty::Easy), (Record{5, 2, 0, 30'000}));
    EXPECT_EQ(m.at(Difficulty::Hard), a.at(Difficulty::Hard));
    EXPECT_EQ(m.at(Difficulty::Hardest), b.at(Difficulty::Hardest));
    EXPECT_EQ(m, score::merge(b, a));
    b.generation = 1; // a reset since a was read: b wins whole
    EXPECT_EQ(score::merge(a, b), b);
    EXPECT_EQ(score::merge(b, a), b);
}

TEST(Records, TextTakesBackEveryRecord) {
    Records r;
    r.generation = 3;
    r.at(Difficulty::Any) = {12, 0, 4, 61'000};
    r.at(Difficulty::Easy) = {score::kMaxCount, score::kMaxCount, 0, score::kMaxMs};
    r.at(Difficulty::Hard) = {1, 0, 2, 0};
    const std::string text = score::text(r);
    EXPECT_EQ(text, "tovrin-records 2 3 12,0,4,61000 1000000000,1000000000,0,31622400000 0,0,, "
                    "1,0,2,0 0,0,, 0,0,,,0,0,");
    EXPECT_EQ(score::parse(text), r);
    EXPECT_EQ(score::parse(score::text(Records{})), Records{});
}

struct Damage {
    const char* name;
    std::string text;
    // The entries at Any and Easy read back; every other entry is empty in these texts.
    Record any, easy;
};

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

class DamagedRecords : public ::testing::TestWithParam<Damage> {};

// A damaged entry is empty and leaves its neighbours alone; a text that is no records at all
// gives none. Never a best that was not played.
TEST_P(DamagedRecords, ReadAsEmptyEntries) {
    const Records r = score::parse(GetParam().text);
    EXPECT_EQ(r.at(Difficulty::Any), GetParam().any);
    EXPECT_EQ(r.at(Difficulty::Easy), GetParam().easy);
    for (const Difficulty d : {Difficulty::Medium, Difficulty::Hard, Difficulty::Hardest}) {
        EXPECT_EQ(r.at(d), Record{});
    }
}

// Texts made from a good one, "… 12,0,4,61000 <easy> 0,0,, …", with Easy's entry changed.
std::string withEasy(const std::string& easy) {
    return "tovrin-records 1 0 12,0,4,61000 " + easy + " 0,0,, 0,0,, 0,0,,";
}
const Record kAny{12, 0, 4, 61'000};

INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedRecords,
    ::testing::Values(
        Damage{"Good", withEasy("3,1,0,9000"), kAny, {3, 1, 0, 9'000}}, Damage{"Empty", "", {}, {}},
        Damage{"Garbage", "\x01\xff{}[]", {}, {}}, Damage{"AJsonNumber", "42", {}, {}},
        Damage{"AMillionCharacters", std::string(1'000'000, '7'), {}, {}},
        Damage{"AMillionCharacterEntry", withEasy(std::string(1'000'000, '1') + ",0,,"), kAny, {}},
        Damage{"OtherTag", "tovrin-record 1 0 12,0,4,61000 0,0,, 0,0,, 0,0,, 0,0,,", {}, {}},
        Damage{"OtherVersion", "tovrin-records 2 0 12,0,4,61000 0,0,, 0,0,, 0,0,, 0,0,,", {}, {}},
        Damage{"GenerationNegative",
               "tovrin-records 1 -1 12,0,4,61000 0,0,, 0,0,, 0,0,, 0,0,,",
               {},
               {}},
        Damage{"EntryMissing", "tovrin-records 1 0 12,0,4,61000 0,0,, 0,0,, 0,0,,", {}, {}},
        Damage{"EntryLeftOver", withEasy("0,0,,") + " 0,0,,", {}, {}},
        Damage{"DoubleSpace", "tovrin-records 1 0  12,0,4,61000 0,0,, 0,0,, 0,0,, 0,0,,", {}, {}},
        Damage{"TrailingNewline", withEasy("3,1,0,9000") + "\n", kAny, {3, 1, 0, 9'000}},
        Damage{"Negative", withEasy("-3,0,,"), kAny, {}},
        Damage{"BestNegative", withEasy("3,0,-2,9000"), kAny, {}},
        Damage{"FastestNegative", withEasy("3,0,2,-9000"), kAny, {}},
        Damage{"Signed", withEasy("+3,0,,"), kAny, {}},
        Damage{"LeadingZero", withEasy("03,0,,"), kAny, {}},
        Damage{"Fraction", withEasy("3,0,2.5,9000"), kAny, {}},
        Damage{"Hex", withEasy("0x3,0,,"), kAny, {}},
        Damage{"PastTheCountLimit", withEasy("1000000001,0,,"), kAny, {}},
        // 2^64 + 3: read with wrap-around it would be 3.
        Damage{"WrapsToThree", withEasy("18446744073709551619,0,,"), kAny, {}},
        Damage{"FastestPastAYear", withEasy("3,0,2,31622400001"), kAny, {}},
        Damage{"PerfectAboveSolved", withEasy("3,4,0,9000"), kAny, {}},
        Damage{"BestWithoutAGame", withEasy("0,0,2,9000"), kAny, {}},
        Damage{"BestWithoutATime", withEasy("3,0,2,"), kAny, {}},
        Damage{"TimeWithoutABest", withEasy("3,0,,9000"), kAny, {}},
        Damage{"PerfectButBestAbove", withEasy("3,1,2,9000"), kAny, {}},
        Damage{"FieldMissing", withEasy("3,0,2"), kAny, {}},
        Damage{"FieldLeftOver", withEasy("3,0,2,9000,1"), kAny, {}},
        Damage{"NulInside", withEasy(std::string("3,0,2,9\0", 8) + "000"), kAny, {}},
        Damage{"NonAscii", withEasy("3,0,\xd9\xa2,9000"), kAny, {}},
        Damage{"Words", withEasy("three,none,best,fast"), kAny, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// A game kept in a tab through a reload: its time goes on from where it stood, help used stays
// used, and a game already in the records is not counted again.
TEST(Records, ARestoredGameKeepsItsTimeAndIsCountedOnce) {
    MemoryStore store;
    Window before(store);
    ASSERT_NO_FATAL_FAILURE(before.newGame(kTwoFromHome));
    ASSERT_TRUE(before.board.ShowHint());
    ASSERT_NO_FATAL_FAILURE(before.click(16, 0));
    before.clock.now += 7'000;
    const std::string inProgress = before.board.saveGame();
    EXPECT_NE(inProgress.find(" 7000 h"), std::string::npos) << inProgress;

    Window after(store);
    after.clock.now = 123'456'789; // another clock start: a reloaded page counts anew
    ASSERT_TRUE(after.board.restoreGame(inProgress));
    EXPECT_EQ(after.board.PlayMs(), 7'000);
    EXPECT_TRUE(after.board.Helped());
    ASSERT_NO_FATAL_FAILURE(after.click(17, 1'000));
    EXPECT_EQ(after.keeper.records().at(Difficulty::Any), (Record{1, 0, {}, {}}));
    EXPECT_EQ(after.board.PlayMs(), 8'000);

    // Saved solved, and taken back: the game is in the records already.
    const std::string solved = after.board.saveGame();
    EXPECT_NE(solved.find(" closed any 8000 hs"), std::string::npos) << solved;
    Window again(store);
    const int writes = store.writes;
    ASSERT_TRUE(again.board.restoreGame(solved));
    again.board.Undo();
    again.board.Redo();
    EXPECT_TRUE(again.board.Closed());
    EXPECT_EQ(store.writes, writes);
    EXPECT_EQ(score::parse(store.text).at(Difficulty::Any).solved, 1);
}

} // namespace
} // namespace tovrin
