// A text as a JSON string, for the test programs that hand the core's texts to a test in
// another language: UTF-8 passes as it is, quotes, backslashes and control characters escaped.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace tovrin::testing {

inline std::string jsonQuoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(byte));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace tovrin::testing
