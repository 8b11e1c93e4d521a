#pragma once
// The planner's read-only display of the selected exercise: the values of its type, " N/A"
// where a value is not used.

#include <QFrame>

class QGridLayout;
class QLabel;
class QPlainTextEdit;

namespace kestrova::exercise { struct PlannedExercise; }

namespace kestrova::gui {

class FieldRow;

class ExerciseDetailsPanel : public QFrame {
    Q_OBJECT
public:
    ExerciseDetailsPanel(bool metric, QWidget* parent);
    void showExercise(const exercise::PlannedExercise& e);
    void clear();

private:
    bool metric_;
    QWidget* content_ = nullptr;
    FieldRow* muscleRow_ = nullptr;
    FieldRow* durationRow_ = nullptr;
    FieldRow* speedRow_ = nullptr;
    FieldRow* distanceRow_ = nullptr;
    FieldRow* heartRateRow_ = nullptr;
    FieldRow* setsRow_ = nullptr;
    FieldRow* repsRow_ = nullptr;
    FieldRow* weightRow_ = nullptr;
    FieldRow* intensityRow_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QLabel* type_ = nullptr;
    QLabel* muscle_ = nullptr;
    QLabel* hours_ = nullptr;
    QLabel* minutes_ = nullptr;
    QLabel* seconds_ = nullptr;
    QLabel* intensity_ = nullptr;
    QLabel* speed_ = nullptr;
    QLabel* distance_ = nullptr;
    QLabel* heartRate_ = nullptr;
    QLabel* setsMin_ = nullptr;
    QLabel* setsMax_ = nullptr;
    QLabel* repsMin_ = nullptr;
    QLabel* repsMax_ = nullptr;
    QLabel* weight_ = nullptr;
    QPlainTextEdit* instructions_ = nullptr;
};

} // namespace kestrova::gui
