/*
 * Converts between calendar dates and day numbers counted from 30 December 1899, using std::chrono
 * calendar types, and formats dates in four styles. The name tables are indexed by month minus one
 * and by ISO weekday minus one. Today's date comes from the local clock.
 */
#include "base/Dates.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace kestrova::base {

namespace {

constexpr const char* kMonthShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kMonthLong[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kWeekday[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

using namespace std::chrono;

// Day number 0; for example, 1 January 1900 is day 2.
constexpr sys_days kEpoch = sys_days{year{1899} / December / 30};

// Zero-pads a value to two digits: 5 becomes "05".
std::string two(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

} // namespace

int dayNumber(const CivilDate& d) {
    sys_days days = sys_days{year{d.year} / month{static_cast<unsigned>(d.month)} / day{static_cast<unsigned>(d.day)}};
    return static_cast<int>((days - kEpoch).count());
}

CivilDate civilDate(double dn) {
    // floor drops the time of day and moves negative fractions to the earlier day: -0.5 becomes
    // -1, which is 29 December 1899.
    year_month_day ymd{kEpoch + days{static_cast<long>(std::floor(dn))}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int weekday(const CivilDate& d) {
    sys_days days = sys_days{year{d.year} / month{static_cast<unsigned>(d.month)} / day{static_cast<unsigned>(d.day)}};
    // iso_encoding gives 1 for Monday through 7 for Sunday, which matches the kWeekday index plus
    // one.
    return static_cast<int>(std::chrono::weekday{days}.iso_encoding());
}

bool isValidDate(const CivilDate& d) {
    // ok() rejects month 13 and 30 February, and allows 29 February only in leap years.
    return year_month_day{year{d.year}, month{static_cast<unsigned>(d.month)}, day{static_cast<unsigned>(d.day)}}.ok();
}

CivilDate localToday() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    // localtime_r fills a caller-owned tm instead of a shared static one.
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

bool parseIsoDate(const std::string& text, CivilDate& out) {
    CivilDate d;
    char tail = 0;
    // The trailing %c makes sscanf return 4 when anything follows the day, so only a text that
    // ends there passes. The %2d fields also take single digits, so "2011-9-5" is accepted.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &d.year, &d.month, &d.day, &tail) != 3) return false;
    if (!isValidDate(d)) return false;
    out = d;
    return true;
}

std::string formatDate(const CivilDate& d, DateStyle style) {
    const std::string mon = kMonthShort[d.month - 1];
    switch (style) {
    case DateStyle::DayMonYear:
        return two(d.day) + " " + mon + " " + std::to_string(d.year);
    case DateStyle::LongDate:
        return std::string(kWeekday[weekday(d) - 1]) + ", " + std::to_string(d.day) + " " + kMonthLong[d.month - 1] +
               " " + std::to_string(d.year);
    case DateStyle::WeekdayDayMon:
        return std::string(kWeekday[weekday(d) - 1]) + ",  " + two(d.day) + " " + mon + " " + std::to_string(d.year);
    case DateStyle::Compact:
        // Only the last two digits of the year are kept: 2011 gives "05Sep11".
        return two(d.day) + mon + two(d.year % 100);
    }
    return {};
}

} // namespace kestrova::base
