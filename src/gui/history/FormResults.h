#pragma once
// The history screen (opened from the console's "My History"): the introduction with the four
// kinds, the selection panel of the chosen kind, and the result panels of the analyses, with
// the export progress panel over them.

#include "gui/history/HistorySource.h"
#include "history/Exports.h"
#include "history/Periods.h"
#include "session/RunSettings.h"

#include <QDialog>

#include <deque>
#include <functional>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;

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
    // How an import's file is picked: by default the file dialog, starting in the Downloads
    // folder; tests give the file instead.
    using FilePicker = std::function<QString(const QString& caption, const QString& folder)>;
    void setFilePicker(FilePicker picker) { pickFile_ = std::move(picker); }

signals:
    // A result page built, before it shows anything: while its kind's period is picked, or at the
    // first analysis that needs it. Its lists and charts exist from here on.
    void pageBuilt(QWidget* page);

private:
    // A result page and the empty widget that keeps its place in the stack until the page is
    // first needed: the screen opens with only its introduction and selection panel built.
    template <class Page>
    struct LazyPage {
        QWidget* slot = nullptr;
        Page* page = nullptr;
    };
    template <class Page>
    void addSlot(LazyPage<Page>& lazy);
    // The page of `lazy`, built (and given to `wire` for its own connections) on the first call.
    template <class Page>
    Page* built(LazyPage<Page>& lazy, const std::function<void(Page*)>& wire = {});
    IntakeListPage* intakeList();
    DailyIntakePage* dailyIntake();
    AverageIntakePage* averageIntake();
    ThresholdPage* threshold();
    BodyStateListPage* bodyState();
    BodyStateProgressPage* progress();
    ExerciseHistoryPage* exercise();
    template <class Page>
    void connectExport(Page* page, history::ExportKind kind);
    void connectDeletion(ResultPage* page, history::HistoryKind kind);

    // Introduction.
    void AdvGlowButtonIntakeTrackingClick();
    void AdvGlowButtonWeightTrackingClick();
    void AdvGlowButtonExerciseTrackingClick();
    void AdvGlowButtonCompareClick();
    void chooseKind(history::HistoryKind kind);
    // The pages of the chosen kind, built while the user picks the period: a page's frame or
    // one of its larger parts per pass of the event loop, from the first paint of the selection
    // panel on, so that the kind's panel shows at once, a press meanwhile waits for one such
    // part at most, and the first analysis pressed waits only for its data. A page pressed
    // before it is whole is finished by the press.
    void prepareKind(history::HistoryKind kind);
    // The next part of a page built ahead of need, and the one after it queued first.
    void buildNextPart(ResultPage* page);
    bool eventFilter(QObject* watched, QEvent* event) override;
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
    // Imports from other trackers' exports and our own, and the removal of the last one.
    void importHistory(bool intake);
    void AdvGlowButtonImportUndoClick();
    void showUndo();

    session::LoggedInUser& user_;
    HistorySource source_;
    QStackedWidget* pages_;
    QWidget* intro_;
    PeriodPanel* select_;
    LazyPage<IntakeListPage> intakeList_;
    LazyPage<DailyIntakePage> dailyIntake_;
    LazyPage<AverageIntakePage> averageIntake_;
    LazyPage<ThresholdPage> threshold_;
    LazyPage<BodyStateListPage> bodyState_;
    LazyPage<BodyStateProgressPage> progress_;
    LazyPage<ExerciseHistoryPage> exercise_;
    ExportPanel* exportPanel_;
    QPushButton* undoImport_;
    FilePicker pickFile_;
    std::deque<std::function<void()>> toPrepare_;
    QTimer* prepare_;
    // While a page is built ahead of need, its parts are left to the following passes.
    bool buildingAhead_ = false;
};

} // namespace kestrova::gui
