// The planner and the recording of exercise history on a real user file: entry rules, the
// display rules, add/modify/delete/move, the recorded row, the program update and undo.

#include "base/Dates.h"
#include "exercise/Planner.h"
#include "exercise/Recording.h"
#include "exercise/Scales.h"
#include "history/ExerciseHistory.h"
#include "session/AppState.h"
#include "store/Database.h"
#include "support/UserFileTests.h"
#include "support/LoggedIn.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace kestrova;
using exercise::EntryBox;
using Kind = test::ScriptedMessages::Kind;

namespace {

// Day names double as the stored DayNo values; titles and messages show them upper-cased, as in
// "DAY 1 - MONDAY".
const std::string kMonday = "Day 1 - Monday";
const std::string kTuesday = "Day 2 - Tuesday";

TEST(ExerciseEntry, BoxesReadTheirKindOfNumber) {
    struct Case {
        EntryBox box;
        const char* text;
        bool metric;
        // A case either stores a value or names the warning its refusal must show, never both.
        std::optional<double> stored;  // nothing: refused
        const char* warning;
    };
    const Case cases[] = {
        {EntryBox::Hours, "1.7", true, 1, nullptr},
        {EntryBox::Minutes, "-12.9", true, 12, nullptr},
        {EntryBox::Hours, "one", true, std::nullopt, exercise::kWholeNumbersWarning},
        {EntryBox::Seconds, "-20", true, 20, nullptr},
        {EntryBox::Seconds, "12.25", true, 12.25, nullptr},
        {EntryBox::Seconds, "1e3", true, std::nullopt, exercise::kNumbersOnlyWarning},
        {EntryBox::HeartRate, "12.5", true, std::nullopt, exercise::kNoDecimalsWarning},
        {EntryBox::HeartRate, " -140 ", true, 140, nullptr},
        {EntryBox::SetsMin, "", true, 0, nullptr},
        {EntryBox::RepsMax, "99999999999", true, std::nullopt, exercise::kNoDecimalsWarning},
        {EntryBox::Distance, "10", false, 16.093, nullptr},
        {EntryBox::Speed, "6", false, 6 * 1.6093, nullptr},
        {EntryBox::Speed, "6", true, 6, nullptr},
        {EntryBox::Weight, "44.0924", false, 20, nullptr},
        {EntryBox::Weight, "7,5", true, std::nullopt, exercise::kNumbersOnlyWarning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.metric ? " metric" : " imperial"));
        exercise::ExerciseEntry e = exercise::newEntry(exercise::kCustom);
        // Every field starts non-zero, so a refused text that still wrote to its box would change
        // the entryText comparison below.
        e.setsMin = e.repsMax = e.heartRate = 7;
        e.duration = {3, 4, 5};
        e.speedKph = e.distanceKm = e.weightKg = 9;
        const exercise::ExerciseEntry before = e;
        const auto warning = exercise::applyEntry(e, c.box, c.text, c.metric);
        if (!c.stored) {
            ASSERT_TRUE(warning);
            EXPECT_EQ(*warning, c.warning);
            // A refusal leaves the box's value as it was; this is compared through the text the
            // box would show.
            EXPECT_EQ(exercise::entryText(e, c.box, c.metric), exercise::entryText(before, c.box, c.metric));
            continue;
        }
        ASSERT_FALSE(warning) << *warning;
        double got = 0;
        switch (c.box) {
        case EntryBox::Hours: got = e.duration.hours; break;
        case EntryBox::Minutes: got = e.duration.minutes; break;
        case EntryBox::Seconds: got = e.duration.seconds; break;
        case EntryBox::Speed: got = e.speedKph; break;
        case EntryBox::Distance: got = e.distanceKm; break;
        case EntryBox::Weight: got = e.weightKg; break;
        case EntryBox::HeartRate: got = e.heartRate; break;
        case EntryBox::SetsMin: got = e.setsMin; break;
        // RepsMax is the only box left among the cases.
        default: got = e.repsMax; break;
        }
        // The tolerance absorbs floating error from unit conversion, such as 6 × 1.6093.
        EXPECT_NEAR(got, *c.stored, 1e-9);
    }
    // Shown again in the display unit with one decimal.
    exercise::ExerciseEntry e = exercise::newEntry(exercise::kCardio);
    // 10 miles is stored as 16.093 km. Imperial shows it back as 10.0, and metric rounds it to
    // 16.1.
    ASSERT_FALSE(exercise::applyEntry(e, EntryBox::Distance, "10", false));
    EXPECT_EQ(exercise::entryText(e, EntryBox::Distance, false), "10.0");
    EXPECT_EQ(exercise::entryText(e, EntryBox::Distance, true), "16.1");
}

