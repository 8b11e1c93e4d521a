#pragma once
// The parameter groups of the profile and body state pages: the group buttons ("Body Mass",
// "Measures", "Cardio", "Cholesterol", "Blood Glucose", "Fitness" and their "... Off"
// captions), the eight fitness sub-groups, one row per value, and the Enter order through
// them. The profile page shows metric and imperial boxes side by side with the health
// indicators; the body state page one box per value in the units of the settings.

#include "users/UserProfile.h"

#include <QHash>
#include <QWidget>
#include <array>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace kestrova::session { struct RunSettings; }

namespace kestrova::gui {

class EntryBoxes;

class ParameterGroups : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Profile, BodyState };

    ParameterGroups(Kind kind, const session::RunSettings& run, EntryBoxes* boxes, QWidget* parent = nullptr);

    // Binds the rows to a profile and fills every box with the decimals shown at load; the
    // group buttons follow the profile's display preferences; opens on "Body Mass".
    void load(users::UserProfile* profile);

    void showGroup(users::Group group);
    void showFitnessSub(int index);
    users::Group currentGroup() const { return current_; }

    // The box of a value (profile page: Box::Metric / Partner / Inches; body state page: its
    // one box, whatever the unit).
    QLineEdit* edit(users::ProfileValue v, users::Box box = users::Box::Metric) const;
    // Empties every box of a value.
    void clearValue(users::ProfileValue v);
    // Focuses the box of the first row whose group is shown; false when there is none.
    bool focusFirst();
    // Enter in a box of the groups: the next box of its row or of the next shown row; false
    // after the last one.
    bool focusNext(QLineEdit* from);
    // The box a row takes the focus in under the unit settings.
    QLineEdit* preferredBox(users::ProfileValue v) const;

    // Recomputes and shows the health indicators (profile page).
    void showIndicators(bool bmi, bool lbm, bool whr);

signals:
    void valueEntered(users::ProfileValue v);

private:
    struct Binding {
        users::ProfileValue value;
        users::Box box;
    };
    struct Row {
        users::ProfileValue value;
        users::Group group;
        int sub;  // fitness sub-group, -1 elsewhere
        std::vector<QLineEdit*> edits;
        QLabel* unit = nullptr;  // body state page: the unit label of its one box
    };

    QWidget* buildPanel(users::Group group);
    QWidget* buildFitness();
    void shareCaptionColumn();
    void addRow(QGridLayout* grid, int line, users::ProfileValue v, users::Group group, int sub);
    QLineEdit* newEdit(const QString& name, QWidget* parent);
    void entered(QLineEdit* edit);
    void refreshValue(users::ProfileValue v, users::Page page, bool load);
    void bindUnits();
    bool usesImperial(users::ProfileValue v) const;
    bool rowShown(const Row& row) const;
    void reveal(const Row& row);

    Kind kind_;
    const session::RunSettings& run_;
    EntryBoxes* boxes_;
    users::UserProfile* profile_ = nullptr;
    users::Group current_ = users::Group::BodyMass;

    QStackedWidget* panels_ = nullptr;
    QStackedWidget* fitnessPanels_ = nullptr;
    std::array<QPushButton*, 6> groupButtons_{};
    std::array<QWidget*, 6> groupPanels_{};
    std::array<QPushButton*, 8> subButtons_{};
    std::vector<Row> rows_;
    // Each page's value grid with how far right of the group pages' edge it starts.
    std::vector<std::pair<QGridLayout*, int>> valueGrids_;
    QHash<QLineEdit*, Binding> bindings_;

    QLineEdit* bmi_ = nullptr;
    QLineEdit* lbmKg_ = nullptr;
    QLineEdit* lbmLbs_ = nullptr;
    QLineEdit* whr_ = nullptr;
    QLineEdit* shape_ = nullptr;
};

} // namespace kestrova::gui
