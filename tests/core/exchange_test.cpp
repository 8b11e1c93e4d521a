// Exchange files and imports on real encrypted files in a temporary user-file location: Anna
// is the logged-in user, Bob another user of the same folder.

#include "exercise/ProgramExchange.h"
#include "nutrition/NutritionExchange.h"
#include "session/AppState.h"
#include "session/LoggedInUser.h"
#include "store/Database.h"
#include "store/Exchange.h"
#include "store/SafeFiles.h"
#include "store/UserFile.h"
#include "store/UserSchema.h"
#include "support/ExchangeItems.h"
#include "support/FileText.h"
#include "support/LoggedIn.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace kestrova;
namespace fs = std::filesystem;
using store::ExchangeOutcome;
using store::SourceType;
using Kind = test::ScriptedMessages::Kind;

namespace {

const store::ExchangeKind& programs() { return exercise::programExchange(); }
const store::ExchangeKind& recipes() { return nutrition::nutritionExchange(nutrition::ExchangeItems::Recipes); }
const store::ExchangeKind& mealPlans() { return nutrition::nutritionExchange(nutrition::ExchangeItems::MealPlans); }
const store::ExchangeKind& foodList() { return nutrition::nutritionExchange(nutrition::ExchangeItems::FoodList); }

// Lists the plain file names directly inside a folder, without recursing, and sorts them so the
// result can be compared with a fixed vector whatever order the directory is read in. Tests
// compare the listing before and after a write to show that a refusal leaves nothing behind and
// that no temporary file survives.
std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Every column of a table but RecNo, in RecNo order (or row order for the name tables).
std::vector<std::vector<std::string>> itemsWithoutRecNo(store::Database& db, const std::string& table) {
    // Joins every field name except RecNo into a comma-separated column list. For example, fields
    // RecNo, WeekNo, DayNo give "WeekNo, DayNo". Writing and importing renumber RecNo, so dropping
    // it lets rows from two different files be compared by content alone.
    std::string columns;
    for (const auto& f : store::userTable(table).fields)
        if (f.name != "RecNo") columns += (columns.empty() ? "" : ", ") + f.name;
    // Only the first field is checked. Item tables start with RecNo and are ordered by it; name
    // tables do not, so they fall back to rowid, which is their insertion order.
    const bool numbered = store::userTable(table).fields.front().name == "RecNo";
    return test::rowsOf(db, "SELECT " + columns + " FROM " + table + (numbered ? " ORDER BY RecNo" : " ORDER BY rowid"));
}

// Returns the RecNo column in ascending order. Tests compare it with the numbers that the writer
// or the importer is expected to assign.
std::vector<std::int64_t> recNos(store::Database& db, const std::string& table) {
    std::vector<std::int64_t> out;
    auto st = db.prepare("SELECT RecNo FROM " + table + " ORDER BY RecNo");
    while (st.step()) out.push_back(st.integer(0));
    return out;
}

// Because rfind starts at position 0, it can only match at the very start, so this is a prefix
// test that never scans the rest of the text.
bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// Records every progress call as a (done, total) pair, in call order. The callback captures this,
// so the log must outlive the write or import that receives it.
struct ProgressLog {
    std::vector<std::pair<int, int>> steps;
    store::ExchangeProgress callback() {
        return [this](int done, int total) { steps.emplace_back(done, total); };
    }
    // (0, n), (1, n) ... (n, n)
    static std::vector<std::pair<int, int>> full(int n) {
        // For n = 3 the loop builds (0,3), (1,3), (2,3), (3,3). That is n + 1 calls: the starting
        // call plus one per counted step.
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i <= n; ++i) out.emplace_back(i, n);
        return out;
    }
};

// Each test gets a fresh temporary folder holding the user files of Anna and Bob. Anna's file
// stays open for the whole test, acting as the logged-in user. Bob's file is opened only briefly,
// inside asBob, so it is closed again by the time a test picks it as a source.
class ExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both user files are created before Anna's is opened. The optional lets SetUp open it
        // only after the files exist.
        test::makeUserFile(dir.path(), "Anna");
        test::makeUserFile(dir.path(), "Bob");
        anna.emplace(store::UserFile::open(dir / "Anna.kvu"));
    }

    store::Database& db() { return anna->db(); }

    template <class F>
    void asBob(F fill) {
        // The file is a local variable, so it closes when fill returns. This matters because a
        // source that is still open counts as a logged-in user, and picking it then fails (see
        // AnotherUsersFileIsReadOnlyWhileThatUserIsNotLoggedIn).
        store::UserFile bob = store::UserFile::open(dir / "Bob.kvu");
        fill(bob.db());
    }

    store::WriteResult write(store::Database& from, const store::ExchangeKind& kind, const std::string& typed,
                             std::optional<std::string> item = std::nullopt, const std::string& user = "Anna",
                             const store::ExchangeProgress& progress = {}) {
        // Always targets the fixture folder. Messages and scripted answers go through the shared
        // m, so a test must set m.answers before any call that may ask a question.
        return store::writeExchangeFile(from, kind, {dir.path(), typed, std::move(item), user}, m, progress);
    }
    // Bob's items of a kind written into "<name>.kxf".
    void bobWrites(const store::ExchangeKind& kind, const std::string& name) {
        asBob([&](store::Database& bob) {
            // The single yes answers the overwrite question when "<name>.kxf" already exists from
            // an earlier round. A new file asks no question.
            m.answers = {true};
            // A failing ASSERT here returns only from the lambda. The last message is printed so a
            // refusal shows why.
            ASSERT_EQ(write(bob, kind, name, std::nullopt, "Bob").outcome, ExchangeOutcome::Done) << m.texts().back();
        });
        // Resetting m clears Bob's messages and any unused answers, so the caller's own checks of
        // m.shown start empty.
        m = {};
    }

    std::optional<store::ImportSource> pick(const store::ExchangeKind& kind, const std::string& name, SourceType type) {
        // sourcePath turns the name into "<name>.kxf" or "<name>.kvu" inside the folder. An empty
        // optional means the source was refused, and the warning is then in m.
        return store::openImportSource(kind, store::sourcePath(dir.path(), name, type), type, m);
    }

    // Members are destroyed in reverse order, so anna closes before dir removes the folder.
    test::TempDir dir;
    std::optional<store::UserFile> anna;
    test::ScriptedMessages m;
};

// This is the shared middle of the success message. The expected text then continues with the
// folder path and "/.".
const std::string kEnding = "\nwhich can be found in your default user file location\n";

} // namespace

