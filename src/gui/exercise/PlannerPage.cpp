/*
 * Shows one day of one exercise program and lets the user add, modify, delete and reorder its
 * exercises, set the program's week start date and open printed sheets. The program and day combo
 * boxes drive `loadDay`, which reads the start date and the day's rows from `programs_`, rebuilds
 * the list and selects a row. The selection handler then shows that row in the details panel and
 * sets which buttons are enabled. `rows_` holds the day's rows in the same order as the list's
 * items, so a list index is also an index into `rows_`. `loading_` mutes the selection handler
 * while the list is rebuilt. `editing_` switches the stacked panel to the edit panel and disables
 * every browsing control until the edit is accepted or closed.
 */
#include "gui/exercise/PlannerPage.h"

#include "base/Log.h"
#include "exercise/Programs.h"
#include "exercise/Scales.h"
#include "gui/common/MessageBox.h"
#include "gui/common/DateBoxes.h"
#include "gui/common/Widgets.h"
#include "gui/exercise/ExerciseDetailsPanel.h"
#include "gui/exercise/ExerciseEditPanel.h"
#include "session/RunSettings.h"
#include "session/ExercisePrograms.h"
#include "session/FoodData.h"
#include "session/PrintedReports.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace ex = kestrova::exercise;

namespace {


// The help texts are only marked for translation here; `Tr::tr` translates them when
// `showBrowsingHelp` or `startEditing` puts them on the labels.
const char* kBrowsingHelpTitle = QT_TRANSLATE_NOOP("Kestrova", "How to use the exercise planner");
const char* kBrowsingHelp =
    QT_TRANSLATE_NOOP("Kestrova", "Choose the program and the day. The Add buttons put a new exercise at the end of the day; select one to see "
    "its values, to modify or delete it, or to move it within the day's order.");
const char* kCardioHelp =
    QT_TRANSLATE_NOOP("Kestrova", "Pick an exercise from the list or type your own description, then enter the planned duration, intensity, "
    "speed, distance and heart rate. A value left empty is 0 and shows as N/A.");
const char* kWeightHelp =
    QT_TRANSLATE_NOOP("Kestrova", "Choose a muscle group and one of its exercises: description and instructions are filled in and can be "
    "edited. Enter the range of sets and reps (one number counts for both) and the weight.");
const char* kCustomHelp =
    QT_TRANSLATE_NOOP("Kestrova", "Choose the muscle group and type a description. Fill in the values that apply; the others stay 0 and show "
    "as N/A.");

// Converts dates field by field with no checks; a `CivilDate` whose fields are out of range gives
// an invalid `QDate`.
QDate toQDate(const base::CivilDate& d) { return QDate(d.year, d.month, d.day); }
base::CivilDate fromQDate(const QDate& d) { return {d.year(), d.month(), d.day()}; }

} // namespace

