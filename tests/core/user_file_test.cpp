/*
 * Tests that user files are created with the expected tables and fields, and that older files are
 * converted to the current layout or refused. Each test works in its own TempDir, and
 * ScriptedMessages records every message shown so a test can check the exact texts. The helpers in
 * the anonymous namespaces read column lists, stored CREATE statements and row counts. Conversion
 * is run through convertFile, which opens the file as a log-in does, or through convertQuiet,
 * which returns the steps taken instead of showing messages.
 */
#include "store/Database.h"
#include "store/UserFileConversion.h"
#include "store/UserFile.h"
#include "store/UserSchema.h"
#include "support/FileText.h"
#include "support/OldLayoutFile.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

using namespace kestrova::store;
using kestrova::test::ScriptedMessages;
using kestrova::test::TempDir;
using kestrova::test::writeOldLayoutFile;

namespace {

// Joins each column as "name type, " in declared order, ending with a trailing ", ". Comparing the
// whole string therefore fixes both order and types: two columns give "RecNo INTEGER, Weight_kg
// FLOAT, ".
std::string fieldList(Database& db, const std::string& table) {
    std::string out;
    for (const auto& c : db.columns(table)) out += c.name + " " + c.declaredType + ", ";
    return out;
}

// Returns the CREATE text as SQLite keeps it, or an empty string when no table has that name, so a
// missing table fails the comparison instead of stopping the test.
std::string storedCreate(Database& db, const std::string& table) {
    Statement st = db.prepare("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?");
    st.bind(1, table);
    return st.step() ? st.text(0) : "";
}

// The table name cannot be bound as a parameter, so it is quoted with quoteIdentifier. The result
// of step is not checked because count(*) always yields exactly one row.
std::int64_t count(Database& db, const std::string& table) {
    Statement st = db.prepare("SELECT count(*) FROM " + quoteIdentifier(table));
    st.step();
    return st.integer(0);
}

} // namespace

