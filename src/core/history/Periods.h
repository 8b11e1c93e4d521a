#pragma once
// The period of a history analysis: the kinds of history, the search for the period in which
// a kind's rows exist (the available period), and the two ways of narrowing it to the period
// every analysis and export runs on.

#include "base/MessageCatalogue.h"
#include "base/Dates.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }

namespace kestrova::history {

enum class HistoryKind { Intake, BodyState, Exercise, EnergyThreshold };

// The fixed texts of a kind's selection panel.
struct KindTexts {
    const char* heading;          // "View Recorded Intake History"
    const char* availableLabel;   // "Period of Available History:"
    const char* closeCaption;     // "Close Intake\nHistory"
    const char* noHistoryText;    // "No Information available" / "Insufficient Overlap Period"
    const char* searchFailure;    // warning when the search cannot read the table
};
const KindTexts& kindTexts(HistoryKind kind);

enum class SelectMethod { FromTo = 0, LastNoDays = 1 };

// One per history screen; reset whenever another kind is chosen. Dates are day numbers.
struct HistoryPeriod {
    HistoryKind kind = HistoryKind::Intake;
    bool available = false;   // the kind has rows (the energy threshold: a sufficient overlap)
    int availableStart = 0;
    int availableEnd = 0;
    long long lastNoDays = 0;
    int dayFrom = 0;
    int dayTo = 0;
    int calendarDays = 0;
    int dataDays = 0;          // set by each analysis from its own rows
    bool valid = false;

    base::CivilDate dateFrom() const { return base::civilDate(dayFrom); }
    base::CivilDate dateTo() const { return base::civilDate(dayTo); }
    void select(int from, int to) {
        dayFrom = from;
        dayTo = to;
        calendarDays = to - from + 1;
    }
};

// What the selection panel shows after a search.
struct SelectionPanel {
    std::string startText;      // "Monday,  05 Sep 2011" or the kind's no-history text
    std::string endText;
    std::string lastNoDaysText; // "1", or "0" without history
    int pickerFrom = 0;         // day numbers the pickers are set to
    int pickerTo = 0;
    bool enabled = false;       // analysis buttons, EditLastNoDays and both pickers
};

// The tables a kind reads; the energy threshold reads intake and body state.
const char* historyTable(HistoryKind kind);

// Runs the available-period search of a kind on the open user file: a fresh period (method
// FromTo), and what the panel shows. Without history the pickers show `today`. Rows without a
// readable date are left out and named in one information. A failure of the query shows the
// kind's warning and returns nothing: the screen stays where it was.
std::optional<SelectionPanel> searchAvailablePeriod(store::Database& db, HistoryKind kind, const base::CivilDate& today,
                                                    HistoryPeriod& period, base::Messages& messages);

// Rows whose LoginDate is no day of the calendar the program shows (text, a blob, nothing, an
// infinite or far-off number) take no part in any period, analysis or export; they are counted
// and named once.
struct UnreadableDates {
    std::int64_t intake = 0, bodyState = 0, exercise = 0;
    bool any() const { return intake + bodyState + exercise > 0; }
};
// The rows of the kind's tables (both for the energy threshold) without a readable date.
UnreadableDates unreadableDates(store::Database& db, HistoryKind kind);
// "3 intake records with an unreadable date were left out"; empty when there are none.
std::string unreadableDatesNote(const UnreadableDates& counts);

// What the screen reads when an analysis asks for its period.
struct PeriodRequest {
    SelectMethod method = SelectMethod::FromTo;
    std::string lastNoDaysText;
    int pickerFrom = 0;
    int pickerTo = 0;
};

// What the evaluation changes on the panel.
struct PeriodEvaluation {
    bool valid = false;
    std::optional<int> pickerFrom;            // set the FROM picker to this day
    std::optional<int> pickerTo;
    std::optional<std::string> lastNoDaysText;
};

// Turns the request into the selected period (DayFrom, DayTo, CalendarDays, Valid) with the
// messages of the two methods. A FROM day later than the TO day is refused with the
// consistency warning, however it was entered; the FROM picker then takes the TO day.
PeriodEvaluation evaluateInfoPeriod(HistoryPeriod& period, const PeriodRequest& request, base::Messages& messages);

// EditLastNoDays when it is left: empty text is accepted (nothing), a whole number gives its
// absolute value; anything else shows the warning and the box is cleared and focused again.
struct LastNoDaysEntry {
    bool accepted = true;
    std::optional<long long> value;   // none for an empty box
};
LastNoDaysEntry readLastNoDays(std::string_view text, base::Messages& messages);

// Closing a picker's calendar (or leaving a typed date): the day the other picker must not
// pass. Returns the corrected day after the warning, or nothing when the pair is consistent.
enum class Picker { From, To };
std::optional<int> pickerConsistency(Picker changed, int from, int to, base::Messages& messages);

inline constexpr const char* kLastZeroDays = base::text::kLastZeroDays.english;
inline constexpr const char* kInvalidWholeNumber = base::text::kWholeNumbersWarning.english;
inline constexpr const char* kStartLaterThanEnd = base::text::kStartLaterThanEnd.english;
inline constexpr const char* kEndEarlierThanStart = base::text::kEndEarlierThanStart.english;
inline constexpr const char* kBothPredate = base::text::kBothPredate.english;
inline constexpr const char* kBothPostdate = base::text::kBothPostdate.english;
inline constexpr const char* kBothAdjusted = base::text::kBothAdjusted.english;
inline constexpr const char* kStartAdjusted = base::text::kStartAdjusted.english;
inline constexpr const char* kEndAdjusted = base::text::kEndAdjusted.english;
// "Information only available for\nthe last N days.\nThe last number of days ..."
std::string onlyAvailableMessage(long long days);

// The selection panel's texts.
inline constexpr const char* kMethodFromTo = "Display FROM Date TO Date";
inline constexpr const char* kMethodLastNoDays = "Display Last Number of Days";
inline constexpr const char* kLastTextBefore = "The last";
inline constexpr const char* kLastTextAfter = "days of available information";

} // namespace kestrova::history
