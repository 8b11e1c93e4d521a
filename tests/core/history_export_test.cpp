// Tab-delimited exports: the three intake files byte for byte from a small user file, the
// messages of the sequence, and a failed export leaving an earlier file as it was.

#include "base/Dates.h"
#include "history/Exports.h"
#include "history/ExportField.h"
#include "history/GeneratedHistory.h"
#include "history/IntakeHistory.h"
#include "session/AppState.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "support/UserFileTests.h"
#include "support/FileText.h"
#include "support/LoggedIn.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>

using namespace kestrova;
using history::ExportKind;
using test::ScriptedMessages;

namespace {

// Two day numbers two days apart. The exports print them as 05 Sep 2011 and 07 Sep 2011, and the
// day between them has no rows.
const int kSep5 = 40791, kSep7 = 40793;

// The 43 nutrient column names in export order. All three intake exports share them in their
// headers.
const char* const kNutrientHeader =
    "Carb_g\tProt_g\tFat_g\tFiber_g\tSugar_g\tWater_g\tSatFat_g\tMonoUnsatFat_g\tPolyUnsatFat_g\tChol_mg\tEPA_g\t"
    "DHA_g\tAA_g\tLA_g\tALA_g\tVitA_IU\tVitA_mcg\tVitC_mg\tVitE_mcg\tThiamin_mg\tRiboflavin_mg\tNiacin_mg\t"
    "VitB6_mg\tVitK_mcg\tVitD_mcg\tFolate_mcg\tVitB12_mcg\tPantoAcid_mg\tACarot_mcg\tBCarot_mcg\tBCrypto_mcg\t"
    "Lycopene_mcg\tLutZea_mcg\tSodium_mg\tCalcium_mg\tPhosphorus_mg\tMagnesium_mg\tPotassium_mg\tIron_mg\t"
    "Zinc_mg\tCopper_mg\tSelenium_mcg\tManganese_mg";

// Positions among the 43 nutrient columns from Carb_g.
enum { Carb = 0, Prot = 1, Fiber = 3, Chol = 9, VitAIU = 15 };

// Joins the fields with tabs and ends the line with CR LF, the line form the exports write.
std::string line(const std::vector<std::string>& fields) {
    std::string s;
    for (std::size_t i = 0; i < fields.size(); ++i) s += (i ? "\t" : "") + fields[i];
    return s + "\r\n";
}

// Builds the 43 nutrient fields with every position set to zero's text except those given in set.
// Passing "" as zero gives the fields of an export without intake.
std::vector<std::string> nutrients(std::map<int, std::string> set, const std::string& zero = "0") {
    std::vector<std::string> v(43, zero);
    for (const auto& [i, text] : set) v[static_cast<std::size_t>(i)] = text;
    return v;
}

// Concatenates field lists, so an expected line can be built as date and description fields, then
// nutrients, then portion fields.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct ExportFile : test::LoggedInTest {
    history::ExportTarget target;

    // Rows are inserted as RecNo 2, 1, 3 so that the exports' ordering by day and then RecNo shows
    // in the output.
    void SetUp() override {
        LoggedInTest::SetUp();
        target = {dir.path(), "Anna"};
        // Recorded out of order within 5 Sep; nothing on 6 Sep; 7 Sep without a cholesterol value.
        row(2, kSep5, "Toast", {{"Kcal", 250}, {"Carb_g", 30.5}, {"GL_g", 7.25}}, "slice", 2, 60);
        row(1, kSep5, "Milk", {{"Kcal", 100}, {"Prot_g", 3.4}, {"VitAIU_IU", 120}}, "cup", 1, 244);
        row(3, kSep7, "Apple, raw", {{"Kcal", 52}, {"Fiber_g", 2.4}, {"Chol_mg", -1}}, "medium", 1, 182);
    }

    // Fills every nutrient portion column and GL_g with 0 unless a value is given, so only the
    // listed values are non-zero. A negative value is stored as NULL.
    void row(std::int64_t rec, int day, const std::string& description, std::map<std::string, double> values,
             const std::string& portion, double size, double grams) {
        std::vector<std::string> columns{"RecNo", "LoginDate", "Description", "Portion", "PortionSize", "PortionSize_g"};
        std::vector<store::Value> row{rec, static_cast<std::int64_t>(day), description, portion, size, grams};
        for (const auto& n : nutrition::kNutrientSet) values.try_emplace(std::string(n.portionColumn), 0.0);
        values.try_emplace("GL_g", 0.0);
        for (const auto& [field, value] : values) {
            columns.push_back(field);
            row.push_back(value < 0 ? store::Value{} : store::Value{value});  // -1 stands for null
        }
        db->insertRow("UserIntakeTracking", columns, row);
    }

