// Tovrin's board rules: set-up, the solved test, mixing and the moves along each tile's axis.
#include "board.h"

#include "daily.h"
#include "distance.h"
#include "score.h"
#include "settings.h"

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
    startPath();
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
    endHint();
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

    open();
    startPath();
}

void Board::Mix() {
    do {
        MixBoard();
    } while (IsSolved());
}

void Board::Mix(Difficulty d) {
    if (d == Difficulty::Any) {
        Mix();
        return;
    }
    endHint();
    random_.reseed();
    placeTiles(layoutOfDifficulty(d, tilePos_[kBlank], random_.next(), Cells()));
    showMix();
    startPath(d);
}

void Board::MixToday() {
    endHint();
    const Date date = clock_.today();
    placeTiles(dailyLayout(date));
    showMix();
    startPath(Difficulty::Any, date);
}

void Board::showMix() {
    for (Cell c : kCells) {
        const Tile t = cellTile_[c];
        view_.showPicture(c, t == kBlank ? kBlankPicture : picture(t, tileAxis_[t]));
    }
    open();
}

std::optional<score::DayResult> Board::SharedResult() const {
    if (keeper_ == nullptr) {
        return std::nullopt;
    }
    const std::optional<score::DayResult>& last = keeper_->records().today.last;
    if (!last || (last->day != dayNumber(clock_.today()) &&
                  !(mixDate_ && last->day == dayNumber(*mixDate_)))) {
        return std::nullopt;
    }
    return last;
}

void Board::ClickCell(Cell c) {
    solving_ = false;
    const Cell b = tilePos_[kBlank];
    const Tile t = isCell(c) ? cellTile_[c] : kBlank;

    if (t != kBlank && slides(c, tileAxis_[t], b)) {
        play(c);
    } else {
        if (sound_) {
            view_.beep();
        }
        view_.refused();
    }

    closeIfSolved();
    view_.commandsChanged();
}

void Board::play(Cell from) {
    endHint();
    const Cell b = tilePos_[kBlank];
    slide(from);
    path_.resize(done_);
    path_.push_back({from, b});
    ++done_;
    started_ = true;
    updateClock();
}

void Board::slide(Cell from) {
    const Cell b = tilePos_[kBlank];
    const Tile t = cellTile_[from];
    tileAxis_[t] = turned(tileAxis_[t]);
    view_.showPicture(from, kBlankPicture);
    view_.showPicture(b, picture(t, tileAxis_[t]));
    tilePos_[kBlank] = from;
    tilePos_[t] = b;
    cellTile_[b] = t;
    cellTile_[from] = kBlank;
}

void Board::Undo() {
    solving_ = false;
    if (done_ > 0) {
        endHint();
        // Not a move the rule allows, as the tile's axis has turned, but the same slide back
        // into the blank it left: turning again gives it the axis of its old cell.
        slide(path_[--done_].to);
        if (closed_) {
            open();
            updateClock();
        }
    }
    view_.commandsChanged();
}

void Board::Redo() {
    solving_ = false;
    if (done_ < path_.size()) {
        endHint();
        slide(path_[done_++].from);
        closeIfSolved();
    }
    view_.commandsChanged();
}

int Board::FewestMoves() const {
    return distanceHome(start_);
}

std::optional<Hint> Board::GetHint() const {
    const Layout here = Cells();
    const int d = distanceHome(here);
    if (d <= 0) {
        return std::nullopt;
    }
    const Cell b = tilePos_[kBlank];
    for (Cell c : moverCells(b)) {
        if (c == 0) {
            break;
        }
        Layout next = here;
        std::swap(next[static_cast<std::size_t>(3 * rowOf(c) + columnOf(c))],
                  next[static_cast<std::size_t>(3 * rowOf(b) + columnOf(b))]);
        if (distanceHome(next) == d - 1) {
            return Hint{cellTile_[c], c, slideBetween(c, b), d};
        }
    }
    return std::nullopt; // not reached: a layout at distance d has a neighbour at d - 1
}

std::optional<Hint> Board::ShowHint() {
    const std::optional<Hint> hint = GetHint();
    if (hint) {
        solving_ = false;
        endHint();
        helped_ = true;
        hint_ = hint->cell;
        view_.commandsChanged();
    }
    return hint;
}

void Board::BlinkHint(bool blank) {
    if (hint_ != 0 && blank != hintBlank_) {
        hintBlank_ = blank;
        view_.showPicture(hint_, blank ? kBlankPicture : CellPicture(hint_));
    }
}