// completeRanges copies a lone minimum into an empty maximum and a lone maximum into an empty
// minimum: sets 0-5 become 5-5 and reps 8-0 become 8-8. A full range with its minimum above its
// maximum stays as entered and is reported instead. An activity of spaces counts as empty, and the
// lines come in the order description, sets, reps.
TEST(ExerciseEntry, RangesCompleteAndRefusalsListEveryProblem) {
    struct Case {
        int setsMin, setsMax, repsMin, repsMax;
        const char* activity;
        int wantSetsMin, wantSetsMax, wantRepsMin, wantRepsMax;
        std::vector<std::string> lines;
    };
    // The trailing spaces in these lines are part of the expected text.
    const std::string empty = "--- The Exercise description is empty\n";
    const std::string sets = "--- Minimum Sets exceed Maximum Sets   \n";
    const std::string reps = "--- Minimum Reps exceed Maximum Reps   \n";
    const Case cases[] = {
        {3, 0, 0, 0, "Press", 3, 3, 0, 0, {}},
        {0, 5, 8, 0, "Press", 5, 5, 8, 8, {}},
        {6, 4, 0, 12, "Press", 6, 4, 12, 12, {sets}},
        {0, 0, 12, 10, "   ", 0, 0, 12, 10, {empty, reps}},
        {6, 4, 12, 10, "", 6, 4, 12, 10, {empty, sets, reps}},
    };
    for (const auto& c : cases) {
        exercise::ExerciseEntry e = exercise::newEntry(exercise::kWeightTraining);
        e.setsMin = c.setsMin, e.setsMax = c.setsMax, e.repsMin = c.repsMin, e.repsMax = c.repsMax;
        e.activity = c.activity;
        exercise::completeRanges(e);
        EXPECT_EQ(e.setsMin, c.wantSetsMin);
        EXPECT_EQ(e.setsMax, c.wantSetsMax);
        EXPECT_EQ(e.repsMin, c.wantRepsMin);
        EXPECT_EQ(e.repsMax, c.wantRepsMax);
        EXPECT_EQ(exercise::validationLines(e), c.lines);
    }
    // The refusal puts a header first, then each line as given, then a blank line and the closing
    // request.
    EXPECT_EQ(exercise::refusalMessage({empty, sets}),
              "This exercise cannot be saved because:    \n--- The Exercise description is empty\n--- Minimum Sets "
              "exceed Maximum Sets   \n\nPlease correct before continuing.   ");
}

// For cardio, zero values show " N/A" with a leading space, while a non-zero maximum shows
// plainly, so the sets read " N/A" and "3". Intensity 3 reads "Very High".
TEST(ExerciseDisplay, NotAvailableRulesAndDuration) {
    exercise::PlannedExercise e;
    e.type = exercise::kCardio;
    e.weightKg = 0.03;
    e.setsMax = 3;
    e.intensity = 3;
    auto d = exercise::detailsOf(e, true);
    EXPECT_EQ(d.type, "Cardiovascular Exercise");
    EXPECT_EQ(d.muscleGroup, " N/A");
    EXPECT_EQ(d.hours + d.minutes + d.seconds, " N/A N/A N/A");
    EXPECT_EQ(d.weight, " N/A");
    EXPECT_EQ(d.speed, " N/A");
    EXPECT_EQ(d.distance, " N/A");
    EXPECT_EQ(d.heartRate, " N/A");
    EXPECT_EQ(d.setsMin, " N/A");
    EXPECT_EQ(d.setsMax, "3");
    EXPECT_EQ(d.intensity, "Very High");

    // 3725 s splits into 1 h, 2 min and 5 s. In imperial units, 20 kg shows as 44.1 lbs, 16.093 km
    // as 10.0 miles and 10 km/h as 6.2 mph, each rounded to one decimal.
    e.duration = exercise::splitDuration(3725);
    e.weightKg = 20;
    e.distanceKm = 16.093;
    e.speedKph = 10;
    d = exercise::detailsOf(e, false);
    EXPECT_EQ(d.hours + "|" + d.minutes + "|" + d.seconds, "1|2|5");
    EXPECT_EQ(d.weight, "44.1");
    EXPECT_EQ(d.distance, "10.0");
    EXPECT_EQ(d.speed, "6.2");

    // The split gives back exactly the stored seconds.
    for (double s : {3725.4, 0.1, 59.99, 7199.7, 86399.123}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(exercise::joinDuration(exercise::splitDuration(s)), s);
    }

    // Adding reads "to" and modifying reads "in"; the day is upper-cased, and each type has its
    // own short name.
    EXPECT_EQ(exercise::editTitle(exercise::kCardio, true, kMonday), "Add Cardio Exercise to DAY 1 - MONDAY");
    EXPECT_EQ(exercise::editTitle(exercise::kWeightTraining, false, kMonday),
              "Modify Weight Exercise in DAY 1 - MONDAY");
    EXPECT_EQ(exercise::editTitle(exercise::kCustom, true, kMonday), "Add Custom Exercise to DAY 1 - MONDAY");
}