    // Scripts a yes to the confirmation prompt. Each run therefore shows the prompt and then one
    // result message.
    bool run(ExportKind kind, const std::function<history::ExportTable()>& build) {
        messages.answers = {true};
        return history::runExport(kind, target, build, messages);
    }
};

} // namespace

TEST_F(ExportFile, DetailedIntakeMetricByteForByte) {
    // true selects kJ: each kcal is multiplied by 4.2. Milk's 100 kcal becomes 420, toast's 250
    // becomes 1050 and the apple's 52 becomes 218.4.
    ASSERT_TRUE(run(ExportKind::IntakeAll, [&] { return history::intakeAllExport(*db, kSep5, kSep7, true); }));
    // Milk (RecNo 1) comes before Toast (RecNo 2) on 5 Sep. The apple's NULL cholesterol becomes
    // an empty field, not 0.
    const std::string expected =
        std::string("Intake_Date\tDescription\tGL\tkJ\t") + kNutrientHeader + "\tPortion\tPortionSize\tPortionSize_g\r\n" +
        line(std::vector<std::string>{"05 Sep 2011", "Milk", "0", "420"} + nutrients({{Prot, "3.4"}, {VitAIU, "120"}}) +
             std::vector<std::string>{"cup", "1", "244"}) +
        line(std::vector<std::string>{"05 Sep 2011", "Toast", "7.25", "1050"} + nutrients({{Carb, "30.5"}}) +
             std::vector<std::string>{"slice", "2", "60"}) +
        line(std::vector<std::string>{"07 Sep 2011", "Apple, raw", "0", "218.4"} +
             nutrients({{Fiber, "2.4"}, {Chol, ""}}) + std::vector<std::string>{"medium", "1", "182"});
    EXPECT_EQ(test::slurp(dir / "ANNA_INTAKE_ALL.TXT"), expected);
    EXPECT_EQ(messages.texts().back(),
              "The detailed intake history for user ANNA\nsuccessfully exported to tab-delimited text file\n"
              "ANNA_INTAKE_ALL.TXT\nwhich can be found in your default user file location\n" +
                  dir.path().string() + ".");
}

TEST_F(ExportFile, DailyIntakeHasOneLinePerDayWithIntake) {
    // The daily sums for 5 Sep are 420 + 1050 = 1470 kJ and GL 7.25 + 0. 6 Sep has no rows and
    // gets no line.
    ASSERT_TRUE(run(ExportKind::IntakeDaily, [&] { return history::intakeDailyExport(*db, kSep5, kSep7, true); }));
    const std::string header = std::string("Intake_Date\tkJ\tGL\t") + kNutrientHeader + "\r\n";
    EXPECT_EQ(test::slurp(dir / "ANNA_INTAKE_DAILY.TXT"),
              header +
                  line(std::vector<std::string>{"05 Sep 2011", "1470", "7.25"} +
                       nutrients({{Carb, "30.5"}, {Prot, "3.4"}, {VitAIU, "120"}})) +
                  line(std::vector<std::string>{"07 Sep 2011", "218.4", "0"} + nutrients({{Fiber, "2.4"}, {Chol, ""}})));

    messages.shown.clear();
    // The same data cut to one day and given in kcal: the header says Kcal and 5 Sep totals 250 +
    // 100 = 350.
    ASSERT_TRUE(run(ExportKind::IntakeDaily, [&] { return history::intakeDailyExport(*db, kSep5, kSep5, false); }));
    EXPECT_EQ(test::slurp(dir / "ANNA_INTAKE_DAILY.TXT"),
              std::string("Intake_Date\tKcal\tGL\t") + kNutrientHeader + "\r\n" +
                  line(std::vector<std::string>{"05 Sep 2011", "350", "7.25"} +
                       nutrients({{Carb, "30.5"}, {Prot, "3.4"}, {VitAIU, "120"}})));
    // The second export replaced the first after the confirmation only.
    EXPECT_EQ(messages.shown.size(), 2u);
}

