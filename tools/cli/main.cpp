// kestrova-cli: user files from the command line, for people who script and for us.

#include "base/Dates.h"
#include "base/Log.h"
#include "base/Messages.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "exercise/ProgramExchange.h"
#include "exercise/Programs.h"
#include "exercise/Scales.h"
#include "gui/reports/ReportPages.h"
#include "history/ExerciseHistory.h"
#include "history/Exports.h"
#include "history/GeneratedHistory.h"
#include "history/HistoryImport.h"
#include "history/IntakeHistory.h"
#include "history/Periods.h"
#include "base/Dates.h"
#include "nutrition/Collections.h"
#include "nutrition/DietaryReferences.h"
#include "nutrition/IntakeCopies.h"
#include "nutrition/MealPlans.h"
#include "nutrition/NutritionExchange.h"
#include "nutrition/Recipes.h"
#include "reports/ExerciseSheets.h"
#include "reports/HistoryReports.h"
#include "reports/NutritionReports.h"
#include "reports/ProfileReport.h"
#include "reports/ReportUser.h"
#include "session/Session.h"
#include "session/Settings.h"
#include "store/Database.h"
#include "store/Exchange.h"
#include "store/FoodDatabase.h"
#include "store/SafeFiles.h"
#include "store/UserFile.h"
#include "store/UserFileConversion.h"
#include "store/UserIndexes.h"
#include "store/VerifiedFiles.h"
#include "users/ProfileStore.h"
#include "users/UserDirectory.h"
#include "users/UserProfile.h"

#include <QApplication>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace kestrova;

namespace {

constexpr const char* kUsage =
    "Usage: kestrova-cli [--program-folder DIR] [--verbose] COMMAND ARGS\n"
    "\n"
    "Commands:\n"
    "  create-user DIR NAME   create DIR/NAME.kvu with a new user's profile\n"
    "  check FILE             open FILE with the key, run the integrity check, list its tables\n"
    "                         and fields, and tell whether it needs converting\n"
    "  convert FILE           bring an older user file up to the current layout, with the\n"
    "                         indexes and daily intake totals every user file has\n"
    "  generate-history FILE --years N [--end YYYY-MM-DD] [--seed S]\n"
    "                         add a realistic history of N years ending today (or on the\n"
    "                         given day) to a user file, for demonstrations and benchmarks\n"
    "  export FILE KIND [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--metric]\n"
    "                         write the tab-delimited export of KIND (intake-all, intake-daily,\n"
    "                         intake-avg) beside FILE, as the history screen does, over the\n"
    "                         period given (by default all of the history); energy in kJ with\n"
    "                         --metric, else in kcal\n"
    "  intake-copy FILE --from YYYY-MM-DD [--to YYYY-MM-DD]\n"
    "                         copy every intake item of the day --from to the day --to (today\n"
    "                         by default) in one transaction, and print how many were copied\n"
    "  exchange-write FILE KIND NAME|--all OUT.kxf\n"
    "                         write the item NAME, or all items, of KIND (programs, recipes,\n"
    "                         meal-plans, or food-list, always --all) from the user file FILE\n"
    "                         into the exchange file OUT.kxf; an existing OUT.kxf keeps its\n"
    "                         other kinds\n"
    "  exchange-import FILE SOURCE KIND NAME|--all\n"
    "                         import the item NAME, or all items, of KIND from SOURCE (an\n"
    "                         exchange file *.kxf or another user's file *.kvu) into the user\n"
    "                         file FILE; items whose names FILE holds already are left out,\n"
    "                         never overwritten\n"
    "  report FILE KIND [NAME] [--date YYYY-MM-DD] [--metric] [--mmol] [--a4|--letter] --pdf OUT.pdf\n"
    "                         write a report as a PDF file, the same pages the print preview\n"
    "                         shows: KIND is profile, program-week, program-day, food-list,\n"
    "                         recipe, meal-plan, meal or rda; NAME names the program, recipe or\n"
    "                         meal plan; --meal MEAL picks the meal of a meal report (Breakfast,\n"
    "                         Mid-Morning, Lunch, Mid-Afternoon, Dinner, Late-Night); --short\n"
    "                         prints a meal plan without its totals. --date is the day the report\n"
    "                         is made on (today by default; a program day sheet prints that\n"
    "                         weekday). The paper is the program's setting unless --a4 or\n"
    "                         --letter is given\n"
    "  report FILE KIND [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--day YYYY-MM-DD] [--metric] [--mmol] --pdf OUT.pdf\n"
    "                         the history reports over a period (by default all of the history of\n"
    "                         that kind): intake-list, intake-daily, intake-graphs, intake-avg,\n"
    "                         body-history, body-graphs, body-progress, threshold, exercise-period,\n"
    "                         exercise-day (--day, by default the last day with exercises)\n"
    "  import FILE SOURCE [--kind intake|body] [--format auto|kestrova|myfitnesspal|cronometer|loseit|macrofactor]\n"
    "         [--metric] [--keep-duplicates] [--dry-run]\n"
    "                         import intake or body state history into FILE from SOURCE, a\n"
    "                         delimited text export of Kestrova or another tracker; prints the\n"
    "                         preview, and without --dry-run writes the rows in one transaction.\n"
    "                         Rows already in the history for their day are skipped unless\n"
    "                         --keep-duplicates; weights without a unit are pounds, kilograms\n"
    "                         with --metric\n"
    "  --help                 show this text\n"
    "  --verbose              also print on stderr why an operation failed (the program's log)\n"
    "\n"
    "The database key is read from kestrova.conf in the program folder (the folder of this\n"
    "program, or ../share/kestrova beside it when installed, unless --program-folder is\n"
    "given) or from KESTROVA_DB_KEY.\n";

// Messages go to the terminal, one line per line of text.
struct ConsoleMessages : base::Messages {
    void inform(const std::string& t) override { std::cout << base::terminalText(t) << "\n"; }
    void warn(const std::string& t) override { std::cerr << "warning: " << base::terminalText(t) << "\n"; }
    void error(const std::string& t) override { std::cerr << "error: " << base::terminalText(t) << "\n"; }
    bool ask(const std::string& t) override {
        std::cerr << base::terminalText(t) << "\n(answered No: no questions are asked here)\n";
        return false;
    }
};

// The exchange commands answer the engine's questions themselves and tell its messages on one
// line each: the result on standard output, a warning as the error it is.
struct ToolMessages : base::Messages {
    std::vector<bool> answers;  // in the order asked; No when used up
    bool warned = false;

