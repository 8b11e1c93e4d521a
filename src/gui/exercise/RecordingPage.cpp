/*
 * Records what the user actually performed for one planned exercise of a program day. The date
 * picker, program combo and day combo choose the day. loadDay fills the list from programs_, and
 * selecting a row copies that exercise's planned values into performance_ and the value boxes.
 * Accept stores performance_ through programs_.recordExercise, keeps the returned undo record and
 * moves the selection on; Undo Last Save hands that record back. start() must run before use to
 * fill the programs and reset everything, and the loading_ flag keeps the row handler quiet while
 * rows are rebuilt.
 */
#include "gui/exercise/RecordingPage.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "exercise/Programs.h"
#include "exercise/Scales.h"
#include "gui/common/MessageBox.h"
#include "gui/common/DateBoxes.h"
#include "gui/common/Widgets.h"
#include "gui/exercise/FieldRow.h"
#include "gui/exercise/ValueBoxes.h"
#include "session/RunSettings.h"
#include "session/ExercisePrograms.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace ex = kestrova::exercise;

namespace {


const char* kRecordingHelp =
    QT_TRANSLATE_NOOP("Kestrova", "Choose the date, the program and the day you trained. The day's exercises are listed in their planned order "
    "and the one selected shows its planned values: change them to what you actually did and press Accept. The "
    "next exercise is then selected for you.\n\n"
    "Check \"Update Exercise Program\" to raise the planned values your performance exceeded. \"Undo Last Save\" "
    "takes back the last record, with its program update, until you choose another date, program or day.");

} // namespace

