#pragma once
// The energy expenditure calculator: the energy the logged-in user spends on an activity of
// the food database's energy table in 10, 20, 30 or 60 minutes.

#include "session/FoodData.h"
#include "utilities/Energy.h"

#include <QWidget>
#include <array>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace kestrova::session { struct RunSettings; class LoggedInUser; }

namespace kestrova::gui {

class EnergyPage : public QWidget {
    Q_OBJECT
public:
    EnergyPage(const session::RunSettings& run, const session::FoodData& foods, const session::LoggedInUser& user,
               QWidget* parent);

    // The user name and note, before the checks of the opening.
    void prepare();
    // Shows the weight and selects the first category and 10 minutes. False when the category
    // could not be read (the error has been shown).
    bool start();

signals:
    void closeClicked();

private:
    // False after the energy table's error.
    bool selectCategory(utilities::EnergyCategory category);
    void AdvGlowButtonSpdBtnSedentaryClick();
    void AdvGlowButtonSpdBtnWorkClick();
    void AdvGlowButtonSpdBtnSportsClick();
    void selectDuration(std::size_t index);
    void compute();

    const session::RunSettings& run_;
    const session::FoodData& foods_;
    const session::LoggedInUser& user_;
    std::size_t duration_ = 0;
    std::vector<utilities::EnergyActivity> activities_;

    QLabel* userName_ = nullptr;
    QLabel* weight_ = nullptr;
    QLabel* weightUnit_ = nullptr;
    std::array<QPushButton*, 3> categoryButtons_{};
    std::array<QPushButton*, 4> durationButtons_{};
    QLabel* listHeading_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* result_ = nullptr;
    QLabel* unit_ = nullptr;
    QLabel* time_ = nullptr;
};

} // namespace kestrova::gui