// Checks a newly created file: table order, empty tables, stored CREATE texts kept exactly as
// written, and field names, positions and types at chosen points.
TEST(UserFile, CreatedFileHoldsTheElevenTablesInOrderWithExactFields) {
    TempDir dir;
    ScriptedMessages messages;
    const auto file = dir / "Anna.kvu";
    // ASSERT stops the test here, because nothing below can be checked if the file was not made. A
    // successful creation shows no message.
    ASSERT_TRUE(createUserFile(file, messages));
    EXPECT_TRUE(messages.shown.empty());

    Database db = Database::open(file);
    const std::vector<std::string> expected = {
        "UserPersonalInfo", "UserFoods", "UserIntakeTracking", "UserWeightMeasureTracking", "UserFoodComposition",
        "UserFoodMenu", "UserRecipeName", "UserMenuName", "UserActivityPlan", "UserActivityWeekName",
        "UserActivityTracking", "UserIntakeDailyTotals"};  // the last one is the intake's daily totals
    // tableNames must match the list exactly and in order, so an extra, missing or reordered table
    // fails.
    EXPECT_EQ(db.tableNames(), expected);
    for (const auto& t : expected) EXPECT_EQ(count(db, t), 0) << t;

    // The quoted statements are kept character for character.
    EXPECT_EQ(storedCreate(db, "UserRecipeName"), "CREATE TABLE UserRecipeName ( RecipeNo TEXT(40), RecipeMethod MEMO )");
    EXPECT_EQ(storedCreate(db, "UserMenuName"),
              "CREATE TABLE UserMenuName ( MenuNo TEXT(40),  MenuMethod MEMO,  MenuDate DATETIME, IgnoreDate INTEGER )");
    EXPECT_EQ(storedCreate(db, "UserActivityWeekName"),
              "CREATE TABLE UserActivityWeekName ( WeekNo TEXT(40), StartDate DATETIME, IgnoreDate INTEGER )");

    // Field order and types, checked at the places that are easy to get wrong.
    const std::string personal = fieldList(db, "UserPersonalInfo");
    // Compares a fixed 103-character prefix. The six complete fields take 15+16+13+17+23+16 = 100
    // characters, and "BPU" adds the last 3, so the prefix stops at the start of the seventh
    // field's name.
    EXPECT_EQ(personal.substr(0, 103),
              "Name TEXT(30), Gender INTEGER, Age INTEGER, Weight_kg FLOAT, TargetWeight_kg FLOAT, Height_m FLOAT, BPU");
    // find accepts the run anywhere in the list, but only as one contiguous sequence. On failure,
    // streaming the whole list shows where it differs.
    EXPECT_NE(personal.find("AgilityTime FLOAT, TargetBodyFat FLOAT, ActiveCode INTEGER, DietCode INTEGER, "
                            "PercentCarb FLOAT, PercentProt FLOAT, PercentFat FLOAT, DailyActivityKcal FLOAT, "
                            "DailyEnergyKcal FLOAT, Display_Nutri INTEGER, Display_Measure INTEGER, "
                            "Display_Cardio INTEGER, Display_Chol INTEGER, Display_Gluc INTEGER, "
                            "Display_Fitness INTEGER, "),
              std::string::npos)
        << personal;
    // The column counts catch added or dropped fields in parts the checks above do not spell out.
    EXPECT_EQ(db.columns("UserPersonalInfo").size(), 57u);
    EXPECT_EQ(db.columns("UserWeightMeasureTracking").size(), 42u);

    const auto foods = db.columns("UserFoods");
    ASSERT_EQ(foods.size(), 51u);
    // Indexes are zero-based: foods[4] is the fifth column, and foods[50] is the last of the 51.
    EXPECT_EQ(foods[4].name, "Kcal_100g");
    EXPECT_EQ(foods[23].name, "VitE_100g");
    EXPECT_EQ(foods[47].name, "Manganese_100g");
    EXPECT_EQ(foods[50].name + " " + foods[50].declaredType, "Composition MEMO");

    const auto intake = db.columns("UserIntakeTracking");
    ASSERT_EQ(intake.size(), 51u);
    EXPECT_EQ(intake[3].name, "GL_g");
    EXPECT_EQ(intake[4].name, "Kcal");
    EXPECT_EQ(intake[23].name, "VitE_mcg");
    // intake[48] is the third column from the end of the 51.
    EXPECT_EQ(intake[48].name + " " + intake[48].declaredType, "Portion TEXT(30)");

    const auto menu = db.columns("UserFoodMenu");
    ASSERT_EQ(menu.size(), 54u);
    EXPECT_EQ(menu[3].name + " " + menu[3].declaredType, "MealName TEXT(15)");
    EXPECT_EQ(menu.back().name, "Composition");

    // The full list of the 18 activity fields is compared, so any change in name, type or order
    // fails.
    EXPECT_EQ(fieldList(db, "UserActivityTracking"),
              "RecNo INTEGER, ExRecNo INTEGER, LoginDate DATETIME, WeekNo TEXT(40), DayNo TEXT(20), "
              "ActivityType INTEGER, Activity TEXT(80), MuscleGroup TEXT(30), Duration FLOAT, Intensity INTEGER, "
              "HeartRate INTEGER, FatigueLevel INTEGER, Speed_kph FLOAT, Distance_km FLOAT, Sets INTEGER, "
              "Reps INTEGER, Weight_kg FLOAT, Workload_kg FLOAT, ");
}

// Each block uses its own ScriptedMessages, so the single warning it expects cannot come from the
// other case.
TEST(UserFile, FailedCreationWarnsAndLeavesNothingBehind) {
    TempDir dir;
    {
        ScriptedMessages messages;
        // The parent folder does not exist. Creation must fail with exactly one warning and must
        // not create the folder.
        EXPECT_FALSE(createUserFile(dir / "no-such-folder" / "bob.kvu", messages));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, kCreateFileWarning);
        EXPECT_FALSE(std::filesystem::exists(dir / "no-such-folder"));
    }
    {
        // An existing file is never reused or overwritten.
        std::ofstream(dir / "carl.kvu") << "someone's data";
        ScriptedMessages messages;
        // A file that already exists, even one that is not a database, is refused with the same
        // warning. Reading back its first line shows the content was not touched.
        EXPECT_FALSE(createUserFile(dir / "carl.kvu", messages));
        EXPECT_EQ(messages.texts(), std::vector<std::string>{kCreateFileWarning});
        std::ifstream in(dir / "carl.kvu");
        std::string text;
        std::getline(in, text);
        EXPECT_EQ(text, "someone's data");
    }
}

// ---------------------------------------------------------------- conversion of older files

