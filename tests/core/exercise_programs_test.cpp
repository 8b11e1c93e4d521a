// Exercise programs on a real user file: the list, create, rename, copy a program or a day,
// delete and the start date, with their messages; failures part-way leave nothing behind.

#include "base/Dates.h"
#include "exercise/Planner.h"
#include "exercise/Programs.h"
#include "session/AppState.h"
#include "store/Database.h"
#include "support/UserFileTests.h"
#include "support/LoggedIn.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace kestrova;
using exercise::Outcome;
using Kind = test::ScriptedMessages::Kind;

namespace {

// Stands in for today's date in create and in the start-date view; a new program stores this
// date's day number as its start.
const base::CivilDate kStartUp{2011, 9, 5};
const std::string kMonday = "Day 1 - Monday";
const std::string kTuesday = "Day 2 - Tuesday";

// Every test runs on a logged-in user's file; db and messages come from the base fixture, and
// messages records each message shown and replays the scripted answers.
class Programs : public test::LoggedInTest {
protected:
    Programs() : LoggedInTest("Walker") {}

    // Adds one program row directly; start is a day number. The copy test shows that IgnoreDate 1
    // reads back as a start date in use.
    void program(const std::string& name, std::int64_t start = 40000, std::int64_t ignore = 0) {
        db->insertRow("UserActivityWeekName", {"WeekNo", "StartDate", "IgnoreDate"}, {name, start, ignore});
    }
    // Every column except RecNo, program, day and activity gets the same fixed value, so the copy
    // test can compare all of them between source and copy.
    void exerciseRow(const std::string& week, const std::string& day, std::int64_t recNo, const std::string& activity) {
        db->insertRow("UserActivityPlan",
                      {"RecNo", "WeekNo", "DayNo", "ActivityType", "Activity", "MuscleGroup", "Duration", "Intensity",
                       "HeartRate", "Speed_kph", "Distance_km", "Sets_Min", "Sets_Max", "Reps_Min", "Reps_Max",
                       "Weight_kg", "Instructions"},
                      {recNo, week, day, std::int64_t{2}, activity, std::string("Chest"), 61.5, std::int64_t{2},
                       std::int64_t{130}, 8.25, 3.5, std::int64_t{2}, std::int64_t{3}, std::int64_t{8},
                       std::int64_t{12}, 20.4, std::string("Keep the back straight.")});
    }
    // Adds a tracking row under the program and day; rename and delete are expected to leave such
    // rows untouched.
    void history(const std::string& week, const std::string& day, std::int64_t recNo) {
        db->insertRow("UserActivityTracking", {"RecNo", "ExRecNo", "LoginDate", "WeekNo", "DayNo", "Activity"},
                      {recNo, recNo, std::int64_t{40790}, week, day, std::string("Bench Press")});
    }
    // Binds the values to ?1, ?2 and so on in order, steps once and reads column 0. It is meant
    // for COUNT queries, which always return exactly one row.
    std::int64_t count(const std::string& sql, std::initializer_list<store::Value> values = {}) {
        store::Statement st = db->prepare(sql);
        int i = 1;
        for (const auto& v : values) st.bind(i++, v);
        st.step();
        return st.integer(0);
    }
    // Day, RecNo and description of every exercise of a program in table order.
    std::vector<std::tuple<std::string, std::int64_t, std::string>> rowsOf(const std::string& week) {
        // Ordering by rowid gives insertion order, so the tests can check the order in which a
        // copy writes its rows.
        store::Statement st = db->prepare("SELECT DayNo, RecNo, Activity FROM UserActivityPlan WHERE WeekNo = ?1 "
                                          "ORDER BY rowid");
        st.bind(1, week);
        std::vector<std::tuple<std::string, std::int64_t, std::string>> out;
        while (st.step()) out.emplace_back(st.text(0), st.integer(1), st.text(2));
        return out;
    }
    // Makes every insert of an exercise named `activity` fail, as a full disk would.
    void failInsertsOf(const std::string& activity) {
        // A TEMP trigger belongs only to this connection. It aborts the single insert whose
        // Activity matches, so an operation fails partway through after its earlier inserts have
        // succeeded.
        db->executeScript("CREATE TEMP TRIGGER fail_insert BEFORE INSERT ON UserActivityPlan WHEN NEW.Activity = '" +
                          activity + "' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
};

// "Strength " comes back without its trailing space and sorted after "Cardio Week".
TEST_F(Programs, ListIsTrimmedAndSortedAndCreateRefusesEmptyAndDuplicateNames) {
    program("Strength ");
    program("Cardio Week");
    EXPECT_EQ(*exercise::programNames(*db, messages), (std::vector<std::string>{"Cardio Week", "Strength"}));

    struct Case {
        const char* typed;
        std::string warning;
    };
    // The typed name is trimmed before it is checked. "  Cardio Week  " matches the existing row,
    // and the warning prints the name in capitals.
    const Case refusals[] = {
        {"   ", exercise::kEmptyNameWarning},
        {"  Cardio Week  ", "There is already an Exercise Program with the \ndescriptive name CARDIO WEEK\nin "
                            "existence - \n\nPlease choose another name."},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.typed);
        messages.shown.clear();
        const auto r = exercise::createProgram(*db, c.typed, kStartUp, messages);
        EXPECT_EQ(r.outcome, Outcome::Refused);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].kind, Kind::Warn);
        EXPECT_EQ(messages.shown[0].text, c.warning);
    }
    // Both refusals wrote nothing, so only the two original rows remain.
    EXPECT_EQ(count("SELECT COUNT(*) FROM UserActivityWeekName"), 2);

