// Reports written as PDF by the command-line tool: each file read back with pdftotext and
// pdfinfo holds every text of the report built from the same user file, on pages of the chosen
// paper, each page with its header and its number.

#include "exercise/Planner.h"
#include "exercise/Programs.h"
#include "exercise/Scales.h"
#include "nutrition/Collections.h"
#include "nutrition/CustomFoods.h"
#include "nutrition/DietaryReferences.h"
#include "nutrition/MealPlans.h"
#include "nutrition/Recipes.h"
#include "base/Dates.h"
#include "history/IntakeHistory.h"
#include "history/Periods.h"
#include "reports/ExerciseSheets.h"
#include "reports/HistoryReports.h"
#include "reports/NutritionReports.h"
#include "reports/ProfileReport.h"
#include "store/Database.h"
#include "store/UserFile.h"
#include "support/CommandRun.h"
#include "support/FileText.h"
#include "support/LoggedIn.h"
#include "support/MadePortions.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "users/ProfileStore.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>

namespace kestrova {
namespace {

using test::CommandRun;
using test::quoted;
// Runs a shell command and returns its exit code and output, for the PDF tools and the
// command-line tool alike.
CommandRun run(const std::string& command) { return test::runCommand(command); }

// Blanks and line breaks of any length read as one blank.
std::string squeezed(const std::string& text) {
    // A leading blank is dropped because out is still empty, and a trailing one is kept: "
    // Bean\n\tSoup \f" becomes "Bean Soup ".
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r';
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    return out;
}

// A PDF as read back: the whole text and each page squeezed, the pdfinfo output, and an index from
// each word to its positions, which holds() searches.
struct Pdf {
    std::string text;   // squeezed
    // One squeezed entry for each piece of the output that ends in a form feed, so page i + 1 is
    // pages[i].
    std::vector<std::string> pages;
    std::string info;
    std::vector<std::string> words;                          // of the text, in order
    // Positions are pushed in rising order, which holds() needs for its binary search.
    std::map<std::string, std::vector<std::size_t>> where;   // each word's places
    int pageCount() const { return static_cast<int>(pages.size()); }

