/*
 * Runs the listing, creating, copying, renaming and deleting of recipes and meal plans through one
 * code path. A constant Kind record supplies the tables, columns and message texts for each
 * collection. Each public function trims its names and checks a new name with nameFree. It then
 * changes the name table and, through the same name column, the item table; copy, rename and
 * delete do this inside one store::Transaction. Failures are logged, warned once and returned as
 * Failed or an empty optional. A successful copy, rename or delete asks whether to do another and
 * returns Again or Done.
 */
#include "nutrition/Collections.h"

#include "base/Log.h"
#include "base/Text.h"
#include "base/MessageCatalogue.h"
#include "base/Numbers.h"
#include "store/Database.h"

namespace kestrova::nutrition {

namespace {

// The tables and texts of one kind. Table and column names come only from here.
struct Kind {
    // Name table of the kind, with one row per recipe or plan.
    const char* nameTable;
    // Column that holds the name in both the name table and the item table, so every lookup,
    // rename and delete matches on it.
    const char* nameColumn;
    // Column of the free-text instructions that saveInstructions writes.
    const char* methodColumn;
    // Item table, turned into its SQL name by tableName and passed to the stored-portion helpers.
    PortionTable items;
    const char* listFailure;
    const char* emptyList;
    const char* emptyName;
    const char* emptyCopyName;
    const char* emptyNewName;
    const base::MessageTemplate& exists;  // {name}
    const char* accessFailure;
    const char* copyFailure;
    const base::MessageTemplate& created;         // {name}
    const base::MessageTemplate& copied;          // {source}, {name}
    const base::MessageTemplate& renamed;         // {source}, {name}
    const base::MessageTemplate& deleteQuestion;  // {name}
    const base::MessageTemplate& deleted;         // {name}
    const char* instructionsFailure;
    // Warning shown when changeItemQuantity cannot scale an item.
    const char* quantityFailure;
};

namespace t = base::text;

// Aggregate initialisation is positional, so these values must follow the order of the Kind fields
// exactly.
constexpr Kind kRecipes{
    "UserRecipeName",
    "RecipeNo",
    "RecipeMethod",
    PortionTable::RecipeIngredients,
    t::kRecipeListFailure.english,
    t::kNoRecipesNote.english,
    t::kEmptyRecipeNameWarning.english,
    t::kEmptyCopiedRecipeNameWarning.english,
    t::kEmptyNewRecipeNameWarning.english,
    t::kRecipeExistsWarning,
    t::kRecipeAccessFailure.english,
    t::kCopyRecipeFailure.english,
    t::kRecipeCreated,
    t::kRecipeCopiedQuestion,
    t::kRecipeRenamedQuestion,
    t::kDeleteRecipeQuestion,
    t::kRecipeDeletedQuestion,
    t::kRecipeTableWarning.english,
    t::kSaveIngredientFailure.english,
};

// Meal-plan kind, in the same positional order as kRecipes.
constexpr Kind kMealPlans{
    "UserMenuName",
    "MenuNo",
    "MenuMethod",
    PortionTable::MealItems,
    t::kMealPlanListFailure.english,
    t::kNoMealPlansNote.english,
    t::kEmptyMealPlanNameWarning.english,
    t::kEmptyCopiedMealPlanNameWarning.english,
    t::kEmptyNewMealPlanNameWarning.english,
    t::kMealPlanExistsWarning,
    t::kPlanAccessFailure.english,
    t::kPlanAccessFailure.english,
    t::kMealPlanCreated,
    t::kMealPlanCopiedQuestion,
    t::kMealPlanRenamedQuestion,
    t::kDeleteMealPlanQuestion,
    t::kMealPlanDeletedQuestion,
    t::kPlanReloadFailure.english,
    t::kSaveMealItemFailure.english,
};

// Any Collection other than Recipes maps to the meal-plan kind.
const Kind& kind(Collection c) { return c == Collection::Recipes ? kRecipes : kMealPlans; }

// Item table name as a std::string so it can be joined into SQL text.
std::string items(const Kind& k) { return std::string(tableName(k.items)); }

// True when a row of the name table has this exact name, because step() reports whether a row was
// produced.
bool exists(store::Database& db, const Kind& k, const std::string& name) {
    auto st = db.prepare("SELECT * FROM " + std::string(k.nameTable) + " WHERE " + k.nameColumn + " = ?");
    st.bind(1, name);
    return st.step();
}

// Stops at the first matching item row. renameNamed and deleteNamed use it to skip the item-table
// statement when there are no items.
bool hasItems(store::Database& db, const Kind& k, const std::string& name) {
    auto st = db.prepare("SELECT 1 FROM " + items(k) + " WHERE " + k.nameColumn + " = ? LIMIT 1");
    st.bind(1, name);
    return st.step();
}

// An empty or taken name is refused with its message; true when the name can be used.
// Throws when the check cannot run.
bool nameFree(store::Database& db, const Kind& k, const std::string& name, const char* emptyText,
              base::Messages& messages) {
    // A name that is empty after trimming is refused before any query runs, for example one typed
    // as only spaces.
    if (name.empty()) {
        messages.warn(emptyText);
        return false;
    }
    if (exists(db, k, name)) {
        // The message shows the name upper-cased, but the lookup used it as typed.
        messages.warn(base::Message(k.exists, {{"name", base::upper(name)}}));
        return false;
    }
    return true;
}

// Maps the follow-up yes/no question to Again for yes and Done for no.
NameOutcome again(base::Messages& messages, const base::Message& text) {
    return messages.ask(text) ? NameOutcome::Again : NameOutcome::Done;
}

} // namespace


const char* emptyListText(Collection c) { return kind(c).emptyList; }

std::optional<std::vector<std::string>> listNames(store::Database& db, Collection c, base::Messages& messages) {
    const Kind& k = kind(c);
    try {
        // DISTINCT collapses repeated name rows. Names are trimmed only after sorting, so the
        // order follows the stored values.
        auto st = db.prepare(std::string("SELECT DISTINCT ") + k.nameColumn + " FROM " + k.nameTable + " ORDER BY " +
                             k.nameColumn);
        std::vector<std::string> names;
        while (st.step()) names.push_back(base::trimmed(st.text(0)));
        return names;
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(k.listFailure);
        // nullopt tells the caller the list could not be read, which differs from an empty vector
        // meaning no names.
        return std::nullopt;
    }
}

NameOutcome createNamed(store::Database& db, Collection c, std::string_view typed, double today,
                        base::Messages& messages) {
    const Kind& k = kind(c);
    const std::string name = base::trimmed(typed);
    try {
        // A refused name returns before any insert, while a throw from the existence check becomes
        // Failed.
        if (!nameFree(db, k, name, k.emptyName, messages)) return NameOutcome::Refused;
        // A recipe gets an empty method. A plan also gets MenuDate set to today and IgnoreDate 0.
        // Only one row is written, so no transaction is opened.
        if (c == Collection::Recipes)
            db.insertRow(k.nameTable, {"RecipeNo", "RecipeMethod"}, {name, std::string()});
        else
            db.insertRow(k.nameTable, {"MenuNo", "MenuMethod", "MenuDate", "IgnoreDate"},
                         {name, std::string(), today, std::int64_t{0}});
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(k.accessFailure);
        return NameOutcome::Failed;
    }
    // Creation asks no follow-up question, so success returns Done.
    messages.inform(base::Message(k.created, {{"name", base::upper(name)}}));
    return NameOutcome::Done;
}

NameOutcome copyNamed(store::Database& db, Collection c, std::string_view sourceName, std::string_view typed,
                      base::Messages& messages, const Progress& progress) {
    const Kind& k = kind(c);
    const std::string source = base::trimmed(sourceName);
    const std::string name = base::trimmed(typed);
    try {
        // The name check runs before the copy transaction, and its failures report the access
        // text.
        if (!nameFree(db, k, name, k.emptyCopyName, messages)) return NameOutcome::Refused;
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(k.accessFailure);
        return NameOutcome::Failed;
    }
    // The whole copy or nothing: a failure part-way leaves no half-copied recipe or plan.
    const char* failure = k.accessFailure;
    // failure names the warning for whichever step throws: the access text until the new name row
    // is written, the copy text after it.
    try {
        // Unless commit() is reached, a throw anywhere below leaves neither the new name row nor
        // any copied item.
        store::Transaction tx(db);
        // values starts with the new name, and the source row's other columns are appended in the
        // order of the insert's column list.
        std::vector<store::Value> values{name};
        {
            auto row = db.prepare("SELECT * FROM " + std::string(k.nameTable) + " WHERE " + k.nameColumn + " = ?");
            row.bind(1, source);
            // A missing source takes the same failure path as a database error.
            if (!row.step()) throw store::DbError("no such source");
            // A recipe copies its method. A plan gets an empty method but keeps its dates, so
            // values become {name, "", MenuDate, IgnoreDate}.
            if (c == Collection::Recipes)
                values.emplace_back(row.text("RecipeMethod"));
            else
                values.insert(values.end(), {std::string(), row.value("MenuDate"), row.value("IgnoreDate")});
        }
        if (c == Collection::Recipes)
            db.insertRow(k.nameTable, {"RecipeNo", "RecipeMethod"}, values);
        else
            db.insertRow(k.nameTable, {"MenuNo", "MenuMethod", "MenuDate", "IgnoreDate"}, values);
        failure = k.copyFailure;
        // Items are read in RecNo order so the copies receive new RecNo values in the same
        // relative order.
        auto st = db.prepare("SELECT * FROM " + items(k) + " WHERE " + k.nameColumn + " = ? ORDER BY RecNo");
        st.bind(1, source);
        // All source items are read before any copy is inserted.
        const auto rows = readPortions(st);
        store::RecNoSequence recNo(db, items(k));
        const int total = static_cast<int>(rows.size());
        int done = 0;
        // Progress is reported as (0, total) and then once per item up to (total, total). With no
        // items, only (0, 0) is reported.
        if (progress) progress(0, total);
        for (const auto& item : rows) {
            // Each copied item is stored under the new name with the next RecNo from the sequence.
            insertPortion(db, k.items, recNo.next(), item, name);
            if (progress) progress(++done, total);
        }
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(failure);
        return NameOutcome::Failed;
    }
    // Both names are shown upper-cased; for example, source soup and name soup 2 appear as SOUP
    // and SOUP 2.
    return again(messages, {k.copied, {{"source", base::upper(source)}, {"name", base::upper(name)}}});
}

NameOutcome renameNamed(store::Database& db, Collection c, std::string_view oldName, std::string_view typed,
                        base::Messages& messages) {
    const Kind& k = kind(c);
    const std::string old = base::trimmed(oldName);
    const std::string name = base::trimmed(typed);
    try {
        // Renaming to the same name is refused as taken, because the old row still holds that name
        // when the check runs.
        if (!nameFree(db, k, name, k.emptyNewName, messages)) return NameOutcome::Refused;
        store::Transaction tx(db);
        // The name table is updated first and the items second, and both are committed together.
        db.execute("UPDATE " + std::string(k.nameTable) + " SET " + k.nameColumn + " = ? WHERE " + k.nameColumn +
                       " = ?",
                   {name, old});
        if (hasItems(db, k, old))
            db.execute("UPDATE " + items(k) + " SET " + k.nameColumn + " = ? WHERE " + k.nameColumn + " = ?",
                       {name, old});
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(k.accessFailure);
        return NameOutcome::Failed;
    }
    return again(messages, {k.renamed, {{"source", base::upper(old)}, {"name", base::upper(name)}}});
}

NameOutcome deleteNamed(store::Database& db, Collection c, std::string_view nameIn, base::Messages& messages) {
    const Kind& k = kind(c);
    const std::string name = base::trimmed(nameIn);
    // The question comes before any database work, and a No answer returns Declined with nothing
    // touched.
    if (!messages.ask(base::Message(k.deleteQuestion, {{"name", base::upper(name)}})))
        return NameOutcome::Declined;
    try {
        store::Transaction tx(db);
        db.execute("DELETE FROM " + std::string(k.nameTable) + " WHERE " + k.nameColumn + " = ?", {name});
        // Items are matched by name, so removing the name row first does not hide them from
        // hasItems.
        if (hasItems(db, k, name)) db.execute("DELETE FROM " + items(k) + " WHERE " + k.nameColumn + " = ?", {name});
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(k.accessFailure);
        return NameOutcome::Failed;
    }
    return again(messages, {k.deleted, {{"name", base::upper(name)}}});
}

std::optional<std::string> saveInstructions(store::Database& db, Collection c, std::string_view nameIn,
                                            std::string_view text, base::Messages& messages) {
    const Kind& k = kind(c);
    // The trimmed text is both what is stored and what is returned, so the caller can show the
    // saved value.
    const std::string stored = base::trimmed(text);
    try {
        db.execute("UPDATE " + std::string(k.nameTable) + " SET " + k.methodColumn + " = ? WHERE " + k.nameColumn +
                       " = ?",
                   {stored, base::trimmed(nameIn)});
        // An UPDATE that matched no row, such as one for a name with no row, is treated as a
        // failure.
        if (db.changes() == 0) throw store::DbError("no such row");
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(k.instructionsFailure);
        return std::nullopt;
    }
    return stored;
}

bool changeItemQuantity(store::Database& db, Collection c, std::int64_t recNo, double newGrams,
                        base::Messages& messages) {
    try {
        // Any throw from scaling the stored portion becomes the quantity warning and false.
        scaleStoredPortion(db, kind(c).items, recNo, newGrams);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kind(c).quantityFailure);
        return false;
    }
    return true;
}

} // namespace kestrova::nutrition