// One formatter serves both displays; only the planner's and the history's rules differ.
TEST(ExerciseDisplay, PlannerAndHistoryShowTheSameValuesByTheirOwnRules) {
    // Here the two rules differ only in time, speed and distance. With no time, the planner shows
    // " N/A" for each part and the history shows "N/A" without the space. For the second case's
    // speed 0.03 and distance 0.0005, the history shows " N/A" where the planner shows "0.0"; the
    // third case's slightly larger values show "0.0" in both.
    struct Case {
        double seconds, speed, distance;
        std::string plannerTime, historyTime, plannerSpeed, historySpeed, plannerDistance, historyDistance;
    };
    const Case cases[] = {
        {0, 0, 0, " N/A N/A N/A", "N/AN/AN/A", " N/A", " N/A", " N/A", " N/A"},
        {3725, 0.03, 0.0005, "1|2|5", "1|2|5", "0.0", " N/A", "0.0", " N/A"},
        // Fractions of a second never show as 60 s, in either display.
        {3659.6, 0.04, 0.001, "1|1|0", "1|1|0", "0.0", "0.0", "0.0", "0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        exercise::ExerciseEntry e = exercise::newEntry(exercise::kCustom);
        // 3659.6 s is 1 h 0 min 59.6 s. Shown in whole seconds it rounds to 3660, and the carry
        // reaches the minutes, giving 1|1|0.
        e.duration = exercise::splitDuration(c.seconds);
        e.speedKph = c.speed;
        e.distanceKm = c.distance;
        // A zero time joins the three parts without a separator, so the exact N/A spacing is
        // compared; other times use '|' to keep the parts apart.
        const auto time = [&](const exercise::ShownEntry& s) {
            return c.seconds == 0 ? s.hours + s.minutes + s.seconds : s.hours + "|" + s.minutes + "|" + s.seconds;
        };
        // Both calls use metric units, so only the display rules differ between them.
        const auto planned = exercise::shownEntry(e, true, exercise::kPlannerDisplay);
        const auto recorded = exercise::shownEntry(e, true, history::kHistoryDisplay);
        EXPECT_EQ(time(planned), c.plannerTime);
        EXPECT_EQ(time(recorded), c.historyTime);
        EXPECT_EQ(planned.speed, c.plannerSpeed);
        EXPECT_EQ(recorded.speed, c.historySpeed);
        EXPECT_EQ(planned.distance, c.plannerDistance);
        EXPECT_EQ(recorded.distance, c.historyDistance);
        // The rest reads alike.
        EXPECT_EQ(planned.weight, recorded.weight);
        EXPECT_EQ(planned.heartRate, recorded.heartRate);
        EXPECT_EQ(planned.muscleGroup, recorded.muscleGroup);
    }
}

// Modify, remove and remove-all share one flag, set whenever a row is selected. With no rows
// (selection -1) nothing is enabled; up is off for the first row and down for the last.
TEST(ExerciseDisplay, ListButtonsFollowTheSelection) {
    struct Case {
        int count, selected;
        bool modify, up, down;
    };
    const Case cases[] = {{0, -1, false, false, false}, {1, 0, true, false, false}, {3, 0, true, false, true},
                          {3, 1, true, true, true},     {3, 2, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.selected));
        const auto b = exercise::listButtons(c.count, c.selected);
        EXPECT_EQ(b.modify, c.modify);
        EXPECT_EQ(b.remove, c.modify);
        EXPECT_EQ(b.removeAll, c.modify);
        EXPECT_EQ(b.moveUp, c.up);
        EXPECT_EQ(b.moveDown, c.down);
    }
}

// The fixture works on a logged-in user file; its helpers add to and read from the program named
// Base.
class Planner : public test::LoggedInTest {
protected:
    Planner() : LoggedInTest("Walker") {}

