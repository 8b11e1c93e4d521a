/*
 * Checks the base date, number and text helpers against fixed tables of cases: day numbers and
 * civil dates in both directions, the date styles used by screens and reports, strict ISO parsing,
 * rounding and shown changes, typed numbers, and UTF-8 validation, escaping and name rules. Each
 * table row streams its input into the failure message, so a failing row can be found in the
 * output. Only the locale test touches process state: it changes LC_NUMERIC and sets it back to
 * "C" before it ends.
 */
#include "base/Dates.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <clocale>

using namespace kestrova::base;

TEST(Dates, DayNumbersCountFromThirtiethDecember1899) {
    struct Case {
        CivilDate date;
        int day;
    };
    // Worked example for 1900-03-01: day 0 is 1899-12-30, so 1900-01-01 is day 2 and 31 January is
    // day 32. February 1900 has only 28 days, so 28 February is day 60 and 1 March is day 61.
    const Case cases[] = {
        {{1899, 12, 30}, 0}, {{1899, 12, 31}, 1}, {{1900, 3, 1}, 61},
        {{2011, 9, 5}, 40791}, {{2000, 2, 29}, 36585}, {{2026, 12, 12}, 46368},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dayNumber(c.date), c.day) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(civilDate(c.day), c.date);
        // civilDate takes a double. Three quarters of a day past midnight must still give the same
        // date, not the next one.
        EXPECT_EQ(civilDate(c.day + 0.75), c.date) << "the time of day is ignored";
    }
}

TEST(Dates, FormatsOfTheScreensAndReports) {
    const CivilDate d{2011, 9, 5};
    EXPECT_EQ(formatDate(d, DateStyle::DayMonYear), "05 Sep 2011");
    EXPECT_EQ(formatDate(d, DateStyle::LongDate), "Monday, 5 September 2011");
    // The expected text for this style holds two blanks after the comma.
    EXPECT_EQ(formatDate(d, DateStyle::WeekdayDayMon), "Monday,  05 Sep 2011");
    // Compact keeps only the last two digits of the year, as the 2009 case below also shows.
    EXPECT_EQ(formatDate(d, DateStyle::Compact), "05Sep11");
    EXPECT_EQ(formatDate({2026, 12, 13}, DateStyle::LongDate), "Sunday, 13 December 2026");
    EXPECT_EQ(formatDay(40791, DateStyle::DayMonYear), "05 Sep 2011");
    EXPECT_EQ(formatDate({2009, 1, 2}, DateStyle::Compact), "02Jan09");
}

TEST(Dates, IsoDatesAreParsedStrictly) {
    CivilDate d;
    EXPECT_TRUE(parseIsoDate("2011-09-05", d));
    EXPECT_EQ(d, (CivilDate{2011, 9, 5}));
    // Each input is refused for its own reason: a day that does not exist, month 13, a different
    // field order, trailing text, and empty input.
    for (const char* bad : {"2011-02-30", "2011-13-01", "05/09/2011", "2011-09-05x", ""})
        EXPECT_FALSE(parseIsoDate(bad, d)) << bad;
}

// The change between two values as their texts show them: 0 when both read the same, else
// the difference of the shown values, whose own text is never zero.
TEST(Numbers, AShownChangeIsTheDifferenceOfTheShownValues) {
    struct Case {
        double from, to;
        int decimals;
        const char* change;
    };
    // Worked example: from 18.86 to 18.94 at one decimal, both values show "18.9", so the change
    // is 0.0 even though the raw difference is 0.08. From 176.3696 to 174.16498, the shown values
    // are 176.37 and 174.16, giving -2.21. The raw difference of -2.20462 would show as -2.20.
    const Case cases[] = {
        {18.84, 18.86, 1, "0.1"},  {18.86, 18.94, 1, "0.0"},  {18.94, 18.86, 1, "0.0"},  {87.06, 87.04, 1, "-0.1"},
        {0.125, 0.134, 2, "0.00"}, {0.124, 0.125, 2, "0.01"}, {-1.5, -1.4, 0, "1"},      {70, 70, 2, "0.00"},
        {176.3696, 174.16498, 2, "-2.21"},
    };
    for (const auto& c : cases) {
        const double change = shownChange(c.from, c.to, c.decimals);
        EXPECT_EQ(fixed(change, c.decimals), c.change) << c.from << " to " << c.to;
        // A change is zero exactly when both fixed texts are equal. A non-zero change therefore
        // never prints as zero.
        EXPECT_EQ(change == 0, fixed(c.from, c.decimals) == fixed(c.to, c.decimals)) << c.from << " to " << c.to;
    }
}

