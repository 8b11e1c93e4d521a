/*
 * Builds the intake history reports and the energy status fields they share. Each report that
 * reads the store does so first, inside a try block; on failure it logs the cause, posts a warning
 * and gives no report. Otherwise intakeReport makes the titled shell and periodHeader adds the
 * period lines, using a data-day count that each report works out itself. A report with no data
 * ends with the single empty-list line. The status functions turn the standing and difference from
 * compareEnergy into wording and a colour.
 */
#include "reports/HistoryReports.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Units.h"
#include "nutrition/Portion.h"
#include "reports/NutrientBlock.h"
#include "store/Database.h"

#include <cmath>
#include <set>

namespace kestrova::reports {

namespace nu = nutrition;
namespace hi = history;
using hi::Standing;

namespace {

std::string date(int day) { return base::formatDay(day, base::DateStyle::DayMonYear); }

// The requirement or target of the profile: "2000 Calories(kCal)", "8400 kJ" or "Not specified".
std::string profileEnergy(double kcal, bool metric, const char* kcalUnit) {
    if (kcal == 0) return kNotSpecified;
    return metric ? base::fixed(units::kcalToKj(kcal), 0) + " kJ" : base::fixed(kcal, 0) + kcalUnit;
}

void energyHeader(Report& r, const hi::IntakeTargets& t, const ReportUser& user) {
    r.header.push_back({"Daily Energy Requirement:", profileEnergy(t.requirementKcal, user.metric, " Calories(kCal)")});
    r.header.push_back({"Daily Intake Target:", profileEnergy(t.targetKcal, user.metric, " Calories(kCal)")});
}

// Each entry of the title vector is kept as one title line, in the given order.
Report intakeReport(std::vector<std::string> title, const ReportUser& user, ReportKind kind) {
    Report r;
    r.kind = kind;
    r.title = std::move(title);
    r.forLine = forLine(user.name);
    return r;
}

void emptyList(Report& r) { r.block().text(hi::kIntakeListEmpty, TextStyle::Strong); }

// An item of the detailed list takes two lines: what was eaten and how much, then its values.
const std::vector<double>& itemShares() {
    static const std::vector<double> shares{0.55, 0.45};
    return shares;
}
const std::vector<double>& valueShares() {
    static const std::vector<double> shares{1.55, 1.2, 0.95, 1.0, 0.8, 1.0, 1.1};
    return shares;
}

} // namespace

// The caller supplies the data-day count because each report counts differently: distinct item
// days, days with totals, or averaged days.
void periodHeader(Report& r, const hi::HistoryPeriod& period, int dataDays, const char* dataDaysCaption) {
    r.header.push_back({"From:", date(period.dayFrom)});
    r.header.push_back({"To:", date(period.dayTo)});
    r.header.push_back({"Calendar Days:", std::to_string(period.calendarDays)});
    r.header.push_back({dataDaysCaption, std::to_string(dataDays)});
}

// NotRecorded reads the same as NotSpecified. Above and Below show the difference rounded to whole
// units, labelled kJ when metric and kCal otherwise. Only the requirement's Equal wording changes
// with the metric flag.
Field dailyEnergyStatus(double intake, double reference, hi::EnergyReference which, bool metric) {
    const bool requirement = which == hi::EnergyReference::Requirement;
    const auto c = hi::compareEnergy(intake, reference, metric);
    // The colour depends on the standing alone. The caption starts empty, and callers set it when
    // they need one.
    Field f{{}, {}, hi::standingColour(c.standing), 0};
    switch (c.standing) {
    case Standing::NotSpecified:
    case Standing::NotRecorded:
        f.value = requirement ? "Daily Energy Requirement not specified" : "Daily Energy Intake Target not specified";
        break;
    case Standing::Equal:
        f.value = requirement ? (metric ? "Intake EQUALS Requirement" : "Intake EQUALS Daily Requirement")
                              : "Intake EQUALS Daily Target";
        break;
    case Standing::Above:
    case Standing::Below:
        f.value = "Intake " + base::fixed(c.difference, 0) + (metric ? "kJ " : "kCal ") +
                  (c.standing == Standing::Above ? "ABOVE" : "BELOW") +
                  (requirement ? " Daily Requirement" : " Daily Target");
        break;
    }
    return f;
}

// Makes the same comparison as the daily status, with longer wording, for example "Average Daily
// Intake 150 Calories (kCal) ABOVE Daily Intake Target".
Field averageEnergyStatus(double intake, double reference, hi::EnergyReference which, bool metric) {
    const bool requirement = which == hi::EnergyReference::Requirement;
    const auto c = hi::compareEnergy(intake, reference, metric);
    const std::string what = requirement ? "Daily Energy Requirement" : "Daily Intake Target";
    Field f{{}, {}, hi::standingColour(c.standing), 0};
    switch (c.standing) {
    case Standing::NotSpecified:
    case Standing::NotRecorded:
        f.value = requirement ? "No daily energy requirement specified" : "No daily intake target specified";
        break;
    case Standing::Equal: f.value = "Average Daily Intake EQUAL TO " + what; break;
    case Standing::Above:
    case Standing::Below:
        f.value = "Average Daily Intake " + base::fixed(c.difference, 0) + (metric ? " kJ " : " Calories (kCal) ") +
                  (c.standing == Standing::Above ? "ABOVE " : "BELOW ") + what;
        break;
    }
    return f;
}

std::optional<Report> intakeListReport(store::Database& db, const hi::HistoryPeriod& period, const ReportUser& user,
                                       base::Messages& messages) {
    std::vector<hi::IntakeItem> items;
    try {
        items = hi::intakeItemsBetween(db, period.dayFrom, period.dayTo);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        // A read failure is posted as a warning carrying the intake table message.
        messages.warn(hi::kIntakeTableFailure);
        return std::nullopt;
    }
    Report r = intakeReport({"DETAILED INTAKE HISTORY"}, user, ReportKind::IntakeList);
    // Data days are the distinct days that have at least one item, so three items over two days
    // count as 2.
    std::set<int> days;
    for (const auto& i : items) days.insert(i.day);
    periodHeader(r, period, static_cast<int>(days.size()));
    // The period header is kept even when the period holds no items.
    if (items.empty()) {
        emptyList(r);
        return r;
    }
    r.block(true).text("Food Items Consumed:", TextStyle::Heading);
    // -1 means no day yet, so the first item always opens a day heading. Items of one day must be
    // adjacent; otherwise that day gets a heading at each return.
    int day = -1;
    Text heading;
    for (const auto& i : items) {
        if (i.day != day) {
            day = i.day;
            heading = {date(day), TextStyle::Subheading};
            r.block(true).add(heading);
        }
        const auto& v = i.values;
        auto grams = [](const char* caption, double g) { return std::string(caption) + " " + base::fixed(g, 1) + " g"; };
        Block& b = r.block();
        // Each item block keeps its day's heading as its continued heading.
        b.continued = continuedHeading(heading);
        // The portion size prints with two decimals, followed by the portion name and its weight
        // in grams and ounces.
        b.add(TableRow{{i.description, "Quantity: " + base::fixed(i.portionSize, 2) + " x " + i.portion + " = " +
                                           weightText(i.portionSizeGrams)},
                       itemShares(), true});
        b.add(TableRow{{"Energy: " + nutrientText(nu::Energy, v[nu::Energy], user), grams("Carbohydrate:", v[nu::Carbohydrate]),
                        grams("Protein:", v[nu::Protein]), grams("Total Fat:", v[nu::TotalFat]),
                        grams("Fiber:", v[nu::Fiber]), grams("Net Carb:", v.netCarbohydrate()),
                        "Glycemic Load: " + nu::glycemicLoadText(v.glycemicLoad)},
                       valueShares()});
    }
    return r;
}

// Works from an item that is already loaded, so it reads no store and cannot fail.
Report intakeFoodItemReport(const hi::IntakeItem& item, const ReportUser& user) {
    Report r = intakeReport({"INTAKE HISTORY: FOOD ITEM DETAILS"}, user, ReportKind::IntakeFoodItem);
    r.header.push_back({base::upper(item.description), {}});
    r.header.push_back({"Consumed on: " + date(item.day), {}});
    const auto q = nu::quantityTexts({item.portionSize, item.portionSizeGrams});
    r.block().text("Food Item Quantity Consumed: " + q.units + " x " + item.portion + " = " + q.grams + " g / " +
                   q.ounces + " oz.");
    r.blocks.push_back(nutrientBlock(item.values, nu::energyRatio(item.values), user));
    return r;
}

std::optional<Report> intakeDailyReport(store::Database& db, const hi::HistoryPeriod& period,
                                        const hi::IntakeTargets& targets, DailyForm form, const ReportUser& user,
                                        base::Messages& messages) {
    std::vector<hi::DailyTotals> days;
    try {
        days = hi::dailyTotals(db, period.dayFrom, period.dayTo);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kDailyTotalsFailure);
        return std::nullopt;
    }
    const bool graphs = form == DailyForm::Graphs;
    Report r = intakeReport({"INTAKE HISTORY: ", graphs ? "DAILY INTAKE PROFILE GRAPHS" : "CONSOLIDATED DAILY INTAKE"},
                            user, graphs ? ReportKind::IntakeGraphs : ReportKind::IntakeDaily);
    // Data days here are the days that have totals.
    periodHeader(r, period, static_cast<int>(days.size()));
    energyHeader(r, targets, user);
    // The energy lines and the target ratio pie come before the empty check, so an empty period
    // still shows them.
    Block& target = r.block();
    target.add(targetRatioPie(targets, "Target Daily Macro-Nutrient Energy Ratio:"));
    if (days.empty()) {
        emptyList(r);
        return r;
    }
    if (graphs) {
        target.text("Recorded Intake History - Profile Graphs", TextStyle::Heading);
        struct Print {
            hi::IntakeChart chart;
            const char* title;
            const char* axis;
        };
        // Each chart's data comes from intakeChart and is then given a title and an axis caption.
        // Only the energy axis changes with the metric flag.
        const Print charts[] = {
            {hi::IntakeChart::Energy, "Daily Energy Intake Profile", user.metric ? "Energy (kJ)" : "Energy (kCal)"},
            {hi::IntakeChart::MacroNutrients, "Daily Macro-Nutrient Intake Profile", "Quantity (g)"},
            {hi::IntakeChart::GlycemicLoad, "Daily Glycemic Load Profile", "Glycemic Load"},
        };
        for (const auto& c : charts) {
            auto data = hi::intakeChart(c.chart, days, targets, user.metric);
            data.title = c.title;
            data.axisTitle = c.axis;
            r.block().add(LineChart{std::move(data)});
        }
        return r;
    }
    NutrientBlockCaptions captions;
    captions.energy = "Energy Intake:";
    // Each day gets a heading, then its nutrient block, which is kept with the status block that
    // follows. The status block rates the day's energy against the requirement and against the
    // target.
    for (const auto& d : days) {
        const Text heading{"Date: " + date(d.day), TextStyle::Heading};
        r.block(true).add(heading);
        r.blocks.push_back(nutrientBlock(d.totals, nu::energyRatio(d.totals), user, captions));
        r.blocks.back().continued = continuedHeading(heading);
        r.blocks.back().keepWithNext = true;
        auto requirement = dailyEnergyStatus(d.totals[nu::Energy], targets.requirementKcal,
                                             hi::EnergyReference::Requirement, user.metric);
        auto target = dailyEnergyStatus(d.totals[nu::Energy], targets.targetKcal, hi::EnergyReference::Target,
                                        user.metric);
        // Only the requirement line gets a caption; the target line keeps the empty caption it was
        // made with.
        requirement.caption = "Energy Status:";
        Block& status = r.block();
        status.continued = continuedHeading(heading);
        status.add(requirement);
        status.add(target);
    }
    return r;
}

