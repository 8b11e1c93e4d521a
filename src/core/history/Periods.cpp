/*
 * Finds the span of days a history table covers, reports rows whose dates fall outside the shown
 * calendar, and checks the user's choice of period against that span. searchAvailablePeriod must
 * run first: it resets the HistoryPeriod and sets availableStart and availableEnd, which
 * evaluateInfoPeriod then uses to clamp either a last-number-of-days entry or a from/to picker
 * pair, reporting each adjustment through Messages. Database errors during the search are logged
 * and shown as the kind's failure text; the later steps query nothing. The energy threshold kind
 * needs the intake and body state tables together.
 */
#include "history/Periods.h"

#include "base/Log.h"
#include "base/Messages.h"
#include "base/Numbers.h"
#include "store/Database.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace kestrova::history {

namespace {

constexpr KindTexts kIntake{"View Recorded Intake History", "Period of Available History:", "Close Intake\nHistory",
                            "No Information available",
                            "Could not access intake history - \nThe database could be corrupted."};
constexpr KindTexts kBodyState{"View Recorded Body State History", "Period of Available History:",
                               "Close Body\nState History", "No Information available",
                               "Could not access body state history - \nThe database could be corrupted."};
constexpr KindTexts kExercise{"View Recorded Exercise History", "Period of Available History:",
                              "Close Exercise\nHistory", "No Information available",
                              "Could not access exercise history - \nThe database could be corrupted."};
constexpr KindTexts kThreshold{"Calculate Daily Energy Threshold", "Overlapping Period of Available History:",
                               "Close Energy\nThreshold", "Insufficient Overlap Period",
                               "Could not access history - \nThe database could be corrupted."};

// Rows whose date is a day of the shown calendar; text, blobs and nulls sort apart from numbers
// and fail the range as well.
const std::string& readableDate() {
    // The upper bound is exclusive at the day after the last shown day, so a fractional date such
    // as the last day plus 0.5 still counts as readable.
    static const std::string text = "LoginDate >= " + std::to_string(base::kFirstShownDay) + " AND LoginDate < " +
                                    std::to_string(base::kLastShownDay + 1);
    return text;
}

// First and last readable LoginDate of a table and whether it has at least `rows` such rows.
struct TableSpan {
    bool enough = false;
    int first = 0;
    int last = 0;
};

// The LIMIT stops counting once `rows` readable rows are found, so a large table is never counted
// in full just to learn whether it has two rows.
TableSpan span(store::Database& db, const char* table, int rows) {
    TableSpan s;
    const std::string from = std::string(" FROM ") + table + " WHERE " + readableDate();
    store::Statement count = db.prepare("SELECT count(*) FROM (SELECT 1" + from + " LIMIT ?)");
    count.bind(1, rows);
    count.step();
    // Too few rows: enough stays false and first and last stay 0.
    if (count.integer(0) < rows) return s;
    // Each end on its own: the LoginDate index then gives it from its first or last page,
    // where both in one statement would read all of the index.
    store::Statement first = db.prepare("SELECT min(LoginDate)" + from);
    store::Statement last = db.prepare("SELECT max(LoginDate)" + from);
    first.step();
    last.step();
    s.enough = true;
    // Dates may carry a fraction; the floor keeps the day, so 12345.6 becomes 12345.
    s.first = static_cast<int>(std::floor(first.real(0)));
    s.last = static_cast<int>(std::floor(last.real(0)));
    return s;
}

// The rows outside the readable dates: without a date, before the first, and from the day after
// the last on (a text or blob sorts after every number). Each part is a range of the LoginDate
// index, normally empty, so that the rows with readable dates are not counted one by one.
std::int64_t unreadableIn(store::Database& db, const char* table) {
    const std::string count = std::string("(SELECT count(*) FROM ") + table + " WHERE LoginDate ";
    // The three counts are added in one statement: null dates, dates before the first shown day,
    // and dates from the day after the last shown day on.
    store::Statement st = db.prepare("SELECT " + count + "IS NULL) + " + count + "< " +
                                     std::to_string(base::kFirstShownDay) + ") + " + count +
                                     ">= " + std::to_string(base::kLastShownDay + 1) + ")");
    st.step();
    return st.integer(0);
}

} // namespace

