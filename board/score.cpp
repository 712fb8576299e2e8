// The records: adding a game, merging two stores, and their stored text read totally.
#include "score.h"

#include "daily.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <tuple>

namespace tovrin::score {
namespace {

constexpr std::string_view kTag = "tovrin-records";
constexpr std::string_view kVersion = "2";
// The first version, before today's puzzle: read, never written.
constexpr std::string_view kVersionWithoutDaily = "1";
// The last day a record can name: 31 December 9999.
constexpr std::int64_t kLastDay = 2932896;

std::optional<std::int64_t> better(std::optional<std::int64_t> a, std::optional<std::int64_t> b) {
    if (!a || !b) {
        return a ? a : b;
    }
    return std::min(*a, *b);
}

// Plain decimal, no sign and no leading zero, at most `limit`: anything else is no value.
std::optional<std::int64_t> number(std::string_view text, std::int64_t limit) {
    if (text.empty() || text.size() > 19 || (text.size() > 1 && text[0] == '0')) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > limit) {
        return std::nullopt;
    }
    return value;
}

// Exactly N parts split by `separator`, or none.
template <std::size_t N>
std::optional<std::array<std::string_view, N>> split(std::string_view text, char separator) {
    std::array<std::string_view, N> parts;
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t at = text.find(separator);
        if ((at == std::string_view::npos) != (i + 1 == N)) {
            return std::nullopt;
        }
        parts[i] = text.substr(0, at);
        text.remove_prefix(at == std::string_view::npos ? text.size() : at + 1);
    }
    return parts;
}

// "<solved>,<perfect>,<best>,<fastest>"; an empty record for anything that is not one a player
// could have made.
Record parseRecord(std::span<const std::string_view, 4> parts) {
    Record r;
    const auto solved = number(parts[0], kMaxCount);
    const auto perfect = number(parts[1], kMaxCount);
    if (!solved || !perfect || *perfect > *solved) {
        return {};
    }
    r.solved = *solved;
    r.perfect = *perfect;
    if (!parts[2].empty()) {
        r.best = number(parts[2], kMaxCount);
        if (!r.best) {
            return {};
        }
    }
    if (!parts[3].empty()) {
        r.fastest = number(parts[3], kMaxMs);
        if (!r.fastest) {
            return {};
        }
    }
    // A best is only ever set with a solved game, and a perfect one gives a best of 0; the best
    // and the fastest are set by the same game, so one never stands without the other.
    if ((r.best || r.fastest) && r.solved == 0) {
        return {};
    }
    if (r.best.has_value() != r.fastest.has_value() || (r.perfect > 0 && r.best != 0)) {
        return {};
    }
    return r;
}

std::string recordText(const Record& r) {
    std::string t = std::to_string(r.solved) + ',' + std::to_string(r.perfect) + ',';
    t += r.best ? std::to_string(*r.best) : std::string();
    t += ',';
    t += r.fastest ? std::to_string(*r.fastest) : std::string();
    return t;
}

// "<day>:<moves>:<fewest>:<ms>:<h or u>", none for anything a day's puzzle cannot have given.
std::optional<DayResult> parseDayResult(std::string_view field) {
    const auto parts = split<5>(field, ':');
    if (!parts) {
        return std::nullopt;
    }
    const auto day = number((*parts)[0], kLastDay);
    const auto moves = number((*parts)[1], kMaxCount);
    const auto fewest = number((*parts)[2], kDailyHigh);
    const auto ms = number((*parts)[3], kMaxMs);
    const std::string_view helped = (*parts)[4];
    if (!day || !moves || !fewest || !ms || *fewest < kDailyLow || *moves < *fewest ||
        (helped != "h" && helped != "u")) {
        return std::nullopt;
    }
    return DayResult{*day, *moves, *fewest, *ms, helped == "h"};
}

