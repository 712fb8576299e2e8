// The layouts of a few dates, fixed for good: a later version must deal the same ones, in every
// build. Shared by the board's tests and the dump the other builds run.
#pragma once

#include "clock.h"

namespace tovrin::testing {

struct PinnedDay {
    Date date;
    const char* layout;
};
inline constexpr PinnedDay kPinnedDays[] = {
    {{1970, 1, 1}, "7 3 1 / 8 2 5 / 6 4 ."},   {{2026, 12, 14}, "3 6 1 / 4 8 5 / 7 2 ."},
    {{2026, 12, 31}, "6 8 2 / 1 5 3 / 4 7 ."}, {{2027, 1, 1}, "6 8 3 / 1 4 5 / 7 2 ."},
    {{2027, 2, 28}, "1 2 5 / 7 6 4 / 3 8 ."},  {{2027, 3, 1}, "6 3 7 / 1 8 4 / 5 2 ."},
    {{2028, 2, 28}, "2 5 3 / 6 8 7 / 1 4 ."},  {{2028, 2, 29}, "7 1 2 / 6 8 5 / 3 4 ."},
    {{2028, 3, 1}, "2 4 3 / 6 1 7 / 8 5 ."},   {{2030, 12, 31}, "6 2 8 / 7 4 1 / 5 3 ."},
};

} // namespace tovrin::testing