std::optional<Report> intakeAverageReport(store::Database& db, const hi::HistoryPeriod& period,
                                          const hi::IntakeTargets& targets, const ReportUser& user,
                                          base::Messages& messages) {
    hi::IntakeAverage average;
    try {
        // Averages the same daily totals that the consolidated report uses.
        average = hi::averageIntake(hi::dailyTotals(db, period.dayFrom, period.dayTo));
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(hi::kIntakeTableFailure);
        return std::nullopt;
    }
    Report r = intakeReport({"INTAKE HISTORY: AVERAGE DAILY INTAKE"}, user, ReportKind::IntakeAverage);
    periodHeader(r, period, average.dataDays);
    // With no data days, the report holds only its period header and the empty-list line.
    if (average.dataDays == 0) {
        emptyList(r);
        return r;
    }
    const auto& mean = average.mean;
    // The mean energy is in kilocalories, and it is passed as such to both the text and the status
    // functions.
    const double kcal = mean[nu::Energy];
    Block& energy = r.block();
    energy.text("AVERAGE DAILY ENERGY:", TextStyle::Heading);
    energy.field("Average Daily Energy Intake:", nutrientText(nu::Energy, kcal, user), StatusColour::None, 1);
    energy.field("Daily Energy Requirement:", profileEnergy(targets.requirementKcal, user.metric, " Calories (kCal)"),
                 StatusColour::None, 1);
    energy.field("Daily Energy Intake Target:", profileEnergy(targets.targetKcal, user.metric, " Calories (kCal)"),
                 StatusColour::None, 1);
    energy.text("AVERAGE DAILY ENERGY STATUS:", TextStyle::Heading);
    auto requirement = averageEnergyStatus(kcal, targets.requirementKcal, hi::EnergyReference::Requirement, user.metric);
    auto target = averageEnergyStatus(kcal, targets.targetKcal, hi::EnergyReference::Target, user.metric);
    requirement.caption = "Intake vs Requirement:";
    target.caption = "Intake vs Target:";
    requirement.indent = target.indent = 1;
    energy.add(requirement);
    energy.add(target);

    r.block(true).text("AVERAGE DAILY NUTRIENT INTAKE:", TextStyle::Heading);
    NutrientBlockCaptions captions;
    captions.macroGroup = "Macro-Nutrients:";
    captions.ratio = "Average Daily Macro-Nutrient Energy Ratio:";
    const auto ratio = nu::energyRatio(mean);
    r.blocks.push_back(nutrientBlock(mean, ratio, user, captions));

    Block& ratios = r.block();
    // There are two columns: the target pie on the left and the ratio status lines on the right.
    ratios.columns.resize(2);
    ratios.add(targetRatioPie(targets, "Target Daily Macro-Nutrient Energy Ratio:"), 0);
    ratios.text("Macro-Nutrient Energy Ratio Status:", TextStyle::Subheading, 0, 1);
    static constexpr const char* kNames[] = {"Net Carb", "Protein", "Fat"};
    // Without a target ratio, the three highlighted fields read from top to bottom as
    // "Macro-nutrient target energy ratio not specified".
    if (!targets.hasRatio()) {
        static constexpr const char* kNoTarget[] = {"Macro-nutrient", "target energy ratio", "not specified"};
        for (std::size_t i = 0; i < 3; ++i) ratios.field(kNames[i], kNoTarget[i], StatusColour::Highlight, 1, 1);
        return r;
    }
    // The differences follow the order of kNames. Each text shows the absolute value rounded to a
    // whole percent, with the direction taken from ratioStanding, so a difference of -4.6 rated
    // Below reads "5% BELOW Target".
    const auto differences = hi::ratioDifferences(ratio, targets);
    for (std::size_t i = 0; i < 3; ++i) {
        const Standing s = hi::ratioStanding(differences[i]);
        const std::string text = s == Standing::Equal ? "EQUAL TO Target"
                                                      : base::fixed(std::fabs(differences[i]), 0) +
                                                            (s == Standing::Below ? "% BELOW Target" : "% ABOVE Target");
        ratios.field(kNames[i], text, hi::standingColour(s), 1, 1);
    }
    return r;
}

} // namespace kestrova::reports