    static std::string oneLine(const std::string& text) {
        std::string out;
        for (const char c : text) {
            const char d = c == '\n' ? ' ' : c;
            if (d == ' ' && (out.empty() || out.back() == ' ')) continue;
            out += d;
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return base::terminalText(out);
    }
    void inform(const std::string& t) override { std::cout << oneLine(t) << "\n"; }
    void warn(const std::string& t) override {
        std::cerr << "error: " << oneLine(t) << "\n";
        warned = true;
    }
    void error(const std::string& t) override { warn(t); }
    bool ask(const std::string& t) override {
        const bool yes = !answers.empty() && answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        // A question answered No is the closing one ("... imported successfully. Do you wish to
        // import more?"): its statement is the result.
        if (!yes) std::cout << oneLine(t.substr(0, t.rfind("\n\n"))) << "\n";
        return yes;
    }
};

fs::path executableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

// An error the user can act on: one sentence on standard error, exit code 1.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The program folder of this run, where the key setting and the food database are.
fs::path programFolder;

// A file the key does not open: either the key is wrong (then it opens the food database
// neither) or the file is damaged or no database of ours.
std::string keyOrFileProblem(const fs::path& file) {
    try {
        store::Database::open(programFolder / store::kFoodDatabaseFile, store::OpenMode::ReadOnly);
    } catch (const std::exception&) {
        return file.string() + " cannot be opened with the database key, and neither can the food database " +
               (programFolder / store::kFoodDatabaseFile).string() + ": the database key set in " +
               (programFolder / store::kKeySettingFile).string() + " (or in KESTROVA_DB_KEY) is wrong";
    }
    return file.string() + " cannot be opened as a user file: it is damaged, or it is not a Kestrova user file "
                           "(the database key does not read it)";
}

// A file the command reads: what stops it from being reached is said.
void requireFile(const fs::path& file) {
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) return;
    const std::string why = store::unreachableFileReason(file);
    throw Failure(why.empty() ? file.string() + " is not a file" : why + ": " + file.string());
}

// The record of user files that passed the whole-file check as the program or the tool left
// them, kept where the screens keep it (the settings folder the program would choose here,
// beside the same configuration folder): neither checks again a file that nothing changed since.
fs::path verifiedRecord() {
    const char* home = std::getenv("HOME");
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    fs::path config;
    if (xdg && fs::path(xdg).is_absolute()) config = fs::path(xdg) / "kestrova";
    else if (home && *home) config = fs::path(home) / ".config" / "kestrova";
    const fs::path folder = session::chooseSettingsFolder(programFolder, config);
    return folder.empty() ? fs::path() : folder / store::kVerifiedFilesRecord;
}

// Opens a user file for a command: in use by another process, no user file, or damaged are
// each a sentence of their own. With wholeFile the file is checked whole first, as a log-in
// checks a file it did not leave itself, unless `record` holds it exactly as it is.
store::UserFile openUserFile(const fs::path& file, bool wholeFile = false, const fs::path& record = {}) {
    std::error_code ec;
    // A temporary file of a killed run beside it (a plain-text export half written) goes now.
    store::removeLeftovers(fs::absolute(file, ec).parent_path());
    requireFile(file);
    try {
        store::UserFile user = store::UserFile::open(file);
        if (wholeFile)
            if (const std::string problem = user.checkUnlessAsLeft(record); !problem.empty())
                throw Failure(file.string() + " failed the integrity check and was left as it was: " + problem);
        if (const std::string why = store::userFileProblem(user.db(), false); !why.empty())
            throw Failure(file.string() + " is not a Kestrova user file: " + why);
        return user;
    } catch (const store::UserFileInUse&) {
        throw Failure(file.string() + " is in use by another copy of Kestrova or kestrova-cli");
    } catch (const store::DbError& e) {
        if (e.code() == 26)  // the engine's "file is not a database": the key or the file
            throw Failure(keyOrFileProblem(file));
        throw Failure(file.string() + " cannot be opened as a user file: " + e.what());
    }
}

int createUser(const fs::path& dir, const std::string& rawName) {
    const std::string name = base::trimmed(rawName);
    if (!users::isValidUserName(name)) {
        std::cerr << "error: a user name is 1 to " << users::kMaxUserNameLength
                  << " characters, without '/', '\\' or control characters, and not '.' or '..'\n";
        return 2;
    }
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw Failure("no such folder: " + dir.string());
    store::removeLeftovers(dir);
    const fs::path file = users::userFilePath(dir, name);
    if (fs::exists(fs::symlink_status(file, ec))) throw Failure("a user file already exists: " + file.string());
    if (const std::string other = users::userOfSameName(dir, name); !other.empty())
        throw Failure("a user whose name differs only in letter case exists: " + users::userFilePath(dir, other).string());
    // The screens' warnings speak of names and permissions; a full disk is said as such.
    struct Collected : base::Messages {
        std::vector<std::string> texts;
        void inform(const std::string& t) override { texts.push_back(t); }
        void warn(const std::string& t) override { texts.push_back(t); }
        void error(const std::string& t) override { texts.push_back(t); }
        bool ask(const std::string&) override { return false; }
    } messages;
    if (!users::createUserWithProfile(file, users::newUserProfile(name), name, messages)) {
        if (store::diskFull(dir)) throw Failure("cannot create " + file.string() + ": the disk is full");
        for (const auto& t : messages.texts) std::cerr << "warning: " << t << "\n";
        return 1;
    }
    std::cout << "Created " << file.string() << "\n";
    return 0;
}

int check(const fs::path& file) {
    store::UserFile user = openUserFile(file);
    store::Database& db = user.db();
    if (const std::string problem = store::wholeFileProblem(db); !problem.empty())
        throw Failure(file.string() + " failed the integrity check: " + problem);
    std::cout << "Integrity check: ok\n";
    for (const auto& table : db.tableNames()) {
        store::Statement st = db.prepare("SELECT count(*) FROM " + store::quoteIdentifier(table));
        st.step();
        std::cout << table << " (" << st.integer(0) << " rows)\n";
        for (const auto& c : db.columns(table)) std::cout << "    " << c.name << " " << c.declaredType << "\n";
    }
    const auto steps = store::plannedConversion(db);
    if (steps.empty() && store::userIndexesMissing(db)) {
        std::cout << "Conversion: the file has the current layout; convert makes its indexes and daily intake totals\n";
    } else if (steps.empty()) {
        std::cout << "Conversion: not needed, the file has the current layout\n";
    } else {
        std::cout << "Conversion: due (" << steps.size() << " steps)\n";
        for (const auto& s : steps) std::cout << "    " << s << "\n";
    }
    return 0;
}

int convert(const fs::path& file) {
    store::UserFile user = openUserFile(file);
    if (!store::plannedConversion(user.db()).empty())
        if (const std::string why = store::readOnlyReason(file); !why.empty())
            throw Failure(file.string() + " needs converting but cannot be changed: " + why + "; it was left as it was");
    // Asked to put a file right, the tool looks at all of it even when no step is due (a due
    // conversion checks the whole file itself).
    if (store::plannedConversion(user.db()).empty())
        if (const std::string problem = store::wholeFileProblem(user.db()); !problem.empty())
            throw Failure(file.string() + " failed the integrity check and was left as it was: " + problem);
    store::ConversionResult r = store::convertUserFileQuiet(user.db());
    if (!r.ok) {
        std::cerr << "error: " << store::kConversionFailedWarning << " (" << r.error << ")\n"
                  << "The file was left as it was.\n";
        return 1;
    }
    if (r.steps.empty()) {
        // A file of an earlier build gets the indexes every file has now.
        if (store::userIndexesMissing(user.db())) {
            if (!store::ensureUserIndexes(user.db()))
                throw Failure(file.string() + ": the indexes cannot be made; the file was left as it was");
            std::cout << "The file has the current layout; its indexes and daily intake totals were made.\n";
            return 0;
        }
        std::cout << "The file has the current layout; nothing to do.\n";
        return 0;
    }
    for (const auto& s : r.steps) std::cout << s << "\n";
    std::cout << "Converted: " << r.steps.size() << " steps.\n";
    return 0;
}

int generate(const fs::path& programFolder, const std::vector<std::string>& args) {
    int years = 0;
    unsigned seed = 1;
    base::CivilDate end = base::localToday();
    for (std::size_t i = 2; i + 1 < args.size(); i += 2) {
        const auto number = base::parseWhole(args[i + 1]);
        if (args[i] == "--years" && number && *number > 0 && *number <= 100) {
            years = static_cast<int>(*number);
        } else if (args[i] == "--seed" && number && *number >= 0) {
            seed = static_cast<unsigned>(*number);
        } else if (args[i] == "--end" && base::parseIsoDate(args[i + 1], end)) {
        } else {
            throw Failure("wrong option or value: " + args[i] + " " + args[i + 1]);
        }
    }
    if (years == 0 || args.size() % 2 != 0) throw Failure("generate-history needs --years N (1 to 100)");
    const fs::path record = verifiedRecord();
    store::UserFile user = openUserFile(args[1], true, record);
    if (!store::plannedConversion(user.db()).empty())
        throw Failure(args[1] + " has an older layout: run convert first");
    store::FoodDatabase foods = store::FoodDatabase::openInProgramFolder(programFolder);
    const auto counts = history::generateHistory(user.db(), foods, end, years, seed);
    // Left as one its next use may trust, the file needs no check then.
    user.closeVerified(record, store::UserFile::Compaction::Never);
    std::cout << "Added " << counts.intakeRows << " intake rows, " << counts.bodyStateRows
              << " body state records and " << counts.exerciseRows << " exercise records.\n";
    return 0;
}

// The period of an export or a report: the kind's available period narrowed by --from and --to
// as the history screen narrows it, with its messages.
history::HistoryPeriod selectedPeriod(store::Database& db, history::HistoryKind kind,
                                      const std::optional<base::CivilDate>& from,
                                      const std::optional<base::CivilDate>& to, base::Messages& messages) {
    history::HistoryPeriod period;
    if (!history::searchAvailablePeriod(db, kind, base::localToday(), period, messages))
        throw Failure(std::string("the ") + history::historyTable(kind) + " history cannot be read");
    if (!period.available) return period;
    history::PeriodRequest request;
    request.pickerFrom = from ? base::dayNumber(*from) : period.availableStart;
    request.pickerTo = to ? base::dayNumber(*to) : period.availableEnd;
    if (request.pickerFrom > request.pickerTo) throw Failure("--from must not be later than --to");
    history::evaluateInfoPeriod(period, request, messages);
    return period;
}

int exportHistory(const std::vector<std::string>& args) {
    static const std::pair<const char*, history::ExportKind> kKinds[] = {
        {"intake-all", history::ExportKind::IntakeAll},
        {"intake-daily", history::ExportKind::IntakeDaily},
        {"intake-avg", history::ExportKind::IntakeAverage}};
    if (args.size() < 3) throw Failure("export needs a user file and a kind (intake-all, intake-daily, intake-avg)");
    const history::ExportKind* kind = nullptr;
    for (const auto& [name, k] : kKinds)
        if (args[2] == name) kind = &k;
    if (!kind) throw Failure("unknown export kind: " + args[2] + " (intake-all, intake-daily, intake-avg)");
    std::optional<base::CivilDate> from, to;
    bool metric = false;
    for (std::size_t i = 3; i < args.size(); ++i) {
        base::CivilDate d;
        if (args[i] == "--metric") {
            metric = true;
        } else if ((args[i] == "--from" || args[i] == "--to") && i + 1 < args.size() && base::parseIsoDate(args[i + 1], d)) {
            (args[i] == "--from" ? from : to) = d;
            ++i;
        } else {
            throw Failure("wrong option or value: " + args[i] + (i + 1 < args.size() ? " " + args[i + 1] : ""));
        }
    }
    const fs::path record = verifiedRecord();
    store::UserFile user = openUserFile(args[1], true, record);
    if (!store::plannedConversion(user.db()).empty())
        throw Failure(args[1] + " has an older layout: run convert first");
    ConsoleMessages messages;
    // The user's name is the file's name, as at log-in.
    const history::ExportTarget target{fs::absolute(args[1]).parent_path(), fs::path(args[1]).stem().string()};
    history::HistoryPeriod period = selectedPeriod(user.db(), history::HistoryKind::Intake, from, to, messages);
    const std::string nothing = "nothing to export: the intake history of " + target.userName + " has no rows" +
                                (from || to ? " in the period given" : "");
    if (!period.valid) throw Failure(nothing);

    history::ExportTable table;
    if (*kind == history::ExportKind::IntakeAll) {
        table = history::intakeAllExport(user.db(), period.dayFrom, period.dayTo, metric);
    } else if (*kind == history::ExportKind::IntakeDaily) {
        table = history::intakeDailyExport(user.db(), period.dayFrom, period.dayTo, metric);
    } else {
        const auto average = history::averageIntake(history::dailyTotals(user.db(), period.dayFrom, period.dayTo));
        table = history::intakeAverageExport(target.userName, period,
                                             average.dataDays ? history::intakeFields(average.mean, metric)
                                                              : history::emptyIntakeFields(),
                                             metric);
    }
    if (table.empty()) throw Failure(nothing);
    // The tool asks no question, so it replaces no file another user may have written.
    if (const std::string other = history::sharedExportOwner(*kind, target); !other.empty())
        throw Failure(target.file(*kind).string() + " exists and may hold an export of user " + other +
                      ", whose name differs only in letter case; it was left as it was");
    try {
        history::writeExportFile(target.file(*kind), table);
    } catch (const store::ReplacementRefused& e) {
        throw Failure(e.what());
    } catch (const std::exception& e) {
        throw Failure(target.file(*kind).string() + " cannot be written: " + e.what());
    }
    // Left as one its next use may trust, the file needs no check then.
    user.closeVerified(record, store::UserFile::Compaction::Never);
    std::cout << history::exportDone(*kind, target) << "\n";
    return 0;
}

// ---- exchange files ----

// No item of that name: a name longer than any item's is said to be too long.
Failure noSuchItem(const std::string& noun, const std::string& typed, std::size_t maxName, const std::string& where) {
    const auto characters = base::utf8Characters(base::trimmed(typed));
    if (characters && characters->size() > maxName)
        return Failure("the name " + typed + " is too long: the name of a " + noun + " has at most " +
                       std::to_string(maxName) + " characters");
    return Failure("no " + noun + " named " + typed + (where.empty() ? "" : " in " + where));
}

struct ToolKind {
    const char* word;
    const char* noun;
    const store::ExchangeKind& (*kind)();
    // The items of the user file, for a name given on the command line.
    std::vector<std::string> (*names)(store::Database&);
};

std::vector<std::string> recipeNames(store::Database& db) {
    ToolMessages quiet;
    auto names = nutrition::listNames(db, nutrition::Collection::Recipes, quiet);
    if (!names) throw Failure("the recipes cannot be read");
    return *names;
}

std::vector<std::string> mealPlanNames(store::Database& db) {
    ToolMessages quiet;
    auto names = nutrition::listNames(db, nutrition::Collection::MealPlans, quiet);
    if (!names) throw Failure("the daily meal plans cannot be read");
    return *names;
}

const ToolKind kToolKinds[] = {
    {"programs", "exercise program", exercise::programExchange, exercise::programNames},
    {"recipes", "recipe", [] () -> const store::ExchangeKind& {
         return nutrition::nutritionExchange(nutrition::ExchangeItems::Recipes); }, recipeNames},
    {"meal-plans", "daily meal plan", [] () -> const store::ExchangeKind& {
         return nutrition::nutritionExchange(nutrition::ExchangeItems::MealPlans); }, mealPlanNames},
    {"food-list", "customized food list", [] () -> const store::ExchangeKind& {
         return nutrition::nutritionExchange(nutrition::ExchangeItems::FoodList); }, nullptr},
};

const ToolKind& toolKind(const std::string& word) {
    for (const auto& k : kToolKinds)
        if (word == k.word) return k;
    throw Failure("unknown kind: " + word + " (programs, recipes, meal-plans, food-list)");
}

// NAME or --all; the food list is always whole.
std::optional<std::string> itemArgument(const ToolKind& kind, const std::string& arg) {
    if (arg == "--all") return std::nullopt;
    if (!kind.names) throw Failure(std::string("the ") + kind.noun + " is always exchanged whole: give --all");
    return arg;
}

bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A user file an exchange command writes into or exports from: checked whole first.
store::UserFile openCurrentUserFile(const fs::path& file) {
    store::UserFile user = openUserFile(file, true);
    if (!store::plannedConversion(user.db()).empty())
        throw Failure(file.string() + " has an older layout: run convert first");
    return user;
}

int exchangeWrite(const std::vector<std::string>& args) {
    if (args.size() != 5) throw Failure("exchange-write needs FILE KIND NAME|--all OUT.kxf");
    const ToolKind& kind = toolKind(args[2]);
    const std::optional<std::string> item = itemArgument(kind, args[3]);
    const fs::path out = args[4];
    const std::string outName = out.filename().string();
    if (!endsWith(outName, store::kExchangeExtension))
        throw Failure("the exchange file's name must end in " + std::string(store::kExchangeExtension) + ": " + args[4]);
    std::error_code ec;
    const fs::path location = out.has_parent_path() ? out.parent_path() : fs::path(".");
    if (!fs::is_directory(location, ec)) throw Failure("no such folder: " + location.string());

    store::UserFile user = openCurrentUserFile(args[1]);
    if (kind.names) {
        const auto names = kind.names(user.db());
        if (item && std::find(names.begin(), names.end(), base::trimmed(*item)) == names.end())
            throw noSuchItem(kind.noun, *item, kind.kind().maxName, args[1]);
        if (!item && names.empty()) throw Failure(args[1] + " holds no " + kind.noun + "s");
    }
    // Whether the file holds the kind already (its tables are there): only then is it replaced.
    struct Quiet : base::Messages {
        void inform(const std::string&) override {}
        void warn(const std::string&) override {}
        void error(const std::string&) override {}
        bool ask(const std::string&) override { return false; }
    } quiet;
    const bool replacing = fs::exists(fs::symlink_status(out, ec)) &&
                           store::openImportSource(kind.kind(), out, store::SourceType::ExchangeFile, quiet).has_value();
    store::WriteRequest request{location, outName.substr(0, outName.size() - 4),
                                item ? std::optional<std::string>(base::trimmed(*item)) : std::nullopt,
                                fs::path(args[1]).stem().string()};
    ToolMessages messages;
    messages.answers = {true};  // the command asks for the file: an existing one gets the kind anew
    const store::WriteResult r = store::writeExchangeFile(user.db(), kind.kind(), request, messages);
    if (r.outcome != store::ExchangeOutcome::Done) return 1;
    if (replacing) std::cout << "The " << kind.noun << "s that " << r.file.string() << " held were replaced; "
                             << "its other contents stay.\n";
    return 0;
}

int exchangeImport(const std::vector<std::string>& args) {
    if (args.size() != 5) throw Failure("exchange-import needs FILE SOURCE KIND NAME|--all");
    const fs::path sourceFile = args[2];
    const ToolKind& kind = toolKind(args[3]);
    const std::optional<std::string> item = itemArgument(kind, args[4]);
    store::SourceType type;
    if (endsWith(sourceFile.filename().string(), store::kExchangeExtension))
        type = store::SourceType::ExchangeFile;
    else if (endsWith(sourceFile.filename().string(), users::kUserFileExtension))
        type = store::SourceType::OtherUser;
    else
        throw Failure("the source must be an exchange file (.kxf) or a user file (.kvu): " + args[2]);
    requireFile(sourceFile);
    std::error_code ec;
    if (fs::equivalent(sourceFile, args[1], ec)) throw Failure("the source is the user file itself: " + args[2]);

    store::UserFile user = openCurrentUserFile(args[1]);
    ToolMessages messages;
    const auto source = store::openImportSource(kind.kind(), sourceFile, type, messages);
    if (!source) return 1;
    const std::string userName = fs::path(args[1]).stem().string();
    messages.answers = {true, false};  // the command is the confirmation; no more after it
    store::ImportResult r;
    if (item) {
        const auto& items = source->items();
        if (std::find(items.begin(), items.end(), *item) == items.end())
            throw noSuchItem(kind.noun, *item, kind.kind().maxName, args[2]);
        r = store::importItem(user.db(), *source, *item, userName, messages);
    } else {
        r = store::importAll(user.db(), *source, userName, messages);
    }
    if (r.outcome == store::ExchangeOutcome::Done || r.outcome == store::ExchangeOutcome::Nothing) return 0;
    // Everything left out of an import of all: the user file already holds those names.
    if (!item && r.outcome == store::ExchangeOutcome::Refused) return 0;
    return 1;
}

// ---------------------------------------------------------------- reports

struct ReportRequest {
    fs::path file;
    std::string kind;
    std::string name;
    base::CivilDate date = base::localToday();
    bool metric = false;
    bool mmol = false;
    std::optional<gui::Paper> paper;
    std::string pdf;
    std::string meal;
    bool shortPlan = false;
    std::optional<base::CivilDate> from, to, day;
};

ReportRequest readReportRequest(const std::vector<std::string>& args) {
    if (args.size() < 3) throw Failure("report needs a user file, a kind and --pdf OUT.pdf");
    ReportRequest r;
    r.file = args[1];
    r.kind = args[2];
    for (std::size_t i = 3; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--metric") {
            r.metric = true;
        } else if (a == "--mmol") {
            r.mmol = true;
        } else if (a == "--a4" || a == "--letter") {
            r.paper = a == "--a4" ? gui::Paper::A4 : gui::Paper::Letter;
        } else if (a == "--short") {
            r.shortPlan = true;
        } else if (a == "--date" && hasValue && base::parseIsoDate(args[i + 1], r.date)) {
            ++i;
        } else if ((a == "--from" || a == "--to" || a == "--day") && hasValue) {
            base::CivilDate d;
            if (!base::parseIsoDate(args[i + 1], d)) throw Failure("wrong option or value: " + a + " " + args[i + 1]);
            (a == "--from" ? r.from : a == "--to" ? r.to : r.day) = d;
            ++i;
        } else if ((a == "--pdf" || a == "--meal") && hasValue) {
            (a == "--pdf" ? r.pdf : r.meal) = args[++i];
        } else if (a.rfind("--", 0) != 0 && r.name.empty()) {
            r.name = a;
        } else {
            throw Failure("wrong option or value: " + a + (hasValue ? " " + args[i + 1] : ""));
        }
    }
    if (r.pdf.empty()) throw Failure("report needs --pdf OUT.pdf");
    return r;
}

