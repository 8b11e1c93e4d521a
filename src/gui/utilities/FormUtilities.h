#pragma once
// The utilities screen: the utilities view, from which the energy expenditure calculator, the
// skinfold body fat calculator and the fitness assessment open, one view at a time. Opened
// modally from the console's "My Utilities" for the logged-in user.

#include "session/RunSettings.h"
#include "session/FoodData.h"

#include <QDialog>

class QLabel;
class QStackedWidget;

namespace kestrova::gui {

class UtilitiesMenuPage;
class EnergyPage;
class BodyFatPage;
class FitnessPage;

class FormUtilities : public QDialog {
    Q_OBJECT
public:
    // For the named user logged in; `foods` gives the energy expenditure table.
    FormUtilities(const session::RunSettings& run, session::WindowPlace window, session::FoodData foods,
                  session::LoggedInUser& user, QWidget* console);

    // The view shown, for the screen tests: "PageUtilities", "PageEnergy", "PageBodyFat" or
    // "PageFitness".
    QString currentView() const;

private:
    void AdvGlowButtonEnergyExpendClick();
    void AdvGlowButtonCalcBodyFatClick();
    void AdvGlowButtonFitnessClick();
    void AdvGlowButtonCloseUtilitiesClick();
    void showView(QWidget* page, const QString& title);
    void showUtilities();

    session::FoodData foods_;
    session::LoggedInUser& user_;
    QLabel* title_ = nullptr;
    QStackedWidget* views_ = nullptr;
    UtilitiesMenuPage* menu_ = nullptr;
    EnergyPage* energy_ = nullptr;
    BodyFatPage* bodyFat_ = nullptr;
    FitnessPage* fitness_ = nullptr;
};

} // namespace kestrova::gui
