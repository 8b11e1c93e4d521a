/*
 * Turns a typed fitness test result into a profile update for one row of kFitnessParameters.
 * updateFitnessParameter runs the steps in order: blank check, parse by fitnessValue, confirmation
 * through messages.ask, write with users::writeProfileValue, then an information message. Each
 * early stop returns its own FitnessUpdate value. Messages show the typed value in the typed unit,
 * while the stored value is always metric.
 */
#include "utilities/Fitness.h"

#include "base/Messages.h"
#include "base/Numbers.h"
#include "base/Units.h"
#include "users/ProfileStore.h"
#include "utilities/ProfileUpdate.h"

#include <cmath>

namespace kestrova::utilities {

const char* selectorText(const FitnessParameter& p, bool metric) { return metric ? p.metricText : p.imperialText; }

const char* typedUnit(const FitnessParameter& p, bool metric) { return metric ? p.metricUnit : p.imperialUnit; }

// fabs makes negative input positive, and only imperial Mass and Length rows are converted.
// Example: a metric leg press typed as "120.5" (shown decimals 2, stored decimals 0) is shown as
// "120.50" and stored as 121.
std::optional<FitnessValue> fitnessValue(const FitnessParameter& p, std::string_view text, bool metric) {
    const auto typed = base::parseDecimal(text);
    if (!typed) return std::nullopt;
    const double value = std::fabs(*typed);
    double metricValue = value;
    if (!metric && p.conversion == FitnessConversion::Mass) metricValue = units::lbsToKg(value);
    if (!metric && p.conversion == FitnessConversion::Length) metricValue = units::inchesToCm(value);
    return FitnessValue{base::fixed(value, p.shownDecimals), roundedAsShown(metricValue, p.storedDecimals)};
}

std::string fitnessMissingWarning(const FitnessParameter& p) {
    return std::string("You have not specified a value for the ") + p.missingName +
           "\nparameter to be updated in your user profile\n\nPlease enter a value and try again.";
}

std::string fitnessQuestion(const FitnessParameter& p, const FitnessValue& v, bool metric) {
    return std::string(p.messageName) + " will be updated to " + v.shown + " " + typedUnit(p, metric) + "\n" +
           "in your User Profile." + "\n" + "\n" + "Is this correct and do you wish to proceed?";
}

std::string fitnessUpdatedMessage(const FitnessParameter& p, const FitnessValue& v, bool metric) {
    return std::string(p.messageName) + " updated to " + v.shown + " " + typedUnit(p, metric) +
           " in your User Profile." + "\n" + "\n" + kPresentedAtRecording;
}

FitnessUpdate updateFitnessParameter(store::Database& db, users::UserProfile& profile, std::size_t row,
                                     std::string_view text, bool metric, base::Messages& messages) {
    // at() throws std::out_of_range for a row of 16 or more.
    const FitnessParameter& p = kFitnessParameters.at(row);
    // Blank text is caught before parsing, so it gets the missing-value warning rather than the
    // not-a-number one.
    if (base::trimmed(text).empty()) {
        messages.warn(fitnessMissingWarning(p));
        return FitnessUpdate::Missing;
    }
    const auto v = fitnessValue(p, text, metric);
    if (!v) {
        messages.warn(users::kOnlyNumbersWarning);
        return FitnessUpdate::NotANumber;
    }
    // Declining writes nothing and sends no further message.
    if (!messages.ask(fitnessQuestion(p, *v, metric))) return FitnessUpdate::Declined;
    if (!users::writeProfileValue(db, profile, p.value, v->stored)) {
        messages.warn(kUpdateAccessWarning);
        return FitnessUpdate::Failed;
    }
    messages.inform(fitnessUpdatedMessage(p, *v, metric));
    return FitnessUpdate::Updated;
}

} // namespace kestrova::utilities
