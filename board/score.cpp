// The records: adding a game, merging two stores, and their stored text read totally.
#include "score.h"

#include <algorithm>
#include <charconv>

namespace tovrin::score {
namespace {

constexpr std::string_view kTag = "tovrin-records";
constexpr std::string_view kVersion = "1";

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

// "<solved>,<perfect>,<best>,<fastest>"; an empty record for anything that is not one a player
// could have made.
Record parseRecord(std::string_view field) {
    std::array<std::string_view, 4> parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t comma = field.find(',');
        if ((comma == std::string_view::npos) != (i + 1 == parts.size())) {
            return {};
        }
        parts[i] = field.substr(0, comma);
        field.remove_prefix(comma == std::string_view::npos ? field.size() : comma + 1);
    }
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

} // namespace

Outcome add(Records& records, const Game& game) {
    Record& r = records.at(game.mixed);
    r.solved = std::min(r.solved + 1, kMaxCount);
    if (game.helped || game.moves < game.fewest || game.fewest < 0) {
        return {};
    }
    const std::int64_t over = game.moves - game.fewest;
    const std::int64_t ms = std::clamp<std::int64_t>(game.ms, 0, kMaxMs);
    if (over == 0) {
        r.perfect = std::min(r.perfect + 1, kMaxCount);
    }
    const bool bestYet = !r.best || over < *r.best || !r.fastest || ms < *r.fastest;
    r.best = better(r.best, over);
    r.fastest = better(r.fastest, ms);
    return {bestYet};
}

Records merge(const Records& a, const Records& b) {
    if (a.generation != b.generation) {
        return a.generation > b.generation ? a : b;
    }
    Records m;
    m.generation = a.generation;
    for (std::size_t i = 0; i < m.byDifficulty.size(); ++i) {
        const Record& x = a.byDifficulty[i];
        const Record& y = b.byDifficulty[i];
        Record& r = m.byDifficulty[i];
        r.solved = std::max(x.solved, y.solved);
        r.perfect = std::max(x.perfect, y.perfect);
        r.best = better(x.best, y.best);
        r.fastest = better(x.fastest, y.fastest);
    }
    return m;
}

std::string text(const Records& records) {
    std::string t(kTag);
    t.append(" ").append(kVersion).append(" ").append(std::to_string(records.generation));
    for (const Record& r : records.byDifficulty) {
        t += ' ';
        t += std::to_string(r.solved) + ',' + std::to_string(r.perfect) + ',';
        t += r.best ? std::to_string(*r.best) : std::string();
        t += ',';
        t += r.fastest ? std::to_string(*r.fastest) : std::string();
    }
    return t;
}

Records parse(std::string_view t) {
    // Fields one space apart: the tag, the version, the generation and one per difficulty. A
    // text that is not so is no records at all; a field that is damaged is an empty entry.
    constexpr std::size_t kFields = 3 + kDifficulties.size();
    std::array<std::string_view, kFields> fields;
    for (std::size_t i = 0; i < kFields; ++i) {
        const std::size_t space = t.find(' ');
        if ((space == std::string_view::npos) != (i + 1 == kFields)) {
            return {};
        }
        fields[i] = t.substr(0, space);
        t.remove_prefix(space == std::string_view::npos ? t.size() : space + 1);
    }
    Records records;
    const auto generation = number(fields[2], kMaxCount);
    if (fields[0] != kTag || fields[1] != kVersion || !generation) {
        return {};
    }
    records.generation = *generation;
    for (std::size_t i = 0; i < kDifficulties.size(); ++i) {
        records.byDifficulty[i] = parseRecord(fields[3 + i]);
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
