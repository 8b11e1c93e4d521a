#pragma once
// The planner view of the exercise screen: one day of one program, its exercises listed, shown,
// added, modified, deleted and reordered, and the program's week start date.

#include "exercise/Planner.h"
#include "gui/reports/FormPrintPreview.h"

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace kestrova::session {
struct RunSettings;
class ExercisePrograms;
class FoodData;
} // namespace kestrova::session

namespace kestrova::gui {

class ExerciseDetailsPanel;
class ExerciseEditPanel;
class LinkLabel;

class PlannerPage : public QWidget {
    Q_OBJECT
public:
    // `foods` gives the exercise catalogue of the edit panel; `printing` opens the program sheets.
    PlannerPage(const session::RunSettings& run, session::ExercisePrograms& programs, const session::FoodData& foods,
                ReportOpener printing, QWidget* parent);

    // Opens the planner on a program at day 1.
    void openProgram(const QString& name);

    bool editing() const { return editing_; }
    const std::vector<exercise::PlannedExercise>& rows() const { return rows_; }

signals:
    void closed();

private:
    void ComboBoxWeekSelect();
    void DataSourceUserActivityDataChange();
    void AdvGlowButtonAddCardioClick();
    void AdvGlowButtonAddWeightClick();
    void AdvGlowButtonAddOtherClick();
    void AdvGlowButtonEditActivityClick();
    void AdvGlowButtonUserActivityDeleteClick();
    void AdvGlowButtonUserActivityClearAllClick();
    void AdvGlowButtonMoveUpClick();
    void AdvGlowButtonMoveDownClick();
    void AdvGlowButtonAcceptExerciseClick();
    void AdvGlowButtonCloseExerciseClick();
    void DateTimePickerWeekStartDateChange();
    void CheckBoxIgnoreStartDateClick(bool checked);
    void LabelPrintWeekPlanClick();
    void LabelPrintDayPlanClick();
    void printSheet(bool oneDay);

    // Reloads the day and selects the row with the given id, else the row at `index`.
    void loadDay(std::int64_t selectRow = 0, int index = 0);
    void showStartDate();
    void refreshPrograms(const QString& select);
    void updateButtons();
    void move(bool up);
    void startEditing(bool adding, int type);
    void stopEditing();
    void showBrowsingHelp();
    int currentIndex() const;
    std::string program() const;
    std::string day() const;

    const session::RunSettings& run_;
    session::ExercisePrograms& programs_;
    ReportOpener printing_;
    std::vector<exercise::PlannedExercise> rows_;
    bool editing_ = false;
    bool loading_ = false;

    QComboBox* week_ = nullptr;
    QComboBox* day_ = nullptr;
    QDateEdit* startDate_ = nullptr;
    QCheckBox* noStartDate_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLabel* listEmpty_ = nullptr;
    QStackedWidget* panels_ = nullptr;
    ExerciseDetailsPanel* details_ = nullptr;
    ExerciseEditPanel* edit_ = nullptr;
    QLabel* helpTitle_ = nullptr;
    QLabel* help_ = nullptr;
    QPushButton* addCardio_ = nullptr;
    QPushButton* addWeight_ = nullptr;
    QPushButton* addOther_ = nullptr;
    QPushButton* modify_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* deleteAll_ = nullptr;
    QPushButton* moveUp_ = nullptr;
    QPushButton* moveDown_ = nullptr;
    QPushButton* close_ = nullptr;
    LinkLabel* printWeek_ = nullptr;
    LinkLabel* printDay_ = nullptr;
    QCheckBox* omitInstructions_ = nullptr;
};

} // namespace kestrova::gui
