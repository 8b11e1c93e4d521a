#pragma once
// The one place where the console gets a module screen. Each module adds its case here.

#include <QDialog>

namespace kestrova::session { struct AppState; }

namespace kestrova::gui {

enum class Module { BodyManager, Exercise, Nutrition, Results, Utilities };

class FormLogin;

// Creates the module's screen, not yet shown, or returns nullptr while the module is not
// built (the console then simply re-enables its button). The console hides itself, shows
// the screen modally, deletes it when it finishes and shows itself again. `login` is the
// console's user directory screen, which the exercise screen uses for the profile (nullptr:
// the screen makes its own).
QDialog* createModuleScreen(Module module, session::AppState& state, QWidget* console, FormLogin* login = nullptr);

} // namespace kestrova::gui
