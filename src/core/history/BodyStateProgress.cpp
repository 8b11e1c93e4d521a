/*
 * Builds the progress report between the first and last body state records of a period: one table
 * of rows per progress option, each row with start and end texts, a progress text, a label and a
 * colour. bodyStateProgress takes the front and back records and fills the weight and body fat
 * table with its two summaries, then the measures, cardio, cholesterol, glucose and fitness
 * tables. Last, it copies the start and end texts into startFields and endFields by finding each
 * value's row through its key. Changes are measured on the values as displayed, and a missing
 * value (stored 0) gives a zero wording or "N/A" instead of a change.
 */
#include "history/BodyStateProgress.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Units.h"
#include "users/HealthIndicators.h"

#include <cmath>

namespace kestrova::history {

namespace {

using PV = ProfileValue;

// An empty unit leaves the caption bare; "Body Weight" with "kg" gives "Body Weight (kg)".
std::string withUnit(const std::string& caption, const std::string& unit) {
    return unit.empty() ? caption : caption + " (" + unit + ")";
}

// The words of a comparison of two recorded values.
struct Wording {
    const char* zero;   // either value missing
    const char* same;
    const char* down;
    const char* up;
};
constexpr Wording kMeasureWords{kZeroValues, "Unchanged", "LOSS of ", "GAIN of "};
constexpr Wording kCardioWords{kZeroValues, "Unchanged", "DOWN by ", "UP by "};
constexpr Wording kBloodWords{" Zero value/s found", "Unchanged", " DOWN by ", " UP by "};
constexpr Wording kFitnessWords{kZeroValues, "Unchanged", "DOWN by ", "UP by "};

// Which way a change reads: that of the values as the table shows them (base::shownChange), so
// that two equal numbers never read as a gain and two different ones never as unchanged.
enum class Change { None, Down, Up };
Change changeOf(double shownChange) {
    return shownChange == 0 ? Change::None : shownChange < 0 ? Change::Down : Change::Up;
}

// A falling value shows green, a rising one red and no change Highlight, whatever the value.
StatusColour colourOf(Change c) {
    return c == Change::None ? StatusColour::Highlight : c == Change::Down ? StatusColour::Green : StatusColour::Red;
}

// " cm", " mm Hg", " Kg": the unit after a change.
std::string changeUnit(PV v, const BodyUnits& u) {
    // Bench press in metric reads " Kg"; every other value gets a space and its unitText.
    if (v == PV::RM1BenchPress && u.metric) return " Kg";
    return " " + unitText(v, u);
}

// The key is the field stem, so row() and the export fields can find this row. When the two stored
// values are not comparable, only the zero wording is set and the colour stays at its default.
// Otherwise both values are rounded to the decimals valueText uses, so the change matches the
// shown texts. Example: metric waist 80.0 then 78.5 gives a change of -1.5, which reads Down,
// "LOSS of 1.5" plus the unit, in green.
ProgressRow compared(PV v, const BodyStateRecord& s, const BodyStateRecord& e, const BodyUnits& u, const Wording& w,
                     bool comparable) {
    ProgressRow row;
    row.key = fieldStem(v);
    row.parameter = withUnit(caption(v), unitText(v, u));
    row.start = valueText(v, s[v], u);
    row.end = valueText(v, e[v], u);
    if (!comparable) {
        row.progress = w.zero;
        return row;
    }
    const int decimals = displayDecimals(v, u);
    const double change = base::shownChange(displayValue(v, s[v], u), displayValue(v, e[v], u), decimals);
    const Change c = changeOf(change);
    if (c == Change::None) {
        row.progress = w.same;
        return row;
    }
    row.progress = (c == Change::Down ? w.down : w.up) + base::fixed(std::fabs(change), decimals) + changeUnit(v, u);
    row.colour = colourOf(c);
    return row;
}

// Comparable only when both records hold the value, since a missing value reads 0.
ProgressRow compared(PV v, const BodyStateRecord& s, const BodyStateRecord& e, const BodyUnits& u, const Wording& w) {
    return compared(v, s, e, u, w, s[v] != 0 && e[v] != 0);
}

std::string daysText(int d) { return std::to_string(d); }

// Zero or negative days give 0 instead of a division; 3.00 over 30 days gives 0.10.
double perDay(double amount, int d) { return d > 0 ? amount / d : 0; }

// Appends six rows in this order: weight, target weight, BMI, lean body mass, body fat and target
// body fat. It also sets weightSummary and bodyFatSummary. The start record is s and the end
// record is e.
void weightAndBodyFat(BodyStateProgress& p, const BodyStateRecord& s, const BodyStateRecord& e, const BodyTargets& t,
                      const BodyUnits& u) {
    auto& rows = p.rows[static_cast<int>(ProgressOption::WeightAndBodyFat)];
    const int d = p.calendarDays;
    const std::string mass = u.metric ? "kg" : "lbs";
    const auto shown = [&u](double kg) { return displayValue(PV::Weight, kg, u); };
    const double w1 = s[PV::Weight], w2 = e[PV::Weight];
    const bool weights = w1 != 0 && w2 != 0;

    ProgressRow weight;
    weight.key = "Weight";
    weight.parameter = withUnit("Body Weight", mass);
    weight.start = valueText(PV::Weight, w1, u);
    weight.end = valueText(PV::Weight, w2, u);
    if (!weights) {
        weight.label = "Weight Progress";
        weight.progress = base::kNotAvailable;
        p.weightSummary = {"Zero Weight value/s found", StatusColour::Highlight};
    } else if (const double change = std::fabs(base::shownChange(shown(w1), shown(w2), 2)); change == 0) {
        weight.label = "Weight Progress";
        weight.progress = base::fixed(0, 2);
        p.weightSummary = {"Weight UNCHANGED in " + daysText(d) + " days", StatusColour::Highlight};
    } else {
        // The stored weights decide the word. A loss is green and a gain red. Example: 3.00 kg
        // lost over 30 days gives "Weight LOSS of 0.10 kg per day in 30 days".
        const bool gain = w2 > w1;
        const std::string word = gain ? "GAIN" : "LOSS";
        weight.label = "Weight " + word;
        weight.progress = base::fixed(change, 2);
        weight.colour = gain ? StatusColour::Red : StatusColour::Green;
        p.weightSummary = {"Weight " + word + " of " + base::fixed(perDay(change, d), 2) + " " + mass + " per day in " +
                               daysText(d) + " days",
                           weight.colour};
    }
    rows.push_back(weight);

    ProgressRow target;
    target.key = "TargetWeight";
    target.parameter = withUnit("Target Weight", mass);
    const double tw = t.targetWeightKg;
    // The target has only an end text. Its progress stays "N/A" unless both weights and a target
    // are present.
    target.end = tw == 0 ? base::kNotAvailable : valueText(PV::Weight, tw, u);
    target.label = "Weight Compared to Target";
    target.progress = base::kNotAvailable;
    if (weights && tw != 0) {
        // This is the end weight less the target in the display unit. Example: a target of 75.00
        // kg and an end weight of 77.50 kg give 2.50, read as ABOVE, in red.
        const double distance = base::shownChange(shown(tw), shown(w2), 2);
        const Change c = changeOf(distance);
        target.progress = base::fixed(std::fabs(distance), 2);
        // An end weight equal to the target is at the target, not above it.
        target.label = c == Change::None ? "Weight AT Target at End Date"
                       : c == Change::Up ? "Weight ABOVE Target at End Date"
                                         : "Weight BELOW Target at End Date";
        target.colour = colourOf(c);
    }
    rows.push_back(target);

    ProgressRow bmi;
    bmi.key = "BMI";
    bmi.parameter = "Body Mass Index (BMI)";
    bmi.label = "BMI Progress";
    bmi.start = bmi.end = bmi.progress = base::kNotAvailable;
    // BMI needs both weights. A BMI of 0 from a record is treated as missing: its column stays
    // "N/A", the height note is added and no progress is given.
    if (weights) {
        const double b1 = users::bodyMassIndex(w1, s[PV::Height]);
        const double b2 = users::bodyMassIndex(w2, e[PV::Height]);
        if (b1 != 0) bmi.start = base::fixed(b1, 2);
        if (b2 != 0) bmi.end = base::fixed(b2, 2);
        if (b1 == 0 || b2 == 0) bmi.note = kBodyHeightZero;
        if (b1 != 0 && b2 != 0) {
            // BMI has no unit, so it is compared as computed, at 2 decimals.
            const double change = base::shownChange(b1, b2, 2);
            const Change c = changeOf(change);
            bmi.progress = base::fixed(std::fabs(change), 2);
            bmi.colour = colourOf(c);
            bmi.label = c == Change::None ? "BMI Progress" : c == Change::Down ? "BMI LOSS" : "BMI GAIN";
        }
    }
    rows.push_back(bmi);

    const double f1 = s[PV::BodyFat], f2 = e[PV::BodyFat];
    const bool fats = f1 != 0 && f2 != 0;

    ProgressRow lbm;
    lbm.key = "LBM";
    lbm.parameter = withUnit("Lean Body Mass (LBM)", mass);
    lbm.label = "LBM Progress";
    lbm.start = lbm.end = lbm.progress = base::kNotAvailable;
    // Lean body mass needs both weights and both body fats. It is computed in kilograms, then
    // converted to the display unit for the texts and the change. Here a rise reads as a GAIN.
    if (weights && fats) {
        const double l1 = users::leanBodyMassKg(w1, f1), l2 = users::leanBodyMassKg(w2, f2);
        lbm.start = base::fixed(shown(l1), 2);
        lbm.end = base::fixed(shown(l2), 2);
        const double change = base::shownChange(shown(l1), shown(l2), 2);
        const Change c = changeOf(change);
        lbm.progress = base::fixed(std::fabs(change), 2);
        lbm.colour = colourOf(c);
        lbm.label = c == Change::None ? "LBM Progress" : c == Change::Up ? "LBM GAIN" : "LBM LOSS";
    }
    rows.push_back(lbm);

    ProgressRow fat;
    fat.key = "BodyFat";
    fat.parameter = "Body Fat (%)";
    fat.start = valueText(PV::BodyFat, f1, u);
    fat.end = valueText(PV::BodyFat, f2, u);
    fat.label = "Body Fat Progress";
    if (!fats) {
        fat.progress = base::kNotAvailable;
        p.bodyFatSummary = {"Zero Body Fat value/s found", StatusColour::Highlight};
    } else {
        // Body fat is a percentage and is compared unconverted at 1 decimal. An unchanged value
        // keeps the label "Body Fat Progress". The per-day figure uses 2 decimals, so a change of
        // 1.5 over 30 days gives "0.05 % per day".
        const double change = base::shownChange(f1, f2, 1);
        const Change c = changeOf(change);
        fat.progress = base::fixed(std::fabs(change), 1);
        fat.colour = colourOf(c);
        if (c == Change::None) {
            p.bodyFatSummary = {"Body Fat UNCHANGED in " + daysText(d) + " days", StatusColour::Highlight};
        } else {
            const std::string word = c == Change::Up ? "GAIN" : "LOSS";
            fat.label = "Body Fat " + word;
            p.bodyFatSummary = {"Body Fat " + word + " of " + base::fixed(perDay(std::fabs(change), d), 2) +
                                    " % per day in " + daysText(d) + " days",
                                fat.colour};
        }
    }
    rows.push_back(fat);

    ProgressRow fatTarget;
    fatTarget.key = "TargetBodyFat";
    fatTarget.parameter = "Target Body Fat (%)";
    const double tb = t.targetBodyFat;
    // The target is formatted directly with one decimal, not through valueText.
    fatTarget.end = tb == 0 ? base::kNotAvailable : base::fixed(tb, 1);
    fatTarget.label = "Body Fat Compared to Target";
    fatTarget.progress = base::kNotAvailable;
    if (fats && tb != 0) {
        // Both are shown with one decimal; the distance between them with two.
        const double distance = base::shownChange(tb, f2, 1);
        const Change c = changeOf(distance);
        fatTarget.progress = base::fixed(std::fabs(distance), 2);
        fatTarget.label = c == Change::None ? "Body Fat AT Target at End Date"
                          : c == Change::Up ? "Body Fat ABOVE Target at End Date"
                                            : "Body Fat BELOW Target at End Date";
        fatTarget.colour = colourOf(c);
    }
    rows.push_back(fatTarget);
}

// Appends the ten measure rows with kMeasureWords. Then it adds the waist/hips ratio and body
// shape rows, which carry the indicator texts of each record (computed with the target gender) and
// no progress.
void measures(BodyStateProgress& p, const BodyStateRecord& s, const BodyStateRecord& e, const BodyTargets& t,
              const BodyUnits& u) {
    auto& rows = p.rows[static_cast<int>(ProgressOption::Measures)];
    for (PV v : {PV::Chest, PV::Waist, PV::Hips, PV::UpperArm, PV::ForeArm, PV::UpperLeg, PV::LowerLeg, PV::Neck,
                 PV::Wrists, PV::Ankles})
        rows.push_back(compared(v, s, e, u, kMeasureWords));
    const auto a = recordIndicators(s, t.gender, u), b = recordIndicators(e, t.gender, u);
    ProgressRow whr{"WHR", "Waist/Hips Ratio", a.whr, b.whr, "", "", StatusColour::None, ""};
    ProgressRow shape{"BodyShape", "Body Shape", a.shape, b.shape, "", "", StatusColour::None, ""};
    rows.push_back(whr);
    rows.push_back(shape);
}

void cardio(BodyStateProgress& p, const BodyStateRecord& s, const BodyStateRecord& e, const BodyUnits& u) {
    auto& rows = p.rows[static_cast<int>(ProgressOption::Cardio)];
    // Blood pressure is a pair: compared only when both values of both records are there.
    const bool pressure = s[PV::BPUpper] != 0 && s[PV::BPLower] != 0 && e[PV::BPUpper] != 0 && e[PV::BPLower] != 0;
    rows.push_back(compared(PV::BPUpper, s, e, u, kCardioWords, pressure));
    rows.push_back(compared(PV::BPLower, s, e, u, kCardioWords, pressure));
    rows.push_back(compared(PV::HR, s, e, u, kCardioWords));
}

} // namespace

// A linear search through every table, returning the first row whose key matches, or nullptr. The
// pointer points into a table's vector, so it stays valid only while that table is not changed.
const ProgressRow* BodyStateProgress::row(const std::string& key) const {
    for (const auto& table : rows)
        for (const auto& r : table)
            if (r.key == key) return &r;
    return nullptr;
}

// With no records, s and e stay all-zero records and first and last keep their defaults. Every row
// then reads its zero wording or "N/A", and both summaries report zero values.
BodyStateProgress bodyStateProgress(const std::vector<BodyStateRecord>& records, int calendarDays,
                                    const BodyTargets& targets, const BodyUnits& u) {
    BodyStateProgress p;
    p.records = static_cast<int>(records.size());
    p.calendarDays = calendarDays;
    BodyStateRecord s, e;
    if (!records.empty()) {
        p.first = records.front();
        p.last = records.back();
        s = records.front();
        e = records.back();
    }
    weightAndBodyFat(p, s, e, targets, u);
    measures(p, s, e, targets, u);
    cardio(p, s, e, u);
    auto& cholesterol = p.rows[static_cast<int>(ProgressOption::Cholesterol)];
    for (PV v : {PV::CholTotal, PV::CholHDL, PV::CholLDL, PV::CholTri})
        cholesterol.push_back(compared(v, s, e, u, kBloodWords));
    auto& glucose = p.rows[static_cast<int>(ProgressOption::Glucose)];
    for (PV v : {PV::GlucFast, PV::GlucMeal, PV::GlucExer}) glucose.push_back(compared(v, s, e, u, kBloodWords));
    auto& fitness = p.rows[static_cast<int>(ProgressOption::Fitness)];
    // Fitness rows follow the export order and keep only the values whose definition is in the
    // fitness group.
    for (PV v : bodyStateExportOrder())
        if (users::valueDef(v).group == users::Group::Fitness) fitness.push_back(compared(v, s, e, u, kFitnessWords));

    // The fields the export writes: the start and end texts of the tables.
    for (PV v : bodyStateExportOrder()) {
        if (v == PV::Height) continue;
        if (const ProgressRow* r = p.row(fieldStem(v))) {
            p.startFields[v] = r->start;
            p.endFields[v] = r->end;
        }
    }
    return p;
}

} // namespace kestrova::history
