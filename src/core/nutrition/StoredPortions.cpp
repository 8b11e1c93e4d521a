/*
 * Reads, writes, totals and rescales the rows of the three portion tables, where each row holds a
 * food's description, its quantity and the nutrient amounts of that quantity. `tableName` maps a
 * `PortionTable` to its table, and every statement built here is built from that one mapping. Rows
 * are written by `insertPortion` and read back by `readPortions`, which looks columns up by name,
 * so one reader serves all three tables. `totalsStatement` and `readTotals` must agree on column
 * positions. `QuantityChange` holds a pending weight for an edit panel, and `scaleStoredPortion`
 * writes an accepted weight back.
 */
#include "nutrition/StoredPortions.h"

#include "base/Numbers.h"
#include "base/Units.h"
#include "store/Database.h"

#include <array>
#include <cmath>

namespace kestrova::nutrition {

// Values outside the three enumerators fall through the switch to the intake table.
std::string_view tableName(PortionTable table) {
    switch (table) {
    case PortionTable::Intake: return "UserIntakeTracking";
    case PortionTable::RecipeIngredients: return "UserFoodComposition";
    case PortionTable::MealItems: return "UserFoodMenu";
    }
    return "UserIntakeTracking";
}

// Only the browser's fields are filled; `recNo` stays 0 and the meal fields stay empty until the
// caller sets them.
StoredPortion portionOf(const FoodItem& item, const PortionNutrients& portion) {
    StoredPortion p;
    p.description = item.description;
    p.values = portion.portion;
    p.portionUnit = item.portion.unit;
    p.units = portion.quantity.units;
    p.grams = portion.quantity.grams;
    return p;
}

std::string singleItemComposition(std::string_view description) {
    return "Single Food Item:\n  " + std::string(description) + "\n";
}

std::vector<StoredPortion> readPortions(store::Statement& st) {
    // `columnIndex` gives a negative index for a column the statement lacks; such columns read as
    // 0 or an empty string, so the same reader fits rows from any of the three tables.
    const int recNo = st.columnIndex("RecNo"), description = st.columnIndex("Description"),
              gl = st.columnIndex(base::kGlycemicLoadColumn), portion = st.columnIndex("Portion"),
              units = st.columnIndex("PortionSize"), grams = st.columnIndex("PortionSize_g"),
              mealCode = st.columnIndex("MealCode"), mealName = st.columnIndex("MealName"),
              composition = st.columnIndex("Composition");
    std::array<int, kNutrientCount> nutrient{};
    for (std::size_t i = 0; i < kNutrientCount; ++i) nutrient[i] = st.columnIndex(kNutrientSet[i].portionColumn);
    auto text = [&](int col) { return col < 0 ? std::string() : st.text(col); };
    auto real = [&](int col) { return col < 0 ? 0.0 : st.real(col); };
    std::vector<StoredPortion> rows;
    while (st.step()) {
        StoredPortion p;
        p.recNo = recNo < 0 ? 0 : st.integer(recNo);
        p.description = text(description);
        for (std::size_t i = 0; i < kNutrientCount; ++i) p.values.amount[i] = real(nutrient[i]);
        p.values.glycemicLoad = real(gl);
        p.portionUnit = text(portion);
        p.units = real(units);
        p.grams = real(grams);
        // The meal code is read as a 64-bit integer and narrowed to `int`.
        p.mealCode = mealCode < 0 ? 0 : static_cast<int>(st.integer(mealCode));
        p.mealName = text(mealName);
        p.composition = text(composition);
        rows.push_back(std::move(p));
    }
    return rows;
}

// `columns` and `values` are parallel vectors; every step appends the same number of entries to
// both, and `insertRow` relies on them staying aligned.
void insertPortion(store::Database& db, PortionTable table, std::int64_t recNo, const StoredPortion& row,
                   std::string_view owner, double loginDate) {
    std::vector<std::string> columns{"RecNo"};
    std::vector<store::Value> values{recNo};
    switch (table) {
    case PortionTable::Intake:
        columns.emplace_back("LoginDate");
        // Intake rows store whole day numbers, so a login date of 45123.7 is written as 45123.
        values.emplace_back(std::floor(loginDate));
        break;
    case PortionTable::RecipeIngredients:
        columns.emplace_back("RecipeNo");
        values.emplace_back(std::string(owner));
        break;
    case PortionTable::MealItems:
        columns.insert(columns.end(), {"MenuNo", "MealCode", "MealName"});
        // The meal code is widened to `std::int64_t` so the value holds an integer rather than a
        // floating-point number.
        values.insert(values.end(), {std::string(owner), std::int64_t{row.mealCode}, row.mealName});
        break;
    }
    columns.emplace_back("Description");
    values.emplace_back(row.description);
    columns.emplace_back(base::kGlycemicLoadColumn);
    values.emplace_back(row.values.glycemicLoad);
    for (std::size_t i = 0; i < kNutrientCount; ++i) {
        columns.emplace_back(kNutrientSet[i].portionColumn);
        values.emplace_back(row.values.amount[i]);
    }
    columns.insert(columns.end(), {"Portion", "PortionSize", "PortionSize_g"});
    values.insert(values.end(), {row.portionUnit, row.units, row.grams});
    // Only meal plan rows have a composition column.
    if (table == PortionTable::MealItems) {
        columns.emplace_back("Composition");
        values.emplace_back(row.composition);
    }
    db.insertRow(tableName(table), columns, values);
}

std::string totalsStatement(PortionTable table, std::string_view where) {
    std::string sql = "SELECT ";
    // TOTAL adds in floating point: whole numbers too large to add up never fail the query.
    for (const auto& n : kNutrientSet) sql += "TOTAL(" + std::string(n.portionColumn) + "), ";
    // Positions in the result follow this text: the nutrients in `kNutrientSet` order, then
    // glycemic load, then weight. `readTotals` reads by these positions.
    sql += "TOTAL(GL_g), TOTAL(PortionSize_g) FROM  " + std::string(tableName(table)) + " WHERE " + std::string(where);
    return sql;
}

PortionTotals readTotals(store::Statement& sumRow) {
    PortionTotals t;
    // A statement that yields no row leaves every total at its default.
    if (!sumRow.step()) return t;
    // Sums of no rows are null and read as 0.
    for (std::size_t i = 0; i < kNutrientCount; ++i) t.values.amount[i] = sumRow.real(static_cast<int>(i));
    t.values.glycemicLoad = sumRow.real(static_cast<int>(kNutrientCount));
    // The weight sits one past the glycemic load, at index `kNutrientCount + 1`.
    t.grams = sumRow.real(static_cast<int>(kNutrientCount) + 1);
    return t;
}

// ---------------------------------------------------------------- QuantityChange

QuantityChange::QuantityChange(const StoredPortion& row)
    : storedUnits_(row.units), storedGrams_(row.grams), unit_(row.portionUnit),
      gramsPerUnit_(row.units != 0 ? row.grams / row.units : 0), pending_(row.grams) {}

std::string QuantityChange::storedQuantityText() const {
    return base::fixed(storedUnits_, 2) + "  X " + unit_;
}
std::string QuantityChange::storedGramsText() const { return base::fixed(storedGrams_, 1); }
std::string QuantityChange::storedOuncesText() const { return base::fixed(units::gramsToOz(storedGrams_), 2); }

// A weight that is NaN, infinite or 0 gives no factor for `scaleStoredPortion`.
bool QuantityChange::changeable() const { return std::isfinite(storedGrams_) && storedGrams_ != 0; }

QuantityTexts QuantityChange::texts() const {
    // Units are derived from the pending weight, not stored. For example, 2 units stored as 100 g
    // give 50 g per unit, so a pending 150 g shows as "3.00". Without a per-unit weight, the
    // stored units are shown unchanged.
    const double units = gramsPerUnit_ != 0 ? pending_ / gramsPerUnit_ : storedUnits_;
    return {base::fixed(units, 2), base::fixed(pending_, 1), base::fixed(units::gramsToOz(pending_), 2)};
}

QuantityChange::Entry QuantityChange::enter(QuantityInput input, std::string_view text) {
    Entry out;
    const auto typed = base::parseDecimal(text);
    // Text that does not parse, or parses to NaN or infinity, resets the pending weight and
    // returns no focus change.
    if (!typed || !std::isfinite(*typed)) {
        out.warning = kInvalidNumberWarning;
        pending_ = storedGrams_;
        return out;
    }
    // A negative entry is taken as its magnitude, so "-3" counts as 3.
    const double value = std::fabs(*typed);
    double grams = 0;
    switch (input) {
    // With no grams per unit, a nonzero unit count cannot change the weight and keeps the pending
    // one. A count of 0 yields 0 and goes to the zero warning.
    case QuantityInput::Units: grams = gramsPerUnit_ != 0 ? value * gramsPerUnit_ : (value != 0 ? pending_ : 0); break;
    case QuantityInput::Grams: grams = value; break;
    case QuantityInput::Ounces: grams = units::ozToGrams(value); break;
    }
    if (value == 0 || !std::isfinite(grams) || grams == 0) {
        out.warning = kQuantityZeroWarning;
        pending_ = storedGrams_;
        // A stored quantity too small to show: the grams input is the one to type into.
        if (input != QuantityInput::Grams) {
            const std::string shown = input == QuantityInput::Units ? base::fixed(storedUnits_, 2)
                                                                    : base::fixed(units::gramsToOz(storedGrams_), 2);
            // This compares the text exactly as that input would show it. A stored 0.001 g shows
            // as "0.00" in ounces, so focus moves to the grams input, where the value can be seen.
            out.focusGrams = shown == "0.00";
        }
        return out;
    }
    pending_ = grams;
    return out;
}

// For example, a row stored at 200 g and rescaled to 150 g has a factor of 0.75, so 300 Kcal
// becomes 225 and 2 units becomes 1.5.
void scaleStoredPortion(store::Database& db, PortionTable table, std::int64_t recNo, double newGrams) {
    // One statement: each value times newGrams / its own row's stored weight, so the factor
    // is the row's and nothing is written for a stored weight of 0.
    std::string sql = "UPDATE " + std::string(tableName(table)) + " SET GL_g = GL_g * (?1 / PortionSize_g)";
    for (const auto& n : kNutrientSet)
        sql += ", " + std::string(n.portionColumn) + " = " + std::string(n.portionColumn) + " * (?1 / PortionSize_g)";
    // SQLite evaluates every SET expression against the row's old values. The divisions therefore
    // still see the old `PortionSize_g`, even though this statement assigns it at the end.
    sql += ", PortionSize = PortionSize * (?1 / PortionSize_g), PortionSize_g = ?1 WHERE RecNo = ?2 AND "
           "PortionSize_g <> 0";
    db.execute(sql, {newGrams, recNo});
}

} // namespace kestrova::nutrition
