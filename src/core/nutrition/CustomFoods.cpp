/*
 * Keeps the user's own food list in the UserFoods table. It turns a food item into an editable
 * CaptureRecord, reads and writes that record one input at a time, validates it, and inserts,
 * updates or deletes rows. Inputs are integers: values below kNutrientCount are nutrient amounts
 * per 100 g, and the kCapture constants name the description, kJ, GI, portion unit, grams and
 * ounces. captureText supplies field text, enterCapture and applyEmptyInputs take edits back, and
 * saveNewFood or saveChangedFood run checkCapture before writing. Inserts and updates share one
 * column order through foodRow.
 */
#include "nutrition/CustomFoods.h"

#include "base/Log.h"
#include "base/Messages.h"
#include "base/Numbers.h"
#include "base/Units.h"
#include "nutrition/StoredPortions.h"
#include "store/Database.h"

#include <algorithm>
#include <cmath>

namespace kestrova::nutrition {

namespace {

constexpr const char* kFoodsTable = "UserFoods";

// UserFoods columns of an item in table order, and their values.
void foodRow(const CaptureRecord& r, std::vector<std::string>& columns, std::vector<store::Value>& values,
             bool withNdbNo) {
    // NDB_No is written only for inserts, so updates leave the stored value as it is.
    if (withNdbNo) {
        columns.emplace_back("NDB_No");
        values.emplace_back(r.ndbNo);
    }
    columns.insert(columns.end(), {"Description", "GI"});
    values.insert(values.end(), {r.description, r.gi});
    // One column per nutrient in kNutrientSet order, so columns and values stay paired by index.
    for (std::size_t i = 0; i < kNutrientCount; ++i) {
        columns.emplace_back(kNutrientSet[i].per100gColumn);
        values.emplace_back(r.per100g.amount[i]);
    }
    columns.insert(columns.end(), {"Portion", "Portion_g", "Composition"});
    values.insert(values.end(), {r.portionUnit, r.gramsPerUnit, r.composition});
}

} // namespace

// RecNo comes first and is taken from nextFoodRecNo just before the insert. Callers here wrap both
// steps in a transaction.
void appendFood(store::Database& db, const CaptureRecord& r) {
    std::vector<std::string> columns{"RecNo"};
    std::vector<store::Value> values{nextFoodRecNo(db)};
    foodRow(r, columns, values, true);
    db.insertRow(kFoodsTable, columns, values);
}

// Counts as composite only when the word starts within the first ten characters. A match at
// position 0 counts; one at position 10 or later does not.
bool isComposite(std::string_view composition) {
    const auto at = composition.find("Composite");
    return at != std::string_view::npos && at < 10;
}

std::int64_t nextFoodRecNo(store::Database& db) { return db.nextRecNo(kFoodsTable); }

bool copyToCustomList(store::Database& db, const FoodItem& item, base::Messages& messages) {
    // The copy is stored as a single item, so its composition text is rebuilt from the description
    // instead of being taken from the source.
    CaptureRecord r = captureOf(item);
    r.composition = singleItemComposition(item.description);
    try {
        store::Transaction tx(db);
        appendFood(db, r);
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kCopyWriteFailure);
        return false;
    }
    messages.inform(kCopiedToList);
    return true;
}

// ---------------------------------------------------------------- the capture record

CaptureRecord captureOf(const FoodItem& item) {
    CaptureRecord r;
    r.description = item.description;
    r.ndbNo = item.ndbNo;
    r.gi = item.gi;
    r.per100g = item.per100g;
    r.per100g.glycemicLoad = 0;
    r.portionUnit = item.portion.unit;
    r.gramsPerUnit = item.portion.gramsPerUnit;
    r.composition = item.composition;
    // composite is worked out once here, and saveChangedFood uses it to decide whether to keep the
    // composition text.
    r.composite = isComposite(item.composition);
    return r;
}

// Description and portion unit are the only text inputs, and any value outside 0 to
// kCaptureInputCount-1 is not numeric.
bool isNumericCaptureInput(int input) {
    return input >= 0 && input < kCaptureInputCount && input != kCaptureDescription && input != kCapturePortionUnit;
}

// Nutrients use their set's decimals. GI shows 0 decimals while loading and 1 after editing,
// ounces 2, and grams and kJ 0.
int captureDecimals(int input, bool loading) {
    if (input >= 0 && input < static_cast<int>(kNutrientCount)) return kNutrientSet[static_cast<std::size_t>(input)].decimals;
    switch (input) {
    case kCaptureKj: return 0;
    case kCaptureGI: return loading ? 0 : 1;
    case kCaptureGrams: return 0;
    case kCaptureOunces: return 2;
    default: return 0;
    }
}

