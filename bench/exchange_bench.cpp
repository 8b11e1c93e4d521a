// Exchange of 200 recipes of 20 ingredients each: all of them imported from an exchange file
// into a user file, and all of them written from the user file into a new exchange file, each
// beside the same statements run bare in one transaction. The budget of each is 1 s, and at
// most 1.5 times its bare statements.
//
// The engine's import also opens the source read-only with the key, runs the whole-file check,
// reads the schema for the kind's tables and fields and checks every name; its write also
// builds the file under a temporary name and renames it into place. The bare statements open
// the source with the key, but check nothing.

#include "base/Messages.h"
#include "nutrition/NutritionExchange.h"
#include "store/Database.h"
#include "store/Exchange.h"
#include "store/UserFile.h"
#include "store/UserSchema.h"
#include "support/UserFiles.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace kestrova;
namespace fs = std::filesystem;

constexpr int kRecipes = 200;
constexpr int kIngredients = 20;

struct Quiet : base::Messages {
    void inform(const std::string&) override {}
    void warn(const std::string& t) override { std::fprintf(stderr, "warning: %s\n", t.c_str()); }
    void error(const std::string& t) override { std::fprintf(stderr, "error: %s\n", t.c_str()); }
    // Yes to the confirmation and the overwrite question, No to "import more?".
    bool ask(const std::string& t) override { return t.find("Do you wish to continue?") != std::string::npos; }
};

const store::ExchangeKind& recipes() { return nutrition::nutritionExchange(nutrition::ExchangeItems::Recipes); }

