#pragma once
// The one place where the console gets a module screen: the module table. Each module adds
// its case here; the module screens never include each other, the table wires them.

#include "session/ExchangeFiles.h"

#include <QDialog>

#include <vector>

namespace kestrova::session { struct AppState; }

namespace kestrova::gui {

enum class Module { BodyManager, Exercise, Nutrition, Results, Utilities };

class FormLogin;

// Creates the module's screen, not yet shown, or returns nullptr when the run cannot show it
// (no named user for a module that needs one; a food database the nutrition screen cannot
// read, which has been reported): the console then simply re-enables its button. The console
// hides itself, shows the screen modally, deletes it when it finishes and shows itself again.
// `login` is the console's user directory screen, on which "My Body" edits the profile and
// records body state; without one (as in tests) the screen makes its own when needed.
QDialog* createModuleScreen(Module module, session::AppState& state, QWidget* console, FormLogin* login = nullptr);

// The module of a kind's import view: the exercise screen for programs, the nutrition screen
// for the food list, recipes and meal plans.
Module importModule(session::ExchangeItems items);
// Turns a shown module screen to the import views of `kinds` (those it holds), each with the
// location's exchange file `exchangeFile` picked.
void openImportsOn(QDialog* screen, const QString& exchangeFile, const std::vector<session::ExchangeItems>& kinds);

} // namespace kestrova::gui
