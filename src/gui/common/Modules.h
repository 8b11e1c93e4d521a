#pragma once
// The one place where the console gets a module screen. Each module adds its case here.

#include <QDialog>

namespace kestrova::session { struct AppState; }

namespace kestrova::gui {

enum class Module { BodyManager, Exercise, Nutrition, Results, Utilities };

// Creates the module's screen, not yet shown, or returns nullptr while the module is not
// built (the console then simply re-enables its button). The console hides itself, shows
// the screen modally, deletes it when it finishes and shows itself again.
QDialog* createModuleScreen(Module module, session::AppState& state, QWidget* console);

} // namespace kestrova::gui
