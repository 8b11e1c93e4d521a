#pragma once
// The skinfold body fat calculator: three skinfolds of the user's gender, the percentage and
// lean body mass, and the update of the profile's body fat.

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrova::session { struct RunSettings; class LoggedInUser; }

namespace kestrova::gui {

class EntryBoxes;

class BodyFatPage : public QWidget {
    Q_OBJECT
public:
    BodyFatPage(const session::RunSettings& run, session::LoggedInUser& user, QWidget* parent);

    // Before the checks of the opening: update disabled, notes and the gender's sites shown.
    void prepare();
    // The user's data and site labels; boxes and results cleared, the first box focused.
    void start();

signals:
    void closeClicked();

private:
    void AdvGlowButtonCalculateBodyFatClick();
    void AdvGlowButtonUpdateBodyFatClick();
    void clearResults();

    const session::RunSettings& run_;
    session::LoggedInUser& user_;
    EntryBoxes* boxes_ = nullptr;
    std::array<double, 3> sites_{};
    double percent_ = 0;

    QLabel* userName_ = nullptr;
    QLabel* gender_ = nullptr;
    QLabel* age_ = nullptr;
    QLabel* weight_ = nullptr;
    QLabel* weightUnit_ = nullptr;
    std::array<QLabel*, 3> siteLabels_{};
    std::array<QLineEdit*, 3> siteEdits_{};
    QLabel* locations_ = nullptr;
    QLabel* percentResult_ = nullptr;
    QLabel* leanResult_ = nullptr;
    QLabel* leanUnit_ = nullptr;
    QPushButton* update_ = nullptr;
};

} // namespace kestrova::gui
