/*
 * Reads the intake table over a range of day numbers (both ends included) and turns it into item
 * lists, daily sums, their average, status texts and chart series. The item queries select the
 * rowid first and are read by readIntakeItems; the daily sums come from the kept totals when
 * readCheckedIntakeTotals accepts them, otherwise from summing the rows with TOTAL, both read by
 * readSums. The functions after dailyTotals use no database. energyStatus builds on compareEnergy,
 * and ratioStatuses on ratioDifferences and ratioStanding, so their thresholds of 0.04 always
 * agree.
 */
#include "history/IntakeHistory.h"

#include "base/Numbers.h"
#include "base/Units.h"
#include "store/Database.h"
#include "store/IntakeTotals.h"

#include <cmath>

namespace kestrova::history {

namespace nu = nutrition;

namespace {

// "TOTAL(Kcal), TOTAL(Carb_g), ..., TOTAL(Manganese_mg), TOTAL(GL_g)": the nutrient set's
// portion columns, a fixed list of the program. TOTAL adds in floating point, so whole numbers
// too large to add up give an infinite sum (shown as not available), never an error.
const std::string& sumColumns() {
    // Built on the first call only; the column list is fixed, so the text never changes
    // afterwards.
    static const std::string text = [] {
        std::string s;
        // Each entry ends in ", " so that the glycemic-load sum added last closes the list without
        // a trailing comma.
        for (const auto& n : nu::kNutrientSet) s += "TOTAL(" + std::string(n.portionColumn) + "), ";
        return s + "TOTAL(" + std::string(base::kGlycemicLoadColumn) + ")";
    }();
    return text;
}

// Expects the sums in sumColumns' order from firstColumn on: nutrient n at firstColumn + n, then
// the glycemic load right after the last nutrient. Both callers pass 1 because the day sits in
// column 0.
NutrientValues readSums(const store::Statement& st, int firstColumn) {
    NutrientValues v;
    for (std::size_t n = 0; n < nu::kNutrientCount; ++n) v.amount[n] = st.real(firstColumn + static_cast<int>(n));
    v.glycemicLoad = st.real(firstColumn + static_cast<int>(nu::kNutrientCount));
    return v;
}

} // namespace

// GROUP BY leaves one row per day that has at least one item, so a day with five items is listed
// once.
std::vector<int> intakeDates(store::Database& db, int dayFrom, int dayTo) {
    store::Statement st = db.prepare(
        "SELECT LoginDate FROM UserIntakeTracking WHERE LoginDate >= ? AND LoginDate <= ? GROUP BY LoginDate "
        "ORDER BY LoginDate");
    st.bind(1, dayFrom).bind(2, dayTo);
    std::vector<int> out;
    while (st.step()) out.push_back(static_cast<int>(st.real(0)));
    return out;
}

namespace {
// Column 0 must be the rowid, as both callers select "rowid AS RowKey" first. Every other column
// is found by name, so a column the table lacks reads as 0 or as empty text instead of failing.
std::vector<IntakeItem> readIntakeItems(store::Statement& st) {
    std::vector<IntakeItem> out;
    // Column places are found once: a year of items is thousands of rows.
    std::array<int, nu::kNutrientCount> cols{};
    int gl = -1, recNo = -1, loginDate = -1, description = -1, portion = -1, portionSize = -1, portionGrams = -1;
    bool first = true;
    while (st.step()) {
        // Positions are looked up from the first row only; an empty result never looks them up and
        // returns no items.
        if (first) {
            for (std::size_t n = 0; n < nu::kNutrientCount; ++n) cols[n] = st.columnIndex(nu::kNutrientSet[n].portionColumn);
            gl = st.columnIndex(base::kGlycemicLoadColumn);
            recNo = st.columnIndex("RecNo");
            loginDate = st.columnIndex("LoginDate");
            description = st.columnIndex("Description");
            portion = st.columnIndex("Portion");
            portionSize = st.columnIndex("PortionSize");
            portionGrams = st.columnIndex("PortionSize_g");
            first = false;
        }
        // A column that was not found (index below 0) counts as 0.
        auto real = [&st](int col) { return col < 0 ? 0.0 : st.real(col); };
        IntakeItem item;
        item.rowId = st.integer(0);
        item.recNo = recNo < 0 ? 0 : st.integer(recNo);
        item.day = static_cast<int>(real(loginDate));
        item.description = description < 0 ? std::string() : st.text(description);
        for (std::size_t n = 0; n < nu::kNutrientCount; ++n) item.values.amount[n] = real(cols[n]);
        item.values.glycemicLoad = real(gl);
        item.portion = portion < 0 ? std::string() : st.text(portion);
        item.portionSize = real(portionSize);
        item.portionSizeGrams = real(portionGrams);
        out.push_back(std::move(item));
    }
    return out;
}
} // namespace

std::vector<IntakeItem> intakeItemsOn(store::Database& db, int day) {
    // Items come in RecNo order, the order in which they were recorded that day.
    store::Statement st = db.prepare("SELECT rowid AS RowKey, * FROM UserIntakeTracking WHERE LoginDate = ? ORDER BY RecNo");
    st.bind(1, day);
    return readIntakeItems(st);
}

std::vector<IntakeItem> intakeItemsBetween(store::Database& db, int dayFrom, int dayTo) {
    store::Statement st = db.prepare("SELECT rowid AS RowKey, * FROM UserIntakeTracking WHERE LoginDate >= ? AND "
                                     "LoginDate <= ? ORDER BY LoginDate, Description");
    st.bind(1, dayFrom).bind(2, dayTo);
    return readIntakeItems(st);
}

std::string quantityText(const IntakeItem& item) {
    return base::fixed(item.portionSize, 2) + " X " + item.portion + " = " + base::fixed(item.portionSizeGrams, 0) +
           " g  " + base::fixed(units::gramsToOz(item.portionSizeGrams), 2) + " oz.";
}

// Columns 1 and 2 hold the energy in kcal and in kJ; the loop starts at nutrient 1, so nutrient n
// lands at 2 + n and the energy is not written twice.
std::array<double, DailyTotals::kColumns> DailyTotals::row() const {
    std::array<double, kColumns> r{};
    r[0] = day;
    r[1] = totals[nu::Energy];
    r[2] = units::kcalToKj(totals[nu::Energy]);
    for (std::size_t n = 1; n < nu::kNutrientCount; ++n) r[2 + n] = totals.amount[n];
    r[kColumns - 1] = totals.glycemicLoad;
    return r;
}

std::vector<DailyTotals> dailyTotals(store::Database& db, int dayFrom, int dayTo) {
    std::vector<DailyTotals> out;
    // The totals kept beside the rows give the same sums, a row a day.
    if (store::readCheckedIntakeTotals(db, dayFrom, dayTo, [&](const store::Statement& day) {
            out.push_back({static_cast<int>(day.real(0)), readSums(day, 1)});
        }))
        return out;
    // Days the callback may already have added are dropped before summing afresh, so no day
    // appears twice.
    out.clear();
    store::Statement st = db.prepare("SELECT LoginDate, " + sumColumns() +
                                     " FROM UserIntakeTracking WHERE LoginDate >= ? AND LoginDate <= ? "
                                     "GROUP BY LoginDate ORDER BY LoginDate");
    st.bind(1, dayFrom).bind(2, dayTo);
    while (st.step()) out.push_back({static_cast<int>(st.real(0)), readSums(st, 1)});
    return out;
}

// Divides by the days that have data, so totals of 1800, 2000 and 2200 kcal on three days give a
// mean of 2000, however long the period. No days give dataDays 0 and a default mean.
IntakeAverage averageIntake(const std::vector<DailyTotals>& days) {
    IntakeAverage a;
    a.dataDays = static_cast<int>(days.size());
    if (days.empty()) return a;
    for (const auto& d : days) a.mean += d.totals;
    a.mean = a.mean.scaled(1.0 / a.dataDays);
    return a;
}

IntakeTargets intakeTargets(const users::UserProfile& p) {
    return {p.dailyActivityKcal, p.dailyEnergyKcal, p.percentCarb, p.percentProt, p.percentFat};
}

// A reference of exactly 0 means not specified. Equality is tested in kcal even when the result is
// in kJ: intake 2100 against 2000, not metric, is Above with a difference of 100.
EnergyComparison compareEnergy(double intake, double reference, bool metric) {
    EnergyComparison c;
    if (reference == 0) return c;
    if (std::fabs(intake - reference) <= 0.04) {
        c.standing = Standing::Equal;
        return c;
    }
    c.standing = intake < reference ? Standing::Below : Standing::Above;
    // When metric, both values are converted before subtracting, so the difference is in kJ.
    c.difference = metric ? std::fabs(units::kcalToKj(intake) - units::kcalToKj(reference)) : std::fabs(intake - reference);
    return c;
}

// Three lines of text: intake 1850 against a target of 2000, daily view, not metric, gives "Daily
// Energy Intake", "150 Calories (kCal) BELOW", "Daily Intake Target.". Only the Above and Below
// cases change the colour from its default; the not-specified case also leaves referenceField
// empty.
EnergyStatus energyStatus(double intake, double reference, EnergyReference which, IntakeView view, bool metric) {
    EnergyStatus s;
    const bool requirement = which == EnergyReference::Requirement;
    const EnergyComparison c = compareEnergy(intake, reference, metric);
    if (c.standing == Standing::NotSpecified) {
        s.lines = requirement ? std::array<std::string, 3>{"No activity-related", "daily energy requirement",
                                                            "specified by user."}
                              : std::array<std::string, 3>{"No daily", "energy intake target", "specified by user."};
        return s;
    }
    // The reference is shown in the display unit, rounded to a whole number.
    s.referenceField = base::fixed(metric ? units::kcalToKj(reference) : reference, 0);
    const std::string first = view == IntakeView::Daily ? "Daily Energy Intake" : "Average Daily Energy Intake";
    const std::string last = requirement ? "Daily Requirement." : "Daily Intake Target.";
    if (c.standing == Standing::Equal) {
        s.lines = {first, "EQUAL TO", last};
        return s;
    }
    const std::string difference = base::fixed(c.difference, 0) + (metric ? " kJ" : " Calories (kCal)");
    const bool below = c.standing == Standing::Below;
    s.lines = {first, difference + (below ? " BELOW" : " ABOVE"), last};
    s.colour = standingColour(c.standing);
    return s;
}

std::array<double, 3> ratioDifferences(const nu::EnergyRatio& ratio, const IntakeTargets& targets) {
    return {ratio.netCarbPercent - targets.percentCarb, ratio.proteinPercent - targets.percentProt,
            ratio.fatPercent - targets.percentFat};
}

// Within 0.04 points either way counts as equal: -0.03 is Equal, -2.6 is Below.
Standing ratioStanding(double d) {
    return std::fabs(d) <= 0.04 ? Standing::Equal : d < 0 ? Standing::Below : Standing::Above;
}

// Checked in this order: zero intake in the daily view, then a missing target ratio, then the
// three comparisons. In the average view a zero ratio is still compared with the targets. A
// net-carbohydrate share of 48.6 against a target of 50 gives d = -1.4 and "Net Carbohydrate: 1%
// BELOW Target".
std::array<RatioStatus, 3> ratioStatuses(const nu::EnergyRatio& ratio, const IntakeTargets& targets, IntakeView view) {
    static constexpr const char* kPrefix[] = {"Net Carbohydrate: ", "Protein: ", "Fat: "};
    std::array<RatioStatus, 3> out;
    if (ratio.zero && view == IntakeView::Daily) {
        out[0].text = "Zero carbohydrate intake";
        out[1].text = "Zero protein intake";
        out[2].text = "Zero fat intake";
        return out;
    }
    if (!targets.hasRatio()) {
        for (auto& s : out) s.text = "No target macro-nutrient ratio";
        return out;
    }
    const auto differences = ratioDifferences(ratio, targets);
    // Index i matches kPrefix and the order of ratioDifferences: net carbohydrate, protein, fat.
    for (std::size_t i = 0; i < 3; ++i) {
        const double d = differences[i];
        const Standing standing = ratioStanding(d);
        if (standing == Standing::Equal) {
            out[i].text = std::string(kPrefix[i]) + "ON Target";
        } else {
            out[i].text = std::string(kPrefix[i]) + base::fixed(std::fabs(d), 0) +
                          (standing == Standing::Below ? "% BELOW Target" : "% ABOVE Target");
            out[i].colour = standingColour(standing);
        }
    }
    return out;
}

TargetPie targetPie(const IntakeTargets& t) {
    TargetPie p;
    const double sum = t.percentCarb + t.percentProt + t.percentFat;
    // Targets that cannot size a pie (not finite, negative) show none, as no target does.
    p.empty = !t.hasRatio() || !std::isfinite(sum) || t.percentCarb < 0 || t.percentProt < 0 || t.percentFat < 0;
    // The slices are filled even when the pie is empty; callers check empty first.
    p.slices = {{{"Net Carb", t.percentCarb}, {"Protein", t.percentProt}, {"Fat", t.percentFat}}};
    return p;
}

// Every text is formatted by valueText in the display unit; energy also gets its own field for the
// energy panel.
IntakeFields intakeFields(const NutrientValues& v, bool metric) {
    IntakeFields f;
    f.energy = nu::valueText(nu::Energy, v[nu::Energy], metric);
    f.glycemicLoad = nu::glycemicLoadText(v.glycemicLoad);
    for (std::size_t n = 0; n < nu::kNutrientCount; ++n)
        f.nutrients[n] = nu::valueText(static_cast<nu::Nutrient>(n), v.amount[n], metric);
    return f;
}

IntakeFields emptyIntakeFields() { return {}; }

// c.days and each series hold one value per entry of days, in the same order, so point i of every
// series belongs to c.days[i].
ChartData intakeChart(IntakeChart chart, const std::vector<DailyTotals>& days, const IntakeTargets& targets,
                      bool metric) {
    ChartData c;
    for (const auto& d : days) c.days.push_back(d.day);
    auto series = [&](const char* name, auto value) {
        ChartSeries s{name, {}};
        s.values.reserve(days.size());
        for (const auto& d : days) s.values.push_back(value(d.totals));
        c.series.push_back(std::move(s));
    };
    // Only energy is converted for the metric display; macro-nutrients stay in grams and the
    // glycemic load stays unitless.
    const auto energy = [metric](double kcal) { return metric ? units::kcalToKj(kcal) : kcal; };
    switch (chart) {
    case IntakeChart::Energy:
        c.title = "Daily Energy Profile";
        c.axisTitle = metric ? "Energy (kJ)" : "Energy (kCal)";
        series("Energy Intake", [&](const NutrientValues& v) { return energy(v[nu::Energy]); });
        // A target or requirement of 0 is not specified: its line stays empty.
        series("Intake Target", [&](const NutrientValues&) { return recordedPoint(targets.targetKcal, energy(targets.targetKcal)); });
        series("Energy Requirement",
               [&](const NutrientValues&) { return recordedPoint(targets.requirementKcal, energy(targets.requirementKcal)); });
        break;
    case IntakeChart::MacroNutrients:
        c.title = "Daily Macro-Nutrient Profile";
        c.axisTitle = "Intake (g)";
        series("Net Carbohydrate", [](const NutrientValues& v) { return v.netCarbohydrate(); });
        series("Protein", [](const NutrientValues& v) { return v[nu::Protein]; });
        series("Fat", [](const NutrientValues& v) { return v[nu::TotalFat]; });
        break;
    case IntakeChart::GlycemicLoad:
        c.title = "Daily Glycemic Load Profile";
        c.axisTitle = "Glycemic Load";
        series("Glycemic Load", [](const NutrientValues& v) { return v.glycemicLoad; });
        break;
    }
    return c;
}

} // namespace kestrova::history