    messages.shown.clear();
    // Quotes and an ampersand are kept exactly as typed; only the surrounding spaces are trimmed.
    const auto r = exercise::createProgram(*db, "  Week \"A\" & co ", kStartUp, messages);
    EXPECT_EQ(r.outcome, Outcome::Done);
    EXPECT_EQ(r.name, "Week \"A\" & co");
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Exercise Program WEEK \"A\" & CO\nsuccessfully created!"}));
    // A new program has "No Start Date": the start-up date stored, not in use.
    const auto start = exercise::readStartDate(*db, r.name);
    ASSERT_TRUE(start);
    // The stored day is the start-up date's day number, but the in-use flag is off.
    EXPECT_EQ(start->day, base::dayNumber(kStartUp));
    EXPECT_FALSE(start->inUse);
    // With no start date in use, the view reports no start date and keeps the date picker
    // disabled.
    const auto view = exercise::startDateView(*start, kStartUp);
    EXPECT_TRUE(view.noStartDate);
    EXPECT_FALSE(view.pickerEnabled);
}

TEST_F(Programs, RenameMovesTheExercisesAndLeavesHistory) {
    program("Base");
    program("Other");
    exerciseRow("Base", kMonday, 1, "Bench Press");
    exerciseRow("Base", kTuesday, 1, "Squat");
    exerciseRow("Other", kMonday, 1, "Row");
    history("Base", kMonday, 1);

    // Its own name, another program's name and an empty name are refused.
    for (const char* typed : {" Base", "Other", ""}) {
        SCOPED_TRACE(typed);
        // " Base" trims to the program's own name and "Other" is taken, so both are refused just
        // as the empty name is.
        EXPECT_EQ(exercise::renameProgram(*db, "Base", typed, messages).outcome, Outcome::Refused);
    }
    // Only the last refusal's text is checked, the one for the empty name.
    EXPECT_EQ(messages.shown.back().text, exercise::kEmptyNewNameWarning);

    messages.shown.clear();
    // The single scripted answer is for "rename another?", and it becomes r.again.
    messages.answers = {true};
    const auto r = exercise::renameProgram(*db, "Base", " Power ", messages);
    EXPECT_EQ(r.outcome, Outcome::Done);
    EXPECT_TRUE(r.again);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Exercise Program BASE\nsuccessfully renamed to POWER.\n\n"
                                                          "Do you wish to rename another Exercise Program?"}));
    EXPECT_EQ(*exercise::programNames(*db, messages), (std::vector<std::string>{"Other", "Power"}));
    // Both Base exercises now sit under Power and Other is untouched. The history row still names
    // Base.
    EXPECT_EQ(rowsOf("Power").size(), 2u);
    EXPECT_TRUE(rowsOf("Base").empty());
    EXPECT_EQ(rowsOf("Other").size(), 1u);
    EXPECT_EQ(count("SELECT COUNT(*) FROM UserActivityTracking WHERE WeekNo = 'Base'"), 1);

    // A program without exercises renames its one row.
    EXPECT_EQ(exercise::renameProgram(*db, "Other", "Empty", messages).outcome, Outcome::Done);
    EXPECT_EQ(*exercise::programNames(*db, messages), (std::vector<std::string>{"Empty", "Power"}));
}

