/*
 * Builds the caption-and-controls rows of the exercise panels and the two-column layout of a
 * type's values. addTypeRows wraps each value control in a FieldRow, places the rows on four grid
 * rows and returns them as TypeRows. The panel then adds its own muscle-group row to that set.
 * showFor later shows or hides each row as a whole according to exercise::fieldsOf. numberBox and
 * shownValue make the editable and read-only value widgets those rows hold.
 */
#include "gui/exercise/FieldRow.h"

#include "exercise/Scales.h"
#include "exercise/Values.h"
#include "gui/common/Widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace kestrova::gui {

FieldRow::FieldRow(QWidget* parent, const QString& name, const QString& caption, int captionWidth) : QWidget(parent) {
    setObjectName(name);
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(6);
    caption_ = new QLabel(caption, this);
    caption_->setObjectName(name + "Caption");
    // A fixed width lines up the controls of every row in one column: 148 pixels on the left, 132
    // on the right.
    if (captionWidth > 0) caption_->setFixedWidth(captionWidth);
    row_->addWidget(caption_);
}

FieldRow& FieldRow::add(QWidget* control) {
    // Reparented so the control lives and hides with the row, whatever parent it was made with.
    control->setParent(this);
    row_->addWidget(control);
    return *this;
}

FieldRow& FieldRow::text(const QString& name, const QString& t) {
    auto* l = new QLabel(t, this);
    l->setObjectName(name);
    row_->addWidget(l);
    return *this;
}

QLabel* FieldRow::unit(const QString& name, const QString& t) {
    auto* l = new QLabel(t, this);
    l->setObjectName(name);
    // A 36-pixel minimum gives short and long unit captions the same room, so the row's stretch
    // starts at one place.
    l->setMinimumWidth(36);
    row_->addWidget(l);
    return l;
}

FieldRow& FieldRow::stretch() {
    row_->addStretch(1);
    return *this;
}

void TypeRows::showFor(int type) const {
    // A field of another type keeps its place: the panel and its rows stand still when the
    // type changes.
    for (FieldRow* row : {muscle, duration, intensity, speed, distance, heartRate, sets, reps, weight})
        if (row) keepPlaceWhenHidden(row);
    // The intensity row is never touched here, so it always shows; muscle must be set by the panel
    // before this runs, as it is used directly.
    const exercise::TypeFields f = exercise::fieldsOf(type);
    muscle->setVisible(f.muscleGroup);
    duration->setVisible(f.duration);
    speed->setVisible(f.speed);
    distance->setVisible(f.distance);
    heartRate->setVisible(f.heartRate);
    sets->setVisible(f.sets);
    reps->setVisible(f.reps);
    weight->setVisible(f.weight);
}

TypeRows addTypeRows(QWidget* parent, QGridLayout* grid, int firstRow, const TypeValues& v, const QString& suffix,
                     bool metric) {
    auto field = [&](const char* value, const QString& caption, int captionWidth) {
        return new FieldRow(parent, "Field" + QString::fromLatin1(value) + suffix, caption, captionWidth);
    };
    // Value "Speed", suffix "View" and end "Unit" give "LabelSpeedViewUnit"; with an empty suffix,
    // "LabelSpeedUnit".
    auto label = [&](const char* value, const char* end) { return "Label" + QString::fromLatin1(value) + suffix + end; };
    // Converts using the view's exact size, so the unit text needs no terminator.
    auto unitText = [](std::string_view u) { return QString::fromUtf8(u.data(), static_cast<int>(u.size())); };
    TypeRows r;
    r.duration = field("Duration", Tr::tr("Duration:"), kLeftCaption);
    // Fixed captions "h", "m" and "s" follow the hours, minutes and seconds boxes.
    r.duration->add(v.hours).text(label("Hours", "Unit"), "h").add(v.minutes).text(label("Minutes", "Unit"), "m");
    r.duration->add(v.seconds).text(label("Seconds", "Unit"), "s");
    r.duration->stretch();
    r.intensity = field("Intensity", Tr::tr("Intensity:"), kRightCaption);
    r.intensity->add(v.intensity).stretch();
    grid->addWidget(r.duration, firstRow, 0);
    grid->addWidget(r.intensity, firstRow, 1);

    r.speed = field("Speed", Tr::tr("Speed:"), kLeftCaption);
    // The unit captions come from the scales by the metric setting, so they match the units the
    // values are in.
    r.speed->add(v.speed).unit(label("Speed", "Unit"), unitText(exercise::speedUnit(metric)));
    r.speed->stretch();
    r.distance = field("Distance", Tr::tr("Distance:"), kRightCaption);
    r.distance->add(v.distance).unit(label("Distance", "Unit"), unitText(exercise::distanceUnit(metric)));
    r.distance->stretch();
    grid->addWidget(r.speed, firstRow + 1, 0);
    grid->addWidget(r.distance, firstRow + 1, 1);

    r.sets = field("Sets", Tr::tr("Sets:"), kLeftCaption);
    // Each range reads "min to max" in one row.
    r.sets->add(v.setsMin).text(label("Sets", "To"), Tr::tr("to")).add(v.setsMax).stretch();
    r.reps = field("Reps", Tr::tr("Reps:"), kRightCaption);
    r.reps->add(v.repsMin).text(label("Reps", "To"), Tr::tr("to")).add(v.repsMax).stretch();
    grid->addWidget(r.sets, firstRow + 2, 0);
    grid->addWidget(r.reps, firstRow + 2, 1);

    r.heartRate = field("HeartRate", Tr::tr("Target Heart Rate:"), kLeftCaption);
    r.heartRate->add(v.heartRate).unit(label("HeartRate", "Unit"), "bpm");
    r.heartRate->stretch();
    r.weight = field("Weight", Tr::tr("Equipment Weight:"), kRightCaption);
    r.weight->add(v.weight).unit(label("Weight", "Unit"), unitText(exercise::weightUnit(metric)));
    r.weight->stretch();
    grid->addWidget(r.heartRate, firstRow + 3, 0);
    grid->addWidget(r.weight, firstRow + 3, 1);
    // The left column takes three parts of spare width to the right column's two.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    return r;
}

QLineEdit* numberBox(QWidget* parent, const char* name, int width) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(width);
    e->setAlignment(Qt::AlignRight);
    // A number box takes at most 12 characters.
    e->setMaxLength(12);
    return e;
}

QLabel* shownValue(QWidget* parent, const char* name, int minWidth) {
    QLabel* l = makeLabel(parent, QString::fromLatin1(name), {}, Role::Strong);
    // The minimum width keeps an empty value from collapsing its row.
    l->setMinimumWidth(minWidth);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace kestrova::gui
