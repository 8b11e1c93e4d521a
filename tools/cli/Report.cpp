/*
 * Writes one report of a user file as a PDF, the same pages the print preview shows.
 * readReportRequest turns the words into a ReportRequest, and writeReport opens the file through
 * RecordedUse, loads the profile and builds the report user. buildReport dispatches on the kind to
 * the matching report function. ReportPages, under an offscreen Qt application, lays the report
 * out on the chosen paper and writes the PDF, and the file is closed as verified only after that.
 */
#include "Arguments.h"
#include "Command.h"
#include "Tool.h"

#include "base/Text.h"
#include "exercise/Programs.h"
#include "exercise/Scales.h"
#include "gui/reports/ReportPages.h"
#include "history/ExerciseHistory.h"
#include "history/IntakeHistory.h"
#include "nutrition/Collections.h"
#include "nutrition/DietaryReferences.h"
#include "nutrition/MealPlans.h"
#include "nutrition/Recipes.h"
#include "reports/ExerciseSheets.h"
#include "reports/HistoryReports.h"
#include "reports/NutritionReports.h"
#include "reports/ProfileReport.h"
#include "reports/ReportUser.h"
#include "session/Session.h"
#include "session/Settings.h"
#include "users/ProfileStore.h"
#include "users/UserProfile.h"

#include <utility>
#include <QApplication>
#include <QStandardPaths>

#include <iostream>

