/*
 * Turns the columns of intake files from other trackers into stored nutrient fields with a unit
 * factor, reads their dates in the formats those trackers write or in an order the user picks, and
 * builds, checks and stores the user's column mappings. A mapping is an index per target of
 * mappingTargets(), with -1 or less meaning unassigned. suggestedMapping guesses one from the
 * header and first records, and mappingProblem must approve it before use. mappingAssignments and
 * mappingFromAssignments turn it into "key=#n" texts and back. withRememberedMapping and
 * rememberedMapping keep those texts, newest first, in a text of "header" and "columns" line pairs
 * keyed by the exact header.
 */
#include "history/ImportMapping.h"

#include "base/Dates.h"
#include "base/Text.h"
#include "base/Units.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kestrova::history {

namespace nu = base;
using base::Nutrient;

namespace {

// ---- names and units of columns

// "Fat (g)" -> "fatg"-free key "fat": letters and digits in lower case.
std::string nameKey(std::string_view name) {
    // Keeps only ASCII letters and digits, lowered, so spacing and punctuation do not matter:
    // "Vitamin B-12" and "vitamin b12" both give "vitaminb12".
    std::string out;
    for (unsigned char c : name)
        if (std::isalnum(c)) out += static_cast<char>(std::tolower(c));
    return out;
}

// A header "B12 (Cobalamin) (µg)" as its name "B12 (Cobalamin)" and unit "µg".
std::pair<std::string, std::string> nameAndUnit(const std::string& header) {
    // A unit is taken only when the header ends in ')', and only from the last parentheses; open >
    // 0 keeps a header that is just "(g)" as a name. "Protein" gives {"Protein", ""}.
    const std::string h = base::trimmed(header);
    if (h.size() > 2 && h.back() == ')') {
        const auto open = h.rfind('(');
        if (open != std::string::npos && open > 0)
            return {base::trimmed(h.substr(0, open)), base::trimmed(h.substr(open + 1, h.size() - open - 2))};
    }
    return {h, ""};
}

// ---- dates

int monthOf(std::string_view name) {
    static constexpr const char* kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                              "jul", "aug", "sep", "oct", "nov", "dec"};
    // Only the first three letters are compared, so "September", "Sept" and "sep" all give 9; a
    // name under three letters or unknown gives 0, which callers treat as no month.
    const std::string key = base::lowerAscii(name);
    for (int m = 0; m < 12; ++m)
        if (key.size() >= 3 && key.compare(0, 3, kMonths[m]) == 0) return m + 1;
    return 0;
}

