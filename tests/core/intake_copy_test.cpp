// Copying recorded intake to another day: the copies against the rows they copy, the record
// numbers, the daily totals of the day written, a day onto itself, a daylight-saving change,
// the Undo of a copied day, the days offered to copy from, and the command-line tool.

#include "base/Dates.h"
#include "nutrition/Intake.h"
#include "nutrition/IntakeCopies.h"
#include "store/Database.h"
#include "store/IntakeTotals.h"
#include "store/UserSchema.h"
#include "support/CommandRun.h"
#include "support/LoggedIn.h"
#include "support/MadePortions.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>

using namespace kestrova;
namespace n = nutrition;
using test::ScriptedMessages;

namespace {

// Checks that copying intake adds new rows carrying every other column unchanged. The copies are
// numbered after the largest RecNo in the file, and UserIntakeDailyTotals stays equal to the rows'
// own sums. The fixture builds a user file with three rows on kMonday and one on the day after;
// helpers read a day's rows, the columns a copy must keep, and compare kept totals with SQL sums.
// The tests drive the plain and asked copies, the recorder's recordDay and Undo, the list of days
// to copy from, and the kestrova-cli intake-copy command run as its own process. kToday is one
// week after kMonday.
const int kMonday = base::dayNumber({2026, 12, 7});
const int kToday = base::dayNumber({2026, 12, 14});

// Every column of a row but the two a copy sets anew, as stored (types included).
std::vector<store::Value> copiedColumns(store::Database& db, std::int64_t rowId) {
    // The row is read with SELECT * but its values are taken in the schema's field order, so two
    // lists compare equal column by column. A missing row gives an empty list.
    std::vector<store::Value> out;
    auto st = db.prepare("SELECT * FROM UserIntakeTracking WHERE rowid = ?");
    st.bind(1, rowId);
    if (!st.step()) return out;
    for (const auto& f : store::userTable("UserIntakeTracking").fields)
        if (f.name != "RecNo" && f.name != "LoginDate") out.push_back(st.value(f.name));
    return out;
}

struct Row {
    std::int64_t rowId;
    std::int64_t recNo;
    // Read as a real so a test can check that LoginDate holds the whole day number; rowsOn only
    // finds rows whose LoginDate equals the bound day.
    double day;
};
std::vector<Row> rowsOn(store::Database& db, int day) {
    std::vector<Row> out;
    // Ordered by RecNo, so copy i lines up with Monday's row i whenever copies keep record order.
    auto st = db.prepare("SELECT rowid, RecNo, LoginDate FROM UserIntakeTracking WHERE LoginDate = ? ORDER BY RecNo");
    st.bind(1, day);
    while (st.step()) out.push_back({st.integer(0), st.integer(1), st.real(2)});
    return out;
}

// The kept totals of a day against the rows' own sums, column by column.
void expectTotalsMatchRows(store::Database& db, int day) {
    std::string sums, kept;
    // Both queries list the same columns in the same order: the count against Items, the RecNo sum
    // against RecNoSum, then each total column.
    for (const auto& c : store::intakeTotalColumns()) {
        // TOTAL always yields a real, 0.0 where every value is NULL, so each column can be read
        // with real().
        sums += ", TOTAL(" + c + ")";
        kept += ", " + c;
    }
    auto rows = db.prepare("SELECT count(*), TOTAL(RecNo)" + sums + " FROM UserIntakeTracking WHERE LoginDate = ?");
    rows.bind(1, day);
    ASSERT_TRUE(rows.step());
    auto totals = db.prepare("SELECT Items, RecNoSum" + kept + " FROM UserIntakeDailyTotals WHERE LoginDate = ?");
    totals.bind(1, day);
    ASSERT_TRUE(totals.step()) << "no totals kept for day " << day;
    // Compares by column index, which relies on the matching order built above.
    for (int c = 0; c < rows.columnCount(); ++c)
        EXPECT_DOUBLE_EQ(rows.real(c), totals.real(c)) << "column " << c << " of day " << day;
}

class IntakeCopyTest : public ::testing::Test {
protected:
    // A user's file (the tool works on such a one) with breakfast on Monday (RecNo 1 to 3) and
    // one item on Tuesday (4); a NULL and a quote in a text go over as they are.
    void SetUp() override {
        db_ = store::Database::open(test::makeUserFile(dir_.path(), "Tester"));
        n::IntakeRecorder recorder;
        ScriptedMessages quiet;
        ASSERT_TRUE(recorder.recordMeal(db_, {test::madePortion("Porridge", 250), test::madePortion("Milk", 200),
                                              test::madePortion("Blueberries", 80)},
                                        kMonday, "Breakfast", "Week", quiet));
        ASSERT_TRUE(recorder.recordItem(db_, n::IntakeRecorder::Place::Browser, test::madePortion("Apple", 150),
                                        kMonday + 1, quiet));
        // This edits row 1 outside the recorder, so Monday's totals are refreshed next to match
        // the rows again; the doubled quotes are SQL escaping for the text bowl 'large'.
        db_.execute("UPDATE UserIntakeTracking SET VitK_mcg = NULL, Portion = 'bowl ''large''' WHERE RecNo = 1");
        store::refreshIntakeTotals(db_, kMonday, kMonday);
        monday_ = rowsOn(db_, kMonday);
        ASSERT_EQ(monday_.size(), 3u);
    }
    test::TempDir dir_;
    store::Database db_;
    std::vector<Row> monday_;
};

} // namespace

