#pragma once
// The fitness assessment: three reference web sites for fitness tests, and the update of one
// of the sixteen fitness fields of the profile with a test result.

#include "base/MessageCatalogue.h"
#include "users/UserProfile.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }

namespace kestrova::utilities {

inline constexpr const char* kWebSiteError = base::text::kWebSiteError.english;

struct FitnessSite {
    const char* name;
    const char* address;
};
// Free references on fitness tests, their protocols and norms.
inline constexpr std::array<FitnessSite, 3> kFitnessSites{{
    {"Topend Sports", "https://www.topendsports.com/testing/"},
    {"BrianMac Sports Coach", "https://www.brianmac.co.uk/eval.htm"},
    {"ExRx.net", "https://exrx.net/Testing"},
}};

// What a typed value is converted by with the imperial setting before it is stored.
enum class FitnessConversion { None, Mass, Length };

struct FitnessParameter {
    users::ProfileValue value;   // the profile field written
    const char* metricText;      // selector texts
    const char* imperialText;
    const char* messageName;
    const char* metricUnit;
    const char* imperialUnit;
    int shownDecimals;           // of the typed value in the messages
    int storedDecimals;          // of the metric value written
    FitnessConversion conversion;
    const char* missingName;     // in "You have not specified a value for the ..."
};

namespace fitness_rows {
using PV = users::ProfileValue;
using FC = FitnessConversion;
inline constexpr std::array<FitnessParameter, 16> kFitnessParameters{{
    {PV::VO2max, "VO2max", "VO2max", "VO2 Max", "ml/kg/min", "ml/kg/min", 2, 2, FC::None, "VO2Max"},
    {PV::RM1BenchPress, "1 Rep Max Bench Press (kg)", "1 Rep Max Bench Press (lbs)", "1 Rep Max Bench Press", "kg",
     "lbs", 0, 0, FC::Mass, "1 RM Bench Press"},
    {PV::RM1LegPress, "1 Rep Max LegPress/Squat (kg)", "1 Rep Max LegPress/Squat (lbs)", "1 Rep Max Leg Press", "kg",
     "lbs", 2, 0, FC::Mass, "1 RM Leg Press/Squat"},
    {PV::MaxPushups, "Max Pushups (reps)", "Max Pushups (reps)", "Max Pushups", "reps", "reps", 0, 0, FC::None,
     "Max Pushups"},
    {PV::MaxSitups, "Max Situps/Crunches (reps)", "Max Situps/Crunches (reps)", "Max Situps/Crunches", "reps", "reps",
     0, 0, FC::None, "Max Situps/Crunches"},
    {PV::MaxSquats, "Max Squats (reps)", "Max Squats (reps)", "Max Squats", "reps", "reps", 0, 0, FC::None,
     "Max Squats"},
    {PV::FlexHam, "Flexibility: Hamstring & Lower Back (cm)", "Flexibility: Hamstring & Lower Back (inches)",
     "Hamstring and Lower Back Flexibility", "cm", "inches", 1, 1, FC::Length, "Hamstring and LBack Flexibility"},
    {PV::FlexShoulder, "Flexibility: Shoulder (cm)", "Flexibility: Shoulder (inches)", "Shoulder Flexibility", "cm",
     "inches", 1, 1, FC::Length, "Shoulder Flexibility"},
    {PV::FlexTrunk, "Flexibility: Trunk Rotation (cm)", "Flexibility: Trunk Rotation (inches)",
     "Trunk Rotation Flexibility", "cm", "inches", 1, 1, FC::Length, "Trunk Rotation Flexibility"},
    {PV::FlexGroin, "Flexibility: Groin (cm)", "Flexibility: Groin (inches)", "Groin Flexibility", "cm", "inches", 1,
     1, FC::Length, "Groin Flexibility"},
    {PV::FlexCalf, "Flexibility: Calf (cm)", "Flexibility: Calf (inches)", "Calf Flexibility", "cm", "inches", 1, 1,
     FC::Length, "Calf Flexibility"},
    {PV::SpeedTime, "Speed: Sprint Time (sec)", "Speed: Sprint Time (sec)", "Sprint Time", "seconds", "seconds", 2, 2,
     FC::None, "Sprint Time"},
    {PV::AnaerobicReps, "Anaerobic Reps (units)", "Anaerobic Reps (units)", "Anaerobic Reps/Distance/Time", "units",
     "units", 1, 1, FC::None, "Anaerobic Reps/Dist/Time"},
    {PV::VertJump, "Vertical Jump Height (cm)", "Vertical Jump Height (inches)", "Vertical Jump Height", "cm",
     "inches", 1, 1, FC::Length, "Vertical Jump Height"},
    {PV::LongJump, "Standing Long Jump Distance (cm)", "Standing Long Jump Distance (inches)",
     "Standing Long Jump Distance", "cm", "inches", 1, 1, FC::Length, "Standing Long Jump Distance"},
    {PV::AgilityTime, "Agility Time (sec)", "Agility Time (sec)", "Agility Time", "seconds", "seconds", 2, 2,
     FC::None, "Agility Time"},
}};
} // namespace fitness_rows
using fitness_rows::kFitnessParameters;

const char* selectorText(const FitnessParameter& p, bool metric);
// The unit the user types in: the imperial one with the imperial setting.
const char* typedUnit(const FitnessParameter& p, bool metric);

struct FitnessValue {
    std::string shown;   // the typed value (made positive) with the row's shown decimals
    double stored = 0;   // metric, rounded to the row's stored decimals
};
// Reads a typed value (outer blanks removed); nothing when it is no number.
std::optional<FitnessValue> fitnessValue(const FitnessParameter& p, std::string_view text, bool metric);

std::string fitnessMissingWarning(const FitnessParameter& p);
std::string fitnessQuestion(const FitnessParameter& p, const FitnessValue& v, bool metric);
std::string fitnessUpdatedMessage(const FitnessParameter& p, const FitnessValue& v, bool metric);

enum class FitnessUpdate { Updated, Missing, NotANumber, Declined, Failed };

// "Update\nFitness Parameter" for the selector's row: checks the text (warning when empty or no
// number), asks, writes the field and informs. On Updated `profile` holds the new value; a
// failure warns and changes nothing. The screen clears and focuses the box after Updated,
// Missing and NotANumber.
FitnessUpdate updateFitnessParameter(store::Database& db, users::UserProfile& profile, std::size_t row,
                                     std::string_view text, bool metric, base::Messages& messages);

} // namespace kestrova::utilities