// "<solved>,<perfect>,<best>,<fastest>,<streak>,<longest>,<last>"; empty where it is damaged or
// its parts disagree.
Daily parseDaily(std::string_view field) {
    const auto parts = split<7>(field, ',');
    if (!parts) {
        return {};
    }
    Daily d;
    d.record = parseRecord(std::span<const std::string_view, 4>(parts->data(), 4));
    const auto streak = number((*parts)[4], kMaxCount);
    const auto longest = number((*parts)[5], kMaxCount);
    if ((*parts)[6].empty()) {
        d.last = std::nullopt;
    } else {
        d.last = parseDayResult((*parts)[6]);
        if (!d.last) {
            return {};
        }
    }
    // A streak is of days solved, the last of them the one kept; a perfect day is a best of 0.
    if (!streak || !longest || *streak > *longest || *longest > d.record.solved ||
        d.last.has_value() != (d.record.solved > 0) || (*streak > 0) != d.last.has_value() ||
        (d.last && !d.last->helped && d.last->moves == d.last->fewest && d.record.perfect == 0)) {
        return {};
    }
    d.streak = *streak;
    d.longest = *longest;
    return d;
}

bool isPerfect(const DayResult& r) {
    return !r.helped && r.moves == r.fewest;
}
// Unhelped first, then fewer moves over the fewest, then faster.
bool betterDay(const DayResult& a, const DayResult& b) {
    const auto key = [](const DayResult& r) {
        return std::tuple(r.helped, r.moves - r.fewest, r.ms);
    };
    return key(a) < key(b);
}

// A record's best and fastest after an unhelped game `over` moves over the fewest in `ms`;
// whether either improved.
bool setBest(Record& r, std::int64_t over, std::int64_t ms) {
    const bool bestYet = !r.best || over < *r.best || !r.fastest || ms < *r.fastest;
    r.best = better(r.best, over);
    r.fastest = better(r.fastest, ms);
    return bestYet;
}

Record mergeRecord(const Record& x, const Record& y) {
    Record r;
    r.solved = std::max(x.solved, y.solved);
    r.perfect = std::max(x.perfect, y.perfect);
    r.best = better(x.best, y.best);
    r.fastest = better(x.fastest, y.fastest);
    return r;
}

Daily mergeDaily(const Daily& x, const Daily& y) {
    Daily m;
    m.record = mergeRecord(x.record, y.record);
    if (!x.last || !y.last || x.last->day != y.last->day) {
        const Daily& later = !y.last || (x.last && x.last->day > y.last->day) ? x : y;
        m.last = later.last;
        m.streak = later.streak;
    } else {
        m.last = betterDay(*y.last, *x.last) ? y.last : x.last;
        m.streak = std::max(x.streak, y.streak);
    }
    m.longest = std::max({x.longest, y.longest, m.streak});
    return m;
}

} // namespace

std::int64_t currentStreak(const Daily& daily, std::int64_t today) {
    return daily.last && today - daily.last->day <= 1 ? daily.streak : 0;
}

Outcome add(Records& records, const Game& game) {
    const bool unhelped = !game.helped && game.moves >= game.fewest && game.fewest >= 0;
    const std::int64_t over = game.moves - game.fewest;
    const std::int64_t ms = std::clamp<std::int64_t>(game.ms, 0, kMaxMs);
    if (game.day) {
        Daily& d = records.today;
        Record& r = d.record;
        const DayResult result{*game.day, game.moves, game.fewest, ms, !unhelped};
        if (!d.last || result.day > d.last->day) {
            r.solved = std::min(r.solved + 1, kMaxCount);
            r.perfect = std::min(r.perfect + (isPerfect(result) ? 1 : 0), kMaxCount);
            d.streak =
                d.last && result.day == d.last->day + 1 ? std::min(d.streak + 1, kMaxCount) : 1;
            d.longest = std::max(d.longest, d.streak);
            d.last = result;
        } else if (result.day == d.last->day) {
            // The same day again: the day counts once, with its better result.
            if (isPerfect(result) && !isPerfect(*d.last)) {
                r.perfect = std::min(r.perfect + 1, kMaxCount);
            }
            if (betterDay(result, *d.last)) {
                d.last = result;
            }
        }
        // A day before the latest one solved (a game dealt before midnight in one window, ended
        // after a later day's in another) adds no day: whether it was solved is not kept.
        return {unhelped && setBest(r, over, ms)};
    }
    Record& r = records.at(game.mixed);
    r.solved = std::min(r.solved + 1, kMaxCount);
    if (!unhelped) {
        return {};
    }
    if (over == 0) {
        r.perfect = std::min(r.perfect + 1, kMaxCount);
    }
    return {setBest(r, over, ms)};
}

