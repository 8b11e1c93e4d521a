/*
 * Computes and formats the energy used by an activity and loads a category's activities from the
 * food database. Energy stays in kJ and weight in kg until the text functions apply the unit
 * setting.
 */
#include "utilities/Energy.h"

#include "base/Log.h"
#include "base/Messages.h"
#include "base/Numbers.h"
#include "store/FoodDatabase.h"
#include "base/Units.h"

namespace kestrova::utilities {

// For example, 2.5 kJ/kg per 10 minutes at 70 kg for 60 minutes (factor 6) gives 6 × 2.5 × 70 =
// 1050 kJ.
double energyKj(double kjPerKgPer10Min, double weightKg, int factor) { return factor * kjPerKgPer10Min * weightKg; }

std::string energyText(double kj, bool metric) { return base::fixed(metric ? kj : units::kjToKcal(kj), 0); }

const char* energyUnitCaption(bool metric) { return metric ? "kJ" : "Calories (kCal)"; }

std::string weightText(double weightKg, bool metric) {
    return base::fixed(metric ? weightKg : units::kgToLbs(weightKg), 1);
}

const char* weightUnit(bool metric) { return metric ? "kg" : "lbs"; }

std::optional<std::vector<store::EnergyActivity>> energyActivities(store::FoodDatabase* fdb, EnergyCategory category,
                                                                   base::Messages& messages) {
    // A missing database is thrown as an error so it takes the same log-and-report path as a
    // failed read. The category is passed as its number, 1 to 3.
    try {
        if (!fdb) throw store::DbError("the food database is not open");
        return fdb->energyActivities(static_cast<int>(category));
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.error(kEnergyTableError);
        return std::nullopt;
    }
}

} // namespace kestrova::utilities
