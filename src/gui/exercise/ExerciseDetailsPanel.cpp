#include "gui/exercise/ExerciseDetailsPanel.h"

#include "exercise/Planner.h"
#include "exercise/Scales.h"
#include "exercise/Values.h"
#include "gui/common/Widgets.h"
#include "gui/exercise/FieldRow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace ex = kestrova::exercise;

namespace {
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
} // namespace

ExerciseDetailsPanel::ExerciseDetailsPanel(bool metric, QWidget* parent) : QFrame(parent), metric_(metric) {
    setObjectName("PanelExerciseDetails");
    setProperty("panel", true);
    // The values show only while an exercise is selected.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    content_ = new QWidget(this);
    content_->setObjectName("PanelExerciseDetailsContent");
    outer->addWidget(content_);
    auto* v = new QVBoxLayout(content_);
    v->setContentsMargins(14, 10, 14, 10);
    v->setSpacing(9);

    grid_ = new QGridLayout;
    auto* grid = grid_;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(9);
    grid->setContentsMargins(0, 0, 0, 0);

    type_ = shownValue(this, "LabelTypeValue", 200);
    muscle_ = shownValue(this, "LabelMuscleGroupValue", 140);
    auto* typeRow = new FieldRow(this, "FieldTypeView", "Exercise Type:", kLeftCaption);
    typeRow->add(type_).stretch();
    muscleRow_ = new FieldRow(this, "FieldMuscleGroupView", "Muscle Group:", kLeftCaption);
    muscleRow_->add(muscle_).stretch();
    grid->addWidget(typeRow, 0, 0, 1, 2);
    grid->addWidget(muscleRow_, 1, 0, 1, 2);

    hours_ = shownValue(this, "LabelHoursValue", 30);
    minutes_ = shownValue(this, "LabelMinutesValue", 30);
    seconds_ = shownValue(this, "LabelSecondsValue", 30);
    for (QLabel* l : {hours_, minutes_, seconds_}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    durationRow_ = new FieldRow(this, "FieldDurationView", "Duration:", kLeftCaption);
    durationRow_->add(hours_).text("LabelHoursViewUnit", "h").add(minutes_).text("LabelMinutesViewUnit", "m");
    durationRow_->add(seconds_).text("LabelSecondsViewUnit", "s");
    durationRow_->stretch();
    intensity_ = shownValue(this, "LabelIntensityValue", 80);
    intensityRow_ = new FieldRow(this, "FieldIntensityView", "Intensity:", kRightCaption);
    intensityRow_->add(intensity_).stretch();
    grid->addWidget(durationRow_, 2, 0);
    grid->addWidget(intensityRow_, 2, 1);

    speed_ = shownValue(this, "LabelSpeedValue", 44);
    distance_ = shownValue(this, "LabelDistanceValue", 44);
    speedRow_ = new FieldRow(this, "FieldSpeedView", "Speed:", kLeftCaption);
    speedRow_->add(speed_).unit("LabelSpeedViewUnit", qs(ex::speedUnit(metric_)));
    speedRow_->stretch();
    distanceRow_ = new FieldRow(this, "FieldDistanceView", "Distance:", kRightCaption);
    distanceRow_->add(distance_).unit("LabelDistanceViewUnit", qs(ex::distanceUnit(metric_)));
    distanceRow_->stretch();
    grid->addWidget(speedRow_, 3, 0);
    grid->addWidget(distanceRow_, 3, 1);

    setsMin_ = shownValue(this, "LabelSetsMinValue", 34);
    setsMax_ = shownValue(this, "LabelSetsMaxValue", 34);
    repsMin_ = shownValue(this, "LabelRepsMinValue", 34);
    repsMax_ = shownValue(this, "LabelRepsMaxValue", 34);
    setsRow_ = new FieldRow(this, "FieldSetsView", "Sets:", kLeftCaption);
    setsRow_->add(setsMin_).text("LabelSetsViewTo", "to").add(setsMax_).stretch();
    repsRow_ = new FieldRow(this, "FieldRepsView", "Reps:", kRightCaption);
    repsRow_->add(repsMin_).text("LabelRepsViewTo", "to").add(repsMax_).stretch();
    grid->addWidget(setsRow_, 4, 0);
    grid->addWidget(repsRow_, 4, 1);

    heartRate_ = shownValue(this, "LabelHeartRateValue", 44);
    weight_ = shownValue(this, "LabelWeightValue", 44);
    heartRateRow_ = new FieldRow(this, "FieldHeartRateView", "Target Heart Rate:", kLeftCaption);
    heartRateRow_->add(heartRate_).unit("LabelHeartRateViewUnit", "bpm");
    heartRateRow_->stretch();
    weightRow_ = new FieldRow(this, "FieldWeightView", "Equipment Weight:", kRightCaption);
    weightRow_->add(weight_).unit("LabelWeightViewUnit", qs(ex::weightUnit(metric_)));
    weightRow_->stretch();
    grid->addWidget(heartRateRow_, 5, 0);
    grid->addWidget(weightRow_, 5, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    v->addLayout(grid);

    v->addWidget(makeLabel(this, "LabelInstructionsView", "Instructions:", Role::Strong));
    instructions_ = new QPlainTextEdit(this);
    instructions_->setObjectName("MemoInstructionsView");
    instructions_->setReadOnly(true);
    instructions_->setFocusPolicy(Qt::NoFocus);
    instructions_->setFrameShape(QFrame::NoFrame);
    v->addWidget(instructions_, 1);
    clear();
}

void ExerciseDetailsPanel::showExercise(const ex::PlannedExercise& e) {
    content_->show();
    const ex::TypeFields f = ex::fieldsOf(e.type);
    muscleRow_->setVisible(f.muscleGroup);
    durationRow_->setVisible(f.duration);
    speedRow_->setVisible(f.speed);
    distanceRow_->setVisible(f.distance);
    heartRateRow_->setVisible(f.heartRate);
    setsRow_->setVisible(f.sets);
    repsRow_->setVisible(f.reps);
    weightRow_->setVisible(f.weight);
    placePair(grid_, 2, durationRow_, intensityRow_, kLeftCaption, kRightCaption);
    placePair(grid_, 3, speedRow_, distanceRow_, kLeftCaption, kRightCaption);
    placePair(grid_, 4, setsRow_, repsRow_, kLeftCaption, kRightCaption);
    placePair(grid_, 5, heartRateRow_, weightRow_, kLeftCaption, kRightCaption);
    const ex::ExerciseDetails d = ex::detailsOf(e, metric_);
    auto set = [](QLabel* l, const std::string& t) { l->setText(QString::fromStdString(t)); };
    set(type_, d.type);
    set(muscle_, d.muscleGroup);
    set(hours_, d.hours);
    set(minutes_, d.minutes);
    set(seconds_, d.seconds);
    set(intensity_, d.intensity);
    set(speed_, d.speed);
    set(distance_, d.distance);
    set(heartRate_, d.heartRate);
    set(setsMin_, d.setsMin);
    set(setsMax_, d.setsMax);
    set(repsMin_, d.repsMin);
    set(repsMax_, d.repsMax);
    set(weight_, d.weight);
    instructions_->setPlainText(QString::fromStdString(d.instructions));
}

void ExerciseDetailsPanel::clear() {
    for (QLabel* l : {type_, muscle_, hours_, minutes_, seconds_, intensity_, speed_, distance_, heartRate_, setsMin_,
                      setsMax_, repsMin_, repsMax_, weight_})
        l->clear();
    instructions_->clear();
    content_->hide();
}

} // namespace kestrova::gui