std::vector<std::string> columns(const char* table, bool withRecNo) {
    std::vector<std::string> out;
    for (const auto& f : store::userTable(table).fields)
        if (withRecNo || f.name != "RecNo") out.push_back(f.name);
    return out;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

std::string marks(std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += i ? ", ?" : "?";
    return out;
}

// The recipes with every field of every ingredient filled, in the user file of a cook.
void fillRecipes(store::Database& db) {
    const auto fields = columns("UserFoodComposition", true);
    store::Transaction tx(db);
    std::int64_t recNo = 1;
    for (int r = 1; r <= kRecipes; ++r) {
        const std::string name = "Recipe " + std::to_string(r);
        db.insertRow("UserRecipeName", {"RecipeNo", "RecipeMethod"},
                     {name, "Mix the dry ingredients, then fold in the wet ones.\nBake for 40 minutes at 180 C."});
        for (int i = 0; i < kIngredients; ++i) {
            std::vector<store::Value> values;
            for (const auto& f : fields) {
                if (f == "RecNo") values.emplace_back(recNo);
                else if (f == "RecipeNo") values.emplace_back(name);
                else if (f == "Description") values.emplace_back("Ingredient " + std::to_string(i) + ", raw, chopped");
                else if (f == "Portion") values.emplace_back(std::string("cup"));
                else values.emplace_back(0.37 * static_cast<double>(recNo % 97) + static_cast<double>(f.size()));
            }
            db.insertRow("UserFoodComposition", fields, values);
            ++recNo;
        }
    }
    tx.commit();
}

struct Fixture {
    fs::path cook;      // holds the recipes
    fs::path exchange;  // the cook's recipes in an exchange file
    std::optional<store::UserFile> eater;  // imports them
    std::optional<store::ImportSource> source;

    Fixture() {
        cook = bench::userFileWithHistory("Cook", 0);
        {
            store::UserFile file = store::UserFile::open(cook);
            fillRecipes(file.db());
            Quiet quiet;
            const auto r = store::writeExchangeFile(file.db(), recipes(), {bench::benchFolder(), "Recipes", {}, "Cook"},
                                                    quiet);
            if (r.outcome != store::ExchangeOutcome::Done) std::exit(1);
            exchange = r.file;
        }
        eater.emplace(store::UserFile::open(bench::userFileWithHistory("Eater", 0)));
        Quiet quiet;
        source = store::openImportSource(recipes(), exchange, store::SourceType::ExchangeFile, quiet);
        if (!source || source->items().size() != kRecipes) std::exit(1);
    }

    // The eater's file as before the import.
    void clearEater() {
        eater->db().executeScript("DELETE FROM UserRecipeName; DELETE FROM UserFoodComposition;");
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void rows(benchmark::State& state) {
    state.counters["recipes"] = kRecipes;
    state.counters["ingredients"] = kRecipes * kIngredients;
}

// ---- import ----

void BM_ImportAllRecipes(benchmark::State& state) {
    Fixture& f = fixture();
    Quiet quiet;
    for (auto _ : state) {
        const auto r = store::importAll(f.eater->db(), *f.source, "Eater", quiet);
        if (r.imported != kRecipes) std::exit(1);
        state.PauseTiming();
        f.clearEater();
        state.ResumeTiming();
    }
    rows(state);
}
BENCHMARK(BM_ImportAllRecipes)->Unit(benchmark::kMillisecond);

// The import's statements: the source opened with the key, its names in name order, per recipe
// the clash test and the name row, then the next RecNo and every ingredient of the source in
// one pass in name and RecNo order, in one transaction.
void BM_ImportAllRecipesBareStatements(benchmark::State& state) {
    Fixture& f = fixture();
    store::Database& db = f.eater->db();
    const auto names = columns("UserRecipeName", true);
    const auto items = columns("UserFoodComposition", false);
    const std::string insertName =
        "INSERT INTO UserRecipeName (" + joined(names) + ") VALUES (" + marks(names.size()) + ")";
    const std::string insertItem = "INSERT INTO UserFoodComposition (RecNo, " + joined(items) + ") VALUES (" +
                                   marks(items.size() + 1) + ")";
    for (auto _ : state) {
        store::Database src = store::Database::open(f.exchange, store::OpenMode::ReadOnly);
        store::Transaction tx(db);
        auto list = src.prepare("SELECT DISTINCT RecipeNo FROM UserRecipeName ORDER BY RecipeNo");
        auto clash = db.prepare("SELECT 1 FROM UserRecipeName WHERE RecipeNo = ?1 LIMIT 1");
        auto nameRow = src.prepare("SELECT " + joined(names) + " FROM UserRecipeName WHERE RecipeNo = ?1 LIMIT 1");
        auto addName = db.prepare(insertName);
        auto addItem = db.prepare(insertItem);
        std::set<std::string> free;
        while (list.step()) {
            const std::string name = list.text(0);
            clash.reset();
            clash.bind(1, name);
            if (clash.step()) continue;
            nameRow.reset();
            nameRow.bind(1, name);
            nameRow.step();
            addName.reset();
            for (int c = 0; c < nameRow.columnCount(); ++c) addName.bind(c + 1, nameRow.value(c));
            addName.run();
            free.insert(name);
        }
        std::int64_t recNo = db.nextRecNo("UserFoodComposition");
        auto itemRows = src.prepare("SELECT " + joined(items) + " FROM UserFoodComposition ORDER BY RecipeNo, RecNo");
        while (itemRows.step()) {
            if (!free.count(itemRows.text(0))) continue;
            addItem.reset();
            addItem.bind(1, recNo++);
            for (int c = 0; c < itemRows.columnCount(); ++c) addItem.bind(c + 2, itemRows.value(c));
            addItem.run();
        }
        tx.commit();
        if (free.size() != kRecipes) std::exit(1);
        state.PauseTiming();
        f.clearEater();
        state.ResumeTiming();
    }
    rows(state);
}
BENCHMARK(BM_ImportAllRecipesBareStatements)->Unit(benchmark::kMillisecond);

// ---- write ----

void BM_WriteAllRecipes(benchmark::State& state) {
    Fixture& f = fixture();
    store::UserFile cook = store::UserFile::open(f.cook);
    const fs::path out = bench::benchFolder() / "Written.kxf";
    Quiet quiet;
    for (auto _ : state) {
        const auto r = store::writeExchangeFile(cook.db(), recipes(), {bench::benchFolder(), "Written", {}, "Cook"}, quiet);
        if (r.rows != kRecipes * (kIngredients + 1)) std::exit(1);
        state.PauseTiming();
        fs::remove(out);
        state.ResumeTiming();
    }
    rows(state);
}
BENCHMARK(BM_WriteAllRecipes)->Unit(benchmark::kMillisecond);

// The write's statements: a new file, the two tables, every name row and every ingredient
// numbered from 1, in one transaction.
void BM_WriteAllRecipesBareStatements(benchmark::State& state) {
    Fixture& f = fixture();
    store::UserFile cook = store::UserFile::open(f.cook);
    store::Database& db = cook.db();
    const fs::path out = bench::benchFolder() / "WrittenBare.kxf";
    const auto names = columns("UserRecipeName", true);
    const auto items = columns("UserFoodComposition", false);
    for (auto _ : state) {
        {
            store::Database x = store::Database::create(out);
            store::Transaction tx(x);
            x.executeScript(store::userTable("UserFoodComposition").createSql);
            x.executeScript(store::userTable("UserRecipeName").createSql);
            auto from = db.prepare("SELECT " + joined(names) + " FROM UserRecipeName");
            auto to = x.prepare("INSERT INTO UserRecipeName (" + joined(names) + ") VALUES (" + marks(names.size()) + ")");
            while (from.step()) {
                to.reset();
                for (int c = 0; c < from.columnCount(); ++c) to.bind(c + 1, from.value(c));
                to.run();
            }
            auto fromItems = db.prepare("SELECT " + joined(items) + " FROM UserFoodComposition ORDER BY RecNo");
            auto toItems = x.prepare("INSERT INTO UserFoodComposition (RecNo, " + joined(items) + ") VALUES (" +
                                     marks(items.size() + 1) + ")");
            std::int64_t recNo = 1;
            while (fromItems.step()) {
                toItems.reset();
                toItems.bind(1, recNo++);
                for (int c = 0; c < fromItems.columnCount(); ++c) toItems.bind(c + 2, fromItems.value(c));
                toItems.run();
            }
            tx.commit();
        }
        state.PauseTiming();
        fs::remove(out);
        state.ResumeTiming();
    }
    rows(state);
}
BENCHMARK(BM_WriteAllRecipesBareStatements)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
