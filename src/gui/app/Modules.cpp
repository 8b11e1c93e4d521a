/*
 * Creates the dialog for a chosen console module. The body manager opens FormBodyManager in Body
 * mode with the console as Qt parent; the other modules give null.
 */
#include "gui/app/Modules.h"

#include "app/AppState.h"
#include "gui/exercise/FormBodyManager.h"

namespace kestrova::gui {

QDialog* createModuleScreen(Module module, app::AppState& state, QWidget* console) {
    (void)state;
    (void)console;
    switch (module) {
    case Module::BodyManager: return new FormBodyManager(state, FormBodyManager::Mode::Body, console);
    case Module::Exercise: return nullptr;
    case Module::Nutrition: return nullptr;
    case Module::Results: return nullptr;
    case Module::Utilities: return nullptr;
    }
    return nullptr;
}

} // namespace kestrova::gui
