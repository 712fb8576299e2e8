// Today's puzzle: one layout for each calendar date, the same for every player on every
// machine, worked out from the date alone.
#pragma once

#include "board.h"

#include <cstddef>
#include <vector>

namespace tovrin {

// The layouts a day can deal: the empty cell bottom-right, where the solved board has it, and
// 20 to 28 moves from solved. Fixed here rather than taken from Medium's range, so that a
// change of difficulties never changes a day's layout.
inline constexpr int kDailyLow = 20, kDailyHigh = 28;

// Those layouts in the distance table's order. Builds the distance table on its first call.
const std::vector<Layout>& dailyLayouts();

// The layout of date d (isDate(d)). Days are dealt in cycles of dailyLayouts().size() days from
// 1 January 1970: within a cycle each layout comes exactly once, in an order a fixed permutation
// gives, so consecutive days never repeat and a year deals as many layouts as it has days.
// A later version must give the same layout for the same date.
Layout dailyLayout(Date d);

// The fixed permutation of [0, n) behind dailyLayout(), 0 < n <= 2^20. Exposed for tests.
std::size_t dailyPlace(std::size_t k, std::size_t n);

} // namespace tovrin
