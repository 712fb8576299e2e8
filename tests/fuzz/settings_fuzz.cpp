// The two settings as stored, whatever the store holds: always one of the allowed values, and an
// allowed value's own text reads back as that value.
#include "fuzz_main.h"
#include "settings.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovrin;
    const std::string_view stored(reinterpret_cast<const char*>(data), size);
    const Difficulty d = settings::difficultyFrom(stored);
    bool known = false;
    for (const Difficulty allowed : kDifficulties) {
        known = known || d == allowed;
    }
    FUZZ_CHECK(known);
    FUZZ_CHECK(settings::difficultyFrom(settings::difficultyText(d)) == d);
    FUZZ_CHECK(stored == settings::difficultyText(d) || d == settings::kDefaultDifficulty);
    const bool sound = settings::soundFrom(stored);
    FUZZ_CHECK(stored == settings::soundText(sound) || sound == settings::kDefaultSound);
    return 0;
}
