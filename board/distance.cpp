// The distance table: ranks of layouts and the breadth-first search that fills it.
#include "distance.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <utility>

namespace tovrin {
namespace {

constexpr int kTileOrders = 40320 / 2; // even orders of eight tiles
constexpr std::uint8_t kUnknown = 0xff;
// Weights of the first six Lehmer digits of an order of eight, halved; the seventh digit
// (weight 1) follows from the parity and the eighth is always 0.
constexpr int kHalfWeights[6] = {2520, 360, 60, 12, 3, 1};

int positionOf(Cell c) {
    return 3 * rowOf(c) + columnOf(c);
}

} // namespace

int layoutIndex(const Layout& layout) {
    int blank = -1;
    std::array<int, 8> order{};
    int n = 0;
    unsigned seen = 0;
    for (int i = 0; i < 9; ++i) {
        const Tile t = layout[static_cast<std::size_t>(i)];
        if (t < 0 || t > 8 || (seen & (1u << t)) != 0) {
            return -1;
        }
        seen |= 1u << t;
        if (t == kBlank) {
            blank = i;
        } else {
            order[static_cast<std::size_t>(n++)] = t;
        }
    }
    int rank = 0, parity = 0;
    for (std::size_t i = 0; i < 7; ++i) {
        int digit = 0;
        for (std::size_t j = i + 1; j < 8; ++j) {
            digit += order[j] < order[i];
        }
        parity ^= digit & 1;
        if (i < 6) {
            rank += digit * kHalfWeights[i];
        }
    }
    return parity != 0 ? -1 : blank * kTileOrders + rank;
}

Layout layoutAt(int index) {
    const int blank = index / kTileOrders;
    int rank = index % kTileOrders;
    std::array<int, 8> digits{};
    int parity = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        digits[i] = rank / kHalfWeights[i];
        rank %= kHalfWeights[i];
        parity ^= digits[i] & 1;
    }
    digits[6] = parity;
    // Lehmer digits to the order: each picks among the tiles not yet taken.
    std::array<Tile, 8> left = {1, 2, 3, 4, 5, 6, 7, 8};
    Layout layout{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < 9; ++i) {
        if (static_cast<int>(i) == blank) {
            layout[i] = kBlank;
            continue;
        }
        const auto pick = static_cast<std::size_t>(digits[n]);
        layout[i] = left[pick];
        std::copy(left.begin() + static_cast<std::ptrdiff_t>(pick) + 1,
                  left.begin() + static_cast<std::ptrdiff_t>(8 - n),
                  left.begin() + static_cast<std::ptrdiff_t>(pick));
        ++n;
    }
    return layout;
}

std::array<Cell, 4> moverCells(Cell blank) {
    std::array<Cell, 4> cells{};
    std::size_t n = 0;
    for (Cell c : kCells) {
        if (slides(c, axisOfCell(c), blank)) {
            cells[n++] = c;
        }
    }
    return cells;
}

std::vector<std::uint8_t> buildDistanceTable() {
    // The moves that leave the blank in cell b: a tile now in cell c came from b, where its
    // axis was b's. Known per blank cell, once.
    std::array<std::array<Cell, 4>, kCellTableSize> into{};
    for (Cell b : kCells) {
        std::size_t n = 0;
        for (Cell c : kCells) {
            if (slides(b, axisOfCell(b), c)) {
                into[static_cast<std::size_t>(b)][n++] = c;
            }
        }
    }

    // Layer by layer, the table itself holds the frontier: no queue beside it.
    std::vector<std::uint8_t> table(kReachableLayouts, kUnknown);
    table[static_cast<std::size_t>(layoutIndex(kSolvedLayout))] = 0;
    bool grew = true;
    for (std::uint8_t depth = 0; grew && depth + 1 < kUnknown; ++depth) {
        grew = false;
        for (int i = 0; i < kReachableLayouts; ++i) {
            if (table[static_cast<std::size_t>(i)] != depth) {
                continue;
            }
            Layout layout = layoutAt(i);
            const auto blank = static_cast<std::size_t>(
                std::find(layout.begin(), layout.end(), kBlank) - layout.begin());
            const Cell b = kCells[blank];
            for (Cell c : into[static_cast<std::size_t>(b)]) {
                if (c == 0) {
                    break;
                }
                const std::size_t from = static_cast<std::size_t>(positionOf(c));
                std::swap(layout[blank], layout[from]);
                const auto before = static_cast<std::size_t>(layoutIndex(layout));
                std::swap(layout[blank], layout[from]);
                if (table[before] == kUnknown) {
                    table[before] = static_cast<std::uint8_t>(depth + 1);
                    grew = true;
                }
            }
        }
    }
    return table;
}

