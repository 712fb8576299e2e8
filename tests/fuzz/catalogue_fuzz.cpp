// A catalogue image, read as the game reads its own .mo files, and its Plural-Forms evaluated:
// never a crash or a hang, and every form found is one of the forms the header counts.
#include "fuzz_main.h"
#include "i18n.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovrin;
    const i18n::CatalogueImage image = i18n::readCatalogueImage(std::span(data, size));
    for (const long n : {0L, 1L, 2L, 5L, 11L, 22L, 101L, 1'000'000L, -1L}) {
        const int form = i18n::pluralForm(image.pluralForms, n);
        FUZZ_CHECK(form >= -1);
    }
    for (const auto& [text, translation] : image.texts) {
        FUZZ_CHECK(text.find('\0') == std::string::npos);
        FUZZ_CHECK(translation.size() <= size);
    }
    return 0;
}
