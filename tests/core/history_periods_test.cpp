// History periods: the available-period search per kind, the overlap of the energy threshold,
// both selection methods and the entry rules of the selection panel, on real user files.

#include "base/Dates.h"
#include "history/Periods.h"
#include "session/AppState.h"
#include "store/Database.h"
#include "support/UserFileTests.h"
#include "support/LoggedIn.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace kestrova;
using history::HistoryKind;
using history::HistoryPeriod;
using history::PeriodRequest;
using history::SelectMethod;
using test::ScriptedMessages;

namespace {

// Turns a calendar date into the day number the history code stores, so dates can be offset and
// compared as plain integers, as the d1 + 5 cases do.
int day(int y, int m, int d) { return base::dayNumber({y, m, d}); }

// Writes only RecNo and LoginDate; the period search in these tests is fed nothing but dates.
void addRow(store::Database& db, const char* table, int loginDate, std::int64_t recNo) {
    db.insertRow(table, {"RecNo", "LoginDate"}, {recNo, static_cast<std::int64_t>(loginDate)});
}

// Runs each test against the logged-in user's file, using the db and messages the base fixture
// holds.
struct HistoryFile : test::LoggedInTest {

    // Gives a history of one row when first equals last, else two rows with RecNo 1 and 2, and
    // returns the period the search finds. The table must be the one the kind reads, and Intake is
    // used unless another kind is passed.
    HistoryPeriod periodOf(const char* table, int first, int last, HistoryKind kind = HistoryKind::Intake) {
        addRow(*db, table, first, 1);
        if (last != first) addRow(*db, table, last, 2);
        HistoryPeriod p;
        // 1 Jan 2030 lies after every history here; the empty and insufficient-overlap cases show
        // the pickers falling back to this date.
        EXPECT_TRUE(history::searchAvailablePeriod(*db, kind, {2030, 1, 1}, p, messages));
        return p;
    }
};

// Carries the two day numbers with an empty text box.
PeriodRequest fromTo(int from, int to) { return {SelectMethod::FromTo, "", from, to}; }
// Carries only the box text; the day fields stay 0.
PeriodRequest lastDays(const std::string& text) { return {SelectMethod::LastNoDays, text, 0, 0}; }

} // namespace

