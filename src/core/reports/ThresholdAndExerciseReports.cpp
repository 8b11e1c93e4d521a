/*
 * Builds three printable reports from stored history: the daily energy threshold over a period,
 * and the exercises recorded over a period or on one day. Each report function returns nothing
 * when its data cannot be had. The threshold calculation receives the messages itself, while the
 * exercise reports log the cause and show the exercise-table warning. The threshold report lays
 * out averaged intake through the shared nutrient block, then the body-state change and the
 * threshold. The exercise reports turn each record into a bold heading and up to three indented
 * lines through exerciseLines, and the period list groups records under day headings.
 */
#include "reports/HistoryReports.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Units.h"
#include "exercise/Scales.h"
#include "history/EnergyThreshold.h"
#include "history/ExerciseHistory.h"
#include "reports/ExerciseSheets.h"
#include "reports/NutrientBlock.h"
#include "store/Database.h"

#include <array>
#include <set>

namespace kestrova::reports {

namespace hi = history;
namespace nu = nutrition;

namespace {
// Every date these reports print goes through this one day-month-year style.
std::string date(int day) { return base::formatDay(day, base::DateStyle::DayMonYear); }
} // namespace

std::optional<Report> energyThresholdReport(store::Database& db, const hi::HistoryPeriod& selected,
                                            const ReportUser& user, base::Messages& messages) {
    // The header prints this copy's bounds after the calculation, so whatever range the
    // calculation leaves in it is what is printed.
    hi::HistoryPeriod period = selected;
    const auto t = hi::calculateEnergyThreshold(db, period, user.metric, messages);
    // Without a calculated result there is no report and the caller gets nothing.
    if (!t) return std::nullopt;
    Report r;
    r.kind = ReportKind::EnergyThreshold;
    r.title = {"DAILY ENERGY THRESHOLD"};
    r.forLine = forLine(user.name);
    r.header.push_back({"From:", date(period.dayFrom)});
    r.header.push_back({"To:", date(period.dayTo)});
    r.header.push_back({"Calendar Days:", std::to_string(t->calendarDays)});
    r.header.push_back({"Intake Data Days:", std::to_string(t->intakeDays)});
    r.header.push_back({"Body State Data Days:", std::to_string(t->bodyStateDays)});

    const auto& mean = t->average.mean;
    Block& energy = r.block();
    energy.text("AVERAGE DAILY ENERGY INTAKE:", TextStyle::Heading);
    // Energy is printed on its own, one step under its heading, in the user's units.
    energy.field("Average Daily Energy Intake:", nutrientText(nu::Energy, mean[nu::Energy], user), StatusColour::None, 1);
    // Kept with next, so this heading stays on the page of the nutrient block pushed right after
    // it.
    r.block(true).text("AVERAGE DAILY NUTRIENT INTAKE", TextStyle::Heading);
    NutrientBlockCaptions captions;
    captions.macroGroup = "Macro-Nutrients:";
    captions.ratio = "Average Daily Macro-Nutrient Energy Ratio:";
    // The ratio pie is computed from the averaged means, so it describes the average day rather
    // than any single recorded day.
    r.blocks.push_back(nutrientBlock(mean, nu::energyRatio(mean), user, captions));

    Block& result = r.block();
    result.text("BODY STATE CHANGE:", TextStyle::Heading);
    // The change text and its status colour are printed exactly as the calculation made them.
    result.field("Body Weight Change:", t->weightChange.text, t->weightChange.colour, 1);
    result.field("Body Fat Change:", t->bodyFatChange.text, t->bodyFatChange.colour, 1);
    result.text("AVERAGE DAILY ENERGY THRESHOLD:", TextStyle::Heading);
    result.field("Average Daily Energy Threshold:", t->thresholdText, StatusColour::None, 1);
    // The energy balance and its note print only when the calculation marked the balance
    // sufficient; otherwise the section ends at the threshold.
    if (t->balance.sufficient) {
        result.field(hi::kEnergyBalanceCaption, t->balance.text, StatusColour::None, 1);
        result.text(hi::kEnergyBalanceNote, TextStyle::Note, 1);
    }
    // The closing note is a block of its own in small print, wrapping to the column width.
    r.block().text(kThresholdNote, TextStyle::Note);
    return r;
}

namespace {

// Separators appended after each piece so that pieces joined on one line stay apart; the trailing
// ones are trimmed before printing.
constexpr const char* kSix = "      ";
constexpr const char* kSeven = "       ";

// The lines of a recorded exercise: its heading, then its pieces joined by type.
void exerciseLines(Block& b, const hi::ExerciseRecord& e, bool metric) {
    // Indexed by the recorded level 0 to 4; any other value prints no intensity or fatigue piece.
    // Each entry carries its own trailing separator.
    static constexpr std::array<const char*, 5> kIntensity{"Intensity: Low      ", "Intensity: Medium       ",
                                                           "Intensity: High       ", "Intensity: Very High       ",
                                                           "Intensity: Maximum       "};
    static constexpr std::array<const char*, 5> kFatigue{"Fatigue Level: Low      ", "Fatigue Level: Medium       ",
                                                         "Fatigue Level: High       ", "Fatigue Level: Very High       ",
                                                         "Fatigue Level: Extreme       "};
    // Kilograms when metric, otherwise pounds, to one decimal with the unit and a separator.
    auto mass = [&](double kg) {
        return base::fixed(metric ? kg : units::kgToLbs(kg), 1) + (metric ? "kg" : "lbs") + kSeven;
    };
    // A muscle group that is empty or only spaces is left out.
    const std::string muscle = base::trimmed(e.muscleGroup).empty() ? "" : "Muscle Group: " + e.muscleGroup + kSix;
    const std::string intensity = e.intensity >= 0 && e.intensity <= 4 ? kIntensity[static_cast<std::size_t>(e.intensity)] : "";
    const std::string fatigue = e.fatigue >= 0 && e.fatigue <= 4 ? kFatigue[static_cast<std::size_t>(e.fatigue)] : "";
    // A duration under 0.04 seconds counts as none, as do speeds, weights and workloads under 0.04
    // and distances under 0.001 km.
    const double seconds = exercise::joinDuration(e.duration);
    const std::string duration = seconds >= 0.04 ? "Duration: " + durationParts(seconds) + kSeven : "";
    // A heart rate of zero counts as not recorded.
    const std::string heartRate = e.heartRate != 0 ? "Heart Rate: " + std::to_string(e.heartRate) + "bpm" + kSeven : "";
    const std::string speed = e.speedKph >= 0.04 ? "Speed: " + base::fixed(metric ? e.speedKph : units::kmToMiles(e.speedKph), 1) +
                                                       (metric ? "km/h       " : "mph      ")
                                                 : "";
    const std::string distance = e.distanceKm >= 0.001
                                     ? "Distance: " + base::fixed(metric ? e.distanceKm : units::kmToMiles(e.distanceKm), 1) +
                                           (metric ? "km       " : "mi       ")
                                     : "";
    // Only positive set and rep counts print.
    const std::string sets = e.setsMax > 0 ? "Sets: " + std::to_string(e.setsMax) + kSix : "";
    const std::string reps = e.repsMax > 0 ? "Reps: " + std::to_string(e.repsMax) + kSeven : "";
    const std::string weight = e.weightKg >= 0.04 ? "Equipment Weight: " + mass(e.weightKg) : "";
    const std::string workload = e.workloadKg >= 0.04 ? "Total Workload: " + mass(e.workloadKg) : "";

    b.text(std::string(exercise::typeName(e.type)) + ": " + e.activity, TextStyle::Strong);
    std::array<std::string, 3> lines;
    // Cardio and weight training use two lines holding the pieces that apply to them, and every
    // other type prints all pieces over three lines. For example, a cardio record with only a
    // duration and a speed gives the duration on the first line and the speed on the second, and
    // the empty third line is skipped.
    switch (e.type) {
    case exercise::kCardio: lines = {duration + intensity + heartRate, speed + distance + fatigue, {}}; break;
    case exercise::kWeightTraining: lines = {muscle + intensity, sets + reps + weight + workload + fatigue, {}}; break;
    default:
        lines = {muscle + duration + intensity, heartRate + speed + distance, sets + reps + weight + workload + fatigue};
        break;
    }
    // Trimming removes the trailing separators, and a line whose pieces were all absent becomes
    // empty and is not printed.
    for (const auto& line : lines)
        if (const auto t = base::trimmed(line); !t.empty()) b.text(t, TextStyle::Body, 1);
}

// Sets only what both exercise reports share: the kind, a single-line title and the For: line;
// each caller adds its own header.
Report exerciseReport(ReportKind kind, const char* title, const ReportUser& user) {
    Report r;
    r.kind = kind;
    r.title = {title};
    r.forLine = forLine(user.name);
    return r;
}

} // namespace

std::optional<Report> exercisePeriodReport(store::Database& db, const hi::HistoryPeriod& period,
                                           const ReportUser& user, base::Messages& messages) {
    std::vector<hi::ExerciseRecord> rows;
    // A failed read is logged with its cause and shown as the exercise-table warning, and no
    // report is made.
    try {
        rows = hi::exercisesBetween(db, period.dayFrom, period.dayTo);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(hi::kExerciseTableFailure);
        return std::nullopt;
    }
    Report r = exerciseReport(ReportKind::ExercisePeriod, "EXERCISE HISTORY: PERIOD", user);
    // Data days are the distinct days with records; for example, three exercises on two days give
    // 2 for periodHeader.
    std::set<int> days;
    for (const auto& e : rows) days.insert(e.day);
    periodHeader(r, period, static_cast<int>(days.size()));
    // An empty period still yields a report, holding the period header and the empty-list text.
    if (rows.empty()) r.block().text(hi::kExerciseListEmpty, TextStyle::Strong);
    // A new heading starts whenever a row's day differs from the previous row's, so the records of
    // one day must arrive together to share a heading; -1 makes the first row always start one.
    int day = -1;
    Text heading;
    for (const auto& e : rows) {
        if (e.day != day) {
            day = e.day;
            heading = {"Exercise Day: " + date(day), TextStyle::Heading};
            // The day heading is its own block kept with next, so it never ends a page apart from
            // its first exercise.
            r.block(true).add(heading);
        }
        Block& b = r.block();
        // Each exercise is its own block, so a page breaks only between exercises, and a page that
        // begins inside a day repeats its heading marked continued.
        b.continued = continuedHeading(heading);
        exerciseLines(b, e, user.metric);
    }
    return r;
}

std::optional<Report> exerciseDayReport(store::Database& db, int day, const ReportUser& user, base::Messages& messages) {
    std::vector<hi::ExerciseRecord> rows;
    try {
        rows = hi::exercisesOn(db, day);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(hi::kExerciseTableFailure);
        return std::nullopt;
    }
    Report r = exerciseReport(ReportKind::ExerciseDay, "EXERCISE HISTORY: DAY", user);
    // The day report's header is one field whose caption holds the whole date and whose value is
    // empty.
    r.header.push_back({"Exercise Date: " + date(day), {}});
    if (rows.empty()) r.block().text(hi::kExerciseListEmpty, TextStyle::Strong);
    // Records of the single day get no group heading, so no continued heading is set.
    for (const auto& e : rows) exerciseLines(r.block(), e, user.metric);
    return r;
}

} // namespace kestrova::reports
