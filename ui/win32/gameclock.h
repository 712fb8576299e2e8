// The clock the game's time and date run on: the steady clock, or one that a test sets.
#pragma once

#include "clock.h"

namespace tovrin::win32 {

// The steady clock and the local date; where the environment names a file in TOVRIN_TEST_CLOCK,
// what is written in it, "<ms>" or "<ms> <YYYY-MM-DD>", so that a window test sets the time and
// the day rather than waiting for them to pass. A file missing or whose first part is not a
// number leaves the time as last read; it never goes back. A date missing or no real day leaves
// the date as last read, or the local date where none was ever read.
Clock& gameClock();

} // namespace tovrin::win32
