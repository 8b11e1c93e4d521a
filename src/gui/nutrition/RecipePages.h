#pragma once
// The recipe details view (ingredients, their nutrients, quantity changes, instructions,
// totals) and the page that saves a recipe as a composite food item.

#include "gui/nutrition/NutritionContext.h"

#include <QWidget>

#include <string>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrova::gui {

class ChangeQuantityPanel;
class InstructionsPanel;
class NutrientPanel;
class PortionListView;
class TotalsHeader;

class RecipeDetailsPage : public QWidget {
    Q_OBJECT
public:
    RecipeDetailsPage(NutritionContext& context, QWidget* parent = nullptr);

    // Shows the open recipe (the browser's open name); false after a failure warning.
    bool showRecipe();
    void takeNutrientPanel(NutrientPanel* panel);

signals:
    void goToFoodDatabase();
    void compositeRequested();
    void recipeModeClosed();

private:
    void fillSelector();
    void reloadIngredients(std::int64_t keepRecNo = 0);
    void showCurrent();
    void showTotals();
    void closeTotals();
    void setInstructionsShown(bool on);
    void updateButtons();
    void changeAccepted(double grams);

    NutritionContext& ctx_;
    NutrientPanel* nutrients_ = nullptr;
    bool totals_ = false;
    bool instructions_ = false;
    bool changing_ = false;
    QBoxLayout* rightLayout_ = nullptr;
    QComboBox* selector_ = nullptr;
    QLabel* name_ = nullptr;
    PortionListView* list_ = nullptr;
    TotalsHeader* totalsHeader_ = nullptr;
    QWidget* buttons_ = nullptr;
    QPushButton* viewInstructions_ = nullptr;
    QPushButton* totalsButton_ = nullptr;
    QPushButton* deleteAll_ = nullptr;
    QPushButton* composite_ = nullptr;
    QPushButton* deleteOne_ = nullptr;
    QPushButton* change_ = nullptr;
    ChangeQuantityPanel* changePanel_ = nullptr;
    InstructionsPanel* instructionsPanel_ = nullptr;
};

// "Save Recipe as a Composite Food Item".
class CompositePage : public QWidget {
    Q_OBJECT
public:
    CompositePage(NutritionContext& context, QWidget* parent = nullptr);
    // Empty inputs for the open recipe.
    void start();

signals:
    // After a save (saved) or "Close Composite".
    void closed(bool saved);

private:
    void gramsLeft();
    void ouncesLeft();
    void accept();

    NutritionContext& ctx_;
    double grams_ = 0;
    QLabel* recipe_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* unit_ = nullptr;
    QLineEdit* gramsEdit_ = nullptr;
    QLineEdit* ouncesEdit_ = nullptr;
};

} // namespace kestrova::gui
