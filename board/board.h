// Tovrin's board: the tile tables and the rules of set-up, mixing and moving.
#pragma once

#include "clock.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

// A cell is 5 * (row + 1) + column, rows and columns 0..2 from the top-left:
// 5 6 7 / 10 11 12 / 15 16 17. Neighbours differ by 1 (sideways) or 5 (up and down),
// and a step of 1 off the end of a row lands on a number that is no cell.
using Cell = std::int16_t;
using Tile = std::int16_t;    // 1..8; 0 is the blank
using Axis = std::int16_t;    // kVertical or kHorizontal
using Picture = std::int16_t; // 0..17, see picture()

inline constexpr Tile kBlank = 0;
inline constexpr Axis kVertical = 1;
inline constexpr Axis kHorizontal = 2;
inline constexpr Picture kBlankPicture = 0;
inline constexpr Picture kCompletionMark = 17;
inline constexpr int kPictureCount = 18;
inline constexpr int kCellTableSize = 18;

// The nine cells in reading order, which is also the order in which the board draws them.
inline constexpr std::array<Cell, 9> kCells = {5, 6, 7, 10, 11, 12, 15, 16, 17};
// The top two rows: the cells a solved board closes and a mix opens again.
inline constexpr std::array<Cell, 6> kTopRows = {5, 6, 7, 10, 11, 12};

// 0 <= row, column <= 2
constexpr Cell cellAt(int row, int column) {
    return static_cast<Cell>(5 * (row + 1) + column);
}
constexpr int rowOf(Cell c) {
    return c / 5 - 1;
}
constexpr int columnOf(Cell c) {
    return c % 5;
}
constexpr bool isCell(int c) {
    return c >= 5 && c <= 17 && c % 5 <= 2;
}

// Corners and centre are odd and slide sideways; edge middles are even and slide up and down.
constexpr Axis axisOfCell(Cell c) {
    return c % 2 == 1 ? kHorizontal : kVertical;
}

// The move rule, the one place it is written: the tile in cell `from`, with axis `axis`, slides
// into the blank in cell `blank` when the two cells are neighbours and the axis points at the
// blank. The tile's axis then turns to the other one.
constexpr bool slides(int from, Axis axis, int blank) {
    if (!isCell(from) || !isCell(blank)) {
        return false;
    }
    const int apart = from > blank ? from - blank : blank - from;
    return (apart == 1 && axis == kHorizontal) || (apart == 5 && axis == kVertical);
}
constexpr Axis turned(Axis a) {
    return a == kHorizontal ? kVertical : kHorizontal;
}

// The picture of tile t (1..8) with axis a.
constexpr Picture picture(Tile t, Axis a) {
    return static_cast<Picture>(a == kHorizontal ? 2 * t - 1 : 2 * t);
}

// The arrow keys: each names the way a tile moves into the blank.
enum class Slide { Left, Right, Up, Down };

// The way a tile in cell `from` goes to its neighbour `to`.
constexpr Slide slideBetween(Cell from, Cell to) {
    return to == from - 1   ? Slide::Left
           : to == from + 1 ? Slide::Right
           : to == from - 5 ? Slide::Up
                            : Slide::Down;
}

// The tiles in the nine cells in reading order, kBlank for the blank. A layout is all there is
// to a position of the game: each tile's axis follows from its cell.
using Layout = std::array<Tile, 9>;
// Rows split by " / " and the blank as ".": "1 2 3 / 4 5 6 / 7 8 .".
std::string layoutText(const Layout& layout);

// How hard a mix is. Any is MixBoard()'s chance; the others are exact ranges of the distance
// home, and the empty cell stays where it is. The ranges themselves are in distance.h.
enum class Difficulty { Any, Easy, Medium, Hard, Hardest };
inline constexpr std::array<Difficulty, 5> kDifficulties = {
    Difficulty::Any, Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Hardest};

// Where the hint points: tile `tile` in cell `cell` slides `way` and starts a shortest
// solution, after which `movesLeft` - 1 moves remain.
struct Hint {
    Tile tile;
    Cell cell;
    Slide way;
    int movesLeft;
};

// What the board shows itself through; the window that owns the board implements it.
class CellView {
public:
    virtual ~CellView() = default;
    // From now on cell c shows picture k (0 <= k < kPictureCount).
    virtual void showPicture(Cell c, Picture k) = 0;
    // A disabled cell passes on no clicks and keeps showing its picture.
    virtual void setCellEnabled(Cell c, bool enabled) = 0;
    // A refused move, where the player has the sound on.
    virtual void beep() = 0;
    // Every refused move, sound on or off: where a device can, it answers by touch.
    virtual void refused() {}
    // What Undo, Redo, Hint or Solve can do may have changed, or the hint or the solver came or
    // went. Nothing to draw: a front-end refreshes its commands here.
    virtual void commandsChanged() {}
};

