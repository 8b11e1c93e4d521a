#pragma once
// The detailed exercise history panel: the days of the period with exercises, the exercises of
// the current day in recording order, and the parameters of the current exercise.

#include "gui/history/HistoryWidgets.h"
#include "gui/history/IntakePages.h"
#include "history/ExerciseHistory.h"

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace kestrova::gui {

class ExerciseHistoryPage : public ResultPage {
    Q_OBJECT
public:
    static constexpr const char* kName = "PanelExerciseList";
    ExerciseHistoryPage(QWidget* parent, const HistorySource& source);
    // Lists the period's days; false after the warning when the table cannot be read.
    bool open(const history::HistoryPeriod& period);

    int selectedDay() const override;
    std::int64_t selectedItemRow() const override;
    QWidget* focusList() const override;
    void refreshItems() override;

private:
    void dayChanged(int row);
    void exerciseChanged(int row);
    void LabelPrintExerciseListClick();
    void LabelPrintExerciseDayClick();
    // One line of "Exercise Parameters": its caption, boxes and units shown or hidden together.
    struct Line {
        std::vector<QWidget*> widgets;
        void setVisible(bool on) const;
    };
    QLineEdit* addLine(int row, const QString& caption, const QString& name, const QString& unit, int width,
                       Line& line);

    history::HistoryPeriod period_;
    LinkLabel* printPeriod_;
    LinkLabel* printDay_;
    DayRows* days_;
    RowsModel<history::ExerciseRecord>* dayExercises_;
    QListView* dates_;
    QListView* exercises_;
    QLabel* exercisesHeading_;
    QLabel* empty_;
    QWidget* parameters_;
    QGridLayout* grid_;
    QLineEdit* type_;
    QLineEdit* muscleGroup_;
    QLineEdit* hours_;
    QLineEdit* minutes_;
    QLineEdit* seconds_;
    QLineEdit* intensity_;
    QLineEdit* speed_;
    QLineEdit* distance_;
    QLineEdit* heartRate_;
    QLineEdit* fatigue_;
    QLineEdit* sets_;
    QLineEdit* reps_;
    QLineEdit* weight_;
    QLineEdit* workload_;
    Line muscleLine_, durationLine_, speedLine_, distanceLine_, heartRateLine_, setsLine_, repsLine_, weightLine_,
        workloadLine_;
    std::array<QPushButton*, 4> delete_{};
};

} // namespace kestrova::gui