TEST_F(Programs, CopyProgramTakesStartDateAndEveryExerciseWithNewRecNos) {
    program("Base", 40800, 1);
    exerciseRow("Base", kMonday, 1, "Bench Press");
    exerciseRow("Base", kMonday, 2, "Fly");
    exerciseRow("Base", kTuesday, 3, "Squat");
    // This row belongs to a different program but has the highest RecNo in the table, 57. The copy
    // numbers its rows from there, giving 58, 59 and 60 in source order.
    exerciseRow("Elsewhere", kMonday, 57, "Row");

    // The progress callback reports rows done against rows in total; its last call is 3 of 3.
    int lastDone = -1, lastTotal = -1;
    // This declines "copy another?", so r.again is false.
    messages.answers = {false};
    const auto r = exercise::copyProgram(*db, "Base", "Copy", messages, [&](int done, int total) {
        lastDone = done;
        lastTotal = total;
    });
    EXPECT_EQ(r.outcome, Outcome::Done);
    EXPECT_FALSE(r.again);
    EXPECT_EQ(lastDone, 3);
    EXPECT_EQ(lastTotal, 3);
    EXPECT_EQ(messages.texts().back(), "Exercise Program BASE\nsuccessfully copied to COPY.\n\n"
                                       "Do you wish to copy another Exercise Program?");
    const auto start = exercise::readStartDate(*db, "Copy");
    ASSERT_TRUE(start);
    // The copy takes both the day and the in-use flag from Base (40800, flag 1).
    EXPECT_EQ(start->day, 40800);
    EXPECT_TRUE(start->inUse);
    using Row = std::tuple<std::string, std::int64_t, std::string>;
    EXPECT_EQ(rowsOf("Copy"), (std::vector<Row>{{kMonday, 58, "Bench Press"}, {kMonday, 59, "Fly"},
                                                {kTuesday, 60, "Squat"}}));
    // Every value of an exercise is copied.
    EXPECT_EQ(count("SELECT COUNT(*) FROM UserActivityPlan a JOIN UserActivityPlan b ON a.DayNo = b.DayNo AND "
                    "a.Activity = b.Activity AND a.ActivityType = b.ActivityType AND a.MuscleGroup = b.MuscleGroup AND "
                    "a.Duration = b.Duration AND a.Intensity = b.Intensity AND a.HeartRate = b.HeartRate AND "
                    "a.Speed_kph = b.Speed_kph AND a.Distance_km = b.Distance_km AND a.Sets_Min = b.Sets_Min AND "
                    "a.Sets_Max = b.Sets_Max AND a.Reps_Min = b.Reps_Min AND a.Reps_Max = b.Reps_Max AND "
                    "a.Weight_kg = b.Weight_kg AND a.Instructions = b.Instructions "
                    "WHERE a.WeekNo = 'Base' AND b.WeekNo = 'Copy'"),
              3);

    // " copy" trims to "copy", which differs from "Copy" only in case, so the comparison is
    // case-sensitive and the copy goes ahead.
    EXPECT_EQ(exercise::copyProgram(*db, "Base", " copy", messages).outcome, Outcome::Done)
        << "names differing in letter case are different names";
    // "Copy " trims to the existing "Copy" and is refused.
    EXPECT_EQ(exercise::copyProgram(*db, "Base", "Copy ", messages).outcome, Outcome::Refused);
    EXPECT_EQ(exercise::copyProgram(*db, "Base", "", messages).outcome, Outcome::Refused);
    EXPECT_EQ(messages.texts().back(), exercise::kEmptyCopyNameWarning);
}