TEST(Numbers, FixedDecimalsRoundToNearest) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // The nearest double to 1.005 lies just below the half, yet it must still give 1.01. -1.5
    // rounds away from zero to -2, and -0.004 shows no minus sign.
    const Case cases[] = {
        {18.75, 1, "18.8"},  {0.125, 2, "0.13"},   {154.3236, 2, "154.32"}, {2380.952, 0, "2381"},
        {8400, 0, "8400"},   {-1.5, 0, "-2"},      {-0.004, 2, "0.00"},     {0.665, 2, "0.67"},
        {5.17, 1, "5.2"},    {1.005, 2, "1.01"},   {1234567.0, 0, "1234567"}, {0, 1, "0.0"},
        // A sum beyond every number is not available; the largest numbers keep their digits.
        {std::numeric_limits<double>::infinity(), 0, "N/A"}, {-std::numeric_limits<double>::infinity(), 2, "N/A"},
        {std::nan(""), 1, "N/A"}, {1e20, 1, "100000000000000000000.0"}, {1e10, 2, "10000000000.00"},
        {12345678.125, 2, "12345678.13"},
    };
    for (const auto& c : cases) EXPECT_EQ(fixed(c.value, c.decimals), c.text) << c.value;
    // 1e308 is written out in full rather than in exponent form: 309 integer digits plus ".00"
    // makes 312 characters.
    const std::string largest = fixed(1e308, 2);
    EXPECT_EQ(largest.size(), 309u + 3u);
    EXPECT_EQ(largest.substr(0, 3), "100");
    EXPECT_EQ(largest.substr(largest.size() - 3), ".00");
}