// Uniform values in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Takes a fresh seed from the clock. Two reseeds within one clock tick still give
    // different sequences.
    virtual void reseed() = 0;
    virtual double next() = 0;
};

namespace score {
class Scorekeeper;
struct DayResult;
} // namespace score

class Board {
public:
    // All must outlive the board; a board without a keeper keeps no records. The tables hold
    // zeros until InitBoard().
    Board(CellView& view, RandomSource& random, Clock& clock = steadyClock(),
          score::Scorekeeper* keeper = nullptr)
        : view_(view), random_(random), clock_(clock), keeper_(keeper) {}

    // Lays out the solved board and shows it; leaves the cells' enabled state alone.
    void InitBoard();
    // Tiles 1..8 in reading order (cell 17 then can only hold the blank).
    bool IsSolved() const;
    // One pass: exchanges tiles at random (the blank stays), redraws all nine cells and
    // opens the top two rows. The result may be the solved layout; every result can be solved.
    void MixBoard();
    // MixBoard() until the layout is not the solved one; at least one pass.
    void Mix();
    // A mix of difficulty d: Mix() for Any, else a layout drawn uniformly from those in d's
    // range with the empty cell where it is now, other than the one shown, and shown as
    // MixBoard() shows its own. Builds the distance table on the first such call.
    void Mix(Difficulty d);
    // The difficulty of the last mix; Any after InitBoard() or setLayout(), the saved game's
    // after restoreGame(), and Any for today's puzzle.
    Difficulty MixDifficulty() const { return mixDifficulty_; }

    // Today's puzzle: deals the layout of the clock's date (dailyLayout()), shown as a mix is,
    // even where it is the layout already shown. The game stays that date's until the next
    // deal, past midnight too. Builds the distance table on its first call.
    void MixToday();
    // The date of the puzzle dealt, where the game is today's puzzle.
    std::optional<Date> MixDate() const { return mixDate_; }
    // The clock's date now.
    Date Today() const { return clock_.today(); }
    // The result to share: the records' latest day solved at today's puzzle, where that day is
    // today or this game's. None without a keeper.
    std::optional<score::DayResult> SharedResult() const;

    // Whether a refused move beeps; on by default. Refused moves reach CellView::refused()
    // either way.
    void SetSound(bool on) { sound_ = on; }
    bool Sound() const { return sound_; }
    // The player clicked cell c: slides the tile there into the blank if the tile is next
    // to the blank and its axis points that way, else beeps. Closes a solved board. A move
    // clears what Redo would replay; any click stops the solver.
    void ClickCell(Cell c);

    // The cell whose tile the arrow key `way` slides into the blank: the blank's neighbour on
    // the side the tile comes from. It may be a number that is no cell (the blank is at the
    // board's edge).
    Cell SlideCell(Slide way) const;
    // The arrow key `way`: exactly a click on SlideCell(way), so a refused move beeps and a
    // cell this board has closed takes nothing at all.
    void SlideKey(Slide way);

