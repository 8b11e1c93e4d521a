/*
 * Builds three printable reports from the body-state records of a period: a per-record history, a
 * set of line charts, and a start-to-end progress table. Each report loads its records through
 * `records`, which turns a load failure into a warning and no report. Each then adds the shared
 * title, the period header and its own blocks to a `Report`. The profile's shown groups decide
 * which sections, charts and tables appear. Values are converted for display with the user's
 * metric and mmol flags, gathered by `unitsOf`.
 */
#include "reports/HistoryReports.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Units.h"
#include "history/BodyStateHistory.h"
#include "history/BodyStateProgress.h"
#include "nutrition/ReferenceDisplay.h"
#include "reports/NutrientBlock.h"
#include "store/Database.h"
#include "users/HealthIndicators.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace kestrova::reports {

namespace hi = history;
using hi::Standing;
using PV = users::ProfileValue;

namespace {

// Fields that carry no status colour use this.
constexpr auto kNone = StatusColour::None;

std::string date(int day) { return base::formatDay(day, base::DateStyle::DayMonYear); }

// Any `std::exception` from loading is logged and turned into a warning, and the report functions
// then return `std::nullopt`. A period with no records instead yields an empty vector and still
// produces a report.
std::optional<std::vector<hi::BodyStateRecord>> records(store::Database& db, const hi::HistoryPeriod& period,
                                                        base::Messages& messages) {
    try {
        return hi::bodyStateRecords(db, period.dayFrom, period.dayTo);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kBodyStateFailure);
        return std::nullopt;
    }
}

// The title is stored as a single-line list, and the "for" line names the user.
Report bodyReport(ReportKind kind, const char* title, const ReportUser& user) {
    Report r;
    r.kind = kind;
    r.title = {title};
    r.forLine = forLine(user.name);
    return r;
}

hi::BodyUnits unitsOf(const ReportUser& user) { return {user.metric, user.mmol}; }

// A value with one decimal (or `decimals`) in the display unit, then the unit: " kg", " cm", " in".
std::string measured(PV v, double stored, const ReportUser& user, int decimals = 1) {
    // Only mass and length conversions get a unit suffix; other values are printed bare in their
    // display unit.
    const auto u = unitsOf(user);
    const auto c = users::valueDef(v).conversion;
    const char* unit = c == users::Conversion::Mass ? (user.metric ? " kg" : " lbs")
                       : c == users::Conversion::Length ? (user.metric ? " cm" : " in")
                                                        : "";
    return base::fixed(hi::displayValue(v, stored, u), decimals) + unit;
}

void keyParameters(Report& r, const users::UserProfile& p, const ReportUser& user) {
    Block& b = r.block();
    b.text("Key Parameters & Targets", TextStyle::Heading);
    // A profile value of 0 prints `kNotSpecified` instead of the formatted text, so an age of 0
    // never shows as "0 years".
    auto specified = [](double v, std::string text) { return v == 0 ? std::string(kNotSpecified) : text; };
    b.field("Age:", specified(p[PV::Age], base::fixed(p[PV::Age], 0) + " years"), kNone, 1);
    b.field("Gender:", nutrition::genderText(p.gender), kNone, 1);
    const auto h = hi::heightTexts(p[PV::Height]);
    b.field("Height:", specified(p[PV::Height], h.metres + "m    /   " + h.feet + " ft " + h.inches + " inches"), kNone, 1);
    b.field("Target Weight:", specified(p[PV::TargetWeight], measured(PV::Weight, p[PV::TargetWeight], user)), kNone, 1);
    b.field("Target Body Fat %:", specified(p[PV::TargetBodyFat], base::fixed(p[PV::TargetBodyFat], 1) + " %"), kNone, 1);
}

