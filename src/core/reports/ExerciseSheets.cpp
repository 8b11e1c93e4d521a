/*
 * Builds the printable workout sheets of an exercise program, for its whole week or for one day,
 * together with the duration and day-number helpers. sheet reads the program's start date and
 * fills the report header. It then loads the planned exercises day by day. addExercise turns each
 * exercise into a bold title, up to three body lines built from the labelled pieces that piecesOf
 * makes, and optionally its instructions. Any exception from the store, including a missing
 * program, is logged and becomes the planner's error message, with no report.
 */
#include "reports/ExerciseSheets.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Units.h"
#include "exercise/Planner.h"
#include "exercise/Programs.h"
#include "exercise/Scales.h"
#include "exercise/Values.h"
#include "store/Database.h"

#include <array>
#include <cmath>

namespace kestrova::reports {

namespace ex = exercise;

// Negative values are taken by size. For example, 3725 s gives "1h 2m 5s", 3600 s gives "1h " with
// a trailing blank that callers trim, and 0 gives an empty string.
std::string durationParts(double seconds) {
    // Whole seconds first, as the history shows them, so that 59.6 s of rest never reads 60 s.
    const auto d = ex::splitDuration(std::round(std::fabs(seconds)));
    std::string t;
    if (d.hours >= 1) t += base::fixed(d.hours, 0) + "h ";
    if (d.minutes >= 1) t += base::fixed(d.minutes, 0) + "m ";
    if (d.seconds >= 0.04) t += base::fixed(d.seconds, 0) + "s";
    return t;
}

// For example, "Day 3 - Wednesday" gives 3. A text shorter than five characters, or without a
// digit 1 to 9 there, falls back to 1.
int dayIndex(std::string_view dayText) {
    if (dayText.size() < 5 || dayText[4] < '1' || dayText[4] > '9') return 1;
    return dayText[4] - '0';
}

namespace {

// Appended to every piece except fatigue, so pieces joined in any order stay apart; trimming the
// whole line removes the trailing run.
constexpr const char* kGap = "      ";

// Values below 1 count as unset: (0,0) gives "", (0,5) gives "5", (3,0) and (3,3) give "3", and
// (3,5) gives "3 to 5".
std::string range(int minimum, int maximum) {
    if (minimum < 1 && maximum < 1) return {};
    if (minimum < 1) return std::to_string(maximum);
    if (maximum < 1 || minimum == maximum) return std::to_string(minimum);
    return std::to_string(minimum) + " to " + std::to_string(maximum);
}

struct Pieces {
    std::string muscle, intensity, duration, speed, distance, heartRate, sets, reps, weight, fatigue;
};

// A piece stays empty when its value is unset: a double under its small threshold, a zero heart
// rate or an empty muscle group. Intensity and fatigue are always filled. Imperial output converts
// to miles and pounds, with one decimal.
Pieces piecesOf(const ex::PlannedExercise& e, bool metric) {
    static constexpr std::array<const char*, 5> kIntensity{
        "Intensity: Low _________|", "Intensity: Medium ______|", "Intensity: High ________|",
        "Intensity: Very High ________|", "Intensity: Maximum _____|"};
    Pieces p;
    if (!e.muscleGroup.empty()) p.muscle = "Muscle Group: " + e.muscleGroup + kGap;
    // Intensity codes outside 0 to 4 print as Low instead of indexing past the table.
    p.intensity = std::string(kIntensity[static_cast<std::size_t>(e.intensity >= 0 && e.intensity <= 4 ? e.intensity : 0)]) + kGap;
    if (const double seconds = ex::joinDuration(e.duration); seconds >= 0.04)
        p.duration = "Duration: " + durationParts(seconds) + " _______|" + kGap;
    if (e.speedKph >= 0.04)
        p.speed = "Speed: " + base::fixed(metric ? e.speedKph : units::kmToMiles(e.speedKph), 1) +
                  (metric ? "km/h ______|" : "mph ______|") + kGap;
    if (e.distanceKm >= 0.001)
        p.distance = "Distance: " + base::fixed(metric ? e.distanceKm : units::kmToMiles(e.distanceKm), 1) +
                     (metric ? "km ______|" : "mi ______|") + kGap;
    if (e.heartRate != 0) p.heartRate = "Target Heart Rate: " + std::to_string(e.heartRate) + "bpm ______|" + kGap;
    if (const auto s = range(e.setsMin, e.setsMax); !s.empty()) p.sets = "Sets: " + s + " ____|" + kGap;
    if (const auto r = range(e.repsMin, e.repsMax); !r.empty()) p.reps = "Reps: " + r + " ____|" + kGap;
    if (e.weightKg >= 0.04)
        p.weight = "Equipment Weight: " + base::fixed(metric ? e.weightKg : units::kgToLbs(e.weightKg), 1) +
                   (metric ? "kg ______|" : "lbs ______|") + kGap;
    p.fatigue = "Fatigue Level: (1-5) ____|";
    return p;
}

// Cardio leaves out muscle group, sets, reps and weight. Weight training leaves out heart rate,
// speed and distance. Any other type shows all of them over three lines.
void addExercise(Block& b, const ex::PlannedExercise& e, const SheetOptions& o) {
    const Pieces p = piecesOf(e, o.metric);
    b.text(std::string(ex::typeName(e.type)) + ": " + e.activity, TextStyle::Strong);
    std::array<std::string, 3> lines;
    switch (e.type) {
    case ex::kCardio:
        lines = {p.duration + p.intensity + p.heartRate, p.speed + p.distance + p.fatigue, {}};
        break;
    case ex::kWeightTraining:
        lines = {p.muscle + p.duration + p.intensity, p.sets + p.reps + p.weight + p.fatigue, {}};
        break;
    default:
        lines = {p.muscle + p.duration + p.intensity, p.heartRate + p.speed + p.distance,
                 p.sets + p.reps + p.weight + p.fatigue};
        break;
    }
    // Trimming drops the trailing gaps, and a line left empty, such as the unused third line of
    // cardio and weight training, is not printed.
    for (const auto& line : lines)
        if (const auto t = base::trimmed(line); !t.empty()) b.text(t, TextStyle::Body, 1);
    const auto instructions = base::trimmed(e.instructions);
    if (!o.omitInstructions && !instructions.empty()) {
        b.text("Exercise Instructions:", TextStyle::Subheading, 1);
        b.text(instructions, TextStyle::Note, 1);
    }
}

// "05 Sep 2011" of a day of the program's week.
std::string dateOfDay(const ex::StartDate& start, std::string_view day) {
    // Day 1 is the start day itself, so a start of 40000.7 with "Day 3 - ..." gives day 40002.
    return base::formatDay(std::floor(start.day) + dayIndex(day) - 1, base::DateStyle::DayMonYear);
}

std::optional<Report> sheet(store::Database& db, std::string_view program, const std::string* day,
                            const SheetOptions& o, base::Messages& messages) {
    Report r;
    r.kind = day ? ReportKind::ProgramDay : ReportKind::ProgramWeek;
    r.title = {day ? "EXERCISE PROGRAM: DAY" : "EXERCISE PROGRAM: WEEK"};
    r.forLine = forLine(o.userName);
    try {
        const auto start = ex::readStartDate(db, program);
        // Throwing here sends a missing program down the same catch path as store failures.
        if (!start) throw store::DbError("no such program");
        r.header.push_back({"EXERCISE PROGRAM: " + base::upper(program), {}});
        if (start->inUse)
            r.header.push_back({"Week Start Date: " + base::formatDay(std::floor(start->day), base::DateStyle::DayMonYear), {}});
        // Day names are upper-cased only on the single-day sheet, and the date is added only when
        // the start date is in use.
        auto dayLine = [&](std::string_view d) {
            return std::string(day ? base::upper(d) : std::string(d)) + (start->inUse ? "  " + dateOfDay(*start, d) : "");
        };
        if (day) {
            r.header.push_back({dayLine(*day), {}});
            for (const auto& e : ex::loadDay(db, program, *day)) addExercise(r.block(), e, o);
        } else {
            // Days without exercises are left out of the week sheet.
            for (const auto d : ex::kDayTexts) {
                const auto exercises = ex::loadDay(db, program, d);
                if (exercises.empty()) continue;
                r.block(true).text(dayLine(d), TextStyle::Heading);
                for (const auto& e : exercises) addExercise(r.block(), e, o);
            }
        }
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.error(ex::kPlannerFileError);
        return std::nullopt;
    }
    return r;
}

} // namespace

std::optional<Report> programWeekReport(store::Database& db, std::string_view program, const SheetOptions& o,
                                        base::Messages& messages) {
    return sheet(db, program, nullptr, o, messages);
}

std::optional<Report> programDayReport(store::Database& db, std::string_view program, std::string_view day,
                                       const SheetOptions& o, base::Messages& messages) {
    // sheet takes the day as a string pointer, so the view is copied into a local that lives
    // through the call.
    const std::string d(day);
    return sheet(db, program, &d, o, messages);
}

} // namespace kestrova::reports
