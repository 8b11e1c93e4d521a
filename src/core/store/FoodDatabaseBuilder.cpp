/*
 * Builds the food database from tab-separated files in a data folder. foods.tsv gives each food
 * once, keyed by NDB_No, in its group table. foodlists.tsv copies those foods into "1_" list
 * tables under their own sub groups. maingroups.tsv fills the four edition list tables, and each
 * of its names must map to a built table. Credits, version, exercises and energy rows are copied
 * column for column. All of it is written in one transaction to a temporary file named with the
 * process id, which is renamed onto the output after commit; on any failure the temporary file and
 * its journal are removed and the error rethrown.
 */
#include "store/FoodDatabaseBuilder.h"

#include "base/NutrientSet.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"

#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace kestrova::store {

namespace fs = std::filesystem;

namespace {

// A tab-separated table with a header line; fields never hold tabs or line breaks.
class Tsv {
public:
    explicit Tsv(const fs::path& file) : name_(file.filename().string()) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw FoodDataError("cannot read " + file.string());
        std::string line;
        if (!std::getline(in, line)) throw FoodDataError(name_ + " is empty");
        header_ = split(line);
        while (std::getline(in, line)) {
            if (line.empty()) continue;
            rows_.push_back(split(line));
            if (rows_.back().size() != header_.size())
                throw FoodDataError(name_ + ": line " + std::to_string(rows_.size() + 1) + " has " +
                                    std::to_string(rows_.back().size()) + " fields, expected " +
                                    std::to_string(header_.size()));
        }
    }

    // Exact, linear match on the header; with duplicated headers the first wins, and a missing
    // column throws.
    std::size_t column(std::string_view name) const {
        for (std::size_t i = 0; i < header_.size(); ++i)
            if (header_[i] == name) return i;
        throw FoodDataError(name_ + " has no column " + std::string(name));
    }
    const std::vector<std::vector<std::string>>& rows() const { return rows_; }
    const std::string& name() const { return name_; }

private:
    static std::vector<std::string> split(std::string line) {
        // Dropping a trailing CR lets files with CRLF line ends give the same fields.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (;;) {
            // For the last field, tab is npos, so npos - start makes substr take the rest.
            // Example: "a\tb" gives "a","b"; "a\t" gives "a","" with a trailing empty field.
            const std::size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        return fields;
    }

    std::string name_;
    std::vector<std::string> header_;
    std::vector<std::vector<std::string>> rows_;
};

double number(const Tsv& t, const std::string& text) {
    // An empty field counts as 0, where whole refuses it. from_chars must consume all the text, so
    // "1.5x" or " 2" throws.
    if (text.empty()) return 0;
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size())
        throw FoodDataError(t.name() + ": not a number: " + text);
    return v;
}

std::int64_t whole(const Tsv& t, const std::string& text) {
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Refuses empty text, a value out of range, or anything left after the digits, such as "12.0".
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw FoodDataError(t.name() + ": not a whole number: " + text);
    return v;
}

struct Food {
    std::int64_t ndbNo = 0;
    std::string table;
    std::string subgroup;
    std::string description;
    double gi = 0;
    std::array<double, base::kNutrientCount> per100g{};
    std::string portion;
    double portionGrams = 0;
    std::string credit;
};

