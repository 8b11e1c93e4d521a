#pragma once
// Body state progress: the first and the last record of a period compared, parameter by
// parameter, with the daily rate of change of weight and body fat and their distance from the
// user's targets at the end. Every comparison is made on the values as the tables show them
// (display unit, the text's decimals), so that a verdict always agrees with the numbers beside
// it. Green is a decrease, red an increase, highlight no change or nothing to compare.

#include "history/BodyStateHistory.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::history {

inline constexpr const char* kZeroValues = "Zero value/s found";
inline constexpr const char* kBodyHeightZero = "Body Height 0";

// One line of a progress table: "Parameter", "Start Date", "End Date", "Progress". Where the
// Part gives the progress a caption of its own ("Weight LOSS"), it is `label`.
struct ProgressRow {
    std::string key;        // names the row's controls: "Weight", "Chest", "BMI", "TargetWeight"
    std::string parameter;  // "Body Weight (kg)"
    std::string start;
    std::string end;
    std::string label;
    std::string progress;
    StatusColour colour = StatusColour::Highlight;
    std::string note;       // "Body Height 0" beside a BMI that could not be computed
};

enum class ProgressOption { WeightAndBodyFat, Measures, Cardio, Cholesterol, Glucose, Fitness };
inline constexpr int kProgressOptionCount = 6;

struct BodyStateProgress {
    int records = 0;                              // DataDays
    int calendarDays = 0;                         // D
    std::optional<BodyStateRecord> first, last;   // none without records
    std::vector<ProgressRow> rows[kProgressOptionCount];
    StatusText weightSummary;
    StatusText bodyFatSummary;
    // The start and end fields of every value of the export order, as the tables show them.
    std::map<ProfileValue, std::string> startFields, endFields;

    const std::vector<ProgressRow>& table(ProgressOption o) const { return rows[static_cast<int>(o)]; }
    const ProgressRow* row(const std::string& key) const;
};

// Compares the first and the last of the period's records (in date order); D is the period's
// calendar days. Without records every value is 0 and every comparison reads its zero text.
BodyStateProgress bodyStateProgress(const std::vector<BodyStateRecord>& records, int calendarDays,
                                    const BodyTargets& targets, const BodyUnits& units);

} // namespace kestrova::history
