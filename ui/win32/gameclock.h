// The clock the game's time runs on: the steady clock, or one that a test sets.
#pragma once

#include "clock.h"

namespace tovrin::win32 {

// The steady clock; where the environment names a file in TOVRIN_TEST_CLOCK, the milliseconds
// written in it, so that a window test sets the time rather than waiting for it to pass. A file
// missing or not a number leaves the time as last read; it never goes back.
Clock& gameClock();

} // namespace tovrin::win32
