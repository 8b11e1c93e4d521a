#pragma once
// The result panels of the intake history (detailed list, consolidated daily intake, average
// daily intake) and of the daily energy threshold, each over the selected period.

#include "gui/history/HistoryWidgets.h"
#include "history/EnergyThreshold.h"
#include "history/Exports.h"
#include "history/IntakeHistory.h"
#include "gui/history/HistorySource.h"
#include "history/Periods.h"
#include "session/PrintedReports.h"

#include <QFrame>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;


namespace kestrova::gui {

class HistoryChart;
class LinkLabel;
class NutrientFields;
class PeriodSummary;
class MacroPie;

// What every result page shares: its title, the period fields, an export button, deletion
// buttons where the page has them and a close button at the bottom. Export, deletion and close
// go to the screen.
class ResultPage : public QFrame {
    Q_OBJECT
public:
    ResultPage(QWidget* parent, const HistorySource& source, const QString& objectName, const QString& title,
               const QString& prefix, bool twoDataDays = false);
    QPushButton* exportButton() const { return export_; }
    QPushButton* closeButton() const { return close_; }

    // What a deletion works on: the selected date (day number, 0 without one), the selected
    // item's row (0 without one), and the list that takes the focus back after a No.
    virtual int selectedDay() const { return 0; }
    virtual std::int64_t selectedItemRow() const { return 0; }
    virtual QWidget* focusList() const { return nullptr; }
    // After an item deletion that left items on its date: the items of that date again.
    virtual void refreshItems() {}

    // Builds the next part of the page left for later (see deferPart); true while parts are
    // still left after it.
    bool buildNextPart();
    // Builds every part left: a page is whole before it shows or is filled.
    void finishBuilding();

signals:
    void exportClicked();
    void closeClicked();
    // A deletion button: the scope as history::DeleteScope.
    void deleteClicked(int scope);

protected:
    // The page's body, between the period fields and the buttons.
    QWidget* body() const { return body_; }
    void addButtons(const QString& exportName, const QString& exportCaption, const QString& closeName,
                    const QString& closeCaption);
    // A deletion button beside the export button, in a grid of two rows.
    QPushButton* addDeleteButton(const QString& name, const QString& caption, int scope, int row, int column);
    // The period and its data days; with no data day there is nothing to export.
    void showPeriod(const history::HistoryPeriod& period, int dataDays);
    bool metric() const;
    history::IntakeTargets targets() const;
    bool micro() const;
    // A print link in the title row; the page enables it and opens its report with
    // openReport(), from what it shows (its period, its selection).
    LinkLabel* addPrintLink(const QString& name, const QString& caption);
    void openReport(std::optional<reports::Report> report);
    // The report builders of the user file; the reports are for the logged-in user.
    session::PrintedReports& printed() const;
    reports::ReportUser reportUser() const;
    // A part of the page (its value listing, a chart) built after the rest, on a pass of the
    // event loop of its own when the page is built ahead of need; the parts in the order given.
    void deferPart(std::function<void()> part);

    HistorySource source_;
    QHBoxLayout* titleRow_;
    PeriodSummary* summary_;
    QWidget* body_;
    QPushButton* export_ = nullptr;
    QPushButton* close_ = nullptr;
    QGridLayout* actions_ = nullptr;

private:
    std::deque<std::function<void()>> parts_;
};

// "Detailed Intake History": the days with intake, the items of the current day and the
// values of the current item.
class IntakeListPage : public ResultPage {
    Q_OBJECT
public:
    static constexpr const char* kName = "PanelIntakeList";
    IntakeListPage(QWidget* parent, const HistorySource& source);
    // Lists the period's days; false after the warning when the table cannot be read.
    bool open(const history::HistoryPeriod& period);
    history::ExportTable exportTable() const;