    // Whether the words of `t` are on the pages in their order, each close after the one before:
    // a text wrapped in a column of its own reads with the lines of the columns beside it
    // between its words.
    bool holds(const std::string& t) const {
        // Wanted words are squeezed and split the same way as the page text, so line breaks and
        // hyphens in a report text don't matter.
        const auto wanted = split(squeezed(t));
        if (wanted.empty()) return true;
        const auto first = where.find(wanted.front());
        if (first == where.end()) return false;
        // Every place of the first word is tried as a start, because a common first word may also
        // appear far from the rest.
        for (const std::size_t start : first->second) {
            std::size_t at = start;
            bool all = true;
            // Greedy walk: each next word is taken at its nearest place after the previous one.
            // For "Bean Soup" with "Bean" at 10 and "Soup" at 12 and 90, it takes 12.
            for (std::size_t i = 1; i < wanted.size() && all; ++i) {
                const auto places = where.find(wanted[i]);
                all = false;
                // A word that is nowhere in the text fails this start. The remaining starts fail
                // the same way.
                if (places == where.end()) break;
                const auto next = std::upper_bound(places->second.begin(), places->second.end(), at);
                // upper_bound gives the first place strictly after the previous word, and it
                // counts only if within 60 words. That lets columns beside the text lie in
                // between, but a distant repeat does not count.
                if (next != places->second.end() && *next - at <= 60) {
                    at = *next;
                    all = true;
                }
            }
            if (all) return true;
        }
        return false;
    }
    // Words split at blanks and at hyphens: a line may break after a hyphen.
    static std::vector<std::string> split(const std::string& text) {
        std::vector<std::string> out;
        std::string word;
        // The appended blank flushes the last word. Hyphens are dropped and empty words are never
        // pushed, so "Day 3 - Wednesday" gives Day, 3, Wednesday.
        for (const char c : text + " ") {
            if (c == ' ' || c == '-') {
                if (!word.empty()) out.push_back(word);
                word.clear();
            } else {
                word += c;
            }
        }
        return out;
    }
};

Pdf readPdf(const std::filesystem::path& file) {
    Pdf pdf;
    // -layout keeps columns side by side as on the page, and "-" sends the text to standard output
    // so it can be read from the run's output.
    const CommandRun text = run("pdftotext -layout -enc UTF-8 " + quoted(file) + " -");
    EXPECT_EQ(text.exitCode, 0) << "pdftotext (poppler-utils) is needed: " << text.output;
    std::string page;
    // Pages are cut at form feeds. Text after the last form feed goes into text but into no page.
    for (const char c : text.output) {
        if (c == '\f') {
            pdf.pages.push_back(squeezed(page));
            page.clear();
        } else {
            page += c;
        }
    }
    pdf.text = squeezed(text.output);
    pdf.words = Pdf::split(pdf.text);
    for (std::size_t i = 0; i < pdf.words.size(); ++i) pdf.where[pdf.words[i]].push_back(i);
    // Read for the Title line and the paper size that the tests look for.
    pdf.info = run("pdfinfo " + quoted(file)).output;
    return pdf;
}

// Every text of the built report is on the pages; each page has the header and its number.
void expectHolds(const Pdf& pdf, const reports::Report& report) {
    // Every text the report model holds must be found in order, near each other, anywhere in the
    // PDF.
    for (const auto& t : reports::reportTexts(report)) EXPECT_TRUE(pdf.holds(t)) << "missing: \"" << t << "\"";
    ASSERT_GT(pdf.pageCount(), 0);
    for (int i = 0; i < pdf.pageCount(); ++i) {
        const std::string& page = pdf.pages[static_cast<std::size_t>(i)];
        // Only the first title line is looked for, as the page header.
        EXPECT_NE(page.find(report.title.front()), std::string::npos) << "page " << i + 1;
        EXPECT_NE(page.find(report.forLine), std::string::npos) << "page " << i + 1;
        EXPECT_NE(page.find("Page " + std::to_string(i + 1)), std::string::npos) << "page " << i + 1;
    }
    // The blank after the title makes sure the whole title ends there, since squeezing turns the
    // line break before the next pdfinfo field into a blank.
    EXPECT_NE(squeezed(pdf.info).find("Title: " + report.documentTitle() + " "), std::string::npos) << pdf.info;
}

class ReportPdfs : public ::testing::Test {
protected:
    void SetUp() override {
        // A female profile aged 41, 64.2 kg and 1.7 m, with a 60/20/20 split of carbohydrate,
        // protein and fat, entered through the same path as on screen.
        users::UserProfile p = users::newUserProfile("Nora");
        p.gender = 2;
        p[users::ProfileValue::Age] = 41;
        EXPECT_TRUE(users::applyEntry(p, users::ProfileValue::Weight, users::Box::Metric, "64.2"));
        EXPECT_TRUE(users::applyEntry(p, users::ProfileValue::Height, users::Box::Metric, "1.7"));
        p.dietCode = 1;
        p.percentCarb = 60;
        p.percentProt = 20;
        p.percentFat = 20;
        file_ = test::makeUserFile(dir_.path(), "Nora", p);
        store::UserFile user = store::UserFile::open(file_);
        store::Database& db = user.db();
        test::ScriptedMessages m;
        ASSERT_EQ(exercise::createProgram(db, "Strong Week", {2011, 9, 5}, m).outcome, exercise::Outcome::Done);
        ASSERT_TRUE(exercise::setStartDate(db, "Strong Week", {2011, 9, 5}, m));
        // One squat and one rowing entry for each day. substr(8) drops the day's number, so "Day 3
        // - Wednesday" gives "Squat Wednesday", which tells the days apart in the day report.
        for (const auto day : exercise::kDayTexts) {
            auto e = exercise::newEntry(exercise::kWeightTraining);
            e.activity = "Squat " + std::string(day.substr(8));
            e.muscleGroup = "Legs";
            e.setsMin = 3;
            e.setsMax = 5;
            e.repsMin = e.repsMax = 8;
            e.weightKg = 60;
            e.instructions = "Keep the back straight and go down slowly until the thighs are level.";
            ASSERT_TRUE(exercise::addExercise(db, "Strong Week", day, e, m));
            auto c = exercise::newEntry(exercise::kCardio);
            c.activity = "Row";
            c.duration = {0, 20, 0};
            c.distanceKm = 4;
            ASSERT_TRUE(exercise::addExercise(db, "Strong Week", day, c, m));
        }
        // Forty foods make the food list long enough to run over several pages.
        for (int i = 0; i < 40; ++i) nutrition::appendFood(db, test::madeFood(i));
        ASSERT_EQ(nutrition::createNamed(db, nutrition::Collection::Recipes, "Bean Soup", 40791, m),
                  nutrition::NameOutcome::Done);
        ASSERT_TRUE(nutrition::saveInstructions(db, nutrition::Collection::Recipes, "Bean Soup", "Simmer for an hour.", m));
        ASSERT_TRUE(nutrition::addIngredient(db, "Bean Soup", test::madePortion("Beans", 250), m));
        ASSERT_TRUE(nutrition::addIngredient(db, "Bean Soup", test::madePortion("Onion", 200), m));
        ASSERT_EQ(nutrition::createNamed(db, nutrition::Collection::MealPlans, "Monday Menu", 40791, m),
                  nutrition::NameOutcome::Done);
        ASSERT_TRUE(nutrition::setPlanDate(db, "Monday Menu", 40791, m));
        ASSERT_TRUE(nutrition::saveInstructions(db, nutrition::Collection::MealPlans, "Monday Menu", "Drink water.", m));
        ASSERT_TRUE(nutrition::addMealItem(db, "Monday Menu", nutrition::kMeals[0], test::madePortion("Oats", 80), m));
        ASSERT_TRUE(nutrition::addMealItem(db, "Monday Menu", nutrition::kMeals[2], test::madePortion("Salad", 300), m));
    }