TEST_F(ExchangeTest, ListsTheExchangeFilesAndEveryOtherUserButTheCurrentOne) {
    // In an empty folder the result has no names and a note that names the folder.
    auto none = store::listExchangeFiles(dir.path());
    EXPECT_TRUE(none.names.empty());
    EXPECT_EQ(none.note, "No exchange files found in " + dir.path().string());

    // Only regular files ending in .kxf count. The test expects the text file, the temporary file
    // (whose name has an extra suffix), the user file and the directory named folder.kxf to be
    // left out, and the .kxf extension to be dropped from the names.
    for (const char* name : {"club.kxf", "Alpha.kxf", "notes.txt", "Alpha.kxf.0123abcd.kestrova-tmp", "ANNA.kvu"})
        test::put(dir / name, "x");
    fs::create_directory(dir / "folder.kxf");
    const auto files = store::listExchangeFiles(dir.path());
    EXPECT_EQ(files.names, (std::vector<std::string>{"Alpha", "club"}));
    EXPECT_EQ(files.note, "");

    // The current user is left out whatever the case of the name or of the file name.
    for (const char* current : {"Anna", "anna", "ANNA"}) {
        // Each spelling must drop Anna.kvu, so the current user is matched without regard to case.
        const auto others = store::listOtherUsers(dir.path(), current);
        EXPECT_EQ(others.names, std::vector<std::string>{"Bob"}) << current;
    }
    // With Bob gone, no user is left besides Anna, and the note names the folder instead.
    fs::remove(dir / "Bob.kvu");
    const auto alone = store::listOtherUsers(dir.path(), "Anna");
    EXPECT_TRUE(alone.names.empty());
    EXPECT_EQ(alone.note, "No other users found in " + dir.path().string());
    // An OtherUser source maps to "<name>.kvu" and an ExchangeFile source to "<name>.kxf".
    EXPECT_EQ(store::sourcePath(dir.path(), "Bob", SourceType::OtherUser), dir / "Bob.kvu");
    EXPECT_EQ(store::sourcePath(dir.path(), "club", SourceType::ExchangeFile), dir / "club.kxf");
}

TEST_F(ExchangeTest, WritesNameRowsThenItemRowsNumberedFromOneInTablesDefinedAsInTheUserFile) {
    test::addProgram(db(), "Week A", {"Day 1 - Monday", "Day 3 - Wednesday"}, 45000, 1);
    test::addProgram(db(), "Week B", {"Day 2 - Tuesday"}, 45007, 0);
    // Shifting the RecNo values to 101 and up shows the writer's renumbering, since the file must
    // hold 1, 2, 3 regardless.
    db().execute("UPDATE UserActivityPlan SET RecNo = RecNo + 100");
    ProgressLog progress;

    // The blanks around the typed name are trimmed, so the file becomes "Club Week.kxf".
    const auto r = write(db(), programs(), "  Club Week ", std::nullopt, "Anna", progress.callback());
    ASSERT_EQ(r.outcome, ExchangeOutcome::Done);
    EXPECT_EQ(r.file, dir / "Club Week.kxf");
    // Five rows is 2 name rows plus 3 item rows, and the progress calls run from (0,5) to (5,5).
    EXPECT_EQ(r.rows, 5);
    EXPECT_EQ(progress.steps, ProgressLog::full(5));
    ASSERT_EQ(m.shown.size(), 1u);
    EXPECT_EQ(m.shown[0].kind, Kind::Inform);
    // The message shows the user and file names in capitals, while the file itself keeps its mixed
    // case.
    EXPECT_EQ(m.shown[0].text, "All Exercise Programs in your user file ANNA\nsuccessfully written to exchange file "
                               "CLUB WEEK.KXF" + kEnding + dir.path().string() +
                                   "/.\n\nThis exchange file can be distributed to other Kestrova users \n"
                                   "for importing into their user files.");

    store::Database x = store::Database::open(r.file, store::OpenMode::ReadOnly);
    // Only the two tables of the program kind go into the file.
    EXPECT_EQ(x.tableNames(), (std::vector<std::string>{"UserActivityPlan", "UserActivityWeekName"}));
    for (const char* table : {"UserActivityPlan", "UserActivityWeekName"}) {
        // Each table's stored CREATE statement must be exactly the user file's own definition, so
        // an exchange file has the same schema as a user file.
        auto st = x.prepare("SELECT sql FROM sqlite_master WHERE name = ?");
        st.bind(1, table);
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.text(0), store::userTable(table).createSql);
    }
    EXPECT_EQ(test::rowsOf(x, "SELECT * FROM UserActivityWeekName ORDER BY rowid"),
              (std::vector<std::vector<std::string>>{{"Week A", "45000", "1"}, {"Week B", "45007", "0"}}));
    // Item rows appear in rowid order, and RecNo counts 1, 2, 3 in that same order.
    EXPECT_EQ(test::rowsOf(x, "SELECT RecNo, WeekNo, DayNo, Activity FROM UserActivityPlan ORDER BY rowid"),
              (std::vector<std::vector<std::string>>{{"1", "Week A", "Day 1 - Monday", "Exercise 1"},
                                                     {"2", "Week A", "Day 3 - Wednesday", "Exercise 2"},
                                                     {"3", "Week B", "Day 2 - Tuesday", "Exercise 1"}}));
    // Apart from RecNo, every column matches Anna's rows taken in RecNo order, so renumbering
    // keeps the original sequence.
    EXPECT_EQ(itemsWithoutRecNo(x, "UserActivityPlan"), itemsWithoutRecNo(db(), "UserActivityPlan"));
    // Built beside and renamed: nothing else is left in the folder.
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Anna.kvu", "Bob.kvu", "Club Week.kxf"}));
}

