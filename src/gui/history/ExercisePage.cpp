/*
 * Shows the detailed exercise history as three linked columns: the dates of the period that have
 * exercises, the exercises of the selected date, and a panel with the parameters of the selected
 * exercise. open() loads the dates and selects the first, dayChanged() loads that date's exercises
 * and selects the first, and exerciseChanged() fills the panel and shows only the lines that
 * apply. Each step sets its list's row with that list's selection signal blocked and then calls
 * the next step itself, so each step runs once per change. The delete and period print controls
 * follow whether the period has any dates.
 */
#include "gui/history/ExercisePage.h"

#include "base/Log.h"
#include "base/Text.h"
#include "exercise/Values.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/history/HistoryWidgets.h"
#include "history/Deletion.h"
#include "session/LoggedInUser.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova::gui {

void ExerciseHistoryPage::Line::setVisible(bool on) const {
    // A line of another type keeps its place, so that the panel and the lines below it stand
    // still from one exercise to the next.
    for (QWidget* w : widgets) {
        keepPlaceWhenHidden(w);
        w->setVisible(on);
    }
}

ExerciseHistoryPage::ExerciseHistoryPage(QWidget* parent, const HistorySource& source)
    : ResultPage(parent, source, kName, Tr::tr("Detailed Exercise History"), "ExerciseList") {
    // The speed, distance and weight units are chosen once from metric() here; their labels don't
    // change afterwards.
    const bool m = metric();
    auto* row = new QHBoxLayout(body_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto* datesCol = new QVBoxLayout();
    datesCol->addWidget(headingLabel(body_, "LabelExerciseDates", Tr::tr("Date"), true));
    days_ = dayRows(this);
    dates_ = rowList(body_, "ListExerciseDates", days_);
    dates_->setFixedWidth(110);
    datesCol->addWidget(dates_);
    row->addLayout(datesCol);

    auto* listCol = new QVBoxLayout();
    exercisesHeading_ = headingLabel(body_, "LabelExercisesRecorded", Tr::tr("Exercises Recorded on"), true);
    listCol->addWidget(exercisesHeading_);
    // The exercise list shows each record's activity text.
    dayExercises_ = longTextRows<history::ExerciseRecord>([](const history::ExerciseRecord& e) { return e.activity; }, this);
    exercises_ = rowList(body_, "ListExercises", dayExercises_);
    exercises_->setMinimumWidth(290);
    ElidingItemDelegate::install(exercises_);   // long names stay apart
    listCol->addWidget(exercises_, 1);
    // The notice stays hidden until open() finds no dates.
    empty_ = new QLabel(history::kExerciseListEmpty, body_);
    empty_->setObjectName("LabelExerciseListEmpty");
    setRole(empty_, Role::Alert);
    empty_->hide();
    listCol->addWidget(empty_);
    row->addLayout(listCol, 1);

    parameters_ = new QFrame(body_);
    parameters_->setObjectName("PanelExerciseParameters");
    parameters_->setProperty("panel", true);
    auto* pc = new QVBoxLayout(parameters_);
    pc->setContentsMargins(14, 10, 14, 10);
    pc->addWidget(headingLabel(parameters_, "LabelExerciseParameters", Tr::tr("Exercise Parameters"), true));
    grid_ = new QGridLayout();
    grid_->setHorizontalSpacing(6);
    grid_->setVerticalSpacing(5);
    // Lines added to this local Line are never hidden, since nothing calls setVisible on it: type,
    // intensity and fatigue show for every exercise.
    Line always;
    type_ = addLine(0, Tr::tr("Exercise Type"), "EditExerciseType", "", 200, always);
    type_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    muscleGroup_ = addLine(1, Tr::tr("Muscle Group"), "EditExerciseMuscleGroup", "", 200, muscleLine_);
    muscleGroup_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Duration: hours, minutes and seconds in one line.
    {
        auto* caption = new QLabel(Tr::tr("Duration"), parameters_);
        grid_->addWidget(caption, 2, 0);
        auto* boxes = new QWidget(parameters_);
        auto* h = new QHBoxLayout(boxes);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(4);
        hours_ = valueBox(boxes, "EditExerciseHours", 44);
        minutes_ = valueBox(boxes, "EditExerciseMinutes", 44);
        seconds_ = valueBox(boxes, "EditExerciseSeconds", 44);
        // Each box is followed by its unit letter inside one container widget.
        for (auto [box, unit] : {std::pair{hours_, "h"}, std::pair{minutes_, "m"}, std::pair{seconds_, "s"}}) {
            h->addWidget(box);
            h->addWidget(new QLabel(unit, boxes));
        }
        h->addStretch();
        grid_->addWidget(boxes, 2, 1, 1, 4);
        // The line holds the caption and the container, so hiding it hides all three boxes and
        // their letters together.
        durationLine_.widgets = {caption, boxes};
    }
    intensity_ = addLine(3, Tr::tr("Intensity"), "EditExerciseIntensity", "", 120, always);
    speed_ = addLine(4, Tr::tr("Speed"), "EditExerciseSpeed", qs(std::string(exercise::speedUnit(m))), 80, speedLine_);
    distance_ = addLine(5, Tr::tr("Distance"), "EditExerciseDistance", qs(std::string(exercise::distanceUnit(m))), 80,
                        distanceLine_);
    heartRate_ = addLine(6, Tr::tr("Heart Rate"), "EditExerciseHeartRate", "bpm", 80, heartRateLine_);
    fatigue_ = addLine(7, Tr::tr("Fatigue Level"), "EditExerciseFatigue", "", 120, always);
    sets_ = addLine(8, Tr::tr("Sets"), "EditExerciseSets", "", 80, setsLine_);
    reps_ = addLine(9, Tr::tr("Reps"), "EditExerciseReps", "", 80, repsLine_);
    const QString w = qs(std::string(exercise::weightUnit(m)));
    weight_ = addLine(10, Tr::tr("Equipment Weight"), "EditExerciseWeight", w, 80, weightLine_);
    workload_ = addLine(11, Tr::tr("Total Workload"), "EditExerciseWorkload", w, 80, workloadLine_);
    for (auto* e : {intensity_, fatigue_}) e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Column 4 takes the spare width, keeping the boxes and units packed to the left.
    grid_->setColumnStretch(4, 1);
    pc->addLayout(grid_);
    pc->addStretch();
    row->addWidget(parameters_);

    addButtons({}, {}, "AdvGlowButtonCloseExerciseList", Tr::tr("Close\nDetailed List"));
    using history::DeleteScope;
    // The four scopes run from the selected exercise to all exercise history; open() enables or
    // disables all four together.
    delete_ = {addDeleteButton("AdvGlowButtonExerciseDeleteItem", Tr::tr("Delete Selected Exercise"), int(DeleteScope::Item), 0, 1),
               addDeleteButton("AdvGlowButtonExerciseDeleteDate", Tr::tr("Delete Exercise History by Date"),
                               int(DeleteScope::Date), 1, 1),
               addDeleteButton("AdvGlowButtonExerciseDeletePrior", Tr::tr("Delete Exercise History by Date Prior"),
                               int(DeleteScope::Prior), 0, 2),
               addDeleteButton("AdvGlowButtonExerciseDeleteAll", Tr::tr("Delete All Exercise History"), int(DeleteScope::All), 1,
                               2)};

    printPeriod_ = addPrintLink("LabelPrintExerciseList", Tr::tr("Exercise History Period Print Preview"));
    printDay_ = addPrintLink("LabelPrintExerciseDay", Tr::tr("Exercise History Day Print Preview"));
    connect(printPeriod_, &LinkLabel::clicked, this, &ExerciseHistoryPage::LabelPrintExerciseListClick);
    connect(printDay_, &LinkLabel::clicked, this, &ExerciseHistoryPage::LabelPrintExerciseDayClick);

    // Choosing a date reloads its exercises; choosing an exercise refills the panel.
    onCurrentRowChanged(dates_, this, [this](int r) { dayChanged(r); });
    onCurrentRowChanged(exercises_, this, [this](int r) { exerciseChanged(r); });
}

void ExerciseHistoryPage::LabelPrintExerciseListClick() {
    // The link is disabled while the period has no exercise dates.
    if (!printPeriod_->isEnabled()) return;
    BoxMessages messages(window());
    openReport(printed().exercisePeriodReport(period_, reportUser(), messages));
}

void ExerciseHistoryPage::LabelPrintExerciseDayClick() {
    const int day = selectedDay();
    // selectedDay() gives 0 with no date selected, which stops the day report.
    if (day == 0 || !printDay_->isEnabled()) return;
    BoxMessages messages(window());
    openReport(printed().exerciseDayReport(day, reportUser(), messages));
}

// Puts a caption and a value box on a grid row, adds both to the given line so they hide together,
// and returns the box.
QLineEdit* ExerciseHistoryPage::addLine(int row, const QString& caption, const QString& name, const QString& unit,
                                        int width, Line& line) {
    auto* c = new QLabel(caption, parameters_);
    auto* e = valueBox(parameters_, name, width);
    grid_->addWidget(c, row, 0);
    line.widgets.insert(line.widgets.end(), {c, e});
    // Texts take the width of the numbers and their units.
    if (unit.isEmpty() && width > 100) {
        grid_->addWidget(e, row, 1, 1, 3);
    } else {
        grid_->addWidget(e, row, 1);
        auto* u = new QLabel(unit, parameters_);
        grid_->addWidget(u, row, 2);
        line.widgets.push_back(u);
    }
    return e;
}

bool ExerciseHistoryPage::open(const history::HistoryPeriod& period) {
    std::vector<int> days;
    try {
        // On a read failure the cause is logged, a warning shown and false returned with the page
        // unchanged.
        days = source_.records.exerciseDays(period.dayFrom, period.dayTo);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        BoxMessages(window()).warn(history::kExerciseTableFailure);
        return false;
    }
    period_ = period;
    // Here dataDays counts the returned dates, not the exercises on them.
    period_.dataDays = static_cast<int>(days.size());
    showPeriod(period_, period_.dataDays);
    days_->setRows(std::move(days));
    const bool any = !days_->rows().empty();
    empty_->setVisible(!any);
    for (auto* b : delete_) b->setEnabled(any);
    printPeriod_->setEnabled(any);
    // The day link waits for dayChanged, which enables it only after a date's exercises have been
    // read.
    printDay_->setEnabled(false);
    if (any) {
        {
            // The row is set with the signal blocked and dayChanged called directly, so it runs
            // exactly once, even when row 0 was already current and no signal would fire.
            const QSignalBlocker quiet(dates_->selectionModel());
            setCurrentRow(dates_, 0);
        }
        dayChanged(0);
    } else {
        dayExercises_->setRows({});
        exercisesHeading_->setText(Tr::tr("Exercises Recorded on"));
        // Row -1 has no record, so this empties every box of the panel.
        exerciseChanged(-1);
    }
    return true;
}

void ExerciseHistoryPage::dayChanged(int row) {
    // A row outside the list, such as -1, gives no date and leaves the page as it is.
    const int* at = days_->at(row);
    if (!at) return;
    const int day = *at;
    std::vector<history::ExerciseRecord> list;
    try {
        list = source_.records.exercisesOn(day);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return;   // the previous contents stay
    }
    // Only a successful read enables the day link, so a failure straight after open() leaves it
    // disabled.
    printDay_->setEnabled(true);
    exercisesHeading_->setText(qs(history::exerciseListTitle(day)));
    {
        // As in open(), the list's own signal is blocked and exerciseChanged is called once below;
        // an empty day selects -1, which clears the panel.
        const QSignalBlocker quiet(exercises_->selectionModel());
        dayExercises_->setRows(std::move(list));
        setCurrentRow(exercises_, dayExercises_->rows().empty() ? -1 : 0);
    }
    exerciseChanged(currentRow(exercises_));
}

void ExerciseHistoryPage::exerciseChanged(int row) {
    const history::ExerciseRecord* record = dayExercises_->at(row);
    if (!record) {
        // With no record every box is cleared, the duration boxes inside their container too, but
        // each line keeps its last visibility.
        for (auto* e : parameters_->findChildren<QLineEdit*>()) e->clear();
        return;
    }
    const auto p = history::exerciseParameters(*record, metric());
    type_->setText(qs(p.type));
    muscleGroup_->setText(qs(p.muscleGroup));
    hours_->setText(qs(p.hours));
    minutes_->setText(qs(p.minutes));
    seconds_->setText(qs(p.seconds));
    intensity_->setText(qs(p.intensity));
    speed_->setText(qs(p.speed));
    distance_->setText(qs(p.distance));
    heartRate_->setText(qs(p.heartRate));
    fatigue_->setText(qs(p.fatigue));
    sets_->setText(qs(p.setsMax));
    reps_->setText(qs(p.repsMax));
    weight_->setText(qs(p.weight));
    workload_->setText(qs(p.workload));
    muscleLine_.setVisible(p.shown.muscleGroup);
    durationLine_.setVisible(p.shown.duration);
    speedLine_.setVisible(p.shown.speed);
    distanceLine_.setVisible(p.shown.distance);
    heartRateLine_.setVisible(p.shown.heartRate);
    setsLine_.setVisible(p.shown.sets);
    repsLine_.setVisible(p.shown.reps);
    weightLine_.setVisible(p.shown.weight);
    // The workload line follows the equipment weight flag, so the two lines show or hide together.
    workloadLine_.setVisible(p.shown.weight);
}

int ExerciseHistoryPage::selectedDay() const {
    // 0 stands for no selected date.
    const int* day = days_->at(currentRow(dates_));
    return day ? *day : 0;
}

std::int64_t ExerciseHistoryPage::selectedItemRow() const {
    const history::ExerciseRecord* record = dayExercises_->at(currentRow(exercises_));
    // 0 when no exercise is selected.
    return record ? record->rowId : 0;
}

QWidget* ExerciseHistoryPage::focusList() const { return exercises_; }

// Reloads the current date's exercises and selects the first again; if the read fails, the old
// rows stay.
void ExerciseHistoryPage::refreshItems() { dayChanged(currentRow(dates_)); }

} // namespace kestrova::gui
