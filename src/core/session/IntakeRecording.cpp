/*
 * Holds one IntakeRecorder per object and sends each record and undo through it with the user's
 * database, so undo state lives only in this instance. daysToCopy skips the recorder and reads
 * nutrition::intakeDaysBefore directly, leaving undo state untouched.
 */
#include "session/IntakeRecording.h"

namespace kestrova::session {

bool IntakeRecording::recordItem(Place place, const nutrition::StoredPortion& item, double day,
                                 base::Messages& messages) {
    return recorder_.recordItem(db_, place, item, day, messages);
}

bool IntakeRecording::recordMeal(const std::vector<nutrition::StoredPortion>& items, double day,
                                 const std::string& mealName, const std::string& planName, base::Messages& messages) {
    return recorder_.recordMeal(db_, items, day, mealName, planName, messages);
}

// fromDay is an integer day to copy from; day is the target as a double.
bool IntakeRecording::recordDay(int fromDay, double day, base::Messages& messages) {
    return recorder_.recordDay(db_, fromDay, day, messages);
}

// limit caps how many earlier days are returned; the header defaults it to 60.
std::vector<nutrition::IntakeDay> IntakeRecording::daysToCopy(int beforeDay, int limit) {
    return nutrition::intakeDaysBefore(db_, beforeDay, limit);
}

bool IntakeRecording::undo(Place place, base::Messages& messages) { return recorder_.undo(db_, place, messages); }

} // namespace kestrova::session