bool allDigits(std::string_view s) {
    // At most five digits, so toInt cannot overflow an int and a year stays within the 99999 bound
    // checked below.
    return !s.empty() && s.size() <= 5 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
int toInt(std::string_view s) {
    int v = 0;
    // Assumes digits only; every caller checks with allDigits first.
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

// The calendar date of a field: "2023-01-15" (a time of day after it ignored), "05 Sep 2011",
// "01/15/2023" (month first, as the trackers that write it do), "2023/01/15".
std::optional<base::CivilDate> parseKnownDate(std::string_view text) {
    std::string t = base::trimmed(text);
    // A time is cut off only when the field starts like "yyyy-": "2023-01-15T08:00" becomes
    // "2023-01-15", while "05 Sep 2011" (a space at 2) is left whole.
    if (const auto cut = t.find_first_of("T "); cut != std::string::npos && cut >= 8 && t[4] == '-') t.resize(cut);
    std::vector<std::string_view> parts;
    char sep = 0;
    // The separator is the first of '-', '/', ' ' that the field contains, in that order, so a
    // dashed date uses '-' even if it also holds a space.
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
        // The month is assigned inside the condition: day, month name, year, as in "05 Sep 2011".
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
    // The coarse range check comes first; base::isValidDate then judges the whole date.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.year < 1 || d.year > 99999) return std::nullopt;
    if (!base::isValidDate(d)) return std::nullopt;
    return d;
}

// ---- nutrients of other trackers, by the name of their column

struct Alias {
    const char* key;
    Nutrient nutrient;
};
// Matched against nameKey of the header's name part, so keys must be lower-case letters and
// digits: "Total Fat (g)" finds "totalfat", "B12 (Cobalamin) (µg)" finds "b12cobalamin". The first
// equal key wins.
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
    // Only ASCII is lowered, so the multi-byte micro spellings are compared byte for byte.
    const std::string u = base::lowerAscii(unit);
    if (u == "g") return 1.0;
    if (u == "mg") return 1e-3;
    if (u == "mcg" || u == "ug" || u == "\xC2\xB5g" || u == "\xCE\xBCg") return 1e-6;
    return std::nullopt;
}

// A value of nutrient n in `unit` as the stored field takes it: the field (vitamin A in IU has
// a field of its own) and the factor; nothing for a unit we cannot convert. Without a unit the
// value is taken in the stored unit.
std::optional<std::pair<Nutrient, double>> converted(Nutrient n, const std::string& unit) {
    // Factor is (grams per source unit) / (grams per stored unit): a value in mg for a field
    // stored in µg gives 1e-3 / 1e-6 = 1000.
    const std::string u = base::lowerAscii(unit);
    if (u.empty()) return std::pair{n, 1.0};
    if (n == nu::Energy) {
        if (u == "kcal" || u == "cal" || u == "calories") return std::pair{n, 1.0};
        // Kilojoules to kilocalories: divide by the kilojoules in one kilocalorie.
        if (u == "kj") return std::pair{n, 1 / units::kKjPerKcal};
        return std::nullopt;
    }
    if (u == "iu") {
        // The returned nutrient can differ from n here; unitFactorOf relies on that to tell a
        // redirected column.
        if (n == nu::VitaminA || n == nu::VitaminAIU) return std::pair{nu::VitaminAIU, 1.0};
        if (n == nu::VitaminD) return std::pair{n, 0.025};   // 40 IU make a microgram
        return std::nullopt;
    }
    const auto from = gramsPer(unit);
    // A stored unit that is no mass (not g, mg or µg) leaves `to` empty, so any unit other than
    // the empty one is refused for that nutrient.
    const auto to = gramsPer(std::string(base::kNutrientSet[n].unit));
    if (!from || !to) return std::nullopt;
    return std::pair{n, *from / *to};
}

// The parts of a date as written, up to the first three: runs of digits or of letters
// ("2024-01-31T08:00" gives 2024, 01, 31; "Jan 31, 2024" gives Jan, 31, 2024).
std::vector<std::string_view> dateParts(std::string_view t) {
    // Any character that is neither digit nor letter separates, so "31.01.2024" splits here
    // although parseKnownDate refuses it; parts after the third, such as a time, are ignored.
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    while (i < t.size() && parts.size() < 3) {
        const auto kind = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) ? 1 : std::isalpha(static_cast<unsigned char>(c)) ? 2 : 0; };
        const int k = kind(t[i]);
        if (!k) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < t.size() && kind(t[j]) == k) ++j;
        parts.push_back(t.substr(i, j - i));
        i = j;
    }
    return parts;
}

// The short keys written after "date-order=" and read back by mappingFromAssignments.
const char* orderKey(DateOrder o) {
    switch (o) {
    case DateOrder::MonthDayYear: return "mdy";
    case DateOrder::DayMonthYear: return "dmy";
    case DateOrder::YearMonthDay: break;
    }
    return "ymd";
}

// Escapes what would split a line or a field of the remembered mappings.
std::string escaped(std::string_view s) {
    // '%' is escaped too, so a header that itself contains "%09" is stored as "%2509" and
    // unescaped back to "%09".
    std::string out;
    for (const char c : s) {
        if (c == '%') out += "%25";
        else if (c == '\t') out += "%09";
        else if (c == '\n') out += "%0A";
        else if (c == '\r') out += "%0D";
        else out += c;
    }
    return out;
}

