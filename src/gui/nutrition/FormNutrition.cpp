#include "gui/nutrition/FormNutrition.h"

#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/nutrition/BrowserPage.h"
#include "gui/nutrition/NutrientPanel.h"
#include "gui/nutrition/OptionsPage.h"
#include "gui/nutrition/PageParts.h"
#include "gui/nutrition/ReferencePage.h"
#include "nutrition/ReferenceDisplay.h"
#include "session/AppState.h"
#include "store/FoodDatabase.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace nu = nutrition;
using nutrition_ui::qs;

FormNutrition::FormNutrition(session::AppState& state, QWidget* console) : QDialog(console), state_(state) {
    setObjectName("TFormNutrition");
    user_ = state_.user.get();

    QVBoxLayout* root = nullptr;
    QHBoxLayout* headerLayout = beginModuleScreen(this, state_, root);
    labelTitle_ = new QLabel(headerLayout->parentWidget());
    labelTitle_->setObjectName("LabelTitle");
    labelTitle_->setStyleSheet("font-size: 17pt; font-weight: bold;");
    labelMode_ = new QLabel(headerLayout->parentWidget());
    labelMode_->setObjectName("LabelMode");
    labelMode_->setStyleSheet("font-size: 17pt; font-weight: bold; color: #ffd84a;");
    labelMode_->hide();
    auto* labelEdition = new QLabel(headerLayout->parentWidget());
    labelEdition->setObjectName("LabelEdition");
    labelEdition->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelEdition->setStyleSheet("font-size: 9pt;");
    if (state_.countryEdition != 0)
        labelEdition->setText(QStringLiteral("Edition: ") + qs(store::editionName(state_.countryEdition)) +
                              QStringLiteral("\nVersion: ") + qs(state_.foodDbVersion.version));
    headerLayout->addWidget(labelTitle_);
    headerLayout->addWidget(labelMode_);
    headerLayout->addStretch();
    headerLayout->addWidget(labelEdition);

    // The run's food database, opened once at the log-in preparation.
    std::vector<std::string> mainGroups;
    fdb_ = state_.foodDatabase;
    try {
        if (!fdb_) throw store::DbError("the food database is not open");
        for (const auto& g : fdb_->mainGroups(state_.countryEdition)) mainGroups.push_back(g.name);
    } catch (const std::exception&) {
        fdb_.reset();
    }
    const bool macroOnly = user_ && user_->display()[users::DisplayPref::Nutri] == 1;
    browser_ = std::make_unique<nu::Browser>(fdb_.get(), state_.countryEdition, user_ ? &user_->db() : nullptr,
                                             macroOnly);
    const nu::DisplayContext context{state_.settings.metric, user_ ? &user_->references() : nullptr};

    pages_ = new QStackedWidget(this);
    pages_->setObjectName("PageControlNutrition");
    root->addWidget(pages_, 1);
    options_ = new OptionsPage(pages_);
    browserPage_ = new BrowserPage(*browser_, mainGroups, context, user_ ? user_->name() : std::string(), pages_);
    static const nu::DietaryReferenceSet none{};
    references_ = new ReferencePage(user_ ? user_->references() : none, state_.settings.metric, pages_);
    nutrients_ = new NutrientPanel(state_.settings.metric, browserPage_);
    browserPage_->takeNutrientPanel(nutrients_);
    pages_->addWidget(options_);
    pages_->addWidget(browserPage_);
    pages_->addWidget(references_);

    connect(options_, &OptionsPage::foodDatabaseRequested, this, [this] { enterFoodDatabase(); });
    connect(options_, &OptionsPage::referencesRequested, this, [this] { showReferences(); });
    connect(options_, &OptionsPage::closeRequested, this, [this] { closeScreen(); });
    connect(references_, &ReferencePage::closeRequested, this, [this] { showPage(options_, nu::kOptionsTitle); });
    connect(browserPage_, &BrowserPage::closeRequested, this, [this] { closeFoodDatabase(); });

    // Enter in an input must never press a button of the screen.
    for (auto* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    trackFullSizeScreen(this, state_);

    if (!fdb_) {
        MessageBox::error(this, nu::kScreenOpenFailure);
        return;
    }
    usable_ = true;
    if (user_)
        showPage(options_, nu::kOptionsTitle);
    else
        enterFoodDatabase();
}

FormNutrition::~FormNutrition() = default;

void FormNutrition::showPage(QWidget* page, const QString& title) {
    pages_->setCurrentWidget(page);
    labelTitle_->setText(title);
    labelMode_->hide();
    if (auto* header = labelTitle_->parentWidget(); header && header->layout()) header->layout()->activate();
}

void FormNutrition::enterFoodDatabase() {
    browser_->enter();
    nutrients_->clear();
    showPage(browserPage_, user_ ? nu::kFoodDatabaseTitle : nu::kFoodDatabaseAnonymousTitle);
    browserPage_->showEntered();
}

void FormNutrition::closeFoodDatabase() {
    browser_->close();
    browserPage_->refresh();
    if (!user_) {
        closeScreen();
        return;
    }
    showPage(options_, nu::kOptionsTitle);
}

void FormNutrition::showReferences() {
    const auto& profile = user_->profile();
    references_->fill(user_->name(), profile.gender, profile[users::ProfileValue::Age], user_->references(),
                      state_.settings.metric);
    showPage(references_, nu::kReferencePageTitle);
}

void FormNutrition::closeScreen() {
    browser_->close();
    fdb_.reset();
    done(QDialog::Accepted);
}

void FormNutrition::keyPressEvent(QKeyEvent* e) {
    // Escape goes back inside the lists only; it never closes the screen.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void FormNutrition::closeEvent(QCloseEvent* e) {
    fdb_.reset();
    QDialog::closeEvent(e);
}

} // namespace kestrova::gui
