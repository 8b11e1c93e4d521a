#include "gui/nutrition/MealPlanPage.h"

#include "base/Numbers.h"
#include "gui/common/MessageBox.h"
#include "gui/nutrition/DetailParts.h"
#include "gui/nutrition/NutrientPanel.h"
#include "gui/common/Widgets.h"
#include "gui/nutrition/PageParts.h"
#include "nutrition/MealPlans.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace nu = nutrition;
using nutrition_ui::qs;
using nutrition_ui::smallButton;
using nutrition_ui::str;
using Place = nu::IntakeRecorder::Place;

namespace {
constexpr const char* kViewInstructions = "View Meal Plan Instructions";
constexpr const char* kHideInstructions = "Hide Meal Plan Instructions";
} // namespace

MealPlanPage::MealPlanPage(NutritionContext& context, QWidget* parent) : QWidget(parent), ctx_(context) {
    setObjectName("PageMealPlanDetails");
    auto* h = new QHBoxLayout(this);
    // Tight: with the longest description, its quantity and a recording to undo, the left
    // column has to fit the screen's height.
    h->setContentsMargins(8, 4, 8, 4);
    h->setSpacing(10);

    auto* left = new QWidget(this);
    left->setObjectName("PanelMealPlanDetailsLeft");
    left->setFixedWidth(330);
    auto* v = new QVBoxLayout(left);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(3);

    selectors_ = new QWidget(left);
    selectors_->setObjectName("PanelMealPlanSelectors");
    auto* grid = new QGridLayout(selectors_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    auto label = [&](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), selectors_);
        l->setObjectName(name);
        return l;
    };
    planSelector_ = new QComboBox(selectors_);
    planSelector_->setObjectName("ComboBoxSelectMealPlan");
    mealSelector_ = new QComboBox(selectors_);
    mealSelector_->setObjectName("ComboBoxSelectMeal");
    for (const auto& m : nu::kMeals) mealSelector_->addItem(m.name, m.code);
    planDate_ = new QDateEdit(selectors_);
    planDate_->setObjectName("DateTimePickerMealPlan");
    planDate_->setCalendarPopup(true);
    planDate_->setDisplayFormat("dd MMM yyyy");
    noDate_ = new QCheckBox(QStringLiteral("Do not assign a date"), selectors_);
    noDate_->setObjectName("CheckBoxNoDate");
    // The plan's name (up to forty letters) has the column's whole width.
    grid->addWidget(label("LabelSelectMealPlan", "Select Daily Meal Plan:"), 0, 0, 1, 3);
    grid->addWidget(planSelector_, 1, 0, 1, 3);
    grid->addWidget(label("LabelSelectMeal", "Select Meal:"), 2, 0);
    grid->addWidget(mealSelector_, 2, 1);
    nutrition_ui::fitComboToItems(mealSelector_);
    grid->addWidget(label("LabelSelectMealPlanDate", "Select Meal Plan Date:"), 3, 0);
    grid->addWidget(planDate_, 3, 1);
    grid->addWidget(noDate_, 4, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    v->addWidget(selectors_);

    totalsHeader_ = new TotalsHeader("Meal", left);
    totalsHeader_->hide();
    v->addWidget(totalsHeader_);
    list_ = new PortionListView("Meal", 115, left);
    v->addWidget(list_);

    buttons_ = new QWidget(left);
    buttons_->setObjectName("PanelMealPlanButtons");
    auto* bg = new QGridLayout(buttons_);
    bg->setContentsMargins(0, 2, 0, 0);
    bg->setSpacing(3);
    viewInstructions_ = smallButton(buttons_, "AdvGlowButtonViewMealPlanInstructions", kViewInstructions);
    mealTotals_ = smallButton(buttons_, "AdvGlowButtonMealTotals", "Calculate Meal Totals");
    dayTotals_ = smallButton(buttons_, "AdvGlowButtonDayTotals", "Calculate Daily Meal Plan Totals");
    deleteOne_ = smallButton(buttons_, "AdvGlowButtonDeleteMealItem", "Delete Meal Item");
    deleteAll_ = smallButton(buttons_, "AdvGlowButtonDeleteAllMealItems", "Delete All Meal Items");
    change_ = smallButton(buttons_, "AdvGlowButtonChangeMealItemQuantity", "Change Quantity");
    bg->addWidget(viewInstructions_, 0, 0, 1, 2);
    bg->addWidget(mealTotals_, 1, 0);
    bg->addWidget(change_, 1, 1);
    bg->addWidget(dayTotals_, 2, 0, 1, 2);
    bg->addWidget(deleteOne_, 3, 0);
    bg->addWidget(deleteAll_, 3, 1);
    v->addWidget(buttons_);

    changePanel_ = new ChangeQuantityPanel("Meal", "Change Meal Item Quantity", "Selected Food Item", left);
    changePanel_->hide();
    v->addWidget(changePanel_);

    auto* intake = new QFrame(left);
    intake->setObjectName("PanelMealIntake");
    intake->setProperty("panel", true);
    intakePanel_ = intake;
    auto* ig = new QGridLayout(intake);
    ig->setContentsMargins(8, 4, 8, 4);
    ig->setHorizontalSpacing(6);
    ig->setVerticalSpacing(3);
    auto* selectDate = new QLabel(QStringLiteral("Select Date..."), intake);
    selectDate->setObjectName("LabelMealIntakeSelectDate");
    intakeDate_ = new QDateEdit(intake);
    intakeDate_->setObjectName("DateTimePickerMealIntake");
    intakeDate_->setCalendarPopup(true);
    intakeDate_->setDisplayFormat("dd MMM yyyy");
    auto* andLabel = new QLabel(QStringLiteral("and"), intake);
    andLabel->setObjectName("LabelMealIntakeAnd");
    recordItem_ = smallButton(intake, "AdvGlowButtonFoodMenuIntakeAddItem", nu::kRecordMealItemCaption, "green");
    auto* orLabel = new QLabel(QStringLiteral("or"), intake);
    orLabel->setObjectName("LabelMealIntakeOr");
    recordMeal_ = smallButton(intake, "AdvGlowButtonFoodMenuIntakeAddMeal", nu::kRecordMealCaption, "green");
    undo_ = smallButton(intake, "AdvGlowButtonFoodMenuIntakeDelete", nu::kUndoIntakeCaption, "red");
    undo_->hide();
    ig->addWidget(selectDate, 0, 0);
    ig->addWidget(intakeDate_, 0, 1);
    ig->addWidget(andLabel, 0, 2);
    ig->addWidget(recordItem_, 1, 0, 1, 2);
    ig->addWidget(orLabel, 1, 2);
    ig->addWidget(recordMeal_, 2, 0, 1, 2);
    ig->addWidget(undo_, 3, 0, 1, 2);
    ig->setColumnStretch(1, 1);
    v->addWidget(intake);
    v->addStretch(1);

    auto* goTo = smallButton(left, "AdvGlowButtonMealPlanGoToFoodDatabase", "Go To Food Database to Add Ingredients",
                             "green");
    v->addWidget(goTo);
    auto* close = nutrition_ui::button(left, "AdvGlowButtonCloseMealPlanMode", "Close Meal\nPlan Mode", "red");
    setButtonHeight(close, 46);
    close->setFixedSize(140, 46);
    v->addWidget(close, 0, Qt::AlignLeft);
    h->addWidget(left);

    auto* right = new QWidget(this);
    right->setObjectName("PanelMealPlanDetailsRight");
    rightLayout_ = new QVBoxLayout(right);
    rightLayout_->setContentsMargins(0, 0, 0, 0);
    instructionsPanel_ = new InstructionsPanel("MealPlan", "Meal Plan Instructions:", right);
    instructionsPanel_->hide();
    rightLayout_->addWidget(instructionsPanel_, 1);
    rightLayout_->addStretch();
    h->addWidget(right, 1);

    connect(planSelector_, &QComboBox::activated, this, [this] {
        const std::string name = str(planSelector_->currentText());
        if (name.empty() || name == ctx_.browser.openName()) return;
        const std::string before = ctx_.browser.openName();
        ctx_.browser.setOpenName(name);
        if (!showPlan()) {
            ctx_.browser.setOpenName(before);
            showPlan();
        }
    });
    connect(mealSelector_, &QComboBox::currentIndexChanged, this, [this] {
        if (loading_) return;
        ctx_.mealCode = mealSelector_->currentData().toInt();
        emit mealChanged(ctx_.mealCode);
        hideUndo();
        reloadItems();
    });
    connect(planDate_, &QDateEdit::dateChanged, this, [this] { dateChanged(); });
    connect(noDate_, &QCheckBox::toggled, this, [this](bool on) { noDateToggled(on); });
    connect(list_, &PortionListView::currentChanged, this, [this] {
        if (!loading_) hideUndo();
        showCurrent();
    });
    connect(viewInstructions_, &QPushButton::clicked, this, [this] { setInstructionsShown(!instructions_); });
    connect(mealTotals_, &QPushButton::clicked, this, [this] { showTotals(false); });
    connect(dayTotals_, &QPushButton::clicked, this, [this] { showTotals(true); });
    connect(totalsHeader_->closeButton(), &QPushButton::clicked, this, [this] { closeTotals(); });
    connect(deleteOne_, &QPushButton::clicked, this, [this] {
        const auto* row = list_->current();
        if (!row) return;
        BoxMessages messages(this);
        if (nu::deleteMealItem(*ctx_.userFile, ctx_.browser.openName(), ctx_.meal(), row->recNo, messages)) {
            hideUndo();
            reloadItems();
        }
    });
    connect(deleteAll_, &QPushButton::clicked, this, [this] {
        BoxMessages messages(this);
        if (nu::deleteMealItems(*ctx_.userFile, ctx_.browser.openName(), ctx_.meal(), messages)) {
            hideUndo();
            reloadItems();
        }
    });
    connect(change_, &QPushButton::clicked, this, [this] {
        const auto* row = list_->current();
        if (!row) return;
        changing_ = true;
        changePanel_->open(*row);
        updateButtons();
    });
    connect(changePanel_, &ChangeQuantityPanel::accepted, this, [this](double grams) { changeAccepted(grams); });
    connect(changePanel_, &ChangeQuantityPanel::closed, this, [this] {
        changing_ = false;
        updateButtons();
    });
    connect(instructionsPanel_, &InstructionsPanel::left, this, [this](const QString& text) {
        BoxMessages messages(this);
        const auto stored = nu::saveInstructions(*ctx_.userFile, nu::Collection::MealPlans, ctx_.browser.openName(),
                                                 str(text), messages);
        if (stored && stored->empty() && !text.isEmpty()) instructionsPanel_->setText(QString());
    });
    connect(intakeDate_, &QDateEdit::dateChanged, this, [this] { hideUndo(); });
    connect(recordItem_, &QPushButton::clicked, this, [this] { recordItem(); });
    connect(recordMeal_, &QPushButton::clicked, this, [this] { recordMeal(); });
    connect(undo_, &QPushButton::clicked, this, [this] { undo(); });
    connect(goTo, &QPushButton::clicked, this, [this] {
        hideUndo();
        emit goToFoodDatabase();
    });
    connect(close, &QPushButton::clicked, this, [this] {
        if (MessageBox::question(this, qs("You are about to close the current daily meal plan \n" +
                                          base::upper(ctx_.browser.openName()) + "." + "\n" +
                                          "All changes are already saved." + "\n" + "\n" +
                                          "Are you sure you want to cancel Meal Plan Mode?"))) {
            hideUndo();
            emit mealPlanModeClosed();
        }
    });
}

