#pragma once
// Intake files of programs whose exports we do not know: the user says which column of the
// file gives each of our fields (the date and the order of its parts, the description, the
// portion, the energy and its unit, each nutrient). A mapping is suggested from the column
// names, checked before use, and remembered by the file's header row, so that the next export
// of the same program is read without asking again. A mapping only points at columns: no name
// read from a file becomes anything but a number of a column.

#include "base/Dates.h"
#include "base/NutrientSet.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrova::history {

enum class DateOrder { YearMonthDay, MonthDayYear, DayMonthYear };
enum class EnergyUnit { Kcal, KJ };

// One of our fields a column can be read into.
struct MappingTarget {
    std::string key;       // in assignments: "date", "description", "portion", "portion-size", "portion-grams",
                           // "energy", then each nutrient's stored field name ("Carb_g", "VitC_mg", ...)
    std::string caption;   // on the screen: "Date", ..., "Carbohydrate (g)", "Vitamin C (mg)"
};
// The calendar date of a date field of the exports we know: "2024-01-15" (a time of day after it
// ignored), "05 Sep 2011", "01/15/2024" (month first, as the trackers that write it do),
// "2024/01/15".
std::optional<base::CivilDate> trackerDate(std::string_view text);
// The calendar date of a field whose parts come in `order`, separated by anything that is no
// digit or letter, the month as a number or a name, the year of four digits; what follows the
// three parts (a time of day) is ignored.
std::optional<base::CivilDate> dateInOrder(std::string_view text, DateOrder order);

// The date, the texts, the portion numbers, the energy, then the other 43 nutrients in the
// nutrient set's order.
const std::vector<MappingTarget>& mappingTargets();
inline constexpr std::size_t kMapDate = 0, kMapDescription = 1, kMapPortion = 2, kMapPortionSize = 3,
                             kMapPortionGrams = 4, kMapEnergy = 5;
// The target of nutrient n (Energy and the 43 others).
inline constexpr std::size_t mapTargetOf(std::size_t nutrient) { return kMapEnergy + nutrient; }

struct ColumnMapping {
    std::vector<int> columns = std::vector<int>(mappingTargets().size(), -1);  // per target: the file's column or -1
    DateOrder dateOrder = DateOrder::YearMonthDay;
    EnergyUnit energyUnit = EnergyUnit::Kcal;
    bool operator==(const ColumnMapping&) const = default;
};

// "Year-Month-Day (2024-01-31)", ...; "kcal", "kJ".
std::string dateOrderCaption(DateOrder order);
std::string energyUnitCaption(EnergyUnit unit);

// A nutrient column of another tracker, by its name and the unit in brackets after it ("B12
// (Cobalamin) (µg)"): the nutrient and the factor from the file's unit to the stored one;
// nothing for a name we have no field for or a unit we cannot convert. Without a unit the value
// is taken in the stored unit.
std::optional<std::pair<base::Nutrient, double>> trackerNutrient(const std::string& header);
// The factor from the unit a header names in brackets to the stored unit of `nutrient`
// (g/mg/µg/mcg, IU of vitamin D, kcal/kJ); 1 when it names none or one we do not convert.
double unitFactorOf(const std::string& header, base::Nutrient nutrient);

// The mapping the column names suggest (dates, descriptions, nutrients by their usual names),
// with the order of the date's parts guessed from the first records' dates.
ColumnMapping suggestedMapping(const std::vector<std::string>& header,
                               const std::vector<std::vector<std::string>>& firstRecords);

// Why the mapping cannot be used with a file of this header, or "" when it can: a date and the
// energy are needed, and no column may feed two fields.
std::string mappingProblem(const ColumnMapping& mapping, const std::vector<std::string>& header);

// Assignments "key=column", one each: our key of mappingTargets() (any case), "date-order" with
// "ymd", "mdy" or "dmy", "energy-unit" with "kcal" or "kJ"; the column by its name (blanks at
// either end ignored, any case) or as "#N", its number from 1. Nothing, and the reason, when an
// assignment names no key or column. Targets not named stay unmapped.
std::optional<ColumnMapping> mappingFromAssignments(const std::vector<std::string>& header,
                                                    const std::vector<std::string>& assignments, std::string& problem);
// The assignments of a mapping, columns by number.
std::vector<std::string> mappingAssignments(const ColumnMapping& mapping);

// Remembered mappings: a text of pairs of lines, "header" and the escaped names of a file's
// columns, then "columns" and its assignments, each field after a TAB; the most recent first.
inline constexpr const char* kRememberedMappingsFile = "ImportColumnMappings.txt";
inline constexpr std::size_t kRememberedMappingsMost = 50;
// The mapping remembered for exactly this header, when it still suits it.
std::optional<ColumnMapping> rememberedMapping(std::string_view remembered, const std::vector<std::string>& header);
// The text with this header's mapping first, an older one for the same header dropped, and at
// most kRememberedMappingsMost kept.
std::string withRememberedMapping(std::string_view remembered, const std::vector<std::string>& header,
                                  const ColumnMapping& mapping);

} // namespace kestrova::history
