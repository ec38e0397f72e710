// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/moscow_time.h"

#include <array>
#include <chrono>
#include <utility>

namespace vexo {

namespace {

constexpr long long kMinutesPerDay = 24 * 60;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
long long daysFromCivil(int y, int m, int d) {
    using namespace std::chrono;
    return sys_days(year(y) / month(static_cast<unsigned>(m)) / day(static_cast<unsigned>(d)))
        .time_since_epoch()
        .count();
}

CalendarDate civilFromDays(long long days) {
    using namespace std::chrono;
    const year_month_day date{sys_days(std::chrono::days(days))};
    return {static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
            static_cast<int>(unsigned(date.day()))};
}

// The last Sunday of a month, in days since 1970-01-01.
long long lastSunday(int y, int m) {
    using namespace std::chrono;
    return sys_days(year(y) / month(static_cast<unsigned>(m)) / Sunday[last])
        .time_since_epoch()
        .count();
}

// From 1984 summer time began and ended at 23:00 UTC on the Saturday before the last Sunday.
long long switchBeforeLastSunday(int year, int month) {
    return lastSunday(year, month) * kMinutesPerDay - 60;
}

long long minutesAt(int year, int month, int day, int hour) {
    return daysFromCivil(year, month, day) * kMinutesPerDay + hour * 60;
}

// Summer time as Moscow kept it in that year: its start and end in UTC minutes.
std::pair<long long, long long> summerOf(int year) {
    if (year <= 1983) return {minutesAt(year, 3, 31, 21), minutesAt(year, 9, 30, 20)};
    if (year <= 1995) return {switchBeforeLastSunday(year, 3), switchBeforeLastSunday(year, 9)};
    return {switchBeforeLastSunday(year, 3), switchBeforeLastSunday(year, 10)};
}

}  // namespace

int moscowOffsetMinutes(long long utcMinutes) {
    static const long long kSummerTimeBegins = minutesAt(1981, 3, 31, 21);
    static const long long kPermanentSummer = switchBeforeLastSunday(2011, 3);
    static const long long kBackToStandard = minutesAt(2014, 10, 25, 22);
    if (utcMinutes >= kBackToStandard || utcMinutes < kSummerTimeBegins) return 180;
    if (utcMinutes >= kPermanentSummer) return 240;
    const int year = civilFromDays(utcMinutes / kMinutesPerDay).year;
    const auto [begins, ends] = summerOf(year);
    const bool summer = utcMinutes >= begins && utcMinutes < ends;
    // From March 1991 to January 1992 Moscow kept Eastern European time, UTC+2 and in summer +3.
    const bool eastern =
        utcMinutes >= switchBeforeLastSunday(1991, 3) && utcMinutes < minutesAt(1992, 1, 18, 23);
    return (summer ? 240 : 180) - (eastern ? 60 : 0);
}

MoscowKickoff moscowKickoff(CalendarDate localDate, Kickoff kickoff) {
    static constexpr std::array<const char*, 12> kMonths = {
        "Января", "Февраля", "Марта",    "Апреля",  "Мая",    "Июня",
        "Июля",   "Августа", "Сентября", "Октября", "Ноября", "Декабря"};
    const long long utc =
        daysFromCivil(localDate.year, localDate.month, localDate.day) * kMinutesPerDay +
        kickoff.hour * 60 + kickoff.minute - kickoff.utcOffsetMinutes;
    const long long moscow = utc + moscowOffsetMinutes(utc);
    const long long day =
        moscow >= 0 ? moscow / kMinutesPerDay : (moscow - kMinutesPerDay + 1) / kMinutesPerDay;
    const int minuteOfDay = static_cast<int>(moscow - day * kMinutesPerDay);
    const CalendarDate date = civilFromDays(day);
    const int hour = minuteOfDay / 60, minute = minuteOfDay % 60;
    std::string time = {char('0' + hour / 10), char('0' + hour % 10), ':', char('0' + minute / 10),
                        char('0' + minute % 10)};
    return {std::to_string(date.day) + " " + kMonths[static_cast<std::size_t>(date.month - 1)],
            std::move(time)};
}

}  // namespace vexo
