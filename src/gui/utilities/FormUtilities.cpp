/*
 * Hosts the utilities as one modal dialog whose header title and stacked pages always change
 * together through showView. The constructor puts the menu and the three tool pages on one
 * QStackedWidget. It routes the menu's four signals to the click handlers and each tool page's
 * closeClicked back to the menu, then opens on the menu. The energy and body fat handlers call the
 * page's prepare first and then check the data they rely on. A failed check rejects the whole
 * dialog instead of returning to the menu; only a passed check leads on to the view switch and
 * start.
 */
#include "gui/utilities/FormUtilities.h"

#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/utilities/BodyFatPage.h"
#include "gui/utilities/EnergyPage.h"
#include "gui/utilities/FitnessPage.h"
#include "gui/utilities/UtilitiesMenuPage.h"
#include "session/LoggedInUser.h"
#include "utilities/BodyFat.h"
#include "utilities/Energy.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kestrova::gui {

using PV = users::ProfileValue;

namespace {
// These are only marked for translation here; each title is translated when it is handed to
// showView, so it follows the language active at that moment.
const char* const kUtilitiesTitle = QT_TRANSLATE_NOOP("Kestrova", "Available Utilities");
const char* const kEnergyTitle = QT_TRANSLATE_NOOP("Kestrova", "Energy Expenditure Calculation");
const char* const kBodyFatTitle = QT_TRANSLATE_NOOP("Kestrova", "Body Fat Calculation by Skinfold Measurement");
const char* const kFitnessTitle = QT_TRANSLATE_NOOP("Kestrova", "Online Fitness Assessment Links & User Profile Update");
} // namespace

FormUtilities::FormUtilities(const session::RunSettings& run, session::WindowPlace window, session::FoodData foods,
                             session::LoggedInUser& user, QWidget* console)
    : QDialog(console), foods_(std::move(foods)), user_(user) {
    setObjectName("TFormUtilities");
    setModal(true);
    QVBoxLayout* root = nullptr;
    QHBoxLayout* header = beginModuleScreen(this, run, root);
    title_ = addHeaderTitle(header, "LabelUtilitiesTitle");

    views_ = new QStackedWidget(this);
    views_->setObjectName("PageControlUtilities");
    root->addWidget(views_, 1);
    menu_ = new UtilitiesMenuPage(user_, views_);
    energy_ = new EnergyPage(run, foods_, user_, views_);
    bodyFat_ = new BodyFatPage(run, user_, views_);
    // The fitness page gets only the profile store of the user, not the user itself.
    fitness_ = new FitnessPage(run, user_.profileStore(), views_);
    for (QWidget* page : std::initializer_list<QWidget*>{menu_, energy_, bodyFat_, fitness_}) views_->addWidget(page);

    connect(menu_, &UtilitiesMenuPage::energyClicked, this, &FormUtilities::AdvGlowButtonEnergyExpendClick);
    connect(menu_, &UtilitiesMenuPage::bodyFatClicked, this, &FormUtilities::AdvGlowButtonCalcBodyFatClick);
    connect(menu_, &UtilitiesMenuPage::fitnessClicked, this, &FormUtilities::AdvGlowButtonFitnessClick);
    connect(menu_, &UtilitiesMenuPage::closeClicked, this, &FormUtilities::AdvGlowButtonCloseUtilitiesClick);
    connect(energy_, &EnergyPage::closeClicked, this, &FormUtilities::showUtilities);
    connect(bodyFat_, &BodyFatPage::closeClicked, this, &FormUtilities::showUtilities);
    connect(fitness_, &FitnessPage::closeClicked, this, &FormUtilities::showUtilities);

    // Enter in a box must never press a button of the screen.
    noDefaultButtons(this);
    trackFullSizeScreen(this, window);
    // Runs last, so that the title label and the stack both start on the menu.
    showUtilities();
}

// Pages are told apart by the object names they give themselves, so renaming a page changes what
// this returns.
QString FormUtilities::currentView() const { return views_->currentWidget()->objectName(); }

void FormUtilities::showView(QWidget* page, const QString& title) {
    title_->setText(title);
    views_->setCurrentWidget(page);
}

void FormUtilities::showUtilities() { showView(menu_, Tr::tr(kUtilitiesTitle)); }

void FormUtilities::AdvGlowButtonEnergyExpendClick() {
    BoxMessages messages(this);
    energy_->prepare();
    // A food table that is not open is reported as a database error, and the dialog closes with
    // reject; it does not go back to the menu.
    if (!foods_.isOpen()) {
        messages.error(utilities::kUtilitiesDatabaseCorrupted);
        reject();
        return;
    }
    // A profile weight of 0 makes the dialog close with a warning before the calculator is shown.
    if (user_.profile()[PV::Weight] == 0) {
        messages.warn(utilities::kEnergyWeightZeroWarning);
        reject();
        return;
    }
    showView(energy_, Tr::tr(kEnergyTitle));
    // A category that cannot be read closes the calculator again.
    if (!energy_->start()) showUtilities();
}

void FormUtilities::AdvGlowButtonCalcBodyFatClick() {
    bodyFat_->prepare();
    const auto& p = user_.profile();
    // Weight and age must both be non-zero; either one at 0 gives the same warning.
    if (p[PV::Weight] == 0 || p[PV::Age] == 0) {
        BoxMessages(this).warn(utilities::kBodyFatZeroWarning);
        reject();
        return;
    }
    showView(bodyFat_, Tr::tr(kBodyFatTitle));
    bodyFat_->start();
}

// No profile value is checked here, unlike the two calculators.
void FormUtilities::AdvGlowButtonFitnessClick() {
    showView(fitness_, Tr::tr(kFitnessTitle));
    fitness_->start();
}

void FormUtilities::AdvGlowButtonCloseUtilitiesClick() { accept(); }

} // namespace kestrova::gui
