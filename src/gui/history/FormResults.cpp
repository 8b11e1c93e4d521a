#include "gui/history/FormResults.h"

#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/users/ButtonHeight.h"
#include "gui/history/ExportPanel.h"
#include "gui/history/HistoryWidgets.h"
#include "gui/history/IntakePages.h"
#include "gui/history/PeriodPanel.h"
#include "history/EnergyThreshold.h"
#include "session/AppState.h"
#include "session/Session.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kestrova::gui {

using history::HistoryKind;

FormResults::FormResults(session::AppState& state, QWidget* console) : QDialog(console), state_(state) {
    setObjectName("TFormResults");
    QVBoxLayout* root = nullptr;
    QHBoxLayout* header = beginModuleScreen(this, state_, root);
    auto* title = new QLabel("My History", header->parentWidget());
    title->setObjectName("LabelTitle");
    title->setStyleSheet("font-size: 17pt; font-weight: bold;");
    header->addWidget(title);
    header->addStretch();
    auto* loggedIn = new QLabel(qs(session::loggedInLabel(state_)), header->parentWidget());
    loggedIn->setObjectName("LabelLoggedIn");
    loggedIn->setStyleSheet("font-size: 10pt; font-weight: bold;");
    header->addWidget(loggedIn);

    pages_ = new QStackedWidget(this);
    pages_->setObjectName("PageControlResults");
    root->addWidget(pages_, 1);

    // Introduction.
    intro_ = new QFrame(pages_);
    intro_->setObjectName("PanelMonitorIntro");
    auto* grid = new QGridLayout(intro_);
    grid->setContentsMargins(120, 40, 120, 40);
    grid->setHorizontalSpacing(30);
    grid->setVerticalSpacing(24);
    auto* heading = headingLabel(intro_, "LabelMonitorIntro", "Analyze your recorded history over a period you choose");
    heading->setAlignment(Qt::AlignCenter);
    grid->addWidget(heading, 0, 0, 1, 2);
    auto* who = new QLabel(qs(session::loggedInLabel(state_)), intro_);
    who->setObjectName("LabelIntroLoggedIn");
    who->setAlignment(Qt::AlignCenter);
    grid->addWidget(who, 1, 0, 1, 2);
    auto big = [&](const char* name, const char* caption, int row, int column) {
        auto* b = makeGlowButton(intro_, name, caption);
        setButtonHeight(b, 80);
        grid->addWidget(b, row, column);
        return b;
    };
    auto* intake = big("AdvGlowButtonIntakeTracking", "View and Analyze\nIntake History", 2, 0);
    auto* body = big("AdvGlowButtonWeightTracking", "View and Analyze\nBody State History", 2, 1);
    auto* exercise = big("AdvGlowButtonExerciseTracking", "View and Analyze\nExercise History", 3, 0);
    auto* compare = big("AdvGlowButtonCompare", "Calculate Daily\nEnergy Threshold", 3, 1);
    // The body state and exercise analyses are not built yet.
    for (auto* b : {body, exercise}) {
        b->setEnabled(false);
        b->setToolTip("Not available yet");
    }
    auto* closeRow = new QHBoxLayout();
    closeRow->addStretch();
    auto* close = makeGlowButton(intro_, "AdvGlowButtonCloseResults", "Close\nMy History", "red");
    close->setMinimumWidth(150);
    setButtonHeight(close, 52);
    closeRow->addWidget(close);
    grid->addLayout(closeRow, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    pages_->addWidget(intro_);

    select_ = new PeriodPanel(pages_, state_);
    pages_->addWidget(select_);
    intakeList_ = new IntakeListPage(pages_, state_);
    dailyIntake_ = new DailyIntakePage(pages_, state_);
    averageIntake_ = new AverageIntakePage(pages_, state_);
    threshold_ = new ThresholdPage(pages_, state_);
    for (QWidget* p : std::initializer_list<QWidget*>{intakeList_, dailyIntake_, averageIntake_, threshold_})
        pages_->addWidget(p);

    auto* intake1 = select_->addAnalysisButton(HistoryKind::Intake, "AdvGlowButtonIntake1", "Detailed Intake History");
    auto* intake2 = select_->addAnalysisButton(HistoryKind::Intake, "AdvGlowButtonIntake2", "Consolidated Daily Intake");
    auto* intake3 = select_->addAnalysisButton(HistoryKind::Intake, "AdvGlowButtonIntake3", "Average Daily Intake");
    auto* calculate = select_->addAnalysisButton(HistoryKind::EnergyThreshold, "AdvGlowButtonCalculate",
                                                 "Calculate Daily Energy Threshold");
    calculate->setMinimumWidth(280);

    exportPanel_ = new ExportPanel(this);

    connect(intake, &QPushButton::clicked, this, [this] { AdvGlowButtonIntakeTrackingClick(); });
    connect(compare, &QPushButton::clicked, this, [this] { AdvGlowButtonCompareClick(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(select_, &PeriodPanel::closeClicked, this, [this] { showPage(intro_); });
    connect(intake1, &QPushButton::clicked, this, [this] { AdvGlowButtonIntake1Click(); });
    connect(intake2, &QPushButton::clicked, this, [this] { AdvGlowButtonIntake2Click(); });
    connect(intake3, &QPushButton::clicked, this, [this] { AdvGlowButtonIntake3Click(); });
    connect(calculate, &QPushButton::clicked, this, [this] { AdvGlowButtonCalculateClick(); });
    for (ResultPage* p : std::initializer_list<ResultPage*>{intakeList_, dailyIntake_, averageIntake_, threshold_})
        connect(p, &ResultPage::closeClicked, this, [this] { showPage(select_); });
    connect(intakeList_, &ResultPage::exportClicked, this,
            [this] { runExport(history::ExportKind::IntakeAll, [this] { return intakeList_->exportTable(); }); });
    connect(dailyIntake_, &ResultPage::exportClicked, this,
            [this] { runExport(history::ExportKind::IntakeDaily, [this] { return dailyIntake_->exportTable(); }); });
    connect(averageIntake_, &ResultPage::exportClicked, this,
            [this] { runExport(history::ExportKind::IntakeAverage, [this] { return averageIntake_->exportTable(); }); });

    for (auto* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // The history look goes on once every control carries its role.
    setStyleSheet(styleSheet() + historyStyleSheet());
    trackFullSizeScreen(this, state_);
    select_->reset();
    showPage(intro_);
}

QWidget* FormResults::currentPage() const { return pages_->currentWidget(); }

void FormResults::showPage(QWidget* page) { pages_->setCurrentWidget(page); }

void FormResults::chooseKind(HistoryKind kind) {
    if (select_->choose(kind)) showPage(select_);
}

void FormResults::AdvGlowButtonIntakeTrackingClick() { chooseKind(HistoryKind::Intake); }

void FormResults::AdvGlowButtonCompareClick() { chooseKind(HistoryKind::EnergyThreshold); }

void FormResults::AdvGlowButtonIntake1Click() {
    if (!select_->EvaluateInfoPeriod()) return;
    if (intakeList_->open(select_->period())) showPage(intakeList_);
}

void FormResults::AdvGlowButtonIntake2Click() {
    if (!select_->EvaluateInfoPeriod()) return;
    if (dailyIntake_->open(select_->period())) showPage(dailyIntake_);
}

void FormResults::AdvGlowButtonIntake3Click() {
    if (!select_->EvaluateInfoPeriod()) return;
    if (averageIntake_->open(select_->period())) showPage(averageIntake_);
}

void FormResults::AdvGlowButtonCalculateClick() {
    if (!select_->EvaluateInfoPeriod() || !state_.user) return;
    BoxMessages messages(this);
    const auto result =
        history::calculateEnergyThreshold(state_.user->db(), select_->period(), state_.settings.metric, messages);
    if (!result) return;
    threshold_->showResult(select_->period(), *result);
    showPage(threshold_);
}

void FormResults::runExport(history::ExportKind kind, const std::function<history::ExportTable()>& build) {
    if (!state_.user) return;
    BoxMessages messages(this);
    const history::ExportTarget target{state_.userFileLocation, state_.user->name()};
    // The screen keeps handling events during the wait, but nothing on it may start another
    // export meanwhile.
    pages_->setEnabled(false);
    history::runExport(
        kind, target,
        [&] {
            QApplication::processEvents();  // the question box disappears first
            return build();
        },
        messages, exportPanel_);
    pages_->setEnabled(true);
}

} // namespace kestrova::gui
