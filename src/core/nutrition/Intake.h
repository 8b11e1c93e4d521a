#pragma once
// Intake recording: the browser's current item, a meal item or a whole meal becomes rows of
// UserIntakeTracking for one day; the last recording of each place can be undone as long as
// nothing else changed there.

#include "nutrition/IntakeCopies.h"
#include "nutrition/StoredPortions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }

namespace kestrova::nutrition {

inline constexpr const char* kRecordItemCaption = "Record Food Item as Intake";
inline constexpr const char* kRecordMealItemCaption = "Record Meal Item as Intake";
inline constexpr const char* kRecordMealCaption = "Record Complete Meal as Intake";
inline constexpr const char* kUndoIntakeCaption = "Undo Last Intake Recording";

class IntakeRecorder {
public:
    // The browser's intake panel and the meal plan view's each have their own Undo.
    enum class Place { Browser, MealPlan };

    // One row for the item on the whole day `day` (a day number); reports the result.
    bool recordItem(store::Database& db, Place place, const StoredPortion& item, double day,
                    base::Messages& messages);
    // One row per item, consecutive RecNo values, all or none. A meal without items records
    // nothing and says so.
    bool recordMeal(store::Database& db, const std::vector<StoredPortion>& items, double day,
                    const std::string& mealName, const std::string& planName, base::Messages& messages);
    // Every item of the day `fromDay` recorded again on `day` (the browser's capture date), as
    // one recording that one Undo takes back; a day without items records nothing.
    bool recordDay(store::Database& db, int fromDay, double day, base::Messages& messages);
    // Deletes exactly the rows the last recording of the place wrote.
    bool undo(store::Database& db, Place place, base::Messages& messages);

    bool canUndo(Place place) const { return !last(place).rows.empty(); }
    // The Undo of a place goes (its button hides).
    void forget(Place place) { lastOf(place) = {}; }

    // RecNo values the last recording of a place wrote, in order.
    std::vector<std::int64_t> lastRecNos(Place place) const;

private:
    using Written = WrittenRow;
    // What the last recording was: its Undo speaks of an entry, a meal's entries or a day's.
    enum class Kind { Item, Meal, Day };
    struct Last {
        std::vector<Written> rows;
        Kind kind = Kind::Item;
    };
    const Last& last(Place p) const { return p == Place::Browser ? browser_ : mealPlan_; }
    Last& lastOf(Place p) { return p == Place::Browser ? browser_ : mealPlan_; }
    // The next RecNo, or nothing after the place's warning.
    static std::optional<std::int64_t> nextRecNo(store::Database& db, Place place, base::Messages& messages);
    // Writes the rows from `first` on in one transaction; throws on failure (nothing written then).
    static std::vector<Written> write(store::Database& db, const std::vector<StoredPortion>& items, double day,
                                      std::int64_t first);

    Last browser_, mealPlan_;
};

} // namespace kestrova::nutrition
