// Importing intake and body state history from delimited text: the reader's quirks and limits,
// the formats of other trackers written from their column lists, refused rows, duplicates,
// cancel, removal of the last import, and our own exports read back byte for byte.

#include "base/Dates.h"
#include "base/DelimitedText.h"
#include "history/Exports.h"
#include "history/GeneratedHistory.h"
#include "history/HistoryImport.h"
#include "session/ColumnMappings.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "store/IntakeTotals.h"
#include "support/ExchangeItems.h"
#include "support/FileText.h"
#include "support/UserFileTests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace kestrova;
using history::ImportFormat;
using history::ImportKind;

namespace {

// Day numbers of 1 and 2 Mar 2024 for reading stored rows back. kDec14 is the import date passed
// to runHistoryImport, and it shows up in the undo caption.
const int kMar1 = base::dayNumber({2024, 3, 1}), kMar2 = kMar1 + 1;
const int kDec14 = base::dayNumber({2026, 12, 14});

// Copies a record's fields into owned strings, so they can be kept after the reader moves on.
std::vector<std::string> fieldsOf(const base::DelimitedReader::Record& r) {
    return {r.fields.begin(), r.fields.end()};
}

// One reader case: the input text, the delimiter the reader should detect, the trimmed header, the
// records, and the line on which each record starts.
struct ReadCase {
    const char* name;
    std::string text;
    char delimiter;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> records;
    std::vector<std::size_t> lines;
};

// The value of a field of the intake rows of a day with a description, or nothing for null.
std::optional<double> stored(store::Database& db, const std::string& column, int day, const std::string& description) {
    // Only the first matching row is read, so callers pick descriptions that are unique within the
    // day.
    auto st = db.prepare("SELECT " + column + " FROM UserIntakeTracking WHERE LoginDate = ? AND Description = ?");
    st.bind(1, day).bind(2, description);
    // Throws rather than returning nullopt, so a missing row is never mistaken for a NULL value.
    if (!st.step()) throw std::runtime_error("no row " + description);
    if (st.isNull(0)) return std::nullopt;
    return st.real(0);
}

// Same as stored, but for the body-state table, with one row per day assumed.
std::optional<double> bodyValue(store::Database& db, const std::string& column, int day) {
    auto st = db.prepare("SELECT " + column + " FROM UserWeightMeasureTracking WHERE LoginDate = ?");
    st.bind(1, day);
    if (!st.step()) throw std::runtime_error("no body state row");
    if (st.isNull(0)) return std::nullopt;
    return st.real(0);
}

// Returns the first column of the first row. It is used only with aggregate queries, which yield
// exactly one row.
std::int64_t count(store::Database& db, const std::string& sql) {
    auto st = db.prepare(sql);
    st.step();
    return st.integer(0);
}

// The daily totals kept beside the rows equal the rows' own sums, day by day.
void expectTotalsMatchRows(store::Database& db) {
    // Both queries are ordered by day so they can be walked in step. count(*) is compared with
    // Items.
    auto rows = db.prepare("SELECT LoginDate, count(*), SUM(Kcal), SUM(Prot_g) FROM UserIntakeTracking GROUP BY LoginDate ORDER BY LoginDate");
    auto totals = db.prepare(std::string("SELECT LoginDate, Items, Kcal, Prot_g FROM ") + store::kIntakeTotalsTable + " ORDER BY LoginDate");
    for (;;) {
        const bool r = rows.step(), t = totals.step();
        // A day present in one result but not in the other ends the check here, through the
        // assert's return.
        ASSERT_EQ(r, t) << "the totals have another number of days than the rows";
        if (!r) return;
        // Compares values, so the Items count must equal count(*) and the sums must match exactly.
        for (int c = 0; c < 4; ++c) EXPECT_EQ(rows.value(c), totals.value(c)) << "day " << rows.real(0) << " column " << c;
    }
}

} // namespace