namespace {
std::atomic<bool> built{false};
} // namespace

const std::vector<std::uint8_t>& distanceTable() {
    static const std::vector<std::uint8_t> table = [] {
        std::vector<std::uint8_t> t = buildDistanceTable();
        built = true;
        return t;
    }();
    return table;
}

bool distanceTableBuilt() {
    return built;
}

int distanceHome(const Layout& layout) {
    const int index = layoutIndex(layout);
    if (index < 0) {
        return -1;
    }
    const std::uint8_t d = distanceTable()[static_cast<std::size_t>(index)];
    return d == kUnknown ? -1 : d;
}

namespace {

// The table's indices of the layouts with the blank in `blank`: one block of them.
std::pair<std::size_t, std::size_t> blankBlock(Cell blank) {
    const auto at = std::find(kCells.begin(), kCells.end(), blank);
    const auto position = static_cast<std::size_t>(at == kCells.end() ? 8 : at - kCells.begin());
    constexpr std::size_t kBlock = kReachableLayouts / 9;
    return {position * kBlock, (position + 1) * kBlock};
}

} // namespace

DistanceRange difficultyRange(Difficulty d, Cell blank) {
    switch (d) {
    case Difficulty::Any:
        break;
    case Difficulty::Easy:
        return {8, 16};
    case Difficulty::Medium:
        return {20, 28};
    case Difficulty::Hard:
        return {32, 40};
    case Difficulty::Hardest: {
        const auto [begin, end] = blankBlock(blank);
        const auto& table = distanceTable();
        int farthest = 0;
        for (std::size_t i = begin; i < end; ++i) {
            if (table[i] != kUnknown) {
                farthest = std::max(farthest, int{table[i]});
            }
        }
        return {farthest, farthest};
    }
    }
    return {0, 0};
}

Layout layoutOfDifficulty(Difficulty d, Cell blank, double fraction,
                          const std::optional<Layout>& other) {
    const DistanceRange range = difficultyRange(d, blank);
    const auto [begin, end] = blankBlock(blank);
    const auto& table = distanceTable();
    const auto fits = [&](std::size_t i) {
        return table[i] != kUnknown && table[i] >= range.low && table[i] <= range.high;
    };
    std::size_t count = 0;
    for (std::size_t i = begin; i < end; ++i) {
        count += fits(i) ? 1 : 0;
    }
    // A mix that shows the board it replaces looks like a Mix that did nothing.
    const int skipped = other ? layoutIndex(*other) : -1;
    const bool skip = skipped >= 0 && static_cast<std::size_t>(skipped) >= begin &&
                      static_cast<std::size_t>(skipped) < end &&
                      fits(static_cast<std::size_t>(skipped)) && count > 1;
    if (skip) {
        --count;
    }
    const auto inRange = [&](std::size_t i) {
        return fits(i) && !(skip && i == static_cast<std::size_t>(skipped));
    };
    // A source that breaks its [0, 1) contract must still pick one of them.
    const auto drawn = static_cast<std::size_t>(std::clamp(fraction, 0.0, 1.0) * double(count));
    std::size_t left = std::min(drawn, count - 1);
    for (std::size_t i = begin; i < end; ++i) {
        if (inRange(i) && left-- == 0) {
            return layoutAt(static_cast<int>(i));
        }
    }
    return layoutAt(static_cast<int>(begin)); // no layout in range: every range has some
}

} // namespace tovrin