void MealPlanPage::takeNutrientPanel(NutrientPanel* panel) {
    nutrients_ = panel;
    panel->dockInto(rightLayout_, 0);
    panel->setVisible(!instructions_);
    panel->setMicroShown(!ctx_.macroOnly);
}

void MealPlanPage::setMeal(int code) {
    const int index = mealSelector_->findData(code);
    if (index < 0 || index == mealSelector_->currentIndex()) return;
    loading_ = true;
    mealSelector_->setCurrentIndex(index);
    loading_ = false;
    if (isVisible()) {
        hideUndo();
        reloadItems();
    }
}

void MealPlanPage::resetIntakeDate() {
    intakeDate_->blockSignals(true);
    intakeDate_->setDate(ctx_.todayDate());
    intakeDate_->blockSignals(false);
}

void MealPlanPage::hideUndo() {
    ctx_.intake.forget(Place::MealPlan);
    undo_->hide();
}

void MealPlanPage::fillSelector() {
    BoxMessages messages(this);
    const auto names = nu::listNames(*ctx_.userFile, nu::Collection::MealPlans, messages);
    planSelector_->clear();
    if (!names) return;
    for (const auto& n : *names) planSelector_->addItem(qs(n));
    planSelector_->setCurrentIndex(planSelector_->findText(qs(ctx_.browser.openName())));
    // A long name does not fit the box; it is whole in the tip.
    planSelector_->setToolTip(qs(ctx_.browser.openName()));
}