const KindTexts& kindTexts(HistoryKind kind) {
    switch (kind) {
    case HistoryKind::Intake: return kIntake;
    case HistoryKind::BodyState: return kBodyState;
    case HistoryKind::Exercise: return kExercise;
    case HistoryKind::EnergyThreshold: return kThreshold;
    }
    // Reached only for a value outside the enumerators; it falls back to the intake texts.
    return kIntake;
}

const char* historyTable(HistoryKind kind) {
    switch (kind) {
    case HistoryKind::Intake:
    // The threshold's span is checked on both tables, but its main table is the intake table.
    case HistoryKind::EnergyThreshold: return "UserIntakeTracking";
    case HistoryKind::BodyState: return "UserWeightMeasureTracking";
    case HistoryKind::Exercise: return "UserActivityTracking";
    }
    return "UserIntakeTracking";
}

// The threshold counts its two tables, each other kind only its own; the other counts keep their
// defaults.
UnreadableDates unreadableDates(store::Database& db, HistoryKind kind) {
    UnreadableDates u;
    if (kind == HistoryKind::Intake || kind == HistoryKind::EnergyThreshold) u.intake = unreadableIn(db, "UserIntakeTracking");
    if (kind == HistoryKind::BodyState || kind == HistoryKind::EnergyThreshold)
        u.bodyState = unreadableIn(db, "UserWeightMeasureTracking");
    if (kind == HistoryKind::Exercise) u.exercise = unreadableIn(db, "UserActivityTracking");
    return u;
}

// Joins the nonzero counts as "a, b and c": 1 intake and 2 body state records give "1 intake
// record and 2 body state records with an unreadable date were left out".
std::string unreadableDatesNote(const UnreadableDates& u) {
    std::vector<std::string> parts;
    const std::pair<std::int64_t, const char*> kinds[] = {
        {u.intake, "intake"}, {u.bodyState, "body state"}, {u.exercise, "exercise"}};
    for (const auto& [n, what] : kinds)
        if (n > 0) parts.push_back(std::to_string(n) + " " + what + (n == 1 ? " record" : " records"));
    if (parts.empty()) return {};
    std::string text = parts[0];
    for (std::size_t i = 1; i < parts.size(); ++i) text += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
    // "was" only when the whole total is a single record.
    const bool one = parts.size() == 1 && (u.intake + u.bodyState + u.exercise) == 1;
    return text + " with an unreadable date " + (one ? "was" : "were") + " left out";
}

std::string onlyAvailableMessage(long long days) {
    return "Information only available for\nthe last " + std::to_string(days) + " days." + "\n" +
           "The last number of days you selected will be" + "\n" + "adjusted accordingly and used instead.";
}

// The period is reset only after every query has succeeded; on failure it is left untouched and
// nothing is returned.
std::optional<SelectionPanel> searchAvailablePeriod(store::Database& db, HistoryKind kind, const base::CivilDate& today,
                                                    HistoryPeriod& period, base::Messages& messages) {
    bool found = false;
    int start = 0, end = 0;
    UnreadableDates unreadable;
    try {
        if (kind == HistoryKind::EnergyThreshold) {
            // Both tables need two rows, and the overlap at least one day.
            const TableSpan intake = span(db, "UserIntakeTracking", 2);
            const TableSpan body = intake.enough ? span(db, "UserWeightMeasureTracking", 2) : TableSpan{};
            // Overlap: intake over days 100 to 200 and body state over 150 to 300 give 150 to 200.
            // When intake lacks rows, the body table is not queried and the zeroed span fails the
            // test.
            start = std::max(intake.first, body.first);
            end = std::min(intake.last, body.last);
            found = intake.enough && body.enough && end - start >= 1;
        } else {
            const TableSpan s = span(db, historyTable(kind), 1);
            found = s.enough;
            start = s.first;
            end = s.last;
        }
        unreadable = unreadableDates(db, kind);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kindTexts(kind).searchFailure);
        return std::nullopt;
    }
    // The note is given even when no period was found.
    if (unreadable.any()) messages.inform(unreadableDatesNote(unreadable));

    period = HistoryPeriod{};
    period.kind = kind;
    SelectionPanel panel;
    if (found) {
        period.available = true;
        period.availableStart = start;
        period.availableEnd = end;
        panel.startText = base::formatDay(start, base::DateStyle::WeekdayDayMon);
        panel.endText = base::formatDay(end, base::DateStyle::WeekdayDayMon);
        panel.lastNoDaysText = "1";
        panel.pickerFrom = start;
        panel.pickerTo = end;
        panel.enabled = true;
    } else {
        panel.startText = panel.endText = kindTexts(kind).noHistoryText;
        panel.lastNoDaysText = "0";
        // With nothing found, both pickers show today and the panel is disabled.
        panel.pickerFrom = panel.pickerTo = base::dayNumber(today);
        panel.enabled = false;
    }
    return panel;
}

