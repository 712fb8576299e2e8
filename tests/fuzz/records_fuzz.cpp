// The records' stored text, whatever it holds: never a crash, and what is read is records a
// player could have: written out and read again it is the same, and merging it with itself or
// with nothing changes nothing.
#include "fuzz_main.h"
#include "score.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovrin::score;
    const Records r = parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto sound = [](const Record& x) {
        return x.solved >= 0 && x.solved <= kMaxCount && x.perfect <= x.solved &&
               x.best.has_value() == x.fastest.has_value() && (!x.best || x.solved > 0) &&
               (!x.best || *x.best >= 0) &&
               (!x.fastest || (*x.fastest >= 0 && *x.fastest <= kMaxMs));
    };
    for (const Record& x : r.byDifficulty) {
        FUZZ_CHECK(sound(x));
    }
    FUZZ_CHECK(sound(r.today.record));
    FUZZ_CHECK(r.today.streak <= r.today.longest && r.today.longest <= r.today.record.solved);
    FUZZ_CHECK(!r.today.last || r.today.last->moves >= r.today.last->fewest);
    FUZZ_CHECK(parse(text(r)) == r);
    FUZZ_CHECK(merge(r, r) == r);
    FUZZ_CHECK(merge(r, Records{}) == r);
    return 0;
}