// "Total: 190 mg/dl      HDL: 50 mg/dl ..." of the blood values of a record.
std::string bloodLine(const hi::BodyStateRecord& rec, std::initializer_list<std::pair<const char*, PV>> values,
                      const ReportUser& user) {
    const auto u = unitsOf(user);
    std::string line;
    for (const auto& [caption, v] : values) {
        // Pairs after the first are separated by six spaces.
        if (!line.empty()) line += "    " + std::string("  ");
        line += std::string(caption) + ": " + hi::valueText(v, rec[v], u) + " " + hi::unitText(v, u);
    }
    return line;
}

void recordBlocks(Report& r, const hi::BodyStateRecord& rec, const users::UserProfile& p, const ReportUser& user) {
    const auto u = unitsOf(user);
    // The blood flag is decided before the main block is created, because it is passed to
    // `r.block` and also decides whether the separate blood block follows.
    const bool blood = p.groupShown(users::Group::Cholesterol) || p.groupShown(users::Group::Glucose);
    Block& b = r.block(blood);
    // Two columns: the body values, measures and indicators fill column 0, and the cardio and
    // fitness sections go to column `right`.
    b.columns.resize(2);
    b.text(date(rec.day), TextStyle::Subheading);
    const double w = rec[PV::Weight], fat = rec[PV::BodyFat], height = rec[PV::Height];
    b.field("Body Weight:", measured(PV::Weight, w, user), kNone, 1);
    // The status fields come back with an empty caption and no indent, so both are set here before
    // the field is added.
    auto ws = weightStatusField(w, p[PV::TargetWeight], user.metric);
    ws.caption = "Weight Status:";
    ws.indent = 1;
    b.add(ws);
    b.field("Body Fat:", base::fixed(fat, 1) + " %", kNone, 1);
    auto fs = bodyFatStatusField(fat, p[PV::TargetBodyFat]);
    fs.caption = "Body Fat Status:";
    fs.indent = 1;
    b.add(fs);
    // Weight is checked before height, so a record with neither shows "Weight zero".
    b.field("Body Mass Index:", w == 0        ? "Weight zero"
                                : height == 0 ? "Height not specified"
                                              : base::fixed(users::bodyMassIndex(w, height), 2),
            kNone, 1);
    b.field("Lean Body Mass:", w == 0     ? "Weight not specified"
                               : fat == 0 ? "Body fat not specified"
                                          : base::fixed(hi::displayValue(PV::Weight, users::leanBodyMassKg(w, fat), u), 2) +
                                                (user.metric ? " kg" : " lbs"),
            kNone, 1);
    if (p.groupShown(users::Group::Measures)) {
        b.text("Body Measures", TextStyle::Subheading);
        auto group = [&](const char* title, std::initializer_list<std::pair<const char*, PV>> values) {
            b.text(title, TextStyle::Body, 1);
            for (const auto& [caption, v] : values) b.field(caption, measured(v, rec[v], user), kNone, 2);
        };
        group("Torso", {{"Chest:", PV::Chest}, {"Waist:", PV::Waist}, {"Hips:", PV::Hips}});
        group("Limbs", {{"Upper Arm:", PV::UpperArm}, {"Forearm:", PV::ForeArm}, {"Upper Leg:", PV::UpperLeg},
                        {"Lower Leg:", PV::LowerLeg}});
        group("Joints", {{"Neck:", PV::Neck}, {"Wrists:", PV::Wrists}, {"Ankles:", PV::Ankles}});
        // The waist/hips ratio and body shape depend on the profile's gender, and appear only when
        // measures are shown.
        const auto indicators = hi::recordIndicators(rec, p.gender, u);
        b.field("Waist/Hips Ratio:", indicators.whr, kNone, 1);
        b.field("Body Shape:", base::trimmed(indicators.shape), kNone, 1);
    }
    constexpr std::size_t right = 1;
    if (p.groupShown(users::Group::Cardio)) {
        b.text("Cardiovascular", TextStyle::Subheading, 0, right);
        b.field("Blood Pressure:",
                hi::valueText(PV::BPUpper, rec[PV::BPUpper], u) + " / " + hi::valueText(PV::BPLower, rec[PV::BPLower], u) +
                    " mm Hg",
                kNone, 1, right);
        b.field("Resting Heart Rate:", hi::valueText(PV::HR, rec[PV::HR], u) + " bpm", kNone, 1, right);
    }
    if (p.groupShown(users::Group::Fitness)) {
        b.text("Fitness Indicators", TextStyle::Subheading, 0, right);
        auto line = [&](const char* caption, std::string value) { b.field(caption, std::move(value), kNone, 1, right); };
        line("VO2Max:", base::fixed(rec[PV::VO2max], 2) + " ml/kg/min");
        line("1RM Bench Press:", measured(PV::RM1BenchPress, rec[PV::RM1BenchPress], user, 0));
        line("1RM Leg Press/Squat:", measured(PV::RM1LegPress, rec[PV::RM1LegPress], user, 0));
        line("Max Pushups:", base::fixed(rec[PV::MaxPushups], 0) + " reps");
        line("Max Situps/Crunches:", base::fixed(rec[PV::MaxSitups], 0) + " reps");
        line("Max Squats:", base::fixed(rec[PV::MaxSquats], 0) + " reps");
        for (const auto& [caption, v] : {std::pair{"Hamstring & L Back:", PV::FlexHam}, {"Shoulder:", PV::FlexShoulder},
                                         {"Trunk Rotation:", PV::FlexTrunk}, {"Groin:", PV::FlexGroin},
                                         {"Calf:", PV::FlexCalf}})
            line(caption, measured(v, rec[v], user));
        line("Sprint Time:", base::fixed(rec[PV::SpeedTime], 2) + " sec");
        line("Anaerobic Units:", base::fixed(rec[PV::AnaerobicReps], 1) + " units");
        line("Vertical Jump:", measured(PV::VertJump, rec[PV::VertJump], user));
        line("Standing Long Jump:", measured(PV::LongJump, rec[PV::LongJump], user));
        line("Agility Time:", base::fixed(rec[PV::AgilityTime], 2) + " sec");
    }
    // Without cholesterol or glucose shown, the record ends with its two-column block.
    if (!blood) return;
    Block& bloodBlock = r.block();
    if (p.groupShown(users::Group::Cholesterol))
        bloodBlock.field("Serum Cholesterol:",
                         bloodLine(rec, {{"Total", PV::CholTotal}, {"HDL", PV::CholHDL}, {"LDL", PV::CholLDL},
                                         {"Triglycerides", PV::CholTri}},
                                   user),
                         kNone, 1);
    if (p.groupShown(users::Group::Glucose))
        bloodBlock.field("Blood Glucose:",
                         bloodLine(rec, {{"Fasting", PV::GlucFast}, {"Post Meal", PV::GlucMeal}, {"Random", PV::GlucExer}},
                                   user),
                         kNone, 1);
}

} // namespace

