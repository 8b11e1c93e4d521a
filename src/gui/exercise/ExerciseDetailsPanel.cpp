/*
 * Shows the selected planned exercise read-only. The constructor puts the type and muscle-group
 * rows on grid rows 0 and 1, hands the twelve value labels to addTypeRows to fill four more rows
 * from row 2, and ends hidden through clear(). showExercise makes the content visible and lets the
 * type choose which rows show. It then copies each string from exercise::detailsOf into its label.
 * clear empties every label and hides the content again.
 */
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
// The grid's rows of the type's fields, below the type and the muscle group.
constexpr int kFirstTypeRow = 2;
} // namespace

// metric_ reaches addTypeRows for the unit captions and detailsOf for the values, so the units
// shown and the numbers formatted always agree.
ExerciseDetailsPanel::ExerciseDetailsPanel(bool metric, QWidget* parent) : QFrame(parent), metric_(metric) {
    setObjectName("PanelExerciseDetails");
    setProperty("panel", true);
    // The values show only while an exercise is selected.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Everything sits inside content_, so hiding it in clear() blanks the whole panel while the
    // outer frame itself stays shown.
    content_ = new QWidget(this);
    content_->setObjectName("PanelExerciseDetailsContent");
    outer->addWidget(content_);
    auto* v = new QVBoxLayout(content_);
    v->setContentsMargins(14, 10, 14, 10);
    v->setSpacing(9);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(9);
    grid->setContentsMargins(0, 0, 0, 0);

    // Minimum widths keep each label from collapsing while it is empty; the type label, for one,
    // keeps 200 pixels.
    type_ = shownValue(this, "LabelTypeValue", 200);
    muscle_ = shownValue(this, "LabelMuscleGroupValue", 140);
    auto* typeRow = new FieldRow(this, "FieldTypeView", Tr::tr("Exercise Type:"), kLeftCaption);
    typeRow->add(type_).stretch();
    auto* muscleRow = new FieldRow(this, "FieldMuscleGroupView", Tr::tr("Muscle Group:"), kLeftCaption);
    muscleRow->add(muscle_).stretch();
    grid->addWidget(typeRow, 0, 0, 1, 2);
    grid->addWidget(muscleRow, 1, 0, 1, 2);

    hours_ = shownValue(this, "LabelHoursValue", 30);
    minutes_ = shownValue(this, "LabelMinutesValue", 30);
    seconds_ = shownValue(this, "LabelSecondsValue", 30);
    // Right alignment makes hours, minutes and seconds line up like the edit panel's number boxes,
    // which numberBox also aligns right.
    for (QLabel* l : {hours_, minutes_, seconds_}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    intensity_ = shownValue(this, "LabelIntensityValue", 80);
    speed_ = shownValue(this, "LabelSpeedValue", 44);
    distance_ = shownValue(this, "LabelDistanceValue", 44);
    setsMin_ = shownValue(this, "LabelSetsMinValue", 34);
    setsMax_ = shownValue(this, "LabelSetsMaxValue", 34);
    repsMin_ = shownValue(this, "LabelRepsMinValue", 34);
    repsMax_ = shownValue(this, "LabelRepsMaxValue", 34);
    heartRate_ = shownValue(this, "LabelHeartRateValue", 44);
    weight_ = shownValue(this, "LabelWeightValue", 44);
    // The suffix "View" names these rows "FieldDurationView", "FieldSpeedView" and so on, apart
    // from the edit panel's, which pass no suffix.
    fields_ = addTypeRows(this, grid, kFirstTypeRow,
                        {hours_, minutes_, seconds_, intensity_, speed_, distance_, setsMin_, setsMax_, repsMin_,
                         repsMax_, heartRate_, weight_},
                        "View", metric_);
    // addTypeRows leaves the muscle row to the panel; it has to be set here before any showFor
    // call, which shows or hides it by the type.
    fields_.muscle = muscleRow;
    v->addLayout(grid);

    v->addWidget(makeLabel(this, "LabelInstructionsView", Tr::tr("Instructions:"), Role::Strong));
    instructions_ = new QPlainTextEdit(this);
    instructions_->setObjectName("MemoInstructionsView");
    instructions_->setReadOnly(true);
    instructions_->setFocusPolicy(Qt::NoFocus);
    instructions_->setFrameShape(QFrame::NoFrame);
    v->addWidget(instructions_, 1);
    // The panel starts blank and hidden until the first showExercise.
    clear();
}

void ExerciseDetailsPanel::showExercise(const ex::PlannedExercise& e) {
    content_->show();
    // Rows the type does not use are hidden in place, so their labels, still filled below, are not
    // seen.
    fields_.showFor(e.type);
    // All formatting, units included, happens in detailsOf; this method only copies the resulting
    // strings into the labels.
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
    // The previous exercise's instructions are replaced wholesale.
    instructions_->setPlainText(QString::fromStdString(d.instructions));
}

void ExerciseDetailsPanel::clear() {
    // Type and muscle group are emptied too, so nothing of the last exercise lingers while the
    // content is hidden.
    for (QLabel* l : {type_, muscle_, hours_, minutes_, seconds_, intensity_, speed_, distance_, heartRate_, setsMin_,
                      setsMax_, repsMin_, repsMax_, weight_})
        l->clear();
    instructions_->clear();
    content_->hide();
}

} // namespace kestrova::gui
