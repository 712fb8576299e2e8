// Mixing at a chosen difficulty, the sound switch, and reading the two settings back from a
// store that may hold anything.
#include "board.h"
#include "distance.h"
#include "recording_view.h"
#include "seed.h"
#include "settings.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <string>

namespace tovrin {
namespace {

using testing::RecordingView;

using testing::SeededRandom;

// Counts the refused moves that reach the view, sound or not.
class CountingView : public RecordingView {
public:
    void refused() override { ++refusals; }
    int refusals = 0;
};

// A board of layout `text`, so that the blank stands where a test wants it.
struct Fixture {
    explicit Fixture(std::uint32_t seed) : random(seed) {}
    CountingView view;
    SeededRandom random;
    Board board{view, random};
};

// The layouts with the blank in `blank` and a distance in [low, high], read off the table.
std::set<int> indicesBetween(Cell blank, int low, int high) {
    std::set<int> found;
    for (int i = 0; i < kReachableLayouts; ++i) {
        const Layout layout = layoutAt(i);
        const int d = distanceTable()[static_cast<std::size_t>(i)];
        if (kCells[std::find(layout.begin(), layout.end(), kBlank) - layout.begin()] == blank &&
            d >= low && d <= high) {
            found.insert(i);
        }
    }
    return found;
}

// A layout with the blank in cell `blank`: the solved one with the blank slid there.
std::string layoutWithBlankIn(Cell blank) {
    Layout layout = kSolvedLayout;
    const auto at =
        static_cast<std::size_t>(std::find(kCells.begin(), kCells.end(), blank) - kCells.begin());
    std::swap(layout[at], layout[8]);
    return layoutText(layout);
}

TEST(BoardDifficultyTest, EachMixLandsInItsRangeWithTheBlankInPlace) {
    const std::optional<std::uint32_t> seed = testing::testSeed();
    ASSERT_TRUE(seed) << "TOVRIN_SEED must be an unsigned decimal below 2^32";
    SCOPED_TRACE("TOVRIN_SEED=" + std::to_string(*seed));
    Fixture f(*seed);
    const struct {
        Difficulty difficulty;
        int low, high;
    } ranges[] = {
        {Difficulty::Easy, 8, 16}, {Difficulty::Medium, 20, 28}, {Difficulty::Hard, 32, 40}};
    for (const Cell blank : kCells) {
        for (const auto& range : ranges) {
            std::set<std::string> layouts;
            for (int i = 0; i < 20; ++i) {
                // The blank stays where the last game left it, whatever that layout was.
                ASSERT_TRUE(f.board.setLayout(layoutWithBlankIn(blank)));
                f.board.Mix(range.difficulty);
                const int d = distanceHome(f.board.Cells());
                EXPECT_GE(d, range.low) << f.board.layout();
                EXPECT_LE(d, range.high) << f.board.layout();
                EXPECT_EQ(f.board.TilePos(kBlank), blank) << f.board.layout();
                EXPECT_EQ(f.board.MixDifficulty(), range.difficulty);
                EXPECT_TRUE(f.board.consistent());
                layouts.insert(f.board.layout());
            }
            // Not always the same few: the smallest range, Easy with the blank in an edge's
            // middle, holds 34 layouts, so 20 draws give some 15 of them.
            EXPECT_GE(layouts.size(), 10u) << "blank in " << blank;
        }
    }
}

TEST(BoardDifficultyTest, HardestIsTheFarthestThereIsForTheBlanksCell) {
    Fixture f(1);
    for (const Cell blank : kCells) {
        const DistanceRange range = difficultyRange(Difficulty::Hardest, blank);
        ASSERT_EQ(range.low, range.high);
        const bool corner = blank == 5 || blank == 7 || blank == 15 || blank == 17;
        if (corner) {
            EXPECT_EQ(range.low, 48) << "blank in " << blank;
        } else {
            EXPECT_GE(range.low, 45) << "blank in " << blank;
            EXPECT_LE(range.low, 47) << "blank in " << blank;
        }
        EXPECT_TRUE(indicesBetween(blank, range.low + 1, 255).empty()) << "blank in " << blank;
        ASSERT_TRUE(f.board.setLayout(layoutWithBlankIn(blank)));
        f.board.Mix(Difficulty::Hardest);
        EXPECT_EQ(distanceHome(f.board.Cells()), range.low) << f.board.layout();
    }
}

// Every layout of a range is drawn by exactly one slice of [0, 1): a uniform draw is a uniform
// layout, none left out and none favoured.
TEST(BoardDifficultyTest, AUniformDrawReachesEveryLayoutOfTheRangeOnce) {
    const struct {
        Difficulty difficulty;
        Cell blank;
    } cases[] = {{Difficulty::Easy, 17},
                 {Difficulty::Easy, 11},
                 {Difficulty::Medium, 6},
                 {Difficulty::Hardest, 17},
                 {Difficulty::Hardest, 12}};
    for (const auto& c : cases) {
        const DistanceRange range = difficultyRange(c.difficulty, c.blank);
        const std::set<int> want = indicesBetween(c.blank, range.low, range.high);
        ASSERT_FALSE(want.empty());
        std::set<int> drawn;
        const double n = static_cast<double>(want.size());
        for (std::size_t k = 0; k < want.size(); ++k) {
            drawn.insert(layoutIndex(layoutOfDifficulty(c.difficulty, c.blank, (k + 0.5) / n)));
        }
        EXPECT_EQ(drawn, want) << "blank in " << c.blank;
    }
    // A source outside [0, 1) still draws a layout of the range.
    for (const double fraction : {-1.0, 1.0, 7.5}) {
        const Layout layout = layoutOfDifficulty(Difficulty::Easy, 5, fraction);
        EXPECT_GE(distanceHome(layout), 8);
        EXPECT_LE(distanceHome(layout), 16);
    }
}

// Hardest holds a handful of layouts for a cell: drawn among the others than the one shown, each
// mix shows a new board, and a uniform draw still reaches each of the others once.
TEST(BoardDifficultyTest, AMixNeverShowsTheBoardItReplaces) {
    const DistanceRange range = difficultyRange(Difficulty::Hardest, 17);
    const std::set<int> all = indicesBetween(17, range.low, range.high);
    ASSERT_GT(all.size(), 1u);
    const Layout shown = layoutAt(*all.begin());

    Fixture f(7);
    ASSERT_TRUE(f.board.setLayout(layoutText(shown)));
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        const std::string before = f.board.layout();
        f.board.Mix(Difficulty::Hardest);
        EXPECT_NE(f.board.layout(), before);
        seen.insert(layoutIndex(f.board.Cells()));
    }
    EXPECT_EQ(seen, all);