// The colour comes from the standing. A weight that is not recorded gets an empty value and no
// colour. The imperial "ON Target" wording is shorter than the metric one.
Field weightStatusField(double w, double t, bool metric) {
    const auto c = hi::compareWeight(w, t, metric);
    Field f{{}, {}, hi::standingColour(c.standing), 0};
    switch (c.standing) {
    case Standing::NotSpecified: f.value = "Target not specified"; break;
    case Standing::NotRecorded: f.colour = kNone; break;
    case Standing::Equal: f.value = metric ? "Weight ON Target" : "ON Target"; break;
    case Standing::Above: f.value = c.difference + " ABOVE Target"; break;
    case Standing::Below: f.value = c.difference + " BELOW Target"; break;
    }
    return f;
}

Field bodyFatStatusField(double b, double t) {
    const auto c = hi::compareBodyFat(b, t);
    Field f{{}, {}, hi::standingColour(c.standing), 0};
    switch (c.standing) {
    case Standing::NotSpecified: f.value = "Target not specified"; break;
    case Standing::NotRecorded: f.colour = kNone; break;
    case Standing::Equal: f.value = "ON Target"; break;
    case Standing::Above: f.value = c.difference + " ABOVE Target"; break;
    case Standing::Below: f.value = c.difference + " BELOW Target"; break;
    }
    return f;
}