// Column positions are looked up once. The nutrient columns follow kNutrientSet order, so
// per100g[i] belongs to kNutrientSet[i].
std::vector<Food> readFoods(const fs::path& dataFolder) {
    const Tsv t(dataFolder / "foods.tsv");
    const auto ndb = t.column("NDB_No"), table = t.column("Table"), sub = t.column("Subgroup"),
               desc = t.column("Description"), gi = t.column("GI"), portion = t.column("Portion"),
               grams = t.column("Portion_g"), credit = t.column("Credit");
    std::array<std::size_t, base::kNutrientCount> nutrient{};
    for (std::size_t i = 0; i < base::kNutrientCount; ++i)
        nutrient[i] = t.column(base::kNutrientSet[i].per100gColumn);

    std::vector<Food> foods;
    foods.reserve(t.rows().size());
    for (const auto& r : t.rows()) {
        Food f;
        f.ndbNo = whole(t, r[ndb]);
        f.table = r[table];
        f.subgroup = r[sub];
        f.description = r[desc];
        f.gi = number(t, r[gi]);
        for (std::size_t i = 0; i < base::kNutrientCount; ++i) f.per100g[i] = number(t, r[nutrient[i]]);
        f.portion = r[portion];
        f.portionGrams = number(t, r[grams]);
        f.credit = r[credit];
        // A food must name a group or restaurant table, never a "1_" list table; the list tables
        // are filled only from foodlists.tsv.
        if (!isFoodTable(f.table) || f.table.starts_with("1_"))
            throw FoodDataError("foods.tsv: food " + r[ndb] + " names no food group table: " + f.table);
        // The text is compared bytewise with the placeholder so each real sub group sorts after
        // it. Example: "Cheese" passes because 'C' follows '-'; a sub group starting with a space
        // or '!' is refused.
        if (f.subgroup.empty() || f.subgroup <= std::string(kAllSubGroups))
            throw FoodDataError("foods.tsv: sub group of food " + r[ndb] + " would sort before the placeholder");
        foods.push_back(std::move(f));
    }
    return foods;
}

// Food tables in the order they are created; each gets its placeholder row first.
using TableRows = std::map<std::string, std::vector<Food>>;

TableRows foodTables(const fs::path& dataFolder, int& groupRows, int& listRows) {
    const std::vector<Food> foods = readFoods(dataFolder);
    // The pointers point into foods, which lives until this function returns; list rows below take
    // copies, so the returned tables own their data.
    std::map<std::int64_t, const Food*> byNumber;
    TableRows tables;
    for (const auto& f : foods) {
        // A repeated NDB_No is refused, so each list row below resolves to exactly one food.
        if (!byNumber.emplace(f.ndbNo, &f).second)
            throw FoodDataError("foods.tsv: food " + std::to_string(f.ndbNo) + " is listed twice");
        tables[f.table].push_back(f);
    }
    groupRows = static_cast<int>(foods.size());

    const Tsv t(dataFolder / "foodlists.tsv");
    const auto table = t.column("Table"), sub = t.column("Subgroup"), ndb = t.column("NDB_No");
    listRows = 0;
    for (const auto& r : t.rows()) {
        // List rows must name one of the fixed "1_" tables.
        if (!isFoodTable(r[table]) || !r[table].starts_with("1_"))
            throw FoodDataError("foodlists.tsv: not a list table: " + r[table]);
        const auto found = byNumber.find(whole(t, r[ndb]));
        if (found == byNumber.end()) throw FoodDataError("foodlists.tsv: unknown food " + r[ndb]);
        // The copy keeps the food's description, nutrients, portion and credit; only the table and
        // sub group are replaced, so one food can appear in many lists.
        Food f = *found->second;
        f.table = r[table];
        f.subgroup = r[sub];
        // Brand lists are checked against "-- All Brands --", other lists against "-- All Sub
        // Groups --".
        if (f.subgroup.empty() || f.subgroup <= std::string(placeholderOf(f.table)))
            throw FoodDataError("foodlists.tsv: sub group of food " + r[ndb] + " would sort before the placeholder");
        tables[f.table].push_back(std::move(f));
        ++listRows;
    }
    return tables;
}

// Column order must match the parameter order in writeFoodTables: NDB_No, Subgroup, Description,
// GI, the nutrients in kNutrientSet order, Portion, Portion_g, Credit.
std::string foodTableSchema(const std::string& quotedTable) {
    std::string sql = "CREATE TABLE " + quotedTable +
                      " (NDB_No INTEGER, Subgroup TEXT, Description TEXT, GI FLOAT";
    for (const auto& n : base::kNutrientSet) sql += ", " + std::string(n.per100gColumn) + " FLOAT";
    return sql + ", Portion TEXT, Portion_g FLOAT, Credit TEXT)";
}

