/*
 * Builds the energy expenditure calculator. The page shows the user's name and weight, three
 * category buttons, four duration buttons, the activity list of the chosen category and a result
 * panel with the energy, its unit and the time caption. selectCategory loads a category's rows
 * from FoodData into activities_, which the list mirrors row for row. compute turns the current
 * row, the profile weight and the chosen duration's factor into the energy text. prepare empties
 * the list and the result; start sets the weight and units, picks the first duration and the
 * sedentary category, and returns false when the table cannot be read. A category click whose read
 * fails emits closeClicked.
 */
#include "gui/utilities/EnergyPage.h"

#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/utilities/PageParts.h"
#include "session/RunSettings.h"
#include "session/LoggedInUser.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kestrova::gui {

using namespace utilities_pages;
namespace ut = kestrova::utilities;

namespace {
// Marked with QT_TRANSLATE_NOOP so the text is collected under the "Kestrova" context without
// being translated here; it is translated when the note label is built.
constexpr const char* kNote =
    QT_TRANSLATE_NOOP("Kestrova", "PLEASE NOTE:\nThe energy expenditure calculations are at best approximations.\nThere may be significant "
    "variation in actual energy expenditure for any given activity between individuals.\nHOWEVER, the values are "
    "good indicators of relative energy expenditure between different activities for the same individual.");

} // namespace