TEST_F(Programs, ACopyThatFailsPartWayLeavesNothing) {
    program("Base");
    exerciseRow("Base", kMonday, 1, "Bench Press");
    // "Poison" is the second exercise, so the copy first inserts Bench Press successfully. That
    // row must be undone when the Poison insert aborts.
    exerciseRow("Base", kMonday, 2, "Poison");
    exerciseRow("Target", kTuesday, 1, "Squat");
    // The Target exercise is inserted before its program row; the helpers do not require a program
    // row to exist first.
    program("Target");
    failInsertsOf("Poison");

    // Three plan rows exist before the copy; after both failed operations the count must be the
    // same.
    const auto planBefore = count("SELECT COUNT(*) FROM UserActivityPlan");
    EXPECT_EQ(exercise::copyProgram(*db, "Base", "Copy", messages).outcome, Outcome::Failed);
    EXPECT_EQ(messages.texts().back(), exercise::kCopyProgramWarning);
    // The failed copy also leaves no "Copy" program row.
    EXPECT_EQ(*exercise::programNames(*db, messages), (std::vector<std::string>{"Base", "Target"}));

    // Monday of Base contains Poison as well, so the day copy also fails partway, after Bench
    // Press was written.
    EXPECT_EQ(exercise::copyDay(*db, {"Base", kMonday}, {"Target", kTuesday}, messages).outcome, Outcome::Failed);
    EXPECT_EQ(messages.texts().back(), exercise::kCopyDayWarning);
    EXPECT_EQ(count("SELECT COUNT(*) FROM UserActivityPlan"), planBefore);
}

TEST_F(Programs, CopyDayAppendsAfterTheTargetDaysExercises) {
    program("Base");
    program("Target");
    // Fly is inserted first but has the higher RecNo. The expected order below puts Bench Press
    // first, so the copied day follows the source's RecNo order.
    exerciseRow("Base", kMonday, 4, "Fly");
    exerciseRow("Base", kMonday, 2, "Bench Press");
    exerciseRow("Target", kTuesday, 9, "Squat");

    // The same day of the same program is refused before anything is read: even with the
    // exercises table gone the one warning is the refusal.
    {
        // A separate message recorder collects only this call's messages, apart from the
        // fixture's.
        test::ScriptedMessages quiet;
        // With the table renamed, any read of exercises would fail and show a warning. " Base" and
        // Monday with a trailing space trim to the same program and day, so the refusal must come
        // first.
        db->executeScript("ALTER TABLE UserActivityPlan RENAME TO Hidden");
        EXPECT_EQ(exercise::copyDay(*db, {"Base ", kMonday}, {"Base", kMonday + " "}, quiet).outcome,
                  Outcome::Refused);
        // The table is restored straight after the call so the rest of the test can use it.
        db->executeScript("ALTER TABLE Hidden RENAME TO UserActivityPlan");
        EXPECT_EQ(quiet.texts(), (std::vector<std::string>{exercise::kSameDayWarning}));
    }

    // An empty day: told, nothing written.
    EXPECT_EQ(exercise::copyDay(*db, {"Base", kTuesday}, {"Target", kTuesday}, messages).outcome, Outcome::Nothing);
    EXPECT_EQ(messages.shown.back().kind, Kind::Inform);
    EXPECT_EQ(messages.shown.back().text, "The day DAY 2 - TUESDAY\nin Exercise Program BASE\ndoes not contain any "
                                          "exercises.\n\nThere is nothing to copy.");
    // Target still has only its own Squat row.
    EXPECT_EQ(rowsOf("Target").size(), 1u);

    messages.answers = {true};
    const auto r = exercise::copyDay(*db, {"Base", kMonday}, {"Target", kTuesday}, messages);
    EXPECT_EQ(r.outcome, Outcome::Done);
    EXPECT_TRUE(r.again);
    EXPECT_EQ(messages.texts().back(), "DAY 1 - MONDAY\nof Exercise Program BASE\nsuccessfully copied to DAY 2 - "
                                       "TUESDAY\nin Exercise Program TARGET.\n\nDo you wish to copy another day?");
    std::vector<std::string> order;
    for (const auto& e : exercise::loadDay(*db, "Target", kTuesday)) order.push_back(e.activity);
    // The copied rows come after Target's existing Squat, not before it.
    EXPECT_EQ(order, (std::vector<std::string>{"Squat", "Bench Press", "Fly"}));

    // Onto another day of the same program.
    EXPECT_EQ(exercise::copyDay(*db, {"Base", kMonday}, {"Base", kTuesday}, messages).outcome, Outcome::Done);
    EXPECT_EQ(exercise::loadDay(*db, "Base", kTuesday).size(), 2u);
    EXPECT_EQ(exercise::loadDay(*db, "Base", kMonday).size(), 2u);
}