void Board::endHint() {
    BlinkHint(false);
    if (hint_ != 0) {
        hint_ = 0;
        view_.commandsChanged();
    }
}

bool Board::CanHint() const {
    return !IsSolved() && layoutIndex(Cells()) >= 0;
}

bool Board::CanSolve() const {
    return !solving_ && CanHint();
}

void Board::StartSolve() {
    if (CanSolve()) {
        endHint();
        helped_ = true;
        solving_ = true;
        view_.commandsChanged();
    }
}

void Board::SolveStep() {
    if (!solving_) {
        return;
    }
    if (const std::optional<Hint> hint = GetHint()) {
        play(hint->cell);
        closeIfSolved();
    }
    solving_ = !IsSolved() && GetHint().has_value();
    view_.commandsChanged();
}

void Board::StopSolve() {
    if (solving_) {
        solving_ = false;
        view_.commandsChanged();
    }
}

Picture Board::CellPicture(Cell c) const {
    const Tile t = cellTile_[c];
    if (t != kBlank) {
        return picture(t, tileAxis_[t]);
    }
    return closed_ && c == 17 ? kCompletionMark : kBlankPicture;
}

Layout Board::Cells() const {
    Layout layout{};
    for (std::size_t i = 0; i < kCells.size(); ++i) {
        layout[i] = cellTile_[kCells[i]];
    }
    return layout;
}

void Board::startPath(Difficulty mixed, std::optional<Date> date) {
    endHint();
    solving_ = false;
    path_.clear();
    done_ = 0;
    start_ = Cells();
    mixDifficulty_ = mixed;
    mixDate_ = date;
    started_ = false;
    playedMs_ = 0;
    runningSince_.reset();
    helped_ = false;
    scored_ = false;
    bestYet_ = false;
    view_.commandsChanged();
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
    updateClock();
    // Before the mark, so that the count it brings can say whether this was a best.
    if (started_ && !scored_) {
        scored_ = true;
        if (keeper_ != nullptr) {
            bestYet_ = keeper_
                           ->record({MovesMade(), FewestMoves(), mixDifficulty_, PlayMs(), helped_,
                                     mixDate_ ? std::optional(dayNumber(*mixDate_)) : std::nullopt})
                           .bestYet;
        }
    }
    view_.showPicture(17, kCompletionMark);
}

std::int64_t Board::PlayMs() const {
    return playedMs_ + (runningSince_ ? clock_.nowMs() - *runningSince_ : 0);
}

void Board::SetVisible(bool seen) {
    visible_ = seen;
    updateClock();
}

void Board::updateClock() {
    const bool run = started_ && visible_ && !closed_;
    if (run && !runningSince_) {
        runningSince_ = clock_.nowMs();
    } else if (!run && runningSince_) {
        playedMs_ += std::max<std::int64_t>(0, clock_.nowMs() - *runningSince_);
        runningSince_.reset();
    }
}

void Board::open() {
    for (Cell c : kTopRows) {
        view_.setCellEnabled(c, true);
    }
    closed_ = false;
}

std::string layoutText(const Layout& layout) {
    std::string text;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (i > 0) {
            text += i % 3 == 0 ? " / " : " ";
        }
        const Tile t = layout[i];
        text += t == kBlank ? '.' : static_cast<char>('0' + t);
    }
    return text;
}

std::string Board::layout() const {
    return layoutText(Cells());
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
    placeTiles(tiles);
    startPath();
    return true;
}

void Board::placeTiles(const Layout& layout) {
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const Cell c = kCells[i];
        cellTile_[c] = layout[i];
        tilePos_[layout[i]] = c;
        if (layout[i] != kBlank) {
            tileAxis_[layout[i]] = axisOfCell(c);
        }
    }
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