    // Builds a weight-training entry for the chest with 8-10 reps; the caller chooses the name,
    // the set range and the weight.
    exercise::ExerciseEntry weight(const std::string& name, int setsMin, int setsMax, double kg) {
        exercise::ExerciseEntry e = exercise::newEntry(exercise::kWeightTraining);
        e.activity = name;
        e.muscleGroup = "Chest";
        e.setsMin = setsMin;
        e.setsMax = setsMax;
        e.repsMin = 8;
        e.repsMax = 10;
        e.weightKg = kg;
        return e;
    }
    // Returns the new row's id, or 0 after recording a test failure that quotes the last message
    // shown, so a refused add does not stop the test.
    std::int64_t add(const std::string& day, const exercise::ExerciseEntry& e, const std::string& program = "Base") {
        const auto row = exercise::addExercise(*db, program, day, e, messages);
        if (!row) ADD_FAILURE() << "not added: " << (messages.shown.empty() ? "" : messages.shown.back().text);
        return row.value_or(0);
    }
    // The checks below expect the rows in RecNo order: after a move, the names follow the swapped
    // RecNos.
    std::vector<exercise::PlannedExercise> day(const std::string& d = kMonday) { return exercise::loadDay(*db, "Base", d); }
    std::vector<std::string> names(const std::string& d = kMonday) {
        std::vector<std::string> out;
        for (const auto& e : day(d)) out.push_back(e.activity);
        return out;
    }
    // Returns the integer in the first column of the first result row; for "SELECT ExRecNo ..."
    // that is the stored ExRecNo itself.
    std::int64_t count(const std::string& sql) {
        store::Statement st = db->prepare(sql);
        st.step();
        return st.integer(0);
    }
};

TEST_F(Planner, AddNumbersWithinTheDayAndStoresTheEntry) {
    // Another day holds higher numbers; the day's own last one counts.
    db->insertRow("UserActivityPlan", {"RecNo", "WeekNo", "DayNo", "Activity"},
                  {std::int64_t{900}, std::string("Base"), kTuesday, std::string("Run")});
    // With no Monday rows yet, the first add gets RecNo 1, unaffected by Tuesday's 900.
    add(kMonday, weight("First", 3, 3, 20));
    EXPECT_EQ(day()[0].recNo, 1);
    // After the first row is renumbered to 57, the next add takes 58, one past the day's last
    // number.
    db->execute("UPDATE UserActivityPlan SET RecNo = 57 WHERE Activity = 'First'");
    exercise::ExerciseEntry cardio = exercise::newEntry(exercise::kCardio);
    // On save the activity and instructions are trimmed, a cardio row's muscle group is cleared,
    // and the empty sets maximum is completed from the minimum of 3.
    cardio.activity = "  Treadmill  ";
    cardio.muscleGroup = "Chest";  // left from a selector: a cardiovascular exercise has none
    cardio.duration = {0, 30, 0};
    cardio.instructions = " Easy pace. ";
    cardio.setsMin = 3;
    add(kMonday, cardio);
    const auto rows = day();
    ASSERT_EQ(rows.size(), 2u);
    const auto& t = rows[1];
    EXPECT_EQ(t.recNo, 58);
    EXPECT_EQ(t.program, "Base");
    EXPECT_EQ(t.day, kMonday);
    EXPECT_EQ(t.type, exercise::kCardio);
    EXPECT_EQ(t.activity, "Treadmill");
    EXPECT_EQ(t.muscleGroup, "");
    // 30 minutes joins to 1800 seconds.
    EXPECT_EQ(exercise::joinDuration(t.duration), 1800);
    EXPECT_EQ(t.instructions, "Easy pace.");
    EXPECT_EQ(t.setsMin, 3);
    EXPECT_EQ(t.setsMax, 3);
    // The cleared muscle group still shows as " N/A" in the planner.
    EXPECT_EQ(exercise::detailsOf(t, true).muscleGroup, " N/A");

    // Refused entries write nothing.
    messages.shown.clear();
    // Sets 6-4 fail validation, so the only message shown is the refusal and the day keeps its two
    // rows.
    EXPECT_FALSE(exercise::addExercise(*db, "Base", kMonday, weight("Bad", 6, 4, 10), messages));
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{exercise::refusalMessage(
                                    {"--- Minimum Sets exceed Maximum Sets   \n"})}));
    EXPECT_EQ(day().size(), 2u);
}

