#pragma once
// The run's food database as the screens reach it: the edition's main groups and the browser
// over them, the exercise catalogue and the energy expenditure table. A handle on the one
// database the log-in preparation opened for the run (AppState::foodDatabase); a screen keeps
// it while it is open. A run whose food database is not open has none of these.

#include "nutrition/Browser.h"
#include "base/FoodCatalogue.h"
#include "utilities/Energy.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class FoodDatabase; }

namespace kestrova::session {

struct AppState;
class LoggedInUser;

class FoodData {
public:
    FoodData() = default;
    explicit FoodData(const AppState& state);

    bool isOpen() const { return db_ != nullptr; }
    // The version of the food database as read at the log-in preparation.
    const std::string& version() const { return version_; }

    // The names of the edition's main groups in list order; nothing when the database is not
    // open or cannot be read.
    std::optional<std::vector<std::string>> mainGroupNames(int edition) const;
    // A browser over the edition's food tables and, for a named user, the customized food
    // list of the user's file (anonymous: none).
    std::unique_ptr<nutrition::Browser> browser(int edition, LoggedInUser* user, bool macroOnly) const;

    // The exercise catalogue; empty when the database is not open. Throws store::DbError
    // when it cannot be read.
    std::vector<base::CatalogueExercise> cardioExercises() const;
    std::vector<base::MuscleGroup> muscleGroups(int exerciseType) const;
    std::vector<base::CatalogueExercise> exercisesOf(std::string_view muscleGroup) const;
    std::optional<std::string> instructions(std::string_view muscleGroup, std::string_view exercise) const;

    // The activities of an energy category (see utilities::energyActivities).
    std::optional<std::vector<utilities::EnergyActivity>> energyActivities(utilities::EnergyCategory category,
                                                                           base::Messages& messages) const;

private:
    std::shared_ptr<store::FoodDatabase> db_;
    std::string version_;
};

} // namespace kestrova::session
