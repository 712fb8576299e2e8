// Time reaches the board through Clock, as randomness does through RandomSource, so that tests
// hand it a fake one and never wait.
#pragma once

#include <cstdint>

namespace tovrin {

// Milliseconds from an arbitrary start that never goes back: a monotonic clock, never the wall
// clock, which jumps.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() = 0;
};

// std::chrono::steady_clock.
class SteadyClock final : public Clock {
public:
    std::int64_t nowMs() override;
};

// The one steady clock the game shares.
Clock& steadyClock();

} // namespace tovrin
