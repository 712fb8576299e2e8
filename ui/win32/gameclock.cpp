// The game's clock, read from a file under a window test.
#include "gameclock.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <windows.h>

namespace tovrin::win32 {
namespace {

// "YYYY-MM-DD" at the start of [at, end), after any spaces; none unless it is a real day.
std::optional<Date> dateIn(const char* at, const char* end) {
    while (at != end && *at == ' ') {
        ++at;
    }
    Date d;
    for (int* part : {&d.year, &d.month, &d.day}) {
        if (part != &d.year) {
            if (at == end || *at != '-') {
                return std::nullopt;
            }
            ++at;
        }
        const auto [next, error] = std::from_chars(at, end, *part);
        if (error != std::errc() || next == at) {
            return std::nullopt;
        }
        at = next;
    }
    return isDate(d) ? std::optional<Date>(d) : std::nullopt;
}

class FileClock final : public Clock {
public:
    explicit FileClock(std::wstring path) : path_(std::move(path)) {}
    std::int64_t nowMs() override {
        read();
        return last_;
    }
    Date today() override {
        read();
        // Where no real date was ever read, the steady clock's local date stands in.
        return date_ ? *date_ : steadyClock().today();
    }

private:
    void read() {
        HANDLE file = CreateFileW(path_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return;
        }
        // One byte stays 0 because only 47 are read; longer contents are cut off there.
        char text[48] = {};
        DWORD size = 0;
        ReadFile(file, text, sizeof(text) - 1, &size, nullptr);
        CloseHandle(file);
        const char* end = text + size;
        std::int64_t ms = 0;
        const auto [after, error] = std::from_chars(text, end, ms);
        if (error != std::errc() || after == text) {
            return;
        }
        // The time never goes back: with last_ at 5000 and the file saying 3000, nowMs still
        // returns 5000.
        if (ms > last_) {
            last_ = ms;
        }
        // The date is taken only after a valid time, from the text after it, so "<ms> <date>" sets
        // both and "<ms>" alone keeps the date as last read.
        if (const std::optional<Date> d = dateIn(after, end)) {
            date_ = d;
        }
    }

    std::wstring path_;
    std::int64_t last_ = 0;
    std::optional<Date> date_;
};

} // namespace

Clock& gameClock() {
    // Chosen once, on the first call; a later change to the variable has no effect.
    static Clock& clock = []() -> Clock& {
        wchar_t path[MAX_PATH] = {};
        const DWORD length = GetEnvironmentVariableW(L"TOVRIN_TEST_CLOCK", path, MAX_PATH);
        // A length of MAX_PATH or more means the name did not fit and nothing usable was copied.
        if (length == 0 || length >= MAX_PATH) {
            return steadyClock();
        }
        // Static, so the returned reference outlives the lambda.
        static FileClock file(path);
        return file;
    }();
    return clock;
}

} // namespace tovrin::win32