TEST_F(ExportFile, AverageWritesTheFieldsAsShownWithTheStoredName) {
    history::HistoryPeriod period;
    period.select(kSep5, kSep7);
    // The mean is taken over days with intake only. 350 and 52 kcal give 402 / 2 = 201, not a
    // three-day mean.
    const auto average = history::averageIntake(history::dailyTotals(*db, kSep5, kSep7));
    const auto fields = history::intakeFields(average.mean, false);
    EXPECT_EQ(fields.energy, "201");
    // The export writes the field texts it is given, with the name as stored. GL 7.25 / 2 = 3.625
    // appears as 3.6, and carbs 30.5 / 2 = 15.25 as 15.3.
    ASSERT_TRUE(run(ExportKind::IntakeAverage, [&] { return history::intakeAverageExport("Anna", period, fields, false); }));
    // Decimals of each nutrient from Carb_g on, zeros as the panel shows them.
    const std::vector<std::string> shown{
        "15.3", "1.7", "0.0", "1.2", "0.0", "0.0", "0.0", "0.0", "0.0", "0",    "0.00", "0.00", "0.00", "0.00", "0.00",
        "60",   "0",   "0.0", "0.00", "0.00", "0.00", "0.00", "0.00", "0.0", "0.0", "0",    "0.00", "0.00", "0",    "0",
        "0",    "0",   "0",   "0",    "0",    "0",    "0",    "0",    "0.00", "0.00", "0.00", "0.0", "0.00"};
    EXPECT_EQ(test::slurp(dir / "ANNA_INTAKE_AVG.TXT"),
              std::string("Name\tStart_Date\tEnd_Date\tKcal\tGL\t") + kNutrientHeader + "\r\n" +
                  line(std::vector<std::string>{"Anna", "05 Sep 2011", "07 Sep 2011", "201", "3.6"} + shown));

    // A period without intake still writes the header and the name and dates.
    ASSERT_TRUE(run(ExportKind::IntakeAverage,
                    [&] { return history::intakeAverageExport("Anna", period, history::emptyIntakeFields(), true); }));
    // With kJ selected and empty fields, the header says kJ and every value field is empty.
    EXPECT_EQ(test::slurp(dir / "ANNA_INTAKE_AVG.TXT"),
              std::string("Name\tStart_Date\tEnd_Date\tkJ\tGL\t") + kNutrientHeader + "\r\n" +
                  line(std::vector<std::string>{"Anna", "05 Sep 2011", "07 Sep 2011", "", ""} + nutrients({}, "")));
}

TEST_F(ExportFile, ConfirmationNoAndEmptyPeriodWriteNothing) {
    test::put(dir / "ANNA_INTAKE_ALL.TXT", "earlier");
    messages.answers = {false};
    // Answering no returns false with only the prompt shown, and the earlier file keeps its text.
    EXPECT_FALSE(history::runExport(ExportKind::IntakeAll, target,
                                    [&] { return history::intakeAllExport(*db, kSep5, kSep7, true); }, messages));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{
                  "The detailed intake history for user ANNA\nwill be exported into a tab-delimited text file. This "
                  "text file can afterwards\ndirectly be imported into spreadsheet and database application software "
                  "\nsuch as Microsoft Excel or Access.\n\nThis exported file will be named ANNA_INTAKE_ALL.TXT\nand "
                  "created in your default user file location which currently is set at\n" +
                  dir.path().string() +
                  ".\n\nPLEASE NOTE: Any previously exported detailed intake history from the same\nuser found in "
                  "this location will be OVERWRITTEN without prompting.\n\nDo you wish to continue?"});

    messages.shown.clear();
    // kSep5 + 1 is the empty day between the two days with rows. The prompt is answered yes, and
    // then an inform message takes the place of any writing.
    EXPECT_FALSE(run(ExportKind::IntakeAll, [&] { return history::intakeAllExport(*db, kSep5 + 1, kSep5 + 1, true); }));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].kind, ScriptedMessages::Kind::Inform);
    EXPECT_EQ(messages.shown[1].text, "The intake history table for user ANNA\nis empty. There is nothing to export.");
    EXPECT_EQ(test::slurp(dir / "ANNA_INTAKE_ALL.TXT"), "earlier");
}