std::string captureUnitLabel(int input) {
    // Energy has its own label. Other nutrients use their unit plus "/100g", so unit mg gives
    // mg/100g.
    if (input == Energy) return "Calories (kCal)/100g";
    if (input == kCaptureKj) return "kJ/100g";
    if (input == kCaptureGI) return "GI (Glycemic Index)";
    if (input > 0 && input < static_cast<int>(kNutrientCount))
        return std::string(kNutrientSet[static_cast<std::size_t>(input)].unit) + "/100g";
    if (input == kCaptureGrams) return "in grams";
    if (input == kCaptureOunces) return "Ounces";
    return {};
}

// Returns the input that takes focus next, or nullopt at the end. kJ and Energy both go to
// Carbohydrate, Water jumps to GI, GI to Saturated, and Manganese to the portion unit and then
// grams. Other nutrients step to the next index.
std::optional<int> captureNext(int input) {
    switch (input) {
    case kCaptureDescription: return Energy;
    case kCaptureKj: return Carbohydrate;
    case Energy: return Carbohydrate;
    case Water: return kCaptureGI;
    case kCaptureGI: return Saturated;
    case Manganese: return kCapturePortionUnit;
    case kCapturePortionUnit: return kCaptureGrams;
    case kCaptureGrams:
    case kCaptureOunces: return std::nullopt;
    default: break;
    }
    if (input > 0 && input < static_cast<int>(kNutrientCount)) return input + 1;
    return std::nullopt;
}

namespace {
double valueOf(const CaptureRecord& r, int input) {
    if (input >= 0 && input < static_cast<int>(kNutrientCount)) return r.per100g.amount[static_cast<std::size_t>(input)];
    switch (input) {
    // kJ is never stored; it is computed from the kcal energy each time.
    case kCaptureKj: return units::kcalToKj(r.per100g[Energy]);
    case kCaptureGI: return r.gi;
    case kCaptureGrams: return r.gramsPerUnit;
    // Ounces are derived from grams per unit, which is the only weight stored.
    case kCaptureOunces: return units::gramsToOz(r.gramsPerUnit);
    default: return 0;
    }
}
} // namespace

std::string captureText(const CaptureRecord& r, int input, bool loading) {
    if (input == kCaptureDescription) return r.description;
    if (input == kCapturePortionUnit) return r.portionUnit;
    // Numeric text uses the decimals of the input, so GI reads as 0 decimals when loaded and 1
    // after an edit.
    return base::fixed(valueOf(r, input), captureDecimals(input, loading));
}

CaptureEntry enterCapture(CaptureRecord& r, int input, std::string_view text) {
    CaptureEntry out;
    if (input == kCaptureDescription || input == kCapturePortionUnit) {
        const std::string t = base::trimmed(text);
        // Blank text after trimming keeps the stored text and reports no change; clearing a text
        // field goes through applyEmptyInputs.
        if (!t.empty()) (input == kCaptureDescription ? r.description : r.portionUnit) = t;
        return out;
    }
    if (!isNumericCaptureInput(input)) return out;
    const auto typed = base::parseDecimal(text);
    // Unparsable or infinite text leaves the record untouched and asks the caller to refocus the
    // field.
    if (!typed || !std::isfinite(*typed)) {
        out.warning = kInvalidNumberWarning;
        out.refocus = true;
        return out;
    }
    // Negative entries are stored as their absolute value, so -12.5 becomes 12.5.
    const double value = std::fabs(*typed);
    // changed lists the edited input first and then any input derived from it, so the caller can
    // refresh both fields.
    out.changed.push_back(input);
    if (input >= 0 && input < static_cast<int>(kNutrientCount)) {
        r.per100g.amount[static_cast<std::size_t>(input)] = value;
        if (input == Energy) out.changed.push_back(kCaptureKj);
        return out;
    }
    switch (input) {
    case kCaptureKj:
        // kJ is converted to kcal before storing, and Energy is added to the fields to refresh.
        r.per100g[Energy] = units::kjToKcal(value);
        out.changed.push_back(Energy);
        break;
    case kCaptureGI: r.gi = value; break;
    case kCaptureGrams:
        r.gramsPerUnit = value;
        out.changed.push_back(kCaptureOunces);
        break;
    case kCaptureOunces:
        r.gramsPerUnit = units::ozToGrams(value);
        out.changed.push_back(kCaptureGrams);
        break;
    default: break;
    }
    return out;
}

// Each listed input is zeroed or cleared; inputs not named in the switch are ignored.
void applyEmptyInputs(CaptureRecord& r, const std::vector<int>& emptyInputs) {
    for (int input : emptyInputs) {
        if (input >= 0 && input < static_cast<int>(kNutrientCount)) {
            r.per100g.amount[static_cast<std::size_t>(input)] = 0;
            continue;
        }
        switch (input) {
        case kCaptureDescription: r.description.clear(); break;
        case kCapturePortionUnit: r.portionUnit.clear(); break;
        case kCaptureGI: r.gi = 0; break;
        case kCaptureKj: r.per100g[Energy] = 0; break;
        case kCaptureGrams: r.gramsPerUnit = 0; break;
        default: break;
        }
    }
}