TEST_F(Planner, ModifyKeepsUnchangedValuesExactAndTheRowsPlace) {
    add(kMonday, weight("Press", 3, 3, 20));
    auto rows = day();
    // entryOf copies the stored values unrounded; only the text a box shows is rounded.
    exercise::ExerciseEntry e = exercise::entryOf(rows[0]);
    // What the imperial boxes show is rounded; saving without typing keeps 20 kg.
    EXPECT_EQ(exercise::entryText(e, EntryBox::Weight, false), "44.1");
    e.activity = "Incline Press";
    e.type = exercise::kCardio;  // the type of a row never changes
    ASSERT_TRUE(exercise::modifyExercise(*db, rows[0], e, messages));
    const auto after = day()[0];
    EXPECT_EQ(after.weightKg, 20);
    EXPECT_EQ(after.activity, "Incline Press");
    EXPECT_EQ(after.type, exercise::kWeightTraining);
    EXPECT_EQ(after.muscleGroup, "Chest");
    // Both the RecNo and the row id stay the same, so the row keeps its place in the day.
    EXPECT_EQ(after.recNo, rows[0].recNo);
    EXPECT_EQ(after.row, rows[0].row);

    // Typing the shown text again is a change: 44.1 lbs is not 20 kg.
    ASSERT_FALSE(exercise::applyEntry(e, EntryBox::Weight, "44.1", false));
    EXPECT_NEAR(e.weightKg, 44.1 / 2.20462, 1e-12);
}

TEST_F(Planner, DeleteAsksAndRemovesOneRowOrTheDay) {
    add(kMonday, weight("A", 1, 1, 1));
    add(kMonday, weight("B", 1, 1, 1));
    add(kTuesday, weight("C", 1, 1, 1));
    auto rows = day();
    // The answers are used in order: the first question gets No and leaves row A, and the second
    // gets Yes and deletes it. Both calls pass the same loaded row.
    messages.answers = {false, true};
    EXPECT_FALSE(exercise::deleteExercise(*db, rows[0], messages));
    EXPECT_TRUE(exercise::deleteExercise(*db, rows[0], messages));
    EXPECT_EQ(messages.texts()[0], "The currently selected exercise will be removed from\nthe list for BASE: DAY 1 - "
                                   "MONDAY.\n\nAre you sure you want to do this?");
    EXPECT_EQ(names(), (std::vector<std::string>{"B"}));

    messages.shown.clear();
    messages.answers = {true};
    // deleteDay asks once and clears only Monday; Tuesday's row C stays.
    EXPECT_TRUE(exercise::deleteDay(*db, "Base", kMonday, messages));
    EXPECT_EQ(messages.texts()[0], "All the exercises will be removed from\nthe list for BASE: DAY 1 - MONDAY, "
                                   "clearing the list.\n\nAre you sure you want to do this?");
    EXPECT_TRUE(day().empty());
    EXPECT_EQ(names(kTuesday), (std::vector<std::string>{"C"}));
}

