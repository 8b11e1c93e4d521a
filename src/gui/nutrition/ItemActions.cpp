/*
 * Builds the action column beside the browser list: the customized-list buttons, the intake panel
 * with its date, Record, Copy Day and Undo, the copy panel for the customized list, a recipe or a
 * meal plan, and the go-to buttons. The buttons and date edit are public members, which their
 * owner connects. update() sets what is shown and enabled from a core BrowserView and the browser
 * mode, and hides the whole panel when none of its parts is visible. setMeal() and meal() keep the
 * meal combo in step with the screen; only the user's own choice emits mealChanged.
 */
#include "gui/nutrition/ItemActions.h"

#include "gui/common/Widgets.h"
#include "gui/nutrition/PageParts.h"
#include "nutrition/CustomFoods.h"
#include "nutrition/Intake.h"
#include "nutrition/IntakeCopies.h"
#include "nutrition/MealPlans.h"
#include "nutrition/Recipes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace nu = nutrition;
using nutrition_ui::smallButton;

ItemActions::ItemActions(QWidget* parent) : QWidget(parent) {
    setObjectName("PanelItemActions");
    // A Maximum vertical policy keeps the panel from growing past its size hint inside the column.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);

    // The customized list's item buttons, two by two.
    customButtons_ = new QWidget(this);
    customButtons_->setObjectName("PanelCustomListButtons");
    auto* grid = new QGridLayout(customButtons_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(3);
    capture = smallButton(customButtons_, "AdvGlowButtonAddItem", Tr::tr("Capture New Food Item"));
    modify = smallButton(customButtons_, "AdvGlowButtonEditItem", Tr::tr("Modify Food Item"));
    deleteItems = smallButton(customButtons_, "AdvGlowButtonDeleteItem", Tr::tr("Delete Food Items"));
    viewIngredients = smallButton(customButtons_, "AdvGlowButtonViewIngredients", nu::kViewIngredients);
    grid->addWidget(capture, 0, 0);
    grid->addWidget(modify, 0, 1);
    grid->addWidget(deleteItems, 1, 0);
    grid->addWidget(viewIngredients, 1, 1);
    v->addWidget(customButtons_);

    // Intake: the day, the recording and its Undo.
    auto* intake = new QFrame(this);
    intake->setObjectName("PanelIntake");
    intake->setProperty("panel", true);
    intakePanel_ = intake;
    auto* iv = new QGridLayout(intake);
    iv->setContentsMargins(8, 2, 8, 2);
    iv->setHorizontalSpacing(6);
    iv->setVerticalSpacing(2);
    auto* selectDate = new QLabel(Tr::tr("Select Date..."), intake);
    selectDate->setObjectName("LabelIntakeSelectDate");
    intakeDate = new QDateEdit(intake);
    intakeDate->setObjectName("DateTimePickerIntake");
    intakeDate->setCalendarPopup(true);
    intakeDate->setDisplayFormat("dd MMM yyyy");
    auto* andLabel = new QLabel(Tr::tr("and"), intake);
    andLabel->setObjectName("LabelIntakeAnd");
    record = smallButton(intake, "AdvGlowButtonIntakeAdd", nu::kRecordItemCaption, "green");
    undo = smallButton(intake, "AdvGlowButtonIntakeDelete", nu::kUndoIntakeCaption, "red");
    // A day eaten before, recorded again for the date above.
    copyDay = smallButton(intake, "AdvGlowButtonIntakeCopyDay", nu::kCopyPreviousDayCaption);
    iv->addWidget(selectDate, 0, 0);
    iv->addWidget(intakeDate, 0, 1);
    iv->addWidget(andLabel, 0, 2);
    iv->addWidget(record, 1, 0, 1, 3);
    iv->addWidget(copyDay, 2, 0, 1, 3);
    iv->addWidget(undo, 3, 0, 1, 3);
    iv->setColumnStretch(1, 1);
    // Undo starts hidden, and only setUndoShown() brings it up.
    undo->hide();
    v->addWidget(intake);

    // The copy panel of the mode.
    copyPanel_ = new QWidget(this);
    copyPanel_->setObjectName("PanelCopy");
    auto* cv = new QVBoxLayout(copyPanel_);
    cv->setContentsMargins(0, 0, 0, 0);
    cv->setSpacing(3);
    copyToList = smallButton(copyPanel_, "AdvGlowButtonAddToFoodList", nu::kCopyToListCaption);
    cv->addWidget(copyToList);

    recipeCopy_ = new QWidget(copyPanel_);
    recipeCopy_->setObjectName("PanelCopyToRecipe");
    auto* rv = new QVBoxLayout(recipeCopy_);
    rv->setContentsMargins(0, 0, 0, 0);
    rv->setSpacing(3);
    addToRecipe = smallButton(recipeCopy_, "AdvGlowButtonAddToRecipe", nu::kAddToRecipeCaption, "green");
    recipeName_ = makeLabel(recipeCopy_, "LabelCopyRecipeName", QString(), Role::SmallStrong, true);
    rv->addWidget(addToRecipe);
    rv->addWidget(recipeName_);
    cv->addWidget(recipeCopy_);

    planCopy_ = new QWidget(copyPanel_);
    planCopy_->setObjectName("PanelCopyToMealPlan");
    auto* pv = new QGridLayout(planCopy_);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->setHorizontalSpacing(6);
    pv->setVerticalSpacing(3);
    addToPlan = smallButton(planCopy_, "AdvGlowButtonAddToMealPlan", nu::kAddToPlanCaption, "green");
    copyMeal = new QComboBox(planCopy_);
    copyMeal->setObjectName("ComboBoxCopyMeal");
    // Each item's data holds its meal code, which meal() and setMeal() look up.
    for (const auto& m : nu::kMeals) copyMeal->addItem(m.name, m.code);
    nutrition_ui::fitComboToItems(copyMeal);
    planName_ = makeLabel(planCopy_, "LabelCopyMealPlanName", QString(), Role::SmallStrong, true);
    pv->addWidget(addToPlan, 0, 0, 1, 2);
    pv->addWidget(copyMeal, 1, 0, Qt::AlignTop);
    pv->addWidget(planName_, 1, 1);
    pv->setColumnStretch(1, 1);
    cv->addWidget(planCopy_);
    v->addWidget(copyPanel_);

    // Back to the open recipe or meal plan, at every level of the browser.
    goToRecipe = smallButton(this, "AdvGlowButtonGoToRecipeDetails", Tr::tr("Go To Recipe Details"));
    goToPlan = smallButton(this, "AdvGlowButtonGoToMealPlanDetails", Tr::tr("Go To Daily Meal Plan Details"));
    v->addWidget(goToRecipe);
    v->addWidget(goToPlan);

    // Emits the code of the chosen meal. setMeal() blocks signals, so changes made by the program
    // do not echo back.
    connect(copyMeal, &QComboBox::currentIndexChanged, this, [this] { emit mealChanged(meal()); });
}

void ItemActions::update(const nu::BrowserView& view, nu::BrowserMode mode, const std::string& openName,
                         bool hasRows, bool hasItem) {
    // Takes a snapshot of each descendant's visibility within this panel, plus the panel's own
    // visibility within its parent.
    const auto shownParts = [this] {
        QList<bool> shown;
        for (const QWidget* w : findChildren<QWidget*>()) shown << w->isVisibleTo(this);
        return shown << isVisibleTo(parentWidget());
    };
    const QList<bool> before = shownParts();
    customButtons_->setVisible(view.customButtons);
    // Capture is disabled while the delete panel is showing.
    capture->setEnabled(!view.deletePanel);
    modify->setEnabled(view.itemButtonsEnabled);
    // Delete also needs at least one row in the list.
    deleteItems->setEnabled(hasRows && !view.deletePanel);
    intakePanel_->setVisible(view.intake || view.copyDay);
    record->setVisible(view.intake);
    // Record needs the item buttons to be enabled and a current item.
    record->setEnabled(view.itemButtonsEnabled && hasItem);
    copyDay->setVisible(view.copyDay);
    copyPanel_->setVisible(view.copy != nu::CopyPanel::None);
    copyToList->setVisible(view.copy == nu::CopyPanel::CustomList);
    recipeCopy_->setVisible(view.copy == nu::CopyPanel::Recipe);
    planCopy_->setVisible(view.copy == nu::CopyPanel::MealPlan);
    // The three copy buttons share one enabled state; only the one for the current copy target is
    // visible.
    for (auto* b : {copyToList, addToRecipe, addToPlan}) b->setEnabled(view.copyEnabled);
    // Both name labels are set; only the visible copy part shows its name.
    recipeName_->setText(qs(openName));
    planName_->setText(qs(openName));
    goToRecipe->setVisible(mode == nu::BrowserMode::Recipe && !view.deletePanel);
    goToPlan->setVisible(mode == nu::BrowserMode::MealPlan && !view.deletePanel);
    // isVisibleTo checks each part within this panel, so the answer holds even while the panel
    // itself is hidden.
    setVisible(customButtons_->isVisibleTo(this) || intakePanel_->isVisibleTo(this) ||
               copyPanel_->isVisibleTo(this) || goToRecipe->isVisibleTo(this) || goToPlan->isVisibleTo(this));
    // The column asks for this panel's height again when a part came or went (its cached
    // height would keep hidden parts); otherwise the column keeps its layout (each search
    // keystroke passes here).
    if (shownParts() != before) updateGeometry();
}

void ItemActions::setUndoShown(bool on) {
    undo->setVisible(on);
    // Showing or hiding Undo changes the intake panel's height, so a new size is always requested.
    updateGeometry();
}


void ItemActions::setMeal(int code) {
    const int index = copyMeal->findData(code);
    // An unknown code (index -1) is ignored. So is the current index, which avoids a needless
    // change.
    if (index >= 0 && index != copyMeal->currentIndex()) {
        copyMeal->blockSignals(true);
        copyMeal->setCurrentIndex(index);
        copyMeal->blockSignals(false);
    }
}

// Returns the current item's meal code. An empty combo gives 0.
int ItemActions::meal() const { return copyMeal->currentData().toInt(); }

} // namespace kestrova::gui