// The paper setting of the program's settings (UsrPpr.ksf: 1 A4, otherwise Letter), from the
// settings folder the program itself uses.
gui::Paper paperSetting(const fs::path& programFolder) {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    session::AppState state;
    state.settingsFolder = session::chooseSettingsFolder(
        programFolder, config.isEmpty() ? fs::path() : fs::path(config.toStdString()) / "kestrova");
    return gui::paperOf(
        session::readZeroOne(session::readFirstLine(session::settingPath(state, session::SettingFile::UsrPpr))));
}

const nutrition::Meal& mealNamed(const std::string& text) {
    for (const auto& m : nutrition::kMeals)
        if (base::lowerAscii(m.name) == base::lowerAscii(base::trimmed(text))) return m;
    throw Failure("a meal report needs --meal with one of Breakfast, Mid-Morning, Lunch, Mid-Afternoon, Dinner, "
                  "Late-Night");
}

// The stored name that a typed name means, compared without regard to case.
std::string storedName(const std::optional<std::vector<std::string>>& names, const std::string& typed, const char* what) {
    if (!names) throw Failure(std::string("the ") + what + "s of the file cannot be read");
    for (const auto& n : *names)
        if (base::upper(n) == base::upper(base::trimmed(typed))) return n;
    throw noSuchItem(what, typed, nutrition::kNameMaxLength, {});
}