    std::set<int> others = all;
    others.erase(layoutIndex(shown));
    std::set<int> drawn;
    const double n = static_cast<double>(others.size());
    for (std::size_t k = 0; k < others.size(); ++k) {
        drawn.insert(
            layoutIndex(layoutOfDifficulty(Difficulty::Hardest, 17, (k + 0.5) / n, shown)));
    }
    EXPECT_EQ(drawn, others);
}

TEST(BoardDifficultyTest, AnyMixesExactlyAsBefore) {
    const std::optional<std::uint32_t> seed = testing::testSeed();
    ASSERT_TRUE(seed) << "TOVRIN_SEED must be an unsigned decimal below 2^32";
    SCOPED_TRACE("TOVRIN_SEED=" + std::to_string(*seed));
    Fixture chosen(*seed), plain(*seed);
    chosen.board.InitBoard();
    plain.board.InitBoard();
    chosen.view.log.clear();
    plain.view.log.clear();
    for (int i = 0; i < 50; ++i) {
        chosen.board.Mix(Difficulty::Any);
        plain.board.Mix();
        ASSERT_EQ(chosen.board.layout(), plain.board.layout());
        EXPECT_EQ(chosen.board.MixDifficulty(), Difficulty::Any);
    }
    EXPECT_EQ(chosen.view.log, plain.view.log);
}

TEST(BoardDifficultyTest, AMixShowsItsBoardAndOpensIt) {
    Fixture f(7);
    f.board.InitBoard();
    f.view.log.clear();
    f.board.Mix(Difficulty::Easy);
    // All nine cells drawn, then the top rows opened, as every mix does.
    ASSERT_EQ(f.view.log.size(), 15u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(f.view.log[i].rfind("show " + std::to_string(kCells[i]) + " ", 0), 0u)
            << f.view.log[i];
        EXPECT_EQ(f.view.pictures[kCells[i]], f.board.CellPicture(kCells[i]));
    }
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(f.view.log[9 + i], "enable " + std::to_string(kTopRows[i]));
    }
    EXPECT_FALSE(f.board.CanUndo());
    EXPECT_EQ(f.board.MovesMade(), 0);
    EXPECT_EQ(f.board.FewestMoves(), distanceHome(f.board.Cells()));
    // A game that starts anew forgets the difficulty.
    f.board.setLayout("1 2 3 / 4 5 6 / 7 8 .");
    EXPECT_EQ(f.board.MixDifficulty(), Difficulty::Any);
}