TEST(DelimitedText, ReadsTheQuirksOfSpreadsheetsAndTrackers) {
    const ReadCase cases[] = {
        {"comma, CR LF, byte-order mark", "\xEF\xBB\xBF" "Date,Meal\r\n2024-03-01,Lunch\r\n", ',', {"Date", "Meal"},
         {{"2024-03-01", "Lunch"}}, {2}},
        {"quoted delimiters, doubled quotes and a line break inside quotes",
         "A,B,C\n\"x, y\",\"say \"\"hi\"\"\",\"two\nlines\"\n3,4,5\n", ',', {"A", "B", "C"},
         {{"x, y", "say \"hi\"", "two\nlines"}, {"3", "4", "5"}}, {2, 4}},
        {"semicolons outnumber the commas of decimal numbers", "Day;Energy (kcal)\n2024-03-01;307,5\n", ';',
         {"Day", "Energy (kcal)"}, {{"2024-03-01", "307,5"}}, {2}},
        {"tabs; a quote that does not close the field is a character",
         "Intake_Date\tDescription\n05 Sep 2011\t\"Big\" burger, with cheese\n", '\t', {"Intake_Date", "Description"},
         {{"05 Sep 2011", "\"Big\" burger, with cheese"}}, {2}},
        {"empty lines and a last line without its end; empty cells kept", "A,B\n\n1,\n\n,2", ',', {"A", "B"},
         {{"1", ""}, {"", "2"}}, {3, 5}},
        {"a formula is text, never anything else", "Name,Calories\n=cmd|' /C calc'!A0,100\n", ',', {"Name", "Calories"},
         {{"=cmd|' /C calc'!A0", "100"}}, {2}},
        {"blanks around header names go", " Date , Weight\n2024-03-01,80\n", ',', {"Date", "Weight"},
         {{"2024-03-01", "80"}}, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        base::DelimitedReader reader(c.text);
        // An empty problem before reading means the header was accepted. It is checked again after
        // all records are read.
        ASSERT_EQ(reader.problem(), "");
        EXPECT_EQ(reader.delimiter(), c.delimiter);
        EXPECT_EQ(reader.header(), c.header);
        std::vector<std::vector<std::string>> records;
        std::vector<std::size_t> lines;
        base::DelimitedReader::Record r;
        while (reader.next(r)) {
            records.push_back(fieldsOf(r));
            lines.push_back(r.line);
        }
        EXPECT_EQ(reader.problem(), "");
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(DelimitedText, RefusesWhatNoExportHoldsWithTheReason) {
    // Small limits, so that each bound can be crossed with a short text.
    base::DelimitedLimits small;
    small.fileBytes = 4096;
    small.recordBytes = 200;
    small.fieldBytes = 50;
    small.columns = 10;
    const struct {
        const char* name;
        std::string text;
        const char* problem;
    } cases[] = {
        {"a NUL byte", std::string("A,B\n1,\0\n", 8), "Line 2: the file holds binary data"},
        {"a control byte in the header", "A\x01,B\n", "Line 1: the file holds binary data"},
        {"a line over the bound", "A,B\n1," + std::string(300, 'x') + "\n", "Line 2: a line longer than 200 bytes"},
        {"a field over the bound", "A,B\n1," + std::string(60, 'x') + "\n", "Line 2: a field longer than 50 bytes"},
        {"a quote never closed", "A,B\n1,\"open\n2,3\n", "Line 2: a quoted field is never closed"},
        {"too many columns", "A\n1,2,3,4,5,6,7,8,9,10,11\n", "Line 2: more than 10 columns"},
        {"a file over the bound", "A\n" + std::string(5000, '1'), "The file is larger than 4 KB"},
        {"nothing at all", "\r\n\r\n", "The file is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        base::DelimitedReader reader(c.text, small);
        base::DelimitedReader::Record r;
        while (reader.next(r)) {}
        // Only the start of the message is compared: rfind at position 0 returns 0 only when the
        // problem begins with the expected text.
        EXPECT_EQ(reader.problem().rfind(c.problem, 0), 0u) << reader.problem();
    }
    // One line of many megabytes with the program's own limits: refused after its first part.
    const std::string oneLine = "A,B\n1," + std::string(8u << 20, 'x');
    // 8 MiB in one unfinished line. The default per-line bound of 256 KB refuses it on the first
    // call to next.
    base::DelimitedReader reader(oneLine);
    base::DelimitedReader::Record r;
    EXPECT_FALSE(reader.next(r));
    EXPECT_NE(reader.problem().find("a line longer than 256 KB"), std::string::npos) << reader.problem();
}

TEST(DelimitedText, AFileIsReadInBlocksRecordForRecordAsTheWholeText) {
    // Several blocks of records, quoted fields with delimiters and line breaks among them, so
    // that records and quoted fields straddle the blocks' edges.
    std::string text = "\xEF\xBB\xBF" "Date,Food Name,Calories\r\n";
    // Every seventh item is quoted with a comma, a line break and doubled quotes. Line endings
    // alternate between CR LF and LF, and a blank line follows every thousandth record.
    for (int i = 0; i < 120000; ++i) {
        text += "2024-03-01,";
        text += i % 7 ? "Item " + std::to_string(i) : "\"Item, " + std::to_string(i) + "\nsecond \"\"line\"\"\"";
        text += "," + std::to_string(i % 500) + (i % 3 ? "\r\n" : "\n");
        if (i % 1000 == 0) text += "\n";
    }
    ASSERT_GT(text.size(), 3u << 20);
    test::TempDir dir;
    const auto file = dir / "long.csv";
    test::put(file, text);
    const auto readAll = [](base::DelimitedReader& reader) {
        std::vector<std::pair<std::size_t, std::vector<std::string>>> out;
        base::DelimitedReader::Record r;
        while (reader.next(r)) out.emplace_back(r.line, fieldsOf(r));
        return out;
    };
    base::DelimitedReader whole(text);
    // The File form reads from disk in blocks, so records and quoted fields cross block edges.
    // Both readers must still give the same fields and starting lines.
    base::DelimitedReader blocks(base::DelimitedReader::File{file.string()});
    EXPECT_EQ(blocks.header(), whole.header());
    const auto a = readAll(whole), b = readAll(blocks);
    EXPECT_EQ(blocks.problem(), "");
    ASSERT_EQ(a.size(), 120000u);
    EXPECT_TRUE(a == b);
    // After the last record, the file reader's position has reached the file's size.
    EXPECT_EQ(blocks.position(), blocks.size());

    // Binary data far into the file is found there, with its line.
    text.insert(text.size() - 40, 1, '\0');
    test::put(file, text);
    base::DelimitedReader binary(base::DelimitedReader::File{file.string()});
    readAll(binary);
    base::DelimitedReader binaryWhole(text);
    readAll(binaryWhole);
    EXPECT_EQ(binary.problem().rfind("Line ", 0), 0u);
    EXPECT_EQ(binary.problem(), binaryWhole.problem());
}

TEST(DelimitedText, NumbersAsTrackersWriteThem) {
    const struct {
        const char* text;
        bool decimalComma;
        std::optional<double> value;
    } cases[] = {
        {"12.5", false, 12.5}, {" 7 ", false, 7.0}, {"307,5", true, 307.5}, {"307,5", false, std::nullopt},
        {"-3", false, -3.0}, {"", false, std::nullopt}, {"abc", false, std::nullopt}, {"1.2.3", false, std::nullopt},
        {"1e5", false, std::nullopt}, {"nan", false, std::nullopt}, {".5", false, 0.5}, {"+2", true, 2.0},
    };
    // A decimal comma is accepted only when asked for. Exponents, "nan", several points and empty
    // text give no number, while surrounding blanks, a leading point and a plus sign are accepted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(base::delimitedNumber(c.text, c.decimalComma), c.value);
    }
}

// ---- the formats

struct HistoryImport : test::NewUserFileTest {
    // Plans an import of the text into the fixture's user file without writing anything.
    history::ImportPlan plan(const std::string& text, history::ImportOptions options = {}) {
        return history::planHistoryImport(db_, text, options);
    }
    // Plans the import, expects no problem, and writes with "file.csv" as the source name and
    // kDec14 as the import date. Returns the number of rows written, or 0 when the run gave no
    // result.
    std::size_t import(const std::string& text, history::ImportOptions options = {}) {
        const auto p = plan(text, options);
        EXPECT_EQ(p.problem, "");
        const auto written = history::runHistoryImport(db_, p, "file.csv", kDec14);
        EXPECT_TRUE(written);
        return written.value_or(0);
    }
};

TEST_F(HistoryImport, MyFitnessPalNutritionSummaryGivesOneItemPerMealWithoutTheShares) {
    const std::string text =
        "\xEF\xBB\xBF" "Date,Meal,Calories,Fat (g),Saturated Fat,Polyunsaturated Fat,Monounsaturated Fat,Trans Fat,"
        "Cholesterol,Sodium (mg),Potassium,Carbohydrates (g),Fiber,Sugar,Protein (g),Vitamin A,Vitamin C,Calcium,Iron,"
        "Note\r\n"
        "2024-03-01,Breakfast,450,12.5,3,2,5,0,210,480,300,60,8,12,20,10,15,20,8,\"eggs, toast\"\r\n"
        "2024-03-01,Dinner,700,25,9,4,10,0.5,95,900,800,70,6,9,45,5,30,10,15,\r\n"
        "2024-03-02,Snacks,150,,,,,,,,,20,,,3,,,,,\r\n";
    // Three meal rows over two days. Each meal becomes one item, named after its meal with the
    // source added.
    const auto p = plan(text);
    ASSERT_EQ(p.problem, "");
    EXPECT_EQ(p.formatText, "MyFitnessPal Nutrition Summary");
    EXPECT_EQ(p.records, 3u);
    EXPECT_EQ(p.days, 2u);
    EXPECT_TRUE(p.refused.empty());
    const auto lines = history::previewLines(p);
    const std::string preview = ::testing::PrintToString(lines);
    // The preview must explain why the four percentage columns are not stored, and must list the
    // columns that no field takes.
    EXPECT_NE(preview.find("Vitamin A, Vitamin C, Calcium and Iron are given there as a % of a daily value"), std::string::npos);
    EXPECT_NE(preview.find("Columns not imported: Trans Fat, Note"), std::string::npos) << preview;

    EXPECT_EQ(import(text), 3u);
    EXPECT_EQ(stored(db_, "Kcal", kMar1, "Breakfast (MyFitnessPal)"), 450);
    EXPECT_EQ(stored(db_, "Chol_mg", kMar1, "Breakfast (MyFitnessPal)"), 210);
    EXPECT_EQ(stored(db_, "Potassium_mg", kMar1, "Dinner (MyFitnessPal)"), 800);
    // The file has no GL column, yet GL is stored as 0 rather than NULL.
    EXPECT_EQ(stored(db_, "GL_g", kMar1, "Dinner (MyFitnessPal)"), 0);
    // The shares of a daily value are no amounts: not there, not 0.
    EXPECT_EQ(stored(db_, "Calcium_mg", kMar1, "Breakfast (MyFitnessPal)"), std::nullopt);
    EXPECT_EQ(stored(db_, "VitC_mg", kMar1, "Breakfast (MyFitnessPal)"), std::nullopt);
    EXPECT_EQ(stored(db_, "Fat_g", kMar2, "Snacks (MyFitnessPal)"), std::nullopt);
    EXPECT_EQ(stored(db_, "Carb_g", kMar2, "Snacks (MyFitnessPal)"), 20);
    // Imported rows must also update the daily totals table.
    expectTotalsMatchRows(db_);
    // Both days hold an item with NULL vitamins and minerals, so both days count.
    EXPECT_EQ(history::daysWithUnmeasuredNutrients(db_, kMar1, kMar2), 2u);
    EXPECT_EQ(history::unmeasuredNutrientsNote(2), "2 days include imported items without vitamins and minerals");
}

TEST_F(HistoryImport, CronometerServingsWithDecimalCommasAndUnitsConverted) {
    const std::string text =
        "Day;Time;Group;Food Name;Amount;Energy (kcal);Protein (g);Carbs (g);Fat (g);Fiber (g);Vitamin C (mg);"
        "B12 (Cobalamin) (\xC2\xB5g);Vitamin D (IU);Selenium (\xC2\xB5g);Sodium (g);Caffeine (mg)\n"
        "2024-03-01;08:00;Breakfast;\"Oats; rolled\";1,00 cup;307,5;10,7;54,8;5,3;8,2;0;0;0;28,9;0,002;\n"
        "2024-03-01;12:30;Lunch;Salmon;100 g;208;20,4;0;13,4;0;3,9;3,2;526;24;0,059;\n"
        "2024-03-02;;Dinner;Coffee;1 cup;2;0,3;0;0,1;;;;;;;95\n";
    // Semicolons are detected as the delimiter because they outnumber the decimal commas. "Oats;
    // rolled" stays one field because it is quoted.
    const auto p = plan(text);
    ASSERT_EQ(p.problem, "");
    EXPECT_EQ(p.format, ImportFormat::Cronometer);
    EXPECT_EQ(import(text), 3u);
    EXPECT_EQ(stored(db_, "Kcal", kMar1, "Oats; rolled"), 307.5);
    EXPECT_EQ(stored(db_, "Prot_g", kMar1, "Oats; rolled"), 10.7);
    // 526 IU is stored as 13.15, so this unit is divided by 40. Sodium given as 0.059 g becomes 59
    // mg.
    EXPECT_DOUBLE_EQ(*stored(db_, "VitD_mcg", kMar1, "Salmon"), 13.15);   // 526 IU
    EXPECT_DOUBLE_EQ(*stored(db_, "Sodium_mg", kMar1, "Salmon"), 59);     // grams to milligrams
    EXPECT_EQ(stored(db_, "VitB12_mcg", kMar1, "Salmon"), 3.2);
    EXPECT_EQ(stored(db_, "Selenium_mcg", kMar1, "Oats; rolled"), 28.9);
    // An empty cell stays NULL. Caffeine has no stored field and is dropped.
    EXPECT_EQ(stored(db_, "VitC_mg", kMar2, "Coffee"), std::nullopt);
    EXPECT_EQ(stored(db_, "Calcium_mg", kMar1, "Salmon"), std::nullopt);   // not in the file
    auto portion = db_.prepare("SELECT Portion FROM UserIntakeTracking WHERE Description = 'Oats; rolled'");
    ASSERT_TRUE(portion.step());
    // The portion keeps the file's text, decimal comma included.
    EXPECT_EQ(portion.text(0), "1,00 cup");
    expectTotalsMatchRows(db_);
}

TEST_F(HistoryImport, LoseItLeavesExerciseOutAndMacroFactorKeepsEmptyCellsEmpty) {
    const std::string loseIt =
        "Date,Name,Type,Quantity,Units,Calories,Fat (g),Protein (g),Carbohydrates (g)\n"
        "03/01/2024,Banana,Breakfast,1,Each,105,0.4,1.3,27\n"
        "03/01/2024,Running,Exercise,30,Minutes,-300,,,\n"
        "03/02/2024,\"Pizza, cheese\",Dinner,2,Slice,570,20,24,72\n";
    auto p = plan(loseIt);
    ASSERT_EQ(p.problem, "");
    EXPECT_EQ(p.format, ImportFormat::LoseIt);
    // The exercise row is left out and counted in leftOut; it is not refused.
    EXPECT_EQ(p.leftOut, 1u);
    EXPECT_TRUE(p.refused.empty());
    EXPECT_EQ(import(loseIt), 2u);
    // PortionSize takes the Quantity column: 2 slices.
    EXPECT_EQ(stored(db_, "PortionSize", kMar2, "Pizza, cheese"), 2);
    EXPECT_EQ(stored(db_, "Prot_g", kMar2, "Pizza, cheese"), 24);

    // Tab-delimited, with an empty Fiber cell on the only row.
    const std::string macroFactor = "Date\tTime\tFood Name\tCalories\tProtein (g)\tCarbs (g)\tFat (g)\tFiber (g)\n"
                                    "2024-03-01\t07:45\tGreek Yogurt\t130\t23\t9\t0\t\n";
    p = plan(macroFactor);
    EXPECT_EQ(p.format, ImportFormat::MacroFactor);
    EXPECT_EQ(import(macroFactor), 1u);
    EXPECT_EQ(stored(db_, "Fat_g", kMar1, "Greek Yogurt"), 0);            // a measured 0
    EXPECT_EQ(stored(db_, "Fiber_g", kMar1, "Greek Yogurt"), std::nullopt); // an empty cell
    expectTotalsMatchRows(db_);
}

TEST_F(HistoryImport, MyFitnessPalWeightsInTheUsersUnit) {
    const std::string text = "Date,Weight\n2024-03-01,180.4\n2024-03-05,179\n";
    history::ImportOptions imperial;
    // Default options are non-metric, so the weight is read as pounds and divided by 2.20462.
    const auto p = plan(text, imperial);
    ASSERT_EQ(p.problem, "");
    // A header of only Date and Weight is read as body state history.
    EXPECT_EQ(p.kind, ImportKind::BodyState);
    EXPECT_EQ(import(text, imperial), 2u);
    EXPECT_DOUBLE_EQ(*bodyValue(db_, "Weight_kg", kMar1), 180.4 / 2.20462);
    EXPECT_EQ(bodyValue(db_, "BodyFat", kMar1), std::nullopt);
    history::ImportOptions metric;
    metric.metric = true;
    // With metric set, the weight is stored as given, in kilograms.
    EXPECT_EQ(import("Date,Weight\n2024-03-07,81.5\n", metric), 1u);
    EXPECT_EQ(bodyValue(db_, "Weight_kg", kMar1 + 6), 81.5);
}

TEST_F(HistoryImport, RefusedRowsAreToldByLineAndTheRestImported) {
    const std::string text = "Date,Time,Food Name,Calories,Protein (g),Carbs (g),Fat (g),Fiber (g)\n"
                             "2024-03-01,,Ok,100,1,1,1,1\n"
                             "2024-02-30,,Bad day,100,,,,\n"
                             "yesterday,,Word,100,,,,\n"
                             "1700-01-01,,Old,100,,,,\n"
                             "01 Jan 10000,,Far,100,,,,\n"
                             "2024-03-01,,Negative,100,-5,,,\n"
                             "2024-03-01,,Text,abc,,,,\n"
                             "2024-03-01,,Huge,90000,,,,\n"
                             "2024-03-01,,No energy,,1,,,\n"
                             "2024-03-01,,=cmd|' /C calc'!A0,100,,,,\n";
    const auto p = plan(text);
    ASSERT_EQ(p.problem, "");
    const std::vector<std::pair<std::size_t, std::string>> expected = {
        {3, "the date \"2024-02-30\" is not a date"},
        {4, "the date \"yesterday\" is not a date"},
        {5, "the date \"1700-01-01\" is before 14 Sep 1752 or after 31 Dec 9999"},
        {6, "the date \"01 Jan 10000\" is before 14 Sep 1752 or after 31 Dec 9999"},
        {7, "Protein (g) \"-5\" is negative"},
        {8, "Calories \"abc\" is no number"},
        {9, "Calories \"90000\" is over 50000"},
        {10, "no energy"},
    };
    std::vector<std::pair<std::size_t, std::string>> refused;
    for (const auto& r : p.refused) refused.emplace_back(r.line, r.reason);
    EXPECT_EQ(refused, expected);
    // toWrite counts the rows that will be written, here the two accepted ones.
    EXPECT_EQ(p.toWrite(), 2u);
    EXPECT_EQ(import(text), 2u);
    // The formula is the item's name, as typed in the other program.
    EXPECT_EQ(stored(db_, "Kcal", kMar1, "=cmd|' /C calc'!A0"), 100);
    const auto preview = history::previewLines(p);
    EXPECT_EQ(preview.back(), "Refused: line 10: no energy");
}

TEST_F(HistoryImport, MillionsOfRefusedLinesAreCountedNotEachKept) {
    std::string text = "Date,Food Name,Calories\n2024-03-01,Apple,52\n";
    // 10,003 refused lines follow the one good row.
    for (int i = 0; i < 10003; ++i) text += "x\n";
    const auto p = plan(text);
    // Only the first 10,000 refusals are kept; the rest are just counted.
    EXPECT_EQ(p.refused.size(), 10000u);
    const auto lines = history::previewLines(p);
    // lines[1] is the count line, with thousands separators: 1 + 10,003 = 10,004 rows read.
    EXPECT_EQ(lines[1], "Rows: 10,004 read, 1 to import, 10,003 refused");
    EXPECT_EQ(lines.back(), "Not listed: 3 more refused rows");
    EXPECT_EQ(import(text), 1u);
}

TEST_F(HistoryImport, AFileThatIsNoKnownExportOrNotOfTheKindAskedIsRefusedWhole) {
    // A header that matches no known export, with no mapping given, is refused whole.
    EXPECT_NE(plan("When,What\n2024-03-01,x\n").problem.find("not those of an export Kestrova reads"), std::string::npos);
    history::ImportOptions body;
    body.kind = ImportKind::BodyState;
    // A food log asked for as body state is refused, and the message names the kind it holds.
    EXPECT_EQ(plan("Date,Food Name,Calories\n2024-03-01,x,1\n", body).problem,
              "The file is a MacroFactor food log export, which holds intake history, not body state history.");
    history::ImportOptions cronometer;
    cronometer.format = ImportFormat::Cronometer;
    // A forced format whose required columns are missing is refused with those columns named.
    EXPECT_EQ(plan("Date,Food Name,Calories\n2024-03-01,x,1\n", cronometer).problem,
              "The file is no Cronometer servings export: it has no column Day, Energy (kcal).");
    // A control byte in the first line is reported as binary data.
    EXPECT_EQ(plan(std::string("\x7f" "ELF\x02\x01\x01\0\0", 9)).problem.rfind("Line 1: the file holds binary data", 0), 0u);
}

TEST_F(HistoryImport, AFileOfGigabytesIsRefusedBeforeItIsRead) {
    // Sparse: the size is there without the disk space.
    const auto huge = dir_ / "huge.csv";
    test::put(huge, "Date,Food Name,Calories\n");
    // resize_file makes a 2 GiB sparse file, which the size check must refuse before reading any
    // of it.
    std::filesystem::resize_file(huge, 2ull << 30);
    const auto p = history::planHistoryImportFile(db_, huge.string(), {});
    EXPECT_EQ(p.problem, "The file is larger than 256 MB: no export of a tracker is that large.");
    EXPECT_EQ(history::planHistoryImportFile(db_, (dir_ / "missing.csv").string(), {}).problem,
              (dir_ / "missing.csv").string() + " is not a file that can be read.");
}

TEST_F(HistoryImport, AFileChangedBetweenItsPreviewAndTheImportIsNotImported) {
    const auto file = dir_ / "log.csv";
    test::put(file, "Date,Food Name,Calories\n2024-03-01,Apple,52\n");
    // Plans from the file on disk, which the run reads again.
    const auto p = history::planHistoryImportFile(db_, file.string(), {});
    ASSERT_EQ(p.toWrite(), 1u);
    test::put(file, "Date,Food Name,Calories\n2024-03-01,Apple,52\n2024-03-01,Pear,5700\n");
    const std::string before = test::fingerprint(db_);
    // The run finds the file different from what was planned and throws. The fingerprint shows
    // that nothing in the user file changed.
    EXPECT_THROW(history::runHistoryImport(db_, p, "log.csv", kDec14), std::runtime_error);
    EXPECT_EQ(test::fingerprint(db_), before);
}

TEST_F(HistoryImport, RowsAlreadyInTheHistoryAreSkippedUnlessAskedFor) {
    const std::string text = "Date,Food Name,Calories\n2024-03-01,Apple,52\n2024-03-01,Apple,52\n2024-03-02,Pear,57\n";
    // The two identical Apple rows of one file are both written, because duplicates are sought
    // only in the stored history.
    EXPECT_EQ(import(text), 3u);
    // The same file again: every row is there already.
    auto again = plan(text);
    // On the second plan all three rows match stored rows, both Apples included.
    EXPECT_EQ(again.duplicates, 3u);
    EXPECT_EQ(again.toWrite(), 0u);
    // A plan with nothing to write returns 0 rather than no result.
    EXPECT_EQ(history::runHistoryImport(db_, again, "file.csv", kDec14), std::size_t{0});
    EXPECT_EQ(count(db_, "SELECT count(*) FROM UserIntakeTracking"), 3);
    // Another energy is another item; asked to, the duplicates are imported too.
    EXPECT_EQ(plan("Date,Food Name,Calories\n2024-03-01,Apple,60\n").duplicates, 0u);
    history::ImportOptions all;
    all.skipDuplicates = false;
    EXPECT_EQ(import(text, all), 3u);
    EXPECT_EQ(count(db_, "SELECT count(*) FROM UserIntakeTracking"), 6);
}

TEST_F(HistoryImport, RecordNumbersFollowTheTablesAndTheLastImportCanBeRemoved) {
    // A hand-entered row with RecNo 41 is in the table before any import.
    db_.insertRow("UserIntakeTracking", {"RecNo", "LoginDate", "Description", "Kcal"},
                  {std::int64_t{41}, std::int64_t{kMar1}, std::string("Own"), 300.0});
    // Brings the totals table in line with the hand-inserted row, which expectTotalsMatchRows
    // checks later.
    store::refreshIntakeTotals(db_);
    EXPECT_EQ(import("Date,Food Name,Calories\n2024-03-01,A,1\n2024-03-02,B,2\n"), 2u);
    // New record numbers continue after the table's maximum, giving 42 and 43.
    EXPECT_EQ(count(db_, "SELECT max(RecNo) FROM UserIntakeTracking"), 43);
    EXPECT_EQ(import("Date,Food Name,Calories\n2024-03-02,C,3\n"), 1u);

    auto last = history::lastImport(db_);
    ASSERT_TRUE(last);
    EXPECT_EQ(history::undoCaption(*last), "Remove the import of 14 Dec 2026 (1 item)");
    // Removes only the latest import (C) and returns the number of rows removed.
    EXPECT_EQ(history::undoLastImport(db_), 1u);
    expectTotalsMatchRows(db_);
    // The import before it is the last one now.
    last = history::lastImport(db_);
    ASSERT_TRUE(last);
    EXPECT_EQ(history::undoCaption(*last), "Remove the import of 14 Dec 2026 (2 items)");
    EXPECT_EQ(history::undoLastImport(db_), 2u);
    // Only the hand-entered row is left once both imports are removed.
    EXPECT_EQ(count(db_, "SELECT count(*) FROM UserIntakeTracking"), 1);
    EXPECT_FALSE(history::lastImport(db_));
    expectTotalsMatchRows(db_);

    // Rows of an import changed since (one deleted, another taking its number and row id):
    // the import is no longer removed as a whole, and nothing else goes with it.
    EXPECT_EQ(import("Date,Food Name,Calories\n2024-03-01,D,4\n2024-03-01,E,5\n"), 2u);
    // Deleting E and adding Mine with the next RecNo leaves the import no longer matching the rows
    // recorded for it.
    db_.execute("DELETE FROM UserIntakeTracking WHERE Description = 'E'");
    db_.insertRow("UserIntakeTracking", {"RecNo", "LoginDate", "Description", "Kcal"},
                  {std::int64_t{count(db_, "SELECT max(RecNo) FROM UserIntakeTracking") + 1}, std::int64_t{kMar1},
                   std::string("Mine"), 6.0});
    EXPECT_FALSE(history::lastImport(db_));
    // Neither D nor Mine is removed.
    EXPECT_EQ(history::undoLastImport(db_), 0u);
    EXPECT_EQ(count(db_, "SELECT count(*) FROM UserIntakeTracking WHERE Description = 'Mine'"), 1);
}

TEST_F(HistoryImport, ACancelledImportLeavesTheFileAsItWas) {
    std::string text = "Date,Food Name,Calories\n";
    // 2000 rows, all to be written in one run.
    for (int i = 0; i < 2000; ++i) text += "2024-03-01,Item " + std::to_string(i) + ",10\n";
    const std::string before = test::fingerprint(db_);
    const auto p = plan(text);
    std::size_t seen = 0;
    // The callback receives the rows done and the total, and returning false stops the run. Here
    // it returns false once done reaches 1024.
    const auto written = history::runHistoryImport(db_, p, "file.csv", kDec14, [&](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, 2000u);
        seen = done;
        return done < 1024;
    });
    // A cancelled run gives no result and leaves the fingerprint as before, so the rows written
    // before the stop are not kept.
    EXPECT_FALSE(written);
    EXPECT_EQ(seen, 1024u);
    EXPECT_EQ(test::fingerprint(db_), before);
}

// ---- our own exports read back

struct RoundTrip : test::LoggedInTest {};

TEST_F(RoundTrip, AnExportImportedIntoAnEmptyUserExportsTheSameBytes) {
    auto foods = store::FoodDatabase::openInProgramFolder(KESTROVA_PROGRAM_DIR);
    history::generateHistory(*db, foods, {2011, 9, 4}, 1);
    // Texts a user may have given the items, which the file must carry through.
    db->execute("UPDATE UserIntakeTracking SET Description = '\"Big\" burger, \"extra\"; =1+2' WHERE RecNo = 3");
    db->execute("UPDATE UserIntakeTracking SET Portion = NULL, Fiber_g = NULL WHERE RecNo = 5");
    const int from = base::dayNumber({2010, 1, 1}), to = base::dayNumber({2012, 1, 1});

    test::TempDir other;
    // Each unit setting is exported, imported with the same setting into its own new user file,
    // and exported again.
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "kJ" : "kcal");
        const std::string first = history::exportText(history::intakeAllExport(*db, from, to, metric));
        const std::string bodyFirst =
            history::exportText(history::bodyStateAllExport(*db, from, to, {metric, metric}));
        test::ScriptedMessages quiet;
        const auto file = other / (metric ? "metric.kvu" : "imperial.kvu");
        // A fresh user file for each setting, so that the re-export holds only the imported rows.
        ASSERT_TRUE(store::createUserFile(file, quiet));
        auto empty = store::Database::open(file);
        history::ImportOptions options;
        options.metric = metric;
        // Intake is planned and written first, then body state from the second export.
        auto plan = history::planHistoryImport(empty, first, options);
        ASSERT_EQ(plan.problem, "");
        EXPECT_TRUE(plan.refused.empty());
        ASSERT_TRUE(history::runHistoryImport(empty, plan, "export", kDec14));
        plan = history::planHistoryImport(empty, bodyFirst, options);
        ASSERT_EQ(plan.problem, "");
        EXPECT_EQ(plan.kind, ImportKind::BodyState);
        ASSERT_TRUE(history::runHistoryImport(empty, plan, "export", kDec14));

        // Both re-exports must match their first export byte for byte.
        EXPECT_EQ(history::exportText(history::intakeAllExport(empty, from, to, metric)), first);
        EXPECT_EQ(history::exportText(history::bodyStateAllExport(empty, from, to, {metric, metric})), bodyFirst);
        // The daily sums too. An export gives each value to 15 significant digits, so the sums
        // of the values read back may differ from the sums of the stored ones in that last digit:
        // every field is the same text or the same number to 13 digits.
        const std::string daily = history::exportText(history::intakeDailyExport(empty, from, to, metric));
        const std::string dailyFirst = history::exportText(history::intakeDailyExport(*db, from, to, metric));
        // Splits on tab and LF. The CR of each CR LF stays at the end of a line's last field, and
        // std::stod stops reading before it.
        const auto fields = [](const std::string& text) {
            std::vector<std::string> out;
            std::string field;
            for (const char c : text) {
                if (c == '\t' || c == '\n') {
                    out.push_back(field);
                    field.clear();
                } else {
                    field += c;
                }
            }
            out.push_back(field);
            return out;
        };
        const std::vector<std::string> got = fields(daily), expected = fields(dailyFirst);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            if (got[i] == expected[i]) continue;
            const double a = std::stod(got[i]), b = std::stod(expected[i]);
            // Fields that differ as text must agree as numbers within a relative 1e-13.
            EXPECT_LE(std::abs(a - b), 1e-13 * std::max(std::abs(a), std::abs(b))) << got[i] << " for " << expected[i];
        }
        // The import must leave the totals table consistent with the rows.
        expectTotalsMatchRows(empty);
    }
}

