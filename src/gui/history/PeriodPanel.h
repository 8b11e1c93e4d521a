#pragma once
// The selection panel of the history screen (PanelSelectInfo) for every kind: heading, the
// available period, the selection method with its fields, the kind's analysis buttons and its
// close button. It holds the screen's HistoryPeriod and evaluates it for an analysis.

#include "gui/history/HistorySource.h"
#include "history/Periods.h"

#include <QFrame>

#include <map>
#include <vector>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrova::gui {

class RadioGroup;

class PeriodPanel : public QFrame {
    Q_OBJECT
public:
    PeriodPanel(QWidget* parent, const HistorySource& source);

    // An analysis button of a kind; its clicks go to the screen. Buttons of other kinds hide.
    QPushButton* addAnalysisButton(history::HistoryKind kind, const QString& objectName, const QString& caption);

    // The fresh search of a kind; false when it could not read (the warning is shown and the
    // panel stays as it was).
    bool choose(history::HistoryKind kind);
    // EvaluateInfoPeriod: the selected period from the method and its fields, with messages.
    bool EvaluateInfoPeriod();
    history::HistoryPeriod& period() { return period_; }

    // Each time the screen is shown: FromTo, both pickers on today.
    void reset();

signals:
    void closeClicked();

private:
    void RadioGroupSelectMethodClick(int index);
    void EditLastNoDaysExit();
    void pickerClosed(history::Picker which);
    int pickerDay(QDateEdit* picker) const;
    void setPicker(QDateEdit* picker, int day);

    HistorySource source_;
    history::HistoryPeriod period_;
    QLabel* heading_;
    QLabel* availableLabel_;
    QLineEdit* editStart_;
    QLineEdit* editEnd_;
    RadioGroup* method_;
    QFrame* panelFromTo_;
    QFrame* panelLastNoDays_;
    QDateEdit* pickerFrom_;
    QDateEdit* pickerTo_;
    QLineEdit* editLastNoDays_;
    QWidget* buttonBox_;
    QPushButton* close_;
    std::vector<std::pair<history::HistoryKind, QPushButton*>> buttons_;
};

} // namespace kestrova::gui
