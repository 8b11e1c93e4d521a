#pragma once
// The intake analyses over a selected period: the dates and items of the detailed list, the
// daily totals, their average over the days with intake, and the statuses of energy and of the
// macro-nutrient ratio against the user's requirement and targets.

#include "base/MessageCatalogue.h"
#include "history/ChartData.h"
#include "history/Status.h"
#include "nutrition/NutrientDisplay.h"
#include "nutrition/NutrientValues.h"
#include "users/UserProfile.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kestrova::store { class Database; }

namespace kestrova::history {

using nutrition::NutrientValues;

// Thrown (as store::DbError) by the queries below; screens show kIntakeTableFailure.
inline constexpr const char* kIntakeTableFailure = base::text::kIntakeTableFailure.english;
inline constexpr const char* kIntakeListEmpty = "The Intake List is empty";

// Days of the period that have intake, in date order.
std::vector<int> intakeDates(store::Database& db, int dayFrom, int dayTo);

// One row of UserIntakeTracking.
struct IntakeItem {
    std::int64_t rowId = 0;   // the row itself, for deleting exactly this item
    std::int64_t recNo = 0;
    int day = 0;
    std::string description;
    NutrientValues values;    // per portion, energy in kcal
    std::string portion;
    double portionSize = 0;
    double portionSizeGrams = 0;
};
// The items of one day in record order.
std::vector<IntakeItem> intakeItemsOn(store::Database& db, int day);
// The items of a period by date, and by description within a day.
std::vector<IntakeItem> intakeItemsBetween(store::Database& db, int dayFrom, int dayTo);
// "1.50 X cup = 150 g  5.29 oz."
std::string quantityText(const IntakeItem& item);

// One day's totals.
struct DailyTotals {
    int day = 0;
    NutrientValues totals;

    // The 47 columns of the daily totals row: LoginDate, SUM(Kcal), SUM(Kcal) × 4.2, the sums
    // of Carb_g .. Manganese_mg in the nutrient set's order, and SUM(GL_g) last.
    static constexpr std::size_t kColumns = 47;
    std::array<double, kColumns> row() const;
};
std::vector<DailyTotals> dailyTotals(store::Database& db, int dayFrom, int dayTo);

// The mean of the daily totals over the days that have intake (not the calendar days).
struct IntakeAverage {
    int dataDays = 0;
    NutrientValues mean;
};
IntakeAverage averageIntake(const std::vector<DailyTotals>& days);

// The user's values the statuses compare with (kcal and percent).
struct IntakeTargets {
    double requirementKcal = 0;   // DailyActivityKcal
    double targetKcal = 0;        // DailyEnergyKcal
    double percentCarb = 0, percentProt = 0, percentFat = 0;
    bool hasRatio() const { return percentCarb + percentProt + percentFat != 0; }
};
// The requirement, the target and the target ratio of a profile.
IntakeTargets intakeTargets(const users::UserProfile& profile);

enum class EnergyReference { Requirement, Target };
enum class IntakeView { Daily, Average };

// The intake (kcal) against a requirement or target (kcal): not specified (reference 0), equal
// within 0.04 kcal, above or below by `difference`, taken in the display unit (kJ when metric).
struct EnergyComparison {
    Standing standing = Standing::NotSpecified;
    double difference = 0;
};
EnergyComparison compareEnergy(double intakeKcal, double referenceKcal, bool metric);

struct EnergyStatus {
    std::array<std::string, 3> lines;
    StatusColour colour = StatusColour::Highlight;
    std::string referenceField;   // R in the display unit at 0 decimals; empty when none is set
    std::string text() const { return lines[0] + "\n" + lines[1] + "\n" + lines[2]; }
};
// The intake (kcal) against the requirement or the target (kcal), in kJ when metric.
EnergyStatus energyStatus(double intakeKcal, double referenceKcal, EnergyReference reference, IntakeView view,
                          bool metric);

struct RatioStatus {
    std::string text;
    StatusColour colour = StatusColour::Highlight;
};
// The shares of net carbohydrate, protein and fat less the target shares, in percentage points.
std::array<double, 3> ratioDifferences(const nutrition::EnergyRatio& ratio, const IntakeTargets& targets);
// A difference of at most 0.04 points is on target.
Standing ratioStanding(double difference);
// Net carbohydrate, protein and fat against the target ratio; ON Target within 0.04 points.
std::array<RatioStatus, 3> ratioStatuses(const nutrition::EnergyRatio& ratio, const IntakeTargets& targets,
                                         IntakeView view);

// The target pie: "Net Carb", "Protein", "Fat" sized by the target percentages.
struct TargetPie {
    bool empty = true;   // no target ratio: kNoTargetRatio instead
    std::array<nutrition::RatioSlice, 3> slices{};
};
TargetPie targetPie(const IntakeTargets& targets);
inline constexpr const char* kNoTargetRatio = "No target macro-nutrient ratio specified";
inline constexpr const char* kZeroMacroIntake = "Zero macro-nutrient intake";

// The value texts of an average (or any totals) as the panels show them and the average
// export writes them: energy at 0 decimals in the display unit, the glycemic load with 1, each
// nutrient with its own decimals; all empty when there is no intake.
struct IntakeFields {
    std::string energy;
    std::string glycemicLoad;
    std::array<std::string, nutrition::kNutrientCount> nutrients{};  // [Energy] unused
};
IntakeFields intakeFields(const NutrientValues& values, bool metric);
IntakeFields emptyIntakeFields();

// The three live charts of the daily view, one point per day with intake. "Net Carbohydrate"
// is carbohydrate less fiber, never below 0, as everywhere else.
enum class IntakeChart { Energy, MacroNutrients, GlycemicLoad };
ChartData intakeChart(IntakeChart chart, const std::vector<DailyTotals>& days, const IntakeTargets& targets,
                      bool metric);

} // namespace kestrova::history