    // The moves since the last mix, InitBoard() or setLayout(), as a path that Undo walks back
    // and Redo forward again. Each step is shown as a click's move is; undoing the move that
    // solved the board opens it again, redoing it closes it again. Without a step to take they
    // do nothing at all. Both stop the solver.
    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < path_.size(); }
    void Undo();
    void Redo();
    // Moves on the path from the mixed layout to this one (undone ones do not count).
    int MovesMade() const { return static_cast<int>(done_); }
    // The fewest moves from the mixed layout to the solved one; -1 if none reach it.
    int FewestMoves() const;

    // The game's time: from the first move after a mix until the board closes, counted only
    // while the game can be seen. Undoing the solving move lets it run on.
    std::int64_t PlayMs() const;
    // The front-end says whether the game can be seen (not minimised, not a hidden tab).
    void SetVisible(bool seen);
    // Hint or Solve has been used since the mix.
    bool Helped() const { return helped_; }
    // The first solve after the mix made a new best result or fastest time; until the next mix.
    // The first solve of a mix, and only that, goes to the keeper's records, before the
    // completion mark is shown.
    bool BestYet() const { return bestYet_; }
    // Solved, closed and showing the completion mark.
    bool Closed() const { return closed_; }

    // The move that starts a shortest solution; none on a solved or unsolvable board.
    std::optional<Hint> GetHint() const;
    // Whether there is a hint, known without the distance table.
    bool CanHint() const;
    // Makes GetHint() the board's hint until the layout next changes (HintCell() then turns
    // 0) and stops the solver. Returns it, or none and changes nothing.
    std::optional<Hint> ShowHint();
    Cell HintCell() const { return hint_; }
    // One phase of the hint's blink: the hinted cell shows the blank picture, or its own one
    // again. Does nothing without a hint. The picture comes back when the hint ends.
    void BlinkHint(bool blank);

    // Solve plays a shortest solution one SolveStep() at a time, each an ordinary move on the
    // Undo path, and ends on the solved board. Any click, Mix, Undo, Redo, ShowHint() or
    // StopSolve() ends it early. StartSolve() does nothing on a board it cannot solve. A
    // front-end calls SolveStep() every controls::kSolveStepMs while Solving().
    bool CanSolve() const;
    void StartSolve();
    void SolveStep();
    void StopSolve();
    bool Solving() const { return solving_; }

    // What cell c (isCell(c)) shows now: its tile's picture, blank, or the completion mark.
    Picture CellPicture(Cell c) const;
    Layout Cells() const;

    Cell TilePos(Tile t) const { return tilePos_[t]; }   // 0 <= t <= 8
    Axis TileAxis(Tile t) const { return tileAxis_[t]; } // 1 <= t <= 8
    Tile CellTile(Cell c) const { return cellTile_[c]; } // isCell(c)

    // The layout in reading order, rows split by " / " and the blank as ".":
    // "1 2 3 / 4 5 6 / 7 8 .".
    std::string layout() const;
    // Sets the tables to a layout in the form layout() gives, each tile's axis from its
    // cell, and shows nothing; the Undo path starts afresh there. Returns false, changing
    // nothing, if the text is no layout.
    bool setLayout(std::string_view text);
    // TilePos and CellTile are inverse on the nine cells and every axis matches its cell.
    bool consistent() const;

    // The game as it stands, as printable ASCII text that restoreGame() takes back: the layout
    // the Undo path starts from, the path's moves, how many of them are made (the rest are what
    // Redo replays), whether the board is closed, the mix's difficulty, the time taken, whether
    // help was used and whether the game is already in the records; for today's puzzle its date in
    // place of the difficulty ("today-2026-12-14"). Nothing of the hint or the
    // solver. A board before InitBoard(), laid out where the moves cannot reach, or closed on
    // a layout that is not solved gives a text that is no game.
    std::string saveGame() const;
    // Takes back a game saveGame() gave: the tables, the Undo path and the closed state as they
    // were, all nine cells shown again, the top rows enabled or disabled as the game left them,
    // and commandsChanged(); the hint and the solver end. Returns false and changes nothing,
    // not a cell, for a text that is no such game: another format or version, a layout that is
    // no permutation of 0..8 or that the moves cannot reach from the solved board, a move the
    // rule refuses, a count past the path's end, more than kMaxSavedMoves moves, a closed board
    // that is not solved, a difficulty the start is not of, a day whose puzzle the start is not, a
    // time past kMaxSavedMs, anything left over.
    bool restoreGame(std::string_view text);
    // Far beyond a game played by hand, and a bound on what a made-up text can make the board
    // allocate.
    static constexpr std::size_t kMaxSavedMoves = 1'000'000;
    static constexpr std::size_t kMaxSavedMs = std::size_t{1000} * 60 * 60 * 24 * 366;

private:
    struct Move {
        Cell from, to; // the tile's cells before and after
    };
    // Slides the tile in `from` into the blank: the tables and the two cells' pictures.
    void slide(Cell from);
    // A move of the game: slide(from), ending the hint, as the next step of the Undo path.
    void play(Cell from);
    void closeIfSolved();
    void open();
    // The tables only, each tile's axis from its cell; shows nothing.
    void placeTiles(const Layout& layout);
    // The Undo path starts afresh here, on a layout that a mix of difficulty `mixed` gave, or
    // the puzzle of day `date`.
    void startPath(Difficulty mixed = Difficulty::Any, std::optional<Date> date = std::nullopt);
    // Draws all nine cells as the tables have them and opens the top rows.
    void showMix();
    void endHint();
    // Starts or stops the game's time as the game stands.
    void updateClock();

    CellView& view_;
    RandomSource& random_;
    std::array<std::int16_t, 9> tilePos_{};
    std::array<std::int16_t, 9> tileAxis_{};
    std::array<std::int16_t, kCellTableSize> cellTile_{};
    bool closed_ = false; // the top rows are disabled: the last click left the board solved
    std::vector<Move> path_;
    std::size_t done_ = 0; // path_[0, done_) made, the rest undone
    Layout start_{};       // the layout the path starts from
    Cell hint_ = 0;
    bool hintBlank_ = false; // the hinted cell shows the blank picture for now
    bool solving_ = false;
    Difficulty mixDifficulty_ = Difficulty::Any;
    std::optional<Date> mixDate_;
    bool sound_ = true;

    Clock& clock_;
    score::Scorekeeper* keeper_;
    bool started_ = false; // a move was made since the mix
    bool visible_ = true;
    std::int64_t playedMs_ = 0; // time taken before runningSince_
    std::optional<std::int64_t> runningSince_;
    bool helped_ = false;
    bool scored_ = false; // the mix's first solve is in the records
    bool bestYet_ = false;
};

// The game's generator: a Mersenne Twister seeded from the clock and a reseed count.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    void reseed() override;
    double next() override;

private:
    std::mt19937_64 engine_;
    std::uint64_t reseeds_ = 0;
};

} // namespace tovrin