// metric_ is taken from the settings when the page is built and is used for every unit label and
// for the box binding below.
RecordingPage::RecordingPage(const session::RunSettings& run, session::ExercisePrograms& programs, QWidget* parent)
    : QWidget(parent), run_(run), programs_(programs), metric_(run.settings.metric) {
    setObjectName("Recording");
    boxes_ = new ValueBoxes(this);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(14, 10, 14, 10);
    v->setSpacing(6);
    auto* title = makeLabel(this, "LabelRecordTitle", Tr::tr("Record Exercise History"), Role::Heading);
    title->setAlignment(Qt::AlignCenter);
    v->addWidget(title);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(14);
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    date_ = new QDateEdit(this);
    date_->setObjectName("DateTimePickerRecordDate");
    date_->setCalendarPopup(true);
    date_->setDisplayFormat("dd MMM yyyy");
    fitLongestMonth(date_);
    week_ = new QComboBox(this);
    week_->setObjectName("ComboBoxWeekRecord");
    week_->setMaxVisibleItems(20);
    // At index -1, which start() sets, the combo shows this blank placeholder.
    week_->setPlaceholderText(" ");
    startDate_ = shownValue(this, "LabelRecordStartDate", 120);
    day_ = new QComboBox(this);
    day_->setObjectName("ComboBoxDayRecord");
    // The day's text, not its index, is what loadDay sends to programs_.
    for (auto d : ex::kDayTexts) day_->addItem(qs(d));
    left->addWidget(makeLabel(this, "LabelRecordDatePrompt", Tr::tr("Select Recording Date:"), Role::Strong));
    left->addWidget(date_, 0, Qt::AlignLeft);
    left->addWidget(makeLabel(this, "LabelRecordWeekPrompt", Tr::tr("Select Weekly Exercise Program:"), Role::Strong));
    left->addWidget(week_);
    auto* start = new QHBoxLayout;
    auto* startCaption = new QLabel(Tr::tr("Start Date:"), this);
    startCaption->setObjectName("LabelRecordStartDateCaption");
    start->addWidget(startCaption);
    start->addWidget(startDate_);
    start->addStretch();
    left->addLayout(start);
    left->addWidget(makeLabel(this, "LabelRecordDayPrompt", Tr::tr("Select Exercise Day:"), Role::Strong));
    left->addWidget(day_);
    left->addSpacing(4);
    list_ = new QTreeWidget(this);
    list_->setObjectName("DBGridUserActivityRecord");
    list_->setColumnCount(1);
    list_->setRootIsDecorated(false);
    list_->header()->setStretchLastSection(true);
    ElidingItemDelegate::install(list_);
    left->addWidget(list_, 1);
    listEmpty_ = makeLabel(this, "LabelRecordDayEmpty", QString::fromUtf8(ex::kDayEmptyNote), Role::Note, true);
    left->addWidget(listEmpty_);
    auto* leftBox = new QWidget(this);
    leftBox->setObjectName("PanelRecordSelection");
    leftBox->setFixedWidth(320);
    leftBox->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(leftBox);

    auto* right = new QVBoxLayout;
    auto* group = new QGroupBox(Tr::tr("Specify Exercise Parameters:"), this);
    group->setObjectName("GroupBoxRecordParameters");
    auto* g = new QVBoxLayout(group);
    g->setSpacing(8);
    type_ = shownValue(group, "LabelRecordTypeValue", 200);
    muscle_ = shownValue(group, "LabelRecordMuscleGroupValue", 140);
    auto* typeRow = new FieldRow(group, "FieldRecordType", Tr::tr("Exercise Type:"), 110);
    typeRow->add(type_).stretch();
    g->addWidget(typeRow);
    // Rows stored in fields_ are the ones handed to showFor by exercise type; the type row is not
    // stored there.
    fields_.muscle = new FieldRow(group, "FieldRecordMuscleGroup", Tr::tr("Muscle Group:"), 110);
    fields_.muscle->add(muscle_).stretch();
    g->addWidget(fields_.muscle);

    hours_ = numberBox(group, "EditRecordHours", 46);
    minutes_ = numberBox(group, "EditRecordMinutes", 46);
    seconds_ = numberBox(group, "EditRecordSeconds", 54);
    fields_.duration = new FieldRow(group, "FieldRecordDuration", Tr::tr("Duration:"), 110);
    fields_.duration->add(hours_).text("LabelRecordHoursUnit", "h").add(minutes_).text("LabelRecordMinutesUnit", "m");
    fields_.duration->add(seconds_).text("LabelRecordSecondsUnit", "s").stretch();
    g->addWidget(fields_.duration);
    intensity_ = new QComboBox(group);
    intensity_->setObjectName("ComboBoxRecordIntensity");
    for (auto n : ex::kIntensityNames) intensity_->addItem(qs(n));
    fatigue_ = new QComboBox(group);
    fatigue_->setObjectName("ComboBoxFatigue");
    for (auto n : ex::kFatigueNames) fatigue_->addItem(qs(n));
    auto* effort = new QHBoxLayout;
    auto* intensityRow = new FieldRow(group, "FieldRecordIntensity", Tr::tr("Intensity:"), 110);
    intensityRow->add(intensity_);
    auto* fatigueRow = new FieldRow(group, "FieldRecordFatigue", Tr::tr("Fatigue:"));
    fatigueRow->add(fatigue_);
    effort->addWidget(intensityRow);
    effort->addSpacing(20);
    effort->addWidget(fatigueRow);
    effort->addStretch();
    g->addLayout(effort);

    speed_ = numberBox(group, "EditRecordSpeed");
    distance_ = numberBox(group, "EditRecordDistance");
    heartRate_ = numberBox(group, "EditRecordHeartRate");
    fields_.speed = new FieldRow(group, "FieldRecordSpeed", Tr::tr("Speed:"), 110);
    fields_.speed->add(speed_).unit("LabelRecordSpeedUnit", qs(ex::speedUnit(metric_)));
    fields_.distance = new FieldRow(group, "FieldRecordDistance", Tr::tr("Distance:"));
    fields_.distance->add(distance_).unit("LabelRecordDistanceUnit", qs(ex::distanceUnit(metric_)));
    auto* cardio = new QHBoxLayout;
    cardio->addWidget(fields_.speed);
    cardio->addSpacing(14);
    cardio->addWidget(fields_.distance);
    cardio->addStretch();
    g->addLayout(cardio);
    fields_.heartRate = new FieldRow(group, "FieldRecordHeartRate", Tr::tr("Heart Rate:"), 110);
    fields_.heartRate->add(heartRate_).unit("LabelRecordHeartRateUnit", "bpm");
    fields_.heartRate->stretch();
    g->addWidget(fields_.heartRate);

    sets_ = numberBox(group, "EditRecordSets", 50);
    reps_ = numberBox(group, "EditRecordReps", 50);
    weight_ = numberBox(group, "EditRecordWeight");
    fields_.sets = new FieldRow(group, "FieldRecordSets", Tr::tr("Sets:"), 110);
    fields_.sets->add(sets_);
    fields_.reps = new FieldRow(group, "FieldRecordReps", Tr::tr("Reps:"));
    fields_.reps->add(reps_);
    fields_.weight = new FieldRow(group, "FieldRecordWeight", Tr::tr("Equipment Weight:"));
    fields_.weight->add(weight_).unit("LabelRecordWeightUnit", qs(ex::weightUnit(metric_)));
    auto* weights = new QHBoxLayout;
    weights->addWidget(fields_.sets);
    weights->addSpacing(14);
    weights->addWidget(fields_.reps);
    weights->addSpacing(14);
    weights->addWidget(fields_.weight);
    weights->addStretch();
    g->addLayout(weights);

    update_ = new QCheckBox(Tr::tr("Update Exercise Program"), group);
    update_->setObjectName("CheckBoxUpdateProgram");
    accept_ = makeGlowButton(group, "AdvGlowButtonActivityRecordAccept", Tr::tr("Accept"), "green", 44);
    undoButton_ = makeGlowButton(group, "AdvGlowButtonActivityRecordDelete", Tr::tr("Undo Last Save"), "blue", 44);
    accept_->setMinimumWidth(130);
    undoButton_->setMinimumWidth(150);
    auto* actions = new QHBoxLayout;
    actions->addWidget(update_);
    actions->addStretch();
    actions->addWidget(accept_);
    actions->addWidget(undoButton_);
    g->addSpacing(4);
    g->addLayout(actions);
    right->addWidget(group);
    right->addWidget(makeLabel(this, "LabelRecordHelp", Tr::tr(kRecordingHelp), Role::Note, true));
    right->addStretch();
    auto* close = makeGlowButton(this, "AdvGlowButtonCloseRecording", Tr::tr("Close \nRecording"), "red", 52);
    close->setMinimumWidth(180);
    right->addWidget(close, 0, Qt::AlignRight);
    middle->addLayout(right, 1);
    v->addLayout(middle, 1);

    using Box = ex::EntryBox;
    // Pairs each number box with an EntryBox field of performance_, in metric_ units.
    boxes_->bind<Box>(performance_, metric_,
                      {{hours_, Box::Hours},
                       {minutes_, Box::Minutes},
                       {seconds_, Box::Seconds},
                       {speed_, Box::Speed},
                       {distance_, Box::Distance},
                       {heartRate_, Box::HeartRate},
                       {sets_, Box::Sets},
                       {reps_, Box::Reps},
                       {weight_, Box::Weight}});
    // Enter walks the duration boxes, intensity, the cardio boxes, fatigue and the weight boxes,
    // and ends on accept.
    boxes_->setEnterOrder({hours_, minutes_, seconds_, intensity_, speed_, distance_, heartRate_, fatigue_, sets_,
                           reps_, weight_, accept_});

    // A day change goes through the same handler as a program change, so it also clears the
    // parameters, forgets the undo and reloads the start date.
    connect(week_, &QComboBox::currentIndexChanged, this, &RecordingPage::ComboBoxWeekRecordSelect);
    connect(day_, &QComboBox::currentIndexChanged, this, &RecordingPage::ComboBoxWeekRecordSelect);
    connect(date_, &QDateEdit::dateChanged, this, &RecordingPage::DateTimePickerRecordDateChange);
    connect(list_, &QTreeWidget::currentItemChanged, this, &RecordingPage::DataSourceUserActivityRecordDataChange);
    connect(accept_, &QPushButton::clicked, this, &RecordingPage::AdvGlowButtonActivityRecordAcceptClick);
    connect(undoButton_, &QPushButton::clicked, this, &RecordingPage::AdvGlowButtonActivityRecordDeleteClick);
    connect(close, &QPushButton::clicked, this, &RecordingPage::closed);
}