// `run_` and `programs_` are held by reference, so both must outlive the page. The list stays
// empty until `openProgram` selects a program.
PlannerPage::PlannerPage(const session::RunSettings& run, session::ExercisePrograms& programs,
                         const session::FoodData& foods, ReportOpener printing, QWidget* parent)
    : QWidget(parent), run_(run), programs_(programs), printing_(printing) {
    setObjectName("Planner");
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 10, 12, 10);
    v->setSpacing(6);

    week_ = new QComboBox(this);
    week_->setObjectName("ComboBoxWeek");
    week_->setMinimumWidth(210);
    week_->setMaxVisibleItems(20);
    day_ = new QComboBox(this);
    day_->setObjectName("ComboBoxDay");
    // The day's shown text is what `day()` returns, and that text is the key passed to every
    // `programs_` call for the day.
    for (auto d : ex::kDayTexts) day_->addItem(qs(d));
    startDate_ = new QDateEdit(this);
    startDate_->setObjectName("DateTimePickerWeekStartDate");
    startDate_->setCalendarPopup(true);
    startDate_->setDisplayFormat("dd MMM yyyy");
    fitLongestMonth(startDate_);
    startDate_->setKeyboardTracking(false);  // the date is written once it is typed, not per digit
    noStartDate_ = new QCheckBox(Tr::tr("No Start Date"), this);
    noStartDate_->setObjectName("CheckBoxIgnoreStartDate");
    // The program and its day on one line; the week start date with its note on the next.
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(8);
    top->setVerticalSpacing(6);
    auto* programRow = new QHBoxLayout;
    programRow->setSpacing(8);
    programRow->addWidget(week_, 1);
    programRow->addSpacing(12);
    programRow->addWidget(makeLabel(this, "LabelDayPrompt", Tr::tr("Day:"), Role::Strong));
    programRow->addWidget(day_);
    auto* dateRow = new QHBoxLayout;
    dateRow->setSpacing(8);
    dateRow->addWidget(startDate_);
    dateRow->addWidget(noStartDate_);
    dateRow->addSpacing(12);
    dateRow->addWidget(
        makeLabel(this, "LabelStartDateHelp", QString::fromUtf8(ex::kStartDateHelp), Role::SmallNote, true), 1);
    top->addWidget(makeLabel(this, "LabelWeekPrompt", Tr::tr("Exercise Program:"), Role::Strong), 0, 0);
    top->addLayout(programRow, 0, 1);
    top->addWidget(makeLabel(this, "LabelStartDatePrompt", Tr::tr("Week Start Date:"), Role::Strong), 1, 0);
    top->addLayout(dateRow, 1, 1);
    top->setColumnStretch(1, 1);
    v->addLayout(top);

    // One width for the list, the empty-day note and the help box keeps the left column aligned.
    constexpr int kListWidth = 276;
    auto* middle = new QHBoxLayout;
    middle->setSpacing(10);
    auto* left = new QVBoxLayout;
    left->setSpacing(5);
    list_ = new QTreeWidget(this);
    list_->setObjectName("DBGridUserActivity");
    list_->setColumnCount(1);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->header()->setStretchLastSection(true);
    // The list's title names the day and, while an exercise is edited, what is done to it: it
    // wraps rather than lose the day's name.
    QHeaderView* header = list_->header();
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter) | Qt::Alignment(Qt::TextWordWrap));
    header->ensurePolished();
    // The fixed height leaves room for two wrapped lines of the title; with a line spacing of 16
    // px the header is 2*16+8 = 40 px.
    header->setFixedHeight(2 * header->fontMetrics().lineSpacing() + 8);
    list_->setFixedWidth(kListWidth);
    list_->setMinimumHeight(110);
    ElidingItemDelegate::install(list_);
    left->addWidget(list_, 1);
    // Shown only while `rows_` is empty; `loadDay` toggles it.
    listEmpty_ = makeLabel(this, "LabelDayEmpty", QString::fromUtf8(ex::kDayEmptyNote), Role::Note, true);
    listEmpty_->setFixedWidth(kListWidth);
    left->addWidget(listEmpty_);
    auto* moves = new QHBoxLayout;
    moves->setSpacing(6);
    moveUp_ = makeGlowButton(this, "AdvGlowButtonMoveUp", Tr::tr("Move Exercise\nUp in List"), "blue", 46);
    moveDown_ = makeGlowButton(this, "AdvGlowButtonMoveDown", Tr::tr("Move Exercise\nDown in List"), "blue", 46);
    moves->addWidget(moveUp_);
    moves->addWidget(moveDown_);
    left->addLayout(moves);
    auto* helpBox = new QFrame(this);
    helpBox->setObjectName("PanelPlannerHelp");
    helpBox->setProperty("panel", true);
    helpBox->setFixedWidth(kListWidth);
    auto* hv = new QVBoxLayout(helpBox);
    hv->setContentsMargins(10, 6, 10, 6);
    hv->setSpacing(3);
    helpTitle_ = makeLabel(helpBox, "LabelPlannerHelpTitle", "", Role::Strong, true);
    help_ = makeLabel(helpBox, "LabelPlannerHelp", "", Role::Note, true);
    hv->addWidget(helpTitle_);
    hv->addWidget(help_);
    hv->addStretch();
    // Wrapped labels get no height of their own here: the help titles take two lines.
    helpTitle_->setMinimumHeight(helpTitle_->fontMetrics().lineSpacing() * 2 + 2);
    helpBox->setMinimumHeight(185);
    left->addWidget(helpBox);
    middle->addLayout(left);

    panels_ = new QStackedWidget(this);
    panels_->setObjectName("PlannerPanels");
    // The details and edit panels share one stack. `startEditing` and `stopEditing` switch between
    // them. The details panel gets the metric setting once, at construction.
    details_ = new ExerciseDetailsPanel(run_.settings.metric, panels_);
    edit_ = new ExerciseEditPanel(run_, foods, panels_);
    panels_->addWidget(details_);
    panels_->addWidget(edit_);
    middle->addWidget(panels_, 1);
    v->addLayout(middle, 1);

    auto* buttons = new QGridLayout;
    buttons->setHorizontalSpacing(8);
    buttons->setVerticalSpacing(6);
    // Creates a 40 px glow button in the button grid at the given cell. The button is blue unless
    // an accent is given.
    auto button = [&](const char* name, const QString& caption, int row, int col, const char* accent = "blue") {
        auto* b = makeGlowButton(this, name, caption, accent, 40);
        buttons->addWidget(b, row, col);
        return b;
    };
    addCardio_ = button("AdvGlowButtonAddCardio", Tr::tr("Add Cardiovascular Exercise"), 0, 0, "green");
    addWeight_ = button("AdvGlowButtonAddWeight", Tr::tr("Add Weight-Training Exercise"), 0, 1, "green");
    addOther_ = button("AdvGlowButtonAddOther", Tr::tr("Add Custom-Defined Exercise"), 0, 2, "green");
    modify_ = button("AdvGlowButtonEditActivity", Tr::tr("Modify Selected Exercise"), 1, 0);
    delete_ = button("AdvGlowButtonUserActivityDelete", Tr::tr("Delete Selected Exercise"), 1, 1);
    deleteAll_ = button("AdvGlowButtonUserActivityClearAll", Tr::tr("Delete All  Exercises"), 1, 2);
    // The close button spans both button rows in the fourth column.
    close_ = makeGlowButton(this, "AdvGlowButtonClosePlanner", Tr::tr("Close \nPlanner"), "red", 86);
    close_->setMinimumWidth(130);
    buttons->addWidget(close_, 0, 3, 2, 1);
    v->addLayout(buttons);

    auto* prints = new QHBoxLayout;
    printWeek_ = new LinkLabel("LabelPrintWeekPlan", Tr::tr("Exercise Week Print Preview"), this);
    printDay_ = new LinkLabel("LabelPrintDayPlan", Tr::tr("Exercise Day Print Preview"), this);
    omitInstructions_ = new QCheckBox(Tr::tr("&Omit Exercise Instructions on Prints"), this);
    omitInstructions_->setObjectName("CheckBoxOmitInstructions");
    prints->addWidget(printWeek_);
    prints->addSpacing(20);
    prints->addWidget(printDay_);
    prints->addSpacing(20);
    prints->addWidget(omitInstructions_);
    prints->addStretch();
    v->addLayout(prints);

    // A change of program or of day reloads the day. `refreshPrograms` and `openProgram` block
    // these signals while they set the combos, so that `openProgram` loads the day only once, at
    // its end.
    connect(week_, &QComboBox::currentIndexChanged, this, &PlannerPage::ComboBoxWeekSelect);
    connect(day_, &QComboBox::currentIndexChanged, this, &PlannerPage::ComboBoxWeekSelect);
    // Fires on every selection change, including those made while `loadDay` rebuilds the list;
    // `loading_` makes the handler ignore the rebuild.
    connect(list_, &QTreeWidget::currentItemChanged, this, &PlannerPage::DataSourceUserActivityDataChange);
    connect(addCardio_, &QPushButton::clicked, this, &PlannerPage::AdvGlowButtonAddCardioClick);
    connect(addWeight_, &QPushButton::clicked, this, &PlannerPage::AdvGlowButtonAddWeightClick);
    connect(addOther_, &QPushButton::clicked, this, &PlannerPage::AdvGlowButtonAddOtherClick);
    connect(modify_, &QPushButton::clicked, this, &PlannerPage::AdvGlowButtonEditActivityClick);
    connect(delete_, &QPushButton::clicked, this, &PlannerPage::AdvGlowButtonUserActivityDeleteClick);
    connect(deleteAll_, &QPushButton::clicked, this, &PlannerPage::AdvGlowButtonUserActivityClearAllClick);
    connect(moveUp_, &QPushButton::clicked, this, &PlannerPage::AdvGlowButtonMoveUpClick);
    connect(moveDown_, &QPushButton::clicked, this, &PlannerPage::AdvGlowButtonMoveDownClick);
    connect(close_, &QPushButton::clicked, this, &PlannerPage::closed);
    connect(edit_, &ExerciseEditPanel::acceptClicked, this, &PlannerPage::AdvGlowButtonAcceptExerciseClick);
    connect(edit_, &ExerciseEditPanel::closeClicked, this, &PlannerPage::AdvGlowButtonCloseExerciseClick);
    // A changed date is written to the program at once. `showStartDate` blocks this signal, so
    // loading a date never writes it back.
    connect(startDate_, &QDateEdit::dateChanged, this, &PlannerPage::DateTimePickerWeekStartDateChange);
    connect(noStartDate_, &QCheckBox::clicked, this, &PlannerPage::CheckBoxIgnoreStartDateClick);
    connect(printWeek_, &LinkLabel::clicked, this, &PlannerPage::LabelPrintWeekPlanClick);
    connect(printDay_, &LinkLabel::clicked, this, &PlannerPage::LabelPrintDayPlanClick);
    showBrowsingHelp();
}

