// The game's clock, read from a file under a window test.
#include "gameclock.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>
#include <windows.h>

namespace tovrin::win32 {
namespace {

class FileClock final : public Clock {
public:
    explicit FileClock(std::wstring path) : path_(std::move(path)) {}
    std::int64_t nowMs() override {
        HANDLE file = CreateFileW(path_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return last_;
        }
        char text[24] = {};
        DWORD size = 0;
        ReadFile(file, text, sizeof(text) - 1, &size, nullptr);
        CloseHandle(file);
        std::int64_t ms = 0;
        const auto [end, error] = std::from_chars(text, text + size, ms);
        if (error == std::errc() && end != text && ms > last_) {
            last_ = ms;
        }
        return last_;
    }

private:
    std::wstring path_;
    std::int64_t last_ = 0;
};

} // namespace

Clock& gameClock() {
    static Clock& clock = []() -> Clock& {
        wchar_t path[MAX_PATH] = {};
        const DWORD length = GetEnvironmentVariableW(L"TOVRIN_TEST_CLOCK", path, MAX_PATH);
        if (length == 0 || length >= MAX_PATH) {
            return steadyClock();
        }
        static FileClock file(path);
        return file;
    }();
    return clock;
}

} // namespace tovrin::win32
