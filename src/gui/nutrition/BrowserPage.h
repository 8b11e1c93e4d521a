#pragma once
// The food database browser page: main groups, sub groups and food items (or the customized
// food list), the search box, the credit notice, the quantity of the current item, and the
// shared nutrient panel. Navigation state lives in nutrition::Browser; this page reads input
// into it and shows what its view says.

#include "gui/nutrition/NutritionContext.h"

#include <QWidget>

#include <string>
#include <vector>

class QAbstractItemView;
class QBoxLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace kestrova::gui {

class ItemActions;
class LinkLabel;
class NutrientPanel;
class FoodItemModel;
class FoundFoodModel;

class BrowserPage : public QWidget {
    Q_OBJECT
public:
    BrowserPage(NutritionContext& context, const std::vector<std::string>& mainGroups, QWidget* parent = nullptr);

    // After browser.enter() or enterInMode(): the main groups, the first (or the last picked)
    // one current, the intake date today.
    void showEntered();
    // Back from a recipe or meal plan view: the level the user left.
    void showAgain();
    // The customized list read again after a change elsewhere (capture, composite item).
    void reloadCustomList();
    // The meal both meal selectors show.
    void setMeal(int code);
    // The browser's Undo goes (the food database, a recipe or a plan closes).
    void hideUndo();
    // Takes the shared nutrient panel into this page's layout.
    void takeNutrientPanel(NutrientPanel* panel);
    // Draws every part from the browser's state.
    void refresh();

signals:
    void closeRequested();
    void goToRecipeRequested();
    void goToMealPlanRequested();
    // The capture panel, empty or with the current customized item.
    void captureRequested(bool modify);
    void mealChanged(int code);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* buildLeftColumn();
    QWidget* buildQuantityPanel(QWidget* parent);
    QWidget* buildRightColumn();

    nutrition::FocusArea areaOf(const QAbstractItemView* list) const;
    void enterArea(nutrition::FocusArea area);
    void showPickedList();
    void fitMainGroups();
    void select();
    void back();
    void selectMainGroup();
    void selectSubGroup();
    void selectCustomList();
    void focusListOfArea();
    void syncItemList();
    void itemRowChanged(int row);
    void showCurrentItem();
    void showQuantity();
    void quantityEntered(nutrition::QuantityInput input);
    void searchChanged();
    // The first page's search over every food, and opening a food it found.
    void foodSearchChanged();
    void openFound(int row);
    void clearSearch();
    void setSearchSilently(const QString& text);
    void creditClicked();
    void toggleIngredients();
    void updateButtons();
    QWidget* buildDeletePanel(QWidget* parent);
    void recordIntake();
    void undoIntake();
    // "Copy a Previous Day...": a day with intake picked from the last ones, recorded again
    // for the intake date as one recording.
    void copyPreviousDay();
    void copyToList();
    void addToRecipe();
    void addToMealPlan();
    void setDeleteMode(bool on);
    void deleteSelected();
    void LabelPrintFoodItemClick();
    void LabelPrintFoodListClick();

    NutritionContext& ctx_;
    nutrition::Browser& browser_;
    std::vector<std::string> mainGroupNames_;
    NutrientPanel* nutrients_ = nullptr;
    bool syncing_ = false;
    bool inQuantityEntry_ = false;

    QBoxLayout* rightLayout_ = nullptr;
    QTimer* foodsReading_ = nullptr;
    bool foodsRead_ = false;   // read, or found unreadable: the search reads (and reports) itself
    QWidget* foodSearchBox_ = nullptr;
    QLineEdit* foodSearch_ = nullptr;
    QLabel* foundTitle_ = nullptr;
    QListView* found_ = nullptr;
    FoundFoodModel* foundModel_ = nullptr;
    QLabel* selectionPrompt_ = nullptr;
    QLabel* selectionName_ = nullptr;
    QLabel* mainGroupsTitle_ = nullptr;
    QListWidget* mainGroups_ = nullptr;
    QListWidget* customEntry_ = nullptr;
    QLabel* subGroupsTitle_ = nullptr;
    QListWidget* subGroups_ = nullptr;
    QLabel* itemsTitle_ = nullptr;
    QWidget* searchBox_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* searchActive_ = nullptr;
    QListView* items_ = nullptr;
    FoodItemModel* itemModel_ = nullptr;
    QLabel* customEmpty_ = nullptr;
    QLabel* itemDescription_ = nullptr;
    LinkLabel* credit_ = nullptr;
    QWidget* quantityPanel_ = nullptr;
    QLineEdit* units_ = nullptr;
    QLineEdit* grams_ = nullptr;
    QLineEdit* ounces_ = nullptr;
    QPushButton* per100g_ = nullptr;
    QLabel* portionInfo_ = nullptr;
    ItemActions* actions_ = nullptr;
    QWidget* deletePanel_ = nullptr;
    QPushButton* select_ = nullptr;
    QPushButton* back_ = nullptr;
    QWidget* helpBox_ = nullptr;
    QLabel* help_ = nullptr;
    QFrame* ingredientsPanel_ = nullptr;
    QPlainTextEdit* ingredients_ = nullptr;
    LinkLabel* printItem_ = nullptr;
    LinkLabel* printList_ = nullptr;
};

} // namespace kestrova::gui