// ---- files of other programs, read through the columns the user chose

TEST(ImportMapping, DatesInTheOrderChosen) {
    using history::DateOrder;
    const struct {
        const char* text;
        DateOrder order;
        std::optional<base::CivilDate> date;
    } cases[] = {
        {"2024-01-31", DateOrder::YearMonthDay, base::CivilDate{2024, 1, 31}},
        {"2024-01-31T08:15:00", DateOrder::YearMonthDay, base::CivilDate{2024, 1, 31}},
        {"31.01.2024 08:15", DateOrder::DayMonthYear, base::CivilDate{2024, 1, 31}},
        {"31/01/2024", DateOrder::DayMonthYear, base::CivilDate{2024, 1, 31}},
        {"01/31/2024", DateOrder::MonthDayYear, base::CivilDate{2024, 1, 31}},
        {"Jan 31, 2024", DateOrder::MonthDayYear, base::CivilDate{2024, 1, 31}},
        {"31-Jan-2024", DateOrder::DayMonthYear, base::CivilDate{2024, 1, 31}},
        {"01/31/2024", DateOrder::DayMonthYear, std::nullopt},   // no 31st month
        {"31/01/24", DateOrder::DayMonthYear, std::nullopt},     // a year of two digits says no century
        {"29.02.2023", DateOrder::DayMonthYear, std::nullopt},
        {"2024-01", DateOrder::YearMonthDay, std::nullopt},
        {"", DateOrder::YearMonthDay, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Text after a full date, such as a time, is ignored. A two-digit year, an invalid day or
        // a partial date gives no date.
        const auto d = history::dateInOrder(c.text, c.order);
        ASSERT_EQ(d.has_value(), c.date.has_value());
        if (d) {
            EXPECT_EQ(base::dayNumber(*d), base::dayNumber(*c.date));
        }
    }
}

TEST(ImportMapping, SuggestedFromTheNamesAndTheFirstDates) {
    const std::vector<std::string> header = {"Logged", "Date", "Food", "Energy (kJ)", "Protein (g)", "Sodium (mg)",
                                             "Mood", "Calories"};
    // The two sample records supply the date strings. 13/01/2024 can only be read day first.
    const auto m = history::suggestedMapping(header, {{"x", "13/01/2024"}, {"y", "02/02/2024"}});
    // "Date" is chosen over "Logged" as the date column.
    EXPECT_EQ(m.columns[history::kMapDate], 1);
    EXPECT_EQ(m.columns[history::kMapDescription], 2);
    EXPECT_EQ(m.columns[history::kMapEnergy], 3);   // the first energy column, the second left alone
    EXPECT_EQ(m.energyUnit, history::EnergyUnit::KJ);
    EXPECT_EQ(m.columns[history::mapTargetOf(base::Protein)], 4);
    EXPECT_EQ(m.columns[history::mapTargetOf(base::Sodium)], 5);
    EXPECT_EQ(m.dateOrder, history::DateOrder::DayMonthYear);   // 13/01 has no 13th month
    // No mapping target takes column 6, Mood.
    EXPECT_EQ(std::count(m.columns.begin(), m.columns.end(), 6), 0);
    EXPECT_EQ(history::mappingProblem(m, header), "");
}

TEST(ImportMapping, AMappingIsUsedOnlyWhenItCanReadTheFile) {
    const std::vector<std::string> header = {"When", "What", "Cal", "Prot"};
    std::string problem;
    // Builds a mapping from key=column assignments and returns its problem. Assignment problems
    // are prefixed so the two sources can be told apart.
    const auto from = [&](std::vector<std::string> a) {
        problem.clear();
        auto m = history::mappingFromAssignments(header, a, problem);
        return m ? history::mappingProblem(*m, header) : "assignment: " + problem;
    };
    // A column is named by its text, here matched regardless of case ("prot" for "Prot"), or by a
    // 1-based number: #3 is Cal.
    EXPECT_EQ(from({"date=When", "energy=#3", "Prot_g=prot", "date-order=dmy", "energy-unit=kJ"}), "");
    const struct {
        std::vector<std::string> assignments;
        std::string problem;
    } cases[] = {
        {{"energy=Cal"}, "Choose the column that holds the date."},
        {{"date=When"}, "Choose the column that holds the energy."},
        {{"date=When", "energy=Cal", "Fat_g=Cal"}, "The column \"Cal\" is chosen for both Energy and Total Fat (g)."},
        {{"date=When", "energy=Calories"}, "assignment: \"energy=Calories\" names no column of the file."},
        {{"date=When", "energy=#5"}, "assignment: \"energy=#5\" names no column of the file."},
        {{"date=When", "Kcal; DROP TABLE x=Cal"}, "assignment: \"Kcal; DROP TABLE x=Cal\" names none of our fields."},
        {{"date=When", "energy=Cal", "date-order=ydm"}, "assignment: \"date-order=ydm\": the date order is ymd, mdy or dmy."},
        {{"When"}, "assignment: \"When\" is no assignment of a column (key=column)."},
    };
    // Each case fails for one reason: a missing date or energy, a column used twice, an unknown
    // column or field, a bad date order, or text without an equals sign.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        EXPECT_EQ(from(c.assignments), c.problem);
    }
}