// Both read the combos' text. With no program selected, the program name is an empty string.
std::string PlannerPage::program() const { return week_->currentText().toStdString(); }
std::string PlannerPage::day() const { return day_->currentText().toStdString(); }

// Returns -1 when no item is current.
int PlannerPage::currentIndex() const {
    QTreeWidgetItem* item = list_->currentItem();
    return item ? list_->indexOfTopLevelItem(item) : -1;
}

// When reading the program names fails, the combo is left empty. If `select` is not among the
// names, `findText` gives -1 and no program is selected, which later disables the Add buttons.
void PlannerPage::refreshPrograms(const QString& select) {
    BoxMessages messages(this);
    const auto names = programs_.programNames(messages).value_or(std::vector<std::string>{});
    const QSignalBlocker block(week_);
    week_->clear();
    for (const auto& n : names) week_->addItem(QString::fromStdString(n));
    week_->setCurrentIndex(week_->findText(select));
}

void PlannerPage::openProgram(const QString& name) {
    // A pending edit is dropped first, so the new program never opens with the edit panel showing.
    if (editing_) stopEditing();
    refreshPrograms(name);
    {
        const QSignalBlocker block(day_);
        day_->setCurrentIndex(0);
    }
    omitInstructions_->setChecked(false);
    startDate_->setEnabled(true);
    noStartDate_->setEnabled(true);
    loadDay();
}

