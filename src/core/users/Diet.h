#pragma once
// Activity level with its estimated daily energy requirement, the target macro-nutrient
// energy ratio and the target daily energy intake.

#include "base/MessageCatalogue.h"
#include "users/UserProfile.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova::users {

struct ActivityLevel {
    int code;
    const char* caption;
    double kcal;  // fixed estimate; 0 for "Other", which the user types
};
inline constexpr std::array<ActivityLevel, 4> kActivityLevels{{
    {1, "Low", 2000}, {2, "Moderate", 3000}, {3, "High", 4000}, {4, "Other", 0}}};
inline constexpr int kOtherActivity = 4;

struct DietRatio {
    int code;
    const char* caption;
    double carb, prot, fat;
};
inline constexpr std::array<DietRatio, 5> kDietRatios{{
    {1, "Low Fat, High Carbohydrate", 60, 20, 20},
    {2, "High Protein, Low Carbohydrate", 20, 50, 30},
    {3, "Equal Ratio of Carbohydrate, Protein, Fat", 34, 33, 33},
    {4, "User-specified Macro-nutrient Ratio", 0, 0, 0},
    {5, "No Specific Macro-nutrient Ratio", 0, 0, 0}}};
inline constexpr int kUserSpecifiedRatio = 4;
inline constexpr int kNoSpecificRatio = 5;

// Levels 1..3 set their fixed estimate; "Other" sets 0 until a value is typed.
void chooseActivityLevel(UserProfile& p, int code);
// Ratios 1..3 set their fixed shares, 5 sets all to 0; 4 keeps the current shares for editing.
void chooseDietRatio(UserProfile& p, int code);
// At load a fixed level or ratio shows (and later saves) its fixed values, whatever was stored.
void applyStoredCodes(UserProfile& p);

// Whether the estimate boxes can be typed in.
inline bool activityEditable(int activeCode) { return activeCode == kOtherActivity; }

// Leaving an energy box (kcal or kJ): empty is 0, the absolute value is taken, kJ = kcal x 4.2.
// On a warning the stored value is unchanged.
enum class EnergyBox { Kcal, Kj };
EntryOutcome applyEnergyEntry(double& kcal, EnergyBox box, std::string_view text);
std::string energyText(double kcal, EnergyBox box);

// Leaving a share box of the user-specified ratio: whole numbers up to 100. On a warning the
// share becomes 0 (the box shows "0").
enum class ShareBox { Carb, Prot, Fat };
inline constexpr const char* kShareTooLargeWarning = base::text::kShareTooLargeWarning.english;
EntryOutcome applyShareEntry(double& share, ShareBox box, std::string_view text);
std::string shareText(double share);

inline constexpr const char* kSharesExceedWarning = base::text::kSharesExceedWarning.english;
inline constexpr const char* kSharesShortWarning = base::text::kSharesShortWarning.english;
// "Accept" of the ratio panel: the warning when the shares do not add up to exactly 100.
std::optional<std::string> sharesWarning(double carb, double prot, double fat);
// "Cancel" of the ratio panel: no specific ratio.
void cancelUserRatio(UserProfile& p);

} // namespace kestrova::users