bool MealPlanPage::showPlan() {
    if (!ctx_.userFile) return false;
    BoxMessages messages(this);
    const auto details = nu::openPlan(*ctx_.userFile, ctx_.browser.openName(), messages);
    if (!details) return false;
    hideUndo();
    ctx_.browser.setOpenName(details->name);
    totals_ = false;
    changing_ = false;
    totalsHeader_->hide();
    list_->setListShown(true);
    loading_ = true;
    fillSelector();
    mealSelector_->setCurrentIndex(mealSelector_->findData(ctx_.mealCode));
    // Dated: the picker shows the plan's day; undated: today, disabled, the box checked.
    noDate_->setChecked(!details->dated);
    planDate_->setDate(details->dated ? NutritionContext::dateOf(details->date) : ctx_.todayDate());
    planDate_->setEnabled(details->dated);
    loading_ = false;
    instructionsPanel_->setText(qs(details->method));
    reloadItems();
    return true;
}

void MealPlanPage::reloadItems(std::int64_t keepRecNo) {
    BoxMessages messages(this);
    const std::string plan = ctx_.browser.openName();
    const nu::Meal& meal = ctx_.meal();
    auto rows = nu::mealItems(*ctx_.userFile, plan, meal.code, messages);
    loading_ = true;
    list_->setTitle(qs(nu::mealItemsTitle(meal)));
    list_->setRows(rows ? std::move(*rows) : std::vector<nu::StoredPortion>{}, qs(nu::mealEmptyText(meal, plan)));
    if (keepRecNo)
        for (std::size_t i = 0; i < list_->rows().size(); ++i)
            if (list_->rows()[i].recNo == keepRecNo) list_->list()->setCurrentRow(static_cast<int>(i));
    loading_ = false;
    showCurrent();
}