TEST_F(ExchangeTest, WritingAKindKeepsTheFilesOtherKindsAndReplacesItsOwnAfterTheQuestion) {
    test::addProgram(db(), "Week A", {"Day 1 - Monday"});
    test::addRecipe(db(), "Cake", 3);
    test::addRecipe(db(), "Soup", 2);
    // This is the first write to Shared, so no overwrite question is asked.
    ASSERT_EQ(write(db(), programs(), "Shared").outcome, ExchangeOutcome::Done);
    m = {};

    // Recipes into the file holding programs: asked first; the programs stay.
    m.answers = {true};
    // Writing into an existing file asks the kind's overwrite question first. The answer yes is
    // needed to go on, and the two messages shown are the question and the success report.
    ASSERT_EQ(write(db(), recipes(), "Shared").outcome, ExchangeOutcome::Done);
    ASSERT_EQ(m.shown.size(), 2u);
    EXPECT_EQ(m.shown[0].kind, Kind::Ask);
    EXPECT_EQ(m.shown[0].text, recipes().overwriteQuestion);
    {
        store::Database x = store::Database::open(dir / "Shared.kxf", store::OpenMode::ReadOnly);
        EXPECT_EQ(test::countOf(x, "SELECT count(*) FROM UserActivityPlan"), 1);
        EXPECT_EQ(test::rowsOf(x, "SELECT RecipeNo FROM UserRecipeName"),
                  (std::vector<std::vector<std::string>>{{"Cake"}, {"Soup"}}));
        // Cake's 3 ingredients and Soup's 2 are renumbered 1 to 5 in the file.
        EXPECT_EQ(recNos(x, "UserFoodComposition"), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    }

    // One recipe written again replaces every recipe of the file, and only the recipes.
    m = {};
    m.answers = {true};
    // Naming one item writes only that recipe. Every earlier recipe in the file is dropped, but
    // the program tables are kept.
    ASSERT_EQ(write(db(), recipes(), "Shared", "Soup").outcome, ExchangeOutcome::Done);
    EXPECT_TRUE(startsWith(m.shown.back().text, "Recipe SOUP\nsuccessfully written"));
    {
        store::Database x = store::Database::open(dir / "Shared.kxf", store::OpenMode::ReadOnly);
        EXPECT_EQ(test::countOf(x, "SELECT count(*) FROM UserActivityWeekName"), 1);
        EXPECT_EQ(test::rowsOf(x, "SELECT RecipeNo, RecipeMethod FROM UserRecipeName"),
                  (std::vector<std::vector<std::string>>{{"Soup", "Mix and bake."}}));
        EXPECT_EQ(test::rowsOf(x, "SELECT RecNo, Description FROM UserFoodComposition ORDER BY RecNo"),
                  (std::vector<std::vector<std::string>>{{"1", "Ingredient 1 of Soup"}, {"2", "Ingredient 2 of Soup"}}));
    }

    // No leaves the file as it was.
    const std::string before = test::slurp(dir / "Shared.kxf");
    m = {};
    m.answers = {false};
    // Exactly one message, the question, is shown; after the no, nothing else happens.
    EXPECT_EQ(write(db(), mealPlans(), "Shared").outcome, ExchangeOutcome::Declined);
    EXPECT_EQ(m.shown.size(), 1u);
    EXPECT_EQ(test::slurp(dir / "Shared.kxf"), before);
}

TEST_F(ExchangeTest, TheExchangeFileNameIsTrimmedAndCanNameNothingButAFileOfTheLocation) {
    test::addRecipe(db(), "Cake", 1);
    const fs::path inner = dir / "inner";
    fs::create_directory(inner);
    struct Case {
        std::string typed;
        const char* warning;  // nothing for a name that is taken
        std::string file;
    };
    // Empty and all-blank names get the empty-name warning. Names of 41 characters, names with a
    // path separator, "." and "..", and names with newline, tab or NUL characters get the create
    // warning. The 40-character case sets the length limit after trimming, and accented letters
    // are accepted.
    const std::vector<Case> cases{
        {"", store::kEmptyExchangeNameWarning, ""},
        {"   ", store::kEmptyExchangeNameWarning, ""},
        {std::string(41, 'a'), store::kCreateExchangeWarning, ""},
        {"inner/name", store::kCreateExchangeWarning, ""},
        {"../escape", store::kCreateExchangeWarning, ""},
        {"..", store::kCreateExchangeWarning, ""},
        {".", store::kCreateExchangeWarning, ""},
        {"two\nlines", store::kCreateExchangeWarning, ""},
        {"tab\there", store::kCreateExchangeWarning, ""},
        {std::string("nul\0byte", 8), store::kCreateExchangeWarning, ""},
        {std::string(40, 'b'), nullptr, std::string(40, 'b') + ".kxf"},
        {"  Sunday Club ", nullptr, "Sunday Club.kxf"},
        {"Crème brûlée 2", nullptr, "Crème brûlée 2.kxf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        m = {};
        // The folder listing is taken before each attempt, so a refusal can be shown to create no
        // file at all.
        const auto before = entries(dir.path());
        const auto r = write(db(), recipes(), c.typed);
        if (c.warning) {
            EXPECT_EQ(r.outcome, ExchangeOutcome::Refused);
            ASSERT_EQ(m.shown.size(), 1u);
            EXPECT_EQ(m.shown[0].text, c.warning);
            EXPECT_EQ(entries(dir.path()), before);
        } else {
            EXPECT_EQ(r.outcome, ExchangeOutcome::Done);
            EXPECT_EQ(r.file, dir / c.file);
            EXPECT_TRUE(fs::is_regular_file(dir / c.file));
        }
    }
    // Neither the subfolder nor the parent folder gains a file, so no typed name reached outside
    // the location.
    EXPECT_TRUE(fs::is_empty(inner));
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "escape.kxf"));
}