// First an empty table, then three rows whose RecNo order differs from their date order; the
// second search must still find 1 Mar and 5 Sep.
TEST_F(HistoryFile, SearchShowsTheAvailablePeriodOrNoInformation) {
    HistoryPeriod p;
    // An empty table is still a successful search: a panel comes back, unlike the failed read in
    // the next test.
    auto empty = history::searchAvailablePeriod(*db, HistoryKind::Intake, {2011, 9, 5}, p, messages);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(p.available);
    EXPECT_EQ(empty->startText, "No Information available");
    EXPECT_EQ(empty->endText, "No Information available");
    EXPECT_EQ(empty->lastNoDaysText, "0");
    EXPECT_EQ(empty->pickerFrom, day(2011, 9, 5));
    EXPECT_EQ(empty->pickerTo, day(2011, 9, 5));
    EXPECT_FALSE(empty->enabled);

    // Rows out of date order: the search reads the first and last dates, not the first and last rows.
    addRow(*db, "UserWeightMeasureTracking", day(2011, 9, 5), 1);
    addRow(*db, "UserWeightMeasureTracking", day(2011, 3, 1), 2);
    addRow(*db, "UserWeightMeasureTracking", day(2011, 6, 1), 3);
    // BodyState reads UserWeightMeasureTracking, so the still-empty intake table plays no part.
    auto found = history::searchAvailablePeriod(*db, HistoryKind::BodyState, {2030, 1, 1}, p, messages);
    ASSERT_TRUE(found);
    EXPECT_TRUE(p.available);
    // The two spaces after the comma are part of the expected text.
    EXPECT_EQ(found->startText, "Tuesday,  01 Mar 2011");
    EXPECT_EQ(found->endText, "Monday,  05 Sep 2011");
    // The box starts at 1 when a history exists and at 0 when none does.
    EXPECT_EQ(found->lastNoDaysText, "1");
    EXPECT_EQ(found->pickerFrom, day(2011, 3, 1));
    EXPECT_EQ(found->pickerTo, day(2011, 9, 5));
    EXPECT_TRUE(found->enabled);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(HistoryFile, ASearchThatCannotReadWarnsAndKeepsThePeriod) {
    // An exercise period is found first, so p holds real values that the failed search could
    // overwrite.
    HistoryPeriod p = periodOf("UserActivityTracking", day(2011, 1, 1), day(2011, 1, 9), HistoryKind::Exercise);
    db->executeScript("DROP TABLE UserIntakeTracking");
    HistoryPeriod before = p;
    // With the table dropped the intake read fails, which gives a false result and a warning.
    EXPECT_FALSE(history::searchAvailablePeriod(*db, HistoryKind::Intake, {2030, 1, 1}, p, messages));
    EXPECT_EQ(messages.texts().back(), "Could not access intake history - \nThe database could be corrupted.");
    // Neither the end date nor the kind changes on failure: p still describes the exercise
    // history.
    EXPECT_EQ(p.availableEnd, before.availableEnd);
    EXPECT_EQ(p.kind, HistoryKind::Exercise);
}

// The overlap starts at the later of the two first dates and ends at the earlier of the two last
// dates, so intake d1 to d1+30 and body state d1+10 to d1+40 give d1+10 to d1+30. A table with one
// row, rows on a single date, or an overlap shorter than one day is refused.
TEST_F(HistoryFile, EnergyThresholdNeedsTwoRowsInEachTableAndAnOverlapOfADay) {
    struct Case {
        const char* name;
        std::vector<int> intake, body;
        bool accepted;
        int start, end;
    };
    const int d1 = day(2012, 1, 1);
    const std::vector<Case> cases{
        {"one intake row", {d1}, {d1, d1 + 5}, false, 0, 0},
        {"one body state row", {d1, d1 + 5}, {d1 + 2}, false, 0, 0},
        {"two rows on one day in each", {d1, d1}, {d1, d1}, false, 0, 0},
        {"overlap of one day", {d1, d1 + 1}, {d1, d1 + 9}, true, d1, d1 + 1},
        {"later start, earlier end", {d1, d1 + 1, d1 + 30}, {d1 + 10, d1 + 40}, true, d1 + 10, d1 + 30},
        {"no overlap", {d1, d1 + 3}, {d1 + 5, d1 + 9}, false, 0, 0},
    };
    for (const auto& c : cases) {
        // Both tables are emptied so each case sees only its own rows.
        db->executeScript("DELETE FROM UserIntakeTracking; DELETE FROM UserWeightMeasureTracking");
        // One counter across both tables keeps every RecNo distinct within a case.
        std::int64_t rec = 1;
        for (int d : c.intake) addRow(*db, "UserIntakeTracking", d, rec++);
        for (int d : c.body) addRow(*db, "UserWeightMeasureTracking", d, rec++);
        HistoryPeriod p;
        auto panel = history::searchAvailablePeriod(*db, HistoryKind::EnergyThreshold, {2030, 1, 1}, p, messages);
        // A refused overlap still yields a panel; only its texts and enabled flag differ.
        ASSERT_TRUE(panel) << c.name;
        EXPECT_EQ(p.available, c.accepted) << c.name;
        EXPECT_EQ(panel->enabled, c.accepted) << c.name;
        if (c.accepted) {
            EXPECT_EQ(p.availableStart, c.start) << c.name;
            EXPECT_EQ(p.availableEnd, c.end) << c.name;
        } else {
            // Refused cases show the overlap text, a box of 0 and the pickers at the passed 1 Jan
            // 2030.
            EXPECT_EQ(panel->startText, "Insufficient Overlap Period") << c.name;
            EXPECT_EQ(panel->lastNoDaysText, "0") << c.name;
            EXPECT_EQ(panel->pickerFrom, day(2030, 1, 1)) << c.name;
        }
    }
}

// With a history of 1 to 10 Mar, N days select end - N + 1 to end, so "3" gives 8 to 10 Mar. A
// leading minus is dropped, and more than 10 days is cut to 10 with a note. Zero or blank is
// refused and leaves the whole history selected.
TEST_F(HistoryFile, LastNumberOfDaysCountsBackFromTheEndOfTheHistory) {
    struct Case {
        const char* text;
        bool valid;
        int from, to;
        const char* message;     // start of the message shown, or nullptr
        const char* boxAfter;    // what EditLastNoDays shows afterwards, or nullptr for unchanged
    };
    const int m1 = day(2011, 3, 1), m10 = day(2011, 3, 10);
    const std::vector<Case> cases{
        {"3", true, day(2011, 3, 8), m10, nullptr, nullptr},
        {"-5", true, day(2011, 3, 6), m10, nullptr, nullptr},
        {"10", true, m1, m10, nullptr, nullptr},
        {"11", true, m1, m10, "Information only available for\nthe last 10 days.\nThe last number", "10"},
        {"0", false, m1, m10, "Cannot display information for the last zero days.", nullptr},
        {"", false, m1, m10, "Cannot display information for the last zero days.", nullptr},
    };
    HistoryPeriod base = periodOf("UserIntakeTracking", m1, m10);
    for (const auto& c : cases) {
        // A fresh copy per case, so no case starts from another's selection.
        HistoryPeriod p = base;
        messages.shown.clear();
        auto e = history::evaluateInfoPeriod(p, lastDays(c.text), messages);
        EXPECT_EQ(e.valid, c.valid) << c.text;
        EXPECT_EQ(p.valid, c.valid) << c.text;
        EXPECT_EQ(p.dayFrom, c.from) << c.text;
        EXPECT_EQ(p.dayTo, c.to) << c.text;
        // The count is inclusive: 8 to 10 Mar is 3 days.
        EXPECT_EQ(p.calendarDays, c.to - c.from + 1) << c.text;
        // Counting back never moves either picker.
        EXPECT_FALSE(e.pickerFrom || e.pickerTo) << c.text;
        if (c.message) {
            ASSERT_EQ(messages.shown.size(), 1u) << c.text;
            EXPECT_EQ(messages.shown[0].kind, ScriptedMessages::Kind::Inform);
            // rfind at position 0 is a starts-with check; only the opening is compared here, and
            // the full text is checked at the end of the test.
            EXPECT_EQ(messages.shown[0].text.rfind(c.message, 0), 0u) << messages.shown[0].text;
        } else {
            EXPECT_TRUE(messages.shown.empty()) << c.text;
        }
        // The box is rewritten only when the count was cut, as when "11" becomes "10".
        EXPECT_EQ(e.lastNoDaysText.has_value(), c.boxAfter != nullptr) << c.text;
        if (c.boxAfter && e.lastNoDaysText) {
            EXPECT_EQ(*e.lastNoDaysText, c.boxAfter);
        }
    }
    EXPECT_EQ(history::onlyAvailableMessage(10),
              "Information only available for\nthe last 10 days.\nThe last number of days you selected will be\n"
              "adjusted accordingly and used instead.");
}

// With one row the history is a single day. A count of 1 is taken as it is, while 7 is cut to 1,
// rewrites the box and shows the note with a count of 1.
TEST_F(HistoryFile, ASingleRowTableGivesOneDay) {
    HistoryPeriod p = periodOf("UserIntakeTracking", day(2011, 9, 5), day(2011, 9, 5));
    // A copy keeps the "7" evaluation from starting on the period the "1" evaluation left.
    HistoryPeriod one = p;
    EXPECT_TRUE(history::evaluateInfoPeriod(one, lastDays("1"), messages).valid);
    EXPECT_EQ(one.calendarDays, 1);
    EXPECT_TRUE(messages.shown.empty());
    auto e = history::evaluateInfoPeriod(p, lastDays("7"), messages);
    EXPECT_TRUE(e.valid);
    EXPECT_EQ(*e.lastNoDaysText, "1");
    EXPECT_EQ(p.lastNoDays, 1);
    EXPECT_EQ(p.dayFrom, day(2011, 9, 5));
    EXPECT_EQ(p.dayTo, day(2011, 9, 5));
    EXPECT_EQ(messages.texts().back().rfind("Information only available for\nthe last 1 days.", 0), 0u);
}

// The history runs from 10 to 20 Jan, and cases are listed in the order their rules apply. A date
// outside the history is pulled to its edge, with the matching picker moved and an Inform. Both
// dates on one side refuse the entry with a Warn and reset both pickers to the history's edges.
// FROM later than TO is refused first and sets the FROM picker to the TO date.
TEST_F(HistoryFile, FromToFollowsTheFirstMatchingCase) {
    const int s = day(2012, 1, 10), e = day(2012, 1, 20);
    struct Case {
        const char* name;
        int from, to;
        bool valid;
        int selFrom, selTo;
        std::optional<int> pickerFrom, pickerTo;
        ScriptedMessages::Kind kind;
        const char* message;
    };
    using K = ScriptedMessages::Kind;
    const std::vector<Case> cases{
        {"inside", day(2012, 1, 12), day(2012, 1, 14), true, day(2012, 1, 12), day(2012, 1, 14), {}, {}, K::Inform, nullptr},
        {"start before", day(2012, 1, 1), day(2012, 1, 15), true, s, day(2012, 1, 15), s, {}, K::Inform,
         history::kStartAdjusted},
        {"end after", day(2012, 1, 15), day(2012, 2, 1), true, day(2012, 1, 15), e, {}, e, K::Inform,
         history::kEndAdjusted},
        {"both outside", day(2012, 1, 1), day(2012, 2, 1), true, s, e, s, e, K::Inform, history::kBothAdjusted},
        {"both before", day(2011, 12, 1), day(2012, 1, 9), false, s, e, s, e, K::Warn, history::kBothPredate},
        {"both after", day(2012, 1, 21), day(2012, 3, 1), false, s, e, s, e, K::Warn, history::kBothPostdate},
        // However the dates were entered, a FROM later than TO is refused before anything else.
        {"from after to", day(2012, 1, 15), day(2012, 1, 12), false, 0, 0, day(2012, 1, 12), {}, K::Warn,
         history::kStartLaterThanEnd},
        {"from after to, both after", day(2012, 3, 5), day(2012, 3, 1), false, 0, 0, day(2012, 3, 1), {}, K::Warn,
         history::kStartLaterThanEnd},
    };
    HistoryPeriod base = periodOf("UserIntakeTracking", s, e);
    for (const auto& c : cases) {
        HistoryPeriod p = base;
        messages.shown.clear();
        auto r = history::evaluateInfoPeriod(p, fromTo(c.from, c.to), messages);
        EXPECT_EQ(r.valid, c.valid) << c.name;
        EXPECT_EQ(p.valid, c.valid) << c.name;
        // A selFrom of 0 marks cases whose selection is not checked.
        if (c.selFrom) {
            EXPECT_EQ(p.dayFrom, c.selFrom) << c.name;
            EXPECT_EQ(p.dayTo, c.selTo) << c.name;
        }
        // An empty optional means that picker is left as the user set it.
        EXPECT_EQ(r.pickerFrom, c.pickerFrom) << c.name;
        EXPECT_EQ(r.pickerTo, c.pickerTo) << c.name;
        if (c.message) {
            ASSERT_EQ(messages.shown.size(), 1u) << c.name;
            EXPECT_EQ(messages.shown[0].kind, c.kind) << c.name;
            EXPECT_EQ(messages.shown[0].text, c.message) << c.name;
        } else {
            EXPECT_TRUE(messages.shown.empty()) << c.name;
        }
    }
    // The example: history 10 to 20 Jan, FROM 1 Jan and TO 15 Jan give 10 to 15 Jan, 6 days.
    HistoryPeriod p = base;
    history::evaluateInfoPeriod(p, fromTo(day(2012, 1, 1), day(2012, 1, 15)), messages);
    EXPECT_EQ(p.calendarDays, 6);
}

// Leading and trailing spaces and a sign are allowed, and the sign is dropped. Blank text is
// accepted with no value, while a lone sign, a decimal or a word is refused with one warning.
TEST(HistoryEntry, LastNoDaysBoxIsJudgedWhenLeft) {
    struct Case {
        const char* text;
        bool accepted;
        std::optional<long long> value;
    };
    for (const Case& c : std::vector<Case>{{"5", true, 5},
                                           {"-5", true, 5},
                                           {" 12 ", true, 12},
                                           {"+3", true, 3},
                                           {"", true, std::nullopt},
                                           {"   ", true, std::nullopt},
                                           {"-", false, std::nullopt},
                                           {"1.5", false, std::nullopt},
                                           {"ten", false, std::nullopt}}) {
        // A new recorder per case, so the warning check sees only this case's text.
        ScriptedMessages m;
        auto r = history::readLastNoDays(c.text, m);
        EXPECT_EQ(r.accepted, c.accepted) << c.text;
        EXPECT_EQ(r.value, c.value) << c.text;
        if (c.accepted) {
            EXPECT_TRUE(m.shown.empty()) << c.text;
        } else {
            EXPECT_EQ(m.texts(), std::vector<std::string>{"Invalid entry - only whole numbers allowed here."});
        }
    }
}

// Nothing changes while FROM is on or before TO, equal dates included. With FROM 15 against TO 12,
// the edited picker gets the other one's date: editing FROM returns 12 and editing TO returns 15,
// each with its own warning in that order.
TEST(HistoryEntry, PickersNeverCross) {
    ScriptedMessages m;
    EXPECT_EQ(history::pickerConsistency(history::Picker::From, 10, 12, m), std::nullopt);
    EXPECT_EQ(history::pickerConsistency(history::Picker::To, 12, 12, m), std::nullopt);
    EXPECT_TRUE(m.shown.empty());
    EXPECT_EQ(history::pickerConsistency(history::Picker::From, 15, 12, m), 12);
    EXPECT_EQ(history::pickerConsistency(history::Picker::To, 15, 12, m), 15);
    EXPECT_EQ(m.texts(), (std::vector<std::string>{history::kStartLaterThanEnd, history::kEndEarlierThanStart}));
}