// Blank is accepted without a value, a text that is no whole number is refused with a warning, and
// a negative entry is taken as its size: "-7" gives 7.
LastNoDaysEntry readLastNoDays(std::string_view text, base::Messages& messages) {
    if (base::trimmed(text).empty()) return {true, std::nullopt};
    const auto v = base::parseWhole(text);
    if (!v) {
        messages.warn(kInvalidWholeNumber);
        return {false, std::nullopt};
    }
    return {true, std::llabs(*v)};
}

// Returns the value to put back into the changed picker: a From moved past To becomes To, a To
// moved before From becomes From; nothing when the pair is in order.
std::optional<int> pickerConsistency(Picker changed, int from, int to, base::Messages& messages) {
    if (from <= to) return std::nullopt;
    if (changed == Picker::From) {
        messages.warn(kStartLaterThanEnd);
        return to;
    }
    messages.warn(kEndEarlierThanStart);
    return from;
}

PeriodEvaluation evaluateInfoPeriod(HistoryPeriod& period, const PeriodRequest& request, base::Messages& messages) {
    PeriodEvaluation out;
    // Set first, so that every early return leaves the period invalid.
    period.valid = false;
    const int S = period.availableStart;
    const int E = period.availableEnd;

    if (request.method == SelectMethod::LastNoDays) {
        const auto entry = base::parseWhole(request.lastNoDaysText);
        if (!entry) {
            // A text the box would have refused on leaving it.
            messages.warn(kInvalidWholeNumber);
            out.lastNoDaysText = "";
            return out;
        }
        // Zero selects the whole span but leaves the period invalid.
        if (*entry == 0) {
            period.lastNoDays = 0;
            messages.inform(kLastZeroDays);
            period.select(S, E);
            period.valid = false;
            return out;
        }
        long long n = std::llabs(*entry);
        // Computed in long long so that a huge entry cannot overflow. With S 100 and E 130, 7 days
        // select 124 to 130; 50 days exceed the 31 available, so 100 to 130 is selected and the
        // box shows "31".
        if (static_cast<long long>(E) - (n - 1) >= S) {
            period.select(static_cast<int>(E - (n - 1)), E);
        } else {
            n = static_cast<long long>(E) - S + 1;
            messages.inform(onlyAvailableMessage(n));
            out.lastNoDaysText = std::to_string(n);
            period.select(S, E);
        }
        period.lastNoDays = n;
        period.valid = out.valid = true;
        return out;
    }

    const int F = request.pickerFrom;
    const int T = request.pickerTo;
    // Only the From picker is corrected, to T; nothing is selected.
    if (F > T) {
        messages.warn(kStartLaterThanEnd);
        out.pickerFrom = T;
        return out;
    }
    // A range wholly outside the span resets both pickers and selects the whole span, yet the
    // period stays invalid.
    if (T < S || F > E) {
        messages.warn(T < S ? kBothPredate : kBothPostdate);
        out.pickerFrom = S;
        out.pickerTo = E;
        period.select(S, E);
        return out;
    }
    // Partial overlaps are clamped and stay valid: with S 100 and E 130, picking 90 to 120 selects
    // 100 to 120.
    if (F < S && T > E) {
        messages.inform(kBothAdjusted);
        out.pickerFrom = S;
        out.pickerTo = E;
        period.select(S, E);
    } else if (F < S) {
        messages.inform(kStartAdjusted);
        out.pickerFrom = S;
        period.select(S, T);
    } else if (T > E) {
        messages.inform(kEndAdjusted);
        out.pickerTo = E;
        period.select(F, E);
    } else {
        period.select(F, T);
    }
    period.valid = out.valid = true;
    return out;
}

} // namespace kestrova::history