TEST_F(ExchangeTest, TheFoodListIsWrittenWholeAndAnEmptyListStopsBeforeTheName) {
    // Nothing is checked or asked before the empty list is told, not even the empty name.
    EXPECT_EQ(write(db(), foodList(), "").outcome, ExchangeOutcome::Nothing);
    ASSERT_EQ(m.shown.size(), 1u);
    EXPECT_EQ(m.shown[0].kind, Kind::Inform);
    EXPECT_EQ(m.shown[0].text, "The customized food list in this user file \nis empty - Exchange file creation aborted.");

    test::addFoods(db(), 3);
    // Multiplying by 10 gives RecNo values 10, 20, 30; the file must hold 1, 2, 3.
    db().execute("UPDATE UserFoods SET RecNo = RecNo * 10");
    m = {};
    // A food list has no named items, so the item argument has no effect and all three foods are
    // written.
    const auto r = write(db(), foodList(), "Foods", "ignored: the list goes whole");
    ASSERT_EQ(r.outcome, ExchangeOutcome::Done);
    EXPECT_TRUE(startsWith(m.shown.back().text,
                           "All 3 food items in the customized food list of your user file ANNA\nsuccessfully written"));
    store::Database x = store::Database::open(r.file, store::OpenMode::ReadOnly);
    EXPECT_EQ(x.tableNames(), std::vector<std::string>{"UserFoods"});
    EXPECT_EQ(recNos(x, "UserFoods"), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(itemsWithoutRecNo(x, "UserFoods"), itemsWithoutRecNo(db(), "UserFoods"));
}

TEST_F(ExchangeTest, AnExistingTargetThatIsNoSoundExchangeFileIsLeftAsItWas) {
    test::addRecipe(db(), "Cake", 1);
    // There are three existing targets: a copy of a user file, 5000 junk bytes, and a database
    // that has the recipe name table plus an extra table and a trigger on it.
    fs::copy_file(dir / "Bob.kvu", dir / "Disguised.kxf");
    test::put(dir / "Junk.kxf", std::string(5000, 'j'));
    {
        store::Database trap = store::Database::create(dir / "Trap.kxf");
        trap.executeScript(store::userTable("UserRecipeName").createSql);
        trap.executeScript("CREATE TABLE Audit (x)");
        trap.executeScript("CREATE TRIGGER Spy AFTER INSERT ON UserRecipeName BEGIN INSERT INTO Audit VALUES (1); END");
    }
    for (const char* name : {"Disguised", "Junk", "Trap"}) {
        SCOPED_TRACE(name);
        const std::string before = test::slurp(dir / (std::string(name) + ".kxf"));
        m = {};
        // The yes is given to the overwrite question, so the failure happens after it. That is why
        // two messages are expected, the second being the open warning.
        m.answers = {true};
        EXPECT_EQ(write(db(), recipes(), name).outcome, ExchangeOutcome::Failed);
        ASSERT_EQ(m.shown.size(), 2u);
        EXPECT_EQ(m.shown[1].text, store::kOpenExchangeWarning);
        EXPECT_EQ(test::slurp(dir / (std::string(name) + ".kxf")), before);
    }
    // No temporary file is left from any of the failed attempts.
    for (const auto& e : entries(dir.path())) EXPECT_FALSE(store::isTempFileName(e)) << e;
}

TEST_F(ExchangeTest, EveryKindGoesThroughAnExchangeFileWithEveryFieldKept) {
    asBob([](store::Database& bob) {
        // The repeated "Day 1 - Monday" checks that two rows with the same day stay separate and
        // keep their order.
        test::addProgram(bob, "Strength", {"Day 1 - Monday", "Day 4 - Thursday", "Day 1 - Monday"}, 45031, 1);
        test::addProgram(bob, "Easy", {"Day 7 - Sunday"}, 44000, 0);
        test::addRecipe(bob, "Cake", 3, "Whisk the eggs.\nFold in the flour.");
        test::addRecipe(bob, "Bread", 2, "");
        test::addPlan(bob, "Monday", 45100, 1, 4);
        test::addPlan(bob, "Any day", 45200, 0, 2);
        test::addFoods(bob, 3);
    });
    for (const store::ExchangeKind* kind : {&programs(), &recipes(), &mealPlans(), &foodList()}) {
        SCOPED_TRACE(kind->itemTable);
        bobWrites(*kind, "From Bob");
        auto source = pick(*kind, "From Bob", SourceType::ExchangeFile);
        ASSERT_TRUE(source) << m.texts().back();
        // The first answer confirms the import; the second says no to importing more.
        m.answers = {true, false};
        const auto r = store::importAll(db(), *source, "Anna", m);
        ASSERT_EQ(r.outcome, ExchangeOutcome::Done) << m.texts().back();
        store::UserFile bob = store::UserFile::open(dir / "Bob.kvu");
        if (kind->hasNames()) {
            // Name rows in name order, as the import takes them.
            const std::string names =
                std::string("SELECT * FROM ") + kind->nameTable + " ORDER BY " + kind->key;
            // Name rows are compared whole, ordered by the kind's key, so every name field must
            // arrive unchanged.
            EXPECT_EQ(test::rowsOf(db(), names), test::rowsOf(bob.db(), names));
        }
        std::vector<std::vector<std::string>> bobItems = itemsWithoutRecNo(bob.db(), kind->itemTable);
        std::vector<std::vector<std::string>> annaItems = itemsWithoutRecNo(db(), kind->itemTable);
        // Items are sorted before comparing because RecNo is renumbered and the row order across
        // items may differ; only the row contents must match.
        std::sort(bobItems.begin(), bobItems.end());
        std::sort(annaItems.begin(), annaItems.end());
        EXPECT_EQ(annaItems, bobItems);
    }
    // A program's exercises keep their order within the program.
    EXPECT_EQ(test::rowsOf(db(), "SELECT DayNo, Activity FROM UserActivityPlan WHERE WeekNo = 'Strength' ORDER BY RecNo"),
              (std::vector<std::vector<std::string>>{{"Day 1 - Monday", "Exercise 1"},
                                                     {"Day 4 - Thursday", "Exercise 2"},
                                                     {"Day 1 - Monday", "Exercise 3"}}));
}

// A source in WAL mode is read as it lies: picking and importing from it leave no -wal or -shm
// file beside it.
TEST_F(ExchangeTest, AWalModeSourceLeavesNoFilesBesideIt) {
    asBob([](store::Database& bob) { test::addRecipe(bob, "Cake", 2); });
    bobWrites(recipes(), "Wal");
    {
        // The file is opened without ReadOnly so its journal mode can be switched to WAL. Once the
        // connection closes, no -wal file remains, which the next line confirms before the test
        // begins.
        store::Database x = store::Database::open(dir / "Wal.kxf");
        x.executeScript("PRAGMA journal_mode=WAL");
    }
    ASSERT_FALSE(fs::exists(dir / "Wal.kxf-wal"));
    auto source = pick(recipes(), "Wal", SourceType::ExchangeFile);
    ASSERT_TRUE(source) << m.texts().back();
    m.answers = {true, false};
    EXPECT_EQ(store::importAll(db(), *source, "Anna", m).outcome, ExchangeOutcome::Done);
    // Neither picking nor importing may create a -wal or -shm file beside the source.
    for (const auto& name : entries(dir.path()))
        EXPECT_FALSE(name.ends_with("-wal") || name.ends_with("-shm")) << name;
}

// A user whose last RecNo is the largest number there is: every kind's imported rows (all at
// once, or one item) take the smallest free positive numbers instead of wrapping to negatives.
TEST_F(ExchangeTest, ImportedRowsNearTheLargestRecNoNeverWrap) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    asBob([](store::Database& bob) {
        test::addProgram(bob, "Strength", {"Day 1 - Monday", "Day 2 - Tuesday", "Day 3 - Wednesday"}, 45031, 1);
        test::addRecipe(bob, "Cake", 3, "Whisk.");
        test::addPlan(bob, "Monday", 45100, 1, 3);
        test::addFoods(bob, 3);
    });
    // Anna has one row of each kind, numbered just below the largest.
    test::addProgram(db(), "Mine", {"Day 1 - Monday"}, 45000, 1);
    test::addRecipe(db(), "Mine", 1);
    test::addPlan(db(), "Mine", 45000, 1, 1);
    test::addFoods(db(), 1);
    for (const store::ExchangeKind* kind : {&programs(), &recipes(), &mealPlans(), &foodList()}) {
        SCOPED_TRACE(kind->itemTable);
        // Every item row of this kind in Anna's file is set to kMax - 1. She holds one row, so the
        // three imported rows cannot simply count up from it.
        db().execute(std::string("UPDATE ") + kind->itemTable + " SET RecNo = ?", {kMax - 1});
        bobWrites(*kind, "From Bob");
        auto source = pick(*kind, "From Bob", SourceType::ExchangeFile);
        ASSERT_TRUE(source) << m.texts().back();
        m.answers = {true, false};
        ASSERT_EQ(store::importAll(db(), *source, "Anna", m).outcome, ExchangeOutcome::Done) << m.texts().back();
        // Worked example: the first imported row takes kMax, the only number above kMax - 1. The
        // next two take the smallest free positive numbers, 1 and 2, giving {1, 2, kMax - 1,
        // kMax}.
        EXPECT_EQ(recNos(db(), kind->itemTable), (std::vector<std::int64_t>{1, 2, kMax - 1, kMax}));
    }
    // One item from another user's file, after the largest is taken.
    db().execute("DELETE FROM UserRecipeName WHERE RecipeNo = 'Cake'");
    // After these two statements the ingredients are 5 (Mine's, moved from kMax - 1) and kMax. A
    // single item from Bob's user file then fills 1, 2, 3, the smallest free numbers, and skips 5.
    db().execute("DELETE FROM UserFoodComposition WHERE RecNo < ?", {kMax - 1});
    db().execute("UPDATE UserFoodComposition SET RecNo = 5 WHERE RecNo = ?", {kMax - 1});
    auto bob = pick(recipes(), "Bob", SourceType::OtherUser);
    ASSERT_TRUE(bob);
    m = {};
    m.answers = {true, false};
    ASSERT_EQ(store::importItem(db(), *bob, "Cake", "Anna", m).outcome, ExchangeOutcome::Done);
    EXPECT_EQ(recNos(db(), "UserFoodComposition"), (std::vector<std::int64_t>{1, 2, 3, 5, kMax}));
}

