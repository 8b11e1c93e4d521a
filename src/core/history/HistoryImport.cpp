#include "history/HistoryImport.h"

#include "base/Dates.h"
#include "base/NutrientSet.h"
#include "base/Text.h"
#include "base/Units.h"
#include "history/ExportField.h"
#include "history/Exports.h"
#include "store/Database.h"
#include "store/IntakeTotals.h"
#include "store/UserSchema.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <unordered_set>

namespace kestrova::history {

namespace nu = base;
using base::Nutrient;

namespace {

constexpr double kNull = std::numeric_limits<double>::quiet_NaN();
constexpr const char* kIntakeTable = "UserIntakeTracking";
constexpr const char* kBodyTable = "UserWeightMeasureTracking";

// ---- names and numbers

// "Fat (g)" -> "fatg"-free key "fat": letters and digits in lower case.
std::string nameKey(std::string_view name) {
    std::string out;
    for (unsigned char c : name)
        if (std::isalnum(c)) out += static_cast<char>(std::tolower(c));
    return out;
}

// A header "B12 (Cobalamin) (µg)" as its name "B12 (Cobalamin)" and unit "µg".
std::pair<std::string, std::string> nameAndUnit(const std::string& header) {
    const std::string h = base::trimmed(header);
    if (h.size() > 2 && h.back() == ')') {
        const auto open = h.rfind('(');
        if (open != std::string::npos && open > 0)
            return {base::trimmed(h.substr(0, open)), base::trimmed(h.substr(open + 1, h.size() - open - 2))};
    }
    return {h, ""};
}

std::string grouped(std::size_t n) {
    std::string digits = std::to_string(n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string numberText(double v) { return exportField(store::Value(v)); }

// ---- dates

int monthOf(std::string_view name) {
    static constexpr const char* kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                              "jul", "aug", "sep", "oct", "nov", "dec"};
    const std::string key = base::lowerAscii(name);
    for (int m = 0; m < 12; ++m)
        if (key.size() >= 3 && key.compare(0, 3, kMonths[m]) == 0) return m + 1;
    return 0;
}

bool allDigits(std::string_view s) {
    return !s.empty() && s.size() <= 5 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
int toInt(std::string_view s) {
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

// The calendar date of a field: "2023-01-15" (a time of day after it ignored), "05 Sep 2011",
// "01/15/2023" (month first, as the trackers that write it do), "2023/01/15".
std::optional<base::CivilDate> parseDate(std::string_view text) {
    std::string t = base::trimmed(text);
    if (const auto cut = t.find_first_of("T "); cut != std::string::npos && cut >= 8 && t[4] == '-') t.resize(cut);
    std::vector<std::string_view> parts;
    char sep = 0;
    for (char c : {'-', '/', ' '})
        if (t.find(c) != std::string::npos) {
            sep = c;
            break;
        }
    if (!sep) return std::nullopt;
    std::string_view rest = t;
    while (true) {
        const auto p = rest.find(sep);
        parts.push_back(rest.substr(0, p));
        if (p == std::string_view::npos) break;
        rest.remove_prefix(p + 1);
        while (sep == ' ' && rest.starts_with(' ')) rest.remove_prefix(1);
    }
    if (parts.size() != 3) return std::nullopt;
    base::CivilDate d;
    if (sep == ' ') {
        if (!allDigits(parts[0]) || !allDigits(parts[2]) || !(d.month = monthOf(parts[1]))) return std::nullopt;
        d.day = toInt(parts[0]);
        d.year = toInt(parts[2]);
    } else if (parts[0].size() == 4 && allDigits(parts[0]) && allDigits(parts[1]) && allDigits(parts[2])) {
        d = {toInt(parts[0]), toInt(parts[1]), toInt(parts[2])};
    } else if (sep == '/' && allDigits(parts[0]) && allDigits(parts[1]) && allDigits(parts[2]) && parts[2].size() >= 4) {
        d = {toInt(parts[2]), toInt(parts[0]), toInt(parts[1])};
    } else {
        return std::nullopt;
    }
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.year < 1 || d.year > 99999) return std::nullopt;
    if (!base::isValidDate(d)) return std::nullopt;
    return d;
}

// ---- what a column of the file becomes

// Noted: not imported, for a reason the preview gives in a note of its own.
enum class Role { Ignore, Noted, Date, Description, Meal, Portion, Type, Value };
struct ColumnUse {
    Role role = Role::Ignore;
    int target = -1;      // index in plan.columns
    double factor = 1;    // file value x factor = stored value
};

// The numeric fields an import writes, from the user file's own lists.
std::vector<std::string> intakeColumns() {
    std::vector<std::string> c = store::portionNutrientFields();   // GL_g, then the 44 nutrients
    c.push_back("PortionSize");
    c.push_back("PortionSize_g");
    return c;
}
constexpr int kGl = 0;
int nutrientColumn(std::size_t n) { return static_cast<int>(n) + 1; }
constexpr int kPortionSize = 45;
constexpr int kPortionGrams = 46;

std::vector<std::string> bodyColumns() {
    std::vector<std::string> c{"Age"};
    for (ProfileValue v : bodyStateExportOrder()) c.emplace_back(users::valueDef(v).column);
    return c;
}

// The largest value a row may hold in a field: beyond it the file is wrong, not the meal.
double upperBound(const std::string& column) {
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

// ---- nutrients of other trackers, by the name of their column

struct Alias {
    const char* key;
    Nutrient nutrient;
};
constexpr Alias kAliases[] = {
    {"energy", nu::Energy}, {"calories", nu::Energy}, {"kcal", nu::Energy},
    {"carbs", nu::Carbohydrate}, {"carbohydrates", nu::Carbohydrate}, {"carbohydrate", nu::Carbohydrate},
    {"totalcarbs", nu::Carbohydrate}, {"protein", nu::Protein}, {"fat", nu::TotalFat}, {"totalfat", nu::TotalFat},
    {"fiber", nu::Fiber}, {"fibre", nu::Fiber}, {"dietaryfiber", nu::Fiber}, {"sugar", nu::Sugars},
    {"sugars", nu::Sugars}, {"water", nu::Water}, {"saturated", nu::Saturated}, {"saturatedfat", nu::Saturated},
    {"monounsaturated", nu::MonoUnsaturated}, {"monounsaturatedfat", nu::MonoUnsaturated},
    {"polyunsaturated", nu::PolyUnsaturated}, {"polyunsaturatedfat", nu::PolyUnsaturated},
    {"cholesterol", nu::Cholesterol}, {"epa", nu::EPA}, {"dha", nu::DHA}, {"aa", nu::AA},
    {"arachidonicacid", nu::AA}, {"la", nu::LA}, {"linoleicacid", nu::LA}, {"ala", nu::ALA},
    {"alphalinolenicacid", nu::ALA}, {"vitamina", nu::VitaminA}, {"vitaminc", nu::VitaminC},
    {"vitamine", nu::VitaminE}, {"b1thiamine", nu::Thiamin}, {"thiamine", nu::Thiamin}, {"thiamin", nu::Thiamin},
    {"vitaminb1", nu::Thiamin}, {"b2riboflavin", nu::Riboflavin}, {"riboflavin", nu::Riboflavin},
    {"vitaminb2", nu::Riboflavin}, {"b3niacin", nu::Niacin}, {"niacin", nu::Niacin}, {"vitaminb3", nu::Niacin},
    {"b6pyridoxine", nu::VitaminB6}, {"vitaminb6", nu::VitaminB6}, {"vitamink", nu::VitaminK},
    {"vitamind", nu::VitaminD}, {"folate", nu::Folate}, {"b9folate", nu::Folate}, {"b12cobalamin", nu::VitaminB12},
    {"vitaminb12", nu::VitaminB12}, {"b5pantothenicacid", nu::PantothenicAcid},
    {"pantothenicacid", nu::PantothenicAcid}, {"vitaminb5", nu::PantothenicAcid},
    {"alphacarotene", nu::AlphaCarotene}, {"betacarotene", nu::BetaCarotene},
    {"betacryptoxanthin", nu::BetaCryptoxanthin}, {"lycopene", nu::Lycopene},
    {"luteinzeaxanthin", nu::LuteinZeaxanthin}, {"sodium", nu::Sodium}, {"calcium", nu::Calcium},
    {"phosphorus", nu::Phosphorus}, {"magnesium", nu::Magnesium}, {"potassium", nu::Potassium}, {"iron", nu::Iron},
    {"zinc", nu::Zinc}, {"copper", nu::Copper}, {"selenium", nu::Selenium}, {"manganese", nu::Manganese},
};

// Grams per unit of mass, for "g", "mg", "µg", "mcg".
std::optional<double> gramsPer(const std::string& unit) {
    const std::string u = base::lowerAscii(unit);
    if (u == "g") return 1.0;
    if (u == "mg") return 1e-3;
    if (u == "mcg" || u == "ug" || u == "\xC2\xB5g" || u == "\xCE\xBCg") return 1e-6;
    return std::nullopt;
}

// What a tracker's nutrient column becomes, from its name and unit: the nutrient and the factor
// to its stored unit; nothing for a column we have no field or conversion for. Without a unit
// the value is taken in the stored unit.
std::optional<std::pair<Nutrient, double>> nutrientOf(const std::string& header) {
    const auto [name, unit] = nameAndUnit(header);
    const std::string key = nameKey(name);
    const Alias* alias = nullptr;
    for (const Alias& a : kAliases)
        if (key == a.key) alias = &a;
    if (!alias) return std::nullopt;
    Nutrient n = alias->nutrient;
    const std::string u = base::lowerAscii(unit);
    if (u.empty()) return std::pair{n, 1.0};
    if (n == nu::Energy) {
        if (u == "kcal" || u == "cal" || u == "calories") return std::pair{n, 1.0};
        if (u == "kj") return std::pair{n, 1 / units::kKjPerKcal};
        return std::nullopt;
    }
    if (u == "iu") {
        if (n == nu::VitaminA) return std::pair{nu::VitaminAIU, 1.0};
        if (n == nu::VitaminD) return std::pair{n, 0.025};   // 40 IU make a microgram
        return std::nullopt;
    }
    const auto from = gramsPer(unit);
    const auto to = gramsPer(std::string(base::kNutrientSet[n].unit));
    if (!from || !to) return std::nullopt;
    return std::pair{n, *from / *to};
}

// ---- the formats

struct Layout {
    ImportKind kind = ImportKind::Intake;
    ImportFormat format = ImportFormat::Kestrova;
    std::string text;
    std::vector<ColumnUse> uses;
    std::string describedAs;        // description of every row when it has none of its own ("Breakfast (MyFitnessPal)")
    bool energyRequired = true;
    bool glFromFile = false;
    std::vector<std::string> ignored;   // header names not imported
    std::vector<std::string> notes;
};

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
    switch (f) {
    case F::Kestrova: return k == ImportKind::Intake ? std::vector<const char*>{"Intake_Date", "Description"}
                                                     : std::vector<const char*>{"BodyState_Date"};
    case F::MyFitnessPal: return k == ImportKind::Intake ? std::vector<const char*>{"Date", "Meal", "Calories"}
                                                         : std::vector<const char*>{"Date", "Weight"};
    case F::Cronometer: return {"Day", "Food Name", "Energy (kcal)"};
    case F::LoseIt: return {"Date", "Name", "Type", "Calories"};
    case F::MacroFactor: return {"Date", "Food Name", "Calories"};
    case F::Auto: break;
    }
    return {};
}

const char* formatName(ImportFormat f) {
    switch (f) {
    case ImportFormat::Kestrova: return "Kestrova";
    case ImportFormat::MyFitnessPal: return "MyFitnessPal";
    case ImportFormat::Cronometer: return "Cronometer";
    case ImportFormat::LoseIt: return "Lose It!";
    case ImportFormat::MacroFactor: return "MacroFactor";
    case ImportFormat::Auto: break;
    }
    return "";
}

std::string layoutText(ImportFormat f, ImportKind k) {
    using F = ImportFormat;
    const bool intake = k == ImportKind::Intake;
    switch (f) {
    case F::Kestrova: return intake ? "Kestrova detailed intake history export" : "Kestrova detailed body state history export";
    case F::MyFitnessPal: return intake ? "MyFitnessPal Nutrition Summary" : "MyFitnessPal Measurement Summary";
    case F::Cronometer: return "Cronometer servings export";
    case F::LoseIt: return "Lose It! food log export";
    case F::MacroFactor: return "MacroFactor food log export";
    case F::Auto: break;
    }
    return {};
}

// Our own detailed intake export: every column by its header name.
void layoutKestrovaIntake(const std::vector<std::string>& h, Layout& l) {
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
            for (std::size_t n = nu::Carbohydrate; n < nu::kNutrientCount; ++n)
                if (key == base::lowerAscii(nu::kNutrientSet[n].portionColumn)) u = {Role::Value, nutrientColumn(n), 1};
        }
    }
}

// Our own detailed body state export, in any of its unit settings: each header names its field
// and the unit it was written in.
void layoutKestrovaBody(const std::vector<std::string>& h, Layout& l) {
    l.energyRequired = false;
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
                    if (c == users::Conversion::Height) factor = 1 / units::kExportInchesPerMetre;
                    else if (c == users::Conversion::Mass) factor = 1 / units::kLbsPerKg;
                    else if (c == users::Conversion::Length) factor = units::kCmPerInch;
                    else if (users::isBloodValue(c)) factor = units::mgPerMmol(users::bloodKind(c));
                }
                byHeader[base::lowerAscii(base::trimmed(names[i]))] = {Role::Value, static_cast<int>(i) + 1, factor};
            }
        }
    for (std::size_t i = 0; i < h.size(); ++i)
        if (const auto it = byHeader.find(base::lowerAscii(h[i])); it != byHeader.end()) l.uses[i] = it->second;
}