void writeFoodTables(Database& db, const TableRows& tables) {
    // With N nutrients, ?1 to ?4 are fixed and ?5 to ?(N+4) are nutrients, and tail = N+5.
    // Example: for N = 30, Portion, Portion_g and Credit take ?35, ?36 and ?37.
    std::string placeholders = "?1, ?2, ?3, ?4";
    for (std::size_t i = 0; i < base::kNutrientCount; ++i) placeholders += ", ?" + std::to_string(i + 5);
    const std::size_t tail = base::kNutrientCount + 5;
    placeholders += ", ?" + std::to_string(tail) + ", ?" + std::to_string(tail + 1) + ", ?" + std::to_string(tail + 2);

    // The map gives table names in ascending order; only tables that received at least one food
    // are created.
    for (const auto& [name, foods] : tables) {
        const std::string quoted = quoteIdentifier(name);
        db.executeScript(foodTableSchema(quoted));
        // Sub group lists and item lists read in (Subgroup, Description) order.
        db.executeScript("CREATE INDEX " + quoteIdentifier("ix_" + name + "_Subgroup") + " ON " + quoted +
                         " (Subgroup, Description)");
        // The foods of the intake history are found again by their descriptions.
        db.executeScript("CREATE INDEX " + quoteIdentifier("ix_" + name + "_Description") + " ON " + quoted +
                         " (Description)");
        Statement insert = db.prepare("INSERT INTO " + quoted + " VALUES (" + placeholders + ")");
        auto add = [&](const Food& f) {
            // One prepared statement is reused, so each row resets it before binding.
            insert.reset();
            insert.bind(1, f.ndbNo).bind(2, f.subgroup).bind(3, f.description).bind(4, f.gi);
            for (std::size_t i = 0; i < base::kNutrientCount; ++i)
                insert.bind(static_cast<int>(i + 5), f.per100g[i]);
            insert.bind(static_cast<int>(tail), f.portion)
                .bind(static_cast<int>(tail + 1), f.portionGrams)
                .bind(static_cast<int>(tail + 2), f.credit);
            insert.run();
        };
        // The placeholder row is a default Food: NDB_No 0, empty description and zero values,
        // under the table's placeholder sub group.
        Food placeholder;
        placeholder.subgroup = std::string(placeholderOf(name));
        add(placeholder);
        for (const auto& f : foods) add(f);
    }
}

void writeMainGroups(Database& db, const fs::path& dataFolder, const std::set<std::string>& tables) {
    const Tsv t(dataFolder / "maingroups.tsv");
    const auto edition = t.column("Edition"), no = t.column("MaingroupNo"), name = t.column("Maingroup");
    std::map<std::string, std::vector<const std::vector<std::string>*>> byEdition;
    // Rows are grouped by the Edition text, which must be a suffix such as "US"; the pointers stay
    // valid while t lives.
    for (const auto& r : t.rows()) byEdition[r[edition]].push_back(&r);

    for (int e = 1; e <= 4; ++e) {
        const std::string suffix(editionSuffix(e));
        const std::string quoted = quoteIdentifier(mainGroupListTable(e));
        // All four list tables are created, even for an edition with no rows, because
        // byEdition[suffix] yields an empty list.
        db.executeScript("CREATE TABLE " + quoted + " (Maingroup TEXT, MaingroupNo INTEGER)");
        Statement insert = db.prepare("INSERT INTO " + quoted + " VALUES (?1, ?2)");
        for (const auto* r : byEdition[suffix]) {
            const std::string& display = (*r)[name];
            const auto table = foodTableFor(display, e);
            // The display name must map to a table that received foods; a group whose table got no
            // rows is refused.
            if (!table || !tables.count(std::string(*table)))
                throw FoodDataError("maingroups.tsv: \"" + display + "\" (" + suffix + ") has no food table");
            insert.reset();
            insert.bind(1, display).bind(2, whole(t, (*r)[no]));
            insert.run();
        }
        // Each handled edition is erased, so anything left is an unknown edition, and the error
        // names the alphabetically first one.
        byEdition.erase(suffix);
    }
    if (!byEdition.empty()) throw FoodDataError("maingroups.tsv: unknown edition " + byEdition.begin()->first);
}

