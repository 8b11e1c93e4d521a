#pragma once
// A caption, its controls and a unit caption side by side, shown or hidden as one: the pieces
// of the exercise panels whose presence depends on the exercise type.

#include <QWidget>

#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QGridLayout;

namespace kestrova::gui {

class FieldRow : public QWidget {
public:
    // `captionWidth` 0 lets the caption take its own width.
    FieldRow(QWidget* parent, const QString& name, const QString& caption, int captionWidth = 0);

    // Adds a control, or a caption between controls ("to", "h").
    FieldRow& add(QWidget* control);
    FieldRow& text(const QString& name, const QString& text);
    // The trailing unit caption, kept so that the unit setting can change it.
    QLabel* unit(const QString& name, const QString& text);
    FieldRow& stretch();
    QLabel* caption() const { return caption_; }

private:
    QHBoxLayout* row_;
    QLabel* caption_;
};

// Caption widths of the two columns of an exercise panel.
inline constexpr int kLeftCaption = 148;
inline constexpr int kRightCaption = 132;

// The fields of an exercise panel that come and go with the exercise's type.
struct TypeRows {
    FieldRow* muscle = nullptr;
    FieldRow* duration = nullptr;
    FieldRow* intensity = nullptr;
    FieldRow* speed = nullptr;
    FieldRow* distance = nullptr;
    FieldRow* heartRate = nullptr;
    FieldRow* sets = nullptr;
    FieldRow* reps = nullptr;
    FieldRow* weight = nullptr;

    // Shows the fields the type uses (the intensity always shows); the others keep their place.
    void showFor(int type) const;
};

// The value controls of a two-column exercise panel, in the order the panel made them.
struct TypeValues {
    QWidget* hours;
    QWidget* minutes;
    QWidget* seconds;
    QWidget* intensity;
    QWidget* speed;
    QWidget* distance;
    QWidget* setsMin;
    QWidget* setsMax;
    QWidget* repsMin;
    QWidget* repsMax;
    QWidget* heartRate;
    QWidget* weight;
};

// Puts the values in their fields on four rows of a two-column grid from `firstRow` on:
// duration and intensity, speed and distance, sets and reps, heart rate and equipment weight.
// The fields and their captions are named after the value with `suffix` ("FieldSpeedView",
// "LabelSpeedViewUnit"); the muscle group field is left to the panel.
TypeRows addTypeRows(QWidget* parent, QGridLayout* grid, int firstRow, const TypeValues& values, const QString& suffix,
                     bool metric);

// A narrow, right-aligned box for a number.
QLineEdit* numberBox(QWidget* parent, const char* name, int width = 64);
// A value the user reads and cannot type in: a label in the common look's strong role.
QLabel* shownValue(QWidget* parent, const char* name, int minWidth);

} // namespace kestrova::gui