// Text from another client: invalid UTF-8 made valid, format characters known, long texts
// cut to their start for lists.
TEST(Text, ValidUtf8FormatCharactersAndTheStartOfALongText) {
    EXPECT_EQ(validUtf8("ok \xC3\xA4"), "ok \xC3\xA4");
    // Each byte that cannot start or finish a character becomes U+FFFD (EF BF BD). This includes
    // the lead byte \xC3 cut off at the end of the text.
    EXPECT_EQ(validUtf8("a\xFF" "b\xC3"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    // The three bytes of an encoded surrogate give three replacement characters, one per byte.
    EXPECT_EQ(validUtf8("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // a surrogate
    for (char32_t c : {char32_t{0x202E}, char32_t{0x200B}, char32_t{0xFEFF}, char32_t{0x2066}, char32_t{0xAD}, char32_t{0xE0041}})
        EXPECT_TRUE(isFormatCharacter(c)) << static_cast<unsigned>(c);
    // U+2028, the line separator, is not counted as a format character, unlike the invisible and
    // direction marks above.
    for (char32_t c : {char32_t{'a'}, char32_t{0xE4}, char32_t{0x4E2D}, char32_t{0x1F600}, char32_t{0x2028}})
        EXPECT_FALSE(isFormatCharacter(c)) << static_cast<unsigned>(c);

    EXPECT_EQ(startOfText("short"), "short");
    EXPECT_EQ(startOfText(std::string(200, 'x')), std::string(200, 'x'));
    // 200 characters pass unchanged. At 201 the text is cut to 200 and the three-byte ellipsis
    // U+2026 is appended.
    EXPECT_EQ(startOfText(std::string(201, 'x')), std::string(200, 'x') + "\xE2\x80\xA6");
    // Counted in characters, never cutting one in half.
    std::string umlauts;
    for (int i = 0; i < 300; ++i) umlauts += "\xC3\xA4";
    EXPECT_EQ(startOfText(umlauts, 3), "\xC3\xA4\xC3\xA4\xC3\xA4\xE2\x80\xA6");
    const std::string huge(10 * 1024 * 1024, 'y');
    // The input is a 10 MiB ASCII text. The result is the tooltip limit in bytes plus the three
    // ellipsis bytes.
    EXPECT_EQ(startOfText(huge, kTooltipTextCharacters).size(), kTooltipTextCharacters + 3);
}

TEST(Numbers, TypedNumbers) {
    struct Case {
        const char* text;
        std::optional<double> decimal;
        std::optional<long long> whole;
    };
    // Empty and blank input read as zero. parseWhole refuses any decimal point, and both parsers
    // refuse exponents, hex prefixes, units and a lone sign.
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
    // setlocale returns null for a locale that is not installed. If none of the candidates is
    // installed, nothing has changed and the test skips.
    if (!found) GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(parseDecimal("70.5"), 70.5);
    EXPECT_EQ(fixed(70.5, 2), "70.50");
    // Later tests in the same process rely on the "C" numeric locale. The EXPECTs above do not
    // stop the test, so this line always runs once a locale was set.
    std::setlocale(LC_NUMERIC, "C");
}

TEST(Numbers, UpperCaseForMessagesKeepsAccentedLetters) {
    EXPECT_EQ(upper("bob o'neil 2"), "BOB O'NEIL 2");
    EXPECT_EQ(upper("José Müller-Øst"), "JOSÉ MÜLLER-ØST");
    // ÷ and ß have no single-character capital form, so they are kept as they are.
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
        // ASSERT ends the test when validity disagrees, so the dereference below only runs on a
        // value that is present.
        ASSERT_EQ(chars.has_value(), c.characters.has_value()) << c.name;
        if (chars) {
            EXPECT_EQ(chars->size(), *c.characters) << c.name;
        }
    }
    EXPECT_EQ(*utf8Characters("Ł\xF0\x9F\x98\x80"), std::u32string({U'Ł', U'\U0001F600'}));
}

// Names from files reach the terminal escaped: nothing in them steers it or hides, and the
// line break and every visible character stay as they are.
TEST(Text, TerminalTextEscapesControlsFormatCharactersAndBrokenBytes) {
    const std::pair<std::string, std::string> cases[] = {
        {"Anna B", "Anna B"},
        {"Łucja\nline two", "Łucja\nline two"},
        {"red \x1B[31mX", "red \\x1B[31mX"},
        {"bell\a tab\t cr\r", "bell\\x07 tab\\x09 cr\\x0D"},
        {"del\x7F", "del\\x7F"},
        {"c1 \xC2\x9B", "c1 \\u009B"},
        {"Cake\xE2\x80\xAEgnp.exe", "Cake\\u202Egnp.exe"},
        {"zero\xE2\x80\x8Bwidth", "zero\\u200Bwidth"},
        {"broken \xFF\xC5", "broken \\xFF\\xC5"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(terminalText(text), shown) << shown;
}

// One name rule for every source: what a user name may not hold, no item name may either.
TEST(Text, NamesRefuseInvisibleAndDirectionCharacters) {
    const std::pair<std::string, bool> cases[] = {
        {"Cake", true},
        {"Crème brûlée", true},
        {"Cake\xE2\x80\xAEgnp", false},   // right-to-left override
        {"Soup\xE2\x80\x8B", false},      // zero-width space
        {"\xEF\xBB\xBFMenu", false},      // byte-order mark
        {"Two\nLines", false},
        {std::string(40, 'L'), true},
        {std::string(41, 'L'), false},
    };
    // The limit of 40 is inclusive. The failure message passes the name through terminalText so
    // that a refused name cannot disturb the test output.
    for (const auto& [name, ok] : cases) EXPECT_EQ(isNameText(name, 40), ok) << terminalText(name);
}
