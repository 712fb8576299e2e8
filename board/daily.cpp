// The calendar and the rule that turns a date into its layout.
#include "daily.h"

#include "distance.h"

#include <chrono>
#include <ctime>

namespace tovrin {

bool isDate(Date d) {
    if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1) {
        return false;
    }
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    return d.day <= kDays[d.month - 1] + (d.month == 2 && leap ? 1 : 0);
}

// The civil-calendar conversions from Howard Hinnant's date algorithms: years counted from
// March, so that the leap day falls at the end of one.
std::int64_t dayNumber(Date d) {
    const std::int64_t y = d.year - (d.month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

Date dateOfDay(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

Date SteadyClock::today() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

const std::vector<Layout>& dailyLayouts() {
    static const std::vector<Layout> layouts = [] {
        std::vector<Layout> found;
        const auto& table = distanceTable();
        for (int i = 0; i < kReachableLayouts; ++i) {
            const int d = table[static_cast<std::size_t>(i)];
            if (d >= kDailyLow && d <= kDailyHigh) {
                const Layout layout = layoutAt(i);
                if (layout[8] == kBlank) {
                    found.push_back(layout);
                }
            }
        }
        return found;
    }();
    return layouts;
}

std::size_t dailyPlace(std::size_t k, std::size_t n) {
    // A permutation of the 2^bits numbers below the next power of two (multiplying by an odd
    // number, adding, and folding the high bits down are each one), walked round its cycle
    // until it lands below n: a permutation of [0, n) with no pattern a player would see.
    unsigned bits = 1;
    while ((std::size_t{1} << bits) < n) {
        ++bits;
    }
    const std::uint32_t mask = (std::uint32_t{1} << bits) - 1;
    const unsigned shift = (bits + 1) / 2;
    auto x = static_cast<std::uint32_t>(k);
    do {
        for (const std::uint32_t key : {0x2545F491u, 0x9E3779B9u, 0x7F4A7C15u}) {
            x = (x * 0x0019660Du + key) & mask;
            x ^= x >> shift;
        }
    } while (x >= n);
    return x;
}

Layout dailyLayout(Date d) {
    const auto& layouts = dailyLayouts();
    const auto n = static_cast<std::int64_t>(layouts.size());
    const std::int64_t k = ((dayNumber(d) % n) + n) % n;
    return layouts[dailyPlace(static_cast<std::size_t>(k), layouts.size())];
}

} // namespace tovrin
