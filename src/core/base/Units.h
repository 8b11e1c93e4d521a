#pragma once
// Conversions between the stored metric values and what the screens show.

#include <cmath>

namespace kestrova::units {

inline constexpr double kLbsPerKg = 2.20462;
inline constexpr double kCmPerInch = 2.54;
inline constexpr double kFeetPerMetre = 3.28084;
inline constexpr double kCholMgPerMmol = 38.67;   // total, HDL and LDL cholesterol
inline constexpr double kTriMgPerMmol = 88.57;    // triglycerides
inline constexpr double kGlucMgPerMmol = 18.0;    // blood glucose
inline constexpr double kKjPerKcal = 4.2;
inline constexpr double kOzPerGram = 0.035274;
inline constexpr double kGramsPerOz = 28.3496;
inline constexpr double kKmPerMile = 1.6093;
// The detailed body state export writes heights in inches from metres × 39.37, as its files
// always have; everything else converts through centimetres.
inline constexpr double kExportInchesPerMetre = 39.37;

inline double kgToLbs(double kg) { return kg * kLbsPerKg; }
inline double lbsToKg(double lbs) { return lbs / kLbsPerKg; }
inline double cmToInches(double cm) { return cm / kCmPerInch; }
inline double metresToInches(double m) { return m * 100 / kCmPerInch; }
inline double inchesToCm(double in) { return in * kCmPerInch; }
inline double kcalToKj(double kcal) { return kcal * kKjPerKcal; }
inline double kjToKcal(double kj) { return kj / kKjPerKcal; }
inline double gramsToOz(double g) { return g * kOzPerGram; }
inline double ozToGrams(double oz) { return oz * kGramsPerOz; }
inline double kmToMiles(double km) { return km / kKmPerMile; }
inline double milesToKm(double mi) { return mi * kKmPerMile; }

enum class BloodValue { Cholesterol, Triglycerides, Glucose };
inline double mgPerMmol(BloodValue v) {
    switch (v) {
    case BloodValue::Cholesterol: return kCholMgPerMmol;
    case BloodValue::Triglycerides: return kTriMgPerMmol;
    case BloodValue::Glucose: return kGlucMgPerMmol;
    }
    return 1;
}
inline double mgToMmol(double mg, BloodValue v) { return mg / mgPerMmol(v); }
inline double mmolToMg(double mmol, BloodValue v) { return mmol * mgPerMmol(v); }

struct FeetInches {
    int feet = 0;        // whole feet, truncated
    double inches = 0;   // remainder, may have decimals
};
// At load the height is split from m × 1000 / 25.4 / 12; after an entry from m × 3.28084.
inline FeetInches metresToFeetInches(double m, bool atLoad = false) {
    double totalFeet = atLoad ? m * 1000 / 25.4 / 12 : m * kFeetPerMetre;
    int feet = static_cast<int>(std::trunc(totalFeet));
    return {feet, (totalFeet - feet) * 12};
}
inline double feetInchesToMetres(double feet, double inches) { return (feet + inches / 12) / kFeetPerMetre; }

} // namespace kestrova::units
