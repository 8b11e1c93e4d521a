/*
 * Maps each console module to its screen and routes exchange-file imports to the right one.
 * createModuleScreen picks the screen class, hands the body and exercise screens a source of user
 * directory screens, and returns nullptr when a named user is needed but absent or the nutrition
 * screen is unusable; importModule and openImportsOn say which screen an import needs and turn it
 * to the import views.
 */
#include "app/Modules.h"

#include "gui/exercise/FormBodyManager.h"
#include "gui/history/FormResults.h"
#include "gui/nutrition/FormNutrition.h"
#include "gui/users/FormLogin.h"
#include "gui/utilities/FormUtilities.h"
#include "session/AppState.h"
#include "session/FoodData.h"
#include "session/LoginService.h"

#include <algorithm>

namespace kestrova::gui {

namespace {

// The user directory screen "My Body" uses: the console's, or one of its own.
ProfileScreenSource profileScreens(session::AppState& state, FormLogin* login) {
    // With the console's screen every request gets that same one; otherwise each request makes a
    // new modal one owned by the caller's widget, and the captured state must outlive the source.
    if (login) return [login](QWidget*) -> ProfileScreen* { return login; };
    return [&state](QWidget* owner) -> ProfileScreen* {
        auto* own = new FormLogin(session::LoginService(state), owner);
        own->setModal(true);
        return own;
    };
}

} // namespace

QDialog* createModuleScreen(Module module, session::AppState& state, QWidget* console, FormLogin* login) {
    // Programs, history and the utilities live in the user file: only a named user has them.
    session::LoggedInUser* user = state.user.get();
    switch (module) {
    case Module::BodyManager:
    case Module::Exercise:
        if (!user) return nullptr;
        return new FormBodyManager(state, state.window(),
                                   module == Module::Exercise ? FormBodyManager::Mode::Exercise
                                                              : FormBodyManager::Mode::Body,
                                   *user, session::FoodData(state), profileScreens(state, login), console);
    case Module::Nutrition: {
        // A food database that cannot be opened has been reported; the screen is not shown.
        auto* screen = new FormNutrition(state, state.window(), session::FoodData(state), user, console);
        if (screen->isUsable()) return screen;
        delete screen;
        return nullptr;
    }
    case Module::Results: return user ? new FormResults(state, state.window(), *user, console) : nullptr;
    case Module::Utilities:
        return user ? new FormUtilities(state, state.window(), session::FoodData(state), *user, console) : nullptr;
    }
    // Reached only for a value outside the enum's named cases.
    return nullptr;
}

Module importModule(session::ExchangeItems items) {
    // Every kind other than programs maps to the nutrition screen.
    return items == session::ExchangeItems::Programs ? Module::Exercise : Module::Nutrition;
}

void openImportsOn(QDialog* screen, const QString& exchangeFile, const std::vector<session::ExchangeItems>& kinds) {
    if (auto* exercise = qobject_cast<FormBodyManager*>(screen)) {
        // The exercise screen opens its single import only when programs are among the kinds; the
        // nutrition screen gets the whole list, and any other screen is left unchanged.
        if (std::find(kinds.begin(), kinds.end(), session::ExchangeItems::Programs) != kinds.end())
            exercise->openImportOf(exchangeFile);
    } else if (auto* nutrition = qobject_cast<FormNutrition*>(screen)) {
        nutrition->openImportsOf(exchangeFile, kinds);
    }
}

} // namespace kestrova::gui
