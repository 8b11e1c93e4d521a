#pragma once
// The nutrition screen: options page, food database browser with the customized food list
// as a second source, the capture panel, recipes and daily meal plans with their operation
// pages and details views, the dietary reference values page, and for the food list, recipes
// and meal plans each an import view and an exchange-file panel. Opened modally from the
// console's "My Nutrition". The screen holds the pages and moves between them; each page is
// its own widget, the browser's state is core nutrition::Browser and every rule is in core.

#include "nutrition/Browser.h"
#include "nutrition/Portion.h"
#include "session/ExchangeFiles.h"
#include "session/RunSettings.h"
#include "session/FoodData.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QStackedWidget;
class QTimer;

namespace kestrova::session { class IntakeRecording; }

namespace kestrova::gui {

class BrowserPage;
class CapturePage;
class CollectionPages;
class CompositePage;
class ExchangePanel;
class ImportView;
class MealPlanPage;
class NutrientPanel;
class OptionsPage;
class RecipeDetailsPage;
class ReferencePage;
struct NutritionContext;

class FormNutrition : public QDialog {
    Q_OBJECT
public:
    // Reads the edition's main groups of the run's food database (`foods`). When that fails the
    // error has been shown and isUsable() is false: the screen is not to be shown. `user` is
    // the named user logged in, or none (anonymous: the food database only).
    FormNutrition(const session::RunSettings& run, session::WindowPlace window, session::FoodData foods,
                  session::LoggedInUser* user, QWidget* console);
    ~FormNutrition() override;

    bool isUsable() const { return usable_; }
    // The import views of the food list, recipes and meal plans among `kinds`, one after the
    // other, each with the location's exchange file `exchangeFile` picked; closing the last one
    // leads to its options page as always.
    void openImportsOf(const QString& exchangeFile, const std::vector<session::ExchangeItems>& kinds);

    // Browser state, for the screen tests.
    nutrition::FocusArea focusArea() const { return browser_->focusArea(); }
    nutrition::ListSource listSource() const { return browser_->listSource(); }
    int browseLevel() const { return browser_->browseLevel(); }
    const nutrition::PortionNutrients* currentPortion() const { return browser_->portion(); }
    nutrition::BrowserMode mode() const { return browser_->mode(); }
    const std::string& openName() const { return browser_->openName(); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildPages(const std::vector<std::string>& mainGroups);
    void connectPages();
    // Shows a page; `mode` names the blinking mode label beside the title (none: hidden).
    void showPage(QWidget* page, const QString& title, const char* mode = nullptr);
    void enterFoodDatabase();
    void showBrowser();
    void closeFoodDatabase();
    void showReferences();
    void openCollection(nutrition::BrowserMode mode, const std::string& name);
    void showRecipeDetails();
    void showMealPlanDetails();
    void setMeal(int code);
    void connectExchangeViews();
    // Opens the next import view openImportsOf() asked for; false when none is left.
    bool openNextImport();
    void closeScreen();

    const session::RunSettings& run_;
    bool usable_ = false;
    session::LoggedInUser* user_ = nullptr;  // the named user, or none (anonymous)
    session::FoodData foods_;
    std::unique_ptr<nutrition::Browser> browser_;
    std::unique_ptr<session::IntakeRecording> intake_;
    std::unique_ptr<NutritionContext> ctx_;

    QLabel* labelTitle_ = nullptr;
    QLabel* labelMode_ = nullptr;
    QTimer* blink_ = nullptr;
    bool modeLit_ = true;
    QStackedWidget* pages_ = nullptr;
    OptionsPage* options_ = nullptr;
    BrowserPage* browserPage_ = nullptr;
    ReferencePage* references_ = nullptr;
    NutrientPanel* nutrients_ = nullptr;
    CapturePage* capture_ = nullptr;
    CollectionPages* recipes_ = nullptr;
    CollectionPages* plans_ = nullptr;
    RecipeDetailsPage* recipeDetails_ = nullptr;
    CompositePage* composite_ = nullptr;
    MealPlanPage* mealPlan_ = nullptr;
    ImportView* foodListImport_ = nullptr;
    ImportView* recipeImport_ = nullptr;
    ImportView* planImport_ = nullptr;
    ExchangePanel* foodListExchange_ = nullptr;
    ExchangePanel* recipeExchange_ = nullptr;
    ExchangePanel* planExchange_ = nullptr;
    QString importSource_;                // the exchange file openImportsOf() picks
    std::vector<ImportView*> nextImports_;  // the views it opens still
};

} // namespace kestrova::gui