std::optional<reports::Report> buildReport(store::Database& db, const ReportRequest& r, const reports::ReportUser& user,
                                           const users::UserProfile& profile, base::Messages& messages) {
    auto needName = [&](const char* what) {
        if (r.name.empty()) throw Failure("a " + r.kind + " report needs the name of the " + what);
    };
    const reports::SheetOptions sheet{user.name, user.metric, false};
    if (r.kind == "profile") return reports::userProfileReport(profile, user.name, user.today);
    if (r.kind == "program-week" || r.kind == "program-day") {
        needName("exercise program");
        const std::string program = storedName(exercise::programNames(db, messages), r.name, "exercise program");
        if (r.kind == "program-week") return reports::programWeekReport(db, program, sheet, messages);
        const auto day = exercise::kDayTexts[static_cast<std::size_t>(base::weekday(r.date) - 1)];
        return reports::programDayReport(db, program, day, sheet, messages);
    }
    if (r.kind == "food-list") return reports::foodListReport(db, false, user, messages);
    if (r.kind == "recipe") {
        needName("recipe");
        const std::string name =
            storedName(nutrition::listNames(db, nutrition::Collection::Recipes, messages), r.name, "recipe");
        const auto recipe = nutrition::openRecipe(db, name, messages);
        if (!recipe) return std::nullopt;
        return reports::recipeReport(db, recipe->name, recipe->method, user, messages);
    }
    if (r.kind == "meal-plan" || r.kind == "meal") {
        needName("meal plan");
        const std::string name =
            storedName(nutrition::listNames(db, nutrition::Collection::MealPlans, messages), r.name, "meal plan");
        const auto plan = nutrition::openPlan(db, name, messages);
        if (!plan) return std::nullopt;
        if (r.kind == "meal") return reports::mealReport(db, plan->name, mealNamed(r.meal), user, messages);
        return reports::mealPlanReport(db, plan->name, plan->method,
                                       r.shortPlan ? reports::PlanForm::Short : reports::PlanForm::Full, user, messages);
    }
    if (r.kind == "rda") return reports::dietaryAllowancesReport(profile.gender, static_cast<int>(profile[users::ProfileValue::Age]), user);

    // The history reports, over the period of their kind.
    using HK = history::HistoryKind;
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
        if (!r.day) {
            const auto days = history::exerciseDays(db, period.dayFrom, period.dayTo);
            if (days.empty()) throw Failure("nothing to report: no exercises in the period");
            day = days.back();
        }
        return reports::exerciseDayReport(db, day, user, messages);
    }
    throw Failure("unknown report kind: " + r.kind +
                  " (profile, program-week, program-day, food-list, recipe, meal-plan, meal, rda, intake-list, "
                  "intake-daily, intake-graphs, intake-avg, body-history, body-graphs, body-progress, threshold, "
                  "exercise-period, exercise-day)");
}