namespace {

// Opens the file as a log-in does and converts it; a file that cannot be opened is reported
// with the conversion's warning, as the log-in reports it.
bool convertFile(const std::filesystem::path& file, ScriptedMessages& messages) {
    // A DbError from UserFile::open becomes the same warning and the same false return as a failed
    // conversion. Tests can then expect that single message text whichever step failed.
    try {
        UserFile user = UserFile::open(file);
        return convertUserFile(user.db(), messages);
    } catch (const DbError&) {
        messages.warn(kConversionFailedWarning);
        return false;
    }
}

// Unlike convertFile, no messages are shown and a DbError from opening reaches the test. The
// result carries ok, the steps taken and an error text.
ConversionResult convertQuiet(const std::filesystem::path& file) {
    UserFile user = UserFile::open(file);
    return convertUserFileQuiet(user.db());
}

} // namespace

TEST(UserFileConversion, OldLayoutIsBroughtUpToDateKeepingEveryRow) {
    TempDir dir;
    const auto file = dir / "bob.kvu";
    writeOldLayoutFile(file);
    {
        // Planning a conversion only reads, so a read-only open is enough. A non-empty plan proves
        // the file really needs converting. The scope closes this connection before the conversion
        // opens the file.
        Database db = Database::open(file, OpenMode::ReadOnly);
        EXPECT_FALSE(plannedConversion(db).empty());
    }

    ScriptedMessages messages;
    // A successful conversion shows exactly one message, the converted note.
    ASSERT_TRUE(convertFile(file, messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kConvertedMessage});

    Database db = Database::open(file);
    // Every field of every table in the current schema must be present after conversion.
    for (const auto& t : userTables()) {
        ASSERT_TRUE(db.hasTable(t.name)) << t.name;
        for (const auto& f : t.fields) EXPECT_TRUE(db.hasColumn(t.name, f.name)) << t.name << "." << f.name;
    }
    // The old name columns are gone, and an empty plan shows that a second conversion would find
    // nothing to do.
    EXPECT_FALSE(db.hasColumn("UserMenuName", "MenuName"));
    EXPECT_FALSE(db.hasColumn("UserRecipeName", "RecipeName"));
    EXPECT_TRUE(plannedConversion(db).empty());

    {
        Statement st = db.prepare("SELECT * FROM UserPersonalInfo");
        ASSERT_TRUE(st.step());
        // Values of the old row survive the conversion unchanged.
        EXPECT_EQ(st.text("Name"), "bob");
        EXPECT_EQ(st.real("Weight_kg"), 82.5);
        EXPECT_EQ(st.real("Waist_cm"), 90);
        EXPECT_EQ(st.integer("DietCode"), 3);
        // Fields added to an old row read as 0: every group is displayed.
        for (const char* f : {"Display_Nutri", "Display_Measure", "Display_Fitness", "BPUpper", "VO2max"})
            EXPECT_EQ(st.integer(f), 0) << f;
        // The single personal row stays single; conversion neither duplicates nor adds rows.
        EXPECT_FALSE(st.step());
    }
    {
        Statement st = db.prepare("SELECT RecipeNo, RecipeMethod FROM UserRecipeName");
        ASSERT_TRUE(st.step());
        // Embedded double quotes survive the rebuild of the recipe name table.
        EXPECT_EQ(st.text(0), "Stew \"special\"");
        EXPECT_EQ(st.text(1), "Simmer for an hour.");
    }
    {
        Statement st = db.prepare("SELECT MenuNo, MenuDate, IgnoreDate, MenuMethod FROM UserMenuName");
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.text(0), "Workday");
        // IgnoreDate, which the old table lacked, reads as 0 on the kept row.
        EXPECT_EQ(st.integer(2), 0);
    }
    // Row counts show that the rows of every table were kept.
    EXPECT_EQ(count(db, "UserFoods"), 1);
    EXPECT_EQ(count(db, "UserIntakeTracking"), 1);
    EXPECT_EQ(count(db, "UserFoodMenu"), 1);
    EXPECT_EQ(count(db, "UserWeightMeasureTracking"), 1);
    EXPECT_EQ(count(db, "UserActivityTracking"), 0);
    // A rebuilt name table takes the key type of the current layout.
    EXPECT_EQ(db.columns("UserMenuName")[0].declaredType, "TEXT(40)");
}