// Returns -1 when no row is current, which Accept and the row handler treat as nothing to act on.
int RecordingPage::currentIndex() const {
    QTreeWidgetItem* item = list_->currentItem();
    return item ? list_->indexOfTopLevelItem(item) : -1;
}

// Signals are blocked while the combos and the date are reset, so the program and date handlers do
// not run for each change; the state they would reset is cleared directly below instead. The
// program combo ends at -1, so no day is loaded and Accept stays disabled until a program is
// picked.
void RecordingPage::start() {
    BoxMessages messages(this);
    const auto names = programs_.programNames(messages).value_or(std::vector<std::string>{});
    {
        const QSignalBlocker blockWeek(week_);
        const QSignalBlocker blockDay(day_);
        const QSignalBlocker blockDate(date_);
        week_->clear();
        for (const auto& n : names) week_->addItem(QString::fromStdString(n));
        week_->setCurrentIndex(-1);
        day_->setCurrentIndex(0);
        date_->setDate(QDate(run_.today.year, run_.today.month, run_.today.day));
    }
    update_->setChecked(false);
    forgetUndo();
    rows_.clear();
    list_->clear();
    list_->setHeaderLabels({QString::fromUtf8(ex::kChooseProgramTitle)});
    listEmpty_->hide();
    startDate_->clear();
    clearParameters();
    accept_->setEnabled(false);
}

