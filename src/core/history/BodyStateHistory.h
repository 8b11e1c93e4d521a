#pragma once
// The detailed body state history: the records of a period, each value as shown in the unit
// settings, the health indicators of a record, the weight and body fat statuses against the
// user's targets, and the live profile charts.

#include "base/MessageCatalogue.h"
#include "base/Numbers.h"
#include "history/ChartData.h"
#include "history/Status.h"
#include "users/UserProfile.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kestrova::store { class Database; }

namespace kestrova::history {

using users::ProfileValue;

// Thrown (as store::DbError) by the queries below; screens show kBodyStateHistoryFailure.
inline constexpr const char* kBodyStateHistoryFailure = base::text::kBodyStateHistoryFailure.english;
inline constexpr const char* kBodyStateEmpty = "Body State History empty";
inline constexpr const char* kBodyHeightNotSpecified = "Body height not specified";

// The unit settings of a view: imperial or metric, and the one blood value unit of
// cholesterol and glucose.
struct BodyUnits {
    bool metric = false;
    bool mmol = false;
};

// The user's values the records are compared with.
struct BodyTargets {
    int gender = 1;              // 1 male, 2 female
    double targetWeightKg = 0;   // 0: not specified
    double targetBodyFat = 0;    // percent, 0: not specified
};
BodyTargets bodyTargets(const users::UserProfile& profile);

// One row of UserWeightMeasureTracking as stored (metric, mg/dl); a missing value reads 0.
// Indexed by ProfileValue; the two targets are not part of a record and stay 0.
struct BodyStateRecord {
    std::int64_t rowId = 0;
    int day = 0;
    std::array<double, users::kProfileValueCount> values{};
    double operator[](ProfileValue v) const { return values[static_cast<std::size_t>(v)]; }
    double& operator[](ProfileValue v) { return values[static_cast<std::size_t>(v)]; }
};

// The 40 values of a record in the order of the detailed query after LoginDate: Age, Height,
// Weight, the ten measures, BodyFat, blood pressure, heart rate, cholesterol, fitness, glucose.
const std::vector<ProfileValue>& bodyStateQueryOrder();
// The 39 values of the exports after Age: Height, Weight, BodyFat, the ten measures, blood
// pressure, heart rate, cholesterol, glucose, the sixteen fitness values.
const std::vector<ProfileValue>& bodyStateExportOrder();

// The records of the period in date order.
std::vector<BodyStateRecord> bodyStateRecords(store::Database& db, int dayFrom, int dayTo);

// A stored value in the display unit, as charts draw it.
double displayValue(ProfileValue v, double stored, const BodyUnits& units);
// A stored value as the fields show it: in the display unit with the decimals the profile's
// value table gives that unit (height in metres).
std::string valueText(ProfileValue v, double stored, const BodyUnits& units);
int displayDecimals(ProfileValue v, const BodyUnits& units);
// "kg" / "lbs", "cm" / "inches", "mg/dl" / "mmol/l", "mm Hg", "bpm", "%", "reps", ...
std::string unitText(ProfileValue v, const BodyUnits& units);
// The caption of a value ("Body Weight", "Upper Arm", "Max Situps/Crunches", ...).
std::string caption(ProfileValue v);
// A stem for control names: the stored field without its unit ("Weight", "CholTotal").
std::string fieldStem(ProfileValue v);

// Height in metres (2 decimals), whole feet and the remaining inches (1 decimal); inches that
// round to 12.0 count as one foot more.
struct HeightTexts {
    std::string metres, feet, inches;
};
HeightTexts heightTexts(double metres);

// The health indicators of one record, by the same rules as the profile's. A value that cannot
// be computed from what was recorded reads "N/A": BMI without a height (with the note), lean
// body mass without weight or body fat, the waist/hips ratio without hips.
struct RecordIndicators {
    std::string bmi;
    std::string bmiNote;   // kBodyHeightNotSpecified when the BMI is "N/A"
    std::string lbm;       // in the weight unit
    std::string whr;
    std::string shape;     // "Pear", "Apple" or " N/A"
    double lbmShown = 0;   // the chart's point: the weight less its fat share, the weight itself without body fat
};
RecordIndicators recordIndicators(const BodyStateRecord& record, int gender, const BodyUnits& units);

// A recorded value against its target, compared as stored; the difference is taken in the
// display unit (2 decimals for weight, 1 for body fat in `text`). Without a target: not
// specified; without a value (0): not recorded.
struct TargetComparison {
    Standing standing = Standing::NotSpecified;
    std::string difference;   // "4.41 lbs", "2.00 kg", "1.5 %"
};
TargetComparison compareWeight(double weightKg, double targetKg, bool metric);
TargetComparison compareBodyFat(double bodyFat, double targetBodyFat);

// The weight of a record against the target weight, compared in kilograms; the difference is
// taken in the display unit. A record without a weight has no status.
StatusText weightStatus(double weightKg, double targetKg, bool metric);
// The body fat of a record against the target; a record without body fat has no status.
StatusText bodyFatStatus(double bodyFat, double targetBodyFat);

// The charts of the options, one point per record.
enum class BodyChart {
    Weight, BodyFat, Torso, Limbs, Joints, BloodPressure, HeartRate, Cholesterol, Glucose,
    AerobicCapacity, MuscleStrength, StrengthEndurance, Flexibility, Speed, AnaerobicCapacity, ExplosivePower, Agility
};
inline constexpr int kBodyChartCount = static_cast<int>(BodyChart::Agility) + 1;
ChartData bodyStateChart(BodyChart chart, const std::vector<BodyStateRecord>& records, const BodyTargets& targets,
                         const BodyUnits& units);

// The fitness categories in the order of their buttons ("Aerobic Capacity" first).
struct FitnessCategory {
    const char* caption;   // "Aerobic Capacity"
    const char* stem;      // "Aerobic"
    BodyChart chart;
    std::vector<ProfileValue> values;
};
const std::vector<FitnessCategory>& fitnessCategories();

} // namespace kestrova::history
