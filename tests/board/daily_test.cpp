// Today's puzzle: the calendar, the rule that gives each date its layout, the board dealing and
// keeping it, and what its games add to the records.
#include "board.h"
#include "daily.h"
#include "distance.h"
#include "pinned_days.h"
#include "recording_view.h"
#include "score.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace tovrin {
namespace {

using score::DayResult;
using score::Records;
using testing::FakeClock;
using testing::kPinnedDays;
using testing::MemoryStore;
using testing::RecordingView;
using testing::SeededRandom;

std::string dateName(Date d) {
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

TEST(Calendar, DayNumbersCountEveryDayOnce) {
    EXPECT_EQ(dayNumber({1970, 1, 1}), 0);
    EXPECT_EQ(dayNumber({1969, 12, 31}), -1);
    EXPECT_EQ(dayNumber({2000, 3, 1}), 11'017);
    EXPECT_EQ(dayNumber({2026, 12, 14}), 20'801);
    // Every day from 1900 to 2100 follows the one before and reads back; the days that are no
    // dates are left out of the walk and refused.
    Date last = dateOfDay(dayNumber({1899, 12, 31}));
    EXPECT_EQ(last, (Date{1899, 12, 31}));
    for (std::int64_t n = dayNumber({1900, 1, 1}); n <= dayNumber({2100, 12, 31}); ++n) {
        const Date d = dateOfDay(n);
        ASSERT_TRUE(isDate(d)) << dateName(d);
        ASSERT_EQ(dayNumber(d), n) << dateName(d);
        const bool nextDay = d.year == last.year && d.month == last.month && d.day == last.day + 1;
        const bool nextMonth = d.year == last.year && d.month == last.month + 1 && d.day == 1;
        const bool nextYear = d.year == last.year + 1 && d.month == 1 && d.day == 1 &&
                              last.month == 12 && last.day == 31;
        ASSERT_TRUE(nextDay || nextMonth || nextYear) << dateName(last) << " then " << dateName(d);
        last = d;
    }
    for (const Date bad :
         {Date{2027, 2, 29}, Date{2100, 2, 29}, Date{2026, 4, 31}, Date{2026, 13, 1},
          Date{2026, 0, 10}, Date{2026, 12, 0}, Date{0, 1, 1}, Date{10000, 1, 1}}) {
        EXPECT_FALSE(isDate(bad)) << dateName(bad);
    }
    EXPECT_TRUE(isDate({2000, 2, 29}));
    EXPECT_TRUE(isDate({2028, 2, 29}));
}

TEST(DailyLayout, EveryLayoutADayCanDealIsMediumWithTheBlankHome) {
    const auto& layouts = dailyLayouts();
    ASSERT_FALSE(layouts.empty());
    std::set<Layout> distinct(layouts.begin(), layouts.end());
    EXPECT_EQ(distinct.size(), layouts.size());
    for (const Layout& layout : layouts) {
        const int distance = distanceHome(layout);
        EXPECT_GE(distance, kDailyLow) << layoutText(layout);
        EXPECT_LE(distance, kDailyHigh) << layoutText(layout);
        EXPECT_EQ(layout[8], kBlank) << layoutText(layout);
    }
    // Every layout that qualifies: one of each distance with the blank home is found.
    std::map<int, int> byDistance;
    for (int i = 0; i < kReachableLayouts; ++i) {
        const Layout layout = layoutAt(i);
        const int distance = distanceHome(layout);
        if (layout[8] == kBlank && distance >= kDailyLow && distance <= kDailyHigh) {
            ++byDistance[distance];
        }
    }
    int qualifying = 0;
    for (const auto& [distance, count] : byDistance) {
        qualifying += count;
    }
    EXPECT_EQ(static_cast<int>(layouts.size()), qualifying);
}

// A later version must deal these very layouts on these dates.
TEST(DailyLayout, PinnedDatesKeepTheirLayouts) {
    for (const auto& pinned : kPinnedDays) {
        EXPECT_EQ(layoutText(dailyLayout(pinned.date)), pinned.layout) << dateName(pinned.date);
    }
}

TEST(DailyLayout, DaysDealEveryLayoutOnceACycleAndNeverTwiceInARow) {
    const auto n = static_cast<std::int64_t>(dailyLayouts().size());
    const std::int64_t first = dayNumber({2027, 1, 1});
    std::set<Layout> cycle;
    Layout before = dailyLayout(dateOfDay(first - 1));
    for (std::int64_t day = first; day < first + n; ++day) {
        const Layout layout = dailyLayout(dateOfDay(day));
        EXPECT_NE(layout, before) << dateName(dateOfDay(day));
        cycle.insert(layout);
        before = layout;
    }
    EXPECT_EQ(static_cast<std::int64_t>(cycle.size()), n);
    // So a year, leap or not, deals as many layouts as it has days.
    for (const int year : {2027, 2028}) {
        std::set<Layout> seen;
        const std::int64_t from = dayNumber({year, 1, 1}), to = dayNumber({year + 1, 1, 1});
        for (std::int64_t day = from; day < to; ++day) {
            seen.insert(dailyLayout(dateOfDay(day)));
        }
        EXPECT_EQ(static_cast<std::int64_t>(seen.size()), to - from) << year;
    }
}

TEST(DailyLayout, PlacesArePermutations) {
    for (const std::size_t n : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{1822},
                                std::size_t{4096}, std::size_t{5000}}) {
        std::vector<bool> hit(n);
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t place = dailyPlace(k, n);
            ASSERT_LT(place, n);
            ASSERT_FALSE(hit[place]) << "n " << n << ", place " << place << " twice";
            hit[place] = true;
        }
    }
}

struct DailyWindow {
    explicit DailyWindow(MemoryStore& s) : store(s) { board.InitBoard(); }
    MemoryStore& store;
    RecordingView view;
    SeededRandom random{11};
    FakeClock clock;
    score::Scorekeeper keeper{store};
    Board board{view, random, clock, &keeper};

    void dealOn(Date d) {
        clock.date = d;
        board.MixToday();
    }
    // Home along a shortest way, after a first move off it where `detour` says.
    void solve(std::int64_t msPerMove, bool detour = false) {
        // A move that takes the game no nearer home; where the blank has none, a step nearer.
        while (detour && !board.Closed()) {
            const Cell blank = board.TilePos(kBlank);
            const int before = distanceHome(board.Cells());
            Cell next = board.GetHint()->cell;
            for (const Cell c : moverCells(blank)) {
                Layout after = board.Cells();
                const auto at = [](Cell cell) {
                    return std::size_t(3 * rowOf(cell) + columnOf(cell));
                };
                if (c != 0 &&
                    (std::swap(after[at(c)], after[at(blank)]), distanceHome(after) >= before)) {
                    next = c;
                    detour = false;
                }
            }
            clock.now += msPerMove;
            board.ClickCell(next);
        }
        while (!board.Closed()) {
            const auto next = board.GetHint();
            ASSERT_TRUE(next.has_value()) << board.layout();
            clock.now += msPerMove;
            board.ClickCell(next->cell);
        }
    }
};

TEST(DailyBoard, DealsTheDaysLayoutAndKeepsItsDatePastMidnight) {
    MemoryStore store;
    DailyWindow w(store);
    w.board.Mix(Difficulty::Easy);
    w.view.log.clear();
    w.dealOn({2027, 3, 1});
    EXPECT_EQ(w.board.layout(), "6 3 7 / 1 8 4 / 5 2 .");
    EXPECT_EQ(w.board.MixDate(), (Date{2027, 3, 1}));
    EXPECT_EQ(w.board.MixDifficulty(), Difficulty::Any);
    EXPECT_EQ(w.board.MovesMade(), 0);
    EXPECT_EQ(w.view.log.size(), 9u + 6u) << "nine cells drawn and the top rows opened";
    for (const Cell c : kCells) {
        EXPECT_EQ(w.view.pictures[c], w.board.CellPicture(c));
    }

    // Played past midnight: still the first of March's.
    w.board.ClickCell(w.board.GetHint()->cell);
    w.clock.date = {2027, 3, 2};
    EXPECT_EQ(w.board.MixDate(), (Date{2027, 3, 1}));
    const std::string saved = w.board.saveGame();
    EXPECT_NE(saved.find(" open today-2027-03-01 "), std::string::npos) << saved;

    // Dealt again the same day: the same layout afresh.
    w.dealOn({2027, 3, 1});
    EXPECT_EQ(w.board.layout(), "6 3 7 / 1 8 4 / 5 2 .");
    EXPECT_EQ(w.board.MovesMade(), 0);
    w.board.Mix(Difficulty::Medium);
    EXPECT_EQ(w.board.MixDate(), std::nullopt);
    EXPECT_EQ(w.board.MixDifficulty(), Difficulty::Medium);

    // A restored game is that day's again, whatever the date now.
    w.clock.date = {2030, 1, 1};
    ASSERT_TRUE(w.board.restoreGame(saved));
    EXPECT_EQ(w.board.MixDate(), (Date{2027, 3, 1}));
    EXPECT_EQ(w.board.MovesMade(), 1);
}

TEST(DailyBoard, RefusesASavedDayThatIsNotThatDaysPuzzle) {
    MemoryStore store;
    DailyWindow w(store);
    w.dealOn({2027, 3, 1});
    const std::string saved = w.board.saveGame();
    const std::string tag = "today-2027-03-01";
    const std::size_t at = saved.find(tag);
    ASSERT_NE(at, std::string::npos) << saved;
    const auto with = [&](const std::string& day) {
        std::string t = saved;
        return t.replace(at, tag.size(), day);
    };
    ASSERT_TRUE(w.board.restoreGame(with(tag)));
    for (const char* bad : {"today-2027-03-02", "today-2027-02-29", "today-2027-3-01",
                            "today-+027-03-01", "today-2027-03-01x", "today-", "today-0000-03-01",
                            "TODAY-2027-03-01", "today 2027-03-01"}) {
        EXPECT_FALSE(w.board.restoreGame(with(bad))) << bad;
        EXPECT_EQ(w.board.MixDate(), (Date{2027, 3, 1})) << bad;
    }
    // The layout of another difficulty or day under this day's name.
    w.board.Mix(Difficulty::Medium);
    std::string other = w.board.saveGame();
    other.replace(other.find(" medium "), 8, " " + tag + " ");
    EXPECT_FALSE(w.board.restoreGame(other)) << other;
}

// A game of today's puzzle, as the records see it.
score::Game daily(std::int64_t day, int moves, int fewest, std::int64_t ms, bool helped = false) {
    score::Game g{moves, fewest, Difficulty::Any, ms, helped, day};
    return g;
}

TEST(DailyRecords, StreaksCountDaysInARowAndADayOnce) {
    Records r;
    const std::int64_t d = dayNumber({2026, 12, 14});
    EXPECT_TRUE(score::add(r, daily(d, 24, 22, 65'000)).bestYet);
    EXPECT_FALSE(score::add(r, daily(d + 1, 26, 24, 70'000)).bestYet);
    score::add(r, daily(d + 2, 20, 20, 90'000));
    EXPECT_EQ(r.today.streak, 3);
    EXPECT_EQ(r.today.longest, 3);
    EXPECT_EQ(r.today.record, (score::Record{3, 1, 0, 65'000}));
    EXPECT_EQ(score::currentStreak(r.today, d + 2), 3);
    EXPECT_EQ(score::currentStreak(r.today, d + 3), 3) << "today not yet solved";
    EXPECT_EQ(score::currentStreak(r.today, d + 4), 0) << "yesterday missed";
    // The same day again: no second day, the better result of the day kept, and a perfect day
    // counted once.
    score::add(r, daily(d + 2, 22, 20, 80'000));
    score::add(r, daily(d + 2, 20, 20, 60'000));
    score::add(r, daily(d + 2, 20, 20, 50'000, true));
    EXPECT_EQ(r.today.record.solved, 3);
    EXPECT_EQ(r.today.record.perfect, 1);
    EXPECT_EQ(r.today.streak, 3);
    EXPECT_EQ(r.today.last, (DayResult{d + 2, 20, 20, 60'000, false}));
    EXPECT_EQ(r.today.record.fastest, 60'000);
    // A missed day breaks it; the longest stays.
    score::add(r, daily(d + 4, 30, 24, 40'000, true));
    EXPECT_EQ(r.today.streak, 1);
    EXPECT_EQ(r.today.longest, 3);
    EXPECT_EQ(r.today.record, (score::Record{4, 1, 0, 60'000})) << "helped: solved, no best";
    // A game of a day before the last one solved adds no day.
    score::add(r, daily(d + 3, 24, 24, 30'000));
    EXPECT_EQ(r.today.record, (score::Record{4, 1, 0, 30'000}));
    EXPECT_EQ(r.today.last->day, d + 4);
    // None of it touched the difficulties.
    for (const Difficulty diff : kDifficulties) {
        EXPECT_EQ(r.at(diff), score::Record{});
    }
}

TEST(DailyRecords, MergeTakesTheLaterDayAndTheBetterOfTheSameDay) {
    const std::int64_t d = 20'000;
    Records a, b;
    for (int i = 0; i < 5; ++i) {
        score::add(a, daily(d + i, 26, 24, 90'000));
    }
    score::add(b, daily(d + 9, 24, 24, 99'000));
    Records m = score::merge(a, b);
    EXPECT_EQ(m.today.last, b.today.last);
    EXPECT_EQ(m.today.streak, 1);
    EXPECT_EQ(m.today.longest, 5);
    EXPECT_EQ(m.today.record, (score::Record{5, 1, 0, 90'000}));
    EXPECT_EQ(m, score::merge(b, a));

    Records c = a;
    score::add(c, daily(d + 4, 25, 24, 10'000));
    m = score::merge(a, c);
    EXPECT_EQ(m.today.last, (DayResult{d + 4, 25, 24, 10'000, false}));
    EXPECT_EQ(m, score::merge(c, a));
}

TEST(DailyRecords, TextTakesBackTodaysPuzzleAndReadsTheOlderText) {
    Records r;
    r.generation = 2;
    r.at(Difficulty::Easy) = {3, 1, 0, 9'000};
    score::add(r, daily(20'436, 24, 22, 65'000));
    score::add(r, daily(20'437, 30, 28, 70'000, true));
    const std::string text = score::text(r);
    EXPECT_EQ(text, "tovrin-records 2 2 0,0,, 3,1,0,9000 0,0,, 0,0,, 0,0,, "
                    "2,0,2,65000,2,2,20437:30:28:70000:h");
    EXPECT_EQ(score::parse(text), r);
    EXPECT_EQ(score::parse(score::text(Records{})), Records{});
    // As stored before today's puzzle was added.
    const Records older = score::parse("tovrin-records 1 2 0,0,, 3,1,0,9000 0,0,, 0,0,, 0,0,,");
    EXPECT_EQ(older.at(Difficulty::Easy), (score::Record{3, 1, 0, 9'000}));
    EXPECT_EQ(older.today, score::Daily{});
}

// Today's puzzle's entry damaged: it reads empty, and Easy's, beside it, stays.
TEST(DailyRecords, ADamagedEntryIsEmpty) {
    const auto with = [](const std::string& entry) {
        return "tovrin-records 2 0 0,0,, 3,1,0,9000 0,0,, 0,0,, 0,0,, " + entry;
    };
    ASSERT_EQ(score::parse(with("1,0,2,65000,1,1,20436:24:22:65000:u")).today.record.solved, 1);
    for (const std::string& bad : std::initializer_list<std::string>{
             "1,0,2,65000,1,1,",                      // a day solved, but none kept
             "0,0,,,0,0,20436:24:22:65000:u",         // a day kept, none solved
             "1,0,2,65000,2,1,20436:24:22:65000:u",   // streak above the longest
             "1,0,2,65000,1,2,20436:24:22:65000:u",   // longest above the days solved
             "1,0,2,65000,0,1,20436:24:22:65000:u",   // the last day solved, no streak
             "1,0,2,65000,1,1,20436:24:22:65000:x",   // help neither used nor not
             "1,0,2,65000,1,1,20436:20:22:65000:u",   // fewer moves than the fewest
             "1,0,2,65000,1,1,20436:40:12:65000:u",   // a fewest no day deals
             "1,0,2,65000,1,1,20436:24:22:-5:u",      // a time below zero
             "1,0,2,65000,1,1,2932897:24:22:65000:u", // a day after the year 9999
             "1,0,,,1,1,20436:22:22:65000:u",         // a perfect day, no perfect counted
             "1,0,2,65000,1,1,20436:24:22:65000",     // a field missing
             "1,0,2,65000,1,1,20436:24:22:65000:u,",  // one left over
             "1,0,2,65000,1,1," + std::string(100'000, '9'),
         }) {
        const Records r = score::parse(with(bad));
        EXPECT_EQ(r.today, score::Daily{}) << bad;
        EXPECT_EQ(r.at(Difficulty::Easy), (score::Record{3, 1, 0, 9'000})) << bad;
    }
}

TEST(DailyBoard, ASolvedDayGoesToTheRecordsAndCanBeShared) {
    MemoryStore store;
    DailyWindow w(store);
    w.dealOn({2026, 12, 14});
    EXPECT_EQ(w.board.SharedResult(), std::nullopt);
    ASSERT_NO_FATAL_FAILURE(w.solve(2'000, true));
    const int moves = w.board.MovesMade(), fewest = distanceHome(dailyLayout({2026, 12, 14}));
    ASSERT_GT(moves, fewest);
    const DayResult result{dayNumber({2026, 12, 14}), moves, fewest, 2'000 * (moves - 1), false};
    EXPECT_EQ(w.keeper.records().today.last, result);
    EXPECT_EQ(w.keeper.records().today.record.solved, 1);
    EXPECT_TRUE(w.board.BestYet());
    EXPECT_EQ(w.board.SharedResult(), result);
    EXPECT_EQ(w.keeper.records().at(Difficulty::Any), score::Record{});

    // Mixed since, and still the same day: today's result can still be shared.
    w.board.Mix(Difficulty::Easy);
    EXPECT_EQ(w.board.SharedResult(), result);
    // The next day, before its puzzle is solved: nothing of today's to share.
    w.clock.date = {2026, 12, 15};
    EXPECT_EQ(w.board.SharedResult(), std::nullopt);
    // A game dealt on the fourteenth and solved on the fifteenth shares the fourteenth's.
    w.dealOn({2026, 12, 14});
    w.clock.date = {2026, 12, 15};
    EXPECT_EQ(w.board.SharedResult(), result);
}

} // namespace
} // namespace tovrin
