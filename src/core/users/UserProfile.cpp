/*
 * Holds the table that describes every profile value and converts between the stored metric values
 * and the text of their entry boxes. kDefs gives each ProfileValue its column, number kind,
 * conversion, group, body-state flag and decimals, and valueDef looks a row up by the enum's
 * position. boxText goes from the profile to a box, using decimals and partnerValue. applyEntry
 * goes from a box back to the profile: it parses the text with readEntry, runs the extra checks,
 * and converts partner text back to metric before storing it. Height is the one value kept in
 * three fields, metres plus the feet and inches as typed, and both directions keep those fields in
 * step.
 */
#include "users/UserProfile.h"

#include "base/Numbers.h"
#include "base/Units.h"

#include <cmath>

namespace kestrova::users {

namespace {

using PV = ProfileValue;
using NK = NumberKind;
using CV = Conversion;
using G = Group;

// Each row lists id, column, kind, conversion, group, bodyState, decimals and partnerDecimals.
// valueDef reaches a row by the enum's position, so the row order must match ProfileValue exactly.
// For example, Height shows 2 decimals in its metres box and 1 in its inches box.
constexpr std::array<ValueDef, kProfileValueCount> kDefs{{
    {PV::Age, "Age", NK::Whole, CV::None, G::Key, false, 0, 0},
    {PV::Height, "Height_m", NK::Decimal, CV::Height, G::Key, false, 2, 1},
    {PV::Weight, "Weight_kg", NK::Decimal, CV::Mass, G::BodyMass, true, 2, 2},
    {PV::BodyFat, "BodyFat", NK::Decimal, CV::None, G::BodyMass, true, 1, 1},
    {PV::TargetWeight, "TargetWeight_kg", NK::Decimal, CV::Mass, G::BodyMass, false, 2, 2},
    {PV::TargetBodyFat, "TargetBodyFat", NK::Decimal, CV::None, G::BodyMass, false, 1, 1},
    {PV::Chest, "Chest_cm", NK::Decimal, CV::Length, G::Measures, true, 1, 1},
    {PV::Waist, "Waist_cm", NK::Decimal, CV::Length, G::Measures, true, 1, 1},
    {PV::Hips, "Hips_cm", NK::Decimal, CV::Length, G::Measures, true, 1, 1},
    {PV::UpperArm, "UpperArm_cm", NK::Decimal, CV::Length, G::Measures, true, 1, 1},
    {PV::ForeArm, "ForeArm_cm", NK::Decimal, CV::Length, G::Measures, true, 1, 1},
    {PV::UpperLeg, "UpperLeg_cm", NK::Decimal, CV::Length, G::Measures, true, 1, 1},
    {PV::LowerLeg, "LowerLeg_cm", NK::Decimal, CV::Length, G::Measures, true, 1, 1},
    {PV::Neck, "Neck_cm", NK::Decimal, CV::Length, G::Measures, true, 1, 1},
    {PV::Wrists, "Wrists_cm", NK::Decimal, CV::Length, G::Measures, true, 1, 1},
    {PV::Ankles, "Ankles_cm", NK::Decimal, CV::Length, G::Measures, true, 1, 1},
    {PV::BPUpper, "BPUpper", NK::Whole, CV::None, G::Cardio, true, 0, 0},
    {PV::BPLower, "BPLower", NK::Whole, CV::None, G::Cardio, true, 0, 0},
    {PV::HR, "HR", NK::Whole, CV::None, G::Cardio, true, 0, 0},
    {PV::CholTotal, "CholTotal_mg", NK::Decimal, CV::Cholesterol, G::Cholesterol, true, 0, 1},
    {PV::CholHDL, "CholHDL_mg", NK::Decimal, CV::Cholesterol, G::Cholesterol, true, 0, 1},
    {PV::CholLDL, "CholLDL_mg", NK::Decimal, CV::Cholesterol, G::Cholesterol, true, 0, 1},
    {PV::CholTri, "CholTri_mg", NK::Decimal, CV::Triglycerides, G::Cholesterol, true, 0, 1},
    {PV::GlucFast, "GlucFast_mg", NK::Decimal, CV::Glucose, G::Glucose, true, 0, 1},
    {PV::GlucMeal, "GlucMeal_mg", NK::Decimal, CV::Glucose, G::Glucose, true, 0, 1},
    {PV::GlucExer, "GlucExer_mg", NK::Decimal, CV::Glucose, G::Glucose, true, 0, 1},
    {PV::VO2max, "VO2max", NK::Decimal, CV::None, G::Fitness, true, 2, 2},
    {PV::RM1BenchPress, "RM1BenchPress_kg", NK::Decimal, CV::Mass, G::Fitness, true, 0, 0},
    {PV::RM1LegPress, "RM1LegPress_kg", NK::Decimal, CV::Mass, G::Fitness, true, 0, 0},
    {PV::MaxPushups, "MaxPushups", NK::Whole, CV::None, G::Fitness, true, 0, 0},
    {PV::MaxSitups, "MaxSitups", NK::Whole, CV::None, G::Fitness, true, 0, 0},
    {PV::MaxSquats, "MaxSquats", NK::Whole, CV::None, G::Fitness, true, 0, 0},
    {PV::FlexHam, "FlexHam_cm", NK::Decimal, CV::Length, G::Fitness, true, 1, 1},
    {PV::FlexShoulder, "FlexShoulder_cm", NK::Decimal, CV::Length, G::Fitness, true, 1, 1},
    {PV::FlexTrunk, "FlexTrunk_cm", NK::Decimal, CV::Length, G::Fitness, true, 1, 1},
    {PV::FlexGroin, "FlexGroin_cm", NK::Decimal, CV::Length, G::Fitness, true, 1, 1},
    {PV::FlexCalf, "FlexCalf_cm", NK::Decimal, CV::Length, G::Fitness, true, 1, 1},
    {PV::SpeedTime, "SpeedTime", NK::Decimal, CV::None, G::Fitness, true, 2, 2},
    {PV::AnaerobicReps, "AnaerobicReps", NK::Decimal, CV::None, G::Fitness, true, 1, 1},
    {PV::VertJump, "VertJump_cm", NK::Decimal, CV::Length, G::Fitness, true, 1, 1},
    {PV::LongJump, "LongJump_cm", NK::Decimal, CV::Length, G::Fitness, true, 1, 1},
    {PV::AgilityTime, "AgilityTime", NK::Decimal, CV::None, G::Fitness, true, 2, 2},
}};

// This check runs at compile time, so a table reordered without the enum breaks the build. Without
// it, valueDef would silently return the wrong row. A missing trailing row is also caught, because
// the std::array value-initialises it with id Age, which fails at any position but 0.
constexpr bool defsInEnumOrder() {
    for (std::size_t i = 0; i < kDefs.size(); ++i)
        if (static_cast<std::size_t>(kDefs[i].id) != i) return false;
    return true;
}
static_assert(defsInEnumOrder(), "value table must follow the ProfileValue order");


} // namespace

// These three conversions are stored in mg/dl and have an mmol/l partner box.
bool isBloodValue(Conversion c) {
    return c == CV::Cholesterol || c == CV::Triglycerides || c == CV::Glucose;
}

// Anything that is not Triglycerides or Glucose maps to Cholesterol, including None. The callers
// shown here reach it only from blood conversions.
units::BloodValue bloodKind(Conversion c) {
    switch (c) {
    case CV::Triglycerides: return units::BloodValue::Triglycerides;
    case CV::Glucose: return units::BloodValue::Glucose;
    default: return units::BloodValue::Cholesterol;
    }
}

// A value outside the enum yields an empty field name.
const char* displayPrefField(DisplayPref p) {
    switch (p) {
    case DisplayPref::Nutri: return "Display_Nutri";
    case DisplayPref::Measure: return "Display_Measure";
    case DisplayPref::Cardio: return "Display_Cardio";
    case DisplayPref::Chol: return "Display_Chol";
    case DisplayPref::Gluc: return "Display_Gluc";
    case DisplayPref::Fitness: return "Display_Fitness";
    }
    return "";
}

// Key and BodyMass are unconditional. Every other group follows its own preference, where 0 means
// shown. The Nutri preference controls none of these groups. The final return covers a value
// outside the enum.
bool UserProfile::groupShown(Group g) const {
    switch (g) {
    case G::Key:
    case G::BodyMass: return true;
    case G::Measures: return display.shown(DisplayPref::Measure);
    case G::Cardio: return display.shown(DisplayPref::Cardio);
    case G::Cholesterol: return display.shown(DisplayPref::Chol);
    case G::Glucose: return display.shown(DisplayPref::Gluc);
    case G::Fitness: return display.shown(DisplayPref::Fitness);
    }
    return true;
}

// v must be a real value and not Count, since it is used directly as the table index.
const ValueDef& valueDef(ProfileValue v) { return kDefs[static_cast<std::size_t>(v)]; }
const std::array<ValueDef, kProfileValueCount>& valueDefs() { return kDefs; }

// Every field except the name keeps the defaults of UserProfile.
UserProfile newUserProfile(const std::string& name) {
    UserProfile p;
    p.name = name;
    return p;
}

// The feet and inches fields are derived here from the stored metres, so the feet and inches boxes
// match Height_m after a load.
void splitHeightAtLoad(UserProfile& p) {
    auto fi = units::metresToFeetInches(p[PV::Height], true);
    p.heightFeet = fi.feet;
    p.heightInches = fi.inches;
}

// For height, this returns the whole height in feet as a fraction, not the integer of the feet
// box. boxText therefore does not use it for height. Values with conversion None return the metric
// number unchanged.
double partnerValue(const UserProfile& p, ProfileValue v) {
    const double x = p[v];
    const Conversion c = valueDef(v).conversion;
    switch (c) {
    case CV::Mass: return units::kgToLbs(x);
    case CV::Length: return units::cmToInches(x);
    case CV::Height: return x * units::kFeetPerMetre;
    case CV::Cholesterol:
    case CV::Triglycerides:
    case CV::Glucose: return units::mgToMmol(x, bloodKind(c));
    case CV::None: break;
    }
    return x;
}

// The BodyStateEntry overrides are checked first and apply to every box. For example,
// RM1BenchPress has 0 decimals in the table but shows 2 while typed there, and AgilityTime drops
// from 2 to 1. Box::Inches uses partnerDecimals, so the height inches box shows 1.
int decimals(ProfileValue v, Box box, Page page) {
    // The body state page shows these two with decimals of its own while a value is typed.
    if (page == Page::BodyStateEntry) {
        if (v == PV::RM1BenchPress || v == PV::RM1LegPress) return 2;
        if (v == PV::AgilityTime) return 1;
    }
    const ValueDef& d = valueDef(v);
    if (v == PV::Height && box == Box::Partner) return 0;  // whole feet
    return box == Box::Metric ? d.decimals : d.partnerDecimals;
}

// The height boxes read the held heightFeet and heightInches rather than converting Height_m, so
// they show what was typed. For any other value, Box::Inches is treated like Partner.
std::string boxText(const UserProfile& p, ProfileValue v, Box box, Page page) {
    const int dec = decimals(v, box, page);
    if (v == PV::Height) {
        if (box == Box::Partner) return std::to_string(p.heightFeet);
        if (box == Box::Inches) return base::fixed(p.heightInches, dec);
        return base::fixed(p[v], dec);
    }
    return base::fixed(box == Box::Metric ? p[v] : partnerValue(p, v), dec);
}

// A whole number is parsed as an integer and then widened. The sign is dropped, so "-5" reads as 5
// in either kind.
std::optional<double> readEntry(std::string_view text, NumberKind kind) {
    if (kind == NK::Whole) {
        auto w = base::parseWhole(text);
        if (!w) return std::nullopt;
        return std::fabs(static_cast<double>(*w));
    }
    auto d = base::parseDecimal(text);
    if (!d) return std::nullopt;
    return std::fabs(*d);
}

// Every refusal returns before anything is written, so the profile keeps its previous values on a
// warning.
EntryOutcome applyEntry(UserProfile& p, ProfileValue v, Box box, std::string_view text) {
    const ValueDef& d = valueDef(v);
    auto value = readEntry(text, d.kind);
    if (!value) return {false, d.kind == NK::Whole ? kOnlyWholeNumbersWarning : kOnlyNumbersWarning};
    const double x = *value;

    // The check uses the absolute value, so 300 is accepted and 301 refused. These values have no
    // conversion, so the check applies equally in either box.
    if ((v == PV::BPUpper || v == PV::BPLower || v == PV::HR) && x > 300) return {false, kValueTooHighWarning};

    // Each height box updates the other two fields. Feet must be whole, so 5 is accepted and 5.5
    // refused. A feet entry keeps the existing inches and recomputes the metres. An inches entry
    // of 11.5 is accepted with the current feet, while 12 or more is refused.
    if (v == PV::Height) {
        if (box == Box::Metric) {
            p[v] = x;
            auto fi = units::metresToFeetInches(x);
            p.heightFeet = fi.feet;
            p.heightInches = fi.inches;
        } else if (box == Box::Partner) {
            if (x != std::floor(x)) return {false, kFeetFractionWarning};
            p.heightFeet = static_cast<int>(x);
            p[v] = units::feetInchesToMetres(p.heightFeet, p.heightInches);
        } else {
            if (x >= 12) return {false, kInchesTooLargeWarning};
            p.heightInches = x;
            p[v] = units::feetInchesToMetres(p.heightFeet, p.heightInches);
        }
        return {};
    }

    // Metric text is stored as typed, with no rounding to the box's decimals.
    if (box == Box::Metric) {
        p[v] = x;
        return {};
    }
    // Partner text is converted back to metric before storing. The Height case is never reached
    // here because height returned earlier, and None values are stored unchanged.
    switch (d.conversion) {
    case CV::Mass: p[v] = units::lbsToKg(x); break;
    case CV::Length: p[v] = units::inchesToCm(x); break;
    case CV::Cholesterol:
    case CV::Triglycerides:
    case CV::Glucose: p[v] = units::mmolToMg(x, bloodKind(d.conversion)); break;
    case CV::None:
    case CV::Height: p[v] = x; break;
    }
    return {};
}

// The bmi flag is set by height or weight, lbm by weight or body fat, and whr by waist or hips.
// Weight therefore sets two flags.
Recompute recomputedBy(ProfileValue v) {
    Recompute r;
    r.bmi = v == PV::Height || v == PV::Weight;
    r.lbm = v == PV::Weight || v == PV::BodyFat;
    r.whr = v == PV::Waist || v == PV::Hips;
    return r;
}

} // namespace kestrova::users
