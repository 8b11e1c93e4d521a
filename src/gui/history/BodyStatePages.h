#pragma once
// The body state result panels: the detailed body state history (the date list, eight display
// options with their fields, statuses and live charts) and the body state progress (the first
// and last record of the period compared in six tables).

#include "gui/history/IntakePages.h"
#include "gui/history/HistoryWidgets.h"
#include "history/BodyStateHistory.h"
#include "history/BodyStateProgress.h"

#include <QFrame>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

namespace kestrova::gui {

class HistoryChart;

// A read-only box bound to a value of the current record.
struct BoundValue {
    QLineEdit* box;
    history::ProfileValue value;
};

// One display option of the detailed history: its fields above, and one chart (or several,
// chosen by buttons: torso, limbs and joints; blood pressure and heart rate; the fitness
// categories, each with fields of its own).
class BodyOptionPage : public QFrame {
    Q_OBJECT
public:
    struct View {
        QString button;       // "Torso Profile"; empty for a single chart
        QString buttonName;
        history::BodyChart chart;
        QString chartName;
        std::vector<history::ProfileValue> fields;   // shown with this view only
    };
    BodyOptionPage(QWidget* parent, const QString& objectName, const QString& heading, const QString& prefix,
                   const std::vector<history::ProfileValue>& fields, std::vector<View> views,
                   const history::BodyUnits& units);

    // The grid of the fields, for values the page's owner fills itself.
    QGridLayout* fieldsGrid() const { return grid_; }
    int nextRow() const { return nextRow_; }
    QLineEdit* addField(int row, int column, const QString& caption, const QString& name, const QString& unit,
                        int width = 80);
    // A box of the grid that shows a value of the current record.
    QLineEdit* addValue(int row, int column, history::ProfileValue value);

    void setRecords(const std::vector<history::BodyStateRecord>& records, const history::BodyTargets& targets);
    void showRecord(const history::BodyStateRecord& record, int index);
    void clear();
    void showView(int index);
    int view() const { return view_; }
    HistoryChart* chart(int index) const { return charts_[static_cast<std::size_t>(index)]; }
    int views() const { return static_cast<int>(charts_.size()); }
    // The column of fields beside the chart: the options share its width, so that the chart
    // starts at the same place whichever option is shown.
    int fieldsWidth() const;
    void setFieldsWidth(int width);

signals:
    void rowClicked(int index);

private:
    history::BodyUnits units_;
    QString prefix_;
    QGridLayout* grid_;
    QWidget* fields_ = nullptr;
    int nextRow_ = 0;
    std::vector<View> viewDefs_;
    std::vector<BoundValue> bound_;
    std::vector<QWidget*> viewFields_;   // each view's own fields
    std::vector<QPushButton*> buttons_;
    std::vector<HistoryChart*> charts_;
    QStackedWidget* chartStack_;
    int view_ = 0;
};

// "Body State History Overview": age, gender, height and one category panel at a time, each
// built the first time it is shown.
class BodyStateOverview : public QFrame {
    Q_OBJECT
public:
    enum class Category { BodyMass, Measures, Cardio, Cholesterol, Glucose, Fitness };
    BodyStateOverview(QWidget* parent, const users::UserProfile& profile, const history::BodyUnits& units);
    void showRecord(const history::BodyStateRecord& record);
    void clear();
    void showCategory(Category category);
    Category category() const { return category_; }

private:
    void buildPanel(Category category);
    QLineEdit* box(QGridLayout* grid, QWidget* parent, int row, int column, const QString& caption,
                   history::ProfileValue value, const QString& stem = {});
    history::BodyUnits units_;
    int gender_ = 1;
    Category category_ = Category::BodyMass;
    std::vector<BoundValue> bound_;
    std::array<QPushButton*, 6> buttons_{};
    QStackedWidget* panels_;
    std::array<QWidget*, 6> panelSlots_{};   // a category's place until its panel is built
    std::optional<history::BodyStateRecord> shown_;   // for panels built later
    QLineEdit* age_;
    QLineEdit* genderBox_;
    QLineEdit* heightM_;
    QLineEdit* heightFt_;
    QLineEdit* heightIn_;
    QLineEdit* lbm_ = nullptr;
    QLineEdit* bmi_ = nullptr;
    QLabel* bmiNote_;
    QLineEdit* whr_ = nullptr;
    QLineEdit* shape_ = nullptr;
    QLineEdit* bloodPressure_ = nullptr;
};

// "Detailed Body State History".
class BodyStateListPage : public ResultPage {
    Q_OBJECT
public:
    static constexpr const char* kName = "PanelBodyStateList";
    enum class Option { Overview, Weight, BodyFat, Measures, Cardio, Cholesterol, Glucose, Fitness };
    static constexpr int kOptions = 8;
    BodyStateListPage(QWidget* parent, const HistorySource& source);

