// The exact distance home: the fewest moves from every reachable layout to the solved one.
#pragma once

#include "board.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tovrin {

// The layouts the moves connect to the solved one: the blank in any of the nine cells and the
// eight tiles, read in order past the blank, in an even permutation (a move sideways keeps
// that order, a move up or down takes a tile past two others).
inline constexpr int kReachableLayouts = 9 * 40320 / 2;
inline constexpr Layout kSolvedLayout = {1, 2, 3, 4, 5, 6, 7, 8, kBlank};

// The layout's place in the distance table, 0 <= index < kReachableLayouts, or -1 if the moves
// cannot take it to the solved layout (or it is no layout). The blank's reading position
// times 20160, plus half the Lehmer rank of the tiles' order: in an even permutation the last
// free digit of that rank follows from the others.
int layoutIndex(const Layout& layout);
// The layout at a table index, 0 <= index < kReachableLayouts.
Layout layoutAt(int index);

// The cells whose tile a move slides into the blank in `blank`, in reading order, 0 after
// the last one. Only the blank's cell decides them, as every tile's axis follows its cell.
std::array<Cell, 4> moverCells(Cell blank);

// A breadth-first search from the solved layout over the moves taken backwards (a move cannot
// be taken back by a move: the axis has turned): a byte per reachable layout, its distance.
std::vector<std::uint8_t> buildDistanceTable();
// The table, built on the first call and then kept.
const std::vector<std::uint8_t>& distanceTable();
// Whether that first call has been made: start-up must not make it.
bool distanceTableBuilt();
// Fewest moves from the layout to the solved one; -1 if there is no way.
int distanceHome(const Layout& layout);

// The distances home a mix of difficulty d gives with the blank in cell `blank`, low to high.
// Hardest is the farthest there is for that cell; Any has no range and gives {0, 0}. With the
// blank in a given cell a distance is fixed modulo 4, so each range holds two or three of them.
struct DistanceRange {
    int low, high;
};
DistanceRange difficultyRange(Difficulty d, Cell blank);
// The layout at `fraction` (0 <= fraction < 1) of the way through those with the blank in
// `blank` and a distance in d's range, in table order, `other` left out where the range holds
// another: a uniform fraction draws a uniform layout among the rest. Builds the distance table
// on its first call.
Layout layoutOfDifficulty(Difficulty d, Cell blank, double fraction,
                          const std::optional<Layout>& other = std::nullopt);

} // namespace tovrin