void MealPlanPage::showCurrent() {
    if (totals_ || !nutrients_) return;
    if (const auto* row = list_->current()) {
        list_->showQuantity(*row);
        nutrients_->showValues(row->values, nu::energyRatio(row->values), ctx_.display);
    } else {
        list_->clearQuantity();
        nutrients_->clear();
    }
    updateButtons();
}

void MealPlanPage::showTotals(bool wholeDay) {
    BoxMessages messages(this);
    const std::string plan = ctx_.browser.openName();
    const nu::Meal& meal = ctx_.meal();
    const auto totals = wholeDay ? nu::dayTotals(*ctx_.userFile, plan, messages)
                                 : nu::mealTotals(*ctx_.userFile, plan, meal.code, messages);
    if (!totals) return;
    hideUndo();
    totals_ = true;
    setInstructionsShown(false);
    if (wholeDay)
        totalsHeader_->showTotals(nu::kDayTotalsTitle, qs(nu::dayTotalsHeading(plan)), "Close Meal\nPlan Totals");
    else
        totalsHeader_->showTotals(nu::kMealTotalsTitle, qs(nu::mealTotalsHeading(meal, plan)), "Close\nMeal Totals");
    list_->setListShown(false);
    list_->showTotalsQuantity(wholeDay ? "Total Meal Plan" : "Total Meal", totals->grams);
    nutrients_->showValues(totals->values, nu::energyRatio(totals->values), ctx_.display);
    updateButtons();
}

