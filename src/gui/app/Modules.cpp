#include "gui/app/Modules.h"

#include "app/AppState.h"

namespace kestrova::gui {

QDialog* createModuleScreen(Module module, app::AppState& state, QWidget* console) {
    (void)state;
    (void)console;
    switch (module) {
    case Module::BodyManager: return nullptr;
    case Module::Exercise: return nullptr;
    case Module::Nutrition: return nullptr;
    case Module::Results: return nullptr;
    case Module::Utilities: return nullptr;
    }
    return nullptr;
}

} // namespace kestrova::gui