    int selectedDay() const override;
    std::int64_t selectedItemRow() const override;
    QWidget* focusList() const override;
    void refreshItems() override;
    // The days listed and the items of the current day.
    const std::vector<int>& days() const;
    std::vector<std::int64_t> pickedItemRows() const;

signals:
    // Intake was copied to `day`: the available period may have grown.
    void intakeCopied(int day);

private:
    // "Copy to Date...": the picked items or the whole day, to a date picked (today first).
    void AdvGlowButtonIntakeCopyClick();
    // The list again over the period widened to `day`, with that day current.
    void showDay(int day);
    void dateChanged(int row);
    void itemChanged(int row);
    void LabelPrintIntakeListClick();
    void LabelPrintIntakeFoodItemClick();
    history::HistoryPeriod period_;
    LinkLabel* printList_;
    LinkLabel* printItem_;
    DayRows* days_;
    RowsModel<history::IntakeItem>* dayItems_;
    QListView* dates_;
    QListView* items_;
    QLabel* itemsHeading_;
    QLabel* empty_;
    QLabel* quantity_;
    QLabel* description_;
    NutrientFields* fields_;
    MacroPie* pie_;
    std::array<QPushButton*, 4> delete_{};
    QPushButton* copy_;
};

// "Consolidated Daily Intake History": one total per day with its statuses and live charts.
class DailyIntakePage : public ResultPage {
public:
    static constexpr const char* kName = "PanelDailyIntake";
    enum class Option { Overview, Energy, MacroNutrients, GlycemicLoad };
    DailyIntakePage(QWidget* parent, const HistorySource& source);
    bool open(const history::HistoryPeriod& period);
    void showOption(Option option);
    Option option() const { return option_; }
    history::ExportTable exportTable() const;
    // Null until built: the options other than the overview are built together the first
    // time one of them is shown.
    HistoryChart* chart(Option option) const;

private:
    void buildOptionPages();
    // The period's charts, on the option pages once built.
    void showCharts();
    void dayChanged(int row);
    // A day's values on the option pages, once built.
    void showDayOnOptions(int row);
    void printDaily(reports::DailyForm form);
    history::HistoryPeriod period_;
    LinkLabel* printDays_;
    LinkLabel* printGraphs_;
    RowsModel<history::DailyTotals>* days_;
    Option option_ = Option::Overview;
    QListView* dates_;
    QLabel* empty_;
    std::array<QPushButton*, 4> optionButtons_{};
    QStackedWidget* options_;
    NutrientFields* overview_;
    MacroPie* overviewPie_;
    QLineEdit* energyIntake_ = nullptr;
    QLineEdit* requirement_ = nullptr;
    QLineEdit* target_ = nullptr;
    QLabel* requirementStatus_ = nullptr;
    QLabel* targetStatus_ = nullptr;
    QLineEdit* netCarb_ = nullptr;
    QLineEdit* protein_ = nullptr;
    QLineEdit* fat_ = nullptr;
    MacroPie* dayPie_ = nullptr;
    MacroPie* targetPie_ = nullptr;
    std::array<QLabel*, 3> ratioStatus_{};
    QLineEdit* glycemicLoad_ = nullptr;
    HistoryChart* energyChart_ = nullptr;
    HistoryChart* macroChart_ = nullptr;
    HistoryChart* glChart_ = nullptr;
};

// "Average Daily Intake History": the mean of the daily totals over the days with intake.
class AverageIntakePage : public ResultPage {
public:
    static constexpr const char* kName = "PanelAverageIntake";
    enum class Option { Energy, Nutrients };
    AverageIntakePage(QWidget* parent, const HistorySource& source);
    bool open(const history::HistoryPeriod& period);
    void showOption(Option option);
    history::ExportTable exportTable() const;

private:
    void LabelPrintIntakeAvgClick();
    history::HistoryPeriod period_;
    LinkLabel* print_;
    history::IntakeFields shown_;
    std::array<QPushButton*, 2> optionButtons_{};
    QLabel* heading_;
    QStackedWidget* options_;
    QLabel* empty_;
    QLabel* unmeasured_;   // the days of the period with imported items that carry no vitamins and minerals
    QLineEdit* energy_;
    QLineEdit* requirement_;
    QLineEdit* target_;
    QLabel* requirementStatus_;
    QLabel* targetStatus_;
    NutrientFields* fields_;
    MacroPie* pie_;
    MacroPie* targetPie_;
    std::array<QLabel*, 3> ratioStatus_{};
};

// "Daily Energy Threshold (Daily Metabolic Rate)" with the energy-balance estimate beside it.
class ThresholdPage : public ResultPage {
public:
    static constexpr const char* kName = "PanelThreshold";
    ThresholdPage(QWidget* parent, const HistorySource& source);
    void showResult(const history::HistoryPeriod& period, const history::ThresholdResult& result);

private:
    void LabelPrintCompareAvgClick();
    history::HistoryPeriod period_;
    LinkLabel* print_;
    NutrientFields* fields_;
    MacroPie* pie_;
    QLabel* weightChange_;
    QLabel* bodyFatChange_;
    QLineEdit* threshold_;
    QLineEdit* balance_;
    QLabel* balanceNote_;
};

} // namespace kestrova::gui