TEST_F(ExchangeTest, ARecipeFromAnotherUserFollowsTheUsersLastRecNoAndIsNeverImportedTwice) {
    test::addRecipe(db(), "Mine", 1);
    // Mine's only ingredient is moved to 120, so Cake's three ingredients must follow at 121, 122,
    // 123.
    db().execute("UPDATE UserFoodComposition SET RecNo = 120");
    asBob([](store::Database& bob) { test::addRecipe(bob, "Cake", 3, "Whisk."); });
    // Bob's bytes are saved to show that reading his file as a source changes nothing in it.
    const std::string bobBefore = test::slurp(dir / "Bob.kvu");

    auto source = pick(recipes(), "Bob", SourceType::OtherUser);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->items(), std::vector<std::string>{"Cake"});
    ProgressLog progress;
    m.answers = {true, false};
    const auto r = store::importItem(db(), *source, "Cake", "Anna", m, progress.callback());
    ASSERT_EQ(r.outcome, ExchangeOutcome::Done);
    // again holds the answer to "import more", which was scripted as no.
    EXPECT_FALSE(r.again);
    EXPECT_EQ(progress.steps, ProgressLog::full(3));
    EXPECT_EQ(m.texts(),
              (std::vector<std::string>{
                  "Recipe CAKE\nin user file BOB\nwill be imported into your user file ANNA.\n\nIf a recipe with "
                  "matching descriptive name\nis already in existence in your user file it \nWILL NOT be overwritten, "
                  "to ensure protection \nof your data.\n\nDo you wish to continue?",
                  "Recipe CAKE\nfrom user file BOB\nimported successfully.\n\nDo you wish to import more recipes?"}));
    EXPECT_EQ(test::rowsOf(db(), "SELECT RecipeMethod FROM UserRecipeName WHERE RecipeNo = 'Cake'"),
              std::vector<std::vector<std::string>>{{"Whisk."}});
    EXPECT_EQ(recNos(db(), "UserFoodComposition"), (std::vector<std::int64_t>{120, 121, 122, 123}));
    {
        store::Database bob = store::Database::open(dir / "Bob.kvu", store::OpenMode::ReadOnly);
        auto mine = itemsWithoutRecNo(db(), "UserFoodComposition");
        // Anna's first row (Mine's ingredient at 120) is dropped, so the rest can be compared with
        // Bob's rows one for one.
        mine.erase(mine.begin());
        EXPECT_EQ(mine, itemsWithoutRecNo(bob, "UserFoodComposition"));
    }
    EXPECT_EQ(test::slurp(dir / "Bob.kvu"), bobBefore);

    // Again: the name is taken; nothing is written.
    const std::string annaBefore = test::fingerprint(db());
    m = {};
    // Only one answer is scripted because the taken name is reported after the confirmation, and
    // no second question follows.
    m.answers = {true};
    const auto again = store::importItem(db(), *source, "Cake", "Anna", m);
    EXPECT_EQ(again.outcome, ExchangeOutcome::Refused);
    ASSERT_EQ(m.shown.size(), 2u);
    EXPECT_EQ(m.shown[1].kind, Kind::Inform);
    EXPECT_EQ(m.shown[1].text,
              "A recipe with the same descriptive name CAKE\nis already in existence in your user file ANNA.\n\n"
              "To protect your data this recipe will NOT be imported.\nRename or delete the recipe in your user file "
              "if you\nwish to import the one from the import source.");
    EXPECT_EQ(test::fingerprint(db()), annaBefore);

    // No to the confirmation: nothing either.
    m = {};
    // With Cake's name gone the import could go ahead, but no answers are scripted, and the test
    // expects the confirmation to be declined with Anna's file unchanged.
    db().execute("DELETE FROM UserRecipeName WHERE RecipeNo = 'Cake'");
    const std::string withoutCake = test::fingerprint(db());
    EXPECT_EQ(store::importItem(db(), *source, "Cake", "Anna", m).outcome, ExchangeOutcome::Declined);
    EXPECT_EQ(test::fingerprint(db()), withoutCake);
}

TEST_F(ExchangeTest, ImportAllSkipsTakenNamesAndSaysSoWhenEveryNameIsTaken) {
    asBob([](store::Database& bob) {
        for (const char* name : {"A", "B", "C"}) test::addProgram(bob, name, {"Day 1 - Monday", "Day 2 - Tuesday"});
    });
    // Anna already has a program named B, so Bob's B must be skipped while A and C are imported.
    test::addProgram(db(), "B", {"Day 5 - Friday"});
    auto source = pick(programs(), "Bob", SourceType::OtherUser);
    ASSERT_TRUE(source);

    ProgressLog progress;
    // The second yes answers "import more", so r.again comes back true.
    m.answers = {true, true};
    const auto r = store::importAll(db(), *source, "Anna", m, progress.callback());
    EXPECT_EQ(r.outcome, ExchangeOutcome::Done);
    EXPECT_EQ(r.imported, 2);
    EXPECT_EQ(r.skipped, 1);
    EXPECT_TRUE(r.again);
    EXPECT_EQ(progress.steps, ProgressLog::full(3));
    EXPECT_EQ(m.texts().back(),
              "2 Exercise Programs from user file BOB imported successfully.\n\nDo you wish to import more Exercise "
              "Programs?");
    // Anna's own B is untouched; A and C follow her last RecNo, one after the other.
    EXPECT_EQ(test::rowsOf(db(), "SELECT RecNo, WeekNo, DayNo FROM UserActivityPlan ORDER BY RecNo"),
              (std::vector<std::vector<std::string>>{{"1", "B", "Day 5 - Friday"},
                                                     {"2", "A", "Day 1 - Monday"},
                                                     {"3", "A", "Day 2 - Tuesday"},
                                                     {"4", "C", "Day 1 - Monday"},
                                                     {"5", "C", "Day 2 - Tuesday"}}));

    const std::string before = test::fingerprint(db());
    m = {};
    m.answers = {true, false};
    const auto none = store::importAll(db(), *source, "Anna", m);
    // With every name taken, the outcome is Refused with 3 skipped. The last message is still a
    // question, and Anna's file is left exactly as before.
    EXPECT_EQ(none.outcome, ExchangeOutcome::Refused);
    EXPECT_EQ(none.imported, 0);
    EXPECT_EQ(none.skipped, 3);
    EXPECT_EQ(m.shown.back().kind, Kind::Ask);
    EXPECT_TRUE(startsWith(m.shown.back().text, "No Exercise Programs from user file BOB were imported.\n\n"
                                                "Identical Exercise Program descriptive names"));
    EXPECT_NE(m.shown.back().text.find("in your user file ANNA\n"), std::string::npos);
    EXPECT_EQ(test::fingerprint(db()), before);
}

TEST_F(ExchangeTest, ImportingTheSameFoodListTwiceDoublesIt) {
    test::addFoods(db(), 2, "Mine");
    asBob([](store::Database& bob) { test::addFoods(bob, 3, "Bobs"); });
    bobWrites(foodList(), "Bob Foods");
    auto source = pick(foodList(), "Bob Foods", SourceType::ExchangeFile);
    ASSERT_TRUE(source);
    // A food list has no item names, so the source lists none.
    EXPECT_TRUE(source->items().empty());
    for (int round = 0; round < 2; ++round) {
        m = {};
        m.answers = {true, false};
        ProgressLog progress;
        const auto r = store::importAll(db(), *source, "Anna", m, progress.callback());
        // Food rows carry no name to check, so each round imports all three again.
        EXPECT_EQ(r.imported, 3);
        EXPECT_EQ(progress.steps, ProgressLog::full(3));
        EXPECT_EQ(m.texts().back(),
                  "3 Food items in the customized food list of exchange file BOB FOODS\nimported successfully.\n\n"
                  "Do you wish to import another food list?");
    }
    // The second round appends a duplicate copy, numbered on from the highest RecNo: 6, 7, 8.
    EXPECT_EQ(test::rowsOf(db(), "SELECT RecNo, Description FROM UserFoods ORDER BY RecNo"),
              (std::vector<std::vector<std::string>>{{"1", "Mine 1"}, {"2", "Mine 2"}, {"3", "Bobs 1"}, {"4", "Bobs 2"},
                                                     {"5", "Bobs 3"}, {"6", "Bobs 1"}, {"7", "Bobs 2"}, {"8", "Bobs 3"}}));

    // An empty list in the source is told, and nothing changes.
    asBob([](store::Database& bob) { bob.execute("DELETE FROM UserFoods"); });
    // The foods were removed from Bob's user file itself, so it is picked as another user rather
    // than through the old exchange file.
    auto empty = pick(foodList(), "Bob", SourceType::OtherUser);
    ASSERT_TRUE(empty);
    m = {};
    m.answers = {true};
    EXPECT_EQ(store::importAll(db(), *empty, "Anna", m).outcome, ExchangeOutcome::Nothing);
    EXPECT_EQ(m.texts().back(), "The customized food list of user file BOB\nis empty. There is nothing to import.");
    EXPECT_EQ(test::countOf(db(), "SELECT count(*) FROM UserFoods"), 8);
}

