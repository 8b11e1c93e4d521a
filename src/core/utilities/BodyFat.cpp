/*
 * Computes percent body fat from three skinfolds and offers to write the result into the profile.
 * Gender 1 selects the male sites, equation and location text, and any other value the female
 * ones. calculateBodyFat first validates the sites, then takes the density from their sum and the
 * age. It turns the density into a percentage rounded to one decimal, and derives lean mass in kg
 * or lbs. updateBodyFat asks, writes and informs, in that order.
 */
#include "utilities/BodyFat.h"

#include "base/Messages.h"
#include "base/Numbers.h"
#include "base/Units.h"
#include "users/ProfileStore.h"
#include "users/UserProfile.h"
#include "utilities/ProfileUpdate.h"

#include <cmath>

namespace kestrova::utilities {

namespace {
// The order matches the indexes of sitesMm, and thigh is third for both genders.
constexpr std::array<const char*, 3> kMaleSites{"Chest Skinfold", "Abdominal Skinfold", "Thigh Skinfold"};
constexpr std::array<const char*, 3> kFemaleSites{"Triceps Skinfold", "Suprailiac Skinfold", "Thigh Skinfold"};

constexpr const char* kMaleLocations =
    "SKINFOLD LOCATIONS:\n   Chest: A diagonal pinch between armpit and nipple as high as possible.\n   Abdominal: "
    "A vertical pinch 5cm adjacent to the belly-button.\n   Thigh: A vertical pinch at the front midpoint of the "
    "thigh, halfway \n     between the kneecap and crease at the top of the thigh.\n\nSee User Guide (Chapter 17 - "
    "My Utilities) for more information.";
constexpr const char* kFemaleLocations =
    "SKINFOLD LOCATIONS:\n   Triceps: A vertical pinch halfway between elbow and shoulder tip \n     on the back "
    "surface of the arm.\n   Suprailiac: A diagonal pinch directly above the highest point of \n     the top of the "
    "hip bone.\n   Thigh: A vertical pinch at the front midpoint of the thigh, halfway \n     between the kneecap "
    "and crease at the top of the thigh.\n\nSee User Guide (Chapter 17 - My Utilities) for more information.";

// Zero is refused and 80 accepted, while 80.5 is out of range.
bool validSkinfold(double mm) { return mm != 0 && mm <= kMaxSkinfoldMm; }
} // namespace

const char* genderText(int gender) { return isMale(gender) ? "Male" : "Female"; }

const std::array<const char*, 3>& skinfoldSites(int gender) { return isMale(gender) ? kMaleSites : kFemaleSites; }

const char* skinfoldLocations(int gender) { return isMale(gender) ? kMaleLocations : kFemaleLocations; }

std::optional<double> readSkinfold(std::string_view text) {
    const auto v = base::parseDecimal(text);
    if (!v) return std::nullopt;
    return std::fabs(*v);
}

// For example, male sites {0, 12, 90} give two lines, one for Chest and one for Thigh. An empty
// result is how calculateBodyFat knows all three sites are valid.
std::string invalidSkinfoldsMessage(int gender, const std::array<double, 3>& sitesMm) {
    std::string lines;
    for (std::size_t i = 0; i < sitesMm.size(); ++i)
        if (!validSkinfold(sitesMm[i]))
            lines += std::string("--- ") + skinfoldSites(gender)[i] + " value is zero or out of range\n";
    if (lines.empty()) return {};
    return "Body Fat calculation could not be performed because:\n\n" + lines + "\n" + "\n" +
           "Please enter the correct skinfold value/s.";
}

// For example, a male with a sum of 60 mm and age 30 gives 0.00576 + 1.059778 − 0.007722 =
// 1.057816.
double bodyDensity(int gender, double s, double age) {
    if (isMale(gender)) return 0.0000016 * s * s + (1.10938 - 0.0008267 * s) - 0.0002574 * age;
    return 0.0000023 * s * s + (1.0994921 - 0.0009929 * s) - 0.0001392 * age;
}

// A density that is not positive, including NaN, returns with neither a result nor a warning.
BodyFatOutcome calculateBodyFat(const BodyFatInput& in) {
    BodyFatOutcome out;
    out.warning = invalidSkinfoldsMessage(in.gender, in.sitesMm);
    if (!out.warning.empty()) return out;
    BodyFatResult r;
    r.density = bodyDensity(in.gender, in.sitesMm[0] + in.sitesMm[1] + in.sitesMm[2], in.age);
    if (!(r.density > 0)) return out;
    // The density of 1.057816 gives 495 / 1.057816 − 450 ≈ 17.945, which rounds to 17.9. The
    // rounding comes before the lean mass so that both agree with what is shown: at 80 kg, the
    // lean mass is 80 − 0.179 × 80 = 65.68.
    r.percent = roundedAsShown(495 / r.density - 450, 1);
    const double weight = in.metric ? in.weightKg : units::kgToLbs(in.weightKg);
    r.leanMass = weight - r.percent / 100 * weight;
    out.result = r;
    return out;
}

std::string percentText(double percent) { return base::fixed(percent, 1); }

std::string bodyFatQuestion(double percent) {
    return "Body Fat percentage will be updated to " + percentText(percent) + " % " + "\n" + "in your User Profile." +
           "\n" + "\n" + "Do you wish to proceed?";
}

std::string bodyFatUpdatedMessage(double percent) {
    return "Body Fat percentage updated to " + percentText(percent) + "% " + "in your User Profile." + "\n" + "\n" +
           kPresentedAtRecording;
}

// A declined question returns false without a message. The value written is rounded to one decimal
// again, and the success message is shown only after the write has succeeded.
bool updateBodyFat(store::Database& db, users::UserProfile& profile, double percent, base::Messages& messages) {
    if (!messages.ask(bodyFatQuestion(percent))) return false;
    if (!users::writeProfileValue(db, profile, users::ProfileValue::BodyFat, roundedAsShown(percent, 1))) {
        messages.warn(kUpdateAccessWarning);
        return false;
    }
    messages.inform(bodyFatUpdatedMessage(percent));
    return true;
}

} // namespace kestrova::utilities
