// The player's results kept between games: for each difficulty the games solved, the perfect
// ones, the best result and the fastest time, the same and the streaks for today's puzzle, with
// the text they are stored as and how two stores merge.
#pragma once

#include "board.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tovrin::score {

// The name the records are kept under, beside the settings.
inline constexpr const char* kRecordsKey = "records";

// How one game ended, as the board tells it when it is first solved after a mix.
struct Game {
    int moves = 0;  // on the path from the mix, undone ones not counted
    int fewest = 0; // from the mixed layout
    Difficulty mixed = Difficulty::Any;
    std::int64_t ms = 0; // from the first move to the solving one, while the game was seen
    bool helped = false; // Hint or Solve was used
    // Today's puzzle of this day (dayNumber()), where the game was one; `mixed` is then Any.
    std::optional<std::int64_t> day;
};

// The results at one difficulty. best and fastest are empty until an unhelped game is solved.
struct Record {
    std::int64_t solved = 0;
    std::int64_t perfect = 0;            // solved unhelped in exactly the fewest moves
    std::optional<std::int64_t> best;    // the fewest moves over the fewest possible; 0 is perfect
    std::optional<std::int64_t> fastest; // milliseconds
    bool operator==(const Record&) const = default;
};

// Values past these are no results a player made; a stored one reads as an empty entry.
inline constexpr std::int64_t kMaxCount = 1'000'000'000;
inline constexpr std::int64_t kMaxMs = std::int64_t{1000} * 60 * 60 * 24 * 366;

// One day's result at today's puzzle, as it is shared: the better of the day's games.
struct DayResult {
    std::int64_t day = 0; // dayNumber()
    std::int64_t moves = 0;
    std::int64_t fewest = 0;
    std::int64_t ms = 0;
    bool helped = false;
    bool operator==(const DayResult&) const = default;
};

// Today's puzzle counts days, not games: solved and perfect are the days on which it was solved
// (perfectly), and solving a day's puzzle again only keeps the better result of the day. Best
// and fastest are over all its unhelped games, as at a difficulty.
struct Daily {
    Record record;
    std::optional<DayResult> last; // the latest day solved, with its result
    std::int64_t streak = 0;       // days in a row solved, up to and including last's
    std::int64_t longest = 0;
    bool operator==(const Daily&) const = default;
};
// The days in a row as they stand on `today`: a day missed since the last one solved breaks it.
std::int64_t currentStreak(const Daily& daily, std::int64_t today);

struct Records {
    // Indexed by Difficulty, in kDifficulties' order.
    std::array<Record, kDifficulties.size()> byDifficulty{};
    Daily today;
    // Counts the resets, so that a window that still holds results from before a reset made in
    // another does not bring them back when it merges.
    std::int64_t generation = 0;

    Record& at(Difficulty d) { return byDifficulty[static_cast<std::size_t>(d)]; }
    const Record& at(Difficulty d) const { return byDifficulty[static_cast<std::size_t>(d)]; }
    bool operator==(const Records&) const = default;
};

// What adding a game changed.
struct Outcome {
    bool bestYet = false; // a new best result or fastest time at its difficulty
};
// Counts the game at its difficulty, or as its day's puzzle. A helped game counts as solved and
// sets no best or fastest.
Outcome add(Records& records, const Game& game);

// Per difficulty the larger counts and the better bests, so that two games played at once lose
// nothing; of two latest days the later, of two generations the later wins whole.
Records merge(const Records& a, const Records& b);

// One printable line: "tovrin-records 2 <generation>" then, for each difficulty in order,
// " <solved>,<perfect>,<best>,<fastest>" with an empty field for an empty best or fastest, and
// today's puzzle's " <solved>,<perfect>,<best>,<fastest>,<streak>,<longest>,<last>" where last is
// "" or "<day>:<moves>:<fewest>:<ms>:<h or u>". The version 1 text, without today's puzzle, reads
// too.
std::string text(const Records& records);
// Reads any text at all: an entry that is damaged, out of range or inconsistent (perfect games
// above the solved ones, a best without a solved game) is empty, and a text that is no records
// at all gives empty records.
Records parse(std::string_view text);

// Where the records are kept: the front-end's own store, beside the settings.
class Store {
public:
    virtual ~Store() = default;
    // The stored text, or "" where there is none or it cannot be read.
    virtual std::string read() = 0;
    // A store that cannot be written keeps the game going: the records then last this run.
    virtual void write(const std::string& text) = 0;
};

// Keeps the records for one game window: reads them from the store and writes each solved game
// into what the store holds by then, so that another window's games are kept too.
class Scorekeeper {
public:
    // `store` must outlive the keeper.
    explicit Scorekeeper(Store& store);
    // As last read or written; refresh() reads the store again.
    const Records& records() const { return records_; }
    void refresh();
    Outcome record(const Game& game);
    // Clears every result, here and in the store.
    void reset();

private:
    Store& store_;
    Records records_;
};

// For a game that keeps no records.
class NoStore final : public Store {
public:
    std::string read() override { return {}; }
    void write(const std::string&) override {}
};

} // namespace tovrin::score