    // Writes a report with the tool and builds the same report from the file.
    Pdf write(const std::string& args, const std::function<std::optional<reports::Report>(store::Database&, test::ScriptedMessages&)>& build,
              reports::Report* built = nullptr) {
        // Removing the previous output first keeps a PDF from an earlier call from passing for
        // this one.
        const auto out = dir_ / "out.pdf";
        std::filesystem::remove(out);
        // The fixed --date matches the date that user() and the profile report are built with.
        const CommandRun r = run(std::string(KESTROVA_PROGRAM_DIR) + "/kestrova-cli report " + quoted(file_) + " " + args +
                          " --date 2011-09-07 --pdf " + quoted(out));
        EXPECT_EQ(r.exitCode, 0) << r.output;
        const Pdf pdf = readPdf(out);
        // The tool must report the page count that pdfinfo and pdftotext read back, with "page" in
        // the singular for one.
        EXPECT_NE(r.output.find("(" + std::to_string(pdf.pageCount()) + (pdf.pageCount() == 1 ? " page)" : " pages)")),
                  std::string::npos)
            << r.output;
        // The file is opened only after the tool has exited, and the report is built from the same
        // data the tool read.
        store::UserFile user = store::UserFile::open(file_);
        test::ScriptedMessages m;
        const auto report = build(user.db(), m);
        EXPECT_TRUE(report);
        if (report) expectHolds(pdf, *report);
        // The model is copied out only when the caller asked for it.
        if (report && built) *built = *report;
        return pdf;
    }

    reports::ReportUser user(bool metric = false) {
        store::UserFile file = store::UserFile::open(file_);
        test::ScriptedMessages m;
        users::UserProfile p;
        // Dietary references follow the stored gender and age, so they are the same ones the tool
        // derives from the file.
        EXPECT_TRUE(users::loadProfile(file.db(), p, m));
        nutrition::DietaryReferenceSet refs;
        nutrition::setDietaryReferences(refs, p.gender, static_cast<int>(p[users::ProfileValue::Age]));
        return reports::namedReportUser("Nora", p, refs, {2011, 9, 7}, metric, false);
    }