namespace {

// A saved game: "tovrin-game 3 <start> <moves> <done> <open|closed> <difficulty> <ms> <flags>",
// one space between fields. <start> is the nine tiles in reading order with "." for the blank;
// <moves> gives, a character a move, the reading position 1..9 of the cell the tile left, or is
// "-" when there are none; <done> counts the moves made, in decimal; <difficulty> is the mix's,
// as the settings store it, for the solved count; <ms> is the time taken, in decimal; <flags>
// is "-" or, in this order, "h" where help was used, "s" where the game is in the records and
// "b" where that made a best. The tag and version come first so that another format is told
// apart and refused, not misread.
constexpr std::string_view kGameTag = "tovrin-game";
constexpr std::string_view kGameVersion = "3";
constexpr std::size_t kGameFields = 9;
// Every flag string saveGame() can write, indexed by h + 2s + 4b.
constexpr std::string_view kGameFlags[] = {"-", "h", "s", "hs", "b", "hb", "sb", "hsb"};

int readingPosition(Cell c) {
    return 3 * rowOf(c) + columnOf(c);
}

// Exactly fields.size() fields, none empty, so stray spaces are refused rather than skipped.
bool splitFields(std::string_view text, std::array<std::string_view, kGameFields>& fields) {
    std::size_t n = 0;
    for (;;) {
        const std::size_t space = text.find(' ');
        const std::string_view field = text.substr(0, space);
        if (field.empty() || n == fields.size()) {
            return false;
        }
        fields[n++] = field;
        if (space == std::string_view::npos) {
            return n == fields.size();
        }
        text.remove_prefix(space + 1);
    }
}

// The start, which must be one the moves reach from the solved board.
std::optional<Layout> parseStart(std::string_view text) {
    Layout layout{};
    if (text.size() != layout.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const char ch = text[i];
        if (ch == '.') {
            layout[i] = kBlank;
        } else if (ch >= '1' && ch <= '8') {
            layout[i] = static_cast<Tile>(ch - '0');
        } else {
            return std::nullopt;
        }
    }
    // Refuses a repeated tile as well as a layout out of reach.
    if (layoutIndex(layout) < 0) {
        return std::nullopt;
    }
    return layout;
}

// Today's puzzle in place of a difficulty: "today-2026-12-14".
constexpr std::string_view kDailyTag = "today-";

std::string dailyText(Date d) {
    const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    std::string year = std::to_string(d.year);
    year.insert(0, 4 - std::min<std::size_t>(4, year.size()), '0');
    return std::string(kDailyTag) + year + "-" + two(d.month) + "-" + two(d.day);
}

// Exactly what dailyText() writes of a date that exists, or none.
std::optional<Date> parseDaily(std::string_view text) {
    if (text.size() != kDailyTag.size() + 10 || text.substr(0, kDailyTag.size()) != kDailyTag) {
        return std::nullopt;
    }
    text.remove_prefix(kDailyTag.size());
    const auto digits = [&](std::size_t at, std::size_t n) {
        int value = 0;
        for (std::size_t i = at; i < at + n; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return -1;
            }
            value = 10 * value + (text[i] - '0');
        }
        return value;
    };
    const Date d{digits(0, 4), digits(5, 2), digits(8, 2)};
    if (text[4] != '-' || text[7] != '-' || !isDate(d)) {
        return std::nullopt;
    }
    return d;
}

// Plain decimal as saveGame() writes it: no sign, no leading zero, nothing above `limit`.
// Checking the limit digit by digit keeps a long run of digits from overflowing.
std::optional<std::size_t> parseCount(std::string_view text, std::size_t limit) {
    if (text.size() > 1 && text[0] == '0') {
        return std::nullopt;
    }
    std::size_t value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') {
            return std::nullopt;
        }
        value = 10 * value + static_cast<std::size_t>(ch - '0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

} // namespace

std::string Board::saveGame() const {
    std::string text;
    text.reserve(kGameTag.size() + path_.size() + 40);
    text.append(kGameTag).append(" ").append(kGameVersion).append(" ");
    for (Tile t : start_) {
        text += t == kBlank ? '.' : static_cast<char>('0' + t);
    }
    text += ' ';
    if (path_.empty()) {
        text += '-';
    }
    for (const Move& move : path_) {
        text += static_cast<char>('1' + readingPosition(move.from));
    }
    text += ' ';
    text += std::to_string(done_);
    // Kept rather than worked out from the layout: a solved board may be open, as InitBoard()
    // and an Undo back to it leave it, or closed.
    text += closed_ ? " closed " : " open ";
    text += mixDate_ ? dailyText(*mixDate_) : std::string(settings::difficultyText(mixDifficulty_));
    text += ' ';
    text += std::to_string(PlayMs());
    text += ' ';
    text += kGameFlags[(helped_ ? 1 : 0) + (scored_ ? 2 : 0) + (bestYet_ ? 4 : 0)];
    return text;
}