void RecordingPage::forgetUndo() {
    undo_.reset();
    undoButton_->hide();
}

// Resets performance_ and every box. The rows are set for ex::kCustom while no exercise is
// selected.
void RecordingPage::clearParameters() {
    performance_ = {};
    boxes_->clearAll();
    intensity_->setCurrentIndex(0);
    fatigue_->setCurrentIndex(0);
    type_->clear();
    muscle_->clear();
    fields_.showFor(ex::kCustom);
}


// Parameters and undo are dropped on every program or day change, so Undo Last Save cannot reach a
// record of another day. A failure reading the start date is logged and only blanks the label; the
// day still loads. An empty optional also gives a blank label.
void RecordingPage::ComboBoxWeekRecordSelect() {
    clearParameters();
    forgetUndo();
    if (week_->currentIndex() < 0) return;
    try {
        const auto s = programs_.readStartDate(week_->currentText().toStdString());
        startDate_->setText(s ? QString::fromStdString(ex::startDateText(*s)) : QString());
    } catch (const std::exception& cause) {
        base::logCause(cause);
        startDate_->clear();
    }
    loadDay();
}

// A date change keeps the selection and the boxes but drops the undo.
void RecordingPage::DateTimePickerRecordDateChange() { forgetUndo(); }

// loading_ keeps the row handler quiet while the list is cleared and refilled. A failed load is
// logged and shown as an error, and it leaves an empty list with its note shown and Accept
// disabled.
void RecordingPage::loadDay() {
    loading_ = true;
    try {
        rows_ = programs_.loadDay(week_->currentText().toStdString(), day_->currentText().toStdString());
    } catch (const std::exception& cause) {
        base::logCause(cause);
        rows_.clear();
        BoxMessages(this).error(ex::kPlannerTableError);
    }
    list_->clear();
    list_->setHeaderLabels({QString::fromStdString(ex::dayListTitle(day_->currentText().toStdString()))});
    for (const auto& r : rows_) list_->addTopLevelItem(new QTreeWidgetItem({QString::fromStdString(r.activity)}));
    listEmpty_->setVisible(rows_.empty());
    accept_->setEnabled(!rows_.empty());
    // loading_ is cleared first, so selecting the first row fires currentItemChanged and fills the
    // boxes. The direct call after it runs the handler again for the same row, and returns at its
    // range check when the day is empty.
    loading_ = false;
    if (!rows_.empty()) list_->setCurrentItem(list_->topLevelItem(0));
    DataSourceUserActivityRecordDataChange();
}

