#include "base/Dates.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace kestrova::base;

TEST(Dates, DayNumbersCountFromThirtiethDecember1899) {
    struct Case {
        CivilDate date;
        int day;
    };
    const Case cases[] = {
        {{1899, 12, 30}, 0}, {{1899, 12, 31}, 1}, {{1900, 3, 1}, 61},
        {{2011, 9, 5}, 40791}, {{2000, 2, 29}, 36585}, {{2026, 12, 12}, 46368},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dayNumber(c.date), c.day) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(civilDate(c.day), c.date);
        EXPECT_EQ(civilDate(c.day + 0.75), c.date) << "the time of day is ignored";
    }
}

TEST(Dates, FormatsOfTheScreensAndReports) {
    const CivilDate d{2011, 9, 5};
    EXPECT_EQ(formatDate(d, DateStyle::DayMonYear), "05 Sep 2011");
    EXPECT_EQ(formatDate(d, DateStyle::LongDate), "Monday, 5 September 2011");
    EXPECT_EQ(formatDate(d, DateStyle::WeekdayDayMon), "Monday,  05 Sep 2011");
    EXPECT_EQ(formatDate(d, DateStyle::Compact), "05Sep11");
    EXPECT_EQ(formatDate({2026, 12, 13}, DateStyle::LongDate), "Sunday, 13 December 2026");
    EXPECT_EQ(formatDay(40791, DateStyle::DayMonYear), "05 Sep 2011");
}

TEST(Dates, IsoDatesAreParsedStrictly) {
    CivilDate d;
    EXPECT_TRUE(parseIsoDate("2011-09-05", d));
    EXPECT_EQ(d, (CivilDate{2011, 9, 5}));
    for (const char* bad : {"2011-02-30", "2011-13-01", "05/09/2011", "2011-09-05x", ""})
        EXPECT_FALSE(parseIsoDate(bad, d)) << bad;
}

TEST(Numbers, FixedDecimalsRoundToNearest) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {18.75, 1, "18.8"},  {0.125, 2, "0.13"},   {154.3236, 2, "154.32"}, {2380.952, 0, "2381"},
        {8400, 0, "8400"},   {-1.5, 0, "-2"},      {-0.004, 2, "0.00"},     {0.665, 2, "0.67"},
        {5.17, 1, "5.2"},    {1.005, 2, "1.01"},   {1234567.0, 0, "1234567"}, {0, 1, "0.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(fixed(c.value, c.decimals), c.text) << c.value;
}

TEST(Numbers, TypedNumbers) {
    struct Case {
        const char* text;
        std::optional<double> decimal;
        std::optional<long long> whole;
    };
    const Case cases[] = {
        {"", 0.0, 0},          {"   ", 0.0, 0},     {" 70 ", 70.0, 70},       {"-70", -70.0, -70},
        {"+5", 5.0, 5},        {"33.5", 33.5, {}},  {".5", 0.5, {}},          {"1.2.3", {}, {}},
        {"abc", {}, {}},       {"1e5", {}, {}},     {"12kg", {}, {}},         {"-", {}, {}},
        {"0x10", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseDecimal(c.text), c.decimal) << '"' << c.text << '"';
        EXPECT_EQ(parseWhole(c.text), c.whole) << '"' << c.text << '"';
    }
}

TEST(Numbers, PointDecimalsWhateverTheLocale) {
    const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"};
    const char* found = nullptr;
    for (const char* l : commaLocales)
        if (std::setlocale(LC_NUMERIC, l)) {
            found = l;
            break;
        }
    if (!found) GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(parseDecimal("70.5"), 70.5);
    EXPECT_EQ(fixed(70.5, 2), "70.50");
    std::setlocale(LC_NUMERIC, "C");
}

TEST(Numbers, UpperCaseForMessagesKeepsAccentedLetters) {
    EXPECT_EQ(upper("bob o'neil 2"), "BOB O'NEIL 2");
    EXPECT_EQ(upper("José Müller-Øst"), "JOSÉ MÜLLER-ØST");
    EXPECT_EQ(upper("÷ß"), "÷ß") << "no capital forms: kept as they are";
}

TEST(Text, Utf8CharactersOnlyOfValidText) {
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::size_t> characters;  // nothing: not valid UTF-8
    };
    const Case cases[] = {
        {"ascii", "Anna", 4},
        {"two-byte", "Łucja", 5},
        {"four-byte", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 2},
        {"empty", "", 0},
        {"stray continuation", "a\x80", std::nullopt},
        {"cut short", "a\xC5", std::nullopt},
        {"cut short four-byte", "\xF0\x9F\x98", std::nullopt},
        {"overlong slash", "\xC0\xAF", std::nullopt},
        {"surrogate", "\xED\xA0\x80", std::nullopt},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
        {"not UTF-8 at all", "\xFF\xFE", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto chars = utf8Characters(c.text);
        ASSERT_EQ(chars.has_value(), c.characters.has_value()) << c.name;
        if (chars) {
            EXPECT_EQ(chars->size(), *c.characters) << c.name;
        }
    }
    EXPECT_EQ(*utf8Characters("Ł\xF0\x9F\x98\x80"), std::u32string({U'Ł', U'\U0001F600'}));
}