    test::TempDir dir_;
    std::filesystem::path file_;
};

TEST_F(ReportPdfs, EveryKindHoldsItsBuiltContent) {
    const auto u = user();
    users::UserProfile profile;
    {
        store::UserFile file = store::UserFile::open(file_);
        test::ScriptedMessages m;
        ASSERT_TRUE(users::loadProfile(file.db(), profile, m));
    }
    const Pdf profilePdf = write("profile", [&](store::Database&, auto&) {
        return std::optional(reports::userProfileReport(profile, "Nora", {2011, 9, 7}));
    });
    EXPECT_EQ(profilePdf.pageCount(), 1);

    write("program-week 'Strong Week'", [](store::Database& db, auto& m) {
        return reports::programWeekReport(db, "Strong Week", {"Nora", false, false}, m);
    });
    // 7 September 2011 is a Wednesday.
    const Pdf day = write("program-day 'Strong Week'", [](store::Database& db, auto& m) {
        return reports::programDayReport(db, "Strong Week", "Day 3 - Wednesday", {"Nora", false, false}, m);
    });
    // The day's header is upper-cased with its date, and no other day's exercises are in it.
    EXPECT_NE(day.text.find("DAY 3 - WEDNESDAY 07 Sep 2011"), std::string::npos);
    EXPECT_EQ(day.text.find("Squat Monday"), std::string::npos);

    write("food-list", [&](store::Database& db, auto& m) { return reports::foodListReport(db, false, u, m); });
    write("recipe 'bean soup'", [&](store::Database& db, auto& m) {
        return reports::recipeReport(db, "Bean Soup", "Simmer for an hour.", u, m);
    });
    const Pdf full = write("meal-plan 'Monday Menu'", [&](store::Database& db, auto& m) {
        return reports::mealPlanReport(db, "Monday Menu", "Drink water.", reports::PlanForm::Full, u, m);
    });
    const Pdf brief = write("meal-plan 'Monday Menu' --short", [&](store::Database& db, auto& m) {
        return reports::mealPlanReport(db, "Monday Menu", "Drink water.", reports::PlanForm::Short, u, m);
    });
    // The short form leaves out the total energy section and takes fewer pages than the full form.
    EXPECT_LT(brief.pageCount(), full.pageCount());
    EXPECT_EQ(brief.text.find("TOTAL ENERGY"), std::string::npos);
    // The tool's "lunch" is the same meal as kMeals[2], which the built report uses.
    write("meal 'Monday Menu' --meal lunch", [&](store::Database& db, auto& m) {
        return reports::mealReport(db, "Monday Menu", nutrition::kMeals[2], u, m);
    });
    write("rda", [&](store::Database&, auto&) { return std::optional(reports::dietaryAllowancesReport(2, 41, u)); });
}

TEST_F(ReportPdfs, PaperFromTheSettingOrTheOptionAndLongReportsPageOn) {
    const auto u = user(true);
    // The program folder's setting is Letter unless it says 1.
    const Pdf letter = write("food-list --metric --letter", [&](store::Database& db, auto& m) {
        return reports::foodListReport(db, false, u, m);
    });
    EXPECT_NE(letter.info.find("(letter)"), std::string::npos) << letter.info;
    const Pdf a4 = write("food-list --metric --a4", [&](store::Database& db, auto& m) {
        return reports::foodListReport(db, false, u, m);
    });
    EXPECT_NE(a4.info.find("(A4)"), std::string::npos) << a4.info;
    // With metric units, the forty foods need at least three Letter pages.
    EXPECT_GE(letter.pageCount(), 3);
    // A4 is the taller paper: never more pages than Letter.
    EXPECT_LE(a4.pageCount(), letter.pageCount());
    // Forty items in description order, none cut between pages.
    std::size_t at = 0;
    // Names run from 100 to 139. Each search starts at the previous find, so the items must come
    // in this order, and each must sit whole on exactly one page.
    for (int i = 0; i < 40; ++i) {
        const std::string item = "Food Item: Food number " + std::to_string(100 + i);
        const auto found = letter.text.find(item, at);
        ASSERT_NE(found, std::string::npos) << item;
        at = found;
        int pagesWithIt = 0;
        for (const auto& page : letter.pages) pagesWithIt += page.find(item) != std::string::npos;
        EXPECT_EQ(pagesWithIt, 1) << item;
    }
}

TEST_F(ReportPdfs, RefusalsNameWhatIsWrongAndWriteNothing) {
    const auto out = dir_ / "none.pdf";
    const std::string cli = std::string(KESTROVA_PROGRAM_DIR) + "/kestrova-cli report " + quoted(file_) + " ";
    // Each pair is the arguments and a part of the expected error text.
    const std::pair<std::string, std::string> cases[] = {
        {"recipe 'No Such Recipe'", "no recipe named No Such Recipe"},
        {"meal 'Monday Menu' --meal Brunch", "needs --meal"},
        {"program-week", "needs the name of the exercise program"},
        {"menu", "unknown report kind"},
        {"profile --date 2011-02-30", "wrong option or value: --date"},
        // A name that would steer the terminal is shown escaped.
        {"recipe \"$(printf 'Red\\033[31mX')\"", "no recipe named Red\\x1B[31mX"},
    };
    for (const auto& [args, message] : cases) {
        // Every refusal exits with 1 and leaves no PDF behind.
        const CommandRun r = run(cli + args + " --pdf " + quoted(out));
        EXPECT_EQ(r.exitCode, 1) << args;
        EXPECT_NE(r.output.find(message), std::string::npos) << args << ": " << r.output;
        EXPECT_EQ(r.output.find('\x1B'), std::string::npos) << args;
        EXPECT_FALSE(std::filesystem::exists(out)) << args;
    }
    // Without --pdf the tool names the missing option.
    const CommandRun noPdf = run(cli + "profile");
    EXPECT_NE(noPdf.output.find("needs --pdf"), std::string::npos) << noPdf.output;
    // A file that cannot be written is named, and nothing is left in its place.
    const CommandRun blocked = run(cli + "profile --pdf " + quoted(dir_ / "no-such-folder" / "p.pdf"));
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_NE(blocked.output.find("cannot be written"), std::string::npos) << blocked.output;
}

// The tool's report never replaces the user file it reads, another user's file (renamed or
// not), an exchange file or a settings file; a link at the name is replaced itself, and the
// report is its owner's only.
TEST_F(ReportPdfs, AReportNeverReplacesTheProgramsFilesNorWritesThroughALink) {
    // A copy of another user's file under a .pdf name is recognised by its content, not by its
    // ending.
    const auto anna = test::makeUserFile(dir_.path(), "Anna");
    std::filesystem::copy_file(anna, dir_ / "anna-renamed.pdf");
    test::put(dir_ / "UsrSMTP.ksf", "mail.example.org\n");
    test::put(dir_ / "Trip.kxf", "x");
    // A link at the output name pointing to a user file.
    std::filesystem::create_symlink(anna, dir_ / "k4-report.pdf");
    std::map<std::filesystem::path, std::string> before;
    for (const auto& f : {file_, anna, dir_ / "anna-renamed.pdf", dir_ / "UsrSMTP.ksf", dir_ / "Trip.kxf"})
        before[f] = test::slurp(f);
    const std::string cli = std::string(KESTROVA_PROGRAM_DIR) + "/kestrova-cli report " + quoted(file_) + " profile --pdf ";
    const std::pair<std::filesystem::path, std::string> refused[] = {
        {file_, "it is a Kestrova user file"},
        {anna, "it is a Kestrova user file"},
        {dir_ / "anna-renamed.pdf", "it is a Kestrova user file"},
        {dir_ / "UsrSMTP.ksf", "it is a Kestrova settings file"},
        {dir_ / "Trip.kxf", "it is a Kestrova exchange file"},
    };
    // Each refusal names both the target path and the kind of file it is.
    for (const auto& [target, reason] : refused) {
        const CommandRun r = run(cli + quoted(target));
        EXPECT_EQ(r.exitCode, 1) << target;
        EXPECT_NE(r.output.find(target.string()), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(reason), std::string::npos) << r.output;
    }
    for (const auto& [f, bytes] : before) EXPECT_TRUE(test::slurp(f) == bytes) << f << " was changed";

    // With umask 022 the file would be 0644 by default, so 0600 shows that the tool sets the mode
    // itself.
    const ::mode_t mask = ::umask(022);
    const CommandRun linked = run(cli + quoted(dir_ / "k4-report.pdf"));
    ::umask(mask);
    EXPECT_EQ(linked.exitCode, 0) << linked.output;
    // The link is replaced by a regular file, and the user file it pointed to is unchanged.
    EXPECT_FALSE(std::filesystem::is_symlink(dir_ / "k4-report.pdf"));
    EXPECT_EQ(readPdf(dir_ / "k4-report.pdf").pageCount(), 1);
    EXPECT_EQ(std::filesystem::status(dir_ / "k4-report.pdf").permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0600));
    EXPECT_TRUE(test::slurp(anna) == before[anna]);
}

} // namespace
} // namespace kestrova