Records merge(const Records& a, const Records& b) {
    if (a.generation != b.generation) {
        return a.generation > b.generation ? a : b;
    }
    Records m;
    m.generation = a.generation;
    for (std::size_t i = 0; i < m.byDifficulty.size(); ++i) {
        m.byDifficulty[i] = mergeRecord(a.byDifficulty[i], b.byDifficulty[i]);
    }
    m.today = mergeDaily(a.today, b.today);
    return m;
}

std::string text(const Records& records) {
    std::string t(kTag);
    t.append(" ").append(kVersion).append(" ").append(std::to_string(records.generation));
    for (const Record& r : records.byDifficulty) {
        t += ' ';
        t += recordText(r);
    }
    const Daily& d = records.today;
    t += ' ';
    t += recordText(d.record);
    t += ',' + std::to_string(d.streak) + ',' + std::to_string(d.longest) + ',';
    if (d.last) {
        t += std::to_string(d.last->day) + ':' + std::to_string(d.last->moves) + ':' +
             std::to_string(d.last->fewest) + ':' + std::to_string(d.last->ms) + ':' +
             (d.last->helped ? 'h' : 'u');
    }
    return t;
}

Records parse(std::string_view t) {
    // Fields one space apart: the tag, the version, the generation, one per difficulty and one
    // for today's puzzle. A text that is not so is no records at all; a field that is damaged is
    // an empty entry.
    constexpr std::size_t kFields = 3 + kDifficulties.size() + 1;
    std::array<std::string_view, kFields> fields;
    if (const auto now = split<kFields>(t, ' ')) {
        fields = *now;
        if (fields[1] != kVersion) {
            return {};
        }
    } else if (const auto before = split<kFields - 1>(t, ' ')) {
        std::copy(before->begin(), before->end(), fields.begin());
        if (fields[1] != kVersionWithoutDaily) {
            return {};
        }
    } else {
        return {};
    }
    Records records;
    const auto generation = number(fields[2], kMaxCount);
    if (fields[0] != kTag || !generation) {
        return {};
    }
    records.generation = *generation;
    for (std::size_t i = 0; i < kDifficulties.size(); ++i) {
        const auto parts = split<4>(fields[3 + i], ',');
        records.byDifficulty[i] = parts ? parseRecord(*parts) : Record{};
    }
    if (!fields[kFields - 1].empty()) {
        records.today = parseDaily(fields[kFields - 1]);
    }
    return records;
}

Scorekeeper::Scorekeeper(Store& store) : store_(store) {
    refresh();
}

void Scorekeeper::refresh() {
    records_ = merge(records_, parse(store_.read()));
}

Outcome Scorekeeper::record(const Game& game) {
    // Into what the store holds now: another window may have added games since.
    refresh();
    const Outcome outcome = add(records_, game);
    store_.write(text(records_));
    return outcome;
}

void Scorekeeper::reset() {
    refresh();
    Records cleared;
    cleared.generation = std::min(records_.generation + 1, kMaxCount);
    records_ = cleared;
    store_.write(text(records_));
}

} // namespace tovrin::score