TEST_F(ExportFile, AFailureWarnsAndLeavesTheEarlierFile) {
    test::put(dir / "ANNA_INTAKE_DAILY.TXT", "earlier");
    // Records the order of the progress callbacks as letters: b for begin, w for written and e for
    // end.
    struct Progress : history::ExportProgress {
        std::string steps;
        void begin() override { steps += "b"; }
        void written() override { steps += "w"; }
        void end() override { steps += "e"; }
    } progress;

    // The query fails: no panel, the warning, the earlier file.
    messages.answers = {true};
    // The table builder throws before any progress call, so no panel appears and steps stays
    // empty.
    EXPECT_FALSE(history::runExport(ExportKind::IntakeDaily, target,
                                    [&]() -> history::ExportTable { throw store::DbError("no such table"); }, messages,
                                    &progress));
    EXPECT_EQ(messages.texts().back(),
              "An error occurred while processing.\nCould not export consolidated daily intake history. ");
    EXPECT_EQ(test::slurp(dir / "ANNA_INTAKE_DAILY.TXT"), "earlier");
    EXPECT_EQ(progress.steps, "");

    // The file cannot be put in place: the panel comes down, the warning, no done message, no
    // temporary file left.
    std::filesystem::remove(dir / "ANNA_INTAKE_DAILY.TXT");
    // A non-empty directory at the export's name makes the final move fail after the temporary
    // file has been written.
    std::filesystem::create_directory(dir / "ANNA_INTAKE_DAILY.TXT");
    test::put(dir / "ANNA_INTAKE_DAILY.TXT" / "keep", "x");
    messages.shown.clear();
    messages.answers = {true};
    EXPECT_FALSE(history::runExport(ExportKind::IntakeDaily, target,
                                    [&] { return history::intakeDailyExport(*db, kSep5, kSep7, false); }, messages,
                                    &progress));
    // begin and end are called but written is not, because the file never reached its place.
    EXPECT_EQ(progress.steps, "be");
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].kind, ScriptedMessages::Kind::Warn);
    // No entry in the folder may still carry the temporary-file marker in its name after the
    // failure.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().string().find("kestrova-tmp"), std::string::npos) << e.path();

    // A good run: panel up, written, down, then the done message.
    progress.steps.clear();
    std::filesystem::remove_all(dir / "ANNA_INTAKE_DAILY.TXT");
    messages.answers = {true};
    EXPECT_TRUE(history::runExport(ExportKind::IntakeDaily, target,
                                   [&] { return history::intakeDailyExport(*db, kSep5, kSep7, false); }, messages,
                                   &progress));
    // A successful run reports all three steps in order.
    EXPECT_EQ(progress.steps, "bwe");
}

// An export's name given to a user file (renamed, or another user's file) refuses the export
// with the file's name and leaves it whole; a link at the name is replaced itself.
TEST_F(ExportFile, AUserFileAtTheExportsNameIsNeverReplaced) {
    const auto file = dir / "ANNA_INTAKE_DAILY.TXT";
    {
        // A user database is created at the export's own path. The export must refuse to overwrite
        // it.
        store::Database other = store::Database::create(file);
        other.executeScript("CREATE TABLE UserPersonalInfo ( Age REAL )");
    }
    const std::string before = test::slurp(file);
    EXPECT_FALSE(run(ExportKind::IntakeDaily, [&] { return history::intakeDailyExport(*db, kSep5, kSep7, false); }));
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().kind, ScriptedMessages::Kind::Warn);
    // The warning names the full path. Comparing the bytes before and after shows the user file
    // untouched.
    EXPECT_EQ(messages.texts().back(), file.string() + " was not replaced: it is a Kestrova user file.");
    EXPECT_EQ(test::slurp(file), before);

    // Through a link: the link becomes the export, the user file stays.
    const auto user = dir / "Other.kvu";
    std::filesystem::rename(file, user);
    // create_symlink points the export's name at the renamed user file.
    std::filesystem::create_symlink(user, file);
    messages.shown.clear();
    EXPECT_TRUE(run(ExportKind::IntakeDaily, [&] { return history::intakeDailyExport(*db, kSep5, kSep7, false); }));
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_EQ(test::slurp(user), before);
    // The export written in place of the link allows reading and writing by the owner only.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A history far longer than the writer's buffer: the streamed file is byte for byte the text