namespace kestrova {
namespace {

// A generated year of history, reported over a fortnight.
class HistoryReportPdfs : public ::testing::Test {
protected:
    // The user file is created and filled with a year of history once for the whole suite, since
    // generating it takes the tool a long run. Every test reads the same file.
    static void SetUpTestSuite() {
        dir_ = new test::TempDir();
        const CommandRun created = run(std::string(KESTROVA_PROGRAM_DIR) + "/kestrova-cli create-user " +
                                       quoted(dir_->path()) + " Greta");
        ASSERT_EQ(created.exitCode, 0) << created.output;
        const CommandRun generated = run(std::string(KESTROVA_PROGRAM_DIR) + "/kestrova-cli generate-history " +
                                         quoted(file()) + " --years 1 --end 2012-01-08");
        ASSERT_EQ(generated.exitCode, 0) << generated.output;
    }
    // Removes the folder and the generated file after the last test of the suite.
    static void TearDownTestSuite() { delete dir_; }
    static std::filesystem::path file() { return dir_->path() / "Greta.kvu"; }

    // The fortnight as the tool narrows it for a kind: within that kind's history.
    static history::HistoryPeriod fortnight(store::Database& db, history::HistoryKind kind) {
        test::ScriptedMessages quiet;
        history::HistoryPeriod p;
        // Finds the history range of this kind up to 2012-01-08, then narrows the 14 days from 26
        // December to 8 January to it.
        EXPECT_TRUE(history::searchAvailablePeriod(db, kind, {2012, 1, 8}, p, quiet));
        history::PeriodRequest request;
        request.pickerFrom = base::dayNumber({2011, 12, 26});
        request.pickerTo = base::dayNumber({2012, 1, 8});
        history::evaluateInfoPeriod(p, request, quiet);
        EXPECT_TRUE(p.valid);
        return p;
    }

