#pragma once
// Percent body fat from three skinfolds (the Jackson-Pollock three-site equations for men and
// women, then the Siri equation), lean body mass, and the profile update with the result.

#include "base/MessageCatalogue.h"
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }
namespace kestrova::users { struct UserProfile; }

namespace kestrova::utilities {

inline constexpr const char* kBodyFatZeroWarning = base::text::kBodyFatZeroWarning.english;

inline constexpr const char* kSkinfoldNotes =
    "NOTES: \n-  Take all skinfold measurements on the right side of the body.\n-  Make sure the skinfold contains 2 "
    "layers of skin plus underlying fat.\n-  Make sure finger pressure does not affect readings.\n-  Apply the "
    "calipers where the 2 surfaces of the fold are parallel.\n-  Measure all skinfolds to the nearest 0.5mm.\n-  "
    "Repeat measurement cycle 3 times to obtain average values.";

// A skinfold above this is out of range.
inline constexpr double kMaxSkinfoldMm = 80;

// Gender 1 is male, any other value female.
inline bool isMale(int gender) { return gender == 1; }
// "Male" or "Female".
const char* genderText(int gender);
// The three sites in order: chest, abdominal, thigh (men); triceps, suprailiac, thigh (women),
// each as "<Site> Skinfold".
const std::array<const char*, 3>& skinfoldSites(int gender);
// Where to take the gender's skinfolds.
const char* skinfoldLocations(int gender);

// A site box left with text in it: the absolute value, or nothing when the text is no number.
std::optional<double> readSkinfold(std::string_view text);

// The warning for sites that are 0 or above 80 mm, one line per site in site order; empty
// when all three are valid.
std::string invalidSkinfoldsMessage(int gender, const std::array<double, 3>& sitesMm);

// Body density from the sum of the three skinfolds in mm and the age in years.
double bodyDensity(int gender, double sumMm, double age);

struct BodyFatInput {
    int gender = 1;
    int age = 0;
    double weightKg = 0;
    std::array<double, 3> sitesMm{};
    bool metric = true;
};

struct BodyFatResult {
    double density = 0;
    double percent = 0;    // rounded to one decimal, and used in that form
    double leanMass = 0;   // in kg (metric) or lbs (imperial)
};

struct BodyFatOutcome {
    std::optional<BodyFatResult> result;
    std::string warning;   // the invalid sites, when there were any
};

// No result when a site is out of range (with its warning), nor for a density that is not
// positive, where the equations give no percentage.
BodyFatOutcome calculateBodyFat(const BodyFatInput& input);

// Percentage and lean body mass as shown: one decimal.
std::string percentText(double percent);

std::string bodyFatQuestion(double percent);
std::string bodyFatUpdatedMessage(double percent);

// Asks, writes BodyFat (the percentage rounded to one decimal) and informs. Returns true when
// written; `profile` then holds the new value. A failure warns and changes nothing.
bool updateBodyFat(store::Database& db, users::UserProfile& profile, double percent, base::Messages& messages);

} // namespace kestrova::utilities