bool Board::restoreGame(std::string_view text) {
    std::array<std::string_view, kGameFields> fields;
    if (!splitFields(text, fields) || fields[0] != kGameTag || fields[1] != kGameVersion) {
        return false;
    }
    const std::optional<Layout> start = parseStart(fields[2]);
    const std::string_view moves = fields[3] == "-" ? std::string_view() : fields[3];
    if (!start || moves.size() > kMaxSavedMoves) {
        return false;
    }
    const std::optional<std::size_t> done = parseCount(fields[4], moves.size());
    const bool closed = fields[5] == "closed";
    if (!done || (!closed && fields[5] != "open")) {
        return false;
    }
    const std::optional<Date> date = parseDaily(fields[6]);
    const Difficulty mixed = settings::difficultyFrom(fields[6]);
    if (!date && settings::difficultyText(mixed) != fields[6]) {
        return false;
    }
    const std::optional<std::size_t> ms = parseCount(fields[7], kMaxSavedMs);
    const auto flags = std::find(std::begin(kGameFlags), std::end(kGameFlags), fields[8]);
    if (!ms || flags == std::end(kGameFlags)) {
        return false;
    }
    const auto flagBits = flags - std::begin(kGameFlags);
    // A best is made only by the solve that put the game in the records.
    if ((flagBits & 4) != 0 && (flagBits & 2) == 0) {
        return false;
    }

    // Every move, the undone ones too, must be one the rule allows where it is made, so that
    // Undo and Redo only ever walk real moves.
    std::vector<Move> path;
    path.reserve(moves.size());
    Layout layout = *start;
    Layout now = layout;
    int blank = static_cast<int>(std::find(layout.begin(), layout.end(), kBlank) - layout.begin());
    const Cell startBlank = kCells[static_cast<std::size_t>(blank)];
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const char ch = moves[i];
        if (ch < '1' || ch > '9') {
            return false;
        }
        const int from = ch - '1';
        const Cell fromCell = kCells[static_cast<std::size_t>(from)];
        const Cell blankCell = kCells[static_cast<std::size_t>(blank)];
        // Each tile's axis is that of its cell, so the cell alone says where it can slide.
        if (!slides(fromCell, axisOfCell(fromCell), blankCell)) {
            return false;
        }
        std::swap(layout[static_cast<std::size_t>(from)], layout[static_cast<std::size_t>(blank)]);
        path.push_back({fromCell, blankCell});
        blank = from;
        if (i + 1 == *done) {
            now = layout;
        }
    }
    // Closed top rows on an unfinished game would leave the player stuck, and with the blank
    // in the corner show the completion mark and its count over it.
    if (closed && now != kSolvedLayout) {
        return false;
    }
    // The count names the difficulty or the day, so it must be one the start really has.
    if (date && *start != dailyLayout(*date)) {
        return false;
    }
    if (mixed != Difficulty::Any) {
        const DistanceRange range = difficultyRange(mixed, startBlank);
        const int distance = distanceHome(*start);
        if (distance < range.low || distance > range.high) {
            return false;
        }
    }

    placeTiles(now);
    start_ = *start;
    path_ = std::move(path);
    done_ = *done;
    closed_ = closed;
    mixDifficulty_ = mixed;
    mixDate_ = date;
    helped_ = (flagBits & 1) != 0;
    scored_ = (flagBits & 2) != 0;
    bestYet_ = (flagBits & 4) != 0;
    playedMs_ = static_cast<std::int64_t>(*ms);
    runningSince_.reset();
    started_ = !path_.empty() || playedMs_ > 0 || scored_;
    updateClock();
    // Cleared without endHint(): every cell, the hinted one too, is drawn again just below.
    hint_ = 0;
    hintBlank_ = false;
    solving_ = false;
    for (Cell c : kCells) {
        view_.showPicture(c, CellPicture(c));
    }
    for (Cell c : kTopRows) {
        view_.setCellEnabled(c, !closed_);
    }
    view_.commandsChanged();
    return true;
}

ClockRandom::ClockRandom() {
    reseed();
}

void ClockRandom::reseed() {
    // The reseed count keeps two passes within one clock tick from repeating each other. The
    // calendar clock keeps two starts apart: in a browser the fine clock counts from the page's
    // load, so two loads can read the same tick.
    const auto now = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const auto date =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    ++reseeds_;
    std::seed_seq seed{
        static_cast<std::uint32_t>(now),      static_cast<std::uint32_t>(now >> 32),
        static_cast<std::uint32_t>(date),     static_cast<std::uint32_t>(date >> 32),
        static_cast<std::uint32_t>(reseeds_), static_cast<std::uint32_t>(reseeds_ >> 32)};
    engine_.seed(seed);
}

std::int64_t SteadyClock::nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Clock& steadyClock() {
    static SteadyClock clock;
    return clock;
}

double ClockRandom::next() {
    // 53 random bits scaled into [0, 1); unlike generate_canonical this can never give 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

} // namespace tovrin