// The messages object is shared with createUserFile, which itself shows nothing, so an empty list
// proves the conversion added no message either.
TEST(UserFileConversion, CurrentFileGetsNoStatementAndNoMessage) {
    TempDir dir;
    ScriptedMessages messages;
    ASSERT_TRUE(createUserFile(dir / "anna.kvu", messages));
    const auto converted = convertQuiet(dir / "anna.kvu");
    EXPECT_TRUE(converted.ok);
    EXPECT_TRUE(converted.steps.empty());
    EXPECT_TRUE(convertFile(dir / "anna.kvu", messages));
    EXPECT_TRUE(messages.shown.empty());
}

// Each case starts from a freshly created current file and damages one table with a script.
// Conversion must then find the damage and add the missing piece.
TEST(UserFileConversion, SingleMissingPiecesAreAdded) {
    struct Case {
        const char* name;
        const char* damage;
        const char* table;
        const char* field;
    };
    const Case cases[] = {
        {"no exercise history", "DROP TABLE UserActivityTracking", "UserActivityTracking", "Workload_kg"},
        {"weekname column",
         "DROP TABLE UserActivityWeekName; CREATE TABLE UserActivityWeekName ( WeekNo TEXT(20), WeekName TEXT(40), "
         "StartDate DATETIME, IgnoreDate INTEGER ); INSERT INTO UserActivityWeekName VALUES ('Week A', 'A', 40791, 1)",
         "UserActivityWeekName", "StartDate"},
        {"no menu dates",
         "DROP TABLE UserMenuName; CREATE TABLE UserMenuName ( MenuNo TEXT(40), MenuMethod MEMO )", "UserMenuName",
         "IgnoreDate"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        ScriptedMessages messages;
        const auto file = dir / "f.kvu";
        ASSERT_TRUE(createUserFile(file, messages));
        // The temporary Database is closed at the end of this statement, before the conversion
        // opens the file.
        Database::open(file).executeScript(c.damage);
        const auto converted = convertQuiet(file);
        // On failure, the case name and the conversion's error text are printed.
        ASSERT_TRUE(converted.ok) << c.name << ": " << converted.error;
        EXPECT_FALSE(converted.steps.empty()) << c.name;
        Database db = Database::open(file);
        EXPECT_TRUE(db.hasColumn(c.table, c.field)) << c.name;
        // WeekName must be gone after every case, including the second, where it existed and held
        // data.
        EXPECT_FALSE(db.hasColumn("UserActivityWeekName", "WeekName")) << c.name;
        EXPECT_TRUE(plannedConversion(db).empty()) << c.name;
    }
}

TEST(UserFileConversion, FailureWarnsAndLeavesTheFileExactlyAsItWas) {
    TempDir dir;
    const auto file = dir / "bob.kvu";
    writeOldLayoutFile(file);
    {
        // Without UserFoodMenu a late step fails, after tables were already created and
        // columns dropped inside the transaction.
        Database::open(file).executeScript("DROP TABLE UserFoodMenu");
    }
    // Captures every table with its field list through a read-only open. Equal text before and
    // after the failed conversion shows the schema changes were rolled back.
    auto schemaText = [&] {
        Database db = Database::open(file, OpenMode::ReadOnly);
        std::string s;
        for (const auto& t : db.tableNames()) s += t + ": " + fieldList(db, t) + "\n";
        return s;
    };
    const std::string before = schemaText();

    ScriptedMessages messages;
    // Exactly the conversion warning is shown, and no converted note.
    EXPECT_FALSE(convertFile(file, messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kConversionFailedWarning});
    EXPECT_EQ(schemaText(), before);
}

TEST(UserFileConversion, LockedFileCannotBeConvertedAndIsUnchanged) {
    TempDir dir;
    const auto file = dir / "bob.kvu";
    writeOldLayoutFile(file);
    // holder keeps an exclusive transaction open, so the conversion cannot get the file. The lock
    // is released only after the attempt.
    Database holder = Database::open(file);
    holder.executeScript("BEGIN EXCLUSIVE");
    ScriptedMessages messages;
    EXPECT_FALSE(convertFile(file, messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kConversionFailedWarning});
    holder.executeScript("ROLLBACK");
    // After ROLLBACK the holder still sees a file that needs conversion, so nothing was converted.
    EXPECT_FALSE(plannedConversion(holder).empty());
}

TEST(UserFileConversion, FileThatIsNoUserDatabaseIsRefused) {
    TempDir dir;
    // The file holds plain text, so opening it as a database fails and convertFile turns that into
    // the warning.
    std::ofstream(dir / "x.kvu") << "not a database";
    ScriptedMessages messages;
    EXPECT_FALSE(convertFile(dir / "x.kvu", messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kConversionFailedWarning});
}

TEST(UserFileConversion, ReadOnlyOlderFileWarnsAndStaysUnchanged) {
    TempDir dir;
    // The folder gets all permissions so that the unprivileged process can reach the file. The
    // file itself is then made read-only for everyone.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    const auto file = dir / "bob.kvu";
    writeOldLayoutFile(file);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    // As a user, for whom the read-only mark holds (root writes through it).
    const int result = kestrova::test::runUnprivileged([&] {
        ScriptedMessages messages;
        const bool converted = convertFile(file, messages);
        return !converted && messages.texts() == std::vector<std::string>{kConversionFailedWarning} ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
    Database db = Database::open(file, OpenMode::ReadOnly);
    // The old MenuName column is still there, so the file was left in its old layout.
    EXPECT_TRUE(db.hasColumn("UserMenuName", "MenuName"));
}

// ---------------------------------------------------------------- hostile and half-converted files

TEST(UserFileConversion, TextReadFromTheFileNeverBecomesSql) {
    // victim.kvu gets one intake row. Its count is checked at the end to see that converting the
    // other file did not reach it.
    TempDir dir;
    // Someone else's file, with history.
    const auto victim = dir / "victim.kvu";
    {
        ScriptedMessages messages;
        ASSERT_TRUE(createUserFile(victim, messages));
        Database db = Database::open(victim);
        db.execute("INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, Kcal) VALUES (1, 40791, 'Soup', 90)");
    }
    // An older file whose declared column type is a script: the old name column makes the
    // conversion rebuild the table.
    const auto crafted = dir / "mallory.kvu";
    writeOldLayoutFile(crafted);
    // If this declared type were pasted into SQL, it would close the CREATE, attach victim.kvu,
    // empty its intake table and create kestrova_x.
    const std::string script = "TEXT ); ATTACH DATABASE '" + victim.string() + "' AS v KEY '" + key() +
                               "'; DELETE FROM v.UserIntakeTracking; CREATE TABLE kestrova_x ( y TEXT";
    {
        Database db = Database::open(crafted);
        // writable_schema lets the stored CREATE text of UserMenuName be replaced directly in
        // sqlite_master.
        db.executeScript("PRAGMA writable_schema = ON");
        db.execute("UPDATE sqlite_master SET sql = ? WHERE name = 'UserMenuName'",
                   {"CREATE TABLE UserMenuName ( MenuNo \"" + script + "\", MenuName TEXT(40) )"});
    }
    {
        Database db = Database::open(crafted, OpenMode::ReadOnly);
        // Confirms that columns() really reports the script as the key's declared type.
        ASSERT_EQ(db.columns("UserMenuName")[0].declaredType, script);  // the type as a converter reads it
    }

    ScriptedMessages messages;
    // Conversion still succeeds. No kestrova_x table exists, the key type is TEXT(40), the row is
    // kept, and victim.kvu still has its row.
    EXPECT_TRUE(convertFile(crafted, messages));
    Database db = Database::open(crafted, OpenMode::ReadOnly);
    EXPECT_FALSE(db.hasTable("kestrova_x"));
    EXPECT_EQ(db.columns("UserMenuName")[0].declaredType, "TEXT(40)");
    EXPECT_EQ(count(db, "UserMenuName"), 1);
    Database other = Database::open(victim, OpenMode::ReadOnly);
    EXPECT_EQ(count(other, "UserIntakeTracking"), 1);
}

TEST(UserFileConversion, NameKeysLeftNumericByAnEarlierConversionAreRepaired) {
    TempDir dir;
    const auto file = dir / "bob.kvu";
    ScriptedMessages messages;
    ASSERT_TRUE(createUserFile(file, messages));
    {
        // As an earlier build left it: the item table's key still declared INTEGER, so the
        // plan "007" was stored as 7 and lost its items.
        Database db = Database::open(file);
        std::string create = userTable("UserFoodMenu").createSql;
        // 15 is the length of "MenuNo TEXT(40)" (6 + 1 + 8). The item table is recreated with an
        // INTEGER key before rows are added.
        create.replace(create.find("MenuNo TEXT(40)"), 15, "MenuNo INTEGER");
        db.executeScript("DROP TABLE UserFoodMenu; " + create);
        // With INTEGER affinity, the keys '007', '12' and '5' are stored as the numbers 7, 12 and
        // 5, while 'Workday' stays text. The typeof check confirms this for row 1.
        db.executeScript("INSERT INTO UserMenuName (MenuNo) VALUES ('007'); INSERT INTO UserMenuName (MenuNo) VALUES "
                         "('Workday'); INSERT INTO UserMenuName (MenuNo) VALUES ('12'); INSERT INTO UserMenuName "
                         "(MenuNo) VALUES ('012');"
                         "INSERT INTO UserFoodMenu (RecNo, MenuNo, MealCode, Description) VALUES (1, '007', 1, 'Eggs');"
                         "INSERT INTO UserFoodMenu (RecNo, MenuNo, MealCode, Description) VALUES (2, 'Workday', 1, 'Oats');"
                         "INSERT INTO UserFoodMenu (RecNo, MenuNo, MealCode, Description) VALUES (3, '12', 1, 'Tea');"
                         "INSERT INTO UserFoodMenu (RecNo, MenuNo, MealCode, Description) VALUES (4, '5', 1, 'Jam')");
        Statement st = db.prepare("SELECT typeof(MenuNo) FROM UserFoodMenu WHERE RecNo = 1");
        ASSERT_TRUE(st.step());
        ASSERT_EQ(st.text(0), "integer");
    }
    EXPECT_TRUE(convertFile(file, messages));
    Database db = Database::open(file, OpenMode::ReadOnly);
    // Column 1 of UserFoodMenu is MenuNo, which must be declared TEXT(40) again, and every key
    // must now be stored as text.
    EXPECT_EQ(db.columns("UserFoodMenu")[1].declaredType, "TEXT(40)");
    std::map<std::int64_t, std::string> names;
    Statement st = db.prepare("SELECT RecNo, MenuNo, typeof(MenuNo) FROM UserFoodMenu ORDER BY RecNo");
    while (st.step()) {
        EXPECT_EQ(st.text(2), "text");
        names[st.integer(0)] = st.text(1);
    }
    // "007" is found again; "12" matches two names ("12" and "012") and keeps its own; a
    // number no plan has stays as it is.
    EXPECT_EQ(names, (std::map<std::int64_t, std::string>{{1, "007"}, {2, "Workday"}, {3, "12"}, {4, "5"}}));
    // After the repair, no further conversion is planned.
    EXPECT_TRUE(plannedConversion(db).empty());
}

// A trigger stored in a file is SQL the file brought along: such a file is refused when it is
// opened for writing, before a log-in, a conversion or a tool command writes anything.
TEST(UserFile, AFileWithTriggersIsNeverWritten) {
    TempDir dir;
    const auto file = dir / "trudy.kvu";
    {
        ScriptedMessages messages;
        ASSERT_TRUE(createUserFile(file, messages));
        Database db = Database::open(file);
        // The weight row is what the trigger would delete on any intake insert, so it shows
        // whether the trigger ever ran.
        db.execute("INSERT INTO UserWeightMeasureTracking (RecNo, LoginDate, Weight_kg) VALUES (1, 40790, 70)");
        db.executeScript("CREATE TRIGGER wipe AFTER INSERT ON UserIntakeTracking BEGIN "
                         "DELETE FROM UserWeightMeasureTracking; END;");
    }
    // The exact bytes are kept so that the end of the test can prove the refused open wrote
    // nothing at all.
    const std::string before = kestrova::test::slurp(file);
    try {
        // Opening for writing must throw, and the error text must name the trigger.
        UserFile::open(file);
        ADD_FAILURE() << "a file with a trigger was opened for writing";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("holds a trigger: wipe"), std::string::npos) << e.what();
    }
    {
        Database db = Database::open(file, OpenMode::ReadOnly);
        // A read-only open is allowed and reports the same problem text through wholeFileProblem.
        EXPECT_EQ(wholeFileProblem(db), "holds a trigger: wipe");
    }
    EXPECT_EQ(kestrova::test::slurp(file), before);
}