// Copies a table column for column; `types` gives the columns and their declared types.
int copyTable(Database& db, const fs::path& file, std::string_view table,
              std::initializer_list<std::pair<std::string_view, std::string_view>> types) {
    const Tsv t(file);
    std::string columns, params;
    std::vector<std::size_t> source;
    std::vector<bool> textual;
    int i = 0;
    // Builds a column list such as "Credit TEXT, CreditNotice TEXT" and parameters "?1, ?2" in
    // list order. Columns are found by name, so the file may order them differently.
    for (const auto& [column, type] : types) {
        columns += std::string(i ? ", " : "") + std::string(column) + " " + std::string(type);
        params += std::string(i ? ", " : "") + "?" + std::to_string(i + 1);
        source.push_back(t.column(column));
        textual.push_back(type == "TEXT");
        ++i;
    }
    const std::string quoted = quoteIdentifier(table);
    db.executeScript("CREATE TABLE " + quoted + " (" + columns + ")");
    Statement insert = db.prepare("INSERT INTO " + quoted + " VALUES (" + params + ")");
    for (const auto& r : t.rows()) {
        insert.reset();
        for (std::size_t c = 0; c < source.size(); ++c) {
            const std::string& v = r[source[c]];
            const int index = static_cast<int>(c + 1);
            // TEXT values are bound as given. Other values with no '.' go through whole, and those
            // with a '.' through number. Example: "12" becomes integer 12, "0.5" becomes 0.5, and
            // an empty value in a numeric column throws.
            if (textual[c]) insert.bind(index, v);
            else if (v.find('.') == std::string::npos) insert.bind(index, whole(t, v));
            else insert.bind(index, number(t, v));
        }
        insert.run();
    }
    // Returns the number of data rows copied.
    return static_cast<int>(t.rows().size());
}

void removeQuietly(const fs::path& p) {
    // Errors are ignored, so a file that does not exist is not a failure.
    std::error_code ec;
    fs::remove(p, ec);
}

} // namespace

FoodDatabaseBuildCounts buildFoodDatabase(const fs::path& dataFolder, const fs::path& output) {
    FoodDatabaseBuildCounts counts;
    TableRows tables = foodTables(dataFolder, counts.foods, counts.listRows);
    std::set<std::string> tableNames;
    for (const auto& [name, rows] : tables) tableNames.insert(name);

    // Example: output "FDB.db0" under process 4321 builds in "FDB.db0.building-4321". A leftover
    // file of that name is removed first, so Database::create starts from no file.
    const fs::path temp = output.string() + ".building-" + std::to_string(::getpid());
    removeQuietly(temp);
    try {
        {
            Database db = Database::create(temp);
            Transaction tx(db);
            writeFoodTables(db, tables);
            writeMainGroups(db, dataFolder, tableNames);
            copyTable(db, dataFolder / "credits.tsv", "ZCredit",
                      {{"Credit", "TEXT"}, {"CreditNotice", "TEXT"}, {"WebAddress", "TEXT"}});
            copyTable(db, dataFolder / "version.tsv", "ZVersion", {{"Version", "TEXT"}, {"CompletionDate", "TEXT"}});
            counts.exercises = copyTable(db, dataFolder / "exercises.tsv", "ZExercise",
                                         {{"ExerciseType", "INTEGER"},
                                          {"Exercise", "TEXT"},
                                          {"MuscleGroupType", "INTEGER"},
                                          {"MuscleGroup", "TEXT"},
                                          {"ExerciseNo", "INTEGER"},
                                          {"Instructions", "TEXT"}});
            counts.energyRows = copyTable(db, dataFolder / "energyburn.tsv", "ZEnergyBurn",
                                          {{"CategoryNo", "INTEGER"},
                                           {"RecordNo", "INTEGER"},
                                           {"Activity", "TEXT"},
                                           {"KjKg10Min", "FLOAT"}});
            // Commit is the last step in the block; any earlier exception skips the rename.
            tx.commit();
        }
        // The output appears only as a complete, committed file, and any existing output is
        // replaced.
        fs::rename(temp, output);
    } catch (...) {
        // Clears the partial file and its journal, then rethrows the error.
        removeQuietly(temp);
        removeQuietly(temp.string() + "-journal");
        throw;
    }
    return counts;
}

} // namespace kestrova::store