std::optional<Report> bodyStateHistoryReport(store::Database& db, const hi::HistoryPeriod& period,
                                             const users::UserProfile& profile, const ReportUser& user,
                                             base::Messages& messages) {
    // A failed load gives no report; an empty period continues and prints the empty-history text.
    const auto rows = records(db, period, messages);
    if (!rows) return std::nullopt;
    Report r = bodyReport(ReportKind::BodyStateHistory, "BODY STATE HISTORY", user);
    periodHeader(r, period, static_cast<int>(rows->size()));
    keyParameters(r, profile, user);
    r.block(true).text("Recorded Body State History", TextStyle::Heading);
    if (rows->empty()) r.block().text(hi::kBodyStateEmpty, TextStyle::Strong);
    // Each record adds its own blocks, in the order `bodyStateRecords` returned them.
    for (const auto& rec : *rows) recordBlocks(r, rec, profile, user);
    return r;
}

std::optional<Report> bodyStateGraphsReport(store::Database& db, const hi::HistoryPeriod& period,
                                            const users::UserProfile& profile, const ReportUser& user,
                                            base::Messages& messages) {
    const auto rows = records(db, period, messages);
    if (!rows) return std::nullopt;
    Report r = bodyReport(ReportKind::BodyStateGraphs, "BODY STATE HISTORY", user);
    periodHeader(r, period, static_cast<int>(rows->size()));
    keyParameters(r, profile, user);
    r.block(true).text("Recorded Body State History - Profile Graphs", TextStyle::Heading);
    if (rows->empty()) {
        r.block().text(hi::kBodyStateEmpty, TextStyle::Strong);
        // With no records, no charts are built.
        return r;
    }
    using C = hi::BodyChart;
    // Weight and body fat charts always come first, then the charts of each shown group in a fixed
    // order.
    std::vector<C> charts{C::Weight, C::BodyFat};
    if (profile.groupShown(users::Group::Measures)) charts.insert(charts.end(), {C::Torso, C::Limbs, C::Joints});
    if (profile.groupShown(users::Group::Cardio)) charts.insert(charts.end(), {C::BloodPressure, C::HeartRate});
    if (profile.groupShown(users::Group::Cholesterol)) charts.push_back(C::Cholesterol);
    if (profile.groupShown(users::Group::Glucose)) charts.push_back(C::Glucose);
    if (profile.groupShown(users::Group::Fitness))
        for (const auto& category : hi::fitnessCategories()) charts.push_back(category.chart);
    const auto targets = hi::bodyTargets(profile);
    for (const C chart : charts) {
        auto data = hi::bodyStateChart(chart, *rows, targets, unitsOf(user));
        // The printed axes name what the values are.
        if (chart == C::MuscleStrength) data.axisTitle = user.metric ? "1 Rep Max Weight (kg)" : "1 Rep Max Weight (lbs)";
        if (chart == C::ExplosivePower) data.axisTitle = user.metric ? "Height/Distance (cm)" : "Height/Distance (inches)";
        r.block().add(LineChart{std::move(data)});
    }
    return r;
}