void MealPlanPage::closeTotals() {
    totals_ = false;
    totalsHeader_->hide();
    list_->setListShown(true);
    BoxMessages messages(this);
    reloadItems();
}

void MealPlanPage::setInstructionsShown(bool on) {
    instructions_ = on;
    instructionsPanel_->setVisible(on);
    if (nutrients_) nutrients_->setVisible(!on);
    viewInstructions_->setText(on ? kHideInstructions : kViewInstructions);
    if (on) instructionsPanel_->editor()->setFocus();
    updateButtons();
}

void MealPlanPage::changeAccepted(double grams) {
    const auto* row = list_->current();
    if (!row) return;
    const std::int64_t recNo = row->recNo;
    BoxMessages messages(this);
    nu::changeItemQuantity(*ctx_.userFile, nu::Collection::MealPlans, recNo, grams, messages);
    changing_ = false;
    hideUndo();
    reloadItems(recNo);
}

void MealPlanPage::dateChanged() {
    if (loading_ || !planDate_->isEnabled()) return;
    hideUndo();
    BoxMessages messages(this);
    nu::setPlanDate(*ctx_.userFile, ctx_.browser.openName(), NutritionContext::dayNumberOf(planDate_->date()), messages);
}

void MealPlanPage::noDateToggled(bool on) {
    if (loading_) return;
    BoxMessages messages(this);
    const std::string plan = ctx_.browser.openName();
    if (on) {
        if (!nu::setPlanUndated(*ctx_.userFile, plan, ctx_.todayNumber(), messages)) return;
        loading_ = true;
        planDate_->setDate(ctx_.todayDate());
        loading_ = false;
        planDate_->setEnabled(false);
    } else {
        if (!nu::setPlanDated(*ctx_.userFile, plan, messages)) return;
        planDate_->setEnabled(true);
    }
}

void MealPlanPage::recordItem() {
    const auto* row = list_->current();
    if (!row) return;
    BoxMessages messages(this);
    const bool done = ctx_.intake.recordItem(*ctx_.userFile, Place::MealPlan, *row,
                                             NutritionContext::dayNumberOf(intakeDate_->date()), messages);
    undo_->setVisible(done);
}

void MealPlanPage::recordMeal() {
    BoxMessages messages(this);
    const bool done = ctx_.intake.recordMeal(*ctx_.userFile, list_->rows(),
                                             NutritionContext::dayNumberOf(intakeDate_->date()), ctx_.meal().name,
                                             ctx_.browser.openName(), messages);
    undo_->setVisible(done);
}

void MealPlanPage::undo() {
    BoxMessages messages(this);
    undo_->hide();
    ctx_.intake.undo(*ctx_.userFile, Place::MealPlan, messages);
    undo_->setVisible(ctx_.intake.canUndo(Place::MealPlan));
}

void MealPlanPage::updateButtons() {
    const bool hasRows = !list_->rows().empty();
    const auto* row = list_->current();
    const bool idle = !totals_ && !instructions_;
    // The change panel repeats the item and its quantity; it takes the list's place.
    buttons_->setVisible(!changing_);
    changePanel_->setVisible(changing_);
    list_->setVisible(!changing_);
    // While totals show, the list, the item buttons, the intake panel and the selectors rest.
    selectors_->setEnabled(!totals_ && !changing_);
    intakePanel_->setVisible(!totals_ && !changing_);
    mealTotals_->setEnabled(idle);
    dayTotals_->setEnabled(idle);
    deleteAll_->setEnabled(hasRows && idle);
    deleteOne_->setEnabled(row && idle);
    change_->setEnabled(row && idle && nu::QuantityChange(*row).changeable());
    viewInstructions_->setEnabled(!totals_);
    recordItem_->setEnabled(row && !totals_);
    recordMeal_->setEnabled(hasRows && !totals_);
    list_->list()->setEnabled(!changing_);
}

} // namespace kestrova::gui