std::optional<CaptureProblem> checkCapture(const CaptureRecord& r) {
    const bool noDescription = base::trimmed(r.description).empty();
    const bool noUnit = base::trimmed(r.portionUnit).empty();
    // Written as !(x > 0) so a NaN weight counts as missing, along with zero and negative weights.
    const bool noWeight = !(r.gramsPerUnit > 0);
    // The values are shown with one decimal; a sum that differs from 100 only in the last
    // bits of a double is 100.
    const double macro = r.per100g[Carbohydrate] + r.per100g[Protein] + r.per100g[TotalFat];
    // 60 + 30 + 10.0000000001 passes; 60 + 30 + 10.1 gives 100.1 and is refused.
    const bool tooMuch = macro > 100 + 1e-9;
    if (!noDescription && !noUnit && !noWeight && !tooMuch) return std::nullopt;
    // Reasons are listed in a fixed order: description, macros, weight, then unit.
    std::vector<base::Message> lines;
    if (noDescription) lines.emplace_back(base::text::kDescriptionEmptyLine);
    if (tooMuch) lines.emplace_back(base::text::kMacroTotalTooLargeLine);
    if (noWeight) lines.emplace_back(base::text::kWeightPerUnitZeroLine);
    if (noUnit) lines.emplace_back(base::text::kPortionUnitEmptyLine);
    // Focus goes to the first problem in the order description, carbohydrate, unit, weight, which
    // is not the order of the listed lines.
    const int focus = noDescription ? kCaptureDescription
                      : tooMuch     ? static_cast<int>(Carbohydrate)
                      : noUnit      ? kCapturePortionUnit
                                    : kCaptureGrams;
    return CaptureProblem{base::Message(base::text::kCompositeRefusal).arg("reasons", std::move(lines)), focus};
}

bool saveNewFood(store::Database& db, const CaptureRecord& record, base::Messages& messages) {
    if (auto problem = checkCapture(record)) {
        messages.warn(problem->message);
        return false;
    }
    CaptureRecord r = record;
    // A new food is stored with NDB_No 0 and a single-item composition, whatever the record
    // carried.
    r.ndbNo = 0;
    r.composition = singleItemComposition(r.description);
    try {
        store::Transaction tx(db);
        appendFood(db, r);
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kSaveNewFailure);
        return false;
    }
    return true;
}

bool saveChangedFood(store::Database& db, std::int64_t recNo, const CaptureRecord& record,
                     base::Messages& messages) {
    if (auto problem = checkCapture(record)) {
        messages.warn(problem->message);
        return false;
    }
    CaptureRecord r = record;
    // A composite item keeps the text its recipe wrote.
    if (!r.composite) r.composition = singleItemComposition(r.description);
    std::vector<std::string> columns;
    std::vector<store::Value> values;
    foodRow(r, columns, values, false);
    std::string sql = "UPDATE UserFoods SET ";
    // Builds one "column = ?" pair per foodRow column, giving UPDATE UserFoods SET Description =
    // ?, GI = ?, ... WHERE RecNo = ?.
    for (std::size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + columns[i] + " = ?";
    sql += " WHERE RecNo = ?";
    try {
        auto st = db.prepare(sql);
        int index = 1;
        for (const auto& v : values) st.bind(index++, v);
        // RecNo binds to the last placeholder, after every column value.
        st.bind(index, recNo);
        st.run();
        // An update that matched no row is reported as a save failure.
        if (db.changes() == 0) throw store::DbError("the item is no longer in the list");
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kSaveChangedFailure);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- deleting

DeleteOutcome deleteFoods(store::Database& db, const std::vector<std::int64_t>& recNos, base::Messages& messages) {
    if (recNos.empty()) {
        messages.inform(kNothingSelected);
        return DeleteOutcome::NothingSelected;
    }
    const std::string n = std::to_string(recNos.size());
    // The count in the question is the number of RecNo values passed, so three selected rows ask
    // about 3 items.
    if (!messages.ask(base::Message(base::text::kDeleteFoodsQuestion, {{"count", n}})))
        return DeleteOutcome::Declined;
    try {
        store::Transaction tx(db);
        auto st = db.prepare("DELETE FROM UserFoods WHERE RecNo = ?");
        for (auto recNo : recNos) {
            // The statement is reset before each rebind, so one prepared delete serves every
            // RecNo.
            st.reset();
            st.bind(1, recNo);
            st.run();
        }
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kDeleteFoodsFailure);
        return DeleteOutcome::Failed;
    }
    // The question comes only after commit, and the answer picks DeletedStay for yes or
    // DeletedLeave for no.
    return messages.ask(base::Message(base::text::kFoodsDeletedQuestion, {{"count", n}}))
               ? DeleteOutcome::DeletedStay
               : DeleteOutcome::DeletedLeave;
}

} // namespace kestrova::nutrition