namespace {

const std::vector<double>& progressShares() {
    // The relative widths of the four table columns, shared by the header row and every data row.
    static const std::vector<double> shares{2.2, 1.25, 1.25, 3.3};
    return shares;
}

// The progress of a row of the weight and body fat table, worded for print.
std::string reworded(const hi::ProgressRow& row, const hi::BodyUnits& u) {
    // Weight and LBM rows get the mass unit and body fat gets " %". A green row reads as a loss,
    // red as a gain, and any other colour as unchanged. For example, green "2.5" in kilograms
    // gives "Weight LOSS of 2.5 kg".
    const std::string mass = u.metric ? "kg" : "lbs";
    struct Words {
        const char* key;
        const char* name;
        std::string unit;
    };
    const Words words[] = {{"Weight", "Weight", " " + mass}, {"BMI", "BMI", ""}, {"BodyFat", "Body Fat", " %"},
                           {"LBM", "LBM", " " + mass}};
    for (const auto& w : words) {
        if (row.key != w.key) continue;
        // A not-available progress is printed as it is, with no wording.
        if (row.progress == base::kNotAvailable) return row.progress;
        switch (row.colour) {
        case StatusColour::Green: return std::string(w.name) + " LOSS of " + row.progress + w.unit;
        case StatusColour::Red: return std::string(w.name) + " GAIN of " + row.progress + w.unit;
        default: return std::string(w.name) + " Unchanged";
        }
    }
    if (row.key == "TargetWeight" || row.key == "TargetBodyFat") {
        const bool weight = row.key == "TargetWeight";
        // A target row with no end value means the target is unset.
        if (row.end == base::kNotAvailable) return kNotSpecified;
        if (row.progress == base::kNotAvailable) return row.progress;
        const std::string what = weight ? "Weight " : "Body Fat ";
        const std::string unit = weight ? " " + mass : " %";
        const std::string target = weight ? "Target Weight" : "Target Body Fat";
        switch (row.colour) {
        case StatusColour::Green: return what + row.progress + unit + " BELOW " + target + " at End Date";
        case StatusColour::Red: return what + row.progress + unit + " ABOVE " + target + " at End Date";
        // Green means the value ended below the target and red means above; any other colour means
        // on target.
        default: return weight ? "Weight ON Target Weight at End Date" : "Body Fat ON Target at End Date";
        }
    }
    // Keys not handled above keep the progress text as it came.
    return row.progress;
}

// The name a measure's or blood value's change is printed after ("Chest ", "Total ").
std::string changeName(const std::string& key) {
    static const std::pair<PV, const char*> kNames[] = {
        {PV::Chest, "Chest"},         {PV::Waist, "Waist"},       {PV::Hips, "Hips"},         {PV::UpperArm, "Upper Arm"},
        {PV::ForeArm, "Forearm"},     {PV::UpperLeg, "Upper Leg"}, {PV::LowerLeg, "Lower Leg"}, {PV::Neck, "Neck"},
        {PV::Wrists, "Wrists"},       {PV::Ankles, "Ankles"},     {PV::CholTotal, "Total"},   {PV::CholHDL, "HDL"},
        {PV::CholLDL, "LDL"},         {PV::CholTri, "Triglycerides"}, {PV::GlucFast, "Fasting"},
        {PV::GlucMeal, "Post Meal"}, {PV::GlucExer, "Random"}};
    // A row key is matched by comparing it with the field stem of each value. A key with no match
    // gets no name prefix.
    for (const auto& [v, name] : kNames)
        if (hi::fieldStem(v) == key) return std::string(name) + " ";
    return {};
}

std::string summary(const hi::StatusText& s) {
    // Only coloured (green or red) summaries are prefixed, so a neutral summary keeps its text.
    return s.colour == StatusColour::Green || s.colour == StatusColour::Red ? "Average Daily " + s.text : s.text;
}

} // namespace