TEST_F(Planner, MovingSwapsRecNosAndHistoryKeepsItsExercise) {
    // A, B and C get RecNos 1, 2 and 3 in that order.
    for (const char* n : {"A", "B", "C"}) add(kMonday, weight(n, 1, 1, 1));
    // B was recorded once; its history row names it by RecNo 2.
    auto rows = day();
    messages.answers = {false};
    // Records B (index 1) with its plan defaults, so the history row stores ExRecNo 2.
    ASSERT_EQ(exercise::recordExercise(*db, rows, 1, exercise::defaultsFrom(rows[1]), {2011, 9, 5}, false, messages)
                  .kind,
              exercise::RecordResult::Kind::Saved);

    // A last argument of false moves row 0 down, swapping the RecNos of A and B. The history row
    // follows B to ExRecNo 1.
    ASSERT_TRUE(exercise::moveExercise(*db, rows, 0, false));
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A", "C"}));
    auto moved = day();
    EXPECT_EQ(moved[0].recNo, 1);
    EXPECT_EQ(moved[1].recNo, 2);
    EXPECT_EQ(count("SELECT ExRecNo FROM UserActivityTracking"), 1) << "B now has RecNo 1";

    // moveExercise works on the list as it was loaded, so the list is reloaded after each move; a
    // true last argument moves up.
    EXPECT_FALSE(exercise::moveExercise(*db, moved, 0, true)) << "the first cannot move up";
    EXPECT_FALSE(exercise::moveExercise(*db, moved, 2, false)) << "the last cannot move down";
    // Moving B back down restores RecNos 1 to 3, and the history row's ExRecNo returns to 2.
    ASSERT_TRUE(exercise::moveExercise(*db, moved, 1, true));
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
    std::vector<std::int64_t> recNos;
    for (const auto& e : day()) recNos.push_back(e.recNo);
    EXPECT_EQ(recNos, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(count("SELECT ExRecNo FROM UserActivityTracking"), 2);
}

// ---- recording ----

class Recording : public Planner {
protected:
    // A fixed recording date; base::dayNumber turns it into the stored LoginDate.
    const base::CivilDate date{2011, 9, 5};

    // The field order matches the initializer in history(), not the table's column order.
    struct HistoryRow {
        std::int64_t recNo, exRecNo, loginDate, type, sets, reps;
        std::string week, day, activity, muscle;
        double duration, weight, workload;
    };
    // Reads every history row by column name, ordered by RecNo, so the latest save comes last.
    std::vector<HistoryRow> history() {
        store::Statement st = db->prepare("SELECT * FROM UserActivityTracking ORDER BY RecNo");
        std::vector<HistoryRow> out;
        while (st.step())
            out.push_back({st.integer("RecNo"), st.integer("ExRecNo"), st.integer("LoginDate"),
                           st.integer("ActivityType"), st.integer("Sets"), st.integer("Reps"), st.text("WeekNo"),
                           st.text("DayNo"), st.text("Activity"), st.text("MuscleGroup"), st.real("Duration"),
                           st.real("Weight_kg"), st.real("Workload_kg")});
        return out;
    }
};

TEST_F(Recording, SavesTheRowAsksBeforeADuplicateAndMovesOn) {
    add(kMonday, weight("Bench Press", 2, 4, 30));
    add(kMonday, weight("Fly", 3, 3, 10));
    // Because of this history row at RecNo 41, which has no exercise or day, the next save takes
    // 42, one past the table's highest.
    db->insertRow("UserActivityTracking", {"RecNo", "LoginDate"}, {std::int64_t{41}, std::int64_t{30000}});
    auto rows = day();

    // The defaults take the plan's maxima: sets 2-4 give 4 and reps 8-10 give 10.
    exercise::ExerciseEntry p = exercise::defaultsFrom(rows[0]);
    EXPECT_EQ(p.setsMax, 4);
    EXPECT_EQ(p.repsMax, 10);
    ASSERT_FALSE(exercise::applyEntry(p, EntryBox::Sets, "4", false));
    ASSERT_FALSE(exercise::applyEntry(p, EntryBox::Reps, "10", false));
    // 44.0924 lbs entered in an imperial box stores 20 kg.
    ASSERT_FALSE(exercise::applyEntry(p, EntryBox::Weight, "44.0924", false));
    p.fatigue = 2;
    // With false as the last argument, the program is left alone; next points at index 1, the
    // following exercise.
    auto r = exercise::recordExercise(*db, rows, 0, p, date, false, messages);
    ASSERT_EQ(r.kind, exercise::RecordResult::Kind::Saved);
    EXPECT_EQ(r.next, 1);
    EXPECT_FALSE(r.planUpdated);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{
                                    "Currently selected exercise added to\nexercise history records for 05 Sep 2011.\n"
                                    "\nThe next exercise in the daily sequence has \nautomatically been selected to be "
                                    "recorded next."}));
    auto h = history();
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[1].recNo, 42);
    EXPECT_EQ(h[1].exRecNo, rows[0].recNo);
    EXPECT_EQ(h[1].loginDate, base::dayNumber(date));
    EXPECT_EQ(h[1].week, "Base");
    EXPECT_EQ(h[1].day, kMonday);
    EXPECT_EQ(h[1].activity, "Bench Press");
    EXPECT_EQ(h[1].muscle, "Chest");
    EXPECT_EQ(h[1].type, exercise::kWeightTraining);
    EXPECT_NEAR(h[1].weight, 20, 1e-9);
    // Workload is sets × reps × weight: 4 × 10 × 20 kg = 800.
    EXPECT_NEAR(h[1].workload, 800, 1e-6);

    // Again on the same date: asked; No writes nothing, Yes a second row.
    messages.shown.clear();
    messages.answers = {false};
    // The same exercise on the same date asks the duplicate question; the queued No gives Declined
    // and writes nothing.
    r = exercise::recordExercise(*db, rows, 0, p, date, false, messages);
    EXPECT_EQ(r.kind, exercise::RecordResult::Kind::Declined);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{exercise::kDuplicateQuestion}));
    EXPECT_EQ(history().size(), 2u);
    messages.answers = {true};
    r = exercise::recordExercise(*db, rows, 0, p, date, false, messages);
    EXPECT_EQ(r.kind, exercise::RecordResult::Kind::Saved);
    // Answering Yes writes a second row on the same date, with RecNo 43.
    EXPECT_EQ(history().back().recNo, 43);

    // Another date: no question.
    messages.shown.clear();
    // A different date asks nothing and shows a single Inform message.
    r = exercise::recordExercise(*db, rows, 0, p, {2011, 9, 6}, false, messages);
    EXPECT_EQ(r.kind, exercise::RecordResult::Kind::Saved);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, Kind::Inform);

    // The last exercise of the day asks whether to leave; No stays.
    messages.shown.clear();
    messages.answers = {false};
    // Fly is the day's last exercise, so next is -1. With true as the last argument, the message
    // adds the program update line and the exit question, and the queued No keeps the session
    // open.
    r = exercise::recordExercise(*db, rows, 1, exercise::defaultsFrom(rows[1]), date, true, messages);
    EXPECT_EQ(r.next, -1);
    EXPECT_FALSE(r.exitRequested);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{
                                    "Currently selected exercise added to\nexercise history records for 05 Sep 2011.\n"
                                    "The Exercise Program has also been updated.\n\nYou have recorded the last exercise "
                                    "in the daily \nexercise sequence for BASE: DAY 1 - MONDAY.\n\nDo you wish to exit "
                                    "this recording session now?"}));
}

