// Tovrin's board: the tile tables and the rules of set-up, mixing and moving.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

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

// The picture of tile t (1..8) with axis a.
constexpr Picture picture(Tile t, Axis a) {
    return static_cast<Picture>(a == kHorizontal ? 2 * t - 1 : 2 * t);
}

// The arrow keys: each names the way a tile moves into the blank.
enum class Slide { Left, Right, Up, Down };

// What the board shows itself through; the window that owns the board implements it.
class CellView {
public:
    virtual ~CellView() = default;
    // From now on cell c shows picture k (0 <= k < kPictureCount).
    virtual void showPicture(Cell c, Picture k) = 0;
    // A disabled cell passes on no clicks and keeps showing its picture.
    virtual void setCellEnabled(Cell c, bool enabled) = 0;
    virtual void beep() = 0;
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

class Board {
public:
    // Both must outlive the board. The tables hold zeros until InitBoard().
    Board(CellView& view, RandomSource& random) : view_(view), random_(random) {}

    // Lays out the solved board and shows it; leaves the cells' enabled state alone.
    void InitBoard();
    // Tiles 1..8 in reading order (cell 17 then can only hold the blank).
    bool IsSolved() const;
    // One pass: exchanges tiles at random (the blank stays), redraws all nine cells and
    // opens the top two rows. The result may be solved, or unsolvable.
    void MixBoard();
    // MixBoard() until the layout is not the solved one; at least one pass.
    void Mix();
    // The player clicked cell c: slides the tile there into the blank if the tile is next
    // to the blank and its axis points that way, else beeps. Closes a solved board.
    void ClickCell(Cell c);

    // The cell whose tile the arrow key `way` slides into the blank: the blank's neighbour on
    // the side the tile comes from. It may be a number that is no cell (the blank is at the
    // board's edge).
    Cell SlideCell(Slide way) const;
    // The arrow key `way`: exactly a click on SlideCell(way), so a refused move beeps and a
    // cell this board has closed takes nothing at all.
    void SlideKey(Slide way);

    Cell TilePos(Tile t) const { return tilePos_[t]; }   // 0 <= t <= 8
    Axis TileAxis(Tile t) const { return tileAxis_[t]; } // 1 <= t <= 8
    Tile CellTile(Cell c) const { return cellTile_[c]; } // isCell(c)

    // The layout in reading order, rows split by " / " and the blank as ".":
    // "1 2 3 / 4 5 6 / 7 8 .".
    std::string layout() const;
    // Sets the tables to a layout in the form layout() gives, each tile's axis from its
    // cell, and shows nothing. Returns false, changing nothing, if the text is no layout.
    bool setLayout(std::string_view text);
    // TilePos and CellTile are inverse on the nine cells and every axis matches its cell.
    bool consistent() const;

private:
    void closeIfSolved();

    CellView& view_;
    RandomSource& random_;
    std::array<std::int16_t, 9> tilePos_{};
    std::array<std::int16_t, 9> tileAxis_{};
    std::array<std::int16_t, kCellTableSize> cellTile_{};
    bool closed_ = false; // the top rows are disabled: the last click left the board solved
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
