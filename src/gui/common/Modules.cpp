#include "gui/common/Modules.h"

#include "session/AppState.h"
#include "gui/exercise/FormBodyManager.h"
#include "gui/history/FormResults.h"
#include "gui/nutrition/FormNutrition.h"
#include "gui/utilities/FormUtilities.h"

namespace kestrova::gui {

QDialog* createModuleScreen(Module module, session::AppState& state, QWidget* console, FormLogin* login) {
    switch (module) {
    case Module::BodyManager: return new FormBodyManager(state, FormBodyManager::Mode::Body, console, login);
    case Module::Exercise:
        // Programs live in the user file: only a named user has them.
        if (!state.user) return nullptr;
        return new FormBodyManager(state, FormBodyManager::Mode::Exercise, console, login);
    case Module::Nutrition: {
        // A food database that cannot be opened has been reported; the screen is not shown.
        auto* screen = new FormNutrition(state, console);
        if (screen->isUsable()) return screen;
        delete screen;
        return nullptr;
    }
    case Module::Results: return state.user ? new FormResults(state, console) : nullptr;
    case Module::Utilities: return state.user ? new FormUtilities(state, console) : nullptr;
    }
    return nullptr;
}

} // namespace kestrova::gui