int writeReport(const fs::path& programFolder, const std::vector<std::string>& args) {
    const ReportRequest r = readReportRequest(args);
    store::UserFile file = openCurrentUserFile(r.file);
    ConsoleMessages messages;
    users::UserProfile profile;
    if (!users::loadProfile(file.db(), profile, messages)) return 1;
    // The user's name is the file's name, as at log-in.
    const std::string name = r.file.stem().string();
    nutrition::DietaryReferenceSet references;
    nutrition::setDietaryReferences(references, profile.gender, static_cast<int>(profile[users::ProfileValue::Age]));
    const auto user = reports::namedReportUser(name, profile, references, r.date, r.metric, r.mmol);
    const auto report = buildReport(file.db(), r, user, profile, messages);
    if (!report) return 1;

    // Charts are drawn by the widget toolkit, which needs its application object; no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char qtName[] = "kestrova-cli";
    static char* qtArgv[] = {qtName, nullptr};
    QApplication application(qtArgc, qtArgv);
    const gui::ReportPages pages(*report, r.paper ? *r.paper : paperSetting(programFolder));
    QString error;
    if (!pages.writePdf(QString::fromStdString(r.pdf), &error))
        throw Failure(r.pdf + " cannot be written: " + error.toStdString());
    std::cout << "Wrote " << base::terminalText(r.pdf) << " (" << pages.pageCount() << (pages.pageCount() == 1 ? " page" : " pages")
              << ")\n";
    return 0;
}

