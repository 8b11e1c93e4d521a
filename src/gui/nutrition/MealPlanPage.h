#pragma once
// The daily meal plan details view: the plan and meal selectors, the plan's date, the items of
// the selected meal with their nutrients, quantity changes, instructions, meal and day totals,
// and the recording of a meal item or the whole meal as intake.

#include "gui/nutrition/NutritionContext.h"

#include <QWidget>

#include <string>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace kestrova::gui {

class ChangeQuantityPanel;
class InstructionsPanel;
class NutrientPanel;
class PortionListView;
class TotalsHeader;

class MealPlanPage : public QWidget {
    Q_OBJECT
public:
    MealPlanPage(NutritionContext& context, QWidget* parent = nullptr);

    // Shows the open plan (the browser's open name) at the context's meal; false after a warning.
    bool showPlan();
    void takeNutrientPanel(NutrientPanel* panel);
    // The meal both selectors show.
    void setMeal(int code);
    // The intake date back to today (a plan opened).
    void resetIntakeDate();
    // The view's Undo goes (the view is left).
    void hideUndo();

signals:
    void goToFoodDatabase();
    void mealPlanModeClosed();
    void mealChanged(int code);

private:
    void fillSelector();
    void reloadItems(std::int64_t keepRecNo = 0);
    void showCurrent();
    void showTotals(bool wholeDay);
    void closeTotals();
    void setInstructionsShown(bool on);
    void updateButtons();
    void changeAccepted(double grams);
    void dateChanged();
    void noDateToggled(bool on);
    void recordItem();
    void recordMeal();
    void undo();

    NutritionContext& ctx_;
    NutrientPanel* nutrients_ = nullptr;
    bool totals_ = false;
    bool instructions_ = false;
    bool changing_ = false;
    bool loading_ = false;
    QBoxLayout* rightLayout_ = nullptr;
    QComboBox* planSelector_ = nullptr;
    QComboBox* mealSelector_ = nullptr;
    QDateEdit* planDate_ = nullptr;
    QCheckBox* noDate_ = nullptr;
    QWidget* selectors_ = nullptr;
    PortionListView* list_ = nullptr;
    TotalsHeader* totalsHeader_ = nullptr;
    QWidget* buttons_ = nullptr;
    QPushButton* viewInstructions_ = nullptr;
    QPushButton* mealTotals_ = nullptr;
    QPushButton* dayTotals_ = nullptr;
    QPushButton* deleteOne_ = nullptr;
    QPushButton* deleteAll_ = nullptr;
    QPushButton* change_ = nullptr;
    QWidget* intakePanel_ = nullptr;
    QDateEdit* intakeDate_ = nullptr;
    QPushButton* recordItem_ = nullptr;
    QPushButton* recordMeal_ = nullptr;
    QPushButton* undo_ = nullptr;
    ChangeQuantityPanel* changePanel_ = nullptr;
    InstructionsPanel* instructionsPanel_ = nullptr;
};

} // namespace kestrova::gui