// Both combos land here; the day is reloaded with the first row selected.
void PlannerPage::ComboBoxWeekSelect() { loadDay(); }

void PlannerPage::showStartDate() {
    std::optional<ex::StartDate> s;
    // A read failure is logged and reported, and then the default start date is shown, so the view
    // is always filled.
    try {
        s = programs_.readStartDate(program());
    } catch (const std::exception& cause) {
        base::logCause(cause);
        BoxMessages(this).error(ex::kPlannerFileError);
    }
    const ex::StartDateView view = ex::startDateView(s.value_or(ex::StartDate{}), run_.today);
    const QSignalBlocker blockDate(startDate_);
    const QSignalBlocker blockCheck(noStartDate_);
    startDate_->setDate(toQDate(view.shown));
    // The picker stays disabled during an edit even when the start date would allow it.
    startDate_->setEnabled(view.pickerEnabled && !editing_);
    noStartDate_->setChecked(view.noStartDate);
}

void PlannerPage::loadDay(std::int64_t selectRow, int index) {
    // `loading_` stays set while `rows_` and the list are rebuilt, so the selection handler never
    // pairs a list index with stale rows.
    loading_ = true;
    showStartDate();
    BoxMessages messages(this);
    rows_ = programs_.loadDay(program(), day(), messages).value_or(std::vector<ex::PlannedExercise>{});
    list_->clear();
    list_->setHeaderLabels({QString::fromStdString(ex::dayListTitle(day()))});
    // The fallback index is clamped into range: with 3 rows and `index` 5 the third row (index 2)
    // is selected. An empty day selects nothing. A row whose id equals a nonzero `selectRow`
    // overrides the fallback, so 0 means "no id".
    int select = rows_.empty() ? -1 : std::clamp(index, 0, static_cast<int>(rows_.size()) - 1);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        list_->addTopLevelItem(new QTreeWidgetItem({QString::fromStdString(rows_[i].activity)}));
        if (selectRow != 0 && rows_[i].row == selectRow) select = static_cast<int>(i);
    }
    listEmpty_->setVisible(rows_.empty());
    loading_ = false;
    if (select >= 0) {
        list_->setCurrentItem(list_->topLevelItem(select));
    } else {
        details_->clear();
    }
    // Runs the handler explicitly because no selection signal fires when nothing is selected or
    // the selection did not move, and the buttons must still be updated.
    DataSourceUserActivityDataChange();
}

