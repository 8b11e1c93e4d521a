#pragma once
// Day numbers (days since 30 December 1899, the form dates take in every file) and the
// date texts the program shows.

#include <string>

namespace kestrova::base {

struct CivilDate {
    int year = 1899;
    int month = 12;  // 1..12
    int day = 30;    // 1..31
    bool operator==(const CivilDate&) const = default;
};

// The calendar the program shows and picks dates from: 14 September 1752 to 31 December 9999.
inline constexpr int kFirstShownDay = -53797;
inline constexpr int kLastShownDay = 2958465;
// Whether a stored date (a day number, possibly with a time of day) falls on a shown day.
inline bool isShownDay(double dayNumber) { return dayNumber >= kFirstShownDay && dayNumber < kLastShownDay + 1.0; }

// Whole day number of a calendar date (5 September 2011 -> 40791).
int dayNumber(const CivilDate& d);
// Calendar date of the whole part of a day number.
CivilDate civilDate(double dayNumber);
// 1 = Monday .. 7 = Sunday.
int weekday(const CivilDate& d);
bool isValidDate(const CivilDate& d);
// Today's local date.
CivilDate localToday();
// "YYYY-MM-DD"; false when the text is not a valid date.
bool parseIsoDate(const std::string& text, CivilDate& out);

enum class DateStyle {
    DayMonYear,       // "05 Sep 2011"  (dd MMM yyyy, also dd mmm yyyy)
    LongDate,         // "Monday, 5 September 2011"  (dddd, d mmmm yyyy)
    WeekdayDayMon,    // "Monday,  05 Sep 2011"  (dddd,  dd MMM yyyy: two blanks)
    Compact,          // "05Sep11"  (ddMMMyy)
};

std::string formatDate(const CivilDate& d, DateStyle style);
inline std::string formatDay(double dayNumber, DateStyle style) { return formatDate(civilDate(dayNumber), style); }

} // namespace kestrova::base
