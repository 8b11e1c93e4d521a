#include "history/BodyStateHistory.h"

#include "base/Numbers.h"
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

std::string dataSql() {
    std::string sql = "SELECT rowid, LoginDate";
    for (PV v : bodyStateQueryOrder()) sql += std::string(", ") + users::valueDef(v).column;
    return sql + " FROM UserWeightMeasureTracking WHERE LoginDate >= ? AND LoginDate <= ? ORDER BY LoginDate, RecNo";
}

} // namespace

BodyTargets bodyTargets(const users::UserProfile& p) {
    return {p.gender, p[PV::TargetWeight], p[PV::TargetBodyFat]};
}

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
    static const std::string sql = dataSql();
    store::Statement st = db.prepare(sql);
    st.bind(1, dayFrom).bind(2, dayTo);
    const auto& order = bodyStateQueryOrder();
    std::vector<BodyStateRecord> out;
    while (st.step()) {
        BodyStateRecord r;
        r.rowId = st.integer(0);
        r.day = static_cast<int>(st.real(1));
        for (std::size_t i = 0; i < order.size(); ++i) r[order[i]] = st.real(static_cast<int>(i) + 2);
        out.push_back(r);
    }
    return out;
}

double displayValue(ProfileValue v, double stored, const BodyUnits& u) {
    const Conversion c = users::valueDef(v).conversion;
    switch (c) {
    case Conversion::Mass: return u.metric ? stored : units::kgToLbs(stored);
    case Conversion::Length: return u.metric ? stored : units::cmToInches(stored);
    case Conversion::Cholesterol:
    case Conversion::Triglycerides:
    case Conversion::Glucose: return u.mmol ? units::mgToMmol(stored, users::bloodKind(c)) : stored;
    case Conversion::Height:
    case Conversion::None: break;
    }
    return stored;
}

int displayDecimals(ProfileValue v, const BodyUnits& u) {
    const users::ValueDef& d = users::valueDef(v);
    if (d.kind == users::NumberKind::Whole) return 0;
    if (users::isBloodValue(d.conversion)) return u.mmol ? 1 : 0;
    switch (v) {
    case PV::Height:
    case PV::Weight:
    case PV::TargetWeight:
    case PV::VO2max:
    case PV::SpeedTime:
    case PV::AgilityTime: return 2;
    case PV::RM1BenchPress:
    case PV::RM1LegPress: return 0;
    default: return 1;
    }
}

std::string valueText(ProfileValue v, double stored, const BodyUnits& u) {
    return base::fixed(displayValue(v, stored, u), displayDecimals(v, u));
}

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
    if (h.bmi == 0) {
        out.bmi = kNotAvailable;
        out.bmiNote = kBodyHeightNotSpecified;
    } else {
        out.bmi = base::fixed(h.bmi, 2);
    }
    out.lbmShown = u.metric ? h.lbmKg : h.lbmLbs;
    out.lbm = weight == 0 || fat == 0 ? kNotAvailable : base::fixed(out.lbmShown, 2);
    out.whr = h.whr == 0 ? kNotAvailable : base::fixed(h.whr, 2);
    out.shape = h.shape;
    return out;
}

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
    return {b > t ? Standing::Above : Standing::Below, base::fixed(std::fabs(b - t), 1) + " %"};
}