std::string unescaped(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Only '%' followed by two hex digits is decoded; a lone '%' or "%zz" is copied as it
        // stands.
        if (s[i] == '%' && i + 2 < s.size()) {
            int v = 0;
            const auto [end, ec] = std::from_chars(s.data() + i + 1, s.data() + i + 3, v, 16);
            if (ec == std::errc() && end == s.data() + i + 3) {
                out += static_cast<char>(v);
                i += 2;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// Every tab starts a field, so two tabs in a row give an empty field and an empty line gives one
// empty field.
std::vector<std::string_view> tabFields(std::string_view line) {
    std::vector<std::string_view> out;
    for (;;) {
        const auto tab = line.find('\t');
        out.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return out;
        line.remove_prefix(tab + 1);
    }
}

// A remembered mapping belongs to this exact escaped header text; a file whose header differs in
// any character, case or spacing is another file.
std::string headerLine(const std::vector<std::string>& header) {
    std::string line = "header";
    for (const auto& h : header) line += "\t" + escaped(h);
    return line;
}

} // namespace

std::optional<base::CivilDate> trackerDate(std::string_view text) { return parseKnownDate(text); }

// Splits with dateParts, then picks year, month and day by position: "31/01/2024" in DayMonthYear
// gives year 2024, month 1, day 31. The year must be exactly four digits, the day at most two; the
// month is one or two digits or a name of three or more letters, anything else leaves it 0 and
// refused.
std::optional<base::CivilDate> dateInOrder(std::string_view text, DateOrder order) {
    const auto parts = dateParts(text);
    if (parts.size() != 3) return std::nullopt;
    std::string_view y = parts[0], m = parts[1], d = parts[2];
    if (order == DateOrder::MonthDayYear) y = parts[2], m = parts[0], d = parts[1];
    if (order == DateOrder::DayMonthYear) y = parts[2], m = parts[1], d = parts[0];
    if (y.size() != 4 || !allDigits(y) || !allDigits(d) || d.size() > 2) return std::nullopt;
    base::CivilDate date{toInt(y), 0, toInt(d)};
    if (allDigits(m) && m.size() <= 2) date.month = toInt(m);
    else if (m.size() >= 3 && std::isalpha(static_cast<unsigned char>(m[0]))) date.month = monthOf(m);
    if (date.month < 1 || date.month > 12 || !base::isValidDate(date)) return std::nullopt;
    return date;
}

// Nothing both for an unknown name and for a known one in a unit that cannot be converted: "Energy
// (kJ)" gives Energy with 1 / kKjPerKcal, "Energy (BTU)" gives nothing.
std::optional<std::pair<Nutrient, double>> trackerNutrient(const std::string& header) {
    const auto [name, unit] = nameAndUnit(header);
    const std::string key = nameKey(name);
    for (const Alias& a : kAliases)
        if (key == a.key) return converted(a.nutrient, unit);
    return std::nullopt;
}

// For a column the user assigned to `nutrient`: its unit's factor, or 1 when the unit is unknown
// or sends the value to another field (vitamin A in IU), so such a value is taken as already in
// the stored unit.
double unitFactorOf(const std::string& header, Nutrient nutrient) {
    const auto c = converted(nutrient, nameAndUnit(header).second);
    return c && c->first == nutrient ? c->second : 1.0;
}

// Built once; positions in this list are the indexes of ColumnMapping::columns used through the
// kMap constants below, so inserting or reordering targets changes what stored "#n" assignments
// mean. Energy is listed by hand and the nutrients follow from Carbohydrate on.
const std::vector<MappingTarget>& mappingTargets() {
    static const std::vector<MappingTarget> targets = [] {
        std::vector<MappingTarget> t = {{"date", "Date"},
                                        {"description", "Description"},
                                        {"portion", "Portion"},
                                        {"portion-size", "Portion quantity"},
                                        {"portion-grams", "Portion weight (g)"},
                                        {"energy", "Energy"}};
        for (std::size_t n = nu::Carbohydrate; n < nu::kNutrientCount; ++n) {
            const auto& def = nu::kNutrientSet[n];
            t.push_back({std::string(def.portionColumn), std::string(def.caption) + " (" + std::string(def.unit) + ")"});
        }
        return t;
    }();
    return targets;
}

std::string dateOrderCaption(DateOrder order) {
    switch (order) {
    case DateOrder::MonthDayYear: return "Month/Day/Year (01/31/2024)";
    case DateOrder::DayMonthYear: return "Day/Month/Year (31/01/2024)";
    case DateOrder::YearMonthDay: break;
    }
    return "Year-Month-Day (2024-01-31)";
}

std::string energyUnitCaption(EnergyUnit unit) { return unit == EnergyUnit::KJ ? "kJ" : "kcal"; }

ColumnMapping suggestedMapping(const std::vector<std::string>& header,
                               const std::vector<std::vector<std::string>>& firstRecords) {
    ColumnMapping m;
    // A target keeps its first column and a column serves one target, so with both "Calories" and
    // "Energy (kJ)" the one earlier in the header becomes Energy.
    const auto take = [&](std::size_t target, std::size_t column) {
        if (m.columns[target] < 0 && std::find(m.columns.begin(), m.columns.end(), static_cast<int>(column)) == m.columns.end())
            m.columns[target] = static_cast<int>(column);
    };
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string key = nameKey(nameAndUnit(header[i]).first);
        // Only the name part counts: "Food Name" gives "foodname", "Weight (g)" gives "weight".
        if (key == "date" || key == "day" || key == "logdate" || key == "intakedate") take(kMapDate, i);
        else if (key == "description" || key == "food" || key == "foodname" || key == "name" || key == "item")
            take(kMapDescription, i);
        else if (key == "portion" || key == "serving" || key == "servingsize" || key == "unit" || key == "units")
            take(kMapPortion, i);
        else if (key == "amount" || key == "quantity" || key == "servings") take(kMapPortionSize, i);
        else if (key == "grams" || key == "weight" || key == "weightg") take(kMapPortionGrams, i);
        else if (const auto n = trackerNutrient(header[i])) {
            take(mapTargetOf(n->first), i);
            // For energy the only factor other than 1 comes from kJ, so that marks the mapping's
            // energy unit.
            if (n->first == nu::Energy && n->second != 1.0) m.energyUnit = EnergyUnit::KJ;
        }
    }
    // The order of the date's parts: the first that reads every date of the first records.
    if (m.columns[kMapDate] >= 0) {
        const auto c = static_cast<std::size_t>(m.columns[kMapDate]);
        for (const DateOrder o : {DateOrder::YearMonthDay, DateOrder::MonthDayYear, DateOrder::DayMonthYear}) {
            const bool all = std::all_of(firstRecords.begin(), firstRecords.end(), [&](const auto& r) {
                return c >= r.size() || base::trimmed(r[c]).empty() || dateInOrder(r[c], o);
            });
            if (all) {
                m.dateOrder = o;
                break;
            }
        }
    }
    return m;
}

// An empty text means the mapping can be used; checks run in order (size, columns in range, date,
// energy, a column chosen twice) and the first failing one is reported. Unset negative columns
// pass the range check.
std::string mappingProblem(const ColumnMapping& mapping, const std::vector<std::string>& header) {
    const auto& targets = mappingTargets();
    if (mapping.columns.size() != targets.size()) return "The mapping does not suit this program.";
    for (const int c : mapping.columns)
        if (c >= static_cast<int>(header.size())) return "The mapping names a column the file does not have.";
    if (mapping.columns[kMapDate] < 0) return "Choose the column that holds the date.";
    if (mapping.columns[kMapEnergy] < 0) return "Choose the column that holds the energy.";
    for (std::size_t a = 0; a < targets.size(); ++a)
        for (std::size_t b = a + 1; b < targets.size(); ++b)
            if (mapping.columns[a] >= 0 && mapping.columns[a] == mapping.columns[b])
                return "The column \"" + base::startOfText(base::validUtf8(header[static_cast<std::size_t>(mapping.columns[a])]), 40) +
                       "\" is chosen for both " + targets[a].caption + " and " + targets[b].caption + ".";
    return {};
}

// Reads "key=column" texts. Keys are compared in lower case; a column is found by its trimmed
// header text ignoring case, then as "#n" counted from 1, so "protein=#5" picks column 4 unless
// some header is literally "#5". Stops at the first bad text with `problem` set; targets not named
// keep their defaults, and mappingProblem is not run here.
std::optional<ColumnMapping> mappingFromAssignments(const std::vector<std::string>& header,
                                                    const std::vector<std::string>& assignments, std::string& problem) {
    ColumnMapping m;
    const auto& targets = mappingTargets();
    for (const auto& a : assignments) {
        const auto eq = a.find('=');
        const std::string key = base::lowerAscii(base::trimmed(a.substr(0, eq)));
        const std::string value = eq == std::string::npos ? std::string() : base::trimmed(a.substr(eq + 1));
        const std::string shown = "\"" + base::startOfText(base::validUtf8(a), 60) + "\"";
        if (eq == std::string::npos) {
            problem = shown + " is no assignment of a column (key=column).";
            return std::nullopt;
        }
        if (key == "date-order") {
            const std::string v = base::lowerAscii(value);
            if (v == "ymd") m.dateOrder = DateOrder::YearMonthDay;
            else if (v == "mdy") m.dateOrder = DateOrder::MonthDayYear;
            else if (v == "dmy") m.dateOrder = DateOrder::DayMonthYear;
            else {
                problem = shown + ": the date order is ymd, mdy or dmy.";
                return std::nullopt;
            }
            continue;
        }
        if (key == "energy-unit") {
            const std::string v = base::lowerAscii(value);
            if (v != "kcal" && v != "kj") {
                problem = shown + ": the energy unit is kcal or kJ.";
                return std::nullopt;
            }
            m.energyUnit = v == "kj" ? EnergyUnit::KJ : EnergyUnit::Kcal;
            continue;
        }
        const auto target = std::find_if(targets.begin(), targets.end(),
                                         [&](const MappingTarget& t) { return base::lowerAscii(t.key) == key; });
        if (target == targets.end()) {
            problem = shown + " names none of our fields.";
            return std::nullopt;
        }
        int column = -1;
        for (std::size_t i = 0; i < header.size() && column < 0; ++i)
            if (base::lowerAscii(base::trimmed(header[i])) == base::lowerAscii(value)) column = static_cast<int>(i);
        // allDigits caps the number at five digits, so toInt stays in range.
        if (column < 0 && value.size() > 1 && value[0] == '#' && allDigits(value.substr(1))) {
            const int n = toInt(value.substr(1));
            if (n >= 1 && n <= static_cast<int>(header.size())) column = n - 1;
        }
        if (column < 0) {
            problem = shown + " names no column of the file.";
            return std::nullopt;
        }
        m.columns[static_cast<std::size_t>(target - targets.begin())] = column;
    }
    return m;
}

// Columns are written by position, never by header name, which is why a remembered mapping is only
// reused for the identical header; the date order and energy unit are always appended, and "kJ"
// reads back through lowerAscii.
std::vector<std::string> mappingAssignments(const ColumnMapping& mapping) {
    std::vector<std::string> out;
    const auto& targets = mappingTargets();
    for (std::size_t t = 0; t < targets.size() && t < mapping.columns.size(); ++t)
        if (mapping.columns[t] >= 0) out.push_back(targets[t].key + "=#" + std::to_string(mapping.columns[t] + 1));
    out.push_back(std::string("date-order=") + orderKey(mapping.dateOrder));
    out.push_back("energy-unit=" + energyUnitCaption(mapping.energyUnit));
    return out;
}

// Reads "header" lines paired with the "columns" line after them; the first columns line under a
// matching header decides, and if it no longer passes mappingProblem the result is nothing rather
// than a later entry.
std::optional<ColumnMapping> rememberedMapping(std::string_view remembered, const std::vector<std::string>& header) {
    const std::string wanted = headerLine(header);
    bool match = false;
    while (!remembered.empty()) {
        const auto end = remembered.find('\n');
        std::string_view line = remembered.substr(0, end);
        remembered.remove_prefix(end == std::string_view::npos ? remembered.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Every header line resets the match, so a columns line belongs only to the header just
        // above it.
        if (line.starts_with("header")) {
            match = line == wanted;
        } else if (match && line.starts_with("columns\t")) {
            std::vector<std::string> assignments;
            for (const auto f : tabFields(line.substr(8))) assignments.push_back(unescaped(f));
            std::string problem;
            auto m = mappingFromAssignments(header, assignments, problem);
            if (m && mappingProblem(*m, header).empty()) return m;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Writes this header and mapping first, then the earlier entries of other headers in their order,
// up to kRememberedMappingsMost entries in all. An earlier entry for the same header is dropped
// because its pending header is cleared, and a header line with no columns line after it is
// dropped, so rememberedMapping always finds the newest mapping.
std::string withRememberedMapping(std::string_view remembered, const std::vector<std::string>& header,
                                  const ColumnMapping& mapping) {
    const std::string wanted = headerLine(header);
    std::string out = wanted + "\ncolumns";
    for (const auto& a : mappingAssignments(mapping)) out += "\t" + escaped(a);
    out += "\n";
    std::size_t kept = 1;
    std::string pending;   // a header line of another file, written with its columns line
    while (!remembered.empty() && kept < kRememberedMappingsMost) {
        const auto end = remembered.find('\n');
        std::string_view line = remembered.substr(0, end);
        remembered.remove_prefix(end == std::string_view::npos ? remembered.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.starts_with("header")) {
            pending = line == wanted ? std::string() : std::string(line);
        } else if (line.starts_with("columns\t") && !pending.empty()) {
            out += pending + "\n" + std::string(line) + "\n";
            pending.clear();
            ++kept;
        }
    }
    return out;
}

} // namespace kestrova::history