void layoutOtherIntake(const std::vector<std::string>& h, Layout& l) {
    using F = ImportFormat;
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
            u.role = Role::Noted;   // a share of a daily value there, not an amount
        } else if (const auto n = nutrientOf(h[i])) {
            u = {Role::Value, nutrientColumn(n->first), n->second};
        }
    }
    if (l.format == F::MyFitnessPal)
        l.notes.push_back("Vitamin A, Vitamin C, Calcium and Iron are given there as a % of a daily value, not as "
                          "amounts: they are not imported.");
}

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

std::string joined(const std::vector<std::string>& list, std::size_t most = 12) {
    std::string out;
    for (std::size_t i = 0; i < list.size() && i < most; ++i) out += (i ? ", " : "") + list[i];
    if (list.size() > most) out += " and " + grouped(list.size() - most) + " more";
    return out;
}

// The key of a row for the duplicate check: the day, the description and the energy (intake),
// or the day and the weight (body state), the numbers to a thousandth.
std::string rowKey(int day, const std::string& text, double number) {
    std::string key = std::to_string(day) + '\x1f' + text + '\x1f';
    key += std::isnan(number) ? "-" : std::to_string(std::llround(number * 1000));
    return key;
}

std::string quotedField(std::string_view f) {
    std::string s = base::startOfText(base::validUtf8(f), 40);
    return "\"" + s + "\"";
}

} // namespace