    // Writes the report with the tool over the fortnight and checks it against the same report
    // built from the file.
    Pdf write(const std::string& kind, const std::function<std::optional<reports::Report>(store::Database&,
                                                                                          const reports::ReportUser&,
                                                                                          const users::UserProfile&,
                                                                                          test::ScriptedMessages&)>& build) {
        // Each kind writes its own PDF, so the output of one report stays beside the others in the
        // suite's folder.
        const auto out = dir_->path() / (kind + ".pdf");
        const CommandRun r = run(std::string(KESTROVA_PROGRAM_DIR) + "/kestrova-cli report " + quoted(file()) + " " + kind +
                                 " --from 2011-12-26 --to 2012-01-08 --metric --pdf " + quoted(out));
        EXPECT_EQ(r.exitCode, 0) << r.output;
        const Pdf pdf = readPdf(out);
        store::UserFile user = store::UserFile::open(file());
        test::ScriptedMessages m;
        users::UserProfile profile;
        EXPECT_TRUE(users::loadProfile(user.db(), profile, m));
        nutrition::DietaryReferenceSet refs;
        nutrition::setDietaryReferences(refs, profile.gender, static_cast<int>(profile[users::ProfileValue::Age]));
        // The date is today, so the user line here is the one the tool builds without a --date
        // option.
        const auto u = reports::namedReportUser("Greta", profile, refs, base::localToday(), true, false);
        const auto report = build(user.db(), u, profile, m);
        EXPECT_TRUE(report) << kind;
        if (report) expectHolds(pdf, *report);
        return pdf;
    }