TEST(ImportMapping, RememberedByTheExactHeaderMostRecentFirst) {
    // Header names holding a tab and a line break check that these are escaped when stored.
    const std::vector<std::string> a = {"When", "What\tnow", "Cal 100%", "Note\nline"};
    const std::vector<std::string> b = {"Day", "Energy"};
    history::ColumnMapping ma;
    ma.columns[history::kMapDate] = 0;
    ma.columns[history::kMapDescription] = 1;
    ma.columns[history::kMapEnergy] = 2;
    ma.dateOrder = history::DateOrder::MonthDayYear;
    ma.energyUnit = history::EnergyUnit::KJ;
    history::ColumnMapping mb;
    mb.columns[history::kMapDate] = 0;
    mb.columns[history::kMapEnergy] = 1;

    // Stored starting from empty text. b is remembered after a, so b comes first.
    std::string text = history::withRememberedMapping("", a, ma);
    text = history::withRememberedMapping(text, b, mb);
    EXPECT_EQ(history::rememberedMapping(text, a), ma);
    EXPECT_EQ(history::rememberedMapping(text, b), mb);
    EXPECT_FALSE(history::rememberedMapping(text, {"When", "What\tnow", "Cal 100%"}));   // another header
    // Each mapping takes two lines, its header and its assignments, so two mappings make four
    // lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);   // every field on its line: tabs and line breaks escaped
    EXPECT_EQ(text.rfind("header\tDay\tEnergy\n", 0), 0u);      // the latest first

    // Remembered again: replaced, not added.
    mb.dateOrder = history::DateOrder::DayMonthYear;
    text = history::withRememberedMapping(text, b, mb);
    EXPECT_EQ(history::rememberedMapping(text, b), mb);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);

    // A record changed by hand into one that no longer suits the header remembers nothing.
    std::string edited = text;
    // mb's energy column, index 1, is stored 1-based as #2. #9 names no column of b's two.
    edited.replace(edited.find("energy=#2"), 9, "energy=#9");
    EXPECT_FALSE(history::rememberedMapping(edited, b));
    EXPECT_FALSE(history::rememberedMapping("garbage\n\x01\x02", b));

    // Only the most recent are kept.
    for (int i = 0; i < 60; ++i) text = history::withRememberedMapping(text, {"Date " + std::to_string(i), "E"}, mb);
    // After 60 more mappings, only kRememberedMappingsMost records of two lines each remain, and
    // a, the oldest, is gone.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 * static_cast<long>(history::kRememberedMappingsMost));
    EXPECT_FALSE(history::rememberedMapping(text, a));
    EXPECT_TRUE(history::rememberedMapping(text, {"Date 59", "E"}));
}

