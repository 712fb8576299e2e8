// The player's languages as the environment or the browser gives them, split at NULs and
// newlines: the language chosen is always one that ships, or English.
#include "fuzz_main.h"
#include "i18n.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovrin;
    std::vector<std::string> preferred(1);
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\0' || c == '\n') {
            preferred.emplace_back();
        } else {
            preferred.back() += c;
        }
    }
    const std::string chosen = i18n::chooseLanguage(preferred);
    const auto shipped = i18n::languages();
    FUZZ_CHECK(std::find(shipped.begin(), shipped.end(), chosen) != shipped.end());
    i18n::setLanguage(chosen);
    FUZZ_CHECK(i18n::language() == chosen);
    return 0;
}
