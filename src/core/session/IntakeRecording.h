#pragma once
// Intake recording on the logged-in user's file for one screen: the browser's item, a meal
// item or a whole meal becomes intake rows, and the last recording of each place can be
// undone (see nutrition::IntakeRecorder). Each screen makes its own (LoggedInUser::newIntake),
// so an Undo never reaches past the screen that recorded.

#include "nutrition/Intake.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }

namespace kestrova::session {

class IntakeRecording {
public:
    using Place = nutrition::IntakeRecorder::Place;

    bool recordItem(Place place, const nutrition::StoredPortion& item, double day, base::Messages& messages);
    bool recordMeal(const std::vector<nutrition::StoredPortion>& items, double day, const std::string& mealName,
                    const std::string& planName, base::Messages& messages);
    // The items of a previous day recorded again for the browser's capture date (one Undo).
    bool recordDay(int fromDay, double day, base::Messages& messages);
    // The days with intake before `beforeDay` to copy from, newest first; throws store::DbError.
    std::vector<nutrition::IntakeDay> daysToCopy(int beforeDay, int limit = 60);
    bool undo(Place place, base::Messages& messages);

    bool canUndo(Place place) const { return recorder_.canUndo(place); }
    void forget(Place place) { recorder_.forget(place); }
    std::vector<std::int64_t> lastRecNos(Place place) const { return recorder_.lastRecNos(place); }

private:
    friend class LoggedInUser;
    explicit IntakeRecording(store::Database& db) : db_(db) {}
    store::Database& db_;
    nutrition::IntakeRecorder recorder_;
};

} // namespace kestrova::session