int importHistory(const std::vector<std::string>& args) {
    if (args.size() < 3) throw Failure("import needs a user file and the file to import");
    history::ImportOptions options;
    bool dryRun = false;
    for (std::size_t i = 3; i < args.size(); ++i) {
        const bool value = i + 1 < args.size();
        if (args[i] == "--dry-run") {
            dryRun = true;
        } else if (args[i] == "--metric") {
            options.metric = true;
        } else if (args[i] == "--keep-duplicates") {
            options.skipDuplicates = false;
        } else if (args[i] == "--kind" && value && (args[i + 1] == "intake" || args[i + 1] == "body")) {
            options.kind = args[++i] == "intake" ? history::ImportKind::Intake : history::ImportKind::BodyState;
        } else if (args[i] == "--format" && value && history::importFormatNamed(args[i + 1])) {
            options.format = *history::importFormatNamed(args[++i]);
        } else {
            throw Failure("wrong option or value: " + args[i] + (value ? " " + args[i + 1] : ""));
        }
    }
    requireFile(args[2]);
    store::UserFile user = openCurrentUserFile(args[1]);
    const history::ImportPlan plan = history::planHistoryImportFile(user.db(), args[2], options);
    if (!plan.problem.empty()) throw Failure(args[2] + ": " + plan.problem);
    for (const auto& line : history::previewLines(plan))
        if (!line.starts_with("Refused: ")) std::cout << base::terminalText(line) << "\n";
    for (const auto& r : plan.refused) std::cerr << "refused: line " << r.line << ": " << base::terminalText(r.reason) << "\n";
    if (plan.toWrite() == 0)
        throw Failure(std::string("nothing to import from ") + args[2] +
                      (plan.duplicates ? ": every row is in the history already" : ""));
    if (dryRun) return 0;
    const auto written = history::runHistoryImport(user.db(), plan, fs::path(args[2]).filename().string(),
                                                   base::dayNumber(base::localToday()));
    std::cout << "Imported " << written.value_or(0) << (plan.kind == history::ImportKind::Intake ? " intake items" : " body state records")
              << " into " << args[1] << ".\n";
    return 0;
}

