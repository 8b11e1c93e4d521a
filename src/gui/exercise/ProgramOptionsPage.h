#pragma once
// The program options view of the exercise screen: the option buttons and, in their place, the
// panels to open, create, copy (a whole program or one day), rename and delete programs, and to
// write them into an exchange file. The import of programs is a view of the screen itself.

#include <QWidget>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace kestrova::session { struct RunSettings; class ExercisePrograms; class ExchangeFiles; }

namespace kestrova::gui {

class ExchangePanel;

class ProgramOptionsPage : public QWidget {
    Q_OBJECT
public:
    ProgramOptionsPage(const session::RunSettings& run, session::ExercisePrograms& programs,
                       session::ExchangeFiles& exchange, QWidget* parent);

    // The option buttons under "Exercise Program Options".
    void showOptions();

signals:
    // Open or Create chose a program for the planner.
    void openProgram(const QString& name);
    // "Import Exercise Programs into your User File".
    void importRequested();
    void closed();

public:
    // A panel's box of controls with its row of buttons, and the panel with its help.
    struct PanelParts;

private:
    void AdvGlowButtonSelectActivityPlanClick();
    void AdvGlowButtonCreateActivityPlanClick();
    void AdvGlowButtonCopyActivityPlanClick();
    void AdvGlowButtonRenameActivityPlanClick();
    void AdvGlowButtonDeleteActivityPlanClick();
    void AdvGlowButtonExportActivityPlanClick();
    void AdvGlowButtonCopyCompleteClick();
    void AdvGlowButtonCopyDayClick();

    void AdvGlowButtonSelectActivityPlanAcceptClick();
    void AdvGlowButtonCreateActivityPlanAcceptClick();
    void AdvGlowButtonCopyActivityPlanAcceptClick();
    void AdvGlowButtonCopyDayAcceptClick();
    void AdvGlowButtonRenameActivityPlanAcceptClick();
    void AdvGlowButtonDeleteActivityPlanAcceptClick();

    QWidget* buildOptions();
    QWidget* buildOpen();
    QWidget* buildCreate();
    QWidget* buildCopy();
    QWidget* buildRename();
    QWidget* buildDelete();
    // The prompt, the list of programs and its empty note of the panel named by `key` ("Open").
    QListWidget* addProgramList(const PanelParts& p, const char* key, const QString& prompt, const QString& emptyText,
                                QLabel*& empty);
    // Accept and close at the foot of the panel; close goes back to the options.
    QPushButton* addAcceptClose(const PanelParts& p, const char* acceptName, const char* closeName,
                                const QString& closeCaption, void (ProgramOptionsPage::*onAccept)());

    // The one refresh behind every list of the view; the empty-list notes follow it.
    void refresh();
    void showPanel(QWidget* panel, const QString& title);
    void updateAccepts();
    void clearCopyDaySelectors();
    void markCopyChoice(QPushButton* chosen);
    // A refused or failed name: the box is cleared and focused.
    void resetName(QLineEdit* box);
    QString selected(const QListWidget* list) const;

    const session::RunSettings& run_;
    session::ExercisePrograms& programs_;
    std::vector<std::string> names_;

    QLabel* title_ = nullptr;
    QStackedWidget* panels_ = nullptr;
    QWidget* options_ = nullptr;
    QWidget* open_ = nullptr;
    QWidget* create_ = nullptr;
    QWidget* copy_ = nullptr;
    QWidget* rename_ = nullptr;
    QWidget* delete_ = nullptr;
    ExchangePanel* exchange_ = nullptr;

    QListWidget* openList_ = nullptr;
    QLabel* openEmpty_ = nullptr;
    QPushButton* openAccept_ = nullptr;

    QLineEdit* createName_ = nullptr;
    QPushButton* createAccept_ = nullptr;

    QPushButton* copyComplete_ = nullptr;
    QPushButton* copyDay_ = nullptr;
    QStackedWidget* copyModes_ = nullptr;
    QWidget* copyProgramPanel_ = nullptr;
    QWidget* copyDayPanel_ = nullptr;
    QListWidget* copyList_ = nullptr;
    QLabel* copyEmpty_ = nullptr;
    QLineEdit* copyName_ = nullptr;
    QPushButton* copyAccept_ = nullptr;
    QProgressBar* copyProgress_ = nullptr;
    QComboBox* copyFromProgram_ = nullptr;
    QComboBox* copyFromDay_ = nullptr;
    QComboBox* copyToProgram_ = nullptr;
    QComboBox* copyToDay_ = nullptr;
    QLabel* copyDayEmpty_ = nullptr;
    QPushButton* copyDayAccept_ = nullptr;
    QProgressBar* copyDayProgress_ = nullptr;

    QListWidget* renameList_ = nullptr;
    QLabel* renameEmpty_ = nullptr;
    QLineEdit* renameName_ = nullptr;
    QPushButton* renameAccept_ = nullptr;

    QListWidget* deleteList_ = nullptr;
    QLabel* deleteEmpty_ = nullptr;
    QPushButton* deleteAccept_ = nullptr;
};

} // namespace kestrova::gui