StatusText weightStatus(double w, double t, bool metric) {
    const auto c = compareWeight(w, t, metric);
    switch (c.standing) {
    case Standing::NotSpecified: return {"User target weight not specified", StatusColour::Highlight};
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

ChartData bodyStateChart(BodyChart chart, const std::vector<BodyStateRecord>& records, const BodyTargets& targets,
                         const BodyUnits& u) {
    ChartData c;
    c.fromZero = false;
    std::vector<int> days;
    days.reserve(records.size());
    for (const auto& r : records) days.push_back(r.day);
    c.pointLabels = chartLabels(days);
    auto series = [&](const char* name, auto value) {
        ChartSeries s{name, {}};
        s.values.reserve(records.size());
        for (const auto& r : records) s.values.push_back(value(r));
        c.series.push_back(std::move(s));
    };
    auto of = [&](const char* name, PV v) {
        series(name, [&u, v](const BodyStateRecord& r) { return displayValue(v, r[v], u); });
    };
    const std::string lengthUnit = u.metric ? "(cm)" : "(inches)";
    const std::string massUnit = u.metric ? "(kg)" : "(lbs)";
    const std::string bloodUnit = u.mmol ? "(mmol/l)" : "(mg/dl)";
    switch (chart) {
    case BodyChart::Weight:
        c.title = "Body Weight Profile";
        c.axisTitle = "Weight " + massUnit;
        of("Weight", PV::Weight);
        series("Target Weight", [&](const BodyStateRecord&) { return displayValue(PV::Weight, targets.targetWeightKg, u); });
        series("Lean Body Mass (LBM)",
               [&](const BodyStateRecord& r) { return recordIndicators(r, targets.gender, u).lbmShown; });
        break;
    case BodyChart::BodyFat:
        c.title = "Body Fat Profile";
        c.axisTitle = "Percent Body Fat";
        of("Body Fat %", PV::BodyFat);
        series("Target Body Fat %", [&](const BodyStateRecord&) { return targets.targetBodyFat; });
        break;
    case BodyChart::Torso:
        c.title = "Body Measures Profile - Torso";
        c.axisTitle = "Measures " + lengthUnit;
        of("Chest", PV::Chest);
        of("Waist", PV::Waist);
        of("Hips", PV::Hips);
        break;
    case BodyChart::Limbs:
        c.title = "Body Measures Profile - Limbs";
        c.axisTitle = "Measures " + lengthUnit;
        of("Upper Arm", PV::UpperArm);
        of("Forearm", PV::ForeArm);
        of("Upper Leg", PV::UpperLeg);
        of("Lower Leg", PV::LowerLeg);
        break;
    case BodyChart::Joints:
        c.title = "Body Measures Profile - Joints";
        c.axisTitle = "Measures " + lengthUnit;
        of("Neck", PV::Neck);
        of("Wrists", PV::Wrists);
        of("Ankles", PV::Ankles);
        break;
    case BodyChart::BloodPressure:
        c.title = "Blood Pressure Profile";
        c.axisTitle = "BP (mm Hg)";
        of("Systolic Blood Pressure", PV::BPUpper);
        of("Diastolic Blood Pressure", PV::BPLower);
        break;
    case BodyChart::HeartRate:
        c.title = "Resting Heart Rate Profile";
        c.axisTitle = "Heart Rate (bpm)";
        of("Heart Rate", PV::HR);
        break;
    case BodyChart::Cholesterol:
        c.title = "Serum Cholesterol Profile";
        c.axisTitle = "Cholesterol " + bloodUnit;
        of("Total", PV::CholTotal);
        of("HDL", PV::CholHDL);
        of("LDL", PV::CholLDL);
        of("Triglycerides", PV::CholTri);
        break;
    case BodyChart::Glucose:
        c.title = "Blood Glucose Profile";
        c.axisTitle = "Glucose " + bloodUnit;
        of("Fasting", PV::GlucFast);
        of("Post Meal", PV::GlucMeal);
        of("Random", PV::GlucExer);
        break;
    case BodyChart::AerobicCapacity:
        c.title = "Aerobic Capacity Profile";
        c.axisTitle = "VO2max (ml/kg/min)";
        of("VO2Max", PV::VO2max);
        break;
    case BodyChart::MuscleStrength:
        c.title = "Muscle Strength Profile";
        c.axisTitle = "Weight " + massUnit;
        of("1 Rep Max Bench Press", PV::RM1BenchPress);
        of("1 Rep Max Leg Press/Squat", PV::RM1LegPress);
        break;
    case BodyChart::StrengthEndurance:
        c.title = "Strength Endurance Profile";
        c.axisTitle = "Repetitions";
        of("Max Pushups", PV::MaxPushups);
        of("Max Situps/Crunches", PV::MaxSitups);
        of("Max Squats", PV::MaxSquats);
        break;
    case BodyChart::Flexibility:
        c.title = "Flexibility Profile";
        c.axisTitle = "Flexibility " + lengthUnit;
        of("Ham & Back", PV::FlexHam);
        of("Shoulder", PV::FlexShoulder);
        of("Trunk Rotation", PV::FlexTrunk);
        of("Groin", PV::FlexGroin);
        of("Calf", PV::FlexCalf);
        break;
    case BodyChart::Speed:
        c.title = "Speed Profile";
        c.axisTitle = "Time (sec)";
        of("Sprint Time", PV::SpeedTime);
        break;
    case BodyChart::AnaerobicCapacity:
        c.title = "Anaerobic Capacity Profile";
        c.axisTitle = "Units";
        of("Anaerobic Reps/Distance/Time", PV::AnaerobicReps);
        break;
    case BodyChart::ExplosivePower:
        c.title = "Explosive Power Profile";
        c.axisTitle = "Height/Dist " + lengthUnit;
        of("Vertical Jump Height", PV::VertJump);
        of("Standing Long Jump Distance", PV::LongJump);
        break;
    case BodyChart::Agility:
        c.title = "Agility Profile";
        c.axisTitle = "Time (sec)";
        of("Agility Time", PV::AgilityTime);
        break;
    }
    return c;
}

} // namespace kestrova::history