int copyIntake(const std::vector<std::string>& args) {
    if (args.size() < 2) throw Failure("intake-copy needs a user file and --from YYYY-MM-DD");
    std::optional<base::CivilDate> from;
    base::CivilDate to = base::localToday();
    for (std::size_t i = 2; i < args.size(); i += 2) {
        base::CivilDate d;
        const bool dated = i + 1 < args.size() && base::parseIsoDate(args[i + 1], d) && base::isShownDay(base::dayNumber(d));
        if (args[i] == "--from" && dated) from = d;
        else if (args[i] == "--to" && dated) to = d;
        else throw Failure("wrong option or value: " + args[i] + (i + 1 < args.size() ? " " + args[i + 1] : ""));
    }
    if (!from) throw Failure("intake-copy needs --from YYYY-MM-DD");
    store::UserFile user = openCurrentUserFile(args[1]);
    const int fromDay = base::dayNumber(*from), toDay = base::dayNumber(to);
    std::vector<nutrition::WrittenRow> written;
    try {
        written = nutrition::copyIntakeDay(user.db(), fromDay, toDay);
    } catch (const store::DbError& e) {
        throw Failure(args[1] + " cannot be written: " + e.what() + "; nothing was copied");
    }
    if (written.empty()) throw Failure("no intake is recorded on " + base::formatDate(*from, base::DateStyle::DayMonYear) +
                                          " in " + args[1] + ": nothing was copied");
    std::cout << "Copied " << written.size() << (written.size() == 1 ? " intake item from " : " intake items from ")
              << base::formatDate(*from, base::DateStyle::DayMonYear) << " to "
              << base::formatDate(to, base::DateStyle::DayMonYear) << ".\n";
    return 0;
}

