/*
 * Wraps a shared pointer to the run's food database and turns each request into a database call,
 * returning empty results when no database is held. mainGroupNames catches std::exception, logs it
 * and returns nothing. The catalogue reads let exceptions from the database pass through. Browser
 * and energy lookups pass the raw pointer on, even when it is null.
 */
#include "session/FoodData.h"

#include "base/Log.h"
#include "session/AppState.h"
#include "session/UserFileAccess.h"
#include "store/FoodDatabase.h"

namespace kestrova::session {

// Copying the shared_ptr shares ownership, so the database stays alive while this object exists.
// The version string is copied here and does not follow later changes to AppState.
FoodData::FoodData(const AppState& state) : db_(state.foodDatabase), version_(state.foodDbVersion.version) {}

// Any std::exception from the read is logged and turned into nullopt, the same answer as a closed
// database.
std::optional<std::vector<std::string>> FoodData::mainGroupNames(int edition) const {
    if (!db_) return std::nullopt;
    try {
        std::vector<std::string> names;
        for (const auto& g : db_->mainGroups(edition)) names.push_back(g.name);
        return names;
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return std::nullopt;
    }
}

// The browser receives a raw pointer that is null when no database is open. It gets the user's own
// database only for a non-null user, so anonymous browsing passes null there too.
std::unique_ptr<nutrition::Browser> FoodData::browser(int edition, LoggedInUser* user, bool macroOnly) const {
    return std::make_unique<nutrition::Browser>(db_.get(), edition, user ? &userDatabase(*user) : nullptr, macroOnly);
}

// A closed database gives an empty list, which callers cannot tell apart from an empty catalogue;
// read errors are not caught.
std::vector<store::CatalogueExercise> FoodData::cardioExercises() const {
    return db_ ? db_->cardioExercises() : std::vector<store::CatalogueExercise>{};
}

std::vector<store::MuscleGroup> FoodData::muscleGroups(int exerciseType) const {
    return db_ ? db_->muscleGroups(exerciseType) : std::vector<store::MuscleGroup>{};
}

std::vector<store::CatalogueExercise> FoodData::exercisesOf(std::string_view muscleGroup) const {
    return db_ ? db_->exercisesOf(muscleGroup) : std::vector<store::CatalogueExercise>{};
}

std::optional<std::string> FoodData::instructions(std::string_view muscleGroup, std::string_view exercise) const {
    return db_ ? db_->instructions(muscleGroup, exercise) : std::nullopt;
}

// Unlike the catalogue reads, this makes no check for a closed database; db_.get() may be null,
// and handling that is left to utilities::energyActivities.
std::optional<std::vector<utilities::EnergyActivity>> FoodData::energyActivities(utilities::EnergyCategory category,
                                                                                 base::Messages& messages) const {
    return utilities::energyActivities(db_.get(), category, messages);
}

} // namespace kestrova::session