TEST(BoardDifficultyTest, SoundOffSilencesARefusedMoveButStillReportsIt) {
    Fixture f(3);
    f.board.InitBoard();
    f.board.Mix(Difficulty::Medium);
    const Cell far = f.board.TilePos(kBlank) == 5 ? 17 : 5; // never next to the blank
    EXPECT_TRUE(f.board.Sound());
    f.board.ClickCell(far);
    f.board.SlideKey(Slide::Left);
    f.board.SlideKey(Slide::Right);
    f.board.SlideKey(Slide::Up);
    f.board.SlideKey(Slide::Down); // some of these are refused: no tile, or the wrong axis
    const int beepsOn = f.view.beeps, refusalsOn = f.view.refusals;
    EXPECT_GE(beepsOn, 1);
    EXPECT_EQ(beepsOn, refusalsOn);

    f.board.SetSound(false);
    EXPECT_FALSE(f.board.Sound());
    f.board.ClickCell(far);
    f.board.ClickCell(0); // no cell at all
    EXPECT_EQ(f.view.beeps, beepsOn);
    EXPECT_EQ(f.view.refusals, refusalsOn + 2);
    f.board.SetSound(true);
    f.board.ClickCell(0);
    EXPECT_EQ(f.view.beeps, beepsOn + 1);
}

TEST(BoardDifficultyTest, StoredSettingsReadBackOrGiveTheirDefaults) {
    const std::map<std::string, Difficulty> difficulties = {
        {"any", Difficulty::Any},
        {"easy", Difficulty::Easy},
        {"medium", Difficulty::Medium},
        {"hard", Difficulty::Hard},
        {"hardest", Difficulty::Hardest},
        // Anything else is the default.
        {"", Difficulty::Any},
        {"Easy", Difficulty::Any},
        {"easy ", Difficulty::Any},
        {"2", Difficulty::Any},
        {"true", Difficulty::Any},
        {std::string("easy\0x", 6), Difficulty::Any},
    };
    for (const auto& [stored, want] : difficulties) {
        EXPECT_EQ(settings::difficultyFrom(stored), want) << '"' << stored << '"';
    }
    for (const Difficulty d : kDifficulties) {
        EXPECT_EQ(settings::difficultyFrom(settings::difficultyText(d)), d);
    }
    const std::map<std::string, bool> sounds = {{"true", true}, {"false", false}, {"", true},
                                                {"0", true},    {"FALSE", true},  {"off", true}};
    for (const auto& [stored, want] : sounds) {
        EXPECT_EQ(settings::soundFrom(stored), want) << '"' << stored << '"';
    }
    EXPECT_FALSE(settings::soundFrom(settings::soundText(false)));
    EXPECT_TRUE(settings::soundFrom(settings::soundText(true)));
}

} // namespace
} // namespace tovrin