TEST_F(HistoryImport, AFileOfAnotherProgramIsReadThroughTheColumnsChosen) {
    // A semicolon file in no known format, with a date and a time sharing one cell and dates
    // written day first.
    const std::string text = "Wann;Was;Menge;Brennwert (kJ);Eiweiss;Natrium (g);Laune\n"
                             "31.01.2024 08:00;Haferbrei;250 g;1260;10,5;0,4;gut\n"
                             "31.01.2024;;;420;;;\n"
                             "32.01.2024;Kaputt;;100;;;\n"
                             "01.02.2024;Suppe;1 Teller;-5;;;\n"
                             "01.02.2024;Brot;1 Scheibe;336;3;0,2;\n";
    // Not a known export: the first records come back for the choice of columns.
    auto p = plan(text);
    // Without a mapping, the plan reports a problem and returns the first records so that columns
    // can be chosen.
    EXPECT_TRUE(p.needsMapping);
    EXPECT_NE(p.problem, "");
    ASSERT_EQ(p.firstRecords.size(), 5u);
    EXPECT_EQ(p.firstRecords[0][1], "Haferbrei");
    history::ImportOptions body;
    body.kind = ImportKind::BodyState;
    // For body state, the text is not offered for mapping.
    EXPECT_FALSE(plan(text, body).needsMapping);

    std::string problem;
    history::ImportOptions options;
    // energy=#4 picks the fourth column by number. A sodium column given in grams is converted to
    // milligrams.
    options.mapping = history::mappingFromAssignments(
        p.header, {"date=Wann", "description=Was", "portion=Menge", "energy=#4", "Prot_g=Eiweiss", "Sodium_mg=Natrium (g)",
                   "date-order=dmy", "energy-unit=kJ"},
        problem);
    ASSERT_TRUE(options.mapping) << problem;

    // The first rows as they will be stored, refused ones with their reason, read no further
    // than asked.
    options.recordLimit = 4;
    // recordLimit 4 reads only four records. Each is kept as it would be stored, or with its
    // refusal reason.
    p = plan(text, options);
    ASSERT_EQ(p.problem, "");
    EXPECT_EQ(p.format, ImportFormat::Mapped);
    EXPECT_EQ(p.records, 4u);
    ASSERT_EQ(p.sample.size(), 4u);
    // Finds the index of the Kcal field among the plan's columns, where the sample values are
    // kept.
    const auto kcal = static_cast<std::size_t>(std::find(p.columns.begin(), p.columns.end(), "Kcal") - p.columns.begin());
    // 1260 kJ / 4.2 = 300 kcal.
    EXPECT_DOUBLE_EQ(p.sample[0].values[kcal], 300);   // 1260 kJ
    EXPECT_EQ(p.sample[0].row.description, "Haferbrei");
    EXPECT_EQ(p.sample[0].row.portion, "250 g");
    // An empty description gets the placeholder "Food (imported)".
    EXPECT_EQ(p.sample[1].row.description, "Food (imported)");
    EXPECT_EQ(p.sample[2].refused, "the date \"32.01.2024\" is not a date");
    EXPECT_EQ(p.sample[3].refused, "Brennwert (kJ) \"-5\" is negative");

    // A limit of 0 reads every record. 3 of the 5 rows are written, and the two refused rows are
    // left out.
    options.recordLimit = 0;
    EXPECT_EQ(import(text, options), 3u);
    const int jan31 = base::dayNumber({2024, 1, 31}), feb1 = jan31 + 1;
    EXPECT_DOUBLE_EQ(*stored(db_, "Kcal", jan31, "Haferbrei"), 300);
    EXPECT_EQ(stored(db_, "Prot_g", jan31, "Haferbrei"), 10.5);
    EXPECT_DOUBLE_EQ(*stored(db_, "Sodium_mg", jan31, "Haferbrei"), 400);   // grams to milligrams
    EXPECT_EQ(stored(db_, "GL_g", feb1, "Brot"), 0);
    EXPECT_EQ(stored(db_, "Fat_g", feb1, "Brot"), std::nullopt);              // not in the file: not 0
    // 420 kJ / 4.2 = 100 kcal for the row without a description.
    EXPECT_DOUBLE_EQ(*stored(db_, "Kcal", jan31, "Food (imported)"), 100);
    expectTotalsMatchRows(db_);
    // Read again through the same columns, every row is there already.
    EXPECT_EQ(plan(text, options).duplicates, 3u);
}

TEST(ImportMapping, KeptInTheSettingsFolder) {
    test::TempDir settings;
    const std::vector<std::string> header = {"When", "Cal"};
    history::ColumnMapping m;
    m.columns[history::kMapDate] = 0;
    m.columns[history::kMapEnergy] = 1;
    // An empty settings folder holds no mapping yet.
    EXPECT_FALSE(session::rememberedColumnMapping(settings.path(), header));
    session::rememberColumnMapping(settings.path(), header, m);
    // Remembering writes the mappings file into the given folder.
    EXPECT_TRUE(std::filesystem::exists(settings.path() / history::kRememberedMappingsFile));
    EXPECT_EQ(session::rememberedColumnMapping(settings.path(), header), m);
    // A run without a settings folder remembers nothing, and writes nowhere.
    session::rememberColumnMapping({}, header, m);
    EXPECT_FALSE(session::rememberedColumnMapping({}, header));
}