void PlannerPage::DataSourceUserActivityDataChange() {
    if (loading_) return;
    const int i = currentIndex();
    // The bounds check keeps an out-of-range index from reaching `rows_`. Without a valid row the
    // details are left as `loadDay` left them.
    if (i >= 0 && i < static_cast<int>(rows_.size())) details_->showExercise(rows_[static_cast<std::size_t>(i)]);
    updateButtons();
}

void PlannerPage::updateButtons() {
    // While editing, every browsing control is disabled. Otherwise the list-dependent buttons
    // follow `ex::listButtons`, which gets the row count and the selected index.
    const bool browsing = !editing_;
    const bool program = week_->currentIndex() >= 0;
    const ex::ListButtons b = ex::listButtons(static_cast<int>(rows_.size()), currentIndex());
    for (QPushButton* add : {addCardio_, addWeight_, addOther_}) add->setEnabled(browsing && program);
    modify_->setEnabled(browsing && b.modify);
    delete_->setEnabled(browsing && b.remove);
    deleteAll_->setEnabled(browsing && b.removeAll);
    moveUp_->setEnabled(browsing && b.moveUp);
    moveDown_->setEnabled(browsing && b.moveDown);
    printWeek_->setEnabled(browsing && b.print);
    printDay_->setEnabled(browsing && b.print);
    omitInstructions_->setEnabled(browsing);
    list_->setEnabled(browsing);
    week_->setEnabled(browsing);
    day_->setEnabled(browsing);
    noStartDate_->setEnabled(browsing && program);
    // The picker is enabled only when a program is chosen and "No Start Date" is unchecked.
    startDate_->setEnabled(browsing && program && !noStartDate_->isChecked());
    close_->setEnabled(browsing);
}

void PlannerPage::LabelPrintWeekPlanClick() { printSheet(false); }
void PlannerPage::LabelPrintDayPlanClick() { printSheet(true); }

void PlannerPage::printSheet(bool oneDay) {
    session::PrintedReports* printed = printing_.reports();
    // Does nothing without a report service or when the matching link is disabled, for example
    // with no rows or during an edit.
    if (!printed || !(oneDay ? printDay_ : printWeek_)->isEnabled()) return;
    const auto user = printing_.reportUser();
    // The sheet uses the report user's name and unit system, and honours the omit-instructions
    // box.
    const reports::SheetOptions options{user.name, user.metric, omitInstructions_->isChecked()};
    BoxMessages messages(this);
    printing_.open(this, oneDay ? printed->programDayReport(program(), day(), options, messages)
                                : printed->programWeekReport(program(), options, messages));
}

void PlannerPage::DateTimePickerWeekStartDateChange() {
    BoxMessages messages(this);
    // Writes the picked date for the current program; `BoxMessages` reports any failure.
    programs_.setStartDate(program(), fromQDate(startDate_->date()), messages);
}

void PlannerPage::CheckBoxIgnoreStartDateClick(bool checked) {
    BoxMessages messages(this);
    // The flag is stored and then read back through `showStartDate`, so the picker shows the
    // stored state; `updateButtons` then re-enables or disables it.
    programs_.setNoStartDate(program(), checked, messages);
    showStartDate();
    updateButtons();
}

// ---- editing ----