TEST_F(IntakeCopyTest, AWholeDayBecomesNewRowsOnTheTargetDayWithEveryValueKept) {
    // One entry for each new row, with its rowid and RecNo, in the order written.
    const auto written = n::copyIntakeDay(db_, kMonday, kToday);
    ASSERT_EQ(written.size(), 3u);
    const auto copies = rowsOn(db_, kToday);
    ASSERT_EQ(copies.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // New numbers after the last one of the file, in the order eaten.
        EXPECT_EQ(copies[i].recNo, 5 + static_cast<std::int64_t>(i));
        EXPECT_EQ(written[i].recNo, copies[i].recNo);
        EXPECT_EQ(written[i].rowId, copies[i].rowId);
        EXPECT_EQ(copies[i].day, kToday);
        EXPECT_EQ(copiedColumns(db_, copies[i].rowId), copiedColumns(db_, monday_[i].rowId));
    }
    // The source stays as it was.
    const auto after = rowsOn(db_, kMonday);
    ASSERT_EQ(after.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(after[i].recNo, monday_[i].recNo);
    // Both days' kept totals must match their rows: the target's have grown, and the source's are
    // unchanged.
    expectTotalsMatchRows(db_, kToday);
    expectTotalsMatchRows(db_, kMonday);

    // A second copy adds to the day's items.
    n::copyIntakeDay(db_, kMonday + 1, kToday);
    const auto more = rowsOn(db_, kToday);
    ASSERT_EQ(more.size(), 4u);
    // Tuesday's single item becomes RecNo 8, after the copies 5 to 7.
    EXPECT_EQ(more.back().recNo, 8);
    expectTotalsMatchRows(db_, kToday);
}

TEST_F(IntakeCopyTest, ADayCopiedOntoItselfGainsOneCopyOfEachItem) {
    // Only the three rows already there are copied, so the day grows to six rather than copying
    // its own copies.
    n::copyIntakeDay(db_, kMonday, kMonday);
    const auto rows = rowsOn(db_, kMonday);
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].rowId, monday_[i].rowId);
        EXPECT_EQ(rows[3 + i].recNo, 5 + static_cast<std::int64_t>(i));
        EXPECT_EQ(copiedColumns(db_, rows[3 + i].rowId), copiedColumns(db_, monday_[i].rowId));
    }
    expectTotalsMatchRows(db_, kMonday);
}

TEST_F(IntakeCopyTest, PickedRowsGoInRecordOrderAndRowsGoneMeanwhileArePassedOver) {
    const std::int64_t gone = monday_[1].rowId;
    db_.execute("DELETE FROM UserIntakeTracking WHERE rowid = ?", {gone});
    // The list is out of order, holds a deleted rowid and repeats one. Only the two remaining rows
    // are copied, once each, in RecNo order (row 1 before row 3).
    const auto written = n::copyIntakeRows(db_, {monday_[2].rowId, gone, monday_[0].rowId, monday_[2].rowId}, kToday);
    const auto copies = rowsOn(db_, kToday);
    ASSERT_EQ(copies.size(), 2u);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(copiedColumns(db_, copies[0].rowId), copiedColumns(db_, monday_[0].rowId));
    EXPECT_EQ(copiedColumns(db_, copies[1].rowId), copiedColumns(db_, monday_[2].rowId));
    // A list of only missing rows writes nothing and returns an empty result.
    EXPECT_TRUE(n::copyIntakeRows(db_, {gone}, kToday).empty());
}

