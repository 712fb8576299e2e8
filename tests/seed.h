// The seed of a random test: TOVRIN_SEED=N replays the run that printed N.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

namespace tovrin::testing {

// An unsigned decimal below 2^32, as the tests print it; nothing else, so that a typo or an
// out-of-range number cannot quietly replay some other run.
inline std::optional<std::uint32_t> parseSeed(const std::string& text) {
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != text.npos) {
        return std::nullopt;
    }
    const unsigned long long value = std::stoull(text);
    if (value > UINT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

inline std::optional<std::string> seedVariable() {
#ifdef _MSC_VER
    char* value = nullptr;
    std::size_t length = 0;
    if (_dupenv_s(&value, &length, "TOVRIN_SEED") != 0 || value == nullptr) {
        return std::nullopt;
    }
    std::string text(value);
    std::free(value);
    return text;
#else
    const char* value = std::getenv("TOVRIN_SEED");
    return value ? std::optional<std::string>(value) : std::nullopt;
#endif
}

// The seed from TOVRIN_SEED if it is set, else a fresh one; nullopt if it is set but no seed.
inline std::optional<std::uint32_t> testSeed() {
    if (const std::optional<std::string> given = seedVariable()) {
        return parseSeed(*given);
    }
    return std::random_device{}();
}

} // namespace tovrin::testing
