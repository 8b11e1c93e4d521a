/*
 * Lays out and runs the daily meal plan view on top of DetailsPage, which gets its captions, sizes
 * and collection from kLook. The constructor builds the plan, meal and date selectors, the item
 * list with totals buttons, the intake panel and four print links, then wires their signals.
 * showPlan opens the browser's open plan through ctx_.foods and fills the selectors. The
 * DetailsPage overrides here (readRows, emptyText, deleteRow(s), updateOwnButtons, totalsClosed)
 * act on the plan and the context's meal. The loading_ flag is set whenever code moves a selector
 * itself, so that the handlers do not write back to the plan or the context. Intake recording and
 * its Undo go through ctx_.intake at Place::MealPlan, and hideUndo both forgets that recording and
 * hides the button.
 */
#include "gui/nutrition/MealPlanPage.h"

#include "base/Numbers.h"
#include "gui/common/ButtonTies.h"
#include "gui/common/MessageBox.h"
#include "gui/nutrition/NutrientPanel.h"
#include "gui/common/Widgets.h"
#include "gui/nutrition/PageParts.h"
#include "nutrition/MealPlans.h"
#include "session/PrintedReports.h"

#include <QListView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace nu = nutrition;
using nutrition_ui::smallButton;
using nutrition_ui::str;
using Place = nu::IntakeRecorder::Place;

namespace {
// The fixed look handed to DetailsPage: object names, translatable captions, spacing and list
// height, and the MealPlans collection that the base page works on.
constexpr DetailsPage::Look kLook{
    .key = "MealPlan",
    .parts = "Meal",
    .title = QT_TRANSLATE_NOOP("Kestrova", "Meal Plan"),
    .whatCloses = QT_TRANSLATE_NOOP("Kestrova", "daily meal plan"),
    .closeCaption = QT_TRANSLATE_NOOP("Kestrova", "Close Meal\nPlan Mode"),
    // Tight: with the longest description, its quantity and a recording to undo, the left
    // column has to fit the screen's height.
    .margin = 4,
    .spacing = 3,
    .listHeight = 115,
    .buttonsTop = 2,
    .deleteOneName = "AdvGlowButtonDeleteMealItem",
    .deleteOneCaption = QT_TRANSLATE_NOOP("Kestrova", "Delete Meal Item"),
    .deleteAllName = "AdvGlowButtonDeleteAllMealItems",
    .deleteAllCaption = QT_TRANSLATE_NOOP("Kestrova", "Delete All Meal Items"),
    .changeName = "AdvGlowButtonChangeMealItemQuantity",
    .changeTitle = QT_TRANSLATE_NOOP("Kestrova", "Change Meal Item Quantity"),
    .changeSelected = QT_TRANSLATE_NOOP("Kestrova", "Selected Food Item"),
    .collection = nu::Collection::MealPlans,
};
} // namespace