TEST_F(IntakeCopyTest, TheNextNumberFollowsTheLargestOneNotTheLastRow) {
    // An earlier row carries the largest number: the copies come after it, as every recording's do.
    db_.execute("UPDATE UserIntakeTracking SET RecNo = 900 WHERE RecNo = 2");
    const auto written = n::copyIntakeDay(db_, kMonday + 1, kToday);
    ASSERT_EQ(written.size(), 1u);
    // The largest RecNo is 900, not Tuesday's 4, so the copy gets 901.
    EXPECT_EQ(written[0].recNo, 901);
}

TEST_F(IntakeCopyTest, AFailedCopyWritesNothing) {
    // Closes the writable handle before the file is reopened read-only.
    db_ = store::Database();
    store::Database readOnly = store::Database::open(dir_ / "Tester.kvu", store::OpenMode::ReadOnly);
    // The plain copy throws DbError, while the asked copy, after a yes, returns Failed and shows
    // kCopyFailure.
    EXPECT_THROW(n::copyIntakeDay(readOnly, kMonday, kToday), store::DbError);
    ScriptedMessages messages;
    messages.answers = {true};
    EXPECT_EQ(n::copyIntakeAsked(readOnly, {monday_[0].rowId}, kToday, messages), n::CopyOutcome::Failed);
    EXPECT_EQ(messages.texts().back(), n::kCopyFailure);
    EXPECT_TRUE(rowsOn(readOnly, kToday).empty());
}

TEST_F(IntakeCopyTest, TheQuestionNamesTheCountAndTheDate) {
    struct Case {
        std::vector<std::int64_t> rows;
        bool yes;
        n::CopyOutcome outcome;
        std::vector<std::string> texts;
        std::size_t copies;
    };
    // The cases run in turn on one file, so the copies add up: the third case leaves 1 row on
    // today and the fourth adds 2, making 3. An empty list gives Nothing and asks no question. A
    // no leaves the question as the only text.
    const std::vector<Case> cases = {
        {{}, true, n::CopyOutcome::Nothing, {}, 0},
        {{monday_[0].rowId, monday_[1].rowId, monday_[2].rowId},
         false,
         n::CopyOutcome::Declined,
         {"3 intake items will be copied to Mon, 14 Dec 2026."},
         0},
        {{monday_[1].rowId},
         true,
         n::CopyOutcome::Copied,
         {"1 intake item will be copied to Mon, 14 Dec 2026.", "1 intake item was copied to Mon, 14 Dec 2026."},
         1},
        {{monday_[0].rowId, monday_[2].rowId},
         true,
         n::CopyOutcome::Copied,
         {"2 intake items will be copied to Mon, 14 Dec 2026.", "2 intake items were copied to Mon, 14 Dec 2026."},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.empty() ? "nothing" : c.texts.front());
        ScriptedMessages messages;
        messages.answers = {c.yes};
        EXPECT_EQ(n::copyIntakeAsked(db_, c.rows, kToday, messages), c.outcome);
        EXPECT_EQ(messages.texts(), c.texts);
        EXPECT_EQ(rowsOn(db_, kToday).size(), c.copies);
    }
}