int run(const fs::path& programFolder, const std::vector<std::string>& args) {
    const std::string& cmd = args[0];
    if (cmd == "create-user" && args.size() == 3) return createUser(args[1], args[2]);
    if (cmd == "check" && args.size() == 2) return check(args[1]);
    if (cmd == "convert" && args.size() == 2) return convert(args[1]);
    if (cmd == "generate-history" && args.size() >= 2) return generate(programFolder, args);
    if (cmd == "export") return exportHistory(args);
    if (cmd == "intake-copy") return copyIntake(args);
    if (cmd == "exchange-write") return exchangeWrite(args);
    if (cmd == "exchange-import") return exchangeImport(args);
    if (cmd == "report") return writeReport(programFolder, args);
    if (cmd == "import") return importHistory(args);
    std::cerr << "error: unknown command or wrong arguments: " << base::terminalText(cmd) << "\n\n" << kUsage;
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    programFolder = session::locateProgramFolder(executableFolder());
    if (programFolder.empty()) programFolder = executableFolder();
    const auto takeVerbose = [&args] {
        if (args.empty() || args[0] != "--verbose") return;
        args.erase(args.begin());
        base::addLogSink([](base::LogLevel level, const std::string& line) {
            std::cerr << base::logLevelName(level) << ": " << line << '\n';
        });
    };
    takeVerbose();
    if (args.size() >= 2 && args[0] == "--program-folder") {
        programFolder = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    takeVerbose();
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::cout << kUsage;
        return args.empty() ? 2 : 0;
    }
    if (const auto setting = store::readKeySetting(programFolder); setting != store::KeySetting::Loaded) {
        // The screens' message, on one line.
        std::string problem;
        for (const char c : session::keySettingProblem(setting, programFolder))
            if (c != '\n') problem += c;
            else if (!problem.empty() && problem.back() != ' ') problem += ' ';
        std::cerr << "error: " << problem << " (KESTROVA_DB_KEY is not set either)\n";
        return 3;
    }
    try {
        return run(programFolder, args);
    } catch (const Failure& e) {
        std::cerr << "error: " << base::terminalText(e.what()) << "\n";
    } catch (const fs::filesystem_error& e) {
        std::cerr << "error: " << e.code().message() << ": " << base::terminalText(e.path1().string()) << "\n";
    } catch (const std::exception& e) {
        std::cerr << "error: " << base::terminalText(e.what()) << "\n";
    }
    return 1;
}