// left_ and column_ come from the base page, so the widgets are added top to bottom: selectors,
// then list and buttons, then the intake panel, and finishColumns is called before the print links
// are added.
MealPlanPage::MealPlanPage(NutritionContext& context, QWidget* parent) : DetailsPage(context, kLook, parent) {
    QWidget* left = left_;
    QVBoxLayout* v = column_;
    selectors_ = new QWidget(left);
    selectors_->setObjectName("PanelMealPlanSelectors");
    auto* grid = new QGridLayout(selectors_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // Makes a label in the selectors panel with the object name it is given.
    auto label = [&](const char* name, const QString& text) {
        auto* l = new QLabel(text, selectors_);
        l->setObjectName(name);
        return l;
    };
    selector_ = new QComboBox(selectors_);
    selector_->setObjectName("ComboBoxSelectMealPlan");
    mealSelector_ = new QComboBox(selectors_);
    mealSelector_->setObjectName("ComboBoxSelectMeal");
    // Each entry carries its meal code as item data, which setMeal and showPlan look up with
    // findData.
    for (const auto& m : nu::kMeals) mealSelector_->addItem(m.name, m.code);
    planDate_ = new QDateEdit(selectors_);
    planDate_->setObjectName("DateTimePickerMealPlan");
    planDate_->setCalendarPopup(true);
    planDate_->setDisplayFormat("dd MMM yyyy");
    planDate_->setKeyboardTracking(false);  // the date is written once it is typed, not per digit
    noDate_ = new QCheckBox(Tr::tr("Do not assign a date"), selectors_);
    noDate_->setObjectName("CheckBoxNoDate");
    // The plan's name (up to forty letters) has the column's whole width.
    grid->addWidget(label("LabelSelectMealPlan", Tr::tr("Select Daily Meal Plan:")), 0, 0, 1, 3);
    grid->addWidget(selector_, 1, 0, 1, 3);
    grid->addWidget(label("LabelSelectMeal", Tr::tr("Select Meal:")), 2, 0);
    grid->addWidget(mealSelector_, 2, 1);
    nutrition_ui::fitComboToItems(mealSelector_);
    grid->addWidget(label("LabelSelectMealPlanDate", Tr::tr("Select Meal Plan Date:")), 3, 0);
    grid->addWidget(planDate_, 3, 1);
    grid->addWidget(noDate_, 4, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    v->addWidget(selectors_);

    // Meal totals goes in row 1 and day totals in row 2, spanning two columns because of its
    // longer caption.
    QGridLayout* bg = addListAndButtons();
    mealTotals_ = smallButton(buttons_, "AdvGlowButtonMealTotals", Tr::tr("Calculate Meal Totals"));
    dayTotals_ = smallButton(buttons_, "AdvGlowButtonDayTotals", Tr::tr("Calculate Daily Meal Plan Totals"));
    addItemButtons(bg, 3);
    bg->addWidget(mealTotals_, 1, 0);
    bg->addWidget(dayTotals_, 2, 0, 1, 2);

    auto* intake = new QFrame(left);
    intake->setObjectName("PanelMealIntake");
    intake->setProperty("panel", true);
    intakePanel_ = intake;
    auto* ig = new QGridLayout(intake);
    ig->setContentsMargins(8, 3, 8, 3);
    ig->setHorizontalSpacing(6);
    ig->setVerticalSpacing(3);
    auto* selectDate = new QLabel(Tr::tr("Select Date..."), intake);
    selectDate->setObjectName("LabelMealIntakeSelectDate");
    intakeDate_ = new QDateEdit(intake);
    intakeDate_->setObjectName("DateTimePickerMealIntake");
    intakeDate_->setCalendarPopup(true);
    intakeDate_->setDisplayFormat("dd MMM yyyy");
    auto* andLabel = new QLabel(Tr::tr("and"), intake);
    andLabel->setObjectName("LabelMealIntakeAnd");
    recordItem_ = smallButton(intake, "AdvGlowButtonFoodMenuIntakeAddItem", nu::kRecordMealItemCaption, "green");
    auto* orLabel = new QLabel(Tr::tr("or"), intake);
    orLabel->setObjectName("LabelMealIntakeOr");
    recordMeal_ = smallButton(intake, "AdvGlowButtonFoodMenuIntakeAddMeal", nu::kRecordMealCaption, "green");
    undo_ = smallButton(intake, "AdvGlowButtonFoodMenuIntakeDelete", nu::kUndoIntakeCaption, "red");
    // Undo stays hidden until a recording succeeds.
    undo_->hide();
    // Recording one item needs a picked row; recording the whole meal needs only a list that has
    // rows.
    tieToRows(recordItem_, list_->list(), ActsOn::PickedRow);
    tieToRows(recordMeal_, list_->list(), ActsOn::AnyRow);
    ig->addWidget(selectDate, 0, 0);
    ig->addWidget(intakeDate_, 0, 1);
    ig->addWidget(andLabel, 0, 2);
    ig->addWidget(recordItem_, 1, 0, 1, 2);
    ig->addWidget(orLabel, 1, 2);
    ig->addWidget(recordMeal_, 2, 0, 1, 2);
    ig->addWidget(undo_, 3, 0, 1, 2);
    ig->setColumnStretch(1, 1);
    v->addWidget(intake);
    finishColumns();
    printItem_ = addPrintLink("LabelPrintMenuFoodItem", Tr::tr("Meal Item Print Preview"));
    printMeal_ = addPrintLink("LabelPrintMeal", Tr::tr("Meal Print Preview"));
    printPlan_ = addPrintLink("LabelPrintMenu", Tr::tr("Meal Plan Full Print Preview"));
    printPlanShort_ = addPrintLink("LabelPrintMenuList", Tr::tr("Meal Plan Short Print Preview"));

    // Ignored while loading_ is set, that is, when setMeal or showPlan moves the combo. A change
    // made by the user stores the code in the context, emits mealChanged so other views can
    // follow, drops the pending Undo and reloads the meal's items.
    connect(mealSelector_, &QComboBox::currentIndexChanged, this, [this] {
        if (loading_) return;
        ctx_.mealCode = mealSelector_->currentData().toInt();
        emit mealChanged(ctx_.mealCode);
        hideUndo();
        reload();
    });
    connect(planDate_, &QDateEdit::dateChanged, this, [this] { dateChanged(); });
    connect(noDate_, &QCheckBox::toggled, this, [this](bool on) { noDateToggled(on); });
    connect(mealTotals_, &QPushButton::clicked, this, [this] { showTotals(false); });
    connect(dayTotals_, &QPushButton::clicked, this, [this] { showTotals(true); });
    // A new intake date hides Undo and forgets the last recording.
    connect(intakeDate_, &QDateEdit::dateChanged, this, [this] { hideUndo(); });
    connect(recordItem_, &QPushButton::clicked, this, [this] { recordItem(); });
    connect(recordMeal_, &QPushButton::clicked, this, [this] { recordMeal(); });
    connect(undo_, &QPushButton::clicked, this, [this] { undo(); });
    connect(printItem_, &LinkLabel::clicked, this, &MealPlanPage::LabelPrintMenuFoodItemClick);
    connect(printMeal_, &LinkLabel::clicked, this, &MealPlanPage::LabelPrintMealClick);
    connect(printPlan_, &LinkLabel::clicked, this, [this] { LabelPrintMenuClick(false); });
    connect(printPlanShort_, &LinkLabel::clicked, this, [this] { LabelPrintMenuClick(true); });
}

// Follows a meal chosen elsewhere. An unknown code (findData returns -1) or the meal already shown
// does nothing. loading_ keeps the combo's handler from emitting mealChanged again or writing
// ctx_.mealCode. The items are reloaded only while the page is visible.
void MealPlanPage::setMeal(int code) {
    const int index = mealSelector_->findData(code);
    if (index < 0 || index == mealSelector_->currentIndex()) return;
    loading_ = true;
    mealSelector_->setCurrentIndex(index);
    loading_ = false;
    if (isVisible()) {
        hideUndo();
        reload();
    }
}

// Signals are blocked so that this reset does not run the dateChanged handler, which would hide
// Undo and forget the recording.
void MealPlanPage::resetIntakeDate() {
    intakeDate_->blockSignals(true);
    intakeDate_->setDate(ctx_.todayDate());
    intakeDate_->blockSignals(false);
}

// Forgets the recording first so that Undo has nothing left to act on, then hides the button.
void MealPlanPage::hideUndo() {
    ctx_.intake->forget(Place::MealPlan);
    undo_->hide();
}

// Returns false when there is no food store, or when openPlan fails after showing its messages in
// a box. Under loading_, the meal combo, the checkbox and the date picker change without writing
// back to the plan. For example, an undated plan shows the box checked and today's date, disabled.
bool MealPlanPage::showPlan() {
    if (!ctx_.foods) return false;
    BoxMessages messages(this);
    const auto details = ctx_.foods->openPlan(ctx_.browser.openName(), messages);
    if (!details) return false;
    opened(details->name, details->method);
    loading_ = true;
    mealSelector_->setCurrentIndex(mealSelector_->findData(ctx_.mealCode));
    // Dated: the picker shows the plan's day; undated: today, disabled, the box checked.
    noDate_->setChecked(!details->dated);
    planDate_->setDate(details->dated ? NutritionContext::dateOf(details->date) : ctx_.todayDate());
    planDate_->setEnabled(details->dated);
    loading_ = false;
    reload();
    return true;
}

// The warning for a failed read is whatever itemsFailure_ holds at the time. The list title is set
// even when no rows come back.
std::optional<std::vector<nu::StoredPortion>> MealPlanPage::readRows(base::Messages& messages) {
    const nu::Meal& meal = ctx_.meal();
    auto rows = ctx_.foods->mealItems(ctx_.browser.openName(), meal.code, messages, itemsFailure_);
    list_->setTitle(qs(nu::mealItemsTitle(meal)));
    return rows;
}

void MealPlanPage::totalsClosed() {
    // Back from the totals the items are read again, with their own warning.
    itemsFailure_ = nu::kPlanReloadFailure;
    // The usual warning is put back afterwards, so later reads report the ordinary failure.
    reload();
    itemsFailure_ = nu::kPlanItemsFailure;
}

QString MealPlanPage::emptyText() const { return qs(nu::mealEmptyText(ctx_.meal(), ctx_.browser.openName())); }

bool MealPlanPage::deleteRow(std::int64_t recNo, base::Messages& messages) {
    return ctx_.foods->deleteMealItem(ctx_.browser.openName(), ctx_.meal(), recNo, messages);
}

bool MealPlanPage::deleteRows(base::Messages& messages) {
    return ctx_.foods->deleteMealItems(ctx_.browser.openName(), ctx_.meal(), messages);
}

// wholeDay chooses the day's or the selected meal's totals, and the matching title, heading and
// captions. A failed read returns after its messages have been shown.
void MealPlanPage::showTotals(bool wholeDay) {
    BoxMessages messages(this);
    const std::string plan = ctx_.browser.openName();
    const nu::Meal& meal = ctx_.meal();
    const auto totals = wholeDay ? ctx_.foods->dayTotals(plan, messages)
                                 : ctx_.foods->mealTotals(plan, meal.code, messages);
    if (!totals) return;
    if (wholeDay)
        showTotalsOf(*totals, nu::kDayTotalsTitle, qs(nu::dayTotalsHeading(plan)), Tr::tr("Close Meal\nPlan Totals"),
                     Tr::tr("Total Meal Plan"));
    else
        showTotalsOf(*totals, nu::kMealTotalsTitle, qs(nu::mealTotalsHeading(meal, plan)), Tr::tr("Close\nMeal Totals"),
                     Tr::tr("Total Meal"));
}

// Only a date chosen by the user on a dated plan is written. Programmatic changes (under loading_)
// and the disabled picker of an undated plan are ignored. The plan stores the date as a day
// number.
void MealPlanPage::dateChanged() {
    if (loading_ || !planDate_->isEnabled()) return;
    hideUndo();
    BoxMessages messages(this);
    ctx_.foods->setPlanDate(ctx_.browser.openName(), NutritionContext::dayNumberOf(planDate_->date()), messages);
}

// Checked makes the plan undated, giving it today's number, and shows today in a disabled picker.
// loading_ keeps that setDate from reaching dateChanged. Unchecked makes the plan dated and
// enables the picker, leaving the date it shows. If the store refuses, the picker is left
// unchanged.
void MealPlanPage::noDateToggled(bool on) {
    if (loading_) return;
    BoxMessages messages(this);
    const std::string plan = ctx_.browser.openName();
    if (on) {
        if (!ctx_.foods->setPlanUndated(plan, ctx_.todayNumber(), messages)) return;
        loading_ = true;
        planDate_->setDate(ctx_.todayDate());
        loading_ = false;
        planDate_->setEnabled(false);
    } else {
        if (!ctx_.foods->setPlanDated(plan, messages)) return;
        planDate_->setEnabled(true);
    }
}

// Without a current row nothing happens. The intake goes to the day chosen in the intake picker,
// and Undo is shown only when this recording succeeded.
void MealPlanPage::recordItem() {
    const auto* row = list_->current();
    if (!row) return;
    BoxMessages messages(this);
    const bool done = ctx_.intake->recordItem(Place::MealPlan, *row,
                                             NutritionContext::dayNumberOf(intakeDate_->date()), messages);
    undo_->setVisible(done);
}

// Records every listed row under the meal's name and the plan's name. Undo then reflects whether
// this recording succeeded.
void MealPlanPage::recordMeal() {
    BoxMessages messages(this);
    const bool done = ctx_.intake->recordMeal(list_->rows(),
                                             NutritionContext::dayNumberOf(intakeDate_->date()), ctx_.meal().name,
                                             ctx_.browser.openName(), messages);
    undo_->setVisible(done);
}

// Undo is hidden first. After the undo it is shown again only if the recorder still has a
// recording to undo at this place.
void MealPlanPage::undo() {
    BoxMessages messages(this);
    undo_->hide();
    ctx_.intake->undo(Place::MealPlan, messages);
    undo_->setVisible(ctx_.intake->canUndo(Place::MealPlan));
}

// idle, passed in by the base page, gates both totals buttons. Recording needs a current row or
// any rows, and it is disabled while totals show. The meal and plan print links stay usable during
// totals, but not while a quantity is being changed.
void MealPlanPage::updateOwnButtons(bool hasRows, const nu::StoredPortion* row, bool idle) {
    // While totals show, the selectors and the intake panel rest.
    selectors_->setEnabled(!totals_ && !changing_);
    intakePanel_->setVisible(!totals_ && !changing_);
    mealTotals_->setEnabled(idle);
    dayTotals_->setEnabled(idle);
    recordItem_->setEnabled(row && !totals_);
    recordMeal_->setEnabled(hasRows && !totals_);
    // A meal without items leaves nothing to print, not even the plan it belongs to.
    printItem_->setEnabled(row && !totals_ && !changing_);
    for (auto* link : {printMeal_, printPlan_, printPlanShort_}) link->setEnabled(hasRows && !changing_);
}

// Returns without a current row, without a reports source, or when the link is disabled. Otherwise
// it opens the report for that item, for the current user.
void MealPlanPage::LabelPrintMenuFoodItemClick() {
    const auto* row = list_->current();
    session::PrintedReports* printed = ctx_.printing.reports();
    if (!row || !printed || !printItem_->isEnabled()) return;
    BoxMessages messages(this);
    ctx_.printing.open(this, printed->mealItemReport(ctx_.browser.openName(), ctx_.meal(), *row,
                                                     ctx_.printing.reportUser(), messages));
}

// The pending Undo is dropped before the meal report is opened.
void MealPlanPage::LabelPrintMealClick() {
    session::PrintedReports* printed = ctx_.printing.reports();
    if (!printed || !printMeal_->isEnabled()) return;
    hideUndo();
    BoxMessages messages(this);
    ctx_.printing.open(this, printed->mealReport(ctx_.browser.openName(), ctx_.meal(), ctx_.printing.reportUser(),
                                                 messages));
}

// One handler serves both plan reports. It checks the link of the chosen form and passes the
// plan's instructions text along with the Short or Full form.
void MealPlanPage::LabelPrintMenuClick(bool shortForm) {
    session::PrintedReports* printed = ctx_.printing.reports();
    if (!printed || !(shortForm ? printPlanShort_ : printPlan_)->isEnabled()) return;
    hideUndo();
    BoxMessages messages(this);
    ctx_.printing.open(this, printed->mealPlanReport(ctx_.browser.openName(), instructionsText(),
                                                     shortForm ? reports::PlanForm::Short : reports::PlanForm::Full,
                                                     ctx_.printing.reportUser(), messages));
}

} // namespace kestrova::gui