std::optional<Report> bodyStateProgressReport(store::Database& db, const hi::HistoryPeriod& period,
                                              const users::UserProfile& profile, const ReportUser& user,
                                              base::Messages& messages) {
    const auto rows = records(db, period, messages);
    if (!rows) return std::nullopt;
    const auto u = unitsOf(user);
    // The progress is computed over the period's calendar days against the profile's targets.
    // `records` counts the records used and `first` and `last` bound them.
    const auto p = hi::bodyStateProgress(*rows, period.calendarDays, hi::bodyTargets(profile), u);
    Report r = bodyReport(ReportKind::BodyStateProgress, "BODY STATE PROGRESS", user);
    // The header counts the records the progress used, which the period header prints.
    periodHeader(r, period, p.records);
    if (p.first) {
        Block& dates = r.block();
        dates.field("Start Date:", date(p.first->day));
        dates.field("End Date:", date(p.last->day));
    } else {
        r.block().text(hi::kBodyStateEmpty, TextStyle::Strong);
    }
    struct Option {
        hi::ProgressOption option;
        const char* title;
        users::Group group;
    };
    const Option options[] = {
        {hi::ProgressOption::WeightAndBodyFat, "Weight & Body Fat Progress", users::Group::BodyMass},
        {hi::ProgressOption::Measures, "Body Measures Progress", users::Group::Measures},
        {hi::ProgressOption::Cardio, "Cardio Progress", users::Group::Cardio},
        {hi::ProgressOption::Cholesterol, "Cholesterol Progress", users::Group::Cholesterol},
        {hi::ProgressOption::Glucose, "Blood Glucose Progress", users::Group::Glucose},
        {hi::ProgressOption::Fitness, "Fitness Progress", users::Group::Fitness},
    };
    // The header row is marked with true and data rows with false, and all rows share the column
    // widths.
    const TableRow header{{"Parameter", "Start Date", "End Date", "Progress"}, progressShares(), true};
    for (const auto& o : options) {
        // Tables of groups the profile hides are skipped entirely, heading included.
        if (!profile.groupShown(o.group)) continue;
        Block& head = r.block(true);
        head.text(o.title, TextStyle::Heading);
        head.add(header);
        Block& table = r.block();
        const auto& tableRows = p.table(o.option);
        for (std::size_t i = 0; i < tableRows.size(); ++i) {
            const auto& row = tableRows[i];
            std::string progress = row.progress;
            std::string parameter = row.parameter, start = row.start, end = row.end;
            if (o.option == hi::ProgressOption::WeightAndBodyFat) {
                progress = reworded(row, u);
            } else if (o.option == hi::ProgressOption::Cardio && row.key != "HR") {
                // Blood pressure as one pair: systolic and diastolic change on lines of their own.
                const bool systolic = row.key == hi::fieldStem(PV::BPUpper);
                // The systolic row takes its partner from the next row and the diastolic from the
                // previous one. The systolic row then carries the combined values, such as "120 /
                // 80 mm Hg", and the diastolic row blanks its own parameter and dates.
                const auto& other = tableRows[systolic ? i + 1 : i - 1];
                parameter = systolic ? "Blood Pressure (mm Hg)" : "";
                start = systolic ? row.start + " / " + other.start + " mm Hg" : "";
                end = systolic ? row.end + " / " + other.end + " mm Hg" : "";
                const std::string name = systolic ? "Systolic BP " : "Diastolic BP ";
                // The zero-values text is printed without a name prefix.
                progress = row.progress == hi::kZeroValues ? row.progress : name + base::trimmed(row.progress);
            } else if (o.option == hi::ProgressOption::Cardio) {
                progress = row.progress == hi::kZeroValues ? row.progress : "Heart Rate " + base::trimmed(row.progress);
            } else if (o.option != hi::ProgressOption::Fitness && !row.progress.empty()) {
                const std::string text = base::trimmed(row.progress);
                progress = text == hi::kZeroValues ? text : changeName(row.key) + text;
            }
            table.add(TableRow{{parameter, start, end, progress}, progressShares(), false,
                               progress.empty() ? kNone : row.colour});
        }
        // Only the weight and body fat table ends with the two summary fields, coloured by their
        // own status.
        if (o.option == hi::ProgressOption::WeightAndBodyFat) {
            table.field("Weight Summary:", summary(p.weightSummary), p.weightSummary.colour);
            table.field("Body Fat Summary:", summary(p.bodyFatSummary), p.bodyFatSummary.colour);
        }
    }
    return r;
}

} // namespace kestrova::reports