TEST_F(Recording, CardioRecordsNoSetsRepsOrWorkload) {
    exercise::ExerciseEntry run = exercise::newEntry(exercise::kCardio);
    run.activity = "Run";
    run.duration = {0, 40, 0};
    add(kMonday, run);
    auto rows = day();
    exercise::ExerciseEntry p = exercise::defaultsFrom(rows[0]);
    p.setsMin = p.setsMax = 4;  // not a value of a cardiovascular exercise
    p.repsMin = p.repsMax = 10;
    p.weightKg = 5;
    // The sets, reps and weight entered for a cardio exercise are not kept: sets, reps and
    // workload are stored as 0, while 40 minutes is stored as 2400 s.
    ASSERT_EQ(exercise::recordExercise(*db, rows, 0, p, date, false, messages).kind,
              exercise::RecordResult::Kind::Saved);
    const auto h = history().back();
    EXPECT_EQ(h.sets, 0);
    EXPECT_EQ(h.reps, 0);
    EXPECT_EQ(h.workload, 0);
    EXPECT_EQ(h.duration, 2400);
}

TEST_F(Recording, ProgramUpdateRaisesOnlyExceededValues) {
    struct Case {
        int setsMin, setsMax, recorded;
        int wantMin, wantMax;
    };
    // With the minimum equal to the maximum, a higher recorded value raises both (3-3 with 4 gives
    // 4-4). A range keeps its minimum and raises only its maximum (2-3 with 4 gives 2-4). A
    // recorded value at or below the maximum changes nothing. Reps use the same numbers as sets.
    const Case cases[] = {{3, 3, 4, 4, 4}, {2, 3, 4, 2, 4}, {3, 3, 2, 3, 3}, {2, 3, 3, 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.setsMin) + "-" + std::to_string(c.setsMax) + " recorded " +
                     std::to_string(c.recorded));
        exercise::PlannedExercise plan;
        plan.setsMin = c.setsMin;
        plan.setsMax = c.setsMax;
        plan.repsMin = c.setsMin;
        plan.repsMax = c.setsMax;
        exercise::ExerciseEntry p = exercise::defaultsFrom(plan);
        p.setsMin = p.setsMax = p.repsMin = p.repsMax = c.recorded;
        const auto raised = exercise::raisedPlan(plan, p);
        EXPECT_EQ(raised.setsMin, c.wantMin);
        EXPECT_EQ(raised.setsMax, c.wantMax);
        EXPECT_EQ(raised.repsMin, c.wantMin);
        EXPECT_EQ(raised.repsMax, c.wantMax);
    }

    // A custom exercise fills every value, so each raise rule can be checked on one row.
    exercise::ExerciseEntry e = exercise::newEntry(exercise::kCustom);
    e.activity = "Circuit";
    e.muscleGroup = "Legs";
    e.duration = {0, 30, 0};
    e.speedKph = 8;
    e.distanceKm = 16.093;
    e.heartRate = 150;
    e.intensity = 2;
    e.setsMin = e.setsMax = 3;
    e.repsMin = e.repsMax = 10;
    e.weightKg = 20;
    add(kMonday, e);
    auto rows = day();
    const auto planned = rows[0];

    // The defaults as shown in imperial boxes and saved untouched raise nothing.
    exercise::ExerciseEntry p = exercise::defaultsFrom(planned);
    // planUpdated is true even when nothing rose, and duration, distance and weight come back
    // exactly equal to the plan.
    auto r = exercise::recordExercise(*db, rows, 0, p, date, true, messages);
    ASSERT_EQ(r.kind, exercise::RecordResult::Kind::Saved);
    EXPECT_TRUE(r.planUpdated);
    auto now = day()[0];
    EXPECT_EQ(exercise::joinDuration(now.duration), exercise::joinDuration(planned.duration));
    EXPECT_EQ(now.distanceKm, planned.distanceKm);
    EXPECT_EQ(now.weightKg, planned.weightKg);
    EXPECT_EQ(now.setsMax, 3);

    // Less time, more speed, higher intensity and heart rate, one set more.
    p.duration = {0, 20, 0};
    p.speedKph = 9;
    p.intensity = 3;
    p.heartRate = 170;
    p.setsMin = p.setsMax = 4;
    messages.answers = {true};
    // The date is the same again, so the queued Yes answers the duplicate question.
    r = exercise::recordExercise(*db, rows, 0, p, date, true, messages);
    ASSERT_EQ(r.kind, exercise::RecordResult::Kind::Saved);
    now = day()[0];
    // Less time keeps the planned 1800 s and the higher heart rate of 170 leaves 150 in place,
    // while speed, intensity and sets rise; reps stay at 10.
    EXPECT_EQ(exercise::joinDuration(now.duration), 1800);
    EXPECT_EQ(now.speedKph, 9);
    EXPECT_EQ(now.intensity, 3);
    EXPECT_EQ(now.heartRate, 150);
    EXPECT_EQ(now.setsMin, 4);
    EXPECT_EQ(now.setsMax, 4);
    EXPECT_EQ(now.repsMax, 10);

    // Undo takes back that save's row and its program update, nothing else.
    const auto before = history();
    ASSERT_TRUE(r.undo);
    messages.shown.clear();
    // undoLastSave works from the record returned by the save it takes back.
    ASSERT_TRUE(exercise::undoLastSave(*db, *r.undo, messages));
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{exercise::kUndoneMessage}));
    const auto after = history();
    ASSERT_EQ(after.size(), before.size() - 1);
    // The earlier rows keep their RecNos; only the last save's row is gone.
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].recNo, before[i].recNo);
    now = day()[0];
    EXPECT_EQ(now.speedKph, 8);
    EXPECT_EQ(now.intensity, 2);
    EXPECT_EQ(now.setsMin, 3);
    EXPECT_EQ(now.setsMax, 3);
}

