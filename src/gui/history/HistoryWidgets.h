#pragma once
// Pieces the history pages share: the period summary of a result panel, the nutrient fields of
// an intake, the macro-nutrient pies and status fields, each in the common look.

#include "history/IntakeHistory.h"
#include "history/Periods.h"
#include "gui/common/MacroPie.h"
#include "gui/common/RowsModel.h"

#include <QFrame>
#include <QLabel>
#include <QString>

#include <array>
#include <string>
#include <vector>

class QGridLayout;
class QLineEdit;
class QAbstractItemModel;
class QListView;
class QChartView;

namespace kestrova::nutrition { struct DietaryReferenceSet; }

namespace kestrova::gui {


// A read-only value box.
QLineEdit* valueBox(QWidget* parent, const QString& objectName, int width = 70);
// A label that shows a status in its colour role.
QLabel* statusLabel(QWidget* parent, const QString& objectName);
void showStatus(QLabel* label, const std::string& text, history::StatusColour colour);
// A heading label of a page or a group.
QLabel* headingLabel(QWidget* parent, const QString& objectName, const QString& text, bool group = false);
// A list view of data rows: single selection, rows of one height.
QListView* rowList(QWidget* parent, const QString& objectName, QAbstractItemModel* rows);
// The rows of a list of dates: day numbers shown as "dd MMM yyyy".
using DayRows = RowsModel<int>;
DayRows* dayRows(QObject* parent);

// "FROM:", "TO:", "Total Calendar Days:" and "Total Data Days:" of a result panel. The threshold
// shows two data-day counts ("Data Days Intake:", "Data Days Body State:").
class PeriodSummary : public QFrame {
public:
    PeriodSummary(QWidget* parent, const QString& prefix, bool twoDataDays = false);
    void show(const history::HistoryPeriod& period, int dataDays, int secondDataDays = 0);
    QLineEdit* from() const { return from_; }
    QLineEdit* to() const { return to_; }

private:
    QLineEdit* from_;
    QLineEdit* to_;
    QLineEdit* calendar_;
    QLineEdit* data_;
    QLineEdit* data2_ = nullptr;
};

// A macro pie of the history pages, its parts named after `name` and its texts as small as
// the listing's beside it.
MacroPie* historyPie(QWidget* parent, const QString& name, const QString& title, int size = 130);
// The target ratio, or "No target macro-nutrient ratio specified".
void showTarget(MacroPie* pie, const history::TargetPie& target);

// The values of an intake (an item, a day, an average) with the captions, decimals and
// reference percentages of the nutrient set: energy and macro-nutrients, then the micro-
// nutrient listing ("Fatty Acids:", "Vitamins:", "Minerals:") unless the user shows macro-
// nutrients only. Controls are named prefix + the nutrient's stem ("EditDailyKcal").
class NutrientFields : public QFrame {
public:
    NutrientFields(QWidget* parent, const QString& prefix, bool micro, bool metric,
                   const nutrition::DietaryReferenceSet* references);
    void showValues(const nutrition::NutrientValues& values);
    void clear();
    QLineEdit* value(nutrition::Nutrient n) const { return values_[n]; }
    QLineEdit* glycemicLoad() const { return gl_; }
    // A widget beside the values: under the minerals, or right of the macro-nutrients when
    // the micro-nutrients are hidden.
    void addAside(QWidget* widget);
    // For a page with a list beside the listing: the glycemic load note wraps, so the first
    // unit column keeps only the room its units need and the captions get the rest.
    void fitBesideAList();
    // For a page whose list beside the listing needs height: the energy and macro-nutrients
    // move to a panel of their own (returned; the page puts it beside the list), `lead` heads
    // the fatty acids, and the vitamins run on at the head of the minerals' column, so that
    // the listing keeps every value in fewer rows.
    QFrame* splitOffMacroNutrients(QWidget* lead);

private:
    void addRow(QGridLayout* grid, int row, int column, nutrition::Nutrient n);
    bool metric_;
    bool micro_;
    const nutrition::DietaryReferenceSet* references_;
    std::array<QLineEdit*, nutrition::kNutrientCount> values_{};
    std::array<QLabel*, nutrition::kNutrientCount> units_{};
    std::array<QLabel*, nutrition::kNutrientCount> captions_{};
    std::array<QLabel*, 3> groups_{};  // "Fatty Acids:", "Vitamins:", "Minerals:"
    QLabel* glCaption_ = nullptr;
    QLineEdit* gl_ = nullptr;
    QLabel* glNote_ = nullptr;
    int asideRow_ = 12;  // the first row of a widget beside the values, under the minerals
};

} // namespace kestrova::gui
