/*
 * Reads UserWeightMeasureTracking rows between two day numbers into BodyStateRecords, each value
 * placed by bodyStateQueryOrder. It turns stored values into display values, units and captions
 * according to the unit settings, and derives health indicators and target standings and their
 * status texts. bodyStateChart builds each chart from the kChartDefs table, which is indexed by
 * BodyChart. pointOf produces one point per record for each line of a chart.
 */
#include "history/BodyStateHistory.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Units.h"
#include "store/Database.h"
#include "users/HealthIndicators.h"

#include <cmath>

namespace kestrova::history {

namespace {

using PV = ProfileValue;
using users::Conversion;

struct Caption {
    PV value;
    const char* text;
};
// caption() indexes this table by the value's number, so entries must follow ProfileValue order.
// The assertion below checks only the count.
constexpr Caption kCaptions[] = {
    {PV::Age, "Age"},
    {PV::Height, "Height"},
    {PV::Weight, "Body Weight"},
    {PV::BodyFat, "Body Fat"},
    {PV::TargetWeight, "Target Weight"},
    {PV::TargetBodyFat, "Target Body Fat"},
    {PV::Chest, "Chest"},
    {PV::Waist, "Waist"},
    {PV::Hips, "Hips"},
    {PV::UpperArm, "Upper Arm"},
    {PV::ForeArm, "Forearm"},
    {PV::UpperLeg, "Upper Leg"},
    {PV::LowerLeg, "Lower Leg"},
    {PV::Neck, "Neck"},
    {PV::Wrists, "Wrists"},
    {PV::Ankles, "Ankles"},
    {PV::BPUpper, "Systolic Blood Pressure"},
    {PV::BPLower, "Diastolic Blood Pressure"},
    {PV::HR, "Resting Heart Rate"},
    {PV::CholTotal, "Total Cholesterol"},
    {PV::CholHDL, "HDL Cholesterol"},
    {PV::CholLDL, "LDL Cholesterol"},
    {PV::CholTri, "Triglycerides"},
    {PV::GlucFast, "Fasting Blood Glucose"},
    {PV::GlucMeal, "Post Meal Blood Glucose"},
    {PV::GlucExer, "Random Blood Glucose"},
    {PV::VO2max, "VO2max"},
    {PV::RM1BenchPress, "1 Rep Max Bench Press"},
    {PV::RM1LegPress, "1 Rep Max Leg Press/Squat"},
    {PV::MaxPushups, "Max Pushups"},
    {PV::MaxSitups, "Max Situps/Crunches"},
    {PV::MaxSquats, "Max Squats"},
    {PV::FlexHam, "Hamstring & Lower Back"},
    {PV::FlexShoulder, "Shoulder Flexibility"},
    {PV::FlexTrunk, "Trunk Rotation"},
    {PV::FlexGroin, "Groin Flexibility"},
    {PV::FlexCalf, "Calf Flexibility"},
    {PV::SpeedTime, "Sprint Time"},
    {PV::AnaerobicReps, "Anaerobic Reps/Distance/Time"},
    {PV::VertJump, "Vertical Jump"},
    {PV::LongJump, "Standing Long Jump"},
    {PV::AgilityTime, "Agility Time"},
};
static_assert(std::size(kCaptions) == users::kProfileValueCount, "one caption per value");

// Produces "SELECT rowid, LoginDate, <columns in query order> FROM ... WHERE LoginDate >= ? AND
// LoginDate <= ? ORDER BY LoginDate, RecNo". Both bounds are inclusive, and rows from the same
// date keep their RecNo order.
std::string dataSql() {
    std::string sql = "SELECT rowid, LoginDate";
    for (PV v : bodyStateQueryOrder()) sql += std::string(", ") + users::valueDef(v).column;
    return sql + " FROM UserWeightMeasureTracking WHERE LoginDate >= ? AND LoginDate <= ? ORDER BY LoginDate, RecNo";
}

} // namespace

BodyTargets bodyTargets(const users::UserProfile& p) {
    return {p.gender, p[PV::TargetWeight], p[PV::TargetBodyFat]};
}

// bodyStateRecords reads result column i+2 into order[i], so this list and the SELECT columns must
// stay in the same order. The two target values are not included, so records leave them unset.
const std::vector<ProfileValue>& bodyStateQueryOrder() {
    static const std::vector<PV> order{
        PV::Age, PV::Height, PV::Weight, PV::Chest, PV::Waist, PV::Hips, PV::UpperArm, PV::ForeArm, PV::UpperLeg,
        PV::LowerLeg, PV::Neck, PV::Wrists, PV::Ankles, PV::BodyFat, PV::BPUpper, PV::BPLower, PV::HR, PV::CholTotal,
        PV::CholHDL, PV::CholLDL, PV::CholTri, PV::VO2max, PV::RM1BenchPress, PV::RM1LegPress, PV::MaxPushups,
        PV::MaxSitups, PV::MaxSquats, PV::FlexShoulder, PV::FlexTrunk, PV::FlexHam, PV::FlexGroin, PV::FlexCalf,
        PV::SpeedTime, PV::AnaerobicReps, PV::VertJump, PV::LongJump, PV::AgilityTime, PV::GlucFast, PV::GlucMeal,
        PV::GlucExer};
    return order;
}

// The export order has no Age and no targets.
const std::vector<ProfileValue>& bodyStateExportOrder() {
    static const std::vector<PV> order{
        PV::Height, PV::Weight, PV::BodyFat, PV::Chest, PV::Waist, PV::Hips, PV::UpperArm, PV::ForeArm, PV::UpperLeg,
        PV::LowerLeg, PV::Neck, PV::Wrists, PV::Ankles, PV::BPUpper, PV::BPLower, PV::HR, PV::CholTotal, PV::CholHDL,
        PV::CholLDL, PV::CholTri, PV::GlucFast, PV::GlucMeal, PV::GlucExer, PV::VO2max, PV::RM1BenchPress,
        PV::RM1LegPress, PV::MaxPushups, PV::MaxSitups, PV::MaxSquats, PV::FlexShoulder, PV::FlexTrunk, PV::FlexHam,
        PV::FlexGroin, PV::FlexCalf, PV::SpeedTime, PV::AnaerobicReps, PV::VertJump, PV::LongJump, PV::AgilityTime};
    return order;
}

std::vector<BodyStateRecord> bodyStateRecords(store::Database& db, int dayFrom, int dayTo) {
    // The SQL is built once, on the first call, and reused.
    static const std::string sql = dataSql();
    store::Statement st = db.prepare(sql);
    st.bind(1, dayFrom).bind(2, dayTo);
    const auto& order = bodyStateQueryOrder();
    std::vector<BodyStateRecord> out;
    while (st.step()) {
        BodyStateRecord r;
        r.rowId = st.integer(0);
        // LoginDate is read as a real and truncated to a whole day number.
        r.day = static_cast<int>(st.real(1));
        for (std::size_t i = 0; i < order.size(); ++i) r[order[i]] = st.real(static_cast<int>(i) + 2);
        out.push_back(r);
    }
    return out;
}

namespace {
// Whether a value is shown in its partner unit (lbs, inches, mmol/l) under the settings; a
// height is shown in metres.
bool inPartnerUnit(Conversion c, const BodyUnits& u) {
    switch (c) {
    case Conversion::Mass:
    case Conversion::Length: return !u.metric;
    case Conversion::Cholesterol:
    case Conversion::Triglycerides:
    case Conversion::Glucose: return u.mmol;
    // Height is never converted here; it stays in metres, and feet and inches come from
    // heightTexts instead.
    case Conversion::Height:
    case Conversion::None: break;
    }
    return false;
}
} // namespace

// Example: 70 kg with metric off returns kgToLbs(70). All three blood conversions go through
// mgToMmol, with bloodKind choosing which kind.
double displayValue(ProfileValue v, double stored, const BodyUnits& u) {
    const Conversion c = users::valueDef(v).conversion;
    if (!inPartnerUnit(c, u)) return stored;
    switch (c) {
    case Conversion::Mass: return units::kgToLbs(stored);
    case Conversion::Length: return units::cmToInches(stored);
    default: return units::mgToMmol(stored, users::bloodKind(c));
    }
}

int displayDecimals(ProfileValue v, const BodyUnits& u) {
    const users::ValueDef& d = users::valueDef(v);
    // When a value is converted, the definition's partner decimals are used; otherwise its own
    // decimals.
    return inPartnerUnit(d.conversion, u) ? d.partnerDecimals : d.decimals;
}

std::string valueText(ProfileValue v, double stored, const BodyUnits& u) {
    return base::fixed(displayValue(v, stored, u), displayDecimals(v, u));
}

// Conversions decide the unit first. Only values without one reach the switch, and any value not
// named there gets an empty unit.
std::string unitText(ProfileValue v, const BodyUnits& u) {
    const Conversion c = users::valueDef(v).conversion;
    if (c == Conversion::Mass) return u.metric ? "kg" : "lbs";
    if (c == Conversion::Length) return u.metric ? "cm" : "inches";
    if (users::isBloodValue(c)) return u.mmol ? "mmol/l" : "mg/dl";
    switch (v) {
    case PV::Age: return "years";
    case PV::Height: return "m";
    case PV::BodyFat:
    case PV::TargetBodyFat: return "%";
    case PV::BPUpper:
    case PV::BPLower: return "mm Hg";
    case PV::HR: return "bpm";
    case PV::VO2max: return "ml/kg/min";
    case PV::MaxPushups:
    case PV::MaxSitups:
    case PV::MaxSquats: return "reps";
    case PV::SpeedTime:
    case PV::AgilityTime: return "sec";
    case PV::AnaerobicReps: return "units";
    default: return "";
    }
}

std::string caption(ProfileValue v) { return kCaptions[static_cast<std::size_t>(v)].text; }

// Only the first suffix that matches is removed. Example: a column ending in "_kg" gives the text
// before that suffix.
std::string fieldStem(ProfileValue v) {
    std::string s = users::valueDef(v).column;
    for (const char* unit : {"_kg", "_cm", "_mg", "_m"})
        if (s.ends_with(unit)) return s.substr(0, s.size() - std::char_traits<char>::length(unit));
    return s;
}

HeightTexts heightTexts(double metres) {
    const units::FeetInches fi = units::metresToFeetInches(metres);
    int feet = fi.feet;
    std::string inches = base::fixed(fi.inches, 1);
    // Inches are compared after rounding to one decimal, so 11.96 inches, which would show as
    // "12.0", rolls over into one more foot and "0.0".
    if (inches == "12.0") {
        ++feet;
        inches = "0.0";
    }
    return {base::fixed(metres, 2), std::to_string(feet), inches};
}

RecordIndicators recordIndicators(const BodyStateRecord& r, int gender, const BodyUnits& u) {
    const double weight = r[PV::Weight], fat = r[PV::BodyFat];
    const auto h = users::healthIndicators(weight, r[PV::Height], fat, r[PV::Waist], r[PV::Hips], gender);
    RecordIndicators out;
    // A BMI of 0 shows as not available, with the note that body height is not specified.
    if (h.bmi == 0) {
        out.bmi = base::kNotAvailable;
        out.bmiNote = kBodyHeightNotSpecified;
    } else {
        out.bmi = base::fixed(h.bmi, 2);
    }
    // lbmShown is filled even when the text shows not available, because the lean body mass chart
    // line reads it.
    out.lbmShown = u.metric ? h.lbmKg : h.lbmLbs;
    // Lean body mass shows as not available when either weight or body fat was not recorded.
    out.lbm = weight == 0 || fat == 0 ? base::kNotAvailable : base::fixed(out.lbmShown, 2);
    out.whr = h.whr == 0 ? base::kNotAvailable : base::fixed(h.whr, 2);
    out.shape = h.shape;
    return out;
}

// A missing target is checked before a missing weight. Equality is exact on the stored kilograms.
// The difference is in the display unit with 2 decimals. Example: 82 against 80, metric, gives
// Above with "2.00 kg".
TargetComparison compareWeight(double w, double t, bool metric) {
    if (t == 0) return {Standing::NotSpecified, {}};
    if (w == 0) return {Standing::NotRecorded, {}};
    if (w == t) return {Standing::Equal, {}};
    const double difference = metric ? std::fabs(w - t) : std::fabs(units::kgToLbs(w) - units::kgToLbs(t));
    return {w > t ? Standing::Above : Standing::Below, base::fixed(difference, 2) + (metric ? " kg" : " lbs")};
}

TargetComparison compareBodyFat(double b, double t) {
    if (t == 0) return {Standing::NotSpecified, {}};
    if (b == 0) return {Standing::NotRecorded, {}};
    if (b == t) return {Standing::Equal, {}};
    // Example: 25.4 against 22 gives Above with "3.4 %".
    return {b > t ? Standing::Above : Standing::Below, base::fixed(std::fabs(b - t), 1) + " %"};
}

StatusText weightStatus(double w, double t, bool metric) {
    const auto c = compareWeight(w, t, metric);
    switch (c.standing) {
    case Standing::NotSpecified: return {"User target weight not specified", StatusColour::Highlight};
    // A missing recording gives empty text and no colour. Above is red and below is green.
    case Standing::NotRecorded: return {"", StatusColour::None};
    case Standing::Equal: return {"Body Weight EQUAL TO Target Weight", StatusColour::Highlight};
    case Standing::Above: return {"Body Weight " + c.difference + " ABOVE Target Weight", StatusColour::Red};
    case Standing::Below: return {"Body Weight " + c.difference + " BELOW Target Weight", StatusColour::Green};
    }
    return {};
}

StatusText bodyFatStatus(double b, double t) {
    const auto c = compareBodyFat(b, t);
    switch (c.standing) {
    case Standing::NotSpecified: return {"User target body fat percentage not specified", StatusColour::Highlight};
    // Colours and empties here follow the same pattern as weightStatus.
    case Standing::NotRecorded: return {"", StatusColour::None};
    case Standing::Equal: return {"Body Fat EQUAL TO Target Body Fat Percentage", StatusColour::Highlight};
    case Standing::Above: return {"Body Fat " + c.difference + " ABOVE Target Body Fat Percentage", StatusColour::Red};
    case Standing::Below: return {"Body Fat " + c.difference + " BELOW Target Body Fat Percentage", StatusColour::Green};
    }
    return {};
}

const std::vector<FitnessCategory>& fitnessCategories() {
    static const std::vector<FitnessCategory> categories{
        {"Aerobic Capacity", "Aerobic", BodyChart::AerobicCapacity, {PV::VO2max}},
        {"Muscle Strength", "Strength", BodyChart::MuscleStrength, {PV::RM1BenchPress, PV::RM1LegPress}},
        {"Strength Endurance", "Endurance", BodyChart::StrengthEndurance, {PV::MaxPushups, PV::MaxSitups, PV::MaxSquats}},
        {"Flexibility", "Flexibility", BodyChart::Flexibility,
         {PV::FlexHam, PV::FlexShoulder, PV::FlexTrunk, PV::FlexGroin, PV::FlexCalf}},
        {"Speed", "Speed", BodyChart::Speed, {PV::SpeedTime}},
        {"Anaerobic Capacity", "Anaerobic", BodyChart::AnaerobicCapacity, {PV::AnaerobicReps}},
        {"Explosive Power", "Explosive", BodyChart::ExplosivePower, {PV::VertJump, PV::LongJump}},
        {"Agility", "Agility", BodyChart::Agility, {PV::AgilityTime}},
    };
    return categories;
}

namespace {

// What a line of a body state chart draws: a value of the records, or a line of the targets.
enum class Line { Value, TargetWeight, LeanBodyMass, TargetBodyFat };
struct ChartLine {
    // Each chart has five line slots. Unused slots keep a null name, which ends the loop in
    // bodyStateChart.
    const char* name = nullptr;  // none: no more lines
    PV value = PV::Count;
    Line line = Line::Value;
};
// The unit the axis title ends in, in the unit settings.
enum class AxisUnit { None, Mass, Length, Blood };
struct ChartDef {
    BodyChart chart;
    const char* title;
    const char* axis;
    AxisUnit unit;
    std::array<ChartLine, 5> lines;
};

// bodyStateChart indexes this table by the BodyChart value. chartsInEnumOrder checks that order at
// compile time.
constexpr std::array<ChartDef, kBodyChartCount> kChartDefs{{
    {BodyChart::Weight, "Body Weight Profile", "Weight", AxisUnit::Mass,
     {{{"Weight", PV::Weight},
      {"Target Weight", PV::TargetWeight, Line::TargetWeight},
      {"Lean Body Mass (LBM)", PV::Weight, Line::LeanBodyMass}}}},
    {BodyChart::BodyFat, "Body Fat Profile", "Percent Body Fat", AxisUnit::None,
     {{{"Body Fat %", PV::BodyFat}, {"Target Body Fat %", PV::TargetBodyFat, Line::TargetBodyFat}}}},
    {BodyChart::Torso, "Body Measures Profile - Torso", "Measures", AxisUnit::Length,
     {{{"Chest", PV::Chest}, {"Waist", PV::Waist}, {"Hips", PV::Hips}}}},
    {BodyChart::Limbs, "Body Measures Profile - Limbs", "Measures", AxisUnit::Length,
     {{{"Upper Arm", PV::UpperArm}, {"Forearm", PV::ForeArm}, {"Upper Leg", PV::UpperLeg},
      {"Lower Leg", PV::LowerLeg}}}},
    {BodyChart::Joints, "Body Measures Profile - Joints", "Measures", AxisUnit::Length,
     {{{"Neck", PV::Neck}, {"Wrists", PV::Wrists}, {"Ankles", PV::Ankles}}}},
    {BodyChart::BloodPressure, "Blood Pressure Profile", "BP (mm Hg)", AxisUnit::None,
     {{{"Systolic Blood Pressure", PV::BPUpper}, {"Diastolic Blood Pressure", PV::BPLower}}}},
    {BodyChart::HeartRate, "Resting Heart Rate Profile", "Heart Rate (bpm)", AxisUnit::None,
     {{{"Heart Rate", PV::HR}}}},
    {BodyChart::Cholesterol, "Serum Cholesterol Profile", "Cholesterol", AxisUnit::Blood,
     {{{"Total", PV::CholTotal}, {"HDL", PV::CholHDL}, {"LDL", PV::CholLDL}, {"Triglycerides", PV::CholTri}}}},
    {BodyChart::Glucose, "Blood Glucose Profile", "Glucose", AxisUnit::Blood,
     {{{"Fasting", PV::GlucFast}, {"Post Meal", PV::GlucMeal}, {"Random", PV::GlucExer}}}},
    {BodyChart::AerobicCapacity, "Aerobic Capacity Profile", "VO2max (ml/kg/min)", AxisUnit::None,
     {{{"VO2Max", PV::VO2max}}}},
    {BodyChart::MuscleStrength, "Muscle Strength Profile", "Weight", AxisUnit::Mass,
     {{{"1 Rep Max Bench Press", PV::RM1BenchPress}, {"1 Rep Max Leg Press/Squat", PV::RM1LegPress}}}},
    {BodyChart::StrengthEndurance, "Strength Endurance Profile", "Repetitions", AxisUnit::None,
     {{{"Max Pushups", PV::MaxPushups}, {"Max Situps/Crunches", PV::MaxSitups}, {"Max Squats", PV::MaxSquats}}}},
    {BodyChart::Flexibility, "Flexibility Profile", "Flexibility", AxisUnit::Length,
     {{{"Ham & Back", PV::FlexHam}, {"Shoulder", PV::FlexShoulder}, {"Trunk Rotation", PV::FlexTrunk},
      {"Groin", PV::FlexGroin}, {"Calf", PV::FlexCalf}}}},
    {BodyChart::Speed, "Speed Profile", "Time (sec)", AxisUnit::None, {{{"Sprint Time", PV::SpeedTime}}}},
    {BodyChart::AnaerobicCapacity, "Anaerobic Capacity Profile", "Units", AxisUnit::None,
     {{{"Anaerobic Reps/Distance/Time", PV::AnaerobicReps}}}},
    {BodyChart::ExplosivePower, "Explosive Power Profile", "Height/Dist", AxisUnit::Length,
     {{{"Vertical Jump Height", PV::VertJump}, {"Standing Long Jump Distance", PV::LongJump}}}},
    {BodyChart::Agility, "Agility Profile", "Time (sec)", AxisUnit::None, {{{"Agility Time", PV::AgilityTime}}}},
}};

constexpr bool chartsInEnumOrder() {
    for (std::size_t i = 0; i < kChartDefs.size(); ++i)
        if (static_cast<std::size_t>(kChartDefs[i].chart) != i) return false;
    return true;
}
static_assert(chartsInEnumOrder(), "chart table must follow the BodyChart order");

std::string axisUnit(AxisUnit unit, const BodyUnits& u) {
    switch (unit) {
    case AxisUnit::Mass: return u.metric ? " (kg)" : " (lbs)";
    case AxisUnit::Length: return u.metric ? " (cm)" : " (inches)";
    case AxisUnit::Blood: return u.mmol ? " (mmol/l)" : " (mg/dl)";
    case AxisUnit::None: break;
    }
    return {};
}

// Each point gets the stored value alongside its display value. Target lines use the profile's
// targets with every record, so each point is computed from the same inputs. The lean body mass
// line uses lbmShown, which is already in kg or lbs. The target body fat line, a percentage, is
// passed unconverted.
double pointOf(const ChartLine& l, const BodyStateRecord& r, const BodyTargets& targets, const BodyUnits& u) {
    switch (l.line) {
    case Line::Value: return recordedPoint(r[l.value], displayValue(l.value, r[l.value], u));
    case Line::TargetWeight: return recordedPoint(targets.targetWeightKg, displayValue(PV::Weight, targets.targetWeightKg, u));
    case Line::LeanBodyMass: return recordedPoint(r[PV::Weight], recordIndicators(r, targets.gender, u).lbmShown);
    case Line::TargetBodyFat: return recordedPoint(targets.targetBodyFat, targets.targetBodyFat);
    }
    return 0;
}

} // namespace

ChartData bodyStateChart(BodyChart chart, const std::vector<BodyStateRecord>& records, const BodyTargets& targets,
                         const BodyUnits& u) {
    ChartData c;
    // The axis does not start at zero.
    c.fromZero = false;
    c.days.reserve(records.size());
    for (const auto& r : records) c.days.push_back(r.day);
    const ChartDef& def = kChartDefs[static_cast<std::size_t>(chart)];
    c.title = def.title;
    // Example: the Weight chart with metric off gets the axis title "Weight (lbs)".
    c.axisTitle = def.axis + axisUnit(def.unit, u);
    for (const ChartLine& l : def.lines) {
        // The first null name ends the lines; named slots after it would be ignored.
        if (!l.name) break;
        ChartSeries s{l.name, {}};
        s.values.reserve(records.size());
        // Each series gets one point per record, in the same order as days. With 3 records, the
        // Weight chart gets 3 series of 3 points each.
        for (const auto& r : records) s.values.push_back(pointOf(l, r, targets, u));
        c.series.push_back(std::move(s));
    }
    return c;
}

} // namespace kestrova::history