TEST_F(Recording, AFailedProgramUpdateKeepsTheHistoryRow) {
    add(kMonday, weight("Press", 3, 3, 20));
    auto rows = day();
    // This temporary trigger aborts every update of the plan, so the program update fails while
    // inserts into the history still succeed.
    db->executeScript("CREATE TEMP TRIGGER fail_update BEFORE UPDATE ON UserActivityPlan "
                      "BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    exercise::ExerciseEntry p = exercise::defaultsFrom(rows[0]);
    p.setsMin = p.setsMax = 5;
    messages.answers = {false};
    const auto r = exercise::recordExercise(*db, rows, 0, p, date, true, messages);
    EXPECT_EQ(r.kind, exercise::RecordResult::Kind::Saved);
    EXPECT_FALSE(r.planUpdated);
    // The update warning comes first, then the save message without the program update line.
    ASSERT_EQ(messages.texts().size(), 2u);
    EXPECT_EQ(messages.texts()[0], exercise::kPlanUpdateWarning);
    EXPECT_EQ(messages.texts()[1].find("updated"), std::string::npos);
    EXPECT_EQ(history().size(), 1u);
    // The plan keeps its 3 sets, though 5 were recorded.
    EXPECT_EQ(day()[0].setsMax, 3);

    // An undo that fails leaves the row.
    db->executeScript("CREATE TEMP TRIGGER fail_delete BEFORE DELETE ON UserActivityTracking "
                      "BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    // A second trigger now blocks deletes from the history, so the undo fails, shows its warning
    // and leaves the row.
    messages.shown.clear();
    EXPECT_FALSE(exercise::undoLastSave(*db, *r.undo, messages));
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{exercise::kUndoFailedWarning}));
    EXPECT_EQ(history().size(), 1u);
}

} // namespace
