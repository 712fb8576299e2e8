// The window test's own model of the board as a player sees it, apart from the game's code: the
// picture in each of the nine cells and the move rule that the pictures' arrows show. Both
// probes, on the host and under Wine, read boards into it and check moves and mixes with it.
#pragma once

#include <array>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

namespace tovrin::test {

// The pictures of cells 5 6 7 / 10 11 12 / 15 16 17 in reading order: 0 the blank, 2t - 1 tile
// t with left-right arrows, 2t tile t with up-down arrows, 17 the completion mark.
using Shown = std::array<int, 9>;

inline constexpr std::array<int, 9> kCellNumbers = {5, 6, 7, 10, 11, 12, 15, 16, 17};
inline constexpr Shown kSolvedShown = {1, 4, 5, 8, 9, 12, 13, 16, 17};
// The solved order before its last move shows the mark: tiles in place, the blank last.
inline constexpr Shown kSolvedOrder = {1, 4, 5, 8, 9, 12, 13, 16, 0};

constexpr int slot(int cell) {
    return (cell / 5 - 1) * 3 + cell % 5;
}
constexpr bool isCellNumber(int cell) {
    return cell >= 5 && cell <= 17 && cell % 5 <= 2;
}
constexpr int at(const Shown& shown, int cell) {
    return shown[static_cast<std::size_t>(slot(cell))];
}

// "p5 p6 ... p17", nine numbers 0..17 apart by spaces; none for anything else.
inline std::optional<Shown> parseShown(const std::string& text) {
    std::istringstream in(text);
    Shown shown{};
    for (int& p : shown) {
        if (!(in >> p) || p < 0 || p > 17) {
            return std::nullopt;
        }
    }
    std::string rest;
    return in >> rest ? std::nullopt : std::optional<Shown>(shown);
}

inline std::string shownText(const Shown& shown) {
    std::string out;
    for (int p : shown) {
        out += (out.empty() ? "" : " ") + std::to_string(p);
    }
    return out;
}

// The cell that shows the blank; 0 if none does.
inline int blankCell(const Shown& shown) {
    for (int c : kCellNumbers) {
        if (at(shown, c) == 0) {
            return c;
        }
    }
    return 0;
}

// Whether the tile in `cell` slides into the blank: beside it, the way its arrows point.
inline bool slides(const Shown& shown, int cell) {
    const int p = isCellNumber(cell) ? at(shown, cell) : 0;
    const int blank = blankCell(shown);
    return blank != 0 && p >= 1 && p <= 16 && std::abs(cell - blank) == (p % 2 == 1 ? 1 : 5);
}

// The board after the tile in `cell` slid into the blank, its arrows turned; slides() must hold.
inline Shown slid(const Shown& shown, int cell) {
    Shown after = shown;
    const int p = at(shown, cell);
    after[static_cast<std::size_t>(slot(blankCell(shown)))] = p % 2 == 1 ? p + 1 : p - 1;
    after[static_cast<std::size_t>(slot(cell))] = 0;
    return after;
}

// What makes `shown` other than a fresh mix with the blank in `blank`; empty if nothing does.
// A mix exchanges tiles and leaves the blank in place, so every tile has the arrows of its cell,
// and it never gives the solved order.
inline std::string mixFault(const Shown& shown, int blank) {
    if (blankCell(shown) != blank) {
        return "the blank is not in cell " + std::to_string(blank);
    }
    std::array<bool, 9> seen{};
    for (int c : kCellNumbers) {
        const int p = at(shown, c);
        if (c == blank) {
            continue;
        }
        if (p < 1 || p > 16 || p % 2 != c % 2 || seen[static_cast<std::size_t>((p + 1) / 2)]) {
            return "cell " + std::to_string(c) + " shows picture " + std::to_string(p);
        }
        seen[static_cast<std::size_t>((p + 1) / 2)] = true;
    }
    return shown == kSolvedOrder ? "the solved order" : "";
}

// The cell whose tile one move took from `before` to `after`; none if no single move does. The
// move that solves the board shows the completion mark in the blank.
inline std::optional<int> oneMove(const Shown& before, const Shown& after) {
    for (int c : kCellNumbers) {
        const Shown moved = slides(before, c) ? slid(before, c) : before;
        if (moved != before &&
            (moved == after || (moved == kSolvedOrder && after == kSolvedShown))) {
            return c;
        }
    }
    return std::nullopt;
}

} // namespace tovrin::test