void PlannerPage::startEditing(bool adding, int type) {
    // When adding, the edit panel starts empty for the given type. When modifying, it is filled
    // from the selected row; callers check that a row is selected before modifying.
    editing_ = true;
    if (adding) {
        edit_->startAdd(type);
    } else {
        edit_->startModify(rows_[static_cast<std::size_t>(currentIndex())]);
    }
    panels_->setCurrentWidget(edit_);
    list_->setHeaderLabels({QString::fromStdString(ex::editTitle(type, adding, day()))});
    helpTitle_->setText(qs(ex::editHelpTitle(type)));
    // Cardio and weight training have their own help text; any other type gets the custom help.
    help_->setText(Tr::tr(type == ex::kCardio ? kCardioHelp
                                     : type == ex::kWeightTraining ? kWeightHelp
                                                                   : kCustomHelp));
    updateButtons();
}

void PlannerPage::stopEditing() {
    // Clears the edit panel and restores the browsing title, help text, start date and buttons.
    editing_ = false;
    edit_->clear();
    panels_->setCurrentWidget(details_);
    list_->setHeaderLabels({QString::fromStdString(ex::dayListTitle(day()))});
    showBrowsingHelp();
    showStartDate();
    updateButtons();
}

void PlannerPage::showBrowsingHelp() {
    helpTitle_->setText(Tr::tr(kBrowsingHelpTitle));
    help_->setText(Tr::tr(kBrowsingHelp));
}

void PlannerPage::AdvGlowButtonAddCardioClick() { startEditing(true, ex::kCardio); }
void PlannerPage::AdvGlowButtonAddWeightClick() { startEditing(true, ex::kWeightTraining); }
void PlannerPage::AdvGlowButtonAddOtherClick() { startEditing(true, ex::kCustom); }

void PlannerPage::AdvGlowButtonEditActivityClick() {
    const int i = currentIndex();
    if (i < 0 || i >= static_cast<int>(rows_.size())) return;
    // Modifying uses the stored row's own type, so the right editor and help are shown.
    startEditing(false, rows_[static_cast<std::size_t>(i)].type);
}

void PlannerPage::AdvGlowButtonAcceptExerciseClick() {
    const auto entry = edit_->entry();
    // No entry means the input was not accepted; the edit panel stays open.
    if (!entry) return;
    BoxMessages messages(this);
    std::int64_t select = 0;
    if (edit_->adding()) {
        const auto row = programs_.addExercise(program(), day(), *entry, messages);
        // Any failed write returns early and keeps the edit open, so the user's input is not lost.
        if (!row) return;
        select = *row;
    } else {
        const int i = currentIndex();
        if (i < 0 || i >= static_cast<int>(rows_.size())) return;
        const ex::PlannedExercise& e = rows_[static_cast<std::size_t>(i)];
        if (!programs_.modifyExercise(e, *entry, messages)) return;
        select = e.row;
    }
    // `editing_` is cleared before the reload so `loadDay` enables the start date and browsing
    // buttons. The reload selects the added or modified row by its id.
    editing_ = false;
    loadDay(select);
    stopEditing();
}

void PlannerPage::AdvGlowButtonCloseExerciseClick() {
    // Closing discards the edit without writing and returns focus to the list.
    stopEditing();
    list_->setFocus();
}

void PlannerPage::AdvGlowButtonUserActivityDeleteClick() {
    const int i = currentIndex();
    if (i < 0 || i >= static_cast<int>(rows_.size())) return;
    BoxMessages messages(this);
    if (programs_.deleteExercise(rows_[static_cast<std::size_t>(i)], messages)) {
        // Reloads with the deleted row's index. With 3 rows, deleting index 2 leaves 2 rows, the
        // index is clamped to 1 and the new last row is selected.
        loadDay(0, i);
    } else {
        list_->setFocus();
    }
}

void PlannerPage::AdvGlowButtonUserActivityClearAllClick() {
    BoxMessages messages(this);
    // Deletes every exercise of the current day, then reloads the now empty day.
    if (programs_.deleteDay(program(), day(), messages)) loadDay();
}

void PlannerPage::move(bool up) {
    const int i = currentIndex();
    if (i < 0 || i >= static_cast<int>(rows_.size())) return;
    // The row id is taken before the move, so that after the reload the selection follows the
    // moved exercise to its new place.
    const std::int64_t row = rows_[static_cast<std::size_t>(i)].row;
    if (programs_.moveExercise(rows_, i, up)) loadDay(row);
}

void PlannerPage::AdvGlowButtonMoveUpClick() { move(true); }
void PlannerPage::AdvGlowButtonMoveDownClick() { move(false); }

} // namespace kestrova::gui