TEST_F(IntakeCopyTest, TheCopiedDayIsOneRecordingThatOneUndoTakesBack) {
    n::IntakeRecorder recorder;
    ScriptedMessages messages;
    // Today already has an item of its own; the copy adds to it.
    ASSERT_TRUE(recorder.recordItem(db_, n::IntakeRecorder::Place::Browser, test::madePortion("Tea", 250), kToday,
                                    messages));
    // The capture time kToday + 0.7 falls within the day, yet rowsOn finds the copies under the
    // whole day number kToday.
    ASSERT_TRUE(recorder.recordDay(db_, kMonday, kToday + 0.7, messages));
    EXPECT_EQ(messages.texts().back(), "3 intake items were copied to Mon, 14 Dec 2026.");
    // The copies are 6 to 8, after Tea's 5, and the recorder holds them as the Browser's last
    // recording.
    EXPECT_EQ(recorder.lastRecNos(n::IntakeRecorder::Place::Browser), (std::vector<std::int64_t>{6, 7, 8}));
    EXPECT_EQ(rowsOn(db_, kToday).size(), 4u);
    expectTotalsMatchRows(db_, kToday);

    // Another place records meanwhile: the Undo takes exactly the copies.
    ASSERT_TRUE(recorder.recordItem(db_, n::IntakeRecorder::Place::MealPlan, test::madePortion("Soup", 300), kToday,
                                    messages));
    ASSERT_TRUE(recorder.undo(db_, n::IntakeRecorder::Place::Browser, messages));
    EXPECT_EQ(messages.texts().back(), "Last copied entries removed from \nintake history records.");
    const auto left = rowsOn(db_, kToday);
    ASSERT_EQ(left.size(), 2u);
    // What remains is Tea (5) and Soup (9).
    EXPECT_EQ(left[0].recNo, 5);
    EXPECT_EQ(left[1].recNo, 9);
    expectTotalsMatchRows(db_, kToday);
    // One Undo uses up the recording, so a second one is not offered.
    EXPECT_FALSE(recorder.canUndo(n::IntakeRecorder::Place::Browser));

    // A day without intake records nothing and offers no Undo.
    messages.shown.clear();
    // kMonday − 30 is 07 Nov 2026, which has no rows, so recordDay returns false and leaves
    // nothing to undo.
    EXPECT_FALSE(recorder.recordDay(db_, kMonday - 30, kToday, messages));
    EXPECT_FALSE(recorder.canUndo(n::IntakeRecorder::Place::Browser));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"There is no intake recorded for 07 Nov 2026.\n\nThere is nothing to record."});
}

TEST_F(IntakeCopyTest, TheDaysOfferedAreTheLastOnesBeforeTheCaptureDate) {
    // 70 more days with one item each before Monday, and one after the capture date.
    ScriptedMessages quiet;
    n::IntakeRecorder recorder;
    // Day kMonday − d gets one Rice item of d grams, so each of the 70 days before Monday has
    // intake.
    for (int d = 1; d <= 70; ++d)
        ASSERT_TRUE(recorder.recordItem(db_, n::IntakeRecorder::Place::Browser, test::madePortion("Rice", d), kMonday - d,
                                        quiet));
    ASSERT_TRUE(recorder.recordItem(db_, n::IntakeRecorder::Place::Browser, test::madePortion("Later", 10), kToday + 3,
                                    quiet));
    // Days come newest first, at most 60 of them: Tuesday, Monday, then kMonday − 1 back to
    // kMonday − 58. The day after the capture date is left out.
    const auto days = n::intakeDaysBefore(db_, kToday);
    ASSERT_EQ(days.size(), 60u);
    EXPECT_EQ(days[0].day, kMonday + 1);
    EXPECT_EQ(days[1].day, kMonday);
    EXPECT_EQ(days[1].items, 3);
    // Monday's kcal is the sum of its rows: 530 g at 1.5 kcal a gram gives 795.
    EXPECT_DOUBLE_EQ(days[1].kcal, (250 + 200 + 80) * 1.5);
    EXPECT_EQ(days[59].day, kMonday - 58);
    EXPECT_EQ(n::intakeDayText(days[1], false), "Mon, 07 Dec 2026 - 3 items, 795 kcal");
    // Tuesday's apple is 150 × 1.5 = 225 kcal, and 225 × 4.2 = 945 kJ; a single item takes the
    // singular.
    EXPECT_EQ(n::intakeDayText(days[0], true), "Tue, 08 Dec 2026 - 1 item, 945 kJ");
    // The capture date itself is not offered.
    EXPECT_EQ(n::intakeDaysBefore(db_, kMonday + 1, 2).front().day, kMonday);
}

