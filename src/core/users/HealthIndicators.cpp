/*
 * Computes body mass index, lean body mass (kg and lbs), waist-to-hip ratio and body shape, either
 * from raw body values or from a UserProfile, and formats them as text. healthIndicators computes
 * the ratio before the shape because the shape is read from it. Small heights and hips give 0
 * instead of a division, and a ratio of 0 makes the shape N/A.
 */
#include "users/HealthIndicators.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Units.h"
#include "users/UserProfile.h"

namespace kestrova::users {

double bodyMassIndex(double weightKg, double heightM) {
    // Example: 70 kg at 1.75 m gives 70 / 3.0625 ≈ 22.86.
    if (heightM < 0.3) return 0;
    return weightKg / (heightM * heightM);
}

// Example: 80 kg at 25 % fat gives 80 − 20 = 60 kg.
double leanBodyMassKg(double weightKg, double bodyFatPercent) { return weightKg - weightKg * bodyFatPercent / 100; }

double waistHipRatio(double waistCm, double hipsCm) {
    if (hipsCm < 1) return 0;
    return waistCm / hipsCm;
}

std::string bodyShape(double ratio, int gender) {
    if (ratio == 0) return base::kNotAvailableField;
    // The limits are compared as written, on the unrounded ratio.
    const double limit = gender == 2 ? 0.8 : 0.95;
    return ratio > limit ? "Apple" : "Pear";
}

HealthIndicators healthIndicators(double weightKg, double heightM, double bodyFatPercent, double waistCm, double hipsCm,
                                  int gender) {
    HealthIndicators h;
    h.bmi = bodyMassIndex(weightKg, heightM);
    h.lbmKg = leanBodyMassKg(weightKg, bodyFatPercent);
    h.lbmLbs = units::kgToLbs(h.lbmKg);
    h.whr = waistHipRatio(waistCm, hipsCm);
    h.shape = bodyShape(h.whr, gender);
    return h;
}

HealthIndicators healthIndicators(const UserProfile& p) {
    return healthIndicators(p[ProfileValue::Weight], p[ProfileValue::Height], p[ProfileValue::BodyFat],
                            p[ProfileValue::Waist], p[ProfileValue::Hips], p.gender);
}

IndicatorTexts indicatorTexts(const HealthIndicators& h) {
    return {base::fixed(h.bmi, 2), base::fixed(h.lbmKg, 2), base::fixed(h.lbmLbs, 2), base::fixed(h.whr, 2), h.shape};
}

} // namespace kestrova::users
