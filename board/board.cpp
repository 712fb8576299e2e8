// Tovrin's board rules: set-up, the solved test, mixing and the moves along each tile's axis.
#include "board.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace tovrin {

void Board::InitBoard() {
    // Tiles in reading order on cells 5..16; their axes follow the checkerboard.
    Tile t = 1;
    for (Cell c : kCells) {
        if (c == 17) {
            break;
        }
        tileAxis_[t] = axisOfCell(c);
        tilePos_[t] = c;
        cellTile_[c] = t;
        ++t;
    }
    tilePos_[kBlank] = 17;
    cellTile_[17] = kBlank;
    for (Cell c : kCells) {
        const Tile tile = cellTile_[c];
        view_.showPicture(c, tile == kBlank ? kBlankPicture : picture(tile, tileAxis_[tile]));
    }
}

bool Board::IsSolved() const {
    for (std::size_t i = 0; i < 8; ++i) {
        if (cellTile_[kCells[i]] != static_cast<Tile>(i + 1)) {
            return false;
        }
    }
    return true;
}

void Board::MixBoard() {
    random_.reseed();

    for (Tile i = 1; i <= 8; ++i) {
        Tile j;
        do {
            // A source that breaks its [0, 1) contract must not index outside the tables.
            const int drawn = static_cast<int>(random_.next() * 8);
            j = static_cast<Tile>(std::clamp(drawn, 0, 7) + 1);
        } while (j == i);
        std::swap(tilePos_[i], tilePos_[j]);
        cellTile_[tilePos_[i]] = i;
        cellTile_[tilePos_[j]] = j;
    }

    for (Cell c : kCells) {
        const Tile t = cellTile_[c];
        if (t == kBlank) {
            view_.showPicture(c, kBlankPicture);
        } else {
            tileAxis_[t] = axisOfCell(c);
            view_.showPicture(c, picture(t, tileAxis_[t]));
        }
    }

    for (Cell c : kTopRows) {
        view_.setCellEnabled(c, true);
    }
    closed_ = false;
}

void Board::Mix() {
    do {
        MixBoard();
    } while (IsSolved());
}

void Board::ClickCell(Cell c) {
    const Cell b = tilePos_[kBlank];
    const Tile t = isCell(c) ? cellTile_[c] : kBlank;

    // Which side of c the blank lies on decides the axis the tile needs.
    Axis needed = 0;
    if (isCell(c) && (b == c - 1 || b == c + 1)) {
        needed = kHorizontal;
    } else if (isCell(c) && (b == c - 5 || b == c + 5)) {
        needed = kVertical;
    }

    if (needed != 0 && t != kBlank && tileAxis_[t] == needed) {
        tileAxis_[t] = needed == kHorizontal ? kVertical : kHorizontal;
        view_.showPicture(c, kBlankPicture);
        view_.showPicture(b, picture(t, tileAxis_[t]));
        tilePos_[kBlank] = c;
        tilePos_[t] = b;
        cellTile_[b] = t;
        cellTile_[c] = kBlank;
    } else {
        view_.beep();
    }

    closeIfSolved();
}

Cell Board::SlideCell(Slide way) const {
    const Cell b = tilePos_[kBlank];
    switch (way) {
    case Slide::Left:
        return static_cast<Cell>(b + 1);
    case Slide::Right:
        return static_cast<Cell>(b - 1);
    case Slide::Up:
        return static_cast<Cell>(b + 5);
    case Slide::Down:
        return static_cast<Cell>(b - 5);
    }
    return 0;
}

void Board::SlideKey(Slide way) {
    const Cell c = SlideCell(way);
    const bool closedCell =
        closed_ && std::find(kTopRows.begin(), kTopRows.end(), c) != kTopRows.end();
    if (!closedCell) {
        ClickCell(c);
    }
}

void Board::closeIfSolved() {
    if (!IsSolved()) {
        return;
    }
    for (Cell c : kTopRows) {
        view_.setCellEnabled(c, false);
    }
    closed_ = true;
    view_.showPicture(17, kCompletionMark);
}

std::string Board::layout() const {
    std::string text;
    for (std::size_t i = 0; i < kCells.size(); ++i) {
        if (i > 0) {
            text += i % 3 == 0 ? " / " : " ";
        }
        const Tile t = cellTile_[kCells[i]];
        text += t == kBlank ? '.' : static_cast<char>('0' + t);
    }
    return text;
}

bool Board::setLayout(std::string_view text) {
    std::array<Tile, 9> tiles{};
    std::size_t n = 0;
    bool seen[9] = {};
    for (char ch : text) {
        if (ch == ' ' || ch == '/') {
            continue;
        }
        Tile t;
        if (ch == '.') {
            t = kBlank;
        } else if (ch >= '1' && ch <= '8') {
            t = static_cast<Tile>(ch - '0');
        } else {
            return false;
        }
        if (n == tiles.size() || seen[t]) {
            return false;
        }
        seen[t] = true;
        tiles[n++] = t;
    }
    if (n != tiles.size()) {
        return false;
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Cell c = kCells[i];
        cellTile_[c] = tiles[i];
        tilePos_[tiles[i]] = c;
        if (tiles[i] != kBlank) {
            tileAxis_[tiles[i]] = axisOfCell(c);
        }
    }
    return true;
}

bool Board::consistent() const {
    bool seen[9] = {};
    for (Cell c : kCells) {
        const Tile t = cellTile_[c];
        if (t < 0 || t > 8 || seen[t] || tilePos_[t] != c) {
            return false;
        }
        seen[t] = true;
        if (t != kBlank && tileAxis_[t] != axisOfCell(c)) {
            return false;
        }
    }
    return true;
}

ClockRandom::ClockRandom() {
    reseed();
}

void ClockRandom::reseed() {
    // The reseed count keeps two passes within one clock tick from repeating each other.
    const auto now = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    ++reseeds_;
    std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                       static_cast<std::uint32_t>(reseeds_),
                       static_cast<std::uint32_t>(reseeds_ >> 32)};
    engine_.seed(seed);
}

double ClockRandom::next() {
    // 53 random bits scaled into [0, 1); unlike generate_canonical this can never give 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

} // namespace tovrin
