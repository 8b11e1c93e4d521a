/*
 * Computes the energy threshold and an estimate of daily expenditure for a history period.
 * calculateEnergyThreshold reads the period's daily intake totals and body state records. It stops
 * with a warning when a query throws or the data are too thin. It then fills a ThresholdResult
 * from the first and last records and from the threshold formula, the change texts and
 * energyBalance. energyBalance fits a least-squares line to the tissue energy of each weigh-in,
 * and subtracts its slope from the mean intake. It shows the result as a range of one standard
 * error. The run also overwrites the period's dataDays.
 */
#include "history/EnergyThreshold.h"

#include "base/Log.h"
#include "base/Messages.h"
#include "history/BodyStateHistory.h"
#include "base/Numbers.h"
#include "base/Units.h"
#include "store/Database.h"

#include <cmath>

namespace kestrova::history {

namespace {

// Metric shows kilojoules, otherwise kilocalories, both rounded to whole numbers.
std::string energyText(double kcal, bool metric) {
    return metric ? base::fixed(units::kcalToKj(kcal), 0) + " kiloJoules (kJ)" : base::fixed(kcal, 0) + " Calories (kCal)";
}

struct Trend {
    bool ok = false;           // the points span more than one day
    double slope = 0;          // per day
    double standardError = 0;
};

// Least-squares line through (day, value).
Trend trend(const std::vector<std::pair<double, double>>& points) {
    // energyBalance calls this only with at least kBalanceMinWeighIns points, so n is never 0
    // here.
    const double n = static_cast<double>(points.size());
    double mx = 0, my = 0;
    for (const auto& [x, y] : points) {
        mx += x;
        my += y;
    }
    mx /= n;
    my /= n;
    double sxx = 0, sxy = 0;
    for (const auto& [x, y] : points) {
        sxx += (x - mx) * (x - mx);
        sxy += (x - mx) * (y - my);
    }
    Trend t;
    // When every point falls on one day, sxx is 0 and no slope is given.
    if (sxx <= 0) return t;
    t.ok = true;
    t.slope = sxy / sxx;
    double residuals = 0;
    for (const auto& [x, y] : points) {
        const double r = y - (my + t.slope * (x - mx));
        residuals += r * r;
    }
    // The slope's standard error is sqrt(SSR / (n − 2) / Sxx); with two points it is left at 0.
    t.standardError = points.size() > 2 ? std::sqrt(residuals / (n - 2) / sxx) : 0;
    return t;
}

} // namespace

// A = 2000, W1 = 80, W2 = 79 and D = 10 give 2000 + 2000 · 100 / 80 / 10 = 2250.
double energyThreshold(double a, double w1, double w2, int d) { return a - a * 100 * (w2 - w1) / w1 / d; }

std::string thresholdText(double averageKcal, double thresholdKcal, bool metric) {
    // A zero average gives the insufficient-data text, whatever the threshold.
    if (averageKcal == 0) return kInsufficientData;
    return energyText(thresholdKcal, metric);
}

ChangeText weightChangeText(double w1, double w2, int d, bool metric) {
    // The change of the two weights as two decimals show them, as the progress tables compare.
    const double change = metric ? base::shownChange(w1, w2, 2) : base::shownChange(units::kgToLbs(w1), units::kgToLbs(w2), 2);
    if (change == 0) return {"UNCHANGED", StatusColour::Highlight};
    const double shown = std::fabs(change);
    std::string amount, rate;
    if (metric) {
        amount = base::fixed(shown, 2) + " kg";
        // The rate divides the rounded change by the calendar days. For example, 1.40 kg over 14
        // days gives "0.10 kg per day".
        rate = "   (" + base::fixed(shown / d, 2) + " kg per day)";
    } else {
        amount = base::fixed(shown, 2) + " lbs ";
        rate = "   (" + base::fixed(shown / d, 2) + " lbs per day)";
    }
    // A positive change is a gain shown red; a negative one is a loss shown green.
    if (change > 0) return {"GAIN of " + amount + rate, StatusColour::Red};
    return {"LOSS of " + amount + rate, StatusColour::Green};
}

ChangeText bodyFatChangeText(double b1, double b2, int d) {
    // A missing start or end body fat gives the zero text before any change is computed.
    if (b1 == 0 || b2 == 0) return {"Zero value/s found", StatusColour::Highlight};
    const double change = base::shownChange(b1, b2, 2);
    if (change == 0) return {"UNCHANGED", StatusColour::Highlight};
    const std::string amount = base::fixed(std::fabs(change), 2) + " %";
    const std::string rate = "   (" + base::fixed(std::fabs(change) / d, 2) + " % per day)";
    if (change > 0) return {"GAIN of " + amount + rate, StatusColour::Red};
    return {"LOSS of " + amount + rate, StatusColour::Green};
}

EnergyBalance energyBalance(double meanIntake, int intakeDays, int calendarDays, const std::vector<WeighIn>& records,
                            bool metric) {
    EnergyBalance b;
    b.text = kInsufficientData;
    std::vector<const WeighIn*> weighed;
    bool allWithFat = true;
    for (const auto& r : records) {
        // Records without a weight are dropped. One weighed record lacking a valid fat percentage
        // switches the whole series to the weight-only factor.
        if (r.weightKg <= 0) continue;
        weighed.push_back(&r);
        allWithFat = allWithFat && r.bodyFat > 0 && r.bodyFat < 100;
    }
    // For 30 calendar days this needs at least 21 intake days (0.70 · 30, above the floor of 14)
    // and at least 6 weigh-ins.
    if (calendarDays < kBalanceMinDays || intakeDays < kBalanceMinIntakeDays ||
        intakeDays < kBalanceMinIntakeShare * calendarDays || static_cast<int>(weighed.size()) < kBalanceMinWeighIns ||
        meanIntake <= 0)
        return b;

    // The energy held in the body's tissue on each day; its trend is the energy stored per day.
    // A linear sum of the fat and lean trends is the trend of the summed energy, so one fit
    // gives both the slope and its standard error.
    std::vector<std::pair<double, double>> points;
    for (const WeighIn* r : weighed) {
        double energy;
        if (allWithFat) {
            // 80 kg at 25 % gives 20 kg fat, so the energy is 20 · 9440 + 60 · 1816 = 297760 kcal.
            const double fat = r->weightKg * r->bodyFat / 100;
            energy = fat * kKcalPerKgFat + (r->weightKg - fat) * kKcalPerKgLean;
        } else {
            energy = r->weightKg * kKcalPerKgWeight;
        }
        points.emplace_back(r->day, energy);
    }
    const Trend t = trend(points);
    if (!t.ok) return b;
    b.sufficient = true;
    b.bodyComposition = allWithFat;
    b.tissueKcalPerDay = t.slope;
    // An intake of 2500 with a slope of −100 kcal/day (tissue drawn on) gives an expenditure of
    // 2600.
    b.expenditureKcal = meanIntake - t.slope;
    b.standardErrorKcal = t.standardError;
    // The lower bound is clamped at 0; the upper one is not.
    const double lo = std::max(0.0, b.expenditureKcal - b.standardErrorKcal);
    const double hi = b.expenditureKcal + b.standardErrorKcal;
    const auto shown = [metric](double kcal) { return base::fixed(metric ? units::kcalToKj(kcal) : kcal, 0); };
    b.text = shown(lo) + " to " + shown(hi) + (metric ? " kiloJoules (kJ)" : " Calories (kCal)");
    return b;
}

std::vector<WeighIn> weighIns(store::Database& db, int dayFrom, int dayTo) {
    store::Statement st = db.prepare(
        "SELECT LoginDate, Age, Height_m, Weight_kg, BodyFat FROM UserWeightMeasureTracking "
        "WHERE LoginDate >= ? AND LoginDate <= ? ORDER BY LoginDate, RecNo");
    st.bind(1, dayFrom).bind(2, dayTo);
    std::vector<WeighIn> out;
    while (st.step()) out.push_back({static_cast<int>(st.real(0)), st.real(3), st.real(4)});
    return out;
}

std::optional<ThresholdResult> calculateEnergyThreshold(store::Database& db, HistoryPeriod& period, bool metric,
                                                        base::Messages& messages) {
    std::vector<DailyTotals> days;
    try {
        days = dailyTotals(db, period.dayFrom, period.dayTo);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kIntakeTableFailure);
        return std::nullopt;
    }
    // Fewer than two days of intake totals cannot give a threshold.
    if (days.size() < 2) {
        messages.warn(kInsufficientDataWarning);
        return std::nullopt;
    }
    std::vector<WeighIn> body;
    try {
        body = weighIns(db, period.dayFrom, period.dayTo);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kBodyStateHistoryFailure);
        return std::nullopt;
    }
    // A zero first weight would divide by zero in the formula; a zero last weight would read as a
    // complete loss.
    if (body.empty() || body.front().weightKg == 0 || body.back().weightKg == 0) {
        messages.warn(kInsufficientDataWarning);
        return std::nullopt;
    }

    ThresholdResult r;
    r.calendarDays = period.calendarDays;
    r.average = averageIntake(days);
    r.intakeDays = r.average.dataDays;
    r.bodyStateDays = static_cast<int>(body.size());
    r.w1 = body.front().weightKg;
    r.b1 = body.front().bodyFat;
    r.w2 = body.back().weightKg;
    r.b2 = body.back().bodyFat;
    const double a = r.average.mean[nutrition::Energy];
    // When A is 0 the formula is skipped and the threshold stays 0.
    r.thresholdKcal = a == 0 ? 0 : energyThreshold(a, r.w1, r.w2, r.calendarDays);
    r.thresholdText = thresholdText(a, r.thresholdKcal, metric);
    r.weightChange = weightChangeText(r.w1, r.w2, r.calendarDays, metric);
    r.bodyFatChange = bodyFatChangeText(r.b1, r.b2, r.calendarDays);
    r.balance = energyBalance(a, r.intakeDays, r.calendarDays, body, metric);
    // This writes into the caller's period, so its data days now count intake days.
    period.dataDays = r.intakeDays;
    return r;
}

} // namespace kestrova::history
