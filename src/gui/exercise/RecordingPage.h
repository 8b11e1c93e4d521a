#pragma once
// The recording view of the exercise screen: a date, a program and a day; the day's exercises
// in order, each recorded with the values as performed, optionally raising the program; and
// the undo of the last save.

#include "exercise/Planner.h"
#include "exercise/Recording.h"
#include "gui/exercise/FieldRow.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace kestrova::session { struct RunSettings; class ExercisePrograms; }

namespace kestrova::gui {

class ValueBoxes;

class RecordingPage : public QWidget {
    Q_OBJECT
public:
    RecordingPage(const session::RunSettings& run, session::ExercisePrograms& programs, QWidget* parent);

    // The view as it opens: programs refreshed, none chosen, today's date, day 1.
    void start();

    const std::vector<exercise::PlannedExercise>& rows() const { return rows_; }
    bool undoAvailable() const { return undo_.has_value(); }

signals:
    void closed();

private:
    void ComboBoxWeekRecordSelect();
    void DateTimePickerRecordDateChange();
    void DataSourceUserActivityRecordDataChange();
    void AdvGlowButtonActivityRecordAcceptClick();
    void AdvGlowButtonActivityRecordDeleteClick();

    void loadDay();
    // Reads the day again after a save or undo, keeping the selection and the boxes.
    void reloadRows(int select);
    void clearParameters();
    void forgetUndo();
    int currentIndex() const;

    const session::RunSettings& run_;
    session::ExercisePrograms& programs_;
    bool metric_ = true;
    std::vector<exercise::PlannedExercise> rows_;
    exercise::ExerciseEntry performance_;
    std::optional<exercise::UndoRecord> undo_;
    bool loading_ = false;
    ValueBoxes* boxes_ = nullptr;

    QDateEdit* date_ = nullptr;
    QComboBox* week_ = nullptr;
    QLabel* startDate_ = nullptr;
    QComboBox* day_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLabel* listEmpty_ = nullptr;
    QLabel* type_ = nullptr;
    QLabel* muscle_ = nullptr;
    TypeRows fields_;
    QLineEdit* hours_ = nullptr;
    QLineEdit* minutes_ = nullptr;
    QLineEdit* seconds_ = nullptr;
    QComboBox* intensity_ = nullptr;
    QLineEdit* speed_ = nullptr;
    QLineEdit* distance_ = nullptr;
    QLineEdit* heartRate_ = nullptr;
    QComboBox* fatigue_ = nullptr;
    QLineEdit* sets_ = nullptr;
    QLineEdit* reps_ = nullptr;
    QLineEdit* weight_ = nullptr;
    QCheckBox* update_ = nullptr;
    QPushButton* accept_ = nullptr;
    QPushButton* undoButton_ = nullptr;
};

} // namespace kestrova::gui
