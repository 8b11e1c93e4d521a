#pragma once
// The planner's read-only display of the selected exercise: the values of its type, " N/A"
// where a value is not used.

#include "gui/exercise/FieldRow.h"

#include <QFrame>

class QLabel;
class QPlainTextEdit;

namespace kestrova::exercise { struct PlannedExercise; }

namespace kestrova::gui {

class ExerciseDetailsPanel : public QFrame {
    Q_OBJECT
public:
    ExerciseDetailsPanel(bool metric, QWidget* parent);
    void showExercise(const exercise::PlannedExercise& e);
    void clear();

private:
    bool metric_;
    QWidget* content_ = nullptr;
    TypeRows fields_;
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