TEST_F(Programs, DeleteAsksAndLeavesHistory) {
    program("Base");
    exerciseRow("Base", kMonday, 1, "Bench Press");
    history("Base", kMonday, 1);

    // Answering no to the confirmation leaves the result as Nothing. The only message is the
    // question, and the exercise row is kept.
    messages.answers = {false};
    EXPECT_EQ(exercise::deleteProgram(*db, "Base", messages).outcome, Outcome::Nothing);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Exercise Program BASE\nwill be permanently deleted. There "
                                                          "is no undo afterwards.\n\nAre you sure you want to do "
                                                          "this?"}));
    EXPECT_EQ(rowsOf("Base").size(), 1u);

    messages.shown.clear();
    // The first answer confirms the delete; the second declines "delete another?".
    messages.answers = {true, false};
    const auto r = exercise::deleteProgram(*db, "Base", messages);
    EXPECT_EQ(r.outcome, Outcome::Done);
    EXPECT_FALSE(r.again);
    EXPECT_EQ(messages.texts().back(), "Exercise Program BASE\nsuccessfully deleted. \n\n"
                                       "Do you wish to delete another Exercise Program?");
    EXPECT_TRUE(exercise::programNames(*db, messages)->empty());
    EXPECT_TRUE(rowsOf("Base").empty());
    // Deleting the program removes its plan rows but keeps its tracking history.
    EXPECT_EQ(count("SELECT COUNT(*) FROM UserActivityTracking WHERE WeekNo = 'Base'"), 1);
}

TEST_F(Programs, NoStartDateKeepsTheChosenDate) {
    program("Base", 40000, 0);
    const base::CivilDate picked{2012, 1, 2};
    // setStartDate returns true on success. It stores the picked day and turns the in-use flag on.
    ASSERT_TRUE(exercise::setStartDate(*db, "Base", picked, messages));
    auto s = exercise::readStartDate(*db, "Base");
    EXPECT_EQ(s->day, base::dayNumber(picked));
    EXPECT_TRUE(s->inUse);
    // The text has the form two-digit day, abbreviated month, four-digit year.
    EXPECT_EQ(exercise::startDateText(*s), "02 Jan 2012");
    auto view = exercise::startDateView(*s, kStartUp);
    EXPECT_EQ(view.shown, picked);
    EXPECT_TRUE(view.pickerEnabled);

    ASSERT_TRUE(exercise::setNoStartDate(*db, "Base", true, messages));
    s = exercise::readStartDate(*db, "Base");
    EXPECT_FALSE(s->inUse);
    EXPECT_EQ(exercise::startDateText(*s), "No Start Date");
    view = exercise::startDateView(*s, kStartUp);
    // While no start date is in use, the view shows the start-up date rather than the stored day.
    EXPECT_EQ(view.shown, kStartUp);
    EXPECT_FALSE(view.pickerEnabled);

    ASSERT_TRUE(exercise::setNoStartDate(*db, "Base", false, messages));
    EXPECT_EQ(exercise::startDateView(*exercise::readStartDate(*db, "Base"), kStartUp).shown, picked);
    // None of the three successful start-date changes showed a message.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Programs, FailuresWarnWithTheOperationsText) {
    program("Base");
    // With the program table dropped, every operation below fails, and each one shows its own
    // text.
    db->executeScript("DROP TABLE UserActivityWeekName");
    // On failure programNames returns an empty result instead of a list.
    EXPECT_FALSE(exercise::programNames(*db, messages));
    EXPECT_EQ(exercise::createProgram(*db, "New", kStartUp, messages).outcome, Outcome::Failed);
    EXPECT_EQ(exercise::renameProgram(*db, "Base", "New", messages).outcome, Outcome::Failed);
    EXPECT_FALSE(exercise::setStartDate(*db, "Base", kStartUp, messages));
    // The list, then create and rename sharing the access warning, then the start-date save with
    // the planner file error. Only that last message is of the Error kind.
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{exercise::kProgramListWarning, exercise::kProgramAccessWarning,
                                        exercise::kProgramAccessWarning, exercise::kPlannerFileError}));
    EXPECT_EQ(messages.shown.back().kind, Kind::Error);
}

} // namespace
