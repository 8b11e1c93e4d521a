#pragma once
// Body mass index, lean body mass, waist-to-hip ratio and body shape: derived from the body
// state, never stored.

#include "base/Text.h"

#include <string>

namespace kestrova::users {

struct UserProfile;

// Weight / height²; 0 below 0.3 m, so a missing height never divides by zero.
double bodyMassIndex(double weightKg, double heightM);
// Weight less its fat share, in kg.
double leanBodyMassKg(double weightKg, double bodyFatPercent);
// Waist / hips; 0 below 1 cm of hips.
double waistHipRatio(double waistCm, double hipsCm);
// " N/A" (with its leading blank) for a ratio of 0, "Pear" up to the gender's limit
// (0.95 men, 0.8 women), "Apple" above it.
std::string bodyShape(double waistHipRatio, int gender);

struct HealthIndicators {
    double bmi = 0;
    double lbmKg = 0;
    double lbmLbs = 0;
    double whr = 0;
    std::string shape = base::kNotAvailableField;
};

// The four indicators of any set of body values: the profile's, or a body state record's.
HealthIndicators healthIndicators(double weightKg, double heightM, double bodyFatPercent, double waistCm, double hipsCm,
                                  int gender);
HealthIndicators healthIndicators(const UserProfile& p);

// What the profile's indicator boxes show: BMI, lean body mass (kg and lbs) and the ratio with
// 2 decimals, and the shape.
struct IndicatorTexts {
    std::string bmi, lbmKg, lbmLbs, whr, shape;
};
IndicatorTexts indicatorTexts(const HealthIndicators& h);

} // namespace kestrova::users