    static test::TempDir* dir_;
};

test::TempDir* HistoryReportPdfs::dir_ = nullptr;

TEST_F(HistoryReportPdfs, EveryKindHoldsItsBuiltContent) {
    using M = test::ScriptedMessages;
    using K = history::HistoryKind;
    // Each lambda builds the report over the fortnight narrowed for its own kind, as the tool
    // does.
    const Pdf list = write("intake-list", [](store::Database& db, const auto& u, const auto&, M& m) {
        return reports::intakeListReport(db, fortnight(db, K::Intake), u, m);
    });
    // A long list goes on over pages; every item is whole on one page.
    EXPECT_GE(list.pageCount(), 5);
    std::size_t items = 0;
    // Counting from the whole text gives the number of items. Each find moves one past the match
    // so that it is not counted twice.
    for (std::size_t at = 0; (at = list.text.find("Quantity: ", at)) != std::string::npos; ++at) ++items;
    std::size_t quantities = 0, energies = 0;
    for (const auto& page : list.pages) {
        // A "Quantity: " cut between two pages would count in neither page, so equal counts show
        // that no item's lines were split.
        for (std::size_t a = 0; (a = page.find("Quantity: ", a)) != std::string::npos; ++a) ++quantities;
        for (std::size_t a = 0; (a = page.find("Energy: ", a)) != std::string::npos; ++a) ++energies;
    }
    EXPECT_GT(items, 100u);
    EXPECT_EQ(quantities, items);
    EXPECT_EQ(energies, items) << "an item's two lines are on one page";

    write("intake-daily", [](store::Database& db, const auto& u, const auto& profile, M& m) {
        return reports::intakeDailyReport(db, fortnight(db, K::Intake), history::intakeTargets(profile),
                                          reports::DailyForm::Days, u, m);
    });
    write("intake-graphs", [](store::Database& db, const auto& u, const auto& profile, M& m) {
        return reports::intakeDailyReport(db, fortnight(db, K::Intake), history::intakeTargets(profile),
                                          reports::DailyForm::Graphs, u, m);
    });
    write("intake-avg", [](store::Database& db, const auto& u, const auto& profile, M& m) {
        return reports::intakeAverageReport(db, fortnight(db, K::Intake), history::intakeTargets(profile), u, m);
    });
    write("body-history", [](store::Database& db, const auto& u, const auto& profile, M& m) {
        return reports::bodyStateHistoryReport(db, fortnight(db, K::BodyState), profile, u, m);
    });
    write("body-graphs", [](store::Database& db, const auto& u, const auto& profile, M& m) {
        return reports::bodyStateGraphsReport(db, fortnight(db, K::BodyState), profile, u, m);
    });
    write("body-progress", [](store::Database& db, const auto& u, const auto& profile, M& m) {
        return reports::bodyStateProgressReport(db, fortnight(db, K::BodyState), profile, u, m);
    });
    write("threshold", [](store::Database& db, const auto& u, const auto&, M& m) {
        return reports::energyThresholdReport(db, fortnight(db, K::EnergyThreshold), u, m);
    });
    write("exercise-period", [](store::Database& db, const auto& u, const auto&, M& m) {
        return reports::exercisePeriodReport(db, fortnight(db, K::Exercise), u, m);
    });
}

TEST_F(HistoryReportPdfs, APeriodWithoutHistoryIsRefused) {
    // January 2001 lies before the generated year, so the tool refuses with a note that the period
    // predates the history.
    const CommandRun r = run(std::string(KESTROVA_PROGRAM_DIR) + "/kestrova-cli report " + quoted(file()) +
                             " intake-list --from 2001-01-01 --to 2001-01-31 --pdf " + quoted(dir_->path() / "x.pdf"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("predate"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("nothing to report"), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(dir_->path() / "x.pdf"));
}

} // namespace
} // namespace kestrova