// of the same rows read whole first, with the detailed export's own query.
TEST_F(ExportFile, ALongHistoryStreamsTheSameBytesAsItsRowsReadWhole) {
    // Generates a long intake history from the food database in the program folder. The asserts
    // below require more than 10,000 rows and more than 4 MiB of text.
    auto foods = store::FoodDatabase::openInProgramFolder(KESTROVA_PROGRAM_DIR);
    history::generateHistory(*db, foods, {2011, 9, 4}, 2);
    const int first = kSep5 - 800;

    std::string columns = kNutrientHeader, sql = "SELECT LoginDate, Description, GL_g, (Kcal * 4.2), ";
    // Turns the tab-separated header into a comma-separated column list for the SELECT. VitA_IU is
    // the export's header name for the stored column VitAIU_IU, so that one name is swapped.
    for (char& c : columns) c = c == '\t' ? ',' : c;
    columns.replace(columns.find("VitA_IU"), 7, "VitAIU_IU");
    sql += columns + ", Portion, PortionSize, PortionSize_g FROM UserIntakeTracking "
                     "WHERE LoginDate >= ? AND LoginDate <= ? ORDER BY LoginDate, RecNo";
    std::string expected =
        std::string("Intake_Date\tDescription\tGL\tkJ\t") + kNutrientHeader + "\tPortion\tPortionSize\tPortionSize_g\r\n";
    store::Statement st = db->prepare(sql);
    st.bind(1, first).bind(2, kSep7);
    std::size_t rows = 0;
    while (st.step()) {
        // The first column is the day, formatted as the exports show it. Every later column goes
        // through exportField.
        std::vector<std::string> fields{base::formatDay(st.real(0), base::DateStyle::DayMonYear)};
        for (int c = 1; c < st.columnCount(); ++c) fields.push_back(history::exportField(st.value(c)));
        expected += line(fields);
        ++rows;
    }
    ASSERT_GT(rows, 10000u);
    ASSERT_GT(expected.size(), 4u << 20);

    ASSERT_TRUE(run(ExportKind::IntakeAll, [&] { return history::intakeAllExport(*db, first, kSep7, true); }));
    const std::string written = test::slurp(dir / "ANNA_INTAKE_ALL.TXT");
    EXPECT_EQ(written.size(), expected.size());
    // Checking equality inside EXPECT_TRUE avoids printing megabytes of text on a mismatch.
    EXPECT_TRUE(written == expected);
}

TEST(ExportField, NumbersAsTheEngineKeepsThemWithoutExponents) {
    struct Case {
        store::Value value;
        std::string text;
    };
    // Doubles print with up to 15 significant digits and no exponent: 0.1 + 0.2 shows as 0.3, -0.0
    // as 0, and 1.5e-7 as 0.00000015. NULL becomes an empty field, and a text is written unchanged
    // by exportField.
    for (const Case& c : std::vector<Case>{{store::Value{}, ""},
                                           {std::int64_t{42}, "42"},
                                           {250 * 4.2, "1050"},
                                           {80 * 2.20462, "176.3696"},
                                           {1.75 * 39.37, "68.8975"},
                                           {0.1 + 0.2, "0.3"},
                                           {200 / 38.67, "5.17196793379881"},
                                           {-0.0, "0"},
                                           {1.5e-7, "0.00000015"},
                                           {2.5e16, "25000000000000000"},
                                           {std::string("Apple\twith tab"), "Apple\twith tab"}})
        EXPECT_EQ(history::exportField(c.value), c.text);
    // Inside the file a TAB or line break of a text would split its line; it becomes a blank.
    EXPECT_EQ(history::exportText({{"A", "B"}, {{"x\ty", "1\r\n2"}}}), "A\tB\r\nx y\t1  2\r\n");
    // A NUL becomes a blank too, and bytes that are no UTF-8 the replacement character.
    EXPECT_EQ(history::exportText({{"A", "B"}, {{std::string("nul\0here", 8), "bad\xFF\xC3"}}}),
              "A\tB\r\nnul here\tbad\xEF\xBF\xBD\xEF\xBF\xBD\r\n");
}

TEST(ExportName, UpperCaseNameInTheLocation) {
    // The user name is upper-cased in the file name. A name holding path parts still yields a file
    // directly in the location.
    const history::ExportTarget t{"/users/here", "Anna"};
    EXPECT_EQ(t.file(ExportKind::IntakeAverage), std::filesystem::path("/users/here/ANNA_INTAKE_AVG.TXT"));
    EXPECT_EQ(t.file(ExportKind::IntakeAll).filename(), "ANNA_INTAKE_ALL.TXT");
    EXPECT_EQ(t.file(ExportKind::BodyStateProgress).filename(), "ANNA_BODYSTATE_PROG.TXT");
    const history::ExportTarget odd{"/users/here", "../x"};
    EXPECT_EQ(odd.file(ExportKind::IntakeAll).parent_path(), std::filesystem::path("/users/here"));
}