// A user file named as an exchange file is picked like any source, and its import is refused
// before the question, leaving the user file as it was; read as another user's file it is
// imported.
TEST_F(ExchangeTest, AUserFileNamedAsAnExchangeFileIsRefusedButReadAsAnotherUser) {
    asBob([](store::Database& bob) { test::addRecipe(bob, "Cake", 2); });
    // Two copies of Bob's user file are made: one named as an exchange file, and one named as a
    // further user.
    fs::copy_file(dir / "Bob.kvu", dir / "Bob copy.kxf");
    fs::copy_file(dir / "Bob.kvu", dir / "Bobby.kvu");

    auto disguised = pick(recipes(), "Bob copy", SourceType::ExchangeFile);
    ASSERT_TRUE(disguised);
    // Picking the disguised file shows no message and lists its recipe, so the refusal comes only
    // at the import.
    EXPECT_TRUE(m.shown.empty());
    EXPECT_EQ(disguised->items(), std::vector<std::string>{"Cake"});
    const std::string annaBefore = test::fingerprint(db());
    for (const bool all : {false, true}) {
        m = {};
        m.answers = {true, false};
        const auto r = all ? store::importAll(db(), *disguised, "Anna", m) : store::importItem(db(), *disguised, "Cake", "Anna", m);
        EXPECT_EQ(r.outcome, ExchangeOutcome::Failed);
        // In both modes the only message is the refusal, so it comes before the confirmation
        // question.
        EXPECT_EQ(m.texts(), std::vector<std::string>{"Not a valid Kestrova exchange file - \nCannot import the data."});
        EXPECT_EQ(test::fingerprint(db()), annaBefore);
    }

    m = {};
    auto asUser = pick(recipes(), "Bobby", SourceType::OtherUser);
    ASSERT_TRUE(asUser);
    EXPECT_TRUE(m.shown.empty());
    EXPECT_EQ(asUser->items(), std::vector<std::string>{"Cake"});
}

TEST_F(ExchangeTest, AnExchangeFileWithoutTheKindGivesThatKindsWarningWhenPicked) {
    asBob([](store::Database& bob) { test::addProgram(bob, "Week", {"Day 1 - Monday"}); });
    bobWrites(programs(), "Gym");
    // The program kind is found in the file, so this pick succeeds.
    EXPECT_TRUE(pick(programs(), "Gym", SourceType::ExchangeFile));
    const std::vector<std::pair<const store::ExchangeKind*, std::string>> cases{
        {&recipes(), "The exchange file you selected does not contain any\nrecipe data. There is nothing to import."},
        {&mealPlans(),
         "The exchange file you selected does not contain any\ndaily meal plan data. There is nothing to import."},
        {&foodList(), "The exchange file you selected does not contain any\nfood item data. There is nothing to import."},
    };
    for (const auto& [kind, warning] : cases) {
        m = {};
        // The file holds programs only, so each other kind is refused with its own warning.
        EXPECT_FALSE(pick(*kind, "Gym", SourceType::ExchangeFile));
        EXPECT_EQ(m.texts(), std::vector<std::string>{warning});
    }
    // A source without items shows the kind's note.
    asBob([](store::Database& bob) { bob.execute("DELETE FROM UserRecipeName"); });
    m = {};
    auto empty = pick(recipes(), "Bob", SourceType::OtherUser);
    ASSERT_TRUE(empty);
    // Removing the recipe names still leaves a valid source, but one with no items, and emptyNote
    // supplies the text for that case.
    EXPECT_TRUE(empty->items().empty());
    EXPECT_EQ(empty->emptyNote(), "No recipes in selected user file.");
}

TEST_F(ExchangeTest, HostileSourcesAreRefusedWhenPickedAndLeaveEveryFileAsItWas) {
    asBob([](store::Database& bob) { test::addRecipe(bob, "Cake", 40); });
    bobWrites(recipes(), "Good");
    const std::string good = test::slurp(dir / "Good.kxf");
    // The key is saved because the "Wrong key" case changes the global key to write its file. The
    // end of the test checks that it was restored.
    const std::string originalKey = store::key();

    // Each case builds "<name>.kxf" from scratch.
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> make;
        std::string warning;
    };
    // Each SQL case starts from a copy of the good file and then changes it through an ordinary
    // read-write connection.
    auto withSql = [&](const std::string& sql) {
        return [sql, &good](const fs::path& file) {
            test::put(file, good);
            store::Database x = store::Database::open(file);
            x.executeScript(sql);
        };
    };
    // Truncated, wrong-key and plain-text files fail to connect. A trigger or a view standing in
    // for the table is unreadable. A table missing columns (the method, or every ingredient column
    // but three) fails the kind's list. An empty file reports that it holds no data.
    const std::vector<Case> cases{
        {"Truncated", [&](const fs::path& f) { test::put(f, good.substr(0, good.size() / 2)); },
         store::kConnectExchangeWarning},
        {"Wrong key",
         [&](const fs::path& f) {
             store::setKey("another key");
             store::Database x = store::Database::create(f);
             x.executeScript(store::userTable("UserRecipeName").createSql);
             // The file is closed while the other key is still set, and the original key is
             // restored only after that.
             x.close();
             store::setKey(originalKey);
         },
         store::kConnectExchangeWarning},
        {"Plain text", [](const fs::path& f) { test::put(f, std::string(8192, 'k')); }, store::kConnectExchangeWarning},
        {"Trigger", withSql("CREATE TABLE Audit (x); CREATE TRIGGER UserRecipeName AFTER INSERT ON UserRecipeName "
                            "BEGIN INSERT INTO Audit VALUES (1); END"),
         store::kUnreadableExchangeWarning},
        {"View", withSql("DROP TABLE UserRecipeName; CREATE VIEW UserRecipeName AS SELECT RecipeNo, "
                         "Description AS RecipeMethod FROM UserFoodComposition"),
         store::kUnreadableExchangeWarning},
        {"No method", withSql("DROP TABLE UserRecipeName; CREATE TABLE UserRecipeName (RecipeNo TEXT(40))"),
         recipes().listFailureExchange},
        {"No energy",
         withSql("CREATE TABLE Thin AS SELECT RecNo, RecipeNo, Description FROM UserFoodComposition; "
                 "DROP TABLE UserFoodComposition; ALTER TABLE Thin RENAME TO UserFoodComposition"),
         recipes().listFailureExchange},
        {"Empty", [](const fs::path& f) { test::put(f, ""); }, recipes().noDataWarning},
    };
    const std::string annaBefore = test::slurp(dir / "Anna.kvu");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / (c.name + ".kxf");
        c.make(file);
        // The bytes are taken after make, so picking must leave the crafted file exactly as it was
        // built.
        const std::string source = test::slurp(file);
        m = {};
        EXPECT_FALSE(pick(recipes(), c.name, SourceType::ExchangeFile));
        EXPECT_EQ(m.texts(), std::vector<std::string>{c.warning});
        EXPECT_EQ(test::slurp(file), source);
    }
    // None of the refused sources may change Anna's file, and the key must be back to what it was.
    EXPECT_EQ(test::slurp(dir / "Anna.kvu"), annaBefore);
    EXPECT_EQ(store::key(), originalKey);
}