namespace kestrova::cli {
namespace {

// Everything the command line can say about a report; which fields matter depends on kind, and the
// optional dates stay empty unless given.
struct ReportRequest {
    fs::path file;
    std::string kind;
    std::string name;
    base::CivilDate date = base::localToday();
    bool metric = false;
    bool mmol = false;
    // Empty means the program's paper setting is used.
    std::optional<gui::Paper> paper;
    std::string pdf;
    std::string meal;
    bool shortPlan = false;
    std::optional<base::CivilDate> from, to, day;
};

ReportRequest readReportRequest(const std::vector<std::string>& args) {
    Arguments arguments(args, 2, "report needs a user file, a kind and --pdf OUT.pdf");
    ReportRequest r;
    // The two required words are the user file and the report kind, in that order.
    r.file = arguments[0];
    r.kind = arguments[1];
    arguments.flag("--metric", r.metric)
        .flag("--mmol", r.mmol)
        .flag("--short", r.shortPlan)
        .flag("--a4", [&r] { r.paper = gui::Paper::A4; })
        .flag("--letter", [&r] { r.paper = gui::Paper::Letter; })
        .option("--date", [&r](const std::string& value) { return base::parseIsoDate(value, r.date); })
        .date("--from", r.from)
        .date("--to", r.to)
        .date("--day", r.day)
        .option("--pdf", [&r](const std::string& value) { return r.pdf = value, true; })
        .option("--meal", [&r](const std::string& value) { return r.meal = value, true; })
        .word([&r](const std::string& word) { return r.name.empty() && (r.name = word, true); })
        .read();
    // --pdf has no default, so a missing output path fails here, before any file is opened.
    if (r.pdf.empty()) throw Failure("report needs --pdf OUT.pdf");
    return r;
}

// The paper setting of the program's settings (UsrPpr.ksf: 1 A4, otherwise Letter), from the
// settings folder the program itself uses.
gui::Paper paperSetting() {
    // An empty config location gives chooseSettingsFolder an empty path to choose against.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    session::AppState state;
    state.settingsFolder = session::chooseSettingsFolder(
        programFolder, config.isEmpty() ? fs::path() : fs::path(config.toStdString()) / "kestrova");
    return gui::paperOf(
        session::readZeroOne(session::readFirstLine(session::settingPath(state, session::SettingFile::UsrPpr))));
}

const nutrition::Meal& mealNamed(const std::string& text) {
    // Both sides are lowered and the typed text trimmed, so " lunch " finds Lunch; an empty --meal
    // matches nothing and throws.
    for (const auto& m : nutrition::kMeals)
        if (base::lowerAscii(m.name) == base::lowerAscii(base::trimmed(text))) return m;
    throw Failure("a meal report needs --meal with one of Breakfast, Mid-Morning, Lunch, Mid-Afternoon, Dinner, "
                  "Late-Night");
}

// The stored name that a typed name means, compared without regard to case.
std::string storedName(const std::optional<std::vector<std::string>>& names, const std::string& typed, const char* what) {
    // A list that could not be read fails here, unlike a readable empty list, which ends in
    // noSuchItem.
    if (!names) throw Failure(std::string("the ") + what + "s of the file cannot be read");
    for (const auto& n : *names)
        if (base::upper(n) == base::upper(base::trimmed(typed))) return n;
    // With no place given, the sentence is only that no such item exists, or that the name is too
    // long.
    throw noSuchItem(what, typed, nutrition::kNameMaxLength, {});
}

std::optional<reports::Report> buildReport(store::Database& db, const ReportRequest& r, const reports::ReportUser& user,
                                           const users::UserProfile& profile, base::Messages& messages) {
    // Fails early when NAME was not given for a kind that names an item.
    auto needName = [&](const char* what) {
        if (r.name.empty()) throw Failure("a " + r.kind + " report needs the name of the " + what);
    };
    const reports::SheetOptions sheet{user.name, user.metric, false};
    if (r.kind == "profile") return reports::userProfileReport(profile, user.name, user.today);
    if (r.kind == "program-week" || r.kind == "program-day") {
        needName("exercise program");
        const std::string program = storedName(exercise::programNames(db, messages), r.name, "exercise program");
        if (r.kind == "program-week") return reports::programWeekReport(db, program, sheet, messages);
        // weekday is taken as counting from 1, so its 1 maps to kDayTexts[0]; the sheet shows that
        // weekday of the program.
        const auto day = exercise::kDayTexts[static_cast<std::size_t>(base::weekday(r.date) - 1)];
        return reports::programDayReport(db, program, day, sheet, messages);
    }
    if (r.kind == "food-list") return reports::foodListReport(db, false, user, messages);
    if (r.kind == "recipe") {
        needName("recipe");
        const std::string name =
            storedName(nutrition::listNames(db, nutrition::Collection::Recipes, messages), r.name, "recipe");
        const auto recipe = nutrition::openRecipe(db, name, messages);
        // An empty result means the recipe could not be opened; writeReport then exits with 1 and
        // writes nothing.
        if (!recipe) return std::nullopt;
        return reports::recipeReport(db, recipe->name, recipe->method, user, messages);
    }
    if (r.kind == "meal-plan" || r.kind == "meal") {
        needName("meal plan");
        const std::string name =
            storedName(nutrition::listNames(db, nutrition::Collection::MealPlans, messages), r.name, "meal plan");
        const auto plan = nutrition::openPlan(db, name, messages);
        if (!plan) return std::nullopt;
        // A meal report needs both a meal plan name and --meal.
        if (r.kind == "meal") return reports::mealReport(db, plan->name, mealNamed(r.meal), user, messages);
        return reports::mealPlanReport(db, plan->name, plan->method,
                                       r.shortPlan ? reports::PlanForm::Short : reports::PlanForm::Full, user, messages);
    }
    // The allowances follow only the profile's gender and age, the age cut to a whole number.
    if (r.kind == "rda") return reports::dietaryAllowancesReport(profile.gender, static_cast<int>(profile[users::ProfileValue::Age]), user);

    // The history reports, over the period of their kind.
    using HK = history::HistoryKind;
    // Maps each history report name to the history it reads; the loop finds the request's entry
    // and derives the period from that kind.
    const std::pair<const char*, HK> kHistoryKinds[] = {
        {"intake-list", HK::Intake},          {"intake-daily", HK::Intake},         {"intake-graphs", HK::Intake},
        {"intake-avg", HK::Intake},           {"body-history", HK::BodyState},      {"body-graphs", HK::BodyState},
        {"body-progress", HK::BodyState},     {"threshold", HK::EnergyThreshold},   {"exercise-period", HK::Exercise},
        {"exercise-day", HK::Exercise}};
    for (const auto& [name, kind] : kHistoryKinds) {
        if (r.kind != name) continue;
        const history::HistoryPeriod period = selectedPeriod(db, kind, r.from, r.to, messages);
        if (!period.valid)
            throw Failure(std::string("nothing to report: no ") + (kind == HK::EnergyThreshold ? "overlap of intake and body state" : history::historyTable(kind)) +
                          " history" + (r.from || r.to ? " in the period given" : ""));
        // Targets are worked out for every history kind, though only the intake reports take them.
        const auto targets = history::intakeTargets(profile);
        if (r.kind == "intake-list") return reports::intakeListReport(db, period, user, messages);
        if (r.kind == "intake-daily" || r.kind == "intake-graphs")
            return reports::intakeDailyReport(db, period, targets,
                                              r.kind == "intake-daily" ? reports::DailyForm::Days : reports::DailyForm::Graphs,
                                              user, messages);
        if (r.kind == "intake-avg") return reports::intakeAverageReport(db, period, targets, user, messages);
        if (r.kind == "body-history") return reports::bodyStateHistoryReport(db, period, profile, user, messages);
        if (r.kind == "body-graphs") return reports::bodyStateGraphsReport(db, period, profile, user, messages);
        if (r.kind == "body-progress") return reports::bodyStateProgressReport(db, period, profile, user, messages);
        if (r.kind == "threshold") return reports::energyThresholdReport(db, period, user, messages);
        if (r.kind == "exercise-period") return reports::exercisePeriodReport(db, period, user, messages);
        // The day asked for, or the last day of the period with exercises.
        int day = r.day ? base::dayNumber(*r.day) : 0;
        // A given --day is used as it is; otherwise the last entry of exerciseDays over the period
        // is taken.
        if (!r.day) {
            const auto days = history::exerciseDays(db, period.dayFrom, period.dayTo);
            if (days.empty()) throw Failure("nothing to report: no exercises in the period");
            day = days.back();
        }
        // Only exercise-day reaches this line, since every other name in the table returned above.
        return reports::exerciseDayReport(db, day, user, messages);
    }
    // Reached only when the kind matches no branch and no table entry.
    throw Failure("unknown report kind: " + r.kind +
                  " (profile, program-week, program-day, food-list, recipe, meal-plan, meal, rda, intake-list, "
                  "intake-daily, intake-graphs, intake-avg, body-history, body-graphs, body-progress, threshold, "
                  "exercise-period, exercise-day)");
}

int writeReport(const std::vector<std::string>& args) {
    // The request is read first, so argument errors surface before the user file is opened.
    const ReportRequest r = readReportRequest(args);
    RecordedUse file(r.file);
    ConsoleMessages messages;
    users::UserProfile profile;
    // A profile that fails to load ends with exit code 1, before any report is built.
    if (!users::loadProfile(file.db(), profile, messages)) return 1;
    // The user's name is the file's name, as at log-in.
    const std::string name = r.file.stem().string();
    nutrition::DietaryReferenceSet references;
    nutrition::setDietaryReferences(references, profile.gender, static_cast<int>(profile[users::ProfileValue::Age]));
    const auto user = reports::namedReportUser(name, profile, references, r.date, r.metric, r.mmol);
    auto report = buildReport(file.db(), r, user, profile, messages);
    // A recipe or meal plan that could not be opened ends here with exit code 1.
    if (!report) return 1;

    // Charts are drawn by the widget toolkit, which needs its application object; no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QApplication keeps references to argc and argv, which must outlive it; argv
    // ends with a null pointer.
    static int qtArgc = 1;
    static char qtName[] = "kestrova-cli";
    static char* qtArgv[] = {qtName, nullptr};
    // QT_QPA_PLATFORM must be set before this constructor runs for the offscreen platform to be
    // chosen.
    QApplication application(qtArgc, qtArgv);
    // The pages take the report over: a copy would hold a second whole report.
    const gui::ReportPages pages(std::move(*report), r.paper ? *r.paper : paperSetting());
    QString error;
    if (!pages.writePdf(QString::fromStdString(r.pdf), &error))
        throw Failure(r.pdf + " cannot be written: " + error.toStdString());
    // Reached only after the PDF is written, so a failed write skips closing the file as verified.
    file.done();
    std::cout << "Wrote " << base::terminalText(r.pdf) << " (" << pages.pageCount() << (pages.pageCount() == 1 ? " page" : " pages")
              << ")\n";
    return 0;
}

} // namespace

const Command kReport{
    "report",
    {{"FILE KIND [NAME] [--date YYYY-MM-DD] [--metric] [--mmol] [--a4|--letter] --pdf OUT.pdf",
      "write a report as a PDF file, the same pages the print preview\n"
      "shows: KIND is profile, program-week, program-day, food-list,\n"
      "recipe, meal-plan, meal or rda; NAME names the program, recipe or\n"
      "meal plan; --meal MEAL picks the meal of a meal report (Breakfast,\n"
      "Mid-Morning, Lunch, Mid-Afternoon, Dinner, Late-Night); --short\n"
      "prints a meal plan without its totals. --date is the day the report\n"
      "is made on (today by default; a program day sheet prints that\n"
      "weekday). The paper is the program's setting unless --a4 or\n"
      "--letter is given"},
     {"FILE KIND [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--day YYYY-MM-DD] [--metric] [--mmol] --pdf OUT.pdf",
      "the history reports over a period (by default all of the history of\n"
      "that kind): intake-list, intake-daily, intake-graphs, intake-avg,\n"
      "body-history, body-graphs, body-progress, threshold, exercise-period,\n"
      "exercise-day (--day, by default the last day with exercises)"}},
    writeReport};

} // namespace kestrova::cli
