#pragma once
// The history screen (opened from the console's "My History"): the introduction with the four
// kinds, the selection panel of the chosen kind, and the result panels of the analyses, with
// the export progress panel over them.

#include "gui/history/HistorySource.h"
#include "history/Exports.h"
#include "history/Periods.h"
#include "session/RunSettings.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace kestrova::gui {

class AverageIntakePage;
class BodyStateListPage;
class BodyStateProgressPage;
class DailyIntakePage;
class ExerciseHistoryPage;
class ExportPanel;
class IntakeListPage;
class PeriodPanel;
class ResultPage;
class ThresholdPage;

class FormResults : public QDialog {
    Q_OBJECT
public:
    // For the named user logged in.
    FormResults(const session::RunSettings& run, session::WindowPlace window, session::LoggedInUser& user,
                QWidget* console);

    QWidget* currentPage() const;
    PeriodPanel* periodPanel() const { return select_; }
    ExportPanel* exportPanel() const { return exportPanel_; }

private:
    // Introduction.
    void AdvGlowButtonIntakeTrackingClick();
    void AdvGlowButtonWeightTrackingClick();
    void AdvGlowButtonExerciseTrackingClick();
    void AdvGlowButtonCompareClick();
    void chooseKind(history::HistoryKind kind);
    // Analyses of the selection panel.
    void AdvGlowButtonIntake1Click();
    void AdvGlowButtonIntake2Click();
    void AdvGlowButtonIntake3Click();
    void AdvGlowButtonCalculateClick();
    void AdvGlowButtonWeight1Click();
    void AdvGlowButtonWeight2Click();
    void AdvGlowButtonExercise1Click();
    // The detailed list of a kind over the selected period.
    void openDetailedList(history::HistoryKind kind);
    // Deletions of the detailed lists, and the period found again afterwards.
    void deleteHistory(history::HistoryKind kind, ResultPage* page, int scope);
    void afterDeletion(history::HistoryKind kind, bool listAgain);
    // Exports of the result panels.
    void runExport(history::ExportKind kind, const std::function<history::ExportTable()>& build);
    void showPage(QWidget* page);

    session::LoggedInUser& user_;
    HistorySource source_;
    QStackedWidget* pages_;
    QWidget* intro_;
    PeriodPanel* select_;
    IntakeListPage* intakeList_;
    DailyIntakePage* dailyIntake_;
    AverageIntakePage* averageIntake_;
    ThresholdPage* threshold_;
    BodyStateListPage* bodyState_;
    BodyStateProgressPage* progress_;
    ExerciseHistoryPage* exercise_;
    ExportPanel* exportPanel_;
};

} // namespace kestrova::gui