EnergyPage::EnergyPage(const session::RunSettings& run, const session::FoodData& foods, const session::LoggedInUser& user,
                       QWidget* parent)
    : QWidget(parent), run_(run), foods_(foods), user_(user) {
    setObjectName("PageEnergy");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 16, 24, 16);
    outer->setSpacing(12);

    auto* who = panel(this, "PanelEnergyUser");
    auto* whoRow = new QHBoxLayout(who);
    whoRow->setContentsMargins(14, 8, 14, 8);
    whoRow->addWidget(caption(Tr::tr("Energy Expenditure Calculated For:"), who));
    userName_ = valueLabel("LabelEnergyUserName", who);
    whoRow->addWidget(userName_);
    whoRow->addStretch();
    whoRow->addWidget(caption(Tr::tr("Body Weight:"), who));
    weight_ = valueLabel("LabelEnergyWeight", who);
    weightUnit_ = caption(QString(), who, "LabelEnergyWeightUnit");
    whoRow->addWidget(weight_);
    whoRow->addWidget(weightUnit_);
    outer->addWidget(who);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(16);
    auto* choices = new QVBoxLayout;
    choices->setSpacing(8);
    choices->addWidget(caption(Tr::tr("Activity Category"), this, "LabelActivityCategory"));
    // Each pair is an object name and a caption marked for translation. The doubled ampersand
    // shows a literal & on the button instead of marking a shortcut key.
    const std::array<std::pair<const char*, const char*>, 3> categories{{
        {"AdvGlowButtonSpdBtnSedentary", QT_TRANSLATE_NOOP("Kestrova", "Sedentary Activities")},
        {"AdvGlowButtonSpdBtnWork", QT_TRANSLATE_NOOP("Kestrova", "Work Activities")},
        {"AdvGlowButtonSpdBtnSports", QT_TRANSLATE_NOOP("Kestrova", "Sports && Recreation")},
    }};
    for (std::size_t i = 0; i < categories.size(); ++i) {
        categoryButtons_[i] = makeGlowButton(this, categories[i].first, Tr::tr(categories[i].second));
        categoryButtons_[i]->setMinimumWidth(210);
        choices->addWidget(categoryButtons_[i]);
    }
    choices->addSpacing(14);
    choices->addWidget(caption(Tr::tr("Activity Duration"), this, "LabelActivityDuration"));
    auto* durations = new QGridLayout;
    durations->setSpacing(8);
    const std::array<const char*, 4> durationNames{"AdvGlowButtonSpdBtn10Min", "AdvGlowButtonSpdBtn20Min",
                                                   "AdvGlowButtonSpdBtn30Min", "AdvGlowButtonSpdBtn60Min"};
    // durationNames and durationButtons_ each hold four entries, in the order of kDurations.
    // Buttons fill a two-column grid: index 2 goes to row 1, column 0, and index 3 to row 1,
    // column 1.
    for (std::size_t i = 0; i < ut::kDurations.size(); ++i) {
        durationButtons_[i] = makeGlowButton(this, durationNames[i], qs(ut::kDurations[i].caption));
        durations->addWidget(durationButtons_[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
        connect(durationButtons_[i], &QPushButton::clicked, this, [this, i] { selectDuration(i); });
    }
    choices->addLayout(durations);
    choices->addStretch();
    middle->addLayout(choices);

    auto* listColumn = new QVBoxLayout;
    listColumn->setSpacing(6);
    // The chosen category heads its list.
    listHeading_ = caption(QString(), this, "LabelActivityList");
    setRole(listHeading_, Role::Strong);
    listColumn->addWidget(listHeading_);
    list_ = new QListWidget(this);
    list_->setObjectName("ListBoxActivities");
    // Long activity names wrap rather than hide behind a sideways scroll bar.
    list_->setWordWrap(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Adjust lays the items out again whenever the view is resized, so wrapped names follow the
    // list's width.
    list_->setResizeMode(QListView::Adjust);
    listColumn->addWidget(list_, 1);
    middle->addLayout(listColumn, 1);

    auto* resultPanel = panel(this, "PanelEnergyResult");
    resultPanel->setMinimumWidth(220);
    auto* resultBox = new QVBoxLayout(resultPanel);
    resultBox->setContentsMargins(14, 12, 14, 12);
    resultBox->setSpacing(8);
    resultBox->addWidget(caption(Tr::tr("Calculated Energy Expenditure"), resultPanel, "LabelEnergyResultCaption"));
    result_ = valueLabel("LabelEnergyResult", resultPanel);
    setRole(result_, Role::Result);
    result_->setAlignment(Qt::AlignCenter);
    unit_ = caption(QString(), resultPanel, "LabelEnergyUnit");
    unit_->setAlignment(Qt::AlignCenter);
    time_ = caption(QString(), resultPanel, "LabelEnergyTime");
    time_->setAlignment(Qt::AlignCenter);
    resultBox->addWidget(result_);
    resultBox->addWidget(unit_);
    resultBox->addWidget(time_);
    resultBox->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(resultPanel);
    right->addStretch();
    middle->addLayout(right);
    outer->addLayout(middle, 1);

    outer->addWidget(note(Tr::tr(kNote), this, "LabelEnergyNote"));
    auto* close = makeGlowButton(this, "AdvGlowButtonCloseEnergy", Tr::tr("Close\nCalculator"), "red");
    close->setMinimumWidth(200);
    outer->addWidget(close, 0, Qt::AlignHCenter);

    connect(categoryButtons_[0], &QPushButton::clicked, this, &EnergyPage::AdvGlowButtonSpdBtnSedentaryClick);
    connect(categoryButtons_[1], &QPushButton::clicked, this, &EnergyPage::AdvGlowButtonSpdBtnWorkClick);
    connect(categoryButtons_[2], &QPushButton::clicked, this, &EnergyPage::AdvGlowButtonSpdBtnSportsClick);
    // Every change of the current row recomputes the result. selectCategory blocks this signal
    // while it refills the list and then calls compute itself.
    connect(list_, &QListWidget::currentRowChanged, this, [this] { compute(); });
    connect(close, &QPushButton::clicked, this, &EnergyPage::closeClicked);
}

void EnergyPage::prepare() {
    userName_->setText(qs(user_.name()));
    // activities_ is emptied together with the list, so compute finds no row and leaves the result
    // empty.
    activities_.clear();
    list_->clear();
    result_->clear();
}

bool EnergyPage::start() {
    const bool metric = run_.settings.metric;
    weight_->setText(qs(ut::weightText(user_.profile()[users::ProfileValue::Weight], metric)));
    weightUnit_->setText(qs(ut::weightUnit(metric)));
    unit_->setText(qs(ut::energyUnitCaption(metric)));
    // The duration is set before the category so the first result uses index 0. Its own compute
    // call finds no row yet after prepare and only clears the result.
    selectDuration(0);
    return selectCategory(ut::EnergyCategory::Sedentary);
}

void EnergyPage::AdvGlowButtonSpdBtnSedentaryClick() {
    // When the category's rows cannot be read, the calculator closes.
    if (!selectCategory(ut::EnergyCategory::Sedentary)) emit closeClicked();
}
void EnergyPage::AdvGlowButtonSpdBtnWorkClick() {
    if (!selectCategory(ut::EnergyCategory::Work)) emit closeClicked();
}
void EnergyPage::AdvGlowButtonSpdBtnSportsClick() {
    if (!selectCategory(ut::EnergyCategory::Sports)) emit closeClicked();
}

bool EnergyPage::selectCategory(ut::EnergyCategory category) {
    BoxMessages messages(this);
    // rows is empty when the table cannot be read; the error is reported through the page's
    // message boxes.
    auto rows = foods_.energyActivities(category, messages);
    // Category values count from 1 while buttons count from 0, so a category value of 2 selects
    // button 1.
    const std::size_t chosen = static_cast<std::size_t>(category) - 1;
    // A button is marked current only when its rows were read; after a failed read no category
    // button is marked.
    for (std::size_t i = 0; i < categoryButtons_.size(); ++i) setCurrent(categoryButtons_[i], rows && i == chosen);
    // Signals stay blocked while the list is cleared and refilled, so compute is not run against a
    // list and activities_ that are out of step.
    list_->blockSignals(true);
    list_->clear();
    activities_ = rows ? std::move(*rows) : std::vector<ut::EnergyActivity>{};
    for (const auto& a : activities_) list_->addItem(qs(a.activity));
    // The heading reuses the button's caption with the doubled & turned back into one, so "Sports
    // && Recreation" becomes "Sports & Recreation". On a failed read the heading is emptied.
    listHeading_->setText(rows ? categoryButtons_[chosen]->text().replace("&&", "&") : QString());
    list_->blockSignals(false);
    // Selecting row 0 of the refilled list fires the row signal and computes. The call below also
    // covers an empty list, which selects nothing and so must clear the result.
    if (!activities_.empty()) list_->setCurrentRow(0);
    compute();
    return rows.has_value();
}

void EnergyPage::selectDuration(std::size_t index) {
    // Stored before compute, which reads duration_ for the factor.
    duration_ = index;
    for (std::size_t i = 0; i < durationButtons_.size(); ++i) setCurrent(durationButtons_[i], i == index);
    time_->setText(qs(ut::kDurations[index].timeCaption));
    compute();
}

void EnergyPage::compute() {
    const int row = list_->currentRow();
    // No current row (-1, as after clearing) or a row past activities_ empties the result instead
    // of reading an entry.
    if (row < 0 || static_cast<std::size_t>(row) >= activities_.size()) {
        result_->clear();
        return;
    }
    // energyKj takes the table's kJ per kg per 10 minutes, the profile weight and the duration's
    // factor; energyText then formats the figure according to the metric setting.
    const double kj = ut::energyKj(activities_[static_cast<std::size_t>(row)].kjPerKgPer10Min,
                                   user_.profile()[users::ProfileValue::Weight],
                                   ut::kDurations[duration_].factor);
    result_->setText(qs(ut::energyText(kj, run_.settings.metric)));
}

} // namespace kestrova::gui