// The command-line tool, under time zones whose clocks change between the days copied.
TEST_F(IntakeCopyTest, TheToolCopiesADayAcrossADaylightSavingChange) {
    // Closes the test's handle before the separate process writes the file.
    db_ = store::Database();
    const auto file = dir_ / "Tester.kvu";
    struct Case {
        const char* zone;
        base::CivilDate from, to;
    };
    // Clocks go forward in Berlin on 29 Mar 2026 and back on 25 Oct 2026; New York on 8 Mar.
    const Case cases[] = {{"Europe/Berlin", {2026, 12, 7}, {2026, 3, 30}},
                          {"Europe/Berlin", {2026, 3, 30}, {2026, 10, 26}},
                          {"America/New_York", {2026, 12, 7}, {2026, 3, 8}}};
    // Running count of rows copied by the cases so far, since every run writes to the same file.
    std::size_t expected = 0;
    // The second Berlin case copies from 30 Mar, the day the first case wrote, so its three rows
    // are those copies.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + base::formatDate(c.to, base::DateStyle::DayMonYear));
        const auto iso = [](const base::CivilDate& d) {
            char text[16];
            std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
            return std::string(text);
        };
        // The TZ prefix sets the zone for the child process only, so each case runs under its own
        // zone.
        const auto run = test::runCommand(std::string("TZ=") + c.zone + " " + KESTROVA_PROGRAM_DIR +
                                          "/kestrova-cli intake-copy " + test::quoted(file) + " --from " + iso(c.from) +
                                          " --to " + iso(c.to));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output, "Copied 3 intake items from " + base::formatDate(c.from, base::DateStyle::DayMonYear) +
                                  " to " + base::formatDate(c.to, base::DateStyle::DayMonYear) + ".\n");
        expected += 3;
        store::Database db = store::Database::open(file, store::OpenMode::ReadOnly);
        const auto copies = rowsOn(db, base::dayNumber(c.to));
        ASSERT_EQ(copies.size(), 3u);
        // The whole day, no hour gained or lost.
        for (const auto& r : copies) EXPECT_EQ(r.day, base::dayNumber(c.to));
        expectTotalsMatchRows(db, base::dayNumber(c.to));
        auto count = db.prepare("SELECT count(*) FROM UserIntakeTracking");
        ASSERT_TRUE(count.step());
        // The four rows from SetUp plus three for each case run so far.
        EXPECT_EQ(static_cast<std::size_t>(count.integer(0)), 4 + expected);
    }
}

TEST_F(IntakeCopyTest, TheToolCopiesToTodayByDefaultAndRefusesWhatItCannotDo) {
    db_ = store::Database();
    const auto file = test::quoted(dir_ / "Tester.kvu");
    const auto cli = [](const std::string& args) { return test::runCli(args); };

    // To today by default (the local date, taken on both sides of the run).
    const int before = base::dayNumber(base::localToday());
    const auto run = cli("intake-copy " + file + " --from 2026-12-08");
    const int after = base::dayNumber(base::localToday());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Copied 1 intake item from 08 Dec 2026 to "), std::string::npos) << run.output;
    {
        store::Database db = store::Database::open(dir_ / "Tester.kvu", store::OpenMode::ReadOnly);
        EXPECT_EQ(rowsOn(db, before).size() + (after != before ? rowsOn(db, after).size() : 0), 1u);
    }

    struct Refused {
        std::string args;
        std::string says;
    };
    // Each refusal must exit with 1 and name its cause: no --from, a day without intake, an
    // impossible date, an option without a value, an unknown option, or a file that does not
    // exist.
    const Refused refused[] = {
        {"intake-copy " + file, "needs --from"},
        {"intake-copy " + file + " --from 2026-11-30", "no intake is recorded on 30 Nov 2026"},
        {"intake-copy " + file + " --from 2026-02-30", "wrong option or value: --from 2026-02-30"},
        {"intake-copy " + file + " --from 2026-12-07 --to", "wrong option or value: --to"},
        {"intake-copy " + file + " --from 2026-12-07 --on 2026-12-08", "wrong option or value: --on"},
        {"intake-copy " + test::quoted(dir_ / "nobody.kvu") + " --from 2026-12-07", "nobody.kvu"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.args);
        const auto out = cli(r.args);
        EXPECT_EQ(out.exitCode, 1) << out.output;
        EXPECT_NE(out.output.find(r.says), std::string::npos) << out.output;
    }
    store::Database db = store::Database::open(dir_ / "Tester.kvu", store::OpenMode::ReadOnly);
    auto count = db.prepare("SELECT count(*) FROM UserIntakeTracking");
    ASSERT_TRUE(count.step());
    // Only the one default copy was added to the four rows from SetUp, so none of the refused runs
    // wrote anything.
    EXPECT_EQ(count.integer(0), 5);
}
