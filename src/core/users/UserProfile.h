#pragma once
// The logged-in user's profile: the one row of UserPersonalInfo held in memory (metric,
// unrounded), its imperial and mmol/l partners, and the rules of its numeric entry boxes.

#include "base/MessageCatalogue.h"
#include "base/Units.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova::users {

// The numeric values a person types on the profile and body state pages.
enum class ProfileValue {
    Age, Height, Weight, BodyFat, TargetWeight, TargetBodyFat,
    Chest, Waist, Hips, UpperArm, ForeArm, UpperLeg, LowerLeg, Neck, Wrists, Ankles,
    BPUpper, BPLower, HR,
    CholTotal, CholHDL, CholLDL, CholTri,
    GlucFast, GlucMeal, GlucExer,
    VO2max, RM1BenchPress, RM1LegPress, MaxPushups, MaxSitups, MaxSquats,
    FlexHam, FlexShoulder, FlexTrunk, FlexGroin, FlexCalf,
    SpeedTime, AnaerobicReps, VertJump, LongJump, AgilityTime,
    Count
};
inline constexpr std::size_t kProfileValueCount = static_cast<std::size_t>(ProfileValue::Count);

// Parameter groups of the pages; the display preferences switch off all but Key and BodyMass.
enum class Group { Key, BodyMass, Measures, Cardio, Cholesterol, Glucose, Fitness };

// What the imperial (or mmol/l) box of a value shows.
enum class Conversion { None, Mass, Length, Height, Cholesterol, Triglycerides, Glucose };
// A blood value (mg/dl stored, mmol/l shown on request) and which one, for its factor.
bool isBloodValue(Conversion c);
units::BloodValue bloodKind(Conversion c);

// Which box of a value: the metric (or mg/dl) box, its partner (imperial or mmol/l), and for
// height the inches box beside the feet box (the partner box).
enum class Box { Metric, Partner, Inches };

enum class NumberKind { Whole, Decimal };

// The six display preferences of a user, kept in the profile row: 0 shown, 1 hidden
// (Nutri: 0 macro- and micro-nutrients, 1 macro-nutrients only).
enum class DisplayPref { Nutri, Measure, Cardio, Chol, Gluc, Fitness };
inline constexpr std::array<DisplayPref, 6> kAllDisplayPrefs{DisplayPref::Nutri, DisplayPref::Measure,
                                                             DisplayPref::Cardio, DisplayPref::Chol,
                                                             DisplayPref::Gluc, DisplayPref::Fitness};
// "Display_Nutri", ...: the field of UserPersonalInfo.
const char* displayPrefField(DisplayPref p);

struct DisplayPrefs {
    std::array<int, 6> values{};
    int operator[](DisplayPref p) const { return values[static_cast<std::size_t>(p)]; }
    int& operator[](DisplayPref p) { return values[static_cast<std::size_t>(p)]; }
    bool shown(DisplayPref p) const { return (*this)[p] == 0; }
    bool operator==(const DisplayPrefs&) const = default;
};

struct UserProfile {
    std::string name;
    int gender = 1;  // 1 male, 2 female
    // Numeric values, indexed by ProfileValue, metric and unrounded. Whole values hold
    // whole numbers and are stored as INTEGER.
    std::array<double, kProfileValueCount> values{};
    // Height as typed in feet and inches. Held rather than derived because the two boxes are
    // typed one at a time and each keeps what the other does not change.
    int heightFeet = 0;
    double heightInches = 0;

    int activeCode = 1;     // 1 Low, 2 Moderate, 3 High, 4 Other
    int dietCode = 5;       // 1..5, 5 no specific ratio
    double percentCarb = 0, percentProt = 0, percentFat = 0;
    double dailyActivityKcal = 2000;
    double dailyEnergyKcal = 0;
    DisplayPrefs display;

    double operator[](ProfileValue v) const { return values[static_cast<std::size_t>(v)]; }
    double& operator[](ProfileValue v) { return values[static_cast<std::size_t>(v)]; }

    // Whether the group's values are shown (Key and BodyMass always are).
    bool groupShown(Group g) const;
};

struct ValueDef {
    ProfileValue id;
    const char* column;   // field of UserPersonalInfo and UserWeightMeasureTracking
    NumberKind kind;
    Conversion conversion;
    Group group;
    bool bodyState;       // part of a body state record and of the body state page
    int decimals;         // shown in the metric (mg/dl) box, and wherever the value is shown so
    int partnerDecimals;  // shown in the partner box (lbs, inches, mmol/l; height: the inches box)
};

const ValueDef& valueDef(ProfileValue v);
// Every value in page order: key, body mass, measures, cardio, cholesterol, glucose, fitness.
const std::array<ValueDef, kProfileValueCount>& valueDefs();

// The profile of a user just created: male, every number 0, activity Low, no ratio.
UserProfile newUserProfile(const std::string& name);

// Recomputes the feet and inches of the height from Height_m (the form used at load).
void splitHeightAtLoad(UserProfile& p);

// Partner of a value in its second unit (lbs, inches, mmol/l); the metric value for values
// without a partner. For height, the total in feet.
double partnerValue(const UserProfile& p, ProfileValue v);

// The decimals of a box: the value table's, except for a few values the body state page shows
// with decimals of its own while they are typed.
enum class Page { Profile, BodyStateEntry, BodyStateLoad };
int decimals(ProfileValue v, Box box, Page page = Page::Profile);
// Text of a box with its decimals (height: metres, feet, inches).
std::string boxText(const UserProfile& p, ProfileValue v, Box box, Page page = Page::Profile);

// Warnings of the entry boxes.
inline constexpr const char* kOnlyNumbersWarning = base::text::kNumbersOnlyWarning.english;
inline constexpr const char* kOnlyWholeNumbersWarning = base::text::kNoDecimalsWarning.english;
inline constexpr const char* kFeetFractionWarning = base::text::kWholeNumbersWarning.english;
inline constexpr const char* kInchesTooLargeWarning = base::text::kInchesTooLargeWarning.english;
inline constexpr const char* kValueTooHighWarning = base::text::kValueTooHighWarning.english;

// Outcome of leaving an entry box: on a warning the box is cleared and focused again and the
// stored value keeps its previous content.
struct EntryOutcome {
    bool accepted = true;
    std::string warning;
    explicit operator bool() const { return accepted; }
};

// Reads a number typed in a box: outer blanks removed, empty is 0, the absolute value is
// taken. Nothing when the text is no number of the kind.
std::optional<double> readEntry(std::string_view text, NumberKind kind);

// The entry rule of a numeric box of either page: reads the text, applies the extra checks
// (feet with a fraction, inches of 12 or more, blood pressure or heart rate above 300) and
// stores the value with its partner. Nothing changes on a warning.
EntryOutcome applyEntry(UserProfile& p, ProfileValue v, Box box, std::string_view text);

// The values an entry makes worth recomputing.
struct Recompute {
    bool bmi = false, lbm = false, whr = false;
};
Recompute recomputedBy(ProfileValue v);

} // namespace kestrova::users