std::optional<ImportFormat> importFormatNamed(std::string_view name) {
    const std::pair<const char*, ImportFormat> kNames[] = {
        {"auto", ImportFormat::Auto},         {"kestrova", ImportFormat::Kestrova},
        {"myfitnesspal", ImportFormat::MyFitnessPal}, {"cronometer", ImportFormat::Cronometer},
        {"loseit", ImportFormat::LoseIt},     {"macrofactor", ImportFormat::MacroFactor}};
    for (const auto& [n, f] : kNames)
        if (base::lowerAscii(name) == n) return f;
    return std::nullopt;
}

ImportPlan planHistoryImport(store::Database& db, std::string_view text, const ImportOptions& options) {
    ImportPlan plan;
    plan.skipDuplicates = options.skipDuplicates;
    base::DelimitedReader reader(text, options.limits);
    if (!reader.problem().empty()) {
        plan.problem = reader.problem();
        return plan;
    }
    const std::vector<std::string>& header = reader.header();

    // Which format and kind.
    Recognised r{};
    if (options.format == ImportFormat::Auto) {
        const auto found = recognise(header);
        if (!found) {
            plan.problem = "The file's columns are not those of an export Kestrova reads (its own detailed intake "
                           "or body state export, MyFitnessPal, Cronometer, Lose It! or MacroFactor). Its header: " +
                           joined(header, 8) + ".";
            return plan;
        }
        r = *found;
    } else {
        r.format = options.format;
        const auto found = recognise(header);
        r.kind = found && found->format == r.format ? found->kind : options.kind.value_or(ImportKind::Intake);
        std::vector<std::string> lacking;
        for (const char* c : requiredColumns(r.format, r.kind))
            if (columnNamed(header, c) < 0) lacking.emplace_back(c);
        if (!lacking.empty()) {
            plan.problem = "The file is no " + layoutText(r.format, r.kind) + ": it has no column " + joined(lacking) + ".";
            return plan;
        }
    }
    if (options.kind && *options.kind != r.kind) {
        plan.problem = "The file is a " + layoutText(r.format, r.kind) + ", which holds " +
                       (r.kind == ImportKind::Intake ? "intake" : "body state") + " history, not " +
                       (*options.kind == ImportKind::Intake ? "intake" : "body state") + " history.";
        return plan;
    }

    Layout l;
    l.kind = r.kind;
    l.format = r.format;
    l.text = layoutText(r.format, r.kind);
    l.uses.resize(header.size());
    if (r.format == ImportFormat::Kestrova && r.kind == ImportKind::Intake) layoutKestrovaIntake(header, l);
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
    int dateColumn = -1, weightOrEnergy = -1;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const ColumnUse& u = l.uses[i];
        if (u.role == Role::Value) carried[static_cast<std::size_t>(u.target)] = true;
        if (u.role == Role::Date && dateColumn < 0) dateColumn = static_cast<int>(i);
        if (u.role == Role::Ignore && !header[i].empty()) l.ignored.push_back(header[i]);
    }
    if (dateColumn < 0) {
        plan.problem = "The file has no date column.";
        return plan;
    }
    if (l.kind == ImportKind::Intake) {
        weightOrEnergy = nutrientColumn(nu::Energy);
        for (std::size_t n = 0; n < nu::kNutrientCount; ++n) {
            std::string caption(nu::kNutrientSet[n].caption);
            if (n == nu::VitaminAIU) caption += " (IU)";
            (carried[static_cast<std::size_t>(nutrientColumn(n))] ? plan.carried : plan.missing).push_back(caption);
        }
        if (l.format != ImportFormat::Kestrova)
            l.notes.push_back("The glycemic load of the imported items is 0, as for foods without a glycemic index.");
    } else {
        weightOrEnergy = 2;
        for (std::size_t c = 0; c < width; ++c)
            if (carried[c]) plan.carried.push_back(c == 0 ? "Age" : caption(bodyStateExportOrder()[c - 1]));
    }
    if (!carried[static_cast<std::size_t>(weightOrEnergy)] && l.format != ImportFormat::Kestrova) {
        plan.problem = l.kind == ImportKind::Intake ? "The file has no energy column." : "The file has no weight column.";
        return plan;
    }
    if (!l.ignored.empty()) l.notes.push_back("Columns not imported: " + joined(l.ignored) + ".");
    plan.notes = l.notes;

    // The rows.
    const bool decimalComma = reader.delimiter() == ';';
    base::DelimitedReader::Record rec;
    std::vector<double> row(width);
    while (reader.next(rec)) {
        ++plan.records;
        std::fill(row.begin(), row.end(), kNull);
        PlannedRow p;
        p.line = rec.line;
        std::string reason;
        std::string meal;
        bool leaveOut = false;
        for (std::size_t i = 0; i < l.uses.size() && reason.empty(); ++i) {
            const std::string_view f = i < rec.fields.size() ? rec.fields[i] : std::string_view();
            const ColumnUse& u = l.uses[i];
            switch (u.role) {
            case Role::Ignore:
            case Role::Noted: break;
            case Role::Date: {
                const auto d = parseDate(f);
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
                p.hasPortion = !f.empty();
                break;
            case Role::Type: leaveOut = base::lowerAscii(base::trimmed(f)) == "exercise"; break;
            case Role::Value: {
                if (base::trimmed(f).empty()) break;
                const auto v = base::delimitedNumber(f, decimalComma);
                const std::size_t t = static_cast<std::size_t>(u.target);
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
        if (leaveOut) {
            ++plan.leftOut;
            plan.leftOutWhat = "exercise rows";
            continue;
        }
        if (reason.empty() && l.energyRequired && std::isnan(row[static_cast<std::size_t>(weightOrEnergy)]))
            reason = l.kind == ImportKind::Intake ? "no energy" : "no weight";
        if (!reason.empty()) {
            plan.refused.push_back({rec.line, reason});
            continue;
        }
        if (l.kind == ImportKind::Intake && l.format != ImportFormat::Kestrova) {
            row[kGl] = 0;
            if (l.format == ImportFormat::MyFitnessPal)
                p.description = (meal.empty() ? std::string("Meal") : meal) + " (MyFitnessPal)";
            else if (base::trimmed(p.description).empty())
                p.description = std::string("Food (") + formatName(l.format) + ")";
        }
        plan.rows.push_back(std::move(p));
        plan.values.insert(plan.values.end(), row.begin(), row.end());
    }
    if (!reader.problem().empty()) {
        ImportPlan refused;
        refused.problem = reader.problem();
        return refused;
    }

    // Rows the history holds already for their day.
    if (!plan.rows.empty()) {
        auto [lo, hi] = std::minmax_element(plan.rows.begin(), plan.rows.end(),
                                            [](const PlannedRow& a, const PlannedRow& b) { return a.day < b.day; });
        plan.firstDay = lo->day;
        plan.lastDay = hi->day;
        std::unordered_set<std::string> present;
        const bool intake = plan.kind == ImportKind::Intake;
        store::Statement st = db.prepare(intake ? "SELECT LoginDate, Description, Kcal FROM UserIntakeTracking "
                                                  "WHERE LoginDate >= ? AND LoginDate <= ?"
                                                : "SELECT LoginDate, '', Weight_kg FROM UserWeightMeasureTracking "
                                                  "WHERE LoginDate >= ? AND LoginDate <= ?");
        st.bind(1, plan.firstDay).bind(2, plan.lastDay + 0.999);
        while (st.step())
            present.insert(rowKey(static_cast<int>(std::floor(st.real(0))), st.text(1),
                                  st.isNull(2) ? kNull : st.real(2)));
        std::set<int> days;
        for (std::size_t i = 0; i < plan.rows.size(); ++i) {
            PlannedRow& p = plan.rows[i];
            p.duplicate = present.count(rowKey(p.day, p.description, plan.value(i, static_cast<std::size_t>(weightOrEnergy)))) > 0;
            if (p.duplicate) ++plan.duplicates;
            if (!p.duplicate || !plan.skipDuplicates) days.insert(p.day);
        }
        plan.days = days.size();
    }
    return plan;
}

ImportPlan planHistoryImportFile(store::Database& db, const std::string& path, const ImportOptions& options) {
    std::string problem;
    const auto text = base::readBoundedFile(path, options.limits.fileBytes, problem);
    if (!text) {
        ImportPlan plan;
        plan.problem = problem;
        return plan;
    }
    return planHistoryImport(db, *text, options);
}

std::vector<std::string> previewLines(const ImportPlan& plan) {
    std::vector<std::string> out;
    if (!plan.problem.empty()) return {plan.problem};
    const bool intake = plan.kind == ImportKind::Intake;
    out.push_back("Format: " + plan.formatText + " (" + (intake ? "intake" : "body state") + " history)");
    std::string rows = "Rows: " + grouped(plan.records) + " read, " + grouped(plan.toWrite()) + " to import";
    if (!plan.refused.empty()) rows += ", " + grouped(plan.refused.size()) + " refused";
    if (plan.duplicates)
        rows += ", " + grouped(plan.duplicates) + " already in the history" + (plan.skipDuplicates ? " (skipped)" : " (imported again)");
    if (plan.leftOut) rows += ", " + grouped(plan.leftOut) + " " + plan.leftOutWhat + " left out";
    out.push_back(rows);
    if (plan.toWrite())
        out.push_back("Days: " + grouped(plan.days) + ", from " + base::formatDay(plan.firstDay, base::DateStyle::DayMonYear) +
                      " to " + base::formatDay(plan.lastDay, base::DateStyle::DayMonYear));
    out.push_back(std::string(intake ? "Nutrients carried: " : "Values carried: ") +
                  (plan.carried.empty() ? "none" : joined(plan.carried, 50)));
    if (intake && !plan.missing.empty())
        out.push_back("Nutrients not carried (left empty, not taken as 0): " + joined(plan.missing, 50));
    for (const auto& n : plan.notes) out.push_back(n);
    for (const auto& r : plan.refused) out.push_back("Refused: line " + std::to_string(r.line) + ": " + r.reason);
    return out;
}

// ---- writing and removing

namespace {

void ensureImportsTable(store::Database& db) {
    db.executeScript(std::string("CREATE TABLE IF NOT EXISTS ") + kImportsTable +
                     " ( ImportNo INTEGER, ImportDate DATETIME, Kind TEXT(10), Source TEXT(255), Items INTEGER, "
                     "FirstRowId INTEGER, LastRowId INTEGER, FirstRecNo INTEGER, LastRecNo INTEGER, Checksum FLOAT )");
}

const char* tableOf(ImportKind k) { return k == ImportKind::Intake ? kIntakeTable : kBodyTable; }
const char* checkedColumn(ImportKind k) { return k == ImportKind::Intake ? "Kcal" : "Weight_kg"; }

// Rows, and the total of their energy (or weight), in a range of row ids and record numbers.
std::pair<std::int64_t, double> rowsIn(store::Database& db, ImportKind k, std::int64_t firstRow, std::int64_t lastRow,
                                       std::int64_t firstRec, std::int64_t lastRec) {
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
    if (!plan.problem.empty() || total == 0) return std::size_t{0};
    const bool intake = plan.kind == ImportKind::Intake;
    store::Transaction tx(db);
    ensureImportsTable(db);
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
    const std::int64_t firstRec = db.nextRecNo(tableOf(plan.kind));
    std::int64_t recNo = firstRec, firstRow = 0, lastRow = 0;
    std::size_t done = 0;
    const std::size_t width = plan.columns.size();
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        const PlannedRow& p = plan.rows[i];
        if (p.duplicate && plan.skipDuplicates) continue;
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
            const double v = plan.value(i, c);
            if (std::isnan(v)) insert.bind(n++, nullptr);
            else insert.bind(n++, v);
        }
        insert.run();
        insert.reset();
        lastRow = db.lastInsertRowId();
        if (!done) firstRow = lastRow;
        ++recNo;
        ++done;
        if (progress && (done % 512 == 0 || done == total) && !progress(done, total)) return std::nullopt;
    }
    if (intake) store::refreshIntakeTotals(db, plan.firstDay, plan.lastDay + 0.999);
    // Undone by its ranges of row ids and record numbers: kept only when the rows took them in
    // one run, as the engine gives them.
    if (lastRow - firstRow + 1 == static_cast<std::int64_t>(done)) {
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

std::optional<StoredImport> lastStoredImport(store::Database& db) {
    if (!db.hasTable(kImportsTable)) return std::nullopt;
    store::Statement st = db.prepare(std::string("SELECT ImportNo, ImportDate, Kind, Source, Items, FirstRowId, LastRowId, "
                                                 "FirstRecNo, LastRecNo, Checksum FROM ") +
                                     kImportsTable + " ORDER BY ImportNo DESC LIMIT 1");
    if (!st.step()) return std::nullopt;
    StoredImport s;
    s.record.number = st.integer(0);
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

std::size_t undoLastImport(store::Database& db) {
    store::Transaction tx(db);
    const auto s = lastStoredImport(db);
    if (!s) return 0;
    const char* table = tableOf(s->record.kind);
    const std::string range = " WHERE rowid >= ? AND rowid <= ? AND RecNo >= ? AND RecNo <= ?";
    store::Statement days = db.prepare(std::string("SELECT min(LoginDate), max(LoginDate) FROM ") + table + range);
    days.bind(1, s->firstRow).bind(2, s->lastRow).bind(3, s->firstRec).bind(4, s->lastRec);
    days.step();
    const double from = days.real(0), to = days.real(1);
    db.execute(std::string("DELETE FROM ") + table + range, {s->firstRow, s->lastRow, s->firstRec, s->lastRec});
    const auto removed = static_cast<std::size_t>(db.changes());
    if (s->record.kind == ImportKind::Intake) store::refreshIntakeTotals(db, from, to);
    db.execute(std::string("DELETE FROM ") + kImportsTable + " WHERE ImportNo = ?", {s->record.number});
    tx.commit();
    return removed;
}

std::size_t daysWithUnmeasuredNutrients(store::Database& db, int from, int to) {
    store::Statement st = db.prepare("SELECT count(DISTINCT LoginDate) FROM UserIntakeTracking WHERE LoginDate >= ? "
                                     "AND LoginDate <= ? AND (VitC_mg IS NULL OR Calcium_mg IS NULL OR Iron_mg IS NULL)");
    st.bind(1, from).bind(2, to + 0.999);
    st.step();
    return static_cast<std::size_t>(st.integer(0));
}

std::string unmeasuredNutrientsNote(std::size_t days) {
    if (!days) return {};
    return grouped(days) + (days == 1 ? " day includes" : " days include") +
           " imported items without vitamins and minerals";
}

} // namespace kestrova::history
