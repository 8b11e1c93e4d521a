/*
 * Builds the fitness page. The left half holds a help text and one button per entry of
 * kFitnessSites; each button opens that site's address. The right half holds a parameter selector,
 * a value box and an update button that passes the typed text to the profile store. start refills
 * the selector from kFitnessParameters with captions for the current unit setting and empties the
 * value box. The selector's index goes to the store as the parameter index, so the items must stay
 * in kFitnessParameters order. The store's result decides whether the value box is emptied for a
 * new entry.
 */
#include "gui/utilities/FitnessPage.h"

#include "gui/common/CoreText.h"
#include "gui/common/WebPage.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/utilities/PageParts.h"
#include "session/RunSettings.h"
#include "session/ProfileStore.h"
#include "utilities/Fitness.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kestrova::gui {

using namespace utilities_pages;
namespace ut = kestrova::utilities;

namespace {
// Marked for translation without being translated here; it is translated when the help label is
// built.
constexpr const char* kHelp =
    QT_TRANSLATE_NOOP("Kestrova", "Kestrova lets you track up to 16 fitness parameters in 8 categories in your User Profile: aerobic capacity, "
    "muscle strength, strength endurance, flexibility, speed, anaerobic capacity, explosive power and agility. "
    "How to do the tests, and how to calculate and evaluate their results, is explained on established web "
    "resources such as the ones below. Once you have a result, you can write it into your User Profile here.");
constexpr const char* kUpdateNote =
    QT_TRANSLATE_NOOP("Kestrova", "PLEASE NOTE: You do not specifically have to use this utility to update your User Profile, it is just an "
    "additional tool for your convenience, over and above regular User Profile updating in the 'My Body'-module. "
    "Your User Profile is also automatically updated when you do body state history recording and input the "
    "updated fitness parameter values there.");
} // namespace

FitnessPage::FitnessPage(const session::RunSettings& run, session::ProfileStore& profile, QWidget* parent)
    : QWidget(parent), run_(run), profile_(profile) {
    setObjectName("PageFitness");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 16, 24, 16);
    outer->setSpacing(14);
    auto* halves = new QHBoxLayout;
    halves->setSpacing(20);

    // The reference sites.
    auto* testing = panel(this, "PanelFitnessTesting");
    auto* testingBox = new QVBoxLayout(testing);
    testingBox->setContentsMargins(16, 12, 16, 12);
    testingBox->setSpacing(12);
    auto* testingTitle = heading(Tr::tr("Fitness Assessment: Testing & Evaluation"), testing, "LabelFitnessTesting");
    setRole(testingTitle, Role::Subheading);
    testingBox->addWidget(testingTitle);
    auto* help = new QLabel(Tr::tr(kHelp), testing);
    help->setObjectName("LabelFitnessHelp");
    help->setWordWrap(true);
    testingBox->addWidget(help);
    testingBox->addWidget(caption(Tr::tr("Select the web resource to access by clicking its button:"), testing,
                                  "LabelFitnessSitesPrompt"));
    // Buttons are numbered from 1 in their object names, and each shows its site's address as a
    // tooltip.
    for (std::size_t i = 0; i < ut::kFitnessSites.size(); ++i) {
        const auto& site = ut::kFitnessSites[i];
        auto* b = makeGlowButton(testing, QString("AdvGlowButtonFitnessSite%1").arg(i + 1), qs(site.name));
        b->setToolTip(qs(site.address));
        b->setMinimumHeight(52);
        testingBox->addWidget(b);
        // The index is captured by value, so each button opens its own site.
        connect(b, &QPushButton::clicked, this, [this, i] { openSite(i); });
    }
    testingBox->addStretch();
    halves->addWidget(testing, 1);

    // The profile update.
    auto* updatePanel = panel(this, "PanelFitnessUpdate");
    auto* updateBox = new QVBoxLayout(updatePanel);
    updateBox->setContentsMargins(16, 12, 16, 12);
    updateBox->setSpacing(10);
    auto* updateTitle = heading(Tr::tr("User Profile Update"), updatePanel, "LabelFitnessUpdate");
    setRole(updateTitle, Role::Subheading);
    updateBox->addWidget(updateTitle);
    updateBox->addWidget(caption(Tr::tr("Select fitness parameter to update:"), updatePanel, "LabelFitnessParameter"));
    parameter_ = new QComboBox(updatePanel);
    parameter_->setObjectName("ComboBoxFitnessParameter");
    // Up to 16 items are shown before the list scrolls.
    parameter_->setMaxVisibleItems(16);
    updateBox->addWidget(parameter_);
    updateBox->addWidget(caption(Tr::tr("Enter parameter value:"), updatePanel, "LabelFitnessValue"));
    value_ = new QLineEdit(updatePanel);
    value_->setObjectName("EditFitnessValue");
    value_->setAlignment(Qt::AlignRight);
    value_->setMaximumWidth(140);
    updateBox->addWidget(value_);
    auto* update = makeGlowButton(updatePanel, "AdvGlowButtonFitnessUpdate", Tr::tr("Update\nFitness Parameter"), "green");
    update->setMinimumWidth(220);
    updateBox->addWidget(update, 0, Qt::AlignLeft);
    updateBox->addSpacing(8);
    updateBox->addWidget(note(Tr::tr(kUpdateNote), updatePanel, "LabelFitnessNote"));
    updateBox->addStretch();
    halves->addWidget(updatePanel, 1);
    outer->addLayout(halves, 1);

    auto* close = makeGlowButton(this, "AdvGlowButtonCloseFitness", Tr::tr("Close\nTest Links"), "red");
    close->setMinimumWidth(200);
    outer->addWidget(close, 0, Qt::AlignHCenter);

    // Picking an item, even the one already chosen, moves the focus to the value box.
    connect(parameter_, &QComboBox::activated, this, [this] { value_->setFocus(Qt::OtherFocusReason); });
    connect(update, &QPushButton::clicked, this, &FitnessPage::AdvGlowButtonFitnessUpdateClick);
    connect(close, &QPushButton::clicked, this, &FitnessPage::closeClicked);
}

