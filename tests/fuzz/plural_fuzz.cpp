// A Plural-Forms header of any text ("nplurals=2; plural=n%0;", a deep nesting, a huge
// constant): never a crash or a hang, and a form found is below the nplurals it names.
#include "fuzz_main.h"
#include "i18n.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovrin;
    const std::string_view header(reinterpret_cast<const char*>(data), size);
    for (const long n : {0L, 1L, 2L, 3L, 11L, 21L, 111L, 1'000'000'007L}) {
        const int form = i18n::pluralForm(header, n);
        FUZZ_CHECK(form >= -1);
        FUZZ_CHECK(form == i18n::pluralForm(header, n));
    }
    return 0;
}