    // Lists the period's records; false after the warning when the table cannot be read.
    bool open(const history::HistoryPeriod& period);
    void showOption(Option option);
    Option option() const { return option_; }
    history::ExportTable exportTable() const;
    BodyStateOverview* overview() const { return overview_; }
    // The page of an option; the options other than the overview are built together the first
    // time one of them is shown, since their field columns share one width. Null until then.
    BodyOptionPage* optionPage(Option option) const;

    int selectedDay() const override;
    QWidget* focusList() const override;

private:
    void buildOptionPages();
    void recordChanged(int row);
    // The record of a row on the option pages, when they are built.
    void showOnOptions(int row);
    void LabelPrintWeightDailyClick();
    void LabelPrintWeightDailyGraphClick();
    history::BodyUnits units_;
    history::BodyTargets targets_;
    history::HistoryPeriod period_;
    LinkLabel* printHistory_;
    LinkLabel* printGraphs_;
    RowsModel<history::BodyStateRecord>* records_;
    Option option_ = Option::Overview;
    QListView* dates_;
    QLabel* empty_;
    std::array<QPushButton*, kOptions> optionButtons_{};
    QStackedWidget* options_;
    BodyStateOverview* overview_;
    std::array<BodyOptionPage*, kOptions> pages_{};   // [Overview] unused
    QLineEdit* lbm_ = nullptr;
    QLineEdit* bmi_ = nullptr;
    QLabel* bmiNote_ = nullptr;
    QLineEdit* targetWeight_ = nullptr;
    QLabel* weightStatus_ = nullptr;
    QLineEdit* targetFat_ = nullptr;
    QLabel* fatStatus_ = nullptr;
    QLineEdit* whr_ = nullptr;
    QLineEdit* shape_ = nullptr;
    QLineEdit* bloodPressure_ = nullptr;
    std::array<QPushButton*, 3> delete_{};
};

// "Body State Progress": six options, each a table of the first and last record compared.
class BodyStateProgressPage : public ResultPage {
    Q_OBJECT
public:
    static constexpr const char* kName = "PanelBodyStateProgress";
    BodyStateProgressPage(QWidget* parent, const HistorySource& source);
    bool open(const history::HistoryPeriod& period);
    void showOption(history::ProgressOption option);
    history::ProgressOption option() const { return option_; }
    history::ExportTable exportTable() const;
    const history::BodyStateProgress& progress() const { return progress_; }

private:
    struct RowWidgets {
        QLabel* parameter;
        QLabel* note;
        QLineEdit* start;
        QLineEdit* end;
        QLabel* label;
        QLabel* progress;
    };
    QWidget* buildTable(history::ProgressOption option, const history::BodyStateProgress& shape);
    void LabelPrintWeightAvgClick();
    history::BodyUnits units_;
    history::HistoryPeriod period_;
    LinkLabel* print_;
    history::BodyStateProgress progress_;
    history::ProgressOption option_ = history::ProgressOption::WeightAndBodyFat;
    std::array<QPushButton*, history::kProgressOptionCount> optionButtons_{};
    QStackedWidget* tables_;
    std::vector<std::pair<std::string, RowWidgets>> rows_;
    std::array<QLabel*, history::kProgressOptionCount> startHeads_{};
    std::array<QLabel*, history::kProgressOptionCount> endHeads_{};
    QLabel* weightSummary_;
    QLabel* fatSummary_;
};

} // namespace kestrova::gui