// Refreshes the row texts without rebuilding the list, so the items and the selection survive;
// only indices present in both the list and rows_ are renamed. If the load throws, rows_ keeps its
// previous contents. loading_ stays set through the selection, so selecting select does not
// overwrite the boxes with planned values. A select of -1, or one past the end, selects nothing.
void RecordingPage::reloadRows(int select) {
    loading_ = true;
    try {
        rows_ = programs_.loadDay(week_->currentText().toStdString(), day_->currentText().toStdString());
    } catch (const std::exception& cause) {
        base::logCause(cause);
        // The list keeps what it showed.
    }
    for (int i = 0; i < list_->topLevelItemCount() && i < static_cast<int>(rows_.size()); ++i)
        list_->topLevelItem(i)->setText(0, QString::fromStdString(rows_[static_cast<std::size_t>(i)].activity));
    if (select >= 0 && select < list_->topLevelItemCount()) list_->setCurrentItem(list_->topLevelItem(select));
    loading_ = false;
}

// Only rows inside rows_ are shown. A stored intensity outside the combo's range falls back to 0;
// for example, 9 with 5 items gives index 0. Fatigue always restarts at 0.
void RecordingPage::DataSourceUserActivityRecordDataChange() {
    if (loading_) return;
    const int i = currentIndex();
    if (i < 0 || i >= static_cast<int>(rows_.size())) return;
    const ex::PlannedExercise& e = rows_[static_cast<std::size_t>(i)];
    performance_ = ex::defaultsFrom(e);
    fields_.showFor(e.type);
    type_->setText(qs(ex::typeName(e.type)));
    muscle_->setText(qs(ex::shownEntry(e, metric_, ex::kPlannerDisplay).muscleGroup));
    intensity_->setCurrentIndex(e.intensity >= 0 && e.intensity < intensity_->count() ? e.intensity : 0);
    fatigue_->setCurrentIndex(0);
    boxes_->showAll();
}

// Nothing is saved when no row is selected or when checkAll refuses the boxes. A combo at -1 is
// stored as 0.
void RecordingPage::AdvGlowButtonActivityRecordAcceptClick() {
    const int i = currentIndex();
    if (i < 0 || i >= static_cast<int>(rows_.size())) return;
    if (!boxes_->checkAll()) return;
    performance_.intensity = std::max(0, intensity_->currentIndex());
    performance_.fatigue = std::max(0, fatigue_->currentIndex());
    const QDate d = date_->date();
    BoxMessages messages(this);
    const auto r = programs_.recordExercise(rows_, i, performance_, {d.year(), d.month(), d.day()},
                                      update_->isChecked(), messages);
    // Any result other than Saved leaves the selection, the boxes and the undo untouched.
    if (r.kind != ex::RecordResult::Kind::Saved) return;
    undo_ = r.undo;
    undoButton_->show();
    update_->setChecked(false);
    // With a next row, for example 3 after saving row 2, the texts reload with nothing selected.
    // Row 3 is then selected with loading_ clear, so its planned values fill the boxes. Otherwise
    // the saved row stays selected and keeps the values just entered.
    if (r.next >= 0) {
        reloadRows(-1);
        list_->setCurrentItem(list_->topLevelItem(r.next));
    } else {
        reloadRows(i);
    }
    // exitRequested closes the page only after the save and the reload.
    if (r.exitRequested) emit closed();
}

// The button is hidden first, and the record is copied and cleared before the call, so each save
// can be undone at most once whatever undoLastSave returns. On success, the row texts reload and
// the current row is kept.
void RecordingPage::AdvGlowButtonActivityRecordDeleteClick() {
    undoButton_->hide();
    if (!undo_) return;
    const ex::UndoRecord undo = *undo_;
    undo_.reset();
    BoxMessages messages(this);
    if (programs_.undoLastSave(undo, messages)) reloadRows(currentIndex());
}

} // namespace kestrova::gui