void FitnessPage::start() {
    // The selector is emptied before refilling, so starting the page again does not add the items
    // a second time.
    parameter_->clear();
    // Captions depend on the metric setting, so they are rebuilt on each start.
    for (const auto& p : ut::kFitnessParameters) parameter_->addItem(qs(ut::selectorText(p, run_.settings.metric)));
    parameter_->setCurrentIndex(0);
    value_->clear();
    parameter_->setFocus(Qt::OtherFocusReason);
}

void FitnessPage::openSite(std::size_t index) {
    // Opens the site's address; the core error text is passed along for when the page cannot be
    // opened.
    openWebPage(this, ut::kFitnessSites[index].address, coreText(ut::kWebSiteError));
}

void FitnessPage::AdvGlowButtonFitnessUpdateClick() {
    // An index of -1 means no item is selected, for example in an empty selector, and then nothing
    // is sent.
    if (parameter_->currentIndex() < 0) return;
    BoxMessages messages(this);
    // typed holds the UTF-8 bytes for the whole call, so the string_view built from them stays
    // valid while the store reads it.
    const QByteArray typed = value_->text().toUtf8();
    const auto result = profile_.updateFitnessParameter(
        static_cast<std::size_t>(parameter_->currentIndex()),
        std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())), run_.settings.metric, messages);
    // Updated, Missing and NotANumber empty the box and return the focus to it for a new entry;
    // Declined and Failed keep the typed text.
    switch (result) {
    case ut::FitnessUpdate::Updated:
    case ut::FitnessUpdate::Missing:
    case ut::FitnessUpdate::NotANumber:
        value_->clear();
        value_->setFocus(Qt::OtherFocusReason);
        break;
    case ut::FitnessUpdate::Declined:
    case ut::FitnessUpdate::Failed: break;
    }
}

} // namespace kestrova::gui
