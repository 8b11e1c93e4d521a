#pragma once
// The daily meal plan details view: the plan and meal selectors, the plan's date, the items of
// the selected meal with their nutrients, quantity changes, instructions, meal and day totals,
// and the recording of a meal item or the whole meal as intake.

#include "gui/nutrition/DetailParts.h"
#include "nutrition/MealPlans.h"

class QCheckBox;
class QDateEdit;

namespace kestrova::gui {

class MealPlanPage : public DetailsPage {
    Q_OBJECT
public:
    MealPlanPage(NutritionContext& context, QWidget* parent = nullptr);

    // Shows the open plan (the browser's open name) at the context's meal; false after a warning.
    bool showPlan();
    // The meal both selectors show.
    void setMeal(int code);
    // The intake date back to today (a plan opened).
    void resetIntakeDate();
    // The view's Undo goes (the view is left).
    void hideUndo();

signals:
    void mealChanged(int code);

private:
    bool showOpen() override { return showPlan(); }
    std::optional<std::vector<nutrition::StoredPortion>> readRows(base::Messages& messages) override;
    QString emptyText() const override;
    bool deleteRow(std::int64_t recNo, base::Messages& messages) override;
    bool deleteRows(base::Messages& messages) override;
    void updateOwnButtons(bool hasRows, const nutrition::StoredPortion* row, bool idle) override;
    void dropUndo() override { hideUndo(); }
    void totalsClosed() override;

    void showTotals(bool wholeDay);
    void dateChanged();
    void noDateToggled(bool on);
    void recordItem();
    void recordMeal();
    void undo();
    void LabelPrintMenuFoodItemClick();
    void LabelPrintMealClick();
    void LabelPrintMenuClick(bool shortForm);

    QComboBox* mealSelector_ = nullptr;
    QDateEdit* planDate_ = nullptr;
    QCheckBox* noDate_ = nullptr;
    QWidget* selectors_ = nullptr;
    QPushButton* mealTotals_ = nullptr;
    QPushButton* dayTotals_ = nullptr;
    QWidget* intakePanel_ = nullptr;
    QDateEdit* intakeDate_ = nullptr;
    QPushButton* recordItem_ = nullptr;
    QPushButton* recordMeal_ = nullptr;
    QPushButton* undo_ = nullptr;
    LinkLabel* printItem_ = nullptr;
    LinkLabel* printMeal_ = nullptr;
    LinkLabel* printPlan_ = nullptr;
    LinkLabel* printPlanShort_ = nullptr;
    // The warning of a failed reading of the meal's items.
    const char* itemsFailure_ = nutrition::kPlanItemsFailure;
};

} // namespace kestrova::gui