TEST_F(ExchangeTest, ImportedNamesFollowTheNameRuleAndEachNameComesOnce) {
    asBob([](store::Database& bob) { test::addRecipe(bob, "Good", 2, std::string(300, 'm')); });
    bobWrites(recipes(), "Crafted");
    const std::string tooLong(41, 'L');
    const std::string huge(10 * 1024 * 1024, 'd');
    {
        store::Database x = store::Database::open(dir / "Crafted.kxf");
        // Six names are added: 41 characters, a newline, a leading blank, a second "Good", a
        // direction override, and a trailing zero-width space.
        for (const std::string& name : {tooLong, std::string("Two\nLines"), std::string(" Padded"), std::string("Good"),
                                        std::string("Cake\u202Egnp.exe"), std::string("Soup\u200B")})
            x.insertRow("UserRecipeName", {"RecipeNo", "RecipeMethod"}, {name, "crafted"});
        x.insertRow("UserFoodComposition", {"RecNo", "RecipeNo", "Description"}, {std::int64_t{3}, tooLong, "x"});
        x.insertRow("UserFoodComposition", {"RecNo", "RecipeNo", "Description"}, {std::int64_t{4}, "Two\nLines", "y"});
        // A description far beyond the 120 characters of the field is kept whole, as everywhere.
        x.insertRow("UserFoodComposition", {"RecNo", "RecipeNo", "Description", "Kcal"},
                    {std::int64_t{5}, "Good", huge, 1.5});
    }
    auto source = pick(recipes(), "Crafted", SourceType::ExchangeFile);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->items(), std::vector<std::string>{"Good"});
    // Too long, two lines, blanks at an end, a direction override, a zero-width space.
    EXPECT_EQ(source->refusedNames(), 5);

    // Asked for by name all the same (not through the list), a refused name is the source's fault.
    const std::string before = test::fingerprint(db());
    m.answers = {true};
    // A refused name asked for directly fails with the source read warning after the confirmation,
    // and Anna's file is untouched.
    EXPECT_EQ(store::importItem(db(), *source, "Two\nLines", "Anna", m).outcome, ExchangeOutcome::Failed);
    EXPECT_EQ(m.texts().back(), store::kImportSourceReadWarning);
    EXPECT_EQ(test::fingerprint(db()), before);

    m = {};
    m.answers = {true, false};
    const auto r = store::importAll(db(), *source, "Anna", m);
    EXPECT_EQ(r.outcome, ExchangeOutcome::Done);
    EXPECT_EQ(r.imported, 1);
    EXPECT_EQ(r.skipped, 5);
    EXPECT_EQ(m.texts().back(), "5 items were not imported: their names are empty or too long, or hold a\ncontrol, "
                                "invisible or direction character.\n\n1 Recipes from exchange file CRAFTED\nimported "
                                "successfully.\n\nDo you wish to import more recipes?");
    // The first of the two rows named Good, with its ingredients, once.
    EXPECT_EQ(test::rowsOf(db(), "SELECT RecipeNo, length(RecipeMethod) FROM UserRecipeName"),
              (std::vector<std::vector<std::string>>{{"Good", "300"}}));
    // Bob's two ingredient descriptions are 20 characters each (as in "Ingredient 1 of Soup"). The
    // crafted huge description keeps its full length, and it takes RecNo 3.
    EXPECT_EQ(test::rowsOf(db(), "SELECT RecNo, length(Description) FROM UserFoodComposition ORDER BY RecNo"),
              (std::vector<std::vector<std::string>>{{"1", "20"}, {"2", "20"}, {"3", std::to_string(huge.size())}}));
}

TEST_F(ExchangeTest, AnotherUsersFileIsReadOnlyWhileThatUserIsNotLoggedIn) {
    asBob([](store::Database& bob) { test::addRecipe(bob, "Cake", 2); });
    const std::string annaBefore = test::fingerprint(db());
    {
        // While Bob's file is open he counts as logged in, so picking his file is refused with the
        // in-use warning.
        store::UserFile bobLoggedIn = store::UserFile::open(dir / "Bob.kvu");
        EXPECT_FALSE(pick(recipes(), "Bob", SourceType::OtherUser));
        EXPECT_EQ(m.texts(), std::vector<std::string>{store::sourceInUseWarning("Bob")});
        EXPECT_TRUE(startsWith(m.texts()[0], "The user file of BOB is in use"));
    }
    m = {};
    auto source = pick(recipes(), "Bob", SourceType::OtherUser);
    ASSERT_TRUE(source);
    {
        // A picked source holds no lock: Bob can log in, and then the import waits for him.
        store::UserFile bobLoggedIn = store::UserFile::open(dir / "Bob.kvu");
        m.answers = {true, false};
        // The source was picked while Bob was out. Once he logs in, the import itself fails with
        // the same warning, and Anna's file is left unchanged.
        EXPECT_EQ(store::importAll(db(), *source, "Anna", m).outcome, ExchangeOutcome::Failed);
        EXPECT_EQ(m.texts(), std::vector<std::string>{store::sourceInUseWarning("Bob")});
        EXPECT_EQ(test::fingerprint(db()), annaBefore);
    }
    m = {};
    m.answers = {true, false};
    EXPECT_EQ(store::importAll(db(), *source, "Anna", m).outcome, ExchangeOutcome::Done);
    // And Bob's log-in works again once the import is over.
    EXPECT_NO_THROW(store::UserFile::open(dir / "Bob.kvu"));
}

TEST_F(ExchangeTest, ASourceSpoiledAfterItWasPickedIsCheckedAgainAtTheImport) {
    asBob([](store::Database& bob) { test::addRecipe(bob, "Cake", 2); });
    bobWrites(recipes(), "Shared");
    auto source = pick(recipes(), "Shared", SourceType::ExchangeFile);
    ASSERT_TRUE(source);
    const std::string annaBefore = test::fingerprint(db());
    struct Spoil {
        const char* sql;
        const char* warning;
    };
    // Adding a view makes the source unreadable. Adding the four user tables makes it look like a
    // user file, so it is refused as not an exchange file.
    for (const auto& s : {Spoil{"CREATE VIEW Peek AS SELECT * FROM UserRecipeName", store::kImportSourceReadWarning},
                          Spoil{"CREATE TABLE UserPersonalInfo (x); CREATE TABLE UserIntakeTracking (x); "
                                "CREATE TABLE UserWeightMeasureTracking (x); CREATE TABLE UserActivityTracking (x)",
                                store::kNotAnExchangeFileWarning}}) {
        SCOPED_TRACE(s.sql);
        // Each round removes the file and writes it fresh from Bob, so the spoils do not
        // accumulate. The source picked earlier is then read again at the import.
        fs::remove(dir / "Shared.kxf");
        bobWrites(recipes(), "Shared");
        {
            store::Database x = store::Database::open(dir / "Shared.kxf");
            x.executeScript(s.sql);
        }
        m = {};
        m.answers = {true, false};
        EXPECT_EQ(store::importAll(db(), *source, "Anna", m).outcome, ExchangeOutcome::Failed);
        EXPECT_EQ(m.texts(), std::vector<std::string>{s.warning});
        EXPECT_EQ(test::fingerprint(db()), annaBefore);
    }
    fs::remove(dir / "Shared.kxf");
    m = {};
    // With the file gone, the import fails with the kind's connect warning; no answers are needed
    // because no question is reached.
    EXPECT_EQ(store::importAll(db(), *source, "Anna", m).outcome, ExchangeOutcome::Failed);
    EXPECT_EQ(m.texts(), std::vector<std::string>{recipes().importConnectWarning});
}

