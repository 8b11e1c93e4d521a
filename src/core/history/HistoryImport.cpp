/*
 * Reads a delimited text file of intake or body state history, recognises its layout from the
 * header (or takes a column mapping chosen by hand), and plans, writes and undoes its import into
 * the user file. Planning (planHistoryImport, planHistoryImportFile, then planFrom) runs prepare
 * to turn the header into a Layout of column uses, then passes each record through readRow,
 * counting accepted, refused, left-out and already-present rows against PresentRows.
 * runHistoryImport reads the same source again through the same prepare and readRow path, so it
 * must meet the same file and the same record count, and inserts the rows in one transaction. It
 * then records their row-id and record-number ranges with a checksum, which lastImport and
 * undoLastImport trust only while the count and checksum still match.
 */
#include "history/HistoryImport.h"

#include "base/Dates.h"
#include "base/NutrientSet.h"
#include "base/Text.h"
#include "base/Units.h"
#include "history/ExportField.h"
#include "history/Exports.h"
#include "history/ImportMapping.h"
#include "store/Database.h"
#include "store/IntakeTotals.h"
#include "store/UserSchema.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace kestrova::history {

namespace nu = base;
using base::Nutrient;

namespace {

// Marks a field the file left empty: such a value is written as SQL NULL, not 0, and rowKey writes
// it as "-".
constexpr double kNull = std::numeric_limits<double>::quiet_NaN();
// Bound on the refused rows listed in a plan; refused rows beyond it are only counted.
constexpr std::size_t kRefusedListed = 10000;
constexpr const char* kIntakeTable = "UserIntakeTracking";
constexpr const char* kBodyTable = "UserWeightMeasureTracking";
// Every kind other than Intake maps to the body state table.
const char* tableOf(ImportKind k) { return k == ImportKind::Intake ? kIntakeTable : kBodyTable; }

// ---- names and numbers

std::string grouped(std::size_t n) {
    // Inserts a comma before each digit that has a multiple of three digits after it: 1234567 has
    // 7 digits, so commas go before positions 1 and 4, giving "1,234,567".
    std::string digits = std::to_string(n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Numbers in messages are written the way exportField writes them, so a bound reads like an
// exported value.
std::string numberText(double v) { return exportField(store::Value(v)); }

// ---- what a column of the file becomes

// Noted: not imported, for a reason the preview gives in a note of its own.
enum class Role { Ignore, Noted, Date, Description, Meal, Portion, Type, Value };
// The use of one column of the file, by its position in the header. `target` is meaningful only
// for Role::Value; `factor` turns the file's unit into the stored one, e.g. 1 / kKjPerKcal for a
// kJ column stored as kcal.
struct ColumnUse {
    Role role = Role::Ignore;
    int target = -1;      // index in plan.columns
    double factor = 1;    // file value x factor = stored value
};

// The numeric fields an import writes, from the user file's own lists.
std::vector<std::string> intakeColumns() {
    // The order fixes the targets below: index 0 is GL_g, 1 to 44 the nutrients in the set's
    // order, 45 PortionSize, 46 PortionSize_g.
    std::vector<std::string> c = store::portionNutrientFields();   // GL_g, then the 44 nutrients
    c.push_back("PortionSize");
    c.push_back("PortionSize_g");
    return c;
}
// Positions in intakeColumns(); nutrientColumn adds one because GL_g holds index 0. kPortionSize
// and kPortionGrams stay correct only while portionNutrientFields() returns GL_g plus 44
// nutrients.
constexpr int kGl = 0;
int nutrientColumn(std::size_t n) { return static_cast<int>(n) + 1; }
constexpr int kPortionSize = 45;
constexpr int kPortionGrams = 46;

// Age at index 0, then the body state export's fields, so field i of bodyStateExportOrder() is
// target i + 1, as layoutKestrovaBody writes it. Index 2 is the one layoutWeights and prepare take
// as the weight.
std::vector<std::string> bodyColumns() {
    std::vector<std::string> c{"Age"};
    for (ProfileValue v : bodyStateExportOrder()) c.emplace_back(users::valueDef(v).column);
    return c;
}

// The largest value a row may hold in a field: beyond it the file is wrong, not the meal.
double upperBound(const std::string& column) {
    // The exact names are tested before the suffix rules, so PortionSize_g gets 100000 rather than
    // the 10000 of "_g"; "Protein_g" would get 10000, and any unmatched name gets 100000.
    if (column == "Kcal") return 50000;
    if (column == "PortionSize" || column == "PortionSize_g") return 100000;
    if (column == "Age") return 150;
    if (column == "Height_m") return 3;
    if (column == "Weight_kg") return 1000;
    if (column.ends_with("_mcg") || column.ends_with("_IU")) return 1e9;
    if (column.ends_with("_mg")) return 1e7;
    if (column.ends_with("_g")) return 10000;
    return 100000;
}

// ---- the formats

struct Layout {
    // What prepare learns of a file. Only formats that set energyRequired to false let a row
    // through without energy; all of them keep it true except the own exports and the weight
    // files.
    ImportKind kind = ImportKind::Intake;
    ImportFormat format = ImportFormat::Kestrova;
    std::string text;
    std::vector<ColumnUse> uses;
    std::string describedAs;        // description of every row when it has none of its own ("Breakfast (MyFitnessPal)")
    bool energyRequired = true;
    bool glFromFile = false;
    // Set only by layoutMapped; readRow then reads dates in that order, and through trackerDate
    // otherwise.
    std::optional<DateOrder> dateOrder;   // a mapped file's dates; otherwise those of the exports we know
    std::vector<std::string> ignored;   // header names not imported
    std::vector<std::string> notes;
};

// Case-insensitive for ASCII letters, otherwise exact (no trimming); returns the first match, or
// -1 when no header has the name.
int columnNamed(const std::vector<std::string>& header, std::string_view name) {
    for (std::size_t i = 0; i < header.size(); ++i)
        if (base::lowerAscii(header[i]) == base::lowerAscii(name)) return static_cast<int>(i);
    return -1;
}
bool hasAll(const std::vector<std::string>& header, std::initializer_list<const char*> names) {
    return std::all_of(names.begin(), names.end(), [&](const char* n) { return columnNamed(header, n) >= 0; });
}

struct Recognised {
    ImportFormat format;
    ImportKind kind;
};

// The order of the tests decides ambiguous headers. The own exports are known by their first
// column. A header with Date, Meal and Calories is taken as that format even if it also has Name,
// Type or Food Name. Date with Weight counts as body state only when no intake test matched first.
std::optional<Recognised> recognise(const std::vector<std::string>& h) {
    using F = ImportFormat;
    using K = ImportKind;
    if (!h.empty() && base::lowerAscii(h[0]) == "intake_date" && hasAll(h, {"Description"})) return Recognised{F::Kestrova, K::Intake};
    if (!h.empty() && base::lowerAscii(h[0]) == "bodystate_date") return Recognised{F::Kestrova, K::BodyState};
    if (hasAll(h, {"Day", "Food Name"}) && (columnNamed(h, "Energy (kcal)") >= 0 || columnNamed(h, "Energy (kJ)") >= 0))
        return Recognised{F::Cronometer, K::Intake};
    if (hasAll(h, {"Date", "Meal", "Calories"})) return Recognised{F::MyFitnessPal, K::Intake};
    if (hasAll(h, {"Date", "Name", "Type", "Calories"})) return Recognised{F::LoseIt, K::Intake};
    if (hasAll(h, {"Date", "Food Name", "Calories"})) return Recognised{F::MacroFactor, K::Intake};
    if (hasAll(h, {"Date", "Weight"})) return Recognised{F::MyFitnessPal, K::BodyState};
    return std::nullopt;
}

// The columns a format needs, for the message when a file forced to it lacks them.
std::vector<const char*> requiredColumns(ImportFormat f, ImportKind k) {
    using F = ImportFormat;
    // The columns reported as lacking when a format is forced; Mapped and Auto need none here, so
    // nothing is reported lacking for them.
    switch (f) {
    case F::Kestrova: return k == ImportKind::Intake ? std::vector<const char*>{"Intake_Date", "Description"}
                                                     : std::vector<const char*>{"BodyState_Date"};
    case F::MyFitnessPal: return k == ImportKind::Intake ? std::vector<const char*>{"Date", "Meal", "Calories"}
                                                         : std::vector<const char*>{"Date", "Weight"};
    case F::Cronometer: return {"Day", "Food Name", "Energy (kcal)"};
    case F::LoseIt: return {"Date", "Name", "Type", "Calories"};
    case F::MacroFactor: return {"Date", "Food Name", "Calories"};
    case F::Mapped:
    case F::Auto: break;
    }
    return {};
}

const char* formatName(ImportFormat f) {
    // Used in the default description of a row without one, e.g. "Food (imported)" for a mapped
    // file.
    switch (f) {
    case ImportFormat::Kestrova: return "Kestrova";
    case ImportFormat::MyFitnessPal: return "MyFitnessPal";
    case ImportFormat::Cronometer: return "Cronometer";
    case ImportFormat::LoseIt: return "Lose It!";
    case ImportFormat::MacroFactor: return "MacroFactor";
    case ImportFormat::Mapped: return "imported";
    case ImportFormat::Auto: break;
    }
    return "";
}

std::string layoutText(ImportFormat f, ImportKind k) {
    using F = ImportFormat;
    const bool intake = k == ImportKind::Intake;
    // The text the preview shows as the format and that the problem messages name.
    switch (f) {
    case F::Kestrova: return intake ? "Kestrova detailed intake history export" : "Kestrova detailed body state history export";
    case F::MyFitnessPal: return intake ? "MyFitnessPal Nutrition Summary" : "MyFitnessPal Measurement Summary";
    case F::Cronometer: return "Cronometer servings export";
    case F::LoseIt: return "Lose It! food log export";
    case F::MacroFactor: return "MacroFactor food log export";
    case F::Mapped: return "intake file read through the columns chosen for it";
    case F::Auto: break;
    }
    return {};
}

// Our own detailed intake export: every column by its header name.
void layoutKestrovaIntake(const std::vector<std::string>& h, Layout& l) {
    // Own intake exports are exempt from the energy requirement. Columns are matched by their
    // lowercased header names, and kJ is divided by kKjPerKcal into the Kcal column.
    l.glFromFile = true;
    l.energyRequired = false;
    for (std::size_t i = 0; i < h.size(); ++i) {
        const std::string key = base::lowerAscii(h[i]);
        ColumnUse& u = l.uses[i];
        if (key == "intake_date") u.role = Role::Date;
        else if (key == "description") u.role = Role::Description;
        else if (key == "portion") u.role = Role::Portion;
        else if (key == "gl") u = {Role::Value, kGl, 1};
        else if (key == "kcal") u = {Role::Value, nutrientColumn(nu::Energy), 1};
        else if (key == "kj") u = {Role::Value, nutrientColumn(nu::Energy), 1 / units::kKjPerKcal};
        else if (key == "portionsize") u = {Role::Value, kPortionSize, 1};
        else if (key == "portionsize_g") u = {Role::Value, kPortionGrams, 1};
        else if (key == "vita_iu") u = {Role::Value, nutrientColumn(nu::VitaminAIU), 1};
        else {
            // Nutrients from Carbohydrate on are matched by their portion column names; those
            // before it in the set are handled only through the explicit names above.
            for (std::size_t n = nu::Carbohydrate; n < nu::kNutrientCount; ++n)
                if (key == base::lowerAscii(nu::kNutrientSet[n].portionColumn)) u = {Role::Value, nutrientColumn(n), 1};
        }
    }
}

// Our own detailed body state export, in any of its unit settings: each header names its field
// and the unit it was written in.
void layoutKestrovaBody(const std::vector<std::string>& h, Layout& l) {
    l.energyRequired = false;
    // Lowercased, trimmed header names of all four unit settings (metric or not, mg or mmol), each
    // mapped to its target and to the factor that brings a value back to metres, kilograms,
    // centimetres or mg. A name that equals the metric mg header keeps factor 1, so a unitless
    // field reads alike in every setting.
    std::map<std::string, ColumnUse> byHeader;
    byHeader["bodystate_date"] = {Role::Date, -1, 1};
    byHeader["age"] = {Role::Value, 0, 1};
    const auto& order = bodyStateExportOrder();
    const std::vector<std::string> plain = bodyStateHeader({true, false});
    for (const bool metric : {true, false})
        for (const bool mmol : {false, true}) {
            const std::vector<std::string> names = bodyStateHeader({metric, mmol});
            for (std::size_t i = 0; i < names.size(); ++i) {
                const users::Conversion c = users::valueDef(order[i]).conversion;
                double factor = 1;
                if (names[i] != plain[i]) {
                    // E.g. a height header in inches gets 1 / kExportInchesPerMetre, turning
                    // inches back into the stored metres.
                    if (c == users::Conversion::Height) factor = 1 / units::kExportInchesPerMetre;
                    else if (c == users::Conversion::Mass) factor = 1 / units::kLbsPerKg;
                    else if (c == users::Conversion::Length) factor = units::kCmPerInch;
                    else if (users::isBloodValue(c)) factor = units::mgPerMmol(users::bloodKind(c));
                }
                // Targets are i + 1 because bodyColumns() puts Age at 0.
                byHeader[base::lowerAscii(base::trimmed(names[i]))] = {Role::Value, static_cast<int>(i) + 1, factor};
            }
        }
    // File headers are only lowercased before the lookup; a header found in none of the four
    // settings stays ignored.
    for (std::size_t i = 0; i < h.size(); ++i)
        if (const auto it = byHeader.find(base::lowerAscii(h[i])); it != byHeader.end()) l.uses[i] = it->second;
}

void layoutOtherIntake(const std::vector<std::string>& h, Layout& l) {
    using F = ImportFormat;
    // One format names its date column "day"; every other format handled here names it "date".
    const char* dateColumn = l.format == F::Cronometer ? "day" : "date";
    for (std::size_t i = 0; i < h.size(); ++i) {
        const std::string key = base::lowerAscii(h[i]);
        ColumnUse& u = l.uses[i];
        if (key == dateColumn) u.role = Role::Date;
        else if (l.format == F::LoseIt && key == "quantity") u = {Role::Value, kPortionSize, 1};
        else if (l.format == F::MyFitnessPal && key == "meal") u.role = Role::Meal;
        else if (key == "food name" || (l.format == F::LoseIt && key == "name")) u.role = Role::Description;
        else if (l.format == F::LoseIt && key == "type") u.role = Role::Type;
        else if ((l.format == F::LoseIt && key == "units") || (l.format == F::Cronometer && key == "amount")) u.role = Role::Portion;
        else if (l.format == F::MyFitnessPal &&
                 (key == "vitamin a" || key == "vitamin c" || key == "calcium" || key == "iron")) {
            // These columns hold a share of a daily value, so they are listed neither as imported
            // nor among the ignored columns; the note below explains them.
            u.role = Role::Noted;   // a share of a daily value there, not an amount
        } else if (const auto n = trackerNutrient(h[i])) {
            u = {Role::Value, nutrientColumn(n->first), n->second};
        }
    }
    if (l.format == F::MyFitnessPal)
        l.notes.push_back("Vitamin A, Vitamin C, Calcium and Iron are given there as a % of a daily value, not as "
                          "amounts: they are not imported.");
}

// Weights are read in the user's unit setting. In pounds the factor is 1 / kLbsPerKg, so 154 lb is
// stored as about 69.9 kg; the target is 2, the weight column of bodyColumns().
void layoutWeights(const std::vector<std::string>& h, Layout& l, bool metric) {
    l.energyRequired = false;
    for (std::size_t i = 0; i < h.size(); ++i) {
        const std::string key = base::lowerAscii(h[i]);
        if (key == "date") l.uses[i].role = Role::Date;
        else if (key == "weight") l.uses[i] = {Role::Value, 2, metric ? 1.0 : 1 / units::kLbsPerKg};
    }
    l.notes.push_back(std::string("Weights are read in ") + (metric ? "kilograms" : "pounds") +
                      ", the unit setting of this user.");
}

// Any other intake file: the columns the user chose.
void layoutMapped(const std::vector<std::string>& h, const ColumnMapping& m, Layout& l) {
    // m.columns is indexed by mapping target and holds a file column, or a negative number when
    // the target is unused. A target past kMapEnergy is nutrient t - kMapEnergy, so the mapping's
    // nutrient targets follow the nutrient set's order.
    l.dateOrder = m.dateOrder;
    for (std::size_t t = 0; t < m.columns.size(); ++t) {
        if (m.columns[t] < 0) continue;
        const auto c = static_cast<std::size_t>(m.columns[t]);
        ColumnUse& u = l.uses[c];
        if (t == kMapDate) u.role = Role::Date;
        else if (t == kMapDescription) u.role = Role::Description;
        else if (t == kMapPortion) u.role = Role::Portion;
        else if (t == kMapPortionSize) u = {Role::Value, kPortionSize, 1};
        else if (t == kMapPortionGrams) u = {Role::Value, kPortionGrams, unitFactorOf(h[c], nu::Carbohydrate)};
        else if (t == kMapEnergy) u = {Role::Value, nutrientColumn(nu::Energy), m.energyUnit == EnergyUnit::KJ ? 1 / units::kKjPerKcal : 1.0};
        else {
            const std::size_t n = t - kMapEnergy;
            u = {Role::Value, nutrientColumn(n), unitFactorOf(h[c], static_cast<Nutrient>(n))};
        }
    }
}

// Lists at most `most` names, then the count of the rest: 15 names with most 12 give the first 12
// and " and 3 more".
std::string joined(const std::vector<std::string>& list, std::size_t most = 12) {
    std::string out;
    for (std::size_t i = 0; i < list.size() && i < most; ++i) out += (i ? ", " : "") + list[i];
    if (list.size() > most) out += " and " + grouped(list.size() - most) + " more";
    return out;
}

// The key of a row of a day for the duplicate check: the description and the energy (intake),
// or the weight (body state), the numbers to a thousandth.
std::string rowKey(const std::string& text, double number) {
    // The unit separator keeps text and number apart. The number is rounded to thousandths, so
    // 250.0004 and 250.0001 both become "250000", and NaN becomes "-". Energy is compared in
    // stored kcal, after the column's factor.
    std::string key = text + '\x1f';
    key += std::isnan(number) ? "-" : std::to_string(std::llround(number * 1000));
    return key;
}

std::string quotedField(std::string_view f) {
    // Field texts in refusal reasons are made valid UTF-8 and cut to their first 40, so a huge or
    // broken cell cannot blow up the message.
    std::string s = base::startOfText(base::validUtf8(f), 40);
    return "\"" + s + "\"";
}

} // namespace

std::optional<ImportFormat> importFormatNamed(std::string_view name) {
    // Matched case-insensitively; Mapped has no name, and an unknown name gives nullopt.
    const std::pair<const char*, ImportFormat> kNames[] = {
        {"auto", ImportFormat::Auto},         {"kestrova", ImportFormat::Kestrova},
        {"myfitnesspal", ImportFormat::MyFitnessPal}, {"cronometer", ImportFormat::Cronometer},
        {"loseit", ImportFormat::LoseIt},     {"macrofactor", ImportFormat::MacroFactor}};
    for (const auto& [n, f] : kNames)
        if (base::lowerAscii(name) == n) return f;
    return std::nullopt;
}

namespace {

// What planning and importing read alike: the layout of the file's columns, and each row.
struct Reading {
    // Built once by prepare and only read by readRow. bounds has one entry per plan column;
    // weightOrEnergy indexes the row for the required-value check and the duplicate key.
    Layout l;
    std::vector<std::string> header;
    std::vector<double> bounds;
    std::size_t width = 0;
    int weightOrEnergy = -1;
    bool decimalComma = false;
};

// Recognises the file by its header (or takes the mapping given) and sets what the plan says
// of it; nothing, with plan.problem set, when it cannot be read.
std::optional<Reading> prepare(base::DelimitedReader& reader, const ImportOptions& options, ImportPlan& plan) {
    // A reader that failed on the header leaves nothing to recognise.
    if (!reader.problem().empty()) {
        plan.problem = reader.problem();
        return std::nullopt;
    }
    const std::vector<std::string>& header = reader.header();
    plan.header = header;
    // The first records as read, for the choice of columns.
    const auto readFirstRecords = [&] {
        base::DelimitedReader::Record rec;
        while (plan.firstRecords.size() < kSampleRows && reader.next(rec))
            plan.firstRecords.emplace_back(rec.fields.begin(), rec.fields.end());
    };

    // Which format and kind.
    Recognised r{};
    if (options.mapping) {
        // A missing options.kind counts as intake, here and in each branch below.
        if (options.kind.value_or(ImportKind::Intake) != ImportKind::Intake) {
            plan.problem = "Columns chosen by hand are read as intake history only.";
            return std::nullopt;
        }
        if (const std::string why = mappingProblem(*options.mapping, header); !why.empty()) {
            plan.problem = why;
            return std::nullopt;
        }
        r = {ImportFormat::Mapped, ImportKind::Intake};
    } else if (options.format == ImportFormat::Auto) {
        const auto found = recognise(header);
        if (!found) {
            // Only an intake file (or one of no stated kind) is offered a hand-chosen mapping.
            plan.needsMapping = options.kind.value_or(ImportKind::Intake) == ImportKind::Intake;
            readFirstRecords();
            plan.problem = "The file's columns are not those of an export Kestrova reads (its own detailed intake "
                           "or body state export, MyFitnessPal, Cronometer, Lose It! or MacroFactor). Its header: " +
                           joined(header, 8) + ".";
            return std::nullopt;
        }
        r = *found;
    } else {
        r.format = options.format;
        const auto found = recognise(header);
        // The recognised kind is used only when the header is recognised as the forced format;
        // otherwise the stated kind, or intake.
        r.kind = found && found->format == r.format ? found->kind : options.kind.value_or(ImportKind::Intake);
        std::vector<std::string> lacking;
        for (const char* c : requiredColumns(r.format, r.kind))
            if (columnNamed(header, c) < 0) lacking.emplace_back(c);
        if (!lacking.empty()) {
            plan.problem = "The file is no " + layoutText(r.format, r.kind) + ": it has no column " + joined(lacking) + ".";
            return std::nullopt;
        }
    }
    // Also covers a recognised file whose kind differs from the one asked for.
    if (options.kind && *options.kind != r.kind) {
        plan.problem = "The file is a " + layoutText(r.format, r.kind) + ", which holds " +
                       (r.kind == ImportKind::Intake ? "intake" : "body state") + " history, not " +
                       (*options.kind == ImportKind::Intake ? "intake" : "body state") + " history.";
        return std::nullopt;
    }

    Layout l;
    l.kind = r.kind;
    l.format = r.format;
    l.text = layoutText(r.format, r.kind);
    // One use per header column; readRow reads fields missing from a short record as empty.
    l.uses.resize(header.size());
    if (r.format == ImportFormat::Mapped) layoutMapped(header, *options.mapping, l);
    else if (r.format == ImportFormat::Kestrova && r.kind == ImportKind::Intake) layoutKestrovaIntake(header, l);
    else if (r.format == ImportFormat::Kestrova) layoutKestrovaBody(header, l);
    else if (r.kind == ImportKind::BodyState) layoutWeights(header, l, options.metric);
    else layoutOtherIntake(header, l);

    plan.kind = l.kind;
    plan.format = l.format;
    plan.formatText = l.text;
    plan.columns = l.kind == ImportKind::Intake ? intakeColumns() : bodyColumns();
    const std::size_t width = plan.columns.size();
    std::vector<double> bounds;
    for (const auto& c : plan.columns) bounds.push_back(upperBound(c));

    // What the file carries and what it does not.
    std::vector<bool> carried(width, false);
    // A date column is only required to exist here. Ignored columns with a blank header are not
    // listed, and Noted columns never are.
    int dateColumn = -1, weightOrEnergy = -1;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const ColumnUse& u = l.uses[i];
        if (u.role == Role::Value) carried[static_cast<std::size_t>(u.target)] = true;
        if (u.role == Role::Date && dateColumn < 0) dateColumn = static_cast<int>(i);
        if (u.role == Role::Ignore && !header[i].empty()) l.ignored.push_back(header[i]);
    }
    if (dateColumn < 0) {
        plan.problem = "The file has no date column.";
        return std::nullopt;
    }
    if (l.kind == ImportKind::Intake) {
        // Each nutrient is listed as carried or missing by caption; VitaminAIU gets " (IU)" to
        // tell it apart from the other vitamin A.
        weightOrEnergy = nutrientColumn(nu::Energy);
        for (std::size_t n = 0; n < nu::kNutrientCount; ++n) {
            std::string caption(nu::kNutrientSet[n].caption);
            if (n == nu::VitaminAIU) caption += " (IU)";
            (carried[static_cast<std::size_t>(nutrientColumn(n))] ? plan.carried : plan.missing).push_back(caption);
        }
        if (l.format != ImportFormat::Kestrova)
            l.notes.push_back("The glycemic load of the imported items is 0, as for foods without a glycemic index.");
    } else {
        // Body state: index 2 of bodyColumns(); only the carried values are listed, Age by its own
        // name.
        weightOrEnergy = 2;
        for (std::size_t c = 0; c < width; ++c)
            if (carried[c]) plan.carried.push_back(c == 0 ? "Age" : caption(bodyStateExportOrder()[c - 1]));
    }
    // The own exports may lack the column, since their rows do not require it.
    if (!carried[static_cast<std::size_t>(weightOrEnergy)] && l.format != ImportFormat::Kestrova) {
        plan.problem = l.kind == ImportKind::Intake ? "The file has no energy column." : "The file has no weight column.";
        return std::nullopt;
    }
    if (!l.ignored.empty()) l.notes.push_back("Columns not imported: " + joined(l.ignored) + ".");
    plan.notes = l.notes;

    Reading reading;
    reading.header = header;
    reading.bounds = std::move(bounds);
    reading.width = width;
    reading.weightOrEnergy = weightOrEnergy;
    // A semicolon-delimited file writes decimals with a comma, so "1,5" reads as 1.5.
    reading.decimalComma = reader.delimiter() == ';';
    reading.l = std::move(l);
    return reading;
}

// One record as a row to write: its day, texts and values, or why it is refused, or whether it
// is no history at all (an exercise row).
void readRow(const Reading& r, const base::DelimitedReader::Record& rec, PlannedRow& p, std::vector<double>& row,
             std::string& reason, bool& leaveOut) {
    // Resets the row to NaN and the outputs before each record, and stops at the first reason, so
    // a refused row holds only the fields read up to then.
    const Layout& l = r.l;
    const std::vector<std::string>& header = r.header;
    const std::vector<double>& bounds = r.bounds;
    const bool decimalComma = r.decimalComma;
    std::fill(row.begin(), row.end(), kNull);
    p = {};
    p.line = rec.line;
    reason.clear();
    leaveOut = false;
    std::string meal;
    for (std::size_t i = 0; i < l.uses.size() && reason.empty(); ++i) {
        const std::string_view f = i < rec.fields.size() ? rec.fields[i] : std::string_view();
        const ColumnUse& u = l.uses[i];
        switch (u.role) {
        case Role::Ignore:
        case Role::Noted: break;
        case Role::Date: {
            // With several date columns, each one read sets p.day, so the last readable one
            // decides.
            const auto d = l.dateOrder ? dateInOrder(f, *l.dateOrder) : trackerDate(f);
            if (!d) {
                reason = "the date " + quotedField(f) + " is not a date";
            } else if (!base::isShownDay(base::dayNumber(*d))) {
                reason = "the date " + quotedField(f) + " is before 14 Sep 1752 or after 31 Dec 9999";
            } else {
                p.day = base::dayNumber(*d);
            }
            break;
        }
        case Role::Description: p.description = base::validUtf8(f); break;
        case Role::Meal: meal = base::trimmed(base::validUtf8(f)); break;
        case Role::Portion:
            p.portion = base::validUtf8(f);
            // An empty field leaves the portion unset, written as NULL.
            p.hasPortion = !f.empty();
            break;
        // "Exercise" in any letter case and with surrounding blanks marks the row as no history.
        case Role::Type: leaveOut = base::lowerAscii(base::trimmed(f)) == "exercise"; break;
        case Role::Value: {
            // A blank cell stays NaN, so it is stored as NULL.
            if (f.find_first_not_of(" \t") == std::string_view::npos) break;   // an empty cell
            const auto v = base::delimitedNumber(f, decimalComma);
            const std::size_t t = static_cast<std::size_t>(u.target);
            // The bound is compared after the factor, but the message gives it in the file's unit:
            // a kJ energy over 50000 kcal is reported as over 50000 × kKjPerKcal, about 209200.
            if (!v || !std::isfinite(*v)) reason = header[i] + " " + quotedField(f) + " is no number";
            else if (*v < 0) reason = header[i] + " " + quotedField(f) + " is negative";
            else if (*v * u.factor > bounds[t])
                reason = header[i] + " " + quotedField(f) + " is over " + numberText(bounds[t] / u.factor);
            else if (std::isnan(row[t])) row[t] = *v * u.factor;
            break;
        }
        }
    }
    // An exercise row is no intake, whatever its values (Lose It! writes the energy burned as
    // a negative number).
    if (leaveOut) return;
    if (reason.empty() && l.energyRequired && std::isnan(row[static_cast<std::size_t>(r.weightOrEnergy)]))
        reason = l.kind == ImportKind::Intake ? "no energy" : "no weight";
    if (!reason.empty()) return;
    // Rows from other formats get GL 0. The format with a Meal column describes every row by its
    // meal, replacing any food name; the others fall back to a format text only when the
    // description is blank.
    if (l.kind == ImportKind::Intake && l.format != ImportFormat::Kestrova) {
        row[kGl] = 0;
        if (l.format == ImportFormat::MyFitnessPal)
            p.description = (meal.empty() ? std::string("Meal") : meal) + " (MyFitnessPal)";
        else if (base::trimmed(p.description).empty())
            p.description = std::string("Food (") + formatName(l.format) + ")";
    }
}

// The rows the history held before the import, read day by day as the file's rows need them,
// for the check for rows already there.
class PresentRows {
public:
    // Only rows with rowid up to the largest at construction are compared, so rows the running
    // import inserts are never taken as present, and rows repeated within the file are not
    // duplicates of each other. Each day is read once, when a row of it first asks.
    PresentRows(store::Database& db, ImportKind kind)
        : st_(db.prepare(kind == ImportKind::Intake ? "SELECT Description, Kcal FROM UserIntakeTracking "
                                                      "WHERE LoginDate >= ? AND LoginDate < ? AND rowid <= ?"
                                                    : "SELECT '', Weight_kg FROM UserWeightMeasureTracking "
                                                      "WHERE LoginDate >= ? AND LoginDate < ? AND rowid <= ?")) {
        store::Statement last = db.prepare(std::string("SELECT max(rowid) FROM ") + tableOf(kind));
        last.step();
        // An empty table gives 0, so no row matches.
        lastRow_ = last.isNull(0) ? 0 : last.integer(0);
    }
    bool contains(int day, const std::string& text, double number) {
        auto [at, fresh] = days_.try_emplace(day);
        if (fresh) {
            st_.reset();
            // The range LoginDate >= day and < day + 1 takes in a stored date with a fraction of
            // that day.
            st_.bind(1, day).bind(2, day + 1).bind(3, lastRow_);
            while (st_.step()) at->second.insert(rowKey(st_.text(0), st_.isNull(1) ? kNull : st_.real(1)));
        }
        return at->second.count(rowKey(text, number)) > 0;
    }

private:
    store::Statement st_;
    std::int64_t lastRow_ = 0;
    std::unordered_map<int, std::unordered_set<std::string>> days_;
};

// A file as it was when planned: the import reads it again and must find it unchanged.
std::pair<std::uintmax_t, std::int64_t> fileState(const std::string& path) {
    // Size and modification time as one pair; runHistoryImport compares it to the pair taken at
    // planning to find a file changed in between.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    const auto time = std::filesystem::last_write_time(path, ec);
    return {ec ? 0 : size, ec ? 0 : static_cast<std::int64_t>(time.time_since_epoch().count())};
}

std::unique_ptr<base::DelimitedReader> readerOf(const ImportSource& source, const base::DelimitedLimits& limits) {
    // A text source takes precedence over a path.
    if (source.text) return std::make_unique<base::DelimitedReader>(*source.text, limits);
    return std::make_unique<base::DelimitedReader>(base::DelimitedReader::File{source.path}, limits);
}

// plan.source is set only once prepare succeeds. A cancel or a reader failure returns a fresh
// plan, so no counts of a partial reading survive; a recordLimit of 0 means no limit.
ImportPlan planFrom(store::Database& db, ImportSource source, const ImportOptions& options, const ImportProgress& progress) {
    ImportPlan plan;
    plan.skipDuplicates = options.skipDuplicates;
    plan.options = options;
    const auto reader = readerOf(source, options.limits);
    const auto reading = prepare(*reader, options, plan);
    if (!reading) return plan;
    plan.source = std::move(source);

    // The rows, read one at a time: only the first are kept, as they will be stored.
    base::DelimitedReader::Record rec;
    std::vector<double> row(reading->width);
    PlannedRow p;
    std::string reason;
    bool leftOut = false;
    PresentRows present(db, plan.kind);
    std::unordered_set<int> days;
    plan.firstDay = std::numeric_limits<int>::max();
    plan.lastDay = std::numeric_limits<int>::min();
    while ((!options.recordLimit || plan.records < options.recordLimit) && reader->next(rec)) {
        // Checked before the count grows, so progress is called at records 0, 1024, 2048 and so
        // on; false cancels.
        if (progress && plan.records % 1024 == 0 && !progress(reader->position(), reader->size())) {
            ImportPlan cancelled;
            cancelled.cancelled = true;
            cancelled.problem = "The reading of the file was cancelled.";
            return cancelled;
        }
        ++plan.records;
        readRow(*reading, rec, p, row, reason, leftOut);
        if (leftOut) {
            ++plan.leftOut;
            plan.leftOutWhat = "exercise rows";
        } else if (!reason.empty()) {
            // Listed up to a bound: a hostile file of millions of refused lines must not cost
            // memory for each. The rest are counted (records - accepted - left out).
            if (plan.refused.size() < kRefusedListed) plan.refused.push_back({rec.line, reason});
        } else {
            ++plan.accepted;
            // The duplicate check uses the same key runHistoryImport uses. A skipped duplicate
            // still widens firstDay and lastDay but does not add its day.
            p.duplicate = present.contains(p.day, p.description, row[static_cast<std::size_t>(reading->weightOrEnergy)]);
            if (p.duplicate) ++plan.duplicates;
            if (!p.duplicate || !plan.skipDuplicates) days.insert(p.day);
            plan.firstDay = std::min(plan.firstDay, p.day);
            plan.lastDay = std::max(plan.lastDay, p.day);
        }
        // The sample keeps the first records whatever became of them; refused and left-out rows
        // carry no values.
        if (plan.sample.size() < kSampleRows)
            plan.sample.push_back({p, reason.empty() && !leftOut ? row : std::vector<double>(), reason, leftOut});
    }
    if (!reader->problem().empty()) {
        ImportPlan refused;
        refused.problem = reader->problem();
        return refused;
    }
    // No accepted row: both days 0 rather than the max and min sentinels.
    if (!plan.accepted) plan.firstDay = plan.lastDay = 0;
    plan.days = days.size();
    if (progress) progress(reader->size(), reader->size());
    return plan;
}

} // namespace

ImportPlan planHistoryImport(store::Database& db, std::string_view text, const ImportOptions& options,
                             const ImportProgress& progress) {
    ImportSource source;
    // The text is held in a shared string so that the import can read it again after planning.
    source.text = std::make_shared<const std::string>(text);
    return planFrom(db, std::move(source), options, progress);
}

ImportPlan planHistoryImportFile(store::Database& db, const std::string& path, const ImportOptions& options,
                                 const ImportProgress& progress) {
    ImportSource source;
    source.path = path;
    // The file's state is taken before it is read, so a change during planning also fails the
    // import.
    std::tie(source.size, source.modified) = fileState(path);
    return planFrom(db, std::move(source), options, progress);
}

std::vector<std::string> previewLines(const ImportPlan& plan) {
    std::vector<std::string> out;
    // A plan with a problem shows only that problem.
    if (!plan.problem.empty()) return {plan.problem};
    const bool intake = plan.kind == ImportKind::Intake;
    out.push_back("Format: " + plan.formatText + " (" + (intake ? "intake" : "body state") + " history)");
    std::string rows = "Rows: " + grouped(plan.records) + " read, " + grouped(plan.toWrite()) + " to import";
    // Refused rows are derived, since the plan lists at most kRefusedListed of them.
    const std::size_t refused = plan.records - plan.accepted - plan.leftOut;
    if (refused) rows += ", " + grouped(refused) + " refused";
    if (plan.duplicates)
        rows += ", " + grouped(plan.duplicates) + " already in the history" + (plan.skipDuplicates ? " (skipped)" : " (imported again)");
    if (plan.leftOut) rows += ", " + grouped(plan.leftOut) + " " + plan.leftOutWhat + " left out";
    out.push_back(rows);
    // Days are shown only when something will be written, since firstDay and lastDay are 0
    // otherwise.
    if (plan.toWrite())
        out.push_back("Days: " + grouped(plan.days) + ", from " + base::formatDay(plan.firstDay, base::DateStyle::DayMonYear) +
                      " to " + base::formatDay(plan.lastDay, base::DateStyle::DayMonYear));
    out.push_back(std::string(intake ? "Nutrients carried: " : "Values carried: ") +
                  (plan.carried.empty() ? "none" : joined(plan.carried, 50)));
    if (intake && !plan.missing.empty())
        out.push_back("Nutrients not carried (left empty, not taken as 0): " + joined(plan.missing, 50));
    for (const auto& n : plan.notes) out.push_back(n);
    for (const auto& r : plan.refused) out.push_back("Refused: line " + std::to_string(r.line) + ": " + r.reason);
    if (refused > plan.refused.size())
        out.push_back("Not listed: " + grouped(refused - plan.refused.size()) + " more refused rows");
    return out;
}

// ---- writing and removing

namespace {

// Created inside the import's transaction, the first time any import is written.
void ensureImportsTable(store::Database& db) {
    db.executeScript(std::string("CREATE TABLE IF NOT EXISTS ") + kImportsTable +
                     " ( ImportNo INTEGER, ImportDate DATETIME, Kind TEXT(10), Source TEXT(255), Items INTEGER, "
                     "FirstRowId INTEGER, LastRowId INTEGER, FirstRecNo INTEGER, LastRecNo INTEGER, Checksum FLOAT )");
}

const char* checkedColumn(ImportKind k) { return k == ImportKind::Intake ? "Kcal" : "Weight_kg"; }

// Rows, and the total of their energy (or weight), in a range of row ids and record numbers.
std::pair<std::int64_t, double> rowsIn(store::Database& db, ImportKind k, std::int64_t firstRow, std::int64_t lastRow,
                                       std::int64_t firstRec, std::int64_t lastRec) {
    // Counts the rows within both ranges and totals the checked column; SQLite's total() gives 0.0
    // for no rows.
    store::Statement st = db.prepare(std::string("SELECT count(*), total(") + checkedColumn(k) + ") FROM " + tableOf(k) +
                                     " WHERE rowid >= ? AND rowid <= ? AND RecNo >= ? AND RecNo <= ?");
    st.bind(1, firstRow).bind(2, lastRow).bind(3, firstRec).bind(4, lastRec);
    st.step();
    return {st.integer(0), st.real(1)};
}

} // namespace

std::optional<std::size_t> runHistoryImport(store::Database& db, const ImportPlan& plan, const std::string& source,
                                            int today, const ImportProgress& progress) {
    const std::size_t total = plan.toWrite();
    // Returns before any transaction when the plan failed or has nothing to write.
    if (!plan.problem.empty() || total == 0) return std::size_t{0};
    const bool intake = plan.kind == ImportKind::Intake;
    store::Transaction tx(db);
    ensureImportsTable(db);
    // Bind positions follow this order: 1 RecNo, 2 LoginDate, for intake 3 Description and 4
    // Portion, then plan.columns from 3 or 5.
    std::string names = "RecNo, LoginDate", marks = "?, ?";
    if (intake) {
        names += ", Description, Portion";
        marks += ", ?, ?";
    }
    for (const auto& c : plan.columns) {
        names += ", " + c;
        marks += ", ?";
    }
    store::Statement insert = db.prepare(std::string("INSERT INTO ") + tableOf(plan.kind) + " (" + names + ") VALUES (" + marks + ")");
    // Record numbers are given consecutively from the next free one, so the import's numbers form
    // one range.
    const std::int64_t firstRec = db.nextRecNo(tableOf(plan.kind));
    std::int64_t recNo = firstRec, firstRow = 0, lastRow = 0;
    std::size_t done = 0;
    const std::size_t width = plan.columns.size();

    // The source again, as planned.
    if (!plan.source.text && fileState(plan.source.path) != std::pair{plan.source.size, plan.source.modified})
        throw std::runtime_error(plan.source.path + " changed since its preview: nothing was imported.");
    const auto reader = readerOf(plan.source, plan.options.limits);
    ImportPlan again;
    // Prepared again into a throwaway plan: the same options must give the same column count, or
    // nothing is inserted.
    const auto reading = prepare(*reader, plan.options, again);
    if (!reading || reading->width != width) throw std::runtime_error(plan.source.path + " cannot be read again.");
    // Built before the first insert, so it sees the history as planning saw it and skips the same
    // duplicates.
    PresentRows present(db, plan.kind);
    base::DelimitedReader::Record rec;
    std::vector<double> row(width);
    PlannedRow p;
    std::string reason;
    bool leftOut = false;
    std::size_t records = 0;
    while ((!plan.options.recordLimit || records < plan.options.recordLimit) && reader->next(rec)) {
        ++records;
        readRow(*reading, rec, p, row, reason, leftOut);
        if (leftOut || !reason.empty()) continue;
        if (present.contains(p.day, p.description, row[static_cast<std::size_t>(reading->weightOrEnergy)]) &&
            plan.skipDuplicates)
            continue;
        insert.bind(1, recNo);
        insert.bind(2, p.day);
        int n = 3;
        if (intake) {
            insert.bind(3, p.description);
            if (p.hasPortion) insert.bind(4, p.portion);
            else insert.bind(4, nullptr);
            n = 5;
        }
        for (std::size_t c = 0; c < width; ++c) {
            const double v = row[c];
            if (std::isnan(v)) insert.bind(n++, nullptr);
            else insert.bind(n++, v);
        }
        insert.run();
        insert.reset();
        lastRow = db.lastInsertRowId();
        if (!done) firstRow = lastRow;
        ++recNo;
        ++done;
        // Progress every 512 rows and at the last; a cancel returns before tx.commit().
        if (progress && (done % 512 == 0 || done == total) && !progress(done, total)) return std::nullopt;
    }
    // A reader failure or a different record count means the file is not the one planned, and the
    // import is abandoned before its commit.
    if (!reader->problem().empty() || records != plan.records)
        throw std::runtime_error(plan.source.path + " changed since its preview: nothing was imported.");
    // + 0.999 takes in the whole last day.
    if (intake) store::refreshIntakeTotals(db, plan.firstDay, plan.lastDay + 0.999);
    // Undone by its ranges of row ids and record numbers: kept only when the rows took them in
    // one run, as the engine gives them.
    if (lastRow - firstRow + 1 == static_cast<std::int64_t>(done)) {
        // Count and checksum are read back from the table, the same way lastStoredImport checks
        // them.
        const auto [count, check] = rowsIn(db, plan.kind, firstRow, lastRow, firstRec, recNo - 1);
        store::Statement last = db.prepare(std::string("SELECT max(ImportNo) FROM ") + kImportsTable);
        last.step();
        db.insertRow(kImportsTable,
                     {"ImportNo", "ImportDate", "Kind", "Source", "Items", "FirstRowId", "LastRowId", "FirstRecNo",
                      "LastRecNo", "Checksum"},
                     {last.integer(0) + 1, static_cast<std::int64_t>(today), std::string(intake ? "intake" : "body"),
                      base::validUtf8(source), count, firstRow, lastRow, firstRec, recNo - 1, check});
    }
    tx.commit();
    return done;
}

namespace {

struct StoredImport {
    ImportRecord record;
    std::int64_t firstRow = 0, lastRow = 0, firstRec = 0, lastRec = 0;
    double checksum = 0;
};

// Only the newest import can be undone, and only while the rows in its ranges still have its count
// and checksum; otherwise nothing is returned.
std::optional<StoredImport> lastStoredImport(store::Database& db) {
    if (!db.hasTable(kImportsTable)) return std::nullopt;
    store::Statement st = db.prepare(std::string("SELECT ImportNo, ImportDate, Kind, Source, Items, FirstRowId, LastRowId, "
                                                 "FirstRecNo, LastRecNo, Checksum FROM ") +
                                     kImportsTable + " ORDER BY ImportNo DESC LIMIT 1");
    if (!st.step()) return std::nullopt;
    StoredImport s;
    s.record.number = st.integer(0);
    // The day is read as a real and truncated to a day number.
    s.record.importDay = static_cast<int>(st.real(1));
    s.record.kind = st.text(2) == "body" ? ImportKind::BodyState : ImportKind::Intake;
    s.record.source = st.text(3);
    s.record.items = st.integer(4);
    s.firstRow = st.integer(5);
    s.lastRow = st.integer(6);
    s.firstRec = st.integer(7);
    s.lastRec = st.integer(8);
    s.checksum = st.real(9);
    // Only while its rows are exactly those it wrote: none deleted, none of another writer
    // taking a freed row id and record number of the range.
    const auto [count, check] = rowsIn(db, s.record.kind, s.firstRow, s.lastRow, s.firstRec, s.lastRec);
    // The checksum is compared exactly, as both come from the same total() over the same rows.
    if (count != s.record.items || check != s.checksum) return std::nullopt;
    return s;
}

} // namespace

std::optional<ImportRecord> lastImport(store::Database& db) {
    const auto s = lastStoredImport(db);
    if (!s) return std::nullopt;
    return s->record;
}

std::string undoCaption(const ImportRecord& r) {
    return "Remove the import of " + base::formatDay(r.importDay, base::DateStyle::DayMonYear) + " (" +
           grouped(static_cast<std::size_t>(r.items)) + (r.items == 1 ? " item)" : " items)");
}

// Runs inside one transaction; 0 when no valid import is recorded.
std::size_t undoLastImport(store::Database& db) {
    store::Transaction tx(db);
    const auto s = lastStoredImport(db);
    if (!s) return 0;
    const char* table = tableOf(s->record.kind);
    const std::string range = " WHERE rowid >= ? AND rowid <= ? AND RecNo >= ? AND RecNo <= ?";
    // The days are read before the delete, since the refresh of the intake totals needs them
    // afterwards.
    store::Statement days = db.prepare(std::string("SELECT min(LoginDate), max(LoginDate) FROM ") + table + range);
    days.bind(1, s->firstRow).bind(2, s->lastRow).bind(3, s->firstRec).bind(4, s->lastRec);
    days.step();
    const double from = days.real(0), to = days.real(1);
    db.execute(std::string("DELETE FROM ") + table + range, {s->firstRow, s->lastRow, s->firstRec, s->lastRec});
    // The rows removed, as counted by the engine for the DELETE.
    const auto removed = static_cast<std::size_t>(db.changes());
    if (s->record.kind == ImportKind::Intake) store::refreshIntakeTotals(db, from, to);
    // Dropping the record makes the previous import the last one, which is validated again when
    // next asked for.
    db.execute(std::string("DELETE FROM ") + kImportsTable + " WHERE ImportNo = ?", {s->record.number});
    tx.commit();
    return removed;
}

std::size_t daysWithUnmeasuredNutrients(store::Database& db, int from, int to) {
    // Imports write NULL for nutrients a file does not carry, so a NULL in any of these three
    // marks a day with such an item; to + 0.999 takes in the whole last day.
    store::Statement st = db.prepare("SELECT count(DISTINCT LoginDate) FROM UserIntakeTracking WHERE LoginDate >= ? "
                                     "AND LoginDate <= ? AND (VitC_mg IS NULL OR Calcium_mg IS NULL OR Iron_mg IS NULL)");
    st.bind(1, from).bind(2, to + 0.999);
    st.step();
    return static_cast<std::size_t>(st.integer(0));
}

std::string unmeasuredNutrientsNote(std::size_t days) {
    // No such days give an empty note.
    if (!days) return {};
    return grouped(days) + (days == 1 ? " day includes" : " days include") +
           " imported items without vitamins and minerals";
}

} // namespace kestrova::history
