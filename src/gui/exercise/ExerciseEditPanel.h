#pragma once
// The planner's edit panel: one exercise being added or modified, with the catalogue
// selectors, the value boxes of its type, the instructions and the reference site link.

#include "exercise/Planner.h"
#include "gui/exercise/FieldRow.h"

#include <QFrame>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace kestrova::session { struct RunSettings; class FoodData; }

namespace kestrova::gui {

class LinkLabel;
class ValueBoxes;

class ExerciseEditPanel : public QFrame {
    Q_OBJECT
public:
    // The catalogue selectors list what `foods` holds.
    ExerciseEditPanel(const session::RunSettings& run, const session::FoodData& foods, QWidget* parent);

    // A new exercise of a type: every value 0, intensity "Low", texts empty.
    void startAdd(int type);
    // The boxes filled from the exercise.
    void startModify(const exercise::PlannedExercise& e);
    void clear();

    bool adding() const { return adding_; }
    int type() const { return entry_.type; }
    // Every box read; nothing after a refused box (warned and focused).
    std::optional<exercise::ExerciseEntry> entry();

signals:
    void acceptClicked();
    void closeClicked();

private:
    void ComboBoxMuscleGroupsSelect();
    void ComboBoxExerciseSelect();
    void LabelExerciseWebClick();
    void InstructionsContextMenu(const QPoint& at);

    void start(int type);
    void fillCardio();
    void fillMuscleGroups(int catalogueType, const QString& current);
    void fillExercises();
    void showEntry();

    const session::FoodData& foods_;
    bool metric_ = true;
    bool adding_ = true;
    exercise::ExerciseEntry entry_;
    ValueBoxes* boxes_ = nullptr;

    FieldRow* exerciseRow_ = nullptr;
    TypeRows fields_;

    QComboBox* muscleGroups_ = nullptr;
    QComboBox* exercises_ = nullptr;
    QLineEdit* activity_ = nullptr;
    QLineEdit* hours_ = nullptr;
    QLineEdit* minutes_ = nullptr;
    QLineEdit* seconds_ = nullptr;
    QComboBox* intensity_ = nullptr;
    QLineEdit* speed_ = nullptr;
    QLineEdit* distance_ = nullptr;
    QLineEdit* heartRate_ = nullptr;
    QLineEdit* setsMin_ = nullptr;
    QLineEdit* setsMax_ = nullptr;
    QLineEdit* repsMin_ = nullptr;
    QLineEdit* repsMax_ = nullptr;
    QLineEdit* weight_ = nullptr;
    QPlainTextEdit* instructions_ = nullptr;
    LinkLabel* webLink_ = nullptr;
    QToolButton* webPicture_ = nullptr;
    QPushButton* accept_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace kestrova::gui