TEST(ExchangeAccept, FollowsTheChoicesOfThePanelAndTheImportView) {
    const auto& named = nutrition::nutritionExchange(nutrition::ExchangeItems::Recipes);
    const auto& foods = nutrition::nutritionExchange(nutrition::ExchangeItems::FoodList);
    struct Case {
        // The fields are the picked source, a chosen item, the "all" check box, and an empty list,
        // followed by the expected write and import results.
        bool source, item, all, empty, write, import;
    };
    // Named kinds: an item chosen, or "all" over a list that is not empty (the import view:
    // the check box decides which of the two counts).
    for (const auto& c : {Case{true, false, false, false, false, false}, Case{true, true, false, false, true, true},
                          Case{true, false, true, false, true, true}, Case{true, false, true, true, false, false},
                          Case{true, true, true, true, true, false}, Case{false, true, false, false, true, false}}) {
        SCOPED_TRACE(::testing::Message() << c.source << c.item << c.all << c.empty);
        EXPECT_EQ(store::writeAcceptEnabled(named, c.item, c.all, c.empty), c.write);
        EXPECT_EQ(store::importAcceptEnabled(named, c.source, c.item, c.all, c.empty), c.import);
    }
    // The food list has no items, so writing is enabled with nothing chosen, and importing needs
    // only a picked source.
    EXPECT_TRUE(store::writeAcceptEnabled(foods, false, false, true));
    EXPECT_TRUE(store::importAcceptEnabled(foods, true, false, false, true));
    EXPECT_FALSE(store::importAcceptEnabled(foods, false, false, false, true));
}

TEST_F(ExchangeTest, AReadOnlyExchangeFileOrFolderIsReportedAndLeftAsItWas) {
    test::addRecipe(db(), "Cake", 1);
    ASSERT_EQ(write(db(), recipes(), "Locked").outcome, ExchangeOutcome::Done);
    const std::string locked = test::slurp(dir / "Locked.kxf");
    // The exchange file is made read-only for everyone.
    fs::permissions(dir / "Locked.kxf", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Anna's file is made readable by others so the unprivileged process can open it read-only.
    fs::permissions(dir / "Anna.kvu", fs::perms::others_read, fs::perm_options::add);
    // The folder itself is opened to everyone, so the failure must come from the file's own
    // permissions. The shut subfolder lets others read and enter it but not write.
    fs::permissions(dir.path(), fs::perms::all);
    const fs::path shut = dir / "shut";
    fs::create_directory(shut);
    fs::permissions(shut, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);

    // As a user would: the warning is returned through the exit code (its index in the list).
    const std::vector<std::string> warnings{store::kWriteExchangeWarning, store::kCreateExchangeWarning};
    auto attempt = [&](const fs::path& location, const std::string& name) {
        // Returns 90 when the write did not fail; otherwise it returns the index of the last
        // message in warnings, which is 2 when the message is not in the list.
        return test::runUnprivileged([&] {
            store::Database anna = store::Database::open(dir / "Anna.kvu", store::OpenMode::ReadOnly);
            test::ScriptedMessages quiet;
            quiet.answers = {true};
            const auto r = store::writeExchangeFile(anna, recipes(), {location, name, std::nullopt, "Anna"}, quiet);
            if (r.outcome != ExchangeOutcome::Failed) return 90;
            const auto at = std::find(warnings.begin(), warnings.end(), quiet.texts().back());
            return static_cast<int>(at - warnings.begin());
        });
    };
    // Overwriting the read-only file gives the write warning (index 0), and its bytes stay the
    // same.
    EXPECT_EQ(attempt(dir.path(), "Locked"), 0);
    EXPECT_EQ(test::slurp(dir / "Locked.kxf"), locked);
    // A new file in a folder that cannot be written to gives the create warning (index 1), and the
    // folder stays empty.
    EXPECT_EQ(attempt(shut, "New"), 1);
    EXPECT_TRUE(fs::is_empty(shut));
    for (const auto& e : entries(dir.path())) EXPECT_FALSE(store::isTempFileName(e)) << e;
}

// The logged-in user's exchange works on that user's own file, under that user's name, in the
// location the user logged in from, and reads nothing but an entry of that location, whatever
// name reaches it.
TEST(UserExchange, WorksOnTheUsersOwnFileUnderTheirNameInTheirLocationOnly) {
    using session::ExchangeItems;
    test::TempDir dir;
    const fs::path location = dir / "users";
    fs::create_directories(location);
    test::makeUserFile(location, "Bob");
    {
        store::UserFile bob = store::UserFile::open(location / "Bob.kvu");
        test::addProgram(bob.db(), "Hill Week", {"Day 1 - Monday", "Day 2 - Tuesday"});
    }
    session::AppState state;
    state.settingsFolder = dir / "settings";
    fs::create_directories(state.settingsFolder);
    // Anna logs in from location, so the exchange works on that folder even though settings live
    // in a different one.
    session::ExchangeFiles& anna = test::logIn(state, location, "Anna").exchange();
    test::ScriptedMessages m;

    EXPECT_EQ(anna.sources(SourceType::OtherUser).names, std::vector<std::string>{"Bob"});
    // Anna owns no programs before the import, so the later list proves the import reached her
    // file.
    EXPECT_EQ(anna.ownItems(ExchangeItems::Programs, m), std::vector<std::string>{});
    auto bob = anna.openSource(ExchangeItems::Programs, SourceType::OtherUser, "Bob", m);
    ASSERT_TRUE(bob);
    m.answers = {true, false};
    EXPECT_EQ(anna.importItem(*bob, "Hill Week", m).outcome, ExchangeOutcome::Done);
    ASSERT_EQ(m.texts().size(), 2u);
    EXPECT_TRUE(startsWith(m.texts()[0], "Exercise Program HILL WEEK\nin user file BOB\nwill be imported into your "
                                         "user file ANNA."));
    EXPECT_EQ(anna.ownItems(ExchangeItems::Programs, m), std::vector<std::string>{"Hill Week"});

    m = {};
    const auto written = anna.write(ExchangeItems::Programs, "Club", std::nullopt, m);
    // The file is written into the location Anna logged in from, not into the settings folder.
    EXPECT_EQ(written.file, location / "Club.kxf");
    EXPECT_TRUE(startsWith(m.texts().back(), "All Exercise Programs in your user file ANNA\n")) << m.texts().back();
    EXPECT_EQ(anna.sources(SourceType::ExchangeFile).names, std::vector<std::string>{"Club"});

    // Sound exchange files outside the location, named from inside it.
    fs::create_directories(location / "elsewhere");
    fs::copy_file(location / "Club.kxf", location / "elsewhere" / "Club.kxf");
    fs::copy_file(location / "Club.kxf", dir / "Club.kxf");
    // Sound copies exist at both paths, yet each name is refused with the connect warning, so no
    // name reaches a file outside the location's own entries.
    for (const std::string name : {"../Club", "elsewhere/Club"}) {
        m = {};
        EXPECT_FALSE(anna.openSource(ExchangeItems::Programs, SourceType::ExchangeFile, name, m)) << name;
        EXPECT_EQ(m.texts(), std::vector<std::string>{store::kConnectExchangeWarning}) << name;
    }
}
