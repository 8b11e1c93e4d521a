#include "users/HealthIndicators.h"

#include "base/Units.h"
#include "users/UserProfile.h"

namespace kestrova::users {

double bodyMassIndex(double weightKg, double heightM) {
    if (heightM < 0.3) return 0;
    return weightKg / (heightM * heightM);
}

double leanBodyMassKg(double weightKg, double bodyFatPercent) { return weightKg - weightKg * bodyFatPercent / 100; }

double waistHipRatio(double waistCm, double hipsCm) {
    if (hipsCm < 1) return 0;
    return waistCm / hipsCm;
}

std::string bodyShape(double ratio, int gender) {
    if (ratio == 0) return " N/A";
    // The limits are compared as written, on the unrounded ratio.
    const double limit = gender == 2 ? 0.8 : 0.95;
    return ratio > limit ? "Apple" : "Pear";
}

HealthIndicators healthIndicators(const UserProfile& p) {
    HealthIndicators h;
    h.bmi = bodyMassIndex(p[ProfileValue::Weight], p[ProfileValue::Height]);
    h.lbmKg = leanBodyMassKg(p[ProfileValue::Weight], p[ProfileValue::BodyFat]);
    h.lbmLbs = units::kgToLbs(h.lbmKg);
    h.whr = waistHipRatio(p[ProfileValue::Waist], p[ProfileValue::Hips]);
    h.shape = bodyShape(h.whr, p.gender);
    return h;
}

} // namespace kestrova::users
