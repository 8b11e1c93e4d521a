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
